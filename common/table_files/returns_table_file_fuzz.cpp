// Feeds arbitrary bytes to the reader of the search returns' tables: it
// ends, keeps at most the rows it was allowed and no more cells than the
// file names columns, and what it read, written again, reads back the same.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/table_files/table_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QString m = QStringLiteral(";");
  const vh::ReturnsTableReadResult first = vh::readReturnsTableFile(bytes, m, 64);
  const vh::ReturnsTable &t = first.table;
  if (t.rows.size() > 64 || t.ticks.size() != t.rows.size()) abort();
  for (const QStringList &row : t.rows)
    if (row.size() > t.columns.size()) abort();
  const vh::ReturnsTableReadResult second = vh::readReturnsTableFile(vh::writeReturnsTableFile(t, m), m, 64);
  if (second.table.rows.size() != t.rows.size() || second.table.ticks != t.ticks) abort();
  return 0;
}
