// The first tool row wraps onto more lines only when its buttons would
// not fit the room beside each other.

#include <gtest/gtest.h>

#include "file_manager/main_window/tool_button_lines.h"

namespace vh::shelver {
namespace {

TEST(ToolButtonLines, EachColumnTakesItsWidestButtonAndTheSpacingBetweenColumns) {
  struct Case {
    QList<int> widths;
    int columns, spacing, width;
  };
  const Case cases[] = {
      {{10, 20, 30, 40}, 2, 2, 30 + 40 + 2},     // columns {10,30} and {20,40}
      {{10, 20, 30, 40}, 4, 2, 100 + 3 * 2},     // one line
      {{10, 20, 30, 40}, 9, 2, 100 + 3 * 2},     // no more columns than buttons
      {{50, 20, 30}, 2, 5, 50 + 20 + 5},         // the short last line
      {{50}, 1, 5, 50},
      {{}, 3, 5, 0},
  };
  for (const Case &c : cases) EXPECT_EQ(toolButtonLinesWidth(c.widths, c.columns, c.spacing), c.width) << c.columns;
}

TEST(ToolButtonLines, TheRowKeepsItsLinesWhileTheyFitAndWrapsOnlyAsFarAsItMust) {
  const QList<int> six(6, 100);  // 6 buttons of 100 pixels, 2 apart
  struct Case {
    int room, mostColumns, columns;
  };
  const Case cases[] = {
      {304, 3, 3},   // two lines of three fit exactly
      {1000, 3, 3},  // more room never takes more than the usual columns
      {303, 3, 2},   // a pixel short: three lines of two
      {202, 3, 2},
      {201, 3, 1},   // one button a line when not even two fit
      {50, 3, 1},
  };
  for (const Case &c : cases) EXPECT_EQ(toolButtonColumnsToFit(six, 2, c.room, c.mostColumns), c.columns) << c.room;
}

TEST(ToolButtonLines, AWrappedRowSharesItsButtonsEvenlyAmongItsLines) {
  // Seven buttons of 100 that fit six to a line take two lines of four
  // and three, not six and one.
  EXPECT_EQ(toolButtonColumnsToFit(QList<int>(7, 100), 0, 600, 7), 4);
  // Thirty-three that fit sixteen to a line take three lines of eleven.
  EXPECT_EQ(toolButtonColumnsToFit(QList<int>(33, 70), 2, 16 * 72, 17), 11);
  // The even share is taken only where it fits too: two wide buttons that
  // share a column at four to a line stand in two columns at three.
  const QList<int> widths{400, 100, 100, 100, 400};
  EXPECT_EQ(toolButtonLinesWidth(widths, 4, 0), 700);
  EXPECT_EQ(toolButtonLinesWidth(widths, 3, 0), 900);
  EXPECT_EQ(toolButtonColumnsToFit(widths, 0, 700, 4), 4);
  EXPECT_EQ(toolButtonColumnsToFit(widths, 0, 900, 4), 3);
}

}  // namespace
}  // namespace vh::shelver
