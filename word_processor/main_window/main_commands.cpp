#include "word_processor/main_window/main_commands.h"

#include <QTableWidget>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

#include "common/core/brief_help.h"
#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/dispatcher.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/text_windows/key_press_strings_window.h"
#include "common/platform/system/units.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/main_window/choosers.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/main_window/document_window.h"
#include "word_processor/main_window/menu_table.h"
#include "word_processor/main_window/scribe_main_window.h"

namespace vh::scribe {

const QList<DispatchRow> &dispatchTable() {
  static const QList<DispatchRow> rows = {
      {"1.1", DispatchRow::Document, "mnuFile_New_Clack"},
      {"1.2", DispatchRow::Document, "mnuFile_Open_Clack"},
      {"1.3", DispatchRow::Document, "mnuFile_OpenInSameDir_Clack"},
      {"1.4", DispatchRow::Document, "mnuFile_Recent_Clack"},
      {"1.5", DispatchRow::Main, "mnuFile_TopicalList"},
      {"1.6", DispatchRow::Document, "mnuFile_AddToTopicalList_Clack"},
      {"1.7", DispatchRow::Main, "mnuFile_YourCurrentFiles"},
      {"1.8", DispatchRow::Document, "mnuFile_FavouriteLocations_Clack"},
      {"1.9", DispatchRow::Document, "mnuFile_Save_Clack"},
      {"1.10", DispatchRow::Document, "mnuFile_SaveAs_Clack"},
      {"1.11", DispatchRow::Document, "mnuFile_SaveAll_Clack"},
      {"1.12", DispatchRow::Document, "mnuSavingOptions_Clack"},
      {"1.13", DispatchRow::Main, "mnuFile_QuickCopy"},
      {"1.14", DispatchRow::Document, "mnuFile_Append_Clack"},
      {"1.15", DispatchRow::Main, "mnuFile_Backup"},
      {"1.16", DispatchRow::Document, "mnuFile_Drafts_Clack"},
      {"1.17", DispatchRow::Document, "mnuFile_Print_Clack"},
      {"1.18", DispatchRow::Document, "mnuFile_PrintPreview_Clack"},
      {"1.19", DispatchRow::Document, "mnuFile_RunningHeader_Clack"},
      {"1.20", DispatchRow::Document, "mnuFile_PageSetup_Clack"},
      {"1.21", DispatchRow::Document, "mnuFile_AreLoaded_Clack"},
      {"1.22", DispatchRow::Document, "mnuFile_Info_Clack"},
      {"1.23", DispatchRow::Main, "mnuFile_AutoReload"},
      {"1.24", DispatchRow::Main, "mnuFile_Exit"},
      {"2.1", DispatchRow::Document, "mnuUndo_Clack"},
      {"2.2", DispatchRow::Document, "mnuRedo_Clack"},
      {"2.3", DispatchRow::Document, "mnuQuickUndelete_Clack"},
      {"2.4", DispatchRow::Document, "mnuEdit_Copy_Clack"},
      {"2.5", DispatchRow::Document, "mnuStoreToBuff_Clack"},
      {"2.6", DispatchRow::Document, "mnuEdit_Cut_Clack"},
      {"2.7", DispatchRow::Document, "mnuEdit_Paste_Clack"},
      {"2.8", DispatchRow::Document, "mnuEdit_ViewAndPaste_Clack"},
      {"2.9", DispatchRow::Document, "mnuEdit_ViewClipboard_Clack"},
      {"2.10", DispatchRow::Document, "mnuEdit_FormFields_Clack"},
      {"2.11", DispatchRow::Document, "mnuEdit_Search_Clack"},
      {"2.12", DispatchRow::Document, "mnuEdit_Replace_Clack"},
      {"2.13", DispatchRow::Document, "mnuEdit_ExtendedSearch_Clack"},
      {"2.14", DispatchRow::Document, "mnuEdit_ExtendedReplace_Clack"},
      {"2.15", DispatchRow::Document, "mnuEdit_AutoReplace_Clack"},
      {"2.16", DispatchRow::Document, "mnuEdit_Locate_Clack"},
      {"2.17", DispatchRow::Document, "mnuEdit_Goto_Clack"},
      {"2.18", DispatchRow::Document, "mnuEdit_AllFonts_Clack"},
      {"2.19", DispatchRow::Document, "mnuEdit_NameSize_Clack"},
      {"2.20", DispatchRow::Document, "mnuView_CustFont_Clack"},
      {"2.21", DispatchRow::Document, "mnuEdit_Align_Clack"},
      {"2.22", DispatchRow::Document, "mnuEdit_Indent_Clack"},
      {"2.23", DispatchRow::Document, "mnuEdit_Elements_Clack"},
      {"2.24", DispatchRow::Document, "mnuEdit_SetTab_Clack"},
      {"3.2", DispatchRow::Main, "mnuView_Dockstrip"},
      {"3.3", DispatchRow::Document, "mnuBlkBuff_Clack"},
      {"3.4", DispatchRow::Document, "mnuUndoBuff_Clack"},
      {"3.5", DispatchRow::Document, "mnuView_ViewMode_Clack"},
      {"3.6", DispatchRow::Document, "mnuView_LeftMarginOffset_Clack"},
      {"3.7", DispatchRow::Document, "mnuView_ControlChars_Clack"},
      {"3.8", DispatchRow::Document, "mnuView_PagesInText_Clack"},
      {"3.9a", DispatchRow::Document, "mnuView_HoldPosition_Clack"},
      {"3.9b", DispatchRow::Document, "DoQuickHoldPosition"},
      {"3.10", DispatchRow::Document, "mnuView_InsertField_Clack"},
      {"3.11", DispatchRow::Document, "mnuView_EditField_Clack"},
      {"3.12", DispatchRow::Document, "mnuView_ListAllFields_Clack"},
      {"3.13a", DispatchRow::Document, "mnuView_CommentFile_Clack"},
      {"3.13b", DispatchRow::Window, "frmCommentFile"},
      {"3.13c", DispatchRow::Document, "mnuView_CollectComments_Clack"},
      {"3.14", DispatchRow::Document, "mnuFootnotes_Clack"},
      {"3.15", DispatchRow::Document, "mnuView_AnchorTarget_Clack"},
      {"3.16", DispatchRow::Document, "mnuInsert_BrowseEndnote_Clack"},
      {"3.17", DispatchRow::Document, "mnuView_PDF_Preview_Clack"},
      {"3.18", DispatchRow::Document, "mnuInsert_TXHyperlink_Clack"},
      {"3.19", DispatchRow::Document, "mnuInsert_TXBookmarks_Clack"},
      {"3.20", DispatchRow::Document, "mnuView_HTML_Preview_Clack"},
      {"3.22", DispatchRow::Document, "mnuEdit_TrackChanges_Clack"},
      {"3.23", DispatchRow::Document, "mnuAppearance_Clack"},
      {"4.1", DispatchRow::Document, "mnuInsert_Text_Clack"},
      {"4.2", DispatchRow::Document, "mnuInsert_Table_Clack"},
      {"4.3", DispatchRow::Document, "mnuInsert_Break_Clack"},
      {"4.4", DispatchRow::Document, "mnuInsert_ShowDivisions_Clack"},
      {"4.5", DispatchRow::Window, "frmCtrlRet"},
      {"4.6", DispatchRow::Document, "mnuInsert_TextFrame_Clack"},
      {"4.7", DispatchRow::Document, "mnuEdit_Date_Clack"},
      {"4.8", DispatchRow::Document, "mnuInsert_PointOfExit_Clack"},
      {"4.9", DispatchRow::Document, "mnuInsert_FindPointOfExit_Clack"},
      {"4.10", DispatchRow::Document, "mnuInsert_ImagesObjects_Clack"},
      {"4.11", DispatchRow::Document, "mnuEdit_Template_Clack"},
      {"4.12", DispatchRow::Document, "mnuEdit_Symbol_Clack"},
      {"4.13", DispatchRow::Document, "mnuInsert_FromSymbolTables_Clack"},
      {"4.14", DispatchRow::Document, "mnuMoreSymbols_Clack"},
      {"4.15", DispatchRow::Document, "mnuMacro_TxtArr_Clack"},
      {"4.16", DispatchRow::Document, "mnuSmallStrings_Clack"},
      {"4.17", DispatchRow::Document, "mnuInsert_WordList_Clack"},
      {"4.18", DispatchRow::Document, "mnuInsert_AltMacro_Clack"},
      {"4.19", DispatchRow::Document, "mnuInsert_FormattedString_Clack"},
      {"4.20", DispatchRow::Document, "mnuInsert_QuickCopy_Clack"},
      {"5.1", DispatchRow::Document, "mnuFormat_Macro_Clack"},
      {"5.2", DispatchRow::Document, "mnuFormat_InternalStylesheet_Clack"},
      {"5.3", DispatchRow::Document, "mnuFormat_Stylesheet_Clack"},
      {"5.4", DispatchRow::Document, "mnuFormat_AutoCorrect_Clack"},
      {"5.5", DispatchRow::Document, "mnuFormat_ForeBackColours_Clack"},
      {"5.6", DispatchRow::Document, "mnuFormat_Lists_Clack"},
      {"5.7", DispatchRow::Document, "mnuFormat_Table_Clack"},
      {"5.8", DispatchRow::Document, "mnuFormat_TablePosition_Clack"},
      {"5.9", DispatchRow::Document, "mnuFormat_TableToTextDb_Clack"},
      {"5.10", DispatchRow::Document, "mnuFormat_TableToText_Clack"},
      {"5.11", DispatchRow::Document, "mnuFormat_SelTextToTable_Clack"},
      {"5.12", DispatchRow::Document, "mnuFormat_TableToListView_Clack"},
      {"5.13", DispatchRow::Document, "mnuFormat_Paragraph_Clack"},
      {"5.14", DispatchRow::Document, "mnuFormat_ParagraphSpacing_Clack"},
      {"5.15", DispatchRow::Document, "mnuFormat_Frames_Clack"},
      {"5.16", DispatchRow::Document, "mnuFormat_PgSetup_Clack"},
      {"5.17", DispatchRow::Document, "mnuFormat_SortSelection_Clack"},
      {"5.18", DispatchRow::Document, "mnuEdit_Numbering_Clack"},
      {"5.19", DispatchRow::Document, "mnuFormat_HTMLCodes_Clack"},
      {"6.1", DispatchRow::Main, "mnuMerge_GenStruct"},
      {"6.2", DispatchRow::Document, "mnuMerge_Outline_Clack"},
      {"6.3", DispatchRow::Document, "mnuMerge_EnterToC_Clack"},
      {"6.4", DispatchRow::Document, "mnuMerge_HeadingFont_Clack"},
      {"6.5", DispatchRow::Document, "mnuView_ReorderSections_Clack"},
      {"6.6", DispatchRow::Document, "mnuStr_SectionsWords_Clack"},
      {"6.7", DispatchRow::Document, "mnuStr_TotalWordList_Clack"},
      {"6.8", DispatchRow::Document, "mnuStr_WordStatistics_Clack"},
      {"6.9", DispatchRow::Document, "mnuStructure_FirstLines_Clack"},
      {"6.10", DispatchRow::Document, "MenuTools_KeyWords_Clack"},
      {"6.11", DispatchRow::Document, "mnuView_EnterKeyWord_Clack"},
      {"6.12", DispatchRow::Document, "mnuMerge_CleanText_Clack"},
      {"6.13", DispatchRow::Document, "mnuView_MarkSection_Clack"},
      {"6.14", DispatchRow::Document, "mnuStr_TextSections_Clack"},
      {"6.15", DispatchRow::Document, "mnuView_TextDb_Clack"},
      {"6.16", DispatchRow::Document, "mnuMisc_CollectRefs_Clack"},
      {"6.17", DispatchRow::Document, "mnuMisc_ManageRefs_Clack"},
      {"6.18", DispatchRow::Document, "mnuStr_MakeWordToC_Clack"},
      {"6.19", DispatchRow::Document, "mnuStr_ConvertTextToWord_Clack"},
      {"7.1", DispatchRow::Document, "mnuWindow_Thumbnails_Clack"},
      {"7.2", DispatchRow::Main, "mnuWindow_ScreenSize"},
      {"7.3", DispatchRow::Main, "mnuWindow_ShowLoadedFiles"},
      {"8.2", DispatchRow::Document, "mnuSpellChecker_Clack"},
      {"8.3", DispatchRow::Main, "mnuSnipwatch"},
      {"8.4", DispatchRow::Main, "mnuView_LoadScratchpad"},
      {"8.5", DispatchRow::Document, "mnuMisc_MyProg_Clack"},
      {"8.6", DispatchRow::Document, "mnuMisc_Parameters_Clack"},
      {"8.7", DispatchRow::Main, "mnuMisc_Wallpaper"},
      {"8.8", DispatchRow::Document, "mnuMisc_Timer_Clack"},
      {"8.9", DispatchRow::Document, "MenuTools_CalcOptions_Clack"},
      {"8.10", DispatchRow::Main, "mnuMisc_Explorer"},
      {"8.11", DispatchRow::Main, "mnuMisc_Browser"},
      {"8.12", DispatchRow::Main, "mnuMisc_WebList"},
      {"8.13", DispatchRow::Document, "mnuMisc_DirList_Clack"},
      {"8.16", DispatchRow::Document, "MenuMisc_MoreCommands_Clack"},
      {"10 Keystrokes", DispatchRow::Help, ""},
  };
  return rows;
}

const DispatchRow *findDispatchRow(const QString &code) {
  for (const DispatchRow &r : dispatchTable())
    if (code == QLatin1String(r.code)) return &r;
  return nullptr;
}

QString &ChosenCommand() {
  static QString value;
  return value;
}


namespace {

ScribeMainWindow *mainWindow() { return G().frame ? dynamic_cast<ScribeMainWindow *>(G().frame) : nullptr; }

// "Ctrl+Shift+F9" as the list writes keys: "Ctrl-Shift-F9".
QString keyText(const QString &shortcut) { return QString(shortcut).replace(QLatin1Char('+'), QLatin1Char('-')); }

struct CaptionAndKey {
  QString caption, key;
};

// A menu item's caption without its "&" and without the key named in
// parentheses, and that key (or its menu key).
CaptionAndKey captionOf(const MenuItemDef &item) {
  CaptionAndKey out;
  QString caption = QString::fromLatin1(item.caption);
  const qsizetype open = caption.indexOf(QLatin1Char('('));
  if (open > 0 && caption.endsWith(QLatin1Char(')'))) {
    out.key = caption.mid(open + 1, caption.size() - open - 2).trimmed();
    caption = caption.left(open);
  }
  out.caption = caption.remove(QLatin1Char('&')).trimmed();
  if (out.caption.endsWith(QLatin1String("..."))) out.caption.chop(3);
  if (*item.shortcut) out.key = keyText(QLatin1String(item.shortcut));
  return out;
}

}  // namespace

QList<CommandRecord> shippedCommandList() {
  static const char *groups[] = {"File", "Edit", "View", "Insert", "Format", "Structure", "Window", "Misc"};
  static const QHash<QString, QString> ownCaptions = {
      {QStringLiteral("frmCommentFile"), QStringLiteral("Comment file")},
      {QStringLiteral("frmCtrlRet"), QStringLiteral("Strings for various key presses")},
      {QStringLiteral("mnuView_LoadScratchpad"), QStringLiteral("Scratchpad (text tool)")},
      {QStringLiteral("mnuInsert_FindPointOfExit_Clack"), QStringLiteral("Find Point of Exit marker")},
      {QStringLiteral("DoQuickHoldPosition"), QStringLiteral("Quick hold position")},
      {QStringLiteral("mnuView_CollectComments_Clack"), QStringLiteral("Collect comments")},
      {QStringLiteral("mnuMisc_Timer_Clack"), QStringLiteral("Timer")},
      {QStringLiteral("mnuBriefHelp_Clack"), QStringLiteral("Brief help")}};
  QHash<QString, CaptionAndKey> byName;
  for (const MenuDef &m : mainMenus())
    for (const MenuItemDef &i : m.items) byName.insert(QLatin1String(i.name), captionOf(i));
  QList<CommandRecord> out;
  QString group;
  for (const DispatchRow &r : dispatchTable()) {
    const QString code = QLatin1String(r.code);
    if (r.kind == DispatchRow::Help) {
      out.append({QStringLiteral("Help"), QString(), QString(), QStringLiteral("arrow")});
      out.append({QStringLiteral("Keystrokes"), QString(), code, QStringLiteral("flash")});
      continue;
    }
    const QString g = QLatin1String(groups[code.left(1).toInt() - 1]);
    if (g != group) {
      group = g;
      out.append({g, QString(), QString(), QStringLiteral("arrow")});
    }
    QString name = QLatin1String(r.target);
    if (name.endsWith(QLatin1String("_Clack"))) name.chop(6);
    CaptionAndKey ck = byName.value(name);
    if (ownCaptions.contains(QLatin1String(r.target))) ck = {ownCaptions.value(QLatin1String(r.target)), QString()};
    if (ck.caption.isEmpty()) ck.caption = name;
    out.append({ck.caption, ck.key, code, QStringLiteral("flash")});
  }
  return out;
}

bool RunCommandCode(const QString &code) {
  const DispatchRow *row = findDispatchRow(code);
  if (!row) return false;
  ScribeMainWindow *main = mainWindow();
  const QString target = QLatin1String(row->target);
  switch (row->kind) {
    case DispatchRow::Document: {
      // The menu item of the same name runs it as the menu does (the
      // commands that need no text run without one); without such an item
      // the text runs it, and without a text nothing runs.
      const QString item = target.endsWith(QLatin1String("_Clack")) ? target.chopped(6) : target;
      if (main && !main->runCommand(item)) main->forward(target);
      break;
    }
    case DispatchRow::Main:
      if (!main || !main->runCommand(target)) ShowOptionUnavailable();
      break;
    case DispatchRow::Window:
      if (target == QLatin1String("frmCtrlRet")) frmCtrlRet::showModal(main);
      else if (target == QLatin1String("frmCommentFile")) {
        if (main && ActiveDocument()) main->forward(QStringLiteral("ShowCommentFile"));
      } else
        ShowOptionUnavailable();
      break;
    case DispatchRow::Help:
      HelpTopic() = code;
      ShowHelp(1);
      HelpTopic().clear();
      break;
  }
  return true;
}

void ShowScribeBriefHelp(bool run, QWidget *parent) {
  ScribeMainWindow *main = mainWindow();
  if (!parent && main) parent = main;
  BriefHelpCommands commands;
  commands.entries = {QStringLiteral("  Alt-B    Your browser"),      QStringLiteral("  Ctrl-W   Website list"),
                      QStringLiteral("  Ctrl-D   Show calendar"),     QStringLiteral("  Alt-F1   Notes utility"),
                      QStringLiteral("  Ctrl-E   Text editor"),       QStringLiteral("  Ctrl-F1  Small explorer"),
                      QStringLiteral("  Ctrl-Alt-D   Goto desktop"),  QStringLiteral("  Ctrl-Alt-X   Windows Explorer"),
                      QStringLiteral("  Ctrl-Alt-F5  Webmail interface")};
  commands.browser = [] { RunBrowser(QString()); };
  commands.fullHelp = [] { ShowHelp(1); };
  if (main) {
    commands.topicalList = [main] { main->runCommand(QStringLiteral("mnuFile_TopicalList")); };
    commands.yourProgram = [main] { main->runCommand(QStringLiteral("mnuMisc_MyProg")); };
    commands.settings = [main] { main->runCommand(QStringLiteral("mnuMisc_Parameters")); };
  }
  // The word processor's items beside the common window's: More commands
  // (its choice not run), the small explorer, and the topical list that
  // can hand files to open.
  frmBriefHelp::setPreparer([main](frmBriefHelp &w) {
    if (auto *bar = w.findChild<QMenuBar *>()) {
      QMenu *own = bar->addMenu(QStringLiteral("&VH Scribe"));
      QAction *more = own->addAction(QStringLiteral("&More commands"));
      more->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
      more->setShortcutContext(Qt::WindowShortcut);
      QObject::connect(more, &QAction::triggered, &w, [&w] { frmMoreCommands::showModal(&w); });
      QAction *explorer = own->addAction(QStringLiteral("&Small Explorer"));
      explorer->setObjectName(QStringLiteral("mnuPellbrook_SmallExplorer"));
      explorer->setShortcut(QKeySequence(QStringLiteral("Ctrl+F1")));
      explorer->setShortcutContext(Qt::WindowShortcut);
      QObject::connect(explorer, &QAction::triggered, &w, [] { RunSmallExplorer(FolderOfActiveText()); });
    }
    if (w.cmdTopicalList && main) {
      QObject::disconnect(w.cmdTopicalList, &QPushButton::clicked, nullptr, nullptr);
      QObject::connect(w.cmdTopicalList, &QPushButton::clicked, &w, [main] {
        SetDialogStatus(0);
        main->runCommand(QStringLiteral("mnuFile_TopicalList"));
        if (DialogStatus() == 2) {
          SetDialogStatus(0);
          LoadTextFiles(QString());
        }
      });
    }
  });
  SetDialogStatus(0);
  const int chosen = ShowBriefHelp(commands, parent);
  frmBriefHelp::setPreparer({});
  if (run && chosen >= 0) {
    SetDialogStatus(1);
    RunQuickCommand(QString(), parent);
  }
  SetDialogStatus(0);
}

void RunMainCommand() {
  SetDialogStatus(0);
  ChosenCommand().clear();
  frmMainCommands::showModal(G().frame ? G().frame->frameWidget() : nullptr);
  if (DialogStatus() == 100) {
    const QString key = ChosenCommand();
    SetDialogStatus(0);
    if (key == QLatin1String("Ctrl-Shift-F9")) ExploreFolder(ActiveDocument() ? FolderOfActiveText() : QString());
    else if (key == QLatin1String("Ctrl-Alt-D")) ToggleDesktop();
    return;
  }
  if (DialogStatus() != 1) return;
  SetDialogStatus(0);
  RunCommandCode(ChosenCommand().trimmed());
}

// --- The window -----------------------------------------------------------

namespace line {
inline constexpr int MainCommandsRow = 921, MainCommandsHeight = 922, MainCommandsWidth = 923, MainCommandsTop = 924,
                     MainCommandsLeft = 925, MainCommandsColour = 927, MainCommandsFont = 928,
                     MainCommandsFontSize = 929, MainCommandsListColour = 1144, MainCommandsFind = 1145,
                     MainCommandsSplitter = 869;
}

namespace {
MainCommandsLayout scribeLayout() {
  MainCommandsLayout l;
  l.title = QStringLiteral("Main commands");
  l.sideBarLabel = QStringLiteral("Quick tools");
  l.sideBarCaptions = {QStringLiteral("Command help"), QStringLiteral("Small Explorer"), QStringLiteral("Show directory"),
                       QStringLiteral("Find Text"),    QStringLiteral("Find Files"),     QStringLiteral("Text Tool"),
                       QStringLiteral("Explorer"),     QStringLiteral("Your browser"),   QStringLiteral("Folio Lens")};
  l.headingBox = false;
  l.findLine = true;
  l.buttonsPerRow = 9;
  l.sideBarRunsOnClick = true;
  l.focusCycleByFlag = true;
  return l;
}
}  // namespace

frmMainCommands::frmMainCommands(QWidget *parent) : MainCommandsWindow(scribeLayout(), parent) {
  ChosenCommand().clear();
  menu->setObjectName(QStringLiteral("OfficeMenu1"));
  QMenu *file = menu->addMenu(QStringLiteral("&File"));
  addMenuCommand(file, "mnuProceed", QStringLiteral("&Proceed"), QStringLiteral("F12"), [this] { Proceed(); });
  addMenuCommand(file, "mnuExit", QStringLiteral("E&xit"), QString(), [this] {
    SetDialogStatus(0);
    close();
  });
  QMenu *programs = menu->addMenu(QStringLiteral("P&rograms"));
  addMenuCommand(programs, "mnuWord", QStringLiteral("&Word"), QStringLiteral("Ctrl+W"),
                 [] { StartOfficeProgram(QStringLiteral("WINWORD.EXE"), QString()); });
  addMenuCommand(programs, "mnuPowerPoint", QStringLiteral("P&owerPoint"), QStringLiteral("Ctrl+P"),
                 [] { StartOfficeProgram(QStringLiteral("POWERPNT.EXE"), QString()); });
  addMenuCommand(programs, "mnuExcel", QStringLiteral("&Excel"), QStringLiteral("Ctrl+E"),
                 [] { StartOfficeProgram(QStringLiteral("EXCEL.EXE"), QString()); });
  addMenuCommand(programs, "mnuExplorer", QStringLiteral("&Windows Explorer"), QStringLiteral("Ctrl+Shift+F9"),
                 [] { ExploreFolder(ActiveDocument() ? FolderOfActiveText() : QString()); });
  addMenuCommand(programs, "mnuBrowser", QStringLiteral("&Browser"), QStringLiteral("Ctrl+B"), [] { RunBrowser(QString()); });
  addMenuCommand(programs, "mnuWebsites", QStringLiteral("Web&sites"), QStringLiteral("F9"), [] { Host::current().showWebsiteList(); });
  addMenuCommand(programs, "mnuSmallExplorer", QStringLiteral("&Small Explorer"), QStringLiteral("Ctrl+F1"),
                 [] { OpenSmallExplorer(FolderOfActiveText()); });
  QMenu *view = menu->addMenu(QStringLiteral("&View"));
  addMenuCommand(view, "mnuFind", QStringLiteral("&Find string in grid"), QStringLiteral("Ctrl+F"), [this] { FindInCommandList(); });
  addMenuCommand(view, "mnuCentre", QStringLiteral("&Centre screen"), QStringLiteral("Ctrl+F2"), [this] { CentreOnScreen(); });
  addMenuCommand(view, "mnuFont", QStringLiteral("F&ont for grid"), QStringLiteral("F8"), [this] { ChooseTableFont(); });
  addMenuCommand(view, "mnuGridColour", QStringLiteral("&Grid colour"), QStringLiteral("Shift+F8"), [this] { ChooseColour(false); });
  addMenuCommand(view, "mnuListColour", QStringLiteral("&List colour"), QStringLiteral("Ctrl+Shift+F8"), [this] { ChooseColour(true); });
  QMenu *help = menu->addMenu(QStringLiteral("&Help"));
  addMenuCommand(help, "mnuFullHelp", QStringLiteral("Full &help"), QStringLiteral("F1"), [] { ShowHelp(1); });
  addMenuCommand(help, "mnuBriefHelp", QStringLiteral("&Brief help"), QStringLiteral("Shift+F1"), [this] { ShowScribeBriefHelp(false, this); });
  // More commands, its choice left as it is: a bare row number names no
  // code, so nothing runs.
  addMenuCommand(help, "mnuMoreCommands", QStringLiteral("&More commands"), QStringLiteral("Ctrl+M"), [this] {
    frmMoreCommands::showModal(this);
    close();
  });

  txtFindString->setText(G().settings.text(line::MainCommandsFind));
  ListView1->setAlternatingRowColors(true);
  ListView1->setMinimumWidth(440);

  const auto button = [this](const char *name, const QString &caption) { return addButton(name, caption); };
  cmdOk = button("cmdOk", QStringLiteral("&Ok"));
  cmdExit = button("cmdExit", QStringLiteral("E&xit"));
  cmdHelp = button("cmdHelp", QStringLiteral("&Help"));
  cmdCentreOnScreen = button("cmdCentreOnScreen", QStringLiteral("&Centre"));
  cmdScanner = button("cmdScanner", QStringLiteral("Small Explorer"));
  cmdWebsites = button("cmdWebsites", QStringLiteral("Websites"));
  cmdWord = button("cmdWord", QStringLiteral("Word"));
  cmdExcel = button("cmdExcel", QStringLiteral("Excel"));
  cmdPowerPoint = button("cmdPowerPoint", QStringLiteral("PowerPoint"));
  cmdOk->setDefault(true);
  connect(cmdOk, &QPushButton::clicked, this, [this] { Proceed(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] {
    SetDialogStatus(0);
    close();
  });
  connect(cmdHelp, &QPushButton::clicked, this, [] { ShowHelp(1); });
  connect(cmdFindString, &QPushButton::clicked, this, [this] { FindInCommandList(); });
  connect(cmdCentreOnScreen, &QPushButton::clicked, this, [this] { CentreOnScreen(); });
  connect(cmdScanner, &QPushButton::clicked, this, [] { OpenSmallExplorer(FolderOfActiveText()); });
  connect(cmdWebsites, &QPushButton::clicked, this, [] { Host::current().showWebsiteList(); });
  connect(cmdWord, &QPushButton::clicked, this, [] { StartOfficeProgram(QStringLiteral("WINWORD.EXE"), QString()); });
  connect(cmdExcel, &QPushButton::clicked, this, [] { StartOfficeProgram(QStringLiteral("EXCEL.EXE"), QString()); });
  connect(cmdPowerPoint, &QPushButton::clicked, this, [] { StartOfficeProgram(QStringLiteral("POWERPNT.EXE"), QString()); });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { Proceed(); });

  QApplication::setOverrideCursor(Qt::WaitCursor);
  ListView1->setFont(tableFont());
  // The side grid's font is the one the operation choosers share.
  iGridListBar->setFont(sideGridFont(iGridListBar->font()));
  LoadCommandList();
  ApplyColours();
  QApplication::restoreOverrideCursor();
  const ScribeSettings &s = G().settings;
  resize(std::max(int(s.number(line::MainCommandsWidth)) / 15, 760), std::max(int(s.number(line::MainCommandsHeight)) / 15, 520));
  const qint64 row = s.number(line::MainCommandsRow);
  if (row > 0 && row < ListView1->topLevelItemCount()) {
    ListView1->setCurrentItem(ListView1->topLevelItem(int(row)));
    ListView1->scrollToItem(ListView1->currentItem());
  }
  ListView1->setFocus();
}

frmMainCommands::~frmMainCommands() = default;

void frmMainCommands::showModal(QWidget *parent) {
  frmMainCommands window(parent);
  // The place it was left at, kept inside the work area; the first time
  // centred.
  const ScribeSettings &s = G().settings;
  if (s.number(line::MainCommandsWidth) > 0 && s.number(line::MainCommandsHeight) > 0) {
    const TwipsRect saved{int(s.number(line::MainCommandsLeft)), int(s.number(line::MainCommandsTop)),
                          pixelsToTwips(window.width()), pixelsToTwips(window.height())};
    restoreWindowPlacement(&window, saved, parent ? parent->window() : nullptr);
  } else {
    CentreFormOnScreen(&window, parent);
  }
  runModal(window);
}

void frmMainCommands::showEvent(QShowEvent *event) {
  MainCommandsWindow::showEvent(event);
  // The first showing only: the splitter goes to its kept place.
  if (!panesArranged_) {
    panesArranged_ = true;
    ArrangePanes();
  }
}

void frmMainCommands::ArrangePanes() {
  MainCommandsWindow::ArrangePanes(int(G().settings.number(line::MainCommandsSplitter)));
}

QFont frmMainCommands::tableFont() const {
  const ScribeSettings &s = G().settings;
  QFont font = ListView1->font();
  if (!s.text(line::MainCommandsFont).isEmpty()) font.setFamily(s.text(line::MainCommandsFont));
  if (s.number(line::MainCommandsFontSize) > 0) font.setPointSize(int(s.number(line::MainCommandsFontSize)));
  return font;
}

void frmMainCommands::ChooseTableFont() {
  ScribeSettings &s = G().settings;
  const QFont current = tableFont();
  const std::optional<FontSetting> chosen =
      ChooseFontSetting(this, {s.text(line::MainCommandsFont), int(s.number(line::MainCommandsFontSize)), current.bold()});
  if (!chosen || chosen->name.isEmpty()) return;
  s.set(line::MainCommandsFont, chosen->name);
  s.set(line::MainCommandsFontSize, chosen->size);
  ListView1->setFont(tableFont());
}

void frmMainCommands::ChooseColour(bool groupList) {
  ScribeSettings &s = G().settings;
  const int settingLine = groupList ? line::MainCommandsListColour : line::MainCommandsColour;
  long colour = long(s.number(settingLine));
  if (!ChooseColourSetting(this, true, colour)) return;
  s.set(settingLine, qint64(colour));
  ApplyColours();
}

void frmMainCommands::ApplyColours() {
  // A colour never chosen (0, the settings' default) or none (-1) leaves
  // the control's own.
  const ScribeSettings &s = G().settings;
  const auto apply = [](QWidget *w, long colour) {
    if (colour <= 0) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colourFromValue(colour));
    p.setColor(QPalette::AlternateBase, colourFromValue(colour));
    w->setPalette(p);
  };
  apply(ListView1, long(s.number(line::MainCommandsColour)));
  apply(List1, long(s.number(line::MainCommandsListColour)));
}

