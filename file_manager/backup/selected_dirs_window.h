#pragma once
// frmSelectedDirs, "Backup selected directories": the subfolders of a folder
// chosen in a drive's tree, with their file counts and sizes on request;
// the ticked ones go to the backup window as one run of several sources.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh::shelver {

class frmFileManager;

namespace selecteddirsline {
inline constexpr int Top = 459, Left = 460, Height = 461, Width = 462;
}

// A folder's files and bytes, all the way down; nullopt when stopped.
struct BranchCount {
  qint64 files = 0;
  qint64 bytes = 0;
  QString error;  // a folder that could not be read ends the count
};

class frmSelectedDirs : public QDialog, public ModalDriver<frmSelectedDirs> {
  Q_OBJECT
 public:
  frmSelectedDirs(frmFileManager &main, QWidget *parent = nullptr);
  void run() { runModal(*this); }

  QComboBox *drvList;
  QTreeWidget *tvwFolders, *ListView1;
  QPushButton *cmdBackup, *cmdShowSizes, *cmdSelectedTotal, *cmdDriveData, *cmdExit, *cmdFileFind, *cmdScanner,
      *cmdWinExplorer, *cmdDesktop, *cmdCentreWindow, *cmdStopFileCount, *cmdClose, *cmdCloseThis;
  QGroupBox *Frame2, *Frame3;
  QLabel *Txt1, *Txt2, *Txt3, *Txt4, *Txt5, *Label10, *Label1, *Label2;
  QMenuBar *menu;
  // The hidden counts, one per row of ListView1 counted so far.
  QList<qint64> List1, List2;
  int ScanContinue = -1;

  void cmdBackup_Click();
  void cmdShowSizes_Click();
  void cmdSelectedTotal_Click();
  void cmdDriveData_Click();
  void SetDriveRoot();
  void FillFolderList();
  // The folder whose subfolders the list shows.
  QString listedFolder() const { return listed_; }
  void showFolder(const QString &folder);

 protected:
  void done(int result) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void expand(QTreeWidgetItem *node);
  BranchCount CountBranch(const QString &folder);

  frmFileManager &main_;
  QString startFolder_;
  QString listed_;
  bool counting_ = false;
  // The window was closed during the count: it closes once the count ends.
  bool closeAfterCount_ = false;
  int closeResult_ = 0;
};

void OpenSelectedDirsBackup(frmFileManager &main);

}  // namespace vh::shelver
