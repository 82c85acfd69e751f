#include "common/viewer_dialogs/recent_files_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/templates_window.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/column_widths.h"
#include "common/platform/widgets/item_grid_lines.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/platform/documents/text_format.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh {
namespace {

const QString kWidth = QStringLiteral("RecentFiles.Width");
const QString kHeight = QStringLiteral("RecentFiles.Height");
const QString kWidth2 = QStringLiteral("RecentFiles.Width2");
const QString kHeight2 = QStringLiteral("RecentFiles.Height2");
// Bound by a program that keeps the window's place; 0 and 0 (never kept)
// centres it.
const QString kTop = QStringLiteral("RecentFiles.Top");
const QString kLeft = QStringLiteral("RecentFiles.Left");
const QString kGridColour = QStringLiteral("RecentFiles.GridColour");
const QString kFontName = QStringLiteral("RecentFiles.FontName");
const QString kFontSize = QStringLiteral("RecentFiles.FontSize");
const QString kCompact = QStringLiteral("RecentFiles.CompactColumns");
const QString kWhenFull = QStringLiteral("EmptyRecentListWhenFull");

inline constexpr int kOpenMinWidth = 7000, kOpenMinHeight = 5688;
// With the command bar and the text pane beside the list.
inline constexpr int kPaneOpenMinWidth = 15000;
inline constexpr int kMinWidth = 8400, kMinHeight = 5000;
inline constexpr long kWhite = 0xFFFFFF;

RecentFontDialog &fontDialog() {
  static RecentFontDialog d;
  return d;
}

std::optional<QFont> chooseFont(QWidget *owner, const QFont &initial) {
  if (fontDialog()) return fontDialog()(owner, initial);
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, initial, owner);
  return ok ? std::optional<QFont>(f) : std::nullopt;
}

bool whenFullOn() { return Host::current().value(kWhenFull, 0).toInt() == 1; }

// The list's background as kept.  0 is what a settings line never written
// holds (and what the colour dialog gives for nothing chosen): the list
// then stays white, where black would hide its black rows.
long keptGridColour() {
  const QVariant saved = Host::current().setting(kGridColour);
  const long colour = saved.isValid() && !saved.toString().isEmpty() ? long(saved.toLongLong()) : 0;
  return colour == 0 ? kWhite : colour;
}

}  // namespace

void setRecentFontDialog(RecentFontDialog dialog) { fontDialog() = std::move(dialog); }

namespace {
RecentBarCommand &barCommand() {
  static RecentBarCommand c;
  return c;
}
}  // namespace

void setRecentBarCommand(RecentBarCommand command) { barCommand() = std::move(command); }

namespace {
RecentPaneViewAndPaste &paneViewAndPaste() {
  static RecentPaneViewAndPaste c;
  return c;
}
}  // namespace

void setRecentPaneViewAndPaste(RecentPaneViewAndPaste show) { paneViewAndPaste() = std::move(show); }

void frmFileList::ShowListPopup(const QPoint &globalPos) {
  if (!mnuListPopup) {
    mnuListPopup = new QMenu(this);
    mnuListPopup->setObjectName(QStringLiteral("mnuListPopup"));
    const auto add = [this](const QString &caption, QAction *same) {
      QAction *a = mnuListPopup->addAction(caption);
      connect(a, &QAction::triggered, same, &QAction::trigger);
    };
    add(QStringLiteral("&Load"), mnuLoad);
    add(QStringLiteral("&Info"), mnuInfo);
    mnuListPopup->addSeparator();
    add(QStringLiteral("&View file"), mnuViewFile);
    add(QStringLiteral("&External edit"), mnuExternalEdit);
    mnuListPopup->addSeparator();
    add(QStringLiteral("E&xplorer"), mnuExplorer);
    add(QStringLiteral("&Close"), mnuExit);
  }
  mnuListPopup->popup(globalPos);
}

