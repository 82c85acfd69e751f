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

}  // namespace
}  // namespace vh
