#include "common/core/symbol_palette.h"

#include <QListWidget>

#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/units.h"

namespace vh {

QStringList ReadSymbolFile(const QByteArray &bytes) {
  QStringList symbols;
  for (const QString &line : splitListLines(bytes, {.skipComments = true, .commentIndicator = QStringLiteral(";;")})) {
    const int length = line.size() >= 2 && line[0].isHighSurrogate() && line[1].isLowSurrogate() ? 2 : 1;
    symbols << line.left(length);
  }
  return symbols;
}

QByteArray symbolFileBytes(const QStringList &symbols) {
  QByteArray out;
  for (const QString &s : symbols) out += toAnsi(s) + "\r\n";
  return out;
}

QString ShowSymbolFileCaption(const QString &fontName, const QString &path, int count) {
  const QString name = path.mid(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
  return fontName + QStringLiteral("  ( ") + name + QStringLiteral("; ") + QString::number(count) +
         QStringLiteral(" symbols )");
}

int zoomedListSize(int size, bool larger, std::span<const int> steps) {
  const int n = int(steps.size());
  for (int i = 0; i < n; ++i)
    if (steps[size_t(i)] == size) return steps[size_t(larger ? std::min(i + 1, n - 1) : std::max(i - 1, 0))];
  return size;
}

void ResetListSize(QListWidget *list, int widthTwips, int heightTwips) {
  if (!list) return;
  list->resize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
  list->update();
}

int symbolCode(const QString &symbol) {
  if (symbol.isEmpty()) return 0;
  const QByteArray ansi = toAnsi(symbol);
  if (ansi.size() == 1 && fromAnsi(ansi) == symbol) return static_cast<unsigned char>(ansi[0]);
  return int(symbol.toUcs4().value(0));
}

}  // namespace vh
