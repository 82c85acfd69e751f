#include "common/platform/system/screen_sample.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(ScreenSample, WaylandAloneCannotBeRead) {
  EXPECT_TRUE(screenReadable("xcb"));
  EXPECT_TRUE(screenReadable("offscreen"));
  EXPECT_FALSE(screenReadable("wayland"));
  EXPECT_FALSE(screenReadable("wayland-egl"));
}

TEST(ScreenSample, AnEmptyRectangleGivesNoPicture) {
  EXPECT_TRUE(grabScreenSample(0, 0, 0, 10).isNull());
  EXPECT_TRUE(grabScreenSample(0, 0, 10, -1).isNull());
}

}  // namespace
}  // namespace vh
