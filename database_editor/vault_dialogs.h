#pragma once
// VH_Vault's small windows: the about box and the database information.

#include <QDialog>
#include <QStringList>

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

// frmDBInfo: the facts of the active table, one per line.
class frmDBInfo : public QDialog, public ModalDriver<frmDBInfo> {
 public:
  frmDBInfo(const QStringList &lines, QWidget *parent = nullptr);
  static void showModal(const QStringList &lines, QWidget *parent = nullptr);
  QLabel *lblInfo;
  QPushButton *Command1;

 protected:
  void keyPressEvent(QKeyEvent *event) override;
};

// The lines frmDBInfo shows for a table file.
QStringList databaseInfoLines(const QString &tablePath, quint32 recordCount, int fieldCount);

}  // namespace vh::vault
