#pragma once
// frmSelect: picks records of a table from a list of short record texts
// (the values of the ticked fields) and marks them as the grid's selected
// rows.

#include <QDialog>
#include <QList>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace vh {

class Grid;
class TableSource;

// One flag per field position, 1 = ticked; kept for the run and sized
// afresh by the program when a table is loaded.
QList<int> &selectFieldFlags();

// The text of one record in the list: each ticked field's value that is
// not empty, followed by six blanks.
QString selectRecordText(const TableSource &source, int row, const QList<int> &flags);

class frmSelect : public QDialog, public ModalDriver<frmSelect> {
 public:
  frmSelect(TableSource &source, Grid &grid, QWidget *parent = nullptr);
  static void showModal(TableSource &source, Grid &grid, QWidget *parent = nullptr);

  QListWidget *lstFieldSelection, *lstFieldsofDatabase;
  QLabel *lblSelected;
  QPushButton *cmdFill, *cmdHelp, *cmdProceed, *cmdCancel;

  void FillList();
  void Proceed();

 private:
  QList<int> tickedFields() const;
  void countTicked();
  TableSource &source_;
  Grid &grid_;
  QList<qint64> bookmarks_;
  bool filled_ = false;
};

}  // namespace vh
