// Feeds arbitrary bytes to the grid-file reader, the running-total list
// reader and the trailing-number extraction; what the writers make of the
// rows read must read back as the same rows.

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "calculator/abacus_logic.h"
#include "common/platform/system/positional_settings.h"

using namespace vh::abacus;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  const QList<GridRow> rows = parseGrid(bytes);
  if (parseGrid(serializeGrid(rows)) != rows) {
    // Rows written are read back unless a cell held a line break, which
    // the writer turns into a blank.
    for (const GridRow &r : rows)
      for (const QString &c : r.cells)
        if (c.contains(QLatin1Char('\r')) || c.contains(QLatin1Char('\n'))) return 0;
    abort();
  }

  const RunningList list = parseRunningList(bytes);
  if (!std::isfinite(list.sum) && list.rows.size() < 1000000) {
    // Each amount is finite; only a sum of very many can overflow.
    for (const RunningRow &r : list.rows)
      if (!std::isfinite(amountValue(r.amount))) abort();
  }
  const RunningList again = parseRunningList(serializeRunningList(list.rows, list.sum));
  if (again.rows.size() != list.rows.size()) abort();
  // A list the file reader takes is written so that it reads it back.
  if (const RunningListRead read = readRunningListFile(bytes); read.reason.isEmpty()) {
    const RunningListRead back = readRunningListFile(serializeRunningList(read.list.rows, read.list.sum));
    if (!back.reason.isEmpty() || back.list.rows.size() != read.list.rows.size()) abort();
  }

  const bool comma = size > 0 && (data[0] & 1);
  const Separators sep = Separators::forComma(comma);
  const QString text = vh::decodeFileLine(bytes);
  for (const QString &item : extractTrailingNumbers(text, sep)) {
    if (item.trimmed().isEmpty()) abort();
    for (QChar c : item)
      if (!c.isDigit() && c != sep.decimal) abort();
  }
  return 0;
}
