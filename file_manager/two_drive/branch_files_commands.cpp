// The commands of "Files in tree branch" on the files it lists.

#include <QApplication>
#include <algorithm>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/recycle_bin.h"
#include "common/core/rename_window.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/file_dialog_settings.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/two_drive/branch_files_window.h"

namespace vh::shelver {

namespace {
// The folder as the name dialogs and the current folder take it: without
// its final "/" unless it is a root.
QString bareFolder(const QString &folder) {
  if (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) return folder.left(folder.size() - 1);
  return folder;
}

// The rows whose names another file has taken since they were listed are
// said and left; the others are kept, in their order.
QList<int> leaveReplacedRows(const BranchFilesModel &model, const QList<int> &rows, const QString &command) {
  ListedFileCheck check;
  QList<int> kept;
  QStringList left;
  for (int row : rows) {
    const BranchRow &r = model.rows().at(row);
    if (check.state(r) == ListedFileCheck::Replaced)
      left << QDir::toNativeSeparators(r.path());
    else
      kept << row;
  }
  if (!left.isEmpty())
    msgBox(command + QStringLiteral(" leaves these files: ") + replacedSinceListedText() + QStringLiteral(":\r\n\r\n") +
               left.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation);
  return kept;
}

// Opens a file as the program's dispatcher does for its file windows.
void openByType(const QString &path, int callerCode) {
  FileOps *ops = dispatchContext().ops;
  if (!ops) return;
  ops->FileOpName = path;
  ops->FileOpFolder = QFileInfo(path).absolutePath();
  LoadFileByType(callerCode, 0, 2);
}
}  // namespace

int frmBranchFiles::currentRow() const {
  const QModelIndex current = igFiles->currentIndex();
  if (current.isValid()) return current.row();
  return model->rowCount() > 0 ? 0 : -1;
}

QString frmBranchFiles::currentPath() const {
  const int row = currentRow();
  if (row < 0) return QString();
  const BranchRow &r = model->rows().at(row);
  return r.mark == BranchRow::Mark::None ? r.path() : QString();
}

QString frmBranchFiles::currentListedPath() const {
  const QString path = currentPath();
  if (path.isEmpty()) return path;
  ListedFileCheck check;
  if (check.state(model->rows().at(currentRow())) != ListedFileCheck::Replaced) return path;
  msgBox(QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\nThis file is left: ") + replacedSinceListedText() +
             QLatin1Char('.'),
         mb::OkOnly | mb::Exclamation);
  return QString();
}

QList<int> frmBranchFiles::checkedRows() const {
  QList<int> rows;
  const QList<BranchRow> &all = model->rows();
  for (int i = 0; i < all.size(); ++i)
    if (all[i].checked && all[i].mark == BranchRow::Mark::None) rows << i;
  return rows;
}

QList<int> frmBranchFiles::selectedRows() const {
  QList<int> rows;
  for (const QModelIndex &i : igFiles->selectionModel()->selectedRows(0))
    if (model->rows().at(i.row()).mark == BranchRow::Mark::None) rows << i.row();
  std::sort(rows.begin(), rows.end());
  return rows;
}

void frmBranchFiles::ViewCurrentFile() {
  const QString path = currentListedPath();
  if (path.isEmpty()) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("CurrentFile"), path);
  if (!QFileInfo(path).isFile()) {
    ShowCannotLocate(QDir::toNativeSeparators(path));
  } else {
    openByType(path, 13);
  }
  h.setValue(QStringLiteral("CurrentFile"), QString());
  QCoreApplication::processEvents();
}

void frmBranchFiles::OpenCurrentWith() {
  const QString path = currentListedPath();
  if (path.isEmpty()) return;
  // The program and the file go to the system as separate arguments.
  if (OpenFileWithChosenProgram(path) && dispatchContext().recordOpened) dispatchContext().recordOpened(path);
}

void frmBranchFiles::InfoOnCurrentFile() {
  const QString path = currentListedPath();
  if (!path.isEmpty()) ShowFileInformation(path, this);
}

void frmBranchFiles::RenameCurrentFile() {
  const int row = currentRow();
  const QString path = currentListedPath();
  if (row < 0 || path.isEmpty()) return;
  const BranchRow &r = model->rows().at(row);
  const QString folder = bareFolder(r.folder);
  const QString kept = QDir::currentPath();
  QDir::setCurrent(folder);
  Host &h = Host::current();
  h.setValue(QStringLiteral("CurrentFolder"), folder);
  h.setValue(QStringLiteral("RenameFolder"), folder);
  h.setValue(QStringLiteral("RenameOldName"), r.name);
  h.setValue(QStringLiteral("RenameNewName"), QString());
  h.setValue(QStringLiteral("RenameListedInode"), QVariant::fromValue<qulonglong>(r.listedInode));
  h.DialogResult = 0;
  frmRenFile::showModal(this, NameDialogForm::FileManager);
  h.setValue(QStringLiteral("RenameListedInode"), QVariant());
  if (h.DialogResult == 1) {
    const QString now = h.value(QStringLiteral("RenameNewName")).toString();
    if (!now.isEmpty()) model->setName(row, now);
  }
  h.DialogResult = 0;
  igFiles->setFocus();
  QDir::setCurrent(QFileInfo(top_).isDir() ? top_ : kept);
}

