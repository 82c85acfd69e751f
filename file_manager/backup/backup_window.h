#pragma once
// frmBackup, the file manager's backup window: source, target drive or
// drives, target folder, template, update rules, exclusions, date filter and
// log options; "Proceed" runs the backup with progress, "Cancel" (or Esc)
// stops it, and closing the window during a run stops it first.

#include <QDialog>
#include <memory>

#include "common/platform/system/modal_driver.h"
#include "file_manager/backup/backup_run.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace vh::shelver {

class frmFileManager;

class frmBackup : public QDialog, public ModalDriver<frmBackup> {
  Q_OBJECT
 public:
  frmBackup(frmFileManager &main, QWidget *parent = nullptr);
  ~frmBackup() override;
  // Shows the window modally (a test's driver instead when one is set).
  void run() { runModal(*this); }

  // --- Controls ---
  QGroupBox *frmDriveFiles;
  QComboBox *drvDrives;
  QLineEdit *txtTargetPath;
  QComboBox *cmbTemplate;
  QToolButton *imgListDrives, *getTargetPath, *Image1;
  QListWidget *lstDrives;
  QPushButton *cmdNoOfDrivesSelected, *cmdSelectAll, *cmdDeSelect, *cmdDriveInformation, *cmdSystemTime;
  QCheckBox *chkUpdate, *chkDateFilter, *chkLogFile, *chkDelOriginals, *chkStartAtLastFolderInPath, *chkRange,
      *chkPutLogOnSource, *chkPutLogOnTarget, *chkOnlyLog, *chkIgnoreFirstFolder, *chkDoublePass;
  QLineEdit *txtCurrBranch;
  QPushButton *cmdJustListFiles, *cmdLastBackup;
  QGroupBox *frmExclusion;
  QCheckBox *chkExclude, *chkIgnoreNamesWithTemp, *chkIgnoreFoldersWithTemp, *chkConfirmBackupCopy;
  QPushButton *cmdExclude, *cmdUpdate, *cmdCalendar, *cmdFilter;
  QComboBox *lstDays, *lstMonths, *lstYears;
  QLineEdit *txtOnlyLog;
  QGroupBox *frameProgress;
  QLineEdit *txtCurrentFolder, *txtCurrentFile;
  QProgressBar *ProgressBar1;
  QLabel *lblPercentCopied, *lblCopying, *lblNewlyCopied, *lblOnlyUpdated, *lblTargetSize, *lblSpaceOnTarget;
  QPlainTextEdit *txtDrives;
  QPlainTextEdit *ShowFilesBox;
  QPushButton *cmdOk, *cmdCancel;
  QMenuBar *menu;

  bool running() const { return running_; }
  bool majorError() const { return majorError_; }
  // The run's stop request (27 stops); -1 while it goes on.
  void requestStop();

  // --- Commands ---
  void cmdOk_Click();
  void cmdJustListFiles_Click();
  void cmdCancel_Click();
  void cmdLastBackup_Click();
  void cmdCalendar_Click();
  // The option dialogs: update type (F9), exclusion list (F3), filter
  // presets (Ctrl+F9), target drive from the drive list (F2), top folder
  // of the target (Shift+F2).
  void cmdUpdate_Click();
  void cmdExclude_Click();
  void cmdFilter_Click();
  void imgListDrives_Click();
  void getTargetPath_Click();
  void SelectAllDrives();
  void DeselectAllDrives();
  void FillDriveList();
  void MarkTargetInList();
  void ShowTargetDrive();
  void CentreWindow();
  void RereadDrives();
  // The backup windows' colour (line 511) on this window; -1 leaves it.
  void ColourBackupWindow();
  // The date of the filter preset into the date filter (lines 19-22).
  void ApplyFilterDate(const FilterDate &date);
  // The month's number 1-12 of an English month name, 0 for another text.
  static int MonthNumberFromName(const QString &name);

 protected:
  void closeEvent(QCloseEvent *event) override;
  void reject() override;
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildControls();
  void buildMenus();
  void loadValues();
  void storeValues();
  void RunBackup();
  void setRunningLayout(bool on);
  void resetProgress();
  void showProgress(const BackupProgress &progress, bool force);
  void flushBox();
  void afterRun(const BackupResult &result);
  QStringList selectedDriveRoots() const;
  void bindCheck(QCheckBox *box, int line);
  void countSelected();
  void storePlace();

  frmFileManager &main_;
  bool running_ = false;
  bool majorError_ = false;
  bool closeAfterRun_ = false;
  bool loaded_ = false;
  BackupRun *run_ = nullptr;
  QString boxPending_;
  qint64 lastPaint_ = 0;
};

// The main window's "&Backup one drive" (archive false) and "&Archive
// files": nothing while the window is open.  With folders, the backup of
// those folders (the folder manipulation's ticked ones).
void OpenBackupWindow(frmFileManager &main, bool archive, const QStringList &folders = {});
// Puts both commands on the main window's menu.
void installBackupCommands(frmFileManager &main);

}  // namespace vh::shelver
