// Feeds arbitrary clipboard text to the text database window's import of
// tabbed text and writes the table to a .tbx and back: the table never has
// more columns than a table file keeps, every field of the text is in its
// cell unless the import names its line (or counts it as a NUL; a text
// holding a quote may hold cells a spreadsheet quoted, which keep their tabs
// and line breaks), and the file reads back as the table imported.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "common/table_files/table_file.h"
#include "common/table_files/table_text.h"
#include "word_processor/tables/text_database_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
  const vh::TabbedTable parsed =
      vh::parseTabbedText(text, vh::kTableFileMaxColumns, vh::TabbedQuotes::SpreadsheetCells);
  if (parsed.columns < 1 || parsed.columns > vh::kTableFileMaxColumns) abort();
  // The text's own lines: LF or CR LF ends one, NULs never reach a cell.
  QString plain = text;
  const qsizetype nuls = plain.count(QChar(0));
  if (nuls != parsed.nulCount) abort();
  // A NUL between CR and LF keeps the CR in its field: the line end is
  // read before the NULs are dropped.
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  plain.remove(QChar(0));
  if (!text.contains(QLatin1Char('"'))) {
    QStringList lines = plain.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
    if (qsizetype(parsed.rows.size()) != std::max<qsizetype>(1, lines.size())) abort();
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const QStringList fields = lines[i].split(QLatin1Char('\t'));
      const QStringList &row = parsed.rows[i];
      if (row.size() != parsed.columns) abort();
      const bool named = parsed.cutLines.contains(i + 1);
      if (fields.size() > parsed.columns && !named) abort();
      if (fields.size() <= parsed.columns && named) abort();
      for (qsizetype k = 0; k < std::min<qsizetype>(fields.size(), parsed.columns); ++k)
        if (row[k] != fields[k]) abort();
    }
  }
  QStringList names;
  for (int c = 1; c <= parsed.columns; ++c) names << QStringLiteral("Col. %1").arg(c);
  const vh::TableFile table = vh::newTableFile(names, parsed.rows);
  const QString path = QStringLiteral("/fuzz/NewTextDatabase.tbx");
  const vh::TableFileReadResult back =
      vh::readTableFile(vh::writeTableFile(table, path, vh::scribe::kTxtDbDeletedRow).bytes);
  if (!back.looksLikeTable || back.tooManyColumns) abort();
  if (back.table.columns.size() != table.columns.size()) abort();
  // The window's deletion mark leaves its rows out; every other cell comes
  // back as the format keeps it.
  qsizetype k = 0;
  for (const vh::TableFileRow &r : table.rows) {
    if (r.cells.front() == vh::scribe::kTxtDbDeletedRow) continue;
    if (k >= back.table.rows.size()) abort();
    const vh::TableFileRow &b = back.table.rows[k++];
    for (qsizetype c = 0; c < r.cells.size(); ++c)
      if (b.cells.value(c) != vh::tableFileCellText(r.cells[c])) abort();
  }
  if (k != back.table.rows.size()) abort();
  return 0;
}
