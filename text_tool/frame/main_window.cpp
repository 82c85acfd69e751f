#include "text_tool/frame/main_window.h"

#include <QStyle>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QSocketNotifier>
#include <QStatusBar>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "common/core/mini_texts.h"
#include "common/format_dialogs/alt_macro_window.h"
#include "common/platform/widgets/flow_layout.h"
#include "common/text_windows/clip_boxes_window.h"
#include "common/text_windows/appearance_window.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/core/backup_window.h"
#include "common/core/brief_help.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/command_availability.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/loaded_files_panel.h"
#include "common/file_dialogs/custom_programs_commands.h"
#include "common/file_dialogs/program_locations_window.h"
#include "common/core/mdi_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "text_tool/frame/workbench_lists.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

// --- The window ------------------------------------------------------------

frmMDIParent::frmMDIParent() {
  setObjectName(QStringLiteral("frmMDIParent"));
  setWindowTitle(QString::fromLatin1(kProgramTitle));
  setAcceptDrops(true);
  mdiArea = objectNamed(new QMdiArea(this), "mdiArea");
  mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdiArea);
  connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
    if (!sub) return;
    if (auto *w = qobject_cast<DocumentWindow *>(sub->widget())) {
      if (w->Tag >= 1 && w->Tag < GLOBAL.DocSlots.size() && GLOBAL.DocSlots[w->Tag].Free == 0) w->Form_Activate();
    }
  });
  buildMenus();
  buildToolBar();
  buildDockstrip();
  buildStatusBar();
  buildLoadedFilesPanel();
}

namespace {

int g_termPipe[2] = {-1, -1};

void onTerminate(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(g_termPipe[1], &byte, 1);
}

}  // namespace

void frmMDIParent::WatchForTermination() {
  if (terminationNotifier_ || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_termPipe) != 0) return;
  terminationNotifier_ = new QSocketNotifier(g_termPipe[0], QSocketNotifier::Read, this);
  connect(terminationNotifier_, &QSocketNotifier::activated, this, [this] {
    char byte;
    [[maybe_unused]] const auto got = ::read(g_termPipe[0], &byte, 1);
    SessionEnds();
  });
  std::signal(SIGTERM, onTerminate);
}

void frmMDIParent::SessionEnds() {
  // A box on screen is answered as Escape answers it.
  if (QPointer<QWidget> modal = QApplication::activeModalWidget()) {
    if (auto *dialog = qobject_cast<QDialog *>(modal.data()))
      dialog->reject();
    else
      modal->close();
    // A window that Escape leaves open (the text window, whose text may be
    // altered) closes as its Exit does, with its own question; kept open by
    // its user, it stops the session's end as a cancelled question stops
    // the program's exit, rather than having every box it shows answered.
    if (modal && modal->isVisible()) modal->close();
    if (modal && modal->isVisible()) return;
    QTimer::singleShot(50, this, [this] { SessionEnds(); });
    return;
  }
  // An open under way stops at its next step and closes the program then.
  GLOBAL.TerminationRequested = true;
  if (GLOBAL.loading()) return;
  GLOBAL.TerminationRequested = false;
  // A window not yet up (a box of the start was open) is closed once it is:
  // closed earlier, the start would show it again and the program run on.
  if (!isVisible()) {
    QTimer::singleShot(50, this, [this] { SessionEnds(); });
    return;
  }
  close();
}

frmMDIParent::~frmMDIParent() {
  if (terminationNotifier_) {
    std::signal(SIGTERM, SIG_DFL);
    delete terminationNotifier_;
    ::close(g_termPipe[0]);
    ::close(g_termPipe[1]);
    g_termPipe[0] = g_termPipe[1] = -1;
  }
  startClipboardWatch(false);
  // The document windows go before the table they refer to.
  for (QMdiSubWindow *sub : mdiArea->subWindowList()) delete sub;
}

QAction *frmMDIParent::addCommand(const char *name, const QString &caption, const QString &shortcut,
                                  std::function<void()> handler) {
  QAction *a = (buildingMenu_ ? buildingMenu_ : fileMenu)->addAction(caption);
  a->setObjectName(QLatin1String(name));
  if (!shortcut.isEmpty()) a->setShortcut(QKeySequence(shortcut));
  connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  commands_.push_back(a);
  return a;
}

