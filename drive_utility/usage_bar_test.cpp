#include "drive_utility/usage_bar.h"

#include <gtest/gtest.h>

namespace vh::drive_utility {
namespace {

const QColor kBackground(240, 240, 240);

QImage draw(double value, double max = 100) {
  QImage picture(361, 80, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSizeF(12);
  cProgressBar().ShowProgress(picture, kBackground, font, value, 0, max, true);
  return picture;
}

// The columns whose colour is the given one, on the bar's bottom row (no
// text reaches there).
int columnsOf(const QImage &picture, const QColor &colour) {
  int n = 0;
  for (int x = 0; x < picture.width(); ++x) n += picture.pixelColor(x, picture.height() - 1) == colour;
  return n;
}

bool hasColour(const QImage &picture, const QColor &colour) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixelColor(x, y) == colour) return true;
  return false;
}

TEST(UsageBarTest, TextsOnThePartsValues) {
  EXPECT_EQ(usageBarText(usagePercent(37, 0, 100)), "Used: 37 %  ---  Free: 63%");
  EXPECT_EQ(usageBarText(usagePercent(100, 0, 100)), "Used: 100 %  ---  Free: 0%");
  EXPECT_EQ(usageBarText(usagePercent(0, 0, 100)), "Used: 0 %  ---  Free: 100%");
  EXPECT_EQ(usagePercent(150, 0, 100), 100);  // clamped
  EXPECT_EQ(usagePercent(5, 0, 0), 100);      // no maximum
  EXPECT_EQ(usagePercent(1, 0, 8), 13);       // 12.5 rounds up
}

TEST(UsageBarTest, ZeroOnlyClears) {
  const QImage p = draw(0);
  EXPECT_EQ(columnsOf(p, kBackground), p.width());
  EXPECT_FALSE(hasColour(p, kUsedColour));
  EXPECT_FALSE(hasColour(p, Qt::black));
}

TEST(UsageBarTest, ThirtySevenIsBlueToThirtySevenPercentThenGrey) {
  const QImage p = draw(37);
  const int blue = columnsOf(p, kUsedColour);
  EXPECT_NEAR(blue, 0.37 * p.width(), 1.0);
  EXPECT_EQ(blue + columnsOf(p, kFreeColour), p.width());
  EXPECT_EQ(p.pixelColor(0, p.height() - 1), kUsedColour);
  EXPECT_EQ(p.pixelColor(p.width() - 1, p.height() - 1), kFreeColour);
  // The centred text starts over the blue part, white there, and turns
  // black where it runs on over the grey.
  EXPECT_TRUE(hasColour(p, Qt::white));
  EXPECT_TRUE(hasColour(p, Qt::black));
}

TEST(UsageBarTest, TextStartingOverGreyIsBlack) {
  const QImage p = draw(5);
  EXPECT_TRUE(hasColour(p, Qt::black));
  EXPECT_FALSE(hasColour(p, Qt::white));
}

TEST(UsageBarTest, EachPartOfTheTextReadsOnTheColourBehindIt) {
  // 71 % used: the text begins over the blue and runs on over the grey.
  const QImage picture = draw(71);
  const int edge = 256;  // 71 % of 361, rounded
  EXPECT_TRUE(hasColour(picture, Qt::white));
  bool whiteOnGrey = false, blackOnGrey = false, blackOnBlue = false;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (x > edge + 1) {
        whiteOnGrey |= c == Qt::white;
        blackOnGrey |= c == Qt::black;
      } else if (x < edge - 1) {
        blackOnBlue |= c == Qt::black;
      }
    }
  EXPECT_FALSE(whiteOnGrey) << "white text is not readable on light grey";
  EXPECT_TRUE(blackOnGrey);
  EXPECT_FALSE(blackOnBlue);
}

TEST(UsageBarTest, HundredIsAllBlueWithWhiteText) {
  const QImage p = draw(100);
  EXPECT_EQ(columnsOf(p, kUsedColour), p.width());
  EXPECT_TRUE(hasColour(p, Qt::white));
  EXPECT_FALSE(hasColour(p, Qt::black));
}

}  // namespace
}  // namespace vh::drive_utility