frmFileList::frmFileList(QWidget *parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Recent files list"));
  // The caller presets DialogResult, FilesToLoad and LoadPositions; Load
  // adds to the lists and the other commands leave them as they are.
  Host &host = Host::current();
  entryResult_ = host.DialogResult;
  entryFiles_ = host.value(QStringLiteral("FilesToLoad"));
  entryPositions_ = host.value(QStringLiteral("LoadPositions"));
  QApplication::setOverrideCursor(Qt::WaitCursor);

  auto *menuBar = new QMenuBar(this);

  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  mnuLoad = file->addAction(QStringLiteral("&Load item"), QKeySequence(Qt::CTRL | Qt::Key_L));
  mnuInfo = file->addAction(QStringLiteral("&Info on item"), QKeySequence(Qt::CTRL | Qt::Key_I));
  mnuNewText = file->addAction(QStringLiteral("Start &new text"), QKeySequence(Qt::CTRL | Qt::Key_N));
  mnuFileFolder = file->addAction(QStringLiteral("&Goto file folder"), QKeySequence(Qt::CTRL | Qt::Key_G));
  file->addSeparator();
  mnuExit = file->addAction(QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  mnuExternalEdit = edit->addAction(QStringLiteral("E&xternal edit"), QKeySequence(Qt::CTRL | Qt::Key_F5));
  edit->addSeparator();
  mnuDelete = edit->addAction(QStringLiteral("&Delete item"), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
  mnuEmptyList = edit->addAction(QStringLiteral("&Empty grid"), QKeySequence(Qt::CTRL | Qt::Key_E));
  mnuWhenToEmpty = edit->addAction(QStringLiteral("&When to empty"), QKeySequence(Qt::CTRL | Qt::Key_W));
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  mnuViewFile = view->addAction(QStringLiteral("&View file"), QKeySequence(Qt::Key_F9));
  mnuColsToView = view->addAction(QStringLiteral("&Cols to view"), QKeySequence(Qt::Key_F4));
  view->addSeparator();
  mnuColour = view->addAction(QStringLiteral("Grid colo&ur"), QKeySequence(Qt::CTRL | Qt::Key_U));
  mnuFont = view->addAction(QStringLiteral("Font for grid"), QKeySequence(Qt::CTRL | Qt::Key_F));

  const std::pair<QAction *, void (frmFileList::*)()> commands[] = {
      {mnuLoad, &frmFileList::LoadItem},        {mnuInfo, &frmFileList::ShowInfo},
      {mnuNewText, &frmFileList::StartNewText}, {mnuFileFolder, &frmFileList::GotoFileFolder},
      {mnuExternalEdit, &frmFileList::ExternalEdit}, {mnuDelete, &frmFileList::DeleteItem},
      {mnuEmptyList, &frmFileList::EmptyGrid},  {mnuWhenToEmpty, &frmFileList::WhenToEmpty},
      {mnuViewFile, &frmFileList::ViewFile},    {mnuColsToView, &frmFileList::ColsToView},
      {mnuColour, &frmFileList::GridColour},    {mnuFont, &frmFileList::GridFont},
  };
  for (const auto &[action, command] : commands) connect(action, &QAction::triggered, this, command);
  connect(mnuExit, &QAction::triggered, this, &QDialog::reject);
  if (host.value(QStringLiteral("RecentBrowseCommands"), 0).toInt() == 1) {
    // A word processor's list: the keys of its other windows, a way on to
    // its open dialog and the tiles of the listed files.
    mnuLoad->setShortcut(QKeySequence(Qt::Key_F12));
    mnuViewFile->setShortcut(QKeySequence(Qt::Key_F5));
    mnuExternalEdit->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F5));
    mnuBrowse = file->addAction(QStringLiteral("&Browse for files"), QKeySequence(Qt::CTRL | Qt::Key_F5));
    mnuTileView = view->addAction(QStringLiteral("&Tile view"), QKeySequence(Qt::Key_F8));
    connect(mnuBrowse, &QAction::triggered, this, &frmFileList::BrowseForFiles);
    connect(mnuTileView, &QAction::triggered, this, &frmFileList::TileView);
    buildScribeCommands(menuBar, file, view);
  }

  // An HTML editor's list: the seven commands of its own, side by side in
  // the menu bar, and only their buttons.
  const bool editorForm = host.value(QStringLiteral("RecentEditorForm"), 0).toInt() == 1;
  editorForm_ = editorForm;
  if (editorForm) {
    menuBar->clear();
    const std::pair<QAction *, const char *> top[] = {
        {mnuExit, "E&xit"}, {mnuDelete, "&Delete"},      {mnuEmptyList, "&Empty"}, {mnuLoad, "&Load"},
        {mnuInfo, "&Info"}, {mnuColsToView, "&Cols to view"}, {mnuViewFile, "&View file"}};
    for (const auto &[action, caption] : top) {
      action->setText(QString::fromLatin1(caption));
      action->setShortcut(QKeySequence());
      menuBar->addAction(action);
    }
    for (QAction *other : {mnuNewText, mnuFileFolder, mnuExternalEdit, mnuWhenToEmpty, mnuColour, mnuFont})
      other->setShortcut(QKeySequence());
    disconnect(mnuExit, &QAction::triggered, this, &QDialog::reject);
    connect(mnuExit, &QAction::triggered, this, [this] {
      keepWhenFullBox();
      reject();
    });
  }

  // The text tool's list: its ten commands side by side in the menu bar,
  // the check box kept by "&Close" and a load, and Explorer on the row's
  // folder.
  const bool workbenchForm = host.value(QStringLiteral("RecentWorkbenchForm"), 0).toInt() == 1;
  workbenchForm_ = workbenchForm;
  if (workbenchForm) {
    editorForm_ = true;
    menuBar->clear();
    mnuExplorer = new QAction(this);
    connect(mnuExplorer, &QAction::triggered, this, &frmFileList::Explorer);
    const std::pair<QAction *, const char *> top[] = {
        {mnuLoad, "&Load"},           {mnuInfo, "&Info"},
        {mnuViewFile, "&View file"},  {mnuFileFolder, "&Goto file folder"},
        {mnuExternalEdit, "&External edit"}, {mnuExplorer, "E&xplorer"},
        {mnuDelete, "&Delete"},       {mnuEmptyList, "E&mpty"},
        {mnuColsToView, "Cols to vie&w"}, {mnuExit, "&Close"}};
    for (const auto &[action, caption] : top) {
      action->setText(QString::fromLatin1(caption));
      action->setShortcut(QKeySequence());
      menuBar->addAction(action);
    }
    mnuExternalEdit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Backspace));
    for (QAction *other : {mnuNewText, mnuWhenToEmpty, mnuColour, mnuFont}) other->setShortcut(QKeySequence());
    disconnect(mnuExit, &QAction::triggered, this, &QDialog::reject);
    connect(mnuExit, &QAction::triggered, this, [this] {
      keepWhenFullBox();
      reject();
    });
  }

  // Left to right: Close, Delete, Empty, Columns, Colour, Font, View, New
  // text, Go to folder, Information, Load.
  toolBar = new QToolBar(this);
  const auto tool = [this](const QString &tip, QStyle::StandardPixmap icon, QAction *same) {
    QAction *a = toolBar->addAction(style()->standardIcon(icon), QString());
    a->setToolTip(tip);
    connect(a, &QAction::triggered, same, &QAction::trigger);
    return a;
  };
  tool(QStringLiteral("Close window"), QStyle::SP_DialogCloseButton, mnuExit);
  tool(QStringLiteral("Delete current item"), QStyle::SP_TrashIcon, mnuDelete);
  tool(QStringLiteral("Empty list"), QStyle::SP_DialogResetButton, mnuEmptyList);
  if (editorForm) tool(QStringLiteral("Information on current file"), QStyle::SP_MessageBoxInformation, mnuInfo);
  tool(QStringLiteral("Determine how many columns to view"), QStyle::SP_FileDialogDetailedView, mnuColsToView);
  if (!editorForm) {
    tool(QStringLiteral("Set colour for grid"), QStyle::SP_DesktopIcon, mnuColour);
    tool(QStringLiteral("Set font for grid"), QStyle::SP_FileDialogInfoView, mnuFont);
  }
  tool(QStringLiteral("View current file"), QStyle::SP_FileDialogContentsView, mnuViewFile);
  if (!editorForm) {
    tool(QStringLiteral("Start a new text"), QStyle::SP_FileIcon, mnuNewText);
    tool(QStringLiteral("Goto folder with this file"), QStyle::SP_DirOpenIcon, mnuFileFolder);
    tool(QStringLiteral("Information on current file"), QStyle::SP_MessageBoxInformation, mnuInfo);
  }
  QAction *load = tool(editorForm ? QStringLiteral("Load current file")
                                  : QStringLiteral("Load current file / selected files"),
                       QStyle::SP_DialogOpenButton, mnuLoad);
  load->setText(QStringLiteral("Load"));
  if (QWidget *w = toolBar->widgetForAction(load)) w->setMinimumWidth(w->sizeHint().width() * 2);

  Label2 = new QLabel(this);
  Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ListView1 = new QTreeWidget(this);
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setUniformRowHeights(true);
  ListView1->setHeaderLabels({QStringLiteral("File"), QStringLiteral("Location"), QStringLiteral("Offset"),
                              QStringLiteral("Date")});
  ListView1->header()->setSectionsClickable(true);
  ListView1->header()->setStretchLastSection(false);
  showItemGridLines(ListView1, item_lines::Both, QColor(0xd0, 0xd0, 0xd0));
  ListView1->installEventFilter(this);
  ListView1->viewport()->installEventFilter(this);
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int c) { ColumnClick(c); });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { LoadItem(); });

  ApplyMenuFont(menuBar);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(toolBar);
  if (host.value(QStringLiteral("RecentTextPane"), 0).toInt() == 1) {
    buildPane(layout);
    // The text tool's menu bar holds its ten commands and nothing more.
    QMenu *panes = workbenchForm ? new QMenu(this) : menuBar->addMenu(QStringLiteral("&Pane"));
    mnuShowTextPane = panes->addAction(QStringLiteral("S&how text pane"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F7));
    mnuCentrePanes = panes->addAction(QStringLiteral("Cent&re panes"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F8));
    mnuCentreWindow = panes->addAction(QStringLiteral("Centre &window"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2));
    connect(mnuShowTextPane, &QAction::triggered, this, &frmFileList::ShowTextPaneQuestion);
    connect(mnuCentrePanes, &QAction::triggered, this, &frmFileList::CentrePanes);
    connect(mnuCentreWindow, &QAction::triggered, this, &frmFileList::CentreWindow);
    mnuButtonColour = panes->addAction(QStringLiteral("&Button colour"), QKeySequence(Qt::CTRL | Qt::Key_B));
    connect(mnuButtonColour, &QAction::triggered, this, &frmFileList::ChooseButtonColour);
    ApplyButtonColours();
  } else {
    layout->addWidget(Label2);
    layout->addWidget(ListView1);
  }
  if (editorForm_) {
    chkAutoReleaseList = new QCheckBox(QStringLiteral("Empty list when full ?  (16 of 72 items retained )"), this);
    chkAutoReleaseList->setChecked(whenFullOn());
    layout->addWidget(chkAutoReleaseList);
  }
  layout->setContentsMargins(twipsToPixels(80), 0, twipsToPixels(80), twipsToPixels(80));

  setMinimumSize(twipsToPixels(kMinWidth), twipsToPixels(kMinHeight));
  // The command bar and the text pane beside the list take most of the
  // width the list alone opens with, where it would show hardly a file
  // name: never kept, the width holds all three.  A kept one is the user's.
  const int keptWidth = host.setting(kWidth, 0).toInt();
  // The pane is built further down: whether it shows is the kept choice.
  const bool paneShown = host.keptValue(QStringLiteral("RecentFiles.ShowPane"), 1).toInt() == 1;
  const int width = std::max(keptWidth, paneShown && keptWidth <= 0 ? kPaneOpenMinWidth : kOpenMinWidth);
  const int height = std::max(host.setting(kHeight, 0).toInt(), kOpenMinHeight);
  resize(twipsToPixels(width), twipsToPixels(height));
  const int keptTop = host.setting(kTop, 0).toInt(), keptLeft = host.setting(kLeft, 0).toInt();
  if (host.hasSetting(kTop) && host.hasSetting(kLeft) && (keptTop != 0 || keptLeft != 0)) {
    const TwipsRect place = placementOf(this);
    restoreWindowPlacement(this, {keptLeft, keptTop, place.width, place.height},
                           host.mainWindow() ? host.mainWindow() : this);
  } else if (const std::optional<TwipsRect> work = workAreaOf(this, host.mainWindow())) {
    // Centred; a kept size the screen cannot hold (a larger screen's, or a
    // line edited by hand) shrinks to the work area, or the window opens
    // out of reach and keeps that size.
    TwipsRect place = placementOf(this);
    place.left = place.top = 0;
    applyPlacement(this, FitFormIntoWorkArea(place, *work, false));
  }

  sort_ = RecentSortState();
  BuildFileList();
  QPalette palette = ListView1->palette();
  palette.setColor(QPalette::Base, colourFromValue(keptGridColour()));
  ListView1->setPalette(palette);
  QFont gridFont = ListView1->font();
  const QString fontName = host.setting(kFontName).toString();
  if (!fontName.isEmpty()) gridFont.setFamily(fontName);
  if (const int size = host.setting(kFontSize).toInt(); size > 0) gridFont.setPointSize(size);
  ListView1->setFont(gridFont);
  ListView1->setFocus();
  // The word processor's list takes its window style last.
  if (scribeForm_) ApplyWindowStyle(this);
  QApplication::restoreOverrideCursor();
}

