#pragma once
// The settings lines of the table dialogs and what they keep while the
// program runs.

#include <array>

#include "common/platform/widgets/text_control.h"

namespace vh::scribe {

namespace line {
inline constexpr int TableLeftMargin = 119, TableBorderWidth = 120, TableTextOffset = 121;
inline constexpr int TableFirstLineColoured = 123, TableFirstLineBack = 124, TableFirstLineFore = 125;
inline constexpr int TableAlternateLines = 126, TableAlternateColour = 127;
inline constexpr int TableTitlesRow = 139;
inline constexpr int TableGridlinesShown = 230, TableAutoSpacing = 263;
inline constexpr int TableColumnChoice = 446, TableCellWidthChoice = 447;
inline constexpr int TableEntireColour = 589, TablePositionLeft = 1021, TablePositionTop = 1022;
}  // namespace line

// The alter-table dialog's check boxes and options: -1 never set (shown
// unchecked), 0, 1.
enum TableOption {
  AlterAllWidths, AlterCurrentColumn, AlterLeftMargin, AlterTextOffset, AlterBorderWidth, AlterColour,
  AlterEntireRow, AlterEntireColumn, AlterEntireTable, kTableOptionCount
};

struct TableMemory {
  int RowChoice = 3;  // list index of the create dialog's rows (4 rows)
  std::array<int, kTableOptionCount> options = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
  // The table the alter-table dialog opened on (scanned at each opening)
  // and what its "Apply" commands set last.
  int LeftMargin = 0, CellWidth = 0, TextOffset = 0, BorderWidth = 0;
};
TableMemory &tableMemory();

// The cell changes of one command laid out once, at its end.
class TableUpdateRun {
 public:
  explicit TableUpdateRun(TextControl *control) : control_(control) {
    if (control_) control_->beginTableUpdate();
  }
  ~TableUpdateRun() {
    if (control_) control_->endTableUpdate();
  }
  TableUpdateRun(const TableUpdateRun &) = delete;
  TableUpdateRun &operator=(const TableUpdateRun &) = delete;

 private:
  TextControl *control_;
};

}  // namespace vh::scribe
