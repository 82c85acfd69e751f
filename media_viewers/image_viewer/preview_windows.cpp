#include "media_viewers/image_viewer/preview_windows.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "media_viewers/image_viewer/image_texts.h"
#include "media_viewers/image_viewer/picture_pane.h"
#include "media_viewers/image_viewer/viewer_dialogs.h"
#include "media_viewers/image_viewer/viewer_globals.h"
#include "media_viewers/image_viewer/viewer_window.h"

namespace vh::pixelglance {

namespace {

const QString kPaneSliderTip = QStringLiteral("Left: Zoom out; Right: Zoom in; Right mouse click: Outset.");

QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }

}  // namespace

// --- What both windows share ---------------------------------------------------------

PreviewWindowBase::PreviewWindowBase(QWidget *parent, bool quick)
    : QDialog(parent), quick_(quick), sliderEnd_(quick ? 128 : 512) {
  setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
  setFocusPolicy(Qt::StrongFocus);
  auto *box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  box->setMenuBar(menuBar);
  picToolbar = objectNamed(new QWidget(this), "picToolbar");
  picToolbar->setFixedHeight(twipsToPixels(quick ? 588 : 480));
  auto *bar = new QHBoxLayout(picToolbar);
  bar->setContentsMargins(2, 1, 2, 1);
  box->addWidget(picToolbar);
  pane = new PicturePane(this);
  box->addWidget(pane, 1);
  ZoomSlider = objectNamed(new QSlider(Qt::Horizontal, picToolbar), "ZoomSlider");
  ZoomSlider->setFocusPolicy(Qt::NoFocus);
  ZoomSlider->setFixedWidth(140);
  ZoomSlider->installEventFilter(this);
  connect(ZoomSlider, &QSlider::valueChanged, this, &PreviewWindowBase::ApplyZoomSlider);
  // Settings of the menu font reach the previews as well.
  QFont menuFont = menuBar->font();
  if (!G().text(line::MenuFontName).isEmpty()) menuFont.setFamily(G().text(line::MenuFontName));
  if (G().number(line::MenuFontSize) > 0) menuFont.setPointSize(int(G().number(line::MenuFontSize)));
  menuFont.setBold(G().number(line::MenuFontBold) != 0);
  menuBar->setFont(menuFont);
}

QPushButton *PreviewWindowBase::toolButton(const QString &name) const {
  return picToolbar->findChild<QPushButton *>(name);
}

QPushButton *PreviewWindowBase::addButton(const char *name, const QString &tip, const QString &text,
                                          std::function<void()> run) {
  auto *b = objectNamed(new QPushButton(text, picToolbar), name);
  b->setToolTip(tip);
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoDefault(false);
  static_cast<QHBoxLayout *>(picToolbar->layout())->addWidget(b);
  if (run) connect(b, &QPushButton::clicked, this, std::move(run));
  return b;
}

void PreviewWindowBase::addMenuItem(const char *name, const QString &caption, std::function<void()> run) {
  QAction *a = menuBar->addAction(caption);
  a->setObjectName(QString::fromLatin1(name));
  connect(a, &QAction::triggered, this, std::move(run));
}

void PreviewWindowBase::ZoomIn() { pane->ZoomStep(true); }
void PreviewWindowBase::ZoomOut() { pane->ZoomStep(false); }

void PreviewWindowBase::ApplyZoomSlider(int value) {
  if (value <= 0 || value >= sliderEnd_) return;
  if (value > LastZoomValue) ZoomIn();
  if (value < LastZoomValue) ZoomOut();
  LastZoomValue = value;
}

void PreviewWindowBase::ResetZoomSlider() {
  const int middle = quick_ ? 64 : 256;
  ZoomSlider->blockSignals(true);
  ZoomSlider->setValue(middle);
  ZoomSlider->blockSignals(false);
  LastZoomValue = middle;
  ZoomSlider->setToolTip(kPaneSliderTip);
}

void PreviewWindowBase::CopyPictureToClipboard() {
  // A file that could not be read shows no picture: the clipboard keeps
  // what it holds, and no box says a picture was placed there.
  if (!pane->hasPicture()) return;
  QGuiApplication::clipboard()->clear();
  QGuiApplication::clipboard()->setImage(pane->Image1->picture);
  msgBox(quick_ ? QStringLiteral("Image deposited in Windows clipboard.") : QStringLiteral("Image deposited in Windows clipboard"),
         mb::OkOnly | mb::Information, QString(), this);
}

