#include "corpus/word_lists/concordance_outputs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/testing/xlsx_reader.h"

namespace vh::corpus {
namespace {

ConcordanceList sampleList() {
  ConcordanceList list;
  list.addLoadedRow({"left <one>", "[w&rd]", "right \"two\"", "120", "a.txt", "Node A"});
  list.addLoadedRow({"more", "word", "text", "7", "b.txt", "Node B"});
  return list;
}

QList<QStringList> cellsOf(const ConcordanceList &list) {
  QList<QStringList> rows;
  for (int r = 0; r < list.rowCount(); ++r) rows << list.rowCells(r);
  return rows;
}

TEST(ConcordanceOutputs, ASavedListComesBackWithTheSameCells) {
  ConcordanceList list = sampleList();
  ConcordanceOutputChoice all;
  const QString text = concordanceText(list, all, QStringLiteral(";"), true, 2);
  EXPECT_TRUE(text.startsWith(QStringLiteral("; Left flank,Word,Right flank,Location,File name,Node label\r\n;\r\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("; Words in this list    2\r\n; Total in source list  2\r\n")));
  const LoadedConcordance back = readConcordanceText(text, QStringLiteral(";"));
  QList<QStringList> expected = cellsOf(list);
  expected[0][Word] = QStringLiteral("w&rd");  // the find delimiters go
  EXPECT_EQ(back.rows, expected);
  EXPECT_EQ(back.badLocations, 0);
  EXPECT_TRUE(concordanceLoadNote(back).isEmpty());
}

TEST(ConcordanceOutputs, SomeColumnsComeBackUnderTheirOwnTitles) {
  ConcordanceList list = sampleList();
  ConcordanceOutputChoice some;
  for (bool &c : some.columns) c = false;
  some.columns[Word] = some.columns[Location] = some.columns[NodeLabel] = true;
  const QString text = concordanceText(list, some, QStringLiteral(";"), true, 2);
  EXPECT_TRUE(text.startsWith(QStringLiteral("; Word,Location,Node label\r\n")));
  const LoadedConcordance back = readConcordanceText(text, QStringLiteral(";"));
  ASSERT_EQ(back.rows.size(), 2);
  EXPECT_EQ(back.rows[1], QStringList({"", "word", "", "7", "", "Node B"}));
}

TEST(ConcordanceOutputs, OldFilesAndBadLinesAreReadWithANote) {
  // No header of known titles: the fields by order.
  const QString old = QStringLiteral("; some list\r\n;\r\nl\tw\tr\t5\tf\tn\r\nl2\tw2\r\nx\ty\tz\tabc\tf\tn\textra\r\n");
  const LoadedConcordance back = readConcordanceText(old, QStringLiteral(";"));
  ASSERT_EQ(back.rows.size(), 3);
  EXPECT_EQ(back.rows[0], QStringList({"l", "w", "r", "5", "f", "n"}));
  EXPECT_EQ(back.rows[1], QStringList({"l2", "w2", "", "", "", ""}));
  EXPECT_EQ(back.badLocations, 2);
  EXPECT_EQ(back.extraFields, 1);
  EXPECT_FALSE(concordanceLoadNote(back).isEmpty());
  // More lines than the limit: the first ones, and the user is told.
  const LoadedConcordance cut = readConcordanceText(QStringLiteral("a\tb\tc\t1\r\nd\te\tf\t2\r\n"), ";", 1);
  EXPECT_TRUE(cut.truncated);
  EXPECT_EQ(cut.rows.size(), 1);
  EXPECT_TRUE(concordanceLoadNote(cut, 1).contains(QStringLiteral("only the first")));
}

TEST(ConcordanceOutputs, LocationsParseOnlyAsDigits) {
  struct Case {
    const char *cell;
    qint64 value;
  };
  const Case cases[] = {{"0", 0}, {" 42 ", 42}, {"-3", -1}, {"12x", -1}, {"", -1}, {"1e5", -1},
                        {"99999999999999999999", -1}, {"١٢", -1}};
  for (const Case &c : cases)
    EXPECT_EQ(parseConcordanceLocation(QString::fromUtf8(c.cell)).value_or(-1), c.value) << c.cell;
}

TEST(ConcordanceOutputs, HtmlEscapesEveryValue) {
  ConcordanceList list = sampleList();
  ConcordanceOutputChoice choice;
  choice.keywordBlue = true;
  choice.border = 1;
  const QString html = concordanceHtml(list, choice, 2);
  EXPECT_TRUE(html.contains(QStringLiteral("<TABLE cellpadding=6 border=1 FONT STYLE=")));
  EXPECT_TRUE(html.contains(QStringLiteral("<TD>left &lt;one&gt;</TD>")));
  EXPECT_TRUE(html.contains(QStringLiteral("<TD><FONT COLOR=\"#0000FF\">w&amp;rd</FONT></TD>")));
  EXPECT_TRUE(html.contains(QStringLiteral("right &quot;two&quot;")));
  EXPECT_FALSE(html.contains(QStringLiteral("<one>")));
  EXPECT_TRUE(html.contains(QStringLiteral("Words in this list&nbsp;&nbsp;&nbsp;&nbsp;2<P>")));
}

TEST(ConcordanceOutputs, OnlySelectedRowsWithNoneCheckedWritesTheSummary) {
  ConcordanceList list = sampleList();
  ConcordanceOutputChoice choice;
  choice.onlySelectedRows = true;
  int written = -1;
  const QString text = concordanceText(list, choice, QStringLiteral(";"), true, 2, &written);
  EXPECT_EQ(written, 0);
  EXPECT_TRUE(text.contains(QStringLiteral("; Words in this list    \r\n")));
  // The clipboard text has no header.
  EXPECT_TRUE(concordanceText(list, ConcordanceOutputChoice{}, ";", false, 2).startsWith(QStringLiteral("left <one>\t")));
}

TEST(ConcordanceOutputs, TheTextLayoutCountsEveryHundredthRow) {
  ConcordanceList list;
  for (int i = 0; i < 250; ++i) list.addLoadedRow({"l", "w", "r", QString::number(i), "f", "n"});
  ConcordanceOutputChoice choice;
  QList<int> heard;
  int written = 0;
  concordanceText(list, choice, QStringLiteral(";"), true, 250, &written, [&](int n) { heard << n; });
  EXPECT_EQ(heard, QList<int>({100, 200}));
  EXPECT_EQ(written, 250);
}

TEST(ConcordanceOutputs, TheSpreadsheetStopsAtTheSheetsLastRowAndSaysSo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ConcordanceList list;
  for (int i = 0; i < 7; ++i)
    list.addLoadedRow({QStringLiteral("left"), QStringLiteral("[w%1]").arg(i), QStringLiteral("r [x]"),
                       QString::number(i * 10), QStringLiteral("a.txt"), QStringLiteral("Node")});
  struct Case {
    int sheetRows;  // the title row included
    bool onlyChecked;
    int written;
    bool cut;
  };
  // A sheet of 5 rows takes the titles and 4 lines of 7; one that holds
  // them all is not cut; only the checked lines count towards the limit.
  const Case cases[] = {{5, false, 4, true}, {8, false, 7, false}, {2, false, 1, true}, {3, true, 2, false}};
  list.setChecked(1, true);
  list.setChecked(5, true);
  int n = 0;
  for (const Case &c : cases) {
    ConcordanceXlsxChoice choice;
    choice.sheetRows = c.sheetRows;
    choice.onlySelectedRows = c.onlyChecked;
    choice.removeDelimiters = true;
    const XlsxOutcome out = writeConcordanceXlsx(dir.filePath(QStringLiteral("c%1.xlsx").arg(n++)), list, choice);
    ASSERT_TRUE(out.ok) << out.error.toStdString();
    EXPECT_EQ(out.rowsWritten, c.written) << c.sheetRows;
    EXPECT_EQ(out.rowLimitReached, c.cut) << c.sheetRows;
    const test::XlsxSheet sheet = test::readXlsx(out.path);
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.lastRow, c.written + 1) << c.sheetRows;
    EXPECT_EQ(sheet.cells.value("B1").text, QStringLiteral("Word"));
    const int lastLine = c.onlyChecked ? 5 : c.written - 1;
    const QString lastRow = QString::number(c.written + 1);
    EXPECT_EQ(sheet.cells.value("B" + lastRow).text, QStringLiteral("w%1").arg(lastLine));
    EXPECT_EQ(sheet.cells.value("C" + lastRow).text, QStringLiteral("r x"));
    EXPECT_EQ(sheet.cells.value("D" + lastRow).text, QString::number(lastLine * 10));
  }
}

}  // namespace
}  // namespace vh::corpus
