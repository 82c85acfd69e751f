#pragma once
// frmBackup, "Backup parameters": the interval of the timed backups of
// the document windows, the folder they go to, and whether they are
// deleted when the program ends properly.
//
// Settings by role: "Backup.Folder", "Backup.Interval" (minutes, 0 = no
// backup), "Backup.AutoDelete" (1 = delete at exit).  The host value
// "Backup.FilePrefix" names the backup files in the window's text (the
// program's title and "_BackUp_" when unset), "Backup.NumbersText" what
// follows it ("1,2,3, etc. and have" when unset; a program whose own
// window words it otherwise gives its words).  The folder box and the
// check box store what they show at once; "&Accept" stores the interval.

#include <QDialog>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vh {

namespace backuprole {
inline const QString Folder = QStringLiteral("Backup.Folder");
inline const QString Interval = QStringLiteral("Backup.Interval");
inline const QString AutoDelete = QStringLiteral("Backup.AutoDelete");
}  // namespace backuprole

inline constexpr int kMaxBackupInterval = 30;

// How the folder button asks for a folder: the chosen folder, "" when
// cancelled.  A program that has its own file dialog sets it; unset, the
// system's folder browser asks.
using BackupFolderPicker = std::function<QString(QWidget *owner)>;
void setBackupFolderPicker(BackupFolderPicker picker);

QString invalidBackupFolderText(const QString &folder);

class frmBackup : public QDialog, public ModalDriver<frmBackup> {
 public:
  explicit frmBackup(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  // The window over the folder `start` when no backup folder is set yet;
  // the accepted folder, "" when cancelled.
  static QString showForFolder(const QString &start, QWidget *parent = nullptr);

  QLineEdit *Text1;
  QComboBox *cmbInterval;
  QCheckBox *chkAutoDelete;
  QLabel *lblDirectory;
  QToolButton *imgGetFolder;
  QPushButton *cmdAccept, *cmdCancel;

  void cmdAccept_Click();
  void imgGetFolder_Click();

 private:
  void checkFolder();
};

}  // namespace vh
