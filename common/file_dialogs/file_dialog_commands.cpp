// The file dialog's command dispatch: its menus, the popup menu of the
// list and the tree, the tool buttons, the keys of the file list, and the
// small routines many commands share (reading the folder again, selecting
// the remembered row again, stepping the pattern box).

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeView>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/find_string_in_list.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_settings.h"
#include "common/file_dialogs/stamp_format_chooser.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/suite_paths.h"
#include "common/core/launcher.h"
#include <QDir>

namespace vh {

QList<FileDialogProgramCommand> &programCommands();

namespace {
QAction *addDialogItem(QWidget *owner, QMenu *menu, const char *name, const char *caption, const QKeySequence &keys,
                       std::function<void()> run) {
  QAction *a = menu->addAction(QString::fromUtf8(caption));
  a->setObjectName(QString::fromLatin1(name));
  if (!keys.isEmpty()) a->setShortcut(keys);
  QObject::connect(a, &QAction::triggered, owner, std::move(run));
  return a;
}
}  // namespace

// The window's place, the list's tick boxes and column widths: the same
// items in every form of the dialog.
void frmMyGetFile::addViewItems(QMenu *view) {
  using K = QKeySequence;
  auto item = [this, view](const char *name, const char *caption, const QKeySequence &keys, std::function<void()> run) {
    addDialogItem(this, view, name, caption, keys, std::move(run));
  };
  item("mnuView_ToggleScreen", "Toggle full / split screen", K(Qt::CTRL | Qt::SHIFT | Qt::Key_F3), [this] { ToggleScreen(); });
  item("mnuView_CentreScreen", "&Centre window on screen", K(Qt::CTRL | Qt::SHIFT | Qt::Key_F2), [this] { CentreScreen(); });
  item("mnuMoveToLeft", "Move window to &Left", K(Qt::CTRL | Qt::Key_L), [this] { MoveToLeft(); });
  item("mnuMoveToRight", "Move window to &Right", K(Qt::CTRL | Qt::Key_R), [this] { MoveToRight(); });
  view->addSeparator();
  item("mnuView_ListViewChecking", "Check bo&xes in list of files", {}, [this] { ToggleListChecking(); });
  item("mnuView_RemoveChecking", "&Remove ticks in check boxes", {}, [this] { RemoveChecking(); });
  item("mnuView_SelectCheckedItems", "Select all chec&ked items", {}, [this] { SelectCheckedItems(); });
  item("mnuView_ColumnWidths", "&Hold widths of grid columns   ( Alt-S )", {}, [this] { HoldColumnWidths(); });
}

void frmMyGetFile::buildMenus() {
  menuBar = new QMenuBar(this);
  auto item = [this](QMenu *menu, const char *name, const char *caption, const QKeySequence &keys,
                     std::function<void()> run) { return addDialogItem(this, menu, name, caption, keys, std::move(run)); };
  using K = QKeySequence;
  if (fileDialogForm() && !fileDialogForm()->ownMenuOrder) {
    // A program's own form of the dialog keeps its own set of commands,
    // which the program adds below.
    QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
    mnuLoad = item(file, "mnuLoad", "&Load file(s)", {}, [this] { AcceptChoice(); });
    item(file, "MenuFile_RereadDrive", "Reread &drive", K(Qt::CTRL | Qt::Key_F6), [this] { RereadDrive(); });
    item(file, "mnuFile_Info", "Directory &info", K(Qt::SHIFT | Qt::Key_F9), [this] { DirectoryInfo(); });
    item(file, "mnuCancel", "&Cancel", {}, [this] { Cancel(); });
    QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
    item(edit, "MenuEdit_MarkAll", "&Select all    ( Ctrl-A )", {}, [this] { SelectAll(); });
    QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
    addViewItems(view);
    item(view, "MenuView_Tile", "&Tile view files", K(Qt::CTRL | Qt::Key_F9), [this] { TileView(); });
    item(view, "mnuPreview", "&Preview files  ( Alt-V )", K(Qt::SHIFT | Qt::Key_F12), [this] { runCommand(FdCommand::Preview); });
    QMenu *misc = menuBar->addMenu(QStringLiteral("&Misc"));
    item(misc, "mnuButtonColour", "&Button colour", {}, [this] { ButtonColour(); });
    item(misc, "MenuMisc_FontSize", "Font name and si&ze", {}, [this] { FontNameAndSize(); });
    addProgramCommands();
    leaveOutUnusedItems();
    return;
  }
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  mnuLoad = item(file, "mnuLoad", "&Load file(s)", {}, [this] { AcceptChoice(); });
  item(file, "mnuFile_View", "&View file", K(Qt::Key_F6), [this] { ViewSelectedFile(); });
  item(file, "mnuFile_New", "Start &new text", K(Qt::CTRL | Qt::Key_N), [this] { StartNewText(); });
  item(file, "mnuCreateNewFile", "Crea&te new file    ( Ctrl-Shift-N )", {}, [this] { CreateNewFile(); });
  file->addSeparator();
  item(file, "MenuFile_RecentFiles", "&Recent files", K(Qt::Key_F5), [this] { RecentFiles(); });
  item(file, "mnuFile_TopicalList", "&Topical list", K(Qt::Key_F12), [this] { TopicalList(0); });
  item(file, "mnuFile_AddToTopicalList", "&Add file to topical list", K(Qt::SHIFT | Qt::Key_Insert),
       [this] { TopicalList(1); });
  file->addSeparator();
  item(file, "mnuOpenFileWith", "&Open file with...", K(Qt::ALT | Qt::Key_Backspace), [this] { OpenFileWith(); });
  item(file, "mnuFile_CustomViewer", "&Set custom viewer", K(Qt::CTRL | Qt::Key_F2),
       [] { Host::current().showCustomViewerSetting(); });
  item(file, "MnuFile_Folio_Lens", "&Which PDF viewer", {}, [this] { WhichPdfViewer(); });
  item(file, "MnuFile_YourProg", "&Your program", K(Qt::Key_F9), [this] {
    if (refusedUnreachableName(true)) return;
    Host &h = Host::current();
    h.setValue(QStringLiteral("OpenWithFile"), txtFileName->text());
    const QModelIndex current = ListView1->currentIndex();
    if (current.isValid()) h.setValue(QStringLiteral("OpenWithFile"), listModel->row(current.row()).name);
    h.setValue(QStringLiteral("YourProgramFolder"), folder_);
    h.showYourProgram();
  });
  item(file, "mnuFile_Info", "Directory &info", K(Qt::SHIFT | Qt::Key_F9), [this] { DirectoryInfo(); });
  item(file, "MenuFile_RereadDrive", "Reread &drive", K(Qt::CTRL | Qt::Key_F6), [this] { RereadDrive(); });
  item(file, "mnuFile_SetDefaultDir", "Set default director&y", K(Qt::CTRL | Qt::SHIFT | Qt::Key_F1),
       [this] { SetDefaultDirectory(); });
  file->addSeparator();
  item(file, "mnuCancel", "&Cancel", {}, [this] { Cancel(); });

  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  item(edit, "MenuEdit_MarkAll", "&Select all    ( Ctrl-A )", {}, [this] { SelectAll(); });
  item(edit, "mnuEdit_Copy", "&Copy file(s)    ( Ctrl-C )", {}, [this] { CopyOrMoveSelectedFiles(1); });
  item(edit, "mnuEdit_Move", "&Move file(s)    ( Ctrl-X )", {}, [this] { CopyOrMoveSelectedFiles(2); });
  item(edit, "mnuEdit_Delete", "&Delete file(s)    ( Delete )", {}, [this] { DeleteSelectedFiles(); });
  item(edit, "mnuEdit_Rename", "&Rename file    ( F2 )", {}, [this] {
    RenameSelectedFile();
    RefreshFileList();
  });
  item(edit, "mnuEdit_Duplicate", "D&uplicate file", K(Qt::CTRL | Qt::Key_Insert), [this] {
    DuplicateSelectedFile();
    RefreshFileList();
  });
  edit->addSeparator();
  item(edit, "MenuMisc_FileStamp", "Date st&amp for files", K(Qt::CTRL | Qt::SHIFT | Qt::Key_F6),
       [this] { DateStampFiles(); });

  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  item(view, "mnuQuickView", "Show te&xt pane", K(Qt::CTRL | Qt::SHIFT | Qt::Key_F7), [this] { ToggleTextPane(); });
  item(view, "mnuPreview", "&Preview files  ( Alt-V )", K(Qt::SHIFT | Qt::Key_F12), [this] { runCommand(FdCommand::Preview); });
  item(view, "MenuView_Tile", "&Tile view files", K(Qt::CTRL | Qt::Key_F9), [this] { TileView(); });
  item(view, "mnuView_Unicode", "Check for &Unicode files", K(Qt::CTRL | Qt::Key_U), [this] {
    Host::current().setValue(QStringLiteral("UnicodeCheckOnRequest"), -1);
    CheckForUnicodeFiles();
  });
  item(view, "mnuView_CustomLoad", "&Load file with custom program", K(Qt::CTRL | Qt::SHIFT | Qt::Key_F8), [this] {
    if (refusedUnreachableName(true)) return;
    Host &h = Host::current();
    const QModelIndex current = ListView1->currentIndex();
    h.setValue(QStringLiteral("CustomLoadFile"),
               current.isValid() ? joinFolderName(folder_, listModel->row(current.row()).name) : QString());
    const QString kept = QDir::currentPath();
    h.showCustomLoad();
    QDir::setCurrent(kept);
  });
  view->addSeparator();
  addViewItems(view);

  QMenu *misc = menuBar->addMenu(QStringLiteral("&Misc"));
  item(misc, "MenuMisc_Seeker", "Find te&xt", K(Qt::CTRL | Qt::Key_F), [this] {
    RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Seeker")), txtFullPath->text(), QStringLiteral("IsDir"));
  });
  item(misc, "MenuMisc_Find", "&Find file(s)", K(Qt::Key_F4), [this] {
    RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Hunter")), txtFullPath->text(), QStringLiteral("IsDir"));
  });
  item(misc, "mnuExplorer", "E&xplorer", {}, [this] { ExploreFolder(txtFullPath->text(), this); });
  item(misc, "MenuMisc_DOS", "&DOS shell", K(Qt::CTRL | Qt::Key_F1), [this] { RunDosShell(); });
  item(misc, "MenuMisc_Buffer", "&Buffer file names    ( Shift-Ctrl-F )", {}, [this] { BufferFileNames(); });
  item(misc, "mnuCustomPrograms", "Set of custom programs    ( Alt-F10 )", {}, [] { Host::current().showCustomPrograms(); });
  misc->addSeparator();
  item(misc, "mnuSettings", "&User settings", K(Qt::Key_F3), [] { Host::current().showUserSettings(); });
  item(misc, "mnuWallpaper", "&Wallpaper", K(Qt::Key_F7), [] { Host::current().showWallpaper(); });
  item(misc, "mnuFile_Time", "&Clock", K(Qt::SHIFT | Qt::Key_F11), [] { Host::current().showClock(); });
  item(misc, "mnuFile_TimeDate", "&Time && date", {}, [this] { ChooseStampFormat(); });
  misc->addSeparator();
  item(misc, "mnuButtonColour", "&Button colour", {}, [this] { ButtonColour(); });
  item(misc, "MenuMisc_FontSize", "Font name and si&ze", {}, [this] { FontNameAndSize(); });

  QMenu *folders = menuBar->addMenu(QStringLiteral("F&olders"));
  item(folders, "mnuFolder_New", "&New folder", K(Qt::Key_F8), [this] { NewFolder(); });
  item(folders, "mnuFolder_Delete", "&Delete folder", K(Qt::SHIFT | Qt::Key_F8), [this] { DeleteFolder(); });
  item(folders, "mnuFolder_Rename", "&Rename folder    ( F2 )", {}, [this] { RenameFolder(); });
  folders->addSeparator();
  item(folders, "mnuFolders_FavLocs", "&Favourite locations", K(Qt::CTRL | Qt::SHIFT | Qt::Key_F12),
       [this] { ShowFavouriteLocations(); });
  item(folders, "mnuNavigate_TodaysFolders", "&Todays Folders    ( Alt-Y )", {}, [this] { ShowTodaysFolders(0); });
  item(folders, "mnuNavigate_AddFolder", "Add to todays folders    ( Ctrl-Alt-X )", {}, [this] { AddToTodaysFolders(); });
  item(folders, "mnuFolders_ShortTerm", "Set s&hort term folder", {}, [this] { SetShortTermFolder(); });
  item(folders, "mnuFolders_GotoShortTerm", "&Goto short term folder", K(Qt::CTRL | Qt::SHIFT | Qt::Key_F11),
       [this] { GotoShortTermFolder(); });
  item(folders, "mnuMyDocuments", "Goto \"My Documents\" folder", K(Qt::CTRL | Qt::Key_D), [this] { GotoDocumentsFolder(); });

  addProgramCommands();
}

void frmMyGetFile::leaveOutUnusedItems() {
  const FileDialogForm *form = fileDialogForm();
  if (!form || form->leftOut.isEmpty()) return;
  for (const QString &name : form->leftOut)
    for (QAction *a : findChildren<QAction *>(name)) {
      a->setVisible(false);
      a->setEnabled(false);
    }
  for (QAction *top : menuBar->actions()) {
    if (!top->menu()) continue;
    bool shown = false;
    for (QAction *a : top->menu()->actions()) shown = shown || (a->isVisible() && !a->isSeparator());
    top->setVisible(shown);
  }
}

void frmMyGetFile::arrangeProgramMenus() {
  // The menus are made again in the program's order; the suite's items move
  // into them, so that the tool buttons and the popup, which find their
  // items by name, keep working.
  QHash<QString, QAction *> items;
  QList<QMenu *> suiteMenus;
  for (QAction *top : menuBar->actions()) {
    if (!top->menu()) continue;
    suiteMenus.append(top->menu());
    for (QAction *a : top->menu()->actions())
      if (!a->isSeparator() && !a->objectName().isEmpty()) items.insert(a->objectName(), a);
  }
  menuBar->clear();
  QHash<QString, QMenu *> menus;
  for (const FileDialogProgramCommand &c : programCommands()) {
    if (c.menu.isEmpty()) continue;
    QMenu *&menu = menus[c.menu];
    if (!menu) menu = menuBar->addMenu(c.menu);
    if (c.caption == QLatin1String("-")) {
      menu->addSeparator();
      continue;
    }
    QAction *a = items.take(c.name);
    if (a) {
      a->setParent(menu);
      for (QMenu *old : suiteMenus) old->removeAction(a);
      menu->addAction(a);
      if (c.run) {
        a->disconnect(this);
        connect(a, &QAction::triggered, this, [this, run = c.run] { run(*this); });
      }
    } else {
      a = menu->addAction(c.caption);
      a->setObjectName(c.name);
      connect(a, &QAction::triggered, this, [this, run = c.run] {
        if (run) run(*this);
      });
    }
    if (!c.caption.isEmpty()) a->setText(c.caption);
    if (!c.keys.isEmpty()) a->setShortcut(QKeySequence(c.keys));
  }
  // What the program left out goes with its keys.
  for (QAction *a : std::as_const(items)) delete a;
  qDeleteAll(suiteMenus);
}

void frmMyGetFile::addProgramCommands() {
  const FileDialogForm *form = fileDialogForm();
  const bool ordered = form && form->ownMenuOrder;
  if (ordered) arrangeProgramMenus();
  // A program's own commands: one of the same name takes the place of the
  // dialog's item; the others are added to their menu (or to the window
  // alone when they name none).  In the program's own order its menus are
  // made already; only the keys of the window alone are left.
  for (const FileDialogProgramCommand &c : programCommands()) {
    if (ordered && !c.menu.isEmpty()) continue;
    auto run = [this, run = c.run] { run(*this); };
    if (QAction *existing = findChild<QAction *>(c.name); existing && !c.name.isEmpty()) {
      existing->disconnect(this);
      connect(existing, &QAction::triggered, this, run);
      if (!c.keys.isEmpty()) existing->setShortcut(QKeySequence(c.keys));
      if (!c.caption.isEmpty()) existing->setText(c.caption);
      continue;
    }
    QAction *a = nullptr;
    if (c.menu.isEmpty()) {
      a = new QAction(c.caption, this);
      addAction(a);
    } else {
      QMenu *menu = nullptr;
      for (QAction *top : menuBar->actions())
        if (top->menu() && top->text() == c.menu) menu = top->menu();
      if (!menu) menu = menuBar->addMenu(c.menu);
      a = menu->addAction(c.caption);
    }
    a->setObjectName(c.name);
    if (!c.keys.isEmpty()) a->setShortcut(QKeySequence(c.keys));
    connect(a, &QAction::triggered, this, run);
  }
}

void frmMyGetFile::buildPopupMenu() {
  mnuPopupMenu = new QMenu(QStringLiteral("Popup"), this);
  mnuPopupMenu->setObjectName(QStringLiteral("mnuPopupMenu"));
  static const char *const captions[] = {"&Load file(s)", "View file",       "Start new text",   "Create new file",
                                         "Recent files",  "Locations",       "-",                "Topical list",
                                         "Add file to list", "Open file with...", "Custom file view", "Text pane",
                                         "Preview files", "Tile view files", "-",                "Find text",
                                         "Find file(s)",  "Your program",    "Explorer"};
  const FileDialogForm *form = fileDialogForm();
  const bool ownCaptions = form && form->popupCaptions.size() == 19;
  for (int i = 0; i < 19; ++i) {
    const QString caption = ownCaptions ? form->popupCaptions.at(i) : QString::fromLatin1(captions[i]);
    if (caption == QLatin1String("-")) {
      mnuPopupMenu->addSeparator()->setObjectName(QStringLiteral("mnuPopup%1").arg(i));
      continue;
    }
    QAction *a = mnuPopupMenu->addAction(caption);
    a->setObjectName(QStringLiteral("mnuPopup%1").arg(i));
    connect(a, &QAction::triggered, this, [this, i] { mnuPopup_Click(i); });
  }
  for (QWidget *w : std::initializer_list<QWidget *>{ListView1, dirTree}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    if (form && !ownCaptions) {
      // A program's own form has no popup of the suite's.
      connect(w, &QWidget::customContextMenuRequested, this, [] { Host::current().showOptionUnavailable(); });
      continue;
    }
    connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint &at) {
      if (listing_) return;
      // The first item reads as the accept button does.
      mnuPopupMenu->actions().first()->setText(cmdRetrieve->text());
      mnuPopupMenu->popup(w->mapToGlobal(at));
    });
  }
}

