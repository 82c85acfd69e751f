#pragma once
// The windows round the main window's folder operations: the chooser
// frmDirOps ("Folder operations", F8) and the progress window frmFolderOps
// shown while a folder is copied or moved; the notice afterwards is the
// shared frmFolderOpNotify.

#include <QDialog>
#include <QString>
#include <functional>

#include "common/file_dialogs/folder_op_notice.h"
#include "common/platform/system/modal_driver.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh::shelver {

// The chooser's entries; an entry's position from 1 is its choice.
QStringList folderOpsEntries();

class frmDirOps : public QDialog, public ModalDriver<frmDirOps> {
 public:
  // `sizeOfBranch` is "&Size of branch": it runs with the chooser still open.
  explicit frmDirOps(const QString &currentFolder, QWidget *parent = nullptr, std::function<void()> sizeOfBranch = {});
  // The choice: 1 to 8, 88 favourite locations, 99 today's folders, -1 none.
  static int choose(const QString &currentFolder, QWidget *parent = nullptr, std::function<void()> sizeOfBranch = {});

  QListWidget *lstTopics;
  QLineEdit *txtCurDir, *txtCurDirEnd;
  QPushButton *cmdAccept, *cmdExitFrame, *cmdTodayFolders, *cmdFavouriteLocations, *cmdSizeOfBranch;
  int FolderOpChoice = -1;

  void Proceed();
  void choose(int choice);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

class frmFolderOps : public QDialog {
 public:
  frmFolderOps(const QString &kind, const QString &folder, const QString &target, QWidget *parent = nullptr);
  QGroupBox *frameFolderOp;
  QLabel *lblTypeOfOp, *lblFolderName, *lblTargetFolder, *lblTargetFolderName, *lblFile;
  // Esc in the window asks the run to stop after the file in hand.
  bool stopAsked = false;

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void reject() override;
};

}  // namespace vh::shelver
