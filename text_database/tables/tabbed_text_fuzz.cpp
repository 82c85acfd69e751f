// Feeds arbitrary clipboard text to the import of tabbed text: whatever it
// holds, the table never has more columns than a table file keeps, every
// row has exactly the table's columns, no cell keeps a row's line end (a CR
// alone is a line break of its field; a cell a spreadsheet quoted keeps its
// own) or a NUL,
// and the table written through the .tbx codec reads back as itself.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/table_files/table_file.h"
#include "common/table_files/table_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
  const vh::TabbedTable parsed =
      vh::parseTabbedText(text, vh::kTableFileMaxColumns, vh::TabbedQuotes::SpreadsheetCells);
  // Only a cell a spreadsheet quoted holds a line end of its own.
  const bool quoted = text.contains(QLatin1Char('"'));
  if (parsed.columns < 1 || parsed.columns > vh::kTableFileMaxColumns) abort();
  if (parsed.rows.isEmpty()) abort();
  QStringList names;
  for (int c = 1; c <= parsed.columns; ++c) names << QStringLiteral("Col. %1").arg(c);
  for (const QStringList &row : parsed.rows) {
    if (row.size() != parsed.columns) abort();
    for (const QString &cell : row)
      if ((!quoted && cell.contains(QLatin1Char('\n'))) || cell.contains(QChar(0))) abort();
  }
  const vh::TableFile table = vh::newTableFile(names, parsed.rows);
  const QString path = QStringLiteral("/fuzz/clip.tbx");
  const vh::TableFileReadResult back = vh::readTableFile(vh::writeTableFile(table, path).bytes);
  if (!back.looksLikeTable || back.tooManyColumns) abort();
  // What the format changes on the way: rows marked for deletion are left
  // out, and a blank goes before a text that would be taken for a record.
  vh::TableFile expected = table;
  expected.rows.clear();
  for (const vh::TableFileRow &r : table.rows) {
    if (r.cells.front() == vh::kTableFileDeletedRow) continue;
    vh::TableFileRow e = r;
    for (QString &cell : e.cells) cell = vh::tableFileCellText(cell);
    expected.rows.push_back(e);
  }
  if (back.table != expected) abort();
  return 0;
}
