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

}  // namespace
}  // namespace vh::corpus
