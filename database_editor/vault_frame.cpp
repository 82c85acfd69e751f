#include "database_editor/vault_frame.h"

#include "common/database_windows/record_storage.h"
#include "common/platform/system/suite_paths.h"
#include "database_editor/sort_delete_window.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/window_keys.h"
#include "common/core/loaded_files_panel.h"
#include "common/core/command_availability.h"
#include "common/core/date_stamp_window.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/loaded_files_size_window.h"
#include "common/core/load_list_window.h"
#include "common/core/single_instance.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_dialog.h"
#include "database_editor/vault_file_dialog.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/text_windows/wallpaper_window.h"
#include "common/database_windows/column_widths.h"
#include "common/database_windows/export_dialogs.h"
#include "common/database_windows/table_source.h"
#include "database_editor/table_window.h"
#include "database_editor/vault_dialogs.h"
#include "database_editor/vault_files.h"
#include "database_editor/vault_messages.h"
#include "database_editor/scratchpad_window.h"
#include "database_editor/program_starts.h"
#include "database_editor/user_settings_window.h"

namespace vh::vault {

namespace {

// The side bar's rows: caption, and the icon the style gives for it.
struct SideBarRow {
  const char *caption;
  QStyle::StandardPixmap icon;
};
const SideBarRow kSideBar[kSideBarRows] = {
    {"Load db.", QStyle::SP_DialogOpenButton},   {"File info", QStyle::SP_MessageBoxInformation},
    {"Db. structure", QStyle::SP_FileDialogDetailedView}, {"Loaded dbs.", QStyle::SP_FileDialogListView},
    {"Dir. lister", QStyle::SP_DirIcon},         {"Find string", QStyle::SP_FileDialogContentsView},
    {"Full screen", QStyle::SP_TitleBarMaxButton}, {"Text window", QStyle::SP_FileIcon},
    {"Find files", QStyle::SP_FileDialogStart},  {"Explorer", QStyle::SP_DirOpenIcon},
    {"Browser", QStyle::SP_DriveNetIcon},        {"Settings", QStyle::SP_FileDialogInfoView},
    {"Desktop", QStyle::SP_DesktopIcon}};

constexpr long kSideBarColour = 10327187;  // red 147, green 148, blue 157
constexpr long kSideBarHover = 16252927;   // red 255, green 255, blue 247
constexpr long kWhite = 16777215;

}  // namespace

VaultFrame::VaultFrame() {
  setObjectName(QStringLiteral("frmMDIParent"));
  setWindowTitle(QString::fromLatin1(kProgramTitle));
  mdiArea = objectNamed(new QMdiArea(this), "mdiArea");
  mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdiArea);
  connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *w) {
    RefreshCommands();
    if (!w) return;
    FillLoadedFilesList();
    if (auto *t = qobject_cast<TableWindow *>(w->widget())) t->grdDataGrid->setFocus();
  });
  buildMenus();
  buildToolBar();
  buildSideBar();
  buildLoadedFilesPanel();
  RefreshSideBarRows();
  // "&Next" or "&Close" of a panel over the grid, not "&Navigate" or "&Copy".
  keepWindowKeysFirst(this, [this](QWidget *, QKeyCombination key) {
    TableWindow *t = activeTable();
    return t && t->PressPanelButton(key);
  });
}

VaultFrame::~VaultFrame() {
  // Table windows close their tables before the frame's members go.
  for (QMdiSubWindow *w : mdiArea->subWindowList()) delete w;
}

// --- Menus ---------------------------------------------------------------

QAction *VaultFrame::addCommand(QMenu *menu, const char *name, const QString &caption, const QString &shortcut,
                                std::function<void()> handler) {
  QAction *a = addMenuCommand(menu, name, caption, shortcut, std::move(handler));
  commands_.push_back(a);
  return a;
}

