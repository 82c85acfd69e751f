#include "common/table_files/table_file_grid.h"

#include <QHeaderView>
#include <QTableView>

#include "common/platform/widgets/grid.h"

namespace vh {

namespace {

constexpr long kTableGridLineColour = 0xC00000;  // RGB 0, 0, 192

}  // namespace

void showTableInGrid(const TableFile &table, Grid &grid, const TableGridOptions &options) {
  grid.BeginUpdate();
  for (int k = 0; k < table.columns.size(); ++k)
    grid.AddCol(QStringLiteral("no") + QString::number(k + 1), table.columns[k].name, table.columns[k].width);

  grid.setAllowSorting(options.allowSorting);
  grid.setEditable(true);
  grid.setMultiSelect(true);
  grid.setGridLines(grid::LinesBoth);
  grid.setGridLineColor(kTableGridLineColour);
  grid.setRowMode(false);
  QFont headerFont = grid.view()->horizontalHeader()->font();
  headerFont.setBold(true);
  grid.view()->horizontalHeader()->setFont(headerFont);
  grid.setBackColor(table.header.backColour);
  QFont font = grid.font();
  if (!table.header.fontName.isEmpty()) font.setFamily(table.header.fontName);
  if (table.header.fontSize > 0) font.setPointSize(table.header.fontSize);
  grid.setFont(font);

  const int columns = grid.ColCount();
  const int rows = int(table.rows.size());
  grid.setDefaultRowHeight(table.header.rowHeight);
  // The texts in one pass into the grid's store; only what a row carries
  // beyond them goes cell by cell.
  grid.LoadRows(rows, [&table](int r) -> const QStringList & { return table.rows[size_t(r)].cells; });
  if (columns < 1) {
    grid.EndUpdate();
    return;
  }
  for (int r = 1; r <= rows; ++r) {
    const TableFileRow &row = table.rows[size_t(r - 1)];
    const int given = std::min<int>(int(row.cells.size()), columns);
    if (given > 0) grid.setCellCheckVisible(r, 1, true);
    if (row.check == 1) grid.setCellCheckState(r, 1, 1);
    if (row.italic || row.bold || row.strikeout) {
      QFont styled = font;
      styled.setItalic(row.italic);
      styled.setBold(row.bold);
      styled.setStrikeOut(row.strikeout);
      for (int c = 1; c <= columns; ++c) grid.setCellFont(r, c, styled);
    }
    if (row.backColour)
      for (int c = 1; c <= columns; ++c) grid.setCellBackColor(r, c, *row.backColour);
    if (row.foreColour)
      for (int c = 1; c <= columns; ++c) grid.setCellForeColor(r, c, *row.foreColour);
    if (row.centred)
      for (int c = 1; c <= columns; ++c) grid.setCellAlignV(r, c, grid::AlignVCenter);
  }
  grid.EndUpdate();
}

namespace {

QList<TableFileColumn> gridColumns(const Grid &grid) {
  QList<TableFileColumn> columns;
  for (int c = 1; c <= grid.ColCount(); ++c) columns.push_back({grid.ColHeaderText(c), grid.ColWidth(c)});
  return columns;
}

// Row `r` (1-based) of the grid: its cells, and its tick, styles and
// colours from its first cell.
void gridRow(const Grid &grid, int r, TableFileRow &row) {
  const int columns = grid.ColCount();
  row.cells.resize(columns);
  for (int c = 1; c <= columns; ++c) row.cells[c - 1] = grid.CellText(r, c);
  row.check = -1;
  row.italic = row.bold = row.strikeout = row.centred = false;
  row.backColour.reset();
  row.foreColour.reset();
  if (columns < 1) return;
  const int state = grid.CellCheckState(r, 1);
  row.check = state == 0 || state == 1 ? state : -1;
  const QFont f = grid.CellFont(r, 1);
  row.italic = f.italic();
  row.bold = f.bold();
  row.strikeout = f.strikeOut();
  row.backColour = qint32(grid.CellBackColor(r, 1));
  row.foreColour = qint32(grid.CellForeColor(r, 1));
}

}  // namespace

TableFile tableFromGrid(const Grid &grid, const TableFileHeader &header) {
  TableFile t;
  t.header = header;
  t.columns = gridColumns(grid);
  t.rows.resize(size_t(grid.RowCount()));
  for (int r = 1; r <= grid.RowCount(); ++r) gridRow(grid, r, t.rows[size_t(r - 1)]);
  return t;
}

TableFileWriteResult writeGridTableFile(const Grid &grid, const TableFileHeader &header, const QString &path,
                                        const QString &deletedRowMark) {
  // One row at a time, in one reused record.
  TableFileRow row;
  return writeTableFile(
      header, gridColumns(grid), grid.RowCount(),
      [&grid, &row](int index) -> const TableFileRow & {
        gridRow(grid, index + 1, row);
        return row;
      },
      path, deletedRowMark);
}

std::optional<GridCellFind> findNextGridCell(const Grid &grid, int row, int col, const QString &text,
                                             Qt::CaseSensitivity cs) {
  // Without a current cell the search starts at the first one.
  if (row < 1) {
    row = 1;
    col = 0;
  }
  if (text.isEmpty()) {
    // An empty text stands at the start of every cell that holds any text.
    for (int r = row; r <= grid.RowCount(); ++r)
      for (int c = r == row ? std::max(col, 0) + 1 : 1; c <= grid.ColCount(); ++c)
        if (!grid.CellText(r, c).isEmpty()) return GridCellFind{r, c, 0};
    return std::nullopt;
  }
  GridCellFind f;
  if (!grid.FindText(row, std::max(col, 0), text, cs, &f.row, &f.col, &f.position)) return std::nullopt;
  return f;
}

}  // namespace vh