void frmBranchFiles::DeleteSelectedFiles() {
  const QList<int> rows = selectedRows();
  if (rows.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  const QString last = model->rows().at(rows.last()).path();
  const QString question =
      rows.size() == 1 ? QString(QStringLiteral("Delete this file:\r\n\r\n") + QDir::toNativeSeparators(last))
                       : QString(QStringLiteral("Delete ") + QString::number(rows.size()) + QStringLiteral(" file(s) ?\r\n"));
  if (msgBox(question, mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) return;
  // Only a file that went to the trash is marked; the others are named.
  // Each is looked at just before it goes: another file that has taken a
  // listed name meanwhile is never the one deleted.
  QStringList stayed;
  ListedFileCheck check;
  for (int row : rows) {
    const QString path = model->rows().at(row).path();
    QString reason;
    if (check.state(model->rows().at(row)) == ListedFileCheck::Replaced)
      stayed << QDir::toNativeSeparators(path) + QStringLiteral(": ") + replacedSinceListedText();
    else if (moveToRecycleBin(path, &reason))
      model->setMark(row, BranchRow::Mark::Deleted);
    else
      stayed << QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
  }
  if (!stayed.isEmpty())
    msgBox(QStringLiteral("These files were not deleted:\r\n\r\n") + stayed.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation);
  igFiles->setFocus();
}

void frmBranchFiles::CopyOrMoveCheckedFiles(int mode) {
  QList<int> rows = checkedRows();
  if (rows.isEmpty() && !currentPath().isEmpty()) rows << currentRow();
  if (rows.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  rows = leaveReplacedRows(*model, rows, mode == 2 ? QStringLiteral("The move") : QStringLiteral("The copy"));
  if (rows.isEmpty()) return;
  QStringList paths;
  QList<bool> there;
  QVariantList inodes;
  for (int row : rows) {
    paths << model->rows().at(row).path();
    there << QFileInfo::exists(paths.last());
    inodes << QVariant::fromValue<qulonglong>(model->rows().at(row).listedInode);
  }
  Host &h = Host::current();
  const QString kept = QDir::currentPath();
  h.setValue(QStringLiteral("CallingWindow"), 7);
  h.setValue(QStringLiteral("CurrentFile"), currentPath());
  h.DialogResult = 0;
  // The entries are full paths of many folders; the run leaves a file that
  // takes a listed name while the window stands open.
  h.setValue(QStringLiteral("MarkedFileInodes"), inodes);
  frmCopyMove::showForPaths(mode, paths, top_, this);
  h.setValue(QStringLiteral("MarkedFileInodes"), QVariantList());
  QDir::setCurrent(kept);
  // A moved row is marked only when its file left its place: one the run
  // skipped, or could not delete after copying, keeps its row.
  if (mode == 2 && h.value(QStringLiteral("CopyMoveRan")).toInt() == 1)
    for (int i = 0; i < rows.size(); ++i)
      if (there[i] && !QFileInfo::exists(paths[i]) && !QFileInfo(paths[i]).isSymLink())
        model->setMark(rows[i], BranchRow::Mark::Moved);
  h.setValue(QStringLiteral("CallingWindow"), 0);
  igFiles->setFocus();
}

void frmBranchFiles::CopyNamesToClipboard(int mode) {
  const QList<int> rows = checkedRows();
  // Nothing checked would empty the user's clipboard (and hand the file
  // deleter nothing).
  if (rows.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  if (mode == 0) {
    // The file deleter deletes what it is handed: never a file that has
    // taken a listed name since.
    const QList<int> kept = leaveReplacedRows(*model, rows, QStringLiteral("The file deleter's list"));
    if (kept.isEmpty()) return;
    QStringList paths;
    for (int row : kept) paths << QDir::toNativeSeparators(model->rows().at(row).path());
    if (const std::optional<QString> list = deleteListTextOfPaths(paths)) RunDeleteProgramOnList(*list);
    return;
  }
  const int answer = msgBox(QStringLiteral("Copy path with files?"), mb::YesNoCancel | mb::Question);
  if (answer == mb::Cancel) return;
  QString text;
  for (int row : rows) {
    const BranchRow &r = model->rows().at(row);
    text += r.name;
    if (answer == mb::Yes) text += QStringLiteral(" | ") + QDir::toNativeSeparators(r.folder);
    text += QStringLiteral("\r\n");
  }
  QApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
  igFiles->setFocus();
}

void frmBranchFiles::InfoToClipboard() {
  const QList<int> rows = checkedRows();
  if (rows.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  QString text;
  for (int row : rows) {
    const BranchRow &r = model->rows().at(row);
    text += QStringLiteral("File: ") + r.name + QStringLiteral("\r\n") + QStringLiteral("Path: ") +
            QDir::toNativeSeparators(r.folder) + QStringLiteral("\r\n") + QStringLiteral("Size: ") +
            (r.size() < 0 ? QString() : formatCount(double(r.size()), QStringLiteral("###,###,###"))) +
            QStringLiteral("\r\n") + QStringLiteral("Date: ") + branchDateText(r.modified()) + QStringLiteral("\r\n\r\n");
  }
  QApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
  igFiles->setFocus();
}

void frmBranchFiles::FindItemInList() {
  const QString wanted = txtSearchString->text();
  if (wanted.isEmpty()) {
    msgBox(QStringLiteral("Enter search string!"), mb::OkOnly | mb::Information);
    return;
  }
  const QModelIndex current = igFiles->currentIndex();
  const int from = current.isValid() ? current.row() + 1 : 0;
  const QList<BranchRow> &rows = model->rows();
  for (int i = from; i < rows.size(); ++i) {
    if (rows[i].mark != BranchRow::Mark::None || !rows[i].name.contains(wanted, Qt::CaseInsensitive)) continue;
    const QModelIndex cell = model->index(i, 1);
    igFiles->setCurrentIndex(cell);
    igFiles->selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect);
    igFiles->scrollTo(cell);
    igFiles->setFocus();
    return;
  }
  msgBox(QStringLiteral("No (further) find for: \"") + wanted + QLatin1Char('"'), mb::OkOnly | mb::Information);
  igFiles->setFocus();
}

void frmBranchFiles::ToggleCheck() {
  const int row = currentRow();
  if (row < 0) return;
  model->setChecked(row, !model->rows().at(row).checked);
}

void frmBranchFiles::CheckAll(bool checked) { model->setAllChecked(checked); }

void frmBranchFiles::DirectoryLister() {
  if (services_.pickFile) {
    const QString picked = services_.pickFile(QStringLiteral("Directory lister"), QStringLiteral("*.*"), QString(), false);
    // A file chosen in the lister is opened as the program opens files.
    if (!picked.isEmpty() && QFileInfo(picked).isFile()) openByType(picked, 13);
  }
  if (QFileInfo(top_).isDir()) QDir::setCurrent(top_);
}

void frmBranchFiles::ShowTopicalList() {
  const QString chosen = ShowTopicalListFor(this);
  if (!chosen.isEmpty() && QFileInfo(chosen).isFile()) openByType(chosen, 13);
}

void frmBranchFiles::AddToTopicalList() {
  const QString path = currentPath();
  if (path.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  const QString chosen = ShowTopicalListFor(this, {path});
  if (!chosen.isEmpty() && QFileInfo(chosen).isFile()) openByType(chosen, 13);
}

bool frmBranchFiles::gridKey(QKeyEvent *event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int key = event->key();
  const bool ctrl = mods == Qt::ControlModifier, ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier),
             ctrlAlt = mods == (Qt::ControlModifier | Qt::AltModifier);
  if (key == Qt::Key_Space && mods == Qt::NoModifier) return ToggleCheck(), true;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return ViewCurrentFile(), true;
  if (ctrl && key == Qt::Key_C) return CopyOrMoveCheckedFiles(1), true;
  if (ctrl && key == Qt::Key_X) return CopyOrMoveCheckedFiles(2), true;
  if (ctrl && key == Qt::Key_A) return CheckAll(true), true;
  if (ctrlShift && key == Qt::Key_A) return CheckAll(false), true;
  if (ctrlAlt && key == Qt::Key_K) return NewRichTextDocument(), true;
  if (ctrlAlt && key == Qt::Key_D) return ToggleDesktop(), true;
  if (ctrlAlt && key == Qt::Key_X) return ExploreFolder(services_.topFolder.isEmpty() ? top_ : services_.topFolder, this), true;
  // Ctrl+L, Ctrl+Alt+L, Ctrl+Shift+L and their R twins dock the window
  // beside the main window (plain Ctrl+R is the menu's "File Scanne&r").
  if ((key == Qt::Key_L || key == Qt::Key_R) && (ctrl || ctrlAlt || ctrlShift))
    return DockFormByKey(Host::current().mainWindow(), this, key, mods), true;
  return false;
}

bool frmBranchFiles::eventFilter(QObject *watched, QEvent *event) {
  if (scanning_) return QDialog::eventFilter(watched, event);
  if (watched == igFiles && event->type() == QEvent::KeyPress) {
    if (gridKey(static_cast<QKeyEvent *>(event))) return true;
  } else if (watched == igFiles->viewport() && event->type() == QEvent::MouseButtonRelease) {
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QModelIndex at = igFiles->indexAt(mouse->position().toPoint());
    if (mouse->button() == Qt::RightButton) {
      mnuPopupMenu->popup(mouse->globalPosition().toPoint());
      return true;
    }
    if (mouse->button() == Qt::LeftButton && at.isValid() && at.column() == 0 && igFiles->currentIndex().column() == 0)
      ToggleCheck();
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::shelver
