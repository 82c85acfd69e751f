#include <gtest/gtest.h>

#include "common/text_windows/page_dialog.h"

namespace vh {
namespace {

TEST(PageSettingsFile, SkipsCommentsAndBlankLinesTakesSevenValuesAndKnowsItsUnit) {
  struct Case {
    QByteArray bytes;
    QStringList values;
    int unit;
    QList<int> refused;
  } cases[] = {
      {"; page\r\n\r\n1.00\r\n1.00\r\n1.00\r\n1.00\r\n8.50\r\n11.00\r\n0.50\r\n9\r\n",
       {"1.00", "1.00", "1.00", "1.00", "8.50", "11.00", "0.50"}, 0, {}},
      {"2.50\r\n2.50\r\n2.50\r\n2.50\r\n", {"2.50", "2.50", "2.50", "2.50"}, 0, {}},
      {"; unit: cm\r\n2,50\r\n", {"2,50"}, 2, {}},
      {"; unit: in\r\n1\r\n", {"1"}, 1, {}},
      {"one\r\n-1\r\n1\r\n1\r\n0\r\n11\r\n0\r\n", {"one", "-1", "1", "1", "0", "11", "0"}, 0, {1, 2, 5}},
  };
  for (const Case &c : cases) {
    const PageSettingsFile f = parsePageSettingsFile(c.bytes);
    EXPECT_EQ(f.values, c.values) << c.bytes.constData();
    EXPECT_EQ(f.unit, c.unit) << c.bytes.constData();
    EXPECT_EQ(f.refused, c.refused) << c.bytes.constData();
  }
}

TEST(PageSettingsFile, WritesTheUnitOnACommentLineBeforeTheSevenValues) {
  const QStringList boxes{"2.50", "2.50", "2.00", "2.00", "21.00", "29.70", "1.25"};
  const QByteArray bytes = pageSettingsFileBytes(boxes, 2);
  EXPECT_EQ(bytes, QByteArray("; unit: cm\r\n2.50\r\n2.50\r\n2.00\r\n2.00\r\n21.00\r\n29.70\r\n1.25\r\n"));
  const PageSettingsFile back = parsePageSettingsFile(bytes);
  EXPECT_EQ(back.values, boxes);
  EXPECT_EQ(back.unit, 2);
}

TEST(PageValues, BoxTextsBecomeTwipsByUnitAndAPageNeedsRoomInsideItsMargins) {
  EXPECT_EQ(pageTextToTwips(QStringLiteral("2,50"), 1), 3600);
  EXPECT_EQ(pageTextToTwips(QStringLiteral("2.50"), 2), 1418);
  EXPECT_EQ(pageTextToTwips(QStringLiteral("abc"), 1), -1);
  EXPECT_EQ(pageTwipsText(11906, 2), QStringLiteral("21.00"));
  EXPECT_EQ(pageTwipsText(12240, 1), QStringLiteral("8.50"));
  // Below one no digit stands before the point.
  EXPECT_EQ(pageTwipsText(720, 1), QStringLiteral(".50"));
  EXPECT_EQ(pageTwipsText(0, 2), QStringLiteral(".00"));
  EXPECT_EQ(pageTwipsText(1440, 1), QStringLiteral("1.00"));
  EXPECT_EQ(pageTextToTwips(pageTwipsText(720, 1), 1), 720);
  EXPECT_TRUE(pageValuesProblem({1440, 1440, 1440, 1440, 12240, 15840, 720}).isEmpty());
  EXPECT_FALSE(pageValuesProblem({6000, 1440, 6240, 1440, 12240, 15840, 0}).isEmpty());
  EXPECT_FALSE(pageValuesProblem({0, 8000, 0, 8000, 12240, 15840, 0}).isEmpty());
  EXPECT_FALSE(pageValuesProblem({0, 0, 0, 0, 0, 15840, 0}).isEmpty());
  EXPECT_FALSE(pageValuesProblem({-1, 0, 0, 0, 12240, 15840, 0}).isEmpty());
}

TEST(PaperSizes, TypedSizesMatchByValueAtTwoDecimalsInTheirUnit) {
  struct Case {
    const char *width, *height;
    int unit, entry;
  } cases[] = {
      {"21.00", "29.70", 2, 0}, {"8.27", "11.69", 1, 0},  {"21,00", "29,70", 2, 0}, {"21", "29.7", 2, 0},
      {"29.70", "21.00", 2, 1}, {"8,5", "11", 1, 5},      {"8.50", "14.00", 1, 7},  {"21.00", "29.70", 1, 8},
      {"abc", "29.70", 2, 8},   {"21.00x", "29.70", 2, 8}, {"", "", 2, 8},          {"21.00", "29.70", 3, -1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(matchingPaperSize(QString::fromLatin1(c.width), QString::fromLatin1(c.height), c.unit), c.entry)
        << c.width << " x " << c.height << " unit " << c.unit;
}

}  // namespace
}  // namespace vh
