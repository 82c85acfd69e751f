// The table window's editing commands: the cell window, rows added at the
// end, the column commands, sorting by a header click and the grid's own
// keys.

#include <QApplication>
#include <QFileInfo>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/table_files/table_grid_dialogs.h"
#include "common/text_windows/cell_viewer.h"
#include "text_database/frame/cabinet_frame.h"
#include "text_database/tables/grid_keys.h"
#include "text_database/tables/table_window.h"

namespace vh::cabinet {

void TableWindow::mnuEdit_EditCell_Clack() {
  // F4 typed into a cell's editor comes here with the typed text not yet in
  // the cell: the window would show the old text and its write-back would
  // drop what was typed.
  FinishCellEdit();
  const int row = iGrid1->CurRow(), col = iGrid1->CurCol();
  // Without a current cell there is nothing to show or write back.
  if (row < 1 || col < 1) {
    iGrid1->setFocus();
    return;
  }
  CabinetSettings &s = frame_.settings;
  CellViewerValues values;
  values.cellText = iGrid1->CellText(row, col);
  // "Set fon&t" lasts as the settings' cell font, the place as the
  // settings' place.
  static constexpr CellViewerLines kLines{line::ViewCellFontName, line::ViewCellFontSize, line::ViewCellLeft,
                                          line::ViewCellTop,      line::ViewCellWidth,    line::ViewCellHeight};
  takeCellViewerSettings(values, s.lines(), kLines);
  Host &h = Host::current();
  h.DialogResult = 0;
  h.DialogResult = frmViewCell::showModal(values, &frame_, this);
  keepCellViewerSettings(values, s.lines(), kLines);
  if (h.DialogResult == kCellWrittenBack) {
    iGrid1->setCellValue(row, col, values.cellText);
    TableAltered = 1;
    h.DialogResult = 0;
  }
  iGrid1->Refresh();
  iGrid1->setFocus();
}

void TableWindow::AppendRows(int n) {
  if (n < 1) return;
  const int first = iGrid1->RowCount() + 1;
  iGrid1->setRowCount(first - 1 + n);
  for (int r = first; r < first + n; ++r) {
    iGrid1->setRowHeight(r, kNewRowHeight);
    if (iGrid1->ColCount() > 0) iGrid1->setCellCheckVisible(r, 1, true);
    iGrid1->EnsureVisibleRow(r);
  }
  // The highlight goes with it, as after a row move: left on the cell the
  // user was in, it would show the typing going where it does not.
  iGrid1->setCurCell(iGrid1->RowCount(), 1);
  iGrid1->setFocus();
  TableAltered = 1;
}

void TableWindow::mnuEdit_AddOneRow_Clack() { AppendRows(1); }

void TableWindow::mnuEdit_AddRows_Clack() {
  Host &h = Host::current();
  h.DialogResult = 0;
  h.DialogResult = frmTxtDbAddRows::ask(this);
  if (h.DialogResult > 0) AppendRows(h.DialogResult);
}

void TableWindow::mnuEdit_ColumnName_Clack() {
  const int col = iGrid1->CurCol();
  if (col >= 1) {
    Host &h = Host::current();
    h.DialogResult = 0;
    const frmTxtDbColName::Result answer = frmTxtDbColName::ask(iGrid1->ColHeaderText(col), this);
    h.DialogResult = answer.status;
    if (answer.status > 0) {
      iGrid1->setColHeaderText(col, answer.name);
      if (col <= ColumnNames.size()) ColumnNames[col - 1] = answer.name;
      iGrid1->Refresh();
      TableAltered = 1;
    }
  }
  iGrid1->setFocus();
}

void TableWindow::mnuEdit_InsertColumn_Clack() {
  QCoreApplication::processEvents();
  const int count = iGrid1->ColCount();
  if (count >= kMaxInsertedColumns) {
    // Shifting the cells without a new column would overwrite the last one.
    msgBox(QStringLiteral("This table already has [ %1 ] columns:\r\n\r\nno further column can be inserted.")
               .arg(count),
           mb::OkOnly | mb::Information);
    iGrid1->setFocus();
    return;
  }
  const int c = qMax(1, iGrid1->CurCol());
  const int width = count > 0 ? iGrid1->ColWidth(qMin(c, count)) : 100;
  iGrid1->BeginUpdate();
  iGrid1->AddCol(QString(), QString(), width);
  const int last = iGrid1->ColCount();
  while (ColumnNames.size() < last) ColumnNames.append(QString());
  for (int k = last - 1; k >= c; --k) {
    iGrid1->setColHeaderText(k + 1, iGrid1->ColHeaderText(k));
    ColumnNames[k] = ColumnNames[k - 1];
    for (int r = 1; r <= iGrid1->RowCount(); ++r) {
      iGrid1->setCellValue(r, k + 1, iGrid1->CellValue(r, k));
      iGrid1->setCellValue(r, k, QString());
    }
  }
  iGrid1->setColHeaderText(c, QStringLiteral("NEW"));
  ColumnNames[c - 1] = QStringLiteral("NEW");
  iGrid1->EndUpdate();
  iGrid1->Refresh();
  iGrid1->setFocus();
  TableAltered = 1;
}

void TableWindow::mnuEdit_DeleteColumn_Clack() {
  const int col = iGrid1->CurCol();
  if (col < 1) return;
  const int answer = msgBox(QStringLiteral("Remove this column: \r\n\"") + iGrid1->ColHeaderText(col) +
                                QStringLiteral("\"\t"),
                            mb::YesNo | mb::Question | mb::DefaultButton2);
  if (answer != mb::Yes) return;
  iGrid1->RemoveCol(col);
  if (col <= ColumnNames.size()) {
    ColumnNames.removeAt(col - 1);
    ColumnNames.append(QString());
  }
  iGrid1->setFocus();
  TableAltered = 1;
}

void TableWindow::MnuEdit_RefreshColumnWidths_Clack() {
  const int count = iGrid1->ColCount();
  if (count < 1) return;
  const int width = int(roundHalfEven(double(pixelsToTwips(iGrid1->width())) / count / 15.5));
  for (int c = 1; c <= count; ++c) iGrid1->setColWidth(c, width);
}

void TableWindow::iGrid1_ColHeaderClick(int) {
  if (frame_.settings.number(line::AllowSorting) == 1) iGrid1->setAllowSorting(true);
  if (iGrid1->AllowSorting()) TableAltered = 1;
}

void TableWindow::mnuDockstripWidth_Clack() {
  frame_.SetDockstripWidth(1);  // lays the frame out again itself
  iGrid1->setFocus();
}

void TableWindow::iGrid1_KeyDown(int &keyCode, int &shift) {
  const GridKeyCommand command = gridKeyCommand(keyCode, shift);
  if (command.action == GridKeyAction::None) return;
  if (command.consumed) keyCode = 0;
  switch (command.action) {
    case GridKeyAction::SaveAs:
      mnuFile_SaveAs_Clack();
      break;
    case GridKeyAction::SwitchFocus:
      frame_.mnuSwitchFocus_Click();
      break;
    case GridKeyAction::EditCell:
      mnuEdit_EditCell_Clack();
      break;
    case GridKeyAction::ToggleDesktop:
      ToggleDesktop();
      break;
    case GridKeyAction::ExploreFolder: {
      const int cut = TxtDbFile.lastIndexOf(QLatin1Char('/'));
      ExploreFolder(cut < 0 ? QString() : TxtDbFile.left(cut + 1));
      break;
    }
    case GridKeyAction::Webmail:
      frame_.OpenWebmail();
      break;
    case GridKeyAction::Browser:
      frame_.RunBrowser();
      break;
    case GridKeyAction::DockstripWidth:
      mnuDockstripWidth_Clack();
      break;
    case GridKeyAction::DatabaseFont:
      mnuEdit_Font_Clack();
      break;
    case GridKeyAction::ClipboardWindow:
      showClipboardWindow();
      break;
    case GridKeyAction::KeyColour:
      if (const int row = shownCurrentRow(); row >= 1) {
        const RowColourPair pair = rowColourOfKey(command.keyColour, TableBackColour);
        SetRowColours(row, pair.back, pair.fore);
        TableAltered = 1;
      }
      break;
    case GridKeyAction::Italic:
      MakeEmailItalic();
      break;
    case GridKeyAction::Bold:
      MakeEmailBold();
      break;
    case GridKeyAction::Strikethru:
      MakeEmailStrikethru();
      break;
    default:
      break;
  }
}

}  // namespace vh::cabinet
