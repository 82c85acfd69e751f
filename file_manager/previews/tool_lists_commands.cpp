#include "file_manager/previews/tool_lists_commands.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>

#include "common/core/directory_lister.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/viewer_dialogs/capture_window.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/main_window/program_groups_window.h"
#include "file_manager/main_window/recycle_bin_window.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"
#include "file_manager/main_window/tool_window_commands.h"
#include "file_manager/previews/image_processor.h"
#include "file_manager/previews/play_lists.h"
#include "file_manager/two_drive/batch_execute.h"
#include "file_manager/two_drive/files_pending.h"

namespace vh::shelver {

namespace {

FilesPendingServices pendingServices(frmFileManager &main) {
  frmFileManager *m = &main;
  FilesPendingServices s;
  s.mainFolder = [m] { return m->txtFullPath->text(); };
  s.mainSelection = [m] {
    QList<PendingEntry> rows;
    const QString folder = m->dirList;
    for (const QModelIndex &i : m->dirListView->selectionModel()->selectedRows()) {
      const FileRow &row = m->listModel->row(i.row());
      // A name the system cannot reach leads to another file or none.
      if (!row.nameReachable()) continue;
      rows << PendingEntry{row.name, row.name, folder,
                           m->listModel->data(m->listModel->index(i.row(), ColSize), Qt::DisplayRole).toString(),
                           m->listModel->data(m->listModel->index(i.row(), ColModified), Qt::DisplayRole).toString()};
    }
    return rows;
  };
  s.pickFile = [m](const QString &title, const QString &pattern, const QString &proposed, bool save) {
    return pickShelverFile(*m, title, pattern, proposed, save);
  };
  s.chooseTarget = [m](int count) {
    // The copy dialog's tree and folder commands, which only return the
    // folder; the pending window copies its entries itself.
    Host &h = Host::current();
    h.setValue(QStringLiteral("CopyMoveMode"), 1);
    h.setValue(QStringLiteral("MarkedFileNames"), QStringList());
    h.MarkedFileCount = count;
    CopyMoveOptions options;
    options.pathBox = m->txtFullPath->text();
    options.fileManagerForm = true;
    const QString chosen = frmCopyMove::chooseTarget(options, m);
    h.DialogResult = 0;
    return chosen;
  };
  s.viewFile = [](const QString &file) {
    FileOps *ops = dispatchContext().ops;
    if (!ops) return;
    ops->FileOpName = file;
    ops->FileOpFolder = QFileInfo(file).absolutePath();
    LoadFileByType(2, 0, 2);
  };
  s.openWith = [](const QString &file) { OpenFileWithChosenProgram(file); };
  s.explore = [](const QString &folder) { ExploreFolder(folder); };
  s.smallExplorer = [](const QString &folder) { RunSmallExplorerOnFolder(folder); };
  s.findFiles = [](const QString &folder) { RunFileFinder(folder); };
  s.findText = [](const QString &folder) { RunTextFinder(folder); };
  s.programGroups = [m] { frmProgramGroups::showFrom(*m, m); };
  s.recycleBin = [m] { ShowRecycleBinWindow(m->settings, m); };
  s.mainReread = [m] {
    m->RereadDir();
    m->dirListView->setFocus();
  };
  return s;
}

void OpenFilesPending(frmFileManager &main) {
  if (auto *open = main.findChild<frmFilesPending *>(QStringLiteral("frmFilesPending"), Qt::FindDirectChildrenOnly)) {
    open->show();
    open->raise();
    open->activateWindow();
    return;
  }
  auto *w = new frmFilesPending(pendingServices(main), &main);
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setWindowFlag(Qt::Window);
  // The window lies below the main window, as wide as it; the main window
  // gives up that height while it is open and takes it back after.
  w->resize(main.width(), w->height());
  const int room = w->height();
  int given = 0;
  if (!main.isMaximized() && !main.isFullScreen() && main.height() >= 2 * room) {
    main.resize(main.width(), main.height() - room);
    w->move(main.geometry().left(), main.frameGeometry().bottom() + 1);
    given = room;
  } else if (!main.isMaximized() && !main.isFullScreen() && main.screen()) {
    // Too short to give up that much: the main window keeps two thirds of
    // its height and the pending window takes the work area below it, so
    // that it covers none of the list it takes its files from.
    const int before = main.height();
    main.resize(main.width(), std::max(before * 2 / 3, main.minimumSizeHint().height()));
    given = before - main.height();
    const QRect area = main.screen()->availableGeometry();
    const int frame = std::max(0, main.frameGeometry().height() - main.height());
    const int top = main.frameGeometry().bottom() + 1;
    const int height = std::max(area.bottom() + 1 - top - frame, w->minimumSizeHint().height());
    w->resize(main.width(), height);
    w->move(main.geometry().left(), std::min(top, area.bottom() + 1 - height - frame));
  }
  if (given > 0) {
    QPointer<frmFileManager> owner(&main);
    QObject::connect(w, &QDialog::finished, &main, [owner, given] {
      if (owner && !owner->isMaximized() && !owner->isFullScreen()) owner->resize(owner->width(), owner->height() + given);
    });
  }
  w->show();
}

void OpenBatchExecute(frmFileManager &main) {
  const QString folder = QDir::currentPath();
  frmFileManager *m = &main;
  frmBatchExecute::showModal(
      [m](const QString &title, const QString &pattern, const QString &proposed, bool save) {
        return pickShelverFile(*m, title, pattern, proposed, save);
      },
      &main);
  QDir::setCurrent(folder);
}

void CaptureTheScreen(frmFileManager &main) {
  CaptureForm form;
  form.placeRole = QStringLiteral("ScreenCapture");
  form.qualityRole = QStringLiteral("JpegQuality");
  form.settleMs = kCaptureSettleMs;
  form.wholeScreen = true;
  form.askBeforeClosingUnsaved = true;
  form.askQualityForEveryKind = true;
  frmFileManager *m = &main;
  // The picture goes on the clipboard first; "/clip" tells the editor to
  // take it from there.
  form.imageEditor = [m] { LoadWithImageEditor(*m, QStringLiteral("/clip")); };
  form.pickSavePath = [m](const QString &proposed) -> std::optional<QString> {
    const QString picked =
        pickShelverFile(*m, QStringLiteral("Specify an image file name"),
                        QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico"),
                        proposed.isEmpty() ? QStringLiteral("Untitled.jpg") : proposed, true);
    if (picked.isEmpty()) return std::nullopt;
    return picked;
  };
  form.commandMenus = true;
  form.newRichText = [] { NewRichTextDocument(); };
  form.userFolders = [m] { m->commands.run(QString::fromLatin1(kUserFolders)); };
  form.imageViewer = [] { RunImageViewer(QString()); };
  form.exploreMainFolder = [m] { ExploreFolder(m->txtFullPath->text()); };
  form.saved = [m](const QString &path) { m->recentFiles.add(path); };
  frmCaptureScreen::showModal(nullptr, form, &main);
}

}  // namespace

void installToolListCommands(frmFileManager &main) {
  frmFileManager *m = &main;
  main.commands.provide(QString::fromLatin1(kFilesPendingCommand), [m] { OpenFilesPending(*m); });
  main.commands.provide(QString::fromLatin1(kBatchExecuteCommand), [m] { OpenBatchExecute(*m); });
  main.commands.provide(QString::fromLatin1(kCaptureScreenCommand), [m] { CaptureTheScreen(*m); });
  main.commands.provide(QString::fromLatin1(kSoundListCommand), [m] { ShowPlayList(*m, PlayListKind::Sound); });
  main.commands.provide(QString::fromLatin1(kVideoListCommand), [m] { ShowPlayList(*m, PlayListKind::Video); });
}

}  // namespace vh::shelver