void PreviewWindowBase::ShowImageInfo() {
  ImageFacts facts;
  facts.path = G().PreviewPath;
  facts.size = pane->ownSize();
  G().ImageInfoLines = paneImageInfoLines(facts, quick_ ? PaneInfoStyle::QuickView : PaneInfoStyle::TemporaryWindow,
                                          QDateTime::currentDateTime());
  frmImageInfo::showModal(this);
}

bool PreviewWindowBase::commonKey(QKeyEvent *event) {
  const KeyCode k = keyCodeOf(*event);
  if (k.key == vk::Add) return ZoomIn(), true;
  if (k.key == vk::Subtract) return ZoomOut(), true;
  if (k.key == 'I' && k.shift == shift::Ctrl) return ShowImageInfo(), true;
  if (k.key == 'Q' && k.shift == shift::Ctrl) return close(), true;
  if (k.key == vk::F4 && k.shift == 0) return CopyPictureToClipboard(), true;
  return false;
}

void PreviewWindowBase::keyPressEvent(QKeyEvent *event) {
  // The window sees the keys before its controls; a handled key goes no further.
  if (commonKey(event) || windowKey(event)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void PreviewWindowBase::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  if (RelayoutOnResize) ApplyDisplayMode();
}

void PreviewWindowBase::changeEvent(QEvent *event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) RelayoutOnResize = true;
  QDialog::changeEvent(event);
}

bool PreviewWindowBase::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ZoomSlider && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
    ShowPreviewImage();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// --- frmTempViewImage ---------------------------------------------------------------

frmTempViewImage::frmTempViewImage(QWidget *parent) : PreviewWindowBase(parent, false) {
  setObjectName(QStringLiteral("frmTempViewImage"));
  addButton("btnExit", QStringLiteral("Exit image viewer"), QStringLiteral("Exit"), [this] { close(); });
  addButton("btnInfo", QStringLiteral("Information on image"), QStringLiteral("Info"), [this] { ShowImageInfo(); });
  addButton("btnCopy", QStringLiteral("Copy image to clipboard"), QStringLiteral("Copy"), [this] { CopyPictureToClipboard(); });
  addButton("btnBackColour", QStringLiteral("Background colour for image"), QStringLiteral("Back"), [this] { ToggleBackground(); });
  addButton("btnStretch", QStringLiteral("Toggle stretch image"), QStringLiteral("Stretch"), [this] { ToggleStretch(); });
  static_cast<QHBoxLayout *>(picToolbar->layout())->addWidget(ZoomSlider);
  addButton("btnFirst", QStringLiteral("First image"), QStringLiteral("|<"), [this] { GoFirst(); });
  addButton("btnLast", QStringLiteral("Last image"), QStringLiteral(">|"), [this] { GoLast(); });
  addButton("btnPrevious", QStringLiteral("Previous image"), QStringLiteral("<"), [this] { GoPrevious(); });
  addButton("btnNext", QStringLiteral("Next image"), QStringLiteral(">"), [this] { GoNext(); });
  addButton("btnZoomOut", QStringLiteral("Zoom out image"), QStringLiteral("-"), [this] { ZoomOut(); });
  addButton("btnZoomIn", QStringLiteral("Zoom in image"), QStringLiteral("+"), [this] { ZoomIn(); });
  static_cast<QHBoxLayout *>(picToolbar->layout())->addStretch(1);
  addMenuItem("mnuExit", QStringLiteral("E&xit"), [this] { close(); });
  addMenuItem("mnuInfo", QStringLiteral("&Info on image"), [this] { ShowImageInfo(); });
  addMenuItem("mnuFrameColour", QStringLiteral("&Frame colour (F6)"), [this] { ToggleBackground(); });
  addMenuItem("mnuStretch", QStringLiteral("Toggle &stretch (F12)"), [this] { ToggleStretch(); });
  addMenuItem("mnuClipboard", QStringLiteral("To &clipboard (F4)"), [this] { CopyPictureToClipboard(); });

  Globals &g = G();
  setMinimumSize(twipsToPixels(9200), twipsToPixels(5800));
  const QSize screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->size() : QSize(1920, 1080);
  const int top = pixelsToTwips(screen.height()) - 240 > g.number(line::PreviewTop) ? int(g.number(line::PreviewTop)) : 360;
  const int left = pixelsToTwips(screen.width()) - 240 > g.number(line::PreviewLeft) ? int(g.number(line::PreviewLeft)) : 360;
  restoreWindowPlacement(this, TwipsRect{left, top, int(g.number(line::PreviewWidth)), int(g.number(line::PreviewHeight))},
                         Host::current().mainWindow());
  pane->setBackground(g.number(line::BackgroundMode) != 0 ? QColor(Qt::black) : buttonFace());
  ZoomSlider->setRange(1, 512);
  ResetZoomSlider();
  // The pane takes its size now, before the window shows, so the first
  // picture is laid out in it; only the layout's own pass sets the menu
  // bar's height aside, a bare geometry left the pane that much too tall.
  layout()->activate();
  if (!g.PreviewPath.isEmpty() && QFileInfo(g.PreviewPath).isFile()) {
    folder = folderOf(g.PreviewPath);
    names = listMatchingFiles(folder, kImageListPattern);
    NavigationIndex = g.ImageListIndex;
  } else {
    folder = g.MainListFolder;
    names = listMatchingFiles(folder, g.MainListPattern);
    NavigationIndex = g.MainListIndex;
    g.PreviewPath = joinPath(folder, names.value(NavigationIndex));
  }
  ShowPreviewImage();
  RelayoutOnResize = false;
}

