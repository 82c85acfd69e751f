#include "database_editor/vault_file_dialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/file_dialogs/file_dialog_form.h"
#include "common/file_dialogs/file_dialog_keys.h"
#include "common/file_dialogs/file_dialog_runner.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/item_grid_lines.h"
#include "common/file_dialogs/stamp_format_chooser.h"
#include "common/platform/documents/text_document_io.h"
#include "common/browser_window/browser_window.h"
#include "database_editor/contents_search_window.h"
#include "database_editor/font_choice.h"
#include "database_editor/directory_info_window.h"
#include "database_editor/vault_files.h"
#include "database_editor/vault_settings.h"
#include "database_editor/program_starts.h"
#include "database_editor/quick_view.h"
#include "database_editor/scratchpad_window.h"

namespace vh::vault {

namespace {
const QString kMode = QStringLiteral("Vault.FileDialogMode");
const QString kReturnFolder = QStringLiteral("ReturnFolder");
// The tables the contents search's "&Load dbs." handed to the dialog.
const QString kChosenByFind = QStringLiteral("Vault.ChosenByContentsSearch");

bool isEnter(const QKeyEvent *key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

Qt::KeyboardModifiers mods(const QKeyEvent *key) {
  return key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

// Every release of a key in the list puts the current row's name into the
// name box, as the program's list always did.
class ListKeyRelease : public QObject {
 public:
  explicit ListKeyRelease(frmMyGetFile &dialog) : QObject(&dialog), dialog_(dialog) {}
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == dialog_.ListView1 && event->type() == QEvent::KeyRelease && dialog_.isVisible()) {
      const QModelIndex current = dialog_.ListView1->currentIndex();
      if (current.isValid() && current.row() < dialog_.listModel->rowCount())
        dialog_.txtFileName->setText(dialog_.listModel->row(current.row()).name);
    }
    return false;
  }

 private:
  frmMyGetFile &dialog_;
};

// The list's keys beyond the suite's table: Enter with any of Shift, Ctrl
// and Alt and Shift+F12 take the files; Ctrl+Alt+T sorts by the date.
bool listKey(frmMyGetFile &dialog, QKeyEvent *key) {
  if (isEnter(key) || (key->key() == Qt::Key_F12 && mods(key) == Qt::ShiftModifier)) {
    dialog.TakeSelectedFiles();
    return true;
  }
  if (key->key() == Qt::Key_T && mods(key) == (Qt::ControlModifier | Qt::AltModifier)) {
    dialog.runCommand(FdCommand::SortByModified);
    return true;
  }
  return false;
}

// The tree keeps the focus keys, F2 and Alt+U; Enter and the suite's other
// tree keys do nothing here.
bool treeKey(QKeyEvent *key) {
  if (isEnter(key)) return true;
  switch (treeKeyCommand(keyCodeOf(*key))) {
    case FdCommand::None:
    case FdCommand::CycleFocus:
    case FdCommand::ToggleSpecListFocus:
    case FdCommand::RenameFolder:
    case FdCommand::UnicodeExplorer: return false;
    default: return true;
  }
}

// The internal browser's address and file choice, kept for the run.
BrowserState &internalBrowser() {
  static BrowserState state = [] {
    BrowserState s;
    s.finderForm = true;
    s.loadedFileIsHome = true;
    s.smallestWidthTwips = 8600;
    s.smallestHeightTwips = 4000;
    s.buttonTips = {{QStringLiteral("btnExitBrowser"), QStringLiteral("Exit this level")},
                    {QStringLiteral("btnLoadFile"), QStringLiteral("Load file from disk")},
                    {QStringLiteral("btnHome"), QStringLiteral("Back to outset address")},
                    {QStringLiteral("btnBack"), QStringLiteral("Move back a page")},
                    {QStringLiteral("btnForward"), QStringLiteral("Move forward a page")},
                    {QStringLiteral("btnRefresh"), QStringLiteral("Refresh current page")},
                    {QStringLiteral("btnStop"), QStringLiteral("Stop loading current page")},
                    {QStringLiteral("btnGo"), QStringLiteral("Proceed with operation")}};
    s.chooseFile = [] {
      // The open dialog may change the current folder; the dialog's listing
      // goes on from the one it had.
      const QString before = QDir::currentPath();
      FileDialogRequest ask;
      ask.title = QStringLiteral("Internet file to load");
      ask.filters = dialogFilters(QStringLiteral("HTM(L) files (*.htm;*.html;*.xhtml)|*.htm;*.html;*.xhtml"));
      const std::optional<QString> answer = RunFileDialog(ask);
      QDir::setCurrent(before);
      return answer ? *answer : QString();
    };
    return s;
  }();
  return state;
}

bool heldOpen(const QString &path);
// The program's settings and record-text switch, for the windows the dialog opens.
VaultSettings *searchSettings = nullptr;
int *searchValuesOnly = nullptr;

// "&View file", Space and the tool bar's "View file": the file under the
// cursor with the program for its type.
bool viewByType(frmMyGetFile &dialog, const QString &path) {
  if (path.isEmpty()) {
    // An empty list: the text tool with no file.
    RunCompanion(QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Workbench\\VH_Workbench.exe"), QString());
    return true;
  }
  const QString upper = path.toUpper();
  const auto endsIn = [&upper](std::initializer_list<const char *> endings) {
    for (const char *e : endings)
      if (upper.endsWith(QLatin1String(e))) return true;
    return false;
  };
  if (endsIn({".JPG", ".BMP", ".JPEG", ".GIF", ".TIF", ".WMF", ".ICO", ".PNG"})) {
    RunCompanion(QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Shelver\\PixelGlance\\PixelGlance.exe"), path);
  } else if (endsIn({".WAV"})) {
    RunCompanion(QStringLiteral("C:\\Drive_G\\Varnholt\\ToneCue\\ToneCue.exe"), path);
  } else if (endsIn({".DBF"})) {
    const QFileInfo info(path);
    // The viewer would open it a second time for writing, which its lock
    // refuses: the window the program shows it in is the one to use.
    if (heldOpen(path)) {
      msgBox(QStringLiteral("This database is open in VH_Vault; view it in its window:\r\n\r\n") +
                 QDir::toNativeSeparators(path),
             mb::OkOnly | mb::Information, QString(), &dialog);
      return true;
    }
    QuickViewRequest view;
    view.folder = info.absolutePath();
    view.table = info.fileName();
    view.valuesOnly = searchValuesOnly;
    view.viewerSettings = searchSettings;
    view.over = &dialog;
    frmQuickViewDb::showModal(view, &dialog);
  } else if (endsIn({".DOC", ".DOCX"})) {
    const QString ask = joinLines({QStringLiteral("This file has the extension .DOC and is probably a Word file."), QString(),
                                   QFileInfo(path).fileName(), QString(),
                                   QStringLiteral("Do you wish to load it with Microsoft Word ?")});
    if (msgBox(ask, mb::YesNo | mb::Question, QString(), &dialog) == mb::Yes) {
      // The word processor of this system is LibreOffice Writer.
      const QString office = officeProgram();
      if (office.isEmpty())
        ShowCannotLocate(QStringLiteral("soffice"));
      else
        startProgramOrTell({office, {QStringLiteral("--writer"), path}, QString()});
    }
  } else if (endsIn({".HTM", ".HTML", ".ASP", ".CGI"})) {
    frmBrowser::showModal(internalBrowser(), path, 0, &dialog);
  } else {
    RunCompanion(QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Workbench\\VH_Workbench.exe"), path);
  }
  return true;
}

// The name box keeps the focus keys, Ctrl+T, Esc and F1; Ctrl+U and
// Ctrl+Shift+U rewrite the name as the key is let go.
bool nameKey(frmMyGetFile &dialog, QKeyEvent *key) {
  if (key->key() == Qt::Key_F1 && mods(key) == Qt::NoModifier) {
    dialog.FileNames();
    dialog.txtFileName->setFocus();
    return true;
  }
  switch (nameBoxKeyCommand(keyCodeOf(*key), fdsave::Load)) {
    case FdCommand::None:
    case FdCommand::CycleFocus:
    case FdCommand::ToggleSpecListFocus:
    case FdCommand::DateStamp:
    case FdCommand::Cancel: return false;
    default: return true;
  }
}

// Names the file system gave back that the list cannot show as they are.
void unreadableNamesListed(frmMyGetFile &dialog) {
  QStringList names;
  for (int i = 0; i < dialog.listModel->rowCount(); ++i)
    if (const FileRow &row = dialog.listModel->row(i); row.unicodeName || !row.nameReachable() || row.name.contains('?'))
      names << row.name;
  if (names.isEmpty()) return;
  QStringList lines{QStringLiteral("Errors reading file(s) - possibly due to Unicode symbols."), QString()};
  lines << names << QString() << QStringLiteral("Load Windows Explorer to check?") << QString()
        << QStringLiteral("( Press Insert key afterwards to reread directory. )");
  if (msgBox(joinLines(lines), mb::YesNo | mb::Exclamation) == mb::Yes) ExploreFolder(dialog.listedFolder(), &dialog);
}

// The "Modified" column in the date and time style of the stamp format
// window, kept for the run.
void applyDateStyle(frmMyGetFile &dialog) {
  const Host &h = Host::current();
  dialog.listModel->setDateFormat(fullYearListDateFormat(h.value(QStringLiteral("DateStampFormat"), 1).toInt() == 1,
                                                         h.value(QStringLiteral("TimeStampFormat"), 1).toInt() == 1));
}

std::function<bool(const QString &)> openTableCheck;

// A table's memo file goes with it: both are held while the table is open.
bool heldOpen(const QString &path) {
  if (!openTableCheck) return false;
  if (openTableCheck(path)) return true;
  if (!path.endsWith(QLatin1String(".dbt"), Qt::CaseInsensitive)) return false;
  const QString base = path.left(path.size() - 4);
  return openTableCheck(base + QStringLiteral(".dbf"));
}

// F3: the contents search from the dialog's folder; the tables it loads
// are the dialog's choice, and a find's folder becomes the dialog's.
void findDatabaseContents(frmMyGetFile &d) {
  if (!searchSettings) {
    ShowOptionNotAvailable();
    return;
  }
  Host &h = Host::current();
  const QString before = QDir::currentPath();
  if (QFileInfo(d.listedFolder()).isDir()) QDir::setCurrent(d.listedFolder());
  h.DialogResult = 0;
  const ContentsSearchOutcome found = frmFindDbContents::showModal(*searchSettings, searchValuesOnly, &d);
  if (found.dialogResult == 999) {
    h.ChosenFiles = found.chosenFiles;
    h.ChosenFile = found.chosenFiles.last();
    h.DialogResult = 1;
    h.setValue(kChosenByFind, true);
    d.done(QDialog::Accepted);
    return;
  }
  if (found.foundFolder.isEmpty() || !QFileInfo(found.foundFolder).isDir()) {
    QDir::setCurrent(before);
    return;
  }
  QDir::setCurrent(found.foundFolder);
  h.setValue(kReturnFolder, found.foundFolder);
  d.GoToFolder(found.foundFolder);
  d.ListView1->setFocus();
  d.ListView1->clearSelection();
  for (int i = 0; i < d.listModel->rowCount(); ++i) {
    if (d.listModel->row(i).name != found.foundFileName) continue;
    const QModelIndex index = d.listModel->index(i, 0);
    d.ListView1->setCurrentIndex(index);
    d.ListView1->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    break;
  }
}

// The folder listed and its drive, in the program's own window.
void showDirectoryInfo(frmMyGetFile &d) {
  DirectoryFacts facts;
  facts.folder = d.listedFolder();
  facts.fileCount = d.listModel->rowCount();
  for (int i = 0; i < d.listModel->rowCount(); ++i)
    if (d.listModel->row(i).size > 0) facts.totalSize += double(d.listModel->row(i).size);
  facts.pattern = d.txtSearchSpec->currentText();
  frmFileInfo::showModal(facts, &d);
}

FileDialogProgramCommand command(const char *menu, const char *name, const char *caption, const char *keys,
                                 std::function<void(frmMyGetFile &)> run) {
  return {QString::fromLatin1(menu), QString::fromLatin1(name), QString::fromUtf8(caption), QString::fromLatin1(keys),
          std::move(run)};
}

QList<FileDialogProgramCommand> dialogCommands() {
  const auto afterReread = [](void (frmMyGetFile::*run)()) {
    return [run](frmMyGetFile &d) {
      (d.*run)();
      d.RefreshFileList();
    };
  };
  return {
      command("&File", "mnuLoad", "&Load file", "", [](frmMyGetFile &d) { d.AcceptChoice(); }),
      command("&File", "mnuFile_FindString", "Find &string in db.", "F3", findDatabaseContents),
      command("&File", "mnuFile_FindFiles", "&Find file(s)", "F4", [](frmMyGetFile &) { RunFindFiles(); }),
      command("&File", "mnuFile_DirInfo", "Directory &info", "Shift+F9", showDirectoryInfo),
      command("&File", "mnuFile_Reread", "Reread &drive", "Ctrl+F6", [](frmMyGetFile &d) { d.RereadDrive(); }),
      command("&File", "mnuFile_Cancel", "&Cancel", "", [](frmMyGetFile &d) { d.Cancel(); }),
      command("&Edit", "MenuEdit_MarkAll", "&Select all    ( Ctrl-A )", "", [](frmMyGetFile &d) {
        d.ListView1->setFocus();
        d.SelectAll();
      }),
      command("&Edit", "mnuEdit_Copy", "&Copy file    ( Ctrl-C )", "", [](frmMyGetFile &d) { d.CopyOrMoveSelectedFiles(1); }),
      command("&Edit", "mnuEdit_Move", "&Move file    ( Ctrl-X )", "", [](frmMyGetFile &d) {
        d.CopyOrMoveSelectedFiles(2);
        d.RefreshFileList();
      }),
      command("&Edit", "mnuEdit_Delete", "&Delete file(s)    ( Delete )", "", [](frmMyGetFile &d) { d.DeleteSelectedFiles(); }),
      command("&Edit", "mnuEdit_Rename", "&Rename file    ( F2 )", "", afterReread(&frmMyGetFile::RenameSelectedFile)),
      command("&Edit", "mnuEdit_Duplicate", "D&uplicate file", "Ctrl+Ins", afterReread(&frmMyGetFile::DuplicateSelectedFile)),
      command("&View", "mnuView_ViewFile", "&View file", "F6", [](frmMyGetFile &d) { d.ViewSelectedFile(); }),
      command("&View", "mnuView_NewTextFile", "&New text file", "Shift+F2", [](frmMyGetFile &d) {
        if (!searchSettings) {
          ShowOptionNotAvailable();
          return;
        }
        frmScratchpad::showModal(*searchSettings, &d);
        d.RefreshFileList();
      }),
      command("&View", "mnuView_YourProgram", "&Your program", "F9", [](frmMyGetFile &d) {
        if (searchSettings)
          RunYourProgram(*searchSettings, &d);
        else
          ShowOptionNotAvailable();
      }),
      command("&View", "mnuView_FullSplit", "To&ggle full / split screen", "Ctrl+Shift+F3", [](frmMyGetFile &d) { d.ToggleScreen(); }),
      command("&View", "mnuView_Centre", "&Centre window on screen", "Ctrl+Shift+F2", [](frmMyGetFile &d) { d.CentreScreen(); }),
      command("&View", "mnuView_Left", "Move window to &Left", "Ctrl+L", [](frmMyGetFile &d) { d.MoveToLeft(); }),
      command("&View", "mnuView_Right", "Move window to &Right", "Ctrl+R", [](frmMyGetFile &d) { d.MoveToRight(); }),
      command("F&olders", "mnuFolder_New", "&New folder", "F8", [](frmMyGetFile &d) { d.NewFolder(); }),
      command("F&olders", "mnuFolder_Delete", "&Delete folder", "Shift+F8", [](frmMyGetFile &d) { d.DeleteFolder(); }),
      command("F&olders", "mnuFolder_Rename", "&Rename folder    ( F2 )", "", [](frmMyGetFile &d) { d.RenameFolder(); }),
      command("&Miscellaneous", "mnuMisc_Explorer", "E&xplorer", "", [](frmMyGetFile &d) { ExploreFolder(d.listedFolder(), &d); }),
      command("&Miscellaneous", "mnuMisc_DosShell", "&DOS shell", "Ctrl+F1", afterReread(&frmMyGetFile::RunDosShell)),
      command("&Miscellaneous", "mnuMisc_BufferNames", "&Buffer file names", "", [](frmMyGetFile &d) { d.BufferFileNames(); }),
      command("&Miscellaneous", "mnuMisc_Clock", "&Clock", "F12", [](frmMyGetFile &) { Host::current().showClock(); }),
      command("&Miscellaneous", "mnuMisc_TimeDate", "&Time && date", "Shift+F11", [](frmMyGetFile &d) {
        frmSetType::showModal(&d);
        applyDateStyle(d);
        d.RefreshFileList();
      }),
      command("&Miscellaneous", "mnuMisc_FileStamp", "Date st&amp for files", "Ctrl+Shift+F6", [](frmMyGetFile &d) { d.DateStampFiles(); }),
      command("&Miscellaneous", "mnuMisc_Font", "Font name and si&ze", "", [](frmMyGetFile &d) { d.FontNameAndSize(); }),
  };
}

QList<FileDialogToolButton> dialogToolBar() {
  auto button = [](const char *name, const char *tip, QStyle::StandardPixmap picture, const char *menu) {
    return FileDialogToolButton{QString::fromLatin1(name), QString::fromUtf8(tip), int(picture), QString::fromLatin1(menu)};
  };
  return {
      button("cmdExitNoLoad", "Exit, no load", QStyle::SP_DialogCloseButton, "mnuFile_Cancel"),
      button("cmdLoadFile", "Load file", QStyle::SP_DialogOkButton, "mnuLoad"),
      button("cmdDirInfo", "Directory info", QStyle::SP_FileDialogInfoView, "mnuFile_DirInfo"),
      button("cmdRereadDrive", "Reread drive tree", QStyle::SP_BrowserReload, "mnuFile_Reread"),
      button("cmdFindFiles", "Find file(s)", QStyle::SP_FileDialogStart, "mnuFile_FindFiles"),
      button("cmdFindContents", "Find database contents", QStyle::SP_FileDialogContentsView, "mnuFile_FindString"),
      button("cmdCopyFiles", "Copy file(s)", QStyle::SP_FileLinkIcon, "mnuEdit_Copy"),
      button("cmdMoveFiles", "Move file(s)", QStyle::SP_ArrowForward, "mnuEdit_Move"),
      button("cmdDeleteFile", "Delete file(s)", QStyle::SP_TrashIcon, "mnuEdit_Delete"),
      button("cmdDuplicateFile", "Duplicate file", QStyle::SP_FileIcon, "mnuEdit_Duplicate"),
      button("cmdRenameFile", "Rename file", QStyle::SP_FileDialogDetailedView, "mnuEdit_Rename"),
      button("cmdView", "View file", QStyle::SP_FileDialogListView, "mnuView_ViewFile"),
      button("cmdNewViewFile", "New view file", QStyle::SP_FileDialogNewFolder, "mnuView_NewTextFile"),
      button("cmdCentreOnScreen", "Centre window on screen", QStyle::SP_TitleBarNormalButton, "mnuView_Centre"),
      button("cmdClock", "Show time & date", QStyle::SP_MessageBoxInformation, "mnuMisc_Clock"),
      button("cmdDosShell", "Shell down to DOS", QStyle::SP_ComputerIcon, "mnuMisc_DosShell"),
      button("cmdHelp", "Online help", QStyle::SP_DialogHelpButton, ""),
  };
}
}  // namespace

int currentFileDialogMode() { return Host::current().value(kMode, filemode::Retrieve).toInt(); }

void setFileDialogMode(int mode) { Host::current().setValue(kMode, mode); }

QString fileDialogCaption(int mode, int fileCount, double totalBytes) {
  QString before, after = QStringLiteral(" files matching *.DBF");
  switch (mode) {
    case filemode::Databases: before = QStringLiteral("Open a database  |  "); break;
    case filemode::DelimitedText:
      before = QStringLiteral("Get a delimited database file |  ");
      after = QStringLiteral(" files matching *.DTX");
      break;
    case filemode::IndexCards:
      before = QStringLiteral("Get an index card file |  ");
      after = QStringLiteral(" files matching *.IXC");
      break;
    case filemode::ImportSource: before = QStringLiteral("Source database for import |  "); break;
    case filemode::Lister:
      before = QStringLiteral("Directory lister |  ");
      after = QStringLiteral(" files matching *.*");
      break;
    default:
      before = QStringLiteral("Retrieve") + QStringLiteral(" a file  |  ");
      after = QStringLiteral(" files matching *.*");
      break;
  }
  return before + QString::number(fileCount) + after + QStringLiteral("  |  Total size: ") +
         formatNumber(totalBytes, QStringLiteral("###,###,###"));
}

QStringList fileDialogPatterns() { return standardPatternsWithoutSuiteFiles(); }

void ShowDirectoryLister(QWidget *parent, VaultSettings &settings, const QString &folder) {
  if (settings.number(line::StandardFileDialog) == 1) {
    ChooseFilesWithWindowsDialog(8, folder);
    return;
  }
  if (!folder.isEmpty()) settings.set(line::FileDialogFolder, folder);
  // Enter takes the marked files, but the lister has no use for them.
  ChooseWithOwnDialog(parent, filemode::Lister, QStringLiteral("*.*"), QDir::currentPath());
}

FileChoice ChooseWithOwnDialog(QWidget *parent, int mode, const QString &pattern, const QString &returnFolder) {
  Host &h = Host::current();
  setFileDialogMode(mode);
  h.setValue(kReturnFolder, returnFolder);
  // The suite's dialog is asked for an ordinary load; the program's mode
  // is this form's.
  h.FileDialogMode = fdmode::Ordinary;
  h.FileDialogSaveMode = fdsave::Load;
  h.FileDialogPattern = pattern;
  h.DialogResult = 0;
  h.ChosenFiles.clear();
  h.ChosenFile.clear();
  h.setValue(kChosenByFind, false);
  runOwnFileDialog(parent);
  FileChoice choice;
  if (h.DialogResult == 1 && !h.ChosenFiles.isEmpty()) {
    choice.dialogResult = h.value(kChosenByFind).toBool() ? 999 : 1;
    choice.files = h.ChosenFiles;
    choice.path = h.ChosenFiles.last();
    const qsizetype cut = choice.path.lastIndexOf(QLatin1Char('/'));
    choice.folder = choice.path.left(cut + 1);
    choice.fileName = choice.path.mid(cut + 1);
    setCurrentFile(choice.path);
  }
  // Tables opened are worked on where they lie; every other choice leaves
  // the program where it was.
  const QString back = h.value(kReturnFolder).toString();
  if (mode != filemode::Databases && !back.isEmpty() && QFileInfo(back).isDir()) QDir::setCurrent(back);
  return choice;
}

void installVaultFileDialog(VaultSettings *settings, int *recordTextValuesOnly) {
  searchSettings = settings;
  searchValuesOnly = recordTextValuesOnly;
  // "Font name and si&ze" takes the list font from the program's quick
  // font chooser; a kept name or size leaves the list as it is.
  setQuickFontChooser([](const QuickFont &current) -> std::optional<QuickFont> {
    if (!searchSettings) return std::nullopt;
    const FontChoice c = ChooseFontNameAndSize(*searchSettings, QApplication::activeModalWidget());
    if (!c.made) return std::nullopt;
    return QuickFont{c.name, c.size, current.bold};
  });
  FileDialogForm form;
  form.patterns = [](int) { return fileDialogPatterns(); };
  form.startPattern = [](int) {
    const QString p = Host::current().FileDialogPattern;
    return p.isEmpty() ? QStringLiteral("*.*") : p;
  };
  form.listingTitle = [](int, int, int fileCount, double totalBytes) {
    return fileDialogCaption(currentFileDialogMode(), fileCount, totalBytes);
  };
  form.acceptCaption = [](int, int) { return QStringLiteral("&Retrieve"); };
  form.nameBoxShowsFirstRow = true;
  form.doubleClickTakes = [] { return currentFileDialogMode() != filemode::Lister; };
  // Every chosen file goes back to the caller, whatever its type.
  form.opensForeignFiles = false;
  form.nameShare = 27.0 / 48;
  form.sizeShare = 1.0 / 10;
  form.modifiedShare = 1.0 / 5;
  form.toolBar = dialogToolBar();
  form.fileInUse = heldOpen;
  form.viewFile = viewByType;
  form.viewsEmptyList = true;
  form.leftOut = {QStringLiteral("MenuFile_RereadDrive"),       QStringLiteral("mnuFile_Info"),
                  QStringLiteral("mnuCancel"),                  QStringLiteral("mnuView_ToggleScreen"),
                  QStringLiteral("mnuView_CentreScreen"),       QStringLiteral("mnuMoveToLeft"),
                  QStringLiteral("mnuMoveToRight"),             QStringLiteral("mnuView_ListViewChecking"),
                  QStringLiteral("mnuView_RemoveChecking"),     QStringLiteral("mnuView_SelectCheckedItems"),
                  QStringLiteral("mnuView_ColumnWidths"),       QStringLiteral("MenuView_Tile"),
                  QStringLiteral("mnuPreview"),                 QStringLiteral("mnuButtonColour"),
                  QStringLiteral("MenuMisc_FontSize")};
  form.listKeys = {FdCommand::CycleFocus,      FdCommand::ToggleSpecListFocus, FdCommand::SelectAll,
                   FdCommand::ViewFile,        FdCommand::UnicodeExplorer,     FdCommand::FindInList,
                   FdCommand::ApplyColumnWidths, FdCommand::RenameFile,        FdCommand::CopyFiles,
                   FdCommand::MoveFiles,       FdCommand::Cancel,              FdCommand::DeleteFiles,
                   FdCommand::RefreshList,     FdCommand::SortByName,          FdCommand::SortBySize,
                   FdCommand::SortByModified};
  form.keyPress = [](frmMyGetFile &dialog, QWidget *where, QKeyEvent *key) {
    if (where == dialog.ListView1) return listKey(dialog, key);
    if (where == dialog.dirTree) return treeKey(key);
    return false;
  };
  form.nameKeyPress = nameKey;
  form.unicodeNamesListed = unreadableNamesListed;
  // The names with the size and date the list shows, and the paste note.
  form.bufferNames = [](frmMyGetFile &dialog) {
    BufferNamesWay way;
    way.thirdColumn = ColModified;
    way.beepFirst = true;
    way.hint = TellPasteFromClipboard;
    BufferSelectedFileNames(dialog, way);
  };
  form.prepare = [](frmMyGetFile &dialog) {
    dialog.mnuLoad->setText(QStringLiteral("&Load file"));
    dialog.cmdFileNames->setToolTip(QStringLiteral("File name window"));
    dialog.cmdFileNames->disconnect();
    QObject::connect(dialog.cmdFileNames, &QPushButton::clicked, &dialog, [&dialog] {
      dialog.FileNames();
      dialog.txtFileName->setFocus();
    });
    // The tool bar's delete is the suite's, which asks about "this file".
    if (QPushButton *del = dialog.findChild<QPushButton *>(QStringLiteral("cmdDeleteFile"))) {
      del->disconnect();
      QObject::connect(del, &QPushButton::clicked, &dialog, [&dialog] { dialog.DeleteMarkedFiles(); });
    }
    if (QPushButton *help = dialog.findChild<QPushButton *>(QStringLiteral("cmdHelp"))) {
      help->disconnect();
      QObject::connect(help, &QPushButton::clicked, &dialog, [&dialog] { ShowHelpText(&dialog); });
    }
    applyDateStyle(dialog);
    // The list with its grid lines, a row chosen whole.
    showItemGridLines(dialog.ListView1);
    dialog.ListView1->installEventFilter(new ListKeyRelease(dialog));
  };
  setFileDialogForm(form);
  setFileDialogProgramCommands(dialogCommands());
}

void setOpenTableCheck(std::function<bool(const QString &path)> isOpen) { openTableCheck = std::move(isOpen); }

bool heldOpenByProgram(const QString &path) { return heldOpen(path); }

void removeVaultFileDialog() {
  openTableCheck = nullptr;
  searchSettings = nullptr;
  searchValuesOnly = nullptr;
  setFileDialogForm(std::nullopt);
  setFileDialogProgramCommands({});
  setQuickFontChooser(nullptr);
}

}  // namespace vh::vault
