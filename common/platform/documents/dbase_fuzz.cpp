// Feeds arbitrary bytes to the dBASE reader as a table and its memo file:
// the first two bytes say where the table ends and the memo file begins.
// Every record, field and memo chain of a table that opens is read, and
// every field is asked whether a value taken from the input fits.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/platform/documents/dbase_fuzz_input.h"
#include "common/platform/documents/dbase_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  QByteArray dbt;
  auto table = vh::dbase::fuzzTable(data, size, &dbt);
  if (!table) return 0;
  const QString probe = QString::fromLatin1(dbt.left(40));
  quint32 records = std::min<quint32>(table->recordCount(), 2000);
  for (quint32 r = 0; r < records; ++r) {
    (void)table->isDeleted(r);
    for (int f = 0; f < table->fieldCount(); ++f) {
      const QString v = table->value(r, f);
      if (table->rawValue(r, f).size() != table->fields()[f].length) abort();
      bool ok = true;
      (void)table->memo(r, f, &ok);
      (void)v;
    }
  }
  for (int f = 0; f < table->fieldCount(); ++f) {
    const auto check = table->check(f, probe);
    const auto encoded = table->encode(f, probe);
    if (encoded && encoded->size() != table->fields()[f].length) abort();
    if (encoded && !check.fits()) abort();
  }
  return 0;
}
