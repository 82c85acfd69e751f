#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

#include "common/format_dialogs/symbol_tables.h"

namespace vh {
namespace {

// "x" then a table of 3 rows and 4 columns whose cells hold "r<row>c<col>",
// then "tail".
struct TableDocument {
  QTextDocument doc;
  QTextTable *table;
  TableDocument() {
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("x"));
    table = c.insertTable(3, 4);
    for (int r = 0; r < 3; ++r)
      for (int col = 0; col < 4; ++col)
        table->cellAt(r, col).firstCursorPosition().insertText(QStringLiteral("r%1c%2").arg(r).arg(col));
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral("tail"));
  }
  int cellStart(int r, int col) const { return table->cellAt(r, col).firstCursorPosition().position(); }
  QString textOf(SymbolCellRange range) {
    QTextCursor c(&doc);
    c.setPosition(range.start);
    c.setPosition(range.end, QTextCursor::KeepAnchor);
    return c.selectedText();
  }
};

TEST(SymbolCellTest, ACellIsTakenWholeFromAnyPlaceInIt) {
  TableDocument t;
  for (int offset : {0, 2, 4}) EXPECT_EQ(t.textOf(symbolCellAt(&t.doc, t.cellStart(1, 2) + offset)), QStringLiteral("r1c2"));
}

TEST(SymbolCellTest, OutsideATableOneCharacterAndNothingAtTheEnd) {
  TableDocument t;
  EXPECT_EQ(t.textOf(symbolCellAt(&t.doc, 0)), QStringLiteral("x"));
  const int end = t.doc.characterCount() - 1;
  const SymbolCellRange last = symbolCellAt(&t.doc, end);
  EXPECT_EQ(last.start, last.end);
  // A position past the end is taken as the end, not a crash.
  EXPECT_EQ(symbolCellAt(&t.doc, end + 50).start, end);
}

TEST(SymbolCellTest, MovesGoToTheEndsOfTheRowAndColumn) {
  TableDocument t;
  const int from = t.cellStart(1, 2) + 1;
  struct Case {
    SymbolCellMove move;
    int row, column;
  } cases[] = {{SymbolCellMove::RowStart, 1, 0},
               {SymbolCellMove::RowEnd, 1, 3},
               {SymbolCellMove::ColumnTop, 0, 2},
               {SymbolCellMove::ColumnBottom, 2, 2}};
  for (const Case &c : cases) EXPECT_EQ(symbolCellMoveTarget(&t.doc, from, c.move), t.cellStart(c.row, c.column));
  // Outside a table the caret stays.
  EXPECT_EQ(symbolCellMoveTarget(&t.doc, 0, SymbolCellMove::RowEnd), 0);
}

}  // namespace
}  // namespace vh