void frmFileList::buildPane(QVBoxLayout *layout) {
  Host &host = Host::current();
  splitter = new QSplitter(Qt::Horizontal, this);
  auto *left = new QWidget(splitter);
  auto *leftRow = new QHBoxLayout(left);
  leftRow->setContentsMargins(0, 0, 0, 0);
  auto *bar = new QVBoxLayout;
  lblListBar = new QLabel(QStringLiteral("Commands"), left);
  iGridListBar = new QListWidget(left);
  iGridListBar->setObjectName(QStringLiteral("iGridListBar"));
  const std::pair<const char *, QStyle::StandardPixmap> rows[] = {
      {"Load file(s)", QStyle::SP_DialogOpenButton},   {"Text pane", QStyle::SP_FileDialogContentsView},
      {"Small Explorer", QStyle::SP_DirIcon},          {"Directory Lister", QStyle::SP_FileDialogListView},
      {"Text Tool", QStyle::SP_FileIcon},              {"Your Browser", QStyle::SP_DriveNetIcon},
      {"Find Text", QStyle::SP_FileDialogInfoView},    {"Find Files", QStyle::SP_FileDialogDetailedView},
      {"Windows Explorer", QStyle::SP_DirOpenIcon}};
  for (const auto &[text, icon] : rows) iGridListBar->addItem(new QListWidgetItem(style()->standardIcon(icon), QLatin1String(text)));
  iGridListBar->setCurrentRow(0);
  iGridListBar->installEventFilter(this);
  iGridListBar->setMouseTracking(true);
  iGridListBar->viewport()->installEventFilter(this);
  connect(iGridListBar, &QListWidget::itemEntered, this, [this](QListWidgetItem *item) { HoverBarRow(item); });
  connect(iGridListBar, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { RunListBarCommand(iGridListBar->row(item) + 1); });
  bar->addWidget(lblListBar);
  bar->addWidget(iGridListBar, 1);
  leftRow->addLayout(bar);
  auto *leftLayout = new QVBoxLayout;
  leftLayout->addWidget(Label2);
  leftLayout->addWidget(ListView1);
  leftRow->addLayout(leftLayout, 1);
  thisDockstripWidth(0);
  Frame2 = new QWidget(splitter);
  auto *right = new QVBoxLayout(Frame2);
  right->setContentsMargins(0, 0, 0, 0);
  auto *findRow = new QHBoxLayout;
  auto *tools = new QVBoxLayout;
  txtFind = new QLineEdit(host.keptValue(QStringLiteral("RecentFiles.Find")).toString(), Frame2);
  txtFind->setPlaceholderText(QStringLiteral("Find"));
  auto button = [this, tools](QPushButton *&b, const QString &caption, const QString &tip) {
    b = new QPushButton(caption, Frame2);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    tools->addWidget(b);
  };
  findRow->addWidget(txtFind, 1);
  button(cmdTXFind, QStringLiteral("Find"), QStringLiteral("Find the text in the pane"));
  findRow->addWidget(cmdTXFind);
  button(cmdTXSelectAll, QStringLiteral("All"), QStringLiteral("Select all"));
  button(cmdTXCopy, QStringLiteral("Copy"), QStringLiteral("Copy"));
  button(cmdTXCut, QStringLiteral("Cut"), QStringLiteral("Cut"));
  button(cmdTXPaste, QStringLiteral("Paste"), QStringLiteral("Paste"));
  button(cmdTXDelete, QStringLiteral("Delete"), QStringLiteral("Delete"));
  button(cmdTXFont, QStringLiteral("Font"), QStringLiteral("Font of the selection"));
  // Only the word processor's list has the storage area to send to.
  if (scribeForm_) button(cmdTXCumClip, QStringLiteral("Clip"), QStringLiteral("To the storage area"));
  button(cmdTXSaveAs, QStringLiteral("Save as"), QStringLiteral("Save text to disk"));
  tools->addStretch(1);
  right->addLayout(findRow);
  TXTextControl1 = new TextControl(Frame2);
  TXTextControl1->installEventFilter(this);
  txtFind->installEventFilter(this);
  auto *body = new QHBoxLayout;
  body->addWidget(TXTextControl1, 1);
  body->addLayout(tools);
  right->addLayout(body, 1);
  splitter->addWidget(left);
  splitter->addWidget(Frame2);
  splitter->setChildrenCollapsible(false);
  // The list keeps the larger share: its four columns need the room.
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  txtFind->setMinimumWidth(twipsToPixels(1800));
  splitter->setSizes({600, 400});
  // The division kept from the last opening, in pixels from the left.
  splitAt_ = host.keptValue(QStringLiteral("RecentFiles.Splitter"), 0).toInt();
  QTimer::singleShot(0, this, [this] {
    const int width = splitter->width();
    if (splitAt_ >= 40 && splitAt_ <= width - 40) splitter->setSizes({splitAt_, width - splitAt_});
  });
  layout->addWidget(splitter, 1);
  Frame2->setVisible(host.keptValue(QStringLiteral("RecentFiles.ShowPane"), 1).toInt() == 1);
  connect(cmdTXFind, &QPushButton::clicked, this, &frmFileList::FindInPane);
  connect(txtFind, &QLineEdit::returnPressed, this, &frmFileList::FindInPane);
  connect(cmdTXSelectAll, &QPushButton::clicked, this, [this] {
    TXTextControl1->setSelStart(0);
    TXTextControl1->setSelLength(TXTextControl1->textLength());
  });
  connect(cmdTXCopy, &QPushButton::clicked, this, [this] { TXTextControl1->copy(); });
  connect(cmdTXCut, &QPushButton::clicked, this, [this] { TXTextControl1->cut(); });
  connect(cmdTXPaste, &QPushButton::clicked, this, [this] { TXTextControl1->paste(); });
  connect(cmdTXDelete, &QPushButton::clicked, this, [this] { TXTextControl1->setSelText(QString()); });
  connect(cmdTXSaveAs, &QPushButton::clicked, this, [this] { SavePaneAs(); });
  if (cmdTXCumClip) connect(cmdTXCumClip, &QPushButton::clicked, this, &frmFileList::SendToStorageArea);
  connect(cmdTXFont, &QPushButton::clicked, this, [this] { FontDialog::run(*TXTextControl1, this); });
  connect(TXTextControl1, &TextControl::KeyDown, this, [this](int &key, int &mods) { PaneKeyDown(key, mods); });
  if (const int zoom = host.keptValue(QStringLiteral("RecentFiles.Zoom"), 100).toInt(); zoom >= 10 && zoom <= 500)
    TXTextControl1->setZoomFactor(zoom);
  connect(ListView1, &QTreeWidget::currentItemChanged, this, [this] {
    if (!movingBack_) ShowRowInPane();
  });
}

void frmFileList::RunListBarCommand(int row) {
  const int kept = iGridListBar->currentRow();
  const int current = ListView1->currentItem() ? ListView1->indexOfTopLevelItem(ListView1->currentItem()) : -1;
  const QString folder = current >= 0 && current < rows_.size() ? rows_[current].location : QString();
  if (row == 1) {
    LoadItem();
    return;
  }
  if (row == 2) ShowTextPaneQuestion();
  else if (row >= 3 && row <= 9 && barCommand()) barCommand()(row, folder, this);
  iGridListBar->setCurrentRow(kept);
}

void frmFileList::thisDockstripWidth(int change) {
  Host &host = Host::current();
  int step = host.keptValue(QStringLiteral("RecentFiles.BarStep"), 0).toInt();
  if (step < 0 || step > 6) step = 0;
  if (change == 1) step = step == 6 ? 0 : step + 1;
  host.keepValue(QStringLiteral("RecentFiles.BarStep"), step);
  // 2,250 twips and up rather than 2,000: a narrower bar cuts its captions.
  const int width = twipsToPixels(2250 + 200 * step);
  iGridListBar->setFixedWidth(width);
  lblListBar->setFixedWidth(width);
}

void frmFileList::CycleFocus() {
  if (focusState == 0) {
    ListView1->setFocus();
    focusState = 1;
  } else if (focusState == 1) {
    if (iGridListBar && iGridListBar->isVisible()) iGridListBar->setFocus();
    focusState = 2;
  } else {
    if (Frame2 && Frame2->isVisible()) TXTextControl1->setFocus();
    focusState = 0;
  }
}

bool frmFileList::paneAltered() const { return TXTextControl1 && TXTextControl1->dataChanged(); }

