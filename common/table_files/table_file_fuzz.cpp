// Feeds arbitrary bytes to the table-file reader, then writes what it read
// and reads that again: whatever a .tbx holds, the reader ends, its
// columns stay within the format's limit, what the writer writes reads
// back as the table it was given (with only the changes the format makes)
// and is written again byte for byte.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/table_files/table_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const vh::TableFileReadResult first = vh::readTableFile(bytes);
  const vh::TableFile &t1 = first.table;
  if (t1.columns.size() > vh::kTableFileMaxColumns) abort();
  if (first.tooManyColumns && (!t1.columns.isEmpty() || !t1.rows.empty())) abort();
  for (const vh::TableFileRow &r : t1.rows)
    if (r.cells.size() > t1.columns.size()) abort();

  // The first writing may still change the table: rows marked "---" are
  // left out, short rows get their empty cells, line breaks become CR LF
  // and record marks in cell texts get their blank.  From then on the
  // table is the file's.
  const QString path = QStringLiteral("/fuzz/table.tbx");
  const vh::TableFileReadResult second = vh::readTableFile(vh::writeTableFile(t1, path).bytes);
  if (!second.looksLikeTable || second.tooManyColumns) abort();
  vh::TableFile expected = t1;
  expected.rows.clear();
  for (const vh::TableFileRow &r : t1.rows) {
    if (!r.cells.isEmpty() && r.cells.front() == vh::kTableFileDeletedRow) continue;
    vh::TableFileRow e = r;
    // Styles travel in the flags line, which a row without a tick state
    // does not get.
    if (e.check != 0 && e.check != 1) e.italic = e.bold = e.strikeout = false;
    e.cells.resize(t1.columns.size());
    for (QString &cell : e.cells) cell = vh::tableFileCellText(cell);
    expected.rows.push_back(e);
  }
  if (second.table != expected) abort();
  const vh::TableFileWriteResult w2 = vh::writeTableFile(second.table, path);
  if (!w2.changedCells.isEmpty()) abort();
  const vh::TableFileReadResult third = vh::readTableFile(w2.bytes);
  if (third.table != second.table) abort();
  if (vh::writeTableFile(third.table, path).bytes != w2.bytes) abort();

  // The word processor's deletion mark (three em dashes) leaves out its
  // own rows and no other.
  const QString emDashes(3, QChar(0x2014));
  size_t kept = 0;
  for (const vh::TableFileRow &r : second.table.rows) kept += r.cells.isEmpty() || r.cells.front() != emDashes;
  const vh::TableFileReadResult marked = vh::readTableFile(vh::writeTableFile(second.table, path, emDashes).bytes);
  if (marked.table.rows.size() != kept || marked.table.columns != second.table.columns) abort();
  return 0;
}
