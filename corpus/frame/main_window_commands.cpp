#include "corpus/frame/main_window_commands.h"
#include "common/core/click_options.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"

namespace vh::corpus {

QString undoCaption(int kind) {
  switch (kind) {
    case 1: return QStringLiteral("Undo Input");
    case 2: return QStringLiteral("Undo Deletion");
    case 3: return QStringLiteral("Undo Formatting");
    default: return QStringLiteral("Undo");
  }
}

QString redoCaption(int kind) {
  switch (kind) {
    case 10: return QStringLiteral("Redo Input");
    case 11: return QStringLiteral("Redo Deletion");
    case 12: return QStringLiteral("Redo Formatting");
    default: return QStringLiteral("Redo");
  }
}

// --- The command table -------------------------------------------------------

CorpusCommands &CorpusCommands::shared() {
  static CorpusCommands table;
  return table;
}


// --- Menus ---------------------------------------------------------------------

const QList<MenuSpec> &mainMenus() {
  static const QList<MenuSpec> menus = {
      {QStringLiteral("&File"),
       QStringLiteral("mnuFile"),
       {
           {QStringLiteral("&Open a dataset"), QStringLiteral("Ctrl+O"), QStringLiteral("OpenDataset"), {}},
           {QStringLiteral("&Create/edit a dataset"), QStringLiteral("Ctrl+N"), QStringLiteral("RunDatasetMaker"), {}},
           {QStringLiteral("&Information on current set"), QStringLiteral("Ctrl+I"), QStringLiteral("DatasetInformation"), {}},
           {QStringLiteral("Show &recent files"), QStringLiteral("F5"), QStringLiteral("OpenFromRecentList"), {}},
           {QStringLiteral("&Load text file(s) directly"), QStringLiteral("Ctrl+L"), QStringLiteral("StartFromDirectoryLevel"), {}},
           {QStringLiteral("&Save list of files to dataset"), QStringLiteral("Ctrl+S"), QStringLiteral("SaveListToDataset"),
            QStringLiteral("mnuSaveList")},
           {QStringLiteral("&Nodes and associated files in set"), QStringLiteral("F8"), QStringLiteral("NodesAndFiles"),
            QStringLiteral("mnuNodesAndFiles")},
           {QStringLiteral("Copy tree to text &buffer"), {}, QStringLiteral("CopyTreeToBuffer"), QStringLiteral("mnuCopyTree")},
           {QStringLiteral("Settings"), QStringLiteral("F3"), QStringLiteral("Settings"), {}},
           {QStringLiteral("&Directory lister"), QStringLiteral("F2"), QStringLiteral("DirectoryLister"), {}},
           {QStringLiteral("Output &file directory"), QStringLiteral("Ctrl+Shift+F3"), QStringLiteral("OutputFolder"), {}},
           {QStringLiteral("Windows desktop"), QStringLiteral("Ctrl+Shift+F6"), QStringLiteral("ToggleDesktop"), {}},
           {QStringLiteral("E&xit program   ( Alt-F4 )"), {}, QStringLiteral("Exit"), {}},
       },
       {}},
      {QStringLiteral("&Edit"),
       QStringLiteral("mnuEdit"),
       {
           {QStringLiteral("&Undo"), {}, QStringLiteral("Undo"), QStringLiteral("mnuUndo")},
           {QStringLiteral("&Redo"), {}, QStringLiteral("Redo"), QStringLiteral("mnuRedo")},
           {QStringLiteral("Select &all"), {}, QStringLiteral("SelectAll"), QStringLiteral("mnuSelectAll")},
           {QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"), QStringLiteral("Copy"), QStringLiteral("mnuCopy")},
           {QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"), QStringLiteral("Paste"), QStringLiteral("mnuPaste")},
           {QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"), QStringLiteral("Cut"), QStringLiteral("mnuCut")},
           {QStringLiteral("&Delete"), {}, QStringLiteral("Delete"), QStringLiteral("mnuDelete")},
           {QStringLiteral("Load &associated text for current file"), QStringLiteral("F6"), QStringLiteral("AssociatedText"), {}},
           {QStringLiteral("&Information on current file"), QStringLiteral("Shift+F6"), QStringLiteral("FileInformation"), {}},
           {QStringLiteral("W&ord count for current file"), QStringLiteral("Shift+F9"), QStringLiteral("WordCount"), {}},
           {QStringLiteral("&Hyperlinks for current text"), {}, QStringLiteral("Hyperlinks"), {}},
           {QStringLiteral("R &workspace"), QStringLiteral("Ctrl+Shift+F5"), QStringLiteral("RWorkspace"), {}},
           {QStringLiteral("Open current file with..."), QStringLiteral("Alt+Backspace"), QStringLiteral("OpenWith"),
            QStringLiteral("mnuOpenWith")},
       },
       {}},
      {QStringLiteral("&Search"),
       QStringLiteral("mnuSearch"),
       {
           {QStringLiteral("&Quick search"), QStringLiteral("Ctrl+Q"), QStringLiteral("QuickSearch"), {}},
           {QStringLiteral("&Advanced search"), QStringLiteral("Ctrl+A"), QStringLiteral("AdvancedSearch"), {}},
           {QStringLiteral("&Blitz search through files"), QStringLiteral("Ctrl+B"), QStringLiteral("BlitzSearch"), {}},
           {QStringLiteral("Find string in &tree"), QStringLiteral("Ctrl+T"), QStringLiteral("FindInTree"),
            QStringLiteral("mnuFindInTree")},
           {QStringLiteral("Make a c&oncordance"), QStringLiteral("Ctrl+F3"), QStringLiteral("Concordance"), {}},
           {QStringLiteral("Make a &word list"), QStringLiteral("Ctrl+W"), QStringLiteral("WordList"), {}},
           {QStringLiteral("Search via word list &extract"), {}, QStringLiteral("WordListExtract"), {}},
           {QStringLiteral("\"&Keyness\" in texts"), QStringLiteral("Ctrl+F6"), QStringLiteral("Keyness"), {}},
           {QStringLiteral("Analyse lexical cl&usters"), QStringLiteral("Ctrl+U"), QStringLiteral("Clusters"), {}},
           {QStringLiteral("Subsection of file &names"), {}, QStringLiteral("FileSubsection"), {}},
           {QStringLiteral("&Goto storage area"), QStringLiteral("Ctrl+G"), QStringLiteral("StorageArea"), {}},
           {QStringLiteral("Show &last statistics"), QStringLiteral("Ctrl+Shift+F12"), QStringLiteral("LastStatistics"), {}},
       },
       {}},
      {QStringLiteral("Data&base"),
       QStringLiteral("mnuDatabase"),
       {
           {QStringLiteral("Load a &database"), QStringLiteral("F4"), QStringLiteral("OpenDatabaseTable"), {}},
           {QStringLiteral("&External database editor"), QStringLiteral("Shift+F4"), QStringLiteral("RunDatabaseEditor"), {}},
           {QStringLiteral("&Make a new database"), {}, QStringLiteral("NewDatabase"), {}},
           {QStringLiteral("&Locate string in database"), {}, QStringLiteral("LocateInDatabase"),
            QStringLiteral("mnuLocateInDatabase")},
           {QStringLiteral("Extract &records from databases"), {}, QStringLiteral("ExtractRecords"),
            QStringLiteral("mnuExtractRecords")},
           {QStringLiteral("&Output all databases as text"), {}, QStringLiteral("OutputDatabases"),
            QStringLiteral("mnuOutputDatabases")},
       },
       {}},
      {QStringLiteral("&Internet"),
       QStringLiteral("mnuInternet"),
       {
           {QStringLiteral("&Load your browser    ( Alt-B )"), {}, QStringLiteral("SetBrowser"), {}},
           {QStringLiteral("List of &websites    ( Alt-W )"), {}, QStringLiteral("WebsiteList"), {}},
           {QStringLiteral("&Varnholt website"), {}, QStringLiteral("VarnholtWebsite"), {}},
           {QStringLiteral("&Supplied browser"), {}, QStringLiteral("RunWebBrowser"), {}},
           {QStringLiteral("Internet file &editor"), {}, QStringLiteral("RunHtmlEditor"), {}},
           {QStringLiteral("List &fields in text"), QStringLiteral("Ctrl+Ins"), QStringLiteral("ListFields"), {}},
       },
       {}},
      {QStringLiteral("Dis&play"),
       QStringLiteral("mnuDisplay"),
       {
           {QStringLiteral("Set screen si&ze"), QStringLiteral("Ctrl+Shift+F2"), QStringLiteral("SetScreenSize"), {}},
           {QStringLiteral("&Reset division of screen"), {}, QStringLiteral("ResetDivision"), {}},
           {QStringLiteral("Switc&h tree <> text    ( Ctrl-Shift-S )"), {}, QStringLiteral("CycleFocus"),
            QStringLiteral("mnuCycleFocus")},
           {QStringLiteral("Tree or list di&splay"), QStringLiteral("F11"), QStringLiteral("ToggleTreeListDisplay"),
            QStringLiteral("mnuTreeListDisplay")},
           {QStringLiteral("&Toggle full/divided screen"), QStringLiteral("F12"), QStringLiteral("ToggleFullScreen"), {}},
           {QStringLiteral("&Check all files"), QStringLiteral("Ctrl+Shift+F11"), QStringLiteral("CheckAllFiles"),
            QStringLiteral("mnuCheckAllFiles")},
           {QStringLiteral("Check files by name &match"), QStringLiteral("Shift+F12"), QStringLiteral("CheckByNameMatch"), {}},
           {QStringLiteral("Remo&ve checks from file list"), QStringLiteral("Shift+F11"), QStringLiteral("RemoveChecks"), {}},
           {QStringLiteral("How man&y files are checked?"), {}, QStringLiteral("CountChecked"), {}},
           {QStringLiteral("Copy c&hecked files to output folder"), QStringLiteral("Ctrl+F11"), QStringLiteral("CopyCheckedFiles"), {}},
           {QStringLiteral("Store se&lection as file"), QStringLiteral("Ctrl+F1"), QStringLiteral("StoreSelection"), {}},
           {QStringLiteral("&Get file with selection"), {}, QStringLiteral("GetSelection"), {}},
           {QStringLiteral("Show text in separate &window"), QStringLiteral("Ctrl+F5"), QStringLiteral("ShowTextWindow"), {}},
       },
       {}},
      {QStringLiteral("&Tree"),
       QStringLiteral("mnuTree"),
       {
           {QStringLiteral("Collapse tree to &left   ( Alt-Shift-L )"), QStringLiteral("Alt+Shift+L"), QStringLiteral("CollapseTree"), {}},
           {QStringLiteral("Expand tree to &right   ( Alt-Shift-R )"), QStringLiteral("Alt+Shift+R"), QStringLiteral("ExpandTree"), {}},
           {QStringLiteral("Size of tree &branch"), {}, QStringLiteral("BranchSize"), {}},
       },
       {}},
      {QStringLiteral("&Miscellaneous"),
       QStringLiteral("mnuMisc"),
       {
           {QStringLiteral("Open internal text &editor"), QStringLiteral("Ctrl+E"), QStringLiteral("InternalEditor"), {}},
           {QStringLiteral("&Load text database editor"), {}, QStringLiteral("RunTextDatabase"), {}},
           {QStringLiteral("Load external te&xt tool"), QStringLiteral("Ctrl+J"), QStringLiteral("RunTextEditor"), {}},
           {QStringLiteral("Run &word processor"), QStringLiteral("Ctrl+K"), QStringLiteral("RunWordProcessor"), {}},
           {QStringLiteral("Clipboard &viewer"), QStringLiteral("Ctrl+F2"), QStringLiteral("RunClipboardViewer"), {}},
           {QStringLiteral("Load file &manager"), QStringLiteral("Ctrl+M"), QStringLiteral("RunFileManager"), {}},
           {QStringLiteral("Calculation o&ptions"), {}, QStringLiteral("CalculationOptions"), {}},
           {QStringLiteral("R&un calculator"), QStringLiteral("Ctrl+F8"), QStringLiteral("RunCalculator"), {}},
           {QStringLiteral("&Run List Processor"), {}, QStringLiteral("RunRoster"), {}},
           {QStringLiteral("S&how calendar"), {}, QStringLiteral("ShowCalendar"), {}},
           {QStringLiteral("Show cloc&k"), {}, QStringLiteral("ShowClock"), {}},
           {QStringLiteral("Show wallpaper"), QStringLiteral("F7"), QStringLiteral("ShowWallpaper"), {}},
           {QStringLiteral("&Your program"), QStringLiteral("F9"), QStringLiteral("SetMyProgram"), {}},
           {QStringLiteral("&Custom function"), {}, QStringLiteral("CustomFunction"), {}},
       },
       {}},
      {QStringLiteral("&Help"),
       QStringLiteral("mnuHelp"),
       {
           {QStringLiteral("&Help text"), QStringLiteral("F1"), QStringLiteral("HelpText"), {}},
           {QStringLiteral("&Frequently asked questions"), QStringLiteral("Shift+F1"), QStringLiteral("Faq"), {}},
           {QStringLiteral("Help &tips"), QStringLiteral("Ctrl+H"), QStringLiteral("HelpTips"), {}},
           {QStringLiteral("Goto &corpus directory"), QStringLiteral("Ctrl+Shift+F1"), QStringLiteral("ExploreCorpusFolder"), {}},
           {QStringLiteral("&Explore home directory"), QStringLiteral("Ctrl+Shift+F7"), QStringLiteral("ExploreHomeFolder"), {}},
           {QStringLiteral("&About this program"), {}, QStringLiteral("About"), {}},
           {QStringLiteral("&Removing Varnholt"), {}, QStringLiteral("RemovingVarnholt"), {}},
       },
       {}},
      {QStringLiteral("Dockst&rip"), QStringLiteral("mnuDockstrip"), {}, QStringLiteral("ToggleSideBar")},
  };
  return menus;
}

const QList<ToolButtonSpec> &toolbarButtons() {
  static const QList<ToolButtonSpec> buttons = {
      {100, QStringLiteral("btnExitProg"), QStringLiteral("Exit Varnholt"), QStringLiteral("Exit")},
      {720, QStringLiteral("cmdCentreOnScreen"), QStringLiteral("Set screen size"), QStringLiteral("SetScreenSize")},
      {1200, QStringLiteral("cmdResetSplitter"), QStringLiteral("Reset division of screen"), QStringLiteral("ResetDivision")},
      {1680, QStringLiteral("btnQuickHelp"), QStringLiteral("Context sensitive help"), QStringLiteral("MainWindowHelp")},
      {2160, QStringLiteral("btnHelp"), QStringLiteral("Full help text"), QStringLiteral("HelpText")},
      {2640, QStringLiteral("cmdRworkspace"), QStringLiteral("Goto R workspace"), QStringLiteral("RWorkspace")},
      {3120, QStringLiteral("btnWordList"), QStringLiteral("Make word list"), QStringLiteral("WordList")},
      {3600, QStringLiteral("btnConcord"), QStringLiteral("Make concordance"), QStringLiteral("Concordance")},
      {4080, QStringLiteral("btnClusters"), QStringLiteral("Determine lexical clusters"), QStringLiteral("Clusters")},
      {4560, QStringLiteral("btnKeyness"), QStringLiteral("Examine word lists from texts for \"keyness\""),
       QStringLiteral("Keyness")},
      {5040, QStringLiteral("btnScrSplit"), QStringLiteral("Toggle split screen"), QStringLiteral("ToggleFullScreen")},
      {5520, QStringLiteral("btnTreeDisplay"), QStringLiteral("Tree or list display (just list with direct file load)"),
       QStringLiteral("ToggleTreeListDisplay")},
      {6000, QStringLiteral("btnTreeLeft"), QStringLiteral("Collapse tree"), QStringLiteral("CollapseTree")},
      {6480, QStringLiteral("btnTreeRight"), QStringLiteral("Expand tree"), QStringLiteral("ExpandTree")},
      {6965, QStringLiteral("btnCumulativeClip"), QStringLiteral("Cumulative clipboard"), QStringLiteral("StorageArea")},
      {7446, QStringLiteral("btnMyProg"), QStringLiteral("Load your program"), QStringLiteral("SetMyProgram")},
      {7926, QStringLiteral("btnLoadEditor"), QStringLiteral("Load text tool"), QStringLiteral("RunTextEditor")},
      {8400, QStringLiteral("btnLoadScribe"), QStringLiteral("Open text editor"), QStringLiteral("InternalEditor")},
      {8895, QStringLiteral("btnFileOpenSet"), QStringLiteral("Open a new dataset"), QStringLiteral("OpenDatasetAnew")},
      {9360, QStringLiteral("btnDirectLoad"), QStringLiteral("Load text file(s) directly"),
       QStringLiteral("StartFromDirectoryLevel")},
      {9840, QStringLiteral("cmdRecent"), QStringLiteral("Show recent files and load one"), QStringLiteral("OpenFromRecentList")},
      {10320, QStringLiteral("btnCreate"), QStringLiteral("Create a new dataset"), QStringLiteral("RunDatasetMaker")},
      {10800, QStringLiteral("btnCorpusInfo"), QStringLiteral("Info on current set"), QStringLiteral("LastFileInformation")},
      {11280, QStringLiteral("btnDirList"), QStringLiteral("Directory lister"), QStringLiteral("DirectoryLister")},
      {11760, QStringLiteral("btnSimpleSearch"), QStringLiteral("Find string in files"), QStringLiteral("BlitzSearch")},
      {12360, QStringLiteral("btnQuickFind"), QStringLiteral("Quick search"), QStringLiteral("QuickSearch")},
      {12960, QStringLiteral("btnLocate"), QStringLiteral("Advanced search"), QStringLiteral("AdvancedSearchFromToolbar")},
  };
  return buttons;
}

const QList<SideBarItem> &sideBarItems() {
  static const QList<SideBarItem> items = {
      {QStringLiteral("Open a corpus"), QStringLiteral("OpenDatasetAnew")},
      {QStringLiteral("Recent corpora"), QStringLiteral("OpenFromRecentList")},
      {QStringLiteral("Help tips"), QStringLiteral("HelpTips")},
      {QStringLiteral("Quick search"), QStringLiteral("QuickSearch")},
      {QStringLiteral("Advanced search"), QStringLiteral("AdvancedSearch")},
      {QStringLiteral("Information"), QStringLiteral("DatasetInformation")},
      {QStringLiteral("File manager"), QStringLiteral("RunFileManager")},
      {QStringLiteral("Text editor"), QStringLiteral("RunTextEditor")},
      {QStringLiteral("Word processor"), QStringLiteral("RunWordProcessor")},
      {QStringLiteral("Find text"), QStringLiteral("RunTextFinder")},
      {QStringLiteral("Find files"), QStringLiteral("RunFileFinder")},
      {QStringLiteral("Clipb. viewer"), QStringLiteral("RunClipboardViewer")},
      {QStringLiteral("Your browser"), QStringLiteral("SetBrowser")},
      {QStringLiteral("Settings"), QStringLiteral("Settings")},
      {QStringLiteral("Goto desktop"), QStringLiteral("ToggleDesktop")},
      {QStringLiteral("Exit program"), QStringLiteral("Exit")},
  };
  return items;
}

const QList<KeyCommand> &mainWindowKeys() {
  static const QList<KeyCommand> keys = {
      {QStringLiteral("Esc"), QStringLiteral("SetEscapePressed")},
      {QStringLiteral("Alt+Q"), QStringLiteral("Exit")},
      {QStringLiteral("Ctrl+G"), QStringLiteral("StorageArea")},
      {QStringLiteral("Ctrl+J"), QStringLiteral("RunTextEditor")},
      {QStringLiteral("Ctrl+K"), QStringLiteral("RunWordProcessor")},
      {QStringLiteral("Ctrl+M"), QStringLiteral("RunFileManager")},
      {QStringLiteral("Ctrl+Shift+F9"), QStringLiteral("ExploreCurrentFolder")},
      {QStringLiteral("Alt+L"), QStringLiteral("DirectoryLister")},
      {QStringLiteral("Alt+D"), QStringLiteral("ToggleDesktop")},
      {QStringLiteral("Alt+W"), QStringLiteral("WebsiteList")},
  };
  return keys;
}

const QList<KeyCommand> &paneKeys() {
  static const QList<KeyCommand> keys = {
      {QStringLiteral("Ctrl+Alt+S"), QStringLiteral("CycleFocus")},
      {QStringLiteral("Alt+X"), QStringLiteral("CycleFocus")},
      {QStringLiteral("Ctrl+Alt+F12"), QStringLiteral("ToggleScreenSize")},
      {QStringLiteral("Alt+B"), QStringLiteral("SetBrowser")},
      {QStringLiteral("Alt+L"), QStringLiteral("QuickSearch")},
  };
  return keys;
}

// Ctrl+F3 stays the menu's concordance: a menu key wins over the pane's.
const QList<KeyCommand> &textPaneKeys() {
  static const QList<KeyCommand> keys = {
      {QStringLiteral("Ctrl+F"), QStringLiteral("FindInTextPane")},
      {QStringLiteral("Alt+F3"), QStringLiteral("ToggleViewMode")},
  };
  return keys;
}

// --- Context menus -----------------------------------------------------------------

const QList<PopupMenuSpec> &popupMenus() {
  const auto items = [](std::initializer_list<std::pair<const char *, int>> list) {
    QList<PopupItem> out;
    for (const auto &[caption, code] : list) out.append({QString::fromUtf8(caption), code});
    return out;
  };
  static const QList<PopupMenuSpec> menus = {
      {QStringLiteral("MnuTree"), QStringLiteral("Tree"),
       items({{"Open dataset", 1}, {"Load file(s) directly", 2}, {"Associated text for file", 3},
              {"Info on current file", 4}, {"Tree or list display", 5}, {"Toggle full/di&vided screen", 6},
              {"Collapse tree to left", 7}, {"Expand tree to &right", 8}, {"Word count for file", 9},
              {"Storage area", 10}, {"Te&xt editor", 11}, {"Help text", 12}, {"Help tips", 13}})},
      {QStringLiteral("MnuText"), QStringLiteral("Text"),
       items({{"Quick search", 20}, {"Advanced search", 21}, {"Word count for file", 22}, {"Info on current file", 23},
              {"Storage area", 24}, {"Toggle full/divided screen", 25}, {"Te&xt editor", 26}, {"Help text", 27},
              {"Help tips", 28}})},
      {QStringLiteral("mnuDirLevel"), QStringLiteral("DirLevel"),
       items({{"Open dataset", 1}, {"Load file(s) directly", 2}, {"View file", 3}, {"File display", 4}, {"Settings", 5},
              {"Find text", 6}, {"Find file(s)", 7}, {"Reread drives", 8}, {"Reread directory", 9},
              {"Copy file(s)", 10}, {"Move file(s)", 11}, {"Delete file(s)", 12}, {"Rename file", 13},
              {"Duplicate file", 14}, {"Exit", 15}})},
      {QStringLiteral("MnuEditor"), QStringLiteral("Text"),
       items({{"Open file   ( Ctrl-O )", 1}, {"New file   ( Ctrl-N )", 2}, {"Save text  ( Ctrl-S )", 3},
              {"Save as...   ( F10 )", 4}, {"Undo last steps   ( Ctrl-Z )", 5}, {"Find a string  ( Ctrl-F )", 6},
              {"Replace strings  ( Ctrl-R )", 7}, {"Select all   ( Ctrl-A )", 8}, {"Copy text    ( Ctrl-C )", 9},
              {"Cut text   ( Ctrl-X )", 10}, {"Paste text   ( Ctrl-V )", 11}, {"Clipb. / paste  ( Ctrl-Alt-V )", 12},
              {"Storage area  ( Ctrl-G )", 13}, {"Font selection    ( Ctrl-1 )", 14}, {"Exit   ( Alt-F4 )", 15}})},
      {QStringLiteral("MnuRetrieve"), QStringLiteral("Retrieve"),
       items({{"Do search", 40}, {"Find in grid", 41}, {"Find in text", 42}, {"Search parameters", 43}, {"Settings", 44},
              {"Save results", 45}, {"Storage area", 46}, {"Text in window", 47}, {"Text editor", 48},
              {"Directory lister", 0}, {"Help text", 49}, {"Exit   ( Alt-F4 )", 0}})},
      {QStringLiteral("MnuWordList"), QStringLiteral("WordList"),
       items({{"Build word list", 50}, {"Word list via extract", 51}, {"Statistics", 52}, {"Save as text/HTML", 53},
              {"Export to Excel", 54}, {"Storage area", 55}, {"Text editor", 56}, {"Directory lister", 57},
              {"Settings", 58}, {"Help text", 59}, {"Exit   ( Alt-F4 )", 60}})},
      {QStringLiteral("MnuConcord"), QStringLiteral("Concord"),
       items({{"Make concordance", 61}, {"Rows in grid", 62}, {"Copy to clipboard", 63}, {"Save as text/HTML", 64},
              {"Export to Excel", 65}, {"Storage area", 66}, {"Text editor", 67}, {"Directory lister", 68},
              {"Settings", 69}, {"Help text", 70}, {"Exit   ( Alt-F4 )", 71}})},
      {QStringLiteral("MnuCollocates"), QStringLiteral("Collocates"),
       items({{"Checked rows to clipboard", 1}, {"Tabbed text to clipboard", 2}, {"Text to clipboard", 3},
              {"Export to Excel", 4}, {"Storage area", 5}, {"Text editor", 6}, {"Directory lister", 7},
              {"Settings", 8}, {"Help text", 9}, {"Exit   ( Alt-F4 )", 10}})},
      {QStringLiteral("MnuCluster"), QStringLiteral("Cluster"),
       items({{"Build cluster list", 1}, {"List by frequency", 2}, {"Show statistics", 3}, {"Save as text/HTML", 4},
              {"Export to Excel", 5}, {"Storage area", 6}, {"Text editor", 7}, {"Directory lister", 8},
              {"Settings", 9}, {"Help text", 10}, {"Exit   ( Alt-F4 )", 11}})},
  };
  return menus;
}

const PopupMenuSpec *popupMenu(const QString &name) {
  for (const PopupMenuSpec &m : popupMenus())
    if (m.name == name) return &m;
  return nullptr;
}

QString treePopupCommand(int code) {
  static const char *const commands[] = {"",
                                         "OpenDataset",
                                         "StartFromDirectoryLevel",
                                         "AssociatedText",
                                         "FileInformation",
                                         "ToggleTreeListDisplay",
                                         "ToggleFullScreen",
                                         "CollapseTree",
                                         "ExpandTree",
                                         "WordCount",
                                         "StorageArea",
                                         "InternalEditor",
                                         "HelpText",
                                         "HelpTips"};
  return code >= 1 && code <= 13 ? QString::fromLatin1(commands[code]) : QString();
}

QString textPopupCommand(int code) {
  // The text's "Word count for file" makes the word list; the tree's entry
  // of that name is the file's word count.
  static const char *const commands[] = {"QuickSearch",      "AdvancedSearch", "WordList",
                                         "FileInformation",  "StorageArea",    "ToggleFullScreen",
                                         "InternalEditor",   "HelpText",       "HelpTips"};
  return code >= 20 && code <= 28 ? QString::fromLatin1(commands[code - 20]) : QString();
}

// --- frmClickOptions -----------------------------------------------------------------

int ClickOptions::PopupChoice = 0;

void ClickOptions::setRunner(Runner runner) { frmClickOptions::setRunner(std::move(runner)); }

int ClickOptions::popup(const QString &menuName, QWidget *parent) {
  PopupChoice = 0;
  const PopupMenuSpec *spec = popupMenu(menuName);
  if (!spec) return 0;
  ClickMenu menu{spec->name, spec->caption, {}};
  for (const PopupItem &item : spec->items) menu.items.append(ClickItem{item.caption, item.code, {}, {}});
  PopupChoice = frmClickOptions::popup(menu, parent);
  return PopupChoice;
}

}  // namespace vh::corpus