void frmMyGetFile::mnuPopup_Click(int index) {
  auto trigger = [this](const char *name) {
    if (QAction *a = findChild<QAction *>(QString::fromLatin1(name))) a->trigger();
  };
  switch (index) {
    case 0: AcceptChoice(); return;
    case 1: ViewSelectedFile(); return;
    case 2: StartNewText(); return;
    case 3: CreateNewFile(); return;
    case 4: trigger("MenuFile_RecentFiles"); return;
    case 5: ShowFavouriteLocations(); return;
    case 7: trigger("mnuFile_TopicalList"); return;
    case 8: trigger("mnuFile_AddToTopicalList"); return;
    case 9: OpenFileWith(); return;
    case 10: trigger("mnuView_CustomLoad"); return;
    case 11: ToggleTextPane(); return;
    case 12: runCommand(FdCommand::Preview); return;
    case 13: TileView(); return;
    case 15: trigger("MenuMisc_Seeker"); return;
    case 16: trigger("MenuMisc_Find"); return;
    case 17: trigger("MnuFile_YourProg"); return;
    case 18: trigger("mnuExplorer"); return;
    default: return;
  }
}

void frmMyGetFile::connectToolButtons() {
  // A button runs the menu command of its name: the suite's, or the one a
  // program's own form gives it; a form that names no such command leaves
  // the button saying so.
  static const std::pair<const char *, const char *> menuOfButton[] = {
      {"cmdView", "mnuFile_View"},           {"cmdNewFolder", "mnuFolder_New"},
      {"cmdDeleteFolder", "mnuFolder_Delete"}, {"cmdRenameFolder", "mnuFolder_Rename"},
      {"cmdDeleteFile", "mnuEdit_Delete"},   {"cmdRenameFile", "mnuEdit_Rename"},
      {"cmdDuplicateFile", "mnuEdit_Duplicate"}, {"cmdClock", "mnuFile_Time"},
      {"cmdWindowsExplorer", "mnuExplorer"}, {"cmdCustomPrograms", "mnuCustomPrograms"},
      {"cmdFilePreview", "mnuPreview"},      {"cmdTileView", "MenuView_Tile"},
      {"cmdUseQuickView", "mnuQuickView"}};
  auto menuCommand = [this](const char *name) {
    return [this, name] {
      if (QAction *a = findChild<QAction *>(QString::fromLatin1(name))) a->trigger();
      else Host::current().showOptionUnavailable();
    };
  };
  const FileDialogForm *form = fileDialogForm();
  for (QPushButton *b : toolButtons) {
    const QString n = b->objectName();
    std::function<void()> run;
    const char *menu = nullptr;
    for (const auto &[button, action] : menuOfButton)
      if (n == QLatin1String(button)) menu = action;
    const FileDialogToolButton *own = nullptr;
    if (form)
      for (const FileDialogToolButton &t : form->toolBar)
        if (t.name == n) own = &t;
    if (own && !own->menu.isEmpty()) {
      // Looked up when pressed: the program's items are added after the
      // buttons are made.
      run = [this, item = own->menu] {
        QAction *a = item.isEmpty() ? nullptr : findChild<QAction *>(item);
        if (a) a->trigger();
        else Host::current().showOptionUnavailable();
      };
    } else if (b == cmdExit) run = [this] { Cancel(); };
    else if (b == cmdCentreOnScreen) run = [this] { CentreScreen(); };
    else if (b == cmdFonts) run = [this] { FontNameAndSize(); };
    else if (b == cmdToggleScreen) run = [this] { ToggleScreen(); };
    else if (b == cmdProceed) run = [this] { AcceptChoice(); };
    else if (n == QLatin1String("cmdFavLocs")) run = [this] { ShowFavouriteLocations(); };
    else if (fileDialogForm() && n == QLatin1String("cmdClock")) run = [this] { runCommand(FdCommand::Clock); };
    else if (fileDialogForm() && n == QLatin1String("cmdWindowsExplorer")) run = [this] { runCommand(FdCommand::ExploreFolder); };
    else if (fileDialogForm() && n == QLatin1String("cmdCustomPrograms")) run = [] { Host::current().showCustomPrograms(); };
    else if (fileDialogForm() && n == QLatin1String("cmdFilePreview")) run = [this] { runCommand(FdCommand::Preview); };
    else if (fileDialogForm() && n == QLatin1String("cmdTileView")) run = [this] { TileView(); };
    else if (menu && !own) run = menuCommand(menu);
    else run = [] { Host::current().showOptionUnavailable(); };
    connect(b, &QPushButton::clicked, this, [this, run] {
      if (!listing_) run();
    });
  }
}

