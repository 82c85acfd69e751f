#include "common/format_dialogs/paragraph_window.h"

#include <gtest/gtest.h>

namespace vh::paragraph {
namespace {

TEST(ParagraphIndent, TheBulletRuleGoesBeforeTheHangingRuleAndTheRightSideTakesTwice) {
  struct Case {
    int tabs;
    bool bullet, hanging, right;
    IndentChoice expected;
  } cases[] = {
      {2, false, true, false, {0, 1440, 0, false}},   // hanging only: hanging 1440, left 0
      {2, false, true, true, {0, 1440, 2880, false}}, // and the right side: 2880
      {2, true, true, false, {0, 1440, 0, true}},     // bullet and hanging: the bullet rule
      {3, false, false, false, {2160, 0, 0, false}},  // plain left indent
      {1, false, false, true, {720, 0, 1440, false}},
  };
  for (const Case &c : cases) {
    const IndentChoice got = indentFor(c.tabs, 720, c.bullet, c.hanging, c.right);
    EXPECT_EQ(got.left, c.expected.left) << c.tabs;
    EXPECT_EQ(got.hanging, c.expected.hanging) << c.tabs;
    EXPECT_EQ(got.right, c.expected.right) << c.tabs;
    EXPECT_EQ(got.bullet, c.expected.bullet) << c.tabs;
  }
}

}  // namespace
}  // namespace vh::paragraph