void VaultFrame::buildMenus() {
  QMenuBar *bar = menuBar();

  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  addCommand(file, "mnuFile_Open", QStringLiteral("&Open database"), QStringLiteral("Ctrl+O"), [this] { OpenDatabases(); });
  addTableCommand(file, "MnuFile_Info", QStringLiteral("&Info on database"), QStringLiteral("Ctrl+I"), "MnuFile_Info_Clack");
  addTableCommand(file, "mnuFile_ShowStructure", QStringLiteral("Data&base structure"), QString(), "mnuFile_ShowStructure_Clack");
  addCommand(file, "mnuFile_AreLoaded", QStringLiteral("&Show loaded databases"), QStringLiteral("F11"), [this] { ShowLoadedDatabases(); });
  addCommand(file, "MnuFile_DirList", QStringLiteral("&Directory lister"), QStringLiteral("Ctrl+F2"), [this] { ShowDirectoryLister(); });
  file->addSeparator();
  addCommand(file, "mnuFile_Quit", QStringLiteral("&Quit program"), QStringLiteral("Ctrl+Q"), [this] { close(); });

  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  addCommand(edit, "mnuEdit_SortDelete", QStringLiteral("&Sort / delete records"), QStringLiteral("F12"), [this] { OpenSortDelete(); });
  addTableCommand(edit, "mnuEdit_SelectAllRecords", QStringLiteral("Select &all records"), QStringLiteral("Shift+Ins"), "mnuEdit_SelectAllRecords_Clack");
  addTableCommand(edit, "MnuEdit_EmptyRow", QStringLiteral("&Empty current row"), QString(), "MnuEdit_EmptyRow_Clack");
  addTableCommand(edit, "MnuEdit_CopyRow", QStringLiteral("&Copy to row buffer  ( Alt-C )"), QString(), "MnuEdit_CopyRow_Clack");
  addTableCommand(edit, "MnuEdit_PasteRow", QStringLiteral("Retrie&ve row buffer  ( Alt-V )"), QString(), "MnuEdit_PasteRow_Clack");
  addTableCommand(edit, "MnuEdit_DuplicateCurrentRow", QStringLiteral("Duplicate current &row  ( Alt-Q )"), QString(), "MnuEdit_DuplicateCurrentRow_Clack");
  addTableCommand(edit, "MnuEdit_DelSelRecords", QStringLiteral("De&lete selected records"), QStringLiteral("Shift+Del"), "MnuEdit_DelSelRecords_Clack");
  addTableCommand(edit, "mnuEdit_Options", QStringLiteral("&Options for cell editing"), QStringLiteral("Shift+F7"), "mnuEdit_Options_Clack");
  addTableCommand(edit, "mnuEdit_Macros", QStringLiteral("&Macros for cell entries"), QStringLiteral("Ctrl+F7"), "mnuEdit_Macros_Clack");
  addTableCommand(edit, "mnuEdit_AsCard", QStringLiteral("Edit record as car&d"), QStringLiteral("Alt+Backspace"), "mnuEdit_AsCard_Clack");
  addTableCommand(edit, "mnuEdit_Export", QStringLiteral("E&xport record data"), QStringLiteral("Ctrl+F3"), "mnuEdit_Export_Clack");
  addTableCommand(edit, "mnuEdit_ExportOneRecord", QStringLiteral("Current record to &clipboard"), QStringLiteral("Shift+F3"), "mnuEdit_ExportOneRecord_Clack");
  addTableCommand(edit, "mnuEdit_ClipList", QStringLiteral("Copy to &word list"), QStringLiteral("Ctrl+K"), "mnuEdit_ClipList_Clack");
  addTableCommand(edit, "MnuEdit_OpenClip", QStringLiteral("Open word l&ist"), QStringLiteral("Ctrl+F12"), "MnuEdit_OpenClip_Clack");
  addTableCommand(edit, "mnuInsert_Symbol", QStringLiteral("Insert s&ymbol into field"), QStringLiteral("Shift+F6"), "mnuInsert_Symbol_Clack");

  QMenu *nav = bar->addMenu(QStringLiteral("&Navigate"));
  addTableCommand(nav, "mnuNavigate_TopOfDb", QStringLiteral("&Top of database    ( Ctrl-Home )"), QString(), "mnuNavigate_TopOfDb_Clack");
  addTableCommand(nav, "mnuNavigate_EndOfDb", QStringLiteral("&End of database    ( Ctrl-End )"), QString(), "mnuNavigate_EndOfDb_Clack");
  addTableCommand(nav, "mnuNavigate_Beginning", QStringLiteral("Move &up 20 rows"), QString(), "mnuNavigate_Beginning_Clack");
  addTableCommand(nav, "mnuNavigate_End", QStringLiteral("Move &down 20 rows"), QString(), "mnuNavigate_End_Clack");
  addTableCommand(nav, "mnuNavigate_FirstCol", QStringLiteral("&First column"), QString(), "mnuNavigate_FirstCol_Clack");
  addTableCommand(nav, "mnuNavigate_LastCol", QStringLiteral("&Last column"), QString(), "mnuNavigate_LastCol_Clack");

  QMenu *display = bar->addMenu(QStringLiteral("&Display"));
  addTableCommand(display, "mnuDisplay_BackColor", QStringLiteral("&Background colour..."), QStringLiteral("Ctrl+B"), "mnuDisplay_BackColor_Clack");
  addTableCommand(display, "mnuDisplay_Cell", QStringLiteral("Si&ze of cell"), QString(), "mnuDisplay_Cell_Clack");
  addTableCommand(display, "mnuDisplay_Font", QStringLiteral("&Font for cell"), QString(), "mnuDisplay_Font_Clack");
  addTableCommand(display, "mnuDisplay_RecInfo", QStringLiteral("&Record as index card"), QStringLiteral("Ctrl+D"), "mnuDisplay_RecInfo_Clack");
  addTableCommand(display, "mnuDisplay_View", QStringLiteral("Full-screen &view of database"), QStringLiteral("Ctrl+Shift+F11"), "mnuDisplay_View_Clack");
  addTableCommand(display, "MnuDisplay_Select", QStringLiteral("Select records using &list"), QStringLiteral("Ctrl+Shift+F12"), "MnuDisplay_Select_Clack");
  addTableCommand(display, "mnuDisplay_StoreWidths", QStringLiteral("St&ore widths of columns"), QString(), "mnuDisplay_StoreWidths_Clack");
  addTableCommand(display, "mnuDisplay_GetWidths", QStringLiteral("Get colu&mn widths from file"), QString(), "mnuDisplay_GetWidths_Clack");
  addCommand(display, "mnuDisplay_UseWidths", QStringLiteral("&Use column withs file"), QString(), [this] { AskUseColumnWidthsFile(); });
  addTableCommand(display, "mnuWindow_FieldsToView", QStringLiteral("Fields to vie&w"), QStringLiteral("Ctrl+W"), "mnuWindow_FieldsToView_Clack");
  QAction *dockstripWidth = addCommand(display, "mnuDockstripWidth", QStringLiteral("&Dockstrip width    ( Alt-Shift-F7 )"),
                                      QString(), [this] { StepDockstripWidth(); });
  addCommand(display, "mnuDisplay_Wallpaper", QStringLiteral("Wallpaper"), QStringLiteral("F7"), [this] { ShowWallpaper(); });

  QMenu *search = bar->addMenu(QStringLiteral("&Search"));
  addTableCommand(search, "mnuSearch_Locate", QStringLiteral("&Locate string"), QStringLiteral("Ctrl+L"), "mnuSearch_Locate_Clack");
  addTableCommand(search, "mnuSearch_Next", QStringLiteral("&Next find"), QStringLiteral("Ctrl+N"), "mnuSearch_Next_Clack");
  addTableCommand(search, "mnuSearch_Replace", QStringLiteral("Find and &replace"), QStringLiteral("Ctrl+R"), "mnuSearch_Replace_Clack");

  QMenu *copy = bar->addMenu(QStringLiteral("&Copy"));
  addTableCommand(copy, "mnuCopy_Shell", QStringLiteral("Make s&hell database"), QStringLiteral("Ctrl+Shift+F5"), "mnuCopy_Shell_Clack");
  addTableCommand(copy, "mnuCopy_Filter", QStringLiteral("Se&lect filtered records"), QStringLiteral("F5"), "mnuCopy_Filter_Clack");
  addTableCommand(copy, "MnuCopy_Column", QStringLiteral("Copy selected colu&mn(s)"), QStringLiteral("Ctrl+Shift+F7"), "MnuCopy_Column_Clack");
  addTableCommand(copy, "mnuCopy_ClipSelRows", QStringLiteral("Copy selected ro&ws to clipboard"), QStringLiteral("Ctrl+Shift+F2"), "mnuCopy_ClipSelRows_Clack");
  addTableCommand(copy, "mnuCopy_DuplicateRecord", QStringLiteral("D&uplicate current record"), QStringLiteral("Ctrl+Shift+F1"), "mnuCopy_DuplicateRecord_Clack");
  addTableCommand(copy, "mnuCopy_DelimitedText", QStringLiteral("Make delimited te&xt"), QStringLiteral("Ctrl+Shift+F4"), "MnuCopy_MakeDelimitedText_Clack");
  addTableCommand(copy, "MnuCopy_FromDelimitedText", QStringLiteral("&Import from delimited text"), QStringLiteral("Ctrl+Y"), "MnuCopy_FromDelimitedText_Clack");
  addTableCommand(copy, "MnuCopy_FromDatabase", QStringLiteral("Import from data&base"), QStringLiteral("Ctrl+Ins"), "MnuCopy_FromDatabase_Clack");
  addTableCommand(copy, "MnuCopy_IndexCard", QStringLiteral("Import from index car&d text"), QString(), "MnuCopy_IndexCard_Clack");
  addTableCommand(copy, "mnuCopy_Transfer", QStringLiteral("&Put in temporary storage"), QStringLiteral("Shift+F8"), "mnuCopy_Transfer_Clack");
  addTableCommand(copy, "mnuCopy_Storage", QStringLiteral("&Goto temporary storage"), QStringLiteral("Ctrl+F8"), "mnuCopy_Storage_Clack");
  addTableCommand(copy, "mnuCopy_Clone", QStringLiteral("&Selected records to second db."), QStringLiteral("Ctrl+Shift+F8"), "mnuCopy_Clone_Clack");
  addTableCommand(copy, "mnuCopy_ShowClone", QStringLiteral("&View second database"), QStringLiteral("Ctrl+Shift+F3"), "mnuCopy_ShowClone_Clack");

  windowMenu_ = bar->addMenu(QStringLiteral("&Window"));
  connect(windowMenu_, &QMenu::aboutToShow, this, [this] {
    // The open table windows follow the fixed commands.
    const QList<QAction *> all = windowMenu_->actions();
    for (QAction *a : all)
      if (a->property("tableWindow").toBool()) delete a;
    for (QMdiSubWindow *w : mdiArea->subWindowList()) {
      QAction *a = windowMenu_->addAction(w->windowTitle(), this, [this, w] { mdiArea->setActiveSubWindow(w); });
      a->setProperty("tableWindow", true);
      a->setCheckable(true);
      a->setChecked(w == mdiArea->activeSubWindow());
    }
  });
  addCommand(windowMenu_, "mnuWindow_ProgramSize", QStringLiteral("Program window si&ze"), QString(), [this] { ProgramWindowSize(); });
  addTableCommand(windowMenu_, "mnuWindow_Size", QStringLiteral("Current &window size"), QStringLiteral("Shift+F4"), "mnuWindow_Size_Clack");
  addCommand(windowMenu_, "mnuWindow_ShowLoaded", QStringLiteral("Show loaded data&bases"), QStringLiteral("Ctrl+F9"), [this] {
    settings.set(line::PanelShown, settings.number(line::PanelShown) == 1 ? 0 : 1);
    ArrangeLoadedFilesPanel();
  });
  addTableCommand(windowMenu_, "mnuWindow_Cascade", QStringLiteral("&Cascade"), QStringLiteral("Shift+F12"), "mnuWindow_Cascade_Clack");
  addTableCommand(windowMenu_, "mnuWindow_TileHorizontal", QStringLiteral("Tile &horizontal"), QString(), "mnuWindow_TileHorizontal_Clack");
  addTableCommand(windowMenu_, "mnuWindow_TileVertical", QStringLiteral("Tile &vertical"), QString(), "mnuWindow_TileVertical_Clack");
  addTableCommand(windowMenu_, "mnuWindow_ArrangeIcons", QStringLiteral("&Arrange Icons"), QString(), "mnuWindow_ArrangeIcons_Clack");
  addTableCommand(windowMenu_, "mnuWindow_NextWindow", QStringLiteral("&Next window"), QStringLiteral("Ctrl+F6"), "mnuWindow_NextWindow_Clack");
  addTableCommand(windowMenu_, "mnuWindow_PrevWindow", QStringLiteral("&Previous window"), QStringLiteral("Ctrl+Shift+F6"), "mnuWindow_PrevWindow_Clack");
  addCommand(windowMenu_, "mnuWindow_Wallpaper", QStringLiteral("&Wallpaper"), QString(), [this] { ShowWallpaper(); });
  windowMenu_->addSeparator();

  QMenu *util = bar->addMenu(QStringLiteral("&Utilities"));
  // The two sibling programs are built: each command starts its program
  // where the suite lays it out (the report-form generator where the
  // export's "&Edit report form" finds it), or names it where it is missing.
  const auto startSibling = [](std::function<QString()> where) {
    return [where = std::move(where)] {
      const QString program = where();
      if (!QFileInfo(program).isFile()) {
        ShowCannotLocate(program);
        return;
      }
      startProgramOrTell({program, {}, QFileInfo(program).path()});
    };
  };
  addCommand(util, "mnuFoundry", QStringLiteral("&VH Foundry"), QString(), startSibling([] {
               // Installed beside VH_Vault it starts from there, as the
               // report-form generator does.
               const QString beside = QDir(programFolder()).filePath(QStringLiteral("VH_Foundry"));
               return QFileInfo(beside).isFile() ? beside : suiteProgramPath(QStringLiteral("VH_Foundry"));
             }));
  addCommand(util, "mnuTabulist", QStringLiteral("&VH Tabulist"), QString(),
             startSibling([] { return frmChooseReport::reportFormProgram(); }));

  QMenu *misc = bar->addMenu(QStringLiteral("&Miscellaneous"));
  addCommand(misc, "mnuMisc_Editor", QStringLiteral("Load text &editor"), QStringLiteral("Ctrl+E"), [this] { OpenScratchpad(); });
  addCommand(misc, "mnuMisc_Explorer", QStringLiteral("Windows E&xplorer"), QStringLiteral("Ctrl+Shift+F9"), [this] { ExploreFolder(QDir::currentPath()); });
  addCommand(misc, "mnuMisc_MyProg", QStringLiteral("&Your program"), QStringLiteral("F9"), [this] { RunYourProgram(settings, this); });
  addCommand(misc, "mnuMisc_FileInterface", QStringLiteral("&What file interface"), QString(), [this] { AskFileInterface(); });
  addCommand(misc, "mnuMisc_UserSettings", QStringLiteral("&User settings"), QStringLiteral("F3"), [this] { frmClickOptions::showModal(*this); });
  addCommand(misc, "mnuMisc_Calendar", QStringLiteral("S&how calendar"), QStringLiteral("Ctrl+H"),
             [this] { frmDateType::showModal(this, true); });
  addCommand(misc, "mnuMisc_Clock", QStringLiteral("Date and &time"), QStringLiteral("Shift+F11"), [] { Host::current().showClock(); });
  addCommand(misc, "mnuMisc_Help", QStringLiteral("&Help text"), QStringLiteral("F1"), [this] { ShowHelpText(this); });
  addCommand(misc, "mnuMisc_About", QStringLiteral("&About this program"), QString(), [this] { ShowAbout(); });

  QAction *dock = bar->addAction(QStringLiteral("&Dockstrip"));
  dock->setObjectName(QStringLiteral("mnuDockstrip"));
  connect(dock, &QAction::triggered, this, [this] { ToggleDockstrip(); });
  commands_.push_back(dock);

  // A command that works on a table is greyed while none is open; the
  // others (About, the lister, the loaded list, settings) work without one.
  availability_ = new CommandAvailability(this);
  availability_->require([this] { return activeTable() != nullptr; }, tableCommands_);
  // The width is the side bar's: it shows only while the bar does.
  availability_->require([this] { return settings.number(line::SideBarShown) == 1; }, {dockstripWidth});
  availability_->watch(bar);
}

