#include "file_manager/main_window/shelver_window.h"

#include <cstring>
#include "common/core/click_options.h"
#include "file_manager/main_window/recycle_bin_window.h"
#include "file_manager/main_window/access_log_window.h"
#include "file_manager/main_window/shelver_templates.h"
#include "file_manager/main_window/dir_info_window.h"
#include "file_manager/main_window/file_list_windows.h"
#include "file_manager/main_window/settings_window.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/templates_window.h"
#include "file_manager/main_window/main_commands_window.h"
#include "file_manager/core/main_commands.h"
#include "file_manager/main_window/branch_commands.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/core/picker_form.h"

#include "common/format_dialogs/text_editor_window.h"
#include "common/text_windows/find_replace_window.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/secondary_text_window.h"

#include "file_manager/main_window/date_filter_window.h"
#include "file_manager/main_window/sort_dialogs.h"

#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "common/core/command_availability.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/find_string_in_list.h"
#include "common/core/file_helpers.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/udisks.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/window_helpers.h"
#include "common/text_windows/exit_confirmation.h"
#include "file_manager/main_window/drive_tree.h"
#include "file_manager/main_window/file_listing.h"
#include "file_manager/main_window/quick_view.h"
#include "file_manager/main_window/two_drive_commands.h"

namespace vh::shelver {

namespace {

const char kTreeOnlyWarning[] = "Option only available when a list of files is visible.";

void restoreCursors() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace

frmFileManager::frmFileManager(QWidget *parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmFileManager"));
  setWindowTitle(QStringLiteral("VH Shelver"));
  buildControls();
  buildMenus();
  wireToolButtons();
  installWindowKeys();
  setShelverPickerForm([this] { return shelverPickerOptions(*this); });
  DispatchContext context;
  context.settings = &settings;
  context.ops = &ops;
  context.selectInMainList = [this](const QString &name) {
    for (int i = 0; i < listModel->rowCount(); ++i) {
      if (listModel->row(i).name != name) continue;
      // Selected outright: the modifier keys still held from the command's
      // key must not turn this into a toggle.
      dirListView->selectionModel()->setCurrentIndex(listModel->index(i, 0),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      dirListView->setFocus();
      return;
    }
  };
  context.showSettings = [this] { ShowSettings(); };
  // The window that asks goes on with its file afterwards: what the
  // information window's own starts hand over is not left behind.
  context.showFileInformation = [this](const QString &path) {
    const FileOps kept = ops;
    ShowShelverFileInformation(path);
    ops = kept;
  };
  context.logLoaded = [this](const QString &path) {
    if (settings.number(line::LogLoadedFiles) == 1)
      accessLog.record(path, QDateTime::currentDateTime(), settings.number(line::LogOnlyUpdate) == 1);
  };
  context.recordRecent = [this](const QString &path) { recentFiles.add(path); };
  context.recordOpened = [logLoaded = context.logLoaded, recordRecent = context.recordRecent](const QString &path) {
    recordRecent(path);
    logLoaded(path);
  };
  setDispatchContext(context);
  // A program named by its bare name in a setting or list is the suite's.
  setBareNamesAsSuitePrograms(true);
}

QString frmFileManager::errorLogPath() const {
  return QFileInfo(settingsPath_).dir().filePath(QStringLiteral("VH_Shelver_Errors.log"));
}

QString frmFileManager::recentFilesPath() const {
  return QFileInfo(settingsPath_).dir().filePath(QStringLiteral("VH_Shelver.rec"));
}

frmFileManager::~frmFileManager() {
  setShelverPickerForm({});
  setDispatchContext({});
}

void frmFileManager::buildControls() {
  auto *central = new QWidget(this);
  auto *column = new QVBoxLayout(central);
  column->setContentsMargins(4, 2, 4, 4);
  column->setSpacing(2);

  filToolbar1 = new QWidget(central);
  filToolbar1->setObjectName(QStringLiteral("filToolbar1"));
  auto *stack = new QVBoxLayout(filToolbar1);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(2);
  auto *buttonRows = new QGridLayout;
  buttonRows->setContentsMargins(0, 0, 0, 0);
  buttonRows->setHorizontalSpacing(2);
  buttonRows->setVerticalSpacing(2);
  stack->addLayout(buttonRows);
  auto *tools = new QHBoxLayout;
  tools->setContentsMargins(0, 0, 0, 0);
  stack->addLayout(tools);
  auto button = [&](QWidget *owner, QHBoxLayout *row, const char *name, const QString &caption) {
    auto *b = new QPushButton(caption, owner);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::NoFocus);
    row->addWidget(b);
    return b;
  };
  // The tool buttons stand in two rows; each runs its menu command (or
  // its own), so a window this installation lacks answers as its menu
  // entry does.
  const struct {
    QPushButton **slot;
    const char *name, *caption, *tip;
  } toolButtons[] = {
      {&cmdRefresh, "cmdRefresh", "Drives", "Refresh drive list    ( Ctrl-F9 )"},
      {nullptr, "cmdWindowsOptions", "Options", "&Windows/Program options"},
      {nullptr, "cmdDouble", "Two", "Two drive display"},
      {nullptr, "cmdFileInfo", "Info", "File information"},
      {nullptr, "cmdRecycle", "Bin", "Recycle bin"},
      {nullptr, "cmdRecentFiles", "Recent", "&Recent files / folders"},
      {&cmdViewFile, "cmdViewFile", "View", "View file    ( SpaceBar )"},
      {&cmdEditFile, "cmdEditFile", "Edit", "Edit file    ( Return )"},
      {nullptr, "cmdAppend", "Append", "Append clipboard data to file"},
      {nullptr, "cmdOpenFileWith", "With", "&Open file with ...    ( Alt-Backspace )"},
      {nullptr, "cmdTileView", "Tiles", "Tile vie&w files   ( Alt-T )"},
      {nullptr, "cmdDateFilter", "Dates", "Set date filter for listing"},
      {nullptr, "cmdTimeAndDate", "Clock", "Ti&me and date"},
      {nullptr, "cmdScreenCapture", "Shot", "Capture screen"},
      {nullptr, "cmdCalculate", "Calc", "Load &calculator    ( Ctrl+Shift-5 )"},
      {nullptr, "cmdSystemFolders", "Folders", "&User and system folders"},
      {nullptr, "cmdBranchFiles", "Branch", "Files in tree branch"},
      {nullptr, "cmdDBEditor", "Vault", "Database program"},
      {nullptr, "cmdHexCapture", "Hex", "Hex capture"},
      {nullptr, "cmdPagewright", "HTML", "HTML editor"},
      {nullptr, "cmdFolioLens", "PDF", "PDF viewer"},
      {nullptr, "cmdPowerPoint", "Slides", "Presentations (PowerPoint)"},
      {nullptr, "cmdExcel", "Sheets", "Spreadsheets (Excel)"},
      {nullptr, "cmdWord", "Word", "Word processor (Word)"},
      {nullptr, "cmdFireFox", "Firefox", "Mozilla Firefox"},
      {nullptr, "cmdCustom", "Custom", "Set of custom programs"},
      {nullptr, "cmdListOfWebsites", "Web", "Websites with your browser"},
      {nullptr, "cmdArchive", "Archive", kArchiveFiles},
      {nullptr, "cmdManipulateFolders", "Manage", "Manipulate folders"},
      {nullptr, "cmdSetsOfFiles", "Sets", "Show sets of files    ( Alt-F5 )"},
      {nullptr, "cmdSettings", "Settings", "Settings"},
      {nullptr, "cmdViewLogFile", "Log", "View lo&g file"},
      {nullptr, "cmdSnipwatch", "Clip", "Load Clipboard Viewer"},
      // The second row begins with Exit; the pattern and path boxes follow it.
      {&cmdExit, "cmdExit", "Exit", "Exit program"},
      {&cmdRemoveUSB, "cmdRemoveUSB", "USB", "Remove USB drive    ( Ctrl-Shift-R )"},
      {nullptr, "cmdWallpaper", "Paper", "Show wall&paper"},
      {nullptr, "cmdDateForFiles", "Stamp", "&Date stamp for files"},
      {nullptr, "cmdToggleScreen", "Screen", "Toggle full / split screen"},
      {nullptr, "cmdUseQuickView", "Quick", "Show QuickView box"},
  };
  // The first row's buttons take two lines of the bar (or more at the
  // larger button sizes, placeFirstRowButtons): in one line they would not
  // fit a window of the usual width with their captions.
  int firstRow = 0;
  while (std::strcmp(toolButtons[firstRow].name, "cmdExit") != 0) ++firstRow;
  firstRowGrid_ = buttonRows;
  firstRowCount_ = firstRow;
  const int perLine = (firstRow + 1) / 2;
  int at = 0;
  for (const auto &t : toolButtons) {
    auto *b = new QPushButton(QString::fromLatin1(t.caption), filToolbar1);
    b->setObjectName(QString::fromLatin1(t.name));
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(QString::fromLatin1(t.tip).remove(QLatin1Char('&')));
    if (at < firstRow) {
      buttonRows->addWidget(b, at / perLine, at % perLine);
    } else {
      tools->addWidget(b);
    }
    rowButtons_.append(b);
    ++at;
    if (t.slot) *t.slot = b;
    toolButtons_.insert(QString::fromLatin1(t.name), b);
  }
  letButtonsNarrowToCaptions(toolButtons_.values());
  for (QPushButton *b : rowButtons_) rowButtonBase_.append(QSize(b->minimumWidth(), b->sizeHint().height()));
  drvList = new QComboBox(filToolbar1);
  drvList->setObjectName(QStringLiteral("drvList"));
  drvList->setMinimumContentsLength(14);
  // A drive mounted deep in the file system would widen the box over the
  // path box; its list opens wide enough to read the entry.
  drvList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  drvList->view()->setMinimumWidth(drvList->minimumSizeHint().width());
  drvList->view()->setTextElideMode(Qt::ElideNone);
  tools->addWidget(drvList);
  txtSearchSpec = new QComboBox(filToolbar1);
  txtSearchSpec->setObjectName(QStringLiteral("txtSearchSpec"));
  txtSearchSpec->setEditable(true);
  txtSearchSpec->setInsertPolicy(QComboBox::NoInsert);
  txtSearchSpec->setMinimumContentsLength(18);
  txtSearchSpec->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  tools->addWidget(txtSearchSpec);
  txtFullPath = new QLineEdit(filToolbar1);
  txtFullPath->setObjectName(QStringLiteral("txtFullPath"));
  txtFullPath->setReadOnly(true);
  tools->addWidget(txtFullPath, 1);
  column->addWidget(filToolbar1);

  typeToolbar1 = new QWidget(central);
  typeToolbar1->setObjectName(QStringLiteral("typeToolbar1"));
  auto *typeRow = new QHBoxLayout(typeToolbar1);
  typeRow->setContentsMargins(0, 0, 0, 0);
  const struct {
    const char *name, *caption, *tip;
  } typeButtons[] = {
      {"cmdCurrentFile", "Current", "&Your current files"},
      {"btnPrograms", "Programs", "Load pro&gram(s)"},
      {"cmdListTopical", "Topical", "&Topical list of files"},
      {"cmdBrowseFiles", "Browse", "Bro&wse files and folders"},
      {"cmdFilePreview", "Preview", "Prev&iew files   ( Alt-V )"},
      {"cmdTwoDrives", "Two drives", "Two drive display"},
      {"cmdNotes", "Notes", "Topical notes"},
      {"cmdDates", "Calendar", "&Quick calendar   ( Alt-F9 )"},
      {"cmdCustomTemplate", "Template", "Custom file template"},
      {"cmdShowAllFiles", "All files", "Show all files"},
  };
  for (const auto &t : typeButtons) {
    QPushButton *b = button(typeToolbar1, typeRow, t.name, QString::fromLatin1(t.caption));
    b->setToolTip(QString::fromLatin1(t.tip).remove(QLatin1Char('&')));
    toolButtons_.insert(QString::fromLatin1(t.name), b);
  }
  cmdEscape = button(typeToolbar1, typeRow, "cmdEscape", QStringLiteral("Stop"));
  cmdEscape->setFocusPolicy(Qt::StrongFocus);
  cmdEscape->hide();
  ProgressBar1 = new QProgressBar(typeToolbar1);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->hide();
  typeRow->addWidget(ProgressBar1, 1);
  lblSearchStr = new QLabel(QStringLiteral("Find in names:"), typeToolbar1);
  lblSearchStr->setObjectName(QStringLiteral("lblSearchStr"));
  typeRow->addWidget(lblSearchStr);
  txtSearchString = new QLineEdit(typeToolbar1);
  txtSearchString->setObjectName(QStringLiteral("txtSearchString"));
  txtSearchString->setMaximumWidth(260);
  typeRow->addWidget(txtSearchString);
  cmdSearchString = button(typeToolbar1, typeRow, "cmdSearchString", QStringLiteral("Find"));
  typeRow->addStretch(1);
  column->addWidget(typeToolbar1);

  splitter = new QSplitter(Qt::Horizontal, central);
  splitter->setObjectName(QStringLiteral("imgSplitV"));
  splitter->setHandleWidth(6);
  splitter->setChildrenCollapsible(false);
  treeAllDrives = new DriveTree(splitter);
  treeAllDrives->setMinimumWidth(40);
  dirListView = new QTableView(splitter);
  dirListView->setObjectName(QStringLiteral("dirListView"));
  dirListView->setMinimumWidth(40);
  listModel = new ShelverListModel(dirListView);
  dirListView->setModel(listModel);
  dirListView->setSelectionBehavior(QAbstractItemView::SelectRows);
  dirListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
  dirListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dirListView->setShowGrid(false);
  dirListView->setWordWrap(false);
  dirListView->verticalHeader()->hide();
  dirListView->verticalHeader()->setDefaultSectionSize(dirListView->fontMetrics().height() + 6);
  dirListView->horizontalHeader()->setSortIndicatorShown(true);
  dirListView->horizontalHeader()->setSectionsClickable(true);
  dirListView->horizontalHeader()->setHighlightSections(false);
  dirListView->setContextMenuPolicy(Qt::CustomContextMenu);
  // Files are dragged out as file URLs, to be copied only.
  dirListView->setDragEnabled(true);
  dirListView->setDragDropMode(QAbstractItemView::DragOnly);
  dirListView->setDefaultDropAction(Qt::CopyAction);
  QuickViewFrame = new QuickViewBox(splitter);
  QuickViewFrame->savePicker = shelverPickerForm();
  QuickViewFrame->hide();
  splitter->addWidget(treeAllDrives);
  splitter->addWidget(dirListView);
  splitter->addWidget(QuickViewFrame);
  splitter->setStretchFactor(1, 1);
  connect(QuickViewFrame, &QuickViewBox::widthKey, this, &frmFileManager::QuickViewWidthStep);
  connect(dirListView->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    // A listing fills the box once it has ended.
    if (!listing_) ShowCurrentTextFile();
  });
  auto *middle = new QHBoxLayout;
  middle->setContentsMargins(0, 0, 0, 0);
  middle->setSpacing(2);
  dockstrip_ = buildDockstrip(central);
  middle->addWidget(dockstrip_);
  middle->addWidget(splitter, 1);
  column->addLayout(middle, 1);
  setCentralWidget(central);
  buildUsbNotice(central);

