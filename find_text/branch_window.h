#pragma once
// frmBranch: the folders, files and bytes of the branch the main window
// shows (the files that match the template in force) beside the data of
// its drive; frmCopyList: the ticked rows of the finds list as text with
// tabs, to be edited and put on the clipboard.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "find_text/finds_rows.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vh::seeker {

struct BranchCount {
  qint64 folders = 0;
  qint64 files = 0;
  qint64 bytes = 0;
  // Folders the count could not read, each named once.
  QStringList unreadable;
  bool abandoned = false;
};

// Counts the branch through the suite's folder walk, so a folder reached
// again through a link is counted once.  `eachFolder` runs once per folder
// (the folder's path) and answers false to abandon the count.  `keepGoing`
// is asked before each folder is entered, also one that gives no count (an
// unreadable folder, one met before), and answers false to abandon it.
BranchCount countBranch(const QString &folder, const QString &templates,
                        const std::function<bool(const QString &)> &eachFolder = {},
                        const std::function<bool()> &keepGoing = {});

struct BranchVolume {
  QString label, type;
  qint64 total = 0, free = 0;
};
BranchVolume volumeOfBranch(const QString &folder);

// The five lines of the "  Volume data  " frame.
QStringList volumeLines(const BranchVolume &volume);
// The report for the show-text window (CR LF line breaks).
QString branchReportText(const QString &folder, const BranchVolume &volume, const BranchCount &count,
                         const QString &templates);

class frmBranch : public QDialog, public ModalDriver<frmBranch> {
  Q_OBJECT
 public:
  // `mainWindow`'s title shows each folder while the count runs.
  frmBranch(const QString &branch, const QString &templates, QWidget *mainWindow);
  // Counts, then shows the window modally; the current folder is the
  // branch while it is open and is restored after.
  static void showBranch(const QString &branch, const QString &templates, QWidget *mainWindow);

  const BranchCount &count() const { return count_; }
  // The user closed a window or the program quit while the count ran: the
  // count was abandoned and the window is not shown, so the close follows.
  bool closing() const { return closing_; }
  QString reportText() const { return report_; }
  QGroupBox *frameDisk = nullptr, *frameVolume = nullptr;
  QLabel *lblFolders = nullptr, *lblFiles = nullptr, *lblSize = nullptr, *lblTemplate = nullptr;
  QList<QLabel *> lblVolume;
  QPushButton *cmdViewAsText = nullptr, *cmdExplorer = nullptr, *cmdClose = nullptr;

 private:
  void run(QWidget *mainWindow);
  QString branch_, templates_;
  BranchCount count_;
  bool closing_ = false;
  QString report_;
};

// Each row's four columns with tabs between them and CR LF after it, then
// one more CR LF.
QString copyListText(const QList<FindsRow> &tickedRows);

class frmCopyList : public QDialog, public ModalDriver<frmCopyList> {
  Q_OBJECT
 public:
  frmCopyList(const QString &text, QWidget *parent);
  static void showList(const QList<FindsRow> &tickedRows, QWidget *parent);
  QPlainTextEdit *txtList = nullptr;
  QPushButton *cmdCopy = nullptr, *cmdOk = nullptr;
  void CopyToClipboard();
};

}  // namespace vh::seeker
