#include "common/database_windows/table_grid_moves.h"

#include <QTableView>
#include <algorithm>

#include "common/database_windows/record_text.h"
#include "common/database_windows/table_source.h"
#include "common/platform/widgets/grid.h"

namespace vh {

int currentTableRow(const Grid &grid, const TableSource *source) {
  if (!source) return -1;
  return source->rowOfBookmark(grid.Bookmark());
}

void moveTableRecord(Grid &grid, const TableSource *source, int how) {
  if (!source || source->rowCount() == 0) return;
  const int row = std::max(0, currentTableRow(grid, source));
  const int last = source->rowCount() - 1;
  const int target = how == 0 ? 0 : how == 1 ? std::max(0, row - 1) : how == 2 ? std::min(last, row + 1) : last;
  grid.setBookmark(source->bookmark(target));
}

void moveTableRows(Grid &grid, const TableSource *source, int delta) {
  if (!source || source->rowCount() == 0) return;
  const int row = std::clamp(std::max(0, currentTableRow(grid, source)) + delta, 0, source->rowCount() - 1);
  grid.setBookmark(source->bookmark(row));
  grid.setFocus();
}

void gridToFirstColumn(Grid &grid) {
  grid.setCol(0);
  grid.setLeftCol(0);
  grid.setFocus();
}

void gridToLastColumn(Grid &grid, int fieldCount) {
  if (fieldCount <= 0) return;
  grid.setCol(fieldCount - 1);
  grid.view()->scrollTo(grid.view()->currentIndex());
  grid.setFocus();
}

QString tableRecordText(const TableSource &source, int row, bool namesHidden) {
  QStringList names, values;
  for (int f = 0; f < source.fieldCount(); ++f) {
    names << source.fieldName(f);
    values << source.text(row, f);
  }
  return buildRecordText(names, values, namesHidden);
}

}  // namespace vh
