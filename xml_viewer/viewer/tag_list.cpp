#include "xml_viewer/viewer/tag_list.h"

#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"

namespace vh::xml {

QList<TagEntry> readTagList(const QByteArray &bytes) {
  QList<TagEntry> entries;
  bool pending = false;
  // An editor's UTF-8 mark is no part of the first tag.
  const QByteArrayView text = bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
  // Lines end in CR LF, LF or a lone CR, as the editor that wrote them
  // left them; each line is UTF-8 where it is valid UTF-8, else ANSI.
  forEachListLine(text, [&](QByteArrayView raw) {
    if (raw.isEmpty() || raw.startsWith(';')) return true;
    const QString line = decodeFileLine(raw);
    if (!pending) {
      entries.append({line, QString()});
      pending = true;
    } else {
      // The blank that stands for an empty comment reads back as empty.
      entries.last().comment = line == QLatin1String(" ") ? QString() : line;
      pending = false;
    }
    return true;
  });
  return entries;
}

QStringList tagListLines(const QList<TagEntry> &entries) {
  QStringList lines;
  for (const TagEntry &e : entries) {
    if (e.deleted()) continue;
    lines << (e.text.isEmpty() ? QStringLiteral(" ") : e.text) << (e.comment.isEmpty() ? QStringLiteral(" ") : e.comment)
          << QString();
  }
  return lines;
}

QByteArray writeTagList(const QList<TagEntry> &entries) { return joinListLines(tagListLines(entries)); }

QString tagListRefusal(const QString &text) {
  if (text.startsWith(QLatin1Char(';')))
    return QStringLiteral("A line of the list that begins with \";\" is read as a comment: the text cannot begin with \";\".");
  if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
    return QStringLiteral("The text cannot hold a line break: each text is one line of the list.");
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
