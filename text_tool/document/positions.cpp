#include "text_tool/document/positions.h"

#include <cmath>

#include <algorithm>

#include "common/platform/system/vb_format.h"

namespace vh::workbench {

int pageOfLine(int line, int pageLength) { return std::max(0, line) / std::max(1, pageLength) + 1; }

QString positionReportTitle(int pageLength) {
  return QStringLiteral("Current page length ") + QString::number(std::max(1, pageLength));
}

QString positionReportText(const PositionFacts &f) {
  const QString pattern = QStringLiteral("###,###,###");
  auto n = [&](qint64 v) { return v == 0 ? QStringLiteral("0") : formatNumber(double(v), pattern); };
  return QStringLiteral("Line\t") + n(f.line + 1) + QStringLiteral("\r\nTotal\t") + n(f.lastLine + 1) +
         QStringLiteral("\r\n\r\nPage\t") + QString::number(pageOfLine(f.line, f.pageLength)) +
         QStringLiteral("\r\nTotal\t") + QString::number(pageOfLine(f.lastLine, f.pageLength)) +
         QStringLiteral("\r\n\r\nByte\t") + n(f.offset) + QStringLiteral("\r\nTotal\t") + n(f.length) +
         QStringLiteral("\t\r\n");
}

int lineCountOf(const QString &text) {
  if (text.isEmpty()) return 1;
  int lines = int(text.count(QLatin1Char('\n'))) + 1;
  // A text that ends with its line break has no further line after it.
  if (text.endsWith(QLatin1Char('\n'))) --lines;
  return std::max(1, lines);
}

int endOfLine(const QString &text, int n) {
  if (n < 1 || n > lineCountOf(text)) return -1;
  qsizetype at = -1;
  for (int i = 0; i < n; ++i) {
    at = text.indexOf(QLatin1Char('\n'), at + 1);
    if (at < 0) return int(text.size());  // the last line, without its end
  }
  if (at > 0 && text[at - 1] == QLatin1Char('\r')) --at;
  return int(at);
}

int nextInstance(const QString &text, const QString &what, int selStart, int selLength, bool forwards) {
  if (what.isEmpty()) return -1;
  if (forwards) return int(text.indexOf(what, std::max(0, selStart) + std::max(0, selLength)));
  const qsizetype from = qsizetype(selStart) - what.size();
  if (from < 0) return -1;
  return int(text.lastIndexOf(what, from));
}

QList<RulerMark> rulerMarks(int widthTwips, int unitTwips) {
  QList<RulerMark> marks;
  if (unitTwips <= 0 || widthTwips <= 0) return marks;
  const int eighths = int(std::lround(double(widthTwips) / unitTwips * 8));
  for (int i = 1; i <= eighths; ++i) {
    const int x = int(std::lround(double(i) * unitTwips / 8));
    if (i % 8 == 0) marks.append({x, 0, i / 8});
    else marks.append({x, i % 2 == 1 ? 96 : (i % 8 == 4 ? 160 : 120), 0});
  }
  return marks;
}

}  // namespace vh::workbench
