#include "dataset_maker/grower_window.h"

#include <QApplication>
#include <QScopeGuard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include "common/core/command_availability.h"
#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/saving_notice.h"
#include "common/core/window_placement.h"
#include "common/datasets/dataset.h"
#include "common/file_dialogs/edit_node_window.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/event_wait.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/text_windows/save_question.h"
#include "common/viewer_dialogs/open_with.h"
#include "dataset_maker/grower_dialogs.h"
#include "dataset_maker/grower_globals.h"
#include "dataset_maker/grower_picker.h"
#include "dataset_maker/grower_settings.h"
#include "dataset_maker/item_files.h"
#include "dataset_maker/item_windows.h"
#include "dataset_maker/viewer_windows.h"

namespace vh::grower {

namespace {

constexpr long kBarColour = 0x009D9493;
constexpr long kWhite = 0xFFFFFF;
// Larger datasets are not read: no corpus comes near it, and a file this
// big opened by mistake would only fill the memory.
constexpr qint64 kLargestDataset = 512LL * 1024 * 1024;

QString folderOf(const QString &path) {
  const qsizetype at = path.lastIndexOf(QLatin1Char('/'));
  return at <= 0 ? QStringLiteral("/") : path.left(at);
}

// The folder the items' files lie below for a home line: the dataset's own
// for "$", and for an empty line, which names no folder, as the corpus
// program finds them there too; else the line as a path.
QString baseFolderOfHome(const QString &homeLine, const QString &datasetPath) {
  const QString home = homeLine.trimmed();
  return home == QLatin1String("$") || home.isEmpty() ? folderOf(datasetPath) : nativeListPath(homeLine);
}

}  // namespace

void ItemListModel::setItems(QList<DatasetItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
}

int ItemListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(items_.size()); }
int ItemListModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 3; }

QVariant ItemListModel::data(const QModelIndex &index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= items_.size()) return {};
  const DatasetItem &i = items_[index.row()];
  return index.column() == 0 ? i.label : index.column() == 1 ? i.file1 : i.file2;
}

QVariant ItemListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char *names[] = {"Node label", "First file", "Second file"};
  return section >= 0 && section < 3 ? QString::fromLatin1(names[section]) : QVariant();
}

QStringList dockstripCaptions() {
  return {"New tree file", "Open tree file", "Info on tree",  "Save to disk",   "Save as ...",
          "View item",     "Add new item",   "Manage item",   "Preview tree",   "Test with VH",
          "Make file list", "Copy to text",  "Explorer",      "Desktop",        "Exit program"};
}

StoragePlace storagePlace(int frameWidth, bool storageShown) {
  StoragePlace p;
  const int margin = twipsToPixels(160);
  if (!storageShown) {
    p.listWidth = frameWidth - 2 * margin;
    return p;
  }
  p.storageWidth = frameWidth * 2 / 5;
  p.storageLeft = frameWidth - margin / 2 - p.storageWidth;
  p.listWidth = p.storageLeft - margin - margin / 2;
  return p;
}

int dockstripWidthTwips(int state) {
  if (state <= 0 || state > 7) return PixelsToTwips(146, 1);
  return 2000 + 150 * (state - 1);
}