bool frmFileList::ShowRowInPane() {
  if (!TXTextControl1 || refilling_) return true;
  const int row = ListView1->currentItem() ? ListView1->indexOfTopLevelItem(ListView1->currentItem()) : -1;
  if (row >= 0 && row == paneRow) return true;
  // Asked also when the pane's row has gone: the edits are still there.
  if (paneAltered()) {
    const int answer = msgBox(QStringLiteral("File contents altered. Return to editing to save text?\r\n\r\n\"") +
                                  paneRowFile_ +
                                  QStringLiteral("\"\r\n\r\nN.B.: \"NO\" will mean changes are lost."),
                              mb::YesNo | mb::Question, QString(), this);
    if (answer == mb::Yes) {
      if (paneRow >= 0 && paneRow < ListView1->topLevelItemCount()) {
        movingBack_ = true;
        ListView1->setCurrentItem(ListView1->topLevelItem(paneRow));
        ListView1->topLevelItem(paneRow)->setSelected(true);
        movingBack_ = false;
        // A click asks this while its press is handled and selects the
        // clicked row afterwards: the row shown would then not be the one
        // a load takes.
        QTimer::singleShot(0, this, [this, back = paneRow] {
          if (back != paneRow || back >= ListView1->topLevelItemCount()) return;
          movingBack_ = true;
          ListView1->setCurrentItem(ListView1->topLevelItem(back), 0, QItemSelectionModel::ClearAndSelect);
          movingBack_ = false;
        });
      }
      TXTextControl1->setFocus();
      return false;
    }
  }
  const QString path = row >= 0 && row < rows_.size() ? rows_[row].fullPath() : QString();
  // A missing file empties the pane, and the pane no longer holds the
  // previous file: a save is not refused for a file the pane does not show.
  paneLoss_.clear();
  paneUnread_.clear();
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    TXTextControl1->setText(QString());
    TXTextControl1->forgetLoadedFile();
    panePath.clear();
  } else if (const int format = TextFormatFromExtension(path, 0); TXTextControl1->load(path, format)) {
    panePath = path;
    // A file read without all it holds stays as it is on disk: the pane's
    // text is never saved over it.
    paneLoss_ = LoadedFileLoss(*TXTextControl1, path, format, false, true);
    if (!paneLoss_.isEmpty()) paneUnread_ = path;
  } else {
    // The control keeps its text on a failed load: the previous row's text
    // would stand under this row's name and could be saved over its file.
    TXTextControl1->setText(QString());
    TXTextControl1->forgetLoadedFile();
    panePath.clear();
    paneUnread_ = path;
  }
  paneRow = row;
  paneRowPath_ = row >= 0 && row < rows_.size() ? rows_[row].fullPath() : QString();
  paneRowFile_ = row >= 0 && row < rows_.size() ? rows_[row].file : QString();
  TXTextControl1->setDataChanged(false);
  return true;
}

void frmFileList::syncPaneRow() {
  paneRow = -1;
  if (paneRowPath_.isEmpty()) return;
  for (int i = 0; i < rows_.size(); ++i)
    if (rows_[i].fullPath() == paneRowPath_) {
      paneRow = i;
      return;
    }
}