bool frmMyGetFile::listKeyPress(QKeyEvent *key) {
  const ListKeyAction a = listKeyCommand(keyCodeOf(*key));
  if (const FileDialogForm *form = fileDialogForm(); form && !form->listKeys.contains(a.command)) return false;
  if (a.tick != 0 && fd::intSetting("FileListCheckBoxes") == 1) {
    const QModelIndex current = ListView1->currentIndex();
    if (current.isValid()) listModel->setChecked(current.row(), a.tick > 0);
  }
  if (a.command == FdCommand::None) return false;
  if (a.command == FdCommand::Accept) {
    AcceptChoice();
    return true;
  }
  runCommand(a.command);
  if (a.command == FdCommand::AddTodaysFolder) ListView1->setFocus();
  return a.consumed;
}

void frmMyGetFile::sortBy(int column) {
  if (listing_ || listModel->rowCount() == 0) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("FileDialogSortColumn"), column);
  h.setValue(QStringLiteral("FileDialogSortDescending"), !h.value(QStringLiteral("FileDialogSortDescending"), false).toBool());
  RefreshFileList();
}

void frmMyGetFile::rememberSelectedRow() {
  const QModelIndex current = ListView1->currentIndex();
  rememberedItem_ = listModel->rowCount() > 0 && current.isValid() ? current.row() + 1 : 0;
}

