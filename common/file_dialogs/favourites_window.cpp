#include "common/file_dialogs/favourites_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/favourites.h"
#include "common/file_dialogs/file_dialog_settings.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/flow_layout.h"

namespace vh {

namespace {
constexpr int kFavouritesDefaultWidth = 9000, kFavouritesDefaultHeight = 6000;  // twips
constexpr int kFavouritesListerFormWidth = 13200;
}  // namespace

frmFavouriteLocations::frmFavouriteLocations(FavouritesOptions options, QWidget *parent)
    : QDialog(parent), options_(std::move(options)) {
  if (Host::current().value(QStringLiteral("FavouritesListerForm")).toInt() == 1) options_.listerForm = true;
  if (Host::current().value(QStringLiteral("FavouritesExplorerInPopups")).toInt() == 1) options_.explorerInPopups = true;
  if (Host::current().value(QStringLiteral("FavouritesAtSavedPlace")).toInt() == 1) options_.opensAtSavedPlace = true;
  setObjectName(QStringLiteral("frmFavouriteLocations"));
  setSizeGripEnabled(true);
  auto *layout = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  auto item = [this](QMenu *menu, const char *name, const char *caption, const QKeySequence &keys,
                     std::function<void()> run) {
    QAction *a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (!keys.isEmpty()) a->setShortcut(keys);
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  using K = QKeySequence;
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  item(file, "mnuLoadFile", "&Open list", K(Qt::CTRL | Qt::Key_O), [this] { OpenList(); });
  item(file, "mnuSaveList", "&Save list", K(Qt::CTRL | Qt::Key_S), [this] { SaveList(); });
  item(file, "mnuFileInfo", "&Info", K(Qt::CTRL | Qt::Key_I), [this] { InfoOnList(); });
  file->addSeparator();
  item(file, "mnuExit", "&Close", K(Qt::CTRL | Qt::Key_T), [this] { done(QDialog::Rejected); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("mnuEdit"));
  item(edit, "mnuAddCurrentFolder", "&Add current folder", K(Qt::Key_F8), [this] { AddCurrentFolder(); });
  item(edit, "mnuEnterFolder", "&Enter folder", K(Qt::SHIFT | Qt::Key_F8), [this] { EnterFolder(); });
  item(edit, "mnuGotoFolder", "&Goto folder", K(Qt::CTRL | Qt::Key_G), [this] { GotoFolder(); });
  item(edit, "mnuDirLister", "&Listing for folder", K(Qt::CTRL | Qt::Key_F5), [this] { ListingForFolder(); });
  item(edit, "mnuRemoveFolderFromList", "&Remove entry", K(Qt::SHIFT | Qt::Key_Delete), [this] { RemoveEntry(); });
  edit->addSeparator();
  item(edit, "mnuFind", "&Find entry in list", K(Qt::CTRL | Qt::Key_F), [this] { txtFindThisString->setFocus(); });
  item(edit, "mnuSeparator", "&New entry", K(Qt::CTRL | Qt::Key_N), [this] { NewEntry(); });
  // "Text &editor" carries Ctrl+E as well; the key edits the entry.
  item(edit, "mnuEditEntry", "&Edit entry", K(Qt::CTRL | Qt::Key_E), [this] { EditEntry(); });
  // The find-files program's menus have no font item and one Small
  // Explorer (Ctrl+Shift+F1).
  if (!options_.findFilesForm) {
    edit->addSeparator();
    item(edit, "mnuFontForList", "F&ont for list", {}, [this] { FontForList(); });
  }
  QMenu *listing = menuBar->addMenu(QStringLiteral("&Listing"));
  listing->setObjectName(QStringLiteral("mnuListing"));
  item(listing, "mnuViewFile", "&View/edit file", K(Qt::Key_F12), [this] { ViewFile(); });
  item(listing, "mnuOpenFileWith", "&Open file with...", K(Qt::ALT | Qt::Key_Backspace), [this] { OpenFileWith(); });
  item(listing, "mnuListFileInfo", "&Info on file", K(Qt::CTRL | Qt::Key_F12), [this] { InfoOnFile(); });
  QMenu *misc = menuBar->addMenu(QStringLiteral("&Miscellaneous"));
  misc->setObjectName(QStringLiteral("mnuMisc"));
  item(misc, "mnuScratchpad", "Text &editor", {}, [this] { TextEditor(); });
  item(misc, "mnuBrowser", "&Browser", K(Qt::CTRL | Qt::Key_B), [this] { Browser(); });
  item(misc, "mnuSmallExplorer", "&Small Explorer", K(Qt::CTRL | Qt::SHIFT | Qt::Key_F1), [this] { SmallExplorer(); });
  misc->addSeparator();
  item(misc, "mnuYourProgram", "&Your program", K(Qt::Key_F9), [] { Host::current().showYourProgram(); });
  if (!options_.findFilesForm)
    item(misc, "mnuScanner", "&Small Explorer", K(Qt::CTRL | Qt::Key_F1), [this] { SmallExplorer(); });
  item(misc, "mnuExplorer", "E&xplorer", K(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), [this] { Explorer(); });
  ApplyMenuFont(menuBar);

  auto *bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("Picture1"));
  auto *flow = new FlowLayout(bar);
  auto button = [&](const char *name, const char *tip, QStyle::StandardPixmap picture, std::function<void()> run) {
    auto *b = new QPushButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromLatin1(tip));
    b->setIcon(style()->standardIcon(picture));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    flow->addWidget(b);
    connect(b, &QPushButton::clicked, this, std::move(run));
    return b;
  };
  cmdLoadFile = button("cmdLoadFile", "Open list from disk", QStyle::SP_DialogOpenButton, [this] { OpenList(); });
  cmdSaveList = button("cmdSaveList", "Save list to disk", QStyle::SP_DialogSaveButton, [this] { SaveList(); });
  cmdInfo = button("cmdInfo", "Information on current list file", QStyle::SP_FileDialogInfoView, [this] { InfoOnList(); });
  cmdExit = button("cmdExit", "Close this window", QStyle::SP_DialogCloseButton, [this] { done(QDialog::Rejected); });
  cmdAddFolder = button("cmdAddFolder", "Add current folder to list", QStyle::SP_FileDialogNewFolder,
                        [this] { AddCurrentFolder(); });
  cmdEnterFolder = button("cmdEnterFolder", "Enter folder into list", QStyle::SP_DirOpenIcon, [this] { EnterFolder(); });
  cmdGotoFolder = button("cmdGotoFolder", "Goto currently highlighted folder in list", QStyle::SP_DialogYesButton,
                         [this] { GotoFolder(); });
  cmdDirLister = button("cmdDirLister", "Show listing for current folder", QStyle::SP_FileDialogListView,
                        [this] { ListingForFolder(); });
  cmdRemoveEntry = button("cmdRemoveEntry", "Remove folder from list", QStyle::SP_TrashIcon, [this] { RemoveEntry(); });
  cmdFind = button("cmdFind", "Find string in list", QStyle::SP_FileDialogContentsView, [this] { FindEntry(); });
  cmdNewEntry = button("cmdNewEntry", "New entry", QStyle::SP_FileIcon, [this] { NewEntry(); });
  cmdEditEntry = button("cmdEditEntry", "Edit entry", QStyle::SP_FileDialogDetailedView, [this] { EditEntry(); });
  cmdScratchpad = button("cmdScratchpad", "Scratchpad", QStyle::SP_FileLinkIcon, [this] { TextEditor(); });
  cmdBrowser = button("cmdBrowser", "Load browser", QStyle::SP_BrowserReload, [this] { Browser(); });
  cmdSmallExplorer = button("cmdSmallExplorer", "Small Explorer", QStyle::SP_DirLinkIcon, [this] { SmallExplorer(); });
  cmdScanner = button("cmdScanner", "Small Explorer", QStyle::SP_DirIcon, [this] { SmallExplorer(); });
  cmdExplorer = button("cmdExplorer", "Windows Explorer", QStyle::SP_DirHomeIcon, [this] { Explorer(); });
  cmdCentreOnScreen = button("cmdCentreOnScreen", "Centre window on screen", QStyle::SP_TitleBarNormalButton,
                             [this] { CentreOnScreen(); });
  Image2 = button("Image2", "Move item up one in list (keystroke: Ctrl-U)", QStyle::SP_ArrowUp, [this] { MoveEntryUp(); });
  Image1 = button("Image1", "Move item down one in list (keystroke: Ctrl-D)", QStyle::SP_ArrowDown,
                  [this] { MoveEntryDown(); });
  layout->addWidget(bar);
  txtFindThisString = objectNamed(new QLineEdit(this), "txtFindThisString");
  txtFindThisString->setPlaceholderText(QStringLiteral("Find entry in list"));
  txtFindThisString->installEventFilter(this);
  layout->addWidget(txtFindThisString);

  imgSplitV = objectNamed(new QSplitter(Qt::Horizontal, this), "imgSplitV");
  imgSplitV->setChildrenCollapsible(false);
  List1 = objectNamed(new QListWidget(imgSplitV), "List1");
  List2 = objectNamed(new QListWidget(imgSplitV), "List2");
  for (QListWidget *l : {List1, List2}) {
    l->installEventFilter(this);
    l->setContextMenuPolicy(Qt::CustomContextMenu);
  }
  layout->addWidget(imgSplitV, 1);
  connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { GotoFolder(); });
  connect(List2, &QListWidget::itemDoubleClicked, this, [this] { ViewFile(); });
  connect(imgSplitV, &QSplitter::splitterMoved, this,
          [](int pos) { fd::setSetting("Favourites.Splitter", pos); });

