#include "common/table_files/table_text.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <thread>

#include <QThread>
#include <vector>

#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/grid.h"
#include "common/table_files/table_file.h"

namespace vh {

namespace {
const QString kTableTextCrLf = QStringLiteral("\r\n");
}

bool rowTicked(const Grid &grid, int row) { return grid.CellCheckState(row, 1) == 1; }

bool rowMarkedForDeletion(const Grid &grid, int row, const QString &mark) { return grid.CellText(row, 1) == mark; }

qint64 tickedRowCount(const Grid &grid, bool visibleOnly) {
  qint64 n = 0;
  for (int r = 1; r <= grid.RowCount(); ++r)
    if (rowTicked(grid, r) && (!visibleOnly || grid.RowVisible(r))) ++n;
  return n;
}

qint64 visibleRowCount(const Grid &grid) {
  qint64 n = 0;
  for (int r = 1; r <= grid.RowCount(); ++r)
    if (grid.RowVisible(r)) ++n;
  return n;
}

bool rowInRange(const Grid &grid, int row, int rangeChoice) {
  return rangeChoice == 0 || (rangeChoice == 1 && rowTicked(grid, row));
}

QString columnAsText(const Grid &grid, int col, int rangeChoice) {
  QString out;
  for (int r = 1; r <= grid.RowCount(); ++r)
    if (rowInRange(grid, r, rangeChoice) && !rowMarkedForDeletion(grid, r)) out += grid.CellText(r, col) + kTableTextCrLf;
  return out;
}

QString rowsAsText(const Grid &grid, bool tickedOnly, const QList<int> &columnFlags, const QString &delimiter) {
  const int cols = grid.ColCount();
  QString out = kTableTextCrLf;
  for (int r = 1; r <= grid.RowCount(); ++r) {
    if (tickedOnly && !rowTicked(grid, r)) continue;
    for (int k = 1; k <= cols; ++k) {
      if (columnFlags.value(k - 1) != 1) continue;
      grid.AppendCellText(r, k, out);
      out += k < cols ? delimiter : kTableTextCrLf;
    }
    out += out.endsWith(kTableTextCrLf) ? kTableTextCrLf : kTableTextCrLf + kTableTextCrLf;
  }
  return out;
}

QString rowAsTabbedText(const Grid &grid, int row) {
  QStringList cells;
  for (int k = 1; k <= grid.ColCount(); ++k) cells << grid.CellText(row, k);
  return cells.join(QLatin1Char('\t')) + kTableTextCrLf;
}

ColumnTotal columnTotal(const Grid &grid, int col, int rangeChoice, const QString &deletedMark) {
  ColumnTotal total;
  for (int r = 1; r <= grid.RowCount(); ++r) {
    if (!rowInRange(grid, r, rangeChoice) || rowMarkedForDeletion(grid, r, deletedMark)) continue;
    total.sum += leadingNumber(grid.CellText(r, col), NumberRule::Full);
  }
  total.finite = std::isfinite(total.sum);
  return total;
}

QString totalText(double sum) {
  if (sum == 0) return QStringLiteral("0");
  return QString::number(sum, 'g', 15);
}

QString totalBeyondRangeText() {
  return QStringLiteral("The total of this column lies beyond the range of numbers:\r\n\r\n"
                        "a cell holds a number too large to be added up.  No total row was added.");
}

namespace {

// The rows of text[begin, end), which ends at a line end unless it is the
// text's last part (`last`), whose last line counts without its end too.
// Lines are numbered from 1 within the part.
// The closing quote of a spreadsheet's quoted cell whose opening quote is
// at `at`, or -1 when the field is no such cell: no closing quote right
// before a TAB, a line end or the end of the text, or nothing between the
// quotes that needed them.  A failed search ends at the first quote that is
// not doubled, which stops the search of the field before it too, so a text
// full of quotes is still read in one pass or little more.
qsizetype quotedCellEnd(const QChar *data, qsizetype at, qsizetype end) {
  bool needed = false;
  qsizetype j = at + 1;
  for (; j < end; ++j) {
    const char16_t c = data[j].unicode();
    if (c == u'"') {
      if (j + 1 < end && data[j + 1].unicode() == u'"') {
        needed = true;
        ++j;
        continue;
      }
      break;
    }
    if (c == u'\t' || c == u'\n' || c == u'\r') needed = true;
  }
  if (j >= end || !needed) return -1;
  const qsizetype k = j + 1;
  if (k == end) return j;
  const char16_t after = data[k].unicode();
  if (after == u'\t' || after == u'\n' || (after == u'\r' && k + 1 < end && data[k + 1].unicode() == u'\n'))
    return j;
  return -1;
}

TabbedTable parseTabbedPart(const QChar *data, qsizetype begin, qsizetype end, bool last, int maxColumns,
                            TabbedQuotes quotes) {
  TabbedTable t;
  QStringList row{QString()};
  bool cut = false;
  qint64 line = 1;
  // The field's characters are taken in runs up to the next character that
  // ends or splits it, not one by one.
  qsizetype from = begin;
  // Where the current field began: only there does a quote open a cell.
  qsizetype fieldBegin = begin;
  const bool spreadsheet = quotes == TabbedQuotes::SpreadsheetCells;
  const auto take = [&](qsizetype to) {
    if (!cut && to > from) row.last().append(data + from, to - from);
  };
  const auto endRow = [&] {
    t.columns = std::max(t.columns, int(row.size()));
    if (cut) t.cutLines << line;
    t.rows << std::move(row);
    row = QStringList{QString()};
    row.reserve(t.columns);
    cut = false;
    ++line;
  };
  for (qsizetype i = begin; i < end; ++i) {
    const char16_t c = data[i].unicode();
    if (c > u'\r') {
      if (c != u'"' || i != fieldBegin || !spreadsheet) continue;
      const qsizetype close = quotedCellEnd(data, i, end);
      if (close < 0) continue;
      // The cell's own text: its doubled quotes single, its NULs left out.
      for (qsizetype j = i + 1; j < close; ++j) {
        const QChar q = data[j];
        if (q.unicode() == 0) {
          ++t.nulCount;
          continue;
        }
        if (!cut) row.last().append(q);
        if (q.unicode() == u'"') ++j;
      }
      i = close;
      from = close + 1;
      continue;
    }
    const bool crLf = c == u'\r' && i + 1 < end && data[i + 1].unicode() == u'\n';
    if (c == u'\n' || crLf) {
      // CR LF ends a row, and LF alone, as other programs of this desktop
      // end their lines; a CR alone is a line break inside its field (some
      // programs end a cell's text with one before the row's CR LF).
      take(i);
      if (crLf) ++i;
      endRow();
      fieldBegin = i + 1;
    } else if (c == u'\t') {
      take(i);
      if (row.size() < maxColumns) row << QString();
      else cut = true;
      fieldBegin = i + 1;
    } else if (c == 0) {
      take(i);
      ++t.nulCount;
    } else {
      continue;
    }
    from = i + 1;
  }
  take(end);
  // The last line, unless the text ended with its line end.
  if (last && (t.rows.isEmpty() || row.size() > 1 || !row.first().isEmpty() || cut)) endRow();
  return t;
}

}  // namespace

TabbedTable parseTabbedText(const QString &text, int maxColumns, TabbedQuotes quotes) {
  const QChar *data = text.constData();
  const qsizetype n = text.size();
  // A long text is read in parts side by side, each from just after a line
  // end: a line never spans two parts, so the parts' rows follow each other.
  // A quoted cell may hold line ends, so a text with quotes is read whole.
  const bool quoted = quotes == TabbedQuotes::SpreadsheetCells && text.contains(QLatin1Char('"'));
  const int parts = n < (qsizetype(1) << 20) || quoted ? 1 : std::clamp(QThread::idealThreadCount(), 1, 4);
  std::vector<qsizetype> bounds{0};
  for (int k = 1; k < parts; ++k) {
    const qsizetype at = text.indexOf(QLatin1Char('\n'), std::max(n / parts * k, bounds.back()));
    if (at < 0 || at + 1 >= n) break;
    bounds.push_back(at + 1);
  }
  bounds.push_back(n);
  const size_t count = bounds.size() - 1;
  std::vector<TabbedTable> read(count);
  if (count == 1) {
    read[0] = parseTabbedPart(data, 0, n, true, maxColumns, quotes);
  } else {
    std::vector<std::thread> workers;
    for (size_t k = 0; k < count; ++k)
      workers.emplace_back([&, k] { read[k] = parseTabbedPart(data, bounds[k], bounds[k + 1], k + 1 == count, maxColumns, quotes); });
    for (std::thread &w : workers) w.join();
  }
  TabbedTable t = std::move(read[0]);
  for (size_t k = 1; k < count; ++k) {
    const qint64 before = t.rows.size();
    for (qint64 cutLine : read[k].cutLines) t.cutLines << before + cutLine;
    t.nulCount += read[k].nulCount;
    t.columns = std::max(t.columns, read[k].columns);
    t.rows.reserve(t.rows.size() + read[k].rows.size());
    for (QStringList &row : read[k].rows) t.rows << std::move(row);
  }
  for (QStringList &r : t.rows)
    while (r.size() < t.columns) r << QString();
  return t;
}

namespace {
// A cell that holds a number and nothing else goes into the sheet as a
// number.
bool sheetNumber(const QString &text, double &value) {
  if (text.isEmpty() || text != text.trimmed()) return false;
  bool ok = false;
  value = QLocale::c().toDouble(text, &ok);
  return ok && std::isfinite(value);
}
}  // namespace

bool writeTableSheet(const Grid &grid, int rangeChoice, const QString &path, QString *error, int *sheetRows,
                     QString *writtenPath, TableSheetReport *report) {
  XlsxWriter writer(path, XlsxWriter::Options{true, {}});
  if (writtenPath) *writtenPath = writer.path();
  XlsxStyle title;
  title.fillColourIndex = 35;
  const int cols = grid.ColCount();
  for (int k = 1; k <= cols; ++k) {
    writer.setColumnWidth(k - 1, k - 1, 32);
    writer.writeText(0, k - 1, grid.ColHeaderText(k), title);
  }
  int n = 1;
  for (int r = 1; r <= grid.RowCount(); ++r) {
    if (!rowInRange(grid, r, rangeChoice)) continue;
    for (int k = 1; k <= cols; ++k) {
      const QString text = grid.CellText(r, k);
      double value = 0;
      if (sheetNumber(text, value)) writer.writeNumber(n, k - 1, value);
      else if (!text.isEmpty()) writer.writeText(n, k - 1, text);
    }
    ++n;
  }
  // Rows past the sheet's last one were not written, and are not counted.
  if (sheetRows) *sheetRows = std::min(n, kXlsxMaxRows);
  if (report) {
    report->rowLimitReached = writer.rowLimitReached();
    report->cutTexts = writer.cutTexts();
  }
  return writer.close(error);
}

TableFile newTableFile(const QStringList &columns, const QList<QStringList> &rows) {
  TableFile t;
  t.header = {16777215, QStringLiteral("Calibri"), 12, 24};
  for (const QString &name : columns) t.columns.push_back({name, 240});
  for (const QStringList &cells : rows) {
    TableFileRow row;
    row.check = 0;
    row.cells = cells;
    while (row.cells.size() < columns.size()) row.cells << QString();
    t.rows.push_back(row);
  }
  return t;
}

QString tabbedTextCutMessage(const TabbedTable &table, int maxColumns) {
  QStringList lines;
  for (qsizetype k = 0; k < table.cutLines.size() && k < 20; ++k) lines << QString::number(table.cutLines[k]);
  QString text = QStringLiteral("A table holds at most %1 columns.  The fields past column %1 were left out\r\n"
                                "in these lines of the clipboard text:\r\n\r\n")
                     .arg(maxColumns) +
                 lines.join(QStringLiteral(", "));
  if (table.cutLines.size() > 20) text += QStringLiteral("\r\n\r\nand [ %1 ] more lines.").arg(table.cutLines.size() - 20);
  return text;
}

QString tabbedTextLossMessage(const TabbedTable &table, int maxColumns, const QString &deletedMark) {
  QString text;
  if (!table.cutLines.isEmpty()) text = tabbedTextCutMessage(table, maxColumns);
  if (table.nulCount > 0) {
    if (!text.isEmpty()) text += kTableTextCrLf + kTableTextCrLf;
    text += QStringLiteral("The clipboard text held [ ") + QString::number(table.nulCount) +
            QStringLiteral(" ] NUL characters; a cell cannot hold them, so they were left out.");
  }
  qint64 marked = 0;
  for (const QStringList &row : table.rows)
    if (!row.isEmpty() && row.first() == deletedMark) ++marked;
  if (marked > 0) {
    if (!text.isEmpty()) text += kTableTextCrLf + kTableTextCrLf;
    text += QStringLiteral("[ ") + QString::number(marked) +
            QStringLiteral(" ] rows begin with the deletion mark and will not be saved unless their first cell is changed.");
  }
  return text;
}

}  // namespace vh
