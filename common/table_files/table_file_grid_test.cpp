#include "common/table_files/table_file_grid.h"

#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

#include "common/platform/widgets/grid.h"

namespace vh {
namespace {

// A file as the writer lays it out: a ticked bold row in white and black,
// a plain unticked row, and a row in red on yellow with a two-line cell.
const QByteArray kFile =
    ";\r\n; Values for colour, font type, font size, cell height, cell width\r\n;\r\n"
    "!16777215\r\n!Cambria\r\n!12\r\n!387.5\r\n"
    ";\r\n; Column names\r\n;\r\n"
    "!Word\r\n!800\r\n!Note\r\n!1600\r\n"
    ";\r\n; File data\r\n;\r\n"
    "@row_1\r\n?10B0\r\n\xA7" "16777215\r\n\xA7" "0\r\n@col_1\r\nalpha\r\n@col_2\r\nfirst\r\n"
    "@row_2\r\n?0000\r\n\xA7" "16777215\r\n\xA7" "0\r\n@col_1\r\nbeta\r\n@col_2\r\n\r\n"
    "@row_3\r\n?0I0X\r\n\xA7" "8454143\r\n\xA7" "255\r\n@col_1\r\ngamma\r\n@col_2\r\ntwo\r\nlines\r\n"
    ";\r\n; End of File: /t/a.tbx\r\n;\r\n";

TEST(TableFileGrid, ShowsTheTableAsTheTableWindowDoes) {
  Grid grid;
  const TableFile table = readTableFile(kFile).table;
  showTableInGrid(table, grid, {true});
  ASSERT_EQ(grid.ColCount(), 2);
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.ColKey(2), "no2");
  EXPECT_EQ(grid.ColHeaderText(1), "Word");
  EXPECT_EQ(grid.ColWidth(2), 200);
  EXPECT_EQ(grid.RowHeight(3), 25);
  EXPECT_TRUE(grid.Editable());
  EXPECT_TRUE(grid.MultiSelect());
  EXPECT_TRUE(grid.AllowSorting());
  EXPECT_EQ(grid.GridLines(), grid::LinesBoth);
  EXPECT_EQ(grid.GridLineColor(), 0xC00000);
  EXPECT_TRUE(grid.view()->horizontalHeader()->font().bold());
  EXPECT_EQ(grid.Font().family(), "Cambria");
  EXPECT_EQ(grid.Font().pointSize(), 12);

  EXPECT_TRUE(grid.CellCheckVisible(1, 1));
  EXPECT_EQ(grid.CellCheckState(1, 1), 1);
  EXPECT_EQ(grid.CellCheckState(2, 1), 0);
  EXPECT_FALSE(grid.CellCheckVisible(1, 2));
  // Styles and colours go to every cell of the row.
  EXPECT_TRUE(grid.CellFont(1, 2).bold());
  EXPECT_TRUE(grid.CellFont(3, 2).italic());
  EXPECT_TRUE(grid.CellFont(3, 2).strikeOut());
  EXPECT_FALSE(grid.CellFont(2, 1).bold());
  EXPECT_EQ(grid.CellBackColor(3, 2), 8454143);
  EXPECT_EQ(grid.CellForeColor(3, 2), 255);
  EXPECT_EQ(grid.CellAlignV(3, 2), grid::AlignVCenter);
  EXPECT_EQ(grid.CellText(3, 2), "two\r\nlines");
}

TEST(TableFileGrid, AFileTheWriterMadeComesBackByteForByte) {
  Grid grid;
  const TableFile table = readTableFile(kFile).table;
  showTableInGrid(table, grid);
  EXPECT_EQ(writeGridTableFile(grid, table.header, QStringLiteral("/t/a.tbx")).bytes, kFile);
  const TableFile back = tableFromGrid(grid, table.header);
  EXPECT_EQ(writeTableFile(back, QStringLiteral("/t/a.tbx")).bytes, kFile);
}

TEST(TableFileGrid, ARowWithoutCellsKeepsItsCheckBoxHidden) {
  TableFile t;
  t.columns = {{QStringLiteral("A"), 80}};
  t.rows.resize(2);
  t.rows[1].cells = {QStringLiteral("x")};
  Grid grid;
  showTableInGrid(t, grid);
  EXPECT_FALSE(grid.CellCheckVisible(1, 1));
  EXPECT_TRUE(grid.CellCheckVisible(2, 1));
  // The table's header font size and name stay the grid's when the file
  // gives none.
  const QFont before = Grid().Font();
  EXPECT_EQ(grid.Font().pointSize(), before.pointSize());
}

TEST(TableFileGrid, AnIndeterminateCheckBoxIsWrittenWithoutFlags) {
  TableFile t;
  t.columns = {{QStringLiteral("A"), 80}};
  t.rows.resize(1);
  t.rows[0].cells = {QStringLiteral("x")};
  Grid grid;
  showTableInGrid(t, grid);
  grid.setCellCheckState(1, 1, 2);
  EXPECT_EQ(tableFromGrid(grid, t.header).rows[0].check, -1);
  grid.setCellCheckState(1, 1, 1);
  EXPECT_EQ(tableFromGrid(grid, t.header).rows[0].check, 1);
}

}  // namespace
}  // namespace vh