  mnuPopup = new QMenu(this);
  mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
  struct {
    const char *caption;
    std::function<void()> run;
  } popup[] = {{"&Goto folder", [this] { GotoFolder(); }},
               {"&Add current folder", [this] { AddCurrentFolder(); }},
               {"-", nullptr},
               {"&Find entry in list", [this] { FindEntry(); }},
               {"&New entry", [this] { NewEntry(); }},
               {"&Edit entry", [this] { EditEntry(); }},
               {"&Remove entry", [this] { RemoveEntry(); }},
               {"-", nullptr},
               {"&Listing for folder", [this] { ListingForFolder(); }},
               {"&Small explorer", [this] { SmallExplorer(); }},
               {"&Small Explorer", [this] { SmallExplorer(); }}};
  for (auto &p : popup) {
    if (options_.explorerInPopups && QLatin1String(p.caption) == QLatin1String("&Small Explorer")) {
      p.caption = "E&xplorer";
      p.run = [this] { Explorer(); };
    }
    if (!p.run) {
      mnuPopup->addSeparator();
      continue;
    }
    connect(mnuPopup->addAction(QString::fromLatin1(p.caption)), &QAction::triggered, this, p.run);
  }
  mnuPopup2 = new QMenu(this);
  mnuPopup2->setObjectName(QStringLiteral("mnuPopup2"));
  struct {
    const char *caption;
    std::function<void()> run;
  } popup2[] = {{"View/edit file", [this] { ViewFile(); }},
                {"Open file with...", [this] { OpenFileWith(); }},
                {"Info on file", [this] { InfoOnFile(); }},
                {"-", nullptr},
                {"&Listing for folder", [this] { ListingForFolder(); }},
                {"&Small explorer", [this] { SmallExplorer(); }},
                {"&Small Explorer", [this] { SmallExplorer(); }}};
  for (auto &p : popup2) {
    if (options_.explorerInPopups && QLatin1String(p.caption) == QLatin1String("&Small Explorer")) {
      p.caption = "E&xplorer";
      p.run = [this] { Explorer(); };
    }
    if (!p.run) {
      mnuPopup2->addSeparator();
      continue;
    }
    connect(mnuPopup2->addAction(QString::fromLatin1(p.caption)), &QAction::triggered, this, p.run);
  }
  connect(List1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { mnuPopup->popup(List1->mapToGlobal(at)); });
  connect(List2, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { mnuPopup2->popup(List2->mapToGlobal(at)); });