void frmMainCommands::LoadCommandList() {
  ShowEntries({});
  const QString path = G().programFolder + QLatin1Char('/') + kCommandListFileName;
  QFile file(path);
  if (G().programFolder.isEmpty() || !file.open(QIODevice::ReadOnly)) {
    ReportMissingFile(path, 0);
    return;
  }
  // A list far larger than any the program ships is read as far as the
  // table sensibly holds.
  const QByteArray bytes = file.read(8 * 1024 * 1024);
  QList<MainCommandsEntry> entries;
  for (const CommandRecord &r : parseCommandList(bytes))
    entries.append({r.caption, r.keyText, r.code, r.heading(), !r.heading() && !r.keyText.isEmpty()});
  ShowEntries(entries);
}

void frmMainCommands::Proceed() {
  if (QTreeWidgetItem *item = ListView1->currentItem()) {
    // An entry with neither code nor key chooses nothing.
    if (!item->text(2).isEmpty() || !item->text(1).isEmpty()) {
      const MainCommandsChoice choice = mainCommandsChoiceOf(item->text(1), item->text(2));
      ChosenCommand() = choice.text;
      SetDialogStatus(choice.result);
    }
  }
  close();
}

void frmMainCommands::ShowItemHelp() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item || item->text(2).trimmed().isEmpty()) {
    msgBox(QStringLiteral("No help available for this item."), mb::OkOnly | mb::Information);
    return;
  }
  HelpTopic() = item->text(2);
  ShowHelp(1);
  HelpTopic().clear();
}