frmGrower::frmGrower(QWidget *parent) : QMainWindow(parent), settings(GrowerSettingsLayout()) {
  setObjectName(QStringLiteral("frmGrower"));
  setWindowTitle(QStringLiteral("Varnholt Grower"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setMinimumSize(twipsToPixels(9000), twipsToPixels(7000));
  DatasetPath = programFolder() + QStringLiteral("/Untitled.vhx");
  BaseFolder = QDir::currentPath();
  auto *central = new QWidget(this);
  setCentralWidget(central);
  buildItemList();
  buildMenus();
  buildToolStrip();
  buildDockstrip();
  // The commands that act on the current item are greyed while there is
  // none, so they never do nothing without a word.
  availability_ = new CommandAvailability(this);
  availability_->require([this] { return currentRow() >= 0; },
                         {action(QStringLiteral("Shift item &up")), action(QStringLiteral("Shift item do&wn")),
                          action(QStringLiteral("Shift item to &right")), action(QStringLiteral("Shift item to &left")),
                          action(QStringLiteral("&Edit item label")), action(QStringLiteral("&Duplicate item")),
                          action(QStringLiteral("&Delete item")), action(QStringLiteral("&Copy entry / entries")),
                          action(QStringLiteral("&Move entry / entries")), action(QStringLiteral("Edit current item")),
                          action(QStringLiteral("Delete current item")), action(QStringLiteral("&File(s) for item")),
                          action(QStringLiteral("View &first file for item"))});
  // An item without a second file has nothing for the second viewer.
  availability_->require(
      [this] {
        const int row = currentRow();
        return row >= 0 && row < items().size() && !items()[row].file2.isEmpty() &&
               items()[row].file2 != QLatin1String(kNoSecondFile);
      },
      {action(QStringLiteral("View &second file for item")), picToolbar->findChild<QAction *>(QStringLiteral("cmdFile2"))});
  availability_->requireForWidgets([this] { return currentRow() >= 0; }, {Image1, Image2, Image3, Image4});
  availability_->watch(menuBar());
  availability_->watch(popupMenu);
  connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, availability_,
          &CommandAvailability::refresh);
  ToggleDockstripWidth(0);
  showCaption();
  ShowItemCounts();
}

frmGrower::~frmGrower() {
  if (Host::current().settingsStore() == &settings) Host::current().setSettingsStore(nullptr);
}

QAction *frmGrower::action(const QString &caption) const {
  for (QAction *a : findChildren<QAction *>())
    if (a->text() == caption || a->toolTip() == caption) return a;
  return nullptr;
}

void frmGrower::buildMenus() {
  struct Entry {
    QMenu *menu;
    const char *caption;
    QKeySequence keys;
    std::function<void()> run;
    bool separatorAfter = false;
  };
  mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
  mnuEdit = menuBar()->addMenu(QStringLiteral("&Edit"));
  mnuView = menuBar()->addMenu(QStringLiteral("&View/Info"));
  mnuMisc = menuBar()->addMenu(QStringLiteral("&Miscellaneous"));
  const QList<Entry> entries = {
      {mnuFile, "&Open dataset", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OpenDataset(); }},
      {mnuFile, "&New dataset", QKeySequence(Qt::CTRL | Qt::Key_N), [this] { NewDataset(); }, true},
      {mnuFile, "&Direct load files into grid", QKeySequence(Qt::Key_F8), [this] { DirectLoad(); }},
      {mnuFile, "Directory &lister", QKeySequence(Qt::CTRL | Qt::Key_F5), [this] { DirectoryLister(); }, true},
      {mnuFile, "&Save dataset", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveDataset(); }},
      {mnuFile, "Save dataset &as ...    ( F10 )", QKeySequence(Qt::Key_F10), [this] { SaveDatasetAs(); }, true},
      {mnuFile, "&Quit program", QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); }},
      {mnuEdit, "&Edit item label", QKeySequence(Qt::Key_F2), [this] { EditLabel(); }},
      {mnuEdit, "&File(s) for item", QKeySequence(Qt::Key_F5), [this] { CheckFiles(true); }, true},
      {mnuEdit, "&Copy entry / entries", QKeySequence(Qt::CTRL | Qt::Key_C), [this] { CopyToStorage(); }},
      {mnuEdit, "&Move entry / entries", QKeySequence(Qt::CTRL | Qt::Key_X), [this] { MoveToStorage(); }},
      {mnuEdit, "&View storage", QKeySequence(Qt::CTRL | Qt::Key_V), [this] { ViewStorage(); }, true},
      {mnuEdit, "Shift item &up", QKeySequence(Qt::CTRL | Qt::Key_U), [this] { MoveUp(); }},
      {mnuEdit, "Shift item do&wn", QKeySequence(Qt::CTRL | Qt::Key_D), [this] { MoveDown(); }, true},
      {mnuEdit, "Shift item to &right", QKeySequence(Qt::CTRL | Qt::Key_R), [this] { ShiftRight(); }},
      {mnuEdit, "Shift item to &left", QKeySequence(Qt::CTRL | Qt::Key_L), [this] { ShiftLeft(); }, true},
      {mnuEdit, "&Add new item", QKeySequence(Qt::CTRL | Qt::Key_A), [this] { InsertNewItem(1); }},
      {mnuEdit, "&Duplicate item", QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { InsertNewItem(9); }, true},
      {mnuEdit, "&Delete item", QKeySequence(Qt::SHIFT | Qt::Key_Delete), [this] { DeleteItem(); }},
      {mnuEdit, "&Confirm delete", QKeySequence(), [this] { ConfirmDeleteSetting(); }, true},
      {mnuEdit, "Edit &header", QKeySequence(Qt::Key_F6), [this] { EditHeader(); }},
      {mnuEdit, "&Comment", QKeySequence(Qt::CTRL | Qt::Key_F6), [this] { EditComment(); }},
      {mnuView, "&Preview tree", QKeySequence(Qt::Key_F9), [this] { ShowTreePreview(); }},
      {mnuView, "&Info on dataset", QKeySequence(Qt::CTRL | Qt::Key_I), [this] { InfoOnDataset(); }, true},
      {mnuView, "Toggle single/&multi select", QKeySequence(Qt::SHIFT | Qt::Key_F5), [this] { ToggleMultiSelect(); }},
      {mnuView, "Alter Dockstrip &width", QKeySequence(Qt::CTRL | Qt::Key_F7), [this] { ToggleDockstripWidth(1); },
       true},
      {mnuView, "&Open file with ...", QKeySequence(Qt::ALT | Qt::Key_Backspace), [this] { OpenFileWith(); }},
      {mnuView, "View &first file for item", QKeySequence(Qt::SHIFT | Qt::Key_F6), [this] { ViewItemFile(1); }},
      {mnuView, "View &second file for item", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), [this] { ViewItemFile(2); },
       true},
      {mnuView, "&Test with Varnholt", QKeySequence(Qt::Key_F12), [this] { TestWithVarnholt(); }},
      {mnuView, "File &list", QKeySequence(Qt::CTRL | Qt::Key_F12), [this] { FileList(); }},
      {mnuView, "&Copy tree to text", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12), [this] { TreeToText(); }},
      {mnuMisc, "&Help file", QKeySequence(Qt::Key_F1), [this] { ShowHelp(); }},
      {mnuMisc, "&Date and time", QKeySequence(Qt::SHIFT | Qt::Key_F11), [this] { ShowClock(); }},
      {mnuMisc, "E&xplorer", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), [this] { Explorer(); }},
  };
  for (const Entry &e : entries) {
    QAction *a = e.menu->addAction(QString::fromLatin1(e.caption));
    a->setShortcut(e.keys);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, e.run);
    if (e.separatorAfter) e.menu->addSeparator();
  }
  popupMenu = new QMenu(this);
  const QList<const char *> popup = {"&Preview tree", "View &first file for item", "View &second file for item", nullptr,
                                     "&Edit item label", "&File(s) for item", "&Copy entry / entries",
                                     "&Move entry / entries", "&View storage", nullptr, "Shift item &up",
                                     "Shift item do&wn", "Shift item to &right", "Shift item to &left", nullptr,
                                     "&Add new item", "&Duplicate item", "&Delete item"};
  for (const char *c : popup) {
    if (!c) {
      popupMenu->addSeparator();
      continue;
    }
    QAction *main = action(QString::fromLatin1(c));
    QAction *a = popupMenu->addAction(main->text());
    connect(a, &QAction::triggered, main, &QAction::trigger);
    // Greyed together with the menu's own entry.
    a->setEnabled(main->isEnabled());
    connect(main, &QAction::enabledChanged, a, &QAction::setEnabled);
  }
}

