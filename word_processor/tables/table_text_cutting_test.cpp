// Lines cut into table cells, the .tbl table text files and the grid
// editor's numbers.

#include <gtest/gtest.h>

#include "word_processor/tables/table_text_cutting.h"

namespace vh::scribe {
namespace {

QList<QStringList> cellTexts(const QString &text, const TableCut &cut) {
  QList<QStringList> rows;
  for (const auto &row : cut.rows) {
    QStringList cells;
    for (const TextSpan &s : row) cells << text.mid(s.start, s.end - s.start);
    rows << cells;
  }
  return rows;
}

using Rows = QList<QStringList>;

TEST(TableTextCutting, TheFirstLineWithCharactersSuggestsTheShape) {
  struct Case {
    QString text;
    bool horizontal;
    int columns;
  } cases[] = {
      {QStringLiteral("a\tb\tc\r\nd"), true, 3},
      {QStringLiteral("\r\n\r\na\t\t\tb\r\n"), true, 2},
      {QStringLiteral("one\r\ntwo\tthree"), false, 0},
      {QString(), false, 0},
      {QStringLiteral("\ta"), true, 2},
  };
  for (const Case &c : cases) {
    const TableTextShape shape = analyseTableText(c.text);
    EXPECT_EQ(shape.horizontal, c.horizontal) << c.text.toStdString();
    EXPECT_EQ(shape.columns, c.columns) << c.text.toStdString();
  }
}

TEST(TableTextCutting, TabbedLinesGiveOneRowEachAndTabRunsSeparateOnce) {
  struct Case {
    QString text;
    Rows rows;
  } cases[] = {
      {QStringLiteral("a\tb\tc\r\nd\te\tf\r\n"), {{"a", "b", "c"}, {"d", "e", "f"}}},
      {QStringLiteral("a\t\tb"), {{"a", "b"}}},
      // A short line leaves its cells empty; the next line starts a row.
      {QStringLiteral("a\tb\tc\r\nd\r\ne\tf\tg"), {{"a", "b", "c"}, {"d", "", ""}, {"e", "f", "g"}}},
      // The last line without a line end is taken.
      {QStringLiteral("a\tb\r\nc\td"), {{"a", "b"}, {"c", "d"}}},
      // The per mille sign is text, not the end of a row.
      {QStringLiteral("5\u2030\tx\r\n"), {{"5\u2030", "x"}}},
      // A line with more cells than the first widens the table.
      {QStringLiteral("a\tb\r\nc\td\te\r\n"), {{"a", "b", ""}, {"c", "d", "e"}}},
      // A document's paragraph ends are line ends too.
      {QStringLiteral("a\tb\u2029c\td"), {{"a", "b"}, {"c", "d"}}},
  };
  for (const Case &c : cases) {
    const TableCut cut = cutHorizontal(c.text);
    EXPECT_FALSE(cut.tooWide());
    EXPECT_EQ(cellTexts(c.text, cut), c.rows) << c.text.toStdString();
  }
}

TEST(TableTextCutting, OneCellALineFillsRowsOfTheChosenColumns) {
  const QString text = QStringLiteral("1\r\n2\r\n3\r\n4\r\n5");
  const TableCut cut = cutVertical(text, 2);
  EXPECT_EQ(cellTexts(text, cut), (Rows{{"1", "2"}, {"3", "4"}, {"5", ""}}));
  EXPECT_EQ(cutVertical(QString(), 3).rows.size(), 0);
}

TEST(TableTextCutting, ALineOfMoreCellsThanATableHoldsIsNamed) {
  QStringList fields;
  for (int i = 1; i <= 100; ++i) fields << QString::number(i);
  const QString text = QStringLiteral("a\tb\r\n") + fields.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
  const TableCut cut = cutHorizontal(text);
  EXPECT_TRUE(cut.tooWide());
  EXPECT_EQ(cut.widestLine, 2);
  EXPECT_EQ(cut.widestCells, 100);
  EXPECT_TRUE(tooWideMessage(cut).contains(QStringLiteral("Line 2 holds 100 cells")));
  // No tabs at all: one column.
  EXPECT_EQ(cutHorizontal(QStringLiteral("plain\r\nlines")).columns, 1);
}

TEST(TableTextCutting, CellValuesAndNumbers) {
  struct Case {
    QString cell;
    double value;
    bool number;
  } cases[] = {
      {QStringLiteral("12.5%"), 12.5, true}, {QStringLiteral("3 apples"), 3, true},
      {QStringLiteral("0"), 0, false},       {QStringLiteral("-4"), -4, false},
      {QStringLiteral("word"), 0, false},    {QStringLiteral("  7,5"), 7, true},
  };
  for (const Case &c : cases) {
    EXPECT_DOUBLE_EQ(cellValue(c.cell), c.value) << c.cell.toStdString();
    EXPECT_EQ(cellIsNumber(c.cell), c.number) << c.cell.toStdString();
  }
  EXPECT_EQ(gridNumberText(6), QStringLiteral("6"));
  EXPECT_EQ(gridNumberText(1.5), QStringLiteral("1.5"));
  EXPECT_EQ(gridNumberText(1234567.12345), QStringLiteral("1,234,567.1235"));
}

TEST(TableTextCutting, NumbersSortByValueAheadOfTexts) {
  QStringList cells = {QStringLiteral("pear"), QStringLiteral("10 kg"), QStringLiteral("9"), QStringLiteral("Apple"),
                       QStringLiteral("2.5%")};
  std::stable_sort(cells.begin(), cells.end(), cellSortsBefore);
  EXPECT_EQ(cells, (QStringList{"2.5%", "9", "10 kg", "Apple", "pear"}));
}

TEST(TableTextFiles, CellsHoldingTheSeparatorAreQuotedAndReadBack) {
  const Rows rows = {{"a", "b,c", "say \"hi\""}, {"two\r\nlines", ""}, {""}, {"x", "y"}};
  for (QChar sep : {QLatin1Char(','), QLatin1Char('\t')}) {
    const QString file = tableTextFile(rows, sep);
    const TableTextRead read = readTableTextFile(file, sep);
    EXPECT_EQ(read.rows, rows);
    EXPECT_EQ(read.columns, 3);
    EXPECT_EQ(read.unclosedLine, 0);
  }
  EXPECT_EQ(tableTextFile({{"a", "b,c"}}, QLatin1Char(',')), QStringLiteral("a,\"b,c\"\r\n"));
}

TEST(TableTextFiles, RaggedAndOldFilesRead) {
  struct Case {
    QString text;
    Rows rows;
    int unclosed;
  } cases[] = {
      // The last character of a line belongs to its last cell.
      {QStringLiteral("a,b,\r\n"), {{"a", "b,"}}, 0},
      {QStringLiteral("a,b\r\n\r\nc\r\nd,e,f"), {{"a", "b"}, {"c"}, {"d", "e", "f"}}, 0},
      {QStringLiteral("a,\"open\r\nb,c"), {{"a", "\"open"}, {"b", "c"}}, 1},
      {QString(), {}, 0},
  };
  for (const Case &c : cases) {
    const TableTextRead read = readTableTextFile(c.text, QLatin1Char(','));
    EXPECT_EQ(read.rows, c.rows) << c.text.toStdString();
    EXPECT_EQ(read.unclosedLine, c.unclosed) << c.text.toStdString();
  }
}

}  // namespace
}  // namespace vh::scribe
