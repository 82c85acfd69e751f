#include "word_processor/file_choosers/scribe_picker.h"

#include <QDir>
#include <QFileInfo>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/name_dialogs.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/system/message_box.h"

namespace vh::scribe {

TreePickerOptions scribePickerOptions() {
  TreePickerOptions o;
  o.patternValue = QStringLiteral("PickerPattern");
  o.titleValue = QStringLiteral("PickerTitle");
  o.pathValue = QStringLiteral("PickerFilePath");
  o.closeFolderValue = QStringLiteral("PickerStartFolder");
  o.defaultTitle = QStringLiteral("Select a file to load");
  o.splitterRole = QStringLiteral("Picker.Splitter");
  o.patternBoxRole = QString();
  o.detailedList = false;
  o.fileCommands = true;
  o.folderModeValue = QStringLiteral("PickerFolderMode");
  o.extraCommands = {
      {QStringLiteral("&Duplicate file"), QStringLiteral("Ctrl+Ins"), DuplicatePickerFile},
      {QStringLiteral("&New folder"), QStringLiteral("F8"), NewPickerFolder},
      {QStringLiteral("&Delete folder"), QStringLiteral("Shift+F8"), DeletePickerFolder},
      {QStringLiteral("&Rename folder"), QStringLiteral("Ctrl+F8"), RenamePickerFolder},
      {QStringLiteral("Directory &info"), QStringLiteral("F9"), ShowPickerDirectoryInfo},
      {QStringLiteral("View &with user program"), QStringLiteral("Alt+Backspace"), ViewPickerFileWith},
  };
  return o;
}

QString PickFileFromTree(QWidget *owner, const QString &title, const QString &pattern, const QString &start,
                         bool save) {
  const TreePickerOptions options = scribePickerOptions();
  // A save says so in the caption.
  const QString caption = title.isEmpty() ? options.defaultTitle : title;
  return pickOneFile(owner, options, save ? caption + QStringLiteral("   |   SAVING FILE") : title, pattern, start, save);
}

QString PickFolderFromTree(QWidget *owner, const QString &title, const QString &start) {
  Host::current().setValue(QStringLiteral("PickerFolderMode"), 89);
  return PickFileFromTree(owner, title, QStringLiteral("*.*"), start, false);
}

void DuplicatePickerFile(frmGetFileFromTree &picker) {
  const QString name = picker.currentName();
  if (name.isEmpty()) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("DuplicateFolder"), picker.currentFolder());
  h.setValue(QStringLiteral("DuplicateName"), name);
  h.DialogResult = 0;
  frmDupFile::showModal(&picker);
  h.DialogResult = 0;
  picker.RefreshFileList();
  picker.selectName(name);
}

void ViewPickerFileWith(frmGetFileFromTree &picker) {
  const QString name = picker.currentName();
  if (name.isEmpty()) return;
  const QString path = QDir(picker.currentFolder()).filePath(name);
  Host &h = Host::current();
  h.setValue(QStringLiteral("OpenWithFile"), path);
  h.DialogResult = 0;
  h.showOpenWithDialog();
  // The file is the program's one argument: no shell reads its name.
  if (h.DialogResult == 1) startProgram(h.value(QStringLiteral("OpenWithCommand")).toString(), {path});
  h.DialogResult = 0;
  picker.selectName(name);
}

void NewPickerFolder(frmGetFileFromTree &picker) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("NewFolderBase"), picker.currentFolder());
  h.DialogResult = 0;
  frmNewDir::showModal(&picker);
  if (h.DialogResult == 1) picker.SetTreePath(h.value(QStringLiteral("NewFolderPath")).toString());
  h.DialogResult = 0;
}

void RenamePickerFolder(frmGetFileFromTree &picker) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("RenameFolderPath"), picker.currentFolder());
  h.setValue(QStringLiteral("PickerDialogOpen"), 1);
  h.DialogResult = 0;
  frmRenDir::showModal(&picker);
  h.setValue(QStringLiteral("PickerDialogOpen"), 0);
  if (h.DialogResult == 1) {
    picker.SetTreePath(h.value(QStringLiteral("RenamedFolderPath")).toString());
    picker.RefreshPicker();
  }
  h.DialogResult = 0;
}

void ShowPickerDirectoryInfo(frmGetFileFromTree &picker) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("DirectoryInfoFolder"), picker.currentFolder());
  h.setValue(QStringLiteral("DirectoryInfoNames"), picker.listedNames());
  h.setValue(QStringLiteral("DirectoryInfoPattern"), picker.txtSearchSpec->currentText());
  h.setValue(QStringLiteral("PickerDialogOpen"), 1);
  frmDirectoryInfo::showModal(&picker);
  h.setValue(QStringLiteral("PickerDialogOpen"), 0);
}

QString folderDeleteRefusal(const QString &folder) {
  const QDir dir(folder);
  if (folder.isEmpty() || dir.isRoot()) return QStringLiteral("Can't delete the root folder!");
  if (!dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
    return QStringLiteral("Folder not empty!");
  return QString();
}

void DeletePickerFolder(frmGetFileFromTree &picker) {
  const QString folder = picker.currentFolder();
  if (const QString why = folderDeleteRefusal(folder); !why.isEmpty()) {
    msgBox(why, mb::OkOnly | mb::Exclamation);
    return;
  }
  const int answer = msgBox(QStringLiteral("Delete this folder ?\r\n\r\n") + QDir::toNativeSeparators(folder) +
                                QStringLiteral("\r\n"),
                            mb::YesNo | mb::Exclamation | mb::DefaultButton2, QStringLiteral("Please confirm"));
  if (answer != mb::Yes) return;
  QDir parent(folder);
  parent.cdUp();
  if (!QDir().rmdir(folder)) {
    msgBox(QStringLiteral("Error removing folder:\r\n\r\n") + QDir::toNativeSeparators(folder) +
               QStringLiteral("\r\n\r\nMaybe not a terminal node in tree ?\r\n"),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  picker.SetTreePath(parent.path());
  picker.RefreshPicker();
}

}  // namespace vh::scribe
