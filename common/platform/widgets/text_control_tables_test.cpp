// The control's tables: insertion and its refusals, cell values by
// number, rows and columns added and removed, the caret's cell, and a
// table saved as RTF and read back with every cell value.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>

#include "common/platform/documents/rtf_tables.h"
#include "common/platform/widgets/text_control.h"

namespace vh {
namespace {

using rtf::CellBackground;
using rtf::CellBorder;
using rtf::CellGapBottom;
using rtf::CellGapLeft;
using rtf::CellGapRight;
using rtf::CellGapTop;
using rtf::CellPosition;
using rtf::CellWidth;

// A table of rows x columns in "ab|cd", cells widths 1800 from 200.
int tableInText(TextControl &t, int rows, int columns) {
  t.setText(QStringLiteral("abcd"));
  const int id = t.tableInsert(rows, columns, 2);
  EXPECT_GT(id, 0);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c) {
      t.setTableCellAttribute(id, r, c, CellWidth, 1800);
      t.setTableCellAttribute(id, r, c, CellPosition, 200 + 1800 * (c - 1));
    }
  return id;
}

TEST(TextControlTables, InsertGivesAnIdentifierAndRefusesInsideATableOrWithoutRowsOrColumns) {
  TextControl t;
  t.setText(QStringLiteral("abcd"));
  const int id = t.tableInsert(2, 3, 2);
  ASSERT_GT(id, 0);
  EXPECT_EQ(t.tableRows(id), 2);
  EXPECT_EQ(t.tableColumns(id), 3);
  // The caret is in the first cell: the table there is this one.
  EXPECT_EQ(t.tableAtInputPos(), id);
  EXPECT_EQ(t.tableRowAtInputPos(), 1);
  EXPECT_EQ(t.tableColAtInputPos(), 1);
  EXPECT_EQ(t.tableInsert(2, 2), 0) << "inside a table";
  t.setSelStart(0);
  EXPECT_EQ(t.tableAtInputPos(), 0);
  EXPECT_EQ(t.tableInsert(0, 2), 0);
  EXPECT_EQ(t.tableInsert(2, 0), 0);
  EXPECT_EQ(t.tableInsert(1, 64), 0);
  // The text around the table stays: "ab", six cells, "cd".
  EXPECT_EQ(t.text(), QStringLiteral("ab\r\n\r\n\r\n\r\n\r\n\r\n\r\ncd"));
  const int second = t.tableInsert(1, 1, 0);
  EXPECT_GT(second, 0);
  EXPECT_NE(second, id);
  EXPECT_EQ(t.tableRows(id), 2) << "identifiers stay when tables come before";
  EXPECT_EQ(t.tableRows(99), 0);
}

TEST(TextControlTables, CellValuesByNumberAndTheLayoutFollowsTheFirstRow) {
  TextControl t;
  const int id = tableInText(t, 2, 5);
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(t.tableCellAttribute(id, 2, c, CellPosition), 200 + 1800 * (c - 1));
  EXPECT_TRUE(t.setTableCellAttribute(id, 1, 2, CellBorder, 15));
  EXPECT_TRUE(t.setTableCellAttribute(id, 1, 2, CellGapLeft, 60));
  EXPECT_TRUE(t.setTableCellAttribute(id, 1, 2, CellGapTop, 30));
  EXPECT_TRUE(t.setTableCellAttribute(id, 1, 2, CellGapRight, 90));
  EXPECT_TRUE(t.setTableCellAttribute(id, 1, 2, CellGapBottom, 45));
  EXPECT_TRUE(t.setTableCellAttribute(id, 1, 2, CellBackground, 0x00C0FF));
  EXPECT_EQ(t.tableCellAttribute(id, 1, 2, CellBorder), 15);
  EXPECT_EQ(t.tableCellAttribute(id, 1, 2, CellGapLeft), 60);
  EXPECT_EQ(t.tableCellAttribute(id, 1, 2, CellGapTop), 30);
  EXPECT_EQ(t.tableCellAttribute(id, 1, 2, CellGapRight), 90);
  EXPECT_EQ(t.tableCellAttribute(id, 1, 2, CellGapBottom), 45);
  EXPECT_EQ(t.tableCellAttribute(id, 1, 2, CellBackground), 0x00C0FF);
  EXPECT_EQ(t.tableCellAttribute(id, 1, 6, CellWidth), -1);
  EXPECT_FALSE(t.setTableCellAttribute(id, 3, 1, CellWidth, 100));
  EXPECT_FALSE(t.setTableCellAttribute(id, 1, 1, CellWidth, 0));
  // What Qt shows: the first cell's left edge and the widths.
  t.setSelStart(0);
  QTextCursor c(t.document());
  c.setPosition(3);
  const QTextTable *table = c.currentTable();
  ASSERT_NE(table, nullptr);
  EXPECT_DOUBLE_EQ(table->format().leftMargin(), 200 / 15.0);
  ASSERT_EQ(table->format().columnWidthConstraints().size(), 5);
  EXPECT_DOUBLE_EQ(table->format().columnWidthConstraints()[3].rawValue(), 1800 / 15.0);
}

TEST(TextControlTables, CellTextStartAndSelection) {
  TextControl t;
  const int id = tableInText(t, 2, 2);
  EXPECT_TRUE(t.setTableCellText(id, 1, 2, QStringLiteral("x\r\ny")));
  EXPECT_TRUE(t.setTableCellText(id, 2, 1, QStringLiteral("zz")));
  EXPECT_EQ(t.tableCellText(id, 1, 2), QStringLiteral("x\r\ny"));
  // "ab" CR LF, then cell (1,1) empty with its CR LF: cell (1,2) starts at 7.
  EXPECT_EQ(t.tableCellStart(id, 1, 1), 5);
  EXPECT_EQ(t.tableCellStart(id, 1, 2), 7);
  EXPECT_EQ(t.tableCellStart(id, 2, 1), 13);
  EXPECT_EQ(t.tableCellStart(id, 3, 1), 0);
  ASSERT_TRUE(t.tableCellSelect(id, 2, 1));
  EXPECT_EQ(t.selText(), QStringLiteral("zz"));
  EXPECT_EQ(t.tableAtInputPos(), id);
  ASSERT_TRUE(t.tableSelectCells(id, 1, 1, 2, 2));
  // Several cells: no table "at the caret", but one for the selection.
  EXPECT_EQ(t.tableAtInputPos(), 0);
  EXPECT_EQ(t.tableFromSelection(), id);
}

TEST(TextControlTables, RowsAndColumnsComeAndGoWithTheirNeighboursValues) {
  TextControl t;
  const int id = tableInText(t, 2, 3);
  t.setTableCellAttribute(id, 2, 2, CellBorder, 20);
  t.setTableCellAttribute(id, 2, 2, CellBackground, 0x112233);
  t.setSelStart(t.tableCellStart(id, 2, 2) - 1);
  ASSERT_TRUE(t.tableInsertLines(2, 1));
  EXPECT_EQ(t.tableRows(id), 3);
  EXPECT_EQ(t.tableCellAttribute(id, 3, 2, CellBorder), 20);
  EXPECT_EQ(t.tableCellAttribute(id, 3, 2, CellBackground), 0x112233);
  EXPECT_TRUE(t.tableCanInsertColumn());
  ASSERT_TRUE(t.tableInsertColumn(2));  // after column 2
  EXPECT_EQ(t.tableColumns(id), 4);
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(t.tableCellAttribute(id, r, 3, CellPosition), 3800);
    EXPECT_EQ(t.tableCellAttribute(id, r, 3, CellWidth), 1800);
    EXPECT_EQ(t.tableCellAttribute(id, r, 4, CellPosition), 5600) << "the cells after it move right";
  }
  t.setSelStart(t.tableCellStart(id, 1, 1) - 1);
  ASSERT_TRUE(t.tableDeleteColumn());
  EXPECT_EQ(t.tableColumns(id), 3);
  EXPECT_EQ(t.tableCellAttribute(id, 1, 1, CellPosition), 200) << "the table keeps its left edge";
  EXPECT_EQ(t.tableCellAttribute(id, 1, 2, CellPosition), 2000);
  t.setSelStart(t.tableCellStart(id, 2, 1) - 1);
  ASSERT_TRUE(t.tableDeleteLines());
  EXPECT_EQ(t.tableRows(id), 2);
  ASSERT_TRUE(t.tableDelete(id));
  EXPECT_EQ(t.tableRows(id), 0);
  EXPECT_EQ(t.text(), QStringLiteral("abcd")) << "the text it split joins again";
  t.setSelStart(0);
  EXPECT_FALSE(t.tableInsertColumn(1));
  EXPECT_FALSE(t.tableDeleteColumn());
  EXPECT_FALSE(t.tableInsertLines(2, 1));
}

