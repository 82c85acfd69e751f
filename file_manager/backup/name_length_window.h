#pragma once
// frmCheckNameLength ("Chec&k for overlong names", Alt+L): every file of
// the branch current when it opens, matching the main window's file
// template, with the length of its full path, shortest first; the long
// ones viewed, renamed, moved to the trash or copied as a list.  The walk
// runs beside the window and hands its files over in batches, so the list
// fills while the progress shows and Stop (or Esc) ends it at once.

#include <QDialog>
#include <QString>
#include <atomic>

#include "common/platform/system/modal_driver.h"
#include "file_manager/backup/name_length.h"

class QFrame;
class QLabel;
class QListView;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace vh::shelver {

class frmFileManager;

class frmCheckNameLength : public QDialog, public ModalDriver<frmCheckNameLength> {
 public:
  frmCheckNameLength(frmFileManager &main, QWidget *parent = nullptr);
  ~frmCheckNameLength() override;
  static void showModal(frmFileManager &main);

  // Walks the branch and fills the list; the longest path is checked.
  void StartScan();
  void ShowBranchCaption();
  bool scanning() const { return scanning_; }
  bool scanned() const { return scanned_; }
  const QString &topFolder() const { return top_; }
  const NameLengthScan &lastScan() const { return scan_; }
  NameLengthModel &model() { return model_; }
  int currentRow() const;
  void setCurrentRow(int row);

  void ViewFile();
  void CustomEdit();
  void FileInfo();
  void FindInList();
  void FindOnDisk();
  void RenameFile();
  void DeleteFile();
  void Explorer();
  void RecycleBin();
  void ClipNames();
  void TimeAndDate();
  void SelectAll();
  void DeselectAll();
  void CentreOnMain();
  void StopScan();

  QLabel *lblHeading;
  QListView *AllFiles;
  QFrame *frameList, *frameProgress;
  QLabel *lblScanning, *txtFolder, *lblFolders, *lblFiles;
  QPlainTextEdit *txtDriveType, *txtDriveData;
  QPushButton *cmdCancel;
  QToolButton *cmdViewFile, *cmdViewWith, *cmdFileInfo, *cmdFind, *cmdFindFile, *cmdRename, *cmdDelete, *cmdExplorer,
      *cmdRecycleBin, *cmdClipList, *cmdClock, *cmdSelectAll, *cmdDeselectAll, *cmdCentreOnScreen, *cmdExit;
  QMenu *mnuPopup;

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void reject() override;

 private:
  void buildMenus();
  void ScanBranch();
  QString currentPath() const;
  frmFileManager &main_;
  NameLengthModel model_;
  NameLengthScan scan_;
  QString top_, templates_, lastFind_;
  std::atomic<bool> stop_{false};
  bool scanning_ = false, scanned_ = false, firstActivation_ = true;
  // The window was closed during the walk: it closes once the walk ends.
  bool closeAfterScan_ = false;
};

// Puts the command into the main window's backup menu.
void installNameLengthCommand(frmFileManager &main);

}  // namespace vh::shelver