  dirListView->installEventFilter(this);
  txtFullPath->installEventFilter(this);
  txtSearchSpec->installEventFilter(this);
  cmdEscape->installEventFilter(this);
  treeAllDrives->installEventFilter(this);

  connect(dirListView->horizontalHeader(), &QHeaderView::sectionClicked, this, &frmFileManager::sortByColumn);
  connect(dirListView, &QTableView::doubleClicked, this, [this] { OpenSelectedItems(0, 3); });
  treeAllDrives->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(treeAllDrives, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { ShowFolderPopup(treeAllDrives->viewport()->mapToGlobal(p)); });
  connect(dirListView, &QTableView::customContextMenuRequested, this,
          [this](const QPoint &p) { showListPopup(dirListView->viewport()->mapToGlobal(p)); });
  connect(cmdEscape, &QPushButton::clicked, this, [this] { StopRequested = 1; });
  connect(cmdSearchString, &QPushButton::clicked, this, &frmFileManager::FindInList);
  connect(txtSearchString, &QLineEdit::returnPressed, this, &frmFileManager::FindInList);
  connect(cmdRefresh, &QPushButton::clicked, this, &frmFileManager::mnuFile_RefreshDriveList_Click);
  connect(cmdRemoveUSB, &QPushButton::clicked, this,
          [this] { commands.run(QStringLiteral("Remove USB drive    ( Ctrl-Shift-R )")); });
  connect(cmdViewFile, &QPushButton::clicked, this, &frmFileManager::mnuFile_View_Click);
  connect(cmdEditFile, &QPushButton::clicked, this, &frmFileManager::mnuFile_Edit_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  auto patternChosen = [this] {
    if (StartupPending == 1) return;
    ListedFolder.clear();
    ListFolderFiles();
    ListedFolder = txtFullPath->text();
    txtSearchSpec->setFocus();
  };
  connect(txtSearchSpec, &QComboBox::activated, this, patternChosen);
  connect(drvList, &QComboBox::activated, this, &frmFileManager::drvList_Change);
  selectAllOnFocus(txtSearchSpec);
  connect(txtSearchSpec->lineEdit(), &QLineEdit::returnPressed, this, patternChosen);

  connect(treeAllDrives, &FolderTree::folderChosen, this, &frmFileManager::treeFolderChosen);
  connect(treeAllDrives, &FolderTree::folderShown, this, &frmFileManager::showFolderInPath);
  connect(treeAllDrives, &DriveTree::walkedTo, this, &frmFileManager::showFolderInPath);
  connect(treeAllDrives, &DriveTree::branchRequested, this, [this](bool e) { ExpandOrCollapseBranch(e ? 1 : 0); });
  // Up from the tree only while a list shows what it goes to.
  connect(treeAllDrives, &DriveTree::parentRequested, this, [this] {
    if (ScreenMode != 2) GoToParentFolder();
  });
  connect(treeAllDrives, &DriveTree::escapePressed, this, [this] { EscapeRequest = 27; });
  connect(treeAllDrives, &DriveTree::folderCommand, this, [this](int command) {
    switch (command) {
      case 1: NewFolderInTree(); break;
      case 2: RenameCurrentFolder(); break;
      case 3: CopyOrMoveCurrentFolder(1); break;
      case 4: CopyOrMoveCurrentFolder(2); break;
      case 5: DeleteCurrentFolder(1); break;
      default: break;
    }
  });
}

QAction *frmFileManager::addCommand(QWidget *menu, const QString &caption, const QKeySequence &key,
                                    void (frmFileManager::*handler)()) {
  QAction *a = menu->addAction(caption);
  if (!key.isEmpty()) {
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
  }
  commands.setFallback(caption, [this, handler] { (this->*handler)(); }, this);
  connect(a, &QAction::triggered, this, [this, caption] { commands.run(caption); });
  actions_.insert(caption, a);
  return a;
}

QAction *frmFileManager::addCommand(QWidget *menu, const QString &caption, const QKeySequence &key,
                                    std::function<void()> handler) {
  QAction *a = menu->addAction(caption);
  if (!key.isEmpty()) {
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
  }
  commands.setFallback(caption, std::move(handler), this);
  connect(a, &QAction::triggered, this, [this, caption] { commands.run(caption); });
  actions_.insert(caption, a);
  return a;
}

QAction *frmFileManager::addUnavailable(QWidget *menu, const QString &caption) {
  QAction *a = menu->addAction(caption);
  // Nothing of its own: the not-available box, until a library provides it.
  connect(a, &QAction::triggered, this, [this, caption] { commands.run(caption); });
  actions_.insert(caption, a);
  return a;
}

void frmFileManager::wireToolButtons() {
  const auto menu = [this](const char *name, const QString &caption) {
    connect(toolButtons_.value(QString::fromLatin1(name)), &QPushButton::clicked, this,
            [this, caption] { commands.run(caption); });
  };
  const auto own = [this](const char *name, std::function<void()> run) {
    connect(toolButtons_.value(QString::fromLatin1(name)), &QPushButton::clicked, this, std::move(run));
  };
  menu("cmdWindowsOptions", QStringLiteral("&Windows/Program options"));
  menu("cmdDouble", QStringLiteral("Two drive display"));
  menu("cmdFileInfo", QStringLiteral("File information"));
  own("cmdRecycle", [this] { ShowRecycleBinWindow(settings, this); });
  menu("cmdRecentFiles", QStringLiteral("&Recent files / folders"));
  menu("cmdAppend", QStringLiteral("Append clipboard data to file"));
  menu("cmdOpenFileWith", QStringLiteral("&Open file with ...    ( Alt-Backspace )"));
  menu("cmdTileView", QStringLiteral("Tile vie&w files   ( Alt-T )"));
  menu("cmdDateFilter", QStringLiteral("Set date filter for listing"));
  menu("cmdTimeAndDate", QStringLiteral("Ti&me and date"));
  // As its menu entry: the capture window where it is installed.
  menu("cmdScreenCapture", QStringLiteral("Capture screen    ( Ctrl-Shift-C )"));
  menu("cmdCalculate", QStringLiteral("Load &calculator    ( Ctrl+Shift-5 )"));
  menu("cmdSystemFolders", QStringLiteral("&User and system folders"));
  menu("cmdBranchFiles", QStringLiteral("Files in tree branch"));
  own("cmdDBEditor", [] { RunDatabaseProgram(QString()); });
  own("cmdPagewright", [] { RunHtmlEditor(QString()); });
  own("cmdFolioLens", [] { RunPdfViewer(QString()); });
  own("cmdFireFox", [] { RunFirefox(QString()); });
  own("cmdPowerPoint", [] { StartOfficeProgram(QStringLiteral("POWERPNT.EXE"), QString(), QString()); });
  own("cmdExcel", [] { StartOfficeProgram(QStringLiteral("EXCEL.EXE"), QString(), QString()); });
  own("cmdWord", [] { StartOfficeProgram(QStringLiteral("WINWORD.EXE"), QString(), QString()); });
  menu("cmdCustom", QStringLiteral("Set of custom programs"));
  menu("cmdListOfWebsites", QStringLiteral("Websites with your browser"));
  // A command of the original that the suite does not carry.
  own("cmdHexCapture", [] { ShowOptionNotAvailable(); });
  menu("cmdArchive", QString::fromLatin1(kArchiveFiles));
  menu("cmdManipulateFolders", QStringLiteral("Manipulate folders"));
  menu("cmdSetsOfFiles", QStringLiteral("Show sets of files    ( Alt-F5 )"));
  menu("cmdSettings", QStringLiteral("Settings"));
  menu("cmdViewLogFile", QStringLiteral("View lo&g file"));
  menu("cmdSnipwatch", QStringLiteral("Load Clipboard Viewer"));
  menu("cmdWallpaper", QStringLiteral("Show wall&paper"));
  menu("cmdDateForFiles", QStringLiteral("&Date stamp for files"));
  menu("cmdToggleScreen", QStringLiteral("Toggle full / split screen"));
  menu("cmdUseQuickView", QStringLiteral("Show QuickView box"));
  menu("cmdCurrentFile", QStringLiteral("&Your current files"));
  menu("btnPrograms", QStringLiteral("Load pro&gram(s)"));
  menu("cmdListTopical", QStringLiteral("&Topical list of files"));
  menu("cmdBrowseFiles", QStringLiteral("Bro&wse files and folders"));
  menu("cmdFilePreview", QStringLiteral("Prev&iew files   ( Alt-V )"));
  menu("cmdTwoDrives", QStringLiteral("Two drive display"));
  own("cmdNotes", [] {
    Host::current().setValue(QStringLiteral("TopicalNotesModal"), 0);
    Host::current().showTopicalNotes();
  });
  menu("cmdDates", QStringLiteral("&Quick calendar   ( Alt-F9 )"));
  own("cmdCustomTemplate", [this] { ChooseCustomTemplate(); });
  own("cmdShowAllFiles", [this] {
    if (listing_) return;
    // The custom template's file groups go with the pattern they built.
    for (int group = 0; group < 7; ++group)
      Host::current().setSetting(QStringLiteral("CustomTemplate.Group") + QString::number(group), 0);
    txtSearchSpec->setCurrentText(QStringLiteral("*.*"));
    ListedFolder.clear();
    ListFolderFiles();
  });
}

void frmFileManager::buildMenus() {
  using K = QKeySequence;
  const auto unavailable = [this](QWidget *menu, const char *caption, const QKeySequence &key = {}) {
    QAction *a = addUnavailable(menu, QString::fromLatin1(caption));
    if (!key.isEmpty()) {
      a->setShortcut(key);
      a->setShortcutContext(Qt::WindowShortcut);
    }
    return a;
  };

  QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
  addCommand(file, QStringLiteral("Bro&wse files and folders"), K(Qt::CTRL | Qt::Key_F5),
             [this] { BrowseFilesFromTree(*this, 0, txtFullPath->text()); });
  unavailable(file, "Two drive display", K(Qt::Key_F6));
  addCommand(file, QStringLiteral("File information"), K(Qt::CTRL | Qt::Key_I), &frmFileManager::mnuFile_FileInfo_Click);
  addCommand(file, QStringLiteral("Directory information    ( Ctrl-Shift-I )"), {}, &frmFileManager::mnuFile_DirInfo_Click);
  addCommand(file, QStringLiteral("Files in tree branch"), K(Qt::CTRL | Qt::Key_T), [this] { ShowBranchFiles(*this); });
  addCommand(file, QStringLiteral("Si&ze of directory / branch"), K(Qt::SHIFT | Qt::Key_F9),
             [this] { ShowBranchInfo(*this); });
  addCommand(file, QStringLiteral("Refresh drive list"), K(Qt::CTRL | Qt::Key_F9),
             &frmFileManager::mnuFile_RefreshDriveList_Click);
  addCommand(file, QStringLiteral("Folder operations"), K(Qt::Key_F8), &frmFileManager::mnuFile_DirOps_Click);
  unavailable(file, "Manipulate folders", K(Qt::CTRL | Qt::Key_M));
  unavailable(file, "Find fo&lder/ copy tree    ( Ctrl-Alt-F11 )");
  addCommand(file, QStringLiteral("S&orting options for file display"), {}, &frmFileManager::mnuOptions_Sorting_Click);
  addCommand(file, QStringLiteral("File attributes for di&sk / display"), {}, &frmFileManager::SetSelectedAttributes);
  addCommand(file, QStringLiteral("&Hold list column widths    ( Ctrl-Shift-H )"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_H),
             &frmFileManager::holdColumnWidths);
  addCommand(file, QStringLiteral("Remove USB drive    ( Ctrl-Shift-R )"), {}, &frmFileManager::cmdRemoveUSB_Click);
  file->addSeparator();
  addCommand(file, QStringLiteral("E&xit"), {}, [this] { close(); });

  QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  addCommand(edit, QStringLiteral("&Recent files / folders"), K(Qt::Key_F5), &frmFileManager::mnuEdit_RecentFiles_Click);
  addCommand(edit, QStringLiteral("&Add file to this group"), K(Qt::SHIFT | Qt::Key_F5),
             &frmFileManager::mnuEdit_AddToRecentFiles_Click);
  unavailable(edit, "Show sets of files    ( Alt-F5 )");
  addCommand(edit, QStringLiteral("&Load text editor"), K(Qt::CTRL | Qt::Key_F3), [this] { RunSettingsTextEditor({}); });
  addCommand(edit, QStringLiteral("Edit &current file"), K(Qt::SHIFT | Qt::Key_F3), [this] {
    if (warnTreeOnly()) return;
    const int row = currentRow();
    if (row < 0) return WarnNoItemsSelected();
    if (refusedUnreachable(row)) return;
    RunSettingsTextEditor(QDir(dirList).filePath(listModel->row(row).name));
  });
  addCommand(edit, QStringLiteral("Load file tem&plate    ( Alt-F8 )"), {}, &frmFileManager::mnuEdit_Template_Click);
  addCommand(edit, QStringLiteral("Ma&ke file email &attachment"), {}, [] { TellOptionNotAvailable(); });
  addCommand(edit, QStringLiteral("Build co&mposite file"), {}, &frmFileManager::mnuEdit_CombineFiles_Click);
  addCommand(edit, QStringLiteral("&Deconstruct composite file"), {}, &frmFileManager::mnuEdit_Deconstruct_Click);
  for (const char *caption : {"Alter &file names",
                              "Alter si&ze of image files", "Con&vert file type    ( Ctrl-Shift-V )"})
    unavailable(edit, caption);
  unavailable(edit, "Capture screen    ( Ctrl-Shift-C )");
  unavailable(edit, "&Windows/Program options", K(Qt::CTRL | Qt::Key_G));

  QMenu *view = menuBar()->addMenu(QStringLiteral("Vie&w"));
  addCommand(view, QStringLiteral("&View file    ( SpaceBar )"), {}, &frmFileManager::mnuFile_View_Click);
  addCommand(view, QStringLiteral("&Edit file    ( Return )"), {}, &frmFileManager::mnuFile_Edit_Click);
  addCommand(view, QStringLiteral("&New file via edit"), K(Qt::CTRL | Qt::Key_N), &frmFileManager::mnuFile_NewFile_Click);
  addCommand(view, QStringLiteral("Create new file    ( Ctrl-Shift-N )"), {}, &frmFileManager::mnuFile_NewFileNoEdit_Click);
  unavailable(view, "Append clipboard data to file", K(Qt::CTRL | Qt::Key_F2));
  addCommand(view, QStringLiteral("View Windows &clipboard    ( Ctrl-Alt-V )"), {},
             [] { Host::current().showClipboardViewer(); });
  addCommand(view, QStringLiteral("C&umulative clipboard"), K(Qt::CTRL | Qt::Key_Y), [] {
    Host::current().setValue(QStringLiteral("ClipDepositText"), QString());
    Host::current().showStorageArea();
  });
  addCommand(view, QStringLiteral("Websites with your browser"), K(Qt::CTRL | Qt::Key_W), &frmFileManager::ShowWebsites);
  addCommand(view, QStringLiteral("Internet &browser    ( Alt-B )"), {}, [] { OpenInternetBrowser(); });
  addCommand(view, QStringLiteral("&Open file with ...    ( Alt-Backspace )"), K(Qt::ALT | Qt::Key_Backspace),
             &frmFileManager::OpenSelectedFileWith);
  // The dispatcher offers the program-choice window in place of opening.
  addCommand(view, QStringLiteral("&Select custom program    ( Ctrl-Backspace )"), {}, [this] { RunSpaceBarAction(1, 1); });
  for (const char *caption : {"Prev&iew files   ( Alt-V )", "Tile vie&w files   ( Alt-T )"}) unavailable(view, caption);
  addCommand(view, QStringLiteral("Toggle full / split screen"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_F3),
             &frmFileManager::mnuView_ToggleScreen_Click);
  addCommand(view, QStringLiteral("Show QuickView box"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_F7),
             &frmFileManager::mnuQuickView_Click);
  unavailable(view, "&Play list of sound files   ( Ctrl-Alt-P )");
  unavailable(view, "Pla&y list of video files   ( Ctrl-Alt-Y )");
  // Insert is the list's key; in the tree it opens the folder menu.
  addCommand(view, QStringLiteral("Re-read file listing    ( Insert )"), {}, [this] {
    if (!warnTreeOnly()) RereadDir();
  });
  addCommand(view, QStringLiteral("&Display of grid items"), {}, &frmFileManager::toggleGridItems);
  addCommand(view, QStringLiteral("Program window si&ze"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_F2),
             &frmFileManager::mnuOptions_ScreenSize_Click);
  addCommand(view, QStringLiteral("Check bo&xes in list of files"), {}, &frmFileManager::toggleCheckBoxes);
  addCommand(view, QStringLiteral("&Remove ticks in check boxes"), {}, &frmFileManager::removeTicks);
  addCommand(view, QStringLiteral("Select all chec&ked items"), {}, &frmFileManager::selectTickedItems);
  addCommand(view, QStringLiteral("Set date filter for listing"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_F5),
             &frmFileManager::ShowDateFilter);
  addCommand(view, QStringLiteral("View lo&g file"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_F8), &frmFileManager::ShowAccessLog);
  addCommand(view, QStringLiteral("Appearance    ( Alt-A )"), {}, &frmFileManager::ShowAppearance);

  QMenu *copy = menuBar()->addMenu(QStringLiteral("&Copy"));
  addCommand(copy, QStringLiteral("&Copy files   ( F10 )"), {}, [this] { CopyOrMoveSelected(1); });
  addCommand(copy, QStringLiteral("&Move files   ( Shift-F10 )"), {}, [this] { CopyOrMoveSelected(2); });
  addCommand(copy, QStringLiteral("De&lete file(s)"), {}, &frmFileManager::DeleteSelectedFiles);
  addCommand(copy, QStringLiteral("Delete file(s) on several drives"), {}, &frmFileManager::mnuCopy_DeleteOnDrives_Click);
  addCommand(copy, QStringLiteral("Re&name file    ( F2 )"), {}, &frmFileManager::RenameSelectedFile);
  addCommand(copy, QStringLiteral("Rename &Unicode file"), {}, [this] {
    if (!warnTreeOnly()) RunGlyphAtlas(txtFullPath->text());
  });
  addCommand(copy, QStringLiteral("Rename file(s) on several drives"), {}, [] { TellOptionNotAvailable(); });
  addCommand(copy, QStringLiteral("&Duplicate   ( Ctrl-Insert )"), {}, &frmFileManager::DuplicateSelectedFile);
  copy->addSeparator();
  unavailable(copy, "Batc&h copy");
  unavailable(copy, "Batch e&xecute commands");
  unavailable(copy, "Open \"files pending\" window", K(Qt::CTRL | Qt::Key_F12));
  addCommand(copy, QStringLiteral("&Quick copy file names    ( Ctrl+Shift-F )"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
             [this] { ListSelectedNames(0); });
  addCommand(copy, QStringLiteral("Make &list of selected files    ( Ctrl+Shift-L )"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_L),
             &frmFileManager::mnuSelectedFilesToList_Click);
  unavailable(copy, "Collect file names from &folders");
  unavailable(copy, "Copy file list to &buffer");
  addCommand(copy, QStringLiteral("Set short term folder"), {}, &frmFileManager::SetShortTermFolder);
  addCommand(copy, QStringLiteral("Goto short term folder"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_F11),
             &frmFileManager::GoToShortTermFolder);

  QMenu *backup = menuBar()->addMenu(QStringLiteral("Bac&kup"));
  unavailable(backup, "Batch back&up", K(Qt::CTRL | Qt::Key_B));
  // The backup library provides these when the program carries it.
  unavailable(backup, kBackupOneDrive, K(Qt::CTRL | Qt::Key_O));
  unavailable(backup, "Backup &selected directories", K(Qt::CTRL | Qt::Key_F6));
  unavailable(backup, kArchiveFiles, K(Qt::CTRL | Qt::Key_F7));
  addCommand(backup, QStringLiteral("&Date stamp for files"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_F6),
             &frmFileManager::StampSelectedFiles);
  unavailable(backup, "Chec&k for overlong names    ( Alt-L )");
  addCommand(backup, QStringLiteral("&Windows Explorer"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), [this] {
    ExploreFolder(txtFullPath->text(), this);
    RereadDir();
  });
  unavailable(backup, "Scan disk d&rive");

  QMenu *options = menuBar()->addMenu(QStringLiteral("&Options"));
  unavailable(options, "Load pro&gram(s)", K(Qt::Key_F9));
  addCommand(options, QStringLiteral("&Programs to open files with    ( Alt-P )"), {}, [] { TellOptionNotAvailable(); });
  addCommand(options, QStringLiteral("Load Clipboard Viewer"), K(Qt::SHIFT | Qt::Key_F2), [] { RunClipboardViewer(); });
  addCommand(options, QStringLiteral("Favou&rite locations"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_F12),
             [this] { ShowFavouriteLocations(false); });
  addCommand(options, QStringLiteral("Hold current folder location    ( Ctrl-Alt-F12 )"), {},
             [this] { ShowFavouriteLocations(true); });
  unavailable(options, "&User and system folders", K(Qt::SHIFT | Qt::Key_F4));
  addCommand(options, QStringLiteral("Folders visited in work session    ( Alt-X )"), {},
             [this] { ShowFoldersVisited(0); });
  addCommand(options, QStringLiteral("&Topical list of files"), K(Qt::Key_F12), &frmFileManager::ShowTopicalList);
  addCommand(options, QStringLiteral("Add file/folder to topical &list"), K(Qt::SHIFT | Qt::Key_Insert),
             &frmFileManager::AddToTopicalList);
  addCommand(options, QStringLiteral("&Your current files"), K(Qt::SHIFT | Qt::Key_F12), &frmFileManager::ShowCurrentFiles);
  QAction *group = addCommand(options, QStringLiteral("Load group of selected files    ( Alt-F12 )"),
                              K(Qt::ALT | Qt::Key_F12), [this] { OpenSelectedItems(1, 0); });
  unavailable(options, "&Word count on files    ( Alt-F2 )");
  addCommand(options, QStringLiteral("Ti&me and date"), {}, [] { Host::current().showClock(); });
  addCommand(options, QStringLiteral("&Quick calendar   ( Alt-F9 )"), {}, [this] {
    if (!warnTreeOnly()) Host::current().showDateFormatChooser();
  });
  addCommand(options, QStringLiteral("Load &calculator    ( Ctrl+Shift-5 )"), {},
             [] { RunSuiteProgram(QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Abacus\\VH_Abacus.exe")); });
  addCommand(options, QStringLiteral("Show wall&paper"), K(Qt::Key_F7), [] { Host::current().showWallpaper(); });
  addCommand(options, QStringLiteral("Set of custom programs"), K(Qt::CTRL | Qt::Key_F11),
             &frmFileManager::ShowCustomPrograms);
  addCommand(options, QStringLiteral("Settings"), K(Qt::Key_F3), &frmFileManager::ShowSettings);
  // Until the settings dialog is built, its start-up choice stands here.
  addCommand(options, QStringLiteral("Start&up options"), {}, &frmFileManager::ShowStartupOptions);

  QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
  addCommand(help, QStringLiteral("&Help text"), {}, [this] { ShowHelpText(true); });
  unavailable(help, "&Brief help");
  addCommand(help, QStringLiteral("&Main commands as list   ( Alt-M )"), {}, &frmFileManager::mnuHelp_MoreCommands_Click);
  addCommand(menuBar(), QStringLiteral("_ToolBar [Alt-T]"), {}, &frmFileManager::ToggleToolBars);
  addCommand(menuBar(), QStringLiteral("_Dockstrip [Alt-R]"), {}, &frmFileManager::ToggleDockstrip);

  // Keys of the window that no menu entry of this installation carries.
  auto *restoreRect = new QAction(this);
  restoreRect->setShortcut(QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_G));
  connect(restoreRect, &QAction::triggered, this, &frmFileManager::RestoreMainWindowRect);
  addAction(restoreRect);
  auto *toolBars = new QAction(this);
  toolBars->setShortcut(QKeySequence(Qt::ALT | Qt::Key_T));
  connect(toolBars, &QAction::triggered, this, &frmFileManager::ToggleToolBars);
  addAction(toolBars);
  auto *documents = new QAction(this);
  documents->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
  connect(documents, &QAction::triggered, this, &frmFileManager::GoToDocumentsFolder);
  addAction(documents);
  // A new text in the internal editor, wherever the focus is.
  auto *newText = new QAction(this);
  newText->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  connect(newText, &QAction::triggered, this, [] { OpenNewInInternalEditor(); });
  addAction(newText);
  auto *selectAll = new QAction(this);
  selectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  selectAll->setShortcutContext(Qt::WidgetShortcut);
  connect(selectAll, &QAction::triggered, this, [this] {
    if (!warnTreeOnly()) SelectAllFiles();
  });
  dirListView->addAction(selectAll);

  // The group load needs a file in the list to start from, the selection
  // of the ticked files a ticked file.
  availability_ = new CommandAvailability(this);
  availability_->require([this] { return listModel->rowCount() > 0 && currentRow() >= 0; }, {group});
  availability_->require(
      [this] {
        if (settings.number(line::CheckBoxes) != 1) return false;
        for (int i = 0; i < listModel->rowCount(); ++i)
          if (listModel->isChecked(i)) return true;
        return false;
      },
      {action(QStringLiteral("Select all chec&ked items"))});
  availability_->watch(menuBar());
  const auto refresh = [this] { availability_->refresh(); };
  for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(listModel, changed, availability_, refresh);
  connect(listModel, &QAbstractItemModel::modelReset, availability_, refresh);
  connect(listModel, &QAbstractItemModel::layoutChanged, availability_, refresh);
  connect(listModel, &QAbstractItemModel::dataChanged, availability_, refresh);
  connect(dirListView->selectionModel(), &QItemSelectionModel::currentChanged, availability_, refresh);
}

QAction *frmFileManager::action(const QString &caption) const { return actions_.value(caption); }

void frmFileManager::mnuOptions_ScreenSize_Click() {
  if (ApplyScreenSizeChoice(this)) return;
  // " Standard program size": the height of the work area, as wide as the
  // first row of tool buttons needs, centred.
  Host &host = Host::current();
  if (host.value(QStringLiteral("ScreenSizeKind")).toInt() != 1 ||
      host.value(QStringLiteral("ScreenSizePlacement")).toInt() != 7)
    return;
  const std::optional<TwipsRect> area = workAreaOf(this);
  if (!area) return;
  showNormal();
  const int width = std::min(pixelsToTwips(filToolbar1->sizeHint().width()), area->width);
  applyPlacement(this, {area->left + (area->width - width) / 2, area->top, width, area->height});
  // The standard size shows the tree beside the list again, the tree
  // reaching to just short of the path box.
  if (ScreenMode != 0) {
    ScreenMode = 0;
    ApplyScreenMode();
    RereadDir();
  }
  if (QLayout *l = centralWidget()->layout()) l->activate();
  const int treeWidth =
      txtFullPath->mapTo(this, QPoint(0, 0)).x() - splitter->mapTo(this, QPoint(0, 0)).x() - twipsToPixels(60);
  const int total = splitter->width();
  if (treeWidth >= treeAllDrives->minimumWidth() && treeWidth < total - dirListView->minimumWidth()) {
    QList<int> sizes = splitter->sizes();
    const int rest = std::max(0, total - treeWidth - (sizes.size() > 2 ? sizes[2] : 0));
    sizes[0] = treeWidth;
    sizes[1] = rest;
    splitter->setSizes(sizes);
  }
}

void frmFileManager::RestoreMainWindowRect() {
  const TwipsRect stored{int(settings.number(line::MainLeft)), int(settings.number(line::MainTop)),
                         int(settings.number(line::MainWidth)), int(settings.number(line::MainHeight))};
  if (stored.width <= 0 || stored.height <= 0) return;
  showNormal();
  // The place was kept on whatever screen the window stood on then: on a
  // smaller screen, or with that screen gone, it is fitted into this one's
  // work area, as at the start.
  restoreWindowPlacement(this, stored, this);
}

void frmFileManager::ShowDateFilter() {
  if (warnTreeOnly()) return;
  if (!dateFilter_) {
    dateFilter_ = new frmDateFilter(*this);
    // Its question and its day and place come before the settings are
    // written at the program's end; its Cancel keeps the program running.
    dateFilter_->setProperty(kAsksBeforeProgramEnds, true);
  }
  dateFilter_->show();
  dateFilter_->raise();
  dateFilter_->activateWindow();
}

bool frmFileManager::warnTreeOnly() {
  if (ScreenMode != 2) return false;
  msgBox(QString::fromLatin1(kTreeOnlyWarning), mb::OkOnly | mb::Exclamation);
  return true;
}

// --- Start-up ---

void frmFileManager::startUp(const QStringList &arguments, const StartOptions &options) {
  StartupPending = 1;
  ListedFolder.clear();
  FirstListingDone = 0;
  RereadPending = 0;
  SelectAfterListing.clear();
  settingsPath_ = options.settingsPath.isEmpty() ? ShelverSettings::defaultPath() : options.settingsPath;
  // The widths a settings file without them leaves, for the list as it
  // stands before the first show.
  const std::array<int, 4> startWidths = startColumnWidths(pixelsToTwips(std::max(dirListView->viewport()->width(), 200)));
  for (int c = 0; c < 4; ++c) settings.set(line::Column1Width + c, startWidths[c]);
  if (const QString problem = recentFiles.read(recentFilesPath()); !problem.isEmpty())
    msgBox(problem, mb::OkOnly | mb::Exclamation);
  settings.read(settingsPath_);
  if (QString logPath = settings.text(line::AccessLogFile); !logPath.isEmpty()) {
    ReadAccessLog(accessLog, logPath, true);
    settings.set(line::AccessLogFile, logPath);
  }

  txtSearchString->setText(settings.text(line::SearchText));
  // The find windows go on with the string, direction, case and whole-word
  // choice of the last run.
  FindDialogState &find = findDialogState();
  find.lastFindString = settings.text(line::FindText);
  find.up = settings.number(line::FindUpward) == 1;
  find.ignoreCase = settings.number(line::FindCaseSensitive) != 1;
  findReplaceState().FindReplaceWholeWord = settings.number(line::FindWholeWord) == 1;
  findReplaceState().LastReplaceText = settings.text(line::ReplaceText);
  applyMenuFont();
  // A folder of the settings, as it stands or in Windows form, becomes the
  // current one when it is there.
  const auto enterKeptFolder = [](QString folder) {
    if (!folder.isEmpty() && !QFileInfo(folder).isDir()) folder = nativeListPath(folder);
    if (QFileInfo(folder).isDir()) QDir::setCurrent(folder);
    return folder;
  };
  // The folder the last run ended in (line 2) becomes the current one as
  // the file is read: where line 70 names no folder (a file of an older
  // version stops before it) the window opens there.
  enterKeptFolder(settings.text(line::CurrentFolder));
  StartFolder = enterKeptFolder(settings.text(line::StartFolder));
  // The backup's target defaults to the drive the program starts on.
  if (settings.text(line::SavedFolder).isEmpty()) {
    const std::optional<Drive> here = driveOfPath(QDir::currentPath());
    settings.set(line::SavedFolder, here ? here->root : QStringLiteral("/"));
  }

  restoreMainWindowPlacement(this, {int(settings.number(line::MainLeft)), int(settings.number(line::MainTop)),
                                    int(settings.number(line::MainWidth)), int(settings.number(line::MainHeight))});
  // The bars as the user left them (the tool bar command and the settings
  // dialog keep them in their lines).
  filToolbar1->setVisible(settings.number(line::ToolBar) != 0);
  typeToolbar1->setVisible(settings.number(line::FileTypeBar) != 0);

  txtSearchSpec->clear();
  txtSearchSpec->addItems(startPatterns());
  const QString pattern = settings.text(line::Pattern);
  int at = txtSearchSpec->findText(pattern, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (at < 0 && !pattern.isEmpty()) {
    txtSearchSpec->addItem(pattern);
    at = txtSearchSpec->count() - 1;
  }
  txtSearchSpec->setCurrentIndex(std::max(at, 0));
  if (txtSearchSpec->currentText().trimmed().isEmpty()) txtSearchSpec->setEditText(QStringLiteral("*.*"));

  const CommandLine command = parseCommandLine(joinArguments(arguments));
  if (!command.startFolder.isEmpty()) StartFolder = command.startFolder;
  // A start folder that does not exist leaves the current folder as it was.
  if (!QFileInfo(StartFolder).isDir()) StartFolder = QDir::currentPath();
  QDir::setCurrent(StartFolder);
  dirList = StartFolder;
  CurrentFolder = StartFolder;

  BuildDriveTree();
  ExpandTreeToPath(StartFolder);
  const int saved = int(settings.number(line::SplitterLeft));
  const int inner = std::max(width(), 200);
  // Never stored: a quarter of the window, yet wide enough to read the
  // folder names in a window that is still small before it is placed.
  const int left = saved <= 0 ? std::min(std::max(inner / 4, 180), inner - 40) : std::clamp(saved, 40, inner - 40);
  splitter->setSizes({left, inner - left});
  dirList = StartFolder;
  CurrentFolder = StartFolder;
  txtFullPath->setText(StartFolder);
  applyListingFont();
  applyColours();
  ColourMainWindow();
  dockstrip_->setVisible(settings.number(318) == 1);
  ToggleDockstripWidth(0);
  ArrangeToolButtons(0);

  BatchMode = command.batchMode;
  BatchFile = command.batchFile;
  ApplyListView();
  listModel->setCheckable(settings.number(line::CheckBoxes) == 1);
  listModel->sortBy(keptSort());
  treeAllDrives->setListOnArrowRelease([this] { return settings.number(line::AutoListOnTreeMove) == 1; });
  ScreenMode = 0;
  FirstListingDone = 0;
  ListFolderFiles();
  if (command.twoDrives) commands.run(QString::fromLatin1(kTwoDriveDisplay));

  if (options.watchDrives) {
    driveMonitor_ = new DriveChangeMonitor(this);
    connect(driveMonitor_, &DriveChangeMonitor::driveChange, this, [this](DriveChangeMonitor::Change change) {
      ShowUsbNotice(change == DriveChangeMonitor::Change::Arrival ? 1 : 0);
    });
    driveMonitor_->start();
  }
}

void frmFileManager::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  if (!started_) {
    started_ = true;
    QTimer::singleShot(0, this, &frmFileManager::finishStart);
  }
}

void frmFileManager::finishStart() {
  if (StartupPending == 0) return;
  StartupPending = 0;
  QuickViewFrame->cmdTXFindString->setText(settings.text(line::QuickViewFind));
  QuickViewFrame->viewMode = settings.number(line::QuickViewMode) == 0 ? 0 : 2;
  QuickViewShown = settings.number(line::QuickViewShown) == 1 ? 1 : 0;
  QuickViewFrame->setVisible(QuickViewShown == 1 && ScreenMode != 2);
  SetTextControlCoordinates();
  // The held widths serve beside the QuickView box; the list alone fills
  // its width.
  if (settings.number(line::QuickViewShown) == 1)
    AssignColumns(0);
  else
    FitColumnsToList();
  if (BatchMode == 1 || BatchMode == 2) {
    const QString batch = QDir(programFolder()).filePath(BatchFile);
    if (QFileInfo(batch).isFile()) {
      BatchFile = batch;  // the batch window opens with this list
      commands.run(QStringLiteral("Batc&h copy"));
      BatchFile.clear();
    } else
      msgBox(cannotLocateText(batch), mb::OkOnly | mb::Critical, QString());
  }
  BatchMode = 0;
  ShowCurrentTextFile();
  if (dirListView->isVisible()) {
    dirListView->setFocus();
    FocusInTree = 0;
  } else {
    FocusInTree = 1;
  }
  const qint64 startWindow = settings.number(line::StartupWindow);
  // The list window of the start-up option follows once the main window
  // stands, as its menu entry opens it; another value opens none.
  const char *startCommand = startWindow == 1   ? "&Your current files"
                             : startWindow == 2 ? "&Topical list of files"
                             : startWindow == 3 ? "Favou&rite locations"
                             : startWindow == 4 ? "&Recent files / folders"
                                                : nullptr;
  if (startCommand)
    QTimer::singleShot(0, this, [this, startCommand] { commands.run(QString::fromLatin1(startCommand)); });
}

void frmFileManager::applyListingFont() {
  const QString name = settings.text(line::ListFontName);
  if (name.isEmpty()) return;
  QFont f(name);
  if (settings.number(line::ListFontSize) > 0) f.setPointSize(int(settings.number(line::ListFontSize)));
  // The flags are kept as -1 for on; a 1 written by hand counts too.
  f.setBold(settings.number(line::ListFontBold) != 0);
  f.setItalic(settings.number(line::ListFontItalic) != 0);
  for (QWidget *w : std::initializer_list<QWidget *>{drvList, dirListView, treeAllDrives, txtFullPath, txtSearchSpec})
    w->setFont(f);
}

void frmFileManager::applyMenuFont() {
  const QString name = settings.text(line::MenuFontName).trimmed();
  if (name.isEmpty()) return;
  QFont f = menuBar()->font();
  f.setFamily(name);
  if (settings.number(line::MenuFontSize) > 0) f.setPointSize(int(settings.number(line::MenuFontSize)));
  f.setBold(settings.number(line::MenuFontBold) == 1);
  menuBar()->setFont(f);
  for (QMenu *m : menuBar()->findChildren<QMenu *>()) m->setFont(f);
}

void frmFileManager::applyColours() {
  // 0 is the value of a colour never chosen: the palette's own stays.
  auto paint = [](QWidget *w, qint64 colour) {
    if (colour <= 0) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colourFromValue(long(colour)));
    w->setPalette(p);
  };
  paint(treeAllDrives, settings.number(line::TreeColour));
  paint(dirListView, settings.number(line::ListColour));
  paint(txtFullPath, settings.number(line::BoxColour));
  paint(txtSearchSpec, settings.number(line::BoxColour));
}

void frmFileManager::ColourMainWindow() {
  // Lines 498 (the button colour), 705 ("Display buttons in colour"), 706
  // ("Windows 10/11 style") and 832 ("Dockstrip uses button colour").
  const qint64 colour = settings.number(498);
  if (colour == -1 || settings.number(706) == 1 || settings.number(705) != 1) return;
  // A control whose name holds one of these keeps its colour.
  static const char *const keptParts[] = {"cmdExit",          "cmdCurrentFile",  "Frame1",          "lblUSBMessage",
                                          "lblleftMargin",    "cmdEscape",       "cmdCustomTemplate", "cmdSearchString",
                                          "cmdShowAllFiles",  "lblListBar",      "lblSearchStr",    "lblCurrent",
                                          "btnPrograms"};
  QStringList kept;
  for (QWidget *w : findChildren<QWidget *>())
    for (const char *part : keptParts)
      if (w->objectName().contains(QLatin1String(part))) kept << w->objectName();
  ApplyButtonColour(this, colour, kept, QStringLiteral("filToolbar1"));
  ApplyButtonColour(typeToolbar1, colour, kept, QString());
  // The side bar takes the button colour only when asked to; otherwise its
  // own grey stays under the coloured window.
  if (igDockstrip)
    paintDockstrip(settings.number(832) == 1 ? colourFromValue(long(colour)) : QColor(147, 147, 157));
}

// --- Tree ---

void frmFileManager::BuildDriveTree() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  treeAllDrives->FillDriveTree();
  fillDriveList();
  CurrentFolder.clear();
  restoreCursors();
}

void frmFileManager::fillDriveList() {
  drvList->clear();
  for (const Drive &d : driveTable())
    drvList->addItem(QString(d.letter).toLower() + QStringLiteral(": [") + d.label + QStringLiteral("]  ") + d.root,
                     QDir::cleanPath(d.root));
  const std::optional<Drive> here = driveOfPath(dirList.isEmpty() ? QDir::currentPath() : dirList);
  if (here) {
    drvList->setCurrentIndex(drvList->findData(QDir::cleanPath(here->root)));
    LastDrive = QDir::cleanPath(here->root);
  }
}

void frmFileManager::drvList_Change() {
  const QString root = drvList->currentData().toString();
  if (root == LastDrive) return;
  if (QFileInfo(root).isDir()) {
    LastDrive = root;
    QString chosen = root;
    GoToFolder(chosen);
    return;
  }
  if (StartupPending != 1) {
    QApplication::beep();
    msgBox(drvList->currentText().left(1).toUpper() +
               QStringLiteral(": is not available.\r\n\r\nIf this is a removable drive, is there a diskette inserted ?"
                              "\r\n\r\nOn a network, check that you have the right to logon to\r\nthis drive "
                              "(applies especially to Windows NT users).\r\n"),
           mb::OkOnly | mb::Exclamation);
  }
  restoreCursors();
  drvList->setCurrentIndex(drvList->findData(LastDrive));
}

void frmFileManager::ExpandTreeToPath(const QString &path) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  treeAllDrives->SetTreePath(path);
  dirList = path;
  if (const std::optional<Drive> d = driveOfPath(path)) {
    LastDrive = QDir::cleanPath(d->root);
    drvList->setCurrentIndex(drvList->findData(LastDrive));
  }
  restoreCursors();
}

void frmFileManager::showFolderInPath(const QString &path) {
  CurrentFolder = path;
  txtFullPath->setText(path);
}

void frmFileManager::treeFolderChosen(const QString &path) {
  showFolderInPath(path);
  if (QFileInfo(path).isDir()) {
    dirList = path;
    QDir::setCurrent(path);
  }
  OpenTreeNodeFolder();
  if (settings.number(line::TileViewOnTreeClick) == 1) commands.run(QStringLiteral("Tile vie&w files   ( Alt-T )"));
}

void frmFileManager::OpenTreeNodeFolder() {
  if (ScreenMode == 2) return;
  if (!QFileInfo(CurrentFolder).isDir() && !isDriveRoot(CurrentFolder)) {
    msgBox(QStringLiteral("There is no directory matching this tree node :\r\n\r\n(empty)\r\n"),
           mb::OkOnly | mb::Exclamation);
  } else {
    dirList = CurrentFolder;
    QDir::setCurrent(dirList);
  }
  ListedFolder.clear();
  ListFolderFiles();
}

void frmFileManager::GoToFolder(QString &folderLine) {
  if (folderLine.trimmed().isEmpty() || folderLine.startsWith(QLatin1Char('-'))) return;
  QString folder = folderLine;
  if (!QFileInfo(folder).isDir()) folder = nativeListPath(folderLine);
  if (!QFileInfo(folder).isDir()) folder = MapDriveFolderPath(folderLine);
  if (!QFileInfo(folder).isDir()) folder = MapDriveFolderPath(nativeListPath(folderLine));
  if (!QFileInfo(folder).isDir()) {
    QApplication::beep();
    msgBox(QStringLiteral("Cannot locate this directory:\r\n\r\n") + folderLine, mb::OkOnly | mb::Critical);
    return;
  }
  folderLine = folder;
  ListedFolder.clear();
  dirList = folder;
  QDir::setCurrent(folder);
  CurrentFolder = folder;
  ExpandTreeToPath(folder);
  ListedFolder.clear();
  OpenTreeNodeFolder();
  dirListView->setFocus();
}

void frmFileManager::GoToParentFolder() {
  const QString here = QDir::cleanPath(txtFullPath->text());
  if (here.isEmpty() || isDriveRoot(here) || here == QLatin1String("/")) return;
  const QString parent = QFileInfo(here).path();
  CurrentFolder = parent;
  ExpandTreeToPath(parent);
  dirList = parent;
  showFolderInPath(parent);
  OpenTreeNodeFolder();
  dirListView->setFocus();
}

void frmFileManager::GoToDocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty() || !QFileInfo(documents).isDir()) return;
  QDir::setCurrent(documents);
  CurrentFolder = documents;
  dirList = documents;
  ExpandTreeToPath(documents);
  showFolderInPath(documents);
  OpenTreeNodeFolder();
}

