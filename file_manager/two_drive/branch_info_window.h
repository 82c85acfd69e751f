#pragma once
// frmBranchInfo: the report on a folder or its branch ("Si&ze of
// directory / branch", Shift+F9 in the main window; Ctrl+B in the branch
// files window) and, for the drive check, the lists of corrupt names of a
// whole drive.  The walk runs before the window shows, with a notice that
// names the folder being read and stops on Esc.
//
// Modes: 77 asks "Show information on branch of tree?" (No: mode 1, the
// folder alone); 99 the drive check (settings roles "DiskScan.FileNames",
// "DiskScan.FolderNames", "DiskScan.ZeroSize", "DiskScan.Allowed").
// "Files in &branch" closes with DialogResult 9.

#include <QDialog>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "file_manager/two_drive/branch_info.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vh::shelver {

// What the disk scan asks of a drive check besides its window: a stop of
// its own ("Stop scan now") and the counts once the walk is done.
struct BranchInfoHooks {
  std::function<bool()> stopRequested;
  std::function<void(const BranchInfoCounts &)> walked;
};

class frmBranchInfo : public QDialog, public ModalDriver<frmBranchInfo> {
 public:
  frmBranchInfo(int mode, const QString &folder, const QString &templates, QWidget *parent = nullptr);
  // Walks and shows the report; the host's DialogResult says 9 after
  // "Files in &branch", else 0.
  static int showModal(int mode, const QString &folder, const QString &templates, QWidget *parent = nullptr,
                       const BranchInfoHooks &hooks = {});

  int mode() const { return mode_; }
  QString folder() const { return folder_; }
  const BranchInfoCounts &counts() const { return counts_; }
  // Runs the walk (the question of mode 77 first) and fills the window.
  void WalkBranch();
  BranchInfoHooks hooks;
  void FindString();
  void CopyListsToClipboard();
  void DeleteSelectedCorruptFiles();
  void ExploreCorruptEntry(QListWidget *list);

  QGroupBox *frameFolder = nullptr, *frameDisk = nullptr, *Frame1 = nullptr, *Frame2 = nullptr;
  QPlainTextEdit *Text1 = nullptr;
  QListWidget *lstCorruptFiles = nullptr, *lstCorruptDirs = nullptr;
  QLabel *Txt1 = nullptr, *Txt2 = nullptr, *Txt3 = nullptr, *Txt4 = nullptr, *Txt5 = nullptr;
  QLabel *DskFoldersR = nullptr, *DskFilesR = nullptr, *DskSizeR = nullptr, *DskTemplateR = nullptr;
  QPushButton *cmdOk = nullptr, *cmdBranchFiles = nullptr, *cmdFindString = nullptr, *cmdToClipboard = nullptr,
              *cmdHelp = nullptr, *cmdClose = nullptr, *cmdExplorer = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void showReport();
  void showDriveCheck();
  int mode_;
  QString folder_, templates_;
  BranchInfoCounts counts_;
  qint64 driveTotal_ = 0, driveFree_ = 0;
};

}  // namespace vh::shelver
