#pragma once
// frmDropDown: prunes an address box's list.  Every entry stands ticked;
// "&Proceed" keeps the ticked ones, trimmed, in their order, and leaves the
// box showing what it showed; "&Cancel" changes nothing.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace vh::roamer {

class frmDropDown : public QDialog, public ModalDriver<frmDropDown> {
 public:
  frmDropDown(QComboBox &target, QWidget *parent = nullptr);
  static void showModal(QComboBox &target, QWidget *parent = nullptr);

  QListWidget *List1;
  QPushButton *cmdProceed, *cmdCancel, *cmdSelectAll, *cmdDeselectAll;

  void Proceed();
  void tickAll(bool ticked);

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  QComboBox &target_;
};

}  // namespace vh::roamer
