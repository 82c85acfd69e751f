#include "common/database_windows/table_grid_moves.h"

#include <QList>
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

QString tableRecordText(const TableSource &source, int row, bool namesHidden, bool trimValues) {
  QStringList names, values;
  for (int f = 0; f < source.fieldCount(); ++f) {
    names << source.fieldName(f);
    values << (trimValues ? source.text(row, f).trimmed() : source.text(row, f));
  }
  return buildRecordText(names, values, namesHidden);
}

GridFind findInTable(const TableSource &source, int row, int column, const QString &text, bool allFields,
                     const QString &fieldName, bool caseSensitive) {
  const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const int fields = source.fieldCount();
  QList<bool> part(fields);
  for (int f = 0; f < fields; ++f) part[f] = allFields || source.fieldName(f) == fieldName;
  for (int r = std::max(0, row); r < source.rowCount(); ++r)
    for (int f = r == row ? std::max(0, column) : 0; f < fields; ++f)
      if (part[f] && source.text(r, f).contains(text, cs)) return {r, f};
  return {};
}

}  // namespace vh
