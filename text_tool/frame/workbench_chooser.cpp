#include "text_tool/frame/workbench_chooser.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeView>

#include "common/core/directory_lister.h"
#include "common/core/text_helpers.h"
#include "common/platform/system/vb_format.h"
#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/file_dialogs/file_dialog_form.h"
#include "common/file_dialogs/file_dialog_keys.h"
#include "common/file_dialogs/lister_program_window.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/core/file_helpers.h"
#include "common/core/folder_tree.h"
#include "common/platform/system/keys.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/documents/text_document_io.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

QStringList chooserPatterns() {
  return {QStringLiteral("*.*"),
          QStringLiteral("*.rtf"),
          QStringLiteral("*.doc;*.docx"),
          QStringLiteral("*.rtf;*.doc;*.docx"),
          QStringLiteral("*.lst;*.txt;*.asc;*.tar"),
          QStringLiteral("*.pdf"),
          QStringLiteral("*.htm;*.html;*.xhtml"),
          QStringLiteral("*.exe"),
          QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico"),
          QStringLiteral("*.xls;*.xlsx"),
          QStringLiteral("*.ppt;*.pptx"),
          QStringLiteral("*.dbf;*.tbx;*.mdb;*.accdb"),
          QStringLiteral("*.wav;*.mp3"),
          QStringLiteral("*.mp4;*.flv;*.mpg;*.mpeg")};
}

bool isFileForOtherProgram(const QString &path, const QString &ownExtension) {
  const QString p = path.toUpper();
  // ".JPEG" and ".TIFF" are the same pictures as ".JPG" and ".TIF"; ".DOCX",
  // ".PNG" and ".HTM" are texts the tool reads itself.
  static const char *const endings[] = {".DBF", ".DOC", ".XLS", ".XLSX", ".MDB", ".ACCDB", ".PPT",
                                        ".PPTX", ".PUB", ".JPG", ".JPEG", ".BMP", ".GIF", ".TIF",
                                        ".TIFF", ".WMF", ".ICO", ".WAV", ".MP3", ".PDF"};
  for (const char *e : endings)
    if (p.endsWith(QLatin1String(e))) return true;
  const QString own = ownExtension.trimmed().toUpper();
  // The user's own extension may have any length.
  return !own.isEmpty() && p.endsWith(QLatin1Char('.') + own);
}

QString chooserListingTitle(const QString &title, double totalBytes, bool simpleList) {
  const QString total = formatNumber(totalBytes, QStringLiteral("###,###,###"));
  if (simpleList) return title + QStringLiteral("  |  Total size: ") + total + QStringLiteral(" )");
  return title + QStringLiteral("  | Total size: ") + total;
}

QString chooserDateFormat(bool dayFirst, bool twentyFourHour) { return fullYearListDateFormat(dayFirst, twentyFourHour); }

QString chooserAcceptCaption(int mode, int saveMode) {
  if (mode == fdmode::SetFolder) return QStringLiteral("&Set folder");
  if (saveMode == fdsave::Return) return QStringLiteral("&Return");
  if (saveMode == fdsave::Append) return QStringLiteral("&Append");
  if (saveMode == fdsave::Save) return QStringLiteral("&Save file");
  if (mode == fdmode::Lister) return QStringLiteral("Exit");
  return QStringLiteral("&Load file(s)");
}

ChooserName toggleNameExtension(const QString &name) {
  const QString lower = name.toLower();
  if (lower.endsWith(QLatin1String(".rtf")))
    return {name.left(name.size() - 4) + QStringLiteral(".txt"), QStringLiteral("*.txt")};
  if (lower.endsWith(QLatin1String(".txt")))
    return {name.left(name.size() - 4) + QStringLiteral(".rtf"), QStringLiteral("*.rtf")};
  if (!name.contains(QLatin1Char('.'))) return {name + QStringLiteral(".txt"), QStringLiteral("*.txt")};
  return {name, QString()};
}

