#include "find_files/hunter_layout.h"

#include <gtest/gtest.h>

#include "common/platform/system/units.h"

namespace vh::hunter {
namespace {

HunterLayoutInput window(int widthPx, int heightPx) {
  HunterLayoutInput in;
  in.innerWidth = pixelsToTwips(widthPx);
  in.innerHeight = pixelsToTwips(heightPx);
  in.startButtonWidth = 1200;
  in.templateButtonWidth = 450;
  in.criteriaLabelWidth = 2100;
  in.caseBoxWidth = 1500;
  in.filesLabelWidth = 1000;
  in.countWidth = 900;
  in.findButtonWidth = 450;
  in.findLabelWidth = 600;
  in.folderLabelWidth = 700;
  return in;
}

TEST(HunterLayout, TheSplitterOpensInsideTheWindow) {
  EXPECT_EQ(clampedSplitter(150, 1000), 200);
  EXPECT_EQ(clampedSplitter(950, 1000), 800);
  EXPECT_EQ(clampedSplitter(500, 1000), 500);
  EXPECT_EQ(clampedSplitter(0, 1000), 400) << "never stored: two fifths";
  EXPECT_EQ(clampedSplitter(300, 300), 100) << "too narrow for both margins";
  EXPECT_TRUE(splitterDragAccepted(41, 1000));
  EXPECT_FALSE(splitterDragAccepted(40, 1000));
  EXPECT_FALSE(splitterDragAccepted(960, 1000));
}

TEST(HunterLayout, SideBarWidthSteps) {
  EXPECT_EQ(sideBarWidthTwips(0), 146 * 15);
  EXPECT_EQ(sideBarWidthTwips(1), 2000);
  EXPECT_EQ(sideBarWidthTwips(7), 2900);
  EXPECT_EQ(nextSideBarStep(6), 7);
  EXPECT_EQ(nextSideBarStep(7), 0);
  EXPECT_EQ(sideBarWidthTwips(nextSideBarStep(7)), 146 * 15);
}

TEST(HunterLayout, ColumnsTakeTheirShares) {
  const ColumnWidths w = defaultColumnWidths(12000);
  EXPECT_EQ(w.w[0], 3000);
  EXPECT_EQ(w.w[1], 4000);
  EXPECT_EQ(w.w[2], 1200);
  EXPECT_EQ(w.w[3], 2000);
}

TEST(HunterLayout, PanesBesideTheSplitter) {
  HunterLayoutInput in = window(1200, 800);
  in.loading = true;
  in.splitterPixels = 500;
  const HunterLayout l = computeHunterLayout(in);
  EXPECT_EQ(l.splitterPixels, 500);
  const int x = 500 * 15, w = 5 * 15;
  EXPECT_EQ(l.list.left, x + w + 60);
  EXPECT_EQ(l.list.width, in.innerWidth - x - w - 140);
  EXPECT_EQ(l.filesLabel.left, l.list.left);
  EXPECT_EQ(l.count.left, l.list.left + 1000);
  EXPECT_EQ(l.findButton.left, l.count.left + 900 + 140);
  EXPECT_EQ(l.findLabel.left, l.findButton.left + 450 + 80);
  EXPECT_EQ(l.findBox.left + l.findBox.width, in.innerWidth - 120);
  // Without the side bar the left panes start at 120 and end 60 before it.
  EXPECT_EQ(l.tree.left, 120);
  EXPECT_EQ(l.tree.width, x - 180);
  EXPECT_EQ(l.allFiles.left, 120);
  EXPECT_EQ(l.allFiles.top, l.tree.top + l.tree.height + 80);
  EXPECT_EQ(l.tree.height, in.innerHeight / 2);
  EXPECT_EQ(l.startButton.left, 120);
  EXPECT_EQ(l.templateBox.left, 1200 + 220);
  EXPECT_EQ(l.templateBox.left + l.templateBox.width, l.tree.left + l.tree.width);
  EXPECT_EQ(l.fragmentBox.left + l.fragmentBox.width, l.tree.left + l.tree.width);
  EXPECT_EQ(l.criteriaLabel.left, 450 + 260);
  EXPECT_EQ(l.caseBox.left, 450 + 2100 + 340);
  EXPECT_EQ(l.folderLine.top, in.innerHeight - 400);
  EXPECT_EQ(l.folderLine.left + l.folderLine.width, in.innerWidth - 100);
  EXPECT_EQ(l.list.height, in.innerHeight - l.list.top - 500);

  // Later arrangements keep the splitter where it stands.
  in.loading = false;
  in.splitterPixels = 150;
  EXPECT_EQ(computeHunterLayout(in).splitterPixels, 150);
}

TEST(HunterLayout, TheSideBarMovesThePanesRight) {
  HunterLayoutInput in = window(1200, 800);
  in.loading = true;
  in.splitterPixels = 600;
  in.sideBarShown = true;
  in.sideBarWidth = 2000;
  const HunterLayout l = computeHunterLayout(in);
  EXPECT_EQ(l.sideBar.width, 2000);
  EXPECT_EQ(l.startButton.left, 2000 + 240);
  EXPECT_EQ(l.templateBox.left, 2000 + 1200 + 320);
  EXPECT_EQ(l.criteriaLabel.left, 2000 + 450 + 360);
  EXPECT_EQ(l.caseBox.left, 2000 + 450 + 2100 + 440);
  EXPECT_EQ(l.tree.left, 2000 + 220);
  EXPECT_EQ(l.tree.width, 600 * 15 - 2000 - 280);
}

TEST(HunterLayout, TheCriteriaLineStopsAtTheLeftPane) {
  HunterLayoutInput in = window(1200, 800);
  in.loading = true;
  in.splitterPixels = 200;
  const HunterLayout l = computeHunterLayout(in);
  EXPECT_LE(l.caseBox.left + l.caseBox.width, l.tree.left + l.tree.width);
  EXPECT_LE(l.criteriaLabel.left + l.criteriaLabel.width, l.tree.left + l.tree.width);
}

TEST(HunterLayout, FullScreenGivesTheListTheWidth) {
  HunterLayoutInput in = window(1200, 800);
  in.loading = true;
  in.splitterPixels = 500;
  in.fullScreen = true;
  const HunterLayout l = computeHunterLayout(in);
  EXPECT_EQ(l.list.left, 120);
  EXPECT_EQ(l.list.width, in.innerWidth - 120 - 120);
  EXPECT_EQ(l.findButton.left, l.count.left + 900 + 120);
  EXPECT_EQ(l.findLabel.left, l.findButton.left + 450 + 120);
  EXPECT_EQ(l.findBox.left, l.findLabel.left + 600);
}

}  // namespace
}  // namespace vh::hunter
