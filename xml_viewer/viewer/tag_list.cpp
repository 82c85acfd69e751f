#include "xml_viewer/viewer/tag_list.h"

#include "common/platform/system/ansi.h"

namespace vh::xml {

QList<TagEntry> readTagList(const QByteArray &bytes) {
  QList<TagEntry> entries;
  bool pending = false;
  for (QByteArray line : bytes.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (line.isEmpty() || line.startsWith(';')) continue;
    const QString text = fromAnsi(line);
    if (!pending) {
      entries.append({text, QString()});
      pending = true;
    } else {
      // The blank that stands for an empty comment reads back as empty.
      entries.last().comment = text == QLatin1String(" ") ? QString() : text;
      pending = false;
    }
  }
  return entries;
}

QByteArray writeTagList(const QList<TagEntry> &entries) {
  QByteArray out;
  for (const TagEntry &e : entries) {
    if (e.deleted()) continue;
    out += toAnsi(e.text.isEmpty() ? QStringLiteral(" ") : e.text) + "\r\n";
    out += toAnsi(e.comment.isEmpty() ? QStringLiteral(" ") : e.comment) + "\r\n\r\n";
  }
  return out;
}

QString tagListRefusal(const QString &text) {
  if (text.startsWith(QLatin1Char(';')))
    return QStringLiteral("A line of the list that begins with \";\" is read as a comment: the text cannot begin with \";\".");
  if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
    return QStringLiteral("The text cannot hold a line break: each text is one line of the list.");
  if (!ansiCanHold(text))
    return QStringLiteral("The list is kept as ANSI text, which cannot hold every character of this text.");
  return QString();
}

QString tagPairChoice(const QString &text, int *caretOffset) {
  QString open, close;
  int state = 0;
  bool openComplete = false;
  *caretOffset = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (state == 0) {
      if (c == QLatin1Char('<')) {
        state = 1;
        open += c;
      }
    } else if (state == 1) {
      if (c == QLatin1Char('>') && !openComplete) {
        open += c;
        openComplete = true;
        *caretOffset = int(i + 1) + 2;
      } else if (c == QLatin1Char('<') && openComplete) {
        openComplete = false;
        state = 2;
        close += c;
      } else if (!openComplete) {
        open += c;
      }
    } else {
      close += c;
    }
  }
  return open + QStringLiteral("\r\n\r\n\r\n") + close;
}

}  // namespace vh::xml
