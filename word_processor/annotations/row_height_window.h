#pragma once
// frmRowHeight: the word processor's row-height dialog.  Its list holds the
// heights "1" to "256" and opens on the shared row height (settings line
// 811; "1" while none is set).  For the fields list (caller code 1, with
// its grid) every choice is tried on the grid at once: all rows of a grid
// under 48 rows, else the current row alone, which Exit then carries to all
// rows.  "&Accept" keeps the chosen height in line 811 and sets
// DialogResult 1; Exit keeps the old height and sets 0.  Any other caller
// (the reference manager passes 2) gets the height only and sizes its own
// rows.  The two check boxes keep "Use Auto Row Height" (line 812) and
// "Only alter current row" (line 1078) at each click.

#include <QDialog>
#include <QPointer>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QListWidget;
class QMenuBar;
class QPushButton;
class QTableView;

namespace vh::scribe {

class frmRowHeight : public QDialog, public ModalDriver<frmRowHeight> {
  Q_OBJECT
 public:
  explicit frmRowHeight(int callerCode = 2, QTableView *grid = nullptr, QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr, int callerCode = 2, QTableView *grid = nullptr);
  void cmdAccept_Click();
  void cmdExit_Click();
  void cmdArrowUp_Click();    // "&Decrease"
  void cmdArrowDown_Click();  // "&Increase"
  // The chosen height, tried on the fields list's grid.
  void Preview();
  int chosenHeight() const;

  QMenuBar *menuBar = nullptr;
  QListWidget *List1 = nullptr;
  QPushButton *cmdArrowUp = nullptr, *cmdArrowDown = nullptr, *cmdAccept = nullptr, *cmdExit = nullptr;
  QCheckBox *chkUseAutoRowHeight = nullptr, *chkOnlyAdjustCurrentRow = nullptr;

  static constexpr int kHighest = 256;
  // From this many rows on a try touches the current row alone.
  static constexpr int kAllRowsBelow = 48;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void reject() override;

 private:
  void setAllRows(int height);
  int callerCode_;
  QPointer<QTableView> grid_;
};

}  // namespace vh::scribe
