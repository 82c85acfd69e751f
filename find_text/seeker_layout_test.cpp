#include "find_text/seeker_layout.h"

#include <gtest/gtest.h>

namespace vh::seeker {
namespace {

TEST(SeekerLayoutTest, InputFrameWidthStaysInItsBounds) {
  SeekerLayoutInput in;
  in.clientWidth = 18000;
  in.clientHeight = 12000;
  for (const auto &[stored, used] : {std::pair{0, 4212}, {4211, 4212}, {4212, 4212}, {9000, 9000}, {12212, 12212},
                                     {12213, 4212}}) {
    in.inputFrameWidth = stored;
    EXPECT_EQ(computeSeekerLayout(in).inputFrameWidth, used) << stored;
  }
}

TEST(SeekerLayoutTest, FramesAndColumnsFollowTheWindow) {
  SeekerLayoutInput in;
  in.clientWidth = 18000;
  in.clientHeight = 12000;
  in.sideBarWidth = 120;
  in.inputFrameWidth = 6000;
  const SeekerLayout l = computeSeekerLayout(in);
  EXPECT_EQ(l.wholeFrame, (TwipsRect{320, 500, 18000 - 320 - 120, 12000 - 500 - 80}));
  const int h = l.wholeFrame.height;
  EXPECT_EQ(l.frame1.left, l.wholeFrame.width - 6000 - 120);
  EXPECT_EQ(l.frame1.width, 6000);
  EXPECT_EQ(l.frame2.left, l.frame1.left);
  EXPECT_EQ(l.frame2.top + l.frame2.height, h - 560);
  // Two equal columns left of the input frames: the tree and the file list.
  const int w = (l.frame1.left - 360 + 1) / 2;
  EXPECT_EQ(l.fileList.width, w);
  EXPECT_EQ(l.tree.width, w);
  EXPECT_EQ(l.fileList.left, l.frame1.left - w - 120);
  EXPECT_EQ(l.folderBox.top, h - 440);
  EXPECT_EQ(l.fileBox.top, h - 440);
  EXPECT_EQ(l.fileBox.left + l.fileBox.width, l.wholeFrame.width - 180);
  EXPECT_EQ(l.infoButton.left, l.findButton.left + l.findButton.width + 90);
  EXPECT_EQ(l.folderBox.left + l.folderBox.width, l.searchButton.left + l.searchButton.width - 40);
  EXPECT_EQ(l.desktopButtonRight, 18000 - 120);
}

TEST(SeekerLayoutTest, InputFrameStepsMoreAndLess) {
  EXPECT_EQ(nextInputFrameWidth(10212, false), 9212);
  EXPECT_EQ(nextInputFrameWidth(4212, false), 4212);
  EXPECT_EQ(nextInputFrameWidth(12212, true), 12212);
  EXPECT_EQ(nextInputFrameWidth(5212, true), 6212);
  EXPECT_EQ(nextInputFrameWidth(5000, true), 5000) << "a width off the steps stays";
}

// Fonts wider than the design's widen every width by one share: the
// narrowest frame holds what its controls need, and the steps still show.
TEST(SeekerLayoutTest, WiderFontsWidenTheInputFrameByOneShare) {
  SeekerLayoutInput in;
  in.clientWidth = 24000;
  in.clientHeight = 12000;
  in.inputFrameScale = inputFrameScale(5265);
  for (const auto &[stored, laidOut] : {std::pair{0, 5265}, {3000, 5265}, {4212, 5265}, {5212, 6515},
                                        {12212, 15265}, {13000, 5265}}) {
    in.inputFrameWidth = stored;
    const SeekerLayout l = computeSeekerLayout(in);
    EXPECT_EQ(l.frame1.width, laidOut) << stored;
    EXPECT_EQ(l.frame2.width, laidOut) << stored;
  }
  EXPECT_EQ(inputFrameScale(4000), 1.0) << "fonts that fit keep the design's widths";
  in.inputFrameScale = inputFrameScale(4000);
  in.inputFrameWidth = 5212;
  EXPECT_EQ(computeSeekerLayout(in).frame1.width, 5212);
}

TEST(SeekerLayoutTest, TheFirstPlaceIsNearTheWorkAreasCornerAtTheLeastSize) {
  const TwipsRect area{1500, 450, 24000, 15000};
  EXPECT_EQ(firstMainPlacement({}, area), (TwipsRect{1800, 750, 4800, 3200}));
  EXPECT_EQ(firstMainPlacement({2000, 0, 9000, 0}, area), (TwipsRect{2000, 750, 9000, 3200}));
  EXPECT_EQ(firstMainPlacement({2000, 900, 9000, 7000}, area), (TwipsRect{2000, 900, 9000, 7000}));
}

}  // namespace
}  // namespace vh::seeker
