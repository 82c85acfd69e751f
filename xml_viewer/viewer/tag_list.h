#pragma once
// The user's list of tag pairs, "XML_Tags.lst": per entry a line with the
// pair ("<B>, </B>") and a line with its comment, each entry followed by an
// empty line; empty lines and lines beginning with ";" are skipped when
// read.  Kept as ANSI text with CR LF.

#include <QByteArray>
#include <QList>
#include <QString>

namespace vh::xml {

struct TagEntry {
  QString text, comment;
  bool deleted() const { return text == QLatin1String("---"); }
};

inline const QString kNewTagEntry = QStringLiteral("<>, </>");

QList<TagEntry> readTagList(const QByteArray &bytes);
// The entries that are not deleted.  An empty comment is written as one
// blank, so that it is read back in its place rather than skipped.
QByteArray writeTagList(const QList<TagEntry> &entries);
// Why a pair or comment cannot be kept in the list ("" when it can): a
// leading ";" would be read as a comment line, a line break as two lines,
// a character outside the ANSI code page as "?".
QString tagListRefusal(const QString &text);

// The opening tag, three line breaks and the closing tag of the pair,
// without what stands between them ("<B>, </B>" gives "<B>", CR LF x 3,
// "</B>"); *caretOffset is where the caret goes: behind the first line
// break.
QString tagPairChoice(const QString &text, int *caretOffset);

}  // namespace vh::xml
