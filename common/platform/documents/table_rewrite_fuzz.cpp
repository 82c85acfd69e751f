// Feeds arbitrary bytes to the sort and purge rewrite: the first two bytes
// say where the table ends and its memo file begins.  A table the reader
// refuses, or one holding records beyond its count, is never rewritten;
// one it takes, rewritten in reverse order and
// again without deletion marks, must open again with the same records,
// field bytes and memos.

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/platform/documents/dbase_fuzz_input.h"
#include "common/platform/documents/dbase_table.h"

namespace {

void checkRewrite(const vh::dbase::Table &table, const QByteArray &dbt, const std::vector<quint32> &order, bool unmark) {
  const QByteArray bytes = table.rewrittenBytes(order, unmark, QDate(2026, 12, 18));
  vh::dbase::Problem problem;
  auto again = vh::dbase::Table::fromBytes(bytes, dbt, &problem);
  if (!again) abort();  // a table that opened must open again
  if (again->recordCount() != order.size() || again->fieldCount() != table.fieldCount()) abort();
  if (again->version() != table.version()) abort();
  for (quint32 i = 0; i < again->recordCount(); ++i) {
    const quint32 from = order[i];
    if (again->isDeleted(i) != (!unmark && table.isDeleted(from))) abort();
    for (int f = 0; f < table.fieldCount(); ++f) {
      if (again->rawValue(i, f) != table.rawValue(from, f)) abort();
      bool okBefore = true, okAfter = true;
      if (again->memoBytes(i, f, &okAfter) != table.memoBytes(from, f, &okBefore) || okBefore != okAfter) abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  QByteArray dbt;
  auto table = vh::dbase::fuzzTable(data, size, &dbt);
  if (!table) return 0;
  // Records beyond the count would be lost: the rewrite refuses such a
  // table (replaceFile), so only the others are rewritten here.
  if (table->holdsUncountedRecords()) return 0;
  const quint32 n = std::min<quint32>(table->recordCount(), 5000);
  std::vector<quint32> reversed;
  for (quint32 r = n; r > 0; --r) reversed.push_back(r - 1);
  checkRewrite(*table, dbt, reversed, false);
  std::vector<quint32> everyOther;
  for (quint32 r = 0; r < n; r += 2) everyOther.push_back(r);
  checkRewrite(*table, dbt, everyOther, true);
  return 0;
}
