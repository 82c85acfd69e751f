// The table window's commands that turn the table into text: copies to the
// clipboard and the text edit window, the column total, the spreadsheet
// export, and finding and replacing in the grid.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/table_files/table_file_grid.h"
#include "common/table_files/table_grid_dialogs.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/clipboard_viewer.h"
#include "text_database/frame/cabinet_frame.h"
#include "text_database/tables/table_dialogs.h"
#include "text_database/tables/table_opening.h"
#include "common/table_files/table_text.h"
#include "text_database/tables/table_window.h"

namespace vh::cabinet {

namespace {

void putOnClipboard(const QString &text) {
  QClipboard *clip = QGuiApplication::clipboard();
  clip->clear();
  clip->setText(text);
}


}  // namespace

// --- The clipboard window and the text edit window -------------------------------

int TableWindow::showClipboardWindow() {
  // The text edit window is not open beside the table: "Retrieve" pastes
  // nothing (a large clipboard would be copied for nothing) and only tells
  // the caller the user chose it.
  TextControl sink;
  sink.hide();
  ViewAndPasteForm form;
  form.retrieveReportsOnly = true;
  return frmViewAndPaste::showFor(sink, form, this);
}

void TableWindow::mnuEdit_WinClip_Clack() {
  showClipboardWindow();
  iGrid1->setFocus();
}

void TableWindow::showInTextWindow(const QString &text) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("TextWindowMode"), -1);
  h.setValue(QStringLiteral("TextWindowFile"), QString());
  frm_RTF_HTM::showModalFilled([&text](frm_RTF_HTM &w) { w.ThisTextCtrl->setSelText(text); }, this);
  h.setValue(QStringLiteral("TextWindowMode"), 0);
}

void TableWindow::showRtfInTextWindow(const QByteArray &rtf) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("TextWindowMode"), -1);
  h.setValue(QStringLiteral("TextWindowFile"), QString());
  frm_RTF_HTM::showModalFilled([&rtf](frm_RTF_HTM &w) { w.ThisTextCtrl->setRtfSelText(rtf); }, this);
  h.setValue(QStringLiteral("TextWindowMode"), 0);
}

// --- Copies --------------------------------------------------------------------

void TableWindow::mnuCopyColumn_Clack() {
  const int col = iGrid1->CurCol();
  const int range = ChooseRange();
  if (range < 0) return;
  putOnClipboard(col >= 1 ? columnAsText(*iGrid1, col, range) : QString());
  showClipboardWindow();
  iGrid1->setFocus();
}

void TableWindow::CopyRowsAsText(int mode) {
  CabinetState &st = frame_.state;
  if (mode == 1) {
    const qint64 ticked = tickedRowCount(*iGrid1);
    if (ticked == 0) {
      msgBox(QStringLiteral("No rows with ticks in check boxes."), mb::OkOnly | mb::Information);
      return;
    }
    st.CopyRowCount = int(std::min<qint64>(ticked, INT_MAX));
  } else {
    st.CopyRowCount = iGrid1->RowCount();
  }
  CopyChoice choice;
  for (int c = 1; c <= iGrid1->ColCount(); ++c) choice.fields << iGrid1->ColHeaderText(c);
  choice.rowCount = st.CopyRowCount;
  choice.target = st.CopyTarget;
  choice.delimiter = frame_.settings.text(line::CopyDelimiter);
  choice.breakFromFieldThree = frame_.settings.number(line::CopyBreakFromFieldThree) == 1;
  Host &h = Host::current();
  h.DialogResult = frmDelimiterType::ask(choice, this);
  st.CopyColumnFlags = choice.columnFlags;
  if (h.DialogResult == 0) return;
  frame_.settings.set(line::CopyDelimiter, choice.delimiter);
  frame_.settings.set(line::CopyBreakFromFieldThree, choice.breakFromFieldThree ? 1 : 0);
  QString text;
  {
    WaitCursor wait;
    text = rowsAsText(*iGrid1, mode == 1, st.CopyColumnFlags, choice.delimiter);
  }
  if (st.CopyTarget == 2) {
    putOnClipboard(text);
    showClipboardWindow();
  } else {
    showInTextWindow(text);
  }
  iGrid1->setFocus();
}

void TableWindow::mnuCopyCheckedRows_Clack() {
  frame_.state.CopyTarget = 1;
  CopyRowsAsText(1);
}

void TableWindow::mnuCopyCheckedRowsToClipb_Clack() {
  frame_.state.CopyTarget = 2;
  CopyRowsAsText(1);
}

void TableWindow::mnuCopyTableToText_Clack() {
  frame_.state.CopyTarget = 1;
  CopyRowsAsText(2);
}

void TableWindow::mnuCopyTableToClipboard_Clack() {
  frame_.state.CopyTarget = 2;
  CopyRowsAsText(3);
}

void TableWindow::mnuEdit_CopyCellToText_Clack() {
  const int row = iGrid1->CurRow(), col = iGrid1->CurCol();
  if (row < 1 || col < 1) return;
  showInTextWindow(iGrid1->CellText(row, col));
  iGrid1->setFocus();
}