void frmGrower::buildToolStrip() {
  auto *bar = new QToolBar(QStringLiteral("picToolbar"), this);
  bar->setObjectName(QStringLiteral("picToolbar"));
  bar->setMovable(false);
  bar->setIconSize(QSize(24, 24));
  picToolbar = bar;
  addToolBar(Qt::TopToolBarArea, bar);
  struct Button {
    const char *tip;
    QStyle::StandardPixmap icon;
    std::function<void()> run;
    const char *name = nullptr;
  };
  const QList<Button> buttons = {
      {"Exit program", QStyle::SP_DialogCloseButton, [this] { close(); }},
      {"Show time & date", QStyle::SP_BrowserReload, [this] { ShowClock(); }},
      {"Help text", QStyle::SP_DialogHelpButton, [this] { ShowHelp(); }},
      {"Windows Explorer", QStyle::SP_DirOpenIcon, [this] { Explorer(); }},
      {"Load dataset", QStyle::SP_DialogOpenButton, [this] { OpenDataset(); }},
      {"Start new dataset", QStyle::SP_FileIcon, [this] { NewDataset(); }},
      {"Save dataset", QStyle::SP_DialogSaveButton, [this] { SaveDataset(); }},
      {"Save dataset as...", QStyle::SP_DriveFDIcon, [this] { SaveDatasetAs(); }},
      {"Information on dataset", QStyle::SP_MessageBoxInformation, [this] { InfoOnDataset(); }},
      {"Add new item", QStyle::SP_FileDialogNewFolder, [this] { InsertNewItem(1); }},
      {"Edit current item", QStyle::SP_FileDialogDetailedView, [this] { EditLabel(); }},
      {"Delete current item", QStyle::SP_TrashIcon, [this] { DeleteItem(); }},
      {"Specify file(s) for current item", QStyle::SP_FileLinkIcon, [this] { CheckFiles(true); }, "btnFilesForNode"},
      {"Open file with custom program", QStyle::SP_ComputerIcon, [this] { OpenFileWith(); }},
      {"View first file for current item", QStyle::SP_FileDialogContentsView, [this] { ViewItemFile(1); }},
      {"View second file for current item", QStyle::SP_FileDialogInfoView, [this] { ViewItemFile(2); }, "cmdFile2"},
      {"Show preview of tree", QStyle::SP_FileDialogListView, [this] { ShowTreePreview(); }},
      {"Test dataset with Varnholt", QStyle::SP_MediaPlay, [this] { TestWithVarnholt(); }},
      {"Make dataset from files", QStyle::SP_FileDialogStart,
       [this] {
         globals().ShowMakeDatasetHint = 1;
         OpenDataset();
         globals().ShowMakeDatasetHint = 0;
       },
       "cmdMakeDataset"},
      {"Direct load files into grid", QStyle::SP_ArrowDown, [this] { DirectLoad(); }},
  };
  for (const Button &b : buttons) {
    QAction *a = bar->addAction(style()->standardIcon(b.icon), QString::fromLatin1(b.tip));
    a->setToolTip(QString::fromLatin1(b.tip));
    if (b.name) a->setObjectName(QString::fromLatin1(b.name));
    connect(a, &QAction::triggered, this, b.run);
  }
  auto *spacer = new QWidget(bar);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  bar->addWidget(spacer);
  lblRunningCount = objectNamed(new QLabel(bar), "lblRunningCount");
  lblRunningCount->setFont(SizedFont(QStringLiteral("Calibri"), 11.25));
  lblRunningCount->setAlignment(Qt::AlignCenter);
  lblRunningCount->setMinimumWidth(240);
  bar->addWidget(lblRunningCount);
}

void frmGrower::buildDockstrip() {
  picDockstrip = objectNamed(new QWidget(centralWidget()), "picDockstrip");
  lblListBar = objectNamed(new QLabel(picDockstrip), "lblListBar");
  lblListBar->setAutoFillBackground(true);
  QPalette p = lblListBar->palette();
  p.setColor(QPalette::Window, colourFromValue(kBarColour));
  p.setColor(QPalette::WindowText, Qt::white);
  lblListBar->setPalette(p);
  lblListBar->setFixedHeight(twipsToPixels(240));
  iGrid1 = objectNamed(new Grid(picDockstrip), "iGrid1");
  Grid *g = iGrid1;
  g->BeginUpdate();
  g->Clear(true);
  static const QStyle::StandardPixmap icons[] = {
      QStyle::SP_FileIcon,          QStyle::SP_DialogOpenButton,     QStyle::SP_MessageBoxInformation,
      QStyle::SP_DialogSaveButton,  QStyle::SP_DriveFDIcon,          QStyle::SP_FileDialogContentsView,
      QStyle::SP_FileDialogNewFolder, QStyle::SP_FileLinkIcon,       QStyle::SP_FileDialogListView,
      QStyle::SP_MediaPlay,         QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogInfoView,
      QStyle::SP_DirOpenIcon,       QStyle::SP_DesktopIcon,          QStyle::SP_DialogCloseButton};
  QList<QIcon> images;
  for (QStyle::StandardPixmap i : icons) images << QIcon(style()->standardIcon(i).pixmap(32, 32));
  g->SetImageList(images);
  g->Header().setVisible(false);
  g->setGridLines(grid::LinesNone);
  g->setIconAboveText(true);
  g->setRowMode(true);
  g->setBackColor(kBarColour);
  g->setFont(QFont(QStringLiteral("Calibri"), 12));
  g->AddCol(QStringLiteral("cmd"), QString(), 146);
  g->setDefaultRowHeight(64);
  const QStringList captions = dockstripCaptions();
  for (int row = 1; row <= captions.size(); ++row) {
    g->AddRow();
    g->setCellValue(row, 1, captions[row - 1]);
    g->setCellIcon(row, 1, row);
    g->setCellForeColor(row, 1, kWhite);
  }
  g->EndUpdate();
  g->setCurRow(1);
  connect(g, &Grid::DblClick, this, [this](int row, int) { RunDockstripCommand(row); });
  connect(
      g, &Grid::KeyDown, this,
      [this](int &key, int &shift) {
        if ((key == vk::Enter || key == vk::Space) && shift == 0) {
          key = 0;
          RunDockstripCommand(iGrid1->CurRow());
        } else if ((key == 'S' && shift == (shift::Ctrl | shift::Alt)) || (key == 'X' && shift == shift::Alt)) {
          key = 0;
          ToggleListFocus();
        }
      },
      Qt::DirectConnection);
  InstallSideBarHover(g, kBarColour);
}

