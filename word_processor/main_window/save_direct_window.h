#pragma once
// frmSaveDirect, "Save file(s) directly": Save, Save as, Save all and
// Close as four buttons on the active text (keys S, A, L and X).

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QPushButton;

namespace vh::scribe {

class frmSaveDirect : public QDialog, public ModalDriver<frmSaveDirect> {
 public:
  explicit frmSaveDirect(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QPushButton *gbSave, *gbSaveAs, *gbsaveAll, *gbClose;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace vh::scribe