void frmFileManager::ExpandOrCollapseBranch(int expand) {
  if (TreeBusy) return;
  EscapeRequest = 0;
  TreeBusy = 1;
  treeAllDrives->setBusy(true);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QTreeWidgetItem *node = treeAllDrives->itemForKey(QDir::cleanPath(txtFullPath->text()));
  if (!node) node = treeAllDrives->currentItem();
  if (node) {
    if (expand == 0)
      node->setExpanded(false);
    else
      treeAllDrives->expandBranch(node, 4, [this] { return EscapeRequest == 27 || closePending_; });
  }
  EscapeRequest = 0;
  TreeBusy = 0;
  treeAllDrives->setBusy(false);
  if (node && expand == 1) treeAllDrives->scrollToItem(node);
  treeAllDrives->setFocus();
  restoreCursors();
  if (closePending_) QTimer::singleShot(0, this, [this] { close(); });
}

void frmFileManager::mnuFile_RefreshDriveList_Click() {
  const QString shown = dirList;
  BuildDriveTree();
  CurrentFolder = QFileInfo(shown).isDir() ? shown : firstDriveRoot();
  ExpandTreeToPath(CurrentFolder);
  showFolderInPath(CurrentFolder);
  OpenTreeNodeFolder();
}

std::unique_ptr<QMenu> frmFileManager::folderPopup() {
  std::unique_ptr<QMenu> popup = frmClickOptions::build(dirsClickMenu(), this);
  wireClickMenu(*popup, [this](int number) { RunFolderChoice(number); });
  return popup;
}