void frmGrower::buildItemList() {
  frameMain = objectNamed(new QGroupBox(centralWidget()), "frameMain");
  frameMain->setFont(SizedFont(QStringLiteral("Segoe UI"), 8.25));
  model = new ItemListModel(this);
  ListView1 = objectNamed(new QTreeView(frameMain), "ListView1");
  ListView1->setModel(model);
  ListView1->setRootIsDecorated(false);
  ListView1->setUniformRowHeights(true);
  ListView1->setAllColumnsShowFocus(true);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  ListView1->installEventFilter(this);
  connect(ListView1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { popupMenu->popup(ListView1->viewport()->mapToGlobal(at)); });
  connect(ListView1, &QTreeView::doubleClicked, this, [this] { CheckFiles(); });
  const auto picture = [&](QToolButton *&b, const char *name, QStyle::StandardPixmap icon, const char *tip,
                           std::function<void()> run) {
    b = objectNamed(new QToolButton(frameMain), name);
    b->setIcon(style()->standardIcon(icon));
    b->setToolTip(QString::fromLatin1(tip));
    b->setAutoRaise(true);
    connect(b, &QToolButton::clicked, this, run);
  };
  picture(Image1, "Image1", QStyle::SP_ArrowDown, "Move current item down in list", [this] { MoveDown(); });
  picture(Image2, "Image2", QStyle::SP_ArrowUp, "Move current item up in list", [this] { MoveUp(); });
  picture(Image3, "Image3", QStyle::SP_ArrowLeft, "Move node level to left for current item", [this] { ShiftLeft(); });
  picture(Image4, "Image4", QStyle::SP_ArrowRight, "Move node level to right for current item",
          [this] { ShiftRight(); });
  Label5 = objectNamed(new QLabel(QStringLiteral("( Shortcuts:  Ctrl-D, Ctrl-U ;  Ctrl-L. Ctrl-R )"), frameMain), "Label5");

  frameTempStuff = objectNamed(new QGroupBox(QStringLiteral("Storage"), frameMain), "frameTempStuff");
  ListView2 = objectNamed(new QTreeWidget(frameTempStuff), "ListView2");
  ListView2->setHeaderLabels({QStringLiteral("Node label"), QStringLiteral("First file"), QStringLiteral("Second file")});
  ListView2->setRootIsDecorated(false);
  cmdInsert = objectNamed(new QPushButton(QStringLiteral("&Insert"), frameTempStuff), "cmdInsert");
  cmdQuit = objectNamed(new QPushButton(QStringLiteral("&Quit"), frameTempStuff), "cmdQuit");
  auto *sl = new QVBoxLayout(frameTempStuff);
  sl->addWidget(ListView2, 1);
  auto *sb = new QHBoxLayout;
  sb->addWidget(cmdInsert);
  sb->addWidget(cmdQuit);
  sl->addLayout(sb);
  connect(cmdInsert, &QPushButton::clicked, this, &frmGrower::InsertFromStorage);
  connect(cmdQuit, &QPushButton::clicked, this, &frmGrower::CloseStorage);
  frameTempStuff->hide();
}

void frmGrower::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  LayoutWindow();
}

void frmGrower::LayoutWindow() {
  QWidget *c = centralWidget();
  const int h = c->height();
  picDockstrip->setGeometry(0, 0, picDockstrip->width(), h);
  lblListBar->setGeometry(0, 0, iGrid1->width(), lblListBar->height());
  iGrid1->setGeometry(0, lblListBar->height(), iGrid1->width(), qMax(0, h - lblListBar->height() - twipsToPixels(40)));
  const int left = picDockstrip->width() + twipsToPixels(80);
  frameMain->setGeometry(left, twipsToPixels(40), qMax(100, c->width() - left - twipsToPixels(120)),
                         qMax(100, h - twipsToPixels(120)));
  const int fw = frameMain->width(), fh = frameMain->height();
  // The storage stands beside the item list, not over its file columns.
  const StoragePlace place = storagePlace(fw, !frameTempStuff->isHidden());
  const int listW = place.listWidth, listH = fh - twipsToPixels(960);
  ListView1->setGeometry(twipsToPixels(160), twipsToPixels(300), qMax(50, listW), qMax(50, listH));
  ListView1->setColumnWidth(0, listW / 12 * 5);
  ListView1->setColumnWidth(1, listW / 12 * 4);
  ListView1->setColumnWidth(2, listW / 48 * 7);
  const int top = fh - twipsToPixels(540);
  int x = twipsToPixels(160);
  for (QToolButton *b : {Image1, Image2, Image3, Image4}) {
    b->setGeometry(x, top, 28, 28);
    x += 34;
  }
  Label5->setGeometry(x + 10, top + twipsToPixels(80) - 6, 400, 24);
  const int sw = place.storageWidth;
  frameTempStuff->setGeometry(place.storageLeft, twipsToPixels(300) - twipsToPixels(200), sw,
                              qMax(80, listH + twipsToPixels(200)));
  ListView2->setColumnWidth(0, sw / 3);
  ListView2->setColumnWidth(1, sw / 4);
  ListView2->setColumnWidth(2, sw / 5);
}

void frmGrower::ToggleDockstripWidth(int change) {
  if (change == 1) DockstripWidthState = (DockstripWidthState + 1) % 8;
  const int width = twipsToPixels(dockstripWidthTwips(DockstripWidthState));
  iGrid1->setColWidth(1, width);
  iGrid1->resize(width, iGrid1->height());
  picDockstrip->resize(width + twipsToPixels(60), picDockstrip->height());
  lblListBar->resize(width, lblListBar->height());
  LayoutWindow();
}

void frmGrower::RunDockstripCommand(int row) {
  const int before = iGrid1->CurRow();
  switch (row) {
    case 1: NewDataset(); break;
    case 2: OpenDataset(); break;
    case 4: SaveDataset(); break;
    case 5: SaveDatasetAs(); break;
    case 6: ViewItemFile(1); break;
    case 7: InsertNewItem(1); break;
    case 8: CheckFiles(); break;
    case 11: FileList(); break;
    case 12: TreeToText(); break;
    case 10: TestWithVarnholt(); break;
    case 13: Explorer(); break;
    case 14: ToggleDesktop(); break;
    case 15: close(); break;
    case 3: InfoOnDataset(); break;
    case 9: ShowTreePreview(); break;
    default: return;
  }
  if (before >= 1) {
    iGrid1->setCurRow(before);
    iGrid1->setCellSelected(before, 1, true);
  }
}

void frmGrower::NotAvailable() { ShowOptionNotAvailable(); }

void frmGrower::ReadParameterFile() {
  Host &host = Host::current();
  host.setSettingsStore(&settings);
  host.bindSetting(openwithrole::ListFile, growerline::OpenWithList);
  host.bindSetting(openwithrole::Height, growerline::OpenWithHeight);
  const QString path = GrowerSettingsPath();
  if (!QFileInfo(path).isFile()) {
    ShowGrowerCannotLocate(path, this);
    return;
  }
  if (settings.readFile(path).opened) ApplySettingsTo(*this, settings);
}

bool frmGrower::SaveParameterFile() {
  TakeSettingsFrom(*this, settings);
  QString error;
  const QString path = GrowerSettingsPath();
  if (settings.writeFile(path, &error)) return true;
  ReportSaveDeleteFailure(path, false, error, FailureWording::ReasonSentence);
  return false;
}

void frmGrower::startUp(const QString &commandLine) {
  restoreMainWindowPlacement(this, SavedPlace);
  if (!commandLine.isEmpty()) {
    hasCommandLine_ = true;
    const QString path = QFileInfo(commandLine).absoluteFilePath();
    QDir::setCurrent(folderOf(path));
    // A dataset that is not there yet keeps its name as the one to save
    // to; it stays untitled, so the first save still asks for the name.
    if (!LoadDatasetFile(path)) DatasetPath = path;
    BaseFolder = QDir::currentPath();
  }
  showCaption();
  ShowItemCounts();
}

