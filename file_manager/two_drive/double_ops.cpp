// The file and folder operations of the two-drive display and the
// comparison of its panes; each works on the active pane and reads it
// again afterwards.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTreeView>

#include "common/core/control_helpers.h"
#include "common/core/directory_lister.h"
#include "common/core/file_helpers.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/name_dialogs.h"
#include "common/core/recycle_bin.h"
#include "common/core/rename_window.h"
#include "common/file_dialogs/copy_move.h"
#include "common/file_dialogs/folder_op_notice.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/text_windows/show_text_window.h"
#include "file_manager/two_drive/double_dialogs.h"
#include "file_manager/two_drive/double_window.h"

namespace vh::shelver {

namespace {

// The deleted files told, and those that stayed named with the reason.
QString deletedText(int count, const QStringList &kept) {
  QString text = QStringLiteral("The deleted files ( ") + QString::number(count) +
                 QStringLiteral(" ) can be retrieved from the Recycle Bin.\r\n");
  if (!kept.isEmpty()) text += joinLines(QStringList{QString(), QStringLiteral("Not deleted:")} + kept);
  return text;
}

}  // namespace

void frmDouble::DeleteCheckedFiles() {
  const int number = ActivePane();
  Pane &p = pane(number);
  p.SelectedIndex = highlightedRow(number) + 1;
  const QStringList marked = checkedNames(number);
  QApplication::beep();
  if (marked.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  const QString question = marked.size() == 1
                               ? joinLines({QStringLiteral("Delete this file ?"), QString(), marked.first()}) + QStringLiteral("\r\n")
                               : joinLines({QStringLiteral("Delete these files ?"), QString(),
                                            QLatin1Char(' ') + QString::number(marked.size()) + QStringLiteral("  file(s)")}) +
                                     QStringLiteral("\r\n");
  if (msgBox(question, mb::YesNo | mb::Question | mb::DefaultButton2, QDir::currentPath(), this) != mb::Yes) {
    p.ListView->setFocus();
    return;
  }
  int gone = 0;
  // A name the system's encoding cannot hold leads to no file: it stays,
  // and is named.
  QStringList reachable, unreachable;
  checkedRows(number, reachable, unreachable);
  QStringList kept;
  for (const QString &name : unreachable) kept << name + QStringLiteral(": ") + unreachableNameText(name);
  for (const QString &name : reachable) {
    const QString path = copyMovePath(p.folder, name);
    const QFileInfo info(path);
    // A checked file that is gone already is counted with those deleted:
    // it is not there any more, as the user asked.
    if (!info.exists() && !info.isSymLink()) {
      ++gone;
      continue;
    }
    QString reason;
    if (moveToRecycleBin(path, &reason)) ++gone;
    else kept << name + QStringLiteral(": ") + reason;
  }
  CheckAll(number, 2);
  QApplication::beep();
  msgBox(deletedText(gone, kept), mb::OkOnly | (kept.isEmpty() ? mb::Information : mb::Exclamation), QString(), this);
  RereadAfterChange(number);
}

int frmDouble::rowForNameCommand(int number) {
  Pane &p = pane(number);
  const int row = highlightedRow(number);
  if (row < 0) {
    WarnNoItemsSelected();
    return -1;
  }
  if (!p.model->row(row).nameReachable()) {
    msgBox(unreachableNameText(p.model->row(row).name), mb::OkOnly | mb::Exclamation, QString(), this);
    return -1;
  }
  p.SelectedIndex = row + 1;
  return row;
}

void frmDouble::RenameSelected() {
  const int number = ActivePane();
  Pane &p = pane(number);
  const int row = rowForNameCommand(number);
  if (row < 0) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("RenameFolder"), p.folder);
  h.setValue(QStringLiteral("RenameOldName"), p.model->row(row).name);
  h.DialogResult = 0;
  frmRenFile::showModal(this, NameDialogForm::FileManager);
  RereadAfterChange(number);
}

void frmDouble::DuplicateSelected() {
  const int number = ActivePane();
  Pane &p = pane(number);
  const int row = rowForNameCommand(number);
  if (row < 0) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("DuplicateFolder"), p.folder);
  h.setValue(QStringLiteral("DuplicateName"), p.model->row(row).name);
  h.DialogResult = 0;
  frmDupFile::showModal(this, {}, NameDialogForm::FileManager);
  RereadAfterChange(number);
}

void frmDouble::MakeFolder() {
  const int number = ActivePane();
  Pane &p = pane(number);
  // The new folder is made in the current folder: one the pane shows no
  // longer would leave that at another pane's folder.
  if (!QFileInfo(p.folder).isDir() || !QDir::setCurrent(p.folder)) {
    SayCannotChangeTo(p.folder);
    return;
  }
  frmDblNewDir::showModal(number, this);
  if (Host::current().DialogResult != 1) return;
  const QString made = QDir::currentPath();
  RedrawOtherTree(number, p.folder);
  p.dirTree->FillDriveTree();
  SetTreePath(number, made);
}

