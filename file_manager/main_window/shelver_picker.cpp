#include "file_manager/main_window/shelver_picker.h"

#include "common/file_dialogs/file_calls_window.h"
#include "common/core/overwrite_prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QStyle>
#include <QTreeWidget>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/find_string_in_list.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/dir_info_window.h"
#include "file_manager/main_window/shelver_window.h"
#include "file_manager/main_window/tool_window_commands.h"
#include "file_manager/main_window/work_lists_commands.h"

namespace vh::shelver {
namespace {

const QString kStartFolder = QStringLiteral("PickerStartFolder");
const QString kFolderMode = QStringLiteral("PickerFolderMode");
const QString kDialogCaller = QStringLiteral("DialogCaller");

// The folder of a list line, or of the user's folders, shown in the picker
// when it exists; else the box with the folder and `missing`'s icon.
bool showFolderInPicker(frmGetFileFromTree &picker, const QString &folder, const QString &missing, int icon) {
  QString path = folder;
  if (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
  if (path.isEmpty() || !QFileInfo(path).isDir()) {
    msgBox(missing + QStringLiteral("\r\n\r\n") + path, mb::OkOnly | icon, QString(), &picker);
    return false;
  }
  picker.SetTreePath(path);
  return true;
}

void focusTree(frmGetFileFromTree &picker) { picker.TreeView1->setFocus(); }

// "Directory &info" of the picker: the file manager's short form, with the
// total of the main list's last listing.
void showPickerDirInfo(frmFileManager &main, frmGetFileFromTree &picker) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("PickerDialogOpen"), 1);
  frmDirInfo2::showModal(picker.currentFolder(), int(picker.listedNames().size()), picker.txtSearchSpec->currentText(),
                         main.ListedTotalBytes, &picker);
  h.setValue(QStringLiteral("PickerDialogOpen"), 0);
}

// The favourites opened for the picker: a folder chosen there is shown in
// the picker, never in the main window.
void pickerFavourites(frmFileManager &main, frmGetFileFromTree &picker) {
  Host &h = Host::current();
  h.TargetFolder.clear();
  FavouritesOptions options;
  options.pathBox = picker.txtFullPath->text();
  options.dialog = &picker;
  options.openFile = [&main](const QString &file) {
    main.ops.FileOpName = file;
    main.ops.FileOpFolder = QFileInfo(file).absolutePath();
    LoadFileByType(0, 0, 0);
  };
  frmFavouriteLocations::showModal(options, &picker);
  const QString chosen = h.TargetFolder;
  h.TargetFolder.clear();
  if (!chosen.isEmpty() && QFileInfo(chosen).isDir()) picker.SetTreePath(chosen);
  focusTree(picker);
  h.DialogResult = 0;
}

void pickerTodaysFolders(frmFileManager &main, frmGetFileFromTree &picker) {
  TodaysFoldersOptions options;
  options.visited = main.TodaysFolders;
  options.pathBox = picker.txtFullPath->text();
  options.fileManagerForm = true;
  QString chosen;
  const int result = ChooseTodaysFolder(options, &picker, chosen);
  Host::current().DialogResult = 0;
  // "Favourites" there: the favourites for the picker itself.
  if (result == 99) return pickerFavourites(main, picker);
  // A folder of another drive's tree is gone to in its other drive-folder
  // form; one found in neither is told.
  if (result == 1 && TakeFavouriteFolder(chosen))
    picker.SetTreePath(Host::current().value(QStringLiteral("ChosenFavouriteFolder")).toString());
  focusTree(picker);
}

void setShortTermFolder(frmFileManager &main, frmGetFileFromTree &picker) {
  const QString folder = picker.txtFullPath->text();
  main.settings.set(line::ShortTermFolder, folder);
  // The side bar's two short-term rows name the folder they now stand for.
  if (picker.iGridListBar)
    for (const int row : {2, 3})
      if (QListWidgetItem *item = picker.iGridListBar->item(row)) item->setToolTip(folder);
  msgBox(QStringLiteral("Short term folder set to:\r\n\r\n") + folder, mb::OkOnly | mb::Information, QString(),
         &picker);
}

void gotoShortTermFolder(frmFileManager &main, frmGetFileFromTree &picker) {
  showFolderInPicker(picker, main.settings.text(line::ShortTermFolder), QStringLiteral("Cannot change to: "),
                     mb::Exclamation);
}

void gotoUserFolder(frmGetFileFromTree &picker, UserFolder which) {
  showFolderInPicker(picker, userFolder(which), QStringLiteral("Cannot change to:"), mb::Critical);
}

void viewPickedFile(frmFileManager &main, const QString &path) {
  main.ops.FileOpName = QFileInfo(path).fileName();
  main.ops.FileOpFolder = QFileInfo(path).absolutePath();
  LoadFileByType(12, 0, 1);
}

void restorePlacements(frmFileManager &main, frmGetFileFromTree &picker) {
  main.RestoreMainWindowRect();
  Host &h = Host::current();
  const TwipsRect saved{h.setting(QStringLiteral("Picker.Left"), 0).toInt(),
                        h.setting(QStringLiteral("Picker.Top"), 0).toInt(),
                        h.setting(QStringLiteral("Picker.Width"), 0).toInt(),
                        h.setting(QStringLiteral("Picker.Height"), 0).toInt()};
  if (saved.width > 0 && saved.height > 0) restoreWindowPlacement(&picker, saved, &main);
}

// The keys of VH_Shelver's picker that are not the lister's, and those
// it gives another meaning; true when the key was used.
bool pickerKey(frmFileManager &main, frmGetFileFromTree &picker, QObject *watched, QKeyEvent *event) {
  const KeyCode k = keyCodeOf(*event);
  const int ctrlAlt = shift::Ctrl | shift::Alt, ctrlShift = shift::Ctrl | shift::Shift;
  const bool inList = watched == picker.ListView1, inTree = watched == picker.TreeView1,
             inName = watched == picker.txtFileName, inPattern = watched == picker.txtSearchSpec,
             inBar = watched == picker.iGridListBar;
  if (!inList && !inTree && !inName && !inPattern && !inBar) return false;
  Host &h = Host::current();
  // Keys of every box.
  if (k.key == 'Y' && k.shift == shift::Alt) return pickerTodaysFolders(main, picker), true;
  if (k.key == 'S' && k.shift == (ctrlAlt | shift::Shift)) return true;
  if (inBar) {
    if (k.key == 'X' && k.shift == shift::Alt) return picker.CycleFocus(), true;
    if ((k.key == 'X' || k.key == 'S') && k.shift == (shift::Shift | shift::Alt)) return picker.ToggleTemplateFocus(), true;
    if (k.key == 'S' && k.shift == ctrlAlt) return picker.CycleFocus(), true;
    return false;
  }
  if (inPattern) return false;
  // F1: help, or the topical notes; never the name window (its button).
  // With any modifier but Alt alone it is always the help.
  if (k.key == vk::F1 && (k.shift == 0 || k.shift == shift::Alt)) return main.HelpKey(k.shift == shift::Alt), true;
  if (k.key == vk::F1) return main.ShowHelpText(), true;
  const bool notAvailableQ = k.key == 'Q' && (k.shift == ctrlShift || (k.shift & shift::Alt));
  // The user-and-system-folders window, where the program carries it.
  const auto userFolders = [&main] { main.commands.run(QString::fromLatin1(kUserFolders)); };
  if (k.key == 'W' && k.shift == shift::Ctrl) return h.showWebsiteList(), true;
  if (k.key == vk::F9 && k.shift == shift::Alt) return h.showDateFormatChooser(), true;
  if (k.key == 'U' && k.shift == ctrlAlt) return picker.ShowUnicodeNames(), true;
  if (k.key == 'U' && k.shift == shift::Alt) return RunUnicodeFileExplorer(picker.currentFolder()), true;
  if (k.key == 'E' && k.shift == ctrlShift) return OpenNewInInternalEditor(), true;
  if (k.key == 'W' && k.shift == ctrlShift) return h.showWebsiteList(), true;
  if (k.key == 'E' && k.shift == shift::Ctrl) return main.RunSettingsTextEditor(QString()), true;
  if (inName) {
    if (k.key == vk::F3 && (k.shift == 0 || k.shift == shift::Ctrl)) {
      QString name = picker.txtFileName->text();
      if (k.shift == shift::Ctrl) name = UnderscoreAndTitleCase(name, 1);
      const PickerNameCycle next = cycleNameForEditor(name, h.value(QStringLiteral("EditorSaveKind"), 0).toInt());
      if (!next.pattern.isEmpty()) picker.txtSearchSpec->setCurrentText(next.pattern);
      picker.txtFileName->setText(next.name);
      return true;
    }
    if (k.key == vk::Escape) return false;
    return false;
  }
  // Keys the suite's lister gives meanings of other programs' (the pattern
  // cycle, the launcher, the clock, today's folders) do nothing here.
  const bool f11 = k.key == vk::F11 && (k.shift == 0 || k.shift == shift::Alt);
  if ((inTree || inList) && ((k.key == vk::F3 && k.shift == 0) || f11)) return true;
  if (inTree) {
    if (k.key == vk::F11 && k.shift == shift::Shift) return true;
    if ((k.key == 'X' || k.key == 'D' || k.key == vk::F5) && k.shift == ctrlAlt) return true;
    if (k.key == 'B' && k.shift == shift::Alt) return true;
    if (notAvailableQ) return ShowOptionNotAvailable(), true;
    if (k.key == 'D' && k.shift == shift::Ctrl) return userFolders(), true;
    if (k.key == 'L' && (k.shift == shift::Ctrl || k.shift == ctrlAlt)) return picker.MoveToLeft(1), true;
    if (k.key == 'R' && (k.shift == shift::Ctrl || k.shift == ctrlAlt)) return picker.MoveToRight(1), true;
    if (k.key == vk::Enter) return true;
    return false;
  }
  // The list.
  if (k.key == 'S' && k.shift == shift::Alt) {
    // As in the main list: the marks above the find go, those below it stay.
    const int found = FindInFileList(picker.listedNames(), picker.currentRow(), &picker);
    if (found < 0) return true;
    SelectFoundRow(picker.ListView1, found);
    picker.File1_Click();
    return true;
  }
  if (k.key == 'I' && k.shift == ctrlAlt) return RunImageViewer(QString()), true;
  if (k.key == vk::Insert && k.shift == 0) return picker.RefreshTreeAndList(), true;
  if (k.key == vk::Insert) {
    picker.ListFolder(picker.currentFolder());
    return true;
  }
  if (k.key == vk::F10 && k.shift == shift::Alt) return main.ShowCustomPrograms(), true;
  if (k.key == 'D' && k.shift == shift::Ctrl) return userFolders(), true;
  if (k.key == 'L' && k.shift == ctrlAlt) return userFolders(), true;
  if (k.key == 'G' && k.shift == (shift::Shift | shift::Alt)) return restorePlacements(main, picker), true;
  if (k.key == 'H' && k.shift == shift::Ctrl) {
    if (QAction *help = picker.menuBar->findChild<QAction *>(QStringLiteral("mnuHelp"))) help->trigger();
    return true;
  }
  if (notAvailableQ) return ShowOptionNotAvailable(), true;
  if (k.key == 'D' && k.shift == ctrlShift) {
    RunDeleteProgramOnSelection(picker.currentFolder(), picker.markedNames());
    return true;
  }
  if (k.key == 'K' && k.shift == ctrlAlt) return NewRichTextDocument(), true;
  if (k.key == vk::Delete && (k.shift == shift::Ctrl || k.shift == shift::Alt)) return picker.DeleteFile(), true;
  if (k.key == 'L' && k.shift == shift::Ctrl) return picker.MoveToLeft(1), true;
  if (k.key == 'R' && (k.shift == shift::Ctrl || k.shift == ctrlAlt)) return picker.MoveToRight(1), true;
  if (k.key == vk::F5 && k.shift == ctrlAlt) return OpenWebmail(), true;
  if (k.key == 'B' && k.shift == shift::Alt) return OpenInternetBrowser(), true;
  if (k.key == vk::F11 && k.shift == shift::Shift) return h.showClock(), true;
  if (k.key == 'Y' && k.shift == ctrlAlt) return true;
  return false;
}

}  // namespace

