#pragma once
// frmRowHeight: the height of the field list's rows.  "&Proceed" keeps the
// chosen height (a whole number of pixels) in "FieldList.RowHeight" and the
// check box in "FieldList.AutoRowHeight" (1: rows fit their contents), and
// sets DialogResult to 1; "&Cancel" and Escape set 0 and keep nothing.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace vh {

class frmRowHeight : public QDialog, public ModalDriver<frmRowHeight> {
 public:
  explicit frmRowHeight(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  void cmdProceed_Click();
  void cmdCancel_Click();

  QSpinBox *txtRowHeight = nullptr;
  QCheckBox *chkUseAutoRowHeight = nullptr;
  QPushButton *cmdProceed = nullptr, *cmdCancel = nullptr;
};

}  // namespace vh
