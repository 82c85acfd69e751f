// frmHunter: the commands on the found files - view, open with, your
// program, information, rename, delete into the trash, date stamp, copy
// and move, the hand-over to VH_Eraser, the string search in the list and
// leaving the program in a find's folder.  Rows change in place; nothing
// reads the disk again, and a row is marked removed only when its file
// really left.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTreeView>

#include <sys/stat.h>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/recycle_bin.h"
#include "common/core/rename_window.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/file_date_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/file_operations.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "find_files/folder_file_views.h"
#include "find_files/found_files_model.h"
#include "find_files/hunter_launch.h"
#include "find_files/hunter_main_window.h"
#include "find_files/hunter_routines.h"
#include "find_files/your_program_window.h"

namespace vh::hunter {

namespace {

QString withSlash(const QString &folder) {
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// A file's last-write time set in place: the contents stay as they are,
// an empty file too.
bool stampFile(const QString &path, const QDateTime &when, QString *reason) {
  QFile f(path);
  if (!QFileInfo(path).isFile()) {
    *reason = QStringLiteral("not found");
    return false;
  }
  if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
    *reason = f.errorString();
    return false;
  }
  if (!f.setFileTime(when, QFileDevice::FileModificationTime)) {
    *reason = f.errorString();
    return false;
  }
  return true;
}

// One entry of a folder as the drive knows it: the entry itself (a link
// is its own entry, not what it leads to) and its name, whichever path
// reaches it; "" when it cannot be looked at.
QString oneFileKey(const QString &path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return QString();
  return QString::number(quint64(st.st_dev)) + QLatin1Char(':') + QString::number(quint64(st.st_ino)) +
         QLatin1Char('/') + QFileInfo(path).fileName();
}

}  // namespace

QList<int> frmHunter::CollectSelectedFiles(QStringList *paths) {
  QList<int> rows;
  for (const QModelIndex &i : ListView1->selectionModel()->selectedRows()) rows << i.row();
  std::sort(rows.begin(), rows.end());
  if (paths) {
    paths->clear();
    for (int r : rows) *paths << found_->fullPath(r);
  }
  if (rows.isEmpty()) msgBox(QStringLiteral("No files have been selected !"), mb::OkOnly | mb::Exclamation);
  return rows;
}

QString frmHunter::currentFileOfFocusedList() const {
  if (foundListHasFocus_) {
    const QModelIndex current = ListView1->currentIndex();
    if (!current.isValid() || found_->isRemoved(current.row())) return QString();
    return found_->fullPath(current.row());
  }
  const QListWidgetItem *item = filListAll->currentItem();
  if (!item) return QString();
  // The folder the names were read from: the folder line shows each folder
  // in turn while a search runs.
  return withSlash(allFilesFolder_) + item->text();
}

void frmHunter::openFile(const QString &path) { LoadFileByType(path, settings_); }

void LoadFileByType(const QString &path) {
  if (auto *main = qobject_cast<frmHunter *>(Host::current().mainWindow())) LoadFileByType(path, main->settings());
}

void frmHunter::viewAllFilesSelection() {
  if (const QListWidgetItem *item = filListAll->currentItem()) openFile(withSlash(allFilesFolder_) + item->text());
}

void frmHunter::ViewFoundFile() {
  if (found_->rowCount() == 0) {
    msgBox(QStringLiteral("No files displayed in \"Find Files\" box on right.\r\n\r\n"
                          "Enter a string on top left to do a search."),
           mb::OkOnly | mb::Information);
    return;
  }
  const QModelIndex current = ListView1->currentIndex();
  if (!current.isValid() || found_->isRemoved(current.row())) return;
  openFile(found_->fullPath(current.row()));
}

ShortFormLayout hunterInformationLayout(const QString &path) {
  const QString folder = QFileInfo(path).absolutePath();
  const QString name = QFileInfo(path).fileName();
  ShortFormLayout layout;
  layout.existenceCaption = true;
  layout.clipButton = true;
  layout.scanCaption = QStringLiteral("&Survey");
  layout.scan = [folder] { RunSmallExplorerOnPath(folder); };
  layout.minWidthTwips = 8685;
  layout.heightTwips = 3990;
  const auto enableUpdate = [](frmTxtInfo &window) {
    if (auto *update = window.findChild<QPushButton *>(QStringLiteral("cmdUpdate"))) update->setEnabled(true);
  };
  layout.commands = {
      {QStringLiteral("&Auto view file"), QStringLiteral("cmdAutoView"),
       [path, enableUpdate](frmTxtInfo &window) {
         LoadFileByType(path);
         enableUpdate(window);
       }},
      {QStringLiteral("&View file with selected program"), QStringLiteral("cmdViewWithProgram"),
       [path, enableUpdate](frmTxtInfo &window) {
         const QString before = QDir::currentPath();
         OpenFileWithChosenProgram(path);
         QDir::setCurrent(before);
         enableUpdate(window);
       }},
      {QStringLiteral("&Update"), QStringLiteral("cmdUpdate"),
       [name, folder](frmTxtInfo &window) {
         const QStringList texts = fileInformationFields(name, withSlash(folder), QDateTime::currentDateTime());
         window.Label2->setText(texts.value(1));
         window.Label3->setText(texts.value(2));
       },
       false},
  };
  return layout;
}

void frmHunter::mnuInfo_Click() {
  const QString path = currentFileOfFocusedList();
  if (path.isEmpty()) return;
  ShowFileInformation(QFileInfo(path).fileName(), withSlash(QFileInfo(path).absolutePath()),
                      hunterInformationLayout(path), this);
  ListView1->setFocus();
}

void frmHunter::mnuYourProgram_Click() {
  const QModelIndex current = ListView1->currentIndex();
  if (!current.isValid() || found_->isRemoved(current.row())) return;
  const int row = current.row();
  const QString before = QDir::currentPath();
  const QString path = found_->fullPath(row);
  if (frmSetMyProg::ask(settings_, QFileInfo(path).absolutePath(), found_->text(row, 0), this)) {
    startUserProgramWith(settings_.text(line::YourProgram), path);
  }
  QDir::setCurrent(before);
  ListView1->setCurrentIndex(found_->index(row, 0));
}

void frmHunter::mnuRename_Click() {
  if (quickViewActive()) {
    WarnQuickViewActive();
    return;
  }
  if (found_->rowCount() == 0) return;
  const QModelIndex current = ListView1->currentIndex();
  if (!current.isValid() || found_->isRemoved(current.row())) return;
  const int row = current.row();
  if (const QString path = found_->fullPath(row); namesFolder(path)) {
    msgBox(QDir::toNativeSeparators(path) + QStringLiteral(": not a file but a folder"),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  const QString before = QDir::currentPath();
  const QString folder = found_->nativeFolder(row);
  QDir::setCurrent(folder);
  Host &h = Host::current();
  h.DialogResult = 0;
  h.setValue(QStringLiteral("RenameFolder"), folder);
  h.setValue(QStringLiteral("RenameOldName"), found_->text(row, 0));
  h.setValue(QStringLiteral("RenameNewName"), QString());
  frmRenFile::showModal(this, NameDialogForm::FindFiles);
  if (h.DialogResult == 1) {
    // Every row of the file takes its new name: a row left with the old
    // one would name a file that is no longer there, or another one that
    // takes the name later.
    const QString oldPath = found_->fullPath(row);
    const QString newName = h.value(QStringLiteral("RenameNewName")).toString();
    for (int r = 0; r < found_->rowCount(); ++r)
      if (r != row && !found_->isRemoved(r) && found_->fullPath(r) == oldPath) found_->setName(r, newName);
    found_->setName(row, newName);
  }
  h.DialogResult = 0;
  QDir::setCurrent(before);
  ListView1->setFocus();
}

void frmHunter::mnuDeleteFiles_Click() {
  if (quickViewActive()) {
    WarnQuickViewActive();
    return;
  }
  QStringList paths;
  const QList<int> rows = CollectSelectedFiles(&paths);
  if (rows.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  if (msgBox(QStringLiteral("Delete %1 file(s) ?\r\n").arg(rows.size()),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString::fromLatin1(kConfirmTitle)) != mb::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QStringList kept;
  QSet<QString> trashed;
  // Many files take a while: the run shows how far it has got, and the
  // rows Esc leaves unreached keep their files and their texts.
  runTrashSteps(int(rows.size()), kTrashProgressFrom, this, [&](int i) {
    if (found_->isRemoved(rows[i])) return;
    // A file listed twice left with its first row.
    if (trashed.contains(paths[i])) {
      found_->markRemoved(rows[i]);
      return;
    }
    if (namesFolder(paths[i])) {
      kept << QDir::toNativeSeparators(paths[i]) + QStringLiteral(": not a file but a folder");
      return;
    }
    QString reason;
    if (moveToRecycleBin(paths[i], &reason)) {
      found_->markRemoved(rows[i]);
      trashed.insert(paths[i]);
    } else {
      kept << QDir::toNativeSeparators(paths[i]) + QStringLiteral(": ") + reason;
    }
  });
  QApplication::restoreOverrideCursor();
  // Only the files the trash took are marked; the others are named.
  if (!kept.isEmpty())
    msgBox(QStringLiteral("These files could not be moved to the Recycle Bin:\r\n\r\n") + kept.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation);
  ListView1->setFocus();
}

void frmHunter::mnuDateStamp_Click() {
  QStringList paths;
  const QList<int> rows = CollectSelectedFiles(&paths);
  if (rows.isEmpty()) return;
  Host &h = Host::current();
  h.DialogResult = 0;
  h.setValue(QStringLiteral("FileStampCount"), int(rows.size()));
  frmFileDate::showModal(this);
  if (h.DialogResult != 1) return;
  h.DialogResult = 0;
  const QString stamp = h.value(QStringLiteral("FileStampDate")).toString();
  const QDate day = QDate::fromString(stamp, QStringLiteral("MM/dd/yyyy"));
  if (!day.isValid()) return;
  // The chosen day at the present time of day, set as each file's own
  // time; the system clock is never touched.
  const QDateTime when(day, QTime::currentTime());
  int changed = 0;
  QStringList failures;
  for (int i = 0; i < rows.size(); ++i) {
    if (found_->isRemoved(rows[i])) continue;
    QString reason;
    if (stampFile(paths[i], when, &reason)) {
      ++changed;
      found_->setModified(rows[i], QFileInfo(paths[i]).lastModified().toSecsSinceEpoch());
    } else {
      failures << QDir::toNativeSeparators(paths[i]) + QStringLiteral(": ") + reason;
    }
  }
  QString report = QStringLiteral("Date changed for %1 of %2 selected files.\t\r\n\r\nDate stamp used: %3\r\n")
                       .arg(changed)
                       .arg(rows.size())
                       .arg(stamp);
  if (!failures.isEmpty()) report += QStringLiteral("\r\nNot changed:\r\n") + failures.join(QStringLiteral("\r\n"));
  msgBox(report, mb::OkOnly | (failures.isEmpty() ? mb::Information : mb::Exclamation));
}

void frmHunter::mnuExitToDir_Click() {
  const QModelIndex current = ListView1->currentIndex();
  const QString folder = current.isValid() ? found_->nativeFolder(current.row()) : QString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
    QDir::setCurrent(folder);
    exitFolder_ = folder;
  }
  close();
}

void frmHunter::mnuPBDelete_Click() {
  QStringList paths;
  if (CollectSelectedFiles(&paths).isEmpty()) return;
  if (ClipFileNames(0) == 0) return;
  RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Eraser")));
}

void frmHunter::cmdFindStringInList_Click() {
  const QString text = txtFindStringInList->text();
  settings_.set(line::FindInListText, text);
  if (text.isEmpty() || found_->rowCount() == 0) return;
  const QModelIndex current = ListView1->currentIndex();
  int start = current.isValid() ? current.row() + 1 : 0;
  if (!found_->tickBoxes()) {
    settings_.set(line::TickBoxes, 1);
    found_->setTickBoxes(true);
  }
  for (;;) {
    for (int r = start; r < found_->rowCount(); ++r) {
      if (!found_->text(r, 0).contains(text, Qt::CaseInsensitive)) continue;
      ListView1->setCurrentIndex(found_->index(r, 0));
      ListView1->selectionModel()->select(found_->index(r, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      ListView1->scrollTo(found_->index(r, 0));
      found_->setTicked(r, true);
      return;
    }
    if (msgBox(QStringLiteral("No (further) find for this string:\r\n\r\n\"%1\"\r\n\r\nStart search again from top of list?")
                   .arg(text),
               mb::YesNo | mb::Question) != mb::Yes)
      return;
    start = 0;
  }
}

void frmHunter::mnuCopyFiles_Click() { copyOrMove(1); }

void frmHunter::mnuMoveFiles_Click() {
  if (quickViewActive()) {
    WarnQuickViewActive();
    return;
  }
  copyOrMove(2);
}

void frmHunter::copyOrMove(int mode) {
  QStringList all;
  const QList<int> selected = CollectSelectedFiles(&all);
  if (selected.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  // Removed rows have no file to copy.  A file listed twice (a list read
  // back, or one folder reached through a link) is handed over once: its
  // second entry would otherwise meet its own fresh copy on the target.
  QStringList paths, names;
  QList<int> liveRows;
  QStringList livePaths;
  QSet<QString> handed;
  for (int i = 0; i < selected.size(); ++i) {
    if (found_->isRemoved(selected[i])) continue;
    liveRows << selected[i];
    livePaths << all[i];
    if (const QString key = oneFileKey(all[i]); !key.isEmpty()) {
      if (handed.contains(key)) continue;
      handed.insert(key);
    }
    paths << all[i];
    names << found_->text(selected[i], 0);
  }
  if (paths.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  const QString before = QDir::currentPath();
  Host &h = Host::current();
  h.MarkedFileCount = int(paths.size());
  h.DialogResult = 0;
  h.setValue(QStringLiteral("CopyMoveMode"), mode);
  // Files of one folder: a target that is that folder is refused at once.
  // Of several: a find in the target folder is left by the run and named.
  QString sourceFolder = QFileInfo(paths.first()).absolutePath();
  for (const QString &p : paths)
    if (QFileInfo(p).absolutePath() != sourceFolder) sourceFolder.clear();
  h.setValue(QStringLiteral("CopyMoveSourceFolder"), sourceFolder);
  h.setValue(QStringLiteral("CopyMoveFromTreePicker"), 0);
  h.setValue(QStringLiteral("MarkedFileNames"), names);
  h.setValue(QStringLiteral("MarkedFilePaths"), paths);
  h.setValue(QStringLiteral("CopyMoveRan"), 0);
  CopyMoveOptions options;
  // Auto rename, today's stamp, the earlier target names and the progress
  // frame are the file manager's; the menu and the folder rename this
  // program's own.
  options.fileManagerForm = true;
  options.foundFilesForm = true;
  // "&Files at target": the target's files in a list of their own; the
  // current folder comes back after it.
  options.filesAtTarget = [this](const QString &folder, QWidget *window) {
    const QString kept = QDir::currentPath();
    if (QFileInfo(folder).isDir()) QDir::setCurrent(folder);
    frmListViewFiles::showModal(settings_, folder, window);
    QDir::setCurrent(kept);
  };
  frmCopyMove::showModal(options, this);
  // The next caller's files are of one folder again.
  h.setValue(QStringLiteral("MarkedFilePaths"), QStringList());
  QDir::setCurrent(before);
  // A moved file's row is marked only when the file left its place: one
  // skipped, declined or not deleted keeps its row.
  if (mode == 2 && h.value(QStringLiteral("CopyMoveRan")).toInt() == 1)
    for (int i = 0; i < liveRows.size(); ++i)
      if (!QFileInfo::exists(livePaths[i]) && !QFileInfo(livePaths[i]).isSymLink()) found_->markRemoved(liveRows[i]);
  ListView1->setFocus();
}

}  // namespace vh::hunter
