#pragma once
// The files and lines of the reference check and the reference manager,
// apart from their windows.
//
// A list file of the checker holds one row a line: item text, "|", start,
// "|", length, ended by CR LF; lines that begin with ";" and empty lines
// are comments.  An item may hold "|" itself, so a line is split at its
// last two.  Each line is in Windows-1252 when that holds its text, else in
// UTF-8 (encodeFileLine), and is read back the same way.
//
// The manager's list is one item a line; its items carry italics as "<I>"
// and "</I>" tags in plain text.  A citation line of its text box ("Alder
// 2003", "Hazel ed. 1999") names the item it cites by a name, a marker and
// the digits of the line.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "word_processor/structure/citation_scan.h"

namespace vh::scribe {

QByteArray WriteReferenceListFile(const QList<ReferenceItem> &rows);
// A start or length that is no number reads as 0; a line without the
// separators gives the text alone.
QList<ReferenceItem> ReadReferenceListFile(const QByteArray &bytes);

// The non-empty lines of a text, each without its line end (CR LF, LF or
// a lone CR); a last line without a line end is one too.
QStringList SplitReferenceLines(const QString &text);
// The items of the manager's list file, its bytes as readListBytes gives
// them (a UTF-16 or UTF-32 list already as UTF-8): every non-empty line,
// each decoded as the suite's list lines are (Windows-1252, or UTF-8 for a
// line that is valid UTF-8); a byte-order mark at the file's start is the
// file's own, not the first item's.
QStringList ReferenceListFileItems(const QByteArray &bytes);
// Every item followed by a line feed.
QString ReferenceListText(const QStringList &items);
// An item is one line: line breaks typed into it become blanks.
QString OneLineItem(QString text);

// `text` with "<I>" before and "</I>" after each stretch of `italic`
// (start, length; ascending, not overlapping).  A stretch is closed at a
// line end and opened again after it, so each line holds whole pairs.
QString TagItalicRuns(const QString &text, const QList<std::pair<int, int>> &italic);

struct CitationLine {
  QString name;     // up to the first blank or comma
  QString marker;   // "ed.", "eds" or empty
  QString digits;   // every digit of the line, in order
  int last = 0;     // 1-based place of the last digit, 0 for none
  QString heading;  // "Alder -- 2003", "Hazel (eds) -- 1999"
};
CitationLine ParseCitationLine(const QString &line);
// Whether the item is one the line may cite.
bool CitesItem(const CitationLine &line, const QString &item);

}  // namespace vh::scribe
