#include "list_processor/roster_layout.h"

#include <gtest/gtest.h>

namespace vh::roster {
namespace {

// A window whose lists frame is 9960 wide and 6000 high.
constexpr int kInnerWidth = 9960 + 240, kInnerHeight = 6000 + kListsFrameTop + 120;

TEST(RosterLayout, SideBySide) {
  const ListsLayout l = arrangeLists(kInnerWidth, kInnerHeight, 0, {});
  EXPECT_EQ(l.frameWidth, 9960);
  EXPECT_EQ(l.frameHeight, 6000);
  EXPECT_EQ(l.lists[0], (TwipsRect{120, 480, 3200, 5480}));
  EXPECT_EQ(l.lists[1], (TwipsRect{3400, 480, 3140, 5480}));
  EXPECT_EQ(l.lists[2], (TwipsRect{6640, 480, 3200, 5480}));
  EXPECT_EQ(l.headerWidths[0], 2667);  // 10/12 of the list
  EXPECT_EQ(l.headerWidths[1], 2617);
  EXPECT_EQ(l.markAllLefts, (std::array<int, 3>{120, 3400, 6640}));
  EXPECT_EQ(l.toClipLefts, (std::array<int, 3>{600, 3880, 7120}));
  EXPECT_EQ(l.getFileLefts, (std::array<int, 3>{120 + 3200 - 440, 3400 + 3140 - 480, 6640 + 3200 - 520}));
  EXPECT_EQ(l.emptyOutputLeft, 7600);
}

TEST(RosterLayout, StackedListsFillTheFrame) {
  const ListsLayout l = arrangeLists(kInnerWidth, kInnerHeight, 1, {});
  const int a = 6000 - 480 - 1040;  // 4480
  EXPECT_EQ(l.availableHeight, a);
  const double third = a / 3.0;
  EXPECT_EQ(l.lists[0], (TwipsRect{120, 480, 9720, qRound(third)}));
  EXPECT_EQ(l.lists[1], (TwipsRect{120, qRound(480 + third), 9720, qRound(third + 440)}));
  EXPECT_EQ(l.lists[2], (TwipsRect{120, qRound(480 + 2 * third + 440), 9720, qRound(third + 560)}));
  // Each list starts where the one above ends; the last ends 40 above the
  // frame's bottom.
  EXPECT_NEAR(l.lists[0].top + l.lists[0].height, l.lists[1].top, 1);
  EXPECT_NEAR(l.lists[1].top + l.lists[1].height, l.lists[2].top, 1);
  EXPECT_NEAR(l.lists[2].top + l.lists[2].height, 6000 - 40, 1);
  EXPECT_EQ(l.headerWidths[0], qRound(9720 / 12.0 * 11));  // 11/12 stacked
  // The buttons of each list stay apart, where they are side by side.
  const ListsLayout besides = arrangeLists(kInnerWidth, kInnerHeight, 0, {});
  EXPECT_EQ(l.markAllLefts, besides.markAllLefts);
  EXPECT_EQ(l.toClipLefts, besides.toClipLefts);
  EXPECT_EQ(l.getFileLefts, besides.getFileLefts);
  EXPECT_EQ(l.emptyOutputLeft, besides.emptyOutputLeft);
}

TEST(RosterLayout, AnotherArrangementValueLeavesTheLists) {
  const std::array<TwipsRect, 3> current{TwipsRect{1, 2, 300, 400}, TwipsRect{5, 6, 700, 800},
                                         TwipsRect{9, 10, 1200, 1300}};
  const ListsLayout l = arrangeLists(kInnerWidth, kInnerHeight, 2, current);
  EXPECT_EQ(l.lists, current);
  EXPECT_EQ(l.headerWidths[0], 300);  // 12/12
}

TEST(RosterLayout, HeaderWidth) {
  EXPECT_EQ(headerWidthFor(1200, 0), 1000);
  EXPECT_EQ(headerWidthFor(1200, 1), 1100);
  EXPECT_EQ(headerWidthFor(0, 0), 0);
}

TEST(RosterLayout, StartPlaceInsideTheWorkArea) {
  const TwipsRect wa{0, 0, 19200, 12000};
  const TwipsRect second{-19200, 300, 19200, 11700};  // a screen left of the first, below a top bar
  const struct {
    const char *name;
    TwipsRect area, place, expected;
  } cases[] = {
      {"inside stays", wa, {1000, 800, 12000, 8000}, {1000, 800, 12000, 8000}},
      {"left of 0", wa, {0, 800, 12000, 8000}, {360, 800, 12000, 8000}},
      {"top beyond the bottom", wa, {1000, 11800, 12000, 8000}, {1000, 360, 12000, 8000}},
      {"too wide", wa, {1000, 800, 19000, 8000}, {360, 800, 18480, 8000}},
      {"reaches the bottom", wa, {1000, 4000, 12000, 8000}, {1000, 360, 12000, 11280}},
      {"zero size", wa, {1000, 800, 0, 0}, {360, 360, 18480, 11280}},
      {"work area not at 0, 0: inside", second, {-18000, 1000, 12000, 8000}, {-18000, 1000, 12000, 8000}},
      {"work area not at 0, 0: beyond its right", second, {-1000, 1000, 12000, 8000},
       {-18840, 1000, 18480, 8000}},
  };
  for (const auto &c : cases) EXPECT_EQ(checkStartPlace(c.place, c.area), c.expected) << c.name;
}

TEST(RosterLayout, FirstStartAndCentring) {
  const TwipsRect wa{0, 450, 19200, 12000};
  EXPECT_EQ(firstStartPlace(wa), (TwipsRect{2400, 450 + 1500, 14400, 9000}));
  // Never below the window's minimum, never beyond the work area.
  EXPECT_EQ(firstStartPlace(TwipsRect{0, 0, 12000, 6000}), (TwipsRect{792, 210, 10416, 5580}));
  EXPECT_EQ(firstStartPlace(TwipsRect{0, 0, 9000, 5000}), (TwipsRect{0, 0, 9000, 5000}));
  EXPECT_EQ(centredInWorkArea(TwipsRect{7, 9, 10001, 6001}, wa), (TwipsRect{4599, 450 + 2999, 10001, 6001}));
  EXPECT_EQ(centredStart(600, 289), 155);
}

}  // namespace
}  // namespace vh::roster
