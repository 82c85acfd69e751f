#include "html_editor/document/find_engine.h"

#include <QTextDocument>

namespace vh::pagewright {

int findInstance(const QString &text, const QString &find, int start, bool upward, Qt::CaseSensitivity cs) {
  if (find.isEmpty() || find.size() > text.size()) return 0;
  if (!upward) {
    if (start < 1) start = 1;
    if (start - 1 >= text.size()) return 0;
    const qsizetype at = text.indexOf(find, start - 1, cs);
    return at < 0 ? 0 : int(at) + 1;
  }
  // The instance must end at or before `start`: it begins at most
  // start - length.
  const qsizetype last = qMin<qsizetype>(qsizetype(start) - find.size(), text.size() - find.size());
  if (last < 0) return 0;
  const qsizetype at = text.lastIndexOf(find, last, cs);
  return at < 0 ? 0 : int(at) + 1;
}

QByteArray withoutEmptyLines(const QByteArray &bytes) {
  QByteArray out;
  out.reserve(bytes.size());
  qsizetype i = 0;
  while (i < bytes.size()) {
    qsizetype end = i;
    while (end < bytes.size() && bytes.at(end) != '\r' && bytes.at(end) != '\n') ++end;
    if (end > i) {
      out.append(bytes.constData() + i, end - i);
      out.append("\r\n");
    }
    // A CR LF pair, or a lone CR or LF, ends the line.
    if (end < bytes.size() && bytes.at(end) == '\r' && end + 1 < bytes.size() && bytes.at(end + 1) == '\n') ++end;
    i = end + 1;
  }
  return out;
}

int lineStartOffset(const QString &text, int n) {
  if (n < 1) return -1;
  int line = 1;
  qsizetype i = 0;
  while (line < n) {
    const qsizetype cr = text.indexOf(QLatin1Char('\r'), i);
    if (cr < 0) return -1;
    i = cr + 1;
    if (i < text.size() && text.at(i) == QLatin1Char('\n')) ++i;
    ++line;
  }
  return int(i);
}

int lineNumberOf(const QString &box) {
  const QString head = box.left(6).trimmed();
  qsizetype i = 0;
  bool negative = false;
  if (i < head.size() && (head.at(i) == QLatin1Char('-') || head.at(i) == QLatin1Char('+'))) {
    negative = head.at(i) == QLatin1Char('-');
    ++i;
  }
  int value = 0;
  for (; i < head.size() && head.at(i).isDigit() && head.at(i).unicode() < 128; ++i) value = value * 10 + (head.at(i).unicode() - '0');
  return negative ? -value : value;
}

QString noFurtherFindText(const QString &find, int count) {
  return QStringLiteral("No (further) find for string:\r\n\r\n\"") + find + QStringLiteral("\"\r\n\r\n(string found ") +
         QString::number(count) + QStringLiteral(" times)\r\n");
}

}  // namespace vh::pagewright