QStringList pickerSideBarCaptions() {
  return {QStringLiteral("Clipboard Viewer"),  QStringLiteral("Word Processor"),    QStringLiteral("Short term folder"),
          QStringLiteral("Goto this folder"),  QStringLiteral("Favourite Locations"), QStringLiteral("Small Explorer"),
          QStringLiteral("My Documents"),      QStringLiteral("Downloads folder"),  QStringLiteral("Desktop folder"),
          QStringLiteral("Find Text"),         QStringLiteral("Find Files"),        QStringLiteral("Windows Explorer"),
          QStringLiteral("Show Desktop"),      QStringLiteral("Exit this level")};
}

int askShelverOverwrite(frmFileManager &main, const QString &path, QWidget *parent) {
  Host::current().DialogResult = 7;
  OverwritePromptForm form;
  form.explorerFolder = main.txtFullPath->text();
  return frmAskOverwrite::ask(path, parent, form);
}

TreePickerOptions shelverPickerOptions(frmFileManager &main) {
  TreePickerOptions o;
  o.directoryLister = true;
  o.foreignFilesToTheirProgram = false;
  o.proceedButton = true;
  o.zeroSizeShown = true;
  // The folder as the main list shows it, links to nothing among its files.
  o.danglingLinksListed = true;
  o.emptyNameWarning = QStringLiteral("No file selected yet.\r\nDouble click on item to select file.");
  o.nameFromFirstListing = true;
  // A folder's name is no name to save under: the question before an
  // overwrite would offer to write over the folder.
  o.refuseFolderAsSaveName = true;
  // "Always check for Unicode files " (702).
  o.unicodeNamesAfterListing = [m = &main] { return m->settings.number(line::UnicodeCheck) == 1; };
  o.systemDialogWhileOpen = true;
  // The picker's colour shows only with "Display buttons in colour" (705)
  // on and "Windows 10/11 style" (706) off.
  o.backColourShown = [m = &main] {
    return m->settings.number(705) == 1 && m->settings.number(706) != 1 && m->settings.number(535) != -1;
  };
  frmFileManager *recorder = &main;
  o.openedWith = [recorder](const QString &path) { recorder->recentFiles.add(path); };
  o.proposedFolderStarts = true;
  o.patternValue = QStringLiteral("PickerPattern");
  o.titleValue = QStringLiteral("PickerTitle");
  o.pathValue = QStringLiteral("PickerPath");
  o.closeFolderValue = kStartFolder;
  o.folderModeValue = kFolderMode;
  o.browseOnlyValue = kDialogCaller;
  o.modeValue = QStringLiteral("PickerSaveMode");
  o.defaultTitle = QStringLiteral("Save data to disk");
  o.patterns = shelverPickerPatterns();
  o.splitterRole = QStringLiteral("Picker.SplitterLeft");
  o.patternBoxRole = QString();
  frmFileManager *m = &main;
  o.viewer = [m](const QString &path) { viewPickedFile(*m, path); };
  // A save over a file shows its disk version first; the explorers of the
  // question open the main window's folder.
  o.overwritePrompt = [m](const QString &path, QWidget *picker) { return askShelverOverwrite(*m, path, picker); };
  o.extraKeys = [m](frmGetFileFromTree &p, QObject *watched, QKeyEvent *event) {
    return pickerKey(*m, p, watched, event);
  };
  using P = frmGetFileFromTree;
  const auto notAvailable = [](P &) { ShowOptionNotAvailable(); };
  o.menuCommands = {
      {QStringLiteral("&File"), "mnuAccept", QStringLiteral("&Proceed"), QStringLiteral("F12"), [](P &p) { p.Accept(); }},
      {QStringLiteral("&File"), "mnuRefresh", QStringLiteral("&Refresh"), QStringLiteral("Ctrl+F9"),
       [](P &p) { p.RefreshTreeAndList(); }},
      {QStringLiteral("&File"), "mnuFileCalls", QStringLiteral("&Select files in text box"),
       QStringLiteral("Ctrl+Shift+F3"), [](P &p) { frmFileCalls::selectNamedFiles(p.ListItems, &p); }},
      {QStringLiteral("&File"), "mnuExit", QStringLiteral("E&xit"), QStringLiteral("Ctrl+Q"), [](P &p) { p.Cancel(); }},
      {QStringLiteral("&Edit"), "mnuShortcuts", QStringLiteral("S&hortcuts"), QStringLiteral("F5"), notAvailable},
      {QStringLiteral("&Edit"), "mnuView", QStringLiteral("&View file"), QString(), [](P &p) { p.ViewFile(); }},
      {QStringLiteral("&Edit"), "mnuViewWith", QStringLiteral("View &with user program"),
       QStringLiteral("Alt+Backspace"), [](P &p) { p.ViewFileWith(); }},
      {QStringLiteral("&Edit"), "mnuInfo", QStringLiteral("&File info"), QStringLiteral("Ctrl+I"),
       [](P &p) { p.FileInfo(); }},
      {QStringLiteral("&Edit"), "mnuCopy", QStringLiteral("&Copy file(s)    ( Ctrl-C )"), QString(),
       [](P &p) { p.CopyOrMoveFiles(1); }},
      {QStringLiteral("&Edit"), "mnuMove", QStringLiteral("&Move file(s)    ( Ctrl-X )"), QString(),
       [](P &p) { p.CopyOrMoveFiles(2); }},
      {QStringLiteral("&Edit"), "mnuRename", QStringLiteral("Re&name file"), QString(), [](P &p) { p.RenameFile(); }},
      {QStringLiteral("&Edit"), "mnuEdit_Duplicate", QStringLiteral("&Duplicate file"), QString(),
       [](P &p) { p.DuplicateFile(); }},
      {QStringLiteral("&Edit"), "mnuDelete", QStringLiteral("&Delete file(s)"), QStringLiteral("Shift+Del"),
       [](P &p) { p.DeleteFile(); }},
      {QStringLiteral("&Folders"), "mnuNewDir", QStringLiteral("&New folder"), QStringLiteral("F8"),
       [](P &p) { p.NewFolder(); }},
      {QStringLiteral("&Folders"), "mnuDeleteDir", QStringLiteral("&Delete folder"), QStringLiteral("Shift+F8"),
       [](P &p) { p.DeleteFolder(); }},
      {QStringLiteral("&Folders"), "mnuRenameDir", QStringLiteral("&Rename folder"), QStringLiteral("Ctrl+F8"),
       [](P &p) { p.RenameFolder(); }},
      {QStringLiteral("&Folders"), "mnuDirInfo", QStringLiteral("Directory &info"), QStringLiteral("F9"),
       [m](P &p) { showPickerDirInfo(*m, p); }},
      {QStringLiteral("&Folders"), "mnuTodaysFolders", QStringLiteral("Toda&y's folders    ( Alt-Y )"), QString(),
       [m](P &p) { pickerTodaysFolders(*m, p); }},
      {QStringLiteral("&Folders"), "mnuFavourites", QStringLiteral("&Favourite locations"),
       QStringLiteral("Ctrl+Shift+F12"), [m](P &p) { pickerFavourites(*m, p); }},
      {QStringLiteral("&Folders"), "mnuSetShortTerm", QStringLiteral("&Set short term folder"),
       QStringLiteral("Ctrl+F11"), [m](P &p) { setShortTermFolder(*m, p); }},
      {QStringLiteral("&Folders"), "mnuGotoShortTerm", QStringLiteral("&Goto short term folder"),
       QStringLiteral("Ctrl+Shift+F11"), [m](P &p) { gotoShortTermFolder(*m, p); }},
      {QStringLiteral("&Misc"), "mnuExplorer", QStringLiteral("&Explorer"), QStringLiteral("Ctrl+Shift+F9"),
       [](P &p) { p.cmdExplorer->click(); }},
      {QStringLiteral("&Misc"), "mnuWallpaper", QStringLiteral("&Wallpaper"), QStringLiteral("F7"),
       [](P &) { Host::current().showWallpaper(); }},
      {QStringLiteral("&Misc"), "mnuMisc_Colours", QStringLiteral("&Background colour"),
       QStringLiteral("Ctrl+Shift+F8"), [](P &p) { p.ChooseBackColour(); }},
      {QStringLiteral("&Misc"), "mnuCentreOnScreen", QStringLiteral("&Centre on screen"),
       QStringLiteral("Ctrl+Shift+F2"), [](P &p) { p.CentreOnScreen(); }},
      {QStringLiteral("&Help"), "mnuHelp", QString(), QString(),
       [m](P &p) { ShowShelverBriefHelpWithoutFolder(*m, &p); }},
  };
  const auto tree = [](auto run) {
    return [run](P &p) {
      run(p);
      focusTree(p);
    };
  };
  o.onCreated = [m](P &p) {
    // The picker's own button opens the file manager's short form too.
    if (p.cmdDirInfo) {
      p.cmdDirInfo->disconnect();
      QObject::connect(p.cmdDirInfo, &QPushButton::clicked, &p, [m, &p] { showPickerDirInfo(*m, p); });
    }
    if (p.saveMode()) {
      // The name box of a save stands out in VH_Shelver's own tint.
      QPalette tint = p.txtFileName->palette();
      tint.setColor(QPalette::Base, QColor(248, 241, 241));
      p.txtFileName->setPalette(tint);
    }
    if (!p.iGridListBar) return;
    // The bar's colour: the side-bar colour (line 198) where line 832 gives
    // side bars the button colour, else grey; a row under the mouse light
    // with black text.
    const qint64 own = m->settings.number(198);
    const QColor bar = m->settings.number(832) == 1 && own > 0 ? colourFromValue(long(own)) : QColor(147, 148, 157);
    p.iGridListBar->setStyleSheet(QStringLiteral("QListWidget { background: %1; color: white; }"
                                                 "QListWidget::item:hover { background: rgb(255, 255, 247); color: black; }")
                                      .arg(bar.name()));
    // A picture above each caption.
    const QStyle::StandardPixmap pictures[] = {
        QStyle::SP_FileDialogDetailedView, QStyle::SP_FileIcon,         QStyle::SP_DialogSaveButton,
        QStyle::SP_DirOpenIcon,            QStyle::SP_DirLinkIcon,       QStyle::SP_FileDialogContentsView,
        QStyle::SP_DirHomeIcon,            QStyle::SP_ArrowDown,         QStyle::SP_DesktopIcon,
        QStyle::SP_FileDialogInfoView,     QStyle::SP_FileDialogListView, QStyle::SP_DirIcon,
        QStyle::SP_TitleBarMinButton,      QStyle::SP_DialogCloseButton};
    p.iGridListBar->viewport()->setCursor(SideBarHandCursor());
    p.iGridListBar->setViewMode(QListView::IconMode);
    p.iGridListBar->setFlow(QListView::TopToBottom);
    p.iGridListBar->setWrapping(false);
    p.iGridListBar->setMovement(QListView::Static);
    p.iGridListBar->setIconSize(QSize(24, 24));
    for (int i = 0; i < p.iGridListBar->count() && i < int(std::size(pictures)); ++i)
      p.iGridListBar->item(i)->setIcon(p.style()->standardIcon(pictures[i]));
  };
  const QString shortTerm = main.settings.text(line::ShortTermFolder);
  o.sideBar = {
      {QStringLiteral("Clipboard Viewer"), tree([](P &) { RunClipboardViewer(); }), {}},
      {QStringLiteral("Word Processor"), [](P &) { RunWordProcessor(QString()); }, {}},
      {QStringLiteral("Short term folder"), tree([m](P &p) { setShortTermFolder(*m, p); }), shortTerm},
      {QStringLiteral("Goto this folder"), tree([m](P &p) { gotoShortTermFolder(*m, p); }), shortTerm},
      {QStringLiteral("Favourite Locations"), [m](P &p) { pickerFavourites(*m, p); }, {}},
      {QStringLiteral("Small Explorer"), [](P &p) { RunSmallExplorerOnFolder(p.currentFolder()); }, {}},
      {QStringLiteral("My Documents"), tree([](P &p) { gotoUserFolder(p, UserFolder::Documents); }), {}},
      {QStringLiteral("Downloads folder"), tree([](P &p) { gotoUserFolder(p, UserFolder::Downloads); }), {}},
      {QStringLiteral("Desktop folder"), tree([](P &p) { gotoUserFolder(p, UserFolder::Desktop); }), {}},
      {QStringLiteral("Find Text"), [](P &p) { RunTextFinder(p.currentFolder()); }, {}},
      {QStringLiteral("Find Files"), [](P &p) { RunFileFinder(p.currentFolder()); }, {}},
      {QStringLiteral("Windows Explorer"), [](P &p) { ExploreFolder(p.currentFolder()); }, {}},
      {QStringLiteral("Show Desktop"), [](P &) { ToggleDesktop(); }, {}},
      {QStringLiteral("Exit this level"), [](P &p) { p.Cancel(); }, {}},
  };
  return o;
}

