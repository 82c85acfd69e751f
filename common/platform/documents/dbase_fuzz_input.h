#pragma once
// The table and memo file a fuzz input stands for: its first two bytes
// say where the table ends and the memo file begins.

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "common/platform/documents/dbase_table.h"

namespace vh::dbase {

inline bool splitFuzzInput(const uint8_t *data, size_t size, QByteArray *dbf, QByteArray *dbt) {
  if (size < 2) return false;
  const size_t split = std::min(size - 2, size_t(data[0]) | size_t(data[1]) << 8);
  const QByteArray all(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
  *dbf = all.left(qsizetype(split));
  *dbt = all.mid(qsizetype(split));
  return true;
}

// The table the input stands for, or null when the reader refused it; a
// refusal that does not say why stops the fuzzer.
inline std::unique_ptr<Table> fuzzTable(const uint8_t *data, size_t size, QByteArray *dbt) {
  QByteArray dbf;
  if (!splitFuzzInput(data, size, &dbf, dbt)) return nullptr;
  Problem problem;
  auto table = Table::fromBytes(dbf, *dbt, &problem);
  if (!table && !problem) abort();
  return table;
}

}  // namespace vh::dbase
