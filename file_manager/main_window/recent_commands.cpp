// The recent-files commands of the main window: "&Recent files / folders"
// (F5) shows the record in the topical list window's recent-files mode,
// and "&Add file to this group" (Shift+F5) records the selected file there
// first; the text editor's F5 picks a recent file in the chooser mode.

#include <QDir>
#include <QFileInfo>

#include "common/core/directory_lister.h"
#include "common/core/host.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/platform/system/message_box.h"
#include "file_manager/main_window/file_listing.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

QStringList frmFileManager::PickRecentFiles(QWidget *owner) {
  // The text editor window's F5: the chooser, which changes no slot; a
  // folder is no file to load.
  QStringList paths = recentFiles.RecentPaths, times = recentFiles.RecentTimes;
  const QString chosen = ShowRecentFilesList(owner, paths, times, 2);
  if (chosen.isEmpty() || QFileInfo(chosen).isDir()) return {};
  return {chosen};
}

void frmFileManager::mnuEdit_RecentFiles_Click() { openRecentFiles(QString()); }

void frmFileManager::openRecentFiles(const QString &addPath) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("TopicalExitFolder"), QString());
  QString chosen = ShowRecentFilesList(this, recentFiles.RecentPaths, recentFiles.RecentTimes, 1, addPath);
  // The folder "Exit to path of current file" asked for; emptied, so that
  // a later close of the window goes nowhere of itself.
  const QString folderAsked = host.value(QStringLiteral("TopicalExitFolder")).toString();
  host.setValue(QStringLiteral("TopicalExitFolder"), QString());
  if (!folderAsked.isEmpty() && !QFileInfo(folderAsked).isDir()) {
    msgBox(QStringLiteral("Cannot locate this directory:\r\n\r\n") + QDir::toNativeSeparators(folderAsked),
           mb::OkOnly | mb::Critical);
    return;
  }
  if (chosen.isEmpty()) return;
  if (QFileInfo(chosen).isDir()) {
    GoToFolder(chosen);
    return;
  }
  const QFileInfo info(chosen);
  ops.FileOpName = info.fileName();
  ops.FileOpFolder = info.absolutePath();
  LoadFileByType(1, 0, 2);
}

void frmFileManager::mnuEdit_AddToRecentFiles_Click() {
  if (warnTreeOnly()) return;
  const int row = currentRow();
  // A name whose bytes the system's encoding cannot give back is shown
  // with stand-in characters: recorded so, it would name another file or
  // none.
  if (row >= 0 && !listModel->row(row).nameReachable()) {
    msgBox(unreachableNameText(listModel->row(row).name), mb::OkOnly | mb::Exclamation);
    return;
  }
  // The window records the file, and says so when every slot is taken.
  openRecentFiles(row >= 0 ? QDir(dirList).filePath(listModel->row(row).name) : QString());
}

}  // namespace vh::shelver
