#include "common/table_files/table_file.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

ReturnsTable sixColumnTable() {
  ReturnsTable t;
  t.fontName = QStringLiteral("Arial");
  t.fontSize = 9.75;
  t.rowHeight = 18;
  for (const char *title : {"Left flank", "Find", "Right flank", "Location", "File name", "Node label"})
    t.columns.push_back({QString::fromLatin1(title), 100});
  return t;
}

TEST(ReturnsTableFile, CellMarkersRunThroughTheFileAndTicksAreKept) {
  ReturnsTable t = sixColumnTable();
  t.rows = {{"a", "b", "c", "1 : 1", "x.txt", "X"}, {"d", "e", "f", "9 : 2", "x.txt", "X"}};
  t.ticks = {true, false};
  const QByteArray bytes = writeReturnsTableFile(t, QStringLiteral(";"));
  EXPECT_TRUE(bytes.contains("!9.75\r\n! 279\r\n"));
  EXPECT_TRUE(bytes.contains("@row_1\r\n?1\r\n\xa7-1\r\n\xa7-1\r\n@col_1\r\na\r\n"));
  EXPECT_TRUE(bytes.contains("@col_6\r\nX\r\n\r\n@row_2\r\n?0\r\n"));
  EXPECT_TRUE(bytes.contains("@col_7\r\nd\r\n"));
  EXPECT_TRUE(bytes.contains("@col_12\r\nX\r\n\r\n"));
  EXPECT_FALSE(bytes.contains("End of File"));

  const ReturnsTableReadResult back = readReturnsTableFile(bytes, QStringLiteral(";"), 256000);
  ASSERT_TRUE(back.rowSeen);
  ASSERT_EQ(back.table.rows.size(), 2);
  EXPECT_EQ(back.table.ticks, (QList<bool>{true, false}));
  EXPECT_EQ(back.table.rows[1][1], QStringLiteral("e\r\n"));
  EXPECT_EQ(back.table.rows[0][5], QStringLiteral("X\r\n"));
  EXPECT_EQ(back.table.fontName, QStringLiteral("Arial"));
  EXPECT_DOUBLE_EQ(back.table.fontSize, 9.75);
  EXPECT_EQ(back.table.columns.size(), 6);
}

TEST(ReturnsTableFile, CellsThatLookLikeRecordsReadBackAsText) {
  ReturnsTable t = sixColumnTable();
  t.rows = {{";comment", "?1", "\u00a7-1", "!bang", "two\nlines", ""}};
  t.ticks = {false};
  const ReturnsTableReadResult back =
      readReturnsTableFile(writeReturnsTableFile(t, QStringLiteral(";")), QStringLiteral(";"), 10);
  ASSERT_EQ(back.table.rows.size(), 1);
  const QStringList &r = back.table.rows[0];
  EXPECT_EQ(r[0], QStringLiteral(";comment\r\n"));
  EXPECT_EQ(r[1], QStringLiteral("?1\r\n"));
  EXPECT_EQ(r[2], QStringLiteral("\u00a7-1\r\n"));
  EXPECT_EQ(r[3], QStringLiteral("!bang\r\n"));
  EXPECT_EQ(r[4], QStringLiteral("two\r\nlines\r\n"));
  EXPECT_EQ(r[5], QString());
  EXPECT_FALSE(back.table.ticks[0]);
}

TEST(ReturnsTableFile, ThreeColumnPairsKeepThreeCells) {
  const QByteArray bytes =
      ";\r\n!255\r\n!Arial\r\n!9\r\n! 279\r\n;\r\n!A\r\n!800\r\n!B\r\n!800\r\n!C\r\n!800\r\n;\r\n"
      "@row_1\r\n?1\r\n\xa7-1\r\n\xa7-1\r\n@col_1\r\na\r\n@col_2\r\nb\r\n@col_3\r\nc\r\n@col_4\r\nd\r\n\r\n";
  const ReturnsTableReadResult back = readReturnsTableFile(bytes, QStringLiteral(";"), 10);
  ASSERT_EQ(back.table.rows.size(), 1);
  EXPECT_EQ(back.table.rows[0], (QStringList{"a\r\n", "b\r\n", "c\r\n"}));
  EXPECT_EQ(back.table.backColour, 255);
}

