// The file dialog's commands that view files, take them from the program's
// lists, hand them to other programs and change a few of the program's
// settings.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QUrl>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/name_dialogs.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_form.h"
#include "common/file_dialogs/file_dialog_settings.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "common/platform/system/message_box.h"

namespace vh {

void frmMyGetFile::ViewSelectedFile() {
  if (listing_) return;
  if (listModel->rowCount() == 0) {
    if (const FileDialogForm *form = fileDialogForm(); form && form->viewsEmptyList && form->viewFile)
      form->viewFile(*this, QString());
    return;
  }
  const QModelIndex current = ListView1->currentIndex();
  if (!current.isValid() || refusedUnreachableName(true)) return;
  const QString kept = QDir::currentPath();
  rememberSelectedRow();
  Host &h = Host::current();
  h.SelectedFileFolder = txtFullPath->text();
  h.SelectedFileName = listModel->row(current.row()).name;
  const QString path = EnsureTrailingBackslash(h.SelectedFileFolder) + h.SelectedFileName;
  if (!QFileInfo(path).isFile()) {
    ShowCannotLocate(h.SelectedFileName);
    return;
  }
  if (const FileDialogForm *form = fileDialogForm(); form && form->viewFile && form->viewFile(*this, path)) {
    QDir::setCurrent(kept);
    ReselectListItem();
    return;
  }
  const QString lower = path.toLower();
  if (lower.endsWith(QLatin1String(".lnk")) || lower.endsWith(QLatin1String(".url")) ||
      lower.endsWith(QLatin1String(".pbk")) || lower.endsWith(QLatin1String(".desktop"))) {
    openWithDesktop(QUrl::fromLocalFile(path));
    QDir::setCurrent(kept);
    return;
  }
  // The current folder is the listed one: the viewer is found as the
  // setting names it, never as a namesake among the files listed.
  const QString viewer = userProgramPath(fd::textSetting("CustomViewerPath"));
  const bool custom = fd::intSetting("UseCustomViewer") == 1 && !viewer.isEmpty();
  // The dialog takes a file its secondary window asked to edit.
  h.setValue(QStringLiteral("TextWindowCaller"), QStringLiteral("frmMyGetFile"));
  h.setValue(QStringLiteral("EditFileRequest"), 0);
  h.setValue(QStringLiteral("ViewerMode"), 0);
  const int handled = OpenByExtension(path, custom ? 2 : 1);
  if (handled == 0 && custom) {
    QCoreApplication::processEvents();
    startProgramOrTell(ProgramStart{viewer, {path}, QString()});
  } else if (handled == 0 && ConfirmLargeFileView(path)) {
    h.setValue(QStringLiteral("TextWindowFile"), path);
    h.setValue(QStringLiteral("TextWindowMode"), 0);
    h.showTextWindow();
  }
  h.setValue(QStringLiteral("TextWindowCaller"), QString());
  const bool edit = h.value(QStringLiteral("EditFileRequest"), 0).toInt() == 1;
  h.setValue(QStringLiteral("EditFileRequest"), 0);
  QDir::setCurrent(kept);
  ReselectListItem();
  if (edit) {
    const QString file = h.value(QStringLiteral("TextWindowFile"), path).toString();
    if (!TakeFiles({file})) h.openFile(file);
  }
}

void frmMyGetFile::StartNewText() {
  if (listing_) return;
  rememberSelectedRow();
  Host &h = Host::current();
  h.setValue(QStringLiteral("ViewerMode"), 1);
  h.setValue(QStringLiteral("TextWindowMode"), 1);
  h.setValue(QStringLiteral("TextWindowCaller"), QStringLiteral("frmMyGetFile"));
  h.showTextWindow();
  h.setValue(QStringLiteral("TextWindowCaller"), QString());
  h.setValue(QStringLiteral("TextWindowMode"), 0);
  h.setValue(QStringLiteral("ViewerMode"), 0);
  // A text saved from the new window shows in the list.
  lastListedPath_.clear();
  ListFiles();
  ReselectListItem();
}

void frmMyGetFile::RecentFiles() {
  if (listing_) return;
  if (saveMode_ != fdsave::Load || mode_ == fdmode::SetFolder || !acceptEnabled(mode_)) {
    msgBox(QStringLiteral("Option only available when loading a file."), mb::OkOnly | mb::Information);
    return;
  }
  Host &h = Host::current();
  const QString keptTarget = h.TargetFolder;
  h.TargetFolder.clear();
  const int kept = h.DialogResult;
  h.DialogResult = 0;
  h.setValue(QStringLiteral("RecentFilePicks"), QStringList());
  h.showRecentFilesList();
  const int result = h.DialogResult;
  const QString folder = h.TargetFolder;
  h.TargetFolder = keptTarget;
  h.DialogResult = kept;
  // The program's list may have done the work itself (a new text).
  if (h.value(QStringLiteral("FileDialogCloseRequest"), 0).toInt() == 1) {
    h.setValue(QStringLiteral("FileDialogCloseRequest"), 0);
    Cancel();
    return;
  }
  if (result == 99) {
    if (QFileInfo(folder).isDir()) GoToChosenFolder(folder);
    return;
  }
  if (result != 1) return;
  QStringList existing, gone;
  for (const QString &p : h.value(QStringLiteral("RecentFilePicks")).toStringList()) {
    if (p.isEmpty()) continue;
    (QFileInfo(p).isFile() ? existing : gone).append(p);
  }
  if (existing.isEmpty()) {
    // Nothing is taken: the dialog stays and says why.
    if (!gone.isEmpty()) {
      QStringList lines{QStringLiteral("None of the chosen files exists any more:"), QString()};
      lines += gone;
      msgBox(joinLines(lines), mb::OkOnly | mb::Exclamation);
    }
    return;
  }
  TakeFiles(existing);
}

void frmMyGetFile::TopicalList(int addMode) {
  if (listing_) return;
  Host &h = Host::current();
  QStringList paths;
  if (addMode == 1)
    for (const QString &name : selectedNames()) paths.append(joinFolderName(folder_, name));
  h.setValue(QStringLiteral("TopicalListAddMode"), addMode);
  h.setValue(QStringLiteral("TopicalListCaller"), 2);
  h.setValue(QStringLiteral("TopicalListAddPaths"), paths);
  h.DialogResult = 0;
  h.showTopicalList();
  h.setValue(QStringLiteral("TopicalListAddMode"), 0);
  h.setValue(QStringLiteral("TopicalListCaller"), 0);
  const int result = h.DialogResult;
  h.DialogResult = 0;
  if (result != 99) return;
  const QString file = h.SelectedFileName;
  if (!QFileInfo(file).isFile()) return;
  for (const LoadedDocumentInfo &d : h.loadedDocuments()) {
    if (d.path == file) {
      msgBox(QStringLiteral("The following file has already been loaded: ") + file, mb::OkOnly | mb::Information);
      return;
    }
  }
  if (!TakeFiles({file})) h.openFile(file);
}

void frmMyGetFile::OpenFileWith() {
  if (listing_) return;
  const QModelIndex current = ListView1->currentIndex();
  if (!current.isValid() || refusedUnreachableName(true)) return;
  const int row = current.row();
  const QString keptFolder = txtFullPath->text();
  Host &h = Host::current();
  const QString file = EnsureTrailingBackslash(keptFolder) + listModel->row(row).name;
  h.setValue(QStringLiteral("OpenWithFile"), file);
  h.DialogResult = 0;
  h.showOpenWithDialog();
  const int result = h.DialogResult;
  h.DialogResult = 0;
  if (result == 1) {
    QCoreApplication::processEvents();
    // The window answers with the program's full path, which may hold
    // blanks: it is the program, not a line to split.  A command entry
    // (result 2) starts nothing from here.
    startProgramOrTell(ProgramStart{h.value(QStringLiteral("OpenWithCommand")).toString(), {file}, QString()});
  }
  if (QFileInfo(keptFolder).isDir()) QDir::setCurrent(keptFolder);
  QCoreApplication::processEvents();
  if (row < listModel->rowCount()) ListView1->setCurrentIndex(listModel->index(row, 0));
}

void frmMyGetFile::WhichPdfViewer() {
  const QString kept = QDir::currentPath();
  Host &h = Host::current();
  // Programs here carry no ".exe": every file is offered.
  h.setValue(QStringLiteral("PickerPattern"), QStringLiteral("*.*"));
  const FileDialogForm *form = fileDialogForm();
  const QString title =
      form && !form->pdfPickerTitle.isEmpty() ? form->pdfPickerTitle : QStringLiteral("Select program location");
  h.setValue(QStringLiteral("PickerTitle"), title);
  h.setValue(QStringLiteral("PickerPath"), fd::textSetting("PdfProgram"));
  QString chosen;
  if (!IsFormLoaded(QStringLiteral("frmGetFileFromTree"))) {
    h.DialogResult = 0;
    frmGetFileFromTree::showModal(this);
    chosen = h.DialogResult == 1 ? h.value(QStringLiteral("PickerPath")).toString() : QString();
    h.DialogResult = 0;
  } else {
    QString start;
    chosen = ShowWindowsFileDialog(QStringLiteral("*.*"), title,
                                   fd::textSetting("PdfProgram"), start, 0)
                 .file;
  }
  QDir::setCurrent(kept);
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
  fd::setSetting("PdfProgram", chosen);
  msgBox(joinLines({QStringLiteral("PDF viewer set to this program: "), QString(), chosen + QLatin1Char('\t')}) +
             QStringLiteral("\r\n"),
         mb::OkOnly | mb::Information);
}

void frmMyGetFile::RunDosShell() {
  if (listing_) return;
  rememberSelectedRow();
  OpenCommandPrompt(folder_);
  RefreshFileList();
}

void frmMyGetFile::BufferFileNames() {
  if (listing_) return;
  if (const FileDialogForm *form = fileDialogForm(); form && form->bufferNames) return form->bufferNames(*this);
  BufferNamesWay way;
  way.folderInFullInformation = true;
  way.hint = [] { Host::current().showClipboardViewer(); };
  BufferSelectedFileNames(*this, way);
}

QStringList bufferFileNameLines(const QList<QStringList> &rows, bool fullInformation) {
  QStringList lines;
  for (const QStringList &cells : rows) {
    if (cells.isEmpty()) continue;
    if (fullInformation)
      lines.append(cells.value(0) + QLatin1Char('\t') + cells.value(1) + QLatin1Char('\t') + cells.value(2) +
                   QStringLiteral("\t\r\n"));
    else
      lines.append(cells.value(0) + QStringLiteral("\r\n"));
  }
  return lines;
}

void BufferSelectedFileNames(frmMyGetFile &dialog, const BufferNamesWay &way) {
  int answer = mb::No;
  if (way.ask) {
    answer = msgBox(QStringLiteral("Copy full information for each file ?\r\n"), mb::YesNoCancel | mb::Exclamation);
    if (answer == mb::Cancel) return;
  }
  QList<int> rows;
  for (const QModelIndex &i : dialog.ListView1->selectionModel()->selectedRows()) rows.append(i.row());
  std::sort(rows.begin(), rows.end());
  const QString folder = way.folderInFullInformation && answer == mb::Yes
                             ? EnsureTrailingBackslash(dialog.txtFullPath->text())
                             : QString();
  QList<QStringList> cells;
  for (int r : rows)
    cells.append({folder + dialog.listModel->row(r).name, dialog.listModel->index(r, ColSize).data().toString(),
                  dialog.listModel->index(r, way.thirdColumn).data().toString()});
  const QStringList lines = bufferFileNameLines(cells, answer == mb::Yes);
  if (way.beepFirst) QApplication::beep();
  if (lines.isEmpty()) {
    msgBox(QStringLiteral("No files selected !\r\n"), mb::OkOnly | mb::Exclamation);
    return;
  }
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(lines.join(QString()));
  if (way.hint) way.hint();
}

void frmMyGetFile::SetDefaultDirectory() {
  if (const FileDialogForm *form = fileDialogForm(); form && form->setDefaultFolder) return form->setDefaultFolder(*this);
  const int answer = frmDefaultFolder::showModal(txtFullPath->text(), fd::textSetting("DefaultFolder"), this);
  Host::current().DialogResult = 0;
  if (answer == 1) fd::setSetting("DefaultFolder", txtFullPath->text());
  else if (answer == 0) fd::setSetting("DefaultFolder", QString());
}

void frmMyGetFile::DirectoryInfo() {
  if (listing_) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("FolderPromptFromTreePicker"), 0);
  h.setValue(QStringLiteral("DirectoryInfoFolder"), folder_);
  h.setValue(QStringLiteral("DirectoryInfoNames"), listedNames());
  h.setValue(QStringLiteral("DirectoryInfoPattern"), txtSearchSpec->currentText());
  const FileDialogForm *form = fileDialogForm();
  const DirectoryInfoForm ownForm =
      nameWindowsWordProcessorForm() ? DirectoryInfoForm::WordProcessorDialog : DirectoryInfoForm::FileDialog;
  frmDirectoryInfo::showModal(this, form && form->directoryInfo ? *form->directoryInfo : ownForm);
}

void frmMyGetFile::CheckForUnicodeFiles() {
  if (listing_) return;
  Host &h = Host::current();
  const QString file = frmUnicodeFiles::showModalForEdit(folder_, this);
  h.setValue(QStringLiteral("UnicodeCheckOnRequest"), 0);
  // The program opens the file as one of its own texts; the dialog ends
  // without a choice.
  if (file.isEmpty()) return;
  Cancel();
  h.openFile(file);
}

}  // namespace vh
