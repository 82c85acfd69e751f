// Feeds arbitrary text to the text-to-table cutting and to the .tbl table
// text reader and writer: every line is one row and every cell between
// tab runs is in its own cell, in order; one cell a line fills the rows in
// order; rows written to a .tbl file read back as they were, and a file's
// rows rewritten read back alike.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "word_processor/tables/table_text_cutting.h"

using namespace vh::scribe;

namespace {

QString collapseTabRuns(const QString &line) {
  QString out;
  for (qsizetype i = 0; i < line.size(); ++i)
    if (line[i] != QLatin1Char('\t') || i == 0 || line[i - 1] != QLatin1Char('\t')) out += line[i];
  return out;
}

void checkCuts(const QString &text, int columns) {
  const QList<TextSpan> lines = textLines(text);
  const TableCut h = cutHorizontal(text, 0);
  if (h.rows.size() != lines.size()) abort();
  for (qsizetype r = 0; r < lines.size(); ++r) {
    const QList<TextSpan> &row = h.rows[r];
    if (h.tooWide() ? row.size() < h.columns : row.size() != h.columns) abort();
    QStringList cells;
    int used = 0;
    for (const TextSpan &s : row) {
      if (s.start < lines[r].start || s.end > lines[r].end || s.start > s.end) abort();
      const QString cell = text.mid(s.start, s.end - s.start);
      if (cell.contains(QLatin1Char('\t'))) abort();
      cells << cell;
    }
    // The line's own cells come first; the rest pad the row.
    const QString line = text.mid(lines[r].start, lines[r].end - lines[r].start);
    const qsizetype own = collapseTabRuns(line).count(QLatin1Char('\t')) + 1;
    if (!h.tooWide() && own > h.columns) abort();
    if (!h.tooWide() && cells.mid(0, own).join(QLatin1Char('\t')) != collapseTabRuns(line)) abort();
    for (qsizetype k = own; k < cells.size(); ++k)
      if (!cells[k].isEmpty()) abort();
    used += int(own);
    (void)used;
  }
  const TableCut v = cutVertical(text, columns);
  if (v.columns != columns) abort();
  if (v.rows.size() != (lines.size() + columns - 1) / columns) abort();
  for (qsizetype k = 0; k < lines.size(); ++k)
    if (!(v.rows[k / columns][k % columns] == lines[k])) abort();
}

void checkTableFile(const QString &text, QChar separator) {
  const TableTextRead read = readTableTextFile(text, separator);
  for (const QStringList &row : read.rows)
    if (row.isEmpty()) abort();
  const QString written = tableTextFile(read.rows, separator);
  const TableTextRead again = readTableTextFile(written, separator);
  if (again.rows != read.rows || again.unclosedLine != 0) abort();
  // Rows of any cells, one cell for each stretch between the fuzzer's
  // chosen split character, survive a write and a read.
  QList<QStringList> rows;
  for (const QString &line : text.split(QChar(0x1e))) rows << line.split(QChar(0x1f));
  const TableTextRead back = readTableTextFile(tableTextFile(rows, separator), separator);
  if (back.rows != rows) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  const int columns = 1 + data[0] % 16;
  const QChar separator = data[0] & 0x80 ? QLatin1Char(',') : QLatin1Char('\t');
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  checkCuts(text, columns);
  checkTableFile(text, separator);
  return 0;
}
