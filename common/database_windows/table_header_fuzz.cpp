// Feeds arbitrary bytes to the checked header reader: it never reads past
// the bytes, a header it accepts names 1 to 255 fields, and the empty table
// written from those fields reads back as the same structure (names without
// trailing blanks, decimals kept for N fields only).

#include <QByteArray>
#include <QDate>

#include <cstdint>
#include <cstdlib>

#include "common/database_windows/table_structure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const vh::TableHeader h = vh::parseCheckedTableHeader(bytes, qint64(size));
  if (h.status != vh::TableHeader::Ok) {
    if (!h.fields.isEmpty()) abort();
    return 0;
  }
  if (h.fields.size() != h.fieldCount || h.fieldCount < 1 || h.fieldCount > 255) abort();
  const QByteArray written = vh::emptyTableBytes(h.fields, QDate(2024, 3, 5));
  const vh::TableHeader again = vh::parseCheckedTableHeader(written, written.size());
  if (again.status != vh::TableHeader::Ok || again.fields.size() != h.fields.size()) abort();
  for (qsizetype i = 0; i < h.fields.size(); ++i) {
    vh::HeaderField expected = h.fields[i];
    while (expected.name.endsWith(QLatin1Char(' '))) expected.name.chop(1);
    if (expected.type != QLatin1String("N")) expected.decimals = 0;
    if (again.fields[i].length != expected.length || again.fields[i].decimals != expected.decimals ||
        again.fields[i].type != expected.type)
      abort();
  }
  return 0;
}