QString pickShelverFile(frmFileManager &main, const QString &title, const QString &pattern, const QString &start,
                         bool save) {
  // The current folder comes back as it was, whatever the picker visited.
  const QString here = QDir::currentPath();
  Host &h = Host::current();
  h.setValue(kDialogCaller, 0);
  const QString chosen = pickOneFile(&main, shelverPickerOptions(main), title, pattern, start, save);
  QDir::setCurrent(here);
  return chosen;
}

QString pickShelverFolder(frmFileManager &main, const QString &title, const QString &start) {
  Host::current().setValue(kFolderMode, 89);
  return pickShelverFile(main, title, QStringLiteral("*.*"), start, false);
}

DraftsForm shelverDraftsForm(frmFileManager &main) {
  DraftsForm form;
  form.explorerFolder = main.pathBoxFolder();
  frmFileManager *m = &main;
  form.pickFolder = [m](QWidget *, const QString &current) {
    return pickShelverFolder(*m, QStringLiteral("Specify backup folder for drafts"), current);
  };
  // A draft is looked at in the suite's text editor: the program's own text
  // window is the internal editor, of which one is open at a time, the one
  // the draft was saved from.
  form.viewDraft = [](const QString &path) {
    Host::current().setValue(QStringLiteral("CurrentFilePath"), path);
    RunTextEditor(path);
  };
  // A draft opens nowhere else: "&Edit draft" would only close the window.
  form.editDraft = false;
  return form;
}

