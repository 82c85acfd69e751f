#pragma once
// frmDirDest, the target folder of a folder copy or move: one folder tree
// with the chosen folder below it, titled "Target for COPYING folders" or
// "Target for MOVING folders", with the folder commands (new, rename,
// delete an empty folder, redraw) and the recycle bin, the file explorer
// and the find-files program.  Host values: "DirDestMode" (1 copy, 2 move)
// in, the chosen folder in "DirDestTarget" and DialogResult 1 out; a
// cancel, Esc or the close box leave 0 and the target as it was.  Its
// place is the copy and move window's ("CopyMove.Left", ...).

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QLineEdit;
class QMenuBar;
class QPushButton;

namespace vh {
class FolderTree;
}

namespace vh::shelver {

class frmDirDest : public QDialog, public ModalDriver<frmDirDest> {
 public:
  frmDirDest(int mode, const QString &startFolder, QWidget *parent);
  // `mainFolder` is the main window's folder, on which the explorer and
  // the find-files program start.
  static void showModal(const QString &startFolder, QWidget *parent = nullptr, const QString &mainFolder = QString());
  // Hands the folder back as "&Proceed" does.
  void proceed(const QString &folder);

  void DeleteFolder();
  void RenameFolder();
  void NewFolder();
  void Redraw();
  // The tree rebuilt and placed on the folder (or the nearest folder
  // above it that exists).
  void ShowTree(const QString &folder);
  // True when the folder is there; else said, and the tree shows the
  // nearest folder above it.
  bool shownFolderOrTold(const QString &folder);

  int mode;
  QString startFolder;
  QString mainFolder;
  QWidget *owner;
  FolderTree *TreeView1;
  QLineEdit *txtFullPath;
  QMenuBar *menuBar;
  QPushButton *cmdExit, *cmdDeleteFolder, *cmdRenameFolder, *cmdNewFolder, *cmdReread, *cmdProceed, *cmdRecycleBin,
      *cmdExplorer, *cmdFindFile, *cmdCentreOnScreen;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;
};

QString dirDestCaption(int mode);

}  // namespace vh::shelver
