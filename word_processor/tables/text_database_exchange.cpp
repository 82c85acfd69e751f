// The text database window's import and export: a new table from tabbed
// text on the clipboard, copies of a cell, a row, a column or rows into the
// active document or onto the clipboard, and the spreadsheet export.

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/table_files/table_file_grid.h"
#include "common/table_files/table_text.h"
#include "common/text_windows/format_table_window.h"
#include "common/text_windows/grid_text_table.h"
#include "common/text_windows/storage_area_text.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "word_processor/tables/table_settings.h"
#include "word_processor/tables/text_database_window.h"

namespace vh::scribe {

namespace {

const QString kExchangeCrLf = QStringLiteral("\r\n");
// The clipboard window's mode for the text database's import.
constexpr int kClipboardImportMode = 73;

// Text into the active document at its caret; without one nothing happens.
void insertIntoActiveText(const QString &text) {
  DocumentWindowBase *doc = ActiveDocument();
  if (!doc || !doc->TXTextControl1) return;
  doc->TXTextControl1->setSelText(text);
  MarkActiveTextAltered();
}

void putOnClipboard(const QString &text) {
  QClipboard *clip = QGuiApplication::clipboard();
  clip->clear();
  clip->setText(text);
}

// The "Format parameters" of the program's tables (the trim option is not
// offered here).
TableFormatValues tableFormatFromSettings() {
  const auto value = [](int line) { return G().settings.number(line); };
  TableFormatValues v;
  v.leftMargin = int(value(line::TableLeftMargin));
  v.borderWidth = int(value(line::TableBorderWidth));
  v.textGap = int(value(line::TableTextOffset));
  v.firstLineDark = value(line::TableFirstLineColoured) == 1 ? 1 : 0;
  v.firstLineBack = long(value(line::TableFirstLineBack));
  v.firstLineFore = long(value(line::TableFirstLineFore));
  v.alternateLines = value(line::TableAlternateLines) == 1 ? 1 : 0;
  v.alternateColour = long(value(line::TableAlternateColour));
  v.titlesRow = value(line::TableTitlesRow) == 1 ? 1 : 0;
  return v;
}

void keepTableFormat(const TableFormatValues &v) {
  auto &s = G().settings;
  s.set(line::TableLeftMargin, v.leftMargin);
  s.set(line::TableBorderWidth, v.borderWidth);
  s.set(line::TableTextOffset, v.textGap);
  s.set(line::TableFirstLineColoured, v.firstLineDark);
  s.set(line::TableFirstLineBack, qint64(v.firstLineBack));
  s.set(line::TableFirstLineFore, qint64(v.firstLineFore));
  s.set(line::TableAlternateLines, v.alternateLines);
  s.set(line::TableAlternateColour, qint64(v.alternateColour));
  s.set(line::TableTitlesRow, v.titlesRow);
}

}  // namespace

void frmTxtDb::ImportFromClipboardWindow() {
  // The paste of the clipboard window in this mode pastes nothing: it closes
  // with 1, and the table is made of the clipboard's plain text.
  if (showClipboardViewerFor(0, kClipboardImportMode) == 1) ImportTabbedText();
}

void frmTxtDb::ImportTabbedText() {
  if (AskSaveChangedTable() == 0) return;
  if (msgBox(QStringLiteral("A new database with the clipboard contents will be made. Continue?"), mb::YesNo | mb::Question) !=
      mb::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QCoreApplication::processEvents();
  const QString lost = TabbedTextIntoSlot(QGuiApplication::clipboard()->text());
  QApplication::restoreOverrideCursor();
  if (!lost.isEmpty()) msgBox(lost, mb::OkOnly | mb::Exclamation);
  grid()->setFocus();
}

QString frmTxtDb::TabbedTextIntoSlot(const QString &text) {
  // CR LF ends a line as LF does; the widest line gives the columns, up to
  // what a table file holds, and every field past them is named.  A cell a
  // spreadsheet quoted keeps its tabs and line breaks.
  const TabbedTable parsed = parseTabbedText(text, kTableFileMaxColumns, TabbedQuotes::SpreadsheetCells);
  QStringList names;
  for (int c = 1; c <= parsed.columns; ++c) names << QStringLiteral("Col. ") + QString::number(c);
  RowsIntoSlot(names, parsed.rows);
  return tabbedTextLossMessage(parsed, kTableFileMaxColumns, kTxtDbDeletedRow);
}

bool frmTxtDb::TakeDocumentTable(const TextControl &text, int table) {
  const int rows = text.tableRows(table), columns = text.tableColumns(table);
  if (rows <= 0 || columns <= 0) return false;
  // A slot that holds nothing takes it, so that no table open here is put
  // aside; with none free the current slot's changes are asked about.
  int free = 0;
  for (int i = 1; i <= 4 && free == 0; ++i) {
    const TableSlot &s = Slots[size_t(i - 1)];
    if (s.path.isEmpty() && s.altered != 1 && TxtDbGrid[size_t(i - 1)]->RowCount() == 0) free = i;
  }
  if (free > 0) SelectSlot(free);
  else if (AskSaveChangedTable() == 0) return false;
  const int kept = std::min(columns, kTableFileMaxColumns);
  QStringList names;
  for (int c = 1; c <= kept; ++c) {
    const QString name = text.tableCellText(table, 1, c).trimmed();
    names << (name.isEmpty() ? QStringLiteral("Col. ") + QString::number(c) : name);
  }
  QList<QStringList> cells;
  cells.reserve(rows);
  for (int r = 1; r <= rows; ++r) {
    QStringList row;
    for (int c = 1; c <= kept; ++c) row << text.tableCellText(table, r, c);
    cells << row;
  }
  RowsIntoSlot(names, cells);
  grid()->setFocus();
  if (columns > kept)
    msgBox(QStringLiteral("The table has [ ") + QString::number(columns) + QStringLiteral(" ] columns; a text database holds ") +
               QString::number(kTableFileMaxColumns) + QStringLiteral(", the columns after these are not taken."),
           mb::OkOnly | mb::Exclamation);
  return true;
}

void frmTxtDb::RowsIntoSlot(const QStringList &names, const QList<QStringList> &rows) {
  // The table's columns and look; its rows go into the grid straight from
  // the parse, without a copy of every cell on the way.
  const TableFile t = newTableFile(names, {});
  TableSlot &s = emptySlotFor(t);
  // Untitled: the table gets its file only through Save as.
  s.path.clear();
  Grid *g = grid();
  filling_ = true;
  g->hide();
  TableGridOptions options;
  options.allowSorting = chkAllowSorting->isChecked();
  g->BeginUpdate();
  showTableInGrid(t, *g, options);
  // Imported rows carry no tick box.
  g->LoadRows(rows);
  g->EndUpdate();
  g->show();
  filling_ = false;
  TxtDbTabs->setTabText(CurrentSlot - 1, QStringLiteral("NewTextDatabase.tbx"));
  setWindowTitle(QStringLiteral("Text database"));
  s.altered = 1;
  if (g->RowCount() > 0) g->setCurCell(1, 1);
}

void frmTxtDb::CopyCellToText() {
  Grid *g = grid();
  if (g->RowCount() < 1 || g->ColCount() < 1) return;
  insertIntoActiveText(g->CellText(g->CurRow(), g->CurCol()) + kExchangeCrLf);
}

void frmTxtDb::CopyRowToText() {
  Grid *g = grid();
  if (g->RowCount() < 1 || g->ColCount() < 1) return;
  insertIntoActiveText(rowAsTabbedText(*g, g->CurRow()));
}

void frmTxtDb::CopyColumnToClipboard() {
  Grid *g = grid();
  const int c = g->CurCol();
  if (c < 1 || c > g->ColCount()) return;
  QString text;
  for (int r = 1; r <= g->RowCount(); ++r) text += g->CellText(r, c) + kExchangeCrLf;
  putOnClipboard(text);
  ShowClipboardContents();
}

void frmTxtDb::CopyRowsAsText(int destination, int range) {
  Grid *g = grid();
  CopyDestination = destination;
  const bool everyRow = range == 3 || range == 4;
  qint64 count = 0;
  for (int r = 1; r <= g->RowCount(); ++r)
    if (everyRow || rowTicked(*g, r)) ++count;
  if (count == 0) return ReportNoRowsSelected();
  if (msgBox(QStringLiteral("Copy [ ") + QString::number(count) + QStringLiteral(" ] ") +
                 (everyRow ? QString() : QStringLiteral("checked ")) + QStringLiteral("rows to ") +
                 (destination == 2 ? QStringLiteral("clipboard") : QStringLiteral("text")) + QStringLiteral(" ?"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  const int answer = msgBox(QStringLiteral("Choose \"Yes\" for Tab as field delimiter") + kExchangeCrLf + kExchangeCrLf +
                                QStringLiteral("Choose \"No\" for Comma as field delimiter") + kExchangeCrLf,
                            mb::YesNoCancel | mb::Question);
  if (answer != mb::Yes && answer != mb::No) return;
  const QString delimiter = answer == mb::Yes ? QStringLiteral("\t") : QStringLiteral(",");
  QString text;
  for (int r = 1; r <= g->RowCount(); ++r) {
    if (!everyRow && !rowTicked(*g, r)) continue;
    QStringList cells;
    for (int c = 1; c <= g->ColCount(); ++c) cells << g->CellText(r, c);
    text += cells.join(delimiter) + kExchangeCrLf;
  }
  if (destination == 2) {
    putOnClipboard(text);
    ShowClipboardContents();
  } else {
    insertIntoActiveText(text);
  }
}

int frmTxtDb::ChooseRange() {
  SetDialogStatus(0);
  const frmChooseRange::Result r = frmChooseRange::ask(RangeChoice, 2, this);
  SetDialogStatus(r.status);
  return r.status == 1 ? r.rangeChoice : -1;
}

void frmTxtDb::ExportToSpreadsheet() {
  Grid *g = grid();
  if (g->ColCount() < 1) return;
  const int range = ChooseRange();
  SetDialogStatus(0);
  if (range < 0) return;
  const QString folder = QDir::currentPath();
  const QString name =
      PickFileFromTree(this, QStringLiteral("Save database as Excel table"), QStringLiteral("*.xls;*.xlsx"), QString(), true);
  QDir::setCurrent(folder);
  if (name.isEmpty()) return;
  // The workbook goes under its ".xlsx" name, which the picker's question
  // did not name when another was chosen.
  if (!mayReplaceRenamed(name, xlsxFileName(name), this)) return g->setFocus();
  QString error, written;
  int sheetRows = 0;
  TableSheetReport report;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QCoreApplication::processEvents();
  // The sheet's range 1 is this window's ticked rows (2).
  const bool ok = writeTableSheet(*g, range == 2 ? 1 : 0, name, &error, &sheetRows, &written, &report);
  QApplication::restoreOverrideCursor();
  if (!ok) {
    ReportFileError(written, false, error, true);
    return g->setFocus();
  }
  ShowExportedSpreadsheet(written, sheetRows, report.rowLimitReached, report.cutTexts);
  g->setFocus();
}

void frmTxtDb::ConvertToTextTable() {
  Grid *g = grid();
  const int cols = g->ColCount();
  if (cols < 1) return;
  // A table inside a table cell is not what the text can hold; asked before
  // anything is chosen.
  DocumentWindowBase *doc = ActiveDocument();
  if (doc && doc->TXTextControl1 && doc->TXTextControl1->tableAtInputPos() != 0) {
    msgBox(QStringLiteral("The text cursor is currently inside a table.\r\nMove it outside and try again."),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  const int range = ChooseRange();
  SetDialogStatus(0);
  if (range < 0) return;
  TableFormatValues format = tableFormatFromSettings();
  const int proceed = frmFormatTable::ask(format, this);
  keepTableFormat(format);
  if (proceed != 1) return;

  const bool titles = format.titlesRow == 1;
  GridTextTable table;
  // The grid's first row comes too when the titles are asked for, ticked or not.
  for (int r = 1; r <= g->RowCount(); ++r)
    if (rowInRange(*g, r, range == 2 ? 1 : 0) || (r == 1 && titles)) table.rows << r;
  if (table.rows.isEmpty() && !titles) return ReportNoRowsSelected();
  // The headers stand for the column names: a table imported or designed
  // here has no names of its own yet.
  for (int c = 1; c <= cols; ++c) table.titles << g->ColHeaderText(c);
  table.leftEmpty = [g](int r) { return rowMarkedForDeletion(*g, r, kTxtDbDeletedRow); };
  QString error;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QByteArray rtf = gridTextTableRtf(*g, table, format, &error);
  QApplication::restoreOverrideCursor();
  if (rtf.isEmpty()) {
    msgBox(error, mb::OkOnly | mb::Exclamation);
    return g->setFocus();
  }
  doc = ActiveDocument();
  if (doc && doc->TXTextControl1) {
    doc->TXTextControl1->setRtfSelText(rtf);
    MarkActiveTextAltered();
  }
  g->setFocus();
}

}  // namespace vh::scribe
