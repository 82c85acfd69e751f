// The main window's commands on the selected files (copy, move, delete,
// rename, duplicate, date stamp, the list file of their names) and on the
// current folder (make, rename, copy, move, delete, through the chooser
// "Folder operations").

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTime>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#endif

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/name_dialogs.h"
#include "common/core/recycle_bin.h"
#include "common/core/rename_window.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/file_date_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/file_operations.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"
#include "common/file_dialogs/document_properties_window.h"
#include "file_manager/core/file_dispatch.h"
#include "common/text_windows/show_text_window.h"
#include "file_manager/main_window/file_listing.h"
#include "file_manager/main_window/drive_tree.h"
#include "file_manager/main_window/folder_op_windows.h"
#include "file_manager/main_window/shelver_window.h"

#include "file_manager/main_window/auto_load_window.h"
#include "file_manager/main_window/branch_commands.h"
#include "file_manager/main_window/sort_dialogs.h"
#include "file_manager/two_drive/dir_dest_window.h"
#include "common/core/folder_copy.h"

namespace vh::shelver {

namespace {

QString joinFolder(const QString &folder, const QString &name) {
  return folder.endsWith(QLatin1Char('/')) ? QString(folder + name) : QString(folder + QLatin1Char('/') + name);
}

}  // namespace

// The selection walk: the selected files in list order, blank names left out.
QStringList frmFileManager::markSelectedFiles(QList<bool> *reaches) {
  lstMarkedFiles.clear();
  if (reaches) reaches->clear();
  QItemSelectionModel *selection = dirListView->selectionModel();
  for (int i = 0; i < listModel->rowCount(); ++i) {
    const FileRow &row = listModel->row(i);
    if (!selection->isRowSelected(i, QModelIndex()) || row.name.trimmed().isEmpty()) continue;
    lstMarkedFiles << row.name;
    if (reaches) reaches->append(row.nameReachable());
  }
  return lstMarkedFiles;
}

QStringList frmFileManager::markReachableFiles() {
  QList<bool> reaches;
  const QStringList marked = markSelectedFiles(&reaches);
  QStringList kept, unreachable;
  for (int i = 0; i < marked.size(); ++i) (reaches.at(i) ? kept : unreachable) << marked.at(i);
  if (!unreachable.isEmpty()) {
    msgBox(unreachableNameText(unreachable.join(QStringLiteral("\r\n"))), mb::OkOnly | mb::Exclamation);
    lstMarkedFiles = kept;
  }
  return kept;
}

void frmFileManager::ShowAutoLoadListFiles() {
  if (warnTreeOnly()) return;
  const int row = currentRow();
  if (row < 0) {
    WarnNoItemsSelected();
    return;
  }
  QString folder = dirList;
  if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\'))) folder += QLatin1Char('/');
  frmAutoLoadListFiles::showModal(settings, folder, listModel->row(row).name, this);
  NoteFolderVisited(txtFullPath->text());
}

void frmFileManager::mnuOptions_Sorting_Click() {
  if (warnTreeOnly()) return;
  frmSorting::showModal(settings, this);
  RereadDir();
}

namespace {
// What a marked name is on disk, seen without following a link: the
// attributes belong to the name the user marked, and a link has none of
// its own (changing them through it would change the file it leads to,
// which nobody asked for).
enum class AttributeTarget { File, Link, Gone, NotAFile };

AttributeTarget attributeTargetOf(const QString &path, int *value) {
#ifdef Q_OS_UNIX
  struct stat st;
  if (::fstatat(AT_FDCWD, QFile::encodeName(path).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return AttributeTarget::Gone;
  if (S_ISLNK(st.st_mode)) return AttributeTarget::Link;
  if (!S_ISREG(st.st_mode)) return AttributeTarget::NotAFile;
  // 1 read-only (nobody may write it), 0 normal.  Hidden and system are
  // names and places here, not attributes a file can be given.
  *value = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) ? 0 : 1;
  return AttributeTarget::File;
#else
  const QFileInfo info(path);
  if (info.isSymLink()) return AttributeTarget::Link;
  if (!info.exists()) return AttributeTarget::Gone;
  if (!info.isFile()) return AttributeTarget::NotAFile;
  const QFileDevice::Permissions p = info.permissions();
  *value = (p & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther)) ? 0 : 1;
  return AttributeTarget::File;
#endif
}

// Gives the file (never a link's target) the value; the system's reason
// when it refuses.
bool giveAttribute(const QString &path, int value, QString *reason) {
#ifdef Q_OS_UNIX
  struct stat st;
  const QByteArray name = QFile::encodeName(path);
  if (::fstatat(AT_FDCWD, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    *reason = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  mode_t mode = st.st_mode & 07777;
  if (value == 1) mode &= ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH);
  else mode |= S_IWUSR;
  if (::fchmodat(AT_FDCWD, name.constData(), mode, AT_SYMLINK_NOFOLLOW) != 0) {
    *reason = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  return true;
#else
  QFile file(path);
  QFileDevice::Permissions p = file.permissions();
  const QFileDevice::Permissions write = QFileDevice::WriteOwner | QFileDevice::WriteUser;
  if (value == 1) p &= ~(write | QFileDevice::WriteGroup | QFileDevice::WriteOther);
  else p |= write;
  if (file.setPermissions(p)) return true;
  *reason = file.errorString();
  return false;
#endif
}

QString attributeFailedText() {
  return QStringLiteral("Attribute setting for files failed!\r\n\r\nWhen working in a network attributes cannot be "
                        "altered.\r\n\r\nNor can attributes be set on permanent media, e.g. a CD-ROM.\r\n");
}

QString attributeNamesBlock(const QString &heading, const QStringList &names) {
  if (names.isEmpty()) return {};
  return QStringLiteral("\r\n\r\n") + heading + QStringLiteral("\r\n\r\n") + names.join(QStringLiteral("\r\n"));
}
}  // namespace

void frmFileManager::SetSelectedAttributes() {
  if (warnTreeOnly()) return;
  Host::current().DialogResult = 0;
  if (frmFileAttributes::showModal(settings, AttributeSetFlags, AttributeMode, this) != 1) return;
  if (AttributeMode == 0 || AttributeMode == 2) RereadDir();
  if (AttributeMode == 0) return;
  const int value = AttributeSetFlags[1] ? 2 : AttributeSetFlags[2] ? 4 : AttributeSetFlags[3] ? 1 : 0;
  const QStringList marked = markReachableFiles();
  if ((value == 2 || value == 4) && !marked.isEmpty()) {
    // Said before anything is touched, so that no file is half done.
    msgBox(QStringLiteral("Attribute setting for files failed!\r\n\r\n") +
               (value == 2 ? QStringLiteral("A file cannot be given the hidden attribute here: a file is hidden by a "
                                            "name that begins with a dot.")
                           : QStringLiteral("A file cannot be given the system attribute here.")) +
               QStringLiteral("\r\n\r\nNo file was changed."),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  int count = 0;
  QStringList links, gone, notFiles;
  for (const QString &name : marked) {
    const QString file = joinFolder(dirList, name);
    int now = 0;
    switch (attributeTargetOf(file, &now)) {
      case AttributeTarget::Link: links << name; continue;
      case AttributeTarget::Gone: gone << name; continue;
      case AttributeTarget::NotAFile: notFiles << name; continue;
      case AttributeTarget::File: break;
    }
    if (now == value) continue;
    QString reason;
    int after = -1;
    if (!giveAttribute(file, value, &reason) || attributeTargetOf(file, &after) != AttributeTarget::File ||
        after != value) {
      if (reason.isEmpty()) reason = QStringLiteral("The attribute did not change.");
      // Which file refused and why; the files before it were changed, and
      // the list shows them as they are now.
      msgBox(attributeFailedText() + QStringLiteral("\r\n") + QDir::toNativeSeparators(file) + QStringLiteral("\r\n") +
                 reason +
                 (count > 0 ? QStringLiteral("\r\n\r\nAttributes altered for ") + QString::number(count) +
                                  QStringLiteral(" files before it.")
                            : QString()),
             mb::OkOnly | mb::Exclamation);
      if (count > 0) RereadDir();
      return;
    }
    ++count;
  }
  msgBox(QStringLiteral("Attributes altered for ") + QString::number(count) + QStringLiteral(" files") +
             attributeNamesBlock(QStringLiteral("Links are left as they are: a link has no attributes of its own, and the "
                                       "file it leads to was not marked:"),
                        links) +
             attributeNamesBlock(QStringLiteral("These files are no longer there:"), gone) +
             attributeNamesBlock(QStringLiteral("These are not files:"), notFiles),
         mb::OkOnly | mb::Information);
  RereadDir();
}

bool frmFileManager::refusedWithQuickView() {
  if (QuickViewShown == 0) return false;
  msgBox(quickViewActiveText(), mb::OkOnly | mb::Exclamation);
  return true;
}

void frmFileManager::CopyOrMoveSelected(int kind) {
  if (warnTreeOnly() || listing_) return;
  if (kind == 2 && refusedWithQuickView()) return;
  SelectedIndex = 1;
  const QStringList marked = markReachableFiles();
  Host &h = Host::current();
  h.MarkedFileCount = int(marked.size());
  if (marked.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  h.setValue(QStringLiteral("CopyMoveMode"), kind);
  h.setValue(QStringLiteral("CopyMoveSourceFolder"), dirList);
  h.setValue(QStringLiteral("CopyMoveFromTreePicker"), 0);
  h.setValue(QStringLiteral("MarkedFileNames"), marked);
  CopyMoveOptions options;
  options.pathBox = txtFullPath->text();
  options.fileManagerForm = true;
  // A copy may be made again, of the same files, to another target.
  for (;;) {
    h.setValue(QStringLiteral("CopyMoveRan"), 0);
    frmCopyMove::showModal(options, this);
    if (h.value(QStringLiteral("CopyMoveRan")).toInt() != 1) break;
    if (settings.number(line::RelocateAfterCopy) == 1) {
      QString target = h.value(QStringLiteral("CopyMoveTargetFolder")).toString();
      if (QFileInfo(target).isDir()) GoToFolder(target);
    }
    if (kind == 2) {
      RereadDir();
      break;
    }
    if (h.value(QStringLiteral("CopyMoveStopped")).toInt() == 1) {
      EscapeRequest = 27;
      break;
    }
    if (settings.number(line::AskFurtherCopies) != 1) break;
    if (msgBox(QStringLiteral("Make another copy of %1 file(s) ?").arg(marked.size()),
               mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
      break;
  }
}

void frmFileManager::DeleteSelectedFiles() {
  if (warnTreeOnly() || listing_ || refusedWithQuickView()) return;
  if (listModel->rowCount() > 0) SelectedIndex = currentRow();
  QList<bool> reaches;
  const QStringList marked = markSelectedFiles(&reaches);
  if (marked.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  if (msgBox(deleteFilesQuestion(marked, QStringLiteral("Delete this file ?")),
             mb::YesNo | mb::Question | mb::DefaultButton2, QStringLiteral("Please confirm...")) != mb::Yes) {
    dirListView->setFocus();
    return;
  }
  const QString folder = dirList;
  QStringList stayed, notFound;
  // Many files take a while: the run shows how far it has got, and Esc or
  // "&Stop" leaves the files not reached yet where they are.
  runTrashSteps(int(marked.size()), kTrashProgressFrom, this, [&](int i) {
    const QString &name = marked.at(i);
    const QString path = joinFolder(folder, name);
    // A file gone since the listing is passed over; so is a name whose
    // bytes are no text, which no path can reach (its stand-in name would
    // reach its namesake of valid bytes), and both are named: the user
    // asked for them to go.
    if (!reaches.at(i) || (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())) {
      notFound << name;
      return;
    }
    QString reason;
    if (!moveToRecycleBin(path, &reason)) stayed << name + QStringLiteral(": ") + reason;
  });
  dirListView->clearSelection();
  RereadDir();
  if (!notFound.isEmpty()) msgBox(filesNotFoundForDeleteText(notFound), mb::OkOnly | mb::Exclamation);
  if (!stayed.isEmpty()) msgBox(filesNotDeletedText(stayed), mb::OkOnly | mb::Exclamation);
}

void frmFileManager::RenameSelectedFile() {
  if (warnTreeOnly() || listing_ || refusedWithQuickView()) return;
  const int row = currentRow();
  if (row < 0) return;
  SelectedIndex = row;
  Host &h = Host::current();
  h.setValue(QStringLiteral("RenameFolder"), dirList);
  h.setValue(QStringLiteral("RenameOldName"), listModel->row(row).name);
  h.setValue(QStringLiteral("RenameNewName"), QString());
  h.DialogResult = 0;
  frmRenFile::showModal(this, NameDialogForm::FileManager);
  const bool renamed = h.DialogResult == 1;
  h.DialogResult = 0;
  if (renamed) {
    const QString now = h.value(QStringLiteral("RenameNewName")).toString();
    RereadDir();
    selectNames({now});
  }
  dirListView->setFocus();
}

void frmFileManager::DuplicateSelectedFile() {
  if (warnTreeOnly() || listing_) return;
  const int row = currentRow();
  if (row < 0) return;
  SelectedIndex = row;
  Host &h = Host::current();
  h.setValue(QStringLiteral("DuplicateFolder"), dirList);
  h.setValue(QStringLiteral("DuplicateName"), listModel->row(row).name);
  h.DialogResult = 0;
  frmDupFile::showModal(this, {}, NameDialogForm::FileManager);
  const bool made = h.DialogResult == 1;
  h.DialogResult = 0;
  if (made) RereadDir();
}

void frmFileManager::StampSelectedFiles() {
  if (warnTreeOnly() || listing_) return;
  const QStringList names = markReachableFiles();
  if (names.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  const std::optional<FileStampRun> run = askAndStampFiles(this, dirList, names);
  if (!run) return;
  RereadDir();
  QString text = QStringLiteral("Date changed for %1 of %2 selected files.\t\r\n\r\nDate stamp used: %3\r\n")
                     .arg(run->stamped)
                     .arg(names.size())
                     .arg(run->stamp);
  if (!run->failures.isEmpty()) text += QStringLiteral("\r\n") + unstampedFilesText(run->failures);
  msgBox(text, mb::OkOnly | (run->failures.isEmpty() ? mb::Information : mb::Exclamation));
}

void frmFileManager::mnuSelectedFilesToList_Click() {
  if (warnTreeOnly() || listing_) return;
  QString listName = settings.text(line::ListFileName).trimmed();
  if (listName.isEmpty()) listName = QStringLiteral("ListOfFiles.lst");
  const QString kept = QDir::currentPath();
  const QString chosen =
      chooseListFile(this, QString(), QStringLiteral("*.lst;*.txt;*.asc"), listName, true);
  QDir::setCurrent(kept);
  if (chosen.isEmpty()) return;
  settings.set(line::ListFileName, chosen);
  QStringList lines, refused;
  const QString folder = dirList.endsWith(QLatin1Char('/')) ? dirList : dirList + QLatin1Char('/');
  for (const QString &name : markReachableFiles()) {
    // A name with a line break would be two lines, and two other paths,
    // when the list is read back.
    if (name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n')))
      refused << name.simplified();
    else
      lines << QDir::toNativeSeparators(folder + name);
  }
  QString error;
  if (!writeListFile(chosen, lines, &error)) {
    msgBox(joinLines({QStringLiteral("The list file was not written:"), QString(), QDir::toNativeSeparators(chosen),
                      QString(), error}),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  RereadDir();
  if (!refused.isEmpty())
    msgBox(joinLines(QStringList{QStringLiteral("These names hold a line break and were left out of the list:"),
                                 QString()} +
                     refused),
           mb::OkOnly | mb::Exclamation);
}

void frmFileManager::mnuCopy_DeleteOnDrives_Click() { RunFileDeleter(); }

void frmFileManager::mnuFile_FileInfo_Click() {
  if (warnTreeOnly() || listing_) return;
  const int row = currentRow();
  if (row < 0) {
    WarnNoItemsSelected();
    return;
  }
  // A name that is no text would show its namesake (or no file), and the
  // window's starts would open that.
  if (refusedUnreachable(row)) return;
  ShowShelverFileInformation(joinFolder(dirList, listModel->row(row).name));
}

namespace {
// "File &properties" of the file-information window.
void ShowFileProperties(const QString &path, QWidget *parent) {
  FileProperties read;
  QString error;
  if (!readFileProperties(path, read, error)) {
    msgBox(QStringLiteral("Cannot read the document properties of this file :\r\n\r\n") + QDir::toNativeSeparators(path) +
               QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Exclamation);
    return;
  }
  DocumentPropertiesForm form;
  form.fileName = QFileInfo(path).fileName();
  form.properties = read.properties;
  if (read.writable) {
    form.save = [path](const DocumentPropertiesForm &f) {
      QString why;
      if (writeFileProperties(path, f.properties, why)) return true;
      msgBox(QStringLiteral("Cannot save this file :\r\n\r\n") + QDir::toNativeSeparators(path) +
                 QStringLiteral("\r\n\r\n") + why,
             mb::OkOnly | mb::Critical);
      return false;
    };
  } else {
    // Writing the properties into any other file would change more of it
    // than its properties.
    form.note = QStringLiteral("Shown only: the properties are saved into rich-text files that read back as they are.");
  }
  frmTextProperties::showModal(std::move(form), parent);
}
}  // namespace

namespace {
const QString kFileInfoDateForm = QStringLiteral("dddd, d mmmm yyyy   --   hh:mm");

// The six fields in this program's forms: the file's date and time as the
// "&Update" button reads them again, the time now without seconds and
// today's date with the month's name.
QStringList shelverFileInfoTexts(const QString &path, const QDateTime &now) {
  QStringList texts = fileInformationTexts(path, now);
  if (texts.size() != 6) return texts;
  const QFileInfo info(path);
  if (info.exists()) texts[1] = formatDateTime(info.lastModified(), kFileInfoDateForm);
  texts[4] = formatTime(now.time(), QStringLiteral("hh:mm"));
  texts[5] = formatDate(now.date(), QStringLiteral("dddd, d mmmm yyyy"));
  return texts;
}
}  // namespace

void frmFileManager::ShowShelverFileInformation(const QString &path, int previousSize) {
  const QString folder = QFileInfo(path).path(), name = QFileInfo(path).fileName();
  ops.FileOpName = name;
  ops.FileOpFolder = folder;
  ShortFormLayout layout;
  // At least 8760 twips wide, so that a long folder shows.
  layout.minWidthTwips = 8760;
  layout.scanCaption = QStringLiteral("&Small Explorer");
  layout.scan = [folder] { RunSmallExplorerOnFolder(folder); };
  const QFileInfo now(path);
  if (previousSize > 0) layout.noteLine = fileInfoSizeLine(previousSize, now.exists() ? int(now.size()) : 0);
  // The date and size read again; a file gone leaves both empty.
  const auto update = [path](frmTxtInfo &w) {
    const QFileInfo info(path);
    const bool there = info.exists();
    w.Label2->setText(there ? formatDateTime(info.lastModified(), kFileInfoDateForm) : QString());
    w.Label3->setText(there ? formatCount(double(info.size()), QStringLiteral("###,###,###")) : QString());
  };
  const auto enableUpdate = [](frmTxtInfo &w) {
    if (auto *b = w.findChild<QPushButton *>(QStringLiteral("cmdUpdate"))) b->setEnabled(true);
  };
  layout.commands = {
      {QStringLiteral("File &properties"), QStringLiteral("cmdProperties"), [path](frmTxtInfo &w) { ShowFileProperties(path, &w); }},
      {QStringLiteral("&Update"), QStringLiteral("cmdUpdate"), update, false},
      {QStringLiteral("&View file with selected program"), QStringLiteral("cmdViewWith"),
       [this, path, enableUpdate](frmTxtInfo &w) {
         // The program gets the path as an argument of its own, never
         // through a shell.
         if (OpenFileWithChosenProgram(path)) recentFiles.add(path);
         enableUpdate(w);
       }},
      {QStringLiteral("&Auto view file"), QStringLiteral("cmdAutoView"),
       [this, name, folder, enableUpdate](frmTxtInfo &w) {
         ops.FileOpName = name;
         ops.FileOpFolder = folder;
         LoadFileByType(9, 0, 2);
         enableUpdate(w);
       }},
  };
  // The window's height stays at what its fields and buttons need.
  layout.heightTwips = 4590;
  ShowFileInformationTexts(shelverFileInfoTexts(path, QDateTime::currentDateTime()), this, std::move(layout));
}

void frmFileManager::ListSelectedNames(int mode) {
  Host &h = Host::current();
  h.DialogResult = 0;
  if (warnTreeOnly()) return;
  h.DialogResult = 1;
  const SelectedNamesReport report =
      selectedNamesReport(dirList, markSelectedFiles(),
                          modifiedFormat(settings.number(line::DayFirst) == 1, settings.number(line::TwentyFourHour) == 1));
  if (mode == 1) {
    frmShowText::Form form;
    form.find = true;
    // A list to view only: "&Write text back" stays greyed.
    form.writeBackMenu = true;
    form.placementRole = QStringLiteral("ShowText");
    frmShowText::showModalForm(QStringLiteral("Names of selected files"), report.text, form, this);
    return;
  }
  QApplication::clipboard()->setText(report.names);
}

// --- Folder operations ---

void frmFileManager::showFolderAfterChange(const QString &folder) {
  BuildDriveTree();
  CurrentFolder = folder;
  ExpandTreeToPath(folder);
  showFolderInPath(folder);
  ListedFolder.clear();
  OpenTreeNodeFolder();
  treeAllDrives->setFocus();
}

void frmFileManager::mnuFile_DirOps_Click() {
  if (listing_) return;
  // "&Size of branch" reports the folder (or its branch) with the chooser
  // left open behind it.
  switch (frmDirOps::choose(CurrentFolder, this, [this] { ShowBranchInfo(*this); })) {
    case 1: NewFolderInTree(); break;
    case 2: RenameCurrentFolder(); break;
    case 3: CopyOrMoveCurrentFolder(1); break;
    case 4: CopyOrMoveCurrentFolder(2); break;
    case 5: DeleteCurrentFolder(1); break;
    // The chooser's shortcuts are the menu entries of the same commands.
    case 6: commands.run(QStringLiteral("Manipulate folders")); break;
    case 7: commands.run(QStringLiteral("Set short term folder")); break;
    case 8: commands.run(QStringLiteral("Goto short term folder")); break;
    case 88: commands.run(QStringLiteral("Favou&rite locations")); break;
    case 99: commands.run(QStringLiteral("Folders visited in work session    ( Alt-X )")); break;
    default: break;
  }
}

void frmFileManager::SetShortTermFolder() {
  const QString folder = txtFullPath->text();
  // Kept before the box: the folder is in force even when the box is
  // closed at once.
  settings.set(line::ShortTermFolder, folder);
  msgBox(QStringLiteral("Short term folder set to:\r\n\r\n") + folder, mb::OkOnly | mb::Information);
}

void frmFileManager::GoToShortTermFolder() {
  const QString folder = settings.text(line::ShortTermFolder);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    msgBox(QStringLiteral("Cannot change to: \r\n\r\n") + folder + QStringLiteral("\r\n\r\nGoto Folder menu to set folder."),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  QString target = folder;
  GoToFolder(target);
}

void frmFileManager::NewFolderInTree() {
  if (listing_ || CurrentFolder.isEmpty()) return;
  if (const std::optional<QString> made = askNewFolder(this, CurrentFolder, NameDialogForm::FileManager)) showFolderAfterChange(*made);
}

void frmFileManager::RenameCurrentFolder() {
  if (listing_ || CurrentFolder.isEmpty()) return;
  if (isDriveRoot(CurrentFolder) || QDir::cleanPath(CurrentFolder) == QLatin1String("/")) return;
  if (const std::optional<QString> renamed = askRenameFolder(this, CurrentFolder, NameDialogForm::FileManager)) showFolderAfterChange(*renamed);
}

void frmFileManager::DeleteCurrentFolder(int kind) {
  Host::current().DialogResult = 0;
  const QString folder = QDir::cleanPath(CurrentFolder);
  if (folder.isEmpty() || listing_) return;
  if (folder == QLatin1String("/") || isDriveRoot(folder)) {
    WarnCannotDeleteRoot();
    return;
  }
  const QString parent = QFileInfo(folder).path();
  // Nothing of the program may hold the folder while it goes.
  QDir::setCurrent(parent);
  const bool gone = kind == 1 ? DeleteToRecycleBin(folder, -1) : moveToRecycleBin(folder);
  if (!gone) {
    showFolderAfterChange(QFileInfo(folder).isDir() ? folder : parent);
    return;
  }
  showFolderAfterChange(parent);
  if (kind == 1) frmFolderOpNotify::showModal(QStringLiteral(">  DELETE  <"), folder, QString(), txtFullPath->text(), this);
  treeAllDrives->setFocus();
}

void frmFileManager::CopyOrMoveCurrentFolder(int kind) {
  if (listing_ || CurrentFolder.isEmpty()) return;
  const QString source = QDir::cleanPath(CurrentFolder);
  const FolderOpKind op = kind == 2 ? FolderOpKind::Move : FolderOpKind::Copy;
  if (kind == 2 && refusedWithQuickView()) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("FileOpSourceFolder"), source);
  h.setValue(QStringLiteral("DirDestMode"), kind);
  h.DialogResult = 0;
  frmDirDest::showModal(settings.text(line::FolderOpTarget).trimmed(), this, txtFullPath->text());
  if (h.DialogResult != 1) return;
  h.DialogResult = 0;
  const QString target = h.value(QStringLiteral("DirDestTarget")).toString();
  if (const QString problem = folderCopyProblem(source, target, op); !problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Critical);
    return;
  }
  const QString destination = folderCopyDestination(source, target);
  if (QFileInfo(destination).isDir() &&
      msgBox(joinLines({QStringLiteral("The following folder already exists. Overwrite it ?"), QString(),
                        QDir::toNativeSeparators(destination), QString(),
                        QStringLiteral("N.B.: Source files will overwrite target files with same name.")}),
             mb::YesNo | mb::Question | mb::DefaultButton2,
             kind == 2 ? QStringLiteral("MOVING folders") : QStringLiteral("COPYING folders")) != mb::Yes)
    return;

  frmFolderOps progress(kind == 2 ? QStringLiteral("Moving") : QStringLiteral("Copying"), source, target, this);
  progress.show();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  EscapeRequest = 0;
  int count = 0;
  FolderCopyCallbacks callbacks;
  callbacks.reached = [&](const QString &file) {
    if (++count % 64 == 1) progress.lblFile->setText(QDir::toNativeSeparators(file));
  };
  callbacks.keepGoing = [&] {
    QApplication::processEvents();
    return !progress.stopAsked && EscapeRequest != 27;
  };
  const FolderCopyOutcome outcome = copyFolderTree(source, target, op, callbacks);
  QApplication::restoreOverrideCursor();
  // Not close(): the window's close asks the run to stop, and keeps it open
  // behind the notice.
  progress.hide();
  if (outcome.stopped) EscapeRequest = 27;

  settings.set(line::FolderOpTarget, target);
  showFolderAfterChange(target);
  frmFolderOpNotify::showModal(kind == 2 ? QStringLiteral(">  MOVE  <") : QStringLiteral(">  COPY  <"), source,
                               outcome.destination, txtFullPath->text(), this);
  if (!outcome.complete() || (op == FolderOpKind::Move && !outcome.sourceGone()))
    msgBox(folderCopyFailuresText(outcome, op), mb::OkOnly | mb::Exclamation);
  treeAllDrives->setFocus();
}

}  // namespace vh::shelver
