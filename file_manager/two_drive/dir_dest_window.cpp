#include "file_manager/two_drive/dir_dest_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/name_dialogs.h"
#include "common/core/window_placement.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/file_dialogs/tool_row.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "file_manager/core/file_dispatch.h"

namespace vh::shelver {

namespace {
const QString kDirDestPlace = QStringLiteral("CopyMove");
}  // namespace

QString dirDestCaption(int mode) {
  return mode == 2 ? QStringLiteral("Target for MOVING folders") : QStringLiteral("Target for COPYING folders");
}

frmDirDest::frmDirDest(int m, const QString &start, QWidget *parent)
    : QDialog(parent), mode(m), startFolder(start), owner(parent) {
  setObjectName(QStringLiteral("frmDirDest"));
  setWindowTitle(dirDestCaption(mode));
  auto *outer = new QVBoxLayout(this);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  outer->setMenuBar(menuBar);
  auto *tools = new QHBoxLayout;
  const auto tool = [&](const char *name, const char *text, const char *tip) {
    return addToolRowButton(this, tools, name, text, tip);
  };
  cmdProceed = tool("cmdProceed", "Proceed", "Proceed with the chosen folder");
  cmdNewFolder = tool("cmdNewFolder", "New", "New folder");
  cmdRenameFolder = tool("cmdRenameFolder", "Rename", "Rename folder");
  cmdDeleteFolder = tool("cmdDeleteFolder", "Delete", "Delete folder");
  cmdReread = tool("cmdReread", "Redraw", "Redraw tree");
  cmdRecycleBin = tool("cmdRecycleBin", "Bin", "View Recycle Bin");
  cmdExplorer = tool("cmdExplorer", "Explorer", "Windows Explorer");
  cmdFindFile = tool("cmdFindFile", "Find", "Find files");
  cmdCentreOnScreen = tool("cmdCentreOnScreen", "Centre", "Centre on main window");
  cmdExit = tool("cmdExit", "Cancel", "Cancel");
  tools->addStretch();
  outer->addLayout(tools);
  TreeView1 = objectNamed(new FolderTree(this), "TreeView1");
  outer->addWidget(TreeView1, 1);
  txtFullPath = objectNamed(new QLineEdit(this), "txtFullPath");
  txtFullPath->setReadOnly(true);
  outer->addWidget(txtFullPath);

  const auto item = [this](const char *name, const char *caption, void (frmDirDest::*run)()) {
    QAction *a = menuBar->addAction(QString::fromLatin1(caption));
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, run);
  };
  QAction *cancel = menuBar->addAction(QStringLiteral("&Cancel"));
  cancel->setObjectName(QStringLiteral("mnuCancel"));
  connect(cancel, &QAction::triggered, this, &QDialog::reject);
  item("mnuDeleteFolder", "&Delete folder", &frmDirDest::DeleteFolder);
  item("mnuRenameFolder", "&Rename folder", &frmDirDest::RenameFolder);
  item("mnuNewFolder", "&New folder", &frmDirDest::NewFolder);
  item("mnuRedraw", "Re&draw tree", &frmDirDest::Redraw);
  QAction *go = menuBar->addAction(QStringLiteral("&Proceed"));
  go->setObjectName(QStringLiteral("mnuProceed"));
  connect(go, &QAction::triggered, this, [this] { proceed(txtFullPath->text()); });
  ApplyMenuFont(menuBar);

  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdDeleteFolder, &QPushButton::clicked, this, &frmDirDest::DeleteFolder);
  connect(cmdRenameFolder, &QPushButton::clicked, this, &frmDirDest::RenameFolder);
  connect(cmdNewFolder, &QPushButton::clicked, this, &frmDirDest::NewFolder);
  connect(cmdReread, &QPushButton::clicked, this, &frmDirDest::Redraw);
  connect(cmdProceed, &QPushButton::clicked, this, [this] { proceed(txtFullPath->text()); });
  connect(cmdRecycleBin, &QPushButton::clicked, this, [this] { ShowRecycleBin(this); });
  connect(cmdExplorer, &QPushButton::clicked, this,
          [this] { ExploreFolder(mainFolder.isEmpty() ? txtFullPath->text() : mainFolder, this); });
  connect(cmdFindFile, &QPushButton::clicked, this,
          [this] { RunFileFinder(mainFolder.isEmpty() ? txtFullPath->text() : mainFolder); });
  connect(cmdCentreOnScreen, &QPushButton::clicked, this, [this] { CentreFormOnMain(this, 1); });
  connect(TreeView1, &FolderTree::folderShown, this, [this](const QString &p) { txtFullPath->setText(p); });
  connect(TreeView1, &FolderTree::folderChosen, this, [this](const QString &p) { txtFullPath->setText(p); });
  TreeView1->installEventFilter(this);

  setMinimumSize(twipsToPixels(4800), twipsToPixels(5796));
  resize(twipsToPixels(6000), twipsToPixels(7000));
  restoreWindowPlacement(this, kDirDestPlace, owner);
  ShowTree(startFolder.isEmpty() || !QFileInfo(startFolder).isDir() ? QDir::currentPath() : startFolder);
}

