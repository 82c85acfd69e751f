#include "common/file_dialogs/file_dialog_layout.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(FileDialogLayout, ToolButtonsGrowWithTheSizeStep) {
  struct Case {
    int step, barHeight, width, height, spacing, proceedWidth;
  };
  const Case cases[] = {
      {0, 520, 340, 360, 400, 460},
      {2, 600, 500, 440, 560, 620},
      {4, 680, 660, 520, 720, 780},
      {7, 520, 340, 360, 400, 460},  // out of range counts as 0
      {-1, 520, 340, 360, 400, 460},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.step);
    const ToolBarPlaces p = ResizeButtons(c.step, 19);
    ASSERT_EQ(p.buttons.size(), 19);
    EXPECT_EQ(p.barHeight, c.barHeight);
    EXPECT_EQ(p.buttons[0].left, 120);
    EXPECT_EQ(p.buttons[1].left - p.buttons[0].left, c.spacing);
    EXPECT_EQ(p.buttons[0].width, c.width);
    EXPECT_EQ(p.buttons[0].height, c.height);
    EXPECT_EQ(p.buttons[18].width, c.proceedWidth);
    EXPECT_EQ(p.patternLeft, p.buttons[18].left + c.proceedWidth + 240);
  }
}

LayoutInput window(int widthPx, int heightPx) {
  LayoutInput in;
  in.innerWidthTwips = widthPx * 15;
  in.innerHeightTwips = heightPx * 15;
  in.toolBarHeight = 520;
  in.filterBarHeight = 420;
  in.pathBoxHeight = 330;
  in.treeLeft = 90;  // 6 pixels, right of an empty command bar
  in.nameBoxLeft = 3240;
  in.noLoadWidth = 1200;
  in.progressLeft = 6000;
  in.patternLeft = 8020;
  in.paneWidthFactor = 8;
  return in;
}

TEST(FileDialogLayout, PanesOnATableOfWindowSizes) {
  struct Case {
    const char *what;
    int width, height, splitter;
    bool full, pane;
    QRect tree, list, pane_;
    int stored;
  };
  // 900 x 600: tree top 960 twips (64 px), list top 1350 (90), tree height
  // 7440 (496), list height 7050 (470); a third of 13500 twips is 300 px.
  const Case cases[] = {
      {"split", 900, 600, 220, false, false, {6, 64, 210, 496}, {229, 90, 670, 470}, {}, 220},
      {"stored too far left", 900, 600, 10, false, false, {6, 64, 30, 496}, {49, 90, 850, 470}, {}, 40},
      {"stored too far right", 900, 600, 880, false, false, {6, 64, 850, 496}, {869, 90, 30, 470}, {}, 860},
      {"narrowed window", 500, 400, 700, false, false, {6, 64, 450, 296}, {469, 90, 30, 270}, {}, 460},
      {"split with pane", 900, 600, 220, false, true, {6, 64, 210, 496}, {229, 90, 370, 470}, {605, 84, 289, 478}, 220},
      {"full list", 900, 600, 220, true, false, {}, {6, 90, 893, 470}, {}, 220},
      {"full list with pane", 900, 600, 220, true, true, {}, {6, 90, 596, 470}, {608, 84, 286, 478}, 220},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    LayoutInput in = window(c.width, c.height);
    in.splitterLeft = c.splitter;
    in.fullList = c.full;
    in.paneShown = c.pane;
    const LayoutResult r = layoutFileDialog(in);
    EXPECT_EQ(r.treeVisible, !c.full);
    EXPECT_EQ(r.splitterVisible, !c.full);
    EXPECT_EQ(r.paneVisible, c.pane);
    if (!c.full) {
      EXPECT_EQ(r.tree, c.tree);
      EXPECT_EQ(r.splitter, QRect(c.stored, 64, 6, c.tree.height()));
    }
    EXPECT_EQ(r.list, c.list);
    if (c.pane) {
      EXPECT_EQ(r.pane, c.pane_);
      EXPECT_EQ(r.pane.x() + r.pane.width(), c.width - 6);  // the pane ends inside the window
    } else {
      EXPECT_EQ(r.list.x() + r.list.width(), c.width - 1);  // one pixel inside the right edge
    }
    EXPECT_EQ(r.storedSplitterLeft, c.stored);
    EXPECT_EQ(r.pathBox.x(), r.list.x());  // the path box follows the list
  }
}

