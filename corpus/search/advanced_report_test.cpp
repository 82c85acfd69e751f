#include "corpus/search/advanced_report.h"

#include <gtest/gtest.h>

namespace vh::corpus {
namespace {

TEST(AdvancedReportTest, SeriesFollowTheGridAndSkipEmptiedRows) {
  const QStringList labels = {"A", "A", "x", "B", "A"};
  const QStringList first = {"l", "l", "------", "l", "l"};
  AdvancedReport r;
  buildNodeSeries(first, labels, r);
  EXPECT_EQ(r.nodeLabels, QStringList({"A", "B", "A"}));
  EXPECT_EQ(r.series, QStringList({"2", "1", "1"}));
  buildNodeSeries({}, {}, r);
  EXPECT_TRUE(r.nodeLabels.isEmpty());
}

TEST(AdvancedReportTest, ReportTextAndSharesWithoutDivisionByZero) {
  AdvancedReportInputs in;
  in.strings1 = {"cat"};
  in.startingPoint = QStringLiteral("Start");
  in.range = 4;
  in.totalFinds = 3;
  in.totalWords = 1200;
  in.textsLoaded = 2;
  in.textsWithFinds = 1;
  in.wordsSentences = QStringLiteral("a.txt 3");
  in.seconds = 0.5;
  AdvancedReport r = buildAdvancedReport(in, {"l"}, {"A"});
  EXPECT_EQ(r.report, QStringLiteral("Original search results.\r\n[recalculation is reflected in the table below and the "
                                     "total here.]\r\n\r\nSearch string:  \"cat\"\r\nStarting point: Start\r\nSearch "
                                     "range:   Only checked files\r\nReturns total:  3\r\n\r\nPercentage:       0.2500% "
                                     "of words\r\n\r\nTexts searched:   2\r\nTexts with finds: 1\r\na.txt 3\r\nTime taken "
                                     "for search  =  .5 secs.\r\n"));
  EXPECT_EQ(r.searchStringsLine, QStringLiteral("Search string(s): \"cat\""));
  // A double search counts sentences; none counted gives no share.
  in.doubleSearch = true;
  in.strings2 = {"dog"};
  in.totalSentences = 0;
  r = buildAdvancedReport(in, {}, {});
  EXPECT_TRUE(r.report.contains(QStringLiteral("Search strings: \"cat\"; \"dog\" (two strings for frame search)")));
  EXPECT_TRUE(r.report.contains(QStringLiteral("Percentage:       -% of sentences")));
  // No finds and no words: a share of nothing is 0.
  in.doubleSearch = false;
  in.totalFinds = 0;
  in.totalWords = 0;
  EXPECT_TRUE(buildAdvancedReport(in, {}, {}).report.contains(QStringLiteral("0.0000% of words")));
}

// The counts of a run read as numbers also when they are 0 (a search that
// found nothing, an empty range), and carry thousands marks when large.
TEST(AdvancedReportTest, CountsOfNothingReadZero) {
  struct Case {
    qint64 finds, loaded, withFinds;
    const char *returns, *searched, *found;
  };
  const Case cases[] = {{0, 0, 0, "Returns total:  0\r\n", "Texts searched:   0\r\n", "Texts with finds: 0\r\n"},
                        {0, 13, 0, "Returns total:  0\r\n", "Texts searched:   13\r\n", "Texts with finds: 0\r\n"},
                        {1234567, 2500, 1, "Returns total:  1,234,567\r\n", "Texts searched:   2,500\r\n",
                         "Texts with finds: 1\r\n"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.returns);
    AdvancedReportInputs in;
    in.strings1 = {"cat"};
    in.totalFinds = c.finds;
    in.totalWords = 100;
    in.textsLoaded = c.loaded;
    in.textsWithFinds = c.withFinds;
    const QString report = buildAdvancedReport(in, {}, {}).report;
    EXPECT_TRUE(report.contains(QString::fromLatin1(c.returns))) << report.toStdString();
    EXPECT_TRUE(report.contains(QString::fromLatin1(c.searched))) << report.toStdString();
    EXPECT_TRUE(report.contains(QString::fromLatin1(c.found))) << report.toStdString();
  }
}

}  // namespace
}  // namespace vh::corpus
