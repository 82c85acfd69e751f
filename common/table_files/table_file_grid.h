#pragma once
// A table file in the suite's grid and back: the table window of the text
// database program and the word processor's table grid show a table the
// same way.  Row ticks stand in the check boxes of column 1; a row's
// styles and colours are given to every cell of the row and taken back
// from its first cell.

#include <optional>

#include "common/table_files/table_file.h"

namespace vh {

class Grid;

struct TableGridOptions {
  bool allowSorting = false;  // sorting by a click on a column header
};

// Makes the table's columns and rows in a grid that has none yet, and sets
// the grid up as a table grid (editable, several rows selectable, grid
// lines in RGB 0, 0, 192, a bold header, the header's back colour and font
// when the grid can take them).  Every row gets the header's row height.
// The grid's drawing is suspended meanwhile.
void showTableInGrid(const TableFile &table, Grid &grid, const TableGridOptions &options = {});

// The table as the grid holds it: columns by header text and width, every
// row with its column-1 tick and styles and colours; `header` supplies the
// values that are not the grid's own (font name and size, back colour,
// row height).
TableFile tableFromGrid(const Grid &grid, const TableFileHeader &header);
// The file of the table the grid holds, taken from the grid row by row
// (what writeTableFile gives for tableFromGrid, without a copy of the
// whole table).
TableFileWriteResult writeGridTableFile(const Grid &grid, const TableFileHeader &header, const QString &path,
                                        const QString &deletedRowMark = kTableFileDeletedRow);

// The next cell after (row, col) whose text holds `text`: the rest of the
// row first, then the rows below from their first column; never the cells
// before it.  An empty text is found in the next cell that holds any text,
// at its start.  `position` is where the text begins in the cell (0-based).
struct GridCellFind {
  int row = 0;
  int col = 0;
  qsizetype position = -1;
};
std::optional<GridCellFind> findNextGridCell(const Grid &grid, int row, int col, const QString &text,
                                             Qt::CaseSensitivity cs);

}  // namespace vh