TEST(FileDialogLayout, NameLineAndBarsFollowTheWindow) {
  const LayoutResult r = layoutFileDialog(window(900, 600));
  EXPECT_EQ(r.nameBoxTop, 9000 - 460);
  EXPECT_EQ(r.buttonsTop, 9000 - 480);
  EXPECT_EQ(r.charsTop, 9000 - 400);
  EXPECT_EQ(r.noLoadLeft, 13500 - 1200 - 120);
  EXPECT_EQ(r.nameBoxWidth, 12180 - 3240 - 160);
  EXPECT_EQ(r.progressWidth, 13500 - 6000 - 120);
  EXPECT_EQ(r.patternWidth, 13500 - 8020 - 100);
  EXPECT_EQ(r.listBarLabelTop, 960);
  EXPECT_EQ(r.listBarLabelHeight, 360);
  EXPECT_EQ(r.commandBarTop, 1320);
  EXPECT_EQ(r.commandBarHeight, 9000 - 1320 - 600);
}

TEST(FileDialogLayout, SplitterDragStaysFortyPixelsFromTheEdges) {
  for (auto [x, accepted] : {std::pair{39, false}, {40, true}, {860, true}, {861, false}, {-5, false}})
    EXPECT_EQ(splitterDragAccepted(x, 900), accepted) << x;
}

TEST(FileDialogLayout, BesideACommandBarTheSplitterKeepsItsMarginFromTheBar) {
  for (auto [x, accepted] : {std::pair{199, false}, {200, true}, {860, true}, {861, false}, {60, false}})
    EXPECT_EQ(splitterDragAccepted(x, 900, 160), accepted) << x;
  LayoutInput in = window(900, 600);
  in.commandBarRight = 160;
  in.treeLeft = 166 * 15;
  in.splitterLeft = 60;  // stored over the bar
  const LayoutResult r = layoutFileDialog(in);
  EXPECT_EQ(r.storedSplitterLeft, 200);
  EXPECT_EQ(r.tree, QRect(166, 64, 30, 496));
  EXPECT_EQ(r.list, QRect(209, 90, 690, 470));
}

TEST(FileDialogLayout, AnUnplacedSplitterMovesForTheTreesNamesButLeavesTheListHalf) {
  struct Case {
    const char *name;
    int defaultLeft, treeLeft, namesWidth, innerWidth, expected;
  };
  const Case cases[] = {
      {"names fit already", 300, 120, 100, 1200, 300},
      {"wider names", 300, 120, 400, 1200, 524},
      {"at most half beside the tree", 300, 120, 900, 1200, 660},
      {"a wide default stays", 700, 120, 900, 1200, 700},
      {"forty pixels from the edge", 300, 0, 900, 60, 300},
  };
  for (const Case &c : cases)
    EXPECT_EQ(splitterFittingTree(c.defaultLeft, c.treeLeft, c.namesWidth, c.innerWidth), c.expected) << c.name;
}

TEST(FileDialogLayout, ButtonColours) {
  struct Case {
    long colour;
    int windows10, use;
    bool applies;
  };
  for (const Case &c : {Case{0x00FF00, 0, 1, true}, Case{-1, 0, 1, false}, Case{0x00FF00, 1, 1, false},
                        Case{0x00FF00, 0, 0, false}, Case{0, 0, 1, true}})
    EXPECT_EQ(buttonColoursApply(c.colour, c.windows10, c.use), c.applies) << c.colour << c.windows10 << c.use;
  for (const char *apart : {"cmdExit", "Picture3", "cmdProceed", "cmdFileNames", "lblListBar", "cmdTemplate",
                            "cmdShowAllFiles"})
    EXPECT_FALSE(takesButtonColour(QString::fromLatin1(apart))) << apart;
  for (const char *takes : {"cmdFonts", "Picture1", "chkShowPDFs", "lblNoOfChars", "cmdRetrieve"})
    EXPECT_TRUE(takesButtonColour(QString::fromLatin1(takes))) << takes;
}

}  // namespace
}  // namespace vh
