#include "common/table_files/table_text.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/widgets/grid.h"

namespace vh {
namespace {

// A text long enough to be read in parts gives what the same lines give
// read one at a time: rows in order, the cut lines by their number in the
// whole text, every NUL counted, a CR alone kept in its field.
TEST(TabbedText, ALongTextReadInPartsGivesEveryLineInItsPlace) {
  constexpr int kLines = 60000;
  QString text;
  QList<qint64> cut;
  qint64 nuls = 0;
  for (int line = 1; line <= kLines; ++line) {
    QString fields = QStringLiteral("r%1 some words\tsecond %1\tthird").arg(line);
    if (line % 997 == 0) {
      fields += QStringLiteral("\tfourth\tfifth");  // past three columns
      cut << line;
    }
    if (line % 1009 == 0) {
      fields.insert(2, QChar(0));
      ++nuls;
    }
    if (line % 503 == 0) fields += QStringLiteral("\rinside");
    text += fields + (line % 2 ? QStringLiteral("\r\n") : QStringLiteral("\n"));
  }
  text.chop(1);  // the last line without its end
  ASSERT_GT(text.size(), 1 << 21);
  const TabbedTable t = parseTabbedText(text, 3);
  ASSERT_EQ(t.rows.size(), kLines);
  EXPECT_EQ(t.columns, 3);
  EXPECT_EQ(t.cutLines, cut);
  EXPECT_EQ(t.nulCount, nuls);
  for (int line = 1; line <= kLines; ++line) {
    const QStringList &row = t.rows[line - 1];
    ASSERT_EQ(row.size(), 3) << line;
    EXPECT_EQ(row[0], QStringLiteral("r%1 some words").arg(line)) << line;
    EXPECT_EQ(row[1], QStringLiteral("second %1").arg(line)) << line;
    QString third = QStringLiteral("third");
    if (line % 503 == 0 && line % 997 != 0) third += QStringLiteral("\rinside");
    EXPECT_EQ(row[2], third) << line;
  }
}

TEST(TabbedText, ShortTextsKeepTheirRules) {
  struct Case {
    const char *name;
    QString text;
    int rows;
    int columns;
    QStringList lastRow;
  };
  const Case cases[] = {
      {"two lines without a final LF", QStringLiteral("a\tb\nc\td"), 2, 2, {"c", "d"}},
      {"two lines with a final LF", QStringLiteral("a\tb\nc\td\n"), 2, 2, {"c", "d"}},
      {"CR LF ends a line", QStringLiteral("a\tb\r\nc\td\r\n"), 2, 2, {"c", "d"}},
      {"a ragged last line is filled", QStringLiteral("a\tb\tc\nd"), 2, 3, {"d", "", ""}},
      {"an empty text is one empty row", QString(), 1, 1, {""}},
      {"a NUL is left out", QStringLiteral("a") + QChar(0) + QStringLiteral("b"), 1, 1, {"ab"}},
  };
  for (const Case &c : cases) {
    const TabbedTable t = parseTabbedText(c.text, 24);
    EXPECT_EQ(t.rows.size(), c.rows) << c.name;
    EXPECT_EQ(t.columns, c.columns) << c.name;
    if (!t.rows.isEmpty()) {
      EXPECT_EQ(t.rows.last(), c.lastRow) << c.name;
    }
  }
}

// Cells a spreadsheet copied in quotes (it quotes a cell that holds a TAB,
// a line break or a quote, and doubles the quotes inside) come whole, one
// cell each; quotes that hide none of these, or that are not closed right
// before the field's end, are the field's own text.
TEST(TabbedText, QuotedSpreadsheetCellsComeWhole) {
  const QString q = QStringLiteral("\"");
  struct Case {
    const char *name;
    QString text;
    QList<QStringList> rows;
  };
  const Case cases[] = {
      {"a TAB inside", q + "a\tb" + q + "\tc\n", {{"a\tb", "c"}}},
      {"a line break inside", q + "zwei\nZeilen" + q + "\tx\r\ny\tz", {{"zwei\nZeilen", "x"}, {"y", "z"}}},
      {"CR LF inside", QStringLiteral("x\t") + q + "a\r\nb" + q + "\r\n", {{"x", "a\r\nb"}}},
      {"doubled quotes", q + "say " + q + q + "hi" + q + q + q + "\tÄpfel Жук", {{"say \"hi\"", "Äpfel Жук"}}},
      {"a quoted quote alone", q + q + q + q + "\t-", {{q, "-"}}},
      {"quotes typed by hand stay", q + "Zitat" + q + "\t" + q + q, {{q + "Zitat" + q, q + q}}},
      {"not closed before the field's end", q + "a\tb" + q + " more\tc", {{q + "a", "b" + q + " more", "c"}}},
      {"never closed", q + "a\tb\nc", {{q + "a", "b"}, {"c", ""}}},
      {"a quote inside a field opens nothing", QStringLiteral("a") + q + "b\tc" + q, {{"a" + q + "b", "c" + q}}},
      {"a quoted cell at the end of the text", QStringLiteral("k\t") + q + "1\n2" + q, {{"k", "1\n2"}}},
      {"a NUL inside is left out", q + "a" + QChar(0) + "\nb" + q, {{"a\nb"}}},
  };
  for (const Case &c : cases) {
    const TabbedTable t = parseTabbedText(c.text, 24, TabbedQuotes::SpreadsheetCells);
    EXPECT_EQ(t.rows, c.rows) << c.name;
    EXPECT_EQ(t.columns, c.rows.value(0).size()) << c.name;
  }
  // Read as text, the same quotes split nothing differently.
  EXPECT_EQ(parseTabbedText(q + "a\tb" + q, 24).rows, (QList<QStringList>{{q + "a", "b" + q}}));
  // Past the last column a quoted cell is cut whole: its TABs and line
  // breaks make neither columns nor rows.
  const TabbedTable cut = parseTabbedText(QStringLiteral("a\tb\t") + q + "c\td\ne" + q + "\nf", 2,
                                          TabbedQuotes::SpreadsheetCells);
  EXPECT_EQ(cut.rows, (QList<QStringList>{{"a", "b"}, {"f", ""}}));
  EXPECT_EQ(cut.cutLines, (QList<qint64>{1}));
}

// A long text with quoted cells is read whole, not in parts split at line
// ends that stand inside a cell.
TEST(TabbedText, ALongTextWithQuotedCellsKeepsTheirLineBreaks) {
  constexpr int kLines = 40000;
  QString text;
  for (int line = 1; line <= kLines; ++line)
    text += QStringLiteral("r%1\t\"first\nsecond %1\"\tend\n").arg(line);
  ASSERT_GT(text.size(), 1 << 20);
  const TabbedTable t = parseTabbedText(text, 24, TabbedQuotes::SpreadsheetCells);
  ASSERT_EQ(t.rows.size(), kLines);
  EXPECT_EQ(t.columns, 3);
  for (int line = 1; line <= kLines; line += 997)
    EXPECT_EQ(t.rows[line - 1], (QStringList{QStringLiteral("r%1").arg(line),
                                             QStringLiteral("first\nsecond %1").arg(line), QStringLiteral("end")}))
        << line;
}

// A sheet holds 1,048,576 rows, the title row among them: a table that
// fills it exactly is whole, one row more is told as cut, and the rows
// counted as written are those the sheet holds.
TEST(TableSheet, RowsPastTheSheetsLastAreToldAndNotCounted) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    int dataRows;
    bool cut;
  } cases[] = {{3, false}, {kXlsxMaxRows - 1, false}, {kXlsxMaxRows, true}};
  for (const auto &c : cases) {
    Grid g;
    g.AddCol();
    g.setRowCount(c.dataRows);
    g.setCellValue(c.dataRows, 1, QStringLiteral("last"));
    QString error;
    int rows = 0;
    TableSheetReport report;
    ASSERT_TRUE(writeTableSheet(g, 0, dir.filePath(QStringLiteral("sheet.xlsx")), &error, &rows, nullptr, &report))
        << error.toStdString();
    EXPECT_EQ(report.rowLimitReached, c.cut) << c.dataRows;
    EXPECT_EQ(rows, std::min(c.dataRows + 1, kXlsxMaxRows)) << c.dataRows;
    EXPECT_EQ(report.cutTexts, 0);
  }
}

}  // namespace
}  // namespace vh