void frmGrower::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  if (firstActivationPending_ && !hasCommandLine_) QTimer::singleShot(0, this, &frmGrower::FirstActivation);
}

void frmGrower::FirstActivation() {
  if (!firstActivationPending_ || hasCommandLine_) return;
  firstActivationPending_ = false;
  frmChooseOption::showModal(this);
  if (globals().DialogState == 1) OpenDataset();
}

void frmGrower::showCaption() { frameMain->setTitle(QLatin1Char(' ') + DatasetPath + QLatin1Char(' ')); }

void frmGrower::ShowItemCounts() { lblRunningCount->setText(ItemCountsText(items())); }

void frmGrower::OpenFileWith() {
  const auto refocus = qScopeGuard([this] { afterCommand(); });
  const int row = currentRow();
  if (row < 0 || row >= items().size()) return;
  const QString name = items()[row].file1;
  if (name == QLatin1String(kPlaceholder)) {
    ShowPlaceholderNote(this);
    return;
  }
  const QString path = ItemFilePath(BaseFolder, name);
  OpenFileWithChosenProgram(path.isEmpty() ? QDir(BaseFolder).filePath(nativeListPath(name)) : path, [this] {
    ShowOpenWithWindow(this, OpenWithEdition::Standard, [this](OpenWithOptions &o) {
      // This program's table has no program of their own for these types
      // (presentations, films, icons, archives, mail boxes): they go to the
      // text tool as every other type does.
      o.preselect = [](const QString &file, const QList<OpenWithProgram> &programs) {
        static const QStringList asAnyOther = {"odp", "mov", "flv", "mp4", "ico", "zip", "ibx"};
        if (!asAnyOther.contains(file.mid(file.lastIndexOf(QLatin1Char('.')) + 1).toLower())) return -1;
        const int kept = Host::current().value(QStringLiteral("OpenWithLastRow"), 0).toInt();
        return preselectProgramForType(QString(), programs, kept >= 0 && kept < programs.size() ? kept : 0);
      };
      // Program names are compared exactly, as the corpus program's own
      // table does; the suite's wider table would also take the office and
      // media programs in any case.
      o.typeTable = OpenWithTypeTable::HtmlEditor;
      // The list is edited in this program's own text window.
      o.editList = [this](const QString &list) {
        GrowerGlobals &g = globals();
        g.ViewFileName = list;
        g.TextWindowMode = 0;
        frm_RTF_ASC::showModal(this);
      };
    });
  });
}

void frmGrower::CheckFiles(bool thenNext) {
  const int row = currentRow();
  if (row < 0 || row >= items().size()) {
    afterCommand();
    return;
  }
  GrowerGlobals &g = globals();
  g.CheckedItemLabel = items()[row].label;
  frmCheckFiles w(items()[row], BaseFolder, this);
  DatasetChanged = 1;
  frmCheckFiles::showModal(w);
  QList<DatasetItem> list = items();
  if (w.deleteItem) {
    list.removeAt(row);
    setItems(list, qMin(row, int(list.size()) - 1));
  } else {
    list[row] = w.item;
    setItems(list, thenNext ? qMin(row + 1, int(list.size()) - 1) : row);
  }
  g.EditText.clear();
  afterCommand();
}

void frmGrower::EditHeader() {
  frmEditHeader w(values, DatasetPath, this);
  frmEditHeader::showModal(w);
  const bool homeChanged = w.values.HomeFolder != values.HomeFolder;
  values = w.values;
  if (w.changed) DatasetChanged = 1;
  if (homeChanged) BaseFolder = baseFolderOfHome(values.HomeFolder, DatasetPath);
  afterCommand();
}

void frmGrower::ViewItemFile(int which) {
  const int row = currentRow();
  if (row < 0 || row >= items().size()) {
    afterCommand();
    return;
  }
  const QString name = which == 1 ? items()[row].file1 : items()[row].file2;
  if (name == QLatin1String(kPlaceholder)) {
    if (which == 1) ShowPlaceholderNote(this);
    afterCommand();
    return;
  }
  // The viewers say themselves when the file is not there.
  const QString path = ItemFilePath(BaseFolder, name);
  ShowFileByEnding(path.isEmpty() ? QDir(BaseFolder).filePath(name) : path, this);
  afterCommand();
}

