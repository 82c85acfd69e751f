#pragma once
// The main list as text to copy elsewhere: frmCopyFileList ("Copy file
// list to &buffer") writes a report of the shown folder's files,
// frmCollectFileNames ("Collect file names from &folders") stays beside
// the main window and gathers names from any number of folders.

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QAction;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace vh::shelver {

class frmFileManager;

namespace line {
inline constexpr int CollectorLeft = 781, CollectorTop = 782, CollectorWidth = 783, CollectorHeight = 784;
}

struct FileListEntry {
  QString name, sizeText, dateText;
  qint64 bytes = 0;  // on disk; -1 when it could not be read
  bool selected = false;
};
struct FileListReportOptions {
  bool fullPath = false, sizeAndDate = false, onlySelected = false;
};
// The report's text (CR LF): head, a line a listed file, summary.
QString fileListReport(const QList<FileListEntry> &files, const QString &folder, const QString &pattern,
                       const FileListReportOptions &options, const QDateTime &now);

class frmCopyFileList : public QDialog, public ModalDriver<frmCopyFileList> {
 public:
  explicit frmCopyFileList(frmFileManager &main);
  static void showModal(frmFileManager &main);
  void cmdMakeList_Click();

  QPlainTextEdit *Text1 = nullptr;
  QCheckBox *chkFullPath = nullptr, *chkSizeAndDate = nullptr, *chkOnlySelected = nullptr;
  QPushButton *cmdMakeList = nullptr, *cmdOk = nullptr;

 private:
  frmFileManager &main_;
};

class frmCollectFileNames : public QDialog {
 public:
  explicit frmCollectFileNames(frmFileManager &main);
  // The open collector, or null.
  static frmCollectFileNames *current();
  static void showBeside(frmFileManager &main);

  void mnuImport_Click();
  void mnuFullPath_Click();
  void mnucopy_Click();
  // A Ctrl+click on a main-list item: its name, with the folder in
  // full-path mode.
  void AddName(const QString &name);

  QPlainTextEdit *txtFileNameList = nullptr;
  QAction *mnuImport = nullptr, *mnuFullPath = nullptr, *mnucopy = nullptr, *mnuExit = nullptr;
  // 0 names, 1 full paths; kept for the rest of the run.
  static int FullPathMode;

  // Esc closes as the close box does: the question first.
  void reject() override { close(); }

 protected:
  void closeEvent(QCloseEvent *event) override;

 private:
  QString prefix() const;
  void append(const QString &text);
  frmFileManager &main_;
};

}  // namespace vh::shelver
