#include "xml_viewer/viewer/chooser_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "common/core/folder_tree.h"
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/directory_lister.h"
#include "common/core/dispatcher.h"
#include "common/core/find_string_in_list.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/file_dialogs/file_dialog_form.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/core/name_endings.h"
#include "xml_viewer/viewer/settings_window.h"
#include "xml_viewer/viewer/tagscope_global.h"

namespace vh::xml {

namespace {

const QString kBrowser = QStringLiteral("BrowserProgram");

void selectRow(frmMyGetFile &dialog, int row) {
  if (row < 0 || row >= dialog.listModel->rowCount()) return;
  const QModelIndex index = dialog.listModel->index(row, 0);
  dialog.ListView1->setCurrentIndex(index);
  dialog.ListView1->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  dialog.ListView1->scrollTo(index);
}

// The selected row: the current one when it is selected, else the first
// selected, else the current one.
int currentRow(const frmMyGetFile &dialog) {
  const QModelIndex current = dialog.ListView1->currentIndex();
  const QItemSelectionModel *selection = dialog.ListView1->selectionModel();
  if (current.isValid() && selection->isRowSelected(current.row(), current.parent())) return current.row();
  QList<int> rows;
  for (const QModelIndex &i : selection->selectedRows()) rows.append(i.row());
  if (!rows.isEmpty()) return *std::min_element(rows.begin(), rows.end());
  return current.isValid() ? current.row() : -1;
}

QString selectedFile(const frmMyGetFile &dialog) {
  const int row = currentRow(dialog);
  if (row < 0 || row >= dialog.listModel->rowCount()) return QString();
  return chosenRowPath(dialog.txtFullPath->text(), dialog.listModel->row(row).name);
}

// The program's word processor question for a Word file; true when the
// question was answered Yes (and the file went to the word processor or
// the box said why not).
bool tookAsWordFile(frmMyGetFile &dialog, const QString &path) {
  const int answer =
      msgBox(QStringLiteral("This file has the extension .DOC(X) and is probably a Word file.\r\n\r\n") + path +
                 QStringLiteral("\r\n\r\nDo you wish to load it with Microsoft Word ?\r\n"),
             mb::YesNo | mb::Question, QString(), &dialog);
  if (answer != mb::Yes) return false;
  const OfficeProgram office = LocateOfficeProgram(QStringLiteral("WINWORD.EXE"));
  if (!office.found) {
    ShowCannotLocate(office.program);
    return true;
  }
  // The path is an argument of its own: blanks and quotes arrive whole.
  startProgramOrTell(ProgramStart{office.program, office.arguments + QStringList{path}, QString()});
  return true;
}

FileDialogProgramCommand command(const char *menu, const char *name, const char *caption, const char *keys,
                                 std::function<void(frmMyGetFile &)> run) {
  return {QString::fromLatin1(menu), QString::fromLatin1(name), QString::fromUtf8(caption), QString::fromLatin1(keys),
          std::move(run)};
}

// The find window in the viewer's own look: the string box in Cambria on
// white, a light green "&Search", its designed size, centred on the chooser.
void dressFindWindow(frmFindStingInList &window) {
  window.txtStrToFind->setFont(QFont(QStringLiteral("Cambria"), 11));
  window.txtStrToFind->setStyleSheet(QStringLiteral("background: white"));
  QFont buttons(QStringLiteral("Segoe UI"));
  buttons.setPointSizeF(8.25);
  for (QPushButton *b : {window.cmdSearch, window.cmdClose}) b->setFont(buttons);
  window.cmdSearch->setStyleSheet(QStringLiteral("background: #C0FFC0"));
  window.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const QSize designed(twipsToPixels(4590), std::max(twipsToPixels(1035), window.sizeHint().height()));
  window.setFixedSize(designed);
  if (QWidget *owner = window.parentWidget()) {
    const QRect frame = owner->frameGeometry();
    window.move(frame.center() - QPoint(designed.width() / 2, designed.height() / 2));
  }
}

}  // namespace

QString chosenRowPath(const QString &folder, const QString &name) {
  if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))) return folder + name;
  return folder + QLatin1Char('/') + name;
}

