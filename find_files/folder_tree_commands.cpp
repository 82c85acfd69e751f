// frmHunter: building the folder tree's drive level, opening a node and
// locating the folder of a found file in it.

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTreeView>

#include "common/core/folder_tree.h"
#include "find_files/found_files_model.h"
#include "find_files/hunter_main_window.h"

namespace vh::hunter {

void frmHunter::FillDriveTree() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QCoreApplication::processEvents();
  // The tree is not drawn half built while the drives' labels are read.
  TreeView1->hide();
  TreeView1->FillDriveTree();
  QCoreApplication::processEvents();
  TreeView1->show();
  QApplication::restoreOverrideCursor();
}

void frmHunter::TreeView1_Expand(const QString &key) {
  // The program opening the tree down to a folder settles the folder
  // itself at the end.
  if (treeMoving_ || key.isEmpty()) return;
  // The opened folder becomes the folder of the tree, of the search, of the
  // "All files" list and of the folder line alike: a line that kept naming
  // the folder before would have a file of the list viewed from the wrong
  // folder, and a search start where the line does not say.
  treeFolder_ = key;
  dir1_ = key;
  dirList_ = key;
  FolderTree::markSelectedPicture(TreeView1->itemForKey(dir1_), FolderTree::ShownFolder);
  txtTreeDirectory->setText(treeFolder_);
  fillAllFiles(treeFolder_, QStringLiteral("*.*"));
}

void frmHunter::mnuLocateFolder_Click() {
  const QModelIndex current = ListView1->currentIndex();
  QString folder;
  if (current.isValid()) {
    folder = found_->nativeFolder(current.row());
    locatedFile_ = found_->text(current.row(), FoundFilesModel::NameColumn);
  }
  while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  // A folder gone since the search is passed over without a word.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return;
  QCoreApplication::processEvents();
  TreeView1->hide();
  ShowFolderInTree(folder);
  QCoreApplication::processEvents();
  TreeView1->show();
  mnuDetailedView_Click();
}

}  // namespace vh::hunter