bool frmFileList::SavePaneAs() {
  // A file open in the program would be overwritten under it: neither the
  // pane's own file nor the one chosen to write.
  auto refused = [this](const QString &target) {
    for (const LoadedDocumentInfo &d : Host::current().loadedDocuments())
      if (!d.path.trimmed().isEmpty() && (d.path == target || pathsReachOneFile(d.path, target))) {
        msgBox(QStringLiteral("File already loaded on main level: \r\n\r\n") + target +
                   QStringLiteral("\r\n\r\nNo file save possible."),
               mb::OkOnly | mb::Critical, QString(), this);
        return true;
      }
    return false;
  };
  if (refused(panePath)) return false;
  FileDialogRequest request;
  request.kind = FileDialogRequest::Save;
  request.title = QStringLiteral("Save text to disk");
  request.filters = dialogFilters(QStringLiteral("*.rtf;*.doc;*.docx|*.rtf;*.doc;*.docx"));
  const std::optional<QString> chosen = RunFileDialog(request);
  if (!chosen || chosen->isEmpty()) return false;
  if (refused(*chosen)) return false;
  if (!paneUnread_.isEmpty() && (*chosen == paneUnread_ || pathsReachOneFile(*chosen, paneUnread_))) {
    if (!paneLoss_.isEmpty()) SayNotSavedOverLoadedFile(*chosen, paneLoss_, this);
    else
      msgBox(QStringLiteral("The text was not saved over a file that could not be read:\r\n\r\n") +
                 QDir::toNativeSeparators(*chosen),
             mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  // One message for a failed save, with the control's reason in it.
  QString reason;
  const QMetaObject::Connection heard =
      connect(TXTextControl1, &TextControl::Error, this, [&reason](int, const QString &text) { reason = text; });
  const bool saved = TXTextControl1->save(*chosen, TextFormatFromExtension(*chosen, 0));
  disconnect(heard);
  if (!saved) {
    ReportSaveDeleteFailure(*chosen, false, reason.isEmpty() ? QStringLiteral("The text could not be written.") : reason);
    return false;
  }
  TXTextControl1->setDataChanged(false);
  return true;
}

void frmFileList::ShowTextPaneQuestion() {
  Host &host = Host::current();
  const bool shown = host.keptValue(QStringLiteral("RecentFiles.ShowPane"), 1).toInt() == 1;
  const int answer = msgBox(QStringLiteral("Show each text in pane on right?\r\n\r\nCurrent setting:  ") +
                                (shown ? QStringLiteral("YES") : QStringLiteral("NO")) + QStringLiteral("\r\n"),
                            mb::YesNo | mb::Question, QString(), this);
  host.keepValue(QStringLiteral("RecentFiles.ShowPane"), answer == mb::Yes ? 1 : 0);
  Frame2->setVisible(answer == mb::Yes);
}

void frmFileList::CentrePanes() {
  if (!Frame2->isVisible()) return;
  const int half = splitter->width() / 2;
  splitter->setSizes({half, splitter->width() - half});
}

void frmFileList::CentreWindow() {
  QWidget *main = Host::current().mainWindow();
  if (!main) return;
  if (isMaximized()) showNormal();
  const QRect m = main->geometry();
  resize(m.width() * 95 / 100, m.height() * 95 / 100);
  move(m.left() + (m.width() - width()) / 2, m.top() + (m.height() - height()) / 2);
}

void frmFileList::FindInPane() {
  const QString text = txtFind->text();
  if (text.isEmpty()) return;
  Host::current().keepValue(QStringLiteral("RecentFiles.Find"), text);
  const int from = TXTextControl1->selStart() + TXTextControl1->selLength();
  const QString all = TXTextControl1->text();
  int at = int(all.indexOf(text, from, Qt::CaseInsensitive));
  if (at < 0) at = int(all.indexOf(text, 0, Qt::CaseInsensitive));
  if (at < 0) return;
  TXTextControl1->setSelStart(at);
  TXTextControl1->setSelLength(int(text.size()));
}

void frmFileList::SendToStorageArea() {
  // The storage area opens also without a selection, with nothing to take in.
  Host &h = Host::current();
  TextControl &t = *TXTextControl1;
  const bool selected = t.selLength() > 0;
  h.setValue(QStringLiteral("ClipDepositKind"), selected ? 2 : 0);
  h.setValue(QStringLiteral("ClipDepositText"), selected ? QString::fromUtf8(t.rtfSelText()) : QString());
  h.showStorageArea();
}

void frmFileList::PaneKeyDown(int &key, int &mods) {
  using namespace shift;
  TextControl &t = *TXTextControl1;
  auto is = [&](int k, int m) { return key == k && mods == m; };
  auto toggle = [](int value) { return value == 1 ? 0 : 1; };
  const int row = ListView1->currentItem() ? ListView1->indexOfTopLevelItem(ListView1->currentItem()) : -1;
  const QString folder = row >= 0 && row < rows_.size() ? rows_[row].location : QString();
  bool handled = true;
  if (is('S', Ctrl | Alt) || is('X', Alt)) CycleFocus();
  else if (is('A', Ctrl)) {
    t.setSelStart(0);
    t.setSelLength(t.textLength());
  } else if (is('0', Ctrl) || is('1', Ctrl)) FontDialog::run(t, this);
  else if (is('2', Ctrl) || is('4', Ctrl)) ParagraphDialog::run(t, this);
  else if (is('7', Ctrl)) PageSetupDialog::run(t, this);
  else if (is('C', Ctrl)) t.copy();
  else if (is('X', Ctrl)) t.cut();
  else if (is('V', Ctrl)) t.paste();
  else if (is(vk::Delete, Shift)) t.setSelText(QString());
  else if (key == vk::Enter && (mods == (Ctrl | Shift) || mods == Alt || mods == (Shift | Alt))) {
    const int which = mods == (Ctrl | Shift) ? 1 : mods == Alt ? 2 : 3;
    t.setSelText(Host::current().keptValue(QStringLiteral("ReturnText%1").arg(which)).toString() + QStringLiteral("\r\n"));
  } else if (is('B', Ctrl | Shift)) t.setFontBold(toggle(t.fontBold()));
  else if (is('I', Ctrl | Shift)) t.setFontItalic(toggle(t.fontItalic()));
  else if (is('U', Ctrl | Shift)) t.setFontUnderline(toggle(t.fontUnderline()));
  else if (is('X', Ctrl | Shift)) t.setFontStrikethru(toggle(t.fontStrikethru()));
  else if (is(vk::Home, Ctrl | Alt)) {
    t.setFontBold(0);
    t.setFontItalic(0);
    t.setFontUnderline(0);
    t.setFontStrikethru(0);
  } else if (is(vk::F3, Ctrl)) t.setControlChars(!t.controlChars());
  else if (is(vk::F5, Ctrl)) BulletsNumberingDialog::run(t, this);
  else if (is('T', Ctrl)) TabsDialog::run(t, this);
  else if (is('Y', Ctrl | Alt)) SymbolDialog::run(t, this);
  else if (is('B', Alt)) {
    if (barCommand()) barCommand()(6, folder, this);
  } else if (is('X', Ctrl | Alt)) {
    if (barCommand()) barCommand()(9, folder, this);
  } else if (is(vk::Subtract, Ctrl)) {
    if (t.zoomFactor() >= 41) t.setZoomFactor(t.zoomFactor() - 20);
  } else if (is(vk::Add, Ctrl)) {
    if (t.zoomFactor() <= 399) t.setZoomFactor(t.zoomFactor() + 20);
  } else if (is(vk::F3, Alt)) {
    t.setViewMode(t.viewMode() == 0 ? 2 : 0);
  } else if (scribeForm_ && key == vk::F1) {
    Host::current().showTopicalNotesModally();
  } else if (scribeForm_ && is('Y', Ctrl)) {
    SendToStorageArea();
  } else if (scribeForm_ && is(vk::Insert, Ctrl)) {
    // The fields of the pane's text, in the program's fields list.
    Host &h = Host::current();
    h.setValue(QStringLiteral("FieldTextTarget"), QVariant::fromValue<QObject *>(&t));
    h.setValue(QStringLiteral("FieldListFromNotePane"), 0);
    h.setValue(QStringLiteral("FieldListMode"), 0);
    h.setValue(QStringLiteral("CallerCode"), 54);
    if (!h.showSharedWindow(QStringLiteral("FieldList"))) ShowOptionNotAvailable();
    h.setValue(QStringLiteral("CallerCode"), 0);
    h.setValue(QStringLiteral("FieldTextTarget"), QVariant());
  } else if (scribeForm_ && is('U', Ctrl)) {
    Host &h = Host::current();
    h.setValue(QStringLiteral("SymbolTableTarget"), QVariant::fromValue<QObject *>(&t));
    h.showUnicodeTable();
    h.setValue(QStringLiteral("SymbolTableTarget"), QVariant());
  } else if ((workbenchForm_ || scribeForm_) && is(vk::F5, Ctrl | Alt)) {
    OpenWebmail();
  } else if ((workbenchForm_ || scribeForm_) && is('D', Ctrl | Alt)) {
    ToggleDesktop();
  } else if ((workbenchForm_ || scribeForm_) && is(vk::F11, Shift)) {
    Host::current().showClock();
  } else if (workbenchForm_ && is('Y', Ctrl)) {
    SendPreviewSelectionToClip();
  } else if (workbenchForm_ && key == vk::F1) {
    // The notes open with the move switch on, as from the other lists.
    Host &h = Host::current();
    h.setValue(QStringLiteral("MoveSwitch"), 1);
    h.showTopicalNotes();
    h.setValue(QStringLiteral("MoveSwitch"), 0);
    t.setFocus();
  } else if ((workbenchForm_ || scribeForm_) && is('V', Ctrl | Alt)) {
    if (paneViewAndPaste()) paneViewAndPaste()(t, this);
    else ShowOptionNotAvailable();
  } else if (workbenchForm_ && is('E', Ctrl)) {
    RunWordProcessor(QString());
  } else if (is(vk::Insert, Ctrl) || (key == vk::F1) || is('V', Ctrl | Alt) || is('U', Ctrl) || is('Y', Ctrl) ||
             is(vk::F5, Ctrl | Alt) || is('D', Ctrl | Alt) || is(vk::F11, Shift) ||
             (key == 'Q' && (mods == (Ctrl | Shift) || mods == Alt || mods == (Shift | Alt) || mods == (Ctrl | Alt) ||
                             mods == (Ctrl | Shift | Alt)))) {
    // The windows these keys open are not part of this list.
    ShowOptionNotAvailable();
  } else handled = false;
  if (handled) key = 0;
}

namespace {
constexpr long kHoverColour = 0xF7FFFF, kBarColour = 0x9D9493, kPaneButtonColour = 0xF3F2F7;
QColor colourOf(long value) { return resolveColourValue(value).value_or(QColor(Qt::black)); }
long recentButtonColour() { return Host::current().setting(QStringLiteral("RecentFiles.ButtonColour"), -1).toLongLong(); }
bool barTakesButtonColour() { return Host::current().setting(QStringLiteral("Dockstrip.UsesButtonColour"), 0).toInt() == 1; }
}  // namespace

void frmFileList::ApplyButtonColours() {
  Host &h = Host::current();
  const long colour = recentButtonColour();
  // No colour chosen, the desktop's style, or buttons without colours: the
  // window keeps the look its style gave it.
  if (colour == -1 || h.setting(QStringLiteral("Windows10Style"), 0).toInt() == 1 ||
      h.setting(QStringLiteral("UseButtonColours"), 0).toInt() != 1)
    return;
  paintWidgetBackground(this, colour);
  for (QToolButton *b : toolBar->findChildren<QToolButton *>())
    if (b->defaultAction() != mnuLoad && b->defaultAction() != mnuExit) paintWidgetBackground(b, colour);
  if (Frame2)
    for (QPushButton *b : Frame2->findChildren<QPushButton *>()) paintWidgetBackground(b, kPaneButtonColour);
  paintWidgetBackground(Label2, colour);
  if (iGridListBar) {
    const long bar = barTakesButtonColour() ? colour : kBarColour;
    paintWidgetBackground(iGridListBar, bar);
    paintWidgetBackground(lblListBar, bar);
  }
}

void frmFileList::ChooseButtonColour() {
  long colour = recentButtonColour();
  // Cancelled, the preset stays.
  ChooseColourSetting(this, true, colour);
  Host::current().setSetting(QStringLiteral("RecentFiles.ButtonColour"), qint64(colour));
  ApplyButtonColours();
}

void frmFileList::HoverBarRow(QListWidgetItem *hovered) {
  const long rest = barTakesButtonColour() && recentButtonColour() != -1 ? recentButtonColour() : kBarColour;
  for (int i = 0; i < iGridListBar->count(); ++i) {
    QListWidgetItem *item = iGridListBar->item(i);
    const bool over = item == hovered;
    item->setBackground(colourOf(over ? kHoverColour : rest));
    item->setForeground(over ? QColor(Qt::black) : QColor(Qt::white));
  }
  if (hovered) iGridListBar->viewport()->setCursor(SideBarHandCursor());
  else iGridListBar->viewport()->unsetCursor();
}

void frmFileList::buildScribeCommands(QMenuBar *bar, QMenu *file, QMenu *view) {
  scribeForm_ = true;
  Host &host = Host::current();
  const auto add = [this](QMenu *menu, const QString &caption, const QKeySequence &key, void (frmFileList::*run)()) {
    QAction *a = menu->addAction(caption, key);
    if (run) connect(a, &QAction::triggered, this, run);
    return a;
  };
  QAction *beforeExit = mnuExit;
  mnuTemplates = new QAction(QStringLiteral("File &templates"), this);
  mnuTemplates->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F8));
  connect(mnuTemplates, &QAction::triggered, this, &frmFileList::FileTemplates);
  mnuFavourites = new QAction(QStringLiteral("&Favourite locations"), this);
  mnuFavourites->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
  connect(mnuFavourites, &QAction::triggered, this, &frmFileList::FavouriteLocations);
  file->insertActions(beforeExit, {mnuTemplates, mnuFavourites});
  // Menu shortcuts of the other forms that this list gives to its own keys
  // or leaves without one.
  mnuExit->setShortcut(QKeySequence());
  mnuColour->setShortcut(QKeySequence());
  mnuFont->setShortcut(QKeySequence());
  mnuFont->setText(QStringLiteral("Font for gri&d"));
  view->addSeparator();
  // No action of its own in this list.
  mnuListFields = add(view, QStringLiteral("&List fields"), QKeySequence(Qt::Key_F6), nullptr);
  mnuRowHeight = add(view, QStringLiteral("Set row &height"), QKeySequence(Qt::CTRL | Qt::Key_H), &frmFileList::SetRowHeight);
  QMenu *misc = bar->addMenu(QStringLiteral("&Misc"));
  mnuUserSettings = add(misc, QStringLiteral("&User settings"), QKeySequence(Qt::Key_F3), nullptr);
  connect(mnuUserSettings, &QAction::triggered, this, [] { Host::current().showUserSettings(); });
  mnuHelpText = add(misc, QStringLiteral("&Help text"), QKeySequence(), nullptr);
  connect(mnuHelpText, &QAction::triggered, this, [this] {
    if (barCommand()) barCommand()(kRecentHelpCommand, QString(), this);
  });
  // Ctrl+E stays "&Empty grid".
  mnuTextEditor = add(misc, QStringLiteral("Text &editor"), QKeySequence(), &frmFileList::TextEditor);
  misc->addSeparator();
  mnuYourBrowser = add(misc, QStringLiteral("Your &browser    ( Alt-B )"), QKeySequence(), &frmFileList::YourBrowser);
  mnuYourProgram = add(misc, QStringLiteral("Your &program"), QKeySequence(Qt::Key_F9), &frmFileList::YourProgram);
  mnuSmallExplorer = add(misc, QStringLiteral("&Small Explorer"), QKeySequence(Qt::CTRL | Qt::Key_F1), &frmFileList::SmallExplorer);
  mnuWindowsExplorer =
      add(misc, QStringLiteral("&Windows Explorer"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), &frmFileList::WindowsExplorer);
  rowHeight_ = host.setting(QStringLiteral("RecentFiles.RowHeight"), 0).toInt();
  // A height never set keeps the list's own; one set below 8 is 8.
  if (rowHeight_ > 0 && rowHeight_ < 8) rowHeight_ = 8;
  if (rowHeight_ > 96) rowHeight_ = 96;
}

