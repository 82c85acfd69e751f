// New tables: designed column by column, or made from tab-separated text
// on the clipboard.  Both fill a window the frame has just opened.

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/grid.h"
#include "common/table_files/table_file_grid.h"
#include "common/table_files/table_grid_dialogs.h"
#include "text_database/frame/cabinet_frame.h"
#include "common/table_files/table_text.h"
#include "text_database/tables/table_window.h"

namespace vh::cabinet {

void TableWindow::makeNewTable(const QStringList &columns, const QList<QStringList> &rows) {
  const TableFile t = newTableFile(columns, rows);
  filling_ = true;
  TableGridOptions options;
  options.allowSorting = frame_.settings.number(line::AllowSorting) == 1;
  showTableInGrid(t, *iGrid1, options);
  for (int r = 1; r <= iGrid1->RowCount(); ++r) iGrid1->setRowHeight(r, kDefaultRowHeight);
  filling_ = false;
  ColumnNames = QStringList(24);
  for (int c = 0; c < columns.size() && c < 24; ++c) ColumnNames[c] = columns[c];
  // The current folder's root already ends with its separator.
  QString folder = QDir::currentPath();
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  TxtDbFile = folder + QStringLiteral("NewTextDatabase.tbx");
  setWindowTitle(TxtDbFile);
  // Only a name proposed: the first save asks for the name, so that a
  // file of that name is never written over unasked.
  FirstSaveAsksName = true;
  SetRowHeight = kDefaultRowHeight;
  TableBackColour = qint32(iGrid1->BackColor());
  TableFontName = iGrid1->Font().family();
  TableFontSize = iGrid1->Font().pointSize();
  showRowHeight();
  if (iGrid1->RowCount() > 0 && iGrid1->ColCount() > 0) {
    iGrid1->setCurRow(1);
    iGrid1->setCurCol(1);
  }
  TableAltered = 1;
  iGrid1->setFocus();
}

void TableWindow::mnuEdit_DesignDb_Clack() {
  if (AskSaveChangedTable() == 0) return;
  const QStringList labels = frmDesignTable::ask(this);
  if (labels.isEmpty()) {
    iGrid1->setFocus();
    return;
  }
  // A window that already holds a table keeps it; the design goes into a
  // new one.
  if (iGrid1->ColCount() > 0) {
    if (!frame_.newTableWindow) return;
    if (auto *fresh = qobject_cast<TableWindow *>(frame_.newTableWindow()))
      fresh->makeNewTable(labels, QList<QStringList>(8));
    return;
  }
  makeNewTable(labels, QList<QStringList>(8));
}

void TableWindow::mnuImport_Clip_Clack() {
  if (showClipboardWindow() == 1) MakeTableFromClipboard();
}

void TableWindow::MakeTableFromClipboard() {
  if (AskSaveChangedTable() == 0) return;
  if (msgBox(QStringLiteral("A new database with the clipboard contents will be made. Continue?"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  TabbedTable table;
  {
    WaitCursor wait;
    QCoreApplication::processEvents();
    // A cell a spreadsheet copied in quotes arrives with its TABs and line
    // breaks, as one cell.
    table = parseTabbedText(QGuiApplication::clipboard()->text(), kTableFileMaxColumns, TabbedQuotes::SpreadsheetCells);
  }
  QStringList columns;
  for (int c = 1; c <= table.columns; ++c) columns << QStringLiteral("Col. %1").arg(c);
  TableWindow *target = this;
  if (iGrid1->ColCount() > 0 && frame_.newTableWindow) target = qobject_cast<TableWindow *>(frame_.newTableWindow());
  if (!target) return;
  {
    WaitCursor wait;
    target->makeNewTable(columns, table.rows);
  }
  // Fields cut, NULs dropped, and rows that a save would leave out as
  // marked for deletion: the user hears of them before taking the table.
  const QString lost = tabbedTextLossMessage(table, kTableFileMaxColumns, kTableFileDeletedRow);
  if (!lost.isEmpty()) msgBox(lost, mb::OkOnly | mb::Exclamation);
}

}  // namespace vh::cabinet