ChooserName capitalisedToggledName(const QString &name) {
  QString text = name;
  return toggleNameExtension(UnderscoreAndTitleCase(text, 1));
}

// The suite's list keys that the text tool's chooser keeps.
static QList<FdCommand> chooserListKeys() {
  return {FdCommand::CycleFocus,     FdCommand::ToggleSpecListFocus, FdCommand::TopicalNotesModal,
          FdCommand::WebList,        FdCommand::UnicodeExplorer,     FdCommand::FileNames,
          FdCommand::Unavailable,    FdCommand::SmallExplorer,       FdCommand::Webmail,
          FdCommand::ToggleDesktop,  FdCommand::ExploreFolder,       FdCommand::AltBProgram,
          FdCommand::Clock,          FdCommand::TodaysFolders,       FdCommand::DockLeft,
          FdCommand::DockRight,      FdCommand::DockLeftFill,        FdCommand::DockRightFill,
          FdCommand::Centre,         FdCommand::CyclePattern,        FdCommand::RenameFile,
          FdCommand::ParentFolder,   FdCommand::Accept,              FdCommand::Cancel,
          FdCommand::ViewFile,       FdCommand::DeleteFiles,         FdCommand::CopyFiles,
          FdCommand::MoveFiles,      FdCommand::Preview,             FdCommand::SelectAll,
          FdCommand::AddToTopicalList, FdCommand::FindInList,        FdCommand::CreateNewFile,
          FdCommand::ApplyColumnWidths, FdCommand::RefreshList,      FdCommand::SortByName,
          FdCommand::SortBySize,     FdCommand::SortByType,          FdCommand::SortByModified,
          FdCommand::PaneWider,      FdCommand::PaneNarrower};
}

QString nextChooserPattern(const QString &current, const QStringList &patterns) {
  if (patterns.isEmpty()) return current;
  const qsizetype at = patterns.indexOf(current.trimmed());
  return patterns.value(at < 0 ? 0 : (at + 1) % patterns.size());
}

