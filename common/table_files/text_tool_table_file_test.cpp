#include <gtest/gtest.h>

#include "common/table_files/table_file.h"

namespace vh {
namespace {

const QByteArray kHead =
    ";\r\n; Values for colour, font type, font size, cell height, cell width\r\n;\r\n"
    "!12632256\r\n!Cambria\r\n!11\r\n!240\r\n!1200\r\n;\r\n; Column names\r\n;\r\n";
const QByteArray kData = ";\r\n; File data\r\n;\r\n";
const QByteArray kTrailer = ";\r\n; End of File: /t/a.tbx\r\n;\r\n";

TextToolTable twoByTwo() {
  TextToolTable t;
  t.header = {12632256, QStringLiteral("Cambria"), 11, 240, 1200};
  t.titles = {QStringLiteral("Word"), QStringLiteral("Note")};
  t.rows = {{QStringLiteral("alpha"), QStringLiteral("two\r\nlines")}, {QString(), QStringLiteral("b")}};
  return t;
}

TEST(TextToolTableFile, WrittenLayoutByteForByte) {
  const TableFileWriteResult w = writeTextToolTableFile(twoByTwo(), QStringLiteral("/t/a.tbx"));
  EXPECT_EQ(w.bytes, kHead + "!Word\r\n!Note\r\n" + kData +
                         "@row_1\r\n@col_1\r\nalpha\r\n@col_2\r\ntwo\r\nlines\r\n"
                         "@row_2\r\n@col_1\r\n\r\n@col_2\r\nb\r\n" +
                         kTrailer);
  EXPECT_TRUE(w.changedCells.isEmpty());
}

TEST(TextToolTableFile, WrittenAndReadAgainIsTheSameTable) {
  const TextToolTable t = twoByTwo();
  const TextToolTableReadResult r = readTextToolTableFile(writeTextToolTableFile(t, QStringLiteral("/t/a.tbx")).bytes);
  EXPECT_TRUE(r.looksLikeTable);
  EXPECT_FALSE(r.passedOverText);
  EXPECT_EQ(r.table, t);
}

TEST(TextToolTableFile, SeventeenTitlesTakeNothing) {
  QByteArray titles;
  for (int i = 1; i <= 17; ++i) titles += "!T" + QByteArray::number(i) + "\r\n";
  const TextToolTableReadResult r = readTextToolTableFile(kHead + titles + kData + "@row_1\r\n@col_1\r\nx\r\n" + kTrailer);
  EXPECT_TRUE(r.tooManyColumns);
  EXPECT_TRUE(r.table.titles.isEmpty());
  EXPECT_TRUE(r.table.rows.empty());
  EXPECT_EQ(textToolTableColumnLimitText(), QStringLiteral("Numbers of columns in this table exceeds the maximum of  16"));

  QByteArray sixteen;
  for (int i = 1; i <= 16; ++i) sixteen += "!T" + QByteArray::number(i) + "\r\n";
  const TextToolTableReadResult ok = readTextToolTableFile(kHead + sixteen + kData + kTrailer);
  EXPECT_FALSE(ok.tooManyColumns);
  EXPECT_EQ(ok.table.titles.size(), 16);
}

TEST(TextToolTableFile, CellLinesThatLookLikeMarkersAreKept) {
  // A file of another writer: a cell line beginning ";" or "!" is the
  // cell's own text, not a comment or a further title.
  const QByteArray file = kHead + "!Word\r\n" + kData + "@row_1\r\n@col_1\r\n!bang\r\n; semi\r\nlast\r\n" + kTrailer;
  const TextToolTableReadResult r = readTextToolTableFile(file);
  ASSERT_EQ(r.table.titles, QStringList{QStringLiteral("Word")});
  ASSERT_EQ(r.table.rows.size(), 1u);
  EXPECT_EQ(r.table.rows[0][0], QStringLiteral("!bang\r\n; semi\r\nlast"));

  // Written, the ";" line gets its blank so that no reader takes it for a
  // comment; the cell is named.
  const TableFileWriteResult w = writeTextToolTableFile(r.table, QStringLiteral("/t/a.tbx"));
  ASSERT_EQ(w.changedCells.size(), 1);
  EXPECT_EQ(w.changedCells[0].row, 1);
  EXPECT_EQ(w.changedCells[0].column, 1);
  EXPECT_EQ(readTextToolTableFile(w.bytes).table.rows[0][0], QStringLiteral("!bang\r\n ; semi\r\nlast"));
}

TEST(TextToolTableFile, LastCellEndingInSemicolonLinesKeepsThemThroughTheWriter) {
  TextToolTable t = twoByTwo();
  t.rows.back().back() = QStringLiteral("x\r\n;\r\n@row_9");
  const TableFileWriteResult w = writeTextToolTableFile(t, QStringLiteral("/t/a.tbx"));
  const TextToolTableReadResult r = readTextToolTableFile(w.bytes);
  ASSERT_EQ(r.table.rows.size(), 2u);
  EXPECT_EQ(r.table.rows[1][1], QStringLiteral("x\r\n ;\r\n @row_9"));
}

TEST(TextToolTableFile, NoHeaderIsNoTable) {
  struct Case {
    const char *name;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"plain text", "just some words\r\nand more\r\n"},
      {"header without marks", ";\r\n16777215\r\nArial\r\n10\r\n1\r\n1\r\n!Word\r\n"},
      {"header, no titles", kHead + kData + kTrailer},
      {"dBASE bytes", QByteArray("\x03\x7c\x0c\x14\x02\x00\x00\x00\x41\x00", 10)},
  };
  for (const Case &c : cases) EXPECT_FALSE(readTextToolTableFile(c.bytes).looksLikeTable) << c.name;
}

TEST(TextToolTableFile, RowsOfDeletedCellsAreLeftOut) {
  TextToolTable t = twoByTwo();
  t.rows.insert(t.rows.begin() + 1, QStringList{QStringLiteral("- - -"), QStringLiteral("- - -")});
  const TextToolTableReadResult r = readTextToolTableFile(writeTextToolTableFile(t, QStringLiteral("/t/a.tbx")).bytes);
  EXPECT_EQ(r.table, twoByTwo());
}

TEST(TextToolTableFile, TextBeyondTheLastColumnIsPassedOverAndSaid) {
  const QByteArray file = kHead + "!Word\r\n" + kData + "@row_1\r\n@col_1\r\na\r\n@col_2\r\nlost\r\n" + kTrailer;
  const TextToolTableReadResult r = readTextToolTableFile(file);
  EXPECT_TRUE(r.passedOverText);
  EXPECT_EQ(r.table.rows[0], QStringList{QStringLiteral("a")});
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

TEST(TextToolTableFile, TwoEncodingsOrKindsOfLineEndAreSaid) {
  const QByteArray head = ";\r\n!0\r\n!Arial\r\n!10\r\n!240\r\n!1200\r\n!Word\r\n@row_1\r\n@col_1\r\n";
  const struct {
    QByteArray cell;
    bool mixed;
  } cases[] = {
      {"M\xC3\xBCller\r\n", false},              // UTF-8 alone
      {"M\xFCller\r\n", false},                   // Windows-1252 alone
      {"M\xC3\xBCller\r\nM\xFCller\r\n", true},  // both
      {"one\ntwo\r\n", true},
      {"one\rtwo\r\n", true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.cell.toStdString());
    const TextToolTableReadResult r = readTextToolTableFile(head + c.cell);
    EXPECT_TRUE(r.looksLikeTable);
    EXPECT_EQ(r.mixedForm, c.mixed);
  }
  QByteArray lf = head + "one\r\n";
  lf.replace("\r\n", "\n");
  EXPECT_FALSE(readTextToolTableFile(lf).mixedForm);
}

TEST(TextToolTableFile, FindGoesOnInTheNextRowFromTheFirstColumn) {
  TextToolTable t;
  t.titles = {QStringLiteral("A"), QStringLiteral("B")};
  t.rows = {{QStringLiteral("x"), QStringLiteral("Key here")}, {QStringLiteral("a KEY"), QString()}};
  int r = -1, c = -1, at = -1;
  ASSERT_TRUE(findInTextToolTable(t, 0, -1, QStringLiteral("key"), &r, &c, &at));
  EXPECT_EQ(r, 0);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(at, 0);
  // From the last column of the row the search goes on at column 0 below.
  ASSERT_TRUE(findInTextToolTable(t, 0, 1, QStringLiteral("key"), &r, &c, &at));
  EXPECT_EQ(r, 1);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(at, 2);
  EXPECT_FALSE(findInTextToolTable(t, 1, 0, QStringLiteral("key"), &r, &c, &at));
  EXPECT_FALSE(findInTextToolTable(t, 0, -1, QString(), &r, &c, &at));
}

}  // namespace
}  // namespace vh