void frmFileManager::wireClickMenu(QMenu &menu, std::function<void(int)> run) {
  // Each item leaves its number in ClickChoice, which the window carries
  // out; an item without a number runs its own command.
  for (QAction *a : menu.findChildren<QAction *>()) {
    if (a->menu() || a->isSeparator()) continue;
    connect(a, &QAction::triggered, this, [this, a, run] {
      frmClickOptions::ClickChoice = a->data().toInt();
      if (frmClickOptions::ClickChoice != 0) return run(frmClickOptions::ClickChoice);
      if (a->text() == QLatin1String("Find text")) RunTextFinder(txtFullPath->text());
    });
  }
}

void frmFileManager::RunFolderChoice(int number) {
  const auto menuCommand = [this](const char *caption) { commands.run(QString::fromLatin1(caption)); };
  switch (number) {
    case 1: return menuCommand("Remove USB drive    ( Ctrl-Shift-R )");
    case 2: return void(RunDriveUtility(QString()));
    case 133: return menuCommand("Folder operations");
    case 10: return menuCommand("Two drive display");
    case 17: return menuCommand("Refresh drive list");
    case 11: return NewFolderInTree();
    case 12: return RenameCurrentFolder();
    case 13: return menuCommand("Manipulate folders");
    case 14: return CopyOrMoveCurrentFolder(1);
    case 15: return CopyOrMoveCurrentFolder(2);
    case 16: return DeleteCurrentFolder(1);
    case 8: return menuCommand("Si&ze of directory / branch");
    case 9: return menuCommand("Files in tree branch");
    case 3:
      dirListView->setFocus();
      return void(RunFileFinder(txtFullPath->text()));
    case 4:
      dirListView->setFocus();
      return void(RunTextFinder(txtFullPath->text()));
    case 5: return menuCommand("Find fo&lder/ copy tree    ( Ctrl-Alt-F11 )");
    case 21: return menuCommand("Set date filter for listing");
    case 18: return menuCommand(kBackupOneDrive);
    case 19: return menuCommand("Batch back&up");
    case 6:
      ExploreFolder(txtFullPath->text());
      return RereadDir();
    case 20: return menuCommand("Appearance    ( Alt-A )");
    default: return;
  }
}