void frmDirDest::showModal(const QString &startFolder, QWidget *parent, const QString &mainFolder) {
  Host &h = Host::current();
  h.DialogResult = 0;
  frmDirDest w(h.value(QStringLiteral("DirDestMode")).toInt(), startFolder, parent);
  w.mainFolder = mainFolder;
  runModal(w);
}

void frmDirDest::done(int result) {
  saveWindowPlacement(this, kDirDestPlace);
  QDialog::done(result);
}

bool frmDirDest::eventFilter(QObject *watched, QEvent *event) {
  if (watched == TreeView1 && event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    if (k->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
    if (k->key() == Qt::Key_F2 && k->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
      CentreFormOnMain(this, 1);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmDirDest::proceed(const QString &folder) {
  Host &h = Host::current();
  const QString path = QDir::cleanPath(folder);
  if (path.isEmpty() || path == QLatin1String(".")) return;
  // A copy into a folder gone since the tree showed it would make it anew
  // where the user no longer sees one.
  if (!shownFolderOrTold(path)) return;
  // A folder nothing can be written into (a read-only drive, a folder of the
  // system's) would take no file: said now, not after the copy failed.
  if (::access(QFile::encodeName(path).constData(), W_OK | X_OK) != 0) {
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    msgBox(joinLines({QStringLiteral("Nothing can be written into this folder:"), QString(), QDir::toNativeSeparators(path),
                      QString(), reason}),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  h.setValue(QStringLiteral("DirDestTarget"), path);
  h.DialogResult = 1;
  accept();
}

bool frmDirDest::shownFolderOrTold(const QString &folder) {
  if (QFileInfo(folder).isDir()) return true;
  // Gone since the tree was drawn: said, and the tree shows the nearest
  // folder that is still there.
  msgBox(joinLines({QStringLiteral("This folder is not there (any more):"), QString(), QDir::toNativeSeparators(folder)}),
         mb::OkOnly | mb::Exclamation, QString(), this);
  ShowTree(folder);
  return false;
}

void frmDirDest::ShowTree(const QString &folder) {
  TreeView1->FillDriveTree();
  const QString shown = nearestExistingFolder(folder);
  TreeView1->SetTreePath(shown);
  if (QTreeWidgetItem *item = TreeView1->currentItem()) item->setExpanded(true);
  txtFullPath->setText(TreeView1->currentKey().isEmpty() ? shown : TreeView1->currentKey());
}

void frmDirDest::Redraw() { ShowTree(txtFullPath->text()); }

void frmDirDest::NewFolder() {
  const QString base = txtFullPath->text();
  if (base.isEmpty() || !shownFolderOrTold(base)) return;
  const QString kept = QDir::currentPath();
  askNewFolder(this, base, NameDialogForm::FileManager);
  ShowTree(QFileInfo(base).isDir() ? base : QFileInfo(base).path());
  QDir::setCurrent(kept);
}

void frmDirDest::RenameFolder() {
  const QString folder = txtFullPath->text();
  if (folder.isEmpty() || !shownFolderOrTold(folder)) return;
  const QString kept = QDir::currentPath();
  const std::optional<QString> renamed = askRenameFolder(this, folder, NameDialogForm::FileManager);
  ShowTree(renamed && QFileInfo(*renamed).isDir() ? *renamed : QFileInfo(folder).path());
  QDir::setCurrent(kept);
}

void frmDirDest::DeleteFolder() {
  const QString folder = QDir::cleanPath(txtFullPath->text());
  if (folder.isEmpty() || !shownFolderOrTold(folder)) return;
  if (folder == QLatin1String("/") || isDriveRoot(folder)) {
    QApplication::beep();
    msgBox(QStringLiteral("You cannot delete the root folder!"), mb::OkOnly | mb::Critical, QString(), this);
    return;
  }
  // A link is no folder to remove: the removal of an empty folder would
  // fail on it with a warning that speaks of a folder not empty.
  if (QFileInfo(folder).isSymLink()) {
    QApplication::beep();
    msgBox(joinLines({QStringLiteral("This is a link to a folder, not a folder; it is left as it is:"), QString(),
                      QDir::toNativeSeparators(folder)}),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (msgBox(QStringLiteral("Do you wish to delete this folder ?\r\n\r\n") + QDir::toNativeSeparators(folder) +
                 QStringLiteral("\r\n"),
             mb::YesNo | mb::Exclamation | mb::DefaultButton2, QStringLiteral("Please confirm"), this) != mb::Yes)
    return;
  const QString parent = QFileInfo(folder).path();
  // Nothing of the program may hold the folder while it goes.
  const QString kept = QDir::currentPath();
  QDir::setCurrent(parent);
  // Only an empty folder is removed: nothing of what it holds is lost.
  if (!QDir(parent).rmdir(QFileInfo(folder).fileName())) {
    QDir::setCurrent(QFileInfo(kept).isDir() ? kept : parent);
    QApplication::beep();
    msgBox(QStringLiteral("There was an error attempting to remove the following folder.\r\n\r\n") +
               QDir::toNativeSeparators(folder) +
               QStringLiteral("\r\n\r\nMaybe it is not a terminal node in the tree ?\r\nor the folder is not empty.\r\n"),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  QDir::setCurrent(QFileInfo(kept).isDir() ? kept : parent);
  ShowTree(parent);
}

}  // namespace vh::shelver
