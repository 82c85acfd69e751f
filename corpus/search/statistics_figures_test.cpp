#include "corpus/search/statistics_figures.h"

#include <gtest/gtest.h>

namespace vh::corpus {
namespace {

TEST(StatisticsFigures, PaddedFormatsOfTheColumns) {
  TextFigures f;
  f.returns = 12;
  f.words = 24000;
  EXPECT_EQ(paddedFigure(f.returns, 4, 0), "0012");
  EXPECT_EQ(paddedFigure(f.words, 7, 0), "0024000");
  EXPECT_EQ(paddedFigure(f.percent(), 2, 4), "00.0500");
  EXPECT_EQ(paddedFigure(f.perWords(1000), 6, 4), "000000.5000");
  EXPECT_EQ(recalculatedFigure(f.perWords(1000)), "0.5000");
  EXPECT_EQ(recalculatedFigure(12.5), "12.5000");
  EXPECT_EQ(paddedFigure(123456.0, 4, 0), "123456");
}

TEST(StatisticsFigures, ATotalOfZeroGivesAnEmptyFigure) {
  TextFigures f;
  f.returns = 3;
  f.words = 0;
  EXPECT_EQ(paddedFigure(f.percent(), 2, 4), "");
  EXPECT_EQ(paddedFigure(f.perWords(1000), 6, 4), "");
  EXPECT_EQ(paddedFigure(f.perSentences(100), 5, 4), "");
  f.words = 100;
  f.returns = 0;
  EXPECT_EQ(paddedFigure(f.percent(), 2, 4), "");
  EXPECT_EQ(paddedFigure(f.perWords(1000), 6, 4), "000000.0000");
}

TEST(StatisticsFigures, BlankLabelsAreLeftOutWithTheirFigures) {
  StatisticsHandOver in;
  in.nodeLabels = {"A", "  ", "C"};
  in.series = {"1", "2", "3"};
  in.wordTotals = {"10", "20", "30"};
  const auto rows = textFiguresOf(in);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[1].first, 2);
  EXPECT_EQ(rows[1].second.returns, 3);
  EXPECT_EQ(rows[1].second.words, 30);
  in.series.clear();
  EXPECT_FALSE(textFiguresOf(in)[0].second.figures);
}

TEST(StatisticsFigures, DividerTables) {
  EXPECT_EQ(wordDividerAt(8)->label, "n/1,000,000");
  EXPECT_EQ(wordDividerAt(3)->entry, " 10000");
  EXPECT_FALSE(wordDividerAt(9));
  EXPECT_EQ(sentenceDividerAt(7)->value, 10000);
  EXPECT_FALSE(sentenceDividerAt(8));
  EXPECT_FALSE(sentenceDividerAt(-1));
}

StatsTableText twoTexts(bool sentences) {
  StatsTableText t;
  t.sentenceColumns = sentences;
  t.headers = {"File name", "Returns", "Word total", "Percent", "n/1,000"};
  t.rows = {{"Text \"A\" \\ x", "0012", "0024000", "00.0500", "000000.5000"},
            {"Text B", "0004", "0000000", "", ""}};
  if (sentences) {
    t.headers << "Sentences" << "Percent" << "n/100";
    t.rows[0] << "001000" << "01.2000" << "00001.2000";
    t.rows[1] << "000000" << "" << "";
  }
  t.ticked = {false, true};
  return t;
}

TEST(StatisticsFigures, TextReportClosesWithTotalsAndMeansOfTheRowsAsTheyStand) {
  StatsOutputContext c;
  c.summary = "SUMMARY";
  const QString report = statisticsTextReport(twoTexts(false), c);
  EXPECT_TRUE(report.startsWith("SUMMARY\r\n+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+\r\n\r\n\r\nFile: Text"));
  EXPECT_TRUE(report.contains("n/1,000 words: 000000.5000\r\n"));
  EXPECT_TRUE(report.contains("Totals\r\nReturns: 16\r\nWord total: 24000\r\n"));
  // The mean of the figures there are: the empty one does not count.
  EXPECT_TRUE(report.contains("Means\r\nReturns: 8.0000\r\nWord total: 12000.0000\r\nPercent: 0.0500\r\n"
                              "n/1,000 words: 0.5000\r\n"));
}

TEST(StatisticsFigures, TableTextSeparatorsAndRows) {
  TableTextOptions o;
  o.separator = 6;
  o.onlyChecked = true;
  EXPECT_EQ(statisticsTableText(twoTexts(false), o),
            "File name, Returns, Word total, Percent, n/1,000\r\n\r\nText B, 0004, 0000000, , \r\n");
  o = {};
  o.fieldPerLine = true;
  o.newLineAfterRow = true;
  const QString perLine = statisticsTableText(twoTexts(false), o);
  EXPECT_TRUE(perLine.endsWith("Text B\r\n0004\r\n0000000\r\n\r\n\r\n\r\n"));
}

TEST(StatisticsFigures, RScriptEscapesLabelsBackquotesNamesAndMarksMissingFigures) {
  StatsOutputContext c;
  c.searchStringsLine = "Search string(s): the";
  const QString s = statisticsRScript(twoTexts(true), c, true, QDateTime(QDate(2026, 3, 5), QTime(9, 7)));
  EXPECT_TRUE(s.startsWith("# " + QString(62, '+') + "\r\n# Search done: 5 Mar 2026; 09:07\r\n"
                           "# Search string(s): the; return values:\r\n\r\n"));
  EXPECT_TRUE(s.contains("file_name <- c(\"Text \\\"A\\\" \\\\ x\",\"Text B\")\r\n"));
  EXPECT_TRUE(s.contains("returns <- c(0012,0004)\r\n"));
  EXPECT_TRUE(s.contains("`N_1,000` <- c(000000.5000,NA)\r\n"));
  EXPECT_TRUE(s.contains("sentences <- c(001000,000000)\r\n"));
  EXPECT_TRUE(s.contains("N_100 <- c(00001.2000,NA)\r\n"));
  EXPECT_TRUE(s.contains("# Text total: 2\r\n# Returns: 16\r\n# Word total: 24000\r\n# n/1,000 mean: 0.5000\r\n"));
  // From the quick search: no sentence lines.
  const QString quick = statisticsRScript(twoTexts(true), c, false, QDateTime::currentDateTime());
  EXPECT_FALSE(quick.contains("sentences <-"));
  StatsTableText empty = twoTexts(false);
  empty.rows.clear();
  EXPECT_TRUE(statisticsRScript(empty, c, false, QDateTime::currentDateTime()).contains("returns <- c()\r\n"));
}

TEST(StatisticsFigures, DirectCopyOfTickedRows) {
  int n = -1;
  EXPECT_EQ(statisticsDirectCopy(twoTexts(false), &n), "Text B\t0004\t0000000\t\t\r\n");
  EXPECT_EQ(n, 1);
  StatsTableText none = twoTexts(false);
  none.ticked = {false, false};
  EXPECT_EQ(statisticsDirectCopy(none, &n), "");
  EXPECT_EQ(n, 0);
}

}  // namespace
}  // namespace vh::corpus