void frmMainCommands::FindInCommandList() {
  if (txtFindString->text().isEmpty()) return;
  SetListSearchText(txtFindString->text());
  SearchOn();
}

void frmMainCommands::SearchOn() {
  const QString text = ListSearchText();
  // Without a stored text the user is asked for one, as long as he retries.
  if (text.isEmpty()) {
    while (msgBox(QStringLiteral("Enter string for search."), mb::RetryCancel | mb::Exclamation | mb::DefaultButton2) == mb::Retry) {
    }
    ListView1->setFocus();
    return;
  }
  int start = currentEntry() + 1;
  while (true) {
    if (SelectNextHolding(text, start)) {
      SetDialogStatus(1);
      return;
    }
    if (msgBox(QStringLiteral("No (further) find for this string: \"") + text +
                   QStringLiteral("\"\r\n\r\nSearch again from top of list?"),
               mb::YesNo | mb::Question) != mb::Yes)
      break;
    if (start == 0) break;
    start = 0;
  }
  SetDialogStatus(1);
  ListView1->setFocus();
}

void frmMainCommands::List1_Click(int index) {
  SelectHeading(List1->item(index) ? List1->item(index)->text() : QString(), QAbstractItemView::PositionAtTop);
}

void frmMainCommands::RunListBarItem(int row) { RunSideBarRow(row); }

