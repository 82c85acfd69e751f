// frmHunter: the folder search and the folders of today.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTreeView>

#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/folder_search_window.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/platform/system/drives.h"
#include "common/text_windows/interrupt_notice.h"
#include "find_files/found_files_model.h"
#include "find_files/hunter_main_window.h"
#include "find_files/hunter_picker.h"
#include "find_files/search_notices.h"

namespace vh::hunter {

void frmHunter::mnuFindFolder_Click() {
  settings_.set(line::FolderSearchText, frmDirSearch::showModal(folderSearchOptions(), this));
}

FolderSearchOptions frmHunter::folderSearchOptions() {
  FolderSearchOptions o;
  o.branchRoot = treeFolder_;
  o.searchText = settings_.text(line::FolderSearchText);
  o.findFilesForm = true;
  o.goToFolder = [this](const QString &folder) {
    TreeView1->hide();
    // The "All files" list shows every file of the folder it goes to.
    allFilesPattern_ = QStringLiteral("*.*");
    ShowFolderInTree(folder);
    TreeView1->show();
  };
  // The folder's files in the program's picker.
  o.filesInFolder = [this](const QString &folder) {
    Host::current().keepValue(QStringLiteral("PickerFolder"), folder);
    PickHunterFile(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this,
                   QStringLiteral("All files"), QStringLiteral("*.*"));
  };
  o.interruptNotice = [](QWidget *window) { ShowInterruptNotice(window); };
  return o;
}

void frmHunter::OpenFoldersWindow() {
  TodaysFoldersOptions o;
  o.visited = todaysFolders;
  o.pathBox = txtTreeDirectory->text();
  o.askNameForUnsavedList = true;
  o.listFolder = [this]() -> QString {
    const QModelIndex current = ListView1->currentIndex();
    if (!current.isValid() || !ListView1->selectionModel()->isSelected(current)) return QString();
    return found_->text(current.row(), 1);
  };
  QString chosen;
  const int answer = ChooseTodaysFolder(o, this, chosen);
  if (answer == 99) {
    mnuFavouriteLocations_Click();
    return;
  }
  // A list written on Windows names its folders by drive letter.  A folder
  // gone meanwhile is passed over.
  if (answer == 1 && !chosen.isEmpty()) chosen = nativeListPath(chosen);
  if (answer == 1 && !chosen.isEmpty() && QFileInfo(chosen).isDir()) {
    ShowFolderInTree(chosen);
    TreeView1->setFocus();
  }
}

void frmHunter::AddToTodaysFolders(int from) {
  QString folder;
  if (from == 1) {
    const QModelIndex current = ListView1->currentIndex();
    if (current.isValid() && !found_->isRemoved(current.row())) folder = found_->text(current.row(), 1);
  } else {
    folder = txtTreeDirectory->text();
  }
  if (folder.isEmpty() || todaysFolders.contains(folder)) return;
  todaysFolders << folder;
  OpenFoldersWindow();
}

}  // namespace vh::hunter
