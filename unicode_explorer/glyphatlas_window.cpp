#include "unicode_explorer/glyphatlas_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QStackedLayout>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdlib>
#include <sys/stat.h>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/recycle_bin.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/stop_on_escape.h"
#include "unicode_explorer/item_commands.h"

namespace vh::glyphatlas {

namespace {

constexpr int kPaneTop = 48, kTreeLeft = 8, kStripTop = 8, kPathLeft = 176;
constexpr int kDesignedTreeTwips = 5175;

bool namesFolderOrFile(const QString &text) { return !text.isEmpty() && QFileInfo::exists(text); }

// What the settings file keeps of a font, and so all a chosen font changes:
// an italic or underline of this run alone would be gone at the next start.
QFont nameSizeAndBold(const QFont &current, const QFont &chosen) {
  QFont f = current;
  f.setFamily(chosen.family());
  if (chosen.pointSizeF() > 0) f.setPointSizeF(chosen.pointSizeF());
  f.setBold(chosen.bold());
  return f;
}

// The folder above a path given by its bytes ("/" above "/a").
QByteArray parentBytes(QByteArray path) {
  while (path.size() > 1 && path.endsWith('/')) path.chop(1);
  const qsizetype slash = path.lastIndexOf('/');
  return slash <= 0 ? QByteArray("/") : path.left(slash);
}

bool isFolderBytes(const QByteArray &path) {
  struct stat st;
  return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder a link leads to, by its bytes; the path itself when it leads
// nowhere.
QByteArray canonicalBytes(const QByteArray &path) {
  char *real = ::realpath(path.constData(), nullptr);
  if (!real) return path;
  const QByteArray out(real);
  ::free(real);
  return out;
}

QString folderOf(const QString &text) {
  const QFileInfo info(text);
  return info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

}  // namespace

QString outsetFolder(const QString &commandLine, const QString &savedFolder) {
  if (commandLine == QLatin1String("/RB")) return trashFilesFolder();
  if (namesFolderOrFile(commandLine)) return folderOf(commandLine);
  if (namesFolderOrFile(savedFolder)) return folderOf(savedFolder);
  return QDir::currentPath();
}

frmMain::frmMain(QWidget *parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Glyph Atlas  (use right mouse button to see all options)"));
  QFont windowFont(QStringLiteral("Tahoma"));
  windowFont.setPointSizeF(8.25);
  setFont(windowFont);
  setMinimumSize(kMinWidthPixels, kMinHeightPixels);
  auto *client = new QWidget(this);
  setCentralWidget(client);

  Picture1 = objectNamed(new QWidget(client), "Picture1");
  const auto toolButton = [&](const char *name, const QString &tip, QStyle::StandardPixmap picture, int left) {
    auto *b = objectNamed(new QToolButton(Picture1), name);
    b->setToolTip(tip);
    b->setIcon(style()->standardIcon(picture));
    b->setGeometry(twipsToPixels(left), 3, twipsToPixels(520), twipsToPixels(440));
    return b;
  };
  btnExitProg = toolButton("btnExitProg", QStringLiteral("Exit program"), QStyle::SP_DialogCloseButton, 0);
  cmdFonts = toolButton("cmdFonts", QStringLiteral("Choose fonts for display"), QStyle::SP_FileDialogInfoView, 600);
  cmdThumbnails = toolButton("cmdThumbnails", QStringLiteral("View as thumbnails"), QStyle::SP_FileDialogContentsView, 1200);
  cmdDetails = toolButton("cmdDetails", QStringLiteral("Detailed view of files"), QStyle::SP_FileDialogDetailedView, 1800);
  // The path box and its white strip stand on the tool strip, which spans
  // the window: they are its children rather than controls under it.
  Label1 = objectNamed(new QLabel(Picture1), "Label1");
  Label1->setAutoFillBackground(true);
  QPalette white = Label1->palette();
  white.setColor(QPalette::Window, Qt::white);
  Label1->setPalette(white);
  txtFullPath = objectNamed(new QLineEdit(Picture1), "txtFullPath");
  txtFullPath->setReadOnly(true);

  treeModel_ = new QFileSystemModel(this);
  // The list shows hidden items, so the tree holds hidden folders too: a
  // folder the tree leaves out cannot become its current item, and opening
  // it from the list would do nothing.
  treeModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives | QDir::Hidden);
  treeModel_->setRootPath(QStringLiteral("/"));
  ExTvw = objectNamed(new QTreeView(client), "ExTvw");
  ExTvw->setModel(treeModel_);
  for (int c = 1; c < treeModel_->columnCount(); ++c) ExTvw->hideColumn(c);
  ExTvw->setHeaderHidden(true);
  // The root stands open, its folders in view, whatever folder is current.
  ExTvw->expand(treeModel_->index(QStringLiteral("/")));
  ExTvw->setContextMenuPolicy(Qt::CustomContextMenu);

  imgSplitter = objectNamed(new QWidget(client), "imgSplitter");
  imgSplitter->setCursor(Qt::SplitHCursor);
  imgSplitter->installEventFilter(this);

  listModel_ = new FolderListModel(this);
  ExLvw = objectNamed(new QWidget(client), "ExLvw");
  listForms_ = new QStackedLayout(ExLvw);
  ExLvwDetails = objectNamed(new QTreeView(ExLvw), "ExLvwDetails");
  ExLvwDetails->setModel(listModel_);
  ExLvwDetails->setRootIsDecorated(false);
  ExLvwDetails->setUniformRowHeights(true);
  ExLvwDetails->setItemsExpandable(false);
  ExLvwIcons = objectNamed(new QListView(ExLvw), "ExLvwIcons");
  ExLvwIcons->setModel(listModel_);
  ExLvwIcons->setUniformItemSizes(true);
  ExLvwIcons->setResizeMode(QListView::Adjust);
  ExLvwIcons->setWordWrap(true);
  for (QAbstractItemView *v : {static_cast<QAbstractItemView *>(ExLvwDetails), static_cast<QAbstractItemView *>(ExLvwIcons)}) {
    v->setSelectionMode(QAbstractItemView::ExtendedSelection);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(v, &QAbstractItemView::activated, this, [this](const QModelIndex &i) { ActivateRow(i.row()); });
    connect(v, &QWidget::customContextMenuRequested, this, [this, v](const QPoint &at) {
      const QModelIndex i = v->indexAt(at);
      if (i.isValid() && !v->selectionModel()->isRowSelected(i.row(), QModelIndex())) SelectRows({i.row()});
      QMenu *menu = listContextMenu();
      menu->exec(v->viewport()->mapToGlobal(at));
      menu->deleteLater();
    });
  }
  // Both forms share one selection.
  ExLvwIcons->setSelectionModel(ExLvwDetails->selectionModel());
  listForms_->addWidget(ExLvwDetails);
  listForms_->addWidget(ExLvwIcons);
  ExLvw->setVisible(false);

  Frame1 = objectNamed(new QFrame(client), "Frame1");
  Frame1->setFrameShape(QFrame::Box);
  Frame1->setAutoFillBackground(true);
  lblLocating = objectNamed(new QLabel(QStringLiteral("Locating outset folder in tree..."), Frame1), "lblLocating");
  lblLocating->setFont(QFont(QStringLiteral("Cambria"), 18));
  lblLocating->setAlignment(Qt::AlignCenter);
  (new QVBoxLayout(Frame1))->addWidget(lblLocating);
  Frame1->setVisible(false);

  mnuExit = menuBar()->addAction(QStringLiteral("&Close"), this, &QWidget::close);
  mnuFonts = menuBar()->addAction(QStringLiteral("F&onts"), this, &frmMain::ChooseFonts);
  mnuViewMode[0] = menuBar()->addAction(QStringLiteral("T&humbnails"), this, [this] { SetViewMode(ExtendedTiles); });
  mnuViewMode[1] = menuBar()->addAction(QStringLiteral("&File details"), this, [this] { SetViewMode(Details); });
  mnuExit->setObjectName(QStringLiteral("mnuExit"));
  mnuFonts->setObjectName(QStringLiteral("mnuFonts"));
  for (QAction *a : mnuViewMode) a->setCheckable(true);
  QFont menuFont(QStringLiteral("Calibri"));
  menuFont.setPointSizeF(11.25);
  menuBar()->setFont(menuFont);

  connect(btnExitProg, &QToolButton::clicked, this, &QWidget::close);
  connect(cmdFonts, &QToolButton::clicked, this, &frmMain::ChooseFonts);
  connect(cmdThumbnails, &QToolButton::clicked, this, &frmMain::cmdThumbnails_Click);
  connect(cmdDetails, &QToolButton::clicked, this, &frmMain::cmdDetails_Click);
  connect(ExTvw->selectionModel(), &QItemSelectionModel::currentChanged, this, &frmMain::treeCurrentChanged);
  // Items made, removed or renamed outside the program show in the list.
  connect(listModel_, &FolderListModel::folderChanged, this, &frmMain::relist);
  connect(treeModel_, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex &parent) { treeBranchRead(treeModel_->filePath(parent)); });
  // The model sorts the folders it read a moment later.
  connect(treeModel_, &QAbstractItemModel::layoutChanged, this, [this] { treeBranchRead(QString()); });
  ExTvw->viewport()->installEventFilter(this);
  ExTvw->installEventFilter(this);
  // Its arrows, its track and its slider alike.
  connect(ExTvw->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { revealFolder_.clear(); });
  connect(ExTvw, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
    const QModelIndex i = ExTvw->indexAt(at);
    if (!i.isValid()) return;
    QMenu *menu = treeContextMenu();
    menu->setProperty("folder", treeModel_->filePath(i));
    menu->exec(ExTvw->viewport()->mapToGlobal(at));
    menu->deleteLater();
  });
  declareGlyphAtlasSettings(settings_);
}