void frmMainCommands::sideBarCommand(int row) {
  const QString folder = ActiveDocument() ? FolderOfActiveText() : QString();
  switch (row) {
    case 1: ShowItemHelp(); break;
    case 2: OpenSmallExplorer(folder); break;
    case 3: ShowDirectoryLister(1, QString()); break;
    case 4: RunTextFinder(folder); break;
    case 5: RunFileFinder(folder); break;
    case 6: RunTextEditor(); break;
    case 7: ExploreFolder(folder); break;
    case 8: RunBrowser(QString()); break;
    case 9: RunPdfViewer(QString()); break;
    default: break;
  }
}

QString frmMainCommands::commandFolder() const { return FolderOfActiveText(); }

void frmMainCommands::runSmallExplorer() { RunSmallExplorer(FolderOfActiveText()); }

void frmMainCommands::CentreOnScreen() { CentreOnMain(); }

bool frmMainCommands::listKey(QObject *watched, const KeyCode &k) {
  if (watched == txtFindString) {
    if (k.key == vk::Enter && k.shift == 0) return FindInCommandList(), true;
    return false;
  }
  if (watched == List1) {
    if (k.key == 'S' && k.shift == shift::Alt) return FindInCommandList(), true;
    return false;
  }
  if (watched != ListView1) return false;
  if (k.key == vk::Enter && k.shift == 0) return Proceed(), true;
  if (k.key == 'S' && k.shift == shift::Alt) return SearchOn(), true;
  return false;
}

void frmMainCommands::done(int result) {
  ScribeSettings &s = G().settings;
  if (QTreeWidgetItem *item = ListView1->currentItem()) s.set(line::MainCommandsRow, ListView1->indexOfTopLevelItem(item));
  s.set(line::MainCommandsFind, txtFindString->text());
  if (!imgSplitV->sizes().isEmpty()) s.set(line::MainCommandsSplitter, splitterPlace());
  const TwipsRect place = placementOf(this);
  s.set(line::MainCommandsWidth, place.width);
  s.set(line::MainCommandsHeight, place.height);
  s.set(line::MainCommandsLeft, place.left);
  s.set(line::MainCommandsTop, place.top);
  QDialog::done(result);
}

}  // namespace vh::scribe
