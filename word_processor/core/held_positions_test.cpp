// The held positions' entries and list files: splitting at "|", the hand-
// over of the hold command, the list file of ticked rows and its reading
// with the faults a hand-edited file has.

#include <gtest/gtest.h>

#include "word_processor/core/held_positions.h"

namespace vh::scribe {
namespace {

TEST(HeldPositions, EntriesSplitAtTheFirstAndLastBar) {
  struct Case {
    QString entry;
    HeldEntry expected;
  };
  const QList<Case> cases = {
      {QStringLiteral(" 12    | Line 3:  some text | some text"), {QStringLiteral("Line 3:  some text"), QStringLiteral("12"), QStringLiteral("some text")}},
      // A bar in the description does not split it.
      {QStringLiteral(" 5     | a | b | raw"), {QStringLiteral("a | b"), QStringLiteral("5"), QStringLiteral("raw")}},
      {QStringLiteral(" 7     | only"), {QStringLiteral("only"), QStringLiteral("7"), QString()}},
      {QStringLiteral("no bar"), {QString(), QStringLiteral("no bar"), QString()}},
  };
  for (const Case &c : cases) EXPECT_EQ(splitHeldEntry(c.entry), c.expected) << c.entry.toStdString();
  EXPECT_EQ(parseHeldText(QStringLiteral(" 1 | a | x\r\r 2 | b | y\r")).size(), 2);
}

TEST(HeldPositions, TheHoldEntryAndItsExcerpt) {
  EXPECT_EQ(paddedOffset(0), QStringLiteral(" 0     "));
  EXPECT_EQ(paddedOffset(1234567), QStringLiteral(" 1234567"));
  EXPECT_EQ(holdDisplayEntry(42, 2, 7, true, QStringLiteral("abc")), QStringLiteral(" 42    | Page 2; Line 7:  abc"));
  EXPECT_EQ(holdDisplayEntry(42, 2, 7, false, QStringLiteral("abc")), QStringLiteral(" 42    | Line 7:  abc"));
  const HoldExcerpt x = holdExcerpt(QStringLiteral("one\ttwo\nthree"), 0);
  EXPECT_EQ(x.shown, QStringLiteral("one two three"));
  EXPECT_EQ(x.firstLine, QStringLiteral("one"));
  EXPECT_EQ(holdExcerpt(QString(200, u'a'), 150).shown.size(), 50);
  // The hand-over: offset before the first bar.
  const HeldEntry e = handedOverEntry(QStringLiteral(" 0     | Line 1:  x|y"), QStringLiteral("x|y"));
  EXPECT_EQ(e.offset, QStringLiteral("0"));
  EXPECT_EQ(e.description, QStringLiteral("Line 1:  x|y"));
}

TEST(HeldPositions, TheHeldPositionGoesToTheLineStartOnlyFarIntoTheText) {
  // A long paragraph: no line feed near, the caret is held.
  const QString longPara = QString(300, u'x');
  EXPECT_EQ(holdPosition(longPara, 200), 200);
  // Near the start the caret is held as it is.
  EXPECT_EQ(holdPosition(QStringLiteral("ab\ncd"), 4), 4);
  const QString text = QString(120, u'a') + QLatin1Char('\n') + QString(40, u'b');
  EXPECT_EQ(holdPosition(text, 150), 121);
  // A character beyond the basic plane is one position of the 96, though
  // two units of the string.
  const QString wide = QString::fromUtf8("\xF0\x9F\x98\x80");
  QString wideLine;
  for (int i = 0; i < 120; ++i) wideLine += wide;
  EXPECT_EQ(holdPosition(wideLine + QLatin1Char('\n') + QString(40, u'b'), 150), 121);
  EXPECT_EQ(holdPosition(QString(120, u'a') + QLatin1Char('\n') + wideLine, 150), 121);
  const HoldExcerpt x = holdExcerpt(wideLine + QStringLiteral("\tend"), 100);
  EXPECT_EQ(x.firstLine, wideLine.right(40));
  EXPECT_EQ(x.shown, wideLine.right(40) + QStringLiteral(" end"));
  EXPECT_EQ(holdExcerpt(wideLine, 0).shown, wideLine.left(192));
}

TEST(HeldPositions, ListFilesKeepTickedRowsAndNameTheirFaults) {
  QList<HeldEntry> rows = {{QStringLiteral("first"), QStringLiteral("3"), QStringLiteral("raw 1"), true},
                           {QStringLiteral("second"), QStringLiteral("9"), QStringLiteral("raw 2"), false},
                           {QStringLiteral("third\nline"), QStringLiteral("12"), QString(), true}};
  EXPECT_EQ(tickedCount(rows), 2);
  const QByteArray file = heldListFile(rows);
  EXPECT_EQ(file, QByteArray("first\r\n3\r\nraw 1\r\nthird line\r\n12\r\n\r\n"));
  // An empty cell keeps its place: the list reads back as written.
  HeldListRead back = readHeldList(file);
  ASSERT_EQ(back.entries.size(), 2);
  EXPECT_EQ(back.entries[0].raw, QStringLiteral("raw 1"));
  EXPECT_EQ(back.entries[1].offset, QStringLiteral("12"));
  EXPECT_TRUE(back.entries[1].raw.isEmpty());
  EXPECT_TRUE(back.problems.isEmpty());
  // Two entries, the first with an empty raw string, stay two.
  QList<HeldEntry> two = {{QStringLiteral("a"), QStringLiteral("1"), QString(), true},
                          {QStringLiteral("b"), QStringLiteral("2"), QStringLiteral("r"), true}};
  for (HeldEntry &e : two) e.ticked = false;
  const HeldListRead again = readHeldList(heldListFile({{QStringLiteral("a"), QStringLiteral("1"), QString(), true},
                                                        {QStringLiteral("b"), QStringLiteral("2"), QStringLiteral("r"), true}}));
  EXPECT_EQ(again.entries, two);
  // Lone CRs end lines too.
  EXPECT_EQ(readHeldList("x\r5\ry\r").entries.size(), 1);

  const HeldListRead bad = readHeldList("a\r\nxyz\r\nr\r\n\r\nb\r\n4\r\nr\r\nc\r\n");
  ASSERT_EQ(bad.entries.size(), 3);
  EXPECT_EQ(bad.entries[2].description, QStringLiteral("c"));
  EXPECT_TRUE(bad.entries[2].offset.isEmpty());
  ASSERT_EQ(bad.problems.size(), 2);
  EXPECT_TRUE(bad.problems[1].contains(QStringLiteral("entry 1, 3")));

  bool clamped = false;
  EXPECT_EQ(entryOffset({QString(), QStringLiteral("50"), QString()}, 10, &clamped), 10);
  EXPECT_TRUE(clamped);
  EXPECT_EQ(entryOffset({QString(), QStringLiteral("4"), QString()}, 10, &clamped), 4);
  EXPECT_FALSE(clamped);
  EXPECT_EQ(entryOffset({QString(), QStringLiteral("x"), QString()}, 10, &clamped), -1);
}

TEST(HeldPositions, TheColumnsShareTheGridWidthAsOneEighteenthToOneHundredTwentiethToOneFourHundredTwentieth) {
  struct Case {
    int width;
    std::array<int, 3> widths;
  };
  const QList<Case> cases = {
      {167, {140, 21, 6}},
      {668, {560, 84, 24}},
      {600, {502, 75, 23}},
      {1, {0, 0, 1}},
      {0, {0, 0, 0}},
      {-5, {0, 0, 0}},
  };
  for (const Case &c : cases) {
    const std::array<int, 3> got = heldColumnWidths(c.width);
    EXPECT_EQ(got, c.widths) << c.width;
    EXPECT_EQ(got[0] + got[1] + got[2], std::max(0, c.width)) << c.width;
  }
}

}  // namespace
}  // namespace vh::scribe