frmMain::~frmMain() = default;

bool frmMain::commandLineIsLossy() const {
  return !commandLineBytes_.isEmpty() && !QByteArrayView(commandLineBytes_).isValidUtf8();
}

bool frmMain::commandLineNamesByBytes() const {
  struct stat st;
  return commandLineIsLossy() && ::stat(commandLineBytes_.constData(), &st) == 0;
}

void frmMain::startUp(const QString &commandLine, const QByteArray &commandLineBytes) {
  commandLine_ = commandLine;
  commandLineBytes_ = commandLineBytes;
  ReadParameterFile(settings_);
  // A place never saved opens at three quarters of the work area; a saved
  // one is fitted into it.
  restoreMainWindowPlacement(this, TwipsRect{int(settings_.number(line::Left)), int(settings_.number(line::Top)),
                                             int(settings_.number(line::Width)), int(settings_.number(line::Height))});
  if (!commandLineIsLossy() && namesFolderOrFile(commandLine_)) settings_.setValue(line::LastFolder, commandLine_);
  ExTvw->setFont(savedFont(settings_, line::TreeFontName, ExTvw->font()));
  const QFont listFont = savedFont(settings_, line::ListFontName, ExLvwDetails->font());
  ExLvwDetails->setFont(listFont);
  ExLvwIcons->setFont(listFont);
  ArrangePanes();
  // The list as designed shows details.
  SetViewMode(ViewModeOfListView(3));
}