void ViewChosenFile(frmMyGetFile &dialog) {
  if (dialog.listModel->rowCount() == 0) return;
  const int row = currentRow(dialog);
  if (row < 0) return;
  const QString path = selectedFile(dialog);
  if (!QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
    return;
  }
  if (endsWithAnyOf(path, {".doc", ".docx"})) {
    // No to the question views nothing; the row is selected again.
    if (tookAsWordFile(dialog, path)) return;
  } else if (endsWithAnyOf(path, {".htm", ".html", ".asp", ".cgi"})) {
    Host &h = Host::current();
    QString browser = h.setting(kBrowser).toString();
    const QString before = browser;
    // No browser set yet is a program the launcher cannot find: the user
    // learns why the page did not open.
    if (browser.trimmed().isEmpty())
      ShowCannotLocate(QString());
    else
      RunTagscopeProgram(browser, path);
    if (browser != before) h.setSetting(kBrowser, browser);
  } else {
    QString workbench = suiteProgramPath(QStringLiteral("VH_Workbench"));
    RunTagscopeProgram(workbench, path);
  }
  selectRow(dialog, row);
}

void FindFileInListing(frmMyGetFile &dialog) {
  FindInListForm form;
  form.caption = QStringLiteral("Find string in list");
  form.noFind = [&dialog](const QString &text) {
    // The search has passed every row without a match, taking the marks
    // off each as it went.
    dialog.ListView1->selectionModel()->clearSelection();
    return QStringLiteral("No (further) find for this string: \"%1\"\r\n\r\nSearch again from top of list?").arg(text);
  };
  form.dress = dressFindWindow;
  const int found = FindInFileList(dialog.listedNames(), currentRow(dialog), &dialog, form);
  if (found < 0) return;
  // The rows above the find lose their marks and those below keep them, so
  // that names marked further down stay chosen for "&Buffer file names".
  SelectFoundRow(dialog.ListView1, found);
  dialog.ListView1->setFocus();
}

void BufferChosenFileNames(frmMyGetFile &dialog) {
  const int answer =
      msgBox(QStringLiteral("Copy full information for each file ?\r\n"), mb::YesNoCancel | mb::Exclamation, QString(), &dialog);
  if (answer == mb::Cancel) return;
  QList<int> rows;
  for (const QModelIndex &i : dialog.ListView1->selectionModel()->selectedRows()) rows.append(i.row());
  std::sort(rows.begin(), rows.end());
  QString text;
  for (const int r : rows) {
    text += dialog.listModel->row(r).name;
    if (answer == mb::Yes)
      text += QLatin1Char('\t') + dialog.listModel->index(r, ColSize).data().toString() + QLatin1Char('\t') +
              dialog.listModel->index(r, ColModified).data().toString() + QLatin1Char('\t');
    text += QStringLiteral("\r\n");
  }
  QApplication::beep();
  if (text.isEmpty()) {
    msgBox(QStringLiteral("No files selected !\r\n"), mb::OkOnly | mb::Exclamation, QString(), &dialog);
    return;
  }
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
}

void ShowYourProgramWindow(frmMyGetFile &dialog) { ShowYourProgramChoice(&dialog, selectedFile(dialog)); }

