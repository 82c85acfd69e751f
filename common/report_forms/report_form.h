#pragma once
// A report form (.dbr) says, for each field position of a table, whether
// an export writes the field, the character format of its value, the texts
// around it and what follows it.  The file holds one group of six lines
// per position ("yes"/"no", the format code, the left and right flank, the
// line-end code, "~~~"), positions from 0, at most 81 groups.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vh {

struct ReportField {
  int Include = 0;    // 1: the field is written
  int RtfCode = 0;    // 0 none, 1 bold, 2 italics, 3 small caps, 4 underline, 5 super-, 6 subscript
  QString LeftFlank;  // written before the value
  QString RightFlank; // written after it
  int EndOfLine = 0;  // 0 nothing, 1 tab, 2 new line, ... 7 page break and new line
  friend bool operator==(const ReportField &, const ReportField &) = default;
};

// Entries 0 to 81; files fill at most 0 to 80.
inline constexpr int kReportFieldCount = 82;
inline constexpr int kLastReportFileEntry = 80;
// A form file holds at most this many groups (entries 0 to 80).
inline constexpr int kMaxReportFileGroups = kLastReportFileEntry + 1;
// No form comes near this size (81 groups of long flanks stay far below);
// a larger file is no report form and is not read into memory.
inline constexpr qint64 kMaxReportFileBytes = 16 * 1024 * 1024;

// 82 entries, all zero.
QList<ReportField> emptyReportForm();
// The state of an entry the form editor starts from: written, no format,
// no flanks, nothing after it.
ReportField resetReportField();
// 82 entries, 0 to 80 in that state; entry 81, which neither the editor
// nor a file fills, zero.
QList<ReportField> resetReportForm();

// The names the editor lists and shows for the codes; a code outside
// the lists has none ("").
inline constexpr int kRtfCodeCount = 7;
inline constexpr int kEndOfLineCount = 8;
QStringList rtfCodeNames();
QStringList endOfLineNames();
QString rtfCodeName(int code);
QString endOfLineName(int code);

// Reads the groups of a report form's text into `fields` (grown to 82
// entries when shorter); entries the text does not reach are left alone.
// Damaged lines are read by the rules (numbers that do not parse give 0).
// A line Windows-1252 cannot hold was written as UTF-8 and reads back so.
void parseReportForm(const QByteArray &bytes, QList<ReportField> &fields);
// The number of groups the text holds, at most 81 (a last group without
// its closing mark counts).
int reportFormGroupCount(const QByteArray &bytes);

// Whether writing back what the readers take from a form's text gives the
// same text, line ends aside (a form written elsewhere may end its lines in
// LF alone, or its last group without its mark): no group with lines past
// the fifth, no first line but "yes" or "no", no code line but the plain
// number the writer gives, no flank the writer would encode otherwise, and
// nothing after the last group a form may hold.
bool reportFormHeldWhole(const QByteArray &bytes);

enum class ReportFormRead { Ok, Missing, Unreadable };

// Reads a form file's bytes; Missing for an empty path or no such file,
// Unreadable (with the system's reason, or a note that the file is too
// large to be a form or holds a zero byte) when it cannot be read.  A form
// saved as UTF-16 or UTF-32 comes as the UTF-8 of its characters.
ReportFormRead readReportFormFile(const QString &path, QByteArray &bytes, QString *error = nullptr);

// The export's reader: every entry zero, then the file.  On Missing or
// Unreadable the fields are left as they were, so the caller can tell the
// user and stop instead of exporting through an older form.
ReportFormRead ReadReportForm(const QString &path, QList<ReportField> &fields, QString *error = nullptr);

// The form editor's reader: every entry back to its reset state, then the
// file, so entries of an earlier form beyond this file's groups neither
// save nor export with it.  The fields are untouched unless it reads Ok;
// groups gets the number of groups the file holds, heldWhole whether a save
// would give the file back (reportFormHeldWhole; never for a form saved as
// UTF-16 or UTF-32).
ReportFormRead LoadReportFormFile(const QString &path, QList<ReportField> &fields, int *groups = nullptr,
                                  QString *error = nullptr, bool *heldWhole = nullptr);

// The groups of entries 0 to count - 1 (at most 81), each line followed by
// CR LF.  A flank holds no line break (it would shift every later line);
// one given anyway is written with blanks in its place.  A flank that
// Windows-1252 cannot hold is written as UTF-8, which the reader knows.
QByteArray serializeReportForm(const QList<ReportField> &fields, int count);
// Whole or not at all: an existing form stays until the new one is
// complete.  False with the system's reason when it fails.
bool WriteReportForm(const QString &path, const QList<ReportField> &fields, int count, QString *error = nullptr);

// The name the save dialog proposes for a form path: the path up to and
// including its last "." followed by "dbr"; a path without "." gives "dbr".
QString proposedReportFormName(const QString &path);

}  // namespace vh
