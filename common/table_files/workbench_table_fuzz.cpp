// Feeds arbitrary bytes to the text tool's table reader, writes what it
// read and reads that again: the reader ends, keeps to 16 columns, and
// what the writer writes reads back as the table it was given (with only
// the blanks the layout puts before marker lines and without deleted
// rows), then is written again byte for byte.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/table_files/table_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const vh::TextToolTableReadResult first = vh::readTextToolTableFile(bytes);
  const vh::TextToolTable &t1 = first.table;
  if (t1.titles.size() > vh::kTextToolTableMaxColumns) abort();
  if (first.tooManyColumns && (!t1.titles.isEmpty() || !t1.rows.empty())) abort();
  for (const QStringList &r : t1.rows)
    if (r.size() != t1.titles.size()) abort();

  const QString path = QStringLiteral("/fuzz/table.tbx");
  const QString deleted = QStringLiteral("- - -");
  const vh::TextToolTableReadResult second = vh::readTextToolTableFile(vh::writeTextToolTableFile(t1, path).bytes);
  if (second.tooManyColumns || second.passedOverText) abort();
  if (!t1.titles.isEmpty() && !second.looksLikeTable) abort();
  vh::TextToolTable expected = t1;
  expected.rows.clear();
  for (const QStringList &r : t1.rows) {
    bool gone = !r.isEmpty();
    for (const QString &cell : r) gone = gone && cell == deleted;
    if (gone) continue;
    QStringList e;
    for (const QString &cell : r) e << vh::textToolTableCellText(cell);
    expected.rows.push_back(e);
  }
  if (second.table != expected) abort();
  const vh::TableFileWriteResult w2 = vh::writeTextToolTableFile(second.table, path);
  if (!w2.changedCells.isEmpty()) abort();
  const vh::TextToolTableReadResult third = vh::readTextToolTableFile(w2.bytes);
  if (third.table != second.table) abort();
  if (vh::writeTextToolTableFile(third.table, path).bytes != w2.bytes) abort();
  return 0;
}
