#pragma once
// The user's list of tag pairs, "XML_Tags.lst": per entry a line with the
// pair ("<B>, </B>") and a line with its comment, each entry followed by an
// empty line; empty lines and lines beginning with ";" are skipped when
// read.  Kept in the suite's list form: a line in ANSI where it fits, else
// in UTF-8, each ended by CR LF; read by the line ends it has.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vh::xml {

struct TagEntry {
  QString text, comment;
  bool deleted() const { return text == QLatin1String("---"); }
};

// 32,767 entries of long pairs and comments stay far below it.
inline constexpr qint64 kLargestTagListBytes = qint64(16) * 1024 * 1024;

inline const QString kNewTagEntry = QStringLiteral("<>, </>");

// The bytes as readListBytes gives them (a UTF-16 list already in UTF-8).
QList<TagEntry> readTagList(const QByteArray &bytes);
// The lines of the entries that are not deleted: the pair, the comment and
// an empty line.  An empty comment is written as one blank, so that it is
// read back in its place rather than skipped.
QStringList tagListLines(const QList<TagEntry> &entries);
QByteArray writeTagList(const QList<TagEntry> &entries);
// Why a pair or comment cannot be kept in the list ("" when it can): a
// leading ";" would be read as a comment line, a line break as two lines.
QString tagListRefusal(const QString &text);

// The opening tag, three line breaks and the closing tag of the pair,
// without what stands between them ("<B>, </B>" gives "<B>", CR LF x 3,
// "</B>"); *caretOffset is where the caret goes: behind the first line
// break.
QString tagPairChoice(const QString &text, int *caretOffset);

}  // namespace vh::xml