void frmMDIParent::buildMenus() {
  fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
  fileMenu->setObjectName(QStringLiteral("mnuFile"));
  auto fw = [this](const char *command) { return [this, command] { forward(QLatin1String(command)); }; };
  addCommand("MenuFile_NewFile", QStringLiteral("Start a &new text"), QStringLiteral("Ctrl+N"),
             [this] { GLOBAL.StartNewText(); });
  addCommand("MenuFile_OpenFile", QStringLiteral("&Open a text / texts..."), QStringLiteral("Ctrl+O"),
             [this] { GLOBAL.LoadTextFiles(1); });
  addCommand("mnuFile_OpenInSameDir", QStringLiteral("Open file from sa&me directory    ( Ctrl-Shift-O )"), QString(),
             fw("mnuFile_OpenInSameDir"));
  addCommand("MenuFile_Recent", QStringLiteral("Re&cent files"), QStringLiteral("F5"), [this] { GLOBAL.OpenRecentFiles(); });
  addCommand("mnuFile_TopicalList", QStringLiteral("&Topical list of files"), QStringLiteral("F12"),
             [this] { ShowTopicalList(GLOBAL); });
  addCommand("mnuFile_AddToTopicalList", QStringLiteral("Add current file to topical list    ( Ctrl-Alt-A )"),
             QString(), [this] { AddActiveTextToTopicalList(GLOBAL); });
  addCommand("mnuFile_FilesForAutoLoad", QStringLiteral("&Your current text files"), QStringLiteral("Ctrl+Shift+F11"),
             [this] {
               if (ShowCurrentTextFiles) return ShowCurrentTextFiles();
               ShowOptionUnavailable();
             });
  // The list of loaded texts and the lister need no text: without one they
  // start from the current folder.
  addCommand("MenuFile_LoadedFiles", QStringLiteral("&Loaded files"), QStringLiteral("F8"), [this] {
    if (GLOBAL.activeDocument()) return forward(QStringLiteral("MenuFile_LoadedFiles"));
    GLOBAL.ShowLoadedTextsList();
    GLOBAL.FocusActiveText();
  });
  addCommand("MenuFile_DirList", QStringLiteral("&Directory lister"), QStringLiteral("F2"), [this] {
    if (GLOBAL.activeDocument()) return forward(QStringLiteral("MenuFile_DirList"));
    GLOBAL.ShowDirectoryLister(0, QDir::currentPath());
  });
  addCommand("MenuFile_Explore", QStringLiteral("Windows E&xplorer"), QStringLiteral("Ctrl+Shift+F9"),
             [this] { MenuFile_Explore_Click(); });
  fileMenu->addSeparator();
  addCommand("MenuFile_Save", QStringLiteral("&Save   ( Ctrl-F12 )"), QStringLiteral("Ctrl+S"), fw("MenuFile_Save"));
  addCommand("MenuFile_SaveAs", QStringLiteral("Save &as...   ( F10 )"), QString(), fw("MenuFile_SaveAs"));
  addCommand("MenuFile_SaveAll", QStringLiteral("Sa&ve all    ( Ctrl-Shift-S )"), QStringLiteral("Ctrl+F11"),
             fw("MenuFile_SaveAll"));
  addCommand("mnuFile_Append", QStringLiteral("App&end text to file    ( Ctrl-Shift-A )"), QString(),
             fw("mnuFile_Append"));
  addCommand("cmdDrafts", QStringLiteral("Save text as draft    ( Ctrl-Shift-D )"), QString(), fw("mnuFile_Drafts"));
  addCommand("mnuFile_QuickCopy", QStringLiteral("&Quick copy of text   ( Shift-F10 )"), QString(), [this] {
    if (ShowQuickCopy) return ShowQuickCopy();
    ShowOptionUnavailable();
  });
  addCommand("mnuFile_Backup", QStringLiteral("&Backup interval"), QString(), [this] {
    if (GLOBAL.activeDocument()) return forward(QStringLiteral("mnuFile_Backup"));
    frmBackup::showModal(this);
  });
  fileMenu->addSeparator();
  addCommand("MenuFile_Info", QStringLiteral("&Information on file"), QStringLiteral("Shift+F9"), fw("MenuFile_Info"));
  addCommand("mnuFile_FileText", QStringLiteral("Information on file and te&xt in memory"), QString(), [this] {
    if (ShowFileTextInfo) return ShowFileTextInfo();
    ShowOptionUnavailable();
  });
  addCommand("mnuFile_FavouriteLocations", QStringLiteral("&Favourite locations"), QStringLiteral("Ctrl+Shift+F12"),
             [this] { OpenFromFavouriteLocations(GLOBAL); });
  addCommand("mnuPrint", QStringLiteral("&Print text"), QStringLiteral("Ctrl+P"), fw("mnuPrint"));
  addCommand("mnuFile_AutoReload", QStringLiteral("Manage auto reloadin&g  ( Ctrl-Alt-F9 )"), QString(),
             [this] {
               if (ShowAutoReloadWindow) return ShowAutoReloadWindow();
               ShowOptionUnavailable();
             });
  fileMenu->addSeparator();
  addCommand("mnuFile_SaveAlteredAndExit", QStringLiteral("Save altered files and exi&t"), QString(), [this] {
    if (SaveAlteredAndExit) return SaveAlteredAndExit();
    ShowOptionUnavailable();
  });
  addCommand("MenuFile_Exit", QStringLiteral("E&xit program   ( Alt-F4 )"), QString(), [this] { close(); });

  // The menus whose items act on the active text: each reaches the
  // document window's command of its name (its "_Clack" member); a text
  // window without that command says the option is not available.
  struct Forwarded {
    const char *name, *caption, *shortcut, *member;
  };
  auto forwardedMenu = [this](const QString &title, const char *objectName, std::initializer_list<Forwarded> items) {
    QMenu *menu = menuBar()->addMenu(title);
    menu->setObjectName(QLatin1String(objectName));
    buildingMenu_ = menu;
    for (const Forwarded &item : items) {
      const char *member = item.member ? item.member : item.name;
      forwarded_ << addCommand(item.name, QString::fromUtf8(item.caption), QLatin1String(item.shortcut),
                               [this, member] { forward(QLatin1String(member)); });
    }
    return menu;
  };
  editMenu = forwardedMenu(QStringLiteral("&Edit"), "mnuEdit", {
      {"mnuStoreToBuff", "St&ore in buffer", "F4", nullptr},
      {"mnuBlkBuff", "&Block buffers   ( Alt-F12 )", "", nullptr},
      {"mnuUndoBuff", "U&ndo buffers   ( Alt-F11 )", "", nullptr},
      {"mnuEdit_Undo", "&Undo change   ( Ctrl-Z )", "", nullptr},
      {"mnuEdit_Redo", "&Redo   ( Ctrl-Shift-Z )", "", nullptr},
      {"mnuQuickUndelete", "&Quick Undelete    ( Ctrl-Alt-Z )", "", nullptr},
      {"MenuEdit_Copy", "&Copy   ( Ctrl-C )", "", nullptr},
      {"mnuEdit_Text_to_HTML", "Copy to HMTL code   ( Ctrl-B )", "", nullptr},
      {"MenuEdit_Cut", "Cu&t   ( Ctrl-X )", "", nullptr},
      {"MenuEdit_Paste", "&Paste   ( Ctrl-V )", "", nullptr},
      {"mnuEdit_ViewAndPaste", "&View and paste   ( Ctrl-Alt-V )", "", nullptr},
      {"MenuEdit_Delete", "&Delete   ( Delete )", "", nullptr},
      {"MenuEdit_SelectAll", "&Select all", "Ctrl+A", nullptr},
      {"mnuEdit_QuickClip", "&Topical notes", "Ctrl+Ins", nullptr},
      {"mnuEdit_ViewClipboard", "Cumulative cl&ipboard", "Ctrl+Y", nullptr},
      {"MenuEdit_Find", "F&ind string in text", "Ctrl+F", nullptr},
      {"mnuEdit_FastFind", "Fast find of strin&gs   ( Ctrl-Shift-F )", "", nullptr},
      {"MenuEdit_Replace", "&Replace string in text", "Ctrl+R", nullptr},
      {"MenuEdit_AutoReplace", "A&uto replace strings   ( Ctrl-Alt-R )", "", nullptr},
      {"mnuEdit_AutoFind", "Auto find string   ( Ctrl-Alt-F )", "", nullptr},
      {"MenuEdit_Locate", "&Locate string in text", "Ctrl+L", nullptr},
      {"MenuEdit_NextLocate", "Locate ne&xt find   ( Alt-N )", "", nullptr},
      {"MenuEdit_Align", "&Align paragraph    ( Ctrl-2 )", "", nullptr},
      {"MenuEdit_Elements", "St&yle elements    ( Ctrl-3 )", "", nullptr},
      {"mnuEdit_TextBoxFont", "Font for text boxes", "", nullptr},
  });
  viewMenu = forwardedMenu(QStringLiteral("&View"), "mnuView", {
      {"mnuView_ToCTree", "Make &Table of Contents", "Ctrl+F7", nullptr},
      {"mnuMerge_Layers", "Displa&y Layered Numbering   ( Ctrl-Alt-F7 )", "", nullptr},
      {"mnuView_EnterToCMarker", "Enter ToC &marker", "", "mnuView_EnterTocMarker"},
      {"mnuView_MarkSection", "Select a se&ction   ( Alt-Y )", "", nullptr},
      {"mnuStr_FirstLastLines", "G&ather headings", "Ctrl+F2", nullptr},
      {"mnuView_FindToC", "&Find next ToC marker   ( Alt-K )", "", nullptr},
      {"mnuView_HoldPosition", "&Hold locations in text", "Ctrl+H", nullptr},
      {"mnuStructure_FirstLines", "List of first lines    ( Ctrl-Alt-L )", "", nullptr},
      {"mnuView_GotoLine", "Goto line in te&xt  ( Alt-G )", "", nullptr},
      {"mnuView_MiniTextFiles", "Mi&ni text files", "Alt+Backspace", nullptr},
      {"mnuInsert_Ctrl_G", "&Action for (Shift-)Ctrl-G", "", nullptr},
      {"mnuView_SpecifyMarkers", "Specify c&omment string", "", nullptr},
      {"mnuInsert_CtrlRet", "&Strings for Ctrl,Alt+Return", "", nullptr},
      {"mnuView_RTF2HTML", "Convert RTF to HTML    ( Ctrl-Shift+H)", "", nullptr},
      {"mnuView_HTMLHighlight", "Hightlight HTM&L tags", "", nullptr},
      {"mnuView_RemoveColouring", "Remo&ve highlighting", "", nullptr},
      {"mnuView_FlipColours", "Flip colo&urs    ( Ctrl-Alt-U )", "", nullptr},
      {"mnuView_ToggleOutline", "O&utline of text structure    ( Alt-F7 )", "", nullptr},
      {"mnuInsert_PointOfExit", "Insert \"Editing stopped here\"", "Ctrl+F1", nullptr},
      {"mnuInsert_FindPointOfExit", "Find \"Editing stopped here\"", "Ctrl+Shift+F1", nullptr},
  });
  buildingMenu_ = viewMenu;
  addCommand("mnuAppearance", QStringLiteral("Appearance    ( Shift-Alt-A )"), QString(),
             [this] { mnuAppearance_Click(); });
  addCommand("mnuView_Dockstrip", QStringLiteral("S&how dockstrip   ( Ctrl-Shift-S )"), QString(),
             [this] { cmdToggleDockstrip_Click(); });
  formatMenu = forwardedMenu(QStringLiteral("F&ormat"), "mnuFormat", {
      {"mnuFormat_AutoCorrect", "A&uto correction", "", nullptr},
      {"mnuFormat_SetTabs", "Set tab &value", "Ctrl+T", nullptr},
      {"mnuEdit_AllFonts", "All available fonts    ( Ctrl-0 )", "", nullptr},
      {"mnuFormat_Font", "&Font for text   ( Ctrl-1 )", "", nullptr},
      {"mnuInsert_DefaultFont", "Set defau&lt font", "", nullptr},
      {"mnuFormat_Indent", "&Indent paragraph     ( Ctrl-7 )", "", nullptr},
      {"mnuFormat_BkColor", "&Background colour...", "", nullptr},
      {"mnuFormat_ForeColor", "Foreground &colour...", "", nullptr},
      {"mnuFormat_RedMarking", "Red mar&king, etc.    ( Ctrl-Shift-M )", "", nullptr},
      {"mnuFormat_InsDate", "Insert d&ate and/or time", "Ctrl+D", nullptr},
      {"mnuFormat_Numbers", "&Numbering in text   ( Ctrl-Shift-N )", "", nullptr},
      {"mnuFormat_ConvertText", "Convert place&holders", "", nullptr},
      {"mnuFormat_Capitalise", "Capitalise te&xt", "", nullptr},
      {"mnuFormat_Cleanup", "Clean&up text", "", nullptr},
      {"mnuFormat_GetCustFont", "&Get custom/default font", "", nullptr},
      {"mnuFormat_CustFont", "C&ustom font", "F6", nullptr},
      {"mnuFormat_Symbol", "C&haracter from font", "Shift+F6", nullptr},
      {"mnuInsert_FromSymbolTables", "&Unicode table", "Ctrl+U", nullptr},
      {"mnuFormat_SortSelection", "S&ort lines / paragraphs   ( Ctrl-Alt-S )", "", nullptr},
  });
  buildingMenu_ = formatMenu;
  addCommand("mnuFormat_TrackChanges", QStringLiteral("Trac&k changes in text   ( Ctrl-Alt-C )"), QString(), [this] {
    if (ShowTrackChangesWindow) ShowTrackChangesWindow();
    else ShowOptionUnavailable();
  });
  addCommand("mnuFormat_Roster", QStringLiteral("Load li&st processor"), QString(),
             [] { RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Roster"))); });
  macroMenu = forwardedMenu(QStringLiteral("Mac&ro"), "mnuMacro", {
      {"mnuFormat_Macro", "Macro function    ( Alt-F2; Alt-D )", "Alt+F2", nullptr},
      {"mnuMacro_Macros", "Edit text &macros", "Ctrl+F5", nullptr},
      {"mnuMacro_SmallStr", "&Small strings list   ( Ctrl-9 )", "", nullptr},
      {"mnuMacro_TxtArr", "Te&xt array   ( Alt-F5 )", "", nullptr},
      {"mnuMacro_ArrFile", "&Array file", "", nullptr},
      {"mnuMacro_Template", "Load a tem&plate   ( Alt-F8 )", "", nullptr},
      {"mnuMacro_WordList", "Item to/from &word list", "Ctrl+K", nullptr},
      // Alt+F1 in a text is the topical notes' key, so the item names no key.
      {"mnuMacro_CodeCheck", "Chec&k text for codes", "", nullptr},
      {"mnuMisc_CollectRefs", "Co&llect references", "", nullptr},
      {"mnuMisc_ReplaceSections", "&Replace sections    ( Alt-Shift-R )", "", nullptr},
      {"mnuPlainToSmartQuotes", "Plain to smart &quotes    ( Alt-Q )", "", nullptr},
  });
  buildingMenu_ = macroMenu;
  addCommand("mnuMacro_AltMacro", QStringLiteral("Alt ma&cro list"), QString(), [this] {
    frmAltMacro::showModal(this);
    GLOBAL.FocusActiveText();
  });

  windowMenu = menuBar()->addMenu(QStringLiteral("&Window"));
  windowMenu->setObjectName(QStringLiteral("mnuWindow"));
  buildingMenu_ = windowMenu;
  addCommand("mnuWindow_ShowLoadedFiles", QStringLiteral("Show loaded te&xts"), QStringLiteral("Ctrl+F9"), [this] {
    WorkbenchSettings &s = GLOBAL.settings;
    s.set(line::LoadedFilesPanelShown, s.number(line::LoadedFilesPanelShown) == 1 ? 0 : 1);
    ArrangeLoadedFilesPanel();
    GLOBAL.ListLoadedDocuments();
    if (DocumentWindow *w = GLOBAL.activeDocument()) w->rtfRichTextBox1->setFocus();
  });
  addCommand("mnuWindow_ScreenSize", QStringLiteral("Program window si&ze"), QStringLiteral("Ctrl+Shift+F2"), [this] {
    ApplyScreenSizeChoice(this);
    GLOBAL.FocusActiveText();
  });
  for (const Forwarded &item : std::initializer_list<Forwarded>{
           {"mnuLeftMargin", "Set left &margin", "Ctrl+Shift+F5", nullptr},
           {"mnuZoomIn", "Zoom &in    ( Ctrl+NumPlus )", "", nullptr},
           {"mnuZoomOut", "Zoom &out    ( Ctrl+NumMinus )", "", nullptr},
           {"MenuWindow_Cascade", "&Cascade", "Shift+F12", nullptr},
           {"MenuWindow_TileHorizontal", "Tile &horizontal", "", nullptr},
           {"MenuWindow_TileVertical", "Tile &vertical", "", nullptr},
           {"MenuWindow_NextWindow", "&Next window", "Ctrl+F6", nullptr},
           {"MenuWindow_PrevWindow", "&Previous window", "Ctrl+Shift+F6", nullptr}}) {
    const char *member = item.name;
    forwarded_ << addCommand(item.name, QString::fromUtf8(item.caption), QLatin1String(item.shortcut),
                             [this, member] { forward(QLatin1String(member)); });
  }

  // The tools act on the active text, each through its document window.
  toolsMenu = forwardedMenu(QStringLiteral("&Tools"), "mnuTools", {
      {"MenuTools_Tagging", "&Interactive tagging", "Ctrl+F3", nullptr},
      {"MenuTools_Tagging2", "&Automatic tagging", "Ctrl+Shift+F3", nullptr},
      {"MenuTools_WhiteSpace", "Delete &excess spaces/line breaks", "", nullptr},
      {"MenuTools_Punctuation", "Re&move punctuation", "", nullptr},
      {"MenuTools_Clustering", "&Lexical clustering", "Shift+F3", nullptr},
      {"MenuTools_Normalise", "&Normalise text", "Shift+F8", nullptr},
      {"MenuTools_Collate", "&Collate texts", "Ctrl+Shift+F4", nullptr},
      {"MenuTools_KeyWords", "&Gather keywords   ( Ctrl-Shift-K )", "", nullptr},
      {"MenuTools_WordList", "Ma&ke word list    ( Ctrl-Shift-W )", "", nullptr},
      {"MenuTools_InsertText", "Insert te&xt...   ( Alt-Z )", "Shift+F5", nullptr},
      {"MenuTools_TextStats", "Text &statistics    ( Ctrl-Alt-F8 )", "", nullptr},
      {"mnuDatabase_TxtDb", "Load te&xt database", "Ctrl+Shift+F8", nullptr},
      {"MenuTools_Calendar", "Calen&dar   ( Alt-F9 )", "", nullptr},
      {"MenuTools_CalcOptions", "Calc&ulation options   ( Ctrl-Shift-5 )", "", nullptr},
      {"MenuTools_WordCount", "Count &words    ( Ctrl-Shift-W )", "", nullptr},
      {"mnuEdit_WordList", "&Held word list", "", nullptr},
      {"mnuEdit_SortLines", "S&orted list of selected lines", "", nullptr},
  });
  buildingMenu_ = toolsMenu;
  addCommand("MenuTools_Browser", QStringLiteral("Internet &browser    ( Alt-B )"), QString(), [this] {
    RunSuiteProgram(GLOBAL.settings.text(line::BrowserProgram), QString());
  });
  // The shared lists of programs and websites; they need no text.
  miscMenu = forwardedMenu(QStringLiteral("Misce&llaneous"), "mnuMisc", {
      {"MenuMisc_Help", "View &help text", "", nullptr},
      {"mnuSpellChecker", "Spe&ll checker", "Ctrl+Shift+F7", nullptr},
      {"mnuMacro_QuickClip", "T&opical Notes    ( Ctrl-Backspace )", "", nullptr},
  });
  buildingMenu_ = miscMenu;
  // The text's "your program" command is the program's window, whatever
  // text is active.
  forwarded_ << addCommand("MenuMisc_Myprog", QStringLiteral("&Your program"), QStringLiteral("F9"), [this] {
    if (GLOBAL.activeDocument()) SetYourProgramFromList(0);
  });
  addCommand("mnuMisc_WebSites", QStringLiteral("List of &websites"), QStringLiteral("Ctrl+W"),
             [] { Host::current().showWebsiteList(); });
  // From the main menu the panel stands beside the texts; the other
  // windows open it modally through the host.
  addCommand("mnuCustomPrograms", QStringLiteral("&Set of custom programs    ( Alt-F10 )"), QStringLiteral("Alt+F10"),
             [this] { ShowCustomProgramsPanel(this, CustomProgramsForm::TextTool, true); });
  addCommand("mnuLocations", QStringLiteral("Location for O&ffice programs"), QString(),
             [this] { ShowProgramLocationsWindow(this); });
  addCommand("mnuMisc_EmailProgram", QStringLiteral("&Email program"), QStringLiteral("Ctrl+E"), [this] {
    if (ShowEmailProgram) return ShowEmailProgram();
    ShowOptionUnavailable();
  });
  addCommand("mnuMisc_Wallpaper", QStringLiteral("Wall&paper"), QStringLiteral("F7"), [this] {
    Host::current().showWallpaper();
    GLOBAL.FocusActiveText();
  });
  addCommand("mnuMisc_UserSettings", QStringLiteral("&User settings"), QStringLiteral("F3"), [this] {
    if (ShowSettingsWindow) ShowSettingsWindow();
    else ShowOptionUnavailable();
    GLOBAL.FocusActiveText();
  });
  addCommand("mnuSnipwatch", QStringLiteral("Clipboard &viewer"), QStringLiteral("Shift+F2"), [this] {
    // An open clip window is closed first (asking about altered boxes) and
    // opened anew.
    frmWinClips::showWindow(this);
    GLOBAL.FocusActiveText();
  });
  addCommand("MenuMisc_MoreCommands", QStringLiteral("&More commands    ( Alt-M )"), QString(), [] {});
  // The brief help stands beside the help text, as the menu has always
  // shown it; it needs no text, so it is not among the greyed commands.
  QAction *briefHelp =
      addCommand("mnuBriefHelp", QStringLiteral("Br&ief help    ( Alt-H )"), QString(), [this] { ShowBriefHelp(); });
  miscMenu->insertAction(action(QStringLiteral("mnuSpellChecker")), briefHelp);
  // Alt+H is the text's key, so it also works with no text open.
  auto *briefHelpKey = new QAction(this);
  briefHelpKey->setObjectName(QStringLiteral("mnuBriefHelpKey"));
  briefHelpKey->setShortcut(QKeySequence(QStringLiteral("Alt+H")));
  connect(briefHelpKey, &QAction::triggered, this, [this] { ShowBriefHelp(); });
  addAction(briefHelpKey);
  auto *switchFocus = new QAction(this);
  switchFocus->setObjectName(QStringLiteral("mnuSwitchFocus"));
  switchFocus->setShortcut(QKeySequence(QStringLiteral("Alt+X")));
  connect(switchFocus, &QAction::triggered, this, [this] { mnuSwitchFocus_Click(); });
  addAction(switchFocus);
  commands_.push_back(switchFocus);
  // Two items of the bar itself switch the tool bar and the side bar.
  buildingMenu_ = nullptr;
  for (const auto &[name, caption] : {std::pair{"mnuToolbar", "Toolbar"}, std::pair{"mnuDockstrip", "Dock&strip"}}) {
    QAction *a = menuBar()->addAction(QLatin1String(caption));
    a->setObjectName(QLatin1String(name));
    commands_.push_back(a);
  }
  connect(action(QStringLiteral("mnuToolbar")), &QAction::triggered, this, [this] { ToggleToolbar(); });
  connect(action(QStringLiteral("mnuDockstrip")), &QAction::triggered, this, [this] { cmdToggleDockstrip_Click(); });
  buildingMenu_ = nullptr;

  // Commands that act on the active text are greyed while no text is open;
  // the others work without one.
  availability_ = new CommandAvailability(this);
  QList<QAction *> needText;
  for (const char *name : {"mnuFile_OpenInSameDir", "mnuFile_AddToTopicalList", "MenuFile_Save", "MenuFile_SaveAs",
                           "MenuFile_SaveAll", "mnuFile_Append", "cmdDrafts", "MenuFile_Info", "mnuPrint"})
    needText << action(QLatin1String(name));
  needText << forwarded_;
  availability_->require([this] { return GLOBAL.activeDocument() != nullptr; }, needText);
  availability_->watch(menuBar());
}

void frmMDIParent::RefreshCommands() {
  if (availability_) availability_->refresh();
}

void frmMDIParent::buildToolBar() {
  picToolbar = new QToolBar(QStringLiteral("Toolbar"), this);
  picToolbar->setObjectName(QStringLiteral("picToolbar"));
  picToolbar->setMovable(false);
  // A tool bar hides what its one line cannot hold behind its arrow; the
  // buttons wrap onto further lines instead, in their order.
  picToolbarLines = objectNamed(new QWidget(picToolbar), "picToolbarLines");
  auto *lines = new FlowLayout(picToolbarLines, 4);
  lines->setContentsMargins(0, 0, 0, 0);
  // The path of the active text, last, reaches the bar's right edge.
  lines->setLastFillsRow(true);
  picToolbarLines->installEventFilter(this);
  txtThisFileName = objectNamed(new QLineEdit(picToolbarLines), "txtThisFileName");
  txtThisFileName->setReadOnly(true);
  cboFontCombo = objectNamed(new QComboBox(picToolbarLines), "cboFontCombo");
  cboSizeCombo = objectNamed(new QComboBox(picToolbarLines), "cboSizeCombo");
  txtBlitzFind = objectNamed(new QLineEdit(picToolbarLines), "txtBlitzFind");
  auto addButton = [this, lines](QAction *a) {
    auto *button = new QToolButton(picToolbarLines);
    button->setObjectName(a->objectName());
    button->setDefaultAction(a);
    lines->addWidget(button);
  };
  // Each button does what its menu item does.
  struct Button {
    const char *name, *tip, *command;
  };
  for (const Button &b : {Button{"cmdExit", "Exit program", nullptr}, Button{"cmdSaveAll", "Save all", "MenuFile_SaveAll"},
                          Button{"cmdShowTree", "Table of contents", "mnuView_ToCTree"},
                          Button{"cmdDateTime", "Date and time", "mnuFormat_InsDate"},
                          Button{"cmdLocate", "Locate string", "MenuEdit_Locate"},
                          Button{"cmdFind", "Find string", "MenuEdit_Find"}, Button{"cmdCopy", "Copy", "MenuEdit_Copy"},
                          Button{"cmdCut", "Cut", "MenuEdit_Cut"}, Button{"cmdPaste", "Paste", "MenuEdit_Paste"},
                          Button{"cmdFont", "Font", "mnuFormat_Font"}, Button{"cmdWordList", "Word list", "mnuMacro_WordList"},
                          Button{"cmdYourProgram", "Your program", "MenuMisc_Myprog"},
                          Button{"cmdFavouriteLocations", "Favourite locations", "mnuFile_FavouriteLocations"},
                          Button{"cmdTopicalList", "Topical list", "mnuFile_TopicalList"},
                          Button{"cmdQuickClip", "Topical notes", "mnuMacro_QuickClip"}}) {
    QAction *a = new QAction(QLatin1String(b.tip), picToolbar);
    a->setObjectName(QLatin1String(b.name));
    addButton(a);
    a->setToolTip(QLatin1String(b.tip));
    const char *command = b.command;
    connect(a, &QAction::triggered, this, [this, command] {
      if (command) runCommand(QLatin1String(command));
      else close();
    });
    commands_.push_back(a);
  }
  auto *gap = new QFrame(picToolbarLines);
  gap->setFrameShape(QFrame::VLine);
  gap->setFrameShadow(QFrame::Sunken);
  lines->addWidget(gap);
  lines->addWidget(cboFontCombo);
  lines->addWidget(cboSizeCombo);
  lines->addWidget(txtBlitzFind);
  QAction *blitz = new QAction(QStringLiteral("Quick find"), picToolbar);
  blitz->setObjectName(QStringLiteral("cmdBlitz"));
  addButton(blitz);
  connect(blitz, &QAction::triggered, this, [this] { RunQuickFind(); });
  commands_.push_back(blitz);
  connect(txtBlitzFind, &QLineEdit::returnPressed, this, [this] { RunQuickFind(); });
  lines->addWidget(txtThisFileName);
  picToolbar->addWidget(picToolbarLines);
  // A choice in the font boxes goes to the active text's selection.
  auto leadingSize = [](const QString &text) { return int(leadingNumber(text.trimmed())); };
  connect(cboFontCombo, &QComboBox::activated, this, [this, leadingSize] {
    DocumentWindow *w = GLOBAL.activeDocument();
    if (!w) return;
    w->rtfRichTextBox1->setFontName(cboFontCombo->currentText());
    if (const int size = leadingSize(cboSizeCombo->currentText()); size > 0) w->rtfRichTextBox1->setFontSize(size);
    w->rtfRichTextBox1->setFocus();
  });
  connect(cboSizeCombo, &QComboBox::activated, this, [this, leadingSize] {
    DocumentWindow *w = GLOBAL.activeDocument();
    if (!w) return;
    if (const int size = leadingSize(cboSizeCombo->currentText()); size > 0) w->rtfRichTextBox1->setFontSize(size);
    w->rtfRichTextBox1->setFocus();
  });
  addToolBar(Qt::TopToolBarArea, picToolbar);
  picToolbar->hide();
}

void frmMDIParent::buildDockstrip() {
  picDockstrip = objectNamed(new QDockWidget(QStringLiteral("Dockstrip"), this), "picDockstrip");
  picDockstrip->setFeatures(QDockWidget::NoDockWidgetFeatures);
  iGrid1 = objectNamed(new QListWidget(picDockstrip), "iGrid1");
  for (const char *caption : {"New file", "Open file(s)", "Save text", "Save text as...", "Show file info", "Loaded files",
                              "Recent files", "Current files", "Topical list", "Load Seeker", "Show directory", "Explorer",
                              "Browser", "Clipboard", "Settings", "Print text", "Show Desktop", "Exit program"})
    iGrid1->addItem(QLatin1String(caption));
  iGrid1->setCursor(SideBarHandCursor());
  // A click, or Space or Enter on the current row, runs the row.
  connect(iGrid1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { RunDockstripCommand(iGrid1->row(item) + 1); });
  connect(iGrid1, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { RunDockstripCommand(iGrid1->row(item) + 1); });
  // Space runs the current row as Enter does; Ctrl+Alt+S goes back to the
  // text, as Alt+X does.
  iGrid1->installEventFilter(this);
  picDockstrip->setWidget(iGrid1);
  addDockWidget(Qt::LeftDockWidgetArea, picDockstrip);
  picDockstrip->hide();
}

void frmMDIParent::RunDockstripCommand(int row) {
  static const char *const kCommands[] = {"MenuFile_NewFile", "MenuFile_OpenFile", "MenuFile_Save", "MenuFile_SaveAs",
                                          "MenuFile_Info", "MenuFile_LoadedFiles", "MenuFile_Recent",
                                          "mnuFile_FilesForAutoLoad", "mnuFile_TopicalList", nullptr, "MenuFile_DirList"};
  if (row >= 1 && row <= int(std::size(kCommands)) && kCommands[row - 1]) {
    runCommand(QLatin1String(kCommands[row - 1]));
    return;
  }
  switch (row) {
    case 10: RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Seeker"))); break;
    case 12: MenuFile_Explore_Click(); break;
    case 13: RunSuiteProgram(GLOBAL.settings.text(line::BrowserFromWebList)); break;
    case 14: RunClipboardViewer(); break;
    case 15: runCommand(QStringLiteral("mnuMisc_UserSettings")); break;
    case 16: runCommand(QStringLiteral("mnuPrint")); break;
    case 17: ToggleDesktop(); break;
    case 18: close(); break;
    default: break;
  }
}

void frmMDIParent::RunQuickFind() {
  GLOBAL.settings.set(line::QuickFindText, txtBlitzFind->text());
  forward(QStringLiteral("BlitzFind"));
}

void frmMDIParent::ToggleToolbar() {
  WorkbenchSettings &s = GLOBAL.settings;
  s.set(line::ToolbarShown, s.number(line::ToolbarShown) == 1 ? 0 : 1);
  picToolbar->setVisible(s.number(line::ToolbarShown) == 1);
}

void frmMDIParent::cmdToggleDockstrip_Click() {
  WorkbenchSettings &s = GLOBAL.settings;
  s.set(line::SideBarShown, s.number(line::SideBarShown) == 1 ? 0 : 1);
  ShowDockstrip();
}

void frmMDIParent::buildStatusBar() {
  QStatusBar *bar = statusBar();
  bar->setObjectName(QStringLiteral("staStatusBar1"));
  prgLoading = objectNamed(new QProgressBar(bar), "prgLoading");
  prgLoading->setTextVisible(true);
  prgLoading->setMinimumWidth(320);
  bar->addPermanentWidget(prgLoading, 3);
  prgLoading->hide();
  for (const char *key : {"drive", "line", "time", "date", "altered"}) {
    auto *p = new StatusPanel(bar);
    p->setObjectName(QLatin1String(key));
    panels_.insert(QLatin1String(key), p);
    bar->addPermanentWidget(p, QLatin1String(key) == QLatin1String("drive") ? 4 : 1);
  }
  // The time and date panels follow the clock in the system's forms.
  auto *clock = new QTimer(this);
  const auto tick = [this] {
    const QDateTime now = QDateTime::currentDateTime();
    panels_.value(QStringLiteral("time"))->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
    panels_.value(QStringLiteral("date"))->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
  };
  connect(clock, &QTimer::timeout, this, tick);
  clock->start(1000);
  tick();
}

void frmMDIParent::buildLoadedFilesPanel() {
  // The suite's loaded-documents panel; it also holds the hidden text
  // control the conversions use.
  picLoadedFiles = new LoadedFilesPanel(this);
  lvLoadedFiles = picLoadedFiles->lvLoadedFiles;
  TXTextControl1 = objectNamed(new TextControl(picLoadedFiles), "TXTextControl1");
  TXTextControl1->hide();
  picLoadedFiles->onSwitchTo = [this](int slot) {
    if (DocumentWindow *w = GLOBAL.windowOfSlot(slot)) {
      showDocument(w);
      w->rtfRichTextBox1->setFocus();
    }
  };
  picLoadedFiles->onFileInformation = [this](int slot) {
    if (DocumentWindow *w = GLOBAL.windowOfSlot(slot)) {
      showDocument(w);
      forward(QStringLiteral("MenuFile_Info"));
    }
  };
  picLoadedFiles->onSwitchFocus = [this] {
    if (DocumentWindow *w = GLOBAL.activeDocument()) w->rtfRichTextBox1->setFocus();
  };
}

// --- Documents -------------------------------------------------------------

DocumentWindow *frmMDIParent::activeDocument() const {
  QMdiSubWindow *sub = mdiArea->activeSubWindow();
  if (!sub) sub = mdiArea->currentSubWindow();
  return sub ? qobject_cast<DocumentWindow *>(sub->widget()) : nullptr;
}

QMdiSubWindow *frmMDIParent::subWindowOf(const DocumentWindow *window) const {
  return subWindowHolding(mdiArea, window);
}

void frmMDIParent::showDocument(DocumentWindow *window) {
  if (!window) return;
  // A document window shows its frame, as it does on Windows; Qt's area
  // also mishandles maximised windows added while it is hidden.
  if (!isVisible() && Host::current().HandOverFlag == 0) show();
  QMdiSubWindow *sub = subWindowOf(window);
  if (!sub) {
    sub = mdiArea->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A document shows a document's picture, not the toolkit's mark.
    sub->setWindowIcon(style()->standardIcon(QStyle::SP_FileIcon));
    // Ctrl+W is "List of websites" of the menu bar here.
    keepMenuKeysFromChildWindowMenu(sub, commands_);
    connect(window, &QWidget::windowTitleChanged, this, [this] { GLOBAL.ListLoadedDocuments(); });
    // The area restores the text behind a newly maximised one to this size:
    // left at the toolkit's small default, a long text behind would be laid
    // out anew a few characters wide, which can take minutes.
    sub->resize(mdiArea->viewport()->size());
  }
  sub->showMaximized();
  const bool wasActive = mdiArea->activeSubWindow() == sub;
  mdiArea->setActiveSubWindow(sub);
  // Without an active frame the area activates nothing; the window's own
  // activation steps still run.
  if (!wasActive && mdiArea->activeSubWindow() != sub) window->Form_Activate();
}

bool frmMDIParent::closeDocument(DocumentWindow *window) {
  QMdiSubWindow *sub = subWindowOf(window);
  if (!sub) return true;
  return sub->close();
}

bool frmMDIParent::runCommand(const QString &name) {
  QAction *a = action(name);
  if (!a) return false;
  a->trigger();
  return true;
}

QAction *frmMDIParent::action(const QString &name) const {
  for (QAction *a : commands_)
    if (a->objectName() == name) return a;
  return nullptr;
}

void frmMDIParent::forward(const QString &command) {
  DocumentWindow *w = GLOBAL.activeDocument();
  if (!w) return;  // no text: the command does nothing
  if (!w->runCommand(command)) ShowOptionUnavailable();
}

void frmMDIParent::MenuFile_Explore_Click() {
  const DocumentWindow *w = GLOBAL.activeDocument();
  const QString folder = w ? folderOf(w->Caption()) : QString();
  ExploreFolder(FolderOrCurrentDir(folder), this);
}

void frmMDIParent::mnuSwitchFocus_Click() {
  if (iGrid1->hasFocus()) {
    GLOBAL.FocusActiveText();
    return;
  }
  if (!picDockstrip->isVisible()) cmdToggleDockstrip_Click();
  iGrid1->setFocus();
  if (iGrid1->currentRow() < 0) iGrid1->setCurrentRow(0);
}

void frmMDIParent::ShowBriefHelp() {
  BriefHelpCommands commands;
  commands.browser = [this] { RunSuiteProgram(GLOBAL.settings.text(line::BrowserProgram)); };
  // The window's own menu and buttons reach the program's windows, as the
  // main menu does.
  commands.topicalList = [this] { ShowTopicalList(GLOBAL); };
  commands.yourProgram = [] { SetYourProgramFromList(0); };
  commands.fullHelp = [] { ShowHelpTree(); };
  commands.settings = [this] {
    if (ShowSettingsWindow) ShowSettingsWindow();
    else ShowOptionUnavailable();
  };
  const int entry = vh::ShowBriefHelp(commands, this);
  if (entry >= 0) RunBriefHelpAction(entry);
  GLOBAL.FocusActiveText();
}

void frmMDIParent::RunBriefHelpAction(int entry) {
  switch (entry) {
    case 0:
      RunSuiteProgram(GLOBAL.settings.text(line::BrowserProgram));
      break;
    case 1:
      Host::current().showWebsiteList();
      break;
    case 2:
      frmDateType::showModal(this);
      break;
    case 3:
      Host::current().showTopicalNotes();
      break;
    case 4:
      Host::current().runSmallExplorer(QString());
      break;
    case 5:
      ToggleDesktop();
      break;
    case 6:
      MenuFile_Explore_Click();
      break;
    case 7:
      OpenWebmail();
      break;
    default:
      break;
  }
}

void frmMDIParent::ArrangeLoadedFilesPanel() { picLoadedFiles->ArrangeLoadedFilesPanel(); }

void frmMDIParent::SizeLoadedFilesList() {
  if (picLoadedFiles->isVisible()) picLoadedFiles->SizeLoadedFilesList();
}

void frmMDIParent::ApplyLoadedFilesFont() { picLoadedFiles->ApplyLoadedFilesFont(); }

void frmMDIParent::mnuAppearance_Click() {
  AppearanceOptions options;
  options.folder = programFolder();
  const bool accepted = frmAppearance::showModal(options, this) == 1;
  // The menu font and a scheme used are settings already; the bars follow
  // an accepted window.
  ApplyMenuFont(menuBar());
  if (accepted) {
    picToolbar->setVisible(GLOBAL.settings.number(line::ToolbarShown) == 1);
    ShowDockstrip();
    SetToolbarButtonSize(0);
  }
  GLOBAL.FocusActiveText();
}

void frmMDIParent::ShowDockstrip() {
  if (picDockstrip) picDockstrip->setVisible(GLOBAL.settings.number(line::SideBarShown) == 1);
}

void frmMDIParent::AddClipToClipBoxes() {
  if (frmWinClips *clips = frmWinClips::loaded()) clips->CaptureClipToBox();
}

void frmMDIParent::startClipboardWatch(bool on) {
  if (clipboardWatch_) disconnect(clipboardWatch_);
  clipboardWatch_ = {};
  if (on) clipboardWatch_ = connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &frmMDIParent::AddClipToClipBoxes);
}

void frmMDIParent::fillFontBoxes() {
  cboFontCombo->clear();
  for (const QString &family : QFontDatabase::families())
    if (!family.startsWith(QLatin1Char('@'))) cboFontCombo->addItem(family);
  cboSizeCombo->clear();
  for (int size = 6; size <= 72; ++size) cboSizeCombo->addItem(QString::number(size));
  const int font = cboFontCombo->findText(GLOBAL.settings.text(line::DefaultFontName));
  if (font >= 0) cboFontCombo->setCurrentIndex(font);
  const int size = cboSizeCombo->findText(QString::number(GLOBAL.settings.number(line::DefaultFontSize)));
  if (size >= 0) cboSizeCombo->setCurrentIndex(size);
}

// --- Start-up -----------------------------------------------------------------

void frmMDIParent::ToggleScreenSize() {
  if (isMaximized()) showNormal();
  else showMaximized();
}

void frmMDIParent::RestoreOriginalSize() {
  // Back to the place the frame took at start, also when the settings held
  // none yet; the stored place is only written anew at exit.
  showNormal();
  placeWindow();
}

void frmMDIParent::placeWindow() {
  const auto area = workAreaOf(this);
  if (!area) return;
  const WorkbenchSettings &s = GLOBAL.settings;
  TwipsRect r{int(s.number(line::MainLeft)), int(s.number(line::MainTop)), int(s.number(line::MainWidth)),
              int(s.number(line::MainHeight))};
  // A frame never placed yet takes three quarters of the work area.
  if (r.width <= 0 || r.height <= 0)
    r = {area->left + area->width / 8, area->top + area->height / 8, area->width * 3 / 4, area->height * 3 / 4};
  applyPlacement(this, FitFormIntoWorkArea(r, *area, true));
}

void frmMDIParent::MDIForm_Load(const QStringList &arguments) {
  Workbench &g = GLOBAL;
  WorkbenchSettings &s = g.settings;
  const StartCommand command = startCommandOf(arguments);
  // Unflipped colours until the settings file says otherwise.
  s.set(line::ColoursFlipped, 0);
  s.read(WorkbenchSettings::defaultPath());
  g.FirstActivationPending = -1;
  g.NoDocumentYet = 0;
  picToolbar->setVisible(s.number(line::ToolbarShown) == 1);
  // The side bar's rows in the side-bar font of lines 546 to 548, the
  // first one current.
  QFont barFont = iGrid1->font();
  if (!s.text(line::SideBarFontName).trimmed().isEmpty()) barFont.setFamily(s.text(line::SideBarFontName).trimmed());
  if (s.number(line::SideBarFontSize) > 0) barFont.setPointSize(int(s.number(line::SideBarFontSize)));
  barFont.setBold(s.number(line::SideBarFontBold) != 0);
  iGrid1->setFont(barFont);
  iGrid1->setCurrentRow(0);
  // The menus in the menu font of lines 404 to 406, the bar and every
  // drop-down menu alike.
  ApplyMenuFont(menuBar());
  txtBlitzFind->setText(s.text(line::QuickFindText));
  s.set(line::BrowserProgram, s.text(line::BrowserFromWebList));
  placeWindow();
  s.applyStartValues();
  ReadSystemFolders();
  g.ReadBackupFolderList();
  g.ReadRecentFilesList();
  statusBar()->setVisible(true);
  g.ReadTextMacroFile();
  g.ReadAutoCorrectList();
  ApplyLoadedFilesFont();
  ArrangeLoadedFilesPanel();

  if (command.kind == StartCommand::AutoReload) {
    s.set(line::AutoReloadMode, 9);
    s.set(line::AutoReloadArgument, command.listFile);
    g.LoadAutoReloadList(command.listFile);
    s.set(line::Reserved147, 0);
    s.set(line::AutoReloadMode, 0);
    s.set(line::AutoReloadArgument, QString());
  } else {
    const QString file = command.file;
    const QFileInfo info(file);
    if (!file.isEmpty() && file.contains(QLatin1Char('/')))
      s.set(line::FileDialogFolder, info.absolutePath());
    if (!file.isEmpty() && info.isFile()) {
      QDir::setCurrent(info.absolutePath());
      g.FileToOpen = info.absoluteFilePath();
      g.LoadTextFiles(0);
    } else {
      if (!file.isEmpty() && info.isDir())
        ShowCannotLoadFile(info.absoluteFilePath(), QStringLiteral("This is a folder; the program opens files."));
      else if (!file.isEmpty() && !info.exists())
        // The user named a file: an empty window alone would not say that
        // it is not there.
        ShowCannotLocate(info.absoluteFilePath(), CannotLocateForm::Brief);
      if (s.number(line::Reserved147) == 0) {
        if (s.number(line::StartWithEmptyText) == 1) g.StartNewText();
        else g.NoDocumentYet = 1;
      }
    }
  }

  g.TableReady = -1;
  fillFontBoxes();
  ShowDockstrip();
  SetDockstripWidth(0);
  SetToolbarButtonSize(0);
  ApplyMainWindowColour();
  SetWindowsColours(g, this);
  if (s.number(line::AutoReloadMode) == 9) {
    s.set(line::AutoReloadMode, 0);
    s.set(line::AutoReloadArgument, QString());
  }
  QApplication::restoreOverrideCursor();
}

void frmMDIParent::MDIForm_Activate() {
  Host::current().DialogResult = 0;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  if (GLOBAL.FirstActivationPending != -1) return;
  StatusPanel *drive = panel(QStringLiteral("drive"));
  drive->setToolTip(QStringLiteral("Current directory"));
  drive->setPicture(QDir(programFolder()).filePath(QStringLiteral("drive.ico")));
  drive->setText(QDir::currentPath());
  panel(QStringLiteral("line"))->setPicture(QDir(programFolder()).filePath(QStringLiteral("LINE.ico")));
  panel(QStringLiteral("time"))->setPicture(QDir(programFolder()).filePath(QStringLiteral("TIME.ico")));
  panel(QStringLiteral("date"))->setPicture(QDir(programFolder()).filePath(QStringLiteral("DATE.ico")));
  panel(QStringLiteral("altered"))->setToolTip(QStringLiteral("State of current text"));
  statusBar()->setVisible(true);
  startClipboardWatch(true);
  GLOBAL.FirstActivationPending = 0;
  // A text opened before the frame came up shows its path; without one the
  // panel keeps the current folder.
  if (GLOBAL.activeDocument()) GLOBAL.ShowActiveCaptionInStatusBar();
  GLOBAL.ShowAlteredState();
}

void frmMDIParent::MDIForm_Resize() {
  SizeLoadedFilesList();
  if (txtThisFileName) txtThisFileName->setMinimumWidth(std::max(120, picToolbar->width() / 3));
  fitToolbarLines();
}

void frmMDIParent::fitToolbarLines() {
  if (!picToolbarLines || !picToolbarLines->layout()) return;
  // The bar lays its one widget out at that widget's height alone: the
  // lines a width wraps into have to be asked for.
  const int height = picToolbarLines->layout()->heightForWidth(picToolbarLines->width());
  if (height > 0 && height != picToolbarLines->minimumHeight()) picToolbarLines->setFixedHeight(height);
}

bool frmMDIParent::eventFilter(QObject *watched, QEvent *event) {
  if (watched == picToolbarLines && event->type() == QEvent::Resize) fitToolbarLines();
  if (watched == iGrid1 && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key->key() == Qt::Key_Space && mods == Qt::NoModifier && iGrid1->currentRow() >= 0) {
      RunDockstripCommand(iGrid1->currentRow() + 1);
      return true;
    }
    if (key->key() == Qt::Key_S && mods == (Qt::ControlModifier | Qt::AltModifier)) {
      mnuSwitchFocus_Click();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmMDIParent::changeEvent(QEvent *event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) MDIForm_Activate();
  QMainWindow::changeEvent(event);
}

void frmMDIParent::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  // Where no window manager activates the frame, its first showing stands
  // in for the first activation.
  QTimer::singleShot(0, this, [this] {
    if (GLOBAL.FirstActivationPending == -1) MDIForm_Activate();
  });
}

void frmMDIParent::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  MDIForm_Resize();
}