  // The list font of the settings.
  const QString fontName = fd::textSetting("Favourites.FontName");
  if (!fontName.isEmpty()) {
    QFont f(fontName);
    if (const int size = fd::intSetting("Favourites.FontSize"); size > 0) f.setPointSize(size);
    List1->setFont(f);
  }

  // The window opens at the lower right corner of the work area, at its
  // saved size (the saved left and top are not used).
  int w = fd::intSetting("Favourites.Width"), h = fd::intSetting("Favourites.Height");
  // The lister's form is wide enough for its ten menu commands.
  if (w <= 0) w = options_.listerForm ? kFavouritesListerFormWidth : kFavouritesDefaultWidth;
  if (h <= 0) h = kFavouritesDefaultHeight;
  TwipsRect place{0, 0, w, h};
  // The lister's form and the browser's open where they were left.
  if (options_.opensAtSavedPlace || options_.listerForm) {
    place.left = fd::intSetting("Favourites.Left");
    place.top = fd::intSetting("Favourites.Top");
  } else if (const std::optional<TwipsRect> area = workAreaOf(this, Host::current().mainWindow())) {
    place.left = area->left + area->width - w;
    place.top = area->top + area->height - h;
  }
  restoreWindowPlacement(this, place, Host::current().mainWindow());
  setMinimumSize(360, 260);
  if (options_.listerForm) setUpListerForm();
  if (options_.findFilesForm) setUpFindFilesForm();