void frmTempViewImage::showModal(QWidget *parent) {
  frmTempViewImage window(parent);
  runModal(window);
}

void frmTempViewImage::ShowPreviewImage() {
  ResetZoomSlider();
  RelayoutOnResize = false;
  pane->HideScrollBars();
  pane->load(G().PreviewPath);
  ApplyDisplayMode();
  setWindowTitle(G().PreviewPath);
}

void frmTempViewImage::ApplyDisplayMode() {
  if (NaturalSize) pane->PlaceAtNaturalSize();
  pane->ApplyDisplayMode(!NaturalSize, true);
}

void frmTempViewImage::go(int index) {
  NavigationIndex = index;
  G().PreviewPath = joinPath(folder, names.value(index));
  ShowPreviewImage();
}

void frmTempViewImage::GoFirst() {
  if (!names.isEmpty()) go(0);
}
void frmTempViewImage::GoLast() {
  // An empty list has no last image.
  if (!names.isEmpty()) go(int(names.size()) - 1);
}
void frmTempViewImage::GoPrevious() {
  if (NavigationIndex > 0) go(NavigationIndex - 1);
}
void frmTempViewImage::GoNext() {
  if (NavigationIndex < names.size() - 1) go(NavigationIndex + 1);
}

void frmTempViewImage::ToggleStretch() {
  NaturalSize = !NaturalSize;
  ApplyDisplayMode();
}

void frmTempViewImage::ToggleBackground() {
  Globals &g = G();
  g.set(line::BackgroundMode, g.number(line::BackgroundMode) != 1 ? 1 : 0);
  pane->setBackground(g.number(line::BackgroundMode) != 0 ? QColor(Qt::black) : buttonFace());
}

bool frmTempViewImage::windowKey(QKeyEvent *event) {
  const KeyCode k = keyCodeOf(*event);
  if (k.key == vk::Down || k.key == vk::Right) {
    if (!pane->ScrollByKey(k.key)) GoNext();
  } else if (k.key == vk::Up || k.key == vk::Left) {
    if (!pane->ScrollByKey(k.key)) GoPrevious();
  } else if (k.key == vk::Space || k.key == vk::PageDown) {
    GoNext();
  } else if (k.key == vk::Backspace || k.key == vk::PageUp) {
    GoPrevious();
  } else if (k.key == vk::Home) {
    GoFirst();
  } else if (k.key == vk::End) {
    GoLast();
  } else if (k.key == vk::F6 && k.shift == 0) {
    ToggleBackground();
  } else if (k.key == vk::F12 && k.shift == 0) {
    ToggleStretch();
  } else {
    return false;
  }
  return true;
}

void frmTempViewImage::done(int r) {
  const TwipsRect place = placementOf(this);
  Globals &g = G();
  g.set(line::PreviewLeft, place.left);
  g.set(line::PreviewTop, place.top);
  g.set(line::PreviewWidth, place.width);
  g.set(line::PreviewHeight, place.height);
  QDialog::done(r);
}

// --- frmQuickView -----------------------------------------------------------------------

