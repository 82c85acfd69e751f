#pragma once
// frmResize ("Resize cells"): the row-height and column-width steps of a
// data grid.  A step outside its range shows no option and is kept.

#include <QDialog>
#include <QList>

#include "common/platform/system/modal_driver.h"

class QPushButton;
class QRadioButton;

namespace vh {

class frmResize : public QDialog, public ModalDriver<frmResize> {
 public:
  // heightStep 0 to 3, widthStep 0 to 5; the chosen steps come back in
  // them after "Ok", when `accepted` is set.
  frmResize(int heightStep, int widthStep, QWidget *parent = nullptr);
  static bool showModal(int *heightStep, int *widthStep, QWidget *parent = nullptr);

  QList<QRadioButton *> optHeight, optWidth;
  QPushButton *cmdOk, *cmdCancel;
  int heightStep, widthStep;
  bool accepted = false;
};

}  // namespace vh
