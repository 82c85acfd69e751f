#pragma once
// frmManipulateDirs, "Manipulate several folders at once": the folders
// ticked in the left tree are copied or moved into the right tree's
// folder, trashed, or copied, moved or trashed at the same path on
// several drives (frmManipDirsConfirm asks first).  The operations are
// those of manipulate_dirs.h; Escape stops a run.  What it needs of the
// main window (branch size, backup, the small explorer, the file deleter)
// comes in ManipulateServices.  Settings by role "Manipulate.Left", ".Top",
// ".Width", ".Height" (twips).  DialogResult is 1 after any operation ran.

#include <QDialog>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "file_manager/two_drive/manipulate_dirs.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

namespace vh {
class FolderTree;
}

namespace vh::shelver {

struct ManipulateServices {
  QString startFolder;  // both trees open on it
  QString mainFolder;   // the main window's folder, for the explorers' fallback
  QWidget *mainWindow = nullptr;
  std::function<void(const QString &folder, QWidget *window)> branchSize;
  std::function<void(const QStringList &folders, QWidget *window)> backup;
  std::function<void(const QString &folder)> smallExplorer;
  std::function<void()> fileDeleter;
};

// The program's command that backs up the folders in the host value
// "SelectedDirs" (the backup window provides it).
inline constexpr char kBackupCheckedDirs[] = "Backup &checked dirs.";

// "Confirm continuation after each  drive": kept while the program runs.
bool &ConfirmEachDrive();

class frmManipDirsConfirm : public QDialog, public ModalDriver<frmManipDirsConfirm> {
 public:
  frmManipDirsConfirm(const QString &source, const QString &target, const QString &pending, QWidget *parent);
  // 1 on "Proceed"; `target` takes the source path after the button that
  // makes the target the source.
  static int showModal(const QString &source, QString &target, const QString &pending, QWidget *parent);
  QLabel *lblSource, *lblTarget, *lblText;
  QCheckBox *chkComfirmMultiDrive;
  QPushButton *cmdProceed, *cmdCancel, *cmdCopyToTarget;
  int result = 0;
  bool targetIsSource = false;
};

class frmManipulateDirs : public QDialog, public ModalDriver<frmManipulateDirs> {
 public:
  explicit frmManipulateDirs(ManipulateServices services, QWidget *parent = nullptr);
  // DialogResult 1 when an operation ran.
  static int showModal(const ManipulateServices &services, QWidget *parent = nullptr);

  FolderTree *TreeView1, *TreeView2;
  QLineEdit *txtFullPath1, *txtFullPath2;
  QLabel *lblTypeOfOp, *lblOpPending;
  QGroupBox *Frame1;
  QListWidget *lstDrives;
  QPushButton *cmdSelectAll, *cmdDeSelect, *cmdCancelDriveDelete, *cmdProceedOpOnSeveralDrives;
  QPushButton *cmdCopyFolder, *cmdDeleteFolder, *cmdCopyFolderToDrives, *cmdDeleteOnDrives, *cmdRemoveChecks,
      *cmdBackup, *cmdBranchSize1, *cmdBranchSize2, *cmdExplorer1, *cmdExplorer2, *cmdSmallExplorer1,
      *cmdSmallExplorer2, *cmdDeleteFiles, *cmdCentreOnScreen, *cmdExit;
  QMenuBar *menuBar;
  QMenu *mnuPopupTree1, *mnuPopupTree2;

  // The ticked folders of the left tree in tree order (drive nodes give
  // none).
  QStringList checkedFolders() const;
  void ListCheckedFolders(ManipulateOp op);
  void ChooseDrivesFor(ManipulateOp op);
  void ProceedOnSeveralDrives();
  void CancelDrives();
  void RemoveAllChecks();
  void BranchSize(int side);
  void BackupChecked();
  void Explore(int side, bool small);
  void SetLeftPath(const QString &path);
  void SetRightPath(const QString &path);
  int dialogResult() const { return result_; }
  const ManipulateOutcome &lastOutcome() const { return outcome_; }

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void done(int r) override;

 private:
  ManipulateCallbacks callbacks();
  void report(ManipulateOp op);
  void fillDrives();
  QString sideFolder(int side) const;
  ManipulateServices services_;
  ManipulateOp pending_ = ManipulateOp::Copy;
  ManipulateOutcome outcome_;
  int result_ = 0;
  int stopCode_ = 0;
  bool running_ = false;
};

}  // namespace vh::shelver
