#include "task_launcher/launcher_layout.h"

#include <gtest/gtest.h>

namespace vh::chore {
namespace {

TEST(LauncherLayout, LinkSizesStepAlongTheGridAndKeepOffGridValues) {
  struct Case {
    int size, step, expected;
  };
  const Case cases[] = {
      {400, 1, 440}, {680, 1, 720}, {720, 1, 720}, {800, 1, 800}, {250, 1, 250}, {200, 1, 240}, {100, 1, 240},
      {0, 1, 240},   {400, 2, 360}, {240, 2, 200}, {200, 2, 200}, {100, 2, 100}, {720, 2, 680}, {800, 2, 680},
      {250, 2, 250}, {0, 2, 0},     {400, 0, 400}, {250, 0, 250}, {400, 7, 400},
  };
  for (const Case &c : cases)
    EXPECT_EQ(stepLinkImageSize(c.size, c.step), c.expected) << c.size << " step " << c.step;

  int up = 200, down = 720;
  for (int i = 0; i < 20; ++i) {
    up = stepLinkImageSize(up, 1);
    down = stepLinkImageSize(down, 2);
  }
  EXPECT_EQ(up, 720);
  EXPECT_EQ(down, 200);
}

TEST(LauncherLayout, LinksShareTheInnerWidthAndTheWindowFollowsTheirSize) {
  // 16320 - 200 = 16120 over 26 links: 620 apart.
  EXPECT_DOUBLE_EQ(linkLeft(0, 16320), 200);
  EXPECT_DOUBLE_EQ(linkLeft(1, 16320), 820);
  EXPECT_DOUBLE_EQ(linkLeft(25, 16320), 200 + 25 * 620.0);
  EXPECT_NEAR(linkLeft(3, 10000), 200 + 3 * (9800 / 26.0), 1e-9);
  EXPECT_EQ(panelWidth(16320), 16080);
  EXPECT_EQ(sizedWindowHeight(0), 1160);
  EXPECT_EQ(sizedWindowHeight(480), 1640);
  EXPECT_EQ(sizedPanelHeight(480), 520);
  EXPECT_EQ(barShownHeight(480), 1600);
}

TEST(LauncherLayout, TopAndBottomUseTheWorkAreasEdges) {
  const TwipsRect area{0, 450, 28800, 15000};  // a panel above the work area
  EXPECT_EQ(dockedTop(true, area, 1600), 450 + 15000 - 1600);
  EXPECT_EQ(dockedTop(false, area, 1600), 450);
}

}  // namespace
}  // namespace vh::chore
