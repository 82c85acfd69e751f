#pragma once
// VH_Vault's small windows: the about box (the database information is
// common/database_windows/database_info.h).

#include <QDialog>
#include <QStringList>

#include "common/database_windows/database_info.h"
#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;

namespace vh::vault {

// frmAboutDlg: its caption names the system the program runs under.
class frmAboutDlg : public QDialog, public ModalDriver<frmAboutDlg> {
 public:
  explicit frmAboutDlg(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  QPushButton *cmdOk;
};
QString aboutCaption();

}  // namespace vh::vault
