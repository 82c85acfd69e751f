#pragma once
// The moves both table windows make in a grid bound to a table's records
// (the table viewer and the corpus program's table window): the current
// record, its record-card text, record and row steps, first and last column,
// and the text search that goes on from the current field.

#include <QString>

namespace vh {

class Grid;
class TableSource;

// The row of the grid's current record; -1 when there is none.
int currentTableRow(const Grid &grid, const TableSource *source);
// 0 first, 1 previous, 2 next, 3 last record; nothing without records.
void moveTableRecord(Grid &grid, const TableSource *source, int how);
// `delta` rows on (or back), stopping at the first and the last; the grid
// takes the focus.
void moveTableRows(Grid &grid, const TableSource *source, int delta);
void gridToFirstColumn(Grid &grid);
void gridToLastColumn(Grid &grid, int fieldCount);
// The record card's text of a row (record_text.h); `trimValues` drops the
// padding a fixed-width field keeps around its value.
QString tableRecordText(const TableSource &source, int row, bool namesHidden, bool trimValues = false);

// Where a string search of a table window finds its string: the row and
// field (0-based), -1 when nowhere.
struct GridFind {
  int row = -1;
  int field = -1;
};
// From field `column` of `row` on, then every field of each later row; a
// field takes part when allFields or its name is `fieldName`.
GridFind findInTable(const TableSource &source, int row, int column, const QString &text, bool allFields,
                     const QString &fieldName, bool caseSensitive);

}  // namespace vh
