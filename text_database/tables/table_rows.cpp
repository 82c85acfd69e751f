// The table window's row commands: ticks, deletion marks and row moves, the
// range window, row styles and colours, the filter by style, the
// background colour, the table font and the row height.

#include <QApplication>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/grid.h"
#include "common/table_files/table_grid_dialogs.h"
#include "text_database/frame/cabinet_frame.h"
#include "text_database/tables/table_dialogs.h"
#include "common/table_files/table_text.h"
#include "text_database/tables/table_window.h"

namespace vh::cabinet {

namespace {

QString bracketed(qint64 n) { return QStringLiteral("[ %1 ]").arg(n); }

}  // namespace

// --- Ticks ---------------------------------------------------------------------

void TableWindow::mnuSelAll_TickBoxes_Clack() {
  const qint64 visible = visibleRowCount(*iGrid1);
  if (msgBox(QStringLiteral("Tick the boxes in %1 visible rows?").arg(bracketed(visible)),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  setVisibleTicks(1);
}

void TableWindow::setVisibleTicks(int state) {
  bool changed = false;
  iGrid1->BeginUpdate();
  for (int r = 1; r <= iGrid1->RowCount(); ++r)
    if (iGrid1->RowVisible(r) && iGrid1->CellCheckState(r, 1) != state) {
      iGrid1->setCellCheckState(r, 1, state);
      changed = true;
    }
  iGrid1->EndUpdate();
  // The ticks are saved with the table, so closing must not lose them; a
  // table whose ticks all stood as asked is as unchanged as before.
  if (changed) TableAltered = 1;
}

void TableWindow::mnuSelAll_UnTickBoxes_Clack() {
  const qint64 ticked = tickedRowCount(*iGrid1, true);
  if (msgBox(QStringLiteral("Remove ticks in boxes for %1 visible rows?\r\n\r\n"
                            "(N.B.: Ticks in invisible rows are not removed.)")
                 .arg(bracketed(ticked)),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  setVisibleTicks(0);
}

int TableWindow::shownCurrentRow() const {
  const int row = iGrid1->CurRow();
  return row >= 1 && row <= iGrid1->RowCount() && iGrid1->RowVisible(row) ? row : 0;
}

void TableWindow::mnuEdit_ToggleSelection_Clack() {
  const int row = shownCurrentRow();
  if (row < 1) return;
  iGrid1->setCellCheckState(row, 1, iGrid1->CellCheckState(row, 1) == 1 ? 0 : 1);
  TableAltered = 1;
}

void TableWindow::ClearAllTicks() {
  if (tickedRowCount(*iGrid1) > 0) {
    iGrid1->BeginUpdate();
    for (int r = 1; r <= iGrid1->RowCount(); ++r) iGrid1->setCellCheckState(r, 1, 0);
    iGrid1->EndUpdate();
    TableAltered = 1;
  }
  iGrid1->setFocus();
}

// --- Deletion marks ------------------------------------------------------------

void TableWindow::mnuEdit_Delete_Clack() {
  const int row = shownCurrentRow();
  if (row < 1 || iGrid1->ColCount() < 1) return;
  QStringList cells;
  for (int c = 1; c <= iGrid1->ColCount(); ++c) cells << iGrid1->CellText(row, c);
  if (msgBox(QStringLiteral("Mark current row for deletion ?\r\n\r\n") + cells.join(QStringLiteral("; ")) +
                 QStringLiteral("\r\n"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  iGrid1->setCellValue(row, 1, kTableFileDeletedRow);
  iGrid1->Refresh();
  iGrid1->setFocus();
  TableAltered = 1;
}

void TableWindow::mnuDel_CheckedRows_Clack() {
  const qint64 ticked = tickedRowCount(*iGrid1);
  if (ticked == 0) {
    msgBox(QStringLiteral("No rows contain checks."), mb::OkOnly | mb::Information);
  } else if (msgBox(QStringLiteral("Mark %1 selected rows for deletion ?\r\n").arg(bracketed(ticked)),
                    mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes) {
    iGrid1->BeginUpdate();
    for (int r = 1; r <= iGrid1->RowCount(); ++r)
      if (rowTicked(*iGrid1, r)) iGrid1->setCellValue(r, 1, kTableFileDeletedRow);
    iGrid1->EndUpdate();
    iGrid1->Refresh();
    TableAltered = 1;
  }
  iGrid1->setFocus();
}

// --- Row moves -----------------------------------------------------------------

// The row moves whole: its tick, styles, colours and height go with its
// texts, so that a later command on ticked or coloured rows finds it.
void TableWindow::moveCurrentRow(int to) {
  const int row = shownCurrentRow();
  if (row < 1 || to < 1 || to > iGrid1->RowCount()) {
    iGrid1->setFocus();
    return;
  }
  {
    WaitCursor wait;
    QCoreApplication::processEvents();
    iGrid1->SwapRows(row, to);
  }
  iGrid1->setFocus();
  iGrid1->setCurCell(to, std::max(1, iGrid1->CurCol()));
  iGrid1->EnsureVisibleRow(to);
  TableAltered = 1;
}

void TableWindow::mnuRowDown_Clack() { moveCurrentRow(iGrid1->CurRow() + 1); }
void TableWindow::mnuRowUp_Clack() { moveCurrentRow(iGrid1->CurRow() - 1); }

// --- The range window ----------------------------------------------------------

int TableWindow::ChooseRange() {
  Host &h = Host::current();
  int kept = int(frame_.settings.number(line::RangeChoice));
  if (kept != 1) kept = 0;
  h.DialogResult = 0;
  const frmChooseRange::Result r = frmChooseRange::ask(kept, 1, this);
  h.DialogResult = r.status;
  if (r.status != 1) return -1;
  frame_.settings.set(line::RangeChoice, kept);
  return r.rangeChoice;
}

// --- Row styles ----------------------------------------------------------------

void TableWindow::toggleRowStyle(int style) {
  const int row = shownCurrentRow();
  if (row < 1) return;
  // Each cell is switched by itself: a row whose cells differ stays mixed.
  for (int c = 1; c <= iGrid1->ColCount(); ++c) {
    QFont f = iGrid1->CellFont(row, c);
    if (style == 1) f.setItalic(!f.italic());
    else if (style == 2) f.setBold(!f.bold());
    else f.setStrikeOut(!f.strikeOut());
    iGrid1->setCellFont(row, c, f);
  }
  // The styles are saved with the table.
  TableAltered = 1;
}

void TableWindow::MakeEmailItalic() { toggleRowStyle(1); }
void TableWindow::MakeEmailBold() { toggleRowStyle(2); }
void TableWindow::MakeEmailStrikethru() { toggleRowStyle(3); }

void TableWindow::SetRowColours(int row, long back, long fore) {
  for (int c = 1; c <= iGrid1->ColCount(); ++c) {
    iGrid1->setCellBackColor(row, c, back);
    iGrid1->setCellForeColor(row, c, fore);
  }
}

void TableWindow::mnuFormat_RowColour_Clack() {
  Host &h = Host::current();
  h.DialogResult = 0;
  // The entry chosen last is one with the colour window for selected
  // text: a choice in either preselects that entry in the other.
  frmRowColour::Kept kept{h.keptValue(QStringLiteral("ColourListIndex"), 0).toInt(),
                          frame_.state.RowColourRemoveChecks};
  const frmRowColour::Result r = frmRowColour::ask(
      TableBackColour, kept, [this](int style) { toggleRowStyle(style); }, this);
  h.keepValue(QStringLiteral("ColourListIndex"), kept.lastEntry);
  frame_.state.RowColourRemoveChecks = kept.removeChecksFirst;
  h.DialogResult = r.status;
  if (r.status == 1 || r.status == 2) {
    // The pair becomes the program's current colours.
    frame_.settings.set(line::CurrentTextColour, qint64(r.colours.fore));
    frame_.settings.set(line::CurrentBackColour, qint64(r.colours.back));
  }
  WaitCursor wait;
  const int row = shownCurrentRow();
  if (r.status == 1 && row >= 1) {
    iGrid1->hide();
    SetRowColours(row, r.colours.back, r.colours.fore);
    iGrid1->show();
    TableAltered = 1;
  } else if (r.status == 2) {
    if (kept.removeChecksFirst) ClearAllTicks();
    qint64 count = 0;
    iGrid1->hide();
    for (int k = 1; k <= iGrid1->RowCount(); ++k)
      if (iGrid1->CellBackColor(k, 1) == r.colours.back && iGrid1->CellForeColor(k, 1) == r.colours.fore) {
        iGrid1->setCellCheckState(k, 1, 1);
        ++count;
      }
    iGrid1->show();
    TableAltered = 1;
    msgBox(QStringLiteral("%1 items selected.").arg(bracketed(count)), mb::OkOnly | mb::Information);
  } else if (r.status == 4) {
    qint64 count = 0;
    iGrid1->BeginUpdate();
    for (int k = 1; k <= iGrid1->RowCount(); ++k) {
      const QFont f = iGrid1->CellFont(k, 1);
      const bool shown = r.filterAttribute == 1 ? f.italic() : r.filterAttribute == 2 ? f.bold() : f.strikeOut();
      iGrid1->setRowVisible(k, shown);
      if (shown) ++count;
    }
    iGrid1->EndUpdate();
    msgBox(QStringLiteral("%1 items with chosen attribute.").arg(bracketed(count)), mb::OkOnly | mb::Information);
  } else if (r.status == 5) {
    iGrid1->BeginUpdate();
    for (int k = 1; k <= iGrid1->RowCount(); ++k) iGrid1->setRowVisible(k, true);
    iGrid1->EndUpdate();
    msgBox(QStringLiteral("%1 rows made visible again.").arg(bracketed(iGrid1->RowCount())),
           mb::OkOnly | mb::Information);
  }
  iGrid1->setFocus();
}

// --- Background, font, row height ----------------------------------------------

void TableWindow::mnuFormat_BColor_Clack() {
  const long chosen = PickColour(this, false, TableBackColour);
  // Cancelled, or black: nothing changes.
  if (chosen <= 0) return;
  TableBackColour = qint32(chosen);
  iGrid1->setBackColor(chosen);
  iGrid1->Refresh();
  iGrid1->setFocus();
  TableAltered = 1;
}

void TableWindow::mnuEdit_Font_Clack() {
  const QFont current = iGrid1->Font();
  const QuickFontChoice chosen =
      frmQuickNameSize::ask(current.family(), QString::number(current.pointSize()), frame_.state.QuickFontFlags, this);
  if (chosen.accepted) {
    QFont f = iGrid1->Font();
    if (!chosen.fontName.isEmpty()) {
      f.setFamily(chosen.fontName);
      TableFontName = chosen.fontName;
    }
    if (chosen.size > 0) {
      f.setPointSize(chosen.size);
      TableFontSize = chosen.size;
    }
    iGrid1->setFont(f);
    // A row with a style of its own takes the new font too, keeping its
    // style, as it does when the table is read again.
    iGrid1->BeginUpdate();
    for (int r = 1; r <= iGrid1->RowCount(); ++r)
      for (int c = 1; c <= iGrid1->ColCount(); ++c) {
        QFont cell = iGrid1->CellFont(r, c);
        if (cell.family() == f.family() && cell.pointSize() == f.pointSize()) continue;
        cell.setFamily(f.family());
        cell.setPointSize(f.pointSize());
        iGrid1->setCellFont(r, c, cell);
      }
    iGrid1->EndUpdate();
    TableAltered = 1;
  }
  iGrid1->setFocus();
}

void TableWindow::mnuEdit_SetRowHeight_Clack() {
  Host &h = Host::current();
  h.DialogResult = 0;
  const int height = frmSetRowHeight::ask(SetRowHeight, this);
  h.DialogResult = height > 0 ? 1 : 0;
  if (height > 0) {
    SetRowHeight = height;
    showRowHeight();
    ApplyRowHeightToAllRows();
  }
  TableAltered = 1;
  iGrid1->setFocus();
}

}  // namespace vh::cabinet
