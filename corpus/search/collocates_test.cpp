#include "corpus/search/collocates.h"

#include <gtest/gtest.h>

namespace vh::corpus {
namespace {

CollocateOptions twoFields() {
  CollocateOptions o;
  o.span = 2;
  o.wordDelimiters = QStringLiteral("'\",.;:#");
  return o;
}

TEST(Collocates, WordsAtEachPositionBesideTheFind) {
  const CollocateOptions o = twoFields();
  const CollocateSource s =
      collocateSourceOfCells("the old man saw, ", "[dog]", " run away fast.", "a.txt", o);
  EXPECT_EQ(s.find, "dog");
  const CollocateRow r = restructureReturn(s, o);
  EXPECT_EQ(collocateHeaders(o), (QStringList{"Left_2", "Left_1", "Find", "Right_1", "Right_2"}));
  EXPECT_EQ(collocateCells(r, o), (QStringList{"man", "saw", "dog", "run", "away"}));
}

TEST(Collocates, TwoBlanksStoreAnEmptyWord) {
  const CollocateRow r = restructureReturn({"far  near", "x", "", ""}, twoFields());
  EXPECT_EQ(r.left, (QStringList{"", "near"}));
}

TEST(Collocates, OneFlankAndTheFileColumn) {
  CollocateOptions o = twoFields();
  o.flanks = 1;
  o.fileColumn = true;
  EXPECT_EQ(collocateHeaders(o), (QStringList{"Left_2", "Left_1", "Find", "File name"}));
  o.flanks = 2;
  const CollocateRow r = restructureReturn({"a b", "x", "c d e", "f.txt"}, o);
  EXPECT_EQ(collocateCells(r, o), (QStringList{"x", "c", "d", "f.txt"}));
}

TEST(Collocates, CountedWithoutCaseUnderTheFirstSpellingHighestFirst) {
  CollocateOptions o = twoFields();
  o.flanks = 2;
  QList<CollocateRow> rows;
  for (const char *right : {"walked", "Run", "run"}) rows << restructureReturn({"", "x", right, ""}, o);
  CollocateCounts c = countCollocates(rows, o);
  EXPECT_EQ(c.right[0], (QStringList{"02. Run [2]", "01. walked [1]"}));
  o.percentages = true;
  c = countCollocates(rows, o);
  EXPECT_EQ(c.right[0], (QStringList{"02. Run [2;66.67%]", "01. walked [1;33.33%]"}));
  EXPECT_TRUE(c.left[0].isEmpty());
}

TEST(Collocates, AHundredRowsAndMoreAreCountedInOnePass) {
  CollocateOptions o = twoFields();
  QList<CollocateRow> rows;
  for (int i = 0; i < 256000; ++i)
    rows << restructureReturn({QStringLiteral("w%1 the").arg(i % 1000), "x", "and more", ""}, o);
  const CollocateCounts c = countCollocates(rows, o);
  EXPECT_EQ(c.left[1].first(), "256000. the [256,000]");
  EXPECT_EQ(c.left[0].size(), 1000);
  EXPECT_TRUE(c.left[0].first().startsWith("256. w0 [256]"));
}

TEST(Collocates, ReportLinesPutTheWordsBesideTheFind) {
  CollocateOptions o = twoFields();
  o.span = 1;
  QList<CollocateRow> rows;
  rows << restructureReturn({"a", "dog", "Run", ""}, o) << restructureReturn({"bb", "dog", "walked", ""}, o);
  const QString report = collocateReport(countCollocates(rows, o), "dog", 2, 1);
  EXPECT_EQ(report,
            "\r\nRelative frequencies of collocates in restructured returns grid (total: 2)\r\n\r\nFind :  dog\r\n\r\n"
            " a [1]      " " dog  " " Run [1]        " "\r\n"
            " bb [1]     " "      " " walked [1]     " "\r\n");
}

TEST(Collocates, RowsTextWithTheCountLine) {
  EXPECT_EQ(collocateRowsText({{" a ", "b"}, {"c", "d"}}, {true, false}, QStringLiteral("\t")),
            "a\tb\t\r\n\r\nNo.of items: 1\r\n");
  EXPECT_EQ(collocateRowsText({{"a"}}, {false}, QStringLiteral(" ")), "\r\nNo.of items: \r\n");
}

}  // namespace
}  // namespace vh::corpus