QAction *VaultFrame::addTableCommand(QMenu *menu, const char *name, const QString &caption, const QString &shortcut,
                                     const char *command) {
  QAction *a = addCommand(menu, name, caption, shortcut, [this, command] { forward(QLatin1String(command)); });
  tableCommands_.push_back(a);
  return a;
}

QAction *VaultFrame::action(const QString &name) const {
  for (QAction *a : commands_)
    if (a->objectName() == name) return a;
  return nullptr;
}

bool VaultFrame::runCommand(const QString &name) {
  QAction *a = action(name);
  if (!a) return false;
  a->trigger();
  return true;
}

void VaultFrame::forward(const QString &command) {
  TableWindow *t = activeTable();
  if (!t) return;  // a command with no table window does nothing
  if (!t->run(command)) ShowOptionNotAvailable();
}

// --- Tool bar, side bar, loaded-files panel --------------------------------

void VaultFrame::buildToolBar() {
  Picture1 = addToolBar(QStringLiteral("Tools"));
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setMovable(false);
  QStyle *st = style();
  struct Button {
    const char *name;
    QStyle::StandardPixmap icon;
    const char *tip;
    std::function<void()> run;
  };
  auto menuItem = [this](const char *name) { return [this, name] { runCommand(QLatin1String(name)); }; };
  const Button buttons[] = {
      {"btnExitProg", QStyle::SP_DialogCloseButton, "Exit program", [this] { close(); }},
      {"cmdCentreOnScreen", QStyle::SP_TitleBarNormalButton, "Centre on screen", menuItem("mnuWindow_ProgramSize")},
      {"btnDirList", QStyle::SP_DirIcon, "Directory lister", [this] { ShowDirectoryLister(); }},
      {"btnFileOpen", QStyle::SP_DialogOpenButton, "Open a database", [this] { OpenDatabases(); }},
      {"btnFileInfo", QStyle::SP_MessageBoxInformation, "Info on current database", [this] { ShowDatabaseInfo(); }},
      {"btnDbStructure", QStyle::SP_FileDialogDetailedView, "Database structure", menuItem("mnuFile_ShowStructure")},
      {"btnOpenDbs", QStyle::SP_FileDialogListView, "Show loaded databases", menuItem("mnuFile_AreLoaded")},
      {"btnFullScreen", QStyle::SP_TitleBarMaxButton, "Full-screen view of database", menuItem("mnuDisplay_View")},
      {"btnCardEdit", QStyle::SP_FileDialogContentsView, "Edit record as card", menuItem("mnuEdit_AsCard")},
      {"btnIndexCard", QStyle::SP_FileIcon, "Record as index card", menuItem("mnuDisplay_RecInfo")},
      {"btnSortDel", QStyle::SP_ArrowDown, "Sort / delete records", menuItem("mnuEdit_SortDelete")},
      {"btnFieldsToView", QStyle::SP_FileDialogInfoView, "Fields to view", menuItem("mnuWindow_FieldsToView")},
      {"btnFilterRecs", QStyle::SP_FileDialogStart, "Select filtered records", menuItem("mnuCopy_Filter")},
      {"btnExport", QStyle::SP_DialogSaveButton, "Export record data", menuItem("mnuEdit_Export")},
      {"btnDelimitedText", QStyle::SP_FileDialogNewFolder, "Make delimited text", menuItem("mnuCopy_DelimitedText")},
      {"btnTempDb", QStyle::SP_DriveHDIcon, "Goto temporary storage", menuItem("mnuCopy_Storage")},
      {"btnSecondDb", QStyle::SP_DriveFDIcon, "View second database", menuItem("mnuCopy_ShowClone")},
      {"btnLocate", QStyle::SP_FileDialogContentsView, "Locate string", menuItem("mnuSearch_Locate")},
      {"btnLocateNext", QStyle::SP_ArrowForward, "Next find", menuItem("mnuSearch_Next")},
      {"btnReplace", QStyle::SP_BrowserReload, "Find and replace strings", menuItem("mnuSearch_Replace")},
      {"btnLoadEditor", QStyle::SP_FileIcon, "Open text window", menuItem("mnuMisc_Editor")},
      {"btnYourProg", QStyle::SP_ComputerIcon, "Load your program", menuItem("mnuMisc_MyProg")},
      {"btnDateTime", QStyle::SP_BrowserStop, "Show time and date", [] { Host::current().showClock(); }},
      {"cmdDesktop", QStyle::SP_DesktopIcon, "Show desktop", [] { ToggleDesktop(); }},
  };
  static const QStringList onTable = {"btnFileInfo", "btnDbStructure", "btnFullScreen", "btnCardEdit",
                                      "btnIndexCard", "btnFieldsToView", "btnFilterRecs", "btnExport", "btnDelimitedText",
                                      "btnTempDb", "btnSecondDb", "btnLocate", "btnLocateNext", "btnReplace"};
  QList<QAction *> needTable;
  for (const Button &b : buttons) {
    QAction *a = Picture1->addAction(st->standardIcon(b.icon), QLatin1String(b.tip));
    a->setObjectName(QLatin1String(b.name));
    a->setToolTip(QLatin1String(b.tip));
    connect(a, &QAction::triggered, this, b.run);
    if (onTable.contains(a->objectName())) needTable.push_back(a);
  }
  availability_->require([this] { return activeTable() != nullptr; }, needTable);
}

