#include "common/format_dialogs/window_size_place.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(WindowSizePlaceTest, PlacementsAreHalvesOfAWorkAreaThatDoesNotBeginAtZero) {
  // A panel on the left and one on top: the work area starts at 900, 450.
  const TwipsRect area{900, 450, 18000, 12000};
  const TwipsRect now{2000, 2000, 6000, 4000};
  const QList<int> percents{30, 40, 50, 60, 70, 80, 85, 90, 95};
  const struct {
    int index;
    TwipsRect expected;
  } cases[] = {
      {0, area},
      {1, {900, 450, 9000, 12000}},
      {2, {900, 450, 18000, 6000}},
      {3, {9900, 450, 9000, 12000}},
      {4, {900, 6450, 18000, 6000}},
      {5, {6900, 4450, 6000, 4000}},
      {6, {6900, 450, 6000, 12000}},
  };
  for (const auto &c : cases) EXPECT_EQ(windowSizePlace(1, c.index, percents, area, now), c.expected) << c.index;
  // "  85%": 85 % of both, centred.
  EXPECT_EQ(windowSizePlace(2, 6, percents, area, now), (TwipsRect{2250, 1350, 15300, 10200}));
}

}  // namespace
}  // namespace vh
