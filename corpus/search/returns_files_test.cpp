#include "corpus/search/returns_files.h"

#include <gtest/gtest.h>

#include "corpus/search/quick_returns.h"
#include "corpus/search/returns_dialogs.h"

namespace vh::corpus {
namespace {

QList<ReturnsRow> twoRows() {
  return {{{"left <b>", "[Find]", "right & more", "10 : 1", "a.txt", "Text A"}, true},
          {{"l2", "[find]", "r2", "20 : 2", "a.txt", "Text A"}, false}};
}

TEST(ReturnsFiles, TextFileWithTitlesSeparatorAndSummary) {
  ReturnsTextOptions o;
  o.columnTitles = true;
  o.separator = 2;
  o.cells.columns = {0, 1, 0, 1, 0, 0, 0};
  o.cells.removeDelimiters = true;
  const QString text = returnsTextFile(twoRows(), o, QStringLiteral("SUMMARY"));
  const QString dashes = QStringLiteral("\r\n") + QStringLiteral("- - - ").repeated(20) + QStringLiteral("\r\n");
  EXPECT_EQ(text, QStringLiteral("Find :Find\r\nLocation :10 : 1\r\n") + dashes +
                      QStringLiteral("Find :find\r\nLocation :20 : 2\r\n") + dashes + QStringLiteral("SUMMARY\r\n\r\n"));
}

TEST(ReturnsFiles, DelimitersAreRemovedIgnoringCaseAndFieldsTrimmed) {
  ReturnsCellOptions o;
  o.removeDelimiters = true;
  o.trim = true;
  o.delimiterLeft = QStringLiteral("<x>");
  o.delimiterRight = QStringLiteral("</X>");
  EXPECT_EQ(exportedCell(QStringLiteral("  <X>word</x> "), o), QStringLiteral("word"));
}

TEST(ReturnsFiles, SearchSummaryNamesListsOrStrings) {
  SearchSummaryInputs in;
  in.inputItems = 3;
  in.totalFinds = 12;
  in.useList1 = true;
  in.list1 = {"a", "b"};
  EXPECT_EQ(listSearchParameters(in),
            "\r\nTotal of input items    3\r\n\r\nTotal number of finds   12\r\n\r\nStrings used for search \r\n\r\n"
            "Input list 1 :  a, b\r\n\r\nString 2 :   -----\r\n\r\n");
}

TEST(ReturnsFiles, SavedTableReloadsWithTheSameRowsAndTicks) {
  const QList<ReturnsRow> rows = twoRows();
  ReturnsTable t = returnsTable(rows, ReturnsCellOptions{}, {100, 20, 100, 20, 50, 50});
  const ReloadedReturns back = reloadReturns(writeReturnsTableFile(t, QStringLiteral(";")), QStringLiteral(";"));
  ASSERT_TRUE(back.error.isEmpty());
  ASSERT_EQ(back.rows.size(), 2);
  EXPECT_EQ(back.ticks, (QStringList{"1", "0"}));
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < kReturnsColumns; ++c) EXPECT_EQ(back.rows[r][c], rows[r].cells[c]);
}

// Saved again, a reloaded table is the file it was read from: no cell
// gathers line breaks, one of several lines keeps them.
TEST(ReturnsFiles, AReloadedTableSavedAgainIsTheSameFile) {
  QList<ReturnsRow> rows = twoRows();
  rows[1].cells[2] = QStringLiteral("first line\r\nsecond line");
  const QList<int> widths = {100, 20, 100, 20, 50, 50};
  const QByteArray saved = writeReturnsTableFile(returnsTable(rows, ReturnsCellOptions{}, widths), QStringLiteral(";"));
  QByteArray again = saved;
  for (int round = 0; round < 3; ++round) {
    const ReloadedReturns back = reloadReturns(again, QStringLiteral(";"));
    ASSERT_EQ(back.rows.size(), 2);
    QList<ReturnsRow> reloaded;
    for (qsizetype r = 0; r < back.rows.size(); ++r)
      reloaded.append(ReturnsRow{back.rows[r], back.ticks[r] == QStringLiteral("1")});
    again = writeReturnsTableFile(returnsTable(reloaded, ReturnsCellOptions{}, widths), QStringLiteral(";"));
    EXPECT_EQ(again, saved) << round;
  }
}

TEST(ReturnsFiles, AFileWithoutReturnsGivesAMessageAndNoRows) {
  const ReloadedReturns back = reloadReturns("hello\r\nworld\r\n", QStringLiteral(";"));
  EXPECT_FALSE(back.error.isEmpty());
  EXPECT_TRUE(back.rows.isEmpty());
}

TEST(ReturnsFiles, HtmlEscapesCellsAndColoursTheFind) {
  ReturnsHtmlOptions o;
  o.allRows = false;
  o.border = 1;
  const QString html = returnsHtml(twoRows(), o, QStringLiteral("STATS"));
  EXPECT_TRUE(html.startsWith("<TABLE cellpadding=2 border=1 FONT STYLE="));
  EXPECT_TRUE(html.contains("<TD>left &lt;b&gt;</TD>"));
  EXPECT_TRUE(html.contains("<TD>right &amp; more</TD>"));
  EXPECT_TRUE(html.contains("<TD><FONT COLOR=\"#FF0000\">[Find]</FONT></TD>"));
  EXPECT_FALSE(html.contains("l2"));  // not ticked
  EXPECT_TRUE(html.endsWith("STATS</FONT>\r\n"));
}

TEST(ReturnsFiles, StatisticsPartOfTheReport) {
  const QString report = QStringLiteral(
      "head\r\n[recalculation is reflected in the table below and the total here.]\r\nTexts: 2\r\n<x>");
  EXPECT_EQ(statisticsReportHtml(report),
            "<FONT STYLE=\"font-family:'T';font-size:12pt;\"><P>Texts: 2<BR>&lt;x&gt;<BR>");
  EXPECT_EQ(statisticsReportHtml(QString()), "<FONT STYLE=\"font-family:'T';font-size:12pt;\"><P><BR>");
}

// Only a row's own leading number goes: a ")  " inside the context stays
// there, also when numbering was switched on after the run.
TEST(ReturnsFiles, TransferCutsOnlyTheRowsLeadingNumber) {
  const auto leftFlank = [](const QString &line) {
    return transferredCells(parseQuickRow(line, QStringLiteral("["), QStringLiteral("]")), true, false,
                            QStringLiteral("["), QStringLiteral("]"))
        .value(0);
  };
  EXPECT_EQ(leftFlank(QStringLiteral("12)  see the [rain] falls   (a.txt [1:1] :  10) - A")), "see the ");
  EXPECT_EQ(leftFlank(QStringLiteral("see (p. 3)  the [rain] falls   (a.txt [1:1] :  10) - A")), "see (p. 3)  the ");
  EXPECT_EQ(leftFlank(QStringLiteral("x2)  the [rain] falls   (a.txt [1:1] :  10) - A")), "x2)  the ");
}

TEST(ReturnsFiles, ClipboardTextOfTickedRows) {
  EXPECT_EQ(returnsClipboardText(twoRows()),
            "Left flank: left <b>\r\nFind: [Find]\r\nRight flank: right & more\r\nLocation: 10 : 1\r\n"
            "File name: a.txt\r\nNode label: Text A\r\n\r\n");
}

// Rows fit the open dataset when they name its texts, under a name
// relative to its folder or a whole path, with the labels it gives them.
TEST(ReturnsFiles, RowsOfAnotherDatasetAreToldApart) {
  const QString folder = QStringLiteral("/data/corpus");
  const QList<DatasetText> texts = {{"letters\\a.txt", "Letter A"}, {"/abs/b.txt", "B"}, {"DUMMY.RTF", "Heading"}};
  auto row = [](const QString &file, const QString &label) {
    return QStringList{"l", "[f]", "r", "1 : 1", file, label};
  };
  struct Case {
    const char *what;
    QStringList row;
    bool fits;
  };
  const Case cases[] = {
      {"its name and label", row("letters\\a.txt", "Letter A"), true},
      {"another case and separator", row("LETTERS/A.TXT", "Letter A"), true},
      {"the whole path of a relative name", row("/data/corpus/letters/a.txt", "Letter A"), true},
      {"a whole path of the dataset", row("/abs/b.txt", "B"), true},
      {"a label trimmed", row("letters\\a.txt", "  Letter A\r\n"), true},
      {"no label", row("letters\\a.txt", ""), true},
      {"no file name", row("", "Letter A"), true},
      {"a text outside the corpus by its whole path", row("/elsewhere/c.txt", "C"), true},
      {"a relative name the dataset lacks", row("letters\\other.txt", "Letter A"), false},
      {"its name under another label", row("letters\\a.txt", "Letter of another corpus"), false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(rowOutsideDataset({row("letters\\a.txt", "Letter A"), c.row}, texts, folder), c.fits ? -1 : 1);
  }
  // Without a dataset any returns are taken.
  EXPECT_EQ(rowOutsideDataset({row("x.txt", "X")}, {}, folder), -1);
  EXPECT_EQ(returnsOfAnotherDatasetText(row("x.txt", "X"), QStringLiteral("/t/r.tbx")),
            QStringLiteral("These returns do not fit the open dataset: it has no text\r\n\r\nx.txt\r\nlabelled \"X\""
                           "\r\n\r\nThey come from another dataset, or from this one before it changed, and are not "
                           "loaded.\r\n\r\n/t/r.tbx"));
}

TEST(ReturnsFiles, ATableCutShortIsRefused) {
  ReturnsTable t = returnsTable(twoRows(), ReturnsCellOptions{}, {100, 20, 100, 20, 50, 50});
  const QByteArray whole = writeReturnsTableFile(t, QStringLiteral(";"));
  const ReloadedReturns back = reloadReturns(whole.left(whole.size() - 5), QStringLiteral(";"));
  EXPECT_TRUE(back.rows.isEmpty());
  EXPECT_EQ(back.error,
            QStringLiteral("This file is cut short: its last return breaks off, so no returns are loaded from it."));
}

// A returns table saved again as UTF-16 or UTF-32 is refused as such, not
// as a file without returns.
TEST(ReturnsFiles, AWideTableIsRefusedAsSuch) {
  const QByteArray whole =
      writeReturnsTableFile(returnsTable(twoRows(), ReturnsCellOptions{}, {100, 20, 100, 20, 50, 50}), ";");
  const QString text = QString::fromLatin1(whole);
  struct Case {
    const char *form;
    QByteArray bytes;
  };
  QByteArray be;
  for (QChar c : text) be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
  const Case cases[] = {
      {"UTF-16 LE", QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2)},
      {"UTF-16 BE", QByteArray("\xFE\xFF") + be},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.form);
    const ReloadedReturns back = reloadReturns(c.bytes, QStringLiteral(";"));
    EXPECT_TRUE(back.rows.isEmpty());
    EXPECT_TRUE(back.error.startsWith(QStringLiteral("This file is saved as UTF-16 or UTF-32"))) << back.error.toStdString();
  }
}

}  // namespace
}  // namespace vh::corpus
