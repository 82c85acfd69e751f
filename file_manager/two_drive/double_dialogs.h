#pragma once
// The small dialogs of the two-drive display: the target of a copy or
// move between the panes (frmDblCopy), a new folder in the active pane
// (frmDblNewDir), which pane a comparison checks (frmCompareFiles) and the
// active pane's folder information (frmDDInfo).

#include <QDialog>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::shelver {

// What frmDblCopy is shown with and what it gives back.
struct DoubleCopyRequest {
  int mode = 1;  // 1 copy, 2 move
  int pane = 1;  // the active pane, the source
  QString sourceFolder, targetFolder;
  int marked = 0;
  bool accepted = false;  // out
};

// "Target directory must be different!" when both name one folder (links
// and case as the file system has them), "Cannot locate this directory:"
// for a target that is no folder; "" when the target can take the files.
QString doubleTargetProblem(const QString &sourceFolder, const QString &targetFolder);

class frmDblCopy : public QDialog, public ModalDriver<frmDblCopy> {
 public:
  frmDblCopy(DoubleCopyRequest &request, QWidget *parent = nullptr);
  ~frmDblCopy() override;
  static void showModal(DoubleCopyRequest &request, QWidget *parent = nullptr);
  QGroupBox *Frame1;
  QLineEdit *Text1;
  QLabel *lblMarked, *Label1;
  QCheckBox *chkUpdateOnly;
  QPushButton *cmdAccept, *cmdCancel;
  bool Accept();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  DoubleCopyRequest &request_;
};

// The new folder's name (or path) in the program's current folder; the
// folder made becomes the current folder and DialogResult 1.
class frmDblNewDir : public QDialog, public ModalDriver<frmDblNewDir> {
 public:
  explicit frmDblNewDir(int pane, QWidget *parent = nullptr);
  static void showModal(int pane, QWidget *parent = nullptr);
  QGroupBox *Frame1;
  QLineEdit *Text1;
  QPushButton *cmdAccept, *cmdCancel;
  bool Accept();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

// DialogResult 100 (compare 1), 200 (compare 2) or 0.
class frmCompareFiles : public QDialog, public ModalDriver<frmCompareFiles> {
 public:
  explicit frmCompareFiles(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  QGroupBox *Frame1;
  QPushButton *cmdCompare1, *cmdCompare2, *cmdCancel;
};

// The active pane's folder in five lines; the caption is the program's
// current folder.  "&Ok", Enter or Esc closes it.
struct DirectoryInfoLines {
  int files = 0;
  double totalBytes = 0;
  QString pattern;
};
QStringList doubleDirectoryInfoLines(const DirectoryInfoLines &info, const QDateTime &now);

class frmDDInfo : public QDialog, public ModalDriver<frmDDInfo> {
 public:
  frmDDInfo(const DirectoryInfoLines &info, QWidget *parent = nullptr);
  static void showModal(const DirectoryInfoLines &info, QWidget *parent = nullptr);
  QList<QLabel *> Label;  // the five lines
  QPushButton *cmdOk;
};

}  // namespace vh::shelver
