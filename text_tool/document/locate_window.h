#pragma once
// frmLocate, "Locate string": finds a string that may hold the wildcards
// "*" and "?" in the active text or in every open text, selects the first
// find after the caret or collects every find with its context in a list
// from which a find is gone to.  Modeless; its finds last while the
// program runs.

#include <QDialog>
#include <QItemSelectionModel>
#include <QTableView>
#include <QPointer>

#include "common/platform/system/text_find.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::workbench {

class Workbench;

// Whether a locate string can be searched: "" gives false silently; only
// wildcards, or more than one asterisk, give false after saying so.
bool PrepareWildcardSearch(const QString &pattern);

using vh::findCaseForCase;

// The row of a find: up to `context` characters either side, line breaks
// as blanks, the find between « and », then the file name and offset.
// `offset` and `length` index the text; the row names `shownOffset`, the
// find's position in the text control, where that differs (-1: offset).
QString locateRowText(const QString &text, int offset, int length, const QString &found, int context,
                      const QString &fileName, int shownOffset = -1);

// The warning of a locate run or of Alt+N that found nothing: the string,
// whether case counted and the number of texts searched.
QString noFurtherMatchText(const QString &locateString, bool ignoreCase, int textsSearched);
void ShowNoFurtherMatch(Workbench &wb, int textsSearched);

// The finds list: the rows of the kept finds, made only as they are shown,
// so that a run of hundreds of thousands of finds is listed at once.  One
// column, "Context", at 11/12 of the list's width, with grid lines and
// whole rows selected.
class LocateFindsList : public QTableView {
 public:
  LocateFindsList(Workbench &wb, QWidget *parent);
  // The finds changed: the list shows them anew, nothing selected.
  void refresh();
  int count() const;
  QString rowText(int row) const;
  int currentRow() const;
  void setCurrentRow(int row, QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect);
  // The selected rows in row order.
  QList<int> selectedRows() const;

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void changeEvent(QEvent *event) override;

 private:
  void fitRowsToFont();
  class Model;
  Model *model_;
};

class frmLocate : public QDialog {
  Q_OBJECT
 public:
  frmLocate(Workbench &wb, QWidget *parent);
  // The window, shown and brought to the front (made once).
  static frmLocate *showFor(Workbench &wb, QWidget *parent);

  QLineEdit *LocString = nullptr, *txtWordDelimiters = nullptr, *txtFlankingChars = nullptr;
  QPushButton *cmdLocate = nullptr;
  QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr;
  QLabel *lblFinds = nullptr;
  LocateFindsList *lstFinds = nullptr;
  QListWidget *UserHistory = nullptr;
  // " Files currently loaded ", shown over the window by "&Files loaded".
  QFrame *frameFiles = nullptr;
  QListWidget *lstFilesLoaded = nullptr;
  QPushButton *cmdCloseFileWindow = nullptr;

  void RunLocate();
  // Whether a run is going on; Escape or "Locate" during a collecting run
  // stops it.
  bool running() const { return running_; }
  void StopRun() { breakKey_ = 27; }
  // How long a run goes on between two looks at the user's input.
  qint64 yieldEveryMs = 50;
  void CopyHistoryItem();
  void ClearHistory();
  void ChooseFont();
  void GotoText();
  void CopySelectedRows();
  void ShowFilesLoaded();
  void SelectAllFinds();
  void TopOfText();
  // Beside the main window, both as high as the work area: 0 the window
  // left of the main window, 1 right of it (the main window narrowed), 2
  // and 3 the same keeping the main window's width.
  void ArrangeBesideMain(int where);
  // Delete in the list: the selected rows and their finds go.
  void RemoveSelectedFinds();

 protected:
  void closeEvent(QCloseEvent *event) override;
  // Escape anywhere in the window stops a run before it closes the window.
  void reject() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void showFinds();
  void showHistory();
  void applyFont();
  // Selects a find in its text, which shows the selection while the focus
  // stays in this window; the texts so switched are set back at closing.
  void selectFind(TextControl *box, int start, int length);
  // What closing keeps: the string and the window's place; the texts stop
  // showing the finds selected while inactive.
  void keepOnClosing();
  QMenuBar *menuBar_ = nullptr;
  Workbench &wb_;
  bool running_ = false;
  // Closed during a run: the run stops first and then closes the window,
  // which it still reads from and writes to until it ends.
  bool closeAfterRun_ = false;
  int breakKey_ = -1;
  QList<QPointer<TextControl>> showingSelection_;
};

}  // namespace vh::workbench