bool frmMain::event(QEvent *e) {
  const bool shown = e->type() == QEvent::Show || e->type() == QEvent::WindowActivate;
  const bool handled = QMainWindow::event(e);
  if (shown && firstActivation_) FirstActivation();
  return handled;
}

void frmMain::FirstActivation() {
  // Locating lets events run: an activation among them (the window manager
  // activating the window being shown) must not start it again.
  if (!firstActivation_ || locating_) return;
  locating_ = true;
  const qint64 start = settings_.number(line::StartView);
  if (start == kStartDetails) {
    SetViewMode(Details);
  } else if (start == kStartThumbnails) {
    SetViewMode(Details);
    SetViewMode(ExtendedTiles);
  }
  LocateOutsetFolder();
  firstActivation_ = false;
  locating_ = false;
  // A folder or file named on the command line that is not there is said,
  // not passed over for the last folder without a word.
  if (commandLineIsLossy()) {
    if (!commandLineNamesByBytes()) ShowCannotLocate(markedPath(commandLineBytes_), CannotLocateForm::Brief);
  } else if (!commandLine_.isEmpty() && commandLine_ != QLatin1String("/RB") && !namesFolderOrFile(commandLine_)) {
    ShowCannotLocate(commandLine_, CannotLocateForm::Brief);
  }
}

void frmMain::LocateOutsetFolder() {
  ShowOverlay();
  QCoreApplication::processEvents();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int listWidth = ExLvw->width();
  if (listWidth / 20 > settings_.number(line::FirstColumnWidth))
    settings_.setValue(line::FirstColumnWidth, int(std::lround(listWidth / 3.0)));
  ExLvwDetails->setColumnWidth(ColName, int(settings_.number(line::FirstColumnWidth)));
  ExLvw->setVisible(true);
  // A trash nothing was ever moved to has no folder yet; it is made as the
  // desktop's trash makes it at its first use.
  if (commandLine_ == QLatin1String("/RB")) QDir().mkpath(trashFilesFolder());
  // A folder whose name is not UTF-8 is listed by its bytes; a folder the
  // tree cannot show leaves the tree on its root.
  const bool byBytes =
      commandLineNamesByBytes() &&
      ShowFolderBytes(canonicalBytes(isFolderBytes(commandLineBytes_) ? commandLineBytes_ : parentBytes(commandLineBytes_)));
  // Its lossy text may name another folder: then the saved one opens.
  const QString named = commandLineIsLossy() ? QString() : commandLine_;
  if (!byBytes && !ShowFolder(outsetFolder(named, settings_.text(line::LastFolder)))) ShowFolder(QStringLiteral("/"));
  ArrangePanes();
  Frame1->setVisible(false);
  QApplication::restoreOverrideCursor();
}

