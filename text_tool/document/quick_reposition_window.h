#pragma once
// frmQuickReposition: says that a place in the text is held (Ctrl+Shift+F10)
// and, the next time, offers to go back to it; both show the held excerpt.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;

namespace vh::workbench {

class frmQuickReposition : public QDialog, public ModalDriver<frmQuickReposition> {
 public:
  // holding: the place was just held (only "&Ok"); otherwise the window
  // offers to go back.
  frmQuickReposition(const QString &excerpt, bool holding, QWidget *parent);
  // True when the user goes back to the held place.
  static bool ask(const QString &excerpt, bool holding, QWidget *parent);

  QLabel *lblTextStretch;
  QPushButton *cmdGoBack, *cmdCancel;
  bool goBack() const { return goBack_; }

 private:
  bool goBack_ = false;
};

}  // namespace vh::workbench