void frmMyGetFile::RefreshFileList() {
  if (listing_) return;
  Host &h = Host::current();
  // The header shows the order the sort keys chose, as after a header click.
  sortListBy({h.value(QStringLiteral("FileDialogSortColumn"), 0).toInt(),
              h.value(QStringLiteral("FileDialogSortDescending"), false).toBool()});
  lastListedPath_.clear();
  ListFiles();
  ReselectListItem();
}

void frmMyGetFile::ReselectListItem() {
  if (rememberedItem_ > 0 && rememberedItem_ <= listModel->rowCount()) {
    const QModelIndex row = listModel->index(rememberedItem_ - 1, 0);
    ListView1->setCurrentIndex(row);
    ListView1->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListView1->scrollTo(row);
    // The text pane shows the row selected again, not the one the listing
    // left it on; a text the user chose to keep unsaved stays.
    const QString file = EnsureTrailingBackslash(txtFullPath->text()) + listModel->row(rememberedItem_ - 1).name;
    if (!paneAltered() && file != paneFile_) ShowCurrentTextFile();
  }
  ListView1->setFocus();
}

void frmMyGetFile::ChooseStampFormat() {
  if (listing_) return;
  Host &h = Host::current();
  const bool dayFirst = fd::intSetting("DayFirstDates", 1) == 1;
  const bool twentyFour = fd::intSetting("TwentyFourHourClock", 1) == 1;
  h.setValue(QStringLiteral("DateStampFormat"), dayFirst ? 1 : 0);
  h.setValue(QStringLiteral("TimeStampFormat"), twentyFour ? 1 : 0);
  frmSetType::showModal(this);
  const bool nowDayFirst = h.value(QStringLiteral("DateStampFormat")).toInt() == 1;
  const bool nowTwentyFour = h.value(QStringLiteral("TimeStampFormat")).toInt() == 1;
  fd::setSetting("DayFirstDates", nowDayFirst ? 1 : 0);
  fd::setSetting("TwentyFourHourClock", nowTwentyFour ? 1 : 0);
  // A program's form that shows four-digit years keeps them.
  const bool fullYear = listModel->dateFormat().contains(QLatin1String("yyyy"));
  listModel->setDateFormat(fullYear ? fullYearListDateFormat(nowDayFirst, nowTwentyFour)
                                    : listDateFormat(nowDayFirst, nowTwentyFour));
  RefreshFileList();
}

void frmMyGetFile::CyclePattern() {
  // The pattern applies at the next listing (Enter in the pattern box).
  txtSearchSpec->setCurrentText(cyclePattern(txtSearchSpec->currentText()));
}

void frmMyGetFile::FindInFileList() {
  Host::current().setValue(QStringLiteral("FindInListSource"), 99);
  const QModelIndex current = ListView1->currentIndex();
  const int found = vh::FindInFileList(listedNames(), current.isValid() ? current.row() : -1, this);
  if (found < 0) return;
  const QModelIndex row = listModel->index(found, 0);
  ListView1->setCurrentIndex(row);
  ListView1->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  ListView1->scrollTo(row);
  ListView1->setFocus();
}

}  // namespace vh