void frmMain::ShowOverlay() {
  Frame1->setGeometry(20, 56, std::max(0, centralWidget()->width() - 40), std::max(0, centralWidget()->height() - 68));
  Frame1->setVisible(true);
  Frame1->raise();
}

void frmMain::ArrangePanes() {
  // A shown window lays out its bars first, so the client size is the real one.
  if (isVisible() && layout()) layout()->activate();
  const QWidget *client = centralWidget();
  const int scaleW = client->width(), scaleH = client->height();
  Picture1->setGeometry(kTreeLeft, kStripTop, std::max(0, scaleW - kTreeLeft), twipsToPixels(495));
  const int pathHeight = txtFullPath->sizeHint().height();
  Label1->setGeometry(kPathLeft - 9 - kTreeLeft, 0, 9, pathHeight);
  txtFullPath->setGeometry(kPathLeft - kTreeLeft, 0, std::max(0, scaleW - kPathLeft - 16), pathHeight);
  const int paneHeight = std::max(0, scaleH - kPaneTop - 4);
  if (firstActivation_) {
    int pos = int(settings_.number(line::SplitterPosition));
    // A place never chosen (0, or the least place the old layout fell back
    // on) opens the tree at its designed width, so its names can be read,
    // yet leaves the list at least half of the window.
    if (pos <= kSplitterMargin) pos = std::min(kTreeLeft + twipsToPixels(kDesignedTreeTwips) + 12, scaleW / 2);
    if (pos < kSplitterMargin) pos = kSplitterMargin;
    if (pos > scaleW - kSplitterMargin) pos = std::max(kSplitterMargin, scaleW - kSplitterMargin);
    imgSplitter->setGeometry(pos, kPaneTop, 6, paneHeight);
  }
  const int x = imgSplitter->x(), w = imgSplitter->width();
  imgSplitter->setGeometry(x, kPaneTop, 5, paneHeight);
  ExTvw->setGeometry(kTreeLeft, kPaneTop, std::max(0, x - 12), paneHeight);
  ExLvw->setGeometry(x + w + 2, kPaneTop, std::max(0, scaleW - x - w - 8), paneHeight);
  // Before the window is shown its panes have no real size yet: the saved
  // position waits for the first layout that has one.
  if (isVisible()) settings_.setValue(line::SplitterPosition, imgSplitter->x());
}

void frmMain::resizeEvent(QResizeEvent *e) {
  QMainWindow::resizeEvent(e);
  ArrangePanes();
}

bool frmMain::eventFilter(QObject *watched, QEvent *e) {
  if ((watched == ExTvw || watched == ExTvw->viewport()) &&
      (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::Wheel || e->type() == QEvent::KeyPress))
    revealFolder_.clear();
  if (watched == imgSplitter && e->type() == QEvent::MouseMove &&
      (static_cast<QMouseEvent *>(e)->buttons() & Qt::LeftButton)) {
    const int x = centralWidget()->mapFromGlobal(QCursor::pos()).x();
    if (x >= kSplitterMargin && x <= centralWidget()->width() - kSplitterMargin) {
      imgSplitter->move(x, imgSplitter->y());
      ArrangePanes();
    }
    return true;
  }
  return QMainWindow::eventFilter(watched, e);
}

bool frmMain::ShowFolder(const QString &path) {
  const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  if (!QFileInfo(clean).isDir()) return false;
  const QModelIndex item = treeModel_->index(clean);
  if (!item.isValid()) return false;
  if (ExTvw->currentIndex() == item) {
    listFolderOf(item, QModelIndex());
  } else {
    ExTvw->setCurrentIndex(item);
  }
  ExTvw->scrollTo(item);
  revealFolder_ = clean;
  return true;
}

bool frmMain::ShowFolderBytes(const QByteArray &path) {
  if (QByteArrayView(path).isValidUtf8()) return ShowFolder(QFile::decodeName(path));
  if (!isFolderBytes(path) || !listModel_->listFolderBytes(path, true)) return false;
  txtFullPath->setText(markedPath(path));
  revealFolder_.clear();
  return true;
}

