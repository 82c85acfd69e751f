// The file dialog as a small file manager on the listed folder: deleting
// to the trash, copying and moving, renaming and duplicating files,
// creating a file, making, renaming and removing folders, going up a level
// and giving files a date stamp.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTreeView>

#include "common/core/control_helpers.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/name_dialogs.h"
#include "common/core/recycle_bin.h"
#include "common/core/rename_window.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/file_date_window.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_form.h"
#include "common/file_dialogs/file_dialog_settings.h"
#include "common/file_dialogs/file_operations.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/platform/system/message_box.h"

namespace vh {

namespace {

// The names of the folder that the program holds open, told in one box;
// true when there were any.
bool refusedFilesInUse(const QString &folder, const QStringList &names) {
  const FileDialogForm *form = fileDialogForm();
  if (!form || !form->fileInUse) return false;
  QStringList held;
  for (const QString &name : names)
    if (form->fileInUse(joinFolderName(folder, name))) held.append(name);
  if (held.isEmpty()) return false;
  msgBox(joinLines({QStringLiteral("These files are open in the program and are left alone:"), QString(),
                    held.join(QStringLiteral("\r\n")), QString(), QStringLiteral("Close their windows first.")}),
         mb::OkOnly | mb::Exclamation);
  return true;
}

}  // namespace

bool frmMyGetFile::refusedWithPane() {
  if (fd::intSetting("TextPaneShown") != 1) return false;
  if (const FileDialogForm *form = fileDialogForm(); form && form->fileOpsWithPane) return false;
  msgBox(quickViewActiveText(), mb::OkOnly | mb::Exclamation);
  return true;
}

bool frmMyGetFile::refusedUnreachableName(bool currentOnly) {
  QList<int> rows;
  if (currentOnly) {
    if (ListView1->currentIndex().isValid()) rows.append(ListView1->currentIndex().row());
  } else {
    for (const QModelIndex &i : ListView1->selectionModel()->selectedRows()) rows.append(i.row());
  }
  for (int r : rows) {
    if (r >= listModel->rowCount() || listModel->row(r).nameReachable()) continue;
    msgBox(unreachableNameText(listModel->row(r).name), mb::OkOnly | mb::Exclamation);
    return true;
  }
  return false;
}

void frmMyGetFile::DeleteMarkedFiles() {
  deletingMarked_ = true;
  DeleteSelectedFiles();
  deletingMarked_ = false;
}

void frmMyGetFile::DeleteSelectedFiles() {
  if (listing_ || (!deletingMarked_ && refusedWithPane())) return;
  // A name that cannot be reached is passed over like a vanished one: its
  // listed text may name another file.
  QStringList unreachable;
  for (const QModelIndex &i : ListView1->selectionModel()->selectedRows())
    if (!listModel->row(i.row()).nameReachable()) unreachable.append(listModel->row(i.row()).name);
  if (listModel->rowCount() > 0) rememberSelectedRow();
  lstMarkedFiles_ = selectedNames();
  Host &h = Host::current();
  h.MarkedFileCount = int(lstMarkedFiles_.size());
  if (lstMarkedFiles_.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  if (refusedFilesInUse(folder_, lstMarkedFiles_)) return;
  const FileDialogForm *form = fileDialogForm();
  const bool ownWords = form && !form->deleteOneFileLead.isEmpty();
  if (form && form->deleteBeeps) QApplication::beep();
  // The list's Delete button asks about "this file"; the menu's command
  // about "the following file", unless the program words it its own way.
  const QString oneFileLead = ownWords          ? form->deleteOneFileLead
                              : deletingMarked_ ? QStringLiteral("Delete this file ?")
                                                : QStringLiteral("Delete the following file ?");
  if (msgBox(deleteFilesQuestion(lstMarkedFiles_, oneFileLead),
             mb::YesNo | (ownWords ? mb::Question : mb::Exclamation) | mb::DefaultButton2) != mb::Yes) {
    ListView1->setFocus();
    return;
  }
  QStringList notFound, stayed;
  // Many files take a while: the progress shows, and Stop or Esc ends the
  // run with the files not reached yet left where they are.
  const int count = int(lstMarkedFiles_.size());
  const bool longRun = count >= kYieldingListSize;
  ProgressRun progress;
  if (longRun) {
    listing_ = true;
    stopRequested_ = false;
    setBusy(true);
  }
  for (int i = 0; i < count; ++i) {
    if (longRun && !progressStep(progress, i, count)) break;
    const QString &name = lstMarkedFiles_.at(i);
    const QString path = joinFolderName(folder_, name);
    // A name that is gone by now is passed over, and named at the end.
    if (unreachable.removeOne(name) || (!QFileInfo(path).isFile() && !QFileInfo(path).isSymLink())) {
      notFound.append(name);
      continue;
    }
    // Nothing is deleted for good when the move fails; the files that
    // stayed are told in one box, not in one box each.
    QString reason;
    if (!moveToRecycleBin(path, &reason)) stayed.append(name + QStringLiteral(": ") + reason);
  }
  if (longRun) {
    endProgress(progress);
    listing_ = false;
    setBusy(false);
  }
  ListView1->clearSelection();
  RefreshFileList();
  if (!notFound.isEmpty()) msgBox(filesNotFoundForDeleteText(notFound), mb::OkOnly | mb::Exclamation);
  if (!stayed.isEmpty()) msgBox(filesNotDeletedText(stayed), mb::OkOnly | mb::Exclamation);
}

void frmMyGetFile::CopyOrMoveSelectedFiles(int mode) {
  if (listing_) return;
  if (mode == 2 && refusedWithPane()) return;
  if (refusedUnreachableName(false)) return;
  rememberedItem_ = 1;
  Host &h = Host::current();
  h.setValue(QStringLiteral("CopyMoveMode"), mode);
  h.setValue(QStringLiteral("CopyMoveSourceFolder"), folder_);
  h.setValue(QStringLiteral("CopyMoveFromTreePicker"), 0);
  lstMarkedFiles_.clear();
  for (const QString &name : selectedNames())
    if (!name.trimmed().isEmpty()) lstMarkedFiles_.append(name);
  h.MarkedFileCount = int(lstMarkedFiles_.size());
  if (lstMarkedFiles_.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  if (refusedFilesInUse(folder_, lstMarkedFiles_)) return;
  h.setValue(QStringLiteral("MarkedFileNames"), lstMarkedFiles_);
  CopyMoveOptions options;
  options.visited = visitedFolders();
  options.pathBox = txtFullPath->text();
  if (const FileDialogForm *form = fileDialogForm(); form && form->copyMoveDeleteCaption)
    options.deleteFolderCaption = QString::fromLatin1(form->copyMoveDeleteCaption);
  frmCopyMove::showModal(options, this);
  if (mode == 2) RefreshFileList();
}

std::optional<QString> frmMyGetFile::takeSelectedRow() {
  const QModelIndex current = ListView1->currentIndex();
  if (!current.isValid()) {
    WarnNoItemsSelected();
    return std::nullopt;
  }
  if (refusedUnreachableName(true)) return std::nullopt;
  rememberSelectedRow();
  Host::current().SelectedFileName = listModel->row(current.row()).name;
  return Host::current().SelectedFileName;
}

void frmMyGetFile::RenameSelectedFile() {
  if (listing_ || refusedWithPane()) return;
  const std::optional<QString> selected = takeSelectedRow();
  if (!selected || refusedFilesInUse(folder_, {*selected})) return;
  Host &h = Host::current();
  const QString name = *selected;
  h.setValue(QStringLiteral("RenamedFileName"), QString());
  h.setValue(QStringLiteral("RenameFolder"), folder_);
  h.setValue(QStringLiteral("RenameOldName"), name);
  h.setValue(QStringLiteral("RenameNewName"), QString());
  h.DialogResult = 0;
  frmRenFile::showModal(this);
  const bool renamed = h.DialogResult == 1;
  if (renamed) h.setValue(QStringLiteral("RenamedFileName"), h.value(QStringLiteral("RenameNewName")));
  h.DialogResult = 0;
  const FileDialogForm *form = fileDialogForm();
  if (!renamed || !form || !form->renameSelectsNewName) return;
  // The next command on the selection acts on the file just renamed, not
  // on whichever file took its row: the list read again selects it.
  const QString now = QFileInfo(h.value(QStringLiteral("RenameNewName")).toString()).fileName();
  RefreshFileList();
  for (int i = 0; i < listModel->rowCount(); ++i) {
    if (listModel->row(i).name != now) continue;
    rememberedItem_ = i + 1;
    ReselectListItem();
    txtFileName->setText(now);
    break;
  }
}

void frmMyGetFile::DuplicateSelectedFile() {
  if (listing_ || !takeSelectedRow()) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("DuplicateFolder"), folder_);
  h.setValue(QStringLiteral("DuplicateName"), h.SelectedFileName);
  h.DialogResult = 0;
  frmDupFile::showModal(this);
  h.DialogResult = 0;
  RefreshFileList();
}

void frmMyGetFile::CreateNewFile() {
  if (listing_) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("CreatedFileName"), QString());
  if (QFileInfo(folder_).isDir()) QDir::setCurrent(folder_);
  frmCreateNewFile::showModal(folder_, this);
  h.DialogResult = 0;
  const QString created = h.value(QStringLiteral("CreatedFileName")).toString();
  if (created.isEmpty()) return;
  RefreshFileList();
  QItemSelection selection;
  QModelIndex first;
  for (int i = 0; i < listModel->rowCount(); ++i) {
    if (listModel->row(i).name != created) continue;
    selection.select(listModel->index(i, 0), listModel->index(i, 3));
    if (!first.isValid()) first = listModel->index(i, 0);
  }
  ListView1->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  if (first.isValid()) {
    ListView1->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    ListView1->scrollTo(first);
  }
}

void frmMyGetFile::NewFolder() {
  if (listing_) return;
  if (const FileDialogForm *form = fileDialogForm(); form && form->newFolderStaysListed) {
    const QString folder = folder_;
    askNewFolder(this, folder);
    RefreshFileList();
    dirTree->FillDriveTree();
    GoToChosenFolder(folder);
    return;
  }
  const std::optional<QString> made = askNewFolder(this, txtFullPath->text());
  if (!made) return;
  dirTree->FillDriveTree();
  GoToChosenFolder(*made);
}

void frmMyGetFile::RenameFolder() {
  if (listing_) return;
  const std::optional<QString> renamed = askRenameFolder(this, folder_);
  const QString now = renamed.value_or(folder_);
  dirTree->FillDriveTree();
  GoToChosenFolder(QFileInfo(now).isDir() ? now : parentFolderOf(folder_));
}

void frmMyGetFile::DeleteFolder() {
  if (listing_) return;
  const FileDialogForm *form = fileDialogForm();
  const FolderRemovalWords *words = form && form->folderRemoval ? &*form->folderRemoval : nullptr;
  const QString folder = words ? QDir::cleanPath(folder_) : folder_;
  const auto beep = [words] {
    if (words && words->beeps) QApplication::beep();
  };
  const auto warn = [&beep](const QString &text) {
    beep();
    msgBox(text, mb::OkOnly | mb::Exclamation);
  };
  QString problem;
  if (!words)
    problem = folderRemovalProblem(folder);
  else if (isRootFolder(folder))
    problem = words->rootRefusal;
  else if (words->refusal)
    problem = words->refusal(*this);
  if (!problem.isEmpty()) return warn(problem);
  beep();
  const QString question = words ? words->question : QStringLiteral("Delete this folder ?");
  if (msgBox(joinLines({question, QString(), folder}) + QStringLiteral("\r\n"),
             mb::YesNo | mb::Exclamation | mb::DefaultButton2, QStringLiteral("Please confirm")) != mb::Yes)
    return;
  const QString parent = parentFolderOf(folder);
  QDir::setCurrent(parent);
  if (const QString reason = removeEmptyFolder(folder); !reason.isEmpty())
    return warn(words && words->errorText ? words->errorText(folder, reason) : folderRemovalErrorText(folder, reason));
  dirTree->FillDriveTree();
  GoToChosenFolder(parent);
}

void frmMyGetFile::GotoParentFolder() {
  if (listing_) return;
  const QString parent = parentFolderOf(folder_);
  if (parent == QDir::cleanPath(folder_)) return;
  GoToChosenFolder(parent);
}

void frmMyGetFile::DateStampFiles() {
  if (listing_ || refusedUnreachableName(false)) return;
  const QStringList names = selectedNames();
  Host::current().setValue(QStringLiteral("FileStampCount"), int(names.size()));
  if (names.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  if (!StampFileDatesThroughWindow(folder_, names, this)) return;
  RefreshFileList();
}

}  // namespace vh
