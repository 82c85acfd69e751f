#pragma once
// frmAskClose: "Close this tab?" over the main window, naming the tab by the
// title its slot was opened under.  The caller sets DialogResult to 0 and
// closes the tab only when it comes back as 1.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QLineEdit;
class QPushButton;

namespace vh::roamer {

class frmAskClose : public QDialog, public ModalDriver<frmAskClose> {
 public:
  frmAskClose(const QString &title, QWidget *parent = nullptr);
  static void showModal(const QString &title, QWidget *parent = nullptr);

  QLineEdit *txtWindow;
  QPushButton *cmdYes, *cmdNo;
};

}  // namespace vh::roamer