void frmMain::treeBranchRead(const QString &folder) {
  if (revealFolder_.isEmpty()) return;
  const QModelIndex current = ExTvw->currentIndex();
  if (treeModel_->filePath(current) != revealFolder_) {
    revealFolder_.clear();
    return;
  }
  // Folders read into a branch above the current one, or sorted there,
  // push it down, out of view; the tree lays out its new rows first.
  const QString above = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
  if (folder.isEmpty() || revealFolder_.startsWith(above))
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!revealFolder_.isEmpty()) ExTvw->scrollTo(ExTvw->currentIndex());
        },
        Qt::QueuedConnection);
}

void frmMain::treeCurrentChanged(const QModelIndex &current, const QModelIndex &previous) {
  if (reverting_) return;
  listFolderOf(current, previous);
}

void frmMain::listFolderOf(const QModelIndex &item, const QModelIndex &previous) {
  if (!item.isValid()) return;
  const QString folder = treeModel_->filePath(item);
  const bool hasParent = QDir::cleanPath(folder) != QLatin1String("/");
  if (!listModel_->listFolder(folder, hasParent)) {
    // A folder that refuses listing sends the tree back where it was.
    if (previous.isValid()) {
      reverting_ = true;
      ExTvw->setCurrentIndex(previous);
      reverting_ = false;
    }
    return;
  }
  txtFullPath->setText(QDir::toNativeSeparators(folder));
}

void frmMain::relist() {
  if (listModel_->folder().isEmpty()) return;
  // The items read anew keep the selection and the place scrolled to.
  QSet<QByteArray> selected;
  const QList<int> selectedNow = selectedRows();
  for (int r : selectedNow)
    if (const FolderEntry *e = listModel_->entry(r)) selected.insert(e->rawName);
  const bool parentSelected = !selectedNow.isEmpty() && selectedNow.first() == 0 && listModel_->isParentRow(0);
  const int detailsAt = ExLvwDetails->verticalScrollBar()->value(), iconsAt = ExLvwIcons->verticalScrollBar()->value();
  if (!listModel_->listFolderBytes(listModel_->folderBytes(), listModel_->isParentRow(0))) {
    // The folder went (or can no longer be read): the nearest folder above
    // it that is there is shown, not the items it no longer holds.
    QByteArray above = parentBytes(listModel_->folderBytes());
    while (!isFolderBytes(above) && above != "/") above = parentBytes(above);
    if (above != listModel_->folderBytes()) ShowFolderBytes(above);
    return;
  }
  connect(
      listModel_, &FolderListModel::listingFinished, this,
      [this, folder = listModel_->folder(), selected, parentSelected, detailsAt, iconsAt] {
        if (listModel_->folder() != folder) return;
        QList<int> rows;
        if (parentSelected) rows << 0;
        for (int r = 0; r < listModel_->rowCount(); ++r)
          if (const FolderEntry *e = listModel_->entry(r); e && selected.contains(e->rawName)) rows << r;
        SelectRows(rows);
        ExLvwDetails->verticalScrollBar()->setValue(detailsAt);
        ExLvwIcons->verticalScrollBar()->setValue(iconsAt);
      },
      Qt::SingleShotConnection);
}

void frmMain::SetViewMode(int mode) {
  const ViewModeLook look = lookOfViewMode(mode);
  listForms_->setCurrentWidget(look.details ? static_cast<QWidget *>(ExLvwDetails) : ExLvwIcons);
  if (!look.details) {
    ExLvwIcons->setViewMode(look.iconGrid ? QListView::IconMode : QListView::ListMode);
    ExLvwIcons->setFlow(look.iconGrid ? QListView::LeftToRight : QListView::TopToBottom);
    ExLvwIcons->setWrapping(true);
    const int icon = look.thumbnails ? look.iconSize * 2 : look.iconSize;
    ExLvwIcons->setIconSize(QSize(icon, icon));
    ExLvwIcons->setGridSize(look.iconGrid ? QSize(icon + 64, icon + 40) : QSize());
  }
  listModel_->setThumbnails(look.thumbnails, look.iconSize * 2);
  for (QAction *a : mnuViewMode) a->setChecked(false);
  viewMode_ = (mode == Tiles || mode == ExtendedTiles) ? ViewModeOfListView(ListViewOfViewMode(mode)) : mode;
  if (viewMode_ == 0 || viewMode_ == 1) mnuViewMode[viewMode_]->setChecked(true);
}

void frmMain::cmdDetails_Click() {
  SetViewMode(Details);
  settings_.setValue(line::StartView, kStartDetails);
}

void frmMain::cmdThumbnails_Click() {
  SetViewMode(ExtendedTiles);
  settings_.setValue(line::StartView, kStartThumbnails);
}

