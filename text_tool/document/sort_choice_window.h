#pragma once
// frmWhichSort: what a sort of the selection sorts (its paragraphs with
// their formatting, or its lines) and in which order; both choices last in
// the settings.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace vh::workbench {

class Workbench;

namespace sortkind {
inline constexpr int None = 0, Paragraphs = 1, Lines = 2;
}  // namespace sortkind

class frmWhichSort : public QDialog, public ModalDriver<frmWhichSort> {
 public:
  frmWhichSort(Workbench &wb, QWidget *parent);
  // One of sortkind; the order is in the settings.
  static int ask(Workbench &wb, QWidget *parent);

  QRadioButton *optParagraphs, *optLines;
  QCheckBox *chkAscending;
  QPushButton *cmdOk, *cmdCancel;
  int result() const { return result_; }

 private:
  Workbench &wb_;
  int result_ = sortkind::None;
};

}  // namespace vh::workbench
