#include "corpus/frame/main_window_layout.h"

#include <gtest/gtest.h>

namespace vh::corpus {
namespace {

struct Mode {
  int displayMode;
  bool fullScreen, sideBar;
};

std::string describe(const Mode &m) {
  return "mode " + std::to_string(m.displayMode) + (m.fullScreen ? " full" : " divided") +
         (m.sideBar ? " side bar" : "");
}

TEST(MainWindowLayout, EveryModeStaysInsideTheClientAndPanesDoNotOverlap) {
  const QRect client(0, 0, 1000, 700);
  for (int displayMode : {0, 1, 2})
    for (bool fullScreen : {false, true})
      for (bool sideBar : {false, true}) {
        const Mode m{displayMode, fullScreen, sideBar};
        LayoutState s{1000, 700, displayMode, fullScreen, sideBar, 400, 300};
        const PaneGeometry g = arrangePanes(s);
        SCOPED_TRACE(describe(m));
        EXPECT_TRUE(client.contains(g.text)) << g.text.x() << "," << g.text.width();
        EXPECT_TRUE(client.contains(g.margin));
        EXPECT_GT(g.text.width(), 500);
        EXPECT_EQ(g.margin.right() + 1, g.text.left());
        EXPECT_GE(g.text.top(), kToolbarHeight);
        if (sideBar) {
          EXPECT_TRUE(client.contains(g.sideBar));
          EXPECT_LT(g.sideBar.right(), g.margin.left());
        }
        const QRect pane = displayMode == 0 ? g.tree : g.list;
        const bool paneShown = displayMode == 0 ? g.treeVisible : g.listVisible;
        EXPECT_EQ(paneShown, !fullScreen);
        EXPECT_EQ(g.verticalSplitterVisible, !fullScreen && displayMode != 2);
        EXPECT_EQ(g.horizontalSplitterVisible, !fullScreen && displayMode == 2);
        if (!paneShown) continue;
        EXPECT_TRUE(client.contains(pane));
        EXPECT_FALSE(pane.intersects(g.text));
        EXPECT_FALSE(pane.intersects(g.margin));
        if (sideBar) {
          EXPECT_FALSE(pane.intersects(g.sideBar));
        }
        if (displayMode == 2) {
          EXPECT_LT(pane.bottom(), g.horizontalSplitter.top());
          EXPECT_GT(g.text.top(), g.horizontalSplitter.bottom());
        } else {
          EXPECT_LT(pane.right(), g.verticalSplitter.left());
          EXPECT_GT(g.margin.left(), g.verticalSplitter.right());
        }
      }
}

// Texts loaded directly in full screen: the tree (list) spans the client
// beside the side bar, nothing else is visible, and the text pane lies
// wholly beyond the right edge.
TEST(MainWindowLayout, ASpanningTreeFillsTheClientAndHidesTheText) {
  for (int mode : {0, 1}) {
    for (bool sideBar : {false, true}) {
      LayoutState s;
      s.clientWidth = 900;
      s.clientHeight = 600;
      s.fileDisplayMode = mode;
      s.fullScreen = true;
      s.sideBar = sideBar;
      s.spanTree = true;
      const PaneGeometry g = arrangePanes(s);
      const QRect pane = mode == 0 ? g.tree : g.list;
      EXPECT_TRUE(mode == 0 ? g.treeVisible : g.listVisible);
      EXPECT_FALSE(mode == 0 ? g.listVisible : g.treeVisible);
      EXPECT_FALSE(g.verticalSplitterVisible || g.horizontalSplitterVisible);
      EXPECT_GT(pane.width(), 900 - (sideBar ? kSideBarWidth : 0) - 20) << mode << sideBar;
      EXPECT_LE(pane.right(), 900);
      if (sideBar) {
        EXPECT_GT(pane.left(), g.sideBar.right());
      }
      EXPECT_GE(g.text.left(), 900);
      EXPECT_GE(g.margin.left(), 900);
    }
  }
}

TEST(MainWindowLayout, SavedSplittersAreBroughtInsideTheClient) {
  struct Case {
    int saved, width;
    bool sideBar;
    int expected;
  };
  const Case cases[] = {
      {39, 1000, false, 40},   {40, 1000, false, 40}, {500, 1000, false, 500},
      {990, 1000, false, 960}, // beyond the client width less 40
      {40, 1000, true, kEdgeGap + kSideBarWidth + 40},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(clampSplitterX(c.saved, c.width, c.sideBar), c.expected) << c.saved;
    EXPECT_EQ(arrangePanes({c.width, 700, 0, false, c.sideBar, c.saved, 0}).splitterX, c.expected) << c.saved;
  }
  EXPECT_EQ(clampSplitterY(0, 700), 40);
  EXPECT_EQ(clampSplitterY(690, 700), 660);
}

// A first start (both splitters saved as 0): every pane of every display
// mode is large enough to be read.
TEST(MainWindowLayout, SplittersNeverPlacedLeaveEveryPaneReadable) {
  for (bool sideBar : {false, true})
    for (int mode : {0, 1, 2}) {
      const PaneGeometry g = arrangePanes({1200, 800, mode, false, sideBar, 0, 0});
      const QRect pane = mode == 0 ? g.tree : g.list;
      if (mode == 2) {
        EXPECT_EQ(g.splitterY, 400);
        EXPECT_GE(pane.height(), 300) << sideBar;
        EXPECT_GE(g.text.height(), 300) << sideBar;
      } else {
        EXPECT_GE(pane.width(), 280) << mode << sideBar;
        EXPECT_GE(g.text.width(), 700) << mode << sideBar;
        EXPECT_EQ(g.splitterX, defaultSplitterX(1200, sideBar));
      }
    }
}

TEST(MainWindowLayout, TreeWidthFollowsTheSplitter) {
  EXPECT_EQ(arrangePanes({1000, 700, 0, false, true, 400, 0}).tree.width(), 400 - kSideBarWidth - 8);
  EXPECT_EQ(arrangePanes({1000, 700, 1, false, false, 400, 0}).list.width(), 400 - 8);
}

TEST(MainWindowLayout, DragsOutsideTheMarginsAreIgnored) {
  EXPECT_EQ(dragSplitterX(39, 1000, false), std::nullopt);
  EXPECT_EQ(dragSplitterX(40, 1000, false), 40);
  EXPECT_EQ(dragSplitterX(960, 1000, false), 960);
  EXPECT_EQ(dragSplitterX(961, 1000, false), std::nullopt);
  EXPECT_EQ(dragSplitterX(100, 1000, true), std::nullopt);  // behind the side bar
  EXPECT_EQ(dragSplitterY(39, 700), std::nullopt);
  EXPECT_EQ(dragSplitterY(660, 700), 660);
  EXPECT_EQ(dragSplitterY(661, 700), std::nullopt);
  EXPECT_EQ(resetSplitterX(1001), 501);
  EXPECT_EQ(resetSplitterY(700), 350);
}

TEST(WindowSize, EveryEntryLiesInsideAWorkAreaThatDoesNotStartAtTheOrigin) {
  // A second screen to the right and a panel on top.
  const TwipsRect wa{30000, 600, 24000, 15000};
  const TwipsRect current{31000, 1000, 9000, 6000};
  ASSERT_EQ(windowSizeEntries().size(), 10);
  for (const QString &e : windowSizeEntries()) EXPECT_TRUE(e.startsWith("   ")) << e.toStdString();
  for (int i = 0; i < 10; ++i) {
    const TwipsRect r = windowSizePlace(i, wa, current);
    SCOPED_TRACE(i);
    EXPECT_GE(r.left, wa.left);
    EXPECT_GE(r.top, wa.top);
    EXPECT_LE(r.left + r.width, wa.left + wa.width);
    EXPECT_LE(r.top + r.height, wa.top + wa.height);
    EXPECT_GT(r.width, 0);
  }
  EXPECT_EQ(windowSizePlace(0, wa, current), wa);
  EXPECT_EQ(windowSizePlace(3, wa, current), (TwipsRect{42000, 600, 12000, 15000}));
  EXPECT_EQ(windowSizePlace(4, wa, current), (TwipsRect{30000, 8100, 24000, 7500}));
  // Centred, max height: the width is kept and centred.
  EXPECT_EQ(windowSizePlace(9, wa, current), (TwipsRect{37500, 600, 9000, 15000}));
}

}  // namespace
}  // namespace vh::corpus