void frmMain::ChooseFonts() {
  const QString question = joinLines({QStringLiteral("You can now set fonts for:"), QString(),
                                      QStringLiteral("(i) the folder tree on left"),
                                      QStringLiteral("(ii) the file listing on right"), QString(),
                                      QStringLiteral("Continue?")});
  if (msgBox(question, mb::YesNo | mb::Question, QString(), this) != mb::Yes) return;
  const std::optional<QFont> tree = ChooseFont(this, ExTvw->font());
  if (!tree) return;
  ExTvw->setFont(nameSizeAndBold(ExTvw->font(), *tree));
  const std::optional<QFont> list = ChooseFont(this, ExLvwDetails->font());
  if (!list) return;
  const QFont listFont = nameSizeAndBold(ExLvwDetails->font(), *list);
  ExLvwDetails->setFont(listFont);
  ExLvwIcons->setFont(listFont);
}

QList<int> frmMain::selectedRows() const {
  QList<int> rows;
  for (const QModelIndex &i : ExLvwDetails->selectionModel()->selectedRows(ColName)) rows << i.row();
  std::sort(rows.begin(), rows.end());
  return rows;
}

void frmMain::SelectRows(const QList<int> &rows) {
  QItemSelectionModel *s = ExLvwDetails->selectionModel();
  // One range for each run of rows: a whole folder selected again is a few
  // ranges, not one selection call for each of its items.
  QList<int> sorted = rows;
  std::sort(sorted.begin(), sorted.end());
  QItemSelection selection;
  for (qsizetype i = 0; i < sorted.size();) {
    qsizetype j = i;
    while (j + 1 < sorted.size() && sorted[j + 1] <= sorted[j] + 1) ++j;
    selection.select(listModel_->index(sorted[i], 0), listModel_->index(sorted[j], 0));
    i = j + 1;
  }
  s->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  if (!rows.isEmpty()) s->setCurrentIndex(listModel_->index(rows.first(), 0), QItemSelectionModel::NoUpdate);
}

QList<int> frmMain::itemRows() const {
  QList<int> rows = selectedRows();
  rows.removeIf([this](int r) { return listModel_->isParentRow(r); });
  return rows;
}

QList<int> frmMain::chosenRows() {
  const QList<int> rows = itemRows();
  return refuseInvalidNames(rows) ? QList<int>() : rows;
}

bool frmMain::refuseInvalidNames(const QList<int> &rows) {
  // Inside a folder whose name is not UTF-8 no item has a path that names it.
  if (!rows.isEmpty() && !listModel_->folderNameValid()) {
    msgBox(invalidNameText(markedPath(listModel_->folderBytes())), mb::OkOnly | mb::Exclamation, QString(), this);
    return true;
  }
  for (int r : rows)
    if (const FolderEntry *e = listModel_->entry(r); e && !e->validName) {
      msgBox(invalidNameText(markedName(*e)), mb::OkOnly | mb::Exclamation, QString(), this);
      return true;
    }
  return false;
}

void frmMain::ActivateRow(int row) {
  if (listModel_->isParentRow(row)) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ShowFolderBytes(parentBytes(listModel_->folderBytes()));
    QApplication::restoreOverrideCursor();
    return;
  }
  const QList<int> rows = selectedRows().contains(row) ? selectedRows() : QList<int>{row};
  SelectRows(rows);
  OpenItems(false);
}

void frmMain::OpenItems(bool explore) {
  // One item is reached by its bytes, so a name that is not UTF-8 opens as
  // the folder or the file it is.
  if (const QList<int> items = itemRows(); items.size() == 1) {
    const FolderEntry *e = listModel_->entry(items.first());
    const QByteArray bytes = listModel_->pathBytesOf(items.first());
    // A folder, or a link to one, is listed here.
    if (e->isFolder) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      ShowFolderBytes(canonicalBytes(bytes));
      QApplication::restoreOverrideCursor();
      return;
    }
    if (explore) return;  // exploring a file shows no folder and opens nothing
    const bool valid = QByteArrayView(bytes).isValidUtf8();
    const QString path = valid ? QFile::decodeName(bytes) : markedPath(bytes);
    // A file no program of the desktop takes is said, not passed over.
    if (!openWithDesktop(valid ? QUrl::fromLocalFile(path) : fileUrlOfBytes(bytes)))
      ShowCannotLocate(path, CannotLocateForm::Brief);
    return;
  }
  const QList<int> rows = chosenRows();
  if (rows.isEmpty()) return;
  // Folders go to the desktop's file manager; where it cannot show one, or
  // no program takes a file, that is said once, not for each item.
  // Exploring opens no file, as for a file chosen alone.
  bool foldersShown = true, filesOpened = true;
  for (int r : rows) {
    const QString path = listModel_->pathOf(r);
    if (listModel_->entry(r)->isFolder) {
      if (foldersShown) foldersShown = ExploreFolder(path, this);
    } else if (!explore && !openWithDesktop(QUrl::fromLocalFile(path)) && filesOpened) {
      filesOpened = false;
      ShowCannotLocate(path, CannotLocateForm::Brief);
    }
  }
}