QList<FileDialogProgramCommand> tagscopeChooserCommands() {
  const auto explorer = [](frmMyGetFile &d) { ExploreFolder(d.txtFullPath->text(), &d); };
  const auto separator = [](const char *menu) { return command(menu, "", "-", "", {}); };
  // The whole menu bar: the chooser has no file or folder operations, no
  // views of the suite's and no settings of its look, so none of the
  // suite's other items (or their keys) are offered.
  return {
      // Nothing to take in the directory lister, whose Exit closes it.
      command("&File", "mnuLoad", "&Load file", "",
              [](frmMyGetFile &d) {
                if (Host::current().FileDialogMode != fdmode::Lister) d.AcceptChoice();
              }),
      separator("&File"),
      command("&File", "MenuMisc_FindText", "Find &text in files", "F3", [](frmMyGetFile &) { RunTextSearchProgram(); }),
      command("&File", "MenuMisc_FindFiles", "&Find file(s)", "F4", [](frmMyGetFile &) { RunFileSearchProgram(); }),
      command("&File", "MenuFile_RereadDrive", "Reread &drive", "Ctrl+Ins", {}),
      separator("&File"),
      command("&File", "mnuCancel", "E&xit, no load", "", {}),
      command("&View", "mnuViewFile", "&View file", "F6", ViewChosenFile),
      command("&View", "mnuFindInList", "&Find file in listing", "Ctrl+F", FindFileInListing),
      separator("&View"),
      command("&View", "MnuFile_YourProg", "&Your program", "F9", ShowYourProgramWindow),
      command("&View", "mnuView_CentreScreen", "&Centre window on screen", "Ctrl+Shift+F2", {}),
      command("&Miscellaneous", "mnuExplorer", "E&xplorer", "", explorer),
      command("&Miscellaneous", "MenuMisc_Buffer", "&Buffer file names", "", BufferChosenFileNames),
      separator("&Miscellaneous"),
      command("&Miscellaneous", "mnuClock", "&Clock", "F12", [](frmMyGetFile &) { Host::current().showClock(); }),
      // The item is there and its key is taken, but it has nothing to do.
      command("&Miscellaneous", "mnuTimeDate", "&Time && date", "Shift+F11", [](frmMyGetFile &) {}),
      // The tool button "Load file" takes the choice in every mode; in the
      // directory lister that closes the window.
      command("", "btnLoadChoice", "", "", [](frmMyGetFile &d) { d.AcceptChoice(); }),
  };
}

QList<FileDialogToolButton> tagscopeChooserToolBar() {
  auto button = [](const char *name, const char *tip, QStyle::StandardPixmap picture, const char *menu) {
    return FileDialogToolButton{QString::fromLatin1(name), QString::fromUtf8(tip), int(picture), QString::fromLatin1(menu)};
  };
  return {
      button("btnExitProg", "Exit, no load", QStyle::SP_DialogCloseButton, "mnuCancel"),
      button("btnDrive", "Reread drive tree", QStyle::SP_BrowserReload, "MenuFile_RereadDrive"),
      button("btnLoad", "Load file", QStyle::SP_DialogOkButton, "btnLoadChoice"),
      button("btnSeeker", "Find text", QStyle::SP_FileDialogContentsView, "MenuMisc_FindText"),
      button("btnHunter", "Find file(s)", QStyle::SP_FileDialogStart, "MenuMisc_FindFiles"),
      button("btnFindContents", "Find file in listing", QStyle::SP_FileDialogListView, "mnuFindInList"),
      button("btnViewFile", "View file", QStyle::SP_FileDialogDetailedView, "mnuViewFile"),
      button("cmdCentreOnScreen", "Centre window on screen", QStyle::SP_TitleBarNormalButton, "mnuView_CentreScreen"),
      button("btnDateTime", "Show time & date", QStyle::SP_MessageBoxInformation, "mnuClock"),
      // The two buttons run the menu commands of their tool tips.
      button("btnYourProgram", "Your program", QStyle::SP_ComputerIcon, "MnuFile_YourProg"),
      button("btnExplorer", "Windows Explorer", QStyle::SP_DirOpenIcon, "mnuExplorer"),
  };
}

bool tagscopeChooserKey(frmMyGetFile &dialog, QWidget *where, QKeyEvent *key) {
  const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (key->key() == Qt::Key_U && mods == Qt::AltModifier && (where == dialog.ListView1 || where == static_cast<QWidget *>(dialog.dirTree))) {
    RunUnicodeFileExplorer(dialog.txtFullPath->text());
    return true;
  }
  if (where != dialog.ListView1) return false;
  if (key->key() == Qt::Key_Space && mods == Qt::NoModifier) {
    ViewChosenFile(dialog);
    return true;
  }
  if (key->key() == Qt::Key_F && mods == Qt::ControlModifier) {
    FindFileInListing(dialog);
    return true;
  }
  return false;
}

}  // namespace vh::xml
