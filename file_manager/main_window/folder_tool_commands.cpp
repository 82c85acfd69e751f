#include "file_manager/main_window/folder_tool_commands.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include "common/core/host.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/folder_search_window.h"
#include "common/text_windows/interrupt_notice.h"
#include "file_manager/core/notify_window.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/main_window/branch_commands.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"
#include "file_manager/two_drive/branch_info_window.h"
#include "file_manager/two_drive/dir_dest_window.h"
#include "file_manager/two_drive/manipulate_dirs_window.h"

namespace vh::shelver {

namespace {
// The folder search's last search text.
constexpr int kFolderSearchTextLine = 370;

QString folderShownInMain(const frmFileManager &main) {
  const QString folder = main.CurrentFolder.isEmpty() ? main.txtFullPath->text() : main.CurrentFolder;
  return QFileInfo(folder).isDir() ? QDir::cleanPath(folder) : QDir::currentPath();
}
}  // namespace

void OpenFolderManipulation(frmFileManager &main) {
  const QString kept = folderShownInMain(main);
  ManipulateServices s;
  s.startFolder = kept;
  s.mainFolder = main.txtFullPath->text();
  s.mainWindow = &main;
  frmFileManager *m = &main;
  s.branchSize = [m](const QString &folder, QWidget *window) {
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder);
    const int result = frmBranchInfo::showModal(33, folder, m->txtSearchSpec->currentText(), window);
    Host::current().DialogResult = 0;
    if (result == 9) {
      const QString shown = m->CurrentFolder;
      m->CurrentFolder = folder;
      ShowBranchFiles(*m);
      m->CurrentFolder = shown;
    }
    QDir::setCurrent(before);
  };
  s.backup = [m](const QStringList &folders, QWidget *) {
    Host::current().setValue(QStringLiteral("SelectedDirs"), folders);
    m->commands.run(QString::fromLatin1(kBackupCheckedDirs));
  };
  s.smallExplorer = [](const QString &folder) { RunSmallExplorerOnFolder(folder); };
  s.fileDeleter = [] { RunFileDeleter(); };
  if (frmManipulateDirs::showModal(s, &main) == 1) {
    main.mnuFile_RefreshDriveList_Click();
    QString back = QFileInfo(kept).isDir() ? kept : QFileInfo(kept).path();
    main.GoToFolder(back);
  }
}

void OpenFolderSearch(frmFileManager &main, const QString &branch, QWidget *parent) {
  FolderSearchOptions o;
  o.branchRoot = branch.isEmpty() ? folderShownInMain(main) : branch;
  o.searchText = main.settings.text(kFolderSearchTextLine);
  o.mainWindow = &main;
  frmFileManager *m = &main;
  o.goToFolder = [m](const QString &folder) {
    QString f = folder;
    m->GoToFolder(f);
  };
  o.filesInFolder = [m](const QString &folder) {
    pickShelverFile(*m, QStringLiteral("All files"), QStringLiteral("*.*"), folder, false);
  };
  o.interruptNotice = [](QWidget *window) { frmInterrupt::showNotice(window, kShelverCancelNotice); };
  o.placeRole = QStringLiteral("FolderSearch");
  o.chooseCopyTarget = [m](QWidget *window) -> QString {
    Host &h = Host::current();
    h.setValue(QStringLiteral("DirDestMode"), 1);
    frmDirDest::showModal(m->settings.text(line::FolderOpTarget).trimmed(), window, m->txtFullPath->text());
    if (h.DialogResult != 1) return QString();
    h.DialogResult = 0;
    const QString target = h.value(QStringLiteral("DirDestTarget")).toString();
    m->settings.set(line::FolderOpTarget, target);
    return target;
  };
  o.findFiles = [](const QString &folder) { RunFileFinder(folder); };
  main.settings.set(kFolderSearchTextLine, frmDirSearch::showModal(o, parent ? parent : &main));
}

void installFolderToolCommands(frmFileManager &main) {
  main.commands.provide(QString::fromLatin1(kManipulateFolders), [&main] { OpenFolderManipulation(main); });
  main.commands.provide(QString::fromLatin1(kFindFolderCopyTree), [&main] { OpenFolderSearch(main); });
  // The copy and move window's own ways into the program.
  CopyMoveProgramCommands c;
  c.settings = [&main](QWidget *) {
    if (QAction *a = main.action(QStringLiteral("Settings"))) a->trigger();
  };
  c.findText = [](const QString &folder) { RunTextFinder(folder); };
  c.findFiles = [](const QString &folder) { RunFileFinder(folder); };
  c.directorySearch = [&main](const QString &folder, QWidget *window) { OpenFolderSearch(main, folder, window); };
  c.filesAtTarget = [&main](const QString &folder, QWidget *) {
    pickShelverFile(main, QStringLiteral("All files"), QStringLiteral("*.*"), folder, false);
  };
  setCopyMoveProgramCommands(std::move(c));
}

}  // namespace vh::shelver