void BrowseFilesFromTree(frmFileManager &main, int showMode, const QString &startFolder, const QString &title) {
  // The lister is one window: asked for again, the open one comes forward,
  // unless a modal window (the two-drive display) would keep it from
  // the user: that one then gets a lister of its own.
  if (main.browser_ && main.browser_->isVisible() && !(showMode == 1 && QApplication::activeModalWidget())) {
    main.browser_->raise();
    main.browser_->activateWindow();
    return;
  }
  Host &h = Host::current();
  h.setValue(QStringLiteral("PickerPattern"), QStringLiteral("*.*"));
  h.setValue(QStringLiteral("PickerTitle"), title);
  h.setValue(QStringLiteral("PickerPath"), QString());
  h.setValue(QStringLiteral("PickerSaveMode"), 0);
  // A bare drive ("C:") is no start folder.
  if (startFolder.size() > 2) h.setValue(kStartFolder, startFolder);
  h.setValue(kDialogCaller, 99);
  h.DialogResult = 0;
  if (showMode == 1) {
    const QString here = QDir::currentPath();
    frmGetFileFromTree::showModal(&main, shelverPickerOptions(main));
    h.setValue(kDialogCaller, 0);
    QDir::setCurrent(here);
    return;
  }
  // Shown beside the main window; it lives until its own close.
  auto *picker = new frmGetFileFromTree(&main, shelverPickerOptions(main));
  picker->setAttribute(Qt::WA_DeleteOnClose);
  h.setValue(kDialogCaller, 0);
  main.browser_ = picker;
  picker->show();
}

}  // namespace vh::shelver
