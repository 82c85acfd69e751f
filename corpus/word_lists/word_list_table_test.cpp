#include "corpus/word_lists/word_list_table.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <gtest/gtest.h>

#include "common/platform/documents/dbase_table.h"

namespace vh::corpus {
namespace {

WordListTable sampleTable() {
  WordListTable t;
  t.titles = {"Word", "Frequency", "n/1000", "Percentage", "Location", "Word_Total"};
  t.rows = {{"the", "10", "10.0000", "01.0000", "1:0, 1:17", "1000"},
            {"a<b", "2", "2.0000", "00.2000", "3:5", "1000"},
            {"Zebra", "10000", "10000.0000", "10.0000", "", "1000"}};
  t.checked = {false, true, false};
  return t;
}

TEST(WordListTable, ColumnsAreFoundByKindAndAGridWithoutOneIsLeftAlone) {
  const WordListTable t = sampleTable();
  EXPECT_EQ(findColumnOfKind(t.titles, wl_kind::Frequency), 1);
  EXPECT_EQ(findColumnOfKind(t.titles, wl_kind::Relative), 2);
  EXPECT_EQ(findColumnOfKind(t.titles, wl_kind::WordTotal), 5);
  EXPECT_EQ(findColumnOfKind(t.titles, wl_kind::Reverse), -1);
  WordListTable noRelative;
  noRelative.titles = {"Word", "Frequency", "Label", "Word_Total"};
  noRelative.rows = {{"x", "1", "lab", "10"}};
  EXPECT_FALSE(recomputeRelativeFrequency(noRelative, *wordDividerOfIndex(3)));
  EXPECT_EQ(noRelative.rows[0], (QStringList{"x", "1", "lab", "10"}));
}

TEST(WordListTable, DividerRecomputesAndRenamesWithoutDividingByZero) {
  WordListTable t = sampleTable();
  t.rows << QStringList{"none", "4", "", "", "", "0"} << QStringList{"bad", "4", "", "", "", "x"};
  ASSERT_TRUE(recomputeRelativeFrequency(t, *wordDividerOfIndex(3)));
  EXPECT_EQ(t.titles[2], "n/10000");
  EXPECT_EQ(t.rows[0][2], "100.0000");
  EXPECT_EQ(t.rows[1][2], "20.0000");
  EXPECT_EQ(t.rows[3][2], "");
  EXPECT_EQ(t.rows[4][2], "");
  EXPECT_FALSE(wordDividerOfIndex(8));
  EXPECT_EQ(wordDividerOfIndex(7)->label, "n/100000");
}

TEST(WordListTable, SortsNumbersAsNumbersAndChecksOnlyTheFirstRow) {
  WordListTable t = sampleTable();
  sortWordListTable(t, 1, true);
  EXPECT_EQ(t.rows[0][0], "Zebra");
  EXPECT_EQ(t.rows[2][0], "a<b");
  EXPECT_EQ(t.checked, (QList<bool>{true, false, false}));
  sortWordListTable(t, 0, false);
  EXPECT_EQ(t.rows[0][0], "a<b");
  EXPECT_EQ(t.rows[2][0], "Zebra");
}

// Words sort as the list views of the suite sort their own text: in the
// collation of the user's language without regard to case, not by
// character numbers, which put every umlaut after "zebra"; where no
// language is set (the C locale of a server), in English order.
TEST(WordListTable, WordsSortInTheSystemsCollationWithoutRegardToCase) {
  struct Case {
    QLocale locale;
    QStringList ascending;  // rows that tie stand together, in either order
  };
  const QStringList words{"zebra", QStringLiteral("\u00c4rger"), "apfel", QStringLiteral("\u00e4pfel"), "Apfel",
                          "arger", QStringLiteral("\u0152uvre"), "ober"};
  const QList<Case> cases = {
      {QLocale::c(),
       {"apfel", "Apfel", QStringLiteral("\u00e4pfel"), "arger", QStringLiteral("\u00c4rger"), "ober",
        QStringLiteral("\u0152uvre"), "zebra"}},
      {QLocale(QLocale::German, QLocale::Germany),
       {"apfel", "Apfel", QStringLiteral("\u00e4pfel"), "arger", QStringLiteral("\u00c4rger"), "ober",
        QStringLiteral("\u0152uvre"), "zebra"}},
      // Swedish letters \u00c4 and \u00d6 come after Z, and \u0152 sorts as \u00d6.
      {QLocale(QLocale::Swedish, QLocale::Sweden),
       {"apfel", "Apfel", "arger", "ober", "zebra", QStringLiteral("\u00e4pfel"), QStringLiteral("\u00c4rger"),
        QStringLiteral("\u0152uvre")}},
  };
  const QLocale before;
  for (const Case &c : cases) {
    QLocale::setDefault(c.locale);
    for (const bool descending : {false, true}) {
      WordListTable t;
      t.titles = {"Word", "Word_Total"};
      for (const QString &w : words) t.rows << QStringList{w, "8"};
      t.checked = QList<bool>(t.rows.size(), false);
      sortWordListTable(t, 0, descending);
      QStringList got;
      for (const QStringList &r : t.rows) got << r[0];
      QStringList want = c.ascending;
      if (descending) std::reverse(want.begin(), want.end());
      // "apfel" and "Apfel" tie: their order is free.
      for (QStringList *l : {&got, &want})
        for (qsizetype i = 0; i + 1 < l->size(); ++i)
          if ((*l)[i].compare((*l)[i + 1], Qt::CaseInsensitive) == 0 && (*l)[i] > (*l)[i + 1]) l->swapItemsAt(i, i + 1);
      EXPECT_EQ(got, want) << c.locale.name().toStdString() << (descending ? " descending" : " ascending");
    }
  }
  QLocale::setDefault(before);
}

TEST(WordListTable, FindStartsAfterTheSelectedRow) {
  const WordListTable t = sampleTable();
  EXPECT_EQ(findWordInRows(t, "E", -1), 0);
  EXPECT_EQ(findWordInRows(t, "E", 0), 2);
  EXPECT_EQ(findWordInRows(t, "E", 2), -1);
}

TEST(WordListTable, LocationCellsSkipWhatNamesNoOccurrence) {
  const QList<TokenLocation> l = parseLocationCell("3:0, 3:17, x, :4, 5:, -1:2");
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0].text, 3);
  EXPECT_EQ(l[0].position, 0);
  EXPECT_EQ(l[1].position, 17);
  EXPECT_TRUE(parseLocationCell("").isEmpty());
}