void frmDouble::RenameFolder() {
  const int number = ActivePane();
  Pane &p = pane(number);
  Host &h = Host::current();
  h.DialogResult = 0;
  h.setValue(QStringLiteral("RenameDirCaller"), 10 + number);
  const std::optional<QString> renamed = askRenameFolder(this, p.folder, NameDialogForm::FileManager);
  h.setValue(QStringLiteral("RenameDirCaller"), 0);
  if (!renamed) return;
  QDir::setCurrent(*renamed);
  FollowFolderChange(number, p.folder, *renamed);
  p.dirTree->FillDriveTree();
  SetTreePath(number, *renamed);
}

void frmDouble::DeleteFolder() {
  const int number = ActivePane();
  Pane &p = pane(number);
  const QString folder = p.folder;
  if (isDriveRoot(folder) || QDir(folder).isRoot()) {
    WarnCannotDeleteRoot();
    return;
  }
  QDir up(folder);
  up.cdUp();
  const QString parent = up.path();
  // The folder itself is not in use while it goes.
  QDir::setCurrent(parent);
  if (!DeleteToRecycleBin(folder, -1)) {
    p.dirTree->FillDriveTree();
    if (QFileInfo(folder).isDir()) SetTreePath(number, folder);
    return;
  }
  // Neither tree keeps a node of the folder that is gone.
  for (FolderTree *tree : {pane1.dirTree, pane2.dirTree}) delete tree->itemForKey(folder);
  FollowFolderChange(number, folder, QString());
  SetTreePath(number, parent);
  p.dirTree->setFocus();
  frmFolderOpNotify::showModal(QStringLiteral(">  DELETE  <"), folder, QString(), parent, this);
}

void frmDouble::RereadAfterChange(int number) {
  const int other = number == 1 ? 2 : 1;
  Pane &o = pane(other);
  // A list of the folder as it was offers rows whose names may lead to
  // other files by now.
  if (pathsReachOneFile(pane(number).folder, o.folder)) {
    const int row = highlightedRow(other);
    const QString name = row >= 0 ? o.model->row(row).name : QString();
    FillList(other);
    for (int i = 0; i < o.model->rowCount(); ++i)
      if (o.model->row(i).name == name) {
        o.ListView->setCurrentIndex(o.model->index(i, ColName));
        o.ListView->scrollTo(o.model->index(i, ColName));
        break;
      }
  }
  RereadList(number);
}

void frmDouble::FollowFolderChange(int number, const QString &was, const QString &now) {
  const int other = number == 1 ? 2 : 1;
  Pane &o = pane(other);
  const QString old = QDir::cleanPath(was);
  QString target = o.folder;
  if (!now.isEmpty() && (target == old || target.startsWith(old + QLatin1Char('/'))))
    target = QDir::cleanPath(now) + target.mid(old.size());
  target = nearestExistingFolder(target);
  if (target == o.folder) {
    RedrawOtherTree(number, old);
    return;
  }
  o.dirTree->FillDriveTree();
  SetTreePath(other, target);
  activate(number);
}

void frmDouble::RedrawOtherTree(int number, const QString &folder) {
  Pane &o = pane(number == 1 ? 2 : 1);
  if (!o.dirTree->itemForKey(QDir::cleanPath(folder))) return;
  // The tree only: the other pane's list and its ticks stay as they are.
  settingPath_ = true;
  o.dirTree->FillDriveTree();
  o.dirTree->SetTreePath(o.folder);
  settingPath_ = false;
  o.txtFullPath->setText(o.folder);
}

void frmDouble::CopyFileNames() {
  const QStringList names = checkedNames(ActivePane());
  QString text;
  int count = 0;
  for (const QString &n : names) {
    if (n.trimmed().isEmpty()) continue;
    text += n + QStringLiteral("\r\n");
    ++count;
  }
  QGuiApplication::clipboard()->setText(text);
  msgBox(QStringLiteral("Names of ") + QString::number(count) + QStringLiteral(" files put in clipboard\t"),
         mb::OkOnly | mb::Information, QString(), this);
}

void frmDouble::CompareWindows() {
  Host &h = Host::current();
  h.DialogResult = 0;
  frmCompareFiles::showModal(this);
  const int result = h.DialogResult;
  h.DialogResult = 0;
  if (result == 100) MarkFilesNotInOther(1);
  else if (result == 200) MarkFilesNotInOther(2);
}

void frmDouble::MarkFilesNotInOther(int number) {
  Pane &p = pane(number);
  CheckAll(number, 2);
  const QList<int> rows = namesNotIn(comparedNames(number), comparedNames(number == 1 ? 2 : 1));
  for (int r : rows) p.model->setChecked(r, true);
  msgBox(compareResultText(number, int(rows.size()), pane1.model->rowCount(), pane2.model->rowCount()),
         mb::OkOnly | mb::Information, QString(), this);
  p.ListView->setFocus();
}

void frmDouble::ListSameFiles() {
  // Names whose bytes show as the same stand-in characters are other
  // files; they meet only byte for byte.
  const QStringList shown = listedNames(1);
  QStringList same;
  for (int r : sameNameRows(comparedNames(1), comparedNames(2))) same << shown.at(r);
  frmShowText::showModal(QStringLiteral("Identical files"), sameFilesText(pane1.folder, pane2.folder, same), this);
}

}  // namespace vh::shelver