void VaultFrame::buildSideBar() {
  Picture2 = new QDockWidget(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setFeatures(QDockWidget::NoDockWidgetFeatures);
  Picture2->setTitleBarWidget(new QWidget(Picture2));
  auto *inner = new QWidget(Picture2);
  auto *layout = new QVBoxLayout(inner);
  layout->setContentsMargins(0, 0, 0, 0);
  lblListBar = objectNamed(new QLabel(QStringLiteral(" Commands"), inner), "lblListBar");
  iGridListBar = objectNamed(new Grid(inner), "iGridListBar");
  layout->addWidget(lblListBar);
  layout->addWidget(iGridListBar, 1);
  Picture2->setWidget(inner);
  addDockWidget(Qt::LeftDockWidgetArea, Picture2);

  Grid *g = iGridListBar;
  g->Header().setVisible(false);
  g->setGridLines(grid::LinesNone);
  g->setRowMode(true);
  g->setBackColor(kSideBarColour);
  QFont font(QStringLiteral("Calibri"), 12);
  g->setFont(font);
  QList<QIcon> icons;
  for (const SideBarRow &r : kSideBar) icons.push_back(style()->standardIcon(r.icon));
  g->SetImageList(icons);
  g->AddCol(QStringLiteral("cmd"), QString(), 146);
  g->setDefaultRowHeight(64);
  for (int row = 1; row <= kSideBarRows; ++row) {
    g->AddRow();
    g->setCellValue(row, 1, QLatin1String(kSideBar[row - 1].caption));
    g->setCellIcon(row, 1, row);
    g->setCellForeColor(row, 1, kWhite);
  }
  g->setCurRow(1);
  g->setCellSelected(1, 1, true);
  connect(g, &Grid::Click, this, [this](int row) { RunDockstripCommand(row); });
  connect(
      g, &Grid::KeyDown, this,
      [this](int &key, int &shift) {
        if (shift == 0 && (key == vk::Space || key == vk::Enter)) {
          RunDockstripCommand(iGridListBar->CurRow());
          key = 0;
        } else if ((shift == (vh::shift::Ctrl | vh::shift::Alt) && key == 'S') || (shift == vh::shift::Alt && key == 'X')) {
          switchFocus();
          key = 0;
        }
      },
      Qt::DirectConnection);
  connect(g, &Grid::MouseEnter, this, [this](int row, int col) {
    const QString hand = vaultFile(QStringLiteral("HandOpen.ico"));
    iGridListBar->setCursor(QFileInfo(hand).isFile() ? QCursor(QPixmap(hand)) : QCursor(Qt::OpenHandCursor));
    iGridListBar->setCellBackColor(row, col, kSideBarHover);
    iGridListBar->setCellForeColor(row, col, 0);
  });
  connect(g, &Grid::MouseLeave, this, [this](int row, int col) {
    iGridListBar->unsetCursor();
    iGridListBar->setCellBackColor(row, col, kSideBarColour);
    iGridListBar->setCellForeColor(row, col, kWhite);
    RefreshSideBarRows();
  });
}

namespace {
// The side bar's rows that work on the active table.
bool sideBarRowNeedsTable(int row) { return row == 2 || row == 3 || row == 6 || row == 7 || row == 10; }
constexpr long kSideBarGreyed = 12632256;  // grey text on the bar's colour
}  // namespace

void VaultFrame::RefreshSideBarRows() {
  const bool table = activeTable() != nullptr;
  for (int row = 1; row <= kSideBarRows; ++row)
    if (sideBarRowNeedsTable(row)) iGridListBar->setCellForeColor(row, 1, table ? kWhite : kSideBarGreyed);
}

void VaultFrame::RefreshCommands() {
  availability_->refresh();
  RefreshSideBarRows();
}

void VaultFrame::RunDockstripCommand(int row) {
  const int before = iGridListBar->CurRow();
  // A greyed row does nothing, as a greyed menu item.
  if (sideBarRowNeedsTable(row) && !activeTable()) row = 0;
  switch (row) {
    case 1: OpenDatabases(); break;
    case 2: ShowDatabaseInfo(); break;
    case 3: forward(QStringLiteral("mnuFile_ShowStructure_Clack")); break;
    case 4: ShowLoadedDatabases(); break;
    case 5: ShowDirectoryLister(); break;
    case 6: forward(QStringLiteral("mnuSearch_Locate_Clack")); break;
    case 7: forward(QStringLiteral("mnuDisplay_View_Clack")); break;
    case 10:
      if (TableWindow *t = activeTable()) ExploreFolder(t->TableFolder);
      break;
    case 13: ToggleDesktop(); break;
    case 8: OpenScratchpad(); break;
    case 9: RunFindFiles(); break;
    case 11: RunWebBrowser(settings); break;
    case 12: frmClickOptions::showModal(*this); break;
    default: break;
  }
  if (before >= 1) {
    iGridListBar->setCurRow(before);
    iGridListBar->setCellSelected(before, 1, true);
  }
}

void VaultFrame::ToggleDockstrip() {
  settings.set(line::SideBarShown, settings.number(line::SideBarShown) == 1 ? 0 : 1);
  SetDockstripWidth(0);
  layOutFrame();
  availability_->refresh();
  if (TableWindow *t = activeTable()) t->grdDataGrid->setFocus();
}

void VaultFrame::StepDockstripWidth() {
  SetDockstripWidth(1);
  layOutFrame();
  if (TableWindow *t = activeTable()) t->grdDataGrid->setFocus();
}

void VaultFrame::SetDockstripWidth(int step) {
  if (step == 1) settings.set(line::SideBarWidthStep, (settings.number(line::SideBarWidthStep) + 1) % 8);
  const qint64 s = settings.number(line::SideBarWidthStep);
  const int width = s >= 1 && s <= 7 ? twipsToPixels(2000 + 150 * int(s - 1)) : iGridListBar->ColWidth(1);
  iGridListBar->setFixedWidth(width);
  lblListBar->setFixedWidth(width);
  Picture2->widget()->setFixedWidth(width + twipsToPixels(80));
  if (step == 1) layOutFrame();
}

void VaultFrame::buildLoadedFilesPanel() {
  // The suite's loaded-documents panel over the open tables.
  picLoadedFiles = new LoadedFilesPanel(this);
  lvLoadedFiles = picLoadedFiles->lvLoadedFiles;
  picLoadedFiles->onSwitchTo = [this](int slot) {
    if (TableWindow *t = tableInSlot(slot)) {
      auto *sub = qobject_cast<QMdiSubWindow *>(t->parentWidget());
      if (sub) mdiArea->setActiveSubWindow(sub);
      t->grdDataGrid->setFocus();
    }
  };
  picLoadedFiles->onFileInformation = [this](int slot) {
    picLoadedFiles->onSwitchTo(slot);
    ShowDatabaseInfo();
  };
  picLoadedFiles->onSwitchFocus = [this] { switchFocus(); };
}

void VaultFrame::ApplyLoadedFilesFont() { picLoadedFiles->ApplyLoadedFilesFont(); }

frmScratchpad *VaultFrame::scratchpad() const { return scratchpad_.data(); }

void VaultFrame::OpenScratchpad() {
  if (!scratchpad_) {
    scratchpad_ = new frmScratchpad(settings, this);
    scratchpad_->setAttribute(Qt::WA_DeleteOnClose);
    scratchpad_->LoadedFilesListChanged = [this] { ArrangeLoadedFilesPanel(); };
  }
  scratchpad_->show();
  scratchpad_->raise();
  scratchpad_->activateWindow();
}

void VaultFrame::ArrangeLoadedFilesPanel() { picLoadedFiles->ArrangeLoadedFilesPanel(); }

void VaultFrame::SizeLoadedFilesList() { picLoadedFiles->SizeLoadedFilesList(); }

void VaultFrame::FillLoadedFilesList() { picLoadedFiles->ListLoadedDocuments(); }

QList<LoadedDocumentInfo> VaultFrame::loadedDocuments() const {
  QList<LoadedDocumentInfo> out;
  const TableWindow *active = activeTable();
  for (int i = 0; i < TableSlots.size(); ++i) {
    const TableSlot &s = TableSlots[i];
    if (s.Free || !s.window) continue;
    LoadedDocumentInfo d;
    d.slot = i + 1;
    d.path = s.window->tablePath();
    d.active = s.window == active;
    out.append(d);
  }
  // Without an active table the last one is the selected row.
  if (!active && !out.isEmpty()) out.last().active = true;
  return out;
}

void VaultFrame::switchFocus() {
  TableWindow *t = activeTable();
  if (FocusOnGrid == 1) {
    // With the bar hidden the focus stays, and the next switch goes to the
    // table: a flag left standing would make every later switch a dead key.
    if (Picture2->isVisible()) {
      iGridListBar->setFocus();
      const int row = std::max(1, iGridListBar->CurRow());
      iGridListBar->setCellSelected(row, 1, true);
    }
    FocusOnGrid = 0;
  } else {
    if (t) t->grdDataGrid->setFocus();
    FocusOnGrid = 1;
  }
}

void VaultFrame::ApplyButtonColour() {
  const qint64 colour = settings.number(line::ButtonColour);
  if (colour == -1) return;
  const QColor c = colourFromValue(long(colour));
  // The frame's own back colour is the ground behind its table windows; a
  // palette set on the whole frame would reach its menus and every window.
  mdiArea->setBackground(c);
  for (QWidget *w : {static_cast<QWidget *>(Picture1), picLoadedFiles->widget()}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
  }
  for (QPushButton *b : picLoadedFiles->findChildren<QPushButton *>()) {
    if (b->objectName().contains(QLatin1String("btnExit"))) continue;
    QPalette p = b->palette();
    p.setColor(QPalette::Button, c);
    b->setPalette(p);
  }
}

void VaultFrame::layOutFrame() {
  Picture2->setVisible(settings.number(line::SideBarShown) == 1);
  if (Picture2->isVisible()) SetDockstripWidth(0);
  ArrangeLoadedFilesPanel();
}

// --- Start-up --------------------------------------------------------------

void VaultFrame::placeWindow() {
  const auto area = workAreaOf(this);
  if (settings.number(line::StartMaximised) == 1) {
    // Without a window manager the state alone leaves the default size.
    if (area) applyPlacement(this, *area);
    setWindowState(Qt::WindowMaximized);
    return;
  }
  if (!area) return;
  TwipsRect r{int(settings.number(line::FrameLeft)), int(settings.number(line::FrameTop)),
              int(settings.number(line::FrameWidth)), int(settings.number(line::FrameHeight))};
  // A frame never placed yet takes three quarters of the work area.
  if (r.width <= 0 || r.height <= 0) {
    r = {area->left + area->width / 8, area->top + area->height / 8, area->width * 3 / 4, area->height * 3 / 4};
  }
  r = FitFormIntoWorkArea(r, *area, true);
  if (r.left < 1 || r.left >= area->width - 360) r.left = area->left + 360;
  if (r.top < 1 || r.top >= area->height - 360) r.top = area->top + 360;
  if (r.width < 1 || r.left + r.width >= area->left + area->width) {
    r.width = area->width - 720;
    r.left = area->left + 360;
  }
  if (r.height < 1 || r.top + r.height >= area->top + area->height) {
    r.height = area->height - 720;
    r.top = area->top + 360;
  }
  applyPlacement(this, r);
}

void VaultFrame::ApplyMenuFont() {
  QFont menuFont = menuBar()->font();
  if (!settings.text(line::MenuFontName).isEmpty()) menuFont.setFamily(settings.text(line::MenuFontName));
  if (settings.number(line::MenuFontSize) > 0) menuFont.setPointSize(int(settings.number(line::MenuFontSize)));
  menuFont.setBold(settings.number(line::MenuFontBold) != 0);
  menuBar()->setFont(menuFont);
}

void VaultFrame::ApplySideBarFont() {
  const QFont barFont(settings.text(line::SideBarFontName).isEmpty() ? QStringLiteral("Calibri")
                                                                     : settings.text(line::SideBarFontName),
                      settings.number(line::SideBarFontSize) > 0 ? int(settings.number(line::SideBarFontSize)) : 12,
                      settings.number(line::SideBarFontBold) != 0 ? QFont::Bold : QFont::Normal);
  iGridListBar->setFont(barFont);
}

void VaultFrame::startUp(const QStringList &arguments) {
  ClosingWithoutQuestion = false;
  FocusOnGrid = 1;
  const QString argument = startupArgument(arguments);
  if (!argument.isEmpty()) ClosingWithoutQuestion = true;
  settingsPath = VaultSettings::defaultPath();
  settings.read(settingsPath);
  ColumnWidthsState = 0;
  ApplyMenuFont();
  macros = ReadMacroFile(settings.text(line::MacroFile), macros, true);
  placeWindow();
  ApplyLoadedFilesFont();
  ArrangeLoadedFilesPanel();
  ApplyButtonColour();
  ApplySideBarFont();
  layOutFrame();
  if (!argument.isEmpty() && !QFileInfo(argument).isFile()) {
    ShowCannotLocate(QFileInfo(argument).absoluteFilePath(), CannotLocateForm::Brief);
  } else if (!argument.isEmpty()) {
    if (OpenTable(QFileInfo(argument).absoluteFilePath()) && settings.number(line::UseColumnWidthsFile) == 1) {
      ColumnWidthsState = 0;
      ApplyColumnWidthsFile();
    }
  }
}

// --- The registry -----------------------------------------------------------

int VaultFrame::AllocateTableSlot() {
  for (int i = 0; i < TableSlots.size(); ++i) {
    if (TableSlots[i].Free) {
      TableSlots[i] = TableSlot{};
      return i + 1;
    }
  }
  TableSlots.push_back(TableSlot{});
  return int(TableSlots.size());
}

bool VaultFrame::AnyTableOpen() const {
  for (const TableSlot &s : TableSlots)
    if (!s.Free) return true;
  return false;
}

TableWindow *VaultFrame::activeTable() const {
  QMdiSubWindow *w = mdiArea->activeSubWindow();
  if (!w) w = mdiArea->currentSubWindow();
  return w ? qobject_cast<TableWindow *>(w->widget()) : nullptr;
}

TableWindow *VaultFrame::tableInSlot(int slot) const {
  if (slot < 1 || slot > TableSlots.size() || TableSlots[slot - 1].Free) return nullptr;
  return TableSlots[slot - 1].window;
}

namespace {

// Open tables are compared by their whole paths, ignoring case as the
// table files' own names are, and by the file a path leads to: a link to
// an open table or its memo file is that file, and a file written under
// the link's name is written into it.
bool sameOpenTablePath(const QString &wanted, const QString &p) {
  return !p.isEmpty() &&
         (QFileInfo(p).absoluteFilePath().compare(wanted, Qt::CaseInsensitive) == 0 || pathsReachOneFile(wanted, p));
}

}  // namespace

const dbase::Table *VaultFrame::heldTable(const QString &path) const {
  const QString wanted = QFileInfo(path).absoluteFilePath();
  for (const TableSlot &slot : TableSlots) {
    if (slot.Free || !slot.window) continue;
    if (slot.window->source() && sameOpenTablePath(wanted, slot.window->tablePath()))
      return &slot.window->source()->table();
    // A second table is held as firmly: opened again, it is in use.
    if (const dbase::Table *second = slot.window->secondTable(); second && sameOpenTablePath(wanted, second->path()))
      return second;
  }
  return nullptr;
}

bool VaultFrame::holdsTableFile(const QString &path) const {
  const QString wanted = QFileInfo(path).absoluteFilePath();
  for (const TableSlot &slot : TableSlots) {
    if (slot.Free || !slot.window) continue;
    if (sameOpenTablePath(wanted, slot.window->tablePath()) || sameOpenTablePath(wanted, slot.window->secondTablePath())) return true;
    if (slot.window->source() && sameOpenTablePath(wanted, slot.window->source()->table().memoPath())) return true;
    if (const dbase::Table *second = slot.window->secondTable(); second && sameOpenTablePath(wanted, second->memoPath()))
      return true;
  }
  return false;
}

bool VaultFrame::holdsTable(const QString &path, const TableWindow *skipSecondOf) const {
  const QString wanted = QFileInfo(path).absoluteFilePath();
  for (const TableSlot &s : TableSlots) {
    if (s.Free || !s.window) continue;
    if (sameOpenTablePath(wanted, s.window->tablePath())) return true;
    if (s.window->source() && sameOpenTablePath(wanted, s.window->source()->table().memoPath())) return true;
    if (s.window == skipSecondOf || s.window->secondTablePath().isEmpty()) continue;
    if (sameOpenTablePath(wanted, s.window->secondTablePath()) ||
        sameOpenTablePath(wanted, dbase::memoPathOf(s.window->secondTablePath())))
      return true;
  }
  return false;
}

void VaultFrame::releaseSlot(int slot) {
  if (slot < 1 || slot > TableSlots.size()) return;
  TableSlots[slot - 1].Free = true;
  TableSlots[slot - 1].window = nullptr;
  // Refilled once the window has gone.
  QMetaObject::invokeMethod(this, &VaultFrame::FillLoadedFilesList, Qt::QueuedConnection);
  QMetaObject::invokeMethod(this, &VaultFrame::RefreshCommands, Qt::QueuedConnection);
}

TableWindow *VaultFrame::OpenTable(const QString &path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  for (const TableSlot &s : TableSlots) {
    if (!s.Free && s.window && s.window->tablePath() == absolute) {
      QApplication::beep();
      msgBox(joinLines({absolute, QString(), QStringLiteral("This database is already open !")}),
             mb::OkOnly | mb::Exclamation);
      ShowLoadedDatabases();
      return nullptr;
    }
  }
  const int slot = AllocateTableSlot();
  auto *window = new TableWindow(*this, slot);
  TableSlots[slot - 1].window = window;
  if (!window->OpenThisTable(absolute)) {
    // A window that holds no table is closed, its slot free again.
    delete window;
    TableSlots[slot - 1].Free = true;
    return nullptr;
  }
  QMdiSubWindow *sub = mdiArea->addSubWindow(window);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  // Ctrl+W is "Fields to view" of the menu bar here.
  keepMenuKeysFromChildWindowMenu(sub, commands_);
  sub->showMaximized();
  mdiArea->setActiveSubWindow(sub);
  window->grdDataGrid->setFocus();
  FillLoadedFilesList();
  RefreshCommands();
  return window;
}

QStringList VaultFrame::ChooseTables(int mode, const QString &pattern, const QString &returnFolder) {
  if (settings.number(line::StandardFileDialog) == 1) return ChooseFilesWithWindowsDialog(1);
  return ChooseWithOwnDialog(this, mode, pattern, returnFolder).files;
}

void VaultFrame::OpenSortDelete() {
  if (AnyTableOpen()) {
    QApplication::beep();
    msgBox(QStringLiteral("This option is not possible with open databases.\r\n\r\nPlease close all databases and try again."),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  frmSortDel::showModal(
      [this] {
        // The tables are chosen where the program works now, not where
        // the file window was last.
        Host::current().setValue(QStringLiteral("FileDialogStartFolder"), QDir::currentPath());
        return ChooseTables(currentFileDialogMode(), QStringLiteral("*.*"), QDir::currentPath());
      },
      this);
}

void VaultFrame::OpenDatabases() {
  const QStringList chosen = ChooseTables(filemode::Databases, QStringLiteral("*.dbf;*.mdb;*.accdb"));
  if (chosen.isEmpty()) return;
  if (chosen.size() > 1 &&
      msgBox(QStringLiteral("Load  >   %1   <  databases ?").arg(chosen.size()), mb::YesNo | mb::Exclamation) != mb::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (const QString &path : chosen) {
    QApplication::restoreOverrideCursor();
    TableWindow *t = OpenTable(path);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (t && settings.number(line::UseColumnWidthsFile) == 1) {
      ColumnWidthsState = 0;
      ApplyColumnWidthsFile();
    }
  }
  QApplication::restoreOverrideCursor();
  if (chosen.size() > 1)
    msgBox(QStringLiteral(">   %1   <  databases loaded").arg(chosen.size()), mb::OkOnly | mb::Information);
  if (TableWindow *t = activeTable()) t->grdDataGrid->setFocus();
}

void VaultFrame::ShowLoadedDatabases() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ChosenDocumentSlot"), -1);
  h.setValue(QStringLiteral("LoadList.OpenAndClose"), 1);
  h.DialogResult = 0;
  QList<LoadListEntry> entries;
  for (int i = 0; i < TableSlots.size(); ++i)
    if (!TableSlots[i].Free && TableSlots[i].window) entries.push_back({i + 1, TableSlots[i].window->tablePath(), false});
  TableWindow *active = activeTable();
  frmLoadList::showModal(entries, active ? active->Slot() : -1, this);
  if (h.DialogResult == 888) {
    OpenDatabases();
    return;
  }
  const int slot = h.value(QStringLiteral("ChosenDocumentSlot")).toInt();
  TableWindow *t = tableInSlot(slot);
  if (!t) return;
  auto *sub = qobject_cast<QMdiSubWindow *>(t->parentWidget());
  if (sub) mdiArea->setActiveSubWindow(sub);
  t->grdDataGrid->setFocus();
  if (h.DialogResult == 999 && sub) sub->close();
}

void VaultFrame::ShowDatabaseInfo() {
  TableWindow *t = activeTable();
  if (!AnyTableOpen() || !t) return;
  frmDBInfo::showModal(databaseInfoLines(t->tablePath(), quint32(t->source()->rowCount()), t->FieldCount), this);
}

void VaultFrame::ApplyColumnWidthsFile() {
  if (ColumnWidthsState == 99) {
    FileDialogRequest ask;
    ask.kind = FileDialogRequest::Open;
    ask.title = QStringLiteral("Load column width file");
    ask.fileName = settings.text(line::ColumnWidthsFile);
    ask.filters = {QStringLiteral("Column width files (*.clw)"), QStringLiteral("All files (*)")};
    const auto chosen = RunFileDialog(ask);
    if (!chosen || chosen->isEmpty()) return;
    ColumnWidthsState = 0;
    settings.set(line::ColumnWidthsFile, *chosen);
  }
  if (ColumnWidthsState != 0) return;
  const QString path = settings.text(line::ColumnWidthsFile);
  QFile f(path);
  if (path.isEmpty() || !QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
    ShowCannotLoadFile(path);
    return;
  }
  const QList<int> widths = parseColumnWidths(f.readAll());
  StoredColumnWidths = widths;
  if (TableWindow *t = activeTable()) {
    for (int c = 0; c < t->FieldCount && c < widths.size(); ++c)
      if (widths[c] > 0) t->grdDataGrid->setColumnWidth(c, twipsToPixels(widths[c]));
  }
  ColumnWidthsState = 1;
}

void VaultFrame::ShowDirectoryLister(const QString &folder) { vault::ShowDirectoryLister(this, settings, folder); }

void VaultFrame::AskFileInterface() {
  QApplication::beep();
  const int answer = msgBox(
      joinLines({QStringLiteral("Use the extended file interface (with many file options and a tree displaying folders) ?"),
                 QStringLiteral("Present setting   ") +
                     (settings.number(line::StandardFileDialog) != 0 ? QStringLiteral("NO") : QStringLiteral("YES")),
                 QString(), QStringLiteral("\"No\" = Use the standard Windows interface.")}),
      mb::YesNo | mb::Question);
  settings.set(line::StandardFileDialog, answer == mb::Yes ? 0 : 1);
}

void VaultFrame::AskUseColumnWidthsFile() {
  const int answer = msgBox(
      QStringLiteral("Use column widths file with databases?") + QStringLiteral("\r\n") + QStringLiteral("Current value: ") +
          (settings.number(line::UseColumnWidthsFile) == 1 ? QStringLiteral("YES") : QStringLiteral("NO")),
      mb::YesNo | mb::Question);
  settings.set(line::UseColumnWidthsFile, answer == mb::Yes ? 1 : 0);
}

void VaultFrame::ShowAbout() { frmAboutDlg::showModal(this); }

void VaultFrame::ShowWallpaper() {
  WallpaperOptions options;
  options.anyKeyLeaves = true;
  frmWallpaper::showModal(this, options);
}

void VaultFrame::ProgramWindowSize() {
  if (PlaceByWindowSizeDialog(this)) layOutFrame();
}

void VaultFrame::ExploreFolder(const QString &folder) { vh::ExploreFolder(folder, this); }

// --- Exit ------------------------------------------------------------------

void VaultFrame::closeEvent(QCloseEvent *event) {
  Host &h = Host::current();
  if (!ClosingWithoutQuestion && h.HandOverFlag == 0) {
    h.DialogResult = 0;
    frmDoExit::showModal(QString::fromLatin1(kProgramTitle), this);
    if (h.DialogResult != 1) {
      event->ignore();
      return;
    }
  }
  if (h.HandOverFlag == 0 && !mayLoseStoredOnlyCopies()) {
    event->ignore();
    return;
  }
  // A row still in edit is written; one that cannot be keeps the program
  // open on it.
  for (QMdiSubWindow *w : mdiArea->subWindowList()) {
    auto *t = qobject_cast<TableWindow *>(w->widget());
    if (t && !t->CommitAllEdits()) {
      mdiArea->setActiveSubWindow(w);
      event->ignore();
      return;
    }
  }
  // Altered notes of the text window are asked about while the program can
  // still stay open for them; its place is then kept with the settings.
  if (scratchpad_ && scratchpad_->isVisible() && !scratchpad_->close()) {
    event->ignore();
    return;
  }
  if (isMinimized()) showMaximized();
  if (h.HandOverFlag == 0) {
    const TwipsRect place = placementOf(this);
    settings.set(line::FrameLeft, place.left);
    settings.set(line::FrameTop, place.top);
    settings.set(line::FrameWidth, place.width);
    settings.set(line::FrameHeight, place.height);
    settings.write(settingsPath);
  }
  const QList<QMdiSubWindow *> windows = mdiArea->subWindowList();
  // Unloaded now, from the last to the first, so every table is closed and
  // unlocked when the program ends.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    (*it)->close();
    delete *it;
  }
  event->accept();
}

void VaultFrame::changeEvent(QEvent *event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    ClosingWithoutQuestion = false;
  }
  QMainWindow::changeEvent(event);
}

}  // namespace vh::vault

#include "moc_vault_frame.cpp"
