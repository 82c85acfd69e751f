// Feeds arbitrary bytes to the checked header reader: it never reads past
// the bytes, a header it accepts names 1 to 255 fields, and the empty table
// written from those fields reads back as the same structure (names without
// trailing blanks, decimals kept for N fields only).  The new-table
// program's road besides: a model's fields that the structure check lets
// through make an empty table (with its memo file when a field is M) that
// the dBASE codec opens with the same fields and no records.

#include <QByteArray>
#include <QDate>

#include <cstdint>
#include <cstdlib>

#include "common/database_windows/table_structure.h"
#include "common/platform/documents/dbase_table.h"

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
  if (!vh::tableFieldsProblem(h.fields).isEmpty()) return 0;
  const bool memo = static_cast<unsigned char>(written[0]) == vh::dbase::kVersionDbase3Memo;
  const QByteArray dbt = memo ? vh::dbase::emptyMemoFileBytes(vh::dbase::kVersionDbase3Memo, QStringLiteral("t.dbf")) : QByteArray();
  vh::dbase::Problem problem;
  const auto table = vh::dbase::Table::fromBytes(written, dbt, &problem);
  if (!table || table->recordCount() != 0 || table->fieldCount() != h.fields.size()) abort();
  for (qsizetype i = 0; i < h.fields.size(); ++i) {
    const vh::dbase::Field &f = table->fields()[int(i)];
    QString name = h.fields[i].name;
    while (name.endsWith(QLatin1Char(' '))) name.chop(1);
    if (f.name != name || QString(QLatin1Char(f.type)) != h.fields[i].type || f.length != h.fields[i].length ||
        f.decimals != (f.type == 'N' ? h.fields[i].decimals : 0))
      abort();
  }
  return 0;
}
