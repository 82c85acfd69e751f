// The recent-files commands of the main window: "&Recent files / folders"
// (F5) shows the record in the suite's recent-files window, and "&Add file
// to this group" (Shift+F5) records the selected file first.

#include <QDir>
#include <algorithm>
#include <QFileInfo>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/viewer_dialogs/recent_files.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "file_manager/main_window/file_listing.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

// The window's form of a slot: "<path> | 0*yyyy.mm.dd   hh:mm"; a time
// text the record holds in another form is shown as it stands.
QString tableEntry(const QString &path, const QString &time) {
  QString when = time;
  const int blank = int(when.indexOf(QLatin1Char(' ')));
  if (blank > 0) when.replace(blank, 1, QStringLiteral("   "));
  return path + QStringLiteral(" | 0*") + when;
}

}  // namespace

int frmFileManager::RunRecentFilesWindow(QWidget *owner) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("RecentLastSlot"), kRecentSlots);
  h.setValue(QStringLiteral("EmptyRecentListWhenFull"), 0);
  QStringList table(kRecentSlots + 2);
  for (int i = 0; i < kRecentSlots; ++i)
    if (!recentFiles.RecentPaths[i].isEmpty())
      table[i + 1] = tableEntry(recentFiles.RecentPaths[i], recentFiles.RecentTimes[i]);
  setRecentFileTable(table);
  h.setValue(QStringLiteral("FilesToLoad"), QStringList());
  h.setValue(QStringLiteral("RecentChosenFolder"), QString());
  h.DialogResult = 0;
  frmFileList::showModal(owner);
  const int result = h.DialogResult;
  h.DialogResult = 0;
  // The window only empties slots: those are freed in the record, the
  // others keep their path and time as they were.
  const QStringList after = h.value(QStringLiteral("RecentFileTable")).toStringList();
  for (int i = 0; i < kRecentSlots; ++i)
    if (after.value(i + 1).isEmpty()) {
      recentFiles.RecentPaths[i].clear();
      recentFiles.RecentTimes[i].clear();
    }
  return result;
}

QStringList frmFileManager::PickRecentFiles(QWidget *owner) {
  // The text editor window's F5: the files chosen to load, no folders.
  if (RunRecentFilesWindow(owner) != 1) return {};
  QStringList files;
  for (const QString &file : Host::current().value(QStringLiteral("FilesToLoad")).toStringList())
    if (!QFileInfo(file).isDir()) files << file;
  return files;
}

void frmFileManager::mnuEdit_RecentFiles_Click() {
  Host &h = Host::current();
  const int result = RunRecentFilesWindow(this);
  if (result == 1) {
    for (const QString &file : h.value(QStringLiteral("FilesToLoad")).toStringList()) {
      if (QFileInfo(file).isDir()) {
        GoToFolderRequest = file;
        continue;
      }
      const QFileInfo info(file);
      ops.FileOpName = info.fileName();
      ops.FileOpFolder = info.absolutePath();
      LoadFileByType(1, 0, 2);
    }
  } else if (result == 11) {
    OpenNewInInternalEditor();
  } else if (result == 99) {
    GoToFolderRequest = h.value(QStringLiteral("RecentChosenFolder")).toString();
  }
  if (GoToFolderRequest.isEmpty()) return;
  // Used once: a later close of the window goes nowhere unasked.
  QString folder = GoToFolderRequest;
  GoToFolderRequest.clear();
  if (!QFileInfo(folder).isDir()) {
    msgBox(QStringLiteral("Cannot locate this directory:\r\n\r\n") + folder, mb::OkOnly | mb::Critical);
    return;
  }
  GoToFolder(folder);
}

void frmFileManager::mnuEdit_AddToRecentFiles_Click() {
  if (warnTreeOnly()) return;
  const int row = currentRow();
  if (row >= 0) {
    const QString path = QDir(dirList).filePath(listModel->row(row).name);
    // With every slot taken the file is not recorded: said, not passed over.
    if (!recentFiles.add(path) && !recentFiles.RecentPaths.contains(path) &&
        std::none_of(recentFiles.RecentPaths.cbegin(), recentFiles.RecentPaths.cend(),
                     [](const QString &p) { return p.trimmed().isEmpty(); }))
      msgBox(QStringLiteral("The list of recent files is full (%1 entries); this file was not added:\r\n\r\n")
                     .arg(kRecentSlots) +
                 path + QStringLiteral("\r\n\r\nRemove entries from the list to make room."),
             mb::OkOnly | mb::Exclamation);
  }
  mnuEdit_RecentFiles_Click();
}

}  // namespace vh::shelver
