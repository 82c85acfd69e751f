// The side bars' command grid: its keys, a row's run and the hover mark.

#include <QTest>

#include <gtest/gtest.h>

#include "common/core/command_grid.h"

namespace vh {
namespace {

TEST(CommandGrid, EnterSpaceAndADoubleClickRunTheRowAndTheFocusKeysSwitch) {
  CommandGrid grid;
  grid.setRowCount(3);
  for (int i = 0; i < 3; ++i) grid.setItem(i, 0, new QTableWidgetItem(QStringLiteral("row %1").arg(i + 1)));
  QList<int> ran;
  int switches = 0;
  grid.onRun = [&](int row) {
    ran << row;
    grid.setCurrentCell(0, 0);  // a command that moves the current row
  };
  grid.onFocusSwitch = [&] { ++switches; };
  grid.setCurrentCell(1, 0);
  QTest::keyClick(&grid, Qt::Key_Return);
  EXPECT_EQ(grid.currentRow(), 1);  // the row current before the command again
  QTest::keyClick(&grid, Qt::Key_Space);
  QTest::keyClick(&grid, Qt::Key_X, Qt::AltModifier);
  QTest::keyClick(&grid, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
  QTest::keyClick(&grid, Qt::Key_S, Qt::ControlModifier);  // no switch
  EXPECT_EQ(ran, QList<int>({2, 2}));
  EXPECT_EQ(switches, 2);
  grid.runRow(4);  // beyond the rows: nothing
  EXPECT_EQ(ran.size(), 2);
}

TEST(CommandGrid, TheRowUnderThePointerIsMarkedAndGivenBackWhenLeft) {
  // Inside a window, as in the programs: a window keeps a cursor of its own.
  QWidget window;
  CommandGrid grid(&window);
  grid.setRowCount(2);
  for (int i = 0; i < 2; ++i) grid.setItem(i, 0, new QTableWidgetItem(QStringLiteral("r")));
  int hovered = -1;
  HoverCommandRow(&grid, hovered, 1);
  EXPECT_EQ(hovered, 1);
  EXPECT_EQ(grid.item(1, 0)->foreground().color(), QColor(Qt::black));
  EXPECT_TRUE(grid.testAttribute(Qt::WA_SetCursor));
  HoverCommandRow(&grid, hovered, -1);
  EXPECT_EQ(grid.item(1, 0)->foreground().style(), Qt::NoBrush);
  EXPECT_FALSE(grid.testAttribute(Qt::WA_SetCursor));
}

}  // namespace
}  // namespace vh