void frmFileManager::ShowFolderPopup(const QPoint &globalPos) {
  // The node under the mouse is shown in the path box but not listed; the
  // menu's commands work on it.
  frmClickOptions::ClickChoice = 0;
  QMenu *menu = folderPopup().release();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(globalPos);
}

void frmFileManager::driveListChanged() {
  if (listing_ || TreeBusy) return;  // the next change or a refresh catches up
  mnuFile_RefreshDriveList_Click();
}

// --- List ---

void frmFileManager::longModeVisible(bool on) {
  for (QWidget *w : std::initializer_list<QWidget *>{lblSearchStr, txtSearchString, cmdSearchString}) w->setVisible(!on);
  cmdEscape->setVisible(on);
  ProgressBar1->setVisible(on);
  cmdEscape->setEnabled(on);
  if (on) cmdEscape->setFocus();
  // The list fills unseen: drawing each new row would cost more than the
  // reading.
  dirListView->setVisible(!on);
}

void frmFileManager::ListFolderFiles() {
  if (StartupPending == 1 && FirstListingDone == 1) return;
  if (ScreenMode == 2 || listing_) return;
  if (!ListedFolder.isEmpty() && ListedFolder == txtFullPath->text()) return;
  const QFileInfo folder(dirList);
  if (folder.isDir()) QDir::setCurrent(dirList);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  listing_ = true;
  StopRequested = 0;

  ListingRequest request;
  request.folder = dirList;
  request.pattern = txtSearchSpec->currentText().trimmed().isEmpty() ? QStringLiteral("*.*") : txtSearchSpec->currentText();
  request.individualIcons = settings.number(line::IndividualIcons) == 1;
  request.includeHidden = settings.flag(line::ShowHidden);
  request.excludeReadOnly = !settings.flag(line::ShowReadOnly);
  // The folder as it is: a link whose file is gone is one of its names.
  request.includeDanglingLinks = true;
  request.yieldFrom = kLongListing;
  bool longMode = false;
  QElapsedTimer budget;
  budget.start();
  const ListingResult result = listFolder(request, [&](int i, int count) {
    if (!longMode) {
      longMode = true;
      ProgressBar1->setRange(0, count - 1);
      ProgressBar1->setValue(0);
      longModeVisible(true);
      QCoreApplication::processEvents();
      budget.restart();
    }
    if (budget.elapsed() >= kYieldBudgetMs) {
      ProgressBar1->setValue(i);
      QCoreApplication::processEvents();
      budget.restart();
    }
    return StopRequested == 0 && !closePending_;
  });
  QList<FileRow> rows = applyDateFilter(result.rows, FilterDate, settings.number(line::DateFilterBefore) == 1);
  if (request.individualIcons) applyIndividualTypeTexts(rows);
  ListedTotalBytes = 0;
  UnicodeSuspects = 0;
  for (const FileRow &r : rows) {
    if (r.size > 0) ListedTotalBytes += double(r.size);
    if (r.unicodeName) ++UnicodeSuspects;
  }
  ListedNames = result.entryCount;
  listModel->setFolder(dirList);
  listModel->setIndividualIcons(request.individualIcons);
  listModel->setDateFormat(modifiedFormat(settings.number(line::DayFirst) == 1, settings.number(line::TwentyFourHour) == 1));
  listModel->setRows({});
  // The header shows the order the keys or the sorting dialog set.
  applySort(keptSort());
  listModel->setRows(std::move(rows));
  if (longMode) longModeVisible(false);
  if (longMode && !closePending_ && listModel->rowCount() < result.entryCount)
    msgBox(onlyReadText(listModel->rowCount(), result.entryCount), mb::OkOnly | mb::Exclamation);
  dirListView->clearSelection();
  if (listModel->rowCount() > 0) {
    dirListView->setCurrentIndex(listModel->index(0, 0));
    dirListView->selectRow(0);
  }
  txtFullPath->setText(dirList);
  if (folder.isDir()) NoteFolderVisited(dirList);
  FirstListingDone = 1;
  ListedFolder = txtFullPath->text();
  if (!SelectAfterListing.isEmpty()) selectNames({SelectAfterListing});
  restoreCursors();
  listing_ = false;
  ShowCurrentTextFile();
  // Asked of the reading itself: the access test lets the administrator
  // through where the reading may still be refused.
  if (result.unreadable && !closePending_)
    msgBox(QStringLiteral("This folder cannot be read:\r\n\r\n") + dirList, mb::OkOnly | mb::Exclamation);
  // The names the code page cannot spell, in the window that shows them
  // whole; the listing it reads again afterwards does not ask again.
  if (UnicodeSuspects > 0 && settings.number(line::UnicodeCheck) == 1 && !unicodeWindowShown_ && !closePending_) {
    unicodeWindowShown_ = true;
    ShowUnicodeFiles();
    unicodeWindowShown_ = false;
  }
  if (closePending_) QTimer::singleShot(0, this, [this] { close(); });
}

