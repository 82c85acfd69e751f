#include "common/format_dialogs/symbol_tables.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

SymbolCellRange symbolCellAt(const QTextDocument *doc, int position) {
  QTextCursor c(const_cast<QTextDocument *>(doc));
  const int last = doc->characterCount() - 1;
  c.setPosition(std::clamp(position, 0, std::max(last, 0)));
  if (QTextTable *table = c.currentTable()) {
    const QTextTableCell cell = table->cellAt(c);
    if (cell.isValid()) return {cell.firstCursorPosition().position(), cell.lastCursorPosition().position()};
  }
  const int start = c.position();
  return {start, std::min(start + 1, last)};
}

int symbolCellMoveTarget(const QTextDocument *doc, int position, SymbolCellMove move) {
  QTextCursor c(const_cast<QTextDocument *>(doc));
  c.setPosition(std::clamp(position, 0, std::max(doc->characterCount() - 1, 0)));
  QTextTable *table = c.currentTable();
  if (!table) return position;
  const QTextTableCell cell = table->cellAt(c);
  if (!cell.isValid()) return position;
  int row = cell.row(), column = cell.column();
  switch (move) {
    case SymbolCellMove::RowStart: column = 0; break;
    case SymbolCellMove::RowEnd: column = table->columns() - 1; break;
    case SymbolCellMove::ColumnTop: row = 0; break;
    case SymbolCellMove::ColumnBottom: row = table->rows() - 1; break;
  }
  return table->cellAt(row, column).firstCursorPosition().position();
}

SymbolTablesWindow::SymbolTablesWindow(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSymbolTables"));
  auto *layout = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  mnuFile = menuBar->addMenu(QStringLiteral("&File"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  mnuEdit = menuBar->addMenu(QStringLiteral("&Edit"));
  mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
  ThisTextCtrl = objectNamed(new TextControl(this), "ThisTextCtrl");
  ThisTextCtrl->editor()->installEventFilter(this);
  ThisTextCtrl->editor()->viewport()->installEventFilter(this);
}

bool SymbolTablesWindow::LoadSymbolTableFile(const QString &path) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
  // A table may be kept in a word-processor document as well: the file is
  // read in the format its ending names.
  if (!ThisTextCtrl->load(path, TextFormatFromExtension(path, 0))) return false;
  ThisTextCtrl->setDataChanged(false);
  setWindowTitle(QFileInfo(path).fileName());
  return true;
}

QTextCursor SymbolTablesWindow::tableCursor() const { return ThisTextCtrl->editor()->textCursor(); }

void SymbolTablesWindow::SelectCurrentCell() {
  QTextCursor c = tableCursor();
  const SymbolCellRange cell = symbolCellAt(ThisTextCtrl->document(), c.selectionStart());
  c.setPosition(cell.start);
  c.setPosition(cell.end, QTextCursor::KeepAnchor);
  ThisTextCtrl->editor()->setTextCursor(c);
}

bool SymbolTablesWindow::SelectTableCell(int offset) {
  QTextCursor c = tableCursor();
  QTextTable *table = c.currentTable();
  if (!table) return false;
  const QTextTableCell here = table->cellAt(c.selectionStart());
  if (!here.isValid()) return false;
  const QTextTableCell cell = table->cellAt(here.row(), here.column() + offset);
  if (!cell.isValid()) return false;
  c.setPosition(cell.firstCursorPosition().position());
  c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  ThisTextCtrl->editor()->setTextCursor(c);
  return true;
}

void SymbolTablesWindow::moveTableCaret(SymbolCellMove move) {
  QTextCursor c = tableCursor();
  c.setPosition(symbolCellMoveTarget(ThisTextCtrl->document(), c.position(), move));
  ThisTextCtrl->editor()->setTextCursor(c);
}

void SymbolTablesWindow::GoToRowStart() { moveTableCaret(SymbolCellMove::RowStart); }
void SymbolTablesWindow::GoToRowEnd() { moveTableCaret(SymbolCellMove::RowEnd); }
void SymbolTablesWindow::GoToColumnTop() { moveTableCaret(SymbolCellMove::ColumnTop); }
void SymbolTablesWindow::GoToColumnBottom() { moveTableCaret(SymbolCellMove::ColumnBottom); }

void SymbolTablesWindow::InsertSymbol() {
  SelectCurrentCell();
  InsertChosenSymbol();
  if (MakeTranscriptionCopy >= 0) MakeTranscription = MakeTranscriptionCopy;
  MakeTranscriptionCopy = -1;
}

bool SymbolTablesWindow::TableKeyDown(QKeyEvent *event) {
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  switch (event->key()) {
    case Qt::Key_Home: GoToRowStart(); return true;
    case Qt::Key_End: GoToRowEnd(); return true;
    case Qt::Key_PageUp: GoToColumnTop(); return true;
    case Qt::Key_PageDown: GoToColumnBottom(); return true;
    default: return false;
  }
}

bool SymbolTablesWindow::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ThisTextCtrl->editor() && event->type() == QEvent::KeyPress) {
    if (TableKeyDown(static_cast<QKeyEvent *>(event))) return true;
  }
  if (watched == ThisTextCtrl->editor()->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    // The click has placed the caret in the cell; the whole cell is taken.
    QDialog::eventFilter(watched, event);
    ThisTextCtrl->editor()->setTextCursor(
        ThisTextCtrl->editor()->cursorForPosition(static_cast<QMouseEvent *>(event)->position().toPoint()));
    InsertSymbol();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
