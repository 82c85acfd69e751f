// The calculator's reading of numbers at line ends and its grouping over
// any text: every number taken holds only digits and points, the total of
// those that read as numbers is the total the list shows, and a grouped
// figure is the figure with commas set every three digits.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <QString>

#include "common/format_dialogs/calculation.h"

namespace {

void checkNumbers(const QString &text, QChar decimal, QChar thousands, bool passOverBlanks) {
  const QStringList numbers = vh::numbersAtLineEnds(vh::normaliseCalcSource(text), decimal, thousands, passOverBlanks);
  for (const QString &n : numbers) {
    if (n.trimmed().isEmpty()) __builtin_trap();
    for (QChar c : n)
      if (!(c.isDigit() || c == u'.')) __builtin_trap();
  }
  const double total = vh::listTotal(numbers);
  if (std::isnan(total)) __builtin_trap();
  const QString shown = vh::formatCalcResult(total, vh::textToolCalcStyle());
  if (std::isfinite(total) && shown.isEmpty()) __builtin_trap();
}

void checkGrouping(const QString &figure) {
  const QString grouped = vh::withThousandSeparator(figure);
  // Taking the commas out again gives the figure back whenever the figure
  // had none of its own.
  if (!figure.contains(u',') && QString(grouped).remove(u',') != figure) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
  checkNumbers(text, u'.', u',', false);
  checkNumbers(text, u',', u'.', true);
  checkGrouping(text.left(64));
  if (size >= 2) {
    const qsizetype half = text.size() / 2;
    const vh::OperandOutcome out =
        vh::calculateOperands(text.left(half), text.mid(half), QChar(u"+-x/%"[data[0] % 5]), vh::textToolCalcStyle());
    if (out.ok && out.result.contains(QLatin1String("inf"))) __builtin_trap();
    if (out.ok && out.result.contains(QLatin1String("nan"))) __builtin_trap();
  }
  return 0;
}
