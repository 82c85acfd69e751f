#pragma once
// frmGridSymbols: the accented letters a grid cell is most often missing,
// one a row, to insert at the caret of the cell editor.

#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QListWidget;
class QPushButton;
class QTableView;

namespace vh {

// The 69 entries, each three blanks and one character.
const QStringList &gridSymbolEntries();

class frmGridSymbols : public QDialog, public ModalDriver<frmGridSymbols> {
 public:
  frmGridSymbols(int position, QWidget *parent = nullptr);
  // The chosen character, empty when none.  `position` (may be null: the
  // list opens at its first entry every time) is where the list opens and
  // takes the position chosen.
  static QString showModal(int *position, QWidget *parent = nullptr);

  QListWidget *lstSymbols;
  QPushButton *cmdInsert, *cmdCancel;
  void Insert();
  QString chosen;
  int chosenPosition = -1;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

// Where the grid's open cell editor has its selection (a caret is one of
// length 0); none open: the start of the cell.  Kept across a window that
// takes the focus, since the grid then closes the editor.
struct CellEditorPlace {
  int start = 0, length = 0;
};
CellEditorPlace cellEditorPlace(QTableView *view);
// Puts `text` in place of the kept selection in the current cell's editor,
// opening the cell again where the grid has closed it; the place moves to
// just after the text.
void insertIntoCellEditor(QTableView *view, CellEditorPlace &place, const QString &text);

// Shows the list and puts the letter chosen at the caret of the grid's
// cell editor (one is opened, its caret at the start, when none is).  A
// selection in the editor either stops the command (`selectionStops`) or
// is let go, the caret kept.  `position` as in showModal.
void InsertGridSymbol(QTableView *view, bool selectionStops, int *position, QWidget *parent);

}  // namespace vh