  ReadFavouritesFile();
  // A held folder goes in at the first line, where reading left the
  // selection; the line the user left stays the one selected.
  if (options_.addPathBoxAtOpen && !options_.pathBox.isEmpty()) AddCurrentFolder();
  const int saved = fd::intSetting("Favourites.Selected", -1);
  if (saved >= 0 && saved < list_.size()) List1->setCurrentRow(saved);
  ShowItemCount();
  ApplyWindowStyle(this);
}

void frmFavouriteLocations::setUpListerForm() {
  // The file dialog's menus go with their items and keys.
  menuBar->clear();
  for (QMenu *m : menuBar->findChildren<QMenu *>(Qt::FindDirectChildrenOnly)) delete m;
  const struct {
    const char *name, *caption;
    std::function<void()> run;
  } items[] = {{"mnuExit", "&Close", [this] { done(QDialog::Rejected); }},
               {"mnuExplorer", "E&xplorer", [this] { Explorer(); }},
               {"mnuLoadFile", "&Load list", [this] { OpenList(); }},
               {"mnuSaveList", "&Save list", [this] { SaveList(); }},
               {"mnuFileInfo", "&Info", [this] { InfoOnList(); }},
               {"mnuRemoveFolderFromList", "&Remove folder", [this] { RemoveEntry(); }},
               {"mnuSeparator", "&New entry", [this] { NewEntry(); }},
               {"mnuAddCurrentFolder", "&Add current folder", [this] { AddCurrentFolder(); }},
               {"mnuFind", "&Find string", [this] { txtFindThisString->setFocus(); }},
               {"mnuGotoFolder", "&Goto folder", [this] { GotoFolder(); }}};
  for (const auto &i : items) {
    QAction *a = menuBar->addAction(QString::fromLatin1(i.caption));
    a->setObjectName(QString::fromLatin1(i.name));
    connect(a, &QAction::triggered, this, i.run);
  }
  ApplyMenuFont(menuBar);
  for (QPushButton *b : {cmdEnterFolder, cmdDirLister, cmdEditEntry, cmdScratchpad, cmdBrowser, cmdSmallExplorer,
                         cmdScanner, cmdCentreOnScreen})
    b->hide();
  cmdLoadFile->setToolTip(QStringLiteral("Load list from disk"));
  Image1->setToolTip(QStringLiteral("Move item down one in list (keystroke: Ctrl-Down)"));
  Image2->setToolTip(QStringLiteral("Move item up one in list (keystroke: Ctrl-Up)"));
  List2->hide();
  for (QListWidget *l : {List1, List2}) l->setContextMenuPolicy(Qt::DefaultContextMenu);
  // The lister's background colour (none set: 0 or -1).
  if (const long long back = fd::setting("Picker.BackColour").toLongLong(); back > 0) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colourFromValue(long(back)));
    setPalette(p);
    setAutoFillBackground(true);
  }
  ShowItemCount();
}

void frmFavouriteLocations::setUpFindFilesForm() {
  auto action = [this](const char *name) { return menuBar->findChild<QAction *>(QString::fromLatin1(name)); };
  if (QAction *a = action("mnuLoadFile")) a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  if (QAction *a = action("mnuScratchpad")) a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
  if (QAction *a = action("mnuAddCurrentFolder")) a->setText(QStringLiteral("&Add folder of current find"));
  cmdAddFolder->setToolTip(QStringLiteral("Add folder of current find on main level to favourites"));
  // The splitter may come as close as 40 pixels to either edge.
  for (QListWidget *l : {List1, List2}) l->setMinimumWidth(30);
  for (QAction *a : mnuPopup->actions())
    if (a->text() == QLatin1String("&Add current folder")) a->setText(QStringLiteral("&Add folder of current find"));
}

void frmFavouriteLocations::showModal(const FavouritesOptions &options, QWidget *parent) {
  frmFavouriteLocations w(options, parent);
  runModal(w);
}

void frmFavouriteLocations::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!firstLayout_) return;
  const int splitter = fd::intSetting("Favourites.Splitter");
  const int width = imgSplitV->width();
  const int left = splitter > 0 ? qBound(40, splitter, std::max(40, width - 40)) : width / 2;
  imgSplitV->setSizes({left, std::max(1, width - left)});
  firstLayout_ = false;
  List1_Click();
  List1->setFocus();
}