void frmMain::CopyItems(bool cut) {
  const QList<int> rows = chosenRows();
  if (rows.isEmpty()) return;
  QStringList paths;
  for (int r : rows) paths << listModel_->pathOf(r);
  QApplication::clipboard()->setMimeData(fileClipboardData(paths, cut));
}

void frmMain::PasteItems() {
  const ClipboardFiles files = clipboardFiles(QApplication::clipboard()->mimeData());
  if ((files.paths.isEmpty() && files.unnamed.isEmpty()) || listModel_->folder().isEmpty()) return;
  // The folder's lossy name would name another folder, or make one.
  if (!listModel_->folderNameValid()) {
    msgBox(invalidNameText(markedPath(listModel_->folderBytes())), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  // Copies may take long: the overlay names the item under way, and Esc
  // stops the paste after it.
  const QString locating = lblLocating->text();
  QStringList failures;
  for (const QString &name : files.unnamed) failures << name + QStringLiteral(": its name is not valid UTF-8");
  bool closing = false;
  {
    // Asked for every file of a large folder: the window is painted and
    // the keys looked at a few times a second, not for each file.
    QElapsedTimer shown;
    StopOnEscape escape;
    escape.setOwner(this);
    ShowOverlay();
    failures += pasteFiles(files, listModel_->folder(), [&](const QString &item) {
      if (shown.isValid() && shown.elapsed() < 100) return !escape.stopped;
      shown.start();
      lblLocating->setText(QStringLiteral("Pasting %1 ...\n\n(Esc stops)").arg(QFileInfo(item).fileName()));
      QCoreApplication::processEvents();
      return !escape.stopped;
    });
    Frame1->setVisible(false);
    closing = escape.closing();
  }
  lblLocating->setText(locating);
  if (files.cut && failures.isEmpty()) QApplication::clipboard()->clear();
  // The user closed the window during the paste, and the close is done once
  // this returns: a box now would come up over a window that goes under
  // it, and its wait would run that close.
  if (closing) return;
  if (!failures.isEmpty())
    msgBox(QStringLiteral("These items could not be pasted:\r\n\r\n") + failures.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation, QString(), this);
  relist();
}

void frmMain::RenameItem() {
  // A name that is not UTF-8, or an item of such a folder, is renamed by its
  // bytes: the way to give it a name that is.
  if (const QList<int> items = itemRows(); items.size() == 1) {
    const FolderEntry *e = listModel_->entry(items.first());
    if (!e->validName || !listModel_->folderNameValid()) {
      const std::optional<QString> answer = inputBox(QStringLiteral("New name:"), QStringLiteral("Rename"), e->name, this);
      // The text offered is the name's lossy form: taken as it stands it
      // leaves the name as it is.
      if (!answer || (!e->validName && *answer == e->name)) return;
      const QString error = renameEntryBytes(listModel_->folderBytes(), e->rawName, *answer);
      if (!error.isEmpty()) {
        msgBox(error, mb::OkOnly | mb::Exclamation, QString(), this);
        return;
      }
      relist();
      return;
    }
  }
  const QList<int> rows = chosenRows();
  if (rows.size() != 1) return;
  const QString old = listModel_->entry(rows.first())->name;
  const std::optional<QString> answer = inputBox(QStringLiteral("New name:"), QStringLiteral("Rename"), old, this);
  if (!answer) return;
  const QString error = renameEntry(listModel_->folder(), old, *answer);
  if (!error.isEmpty()) {
    msgBox(error, mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  relist();
}

void frmMain::TrashItems() {
  const QList<int> rows = chosenRows();
  if (rows.isEmpty()) return;
  const QString question = rows.size() == 1
                               ? QStringLiteral("Move \"%1\" to the trash?").arg(listModel_->entry(rows.first())->name)
                               : QStringLiteral("Move these %1 items to the trash?").arg(rows.size());
  // The items are named before the question: the list may be read anew
  // while it is open, and a row may then hold another item.
  QStringList paths;
  for (int r : rows) paths << listModel_->pathOf(r);
  if (msgBox(question, mb::YesNo | mb::Question, QString(), this) != mb::Yes) return;
  QStringList failures;
  for (const QString &path : std::as_const(paths)) {
    QString reason;
    if (!moveToRecycleBin(path, &reason)) failures << path + QStringLiteral(": ") + reason;
  }
  if (!failures.isEmpty())
    msgBox(QStringLiteral("These items could not be moved to the trash:\r\n\r\n") + failures.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation, QString(), this);
  relist();
}

void frmMain::ShowProperties() {
  const QList<int> rows = chosenRows();
  if (rows.isEmpty()) return;
  ShowFileInformation(listModel_->pathOf(rows.first()), this);
}

QMenu *frmMain::listContextMenu() {
  auto *menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("listContextMenu"));
  const QList<int> rows = itemRows();
  const bool any = !rows.isEmpty();
  const auto add = [&](const QString &caption, std::function<void()> run, bool enabled) {
    QAction *a = menu->addAction(caption);
    a->setEnabled(enabled);
    connect(a, &QAction::triggered, this, std::move(run));
  };
  add(QStringLiteral("&Open"), [this] { OpenItems(false); }, any);
  add(QStringLiteral("&Explore"), [this] { OpenItems(true); }, any);
  menu->addSeparator();
  add(QStringLiteral("Cu&t"), [this] { CopyItems(true); }, any);
  add(QStringLiteral("&Copy"), [this] { CopyItems(false); }, any);
  const ClipboardFiles clipped = clipboardFiles(QApplication::clipboard()->mimeData());
  add(QStringLiteral("&Paste"), [this] { PasteItems(); }, !clipped.paths.isEmpty() || !clipped.unnamed.isEmpty());
  menu->addSeparator();
  // Each command has a letter of its own, or typing it only moves between
  // the commands that share it: "Cu&t" and "P&roperties" hold t and r.
  add(QStringLiteral("Rena&me"), [this] { RenameItem(); }, rows.size() == 1);
  add(QStringLiteral("Move to tras&h"), [this] { TrashItems(); }, any);
  menu->addSeparator();
  add(QStringLiteral("P&roperties"), [this] { ShowProperties(); }, any);
  return menu;
}

QMenu *frmMain::treeContextMenu() {
  auto *menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("treeContextMenu"));
  // The tree's commands all go to the desktop, "open" and "explore" too.
  const auto folder = [menu] { return menu->property("folder").toString(); };
  // Where the desktop has no file manager to show the folder, a box says so.
  connect(menu->addAction(QStringLiteral("&Open")), &QAction::triggered, this,
          [this, folder] { ExploreFolder(folder(), this); });
  connect(menu->addAction(QStringLiteral("&Explore")), &QAction::triggered, this,
          [this, folder] { ExploreFolder(folder(), this); });
  menu->addSeparator();
  connect(menu->addAction(QStringLiteral("&Copy")), &QAction::triggered, this,
          [folder] { QApplication::clipboard()->setMimeData(fileClipboardData({folder()}, false)); });
  connect(menu->addAction(QStringLiteral("P&roperties")), &QAction::triggered, this,
          [this, folder] { ShowFileInformation(folder(), this); });
  return menu;
}

void frmMain::closeEvent(QCloseEvent *e) {
  saveSettings();
  QMainWindow::closeEvent(e);
}

void frmMain::saveSettings() {
  if (saved_) return;
  saved_ = true;
  const TwipsRect place = placementOf(this);
  settings_.setValue(line::Left, place.left);
  settings_.setValue(line::Top, place.top);
  settings_.setValue(line::Height, place.height);
  settings_.setValue(line::Width, place.width);
  // A folder whose name is not UTF-8 has no text that names it: the nearest
  // folder above it that has one opens at the next start.
  if (!listModel_->folderNameValid()) {
    QByteArray above = parentBytes(listModel_->folderBytes());
    while (!QByteArrayView(above).isValidUtf8()) above = parentBytes(above);
    settings_.setValue(line::LastFolder, QFile::decodeName(above));
  } else if (!txtFullPath->text().isEmpty()) {
    settings_.setValue(line::LastFolder, QDir::fromNativeSeparators(txtFullPath->text()));
  }
  storeFont(settings_, line::TreeFontName, ExTvw->font());
  storeFont(settings_, line::ListFontName, ExLvwDetails->font());
  settings_.setValue(line::FirstColumnWidth, ExLvwDetails->columnWidth(ColName));
  SaveParameterFile(settings_);
}

}  // namespace vh::glyphatlas