void TableWindow::mnuEdit_CopyRowToText_Clack() {
  const int row = iGrid1->CurRow();
  if (row < 1) return;
  showInTextWindow(rowAsTabbedText(*iGrid1, row));
  iGrid1->setFocus();
}

// --- The column total -------------------------------------------------------------

void TableWindow::mnuCalc_Add_Clack() {
  int col = iGrid1->CurCol();
  // A table without rows has no current cell; its total goes into the
  // first column.
  if (col < 1 && iGrid1->RowCount() == 0 && iGrid1->ColCount() > 0) col = 1;
  if (col < 1) return;
  const int range = ChooseRange();
  if (range < 0) return;
  if (msgBox(QStringLiteral("Is this the column with values to use for calculating the total?\r\n\r\n\"") +
                 ColumnNames.value(col - 1) + QLatin1Char('"'),
             mb::YesNo | mb::Question) != mb::Yes) {
    iGrid1->setFocus();
    return;
  }
  const ColumnTotal total = columnTotal(*iGrid1, col, range);
  if (!total.finite) {
    // A sum past a number's range would be written as a text that reads
    // back as something else.
    msgBox(totalBeyondRangeText(), mb::OkOnly | mb::Exclamation);
    iGrid1->setFocus();
    return;
  }
  const int row = iGrid1->RowCount() + 1;
  iGrid1->setRowCount(row);
  if (iGrid1->ColCount() > 0) iGrid1->setCellCheckVisible(row, 1, true);
  if (row > 1) iGrid1->setRowHeight(row, iGrid1->RowHeight(1));
  iGrid1->setCellValue(row, col, totalText(total.sum));
  if (col > 1) iGrid1->setCellValue(row, col - 1, QStringLiteral("Total:"));
  // The totals row is saved with the table.
  TableAltered = 1;
  iGrid1->setFocus();
}

// --- The spreadsheet export -------------------------------------------------------

void TableWindow::mnuExport_Excel_Clack() {
  const int range = ChooseRange();
  if (range < 0) return;
  const int dot = TxtDbFile.lastIndexOf(QLatin1Char('.'));
  const QString proposed = (dot < 0 ? QString() : TxtDbFile.left(dot + 1)) + QStringLiteral("xlsx");
  // The workbook is written under its ".xlsx" name, so that is the name the
  // chooser asks about before replacing a file; it is proposed beside the
  // table, in the table's folder.
  const QString chosen =
      ChooseTableFile(frame_, QStringLiteral("Save database as Excel table"), true, proposed, nullptr,
                      QStringLiteral("*.xlsx"), &xlsxFileName, true);
  if (chosen.isEmpty()) return;
  QString error, written;
  int sheetRows = 0;
  TableSheetReport report;
  bool ok = false;
  {
    WaitCursor wait;
    QCoreApplication::processEvents();
    ok = writeTableSheet(*iGrid1, range, chosen, &error, &sheetRows, &written, &report);
  }
  if (!ok) {
    ReportSaveDeleteFailure(written, false, error);
    return;
  }
  ShowExportedSpreadsheet(written, sheetRows, report.rowLimitReached, report.cutTexts);
}

// --- Finding -------------------------------------------------------------------

void TableWindow::FindNextInTable() {
  const QString text = txtFindString->text();
  if (text.isEmpty()) return;
  frame_.settings.set(line::FindText, text);
  const std::optional<GridCellFind> found =
      findNextGridCell(*iGrid1, iGrid1->CurRow(), iGrid1->CurCol(), text, Qt::CaseSensitive);
  if (found) {
    iGrid1->setCurCell(found->row, found->col);
    iGrid1->EnsureVisibleRow(found->row);
  } else {
    msgBox(QStringLiteral("No (further) find for :\t\r\n\r\n\"") + text + QStringLiteral("\"\t"),
           mb::OkOnly | mb::Information);
  }
  iGrid1->setFocus();
}

namespace {
// The window stays on the table it was opened over: a table a second copy
// hands over meanwhile becomes the active one, and the next replace must not
// land in it.
void runFindWindow(CabinetFrame &frame, int mode, TableWindow *table) {
  CabinetSettings &s = frame.settings;
  GridFindValues values{s.text(line::DialogFindText), s.text(line::DialogReplaceText),
                        int(s.number(line::IgnoreCase))};
  QPointer<TableWindow> on(table);
  frmTableFindReplace::show(
      values, mode, [on]() -> Grid * { return on ? on->iGrid1 : nullptr; },
      [on] {
        if (on) on->TableAltered = 1;
      },
      table);
  s.set(line::DialogFindText, values.findText);
  s.set(line::DialogReplaceText, values.replaceText);
  s.set(line::IgnoreCase, values.ignoreCase);
}
}  // namespace

void TableWindow::mnuEdit_Find_Clack() {
  runFindWindow(frame_, 1, this);
  iGrid1->setFocus();
}

void TableWindow::mnuEdit_Replace_Clack() {
  runFindWindow(frame_, 2, this);
  iGrid1->setFocus();
}

}  // namespace vh::cabinet