void frmFavouriteLocations::refreshRows() {
  const int keep = List1->currentRow();
  const QSignalBlocker quiet(List1);
  List1->clear();
  List1->addItems(list_.entries());
  if (keep >= 0 && keep < List1->count()) List1->setCurrentRow(keep);
  // The line at the kept row may be another one now (inserted, removed,
  // edited): the file pane shows its files, not the files of the line
  // that stood there.
  List1_Click();
}

int frmFavouriteLocations::selectedIndex() const { return List1->currentRow(); }

void frmFavouriteLocations::selectIndex(int index) {
  if (index >= 0 && index < List1->count()) List1->setCurrentRow(index);
}

QString frmFavouriteLocations::selectedLine() const {
  const int i = List1->currentRow();
  return i >= 0 && i < list_.size() ? list_.at(i) : QString();
}

QString frmFavouriteLocations::selectedFilePath() const {
  const QListWidgetItem *name = List2->currentItem();
  if (!name || selectedLine().isEmpty()) return QString();
  return EnsureTrailingBackslash(nativeListPath(selectedLine())) + name->text();
}

void frmFavouriteLocations::ReadFavouritesFile() {
  const QString setting = fd::textSetting("Favourites.ListFile");
  const QString path = favouritesFilePath(setting, programFolder());
  const FavouritesRead read = readFavouritesFile(path);
  listFile_ = path;
  listUnread_ = read.status == ListFileStatus::ReadError;
  if (listUnread_) {
    msgBox(unreadListFileText(path, read.error), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (read.status != ListFileStatus::Ok) return;
  list_ = read.list;
  refreshRows();
  ShowItemCount();
  if (List1->count() > 0) List1->setCurrentRow(0);
}

bool frmFavouriteLocations::writeChangedList(QString *error) {
  if (!list_.changed()) return true;
  // A list whose file could not be read is never written over: its edits
  // go under another name ("Save list").
  if (listUnread_) {
    *error = QStringLiteral("The list file could not be read, so it is left as it is. \"Save list\" writes the list "
                            "under another name.");
    return false;
  }
  if (!writeFavouritesFile(listFile_, list_, error)) return false;
  list_.setChanged(false);
  return true;
}

bool frmFavouriteLocations::WriteFavouritesFile() {
  QString error;
  if (writeChangedList(&error)) return true;
  ReportSaveDeleteFailure(listFile_, false, error);
  return false;
}

bool frmFavouriteLocations::ReturnChosenFolder(const QString &line) {
  if (!isFavouriteItem(line)) return false;
  // The find-files program's lists mark their headings with an em dash.
  if (options_.findFilesForm && isQuietEntry(line)) return false;
  if (!TakeFavouriteFolder(line)) return false;
  Host &h = Host::current();
  h.TargetFolder = h.value(QStringLiteral("ChosenFavouriteFolder")).toString();
  done(QDialog::Accepted);
  return true;
}

void frmFavouriteLocations::ShowItemCount() {
  if (options_.listerForm || options_.countCaption) {
    setWindowTitle(QStringLiteral("Favourite locations; items in list: ") +
                   QString::number(favouritesItemCount(list_.entries())));
    return;
  }
  // The caption names the list file in use, also the program folder's one
  // when the settings name none.
  setWindowTitle(favouritesTitle(listFile_, favouritesItemCount(list_.entries())));
}

void frmFavouriteLocations::MoveEntryUp() {
  const int i = List1->currentRow();
  if (i <= 0) return;
  list_.swap(i, i - 1);
  refreshRows();
  QCoreApplication::processEvents();
  List1->setCurrentRow(i - 1);
}

void frmFavouriteLocations::MoveEntryDown() {
  const int i = List1->currentRow();
  if (i < 0 || i >= list_.size() - 1) return;
  list_.swap(i, i + 1);
  refreshRows();
  QCoreApplication::processEvents();
  List1->setCurrentRow(i + 1);
}

void frmFavouriteLocations::InsertFolderAtSelection(const QString &path) {
  const int s = List1->currentRow() < 0 ? list_.size() : List1->currentRow();
  list_.insert(s, path);
  refreshRows();
  List1->setCurrentRow(s);
  ShowItemCount();
}

void frmFavouriteLocations::OpenList() {
  const std::optional<QString> chosen =
      askListFileName(false, QStringLiteral("Get list of favourite locations"), fd::textSetting("Favourites.ListFile"));
  if (!chosen) return;
  // The list in hand goes to its own file first.
  if (!WriteFavouritesFile()) return;
  fd::setSetting("Favourites.ListFile", *chosen);
  list_ = FavouritesList();
  {
    const QSignalBlocker quiet(List1);
    List1->clear();
  }
  List2->clear();
  ReadFavouritesFile();
}

void frmFavouriteLocations::SaveList() {
  const std::optional<QString> chosen =
      askListFileName(true, QStringLiteral("Save list of favourite locations"), fd::textSetting("Favourites.ListFile"));
  if (!chosen) return;
  QString error;
  if (!writeFavouritesFile(*chosen, list_, &error)) {
    ReportSaveDeleteFailure(*chosen, false, error);
    return;
  }
  fd::setSetting("Favourites.ListFile", *chosen);
  listFile_ = *chosen;
  listUnread_ = false;
  list_.setChanged(false);
  ShowItemCount();
}

void frmFavouriteLocations::InfoOnList() {
  if (!options_.listerForm || options_.infoOfListInUse) {
    ShowFileInformationTexts(listFileInfoTexts(listFile_, QDateTime::currentDateTime()), this);
    return;
  }
  // The lister's form tells of the file its setting names: of none while
  // the default list is in use, and what cannot be read stays empty.
  const QString named = fd::textSetting("Favourites.ListFile");
  QStringList texts = listFileInfoTexts(named, QDateTime::currentDateTime());
  if (!QFileInfo(nativeListPath(named)).isFile()) texts[1].clear();
  const qsizetype cut = std::max(named.lastIndexOf(QLatin1Char('\\')), named.lastIndexOf(QLatin1Char('/')));
  texts[3] = named.left(cut + 1);
  ShowFileInformationTexts(texts, this);
}

// A folder whose name the list file would read as a comment or as two
// lines is not taken.
static bool refusedAsEntry(const QString &folder) {
  const QString problem = listEntryProblem(folder);
  if (problem.isEmpty()) return false;
  msgBox(problem, mb::OkOnly | mb::Exclamation);
  return true;
}

void frmFavouriteLocations::AddFolderOfCurrentFind() {
  const FavouritesOptions::Find find = options_.currentFind ? options_.currentFind() : FavouritesOptions::Find{};
  if (find.folder.isEmpty()) {
    QApplication::beep();
    return;
  }
  if (list_.entries().contains(find.folder)) {
    msgBox(folderListedText(find.folder), mb::OkOnly | mb::Exclamation);
    return;
  }
  const QString question =
      joinLines({QStringLiteral("Add this folder with the following file to favourites:"), QString(),
                 QStringLiteral("Folder:\t") + find.folder, QStringLiteral("File: \t") + find.name});
  if (msgBox(question, mb::YesNo | mb::Question) != mb::Yes) return;
  if (refusedAsEntry(find.folder)) return;
  InsertFolderAtSelection(find.folder);
}

void frmFavouriteLocations::AddCurrentFolder() {
  if (options_.findFilesForm) {
    AddFolderOfCurrentFind();
    return;
  }
  const QString folder = options_.pathBox;
  if (refusedAsEntry(folder)) return;
  if (list_.entries().contains(folder)) {
    // The lister's form says it in a plain box.
    msgBox(folderListedText(folder), mb::OkOnly | (options_.listerForm ? mb::NoIcon : mb::Exclamation));
    return;
  }
  InsertFolderAtSelection(folder);
}

void frmFavouriteLocations::EnterFolder() {
  const QString folder = BrowseForFolderPath(QStringLiteral("Select a folder to enter into list"));
  if (folder.isEmpty() || refusedAsEntry(folder)) return;
  list_.append(folder);
  refreshRows();
  List1->setCurrentRow(list_.size() - 1);
  ShowItemCount();
}

void frmFavouriteLocations::GotoFolder() {
  if (List1->currentRow() < 0) return;
  const QString line = selectedLine();
  // The directory lister's list stays open on a line that names no folder
  // or one that cannot be found: the user goes on with another line.
  if (!ReturnChosenFolder(line) && !options_.listerForm) done(QDialog::Rejected);
}

void frmFavouriteLocations::ListingForFolder() {
  const QString line = selectedLine();
  if (!isFavouriteItem(line)) return;
  FileDialogRequest r;
  r.kind = FileDialogRequest::Open;
  r.initialFolder = nativeListPath(line);
  r.filters = dialogFilters(QStringLiteral("All files (*.*)|*.*"));
  // What the user picks there is only looked at.
  RunFileDialog(r);
}

void frmFavouriteLocations::RemoveEntry() {
  const int i = List1->currentRow();
  if (i < 0 || i >= list_.size()) return;
  const QString line = list_.at(i);
  if (!isQuietEntry(line) && msgBox(removeEntryQuestion(line), mb::YesNo | mb::Question) != mb::Yes) return;
  list_.remove(i);
  refreshRows();
  ShowItemCount();
  List1->setFocus();
  QCoreApplication::processEvents();
  if (list_.size() > 0) List1->setCurrentRow(std::min(i, list_.size() - 1));
}

void frmFavouriteLocations::FindEntry() {
  const QString text = txtFindThisString->text();
  const int found = findFavouriteEntry(list_.entries(), text);
  if (found < 0) {
    msgBox(noFurtherFindText(text), mb::OkOnly | mb::Information);
    return;
  }
  List1->setCurrentRow(found);
  List1->setFocus();
}

void frmFavouriteLocations::NewEntry() {
  if (list_.size() == 0) {
    list_.append(QString());
    refreshRows();
    List1->setCurrentRow(-1);
    ShowItemCount();
    return;
  }
  InsertFolderAtSelection(QString());
}

void frmFavouriteLocations::EditEntry() {
  const int i = List1->currentRow();
  if (i < 0 || i >= list_.size()) return;
  const QString old = list_.at(i);
  // The item editor ("Edit item content") where the program carries it,
  // the old text beside the new one; else the input box.
  Host &host = Host::current();
  host.setValue(QStringLiteral("EditItemText"), old);
  host.setValue(QStringLiteral("EditItemOld"), old);
  host.setValue(QStringLiteral("EditItemAccepted"), 0);
  std::optional<QString> edited;
  if (host.showSharedWindow(QStringLiteral("ItemEditor"))) {
    if (host.value(QStringLiteral("EditItemAccepted")).toInt() == 1)
      edited = host.value(QStringLiteral("EditItemText")).toString();
  } else {
    InputRequest request;
    request.title = QStringLiteral("Edit entry");
    request.prompt = QStringLiteral("Old text:  ") + old;
    request.defaultText = old;
    edited = inputBox(request, this);
  }
  if (!edited) return;
  if (const QString problem = listEntryProblem(*edited); !problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation);
    return;
  }
  list_.setEntry(i, *edited);
  refreshRows();
  List1->setCurrentRow(i);
  ShowItemCount();
}

void frmFavouriteLocations::FontForList() {
  const std::optional<QFont> chosen = ChooseFont(this, List1->font());
  if (!chosen || chosen->family().isEmpty()) return;
  fd::setSetting("Favourites.FontName", chosen->family());
  fd::setSetting("Favourites.FontSize", qRound(chosen->pointSizeF()));
  List1->setFont(*chosen);
}

void frmFavouriteLocations::ViewFile() {
  const QString path = selectedFilePath();
  if (path.isEmpty()) return;
  Host::current().SelectedFileName = path;
  if (options_.openFile)
    options_.openFile(path);
  else
    OpenByExtension(path, 1);
}

void frmFavouriteLocations::OpenFileWith() {
  const QString path = selectedFilePath();
  if (!path.isEmpty()) OpenFileWithChosenProgram(path);
}

void frmFavouriteLocations::InfoOnFile() {
  const QString path = selectedFilePath();
  if (!path.isEmpty()) ShowFileInformation(path, this);
}

void frmFavouriteLocations::TextEditor() { RunTextEditor(listFile_); }

void frmFavouriteLocations::Browser() { RunSuiteProgram(fd::textSetting("BrowserProgram")); }

void frmFavouriteLocations::SmallExplorer() {
  const QString line = selectedLine();
  Host::current().runSmallExplorer(isFavouriteItem(line) ? nativeListPath(line) : QString());
}

void frmFavouriteLocations::Explorer() {
  if (options_.explorerOnCurrentFolder) {
    ExploreFolder(QDir::currentPath(), this);
    return;
  }
  const QString line = selectedLine();
  ExploreFolder(isFavouriteItem(line) ? nativeListPath(line) : QString(), this);
}

void frmFavouriteLocations::CentreOnScreen() {
  if (isMaximized()) setWindowState(windowState() & ~Qt::WindowMaximized);
  const QWidget *over = options_.dialog ? options_.dialog.data() : parentWidget();
  if (!over) {
    CentreFormOnScreen(this, nullptr);
    return;
  }
  const QRect d = over->frameGeometry();
  const QSize size(d.width() * 19 / 20, d.height() * 19 / 20);
  resize(size);
  move(d.left() + (d.width() - size.width()) / 2, d.top() + (d.height() - size.height()) / 2);
}

void frmFavouriteLocations::List1_Click() {
  if (firstLayout_) return;
  List2->clear();
  const QString line = selectedLine();
  if (line.trimmed().isEmpty()) return;
  const QString folder = nativeListPath(line);
  if (!QFileInfo(folder).isDir()) return;
  List2->addItems(QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
  if (List2->count() > 0) List2->setCurrentRow(0);
}

bool frmFavouriteLocations::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
  auto is = [&k](int key, int mods) { return k.key == key && k.shift == mods; };
  constexpr int kShiftKey = shift::Shift, kCtrlKey = shift::Ctrl, kAltKey = shift::Alt;
  if (watched == txtFindThisString && is(vk::Enter, 0)) {
    FindEntry();
    return true;
  }
  if (watched == List2 && (is(vk::Enter, 0) || is(vk::Space, 0))) {
    ViewFile();
    return true;
  }
  if (watched != List1) return QDialog::eventFilter(watched, event);
  QWidget *dialog = options_.dialog ? options_.dialog.data() : Host::current().mainWindow();
  // The lister's form takes Insert, Delete and Esc with any shift state.
  if (options_.listerForm && (k.key == vk::Insert || k.key == vk::Delete || k.key == vk::Escape)) {
    if (k.key == vk::Insert) AddCurrentFolder();
    else if (k.key == vk::Delete) RemoveEntry();
    else done(QDialog::Rejected);
    return true;
  }
  if (k.key == vk::Enter) {
    // Enter leaves the list also with no line selected (an empty list);
    // the menu's Goto folder then does nothing.
    if (List1->currentRow() < 0 && !options_.listerForm)
      done(QDialog::Rejected);
    else
      GotoFolder();
  } else if (is(vk::Escape, 0)) done(QDialog::Rejected);
  else if (is(vk::Insert, 0) || (is('A', kAltKey) && !options_.listerForm)) AddCurrentFolder();
  else if (is(vk::Delete, 0)) RemoveEntry();
  else if (is(vk::F2, 0) && !options_.listerForm) EditEntry();
  else if (is('U', kCtrlKey)) MoveEntryUp();
  else if (is('D', kCtrlKey)) MoveEntryDown();
  else if (is('B', kAltKey) && !options_.listerForm) Browser();
  else if (is('L', kCtrlKey) && options_.findFilesForm) OpenList();
  else if (is('L', kCtrlKey) || is('L', kCtrlKey + kAltKey)) DockFormLeftOfMain(dialog, this, 1);
  else if (is('L', kCtrlKey + kShiftKey)) DockFormLeftOfMain(dialog, this, 0);
  else if (is('R', kCtrlKey) || is('R', kCtrlKey + kAltKey)) DockFormRightOfMain(dialog, this, 1);
  else if (is('R', kCtrlKey + kShiftKey)) DockFormRightOfMain(dialog, this, 0);
  else if (is(vk::F2, kCtrlKey + kShiftKey)) CentreFormOnMain(this, 0);
  else return QDialog::eventFilter(watched, event);
  return true;
}

void frmFavouriteLocations::done(int result) {
  if (!closed_) {
    // Edits that cannot be written are not dropped unasked.
    if (QString error; !writeChangedList(&error) && !closeWithoutSavingList(listFile_, error)) {
      // The window stays with the list as the user left it, to be
      // saved elsewhere; no folder is handed back meanwhile.
      Host::current().TargetFolder.clear();
      return;
    }
    closed_ = true;
    const TwipsRect place = placementOf(this);
    fd::setSetting("Favourites.Left", place.left);
    fd::setSetting("Favourites.Top", place.top);
    fd::setSetting("Favourites.Width", place.width);
    fd::setSetting("Favourites.Height", place.height);
    fd::setSetting("Favourites.Selected", List1->currentRow());
    if (options_.findFilesForm && !imgSplitV->sizes().isEmpty())
      fd::setSetting("Favourites.Splitter", imgSplitV->sizes().constFirst());
  }
  QDialog::done(result);
}

}  // namespace vh
