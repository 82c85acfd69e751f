// The file interface's single file and folder operations, each through the
// suite's small window for it: copy or move, rename and duplicate a file,
// make and rename a folder, the facts of the folder, the date stamp and
// its style, the file template, the viewer program, the name of a file to
// save and the Unicode names of the folder's files.

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextDocument>
#include <QTreeView>

#include "common/core/directory_lister.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/name_dialogs.h"
#include "common/core/rename_window.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/file_date_window.h"
#include "common/file_dialogs/lister_program_window.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/templates_window.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/file_dialogs/stamp_format_chooser.h"
#include "corpus/file_interface/file_interface.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/internal_editor.h"
#include "corpus/frame/node_viewer.h"

namespace vh::corpus {

namespace {
const QString kCustomTemplateList = QStringLiteral("VH-CustomTemplates.lst");
}  // namespace

QString frmMyGetFile::currentEntryName() const {
  const int entry = currentEntry();
  if (entry < 0) return QString();
  return quickListShown() ? filList->item(entry)->data(Qt::UserRole).toString() : listModel->row(entry).name;
}

void frmMyGetFile::focusList() { (quickListShown() ? static_cast<QWidget *>(filList) : ListView1)->setFocus(); }

void frmMyGetFile::CopyOrMoveMarkedFiles(int operation) {
  if (listing_ || finished_) return;
  RememberedIndex = 1;
  const QStringList names = markedNames();
  Host &h = Host::current();
  h.MarkedFileCount = int(names.size());
  if (names.isEmpty()) {
    showNoItemsSelected();
    return;
  }
  h.setValue(QStringLiteral("CopyMoveMode"), operation);
  h.setValue(QStringLiteral("CopyMoveSourceFolder"), listedFolder_);
  h.setValue(QStringLiteral("CopyMoveFromTreePicker"), 0);
  h.setValue(QStringLiteral("MarkedFileNames"), names);
  CopyMoveOptions options;
  options.fileInterfaceForm = true;
  options.pathBox = listedFolder_;
  frmCopyMove::showModal(options, this);
  if (operation == 2) RefreshFileList();
}

QString frmMyGetFile::takeCurrentEntry() {
  if (listing_ || finished_) return QString();
  const QString name = currentEntryName();
  if (name.isEmpty()) {
    showNoItemsSelected();
    return QString();
  }
  RememberedIndex = currentEntry() + 1;
  Host::current().SelectedFileName = name;
  return name;
}

void frmMyGetFile::RenameSelectedFile() {
  const QString name = takeCurrentEntry();
  if (name.isEmpty()) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("RenameFolder"), listedFolder_);
  h.setValue(QStringLiteral("RenameOldName"), name);
  h.setValue(QStringLiteral("RenameNewName"), QString());
  h.DialogResult = 0;
  frmRenFile::showModal(this, NameDialogForm::FileInterface);
  const int result = h.DialogResult;
  h.DialogResult = 0;
  if (result == 1) {
    RefreshFileList();
    selectNames({h.value(QStringLiteral("RenameNewName")).toString()});
  }
  focusList();
}

void frmMyGetFile::DuplicateSelectedFile() {
  const QString name = takeCurrentEntry();
  if (name.isEmpty()) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("DuplicateFolder"), listedFolder_);
  h.setValue(QStringLiteral("DuplicateName"), name);
  h.DialogResult = 0;
  frmDupFile::showModal(this);
  h.DialogResult = 0;
  // The re-listing would otherwise leave the input line on the first row
  // while the duplicated file stays marked.
  RefreshFileList();
  selectNames({name});
  focusList();
}

void frmMyGetFile::MakeFolder() {
  if (listing_ || finished_) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("NewFolderBase"), listedFolder_);
  h.setValue(QStringLiteral("NewFolderPath"), QString());
  h.DialogResult = 0;
  frmNewDir::showModal(this, NameDialogForm::FileInterface);
  const int result = h.DialogResult;
  h.DialogResult = 0;
  if (result != 1) return;
  // The new folder lies in the listed one, which stays listed; the tree
  // shows it.
  dirTree->FillDriveTree();
  SetTreePath(listedFolder_);
  RefreshFileList();
}