void frmFileList::ShowPopupMenu(const QPoint &globalPos) {
  if (!mnuPopupMenu) {
    mnuPopupMenu = new QMenu(this);
    mnuPopupMenu->setObjectName(QStringLiteral("mnuPopupMenu"));
    const auto add = [this](const QString &caption, QAction *same) {
      if (!same) return;
      QAction *a = mnuPopupMenu->addAction(caption);
      connect(a, &QAction::triggered, same, &QAction::trigger);
    };
    add(QStringLiteral("&Load item"), mnuLoad);
    add(QStringLiteral("&Info on item"), mnuInfo);
    mnuPopupMenu->addSeparator();
    add(QStringLiteral("S&how text pane"), mnuShowTextPane);
    add(QStringLiteral("Start &new text"), mnuNewText);
    mnuPopupMenu->addSeparator();
    add(QStringLiteral("E&xternal edit"), mnuExternalEdit);
    add(QStringLiteral("&Browse for files"), mnuBrowse);
    add(QStringLiteral("&Favourite locations"), mnuFavourites);
    mnuPopupMenu->addSeparator();
    add(QStringLiteral("Your &browser"), mnuYourBrowser);
    add(QStringLiteral("Your &program"), mnuYourProgram);
    mnuPopupMenu->addSeparator();
    add(QStringLiteral("&Small Explorer"), mnuSmallExplorer);
    add(QStringLiteral("&Windows Explorer"), mnuWindowsExplorer);
    add(QStringLiteral("&User settings"), mnuUserSettings);
    mnuPopupMenu->addSeparator();
    add(QStringLiteral("E&xit"), mnuExit);
  }
  mnuPopupMenu->popup(globalPos);
}

QString frmFileList::currentFolder() const {
  QTreeWidgetItem *item = ListView1->currentItem();
  const int row = item ? ListView1->indexOfTopLevelItem(item) : -1;
  return row >= 0 && row < rows_.size() ? rows_[row].location : QString();
}

QString frmFileList::currentPath() const {
  QTreeWidgetItem *item = ListView1->currentItem();
  const int row = item ? ListView1->indexOfTopLevelItem(item) : -1;
  return row >= 0 && row < rows_.size() ? rows_[row].fullPath() : QString();
}

void frmFileList::FileTemplates() {
  Host &host = Host::current();
  host.setValue(QStringLiteral("ChosenTemplatePath"), QString());
  host.setValue(QStringLiteral("TemplateInsertFlag"), 0);
  frmTemplates::showModal(this);
  QString path = host.value(QStringLiteral("ChosenTemplatePath")).toString();
  if (path.isEmpty()) return;
  if (!QFileInfo(path).isFile()) {
    const QString other = MapDriveFolderPath(path);
    if (!QFileInfo(other).isFile()) {
      ShowCannotLocate(other.isEmpty() ? path : other);
      return;
    }
    path = other;
  }
  host.setValue(QStringLiteral("FilesToLoad"), QStringList{path});
  host.setValue(QStringLiteral("LoadPositions"), QVariantList{qint64(0)});
  host.setValue(QStringLiteral("LoadPosition"), qint64(0));
  host.DialogResult = 1;
  accept();
}

void frmFileList::FavouriteLocations() {
  Host &host = Host::current();
  host.TargetFolder.clear();
  FavouritesOptions options;
  options.pathBox = currentFolder();
  frmFavouriteLocations::showModal(options, this);
  const QString chosen = host.TargetFolder;
  host.TargetFolder.clear();
  goToFolder(chosen);
}

void frmFileList::SetRowHeight() {
  const int shown = rowHeight_ > 0 ? rowHeight_ : (ListView1->topLevelItemCount() > 0
                                                       ? ListView1->visualItemRect(ListView1->topLevelItem(0)).height()
                                                       : ListView1->fontMetrics().height());
  const std::optional<QString> typed =
      inputBox(QStringLiteral("Enter value for row height."), windowTitle(), QString::number(shown), this);
  bool number = false;
  const double value = typed ? typed->trimmed().toDouble(&number) : 0;
  if (number && value >= 8 && value <= 96) {
    rowHeight_ = int(std::lround(value));
    Host::current().setSetting(QStringLiteral("RecentFiles.RowHeight"), rowHeight_);
    BuildFileList();
  }
  ListView1->setFocus();
}

void frmFileList::YourProgram() {
  Host &host = Host::current();
  const QString path = currentPath();
  host.setValue(QStringLiteral("OpenWithFile"), QFileInfo(path).fileName());
  host.setValue(QStringLiteral("YourProgramFolder"), currentFolder());
  host.showYourProgram();
}

void frmFileList::SmallExplorer() { Host::current().runSmallExplorer(currentFolder()); }

void frmFileList::WindowsExplorer() { ExploreFolder(currentFolder(), this); }

void frmFileList::YourBrowser() {
  if (barCommand()) barCommand()(6, currentFolder(), this);
}

void frmFileList::TextEditor() {
  if (barCommand()) barCommand()(kRecentTextEditorCommand, currentPath(), this);
}

bool frmFileList::scribeKey(int key, int shiftState) {
  const int shift = shift::Shift, ctrl = shift::Ctrl, alt = shift::Alt;
  if (key == vk::F8 && shiftState == alt) return FileTemplates(), true;
  if (key == vk::F12 && shiftState == ctrl + shift) return FavouriteLocations(), true;
  if (key == 'O' && shiftState == ctrl) return BrowseForFiles(), true;
  if (key == vk::F1 && (shiftState == ctrl || shiftState == ctrl + shift)) return SmallExplorer(), true;
  if (key == 'X' && shiftState == ctrl + alt) return WindowsExplorer(), true;
  if (key == vk::F5 && shiftState == ctrl + alt) return OpenWebmail(), true;
  if (key == 'D' && shiftState == ctrl + alt) return ToggleDesktop(), true;
  // B held with Ctrl or Alt, but Ctrl+B alone ("&Button colour").
  if (key == 'B' && (shiftState & (ctrl | alt)) != 0 && shiftState != ctrl) return YourBrowser(), true;
  return false;
}

void frmFileList::showModal(QWidget *parent) {
  frmFileList window(parent);
  runModal(window);
}

void frmFileList::BuildFileList() {
  QStringList table = recentFileTable();
  rows_ = buildRecentRows(table, whenFullOn());
  setRecentFileTable(table);
  sortRecentRows(rows_, sort_);
  refilling_ = true;
  fillList();
  if (!rows_.isEmpty()) {
    ListView1->setCurrentItem(ListView1->topLevelItem(0));
  }
  refilling_ = false;
  syncPaneRow();
  Label2->setText(recentCountText(int(rows_.size())));
  // Altered text stays in the pane, whatever row is current now.
  if (!paneAltered()) ShowRowInPane();
}