TEST(ReturnsTableFile, NoTableAndTooManyRows) {
  const ReturnsTableReadResult none = readReturnsTableFile("just\r\nsome\r\ntext\r\nhere\r\nmore\r\n", ";", 10);
  EXPECT_FALSE(none.rowSeen);
  EXPECT_TRUE(none.table.rows.isEmpty());

  QByteArray many = "!1\r\n!A\r\n!9\r\n!1\r\n!A\r\n!8\r\n";
  for (int i = 0; i < 5; ++i) many += "@row\r\n@col\r\nx\r\n";
  const ReturnsTableReadResult cut = readReturnsTableFile(many, ";", 3);
  EXPECT_TRUE(cut.truncated);
  EXPECT_EQ(cut.table.rows.size(), 3);
}

// A file that breaks off is told apart from a whole one wherever the break
// falls; a whole file, as either program writes it, is not.
TEST(ReturnsTableFile, AFileCutShortIsToldWhereverItBreaksOff) {
  ReturnsTable t = sixColumnTable();
  t.rows = {{"a", "b", "c", "1 : 1", "x.txt", "X"}, {"d", "e", "f", "9 : 2", "y.txt", "Two\nlines"}};
  t.ticks = {true, false};
  const QByteArray whole = writeReturnsTableFile(t, QStringLiteral(";"));
  ASSERT_TRUE(whole.endsWith("Two\r\nlines\r\n\r\n"));
  struct Case {
    const char *where;
    qsizetype keep;  // bytes kept from the start
    bool cutShort;
  };
  const qsizetype lastCell = whole.lastIndexOf("@col_12");
  const qsizetype secondRow = whole.indexOf("@row_2");
  const Case cases[] = {
      {"whole", whole.size(), false},
      {"inside the last cell's last line", whole.size() - 4, true},
      {"before the row's closing blank line", whole.size() - 2, true},
      {"after a line of a cell of several", whole.size() - 9, true},
      {"after the last cell marker", lastCell + 9, true},
      {"before the last cell marker", lastCell, true},
      {"inside the second row's marker lines", secondRow + 12, true},
      {"after the first row's blank line", secondRow, false},  // a whole table of one row
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.where);
    const ReturnsTableReadResult back = readReturnsTableFile(whole.left(c.keep), QStringLiteral(";"), 10);
    ASSERT_TRUE(back.rowSeen);
    EXPECT_EQ(back.cutShort, c.cutShort);
  }

  // Saved again by the text database program: its closing comment lines
  // end the file whole and are no part of the last cell.
  TableFile saved;
  for (const char *title : {"Left flank", "Find", "Right flank", "Location", "File name", "Node label"})
    saved.columns.push_back({QString::fromLatin1(title), 100});
  TableFileRow row;
  row.check = 1;
  row.cells = {"a", "b", "c", "1 : 1", "x.txt", ";X"};
  saved.rows.push_back(row);
  const QByteArray cabinet = writeTableFile(saved, QStringLiteral("/t/returns.tbx")).bytes;
  ASSERT_TRUE(cabinet.contains("; End of File: /t/returns.tbx"));
  const ReturnsTableReadResult back = readReturnsTableFile(cabinet, QStringLiteral(";"), 10);
  EXPECT_FALSE(back.cutShort);
  ASSERT_EQ(back.table.rows.size(), 1);
  EXPECT_TRUE(back.table.ticks[0]);
  EXPECT_EQ(back.table.rows[0].value(5).trimmed(), QStringLiteral(";X"));
  // Cut inside its closing lines, the table is still whole.
  EXPECT_FALSE(readReturnsTableFile(cabinet.left(cabinet.size() - 3), QStringLiteral(";"), 10).cutShort);
}

}  // namespace
}  // namespace vh