void frmFileManager::RereadDir() {
  if (ScreenMode == 2) return;
  // The item that was selected is found again by its name: a date filter
  // or a changed folder moves the positions.
  const QStringList keys = selectedRowKeys();
  ListedFolder.clear();
  ListFolderFiles();
  dirListView->setFocus();
  if (!keys.isEmpty()) selectRowKeys(keys);
  ListedFolder = txtFullPath->text();
}

void frmFileManager::sortByColumn(int column) {
  if (listModel->rowCount() == 0) return;
  ListedFolder.clear();
  const SortState next = clickedSort(keptSort(), column);
  settings.set(line::SortColumn, next.column);
  settings.set(line::SortOrder, next.descending ? 1 : 0);
  const QStringList keys = selectedRowKeys();
  applySort(next);
  selectRowKeys(keys);
  ListedFolder = txtFullPath->text();
}

SortState frmFileManager::keptSort() const {
  return {int(settings.number(line::SortColumn)), settings.number(line::SortOrder) == 1};
}

void frmFileManager::applySort(const SortState &order) {
  listModel->sortBy(order);
  dirListView->horizontalHeader()->setSortIndicator(order.column,
                                                   order.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void frmFileManager::ShowWebsites() { Host::current().showWebsiteList(); }

void frmFileManager::ShowCustomPrograms() { Host::current().showCustomPrograms(); }

void frmFileManager::OpenSelectedFileWith() {
  if (ScreenMode == 2) return;  // no file list on show
  const QModelIndex current = dirListView->currentIndex();
  if (!current.isValid() || refusedUnreachable(current.row())) return;
  // The folder the list shows: a folder walked to in the tree is in the
  // path box before it is listed.
  const QString file = QDir(dirList).filePath(listModel->row(current.row()).name);
  if (!OpenFileWithChosenProgram(file)) return;
  // A file started with a program is one of the user's recent files (and
  // of the log of loaded files, where that is kept), and its folder one
  // visited today.
  if (dispatchContext().recordOpened) dispatchContext().recordOpened(file);
  NoteFolderVisited(txtFullPath->text());
}

QStringList frmFileManager::selectedNames() const {
  QStringList names;
  for (const QModelIndex &i : dirListView->selectionModel()->selectedRows()) names.append(listModel->row(i.row()).name);
  return names;
}

namespace {
QString rowKeyOf(const FileRow &row) {
  return row.nameReachable() ? row.name : QStringLiteral("\x01") + QString::fromLatin1(row.rawName.toHex());
}
}  // namespace

QStringList frmFileManager::selectedRowKeys() const {
  QStringList keys;
  for (const QModelIndex &i : dirListView->selectionModel()->selectedRows()) keys.append(rowKeyOf(listModel->row(i.row())));
  return keys;
}

void frmFileManager::selectRowKeys(const QStringList &keys) {
  const QSet<QString> wanted(keys.begin(), keys.end());
  selectRowsWhere([&](int row) { return wanted.contains(rowKeyOf(listModel->row(row))); });
}

void frmFileManager::selectRowsWhere(const std::function<bool(int row)> &wanted) {
  QItemSelection selection;
  int first = -1;
  for (int i = 0; i < listModel->rowCount(); ++i) {
    if (!wanted(i)) continue;
    selection.select(listModel->index(i, 0), listModel->index(i, listModel->columnCount() - 1));
    if (first < 0) first = i;
  }
  if (first < 0) return;
  dirListView->selectionModel()->setCurrentIndex(listModel->index(first, 0), QItemSelectionModel::NoUpdate);
  dirListView->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  dirListView->scrollTo(listModel->index(first, 0));
}

void frmFileManager::selectNames(const QStringList &names) {
  const QSet<QString> wanted(names.begin(), names.end());
  selectRowsWhere([&](int row) { return wanted.contains(listModel->row(row).name); });
}

void frmFileManager::FindInList() {
  const QString text = txtSearchString->text();
  settings.set(line::SearchText, text);
  const QStringList before = selectedNames();
  QStringList found;
  for (const int i : rowsContaining(listModel->rows(), text)) found.append(listModel->row(i).name);
  if (found.isEmpty() || text.isEmpty()) {
    msgBox(QStringLiteral("No find for:  \"") + text + QLatin1Char('"'), mb::OkOnly | mb::Information);
    dirListView->clearSelection();
    selectNames(before);
  } else {
    selectNames(found);
  }
  dirListView->setFocus();
}

void frmFileManager::SelectAllFiles() { dirListView->selectAll(); }

// The least width (pixels) that shows a column's header and values whole:
// the size, the type and above all the date ("mm/dd/yyyy  hh:mm AM/PM"),
// which a share of a narrow list cuts short.
int frmFileManager::readableColumnWidth(int column) const {
  int need = dirListView->horizontalHeader()->sectionSizeHint(column);
  if (column == 0) return need;
  need = std::max(need, static_cast<const QAbstractItemView *>(dirListView)->sizeHintForColumn(column));
  if (column == 3) {
    const QString sample = listModel->data(listModel->index(0, 3), Qt::DisplayRole).toString();
    const QString widest = formatDateTime(QDateTime(QDate(2000, 12, 28), QTime(23, 58)),
                                          modifiedFormat(settings.number(line::DayFirst) == 1,
                                                         settings.number(line::TwentyFourHour) == 1));
    const QFontMetrics fm = dirListView->fontMetrics();
    need = std::max(need, std::max(fm.horizontalAdvance(sample), fm.horizontalAdvance(widest)) + 16);
  }
  return need;
}

// Widths from the rules, each column widened to show itself whole (out of
// the room the rules leave at the right; a list too narrow for that
// scrolls sideways rather than cut a value).
void frmFileManager::setColumnPixels(const std::array<int, 4> &twips) {
  for (int c = 0; c < 4; ++c)
    dirListView->setColumnWidth(c, std::max({twipsToPixels(twips[c]), 20, c == 0 ? 0 : readableColumnWidth(c)}));
}

void frmFileManager::AssignColumns(int reset) {
  const int w = pixelsToTwips(std::max(dirListView->viewport()->width(), 200));
  if (reset == 1 || settings.number(line::Column1Width) <= 0) {
    const std::array<int, 4> widths = resetColumnWidths(w);
    for (int c = 0; c < 4; ++c) settings.set(line::Column1Width + c, widths[c]);
    settings.set(line::FurtherColumnWidth, qint64(std::lround(w / 12.0)));
  }
  for (int c = 0; c < 4; ++c)
    dirListView->setColumnWidth(c, std::max(twipsToPixels(int(settings.number(line::Column1Width + c))), 20));
}

void frmFileManager::FitColumnsToList() {
  setColumnPixels(fittedColumnWidths(pixelsToTwips(std::max(dirListView->viewport()->width(), 200))));
}

void frmFileManager::KeepColumnWidths() {
  for (int c = 0; c < 4; ++c) settings.set(line::Column1Width + c, pixelsToTwips(dirListView->columnWidth(c)));
}

void frmFileManager::ApplyListView() {
  const qint64 style = settings.number(line::ViewStyle);
  if (style != 0 && style != 1) return;
  const bool details = style == 0;
  for (int c = 1; c < 4; ++c) dirListView->setColumnHidden(c, !details);
  dirListView->horizontalHeader()->setVisible(details);
}

void frmFileManager::toggleGridItems() {
  const qint64 style = settings.number(line::ViewStyle);
  if (style == 0 || style == 1) settings.set(line::ViewStyle, 1 - style);
  ApplyListView();
}

void frmFileManager::toggleCheckBoxes() {
  if (warnTreeOnly()) return;
  const bool on = settings.number(line::CheckBoxes) != 1;
  settings.set(line::CheckBoxes, on ? 1 : 0);
  listModel->setCheckable(on);
  dirListView->setFocus();
  ListedFolder.clear();
  OpenTreeNodeFolder();
  availability_->refresh();
}

void frmFileManager::removeTicks() {
  if (settings.number(line::CheckBoxes) != 1) return;
  if (warnTreeOnly()) return;
  RemoveTicksAfterAsking(*listModel);
}

void frmFileManager::selectTickedItems() {
  if (settings.number(line::CheckBoxes) != 1) return;
  if (warnTreeOnly()) return;
  // By row, not by name: a name that is no text shows the name of its
  // namesake of valid bytes, which was not ticked.
  dirListView->clearSelection();
  selectRowsWhere([this](int row) { return listModel->isChecked(row); });
}

void frmFileManager::holdColumnWidths() {
  KeepColumnWidths();
  msgBox(QStringLiteral("List column widths registered."), mb::OkOnly | mb::Information);
}

void frmFileManager::showListPopup(const QPoint &globalPos) {
  frmClickOptions::ClickChoice = 0;
  std::unique_ptr<QMenu> menu = listPopup();
  menu->exec(globalPos);
}

std::unique_ptr<QMenu> frmFileManager::listPopup() {
  std::unique_ptr<QMenu> popup = frmClickOptions::build(listClickMenu(), this);
  wireClickMenu(*popup, [this](int number) { RunListChoice(number); });
  return popup;
}

void frmFileManager::RunListChoice(int number) {
  const auto menuCommand = [this](const char *caption) { commands.run(QString::fromLatin1(caption)); };
  switch (number) {
    case 1: return menuCommand("&Open file with ...    ( Alt-Backspace )");
    case 2: return menuCommand("File information");
    case 3: return menuCommand("Directory information    ( Ctrl-Shift-I )");
    case 13: return menuCommand("&View file    ( SpaceBar )");
    case 14: return menuCommand("&New file via edit");
    case 15: return menuCommand("&Edit file    ( Return )");
    case 16: return menuCommand("Prev&iew files   ( Alt-V )");
    case 17: return menuCommand("Tile vie&w files   ( Alt-T )");
    case 5: return menuCommand("&Copy files   ( F10 )");
    case 6: return menuCommand("&Move files   ( Shift-F10 )");
    case 7:
      if (!warnTreeOnly()) SelectAllFiles();
      return;
    case 8: return menuCommand("S&orting options for file display");
    case 10: return menuCommand("Re&name file    ( F2 )");
    case 100: return menuCommand("Rename &Unicode file");
    case 11: return menuCommand("&Duplicate   ( Ctrl-Insert )");
    case 9: return menuCommand("De&lete file(s)");
    case 12: return menuCommand("&Date stamp for files");
    case 121: return menuCommand("Con&vert file type    ( Ctrl-Shift-V )");
    case 122: return menuCommand("Build co&mposite file");
    case 18:
      dirListView->setFocus();
      return void(RunFileFinder(txtFullPath->text()));
    case 19: return menuCommand(kBackupOneDrive);
    case 20: return menuCommand("Batch back&up");
    case 21: return void(ExploreFolder(txtFullPath->text()));
    case 4: return void(RunSmallExplorerOnFolder(txtFullPath->text()));
    case 22: return menuCommand("Appearance    ( Alt-A )");
    default: return;
  }
}

// --- Opening ---

int frmFileManager::currentRow() const {
  const QModelIndex current = dirListView->currentIndex();
  if (current.isValid() && dirListView->selectionModel()->isRowSelected(current.row(), QModelIndex()))
    return current.row();
  const QModelIndexList rows = dirListView->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

bool frmFileManager::refusedUnreachable(int row) {
  if (row < 0 || row >= listModel->rowCount()) return false;
  if (!listModel->row(row).nameReachable()) {
    msgBox(unreachableNameText(listModel->row(row).name), mb::OkOnly | mb::Exclamation);
    return true;
  }
  // A link whose file is gone: a program or editor opened on it would
  // start a new file at the link's target.
  const QFileInfo link(QDir(dirList).filePath(listModel->row(row).name));
  if (link.isSymLink() && !link.exists()) {
    msgBox(danglingLinkText(link.absoluteFilePath(), link.symLinkTarget()), mb::OkOnly | mb::Exclamation);
    return true;
  }
  return false;
}

void frmFileManager::mnuFile_View_Click() {
  if (warnTreeOnly()) return;
  LoadSelectedFile(0, 2);
}

void frmFileManager::mnuFile_Edit_Click() {
  if (warnTreeOnly()) return;
  LoadSelectedFile(1, 2);
}

void frmFileManager::LoadSelectedFile(int edit, int flag) {
  if (ScreenMode == 2) return;
  const int row = currentRow();
  if (row < 0 || refusedUnreachable(row)) return;
  SelectedIndex = row + 1;
  ops.FileOpName = listModel->row(row).name;
  ops.FileOpFolder = dirList;
  LoadFileByType(edit, 0, flag);
}

void frmFileManager::RunSpaceBarAction(int group, int mode) {
  ops.SelectProgramMode = group;
  LoadSelectedFile(0, mode);
  ops.SelectProgramMode = 0;
  NoteFolderVisited(txtFullPath->text());
}

void frmFileManager::OpenSelectedItems(int group, int callerCode) {
  Q_UNUSED(callerCode);
  if (listModel->rowCount() == 0) return;
  const QString saved = QDir::currentPath();
  const int row = currentRow();
  if (row < 0) return;
  SelectedIndex = row + 1;
  const QString name = listModel->row(row).name;
  const QString lower = name.toLower();
  const bool ownKind = lower.endsWith(QLatin1String(".bks")) || lower.endsWith(QLatin1String(".sof"));
  if ((group == 0 || ownKind) && refusedUnreachable(row)) return;
  if (lower.endsWith(QLatin1String(".bks"))) {
    BatchFile = QDir(dirList).filePath(name);  // the batch window opens with this list
    commands.run(QStringLiteral("Batc&h copy"));
    BatchFile.clear();
    return;
  }
  if (lower.endsWith(QLatin1String(".sof"))) {
    settings.set(425, QDir(dirList).filePath(name));  // the sets window opens with this file
    commands.run(QStringLiteral("Show sets of files    ( Alt-F5 )"));
    return;
  }
  if (group == 1) {
    QStringList names;
    QList<int> rows;
    for (const QModelIndex &i : dirListView->selectionModel()->selectedRows()) rows << i.row();
    std::sort(rows.begin(), rows.end());
    for (const int r : rows) {
      const QString &n = listModel->row(r).name;
      // A name that is no text would open its namesake of valid bytes, a
      // link to nothing a new file: each is said, and left out.
      if (!n.trimmed().isEmpty() && !refusedUnreachable(r)) names.append(n);
    }
    if (names.isEmpty()) return;
    if (msgBox(groupLoadQuestion(names), mb::YesNo | mb::Question) == mb::No) return;
    for (const QString &n : names)
      if (!OpenFileOfGroup(QDir(dirList).filePath(n))) return;  // the folder is left as the group left it
    QDir::setCurrent(saved);
    return;
  }
  const QString path = QDir(dirList).filePath(name);
  if (lower.endsWith(QLatin1String(".lnk")) || lower.endsWith(QLatin1String(".url")) || lower.endsWith(QLatin1String(".pbk"))) {
    openWithDesktop(QUrl::fromLocalFile(path));
    return;
  }
  if (OpenWithExtensionProgram(path) == 0) {
    ops.FileOpName = name;
    ops.FileOpFolder = dirList;
    LoadFileByType(1, 0, 2);
  }
  QDir::setCurrent(saved);
}

void frmFileManager::HandSelectionToEraser() {
  // The selected names in list order.
  QList<int> rows;
  for (const QModelIndex &i : dirListView->selectionModel()->selectedRows()) rows << i.row();
  std::sort(rows.begin(), rows.end());
  QStringList names;
  for (const int r : rows) names << listModel->row(r).name;
  RunDeleteProgramOnSelection(dirList, names);
}

// --- QuickView box ---

void frmFileManager::ShowCurrentTextFile() {
  if (StartupPending == 1 || QuickViewShown == 0) return;
  const int row = currentRow();
  if (row < 0 || listModel->row(row).name.isEmpty()) {
    // Nothing selected to show: an edited text is still asked about, and
    // stays in the box when its save is given up.
    if (QuickViewFrame->settleChange()) QuickViewFrame->clear();
    return;
  }
  // A save chosen leaves the new file unshown.
  if (QuickViewFrame->savedAsBeforeMovingOn()) return;
  SetTextControlCoordinates();
  const QFileInfo shown(QDir(dirList).filePath(listModel->row(row).name));
  if (!listModel->row(row).nameReachable()) {
    // Its name would show its namesake of valid bytes, if there is one.
    QuickViewFrame->showNotice(QStringLiteral("File name not valid in the system's encoding"), shown.filePath());
  } else if (shown.isSymLink() && !shown.exists()) {
    // Said in the box: walking the list with the arrows is not stopped
    // by a message at each such link.
    QuickViewFrame->showNotice(QStringLiteral("Link to a file that is not there"), shown.filePath());
  } else {
    QuickViewFrame->showFile(shown.filePath());
  }
  // The arrow keys go on moving through the list.
  if (QuickViewFrame->isAncestorOf(QApplication::focusWidget()) || !QApplication::focusWidget())
    dirListView->setFocus();
}

void frmFileManager::setQuickViewFind(const QString &text) {
  settings.set(line::QuickViewFind, text);
  if (QuickViewFrame) QuickViewFrame->cmdTXFindString->setText(text);
}

void frmFileManager::mnuQuickView_Click() {
  if (QuickViewShown == 1) {
    // A save chosen keeps the box shown.
    if (QuickViewFrame->savedAsBeforeMovingOn()) return;
    QuickViewShown = 0;
    QuickViewFrame->hide();
  } else {
    QuickViewShown = 1;
    QuickViewFrame->cmdTXFindString->setText(settings.text(line::QuickViewFind));
    // With only the tree shown the box waits for the list.
    QuickViewFrame->setVisible(ScreenMode != 2);
  }
  settings.set(line::QuickViewShown, QuickViewShown);
  SetTextControlCoordinates();
  // The columns follow the list's new width.
  FitColumnsToList();
  ShowCurrentTextFile();
}

void frmFileManager::QuickViewWidthStep(int digit) {
  if (QuickViewShown == 0) return;
  const int step = int(settings.number(line::QuickViewStep));
  if (step < 1 || step > 48) return;
  settings.set(line::QuickViewStep, nextQuickViewStep(step, digit));
  SetTextControlCoordinates();
}

void frmFileManager::SetTextControlCoordinates() {
  QList<int> sizes = splitter->sizes();
  if (sizes.size() < 3) return;
  const int inner = sizes[0] + sizes[1] + sizes[2];
  if (inner <= 0) return;
  // The tree and the list keep at least their least widths beside the box.
  const int reserved = treeAllDrives->minimumWidth() + dirListView->minimumWidth() + 2 * splitter->handleWidth() + 80;
  const int box = QuickViewShown == 1 ? quickViewWidth(inner, int(settings.number(line::QuickViewStep)), reserved) : 0;
  const int tree = std::clamp(sizes[0], treeAllDrives->minimumWidth(), std::max(treeAllDrives->minimumWidth(), inner - box - 120));
  splitter->setSizes({tree, std::max(inner - tree - box, dirListView->minimumWidth()), box});
}

// --- Events ---

bool frmFileManager::eventFilter(QObject *watched, QEvent *event) {
  if (watched && watched == dockstripArea_.data() && event->type() == QEvent::MouseButtonPress && igDockstrip)
    dockstripRowBeforePress_ = igDockstrip->currentRow();
  if (watched == igDockstrip && event->type() == QEvent::KeyPress && dockstripKey(static_cast<QKeyEvent *>(event)))
    return true;
  // The path and pattern boxes take Ctrl+E as "to the end of the line"
  // before the window's shortcut sees it: it is the window's key there too
  // (the text tool), as in the other controls.
  if ((watched == txtFullPath || watched == txtSearchSpec) && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    if (k->key() == Qt::Key_E && (k->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
      RunTextEditor(QString());
      return true;
    }
  }
  if (watched == dirListView) {
    if (event->type() == QEvent::FocusIn) {
      FocusInTree = 0;
      if (RereadPending == 1) {
        RereadPending = 0;
        RereadDir();
      }
    } else if (event->type() == QEvent::KeyPress) {
      auto *k = static_cast<QKeyEvent *>(event);
      const bool ctrl = k->modifiers() & Qt::ControlModifier;
      quickViewWidthKey(k);
      // The pad's plus and minus tick and clear the selected item, and go
      // on to the list's other keys.
      if ((k->key() == Qt::Key_Plus || k->key() == Qt::Key_Minus) && (k->modifiers() & Qt::KeypadModifier) &&
          settings.number(line::CheckBoxes) == 1 && currentRow() >= 0)
        listModel->setChecked(currentRow(), k->key() == Qt::Key_Plus);
      switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: OpenSelectedItems(ctrl ? 1 : 0, ctrl ? 4 : 2); return true;
        case Qt::Key_Space:
          if (k->modifiers() != Qt::NoModifier) break;
          RunSpaceBarAction(0, 1);
          return true;
        case Qt::Key_Backspace: GoToParentFolder(); return true;
        case Qt::Key_Delete: DeleteSelectedFiles(); return true;
        case Qt::Key_F2:
          if (k->modifiers() != Qt::NoModifier) break;
          RenameSelectedFile();
          return true;
        case Qt::Key_F10:
          if (k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::ShiftModifier) {
            CopyOrMoveSelected(k->modifiers() == Qt::ShiftModifier ? 2 : 1);
            return true;
          }
          break;
        case Qt::Key_C:
        case Qt::Key_X:
          if (k->modifiers() != Qt::ControlModifier) break;
          CopyOrMoveSelected(k->key() == Qt::Key_X ? 2 : 1);
          return true;
        case Qt::Key_Insert:
          if (k->modifiers() == Qt::NoModifier) {
            RereadDir();
            return true;
          }
          if (k->modifiers() != Qt::ControlModifier) break;
          DuplicateSelectedFile();
          return true;
        case Qt::Key_F:
          if (k->modifiers() != (Qt::ControlModifier | Qt::AltModifier)) break;
          ListSelectedNames(1);
          return true;
        case Qt::Key_D:
          if (k->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
            HandSelectionToEraser();
            return true;
          }
          break;
        default: break;
      }
    }
  } else if (watched == treeAllDrives && event->type() == QEvent::FocusIn) {
    FocusInTree = 1;
  } else if (watched == treeAllDrives && event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    quickViewWidthKey(k);
    // S is the focus keys' letter: with the shift states they do not use
    // it does nothing, not even the tree's jump to a name.
    if (k->key() == Qt::Key_S) return true;
    // Insert with any shift state but Shift alone (the topical list's key).
    if (k->key() == Qt::Key_Insert && (k->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier) {
      QTreeWidgetItem *item = treeAllDrives->currentItem();
      const QRect at = item ? treeAllDrives->visualItemRect(item) : QRect();
      ShowFolderPopup(treeAllDrives->viewport()->mapToGlobal(at.isValid() ? at.bottomLeft() : QPoint(0, 0)));
      return true;
    }
  } else if (watched == txtFullPath && event->type() == QEvent::MouseButtonDblClick) {
    QApplication::clipboard()->setText(txtFullPath->text());
    QApplication::beep();
    msgBox(QStringLiteral("You can retrieve these contents by pressing Ctrl-V or using the \"Paste\" option."),
           mb::OkOnly | mb::Information);
    return true;
  } else if (watched == cmdEscape && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Space) {
      StopRequested = 1;
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmFileManager::quickViewWidthKey(const QKeyEvent *k) {
  if (const int digit = quickViewWidthDigit(*k)) QuickViewWidthStep(digit);
}

bool frmFileManager::saveOnClose() {
  // The sizes kept are those of a window on show.
  if (isMinimized()) showMaximized();
  KeepColumnWidths();
  const QString path = txtFullPath->text();
  settings.set(line::CurrentDrive, path.left(1));
  settings.set(line::CurrentFolder, path);
  settings.set(line::StartFolder, path);
  settings.set(line::Pattern, txtSearchSpec->currentText());
  const FindDialogState &findState = findDialogState();
  QString find = findState.lastFindString;
  find.removeIf([](QChar c) { return c.unicode() < 32; });
  settings.set(line::FindText, find);
  settings.set(line::FindUpward, findState.up ? 1 : 0);
  settings.set(line::FindCaseSensitive, findState.ignoreCase ? 0 : 1);
  settings.set(line::FindWholeWord, findReplaceState().FindReplaceWholeWord ? 1 : 0);
  QString replacement = findReplaceState().LastReplaceText;
  replacement.removeIf([](QChar c) { return c.unicode() < 32; });
  settings.set(line::ReplaceText, replacement);
  settings.set(line::SearchText, txtSearchString->text());
  const TwipsRect place = placementOf(this);
  settings.set(line::MainLeft, place.left);
  settings.set(line::MainTop, place.top);
  settings.set(line::MainWidth, place.width);
  settings.set(line::MainHeight, place.height);
  // The split as the user left it: with the list or the tree alone on show
  // the splitter holds no split.
  const QList<int> split = ScreenMode == 0 ? splitter->sizes() : splitTreeSizes_;
  if (!split.isEmpty() && split.first() > 0) settings.set(line::SplitterLeft, split.first());
  settings.set(line::QuickViewShown, QuickViewShown);
  settings.set(line::QuickViewMode, QuickViewFrame->viewMode);
  settings.set(line::QuickViewFind, QuickViewFrame->cmdTXFindString->text());
  // The record of recent files goes first, as the settings do after it:
  // a failure of either is said, and the old file stays as it was.
  if (QString error; !recentFiles.write(recentFilesPath(), &error))
    msgBox(joinLines({QStringLiteral("Cannot save this file :"), QString(), QDir::toNativeSeparators(recentFilesPath()),
                      QString(), error}),
           mb::OkOnly | mb::Exclamation);
  return settings.write(settingsPath_);
}

void frmFileManager::closeEvent(QCloseEvent *event) {
  // A listing or a branch expansion that yields to the window stops first;
  // the close follows when it has ended.
  if (listing_ || TreeBusy) {
    StopRequested = 1;
    EscapeRequest = 27;
    closePending_ = true;
    event->ignore();
    return;
  }
  closePending_ = false;
  // The files pending copy are a list of their own, kept only by its save:
  // the program stays until the user has closed that window.
  for (QWidget *w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String("frmFilesPending") && w->isVisible()) {
      msgBox(QStringLiteral("Close \"Files Pending\" window before exiting File Manager."), mb::OkOnly | mb::Information);
      event->ignore();
      return;
    }
  }
  // An edited text in the box is asked about before anything else; a
  // save given up keeps the window and the text.
  if (!QuickViewFrame->settleChange()) {
    event->ignore();
    return;
  }
  // The internal editors beside the window ask about their altered texts;
  // one kept open keeps the program running.
  if (text_editor::frm_RTF_ASC *editor = text_editor::frm_RTF_ASC::loaded(); editor && !editor->close()) {
    event->ignore();
    return;
  }
  for (QWidget *w : QApplication::topLevelWidgets()) {
    auto *text = dynamic_cast<frm_RTF_HTM *>(w);
    if (text && text->isVisible() && !text->isModal() && !text->close()) {
      event->ignore();
      return;
    }
  }
  // So do the other windows beside it that hold work of their own (the
  // preview's text, the collector's names: they carry kAsksBeforeProgramEnds).
  for (QWidget *w : QApplication::topLevelWidgets()) {
    if (w != this && w->isVisible() && !w->isModal() && w->property(kAsksBeforeProgramEnds).toBool() && !w->close()) {
      event->ignore();
      return;
    }
  }
  if (settings.number(line::ConfirmExit) == 1) {
    Host::current().DialogResult = 0;
    frmDoExit::showModal(QStringLiteral("VH_Shelver"), this);
    if (Host::current().DialogResult == 0) {
      event->ignore();
      return;
    }
  }
  // The windows still open beside the list keep their places and choices
  // in the settings as they close: closed after the file is written, all
  // that would be lost.  One the user keeps open at its own question keeps
  // the program running.
  QList<QPointer<QWidget>> beside;
  for (QWidget *w : QApplication::topLevelWidgets()) beside << w;
  for (const QPointer<QWidget> &w : beside) {
    if (w && w != this && w->isVisible() && !w->isModal() && !qobject_cast<QMenu *>(w) && !w->close()) {
      event->ignore();
      return;
    }
  }
  if (driveMonitor_) driveMonitor_->disconnect(this);
  // What the image windows leave behind.
  for (const char *stem : {"$$$_Rotate_Image_$$$", "Z_Z_Z_Rotated_Z_Z_Z"})
    for (const char *ext : {".bmp", ".jpg", ".gif"}) {
      const QString leftover = QDir(programFolder()).filePath(QString::fromLatin1(stem) + QString::fromLatin1(ext));
      if (QFileInfo::exists(leftover) && !QFile::remove(leftover)) ReportFileError(leftover, true);
    }
  saveOnClose();
  // After the settings, so that their own failure is in it too.  A log
  // that cannot take them says so: the messages would be gone unseen.
  if (QString reason; !AppendFileErrorLog(errorLogPath(), &reason))
    msgBox(joinLines({QStringLiteral("Cannot save this file :"), QString(), QDir::toNativeSeparators(errorLogPath()),
                      QString(), reason, QString(), QStringLiteral("These file errors of the session are not kept:"),
                      QString(), Host::current().value(QStringLiteral("FileErrorLog")).toString()}),
           mb::OkOnly | mb::Exclamation);
  // Only a log that was read (or begun in the log window) is written back:
  // one that could not be read is left as it lies.
  if (accessLog.count >= 0) SaveAccessLog(accessLog, settings.text(line::AccessLogFile));
  event->accept();
  // The windows opened beside the list (a sound playing, ...) go with the
  // main window: the program ends with it.
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible() && !qobject_cast<QMenu *>(w)) w->close();
}

void frmFileManager::mnuFile_NewFile_Click() {
  QDialog *editor = OpenNewInInternalEditor();
  if (!editor) return;
  // A text saved there into the listed folder shows in the list once the
  // editor is closed.
  connect(editor, &QDialog::finished, this, [this] {
    if (!listing_ && !closePending_ && ScreenMode != 2) RereadDir();
  });
}

void frmFileManager::mnuFile_NewFileNoEdit_Click() {
  if (warnTreeOnly() || listing_) return;
  Host &host = Host::current();
  host.setValue(QStringLiteral("CreatedFileName"), QString());
  Host::current().setValue(QStringLiteral("NewFileProgramForm"), 1);
  frmCreateNewFile::showModal(dirList, this);
  Host::current().setValue(QStringLiteral("NewFileProgramForm"), 0);
  const QString made = host.value(QStringLiteral("CreatedFileName")).toString();
  if (!made.isEmpty()) {
    SelectAfterListing = made;
    ListedFolder.clear();
    ListFolderFiles();
  }
  NoteFolderVisited(txtFullPath->text());
}

void frmFileManager::mnuEdit_Template_Click() {
  Host &host = Host::current();
  host.setValue(QStringLiteral("ChosenTemplatePath"), QString());
  host.setValue(QStringLiteral("TemplateInsertFlag"), 0);
  frmTemplates::showModal(this, shelverTemplatesForm(*this));
  QString path = host.value(QStringLiteral("ChosenTemplatePath")).toString();
  if (path.isEmpty()) return;
  if (!QFileInfo(path).isFile()) {
    const QString mapped = nativeListPath(MapDriveFolderPath(path));
    if (!QFileInfo(mapped).isFile()) {
      msgBox(cannotLocateText(MapDriveFolderPath(path)), mb::OkOnly | mb::Critical, QString());
      return;
    }
    path = mapped;
  }
  const QFileInfo info(path);
  ops.FileOpName = info.filePath();
  ops.FileOpFolder = info.absolutePath() + QLatin1Char('/');
  LoadFileByType(1, 0, 2);
}

void frmFileManager::ChooseCustomTemplate() {
  if (listing_) return;
  const QString listPath = QDir(programFolder()).filePath(QStringLiteral("VH_SH-CustomTemplates.lst"));
  Host::current().setValue(QStringLiteral("CustomTemplateGroups"), 1);
  const std::optional<QString> chosen = frmCustomTemplate::ask(listPath, txtSearchSpec->currentText(), this);
  Host::current().setValue(QStringLiteral("CustomTemplateGroups"), 0);
  if (!chosen) return;
  txtSearchSpec->setCurrentText(*chosen);
  ListedFolder.clear();
  ListFolderFiles();
}

void frmFileManager::ShowSettings() {
  bool sorting = false;
  {
    frmSettings w(*this);
    frmSettings::runModalFor(w);
    sorting = w.SortingRequested;
  }
  // The bars and the side bar follow their options at once; a sorting
  // asked for from the dialog reads the listing again.
  filToolbar1->setVisible(settings.number(line::ToolBar) != 0);
  typeToolbar1->setVisible(settings.number(line::FileTypeBar) != 0);
  if ((settings.number(line::DockstripShown) != 0) != dockstrip_->isVisible()) ToggleDockstrip();
  if (sorting) RereadDir();
  dirListView->setFocus();
}

void frmFileManager::FindInMainList() {
  QStringList names;
  for (int i = 0; i < listModel->rowCount(); ++i) names << listModel->row(i).name;
  vh::SelectFoundRow(dirListView, vh::FindInFileList(names, currentRow(), this));
}

void frmFileManager::mnuHelp_MoreCommands_Click() {
  Host &host = Host::current();
  host.DialogResult = 0;
  host.setValue(QStringLiteral("MainCommandChoice"), QString());
  frmMainCommands::showModal(*this);
  const int result = host.DialogResult;
  host.DialogResult = 0;
  RunMainCommandChoice(result, host.value(QStringLiteral("MainCommandChoice")).toString());
}

void frmFileManager::RunMainCommandChoice(int result, const QString &code) {
  if (result == 1) {
    const QString caption = mainMenuCaptionForCode(code);
    if (!caption.isEmpty() && actions_.contains(caption)) commands.run(caption);
    return;
  }
  if (result != 100) return;
  QApplication::processEvents();
  dirListView->setFocus();
  const QString folder = dirList.isEmpty() ? txtFullPath->text() : dirList;
  const QHash<QString, std::function<void()>> keys = {
      {QStringLiteral("Ctrl-Alt-F5"), [] { OpenWebmail(); }},
      {QStringLiteral("Ctrl-Shift-Y"), [this] { ArrangeToolButtons(1); }},
      {QStringLiteral("Ctrl-Alt-X"), [this] { commands.run(QStringLiteral("&Windows Explorer")); }},
      {QStringLiteral("Ctrl-Alt-D"), [] { ToggleDesktop(); }},
      {QStringLiteral("Ctrl-Shift-D"), [this] { HandSelectionToEraser(); }},
      {QStringLiteral("Ctrl-Shift-F"), [this] { commands.run(QStringLiteral("&Quick copy file names    ( Ctrl+Shift-F )")); }},
      {QStringLiteral("Ctrl-Shift-L"), [this] { commands.run(QStringLiteral("Make &list of selected files    ( Ctrl+Shift-L )")); }},
      {QStringLiteral("Ctrl-Shift-C"), [this] { commands.run(QStringLiteral("Capture screen    ( Ctrl-Shift-C )")); }},
      {QStringLiteral("Ctrl-Shift-W"), [this] { FitColumnsToList(); }},
      {QStringLiteral("Alt-S"), [this] { FindInMainList(); }},
      {QStringLiteral("Ctrl-Shift-E"), [] { OpenNewInInternalEditor(); }},
      {QStringLiteral("Ctrl-Alt-Back"), [this] { ShowAutoLoadListFiles(); }},
      {QStringLiteral("Shift-Alt-B"), [this] {
         QString chosen = BrowseForFolderPath(QStringLiteral("Select a folder to go to"));
         if (!chosen.isEmpty()) GoToFolder(chosen);
       }},
      {QStringLiteral("Alt-D"), [this] { GoToDocumentsFolder(); }},
      {QStringLiteral("Ctrl-J"), [] { EditInTextEditor(QString()); }},
      {QStringLiteral("Alt-U"), [folder]() mutable { RunUnicodeFileExplorer(folder); }},
      {QStringLiteral("Ctrl-Alt-U"), [this] { ShowUnicodeFiles(); }},
  };
  if (const auto it = keys.find(code); it != keys.end()) it.value()();
}

void frmFileManager::mnuFile_DirInfo_Click() {
  if (warnTreeOnly() || listing_) return;
  frmDirectoryInfo::showModal(*this);
}

void frmFileManager::ShowAccessLog() { frmViewLogFile::showModal(*this); }

// The topical list stands beside the main window, which keeps working.
void frmFileManager::ShowTopicalList() {
  keepTopicalListToTheEnd(frmTopicalList::showModeless(this, [this](const QString &chosen) { goToChosen(chosen); }));
}

void frmFileManager::ShowTopicalListOverModal() {
  if (frmTopicalList::loaded()) {
    msgBox(QStringLiteral("Topical List is already loaded."), mb::OkOnly | mb::Information);
    return;
  }
  goToChosen(ShowTopicalListFor(this));
}

void frmFileManager::keepTopicalListToTheEnd(QWidget *list) {
  // Its list and note are written when it closes: one that cannot be
  // written keeps the program running.
  if (list) list->setProperty(kAsksBeforeProgramEnds, true);
}

void frmFileManager::AddToTopicalList() {
  if (RefuseWhileTopicalListOpen()) return;
  // The folder when the tree had the focus last: a folder entry, in the
  // list beside this window; else the selected files, modally.
  if (FocusInTree == 1 || treeAllDrives->hasFocus()) {
    const QString folder = txtFullPath->text().isEmpty() ? CurrentFolder : txtFullPath->text();
    if (folder.isEmpty()) {
      WarnNoItemsSelected();
      return;
    }
    keepTopicalListToTheEnd(
        frmTopicalList::showModeless(this, [this](const QString &chosen) { goToChosen(chosen); }, folder));
    return;
  }
  QStringList items;
  for (const QString &name : selectedNames()) items << QDir(dirList).filePath(name);
  if (items.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  showTopicalListAdding(items);
}

void frmFileManager::showTopicalListAdding(const QStringList &paths) {
  goToChosen(ShowTopicalListFor(this, paths));
}

void frmFileManager::goToChosen(const QString &chosen) {
  if (chosen.isEmpty()) return;
  // A file chosen there is shown in its folder; a folder is listed.
  const QFileInfo info(chosen);
  QString folder = info.isDir() ? chosen : info.absolutePath();
  GoToFolder(folder);
  if (info.isFile()) selectNames({info.fileName()});
}

}  // namespace vh::shelver

#include "moc_shelver_window.cpp"