void frmFileList::fillList() {
  ListView1->clear();
  const QIcon present = style()->standardIcon(QStyle::SP_FileIcon);
  const QIcon missing = style()->standardIcon(QStyle::SP_MessageBoxWarning);
  QList<QTreeWidgetItem *> items;
  for (const RecentFileRow &row : rows_) {
    // The editor's list says so of a file that is not there.
    const QString offset = editorForm_ && !row.exists ? QStringLiteral("file not found!") : row.offset;
    auto *item = new QTreeWidgetItem({row.file, row.location, offset, row.date});
    item->setIcon(0, row.exists ? present : missing);
    if (rowHeight_ > 0) item->setSizeHint(0, QSize(-1, rowHeight_));
    items.append(item);
  }
  ListView1->addTopLevelItems(items);
}

void frmFileList::SizeColumns() {
  ListView1->setUpdatesEnabled(false);
  const auto widths = recentColumnWidths(ListView1->viewport()->width(),
                                         Host::current().setting(kCompact, 0).toInt() == 1);
  setSharedColumnWidths(ListView1->header(), {widths.begin(), widths.end()});
  ListView1->setUpdatesEnabled(true);
}

void frmFileList::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  SizeColumns();
}

void frmFileList::ColumnClick(int column) {
  if (!sort_.click(column, int(rows_.size()))) return;
  sortRecentRows(rows_, sort_);
  refilling_ = true;
  fillList();
  ListView1->setCurrentItem(ListView1->topLevelItem(0));
  refilling_ = false;
  syncPaneRow();
  if (!paneAltered()) ShowRowInPane();
}

int frmFileList::currentRow() const {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item || !item->isSelected()) return -1;
  return ListView1->indexOfTopLevelItem(item);
}

void frmFileList::keepWhenFullBox() {
  if (chkAutoReleaseList) Host::current().setValue(kWhenFull, chkAutoReleaseList->isChecked() ? 1 : 0);
}

void frmFileList::LoadItem() {
  int current = currentRow();
  // Every selected row is loaded, also when the current one was clicked
  // off with Ctrl: the first selected row then names the folder.
  if (current < 0)
    for (int i = 0; i < ListView1->topLevelItemCount() && current < 0; ++i)
      if (ListView1->topLevelItem(i)->isSelected()) current = i;
  if (current < 0) {
    // The editor's list stays open: nothing was taken.
    if (!editorForm_) reject();
    return;
  }
  Host &host = Host::current();
  host.setValue(QStringLiteral("RecentChosenFolder"), rows_[current].location);
  host.setValue(QStringLiteral("RecentChosenName"), rows_[current].file);
  QStringList files = host.value(QStringLiteral("FilesToLoad")).toStringList();
  QVariantList positions = host.value(QStringLiteral("LoadPositions")).toList();
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    if (!ListView1->topLevelItem(i)->isSelected()) continue;
    const qint64 position = recentOffsetPosition(rows_[i].offset);
    files.append(rows_[i].fullPath());
    positions.append(position);
    host.setValue(QStringLiteral("LoadPosition"), position);
    host.DialogResult = 1;
  }
  host.setValue(QStringLiteral("FilesToLoad"), files);
  host.setValue(QStringLiteral("LoadPositions"), positions);
  keepWhenFullBox();
  accept();
}

void frmFileList::BrowseForFiles() {
  Host::current().DialogResult = 2;
  accept();
}

void frmFileList::TileView() {
  Host &host = Host::current();
  // The tiles take every listed file with its caret; the ones chosen
  // there come back as the files to load, carets kept in step.
  QStringList paths;
  QVariantList positions;
  for (const RecentFileRow &row : rows_) {
    paths.append(row.fullPath());
    positions.append(recentOffsetPosition(row.offset));
  }
  host.setValue(QStringLiteral("TileSourceFiles"), paths);
  host.setValue(QStringLiteral("TileSourcePositions"), positions);
  host.setValue(QStringLiteral("TileChosenFiles"), QStringList());
  host.DialogResult = 0;
  host.showTilePreview();
  const QStringList chosen = host.value(QStringLiteral("TileChosenFiles")).toStringList();
  QStringList files;
  QVariantList carets;
  for (const QString &path : chosen) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) continue;
    files.append(path);
    const qsizetype at = paths.indexOf(path);
    carets.append(at < 0 ? QVariant(0) : positions[at]);
  }
  host.DialogResult = 0;
  if (files.isEmpty()) return;
  host.setValue(QStringLiteral("FilesToLoad"), files);
  host.setValue(QStringLiteral("LoadPositions"), carets);
  host.setValue(QStringLiteral("LoadPosition"), carets.last());
  host.DialogResult = 1;
  accept();
}

void frmFileList::ShowInfo() {
  const int current = currentRow();
  if (current < 0) return;
  if (editorForm_ && !rows_[current].exists) {
    ShowCannotLocate(rows_[current].fullPath());
    return;
  }
  if (rows_[current].offset.contains(QLatin1String("not found"))) return;
  msgBox(recentInfoText(rows_[current], QDateTime::currentDateTime(), QDir::currentPath(),
                        scribeForm_ ? QStringLiteral("dddd, d mmmm yyyy") : QStringLiteral("dddd, mmm d yyyy")),
         mb::OkOnly | mb::Information);
}

void frmFileList::Explorer() {
  const int current = currentRow();
  if (current < 0) return;
  QString folder = rows_[current].location;
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  ExploreFolder(folder, this);
}

void frmFileList::SendPreviewSelectionToClip() {
  if (!TXTextControl1 || TXTextControl1->selLength() <= 0) return;
  Host &host = Host::current();
  host.setValue(QStringLiteral("ClipDepositKind"), 2);
  host.setValue(QStringLiteral("ClipDepositText"), QString::fromUtf8(TXTextControl1->rtfSelText()));
  host.showStorageArea();
}

void frmFileList::StartNewText() {
  Host::current().DialogResult = 11;
  accept();
}

void frmFileList::GotoFileFolder() {
  const int current = currentRow();
  goToFolder(current < 0 ? QString() : rows_[current].location);
}