TEST(WordListTable, ListTextNamesTheWrittenColumnsAndReadsBack) {
  const WordListTable t = sampleTable();
  WordListOutputChoice choice;
  choice.fields[wl_kind::Frequency] = true;
  choice.fields[wl_kind::WordTotal] = true;
  choice.fields[wl_kind::Reverse] = true;  // the grid has none
  WordListSummary summary{3, 10012, false, {}};
  const QString text = wordListText(t, choice, summary, ";", true);
  EXPECT_TRUE(text.startsWith("; Word Frequency Word_Total\r\n;\r\nthe\t10\t1000\r\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("\r\n; Unique words  3\r\n\r\n; All words  10,012\r\n\r\n")) << text.toStdString();
  const LoadedWordList back = readWordListText(text, ";");
  EXPECT_EQ(back.titles, (QStringList{"Word", "Frequency", "Word_Total"}));
  ASSERT_EQ(back.rows.size(), 3);
  EXPECT_EQ(back.rows[1], (QStringList{"a<b", "2", "1000"}));
  // The clipboard has no header lines; only the checked rows when asked.
  choice.onlySelectedRows = true;
  const QString clip = wordListText(t, choice, summary, ";", false);
  EXPECT_TRUE(clip.startsWith("a<b\t2\t1000\r\n")) << clip.toStdString();
  EXPECT_TRUE(clip.contains(";Selected for export  1\r\n"));
}

TEST(WordListTable, CountsTheWrittenRowsAReloadWouldTakeForComments) {
  const QStringList lines = {QStringLiteral(";x"), QStringLiteral("  ;y"), QStringLiteral("z;"), QStringLiteral(";w")};
  const QList<bool> selected = {true, false, true};
  EXPECT_EQ(linesReadAsComments(lines, selected, false, QStringLiteral(";")), 3);
  // The fourth line has no selection flag: it is not written.
  EXPECT_EQ(linesReadAsComments(lines, selected, true, QStringLiteral(";")), 1);
  EXPECT_EQ(linesReadAsComments(lines, selected, false, QString()), 0);
  // What is counted is what the reload leaves out.
  const LoadedWordList back = readWordListText(lines.join(u'\n').replace(QStringLiteral("  "), QString()), ";");
  EXPECT_EQ(back.rows.size(), 1);
}

TEST(WordListTable, ReadingLimitsFieldsAndRows) {
  const LoadedWordList l = readWordListText("; Word Frequency\nalpha\t3\textra\tmore\nbeta", ";");
  ASSERT_EQ(l.rows.size(), 2);
  EXPECT_EQ(l.rows[0], (QStringList{"alpha", "3"}));
  EXPECT_EQ(l.rows[1], QStringList{"beta"});
  QString many;
  for (int i = 0; i < kWordListRowLimit + 5; ++i) many += "w\n";
  const LoadedWordList big = readWordListText(many, ";");
  EXPECT_EQ(big.rows.size(), kWordListRowLimit);
  EXPECT_TRUE(big.truncated);
  // No header: one column "Word".
  EXPECT_EQ(readWordListText(QString::fromLatin1("\x01\x02\xff"), ";").titles, QStringList{"Word"});
}

TEST(WordListTable, HtmlEscapesWordsAndCells) {
  const WordListTable t = sampleTable();
  WordListOutputChoice choice;
  choice.fields[wl_kind::Location] = true;
  choice.keywordBlue = true;
  choice.border = 1;
  const QString html = wordListHtml(t, choice, WordListSummary{3, 12, true, {"x&y"}});
  EXPECT_TRUE(html.startsWith("\r\n<TABLE cellpadding=6 border=1 FONT STYLE"));
  EXPECT_TRUE(html.contains("<TD><FONT COLOR=\"#0000FF\">a&lt;b</FONT></TD>\r\n\r\n<TD>3:5</TD>\r\n"));
  EXPECT_TRUE(html.contains("<TD>Location</TD>"));
  EXPECT_TRUE(html.contains("x&amp;y</FONT><P><BR>"));
  EXPECT_FALSE(html.contains("a<b"));
}

// A file is read as a word list only when it begins with the header the
// save writes and does not end inside a row.
TEST(WordListTable, AFileIsAWordListByItsHeaderAndItsWholeLastRow) {
  struct Case {
    const char *what;
    QByteArray bytes;
    const char *problem;  // the start of the reason; "" when it is a list
  };
  const Case cases[] = {
      {"as saved", "; Word Frequency\r\n;\r\nalpha\t3\r\n\r\n; Unique words  1\r\n\r\n; All words  3\r\n\r\n", ""},
      {"lone CRs", "; Word Frequency\r;\ralpha\t3\r", ""},
      {"the input forms last, without a line end", "; Word\r\n;\r\nalpha\r\n\r\n; a, b", ""},
      {"no rows", "; Word\r\n", ""},
      {"cut inside the last row", "; Word Frequency\r\n;\r\nalpha\t3\r\nbet", "The file ends inside a row"},
      {"cut inside the header", "; Wo", "Its first line is not the header of a word list"},
      {"a returns row first", "1)  a [cat] b   (f.txt [1:1] :  2) - L\r\n", "Its first line is not the header"},
      {"a text that names a Word", "Word for word.\r\n", "Its first line is not the header"},
      {"empty", "", "Its first line is not the header"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const QString problem = wordListFileProblem(c.bytes, ";");
    if (*c.problem == 0)
      EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    else
      EXPECT_TRUE(problem.startsWith(QString::fromLatin1(c.problem))) << problem.toStdString();
  }
}

TEST(WordListTable, DbaseTableOfTheWordAlone) {
  const WordListTable t = sampleTable();
  WordListOutputChoice choice;
  const WordListDbf dbf = wordListDbf(t, choice);
  const QByteArray bytes = dbase::characterTableBytes(dbf.names, dbf.widths, dbf.records, QDate(2025, 3, 9));
  EXPECT_EQ(quint8(bytes[0]), 3);
  EXPECT_EQ(quint8(bytes[1]), 25);
  EXPECT_EQ(quint8(bytes[2]), 3);
  EXPECT_EQ(quint8(bytes[3]), 9);
  EXPECT_EQ(quint8(bytes[4]), 3);
  EXPECT_EQ(quint8(bytes[8]) | quint8(bytes[9]) << 8, 66);
  EXPECT_EQ(quint8(bytes[10]) | quint8(bytes[11]) << 8, 65);
  EXPECT_EQ(bytes.size(), 66 + 3 * 65 + 1);
  EXPECT_EQ(bytes.mid(66, 65), QByteArray(" the") + QByteArray(61, ' '));
  EXPECT_EQ(quint8(bytes.back()), 26);
  auto table = dbase::Table::fromBytes(bytes, {});
  ASSERT_TRUE(table);
  EXPECT_EQ(table->recordCount(), 3u);
  EXPECT_EQ(table->value(2, 0), "Zebra");
}

TEST(WordListTable, DbaseRecordCountTakesFourBytes) {
  QList<QStringList> records(70000, QStringList{"w"});
  const QByteArray bytes = dbase::characterTableBytes({"WORD"}, {64}, records, QDate(2025, 1, 1));
  EXPECT_EQ(quint8(bytes[4]) | quint8(bytes[5]) << 8 | quint8(bytes[6]) << 16, 70000);
  auto table = dbase::Table::fromBytes(bytes, {});
  ASSERT_TRUE(table);
  EXPECT_EQ(table->recordCount(), 70000u);
}

TEST(WordListTable, DbaseFieldsFollowTheChoiceAndTheDividerLabel) {
  const WordListTable t = sampleTable();
  WordListOutputChoice choice;
  choice.fields[wl_kind::Relative] = true;
  choice.fields[wl_kind::Reverse] = true;  // not in the grid
  choice.onlySelectedRows = true;
  const WordListDbf dbf = wordListDbf(t, choice);
  EXPECT_EQ(dbf.names, (QStringList{"WORD", "n/1000"}));
  EXPECT_EQ(dbf.widths, (QList<int>{64, 16}));
  ASSERT_EQ(dbf.records.size(), 1);
  EXPECT_EQ(dbf.records[0], (QStringList{"a<b", "2.0000"}));
}

}  // namespace
}  // namespace vh::corpus
