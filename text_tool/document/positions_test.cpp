#include "text_tool/document/positions.h"

#include <gtest/gtest.h>

namespace vh::workbench {
namespace {

TEST(Positions, APageIsWholeAndAPageLengthOfNothingCountsAsOne) {
  struct Case {
    int line, length, page;
  };
  for (const Case &c : {Case{0, 60, 1}, Case{30, 60, 1}, Case{44, 60, 1}, Case{59, 60, 1}, Case{60, 60, 2},
                        Case{90, 60, 2}, Case{119, 60, 2}, Case{5, 0, 6}, Case{5, -3, 6}, Case{40000, 1, 40001}}) {
    EXPECT_EQ(pageOfLine(c.line, c.length), c.page) << c.line << " / " << c.length;
  }
}

TEST(Positions, TheReportNamesLinesPagesAndBytes) {
  PositionFacts f;
  f.line = 30;
  f.lastLine = 1499;
  f.pageLength = 60;
  f.offset = 1234;
  f.length = 98765;
  EXPECT_EQ(positionReportTitle(60), QStringLiteral("Current page length 60"));
  EXPECT_EQ(positionReportText(f), QStringLiteral("Line\t31\r\nTotal\t1,500\r\n\r\nPage\t1\r\nTotal\t25\r\n\r\n"
                                                  "Byte\t1,234\r\nTotal\t98,765\t\r\n"));
  f = {};
  f.pageLength = 0;
  EXPECT_EQ(positionReportText(f), QStringLiteral("Line\t1\r\nTotal\t1\r\n\r\nPage\t1\r\nTotal\t1\r\n\r\n"
                                                  "Byte\t0\r\nTotal\t0\t\r\n"));
}

TEST(Positions, EveryLineCanBeGoneTo) {
  const QString text = QStringLiteral("one\r\ntwo\r\nthree\r\nfour");
  EXPECT_EQ(lineCountOf(text), 4);
  EXPECT_EQ(endOfLine(text, 1), 3);
  EXPECT_EQ(endOfLine(text, 2), 8);
  EXPECT_EQ(endOfLine(text, 3), 15);
  EXPECT_EQ(endOfLine(text, 4), int(text.size()));
  EXPECT_EQ(endOfLine(text, 0), -1);
  EXPECT_EQ(endOfLine(text, 5), -1);
  // Lines ended by a line feed alone, and a text that ends with its break.
  EXPECT_EQ(endOfLine(QStringLiteral("a\nbb\n"), 2), 4);
  EXPECT_EQ(lineCountOf(QStringLiteral("a\nbb\n")), 2);
  EXPECT_EQ(lineCountOf(QString()), 1);
  EXPECT_EQ(endOfLine(QString(), 1), 0);
  // Far beyond a 16-bit count.
  const QString many = QStringLiteral("x\r\n").repeated(40000);
  EXPECT_EQ(lineCountOf(many), 40000);
  EXPECT_EQ(endOfLine(many, 40000), 40000 * 3 - 2);
}

TEST(Positions, InstancesAfterTheSelectionOrBeforeTheCaret) {
  const QString text = QStringLiteral("ab ab ab");
  EXPECT_EQ(nextInstance(text, QStringLiteral("ab"), 0, 0, true), 0);
  EXPECT_EQ(nextInstance(text, QStringLiteral("ab"), 0, 2, true), 3);
  EXPECT_EQ(nextInstance(text, QStringLiteral("ab"), 6, 2, true), -1);
  EXPECT_EQ(nextInstance(text, QStringLiteral("ab"), 6, 2, false), 3);
  EXPECT_EQ(nextInstance(text, QStringLiteral("ab"), 1, 0, false), -1);
  EXPECT_EQ(nextInstance(text, QString(), 0, 0, true), -1);
}

}  // namespace
}  // namespace vh::workbench

namespace vh::workbench {
namespace {

TEST(RulerMarks, EighthsOfTheUnitWithNumbersAtWholeUnits) {
  const QList<RulerMark> inch = rulerMarks(1440, 1440);
  ASSERT_EQ(inch.size(), 8);
  EXPECT_EQ(inch[0].x, 180);
  EXPECT_EQ(inch[0].tick, 96);   // one eighth
  EXPECT_EQ(inch[1].tick, 120);  // a quarter
  EXPECT_EQ(inch[3].tick, 160);  // a half
  EXPECT_EQ(inch[5].tick, 120);
  EXPECT_EQ(inch[7].tick, 0);
  EXPECT_EQ(inch[7].number, 1);
  EXPECT_EQ(inch[7].x, 1440);
  // Centimetres: 3 of them in 1701 twips, numbered 1 to 3.
  const QList<RulerMark> cm = rulerMarks(1701, 567);
  ASSERT_EQ(cm.size(), 24);
  EXPECT_EQ(cm[15].number, 2);
  EXPECT_EQ(cm[15].x, 1134);
  EXPECT_EQ(cm[23].number, 3);
  EXPECT_TRUE(rulerMarks(1440, 0).isEmpty());
}

}  // namespace
}  // namespace vh::workbench
