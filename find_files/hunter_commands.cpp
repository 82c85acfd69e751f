// frmHunter: the tool bar, the menus, the right-click menus, the keys of
// the panes and the side bar, and the commands of the window itself.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <functional>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/core/folder_tree.h"
#include "common/platform/widgets/text_control.h"
#include "common/quick_view/quick_view_box.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/program_locations_window.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/text_windows/clock_window.h"
#include "find_files/folder_file_views.h"
#include "find_files/found_files_model.h"
#include "find_files/hunter_main_window.h"
#include "find_files/hunter_routines.h"
#include "find_files/search_aid_windows.h"
#include "find_files/settings_windows.h"

namespace vh::hunter {

namespace {

struct ToolEntry {
  const char *name;
  const char *tip;
  QStyle::StandardPixmap icon;
};

// The tool bar, left to right; "Show desktop" stands at its right end.
constexpr ToolEntry kTools[] = {
    {"cmdExit", "Exit program", QStyle::SP_DialogCloseButton},
    {"cmdUseList", "Use list of file name fragments for search", QStyle::SP_FileDialogListView},
    {"cmdFindFolder", "Find folder on drive", QStyle::SP_DirIcon},
    {"cmdDuplicates", "Find duplicates in list and highlight in separate window", QStyle::SP_FileDialogDetailedView},
    {"cmdCompare", "Check files in list for duplicates", QStyle::SP_BrowserReload},
    {"cmdOpenWith", "Open current file with selected program", QStyle::SP_DialogOpenButton},
    {"cmdProg", "Load current file with custom program", QStyle::SP_ComputerIcon},
    {"cmdLocateFolder", "Locate file folder in tree", QStyle::SP_DirOpenIcon},
    {"cmdFavourites", "Favourite locations", QStyle::SP_DirLinkIcon},
    {"cmdFindFile", "Find string in file name", QStyle::SP_FileDialogContentsView},
    {"cmdFilenamesToClip", "Copy file names to Windows clipboard", QStyle::SP_FileLinkIcon},
    {"cmdExitToFolder", "Exit to folder of found file", QStyle::SP_ArrowBack},
    {"cmdCopyFiles", "Copy selected files", QStyle::SP_FileIcon},
    {"cmdCutFiles", "Move selected files", QStyle::SP_ArrowForward},
    {"cmdRename", "Rename current file", QStyle::SP_FileDialogNewFolder},
    {"cmdDelete", "Delete selected files", QStyle::SP_TrashIcon},
    {"cmdViewFile", "View current file", QStyle::SP_FileDialogInfoView},
    {"cmdInfo", "Information on current file", QStyle::SP_MessageBoxInformation},
    {"cmdListInfo", "Information on list of files", QStyle::SP_FileDialogListView},
    {"cmdClone", "Clone \"Files found\" list", QStyle::SP_FileDialogBack},
    {"cmdQuickView", "Show QuickView text pane", QStyle::SP_FileDialogContentsView},
    {"cmdFullScreen", "Toggle full / split screen", QStyle::SP_TitleBarMaxButton},
    {"cmdDetailedView", "Detailed view of \"All Files\" in bottom-left pane", QStyle::SP_FileDialogDetailedView},
    {"cmdClock", "Show time and date", QStyle::SP_BrowserReload},
    {"cmdSettings", "Determine user settings", QStyle::SP_FileDialogInfoView},
    {"cmdFileManager", "Load Small Explorer", QStyle::SP_DirHomeIcon},
    {"cmdExplorer", "Load Windows Explorer", QStyle::SP_DirClosedIcon},
    {"cmdCentreOnScreen", "Centre window on screen", QStyle::SP_TitleBarNormalButton},
    {"cmdDesktop", "Show desktop", QStyle::SP_DesktopIcon},
};

struct MenuEntry {
  const char *menu;  // "" for an item of the menu bar itself
  const char *name;
  const char *caption;
  const char *keys;  // "" for none
  const char *tool;  // the tool-bar button that does the same, "" for none
};

constexpr MenuEntry kMenus[] = {
    {"&File", "mnuFile_CustomTemplate", "Enter template and string", "F8", ""},
    {"&File", "mnuUseListForSearch", "&Use list for search", "Ctrl+F8", "cmdUseList"},
    {"&File", "mnuFile_Hunter", "Find matching files", "F12", ""},
    {"&File", "mnuFindFolder", "Find folder on drive", "Ctrl+F12", "cmdFindFolder"},
    {"&File", "mnuHighlightDuplicates", "&Highlight duplicates", "Shift+F12", "cmdDuplicates"},
    {"&File", "mnuCompareSource", "&Compare source and tree", "Ctrl+Shift+F11", "cmdCompare"},
    {"&File", "mnuOpenWith", "&Open file with ...  ", "Alt+Backspace", "cmdOpenWith"},
    {"&File", "mnuYourProgram", "Load your &program", "F9", "cmdProg"},
    {"&File", "mnuLocateFolder", "&Locate file folder in tree", "Ctrl+L", "cmdLocateFolder"},
    {"&File", "mnuFavouriteLocations", "Favourite locations", "Ctrl+Shift+F12", "cmdFavourites"},
    {"&File", "mnuDateStamp", "&Date stamp for file(s)", "Ctrl+D", ""},
    {"&File", "mnuFindItem", "&Find item in list", "Ctrl+F", "cmdFindFile"},
    {"&File", "mnuClipNames", "Clip file &names", "Ctrl+N", "cmdFilenamesToClip"},
    {"&File", "mnuPBDelete", "Load VH Eraser with na&mes", "Ctrl+M", ""},
    {"&File", "mnuExitToFolder", "Exit to folder of found file", "F6", "cmdExitToFolder"},
    {"&File", "mnuQuit", "&Quit program", "Ctrl+Q", "cmdExit"},
    {"&Edit", "mnuSelectAll", "&Select all files", "Ctrl+A", ""},
    {"&Edit", "mnuDeselectAll", "Deselect &all files    ( Ctrl-Shift-A )", "", ""},
    {"&Edit", "mnuCopyFiles", "&Copy file(s)", "Ctrl+C", "cmdCopyFiles"},
    {"&Edit", "mnuMoveFiles", "&Move file(s)", "Ctrl+X", "cmdCutFiles"},
    {"&Edit", "mnuRenameFile", "&Rename current file", "F2", "cmdRename"},
    {"&Edit", "mnuDeleteFile", "&Delete current file", "Shift+Del", "cmdDelete"},
    {"&View", "mnuViewFoundFile", "&View file in \"Files found\" list", "F5", "cmdViewFile"},
    {"&View", "mnuFileInfo", "&Info on current file", "Ctrl+I", "cmdInfo"},
    {"&View", "mnuListInfo", "Info on &list of files", "Ctrl+F5", "cmdListInfo"},
    {"&View", "mnuCloneList", "&Clone \"Files found\" list", "Ctrl+Shift+F8", "cmdClone"},
    {"&View", "mnuView_SelectCheckedItems", "Select all checked ite&ms", "F7", ""},
    {"&View", "mnuView_RemoveChecking", "&Remove ticks in check boxes", "Shift+F7", ""},
    {"&View", "mnuView_RemoveFromList", "Rem&ove item from list", "Ctrl+F7", ""},
    {"&View", "mnuQuickView", "&Quick file view", "Ctrl+Shift+F7", "cmdQuickView"},
    {"&View", "mnuView_FullScreen", "To&ggle full / split screen", "Ctrl+Shift+F3", "cmdFullScreen"},
    {"&View", "mnuViewAllFilesFile", "Vie&w file in \"All files\" list", "Shift+F5", ""},
    {"&View", "mnuDetailedView", "Detailed view of \"All &files\" list", "Ctrl+Shift+F5", "cmdDetailedView"},
    {"&View", "mnuWindowSize", "Program window si&ze", "Ctrl+Shift+F2", ""},
    {"&View", "mnuResetColumns", "Reset column widt&hs", "Ctrl+Shift+F6", ""},
    {"&View", "mnuSideBarWidth", "Set Dock&strip width    ( Alt-Shift-F7 )", "", ""},
    {"&View", "mnuDisplayFont", "Display font and colour", "Ctrl+Y", ""},
    {"&View", "mnuShowTime", "Show time and date", "Shift+F11", "cmdClock"},
    {"&Manage", "mnuUserSettings", "&User settings", "F3", "cmdSettings"},
    {"&Manage", "mnuSmallExplorer", "&Small Explorer", "Ctrl+Shift+F1", "cmdFileManager"},
    {"&Manage", "mnuOfficeLocations", "Location for &Office programs", "", ""},
    {"&Manage", "mnuFile_Explorer", "&Windows Explorer", "Ctrl+Shift+F9", "cmdExplorer"},
    {"&Manage", "mnuFile_RecycleBin", "Recycle &Bin", "Ctrl+B", ""},
    {"&Import/Export", "mnuOpenCsv", "&Open CSV file", "Ctrl+O", ""},
    {"&Import/Export", "mnuSaveCsv", "&Save list to CSV file", "Ctrl+S", ""},
    {"&Import/Export", "mnuFoldersWindow", "&Open window of folders    ( Alt-Y)", "", ""},
    {"&Import/Export", "mnuTransferFromTree", "Transfer folder from &tree    ( Alt-Shift-Y )", "", ""},
    {"&Import/Export", "mnuTransferFromList", "Transfer folder from &list    ( Alt-Shift-Y )", "", ""},
    {"", "mnuDockstrip", "&Dockstrip", "", ""},
};

bool held(int shift, int mask) { return (shift & mask) != 0; }

// The keys of the QuickView editor's own table: they reach the editor
// before the menus' shortcuts of the same keys (Ctrl+F, Ctrl+Q, Ctrl+F5).
bool quickViewEditorKey(const KeyCode &k) {
  const int ctrlAlt = shift::Ctrl | shift::Alt, ctrlShift = shift::Ctrl | shift::Shift;
  if (k.shift == shift::Ctrl)
    return QByteArrayView("QAFR01478").contains(char(k.key)) || k.key == vk::F5 || k.key == vk::F3;
  if (k.shift == ctrlAlt) return QByteArrayView("SYDX").contains(char(k.key));
  if (k.shift == shift::Alt) return k.key == 'X' || k.key == vk::F3;
  if (k.shift == ctrlShift) return QByteArrayView("BUIX").contains(char(k.key));
  return k.key == vk::F11 && (k.shift == 0 || k.shift == shift::Shift);
}

}  // namespace

QToolButton *frmHunter::toolButton(const QString &tip) const {
  for (QToolButton *b : picToolbar->findChildren<QToolButton *>())
    if (b->toolTip() == tip) return b;
  return nullptr;
}

void frmHunter::buildToolbar() {
  for (const ToolEntry &t : kTools) {
    auto *b = objectNamed(new QToolButton(picToolbar), t.name);
    b->setToolTip(QString::fromLatin1(t.tip));
    b->setIcon(style()->standardIcon(t.icon));
    b->setAutoRaise(true);
  }
}

void frmHunter::buildMenus() {
  // What each command does; the commands of windows this program does not
  // have yet answer that they are not available.
  const QHash<QString, std::function<void()>> handlers = {
      {"mnuFile_CustomTemplate", [this] { cmdCustomTemplate_Click(); }},
      {"mnuUseListForSearch", [this] { mnuUseListForSearch_Click(); }},
      {"mnuFile_Hunter", [this] { cmdHunter_Click(); }},
      {"mnuQuit", [this] { close(); }},
      {"mnuSelectAll", [this] { SelectAllRows(); }},
      {"mnuDeselectAll", [this] { DeselectAllRows(); }},
      {"mnuViewFoundFile", [this] { ViewFoundFile(); }},
      {"mnuOpenWith", [this] { OpenFileWith(); }},
      {"mnuYourProgram", [this] { mnuYourProgram_Click(); }},
      {"mnuQuickView", [this] { mnuQuickView_Click(); }},
      {"mnuDetailedView", [this] { mnuDetailedView_Click(); }},
      {"mnuDateStamp", [this] { mnuDateStamp_Click(); }},
      {"mnuPBDelete", [this] { mnuPBDelete_Click(); }},
      {"mnuExitToFolder", [this] { mnuExitToDir_Click(); }},
      {"mnuCopyFiles", [this] { mnuCopyFiles_Click(); }},
      {"mnuMoveFiles", [this] { mnuMoveFiles_Click(); }},
      {"mnuRenameFile", [this] { mnuRename_Click(); }},
      {"mnuDeleteFile", [this] { mnuDeleteFiles_Click(); }},
      {"mnuFileInfo", [this] { mnuInfo_Click(); }},
      {"mnuView_FullScreen", [this] { mnuView_FullScreen_Click(); }},
      {"mnuViewAllFilesFile", [this] { ViewAllFilesFile(); }},
      {"mnuWindowSize", [this] { ProgramWindowSize(); }},
      {"mnuResetColumns", [this] { SetColumnWidths(true); }},
      {"mnuSideBarWidth",
       [this] {
         SetListBarWidth(true);
         Form_Resize();
       }},
      {"mnuDisplayFont", [this] { ShowColoursAndFonts(); }},
      {"mnuShowTime", [this] { ShowClock(); }},
      {"mnuUserSettings", [this] { ShowUserSettings(); }},
      {"mnuSmallExplorer", [this] { Host::current().runSmallExplorer(txtTreeDirectory->text()); }},
      {"mnuOfficeLocations",
       [this] {
         frmProgramLocations::Options o;
         o.caption = QStringLiteral("Locations of MS Office programs");
         frmProgramLocations::showModal(o, this);
       }},
      {"mnuFile_Explorer", [this] { mnuFile_Explorer_Click(); }},
      {"mnuFile_RecycleBin", [this] { mnuFile_RecycleBin_Click(); }},
      {"mnuDockstrip", [this] { mnuDockstrip_Click(); }},
      {"mnuFavouriteLocations", [this] { mnuFavouriteLocations_Click(); }},
      {"mnuLocateFolder", [this] { mnuLocateFolder_Click(); }},
      {"mnuView_SelectCheckedItems", [this] { mnuView_SelectCheckedItems_Click(); }},
      {"mnuView_RemoveChecking", [this] { mnuView_RemoveChecking_Click(); }},
      {"mnuView_RemoveFromList", [this] { mnuView_RemoveFromList_Click(); }},
      {"mnuClipNames", [this] { ClipFileNames(1); }},
      {"mnuListInfo", [this] { mnuListInfo_Click(); }},
      {"mnuSaveCsv", [this] { mnuSaveAsCSVFile_Click(); }},
      {"mnuOpenCsv", [this] { mnuOpenCSVFile_Click(); }},
      {"mnuCloneList", [this] { mnuCloneList_Click(); }},
      {"mnuHighlightDuplicates", [this] { mnuHighlightDuplicates_Click(); }},
      {"mnuCompareSource", [this] { mnuCompareSource_Click(); }},
      {"mnuFindFolder", [this] { mnuFindFolder_Click(); }},
      {"mnuFoldersWindow", [this] { OpenFoldersWindow(); }},
      {"mnuFindItem", [this] { mnuFindInList_Click(); }},
      {"mnuTransferFromTree", [this] { AddToTodaysFolders(2); }},
      {"mnuTransferFromList", [this] { AddToTodaysFolders(1); }},
  };
  QHash<QString, QMenu *> menus;
  for (const MenuEntry &m : kMenus) {
    const QString name = QString::fromLatin1(m.name);
    QAction *a = nullptr;
    if (!*m.menu) {
      a = menuBar()->addAction(QString::fromLatin1(m.caption));
    } else {
      QMenu *&menu = menus[QString::fromLatin1(m.menu)];
      if (!menu) menu = menuBar()->addMenu(QString::fromLatin1(m.menu));
      a = menu->addAction(QString::fromLatin1(m.caption));
    }
    a->setObjectName(name);
    if (*m.keys) a->setShortcut(QKeySequence(QString::fromLatin1(m.keys)));
    const std::function<void()> run = handlers.value(name, [] { NotAvailableCommand(); });
    connect(a, &QAction::triggered, this, run);
    actions_.insert(name, a);
    if (*m.tool)
      if (auto *b = picToolbar->findChild<QToolButton *>(QString::fromLatin1(m.tool)))
        connect(b, &QToolButton::clicked, a, &QAction::trigger);
  }
  // The tool-bar buttons of no menu item.
  connect(picToolbar->findChild<QToolButton *>(QStringLiteral("cmdCentreOnScreen")), &QToolButton::clicked, this,
          &frmHunter::cmdCentreOnScreen_Click);
  connect(picToolbar->findChild<QToolButton *>(QStringLiteral("cmdDesktop")), &QToolButton::clicked, this,
          &frmHunter::cmdDesktop_Click);
}

void frmHunter::buildPopupMenus() {
  auto popup = [this](const char *name, std::initializer_list<std::pair<const char *, std::function<void()>>> items) {
    auto *menu = new QMenu(this);
    menu->setObjectName(QLatin1String(name));
    for (const auto &[caption, run] : items) {
      if (!*caption) {
        menu->addSeparator();
        continue;
      }
      connect(menu->addAction(QString::fromLatin1(caption)), &QAction::triggered, this, run);
    }
    return menu;
  };
  const auto exitProgram = [this] { close(); };
  mnuPopupFound = popup("mnuPopupFound", {{"View current file", [this] { ViewFoundFile(); }},
                                          {"Load file with program", [this] { mnuYourProgram_Click(); }},
                                          {"Open file with ...", [this] { OpenFileWith(); }},
                                          {"", {}},
                                          {"Info on current file", [this] { mnuInfo_Click(); }},
                                          {"Locate folder with file", [this] { mnuLocateFolder_Click(); }},
                                          {"Date stamp for file(s)", [this] { mnuDateStamp_Click(); }},
                                          {"Find item in list", [this] { mnuFindInList_Click(); }},
                                          {"Clip file names", [this] { ClipFileNames(1); }},
                                          {"", {}},
                                          {"Select all files", [this] { SelectAllRows(); }},
                                          {"Deselect all files", [this] { DeselectAllRows(); }},
                                          {"Copy file(s)", [this] { mnuCopyFiles_Click(); }},
                                          {"Move file(s)", [this] { mnuMoveFiles_Click(); }},
                                          {"Delete file(s)", [this] { mnuDeleteFiles_Click(); }},
                                          {"Rename file", [this] { mnuRename_Click(); }},
                                          {"", {}},
                                          {"&Windows Explorer", [this] { mnuFile_Explorer_Click(); }},
                                          {"Recycle Bin", [this] { mnuFile_RecycleBin_Click(); }},
                                          {"", {}},
                                          {"Exit program", exitProgram}});
  mnuPopupTree = popup("mnuPopupTree", {{"&Windows Explorer", [this] { ExploreFolderLine(); }},
                                        {"&Small Explorer",
                                         [this] { Host::current().runSmallExplorer(txtTreeDirectory->text()); }},
                                        {"", {}},
                                        {"Exit program", exitProgram}});
  mnuPopupList = popup("mnuPopupList", {{"View current file", [this] { ViewAllFilesFileFromMenu(); }},
                                        {"Detailed view of list", [this] { mnuDetailedView_Click(); }},
                                        {"", {}},
                                        {"&Windows Explorer", [this] { ExploreFolderLine(); }},
                                        {"", {}},
                                        {"Exit program", exitProgram}});
  connect(ListView1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { mnuPopupFound->popup(ListView1->viewport()->mapToGlobal(at)); });
  connect(TreeView1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { mnuPopupTree->popup(TreeView1->viewport()->mapToGlobal(at)); });
  connect(filListAll, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { mnuPopupList->popup(filListAll->viewport()->mapToGlobal(at)); });
}

void frmHunter::wireControls() {
  connect(cmdHunter, &QPushButton::clicked, this, &frmHunter::cmdHunter_Click);
  connect(cmdStopSearch, &QPushButton::clicked, this, &frmHunter::cmdStopSearch_Click);
  connect(cmdCustomTemplate, &QPushButton::clicked, this, &frmHunter::cmdCustomTemplate_Click);
  connect(cmdFindStringInList, &QPushButton::clicked, this, &frmHunter::cmdFindStringInList_Click);
  connect(chkCase, &QCheckBox::toggled, this, [this](bool on) { settings_.set(line::CaseSensitive, on ? 1 : 0); });
  connect(txtSearchSpec->lineEdit(), &QLineEdit::textEdited, this, &frmHunter::fragmentTyped);
  connect(txtSearchSpec, &QComboBox::activated, this, [this] { fragmentChosen(); });
  connect(TreeView1, &FolderTree::folderChosen, this, &frmHunter::TreeView1_NodeClick);
  connect(TreeView1, &QTreeWidget::itemExpanded, this,
          [this](QTreeWidgetItem *node) { TreeView1_Expand(FolderTree::keyOf(node)); });
  ListView1->header()->setSectionsClickable(true);
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, &frmHunter::ListView1_ColumnClick);
  connect(filListAll, &QListWidget::itemDoubleClicked, this, [this] { ViewAllFilesFile(); });
  connect(ListView1, &QAbstractItemView::doubleClicked, this, [this] { ViewFoundFile(); });
  connect(iGridListBar, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { RunListBarEntry(iGridListBar->row(item) + 1); });
  connect(iGridListBar, &QListWidget::itemEntered, this, [this](QListWidgetItem *item) {
    const int row = iGridListBar->row(item);
    if (row == hoverRow_) return;
    if (QListWidgetItem *old = iGridListBar->item(hoverRow_)) {
      old->setBackground(QBrush());
      old->setForeground(Qt::white);
    }
    hoverRow_ = row;
    item->setBackground(QColor(255, 255, 247));
    item->setForeground(Qt::black);
    const QString cursorFile = QDir(programFolder()).filePath(QStringLiteral("HandOpen.ico"));
    const QPixmap hand(cursorFile);
    iGridListBar->viewport()->setCursor(hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand));
  });
  iGridListBar->viewport()->installEventFilter(this);

  // Esc stops a running search, as the stop button does.
  auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] {
    if (searching()) cmdStopSearch_Click();
  });

  connect(ListView1, &QAbstractItemView::clicked, this, [this] { ShowCurrentTextFile(); });
  connect(QuickViewFrame, &QuickViewBox::widthKey, this, &frmHunter::StepPaneWidth);
  connect(QuickViewFrame->cmdTXFind, &QPushButton::clicked, this,
          [this] { settings_.set(line::QuickViewSearch, QuickViewFrame->cmdTXFindString->text()); });
  QuickViewFrame->TXTextControl1->installEventFilter(this);
  for (QWidget *w : QuickViewFrame->TXTextControl1->findChildren<QWidget *>()) w->installEventFilter(this);

  focusCycle_ = {txtFilePattern, txtSearchSpec, TreeView1, filListAll, txtFindStringInList, ListView1, QuickViewFrame->TXTextControl1,
                 iGridListBar};
  // A combo box takes the keys itself and hands them to its text box.
  for (QObject *o : std::initializer_list<QObject *>{txtFilePattern, txtSearchSpec, txtFilePattern->lineEdit(),
                                                     txtSearchSpec->lineEdit(), TreeView1, filListAll, ListView1,
                                                     iGridListBar, txtFindStringInList, txtSearchSpec->view()})
    o->installEventFilter(this);
}