namespace {

bool simpleList() { return Host::current().setting(QStringLiteral("SimpleFileList")).toInt() == 1; }

// The plain list shows the names alone, in the same rows, so every command
// of the window that acts on the selection serves both modes.
void showDisplayMode(frmMyGetFile &dialog) {
  const bool simple = simpleList();
  dialog.ListView1->header()->setVisible(!simple);
  for (int c : {int(ColSize), int(ColType), int(ColModified)}) dialog.ListView1->setColumnHidden(c, simple);
  dialog.ListView1->setRootIsDecorated(false);
}

// The menu's "&Cancel" tells the caller (value "ChooserCancelled") that the
// choice was given up; it is off while a list file or a text-array file is
// asked for.
void prepareChooser(frmMyGetFile &dialog) {
  showDisplayMode(dialog);
  const Host &h = Host::current();
  dialog.listModel->setDateFormat(chooserDateFormat(h.setting(QStringLiteral("DayFirstDates")).toInt() == 1,
                                                    h.setting(QStringLiteral("TwentyFourHourClock")).toInt() == 1));
  const int kind = Host::current().value(QStringLiteral("ChooserKind")).toInt();
  if (kind != dialogkind::Texts && dialog.txtSearchSpec->count() > 0) {
    // Only texts to load come back with the pattern chosen last; the
    // other questions start from every file.
    dialog.txtSearchSpec->setCurrentIndex(0);
    dialog.ApplyTypeFilters();
  }
  QAction *cancel = dialog.findChild<QAction *>(QStringLiteral("mnuCancel"));
  if (!cancel) return;
  cancel->setEnabled(kind != dialogkind::ListFileToo && kind != dialogkind::TextArray);
  QObject::connect(cancel, &QAction::triggered, &dialog,
                   [] { Host::current().setValue(QStringLiteral("ChooserCancelled"), 1); });
}

void toggleDisplayMode(frmMyGetFile &dialog) {
  Host::current().setSetting(QStringLiteral("SimpleFileList"), simpleList() ? 0 : 1);
  showDisplayMode(dialog);
  dialog.clearLastListedPath();
  dialog.ListFiles();
}

FileDialogProgramCommand sortCommand(const char *name, const char *caption, const char *keys, int column) {
  return {QStringLiteral("Vie&w"), QString::fromLatin1(name), QString::fromLatin1(caption), QString::fromLatin1(keys),
          [column](frmMyGetFile &dialog) { dialog.ColumnClick(column); }};
}

FileDialogProgramCommand listCommand(const char *menu, const char *name, const char *caption, const char *keys,
                                     FdCommand command) {
  return {QString::fromLatin1(menu), QString::fromLatin1(name), QString::fromLatin1(caption), QString::fromLatin1(keys),
          [command](frmMyGetFile &dialog) { dialog.runCommand(command); }};
}

// An item of the suite's dialog, by its object name, in this window's
// place, caption and key; an empty caption keeps the item's own.
FileDialogProgramCommand suiteItem(const char *menu, const char *name, const char *caption = "", const char *keys = "") {
  return {QString::fromLatin1(menu), QString::fromLatin1(name), QString::fromUtf8(caption), QString::fromLatin1(keys), {}};
}

FileDialogProgramCommand ownItem(const char *menu, const char *name, const char *caption, const char *keys,
                                 std::function<void(frmMyGetFile &dialog)> run) {
  return {QString::fromLatin1(menu), QString::fromLatin1(name), QString::fromUtf8(caption), QString::fromLatin1(keys),
          std::move(run)};
}

FileDialogProgramCommand separator(const char *menu) { return {QString::fromLatin1(menu), QString(), QStringLiteral("-"), QString(), {}}; }

// The finders start on their own here, with no folder; the list is read
// again when the start returns, as a finder may have moved files.
void startFinder(frmMyGetFile &dialog, const char *program) {
  RunSuiteProgram(suiteProgramPath(QString::fromLatin1(program)));
  dialog.RefreshFileList();
}

void setListerProgram(frmMyGetFile &dialog) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ListerProgram"), h.setting(QStringLiteral("OwnProgram")));
  h.setValue(QStringLiteral("ListerExtension"), h.setting(QStringLiteral("OwnExtension")));
  frmListerProgram::showModal(&dialog, true);
  h.setSetting(QStringLiteral("OwnProgram"), h.value(QStringLiteral("ListerProgram")));
  h.setSetting(QStringLiteral("OwnExtension"), h.value(QStringLiteral("ListerExtension")));
}

