#pragma once
// The symbol-table window: a rich-text file of symbol tables shown in a
// text control, from which the user picks a symbol for a target text.  A
// program derives its own window from it and says where a chosen symbol
// goes; the table's cell moves, its double-click and the loading of the
// file are the same everywhere.

#include <QDialog>
#include <QString>

class QMenu;
class QMenuBar;
class QTextCursor;
class QTextDocument;

namespace vh {

class TextControl;

// Positions of QTextDocument (not of TextControl): the range of the table
// cell at `position`, or outside a table the one character after it (empty
// at the end of the text).
struct SymbolCellRange {
  int start = 0, end = 0;
};
SymbolCellRange symbolCellAt(const QTextDocument *doc, int position);
// Where the caret goes for Home, End, Page Up and Page Down in a table:
// the first or last cell of its row, the first or last row of its column;
// `position` unchanged outside a table.
enum class SymbolCellMove { RowStart, RowEnd, ColumnTop, ColumnBottom };
int symbolCellMoveTarget(const QTextDocument *doc, int position, SymbolCellMove move);

class SymbolTablesWindow : public QDialog {
 public:
  explicit SymbolTablesWindow(QWidget *parent = nullptr);

  // The table file, as rich text; false (the table left as it was) when it
  // cannot be read.  The caption becomes the file's name.
  bool LoadSymbolTableFile(const QString &path);
  // Selects the table cell at the caret.
  void SelectCurrentCell();
  // Selects the cell `offset` columns right of the one at the caret; false
  // (nothing changed) outside a table or past the row's end.
  bool SelectTableCell(int offset);
  void GoToRowStart();
  void GoToRowEnd();
  void GoToColumnTop();
  void GoToColumnBottom();
  // "Insert &symbol" and the table's double-click: the cell at the caret
  // goes to the target; MakeTranscription comes back from its form copy
  // when the copy holds one (0 or more).
  void InsertSymbol();

  TextControl *ThisTextCtrl;
  QMenuBar *menuBar;
  QMenu *mnuFile, *mnuEdit;
  int MakeTranscription = 0;
  int MakeTranscriptionCopy = -1;

 protected:
  // The selected formatted text of the table goes where the program says.
  virtual void InsertChosenSymbol() = 0;
  // "&Get Ascii character": the program's character table.
  virtual void GetAsciiCharacter() = 0;
  // A key of the table before the control sees it; true when handled.
  virtual bool TableKeyDown(QKeyEvent *event);
  bool eventFilter(QObject *watched, QEvent *event) override;
  QTextCursor tableCursor() const;
  void moveTableCaret(SymbolCellMove move);
};

}  // namespace vh
