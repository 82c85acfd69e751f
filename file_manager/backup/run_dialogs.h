#pragma once
// The small windows of a backup run: the question about a target drive
// without a name, the summary at the end of a run, the list of files the
// exclusion list left out, and the mirror copy of checked result rows to
// another drive.

#include <QDate>
#include <QDialog>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"
#include "file_manager/backup/backup_run.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vh::shelver {

class frmFileManager;

// "Possible faulty USB drive": 1 continue, 2 skip the drive, 0 stop.
class frmWhatToDo : public QDialog, public ModalDriver<frmWhatToDo> {
  Q_OBJECT
 public:
  // explorePath: the folder "E&xplorer" opens (the main window's path).
  frmWhatToDo(const QString &drive, const QString &label, const QString &explorePath, QWidget *parent = nullptr);
  static int ask(const QString &drive, const QString &label, const QString &explorePath, QWidget *parent = nullptr);
  QLabel *lblDriveLetter, *lblDriveName;
  QPushButton *cmdClose, *cmdSkipDrive, *cmdSkip, *cmdExplorer;
  int DialogResult = 0;
};

// The summary: folders examined, files and size, the log and its copies,
// and whether to view the log now (ShowBackupResults).
class frmWasBackup : public QDialog, public ModalDriver<frmWasBackup> {
  Q_OBJECT
 public:
  // colour: the backup windows' colour when the buttons are shown in
  // colour without the Windows 10/11 style, else -1 (none).
  frmWasBackup(bool logRun, bool fileList, const BackupParams &params, QWidget *parent = nullptr, qint64 colour = -1);
  void run() { runModal(*this); }
  // The window and every control but the command buttons in the colour.
  void ApplyColour(qint64 colour);
  QLabel *Label2, *Label4, *Label5, *Label6, *Label8, *Label11, *Label12, *Label13;
  QPushButton *cmdYes, *cmdNo, *cmdOk;

 protected:
  void done(int r) override;
};

class frmBackupIgnoredFiles : public QDialog, public ModalDriver<frmBackupIgnoredFiles> {
  Q_OBJECT
 public:
  explicit frmBackupIgnoredFiles(QWidget *parent = nullptr);
  void run() { runModal(*this); }
  QListWidget *lstIgnoredFiles;
  QPushButton *cmdViewFile, *cmdCopyFiles, *cmdClose;
  void ViewFile();
  void CopyFile();

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // Space and F12 view, C and F5 copy: true when the key was one of them.
  bool listKey(const QKeyEvent *event);
};

// Copies files to the same folders on another drive, each whole or not at
// all; a row whose file is gone is passed over and named, and so is one
// whose folder on the target drive links off that drive (to the source,
// say), or is the source's own folder mounted there a second time, which is
// never written through.
struct MirrorCopyReport {
  int copied = 0;
  QStringList missing;
  QStringList offDrive;  // the targets not written
  QStringList notCopied;  // after a failed copy: that source and those after it
  QString text;  // "source CRLF target CRLF CRLF" for each copy
  bool failed = false;
  bool sameDrive = false;
};
// shown, when given, is told each file before it is copied.
MirrorCopyReport mirrorCopyFiles(const QStringList &sources, const QString &targetRoot,
                                 const std::function<void(const QString &source)> &shown = {});

class frmMirrorCopy : public QDialog, public ModalDriver<frmMirrorCopy> {
  Q_OBJECT
 public:
  frmMirrorCopy(const QStringList &sources, QWidget *parent = nullptr);
  void run() { runModal(*this); }
  QComboBox *drvDrives;
  QLabel *lblPath, *lblFile, *Label4;
  QPushButton *cmdProceed, *cmdCancel;
  void Proceed();

 private:
  QStringList sources_;
};

}  // namespace vh::shelver