frmQuickView::frmQuickView(QWidget *parent) : PreviewWindowBase(parent, true) {
  setObjectName(QStringLiteral("frmQuickView"));
  addButton("cmdExit", QStringLiteral("Exit program"), QStringLiteral("Exit"), [this] { close(); });
  addButton("cmdExplorer", QStringLiteral("Windows Explorer"), QStringLiteral("Explorer"), [this] { ExplorerOnFolder(); });
  addButton("cmdInfo", QStringLiteral("Info on current file"), QStringLiteral("Info"), [this] { ShowImageInfo(); });
  addButton("cmdCopy", QStringLiteral("Copy image to Windows clipboard"), QStringLiteral("Copy"), [this] { CopyPictureToClipboard(); });
  addButton("cmdBackColour", QString(), QStringLiteral("Back"), [this] { CycleBackground(); });
  addButton("cmdStretch", QStringLiteral("Auto fit image to screen"), QStringLiteral("Fit"), [this] { ToggleStretch(); });
  static_cast<QHBoxLayout *>(picToolbar->layout())->addWidget(ZoomSlider);
  addButton("cmdZoomOut", QStringLiteral("Zoom out image"), QStringLiteral("-"), [this] { ZoomOut(); });
  addButton("cmdZoomIn", QStringLiteral("Zoom in image"), QStringLiteral("+"), [this] { ZoomIn(); });
  // Handed to the user's image editor, as the main window's editor button does.
  addButton("cmdLoadUp", QStringLiteral("Load image with external program"), QStringLiteral("Editor"),
            [] { RunYourProgram(G().PreviewPath); });
  static_cast<QHBoxLayout *>(picToolbar->layout())->addStretch(1);
  addMenuItem("mnuExit", QStringLiteral("E&xit"), [this] { close(); });
  addMenuItem("mnuExplorer", QStringLiteral("&Windows Explorer"), [this] { ExplorerOnFolder(); });
  addMenuItem("mnuInfo", QStringLiteral("&Info on image"), [this] { ShowImageInfo(); });
  addMenuItem("mnuFrameColour", QStringLiteral("&Frame colour (F6)"), [this] { CycleBackground(); });
  addMenuItem("mnuStretch", QStringLiteral("Toggle &stretch (F12)"), [this] { ToggleStretch(); });
  addMenuItem("mnuClipboard", QStringLiteral("To &clipboard (F4)"), [this] { CopyPictureToClipboard(); });
  setMinimumSize(twipsToPixels(9000), twipsToPixels(5600));
  if (QWidget *main = Host::current().mainWindow()) setGeometry(main->geometry());
  pane->setBackground(buttonFace());
  ZoomSlider->setRange(1, 128);
  ResetZoomSlider();
  StretchOn = false;
  // As in the temporary window: the pane's size below the menu bar.
  layout()->activate();
  ShowPreviewImage();
}

void frmQuickView::showModal(QWidget *parent) {
  frmQuickView window(parent);
  runModal(window);
}

void frmQuickView::ShowPreviewImage() {
  ResetZoomSlider();
  pane->HideScrollBars();
  pane->load(G().PreviewPath);
  StretchOn = false;
  ApplyDisplayMode();
  setWindowTitle(G().PreviewPath);
}

void frmQuickView::ApplyDisplayMode() {
  pane->HideScrollBars();
  pane->ApplyDisplayMode(StretchOn, false);
}

void frmQuickView::ToggleStretch() {
  StretchOn = !StretchOn;
  if (!StretchOn) pane->PlaceAtNaturalSize();
  ApplyDisplayMode();
}

void frmQuickView::CycleBackground() {
  Globals &g = G();
  const qint64 mode = g.number(line::BackgroundMode);
  g.set(line::BackgroundMode, mode == 0 ? 1 : mode == 1 ? 2 : 0);
  const qint64 now = g.number(line::BackgroundMode);
  pane->setBackground(now == 1 ? QColor(Qt::white) : now == 2 ? QColor(Qt::black) : buttonFace());
}

void frmQuickView::ExplorerOnFolder() {
  const QString saved = QDir::currentPath();
  const QString title = windowTitle();
  const QString folder = title.left(title.lastIndexOf(QLatin1Char('/')) + 1);
  ExploreFolder(!folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::currentPath());
  QDir::setCurrent(saved);
}

bool frmQuickView::windowKey(QKeyEvent *event) {
  const KeyCode k = keyCodeOf(*event);
  if (k.key == vk::Down || k.key == vk::Up || k.key == vk::Left || k.key == vk::Right) return pane->ScrollByKey(k.key);
  if (k.key == vk::F6 && k.shift == 0) return CycleBackground(), true;
  if (k.key == vk::F12 && k.shift == 0) return ToggleStretch(), true;
  return false;
}

}  // namespace vh::pixelglance