void frmMyGetFile::RenameFolder() {
  if (listing_ || finished_) return;
  if (QDir(listedFolder_).isRoot()) {
    msgBox(QStringLiteral("You cannot rename the root folder."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  Host &h = Host::current();
  h.setValue(QStringLiteral("FolderPromptFromTreePicker"), 0);
  h.setValue(QStringLiteral("RenameFolderPath"), listedFolder_);
  h.setValue(QStringLiteral("RenamedFolderPath"), QString());
  h.DialogResult = 0;
  // The folder is renamed from its parent, never from inside itself.
  QDir parent(listedFolder_);
  parent.cdUp();
  QDir::setCurrent(parent.path());
  frmRenDir::showModal(this, NameDialogForm::FileInterface);
  const int result = h.DialogResult;
  h.DialogResult = 0;
  const QString renamed = h.value(QStringLiteral("RenamedFolderPath")).toString();
  const QString now = result == 1 && QFileInfo(renamed).isDir() ? renamed : listedFolder_;
  dirTree->FillDriveTree();
  SetTreePath(now);
  ListedPath.clear();
  goToFolder(now);
  state_.FileDialogFolder = listedFolder_;
}

void frmMyGetFile::ShowDirectoryInfo() {
  if (listing_ || finished_) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("DirectoryInfoFolder"), listedFolder_);
  h.setValue(QStringLiteral("DirectoryInfoNames"), listedNames());
  h.setValue(QStringLiteral("DirectoryInfoPattern"), txtSearchSpec->currentText());
  frmDirectoryInfo::showModal(this, DirectoryInfoForm::FileInterface);
}

void frmMyGetFile::StampFileDates() {
  if (listing_ || finished_) return;
  if (quickListShown()) {
    showFullDisplayOnly();
    return;
  }
  const QStringList names = markedNames();
  if (names.isEmpty()) {
    showNoItemsSelected();
    return;
  }
  if (StampFileDatesThroughWindow(listedFolder_, names, this)) RefreshFileList();
}

void frmMyGetFile::showFullDisplayOnly() {
  msgBox(QStringLiteral("This option is only available when full file information is displayed.\r\n"),
         mb::OkOnly | mb::Information, QString(), this);
}

void frmMyGetFile::ChooseDateTimeStyle() {
  if (listing_ || finished_) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("DateStampFormat"), intLine(fiu::DateStyle) != 0 ? 1 : 0);
  h.setValue(QStringLiteral("TimeStampFormat"), intLine(fiu::TimeStyle) != 0 ? 1 : 0);
  frmSetType::showModal(this);
  settings_.set(fiu::DateStyle, h.value(QStringLiteral("DateStampFormat")).toInt());
  settings_.set(fiu::TimeStyle, h.value(QStringLiteral("TimeStampFormat")).toInt());
  applyDateStyle();
  ListedPath.clear();
  ListFolder();
}

void frmMyGetFile::EditFileTemplate() {
  if (listing_ || finished_) return;
  const std::optional<QString> chosen = frmCustomTemplate::ask(
      QDir(programFolder()).filePath(kCustomTemplateList), txtSearchSpec->currentText(), this);
  if (!chosen) return;
  txtSearchSpec->setEditText(*chosen);
  ListedPath.clear();
  ListFolder();
}

void frmMyGetFile::SetListerProgram() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ListerProgram"), settings_.text(fiu::ListerProgram));
  h.setValue(QStringLiteral("ListerExtension"), settings_.text(fiu::ListerExtension));
  frmListerProgram::showModal(this);
  settings_.set(fiu::ListerProgram, h.value(QStringLiteral("ListerProgram")).toString());
  settings_.set(fiu::ListerExtension, h.value(QStringLiteral("ListerExtension")).toString());
}

void frmMyGetFile::EnterFileName() {
  if (listing_ || finished_) return;
  const int result = frmEnterFileName::showModal(txtInputLine, txtSearchSpec, this, kEnterFileNameFrameTight);
  Host::current().DialogResult = 0;
  // "Accept and save" takes the name at once.
  if (result == 9 && state_.FileDialogSaving == 1) MenuFile_Retrieve_Click();
  else txtInputLine->setFocus();
}

void frmMyGetFile::ShowUnicodeFileNames() {
  if (listing_ || finished_) return;
  auto *main = qobject_cast<CorpusMainWindow *>(main_);
  frmUnicodeFiles::showModal(listedFolder_, this, [main](const QString &path, QWidget *owner) {
    // The file is read once before the editor opens, so one it cannot
    // read is said, and no empty text stands ready to be saved over it.
    QTextDocument probe;
    const IoResult loaded = loadTextDocument(path, textControlFormatOfFile(path), &probe);
    if (!loaded.ok) {
      msgBox(QStringLiteral("Cannot load this file :\r\n\r\n") + QDir::toNativeSeparators(path) +
                 QStringLiteral("\r\n\r\n") + loaded.error,
             mb::OkOnly | mb::Exclamation, QString(), owner);
      return;
    }
    if (!main) {
      ShowOptionNotAvailable();
      return;
    }
    showInternalEditor(*main, path);
  });
}

}  // namespace vh::corpus
