#include "common/text_windows/new_table_rule.h"

#include <QPalette>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "common/platform/documents/rtf_tables.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

namespace {

// The cell changes laid out once, at the end.
class UpdateRun {
 public:
  explicit UpdateRun(TextControl *control) : control_(control) { control_->beginTableUpdate(); }
  ~UpdateRun() { control_->endTableUpdate(); }
  UpdateRun(const UpdateRun &) = delete;
  UpdateRun &operator=(const UpdateRun &) = delete;

 private:
  TextControl *control_;
};

void sayInsideTable() {
  msgBox(QStringLiteral("The text cursor is currently inside a table.\r\nMove it outside and try again."),
         mb::OkOnly | mb::Exclamation);
}

}  // namespace

int InsertLaidOutTable(TextControl *t, const NewTableLayout &l) {
  if (!t) return 0;
  if (t->tableAtInputPos() != 0 || t->tableFromSelection() != 0) {
    sayInsideTable();
    return 0;
  }
  // The table never starts the text.
  const bool linesBefore = t->selStart() == 0;
  if (linesBefore) {
    // Text selected from the start stays behind the table: the lines go
    // in before it, never over it.
    t->setSelStart(0);
    t->setSelText(QStringLiteral("\r\n\r\n"));
    t->setSelStart(2);
  }
  const int id = t->tableInsert(l.rows, l.columns, -1);
  if (id <= 0) {
    // No table: the text stays as it was, without the lines made for it.
    if (linesBefore) {
      t->setSelStart(0);
      t->setSelLength(4);
      t->setSelText(QString());
    }
    if (t->tableAtInputPos() != 0)
      sayInsideTable();
    else
      msgBox(QStringLiteral("A table of %1 rows and %2 columns cannot be made.").arg(l.rows).arg(l.columns),
             mb::OkOnly | mb::Exclamation);
    return 0;
  }
  {
    UpdateRun run(t);
    for (int r = 1; r <= l.rows; ++r)
      for (int c = 1; c <= l.columns; ++c) {
        t->setTableCellAttribute(id, r, c, rtf::CellWidth, l.cellWidth);
        t->setTableCellAttribute(id, r, c, rtf::CellPosition, int(l.leftMargin + qint64(l.cellWidth) * (c - 1)));
      }
    const int tableRows = t->tableRows(id), tableColumns = t->tableColumns(id);
    for (int r = 1; r <= tableRows; ++r)
      for (int c = 1; c <= tableColumns; ++c) t->setTableCellAttribute(id, r, c, rtf::CellBorder, l.borderWidth);
    for (int r = 1; r <= tableRows; ++r)
      for (int c = 1; c <= tableColumns; ++c) {
        t->setTableCellAttribute(id, r, c, rtf::CellGapLeft, l.textOffset);
        t->setTableCellAttribute(id, r, c, rtf::CellGapRight, l.textOffset);
      }
    if (l.alternateLines) {
      const int back = int(colourValue(t->editor()->palette().color(QPalette::Base)));
      const int d = l.firstLineColoured ? 1 : 0;
      for (int r = 1; r <= l.rows; ++r)
        for (int c = 1; c <= l.columns; ++c)
          t->setTableCellAttribute(id, r, c, rtf::CellBackground, (r + d) % 2 == 1 ? back : int(l.alternateColour));
    }
    if (l.firstLineColoured)
      for (int c = 1; c <= l.columns; ++c)
        t->setTableCellAttribute(id, 1, c, rtf::CellBackground, int(l.firstLineBack));
  }
  if (l.firstLineColoured && l.firstLineFore >= 0) {
    // The first row's text, typed later too, in its own colour.
    QTextCharFormat ink;
    ink.setForeground(colourFromValue(l.firstLineFore));
    for (int c = 1; c <= l.columns; ++c) {
      t->setSelStart(t->tableCellStart(id, 1, c) - 1);
      QTextCursor cell = t->editor()->textCursor();
      cell.mergeBlockCharFormat(ink);
    }
  }
  t->setSelStart(t->tableCellStart(id, 1, 1) - 1);
  return id;
}

}  // namespace vh
