#include "clip_viewer/snipwatch_layout.h"

#include <gtest/gtest.h>

namespace vh::snipwatch {
namespace {

TEST(MainWindowLayout, TwoColumnsOfSixBoxesFillTheWindow) {
  struct Case {
    int width, height;
    std::optional<int> listBar;
    int left;
  };
  const Case cases[] = {
      {12000, 9000, std::nullopt, 120},
      {8000, 10000, std::nullopt, 120},
      {15015, 11235, 2400, 2600},  // right of the side bar: its width + 200
  };
  for (const Case &c : cases) {
    const MainWindowLayout l = layoutMainWindow(c.width, c.height, c.listBar, {400, 360, 300});
    EXPECT_EQ(l.left, c.left);
    const double h = (c.height - 720) / 6.0;
    for (int k = 0; k < 6; ++k) {
      const TwipsRect &leftBox = l.boxes[k];
      const TwipsRect &rightBox = l.boxes[k + 6];
      EXPECT_EQ(leftBox.left, c.left);
      EXPECT_EQ(leftBox.top, int(std::lround(560 + k * (h + 20)))) << k;
      EXPECT_EQ(rightBox.top, leftBox.top);
      EXPECT_EQ(leftBox.width, rightBox.width);
      // 40 between the columns, the right one ending at the inner edge.
      EXPECT_NEAR(rightBox.left - (leftBox.left + leftBox.width), 40, 1);
      EXPECT_NEAR(rightBox.left + rightBox.width, c.width, 1);
    }
    // The lowest boxes end 40 above the inner bottom edge.
    EXPECT_NEAR(l.boxes[5].top + l.boxes[5].height, c.height - 60, 1);
    EXPECT_EQ(l.largeFrame, (TwipsRect{c.left, 560, c.width - c.left - 80, c.height - 640}));
    EXPECT_EQ(l.cumulativeFrame, l.largeFrame);
    EXPECT_EQ(l.listBar.has_value(), c.listBar.has_value());
    if (c.listBar) {
      EXPECT_EQ(*l.listBar, (TwipsRect{120, 740, *c.listBar, c.height - 800}));
    }
  }
}

TEST(MainWindowLayout, EditorsFillTheirFramesBetweenTheirBars) {
  const FrameBarHeights bars{400, 360, 300};
  const MainWindowLayout l = layoutMainWindow(12000, 9000, std::nullopt, bars);
  const TwipsRect &frame = l.largeFrame;
  for (const FrameInner *in : {&l.large, &l.cumulative}) {
    // 230 narrower than the frame, 115 from either side.
    EXPECT_EQ(in->editor.width, frame.width - 230);
    EXPECT_EQ(in->editor.left, 115);
    // Below the caption the button bar, then the ruler, then the editor,
    // each as wide as the editor.
    EXPECT_EQ(in->buttonBar, (TwipsRect{115, kFrameCaptionHeight, in->editor.width, 400}));
    EXPECT_EQ(in->ruler, (TwipsRect{115, kFrameCaptionHeight + 400, in->editor.width, 360}));
    EXPECT_EQ(in->editor.top, kFrameCaptionHeight + 400 + 360);
    EXPECT_EQ(in->editor.height, frame.height - in->editor.top - 300 - 36);
    // The white strip beside the editor, as high as it.
    EXPECT_EQ(in->margin.left + in->margin.width, in->editor.left);
    EXPECT_GE(in->margin.left, 0);
    EXPECT_EQ(in->margin.top, in->editor.top);
    EXPECT_EQ(in->margin.height, in->editor.height);
    EXPECT_EQ(in->statusBar.top, frame.height - 300 - 40);
    EXPECT_EQ(in->statusBar.height, 300);
  }
  EXPECT_EQ(l.large.statusBar.width, l.large.editor.width);
  EXPECT_EQ(l.large.statusBar.left, l.large.editor.left);
  EXPECT_EQ(l.cumulative.statusBar.width, frame.width);
  EXPECT_EQ(l.cumulative.statusBar.left, 0);
}

}  // namespace
}  // namespace vh::snipwatch