void frmGrower::QuickView(int which) {
  const auto refocus = qScopeGuard([this] { afterCommand(); });
  const int row = currentRow();
  if (row < 0 || row >= items().size()) return;
  const QString name = which == 1 ? items()[row].file1 : items()[row].file2;
  if (name.isEmpty() || (which == 2 && name == QLatin1String(kNoSecondFile))) return;
  GrowerGlobals &g = globals();
  const QString path = QDir::current().absoluteFilePath(nativeListPath(name));
  g.ViewFileName = path;
  if (!QFileInfo(path).isFile()) {
    QApplication::beep();
    msgBox(QStringLiteral("File not found on disk !\r\n\r\n") + path, mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const ItemViewer viewer = ViewerForFile(path);
  if (which == 2 && viewer != ItemViewer::Image && viewer != ItemViewer::Sound) return;
  ShowFileByEnding(path, this);
}

void frmGrower::showHandedInText(const QString &text) {
  GrowerGlobals &g = globals();
  g.TextWindowText = text;
  g.TextWindowMode = 9;
  frm_RTF_ASC::showModal(this);
  g.TextWindowMode = 0;
  g.TextWindowText.clear();
  afterCommand();
}

void frmGrower::ShowTreePreview() {
  if (!items().isEmpty()) {
    frmPreview w(items(), DatasetPath, this);
    frmPreview::showModal(w);
  }
  afterCommand();
}

void frmGrower::InfoOnDataset() {
  frmTxtInfo w(DatasetInfoFor(DatasetPath, items(), !untitled, QDateTime::currentDateTime()), this);
  frmTxtInfo::showModal(w);
  afterCommand();
}

void frmGrower::FileList() { showHandedInText(FileListText(DatasetPath, items())); }

void frmGrower::TreeToText() { showHandedInText(TreeAsText(items())); }

int frmGrower::currentRow() const {
  const QModelIndex i = ListView1->currentIndex();
  if (!i.isValid() || !ListView1->selectionModel()->isRowSelected(i.row(), QModelIndex())) {
    const QModelIndexList rows = ListView1->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
  }
  return i.row();
}

QList<int> frmGrower::selectedRows() const {
  QList<int> out;
  for (const QModelIndex &i : ListView1->selectionModel()->selectedRows()) out << i.row();
  std::sort(out.begin(), out.end());
  return out;
}

void frmGrower::selectRow(int row) {
  if (row < 0 || row >= model->rowCount()) return;
  const QModelIndex i = model->index(row, 0);
  ListView1->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  ListView1->scrollTo(i);
}

void frmGrower::setItems(QList<DatasetItem> list, int current, const QList<int> &selected) {
  model->setItems(std::move(list));
  if (current >= model->rowCount()) current = model->rowCount() - 1;
  if (current >= 0) selectRow(current);
  for (int r : selected)
    if (r >= 0 && r < model->rowCount())
      ListView1->selectionModel()->select(model->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  ShowItemCounts();
  if (availability_) availability_->refresh();
}

void frmGrower::afterCommand() { ListView1->setFocus(); }

// --- Editing ---

void frmGrower::ShiftRight() {
  QList<DatasetItem> list = items();
  const QList<int> sel = selectedRows();
  const ShiftOutcome o = vh::grower::ShiftRight(list, currentRow(), sel);
  if (o.firstItemRefused)
    msgBox(QStringLiteral("First item cannot be moved horizontally!"), mb::OkOnly | mb::Exclamation, QString(), this);
  if (o.shifted) {
    setItems(list, currentRow(), sel);
    DatasetChanged = 1;
  }
  if (o.tooDeep)
    msgBox(QStringLiteral("A node cannot be more than one level below the previous one !\r\n"),
           mb::OkOnly | mb::Critical, QString(), this);
  afterCommand();
}

void frmGrower::ShiftLeft() {
  QList<DatasetItem> list = items();
  const QList<int> sel = selectedRows();
  const ShiftOutcome o = vh::grower::ShiftLeft(list, currentRow(), sel);
  if (o.firstItemRefused)
    msgBox(QStringLiteral("First item cannot be moved horizontally!"), mb::OkOnly | mb::Exclamation, QString(), this);
  if (o.shifted) {
    setItems(list, currentRow(), sel);
    DatasetChanged = 1;
  }
  afterCommand();
}

void frmGrower::MoveUp() {
  QList<DatasetItem> list = items();
  const int from = currentRow();
  const int to = MoveItem(list, from, -1);
  if (to != from) DatasetChanged = 1;
  if (list != items() || to != from) setItems(list, to);
  afterCommand();
}

void frmGrower::MoveDown() {
  QList<DatasetItem> list = items();
  const int from = currentRow();
  const int to = MoveItem(list, from, 1);
  if (to != from) DatasetChanged = 1;
  if (list != items() || to != from) setItems(list, to);
  afterCommand();
}

void frmGrower::InsertNewItem(int kind) {
  QList<DatasetItem> list = items();
  const int at = vh::grower::InsertNewItem(list, currentRow(), kind);
  if (at < 0) {
    afterCommand();
    return;
  }
  setItems(list, at);
  DatasetChanged = 1;
  globals().EditText = list[at].label;
  CheckFiles();
}

void frmGrower::DeleteItem() {
  const int row = currentRow();
  if (row < 0) {
    afterCommand();
    return;
  }
  int answer = mb::Yes;
  if (ConfirmDelete == 1)
    answer = msgBox(QStringLiteral("Delete current item from list ? \r\n\r\n\"") + items()[row].label.trimmed() +
                        QLatin1Char('"'),
                    mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this);
  if (answer == mb::Yes) {
    QList<DatasetItem> list = items();
    list.removeAt(row);
    setItems(list, qMin(row, int(list.size()) - 1));
    DatasetChanged = 1;
  }
  afterCommand();
}

void frmGrower::ConfirmDeleteSetting() {
  const int a = msgBox(QStringLiteral("Confirm deletion of items in grid?\r\n\r\nCurrent setting:  ") +
                           (ConfirmDelete == 1 ? QStringLiteral("YES") : QStringLiteral("NO")) +
                           QStringLiteral("\r\n"),
                       mb::YesNo | mb::Question, QString(), this);
  ConfirmDelete = a == mb::Yes ? 1 : 0;
  afterCommand();
}

void frmGrower::EditLabel() {
  const int row = currentRow();
  if (row < 0) {
    afterCommand();
    return;
  }
  const QString label = items()[row].label;
  const int blanks = CountLeadingBlanks(label);
  for (QString text = label.mid(blanks);;) {
    const std::optional<QString> edited = frmEditNode::edit(text, this, QStringLiteral("Edit current node"), true);
    if (!edited) break;
    const QString newLabel = QString(blanks, QLatin1Char(' ')) + *edited;
    const QString fault = nodeLineFault(newLabel);
    if (!fault.isEmpty()) {
      msgBox(QStringLiteral("This label cannot be used: it ") + fault + QLatin1Char('.'), mb::OkOnly | mb::Exclamation,
             QString(), this);
      text = *edited;
      continue;
    }
    QList<DatasetItem> list = items();
    list[row].label = newLabel;
    setItems(list, row);
    DatasetChanged = 1;
    break;
  }
  afterCommand();
}

void frmGrower::fillStorageList() {
  ListView2->clear();
  for (const DatasetItem &i : storage) new QTreeWidgetItem(ListView2, {i.label, i.file1, i.file2});
}

void frmGrower::showStorage() {
  fillStorageList();
  frameTempStuff->show();
  frameTempStuff->raise();
  LayoutWindow();
}

bool frmGrower::fillStorage(const QList<int> &selected) {
  // Items moved out of the list live only in the storage until they are
  // inserted again: emptying it for new entries would lose them.
  if (storageMoved_ > 0 && !storage.isEmpty()) {
    const int a = msgBox(QStringLiteral("The storage holds %1 item(s) moved out of the list and not inserted again, "
                                        "the first of them:\r\n\r\n\"%2\"\r\n\r\nThey are lost when the "
                                        "storage takes the new entries. Empty the storage?")
                             .arg(storageMoved_)
                             .arg(storage.first().label.trimmed()),
                         mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this);
    if (a != mb::Yes) return false;
  }
  storage.clear();
  storageMoved_ = 0;
  for (int r : selected) storage << items()[r];
  showStorage();
  return true;
}

void frmGrower::CopyToStorage() {
  const QList<int> sel = selectedRows();
  if (!sel.isEmpty()) fillStorage(sel);
  afterCommand();
}

void frmGrower::MoveToStorage() {
  const QList<int> sel = selectedRows();
  if (sel.isEmpty() || !fillStorage(sel)) {
    afterCommand();
    return;
  }
  storageMoved_ = int(sel.size());
  QList<DatasetItem> list = items();
  for (qsizetype i = sel.size() - 1; i >= 0; --i) list.removeAt(sel[i]);
  setItems(list, qMin(sel.first(), int(list.size()) - 1));
  DatasetChanged = 1;
  afterCommand();
}

void frmGrower::ViewStorage() {
  showStorage();
  afterCommand();
}

void frmGrower::InsertFromStorage() {
  QList<DatasetItem> list = items();
  const int at = currentRow();
  InsertAfter(list, at < 0 ? int(list.size()) - 1 : at, storage);
  storageMoved_ = 0;
  setItems(list, at < 0 ? int(list.size()) - 1 : at);
  frameTempStuff->hide();
  LayoutWindow();
  if (!storage.isEmpty()) DatasetChanged = 1;
  afterCommand();
}

void frmGrower::CloseStorage() {
  frameTempStuff->hide();
  LayoutWindow();
  afterCommand();
}

void frmGrower::DirectLoad() {
  GrowerGlobals &g = globals();
  g.GetFileMode = 9;
  const int p = currentRow();
  frmMyGetFile::showModal(this);
  if (g.DialogState == 1) {
    const QList<DatasetItem> loaded = ItemsFromNames(g.DirectLoadNames);
    if (!loaded.isEmpty()) {
      QList<DatasetItem> list = items();
      // With no item chosen in a list that has items, they go to its top.
      if (list.isEmpty() || p >= list.size() - 1) {
        list += loaded;
      } else {
        storage += loaded;
        // An open storage shows what "&Insert" would put back.
        if (!frameTempStuff->isHidden()) fillStorageList();
        InsertAfter(list, p, loaded);
      }
      setItems(list, p < 0 ? 0 : p);
      DatasetChanged = 1;
    }
  }
  afterCommand();
}

void frmGrower::EditComment() {
  if (const std::optional<QString> c = frmComment::edit(DatasetPath, values.DatasetComment, this)) {
    values.DatasetComment = *c;
    DatasetChanged = 1;
  }
  afterCommand();
}

// --- Reading and writing ---

bool frmGrower::LoadDatasetFile(const QString &path) {
  if (!QFileInfo(path).isFile()) {
    ShowGrowerCannotLocate(path, this);
    return false;
  }
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    ShowCannotLoadFile(path, f.errorString());
    return false;
  }
  if (f.size() > kLargestDataset) {
    ShowCannotLoadFile(path, QStringLiteral("It is too large to be a dataset."));
    return false;
  }
  const QByteArray bytes = f.readAll();
  const QString fault = datasetBytesFault(bytes);
  if (!fault.isEmpty()) {
    ShowCannotLoadFile(path, fault);
    return false;
  }
  const LoadedDataset d = ReadDatasetBytes(bytes);
  values.DatasetComment = d.comment;
  ApplyHeader(values, d.header);
  DatasetPath = path;
  PartlyReadPath = d.danglingLines > 0 ? QFileInfo(path).absoluteFilePath() : QString();
  untitled = false;
  if (!d.header.isEmpty()) BaseFolder = baseFolderOfHome(d.header[0], path);
  setItems(d.items, d.items.isEmpty() ? -1 : 0);
  DatasetChanged = 0;
  showCaption();
  if (d.danglingLines > 0)
    msgBox(QStringLiteral("The last item of this dataset is cut short (%1 of its 3 lines) and was left out:\r\n\r\n")
                   .arg(d.danglingLines) +
               path,
           mb::OkOnly | mb::Exclamation, QString(), this);
  return true;
}

bool frmGrower::SaveDatasetFile() {
  if (namesPartlyReadFile()) {
    msgBox(QStringLiteral("This dataset was not read whole (its last item is cut short), so its file is not written "
                          "over. Save it under another name.\r\n\r\n") +
               DatasetPath,
           mb::OkOnly | mb::Exclamation, QString(), this);
    afterCommand();
    return false;
  }
  // The current folder stands for an empty home folder, so it is checked too.
  FillWriteDefaults(values, QDir::currentPath());
  QString unwritable = FirstUnwritableItem(items());
  if (unwritable.isEmpty()) unwritable = UnwritableValues(values);
  if (!unwritable.isEmpty()) {
    msgBox(QStringLiteral("The dataset cannot be saved.\r\n\r\n") + unwritable, mb::OkOnly | mb::Exclamation,
           QString(), this);
    afterCommand();
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  frmSaving *notice = frmSaving::showNotice(QStringLiteral("Saving current text file to disk ..."), this);
  notice->txtWhichFile->setFont(QFont(QStringLiteral("Segoe UI"), 12));
  QPalette noticeColours = notice->txtWhichFile->palette();
  noticeColours.setColor(QPalette::Base, colourFromValue(0x00F3F9EE));
  notice->txtWhichFile->setPalette(noticeColours);
  notice->txtWhichFile->repaint();
  QString error;
  const bool ok = writeDatasetFile(DatasetPath, DatasetFileBytes(values, items(), DatasetPath), &error);
  if (ok) {
    DatasetChanged = 0;
    waitProcessingEvents(500);
  }
  delete notice;
  QApplication::restoreOverrideCursor();
  if (!ok) ReportSaveDeleteFailure(DatasetPath, false, error, FailureWording::ReasonSentence);
  else globals().DialogState = 1;
  afterCommand();
  return ok;
}

bool frmGrower::SaveDatasetAs() {
  if (items().isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("Dataset is empty"), mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  GrowerGlobals &g = globals();
  g.GetFileMode = 1;
  g.SaveFlag = 1;
  g.GetFileResult = SuggestedSaveName(DatasetPath);
  g.DialogState = 0;
  frmMyGetFile::showModal(this);
  bool saved = false;
  if (!g.GetFileResult.isEmpty() && g.DialogState == 1) {
    const QString before = DatasetPath;
    // The folder the picker was left in: where it opens next, and what the
    // settings keep, when the chosen name could not be written.
    const QString pickerFolder = g.DatasetFolder;
    DatasetPath = g.GetFileResult;
    g.DatasetFolder = folderOf(DatasetPath);
    saved = SaveDatasetFile();
    if (saved) {
      untitled = false;
    } else {
      DatasetPath = before;
      g.DatasetFolder = pickerFolder;
    }
    showCaption();
  }
  g.SaveFlag = 0;
  afterCommand();
  return saved;
}

void frmGrower::SaveDataset() {
  if (untitled || namesPartlyReadFile())
    SaveDatasetAs();
  else
    SaveDatasetFile();
}

int frmGrower::askSave() {
  SaveAnswer = frmWarn::ask(QStringLiteral("Please confirm ..."),
                            QStringLiteral("Data Set structure altered?    ") +
                                (DatasetChanged == 1 ? QStringLiteral("YES") : QStringLiteral("NO")),
                            DatasetChanged != 1, -1, this, DatasetChanged == 1);
  if (SaveAnswer == 1 && !SaveDatasetAs()) SaveAnswer = -1;
  return SaveAnswer;
}

void frmGrower::OpenDataset() {
  if (!items().isEmpty() && askSave() == -1) {
    afterCommand();
    return;
  }
  GrowerGlobals &g = globals();
  g.GetFileMode = 0;
  g.GetFileResult.clear();
  g.DialogState = 0;
  frmMyGetFile::showModal(this);
  if (!g.GetFileResult.isEmpty() && g.DialogState == 1) {
    g.DatasetFolder = folderOf(g.GetFileResult);
    LoadDatasetFile(g.GetFileResult);
  }
  afterCommand();
}

void frmGrower::NewDataset() {
  if (askSave() == -1) {
    afterCommand();
    return;
  }
  setItems({DatasetItem{QStringLiteral("New Zovuzo")}}, 0);
  DatasetPath = programFolder() + QStringLiteral("/Untitled.vhx");
  untitled = true;
  showCaption();
  afterCommand();
}

// --- Other commands ---

void frmGrower::DirectoryLister() {
  frmMyGetFile::showModal(this);
  afterCommand();
}

void frmGrower::TestWithVarnholt() {
  const auto refocus = qScopeGuard([this] { afterCommand(); });
  const int a = msgBox(joinLines({QStringLiteral("This function will load the current dataset with Varnholt: "), QString(),
                                  DatasetPath, QString(), QStringLiteral("It uses the version on disk."),
                                  QStringLiteral("Do you wish to save the loaded file before proceeding?"), QString()}),
                       mb::YesNoCancel | mb::Question, QString(), this);
  if (a == mb::Cancel) return;
  if (a == mb::Yes) {
    globals().DialogState = 0;
    if (!SaveDatasetAs()) return;
  }
  StartSuiteProgram(QStringLiteral("C:\\Drive_G\\Varnholt\\Varnholt.exe"), DatasetPath, QString(), this);
}

void frmGrower::setMultiSelect(bool on) {
  ListView1->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  MultiSelectOn = on ? 1 : 0;
}

void frmGrower::ToggleMultiSelect() {
  if (ListView1->selectionMode() == QAbstractItemView::SingleSelection) {
    setMultiSelect(true);
    msgBox(QStringLiteral("You have now chosen multiple selection of grid lines.\r\n\r\nThis is a powerful option so use "
                          "it with caution!"),
           mb::OkOnly | mb::Exclamation, QString(), this);
  } else {
    setMultiSelect(false);
    const int row = currentRow();
    if (row >= 0) selectRow(row);
    msgBox(QStringLiteral("Multiple selection of grid lines now off.\r\n"), mb::OkOnly | mb::Information, QString(),
           this);
  }
  afterCommand();
}

void frmGrower::ToggleListFocus() {
  if (focusToggle_ == 0) {
    ListView1->setFocus();
    focusToggle_ = 1;
  } else {
    if (iGrid1->isVisible()) {
      iGrid1->setCellSelected(iGrid1->CurRow(), 1, true);
      iGrid1->setFocus();
    }
    focusToggle_ = 0;
  }
}

void frmGrower::ShowHelp() {
  const QString help = programFolder() + QStringLiteral("/VH_Grower_Help.rtf");
  if (QFileInfo(help).isFile())
    frmTreeHelp::showModal(help, this);
  else
    ShowGrowerCannotLocate(help, this);
  afterCommand();
}

void frmGrower::Explorer() {
  ExploreDatasetFolder(folderOf(DatasetPath), this);
  afterCommand();
}

void frmGrower::ShowClock() {
  frmShowTimer::showModal(this);
  afterCommand();
}

bool frmGrower::listKey(int key, int shift) {
  using namespace vh::vk;
  if ((key == 'S' && shift == (shift::Ctrl | shift::Alt)) || (key == 'X' && shift == shift::Alt)) ToggleListFocus();
  else if (key == 'R' && shift == shift::Alt) ShiftRight();
  else if (key == 'L' && shift == shift::Alt) ShiftLeft();
  else if (key == 'D' && shift == shift::Alt) MoveDown();
  else if (key == 'U' && shift == shift::Alt) MoveUp();
  else if (key == F7 && (shift == (shift::Alt | shift::Shift) || shift == (shift::Alt | shift::Ctrl))) ToggleDockstripWidth(1);
  else if (key == F2) EditLabel();
  else if (key == Insert && shift == 0) InsertNewItem(1);
  else if (key == Space && shift == 0) ViewItemFile(1);
  else if (key == Space && shift == shift::Ctrl) CheckFiles();
  else if ((key == '1' || key == '2') && shift == shift::Ctrl) QuickView(key == '1' ? 1 : 2);
  else return false;
  return true;
}

bool frmGrower::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    // Keys the list handles itself take precedence over menu shortcuts (F2).
    if (event->type() == QEvent::ShortcutOverride) {
      if (k.key == vk::F2 || (k.key == vk::Insert && k.shift == 0)) {
        event->accept();
        return true;
      }
      return false;
    }
    if (listKey(k.key, k.shift)) return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmGrower::closeEvent(QCloseEvent *event) {
  if (isMinimized()) showMaximized();
  if (askSave() == -1) {
    event->ignore();
    return;
  }
  ExitConfirmed = 0;
  Host::current().DialogResult = 0;
  frmDoExit::showModal(QStringLiteral("VH_Grower"), this, nullptr, [](frmDoExit &box) {
    // This program's exit question stands large on a white window.
    box.setAutoFillBackground(true);
    QPalette white = box.palette();
    white.setColor(QPalette::Window, Qt::white);
    box.setPalette(white);
    box.lblQuestion->setFont(SizedFont(QStringLiteral("Segoe UI"), 15.75));
  });
  ExitConfirmed = Host::current().DialogResult == 1 ? 1 : 0;
  if (ExitConfirmed != 1) {
    event->ignore();
    return;
  }
  SaveParameterFile();
  event->accept();
}

}  // namespace vh::grower

namespace vh::grower {

QString alreadyRunningText() {
  return joinLines({QStringLiteral("Varnholt Grower is already running."), QString(),
                    QStringLiteral("Use Alt-Tab to switch to the loaded version."),
                    QStringLiteral("If this does not work, press Ctrl-Alt-Delete"),
                    QStringLiteral("and close the program with \"End Task\"."), QString()});
}

}  // namespace vh::grower