TEST(TextControlTables, ARunOfCellChangesIsOneStepToUndoAndNests) {
  TextControl t;
  const int id = tableInText(t, 3, 3);
  const QString text = t.text();
  t.beginTableUpdate();
  t.beginTableUpdate();
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) t.setTableCellAttribute(id, r, c, CellBorder, 5);
  t.endTableUpdate();
  t.setTableCellAttribute(id, 1, 1, CellWidth, 1000);
  EXPECT_EQ(t.tableCellAttribute(id, 1, 2, CellPosition), 1200) << "values read true inside the run";
  t.endTableUpdate();
  t.endTableUpdate();  // one end too many does nothing
  EXPECT_EQ(t.tableCellAttribute(id, 3, 3, CellBorder), 5);
  EXPECT_EQ(t.text(), text);
  t.undo();
  EXPECT_EQ(t.tableCellAttribute(id, 3, 3, CellBorder), 0);
  EXPECT_EQ(t.tableCellAttribute(id, 1, 1, CellWidth), 1800);
}

TEST(TextControlTables, GridlinesAreAViewSettingNotAChange) {
  TextControl t;
  tableInText(t, 1, 2);
  t.setDataChanged(false);
  t.setTableGridlines(true);
  EXPECT_TRUE(t.tableGridlines());
  EXPECT_FALSE(t.dataChanged());
  t.resize(400, 300);
  t.show();
  t.editor()->viewport()->repaint();  // the lines are drawn without complaint
  t.setTableGridlines(false);
  EXPECT_FALSE(t.tableGridlines());
}

