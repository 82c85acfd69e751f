#pragma once
// frmConversionParams, "Conversion parameters": the four options of the
// HTML made from a selection, each kept on its settings line whichever way
// the window is left.  "&Continue" sets the dialog result to 1.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QPushButton;

namespace vh::workbench {

class Workbench;

class frmConversionParams : public QDialog, public ModalDriver<frmConversionParams> {
  Q_OBJECT
 public:
  frmConversionParams(Workbench &wb, QWidget *parent);
  static void showModal(Workbench &wb, QWidget *parent);

  QCheckBox *chkAddHeader = nullptr, *chk2BRtoP = nullptr, *chkSpanOrFont = nullptr, *chkSimpleToSmartQuotes = nullptr;
  QPushButton *cmdOk = nullptr, *cmdCancel = nullptr;

 protected:
  void done(int result) override;

 private:
  Workbench &wb_;
};

}  // namespace vh::workbench