// --- Dropped files --------------------------------------------------------

void frmMDIParent::dragEnterEvent(QDragEnterEvent *event) { event->acceptProposedAction(); }

void frmMDIParent::dropEvent(QDropEvent *event) {
  if (MDIForm_OLEDragDrop(event->mimeData())) event->acceptProposedAction();
}

bool frmMDIParent::MDIForm_OLEDragDrop(const QMimeData *data) {
  const QStringList files = droppedFiles(data);
  if (files.isEmpty()) return false;
  GLOBAL.DropFiles(files);
  return true;
}

// --- Shut-down ------------------------------------------------------------

void frmMDIParent::closeEvent(QCloseEvent *event) {
  Workbench &g = GLOBAL;
  if (Host::current().HandOverFlag == 1 || unloaded_) {
    event->accept();
    return;
  }
  // A text is being opened or saved: its window must not go meanwhile.
  bool busy = g.TableReady == 0;
  for (int s = 1; s < g.DocSlots.size(); ++s)
    if (g.DocSlots[s].settingUp || g.DocSlots[s].saving) busy = true;
  if (busy) {
    event->ignore();
    return;
  }
  // A placement written at exit must be a usable one.
  if (isMinimized()) showMaximized();
  // The mini texts beside the texts ask about their altered boxes first;
  // kept open, they keep the program.
  if (QWidget *miniTexts = frmFormattedStrings::openModeless(); miniTexts && !miniTexts->close()) {
    event->ignore();
    return;
  }
  g.ProgramClosing = 1;
  closingTexts_ = g.openTextCaptions();
  for (int s = 1; s < g.DocSlots.size(); ++s) {
    DocumentWindow *w = g.windowOfSlot(s);
    if (!w) continue;
    if (!closeDocument(w) || g.ProgramClosing != 1) {
      // A text kept open stops the exit.
      g.ProgramClosing = 0;
      event->ignore();
      return;
    }
  }
  MDIForm_Unload();
  event->accept();
}

