#pragma once
// frmBatchBackup: a list of backup items, each a source folder and its
// target folder, kept in a batch list file (.bks); Proceed hands the
// selected items to the backup window as one batch, or, with "Backup to
// many drives", the same items to each drive ticked.

#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "file_manager/backup/batch_list.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace vh::shelver {

class frmFileManager;

namespace batchline {
inline constexpr int CreateLog = 13, LogPath = 14, OnlyLog = 15, Pause = 65, ListPath = 87, ManyDrives = 117,
                     IgnoreFirstFolder = 158, LastFolder = 173, FontName = 285, FontSize = 286, Top = 448, Left = 449,
                     Height = 450, Width = 451, ListUtility = 470, MenuFontName = 477, ButtonColourLine = 512,
                     RunUtility = 543, AutoSave = 738;
}

// The line of one drive in the available-drives list; sizes below a
// million bytes, and unknown ones, give no size text.
QString availableDriveLine(const QString &entry, const QString &label, qint64 total, qint64 free, bool known);
QString batchSizeText(qint64 bytes, bool known);

class frmBatchBackup : public QDialog, public ModalDriver<frmBatchBackup> {
  Q_OBJECT
 public:
  // listPath: the list to open with (a start switch's, a .bks file opened
  // from the file list); empty: line 87.
  frmBatchBackup(frmFileManager &main, const QString &listPath = QString(), QWidget *parent = nullptr);
  void run() { runModal(*this); }

  QListWidget *lstBatchBackup, *lstBatchBackupTarget, *lstAvailableDrives, *lstBatchFiles;
  QComboBox *cboChosenDrive;
  QLabel *lblSelectedDrives;
  QGroupBox *fraBatchFiles;
  QCheckBox *chkPause, *chkManyDrives, *chkOnlyLog, *chkRunDiskProbe, *chkIgnoreFirstFolder;
  QPushButton *cmdProceed, *cmdSourceDrive, *cmdTargetDrive, *cmdDriveInfo, *cmdAllDrives, *cmdSaveFile, *cmdCancel, *cmdGetFile,
      *cmdEditFile, *cmdSize, *cmdMarkAllLeft, *cmdUnmarkAllLeft, *cmdMarkAllRight, *cmdUnMarkAllRight, *cmdAddItem,
      *cmdDeleteItem, *cmdSelectFile, *cmdEditBatchFile, *cmdInfoOnBatchFile, *cmdLoadExplorer, *cmdExplorer,
      *cmdDesktop, *cmdFileFind, *cmdScanner;
  QMenuBar *menu;

  QString currentList() const { return listPath_; }
  bool changed() const { return changed_; }
  // Whether a run took place and the first source was on drive C.
  int BatchDriveC = 0;

  void LoadBatchList();
  bool SaveBatchList();
  void RunBatch();
  void ShowTargetMode();
  void SetDriveLetter(bool sources);
  void SyncDriveBox();
  // False: the user gave up (stop).
  bool AskSaveChanges();
  void LoadSelectedBatchFile();
  // "Si&ze of drive/branch" (F6) and "Size of dri&ve": the branch of the
  // current source item in the branch information window.
  void SizeOfBranch();
  void ShowChosenDriveCount(int count);
  void SaveList();
  void OpenList();
  void EditList();
  void AddEntry();
  void DeleteEntry();
  void AutosaveQuestion();
  void ButtonColour();
  bool SeveralDriveTarget() const;
  // The list as it stands in the window.
  BatchList listInWindow() const;

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildControls();
  void buildMenus();
  void fillDrives();
  void readBatchFiles();
  QString batchFolder() const;
  void setChanged() { changed_ = true; }
  void applyColour();
  void retarget(QListWidget *list, QChar letter);

  frmFileManager &main_;
  QString listPath_;
  bool changed_ = false;
  bool preselect_ = false;
  bool filling_ = false;
};

// "Batc&h copy", the start switches and a .bks file: the window, the drive
// utility afterwards when asked for, and back to the folder before.
void OpenBatchBackup(frmFileManager &main, const QString &listPath, bool fromBriefHelp = false);

}  // namespace vh::shelver