void frmFileList::goToFolder(const QString &folder) {
  Host::current().setValue(QStringLiteral("RecentChosenFolder"), folder);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    msgBox(joinLines({QStringLiteral("Cannot change to this folder:"), QString(), folder}),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  Host::current().DialogResult = 99;
  accept();
}

void frmFileList::ExternalEdit() {
  const int current = currentRow();
  if (current < 0) return;
  const RecentFileRow row = rows_[current];
  if (row.offset.isEmpty() || row.date.isEmpty()) {
    msgBox(joinLines({QStringLiteral("This item is not a valid file:"), QString(), row.fullPath()}));
    return;
  }
  Host &host = Host::current();
  // The program started may have moved the current folder; the list's
  // relative names are read against the one it had.
  const QString currentFolder = QDir::currentPath();
  // The open-with answer is not this window's result: closing afterwards
  // still reports what the caller preset.
  const int callerResult = host.DialogResult;
  host.setValue(QStringLiteral("OpenWithFile"), row.fullPath());
  host.DialogResult = 0;
  host.showOpenWithDialog();
  if (host.DialogResult == 1 || host.DialogResult == 2) {
    QCoreApplication::processEvents();
    StartOpenWithChoice(row.fullPath());
  }
  host.DialogResult = callerResult;
  QDir::setCurrent(currentFolder);
  QCoreApplication::processEvents();
  if (QTreeWidgetItem *item = ListView1->topLevelItem(current)) {
    ListView1->setCurrentItem(item);
  }
}

void frmFileList::DeleteItem() {
  const int current = currentRow();
  if (current < 0) return;
  const RecentFileRow row = rows_.takeAt(current);
  syncPaneRow();
  refilling_ = true;
  delete ListView1->takeTopLevelItem(current);
  refilling_ = false;
  Label2->setText(recentCountText(int(rows_.size())));
  QStringList table = recentFileTable();
  deleteRecentEntries(table, row);
  setRecentFileTable(table);
  ShowRowInPane();
}

void frmFileList::EmptyGrid() {
  if (msgBox(emptyGridQuestion(), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) return;
  QStringList table = recentFileTable();
  emptyRecentTable(table);
  setRecentFileTable(table);
  BuildFileList();
}

void frmFileList::WhenToEmpty() {
  const int answer = msgBox(whenToEmptyQuestion(whenFullOn()), mb::YesNo | mb::Question);
  Host::current().setValue(kWhenFull, answer == mb::Yes ? 1 : 0);
}

void frmFileList::ViewFile() {
  const int current = currentRow();
  if (current < 0) return;
  const RecentFileRow &row = rows_[current];
  if (row.offset.contains(QLatin1String("not found"))) {
    ShowCannotLocate(row.file);
    return;
  }
  Host &host = Host::current();
  const QString path = row.fullPath();
  host.setValue(QStringLiteral("TextWindowFile"), path);
  if (!QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
    return;
  }
  host.setValue(QStringLiteral("TextWindowMode"), 0);
  if (!ConfirmLargeFileView(path)) return;
  host.showTextWindow();
}

void frmFileList::ColsToView() {
  Host &host = Host::current();
  host.setSetting(kCompact, host.setting(kCompact, 0).toInt() == 1 ? 0 : 1);
  SizeColumns();
}

void frmFileList::GridColour() {
  Host &host = Host::current();
  const long initial = keptGridColour();
  const long chosen = PickColour(this, true, initial);
  const long colour = chosen <= 0 ? initial : chosen;
  host.setSetting(kGridColour, qlonglong(colour));
  QPalette palette = ListView1->palette();
  palette.setColor(QPalette::Base, colourFromValue(colour));
  ListView1->setPalette(palette);
}

void frmFileList::GridFont() {
  Host &host = Host::current();
  QFont initial = ListView1->font();
  const std::optional<QFont> chosen = chooseFont(this, initial);
  if (!chosen || chosen->family().isEmpty()) return;
  const int size = int(std::lround(chosen->pointSizeF()));
  host.setSetting(kFontName, chosen->family());
  host.setSetting(kFontSize, size);
  QFont f = *chosen;
  f.setPointSize(std::max(size, 1));
  ListView1->setFont(f);
}

bool frmFileList::event(QEvent *event) {
  const bool handled = QDialog::event(event);
  // Every activation gives the keys to the list.
  if (event->type() == QEvent::WindowActivate) ListView1->setFocus();
  return handled;
}

bool frmFileList::eventFilter(QObject *watched, QEvent *event) {
  // The columns share the list's own width, which the window's layout sets
  // only once the window is shown and after each of its resizes.
  if (watched == ListView1->viewport() && event->type() == QEvent::Resize) SizeColumns();
  if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
    const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
    if (scribeForm_) {
      if (QTreeWidgetItem *item = ListView1->itemAt(at)) {
        if (!item->isSelected()) ListView1->clearSelection();
        ListView1->setCurrentItem(item);
      }
      ShowPopupMenu(ListView1->viewport()->mapToGlobal(at));
      return true;
    }
    if (!workbenchForm_) {
      // The row clicked is the one viewed, not the one selected before.
      if (editorForm_) {
        if (QTreeWidgetItem *item = ListView1->itemAt(at)) {
          ListView1->clearSelection();
          ListView1->setCurrentItem(item);
        }
      }
      ViewFile();
      return true;
    }
    if (QTreeWidgetItem *item = ListView1->itemAt(at)) {
      ListView1->clearSelection();
      ListView1->setCurrentItem(item);
    }
    ShowListPopup(ListView1->viewport()->mapToGlobal(at));
    return true;
  }
  if (iGridListBar && watched == iGridListBar->viewport() && event->type() == QEvent::Leave) HoverBarRow(nullptr);
  if (event->type() == QEvent::KeyPress && iGridListBar &&
      (watched == ListView1 || watched == iGridListBar || watched == TXTextControl1 || watched == txtFind)) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if ((k.key == 'S' && k.shift == shift::Ctrl + shift::Alt) || (k.key == 'X' && k.shift == shift::Alt)) {
      CycleFocus();
      return true;
    }
    if (watched == txtFind && k.key == 'F' && k.shift == shift::Ctrl) {
      FindInPane();
      return true;
    }
    if (watched == iGridListBar && k.shift == 0 && (k.key == vk::Space || k.key == vk::Enter)) {
      RunListBarCommand(iGridListBar->currentRow() + 1);
      return true;
    }
    if (watched == ListView1 && k.key == vk::F7 && k.shift == shift::Shift + shift::Alt) {
      thisDockstripWidth(1);
      return true;
    }
  }
  if (watched != ListView1 || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const KeyCode key = keyCodeOf(*static_cast<QKeyEvent *>(event));
  const int shift = shift::Shift, ctrl = shift::Ctrl, alt = shift::Alt;
  QWidget *main = Host::current().mainWindow();
  if (workbenchForm_) {
    // The text tool's list keys.
    const int row = currentRow();
    const QString folder = row >= 0 ? rows_[row].location : QString();
    if (key.key == vk::F1 && key.shift == ctrl) {
      Host::current().runSmallExplorer(folder);
      return true;
    }
    if (key.key == 'L' && key.shift == ctrl && main) {
      DockFormLeftOfMain(main, this, 1);
      return true;
    }
    if (key.key == vk::F2 && key.shift == ctrl + shift) {
      CentreFormOnMain(this, 1);
      return true;
    }
    if (key.key == 'X' && key.shift == ctrl + alt) {
      Explorer();
      return true;
    }
    if (key.key == 'D' && key.shift == ctrl + alt) {
      ToggleDesktop();
      return true;
    }
    if (key.key == 'B' && (key.shift & (ctrl | alt)) != 0) {
      if (barCommand()) barCommand()(6, folder, this);
      return true;
    }
    if (key.key == vk::F11 && key.shift != 0) {
      Host::current().showClock();
      return true;
    }
    if (key.key == vk::F5 && key.shift == ctrl + alt) {
      OpenWebmail();
      return true;
    }
    if (key.key == 'E' && key.shift == ctrl) {
      RunWordProcessor(QString());
      return true;
    }
  }
  if (scribeForm_ && scribeKey(key.key, key.shift)) return true;
  switch (key.key) {
    case vk::Escape: reject(); return true;
    case vk::Enter: LoadItem(); return true;
    case vk::Delete:
      if (key.shift == 0) {
        DeleteItem();
        return true;
      }
      break;
    case vk::Space: ViewFile(); return true;
    case vk::Backspace:
      if (key.shift == alt) {
        ExternalEdit();
        return true;
      }
      break;
    case vk::F1:
      if (key.shift == ctrl + shift) {
        Host::current().runSmallExplorer(QDir::currentPath());
        return true;
      }
      break;
    case 'L':
    case 'R': {
      // Ctrl+L stays "Load item"; Ctrl+Alt+L docks.
      const bool left = key.key == 'L';
      int mode = -1;
      if (key.shift == ctrl + alt || (key.shift == ctrl && !left)) mode = 1;
      if (key.shift == ctrl + shift) mode = 0;
      if (mode < 0 || !main) break;
      if (left) DockFormLeftOfMain(main, this, mode);
      else DockFormRightOfMain(main, this, mode);
      return true;
    }
    default: break;
  }
  return QDialog::eventFilter(watched, event);
}

void frmFileList::keyPressEvent(QKeyEvent *event) {
  // Load is the window's default button: Enter anywhere loads.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
    LoadItem();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmFileList::done(int r) {
  Host &host = Host::current();
  // An altered pane is not dropped unasked: Yes saves it (nothing saved
  // keeps the window open), Cancel stays.
  if (paneAltered()) {
    const int answer = msgBox(QStringLiteral("The text in the pane has been altered. Save it to disk?"),
                              mb::YesNoCancel | mb::Question, QString(), this);
    if (answer == mb::Cancel || (answer == mb::Yes && !SavePaneAs())) {
      host.DialogResult = entryResult_;
      host.setValue(QStringLiteral("FilesToLoad"), entryFiles_);
      host.setValue(QStringLiteral("LoadPositions"), entryPositions_);
      return;
    }
    if (answer == mb::No) TXTextControl1->setDataChanged(false);
  }
  if (txtFind) host.keepValue(QStringLiteral("RecentFiles.Find"), txtFind->text());
  if (splitter && Frame2 && Frame2->isVisible() && splitter->sizes().value(0) > 0)
    host.keepValue(QStringLiteral("RecentFiles.Splitter"), splitter->sizes().value(0));
  if (TXTextControl1) host.keepValue(QStringLiteral("RecentFiles.Zoom"), TXTextControl1->zoomFactor());
  const int w = pixelsToTwips(width()), h = pixelsToTwips(height());
  host.setSetting(kWidth, w);
  host.setSetting(kHeight, h);
  host.setSetting(kWidth2, w);
  host.setSetting(kHeight2, h);
  if (host.hasSetting(kTop) && host.hasSetting(kLeft)) {
    const TwipsRect place = placementOf(this);
    host.setSetting(kTop, place.top);
    host.setSetting(kLeft, place.left);
  }
  QDialog::done(r);
}

}  // namespace vh