void frmMDIParent::SaveParameterFile() {
  WorkbenchSettings &s = GLOBAL.settings;
  // A maximised (or minimised) frame gives the place it returns to, where
  // it was last moved or sized.
  const TwipsRect place = placementOf(this);
  s.set(line::MainLeft, place.left);
  s.set(line::MainTop, place.top);
  s.set(line::MainWidth, place.width);
  s.set(line::MainHeight, place.height);
  s.write(WorkbenchSettings::defaultPath());
  if (s.number(line::DeleteBackupsAtExit) != 1) return;
  const QDir folder(GLOBAL.backupFolder());
  // The texts were closed before: those still open at the exit's start
  // are the loaded ones, a backup among them the user's own text.
  for (int n = 1; n <= 32; ++n)
    for (const char *extension : {".RTF", ".ASC"}) {
      const QString path = folder.filePath(QLatin1String(kBackupPrefix) + QString::number(n) + QLatin1String(extension));
      if (!Workbench::isLoadedText(closingTexts_, path)) KillFileIfPresent(path, 99);
    }
}

void frmMDIParent::MDIForm_Unload() {
  Workbench &g = GLOBAL;
  unloaded_ = true;
  g.SaveRecentFilesList();
  g.SaveOpenTextsList(closingTexts_);
  startClipboardWatch(false);
  SaveParameterFile();
  const QList<QWidget *> windows = QApplication::topLevelWidgets();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (*it != this && (*it)->isVisible()) (*it)->close();
}

}  // namespace vh::workbench

#include "moc_main_window.cpp"