// --- Keys ---

bool frmHunter::eventFilter(QObject *watched, QEvent *event) {
  if (watched == centralWidget() && event->type() == QEvent::Resize) {
    clientResized();
    return false;
  }
  // The mouse over the bar's empty part below the rows leaves every row.
  const bool offTheRows = iGridListBar && watched == iGridListBar->viewport() && event->type() == QEvent::MouseMove &&
                          !iGridListBar->itemAt(static_cast<QMouseEvent *>(event)->position().toPoint());
  if (offTheRows || (iGridListBar && watched == iGridListBar->viewport() && event->type() == QEvent::Leave)) {
    if (QListWidgetItem *old = iGridListBar->item(hoverRow_)) {
      old->setBackground(QBrush());
      old->setForeground(Qt::white);
    }
    hoverRow_ = -1;
    iGridListBar->viewport()->unsetCursor();
    return false;
  }
  if (event->type() == QEvent::FocusIn) {
    if (watched == ListView1) foundListHasFocus_ = true;
    if (watched == filListAll) foundListHasFocus_ = false;
    return false;
  }
  if (event->type() == QEvent::KeyRelease && watched == ListView1) {
    // The pane follows the list's movement keys pressed alone, not a
    // selection that Shift widens or a Ctrl move of the current row only.
    const auto *k = static_cast<QKeyEvent *>(event);
    const int key = k->key();
    if ((k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !k->isAutoRepeat() &&
        (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
         key == Qt::Key_Home || key == Qt::Key_End))
      ShowCurrentTextFile();
    return false;
  }
  const bool inPaneText = QuickViewFrame && (watched == QuickViewFrame->TXTextControl1 ||
                                             QuickViewFrame->TXTextControl1->isAncestorOf(qobject_cast<QWidget *>(watched)));
  if (event->type() == QEvent::ShortcutOverride && inPaneText) {
    if (quickViewEditorKey(keyCodeOf(*static_cast<QKeyEvent *>(event)))) event->accept();
    return false;
  }
  if (event->type() == QEvent::KeyPress && inPaneText) return paneTextKey(*static_cast<QKeyEvent *>(event));
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
    return QMainWindow::eventFilter(watched, event);
  const KeyCode code = keyCodeOf(*static_cast<QKeyEvent *>(event));
  QObject *pane = watched;
  if (watched == txtFilePattern->lineEdit()) pane = txtFilePattern;
  if (watched == txtSearchSpec->lineEdit() || watched == txtSearchSpec->view()) pane = txtSearchSpec;
  if (event->type() == QEvent::ShortcutOverride) {
    // Ctrl+B in the boxes and the lists starts the browser rather than the
    // menu's Recycle Bin.
    const bool browserPane = pane == txtFilePattern || pane == txtSearchSpec || pane == filListAll || pane == ListView1;
    if (browserPane && code.key == 'B' && held(code.shift, shift::Ctrl | shift::Alt)) event->accept();
    return false;
  }
  if (pane == txtSearchSpec && fragmentKey(code.key, code.shift)) return true;
  return paneKey(pane, code.key, code.shift) || QMainWindow::eventFilter(watched, event);
}

bool frmHunter::paneKey(QObject *pane, int key, int shift) {
  const bool boxes = pane == txtFilePattern || pane == txtSearchSpec;
  const bool lists = pane == filListAll || pane == ListView1;
  const bool ctrlOrAlt = held(shift, shift::Ctrl | shift::Alt);
  if ((key == 'S' && shift == (shift::Ctrl | shift::Alt)) || (key == 'X' && shift == shift::Alt)) {
    CycleFocus();
    return true;
  }
  if (pane == iGridListBar) {
    if ((key == vk::Space || key == vk::Enter) && shift == 0) {
      RunListBarEntry(iGridListBar->currentRow() + 1);
      return true;
    }
    if (key == 'E' && shift == shift::Ctrl) {
      RunTextEditor();
      return true;
    }
    if (key == vk::F1 && shift == shift::Ctrl) {
      Host::current().runSmallExplorer(QString());
      return true;
    }
    return false;
  }
  if (pane == txtFindStringInList) {
    if (key == vk::Enter && shift == 0) {
      cmdFindStringInList_Click();
      return true;
    }
    return false;
  }
  if (boxes && key == vk::Enter && shift == 0) {
    cmdHunter_Click();
    return true;
  }
  if ((key == vk::Space || key == vk::Enter) && shift == 0) {
    if (pane == filListAll) {
      ViewAllFilesFile();
      return true;
    }
    if (pane == ListView1 && !found_->tickBoxes()) {
      ViewFoundFile();
      return true;
    }
  }
  if (key == 'B' && ((ctrlOrAlt && (boxes || lists)) || (pane == TreeView1 && shift == shift::Alt))) {
    RunBrowser();
    return true;
  }
  if (key == 'J' && ctrlOrAlt && pane != txtSearchSpec) {
    RunTextEditor();
    return true;
  }
  if (key == 'D' && shift == (shift::Ctrl | shift::Alt)) {
    cmdDesktop_Click();
    return true;
  }
  if (key == 'X' && shift == (shift::Ctrl | shift::Alt)) {
    ExploreFolderLine();
    return true;
  }
  if (pane == ListView1 && key == 'A' && shift == (shift::Ctrl | shift::Shift)) {
    DeselectAllRows();
    return true;
  }
  if ((pane == TreeView1 || pane == ListView1) && (key == '1' || key == '2') && shift >= (shift::Ctrl | shift::Shift)) {
    StepPaneWidth(key == '1' ? 1 : 2);
    return true;
  }
  if ((pane == TreeView1 || pane == ListView1) && key == vk::F7 && shift == (shift::Alt | shift::Shift)) {
    if (action(QStringLiteral("mnuSideBarWidth"))->isEnabled()) SetListBarWidth(true);
    static_cast<QWidget *>(pane)->setFocus();
    return true;
  }
  if ((pane == TreeView1 || pane == ListView1) && key == 'Y' && shift == shift::Alt) {
    OpenFoldersWindow();
    return true;
  }
  if ((pane == TreeView1 || pane == ListView1) && key == 'Y' && shift == (shift::Alt | shift::Shift)) {
    AddToTodaysFolders(pane == ListView1 ? 1 : 2);
    ListView1->setFocus();
    return true;
  }
  if (pane == ListView1 && key == 'S' && shift == shift::Alt) {
    FindInFileList(kFoundListCode);
    return true;
  }
  return false;
}

bool frmHunter::paneTextKey(const QKeyEvent &k) {
  const KeyCode code = keyCodeOf(k);
  const int key = code.key, shift = code.shift;
  if ((key == 'S' && shift == (shift::Ctrl | shift::Alt)) || (key == 'X' && shift == shift::Alt)) {
    CycleFocus();
    return true;
  }
  if (key == 'Q' && shift == shift::Ctrl) {
    NotAvailableCommand();
    return true;
  }
  if (key == vk::F11 && shift == 0) {
    ShowOptionUnavailable();
    return true;
  }
  if (key == vk::F11 && shift == shift::Shift) {
    ShowClock();
    return true;
  }
  // The mode chosen is the stored one, which the next file shown takes.
  if (key == vk::F3 && shift == shift::Alt) {
    QuickViewFrame->toggleViewMode();
    settings_.set(line::QuickViewMode, QuickViewFrame->viewMode == 2 ? 2 : 0);
    return true;
  }
  if (key == 'D' && shift == (shift::Ctrl | shift::Alt)) {
    cmdDesktop_Click();
    return true;
  }
  if (key == 'X' && shift == (shift::Ctrl | shift::Alt)) {
    ExploreFolderLine();
    return true;
  }
  // The box's own keys (the width keys among them) follow in its filter.
  return false;
}

void frmHunter::CycleFocus() {
  // Eight steps; the QuickView step shows nothing while there is no pane,
  // and the side-bar step nothing while the side bar is hidden.
  focusStep_ = (focusStep_ + 1) % int(focusCycle_.size());
  QWidget *next = focusCycle_.value(focusStep_);
  if (next && next->isVisible()) next->setFocus();
}

// --- Window commands ---

void frmHunter::cmdCentreOnScreen_Click() {
  if (isMaximized()) showNormal();
  const std::optional<TwipsRect> area = workAreaOf(this);
  if (!area) return;
  const int width = area->width * 95 / 100, height = area->height * 95 / 100;
  applyPlacement(this, {area->left + (area->width - width) / 2, area->top + (area->height - height) / 2, width, height});
}

void frmHunter::cmdDesktop_Click() { ToggleDesktop(); }

void frmHunter::ProgramWindowSize() {
  if (ApplyScreenSizeChoice(this)) Form_Resize();
}

void frmHunter::ShowClock() { frmShowTimer::showModal(this); }

void frmHunter::ShowUserSettings() { frmSettings::showModal(*this); }

void frmHunter::ShowColoursAndFonts() {
  frmColourAndFonts::showModal(*this);
  ApplyDisplayFont();
}

void frmHunter::SelectAllRows() { ListView1->selectAll(); }

void frmHunter::DeselectAllRows() { ListView1->clearSelection(); }

void frmHunter::ExploreFolderLine() { ExploreFolder(txtTreeDirectory->text(), this); }

void frmHunter::mnuFile_Explorer_Click() {
  const QString before = QDir::currentPath();
  // The current row's folder; a removed row, or none, leaves the current
  // folder to be shown.
  const QModelIndex current = ListView1->currentIndex();
  ExploreFolder(current.isValid() ? found_->nativeFolder(current.row()) : QString(), this);
  QDir::setCurrent(before);
}

void frmHunter::mnuFile_RecycleBin_Click() { OpenRecycleBin(this); }

void frmHunter::mnuDetailedView_Click() {
  const QString folder = txtTreeDirectory->text();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return;
  const QString before = QDir::currentPath();
  QDir::setCurrent(folder);
  // The folder's files under the file template; the file last located in
  // the tree is selected when it is listed.
  frmDetailedViewFiles::showModal(settings_, folder, txtFilePattern->currentText(), locatedFile_, this);
  QDir::setCurrent(before);
  filListAll->setFocus();
}

void frmHunter::RunBrowser() {
  const QString before = QDir::currentPath();
  RunSuiteProgram(settings_.text(line::YourBrowser));
  QDir::setCurrent(before);
}

void frmHunter::mnuFavouriteLocations_Click() {
  Host &h = Host::current();
  h.TargetFolder.clear();
  h.DialogResult = 0;
  FavouritesOptions options;
  options.findFilesForm = true;
  options.opensAtSavedPlace = true;
  options.currentFind = [this]() -> FavouritesOptions::Find {
    const QModelIndex current = ListView1->currentIndex();
    if (!current.isValid()) return {};
    return {found_->text(current.row(), 1), found_->text(current.row(), 0)};
  };
  frmFavouriteLocations::showModal(options, this);
  const QString folder = h.TargetFolder;
  h.TargetFolder.clear();
  // A folder gone meanwhile is passed over without a word.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return;
  h.DialogResult = 1;
  ShowFolderInTree(folder);
}

void frmHunter::ShowFolderInTree(const QString &folder) {
  // A deep tree takes a while to open level by level.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString key = QDir::cleanPath(folder);
  treeMoving_ = true;
  TreeView1->SetTreePath(key);
  treeMoving_ = false;
  if (QTreeWidgetItem *node = TreeView1->itemForKey(key)) TreeView1->scrollToItem(node);
  TreeView1_NodeClick(key);
  QApplication::restoreOverrideCursor();
}

void frmHunter::ExpandTreeToFolder(const QString &folder) {
  const QString key = QDir::cleanPath(folder);
  // A folder the tree cannot reach (gone, not readable) stops it quietly
  // where it stands.
  if (!TreeView1->SetTreePath(key)) return;
  dir1_ = key;
  treeFolder_ = key;
  QTreeWidgetItem *node = TreeView1->itemForKey(key);
  if (node) TreeView1->setCurrentItem(node);
  // A drive's root lists its files as a folder chosen in the tree does;
  // any other folder shows, while selected, that the tree was opened to it.
  if (QDir(key).isRoot()) TreeView1_NodeClick(key);
  else FolderTree::markSelectedPicture(node, FolderTree::ShownFolder);
  txtTreeDirectory->setText(key);
}

void frmHunter::RunListBarEntry(int row) {
  const int current = iGridListBar->currentRow();
  switch (row) {
    case 1: mnuQuickView_Click(); break;
    case 2: RunWordProcessor(QString()); break;
    case 3: RunTextEditor(); break;
    case 4: RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Seeker"))); break;
    case 5: ExploreFolderLine(); break;
    case 6: RunBrowser(); break;
    case 7: cmdDesktop_Click(); break;
    case 8: close(); return;
    default: return;
  }
  iGridListBar->setCurrentRow(current);
}

}  // namespace vh::hunter
