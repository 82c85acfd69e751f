#include "magnifier/magnifier_logic.h"

#include <gtest/gtest.h>

namespace vh::magnifier {
namespace {

TEST(MagnifierSample, ZoomDecidesTheCopiedArea) {
  struct Case {
    const char *name;
    QString horizontal, vertical;
    SampleRect expected;
  };
  // A view of 400 x 300 around the pointer at 1000, 500.
  const Case cases[] = {
      {"100 copies the view's size 1:1", "100", "100", {800, 350, 400, 300}},
      {"200 copies half as wide and high", "200", "200", {900, 425, 200, 150}},
      {"50 copies twice as large", "50", "50", {600, 200, 800, 600}},
      {"1 counts as 2 across while the height stays 1", "1", "1", {-9000, -14500, 20000, 30000}},
      {"a fraction rounds halves to even", "300", "300", {934, 450, 133, 100}},
      {"blanks around a number", " 200 ", "200", {900, 425, 200, 150}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(sampleRectFor({1000, 500}, {400, 300}, c.horizontal, c.vertical, {}), c.expected) << c.name;
}

TEST(MagnifierSample, ImpossibleStepsKeepTheirLastValue) {
  const SampleRect last{1, 2, 3, 4};
  // Zoom 0: the horizontal zoom counts as 2, the height divides by zero.
  const SampleRect zero = sampleRectFor({100, 100}, {400, 300}, "0", "0", last);
  EXPECT_EQ(zero.width, 20000);
  EXPECT_EQ(zero.height, 4) << "the height keeps its previous value";
  EXPECT_EQ(zero.left, 100 - 10000);
  EXPECT_EQ(zero.top, 98);
  // A width past the 16-bit range keeps the last width.
  const SampleRect wide = sampleRectFor({0, 0}, {4000, 300}, "2", "100", last);
  EXPECT_EQ(wide.width, 3) << "4000 * 50 does not fit";
  EXPECT_EQ(wide.height, 300);
  // A pointer beyond the 16-bit range keeps the last left edge.
  EXPECT_EQ(sampleRectFor({40000, 0}, {100, 100}, "100", "100", last).left, 1);
}

TEST(MagnifierSample, OnlyNumbersAreZoomTexts) {
  for (const char *yes : {"100", " 5 ", "-50", "2.5", ".5", "1e2", "+7"}) EXPECT_TRUE(isNumericZoom(yes)) << yes;
  for (const char *no : {"", " ", "abc", "12a", "1 2", "--1", "."}) EXPECT_FALSE(isNumericZoom(no)) << no;
}

TEST(MagnifierSample, Caption) {
  EXPECT_EQ(mouseCaption({12, -3}), QStringLiteral("Mouse Coordinates: X: 12, Y: -3"));
}

}  // namespace
}  // namespace vh::magnifier
