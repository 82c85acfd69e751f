#include "common/format_dialogs/symbol_transcription_window.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(SymbolTablesPlace, AKeptPlaceIsUsedWhileOnTheScreenAndASizeTooSmallBecomesTheDesignSize) {
  const struct {
    TwipsRect kept, expected;
  } cases[] = {
      {{2000, 1500, 9000, 7000}, {2000, 1500, 9000, 7000}},
      {{0, 0, 0, 0}, {0, 0, 9588, 7548}},
      {{500, 400, 1199, 1200}, {500, 400, 9588, 1200}},
      // 240 twips or less from the screen's right or bottom edge: 360.
      {{18900, 14700, 9000, 7000}, {18900, 14700, 9000, 7000}},
      {{18960, 14760, 9000, 7000}, {360, 360, 9000, 7000}},
      {{40000, 30000, 9000, 7000}, {360, 360, 9000, 7000}},
  };
  for (const auto &c : cases) {
    const TwipsRect r = SymbolTablesPlace(c.kept, 19200, 15000);
    EXPECT_EQ(r.left, c.expected.left) << c.kept.left;
    EXPECT_EQ(r.top, c.expected.top) << c.kept.top;
    EXPECT_EQ(r.width, c.expected.width) << c.kept.width;
    EXPECT_EQ(r.height, c.expected.height) << c.kept.height;
  }
}

}  // namespace
}  // namespace vh