TEST(TextControlTables, SavedAsRtfAndReadBackWithEveryCellValue) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("t.rtf"));
  TextControl t;
  const int id = tableInText(t, 3, 3);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) {
      t.setTableCellAttribute(id, r, c, CellBorder, 10 + c);
      t.setTableCellAttribute(id, r, c, CellGapLeft, 40 + r);
      t.setTableCellAttribute(id, r, c, CellGapRight, 70);
      t.setTableCellAttribute(id, r, c, CellGapTop, 5);
      t.setTableCellAttribute(id, r, c, CellGapBottom, 6);
      t.setTableCellText(id, r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
    }
  t.setTableCellAttribute(id, 2, 3, CellBackground, 0x00FF00);
  ASSERT_TRUE(t.save(file, textformat::Rtf));
  TextControl back;
  ASSERT_TRUE(back.load(file, textformat::Rtf));
  back.setSelStart(back.text().indexOf(QStringLiteral("r1c1")));
  const int again = back.tableAtInputPos();
  ASSERT_GT(again, 0);
  ASSERT_EQ(back.tableRows(again), 3);
  ASSERT_EQ(back.tableColumns(again), 3);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) {
      SCOPED_TRACE(testing::Message() << r << "," << c);
      for (int a : {0, 1, 2, 9, 10, 11, 12})
        EXPECT_EQ(back.tableCellAttribute(again, r, c, a), t.tableCellAttribute(id, r, c, a)) << "attribute " << a;
      EXPECT_EQ(back.tableCellText(again, r, c), QStringLiteral("r%1c%2").arg(r).arg(c));
    }
  EXPECT_EQ(back.tableCellAttribute(again, 2, 3, CellBackground), 0x00FF00);
  EXPECT_EQ(back.text(), t.text());
}

}  // namespace
}  // namespace vh