void dateStampFiles(frmMyGetFile &dialog) {
  if (simpleList()) {
    msgBox(QStringLiteral("This option is only available when full file information is displayed\r\n"),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  dialog.DateStampFiles();
}

// "&Buffer file names": in the simple mode the names alone, unasked;
// otherwise the question whether each line carries the first three
// columns' texts.
void bufferFileNames(frmMyGetFile &dialog) {
  BufferNamesWay way;
  way.ask = !simpleList();
  way.hint = ShowPasteHint;
  BufferSelectedFileNames(dialog, way);
}

void setDefaultFolder(frmMyGetFile &dialog) {
  const QString path = dialog.txtFullPath->text();
  const int answer = msgBox(QStringLiteral("Use this directory as default?\r\n\r\n") + path + QStringLiteral("\r\n"),
                            mb::YesNo | mb::Question);
  Host::current().setSetting(QStringLiteral("DefaultFolder"), answer == mb::Yes ? path : QString());
}

// The pane's keys that differ from the suite's pane: Ctrl+F finds the find
// box's text as the pane's Find button does, Ctrl+Q says the option is not
// there, F1 opens the topical notes or the help.
bool paneKey(frmMyGetFile &dialog, int key, int shiftState) {
  using namespace vh::shift;
  if (key == 'F' && shiftState == Ctrl) {
    dialog.TextPaneFind();
    return true;
  }
  if (key == 'Q' && shiftState == Ctrl) {
    ShowOptionUnavailable();
    return true;
  }
  if (key == vk::F1) {
    const bool notes = shiftState == Alt ||
                       (shiftState == 0 && Host::current().setting(QStringLiteral("F1OpensNotes")).toInt() == 1);
    if (notes) {
      Host::current().showTopicalNotesModally();
    } else {
      ShowHelpTree();
    }
    return true;
  }
  return false;
}

FolderRemovalWords folderRemovalWords() {
  FolderRemovalWords w;
  w.rootRefusal = QStringLiteral("You cannot delete the root folder!");
  w.refusal = [](frmMyGetFile &dialog) {
    const QDir folder(dialog.listedFolder());
    const bool holds = !folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty();
    return holds ? QStringLiteral("You can only delete an empty folder!") : QString();
  };
  w.question = QStringLiteral("Do you wish to delete this folder ?");
  w.errorText = [](const QString &folder, const QString &) -> QString {
    return QStringLiteral("There was an error attempting to remove the following folder.\r\n\r\n") + folder +
           QStringLiteral("\r\n\r\nMaybe it is not a terminal node in the drive tree ?");
  };
  return w;
}

}  // namespace

bool quickViewShows(const QString &path) {
  return TextFormatFromExtension(path, 1, TextFormatVariant::AlsoProgramSources) != textformat::NotText;
}

QStringList chooserPopupCaptions() {
  return {QStringLiteral("&Load file(s)"), QStringLiteral("View file"), QStringLiteral("Start new text"),
          QStringLiteral("Create new file"), QStringLiteral("Recent files"), QStringLiteral("Locations"),
          QStringLiteral("-"), QStringLiteral("Topical list"), QStringLiteral("Add file to list"),
          QStringLiteral("Open file with..."), QStringLiteral("Custom file view"), QStringLiteral("Quick view"),
          QStringLiteral("Preview files"), QStringLiteral("Tile view files"), QStringLiteral("-"),
          QStringLiteral("Find text"), QStringLiteral("Find file(s)"), QStringLiteral("Your program"),
          QStringLiteral("Explorer")};
}

namespace {

QList<FileDialogBarRow> chooserCommandBar() {
  const QList<FileDialogBarRow> suite = frmMyGetFile::suiteCommandBar();
  auto row = [&suite](const char *text) {
    for (const FileDialogBarRow &r : suite)
      if (r.text == QLatin1String(text)) return r;
    return FileDialogBarRow{QString::fromLatin1(text), {}};
  };
  // The short-term and favourite rows leave the focus where this window
  // wants it: in the tree after choosing a folder, in the list after
  // going to one.
  auto thenFocus = [](FileDialogBarRow r, bool tree) {
    r.run = [run = r.run, tree](frmMyGetFile &d) {
      if (run) run(d);
      if (tree) d.dirTree->setFocus();
      else d.ListView1->setFocus();
    };
    return r;
  };
  return {row("Preview files"),
          row("Show text pane"),
          thenFocus(row("Short term folder"), true),
          thenFocus(row("Goto this folder"), false),
          thenFocus(row("Favourite Locations"), true),
          row("Recent file list"),
          {QStringLiteral("Small Explorer"), [](frmMyGetFile &d) { d.runCommand(FdCommand::SmallExplorer); }},
          row("Visited folders"),
          row("My Documents"),
          row("Downloads folder"),
          row("Desktop folder"),
          row("Find Text"),
          row("Find Files"),
          row("Windows Explorer"),
          row("Show Desktop"),
          row("Exit this level")};
}

QList<FileDialogProgramCommand> chooserMenus() {
  const char *file = "&File", *edit = "&Edit", *view = "Vie&w", *folders = "F&olders", *misc = "&Miscellaneous";
  return {
      suiteItem(file, "mnuLoad"),
      suiteItem(file, "mnuMyDocuments", "", "Ctrl+D"),
      separator(file),
      suiteItem(file, "mnuFile_TopicalList"),
      listCommand(file, "mnuFile_AddToTopicalList", "&Add file to topical list", "Shift+Ins", FdCommand::AddToTopicalList),
      separator(file),
      suiteItem(file, "MenuFile_RecentFiles"),
      separator(file),
      ownItem(file, "MenuMisc_Seeker", "Find te&xt", "Ctrl+F", [](frmMyGetFile &d) { startFinder(d, "VH_Seeker"); }),
      ownItem(file, "MenuMisc_Find", "&Find file(s)", "F4", [](frmMyGetFile &d) { startFinder(d, "VH_Hunter"); }),
      listCommand(file, "mnuFindInList", "F&ind file in list    ( Alt-S )", "", FdCommand::FindInList),
      separator(file),
      suiteItem(file, "mnuFile_Info"),
      suiteItem(file, "MenuFile_RereadDrive"),
      separator(file),
      suiteItem(file, "mnuCancel"),

      suiteItem(edit, "mnuFile_New", "Open &new file"),
      listCommand(edit, "mnuCreateNewFile", "Crea&te new file    ( Ctrl-Shift-N )", "", FdCommand::CreateNewFile),
      separator(edit),
      suiteItem(edit, "MenuEdit_MarkAll"),
      listCommand(edit, "mnuEdit_Copy", "&Copy file(s)    ( Ctrl-C )", "", FdCommand::CopyFiles),
      listCommand(edit, "mnuEdit_Move", "&Move file(s)    ( Ctrl-X )", "", FdCommand::MoveFiles),
      listCommand(edit, "mnuEdit_Delete", "&Delete file(s)    ( Delete )", "", FdCommand::DeleteFiles),
      separator(edit),
      listCommand(edit, "mnuEdit_Rename", "&Rename file    ( F2 )", "", FdCommand::RenameFile),
      suiteItem(edit, "mnuEdit_Duplicate"),
      separator(edit),
      ownItem(edit, "mnuListerProgram", "&Set customised program && extension", "", setListerProgram),
      separator(edit),
      suiteItem(edit, "mnuView_ListViewChecking"),
      suiteItem(edit, "mnuView_RemoveChecking"),
      suiteItem(edit, "mnuView_SelectCheckedItems"),

      ownItem(view, "mnuToggleDisplayMode", "Toggle &file display mode", "Ctrl+Shift+F5", toggleDisplayMode),
      separator(view),
      suiteItem(view, "mnuOpenFileWith"),
      listCommand(view, "mnuFile_View", "&View file", "F6", FdCommand::ViewFile),
      suiteItem(view, "mnuFile_CustomViewer"),
      suiteItem(view, "mnuQuickView", "Show &QuickView text pane"),
      separator(view),
      suiteItem(view, "mnuPreview", "&Preview files    ( Alt-V )"),
      suiteItem(view, "MenuView_Tile"),
      listCommand(view, "mnuView_Unicode", "Check for &Unicode files", "Ctrl+U", FdCommand::UnicodeCheck),
      separator(view),
      suiteItem(view, "mnuView_CustomLoad"),
      suiteItem(view, "MnuFile_YourProg"),
      separator(view),
      suiteItem(view, "MnuFile_Folio_Lens"),
      separator(view),
      suiteItem(view, "mnuView_ColumnWidths", "&Hold widths of grid columns"),
      suiteItem(view, "mnuView_ToggleScreen", "To&ggle full / split screen"),
      suiteItem(view, "mnuView_CentreScreen"),
      suiteItem(view, "mnuButtonColour"),
      separator(view),
      suiteItem(view, "mnuMoveToLeft"),
      suiteItem(view, "mnuMoveToRight"),
      separator(view),
      sortCommand("mnuSortByName", "Sort by &name", "Ctrl+Alt+N", ColName),
      sortCommand("mnuSortBySize", "Sort by si&ze", "Ctrl+Alt+Z", ColSize),
      sortCommand("mnuSortByType", "Sort by &type", "Ctrl+Alt+T", ColType),
      sortCommand("mnuSortByDate", "Sort by &modification date", "Ctrl+Alt+M", ColModified),

      suiteItem(folders, "mnuFolder_New"),
      suiteItem(folders, "mnuFolder_Delete"),
      listCommand(folders, "mnuFolder_Rename", "&Rename folder    ( F2 )", "", FdCommand::RenameFolder),
      separator(folders),
      suiteItem(folders, "mnuFolders_FavLocs"),
      listCommand(folders, "mnuNavigate_TodaysFolders", "&Todays Folders    ( Alt-Y )", "", FdCommand::TodaysFolders),
      listCommand(folders, "mnuNavigate_AddFolder", "Add to todays folders    ( Ctrl-Alt-X )", "", FdCommand::AddTodaysFolder),
      suiteItem(folders, "mnuFolders_ShortTerm"),
      suiteItem(folders, "mnuFolders_GotoShortTerm"),
      suiteItem(folders, "mnuFile_SetDefaultDir"),

      listCommand(misc, "mnuCustomPrograms", "Set of &custom programs    ( Alt-F10 )", "", FdCommand::CustomPrograms),
      listCommand(misc, "mnuExplorer", "Windows E&xplorer", "", FdCommand::ExploreFolder),
      suiteItem(misc, "MenuMisc_DOS"),
      separator(misc),
      listCommand(misc, "MenuMisc_Buffer", "&Buffer file names", "", FdCommand::BufferNames),
      separator(misc),
      listCommand(misc, "mnuFile_Time", "&Clock", "Shift+F11", FdCommand::Clock),
      suiteItem(misc, "mnuFile_TimeDate"),
      ownItem(misc, "MenuMisc_FileStamp", "Date st&amp for files", "Ctrl+Shift+F6", dateStampFiles),
      separator(misc),
      suiteItem(misc, "MenuMisc_FontSize"),
  };
}

}  // namespace

void installChooserForm() {
  FileDialogForm form;
  form.patterns = [](int) { return chooserPatterns(); };
  form.listingTitle = [](int mode, int saveMode, int, double totalBytes) {
    QString title = Host::current().value(QStringLiteral("ChooserTitle")).toString();
    if (mode == fdmode::SetFolder) title = QStringLiteral("Set folder for backup files");
    if (title.isEmpty()) title = fileDialogTitle(mode, saveMode);
    return chooserListingTitle(title, totalBytes, simpleList());
  };
  form.acceptCaption = chooserAcceptCaption;
  form.opensForeignFiles = true;
  form.foreignType = [](const QString &path) {
    return isFileForOtherProgram(path, Host::current().setting(QStringLiteral("OwnExtension")).toString());
  };
  form.keepsPattern = true;
  form.typeColumn = true;
  form.typeFilters = true;
  form.prepare = prepareChooser;
  form.focusListAtStart = true;
  // Opening texts, every listing offers its first file by name.
  form.nameBoxShowsFirstRow = true;
  form.listKeys = chooserListKeys();
  form.keyPress = [](frmMyGetFile &dialog, QWidget *where, QKeyEvent *key) {
    if (dialog.isListing()) return false;
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool inList = where == dialog.ListView1;
    if (inList && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods != Qt::NoModifier) {
      dialog.TakeSelectedFiles();
      return true;
    }
    // Ctrl+Alt+X opens the folder in the file manager here; today's
    // folders take the current one by Shift+Alt+Y.
    if (key->key() == Qt::Key_X && mods == (Qt::ControlModifier | Qt::AltModifier)) {
      dialog.runCommand(FdCommand::ExploreFolder);
      return true;
    }
    if (key->key() == Qt::Key_Y && mods == (Qt::ShiftModifier | Qt::AltModifier)) {
      dialog.runCommand(FdCommand::AddTodaysFolder);
      dialog.ListView1->setFocus();
      return true;
    }
    if (key->key() == Qt::Key_F7 && mods == Qt::NoModifier) {
      Host::current().showWallpaper();
      return true;
    }
    // 1 and 2 with Ctrl+Shift, or with Alt alone or combined: the pane
    // wider or narrower.
    if (const KeyCode code = keyCodeOf(*key);
        inList && (code.key == '1' || code.key == '2') &&
        (code.shift == (shift::Ctrl | shift::Shift) || (code.shift & shift::Alt) != 0)) {
      dialog.ChangePaneWidth(code.key == '1' ? 1 : -1);
      return true;
    }
    if (key->key() != Qt::Key_F3 || key->modifiers() != Qt::NoModifier) return false;
    // The next pattern of the box, listed at once; the focus stays where
    // the key was pressed.
    QComboBox *box = dialog.txtSearchSpec;
    const QString next = nextChooserPattern(box->currentText(), chooserPatterns());
    const int index = box->findText(next);
    if (index >= 0) box->setCurrentIndex(index);
    else box->setCurrentText(next);
    dialog.clearLastListedPath();
    dialog.ListFiles();
    where->setFocus();
    return true;
  };
  form.nameKeyPress = [](frmMyGetFile &dialog, QKeyEvent *key) {
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_F7 && mods == Qt::NoModifier) {
      Host::current().showWallpaper();
      return true;
    }
    if (key->key() != Qt::Key_F3) return false;
    if (mods != Qt::NoModifier && mods != Qt::ControlModifier) return false;
    const QString name = dialog.txtFileName->text();
    const ChooserName next = mods == Qt::ControlModifier ? capitalisedToggledName(name) : toggleNameExtension(name);
    dialog.txtFileName->setText(next.name);
    // The pattern follows the ending without listing again.
    if (!next.pattern.isEmpty()) dialog.txtSearchSpec->setCurrentText(next.pattern);
    return true;
  };
  form.ownMenuOrder = true;
  form.popupCaptions = chooserPopupCaptions();
  form.commandBar = chooserCommandBar();
  form.suiteBarLook = true;
  form.paneShows = [](const QString &path) { return quickViewShows(path); };
  form.paneClipsRichText = true;
  form.fileOpsWithPane = true;
  form.paneKeyPress = paneKey;
  form.bufferNames = bufferFileNames;
  form.deleteOneFileLead = QStringLiteral("Delete this file ?");
  form.deleteBeeps = true;
  form.folderRemoval = folderRemovalWords();
  form.pdfPickerTitle = QStringLiteral("Locate PDF program");
  form.setDefaultFolder = setDefaultFolder;
  form.centreShare = 0.95;
  form.pageViewSetting = 1;
  form.paneNamesFullPath = true;
  form.renameSelectsNewName = true;
  form.toggleKeepsColumnWidths = true;
  setFileDialogForm(form);
  setFileDialogProgramCommands(chooserMenus());
  // A file of the user's own extension goes to the user's program; a Word
  // file chosen here is asked about as one opened is; the other files go to
  // their programs as in the suite's chooser.
  setForeignFileOpener([](const QString &path) {
    const Host &h = Host::current();
    const QString own = h.setting(QStringLiteral("OwnExtension")).toString().trimmed().toUpper();
    if (!own.isEmpty() && path.toUpper().endsWith(QLatin1Char('.') + own)) {
      RunSuiteProgram(h.setting(QStringLiteral("OwnProgram")).toString(), path);
      return;
    }
    if (path.right(4).toUpper() == QLatin1String(".DOC")) return OpenWordFileAsAsked(path);
    OpenByExtension(path, 1);
  });
}

void uninstallChooserForm() {
  setFileDialogForm(std::nullopt);
  setFileDialogProgramCommands({});
  setForeignFileOpener({});
}

}  // namespace vh::workbench
