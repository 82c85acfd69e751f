#include "find_text/image_viewer_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/documents/image_file.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "find_text/seeker_routines.h"

namespace vh::seeker {

namespace {

// Whole per cents, halves to the even neighbour.
int percent(double part, double whole) { return int(std::nearbyint(100.0 * part / whole)); }
// The share of the excess, or its inverse when the excess is the larger.
int excessPercent(int excess, int size) {
  if (size <= 0) return 0;
  if (excess < size) return percent(excess, size);
  return excess > 0 ? percent(size, excess) : 0;
}

}  // namespace

ImageViewerState &imageViewerState() {
  static ImageViewerState state;
  return state;
}

QStringList imageListOf(const QString &folder) {
  QStringList filters = QString::fromLatin1(kImagePattern).split(QLatin1Char(';'));
  QDir dir(folder);
  dir.setNameFilters(filters);
  dir.setFilter(QDir::Files | QDir::Hidden);
  dir.setSorting(QDir::Name | QDir::IgnoreCase);
  // QDir takes a link to a device for a file: only what leads to a file is
  // a picture to step to.  The entries' own information tells, without a
  // second look at each.
  QStringList names;
  for (const QFileInfo &entry : dir.entryInfoList())
    if (entry.isFile()) names << entry.fileName();
  return names;
}

bool isLargePicture(const QSize &picture, const QSize &area, int overlap) {
  return picture.height() >= area.height() - overlap || picture.width() >= area.width();
}

QRect fitImageRect(const QSize &picture, const QSize &area, int top, bool enlarge) {
  const int pw = picture.width(), ph = picture.height(), aw = area.width(), ah = area.height();
  if (pw <= 0 || ph <= 0) return QRect(0, top, std::max(aw, 0), std::max(ah, 0));
  int left = 0, y = top, w = pw, h = ph;
  if (ph >= ah || pw >= aw) {
    const int exW = pw - aw, exH = ph - ah;
    if (exH < exW) {
      w = aw;
      left = 0;
      const int m = excessPercent(exW, pw);
      h = ph - ph * m / 100 - top;
      y = ah >= h ? (ah - h) / 2 + top : (h - ah) / 2 + top;
    } else {
      h = ah;
      y = top;
      const int m = excessPercent(exH, ph);
      w = pw - pw * m / 100;
      left = aw >= w ? (aw - w) / 2 : (w - aw) / 2;
    }
    // The larger excess need not be the side that binds (a 4:3 photo in a
    // wide window): a side still beyond the area is brought into it, the
    // other following, so that the fitted picture shows whole.
    if (h > ah && h > 0) {
      w = int(qint64(w) * ah / h);
      h = ah;
      y = top;
      left = (aw - w) / 2;
    }
    if (w > aw && w > 0) {
      h = int(qint64(h) * aw / w);
      w = aw;
      left = 0;
      y = (ah - h) / 2 + top;
    }
  } else if (enlarge) {
    const int spH = ah - ph, spW = aw - pw;
    if (spW < spH) {
      left = 0;
      w = aw;
      const int d = percent(spW, pw);
      h = ph + ph * d / 100 - top;
      y = (ah - h) / 2 + top;
    } else {
      y = top;
      h = ah;
      const int c = percent(spH, ph);
      w = pw + pw * c / 100;
      left = (aw - w) / 2;
    }
    if (w > aw) {
      w = aw;
      left = 0;
    }
    if (h > ah) {
      h = ah;
      y = top;
    }
  } else {
    if (ah > ph) {
      y = (ah - ph) / 2 + top;
      h = ph;
    } else {
      y = 0;
      h = ah;
    }
    if (aw > pw) {
      left = (aw - pw) / 2;
      w = pw;
    } else {
      left = 0;
      w = aw;
    }
  }
  return QRect(std::max(left, 0), std::max(y, top), std::max(w, 1), std::max(h, 1));
}

QSize zoomedSize(const QSize &size, bool in) {
  const int w = size.width(), h = size.height();
  return in ? QSize(w + w / 10, h + h / 10) : QSize(w - w / 10, h - h / 10);
}

QStringList imageInfoLines(const QString &file, const QSize &pixels, const QString &folder, const QDateTime &now) {
  const QFileInfo info(file);
  return {QString(),
          QStringLiteral(" File: ") + file,
          QString(),
          QStringLiteral(" Width: ") + QString::number(pixels.width()),
          QStringLiteral(" Height: ") + QString::number(pixels.height()),
          QString(),
          QStringLiteral(" Date & time: ") + formatDateTime(info.lastModified(), QStringLiteral("dd.mm.yyyy hh:nn:ss")),
          QStringLiteral(" File size: ") + formatCount(double(info.size()), QStringLiteral("###,###,###")) +
              QStringLiteral(" bytes"),
          QString(),
          QStringLiteral(" Folder: ") + folder,
          QString(),
          QStringLiteral(" Date: ") + formatDate(now.date(), QStringLiteral("ddd, mmm d yyyy")),
          QStringLiteral(" Time: ") + formatTime(now.time(), QStringLiteral("hh:nn:ss"))};
}

// --- The picture area ---

void QuickImagePicture::setPicture(const QImage &picture) {
  picture_ = picture;
  shrunk_ = QImage();
  QLabel::clear();
  update();
}

void QuickImagePicture::paintEvent(QPaintEvent *event) {
  if (picture_.isNull()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  // Only the part that shows is drawn: the area may be many times the
  // screen's size after zooming in.
  painter.setClipRect(event->rect());
  const QRect inside = contentsRect();
  QRect target = inside;
  if (!hasScaledContents()) {
    target.setSize(picture_.size());
    target.moveCenter(inside.center());
  }
  if (qint64(target.width()) * target.height() <= qint64(picture_.width()) * picture_.height()) {
    // Shrunk, the picture is averaged down once for its size (a sampled
    // shrink of a photo shimmers); the copy is never larger than the picture.
    if (shrunk_.size() != target.size())
      shrunk_ = target.size() == picture_.size()
                    ? picture_
                    : picture_.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(target.topLeft(), shrunk_);
  } else {
    shrunk_ = QImage();
    painter.drawImage(target, picture_);
  }
  drawFrame(&painter);
}

// --- The viewer ---

frmQuickImageViewer::frmQuickImageViewer(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmQuickImageViewer"));
  setWindowTitle(QStringLiteral("Image Viewer"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  startFolder_ = QDir::currentPath();
  menuBar = objectNamed(new QMenuBar(this), "mnuBar");
  auto item = [this](QMenu *menu, const char *name, const char *caption, const QKeySequence &keys,
                     void (frmQuickImageViewer::*run)()) {
    QAction *a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(keys);
    connect(a, &QAction::triggered, this, run);
  };
  using K = QKeySequence;
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  item(file, "mnuOpen", "&Open", K(Qt::CTRL | Qt::Key_O), &frmQuickImageViewer::OpenImageFile);
  item(file, "mnuGetFromList", "&Get from list", K(Qt::CTRL | Qt::Key_G), &frmQuickImageViewer::GetFromList);
  item(file, "mnuCopyFile", "&Copy file", K(Qt::CTRL | Qt::Key_C), &frmQuickImageViewer::CopyFile);
  QAction *exit = file->addAction(QStringLiteral("E&xit"));
  exit->setObjectName(QStringLiteral("mnuExit"));
  exit->setShortcut(K(Qt::CTRL | Qt::Key_Q));
  connect(exit, &QAction::triggered, this, &QDialog::reject);
  QMenu *move = menuBar->addMenu(QStringLiteral("&Move"));
  item(move, "mnuNext", "Next image", K(Qt::CTRL | Qt::Key_N), &frmQuickImageViewer::ShowNextImage);
  item(move, "mnuPrevious", "&Previous", K(Qt::CTRL | Qt::Key_P), &frmQuickImageViewer::ShowPreviousImage);
  item(move, "mnuFirst", "&First image", K(Qt::CTRL | Qt::Key_F), &frmQuickImageViewer::ShowFirstImage);
  item(move, "mnuLast", "&Last image", K(Qt::CTRL | Qt::Key_L), &frmQuickImageViewer::ShowLastImage);
  QMenu *process = menuBar->addMenu(QStringLiteral("&Process"));
  item(process, "mnuStretch", "&Toggle stretch", K(Qt::Key_F12), &frmQuickImageViewer::ToggleStretch);
  item(process, "mnuAutoFitImageToWindow", "&Auto fit to screen", K(Qt::SHIFT | Qt::Key_F12),
       &frmQuickImageViewer::AutoFitQuestion);
  item(process, "mnuBackColour", "&Background colour", K(Qt::Key_F7), &frmQuickImageViewer::BackColour);
  QAction *out = process->addAction(QStringLiteral("Zoo&m out"));
  out->setObjectName(QStringLiteral("mnuZoomOut"));
  out->setShortcut(K(Qt::CTRL | Qt::Key_F9));
  connect(out, &QAction::triggered, this, [this] { ZoomImage(false); });
  QAction *in = process->addAction(QStringLiteral("&Zoom in"));
  in->setObjectName(QStringLiteral("mnuZoomIn"));
  in->setShortcut(K(Qt::Key_F9));
  connect(in, &QAction::triggered, this, [this] { ZoomImage(true); });
  item(process, "mnuActualSize", "&Actual size of image", K(Qt::Key_F8), &frmQuickImageViewer::ActualSize);
  item(process, "mnuCopyToClipboard", "To &clipboard", K(Qt::Key_F4), &frmQuickImageViewer::CopyImageToClipboard);
  item(process, "mnuInfo", "&Info", K(Qt::CTRL | Qt::Key_I), &frmQuickImageViewer::ShowImageInfo);

  auto *bar = objectNamed(new QWidget(this), "Picture1");
  auto *row = new QHBoxLayout(bar);
  row->setContentsMargins(4, 2, 4, 2);
  auto tool = [&](const char *name, const char *tip, QStyle::StandardPixmap picture, std::function<void()> run) {
    auto *b = objectNamed(new QToolButton(bar), name);
    b->setToolTip(QString::fromUtf8(tip));
    b->setIcon(style()->standardIcon(picture));
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    row->addWidget(b);
    connect(b, &QToolButton::clicked, this, std::move(run));
    return b;
  };
  cmdExit = tool("cmdExit", "Exit program", QStyle::SP_DialogCloseButton, [this] { reject(); });
  cmdOpen = tool("cmdOpen", "Open file on disk", QStyle::SP_DialogOpenButton, [this] { OpenImageFile(); });
  cmdFromList = tool("cmdFromList", "Get image from list", QStyle::SP_FileDialogListView, [this] { GetFromList(); });
  cmdInfo = tool("cmdInfo", "Info on current file", QStyle::SP_FileDialogInfoView, [this] { ShowImageInfo(); });
  cmdCopyImage = tool("cmdCopyImage", "Copy file", QStyle::SP_DriveFDIcon, [this] { CopyFile(); });
  cmdStretch = tool("cmdStretch", "Toggle stretch image", QStyle::SP_TitleBarMaxButton, [this] { ToggleStretch(); });
  cmdActualSize = tool("cmdActualSize", "Actual size of image", QStyle::SP_TitleBarNormalButton, [this] { ActualSize(); });
  cmdZoomOut = tool("cmdZoomOut", "Zoom out image", QStyle::SP_ArrowDown, [this] { ZoomImage(false); });
  cmdZoomIn = tool("cmdZoomIn", "Zoom in image", QStyle::SP_ArrowUp, [this] { ZoomImage(true); });
  cmdBackColour = tool("cmdBackColour", "Background colour", QStyle::SP_DesktopIcon, [this] { BackColour(); });
  cmdCopy = tool("cmdCopy", "Copy image to Windows clipboard", QStyle::SP_FileIcon, [this] { CopyImageToClipboard(); });
  cmdFirst = tool("cmdFirst", "First image", QStyle::SP_MediaSkipBackward, [this] { ShowFirstImage(); });
  cmdPrevious = tool("cmdPrevious", "Previous image", QStyle::SP_MediaSeekBackward, [this] { ShowPreviousImage(); });
  cmdNext = tool("cmdNext", "Next image", QStyle::SP_MediaSeekForward, [this] { ShowNextImage(); });
  cmdLast = tool("cmdLast", "Last image", QStyle::SP_MediaSkipForward, [this] { ShowLastImage(); });
  row->addStretch(1);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(menuBar);
  layout->addWidget(bar);
  layout->addStretch(1);

  Image1 = objectNamed(new QuickImagePicture(this), "Image1");
  Image1->setFrameShape(QFrame::Box);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->installEventFilter(this);
  HScroll1 = objectNamed(new QScrollBar(Qt::Horizontal, this), "HScroll1");
  VScroll1 = objectNamed(new QScrollBar(Qt::Vertical, this), "VScroll1");
  for (QScrollBar *s : {HScroll1, VScroll1}) {
    s->setFocusPolicy(Qt::NoFocus);
    s->hide();
  }
  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { scrolled(true, v); });
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { scrolled(false, v); });
  bar->raise();

  // The window covers the work area.
  setMinimumSize(480, 320);
  resize(1024, 700);
  QWidget *main = Host::current().mainWindow();
  if (const std::optional<TwipsRect> area = workAreaOf(this, main)) restoreWindowPlacement(this, *area, main);

  pointListAt(startFolder_);
  ImageViewerState &s = imageViewerState();
  s.index = 0;
  if (const int at = positionOf(s.currentFile); at >= 0) s.index = at;
  applyBackColour();
}

frmQuickImageViewer::~frmQuickImageViewer() = default;

void frmQuickImageViewer::showModal(QWidget *parent) {
  frmQuickImageViewer w(parent);
  runModal(w);
}

int frmQuickImageViewer::areaTop() const { return menuBar->height() + twipsToPixels(360); }

QSize frmQuickImageViewer::areaSize() const {
  const int top = areaTop();
  return QSize(width(), std::max(height() - top, 1));
}

void frmQuickImageViewer::pointListAt(const QString &folder) {
  folder_ = folder;
  list_ = imageListOf(folder);
}

int frmQuickImageViewer::positionOf(const QString &path) const {
  const QString name = QFileInfo(path).fileName();
  return int(list_.indexOf(name));  // case matters
}

// The border lies round the picture, so that every pixel of it shows, the
// one pixel of a one-pixel picture too.
void frmQuickImageViewer::place(const QRect &r) {
  const int border = Image1->frameWidth();
  Image1->setGeometry(r.adjusted(-border, -border, border, border));
}

QSize frmQuickImageViewer::pictureAreaSize() const { return Image1->contentsRect().size(); }

void frmQuickImageViewer::ShowCurrentImage() {
  ImageViewerState &s = imageViewerState();
  Image1->hide();
  lastH_ = lastV_ = 0;
  actualSizeMode_ = false;
  stretch_ = true;
  HScroll1->hide();
  VScroll1->hide();
  place(QRect(QPoint(0, areaTop()), areaSize()));
  Image1->setPicture(QImage());
  picture_ = QImage();
  QString error;
  const ImageHeader header = readImageHeader(s.currentFile);
  if (!header.readable) {
    error = header.error;
  } else if (std::optional<QImage> image = decodeImage(s.currentFile, QSize(), &error)) {
    // Drawn in the screen's own form, converted once rather than at every
    // paint (a 16-bit or grey picture).
    const QImage::Format shown = image->hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    picture_ = image->format() == shown ? *image : image->convertToFormat(shown);
    if (picture_.isNull()) error = QStringLiteral("There is not enough memory to show the picture.");
  }
  // The caption names the file while its message is shown.
  setWindowTitle(QStringLiteral("File:   ") + s.currentFile + QStringLiteral("  [ ") + QString::number(s.index + 1) +
                 QStringLiteral(" of ") + QString::number(list_.size()) + QStringLiteral(" ]"));
  if (picture_.isNull() && !s.currentFile.isEmpty()) {
    // A picture that cannot be shown is said, not left as a blank area.
    Image1->setText(QStringLiteral("Cannot show this picture."));
    msgBox(loadPictureErrorText(s.currentFile, error), mb::OkOnly | mb::Exclamation);
  } else if (!picture_.isNull()) {
    Image1->setPicture(picture_);
  }
  const bool large = isLargePicture(picture_.size(), areaSize(), twipsToPixels(180));
  stretch_ = large;
  FitImage(large);
  if (autoFit_) ToggleStretch();
  Image1->show();
  Image1->lower();
}

void frmQuickImageViewer::FitImage(bool enlarge) {
  const bool large = isLargePicture(picture_.size(), areaSize(), twipsToPixels(180));
  if (large) stretch_ = true;
  Image1->setScaledContents(stretch_);
  place(fitImageRect(picture_.size(), areaSize(), areaTop(), enlarge || large));
}

void frmQuickImageViewer::ToggleStretch() {
  if (actualSizeMode_) return;
  if (!stretch_) {
    stretch_ = true;
    FitImage(true);
  } else {
    HScroll1->hide();
    VScroll1->hide();
    stretch_ = false;
    FitImage(false);
  }
}

void frmQuickImageViewer::AutoFitQuestion() {
  const QString text = QStringLiteral("Automatically fit image to screen size?\t\r\n\r\nCurrent value: ") +
                       (autoFit_ ? QStringLiteral("YES") : QStringLiteral("NO")) + QStringLiteral("\r\n");
  if (msgBox(text, mb::YesNo | mb::Question) == mb::Yes) {
    autoFit_ = true;
    actualSizeMode_ = false;
  } else {
    autoFit_ = false;
    actualSizeMode_ = true;
  }
  ToggleStretch();
}

void frmQuickImageViewer::ActualSize() {
  const QSize area = areaSize();
  if (area.height() > picture_.height() && area.width() > picture_.width()) {
    stretch_ = false;
    FitImage(false);
    msgBox(QStringLiteral("Image size is smaller than screen, use Zoom function to increase viewing size.\t"),
           mb::OkOnly | mb::Information);
    return;
  }
  if (actualSizeMode_) {
    actualSizeMode_ = false;
    ShowCurrentImage();
    return;
  }
  actualSizeMode_ = true;
  HScroll1->show();
  VScroll1->show();
  setUpScrollBars(false);
}

void frmQuickImageViewer::setUpScrollBars(bool fromZoom) {
  const QSize area = areaSize();
  const int top = areaTop();
  QSize size = pictureAreaSize();
  if (!fromZoom) {
    size = picture_.size();
    Image1->setScaledContents(true);
    const int y = size.height() < area.height() ? (area.height() - size.height()) / 2 + top : top;
    const int x = size.width() < area.width() ? (area.width() - size.width()) / 2 : 0;
    place(QRect(x, y, size.width(), size.height()));
  }
  // The picture moves until some empty space shows beyond its far edge;
  // the ranges have no cap.
  const int margin = twipsToPixels(1600);
  const int hRange = std::max(0, size.width() - width() + margin);
  const int vRange = std::max(0, size.height() - height() + margin);
  if (!actualSizeMode_ && !fromZoom) return;
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  lastH_ = lastV_ = 0;
  {
    const QSignalBlocker quiet(VScroll1);
    VScroll1->setGeometry(width() - bar, top, bar, std::max(1, height() - bar - top));
    VScroll1->setRange(0, vRange);
    VScroll1->setSingleStep(10);
    VScroll1->setPageStep(40);
    VScroll1->setValue(0);
  }
  {
    const QSignalBlocker quiet(HScroll1);
    HScroll1->setGeometry(0, height() - bar, std::max(1, width() - bar), bar);
    HScroll1->setRange(0, hRange);
    HScroll1->setSingleStep(10);
    HScroll1->setPageStep(40);
    HScroll1->setValue(0);
  }
  VScroll1->raise();
  HScroll1->raise();
}

void frmQuickImageViewer::scrolled(bool horizontal, int value) {
  QPoint at = Image1->pos();
  if (horizontal) {
    at.rx() += lastH_ - value;
    lastH_ = value;
  } else {
    at.ry() += lastV_ - value;
    lastV_ = value;
  }
  Image1->move(at);
}

void frmQuickImageViewer::ZoomImage(bool in) {
  stretch_ = true;
  Image1->setScaledContents(true);
  const QSize size = zoomedSize(pictureAreaSize(), in);
  const QSize area = areaSize();
  const int top = areaTop();
  if (size.height() >= area.height() || size.width() >= area.width()) {
    HScroll1->show();
    VScroll1->show();
    const int y = size.height() >= area.height() ? top : (area.height() - size.height()) / 2 + top;
    const int x = size.width() >= area.width() ? 0 : (area.width() - size.width()) / 2;
    place(QRect(x, y, std::max(size.width(), 1), std::max(size.height(), 1)));
    setUpScrollBars(true);
  } else {
    HScroll1->hide();
    VScroll1->hide();
    place(QRect((area.width() - size.width()) / 2, std::max(top, (area.height() - size.height()) / 2 + top),
                std::max(size.width(), 1), std::max(size.height(), 1)));
  }
}

void frmQuickImageViewer::showAtIndex() {
  ImageViewerState &s = imageViewerState();
  s.currentFile = QDir(folder_).filePath(list_.value(s.index));
  ShowCurrentImage();
}

void frmQuickImageViewer::ShowFirstImage() {
  if (list_.isEmpty()) return;
  imageViewerState().index = 0;
  showAtIndex();
}

void frmQuickImageViewer::ShowPreviousImage() {
  ImageViewerState &s = imageViewerState();
  if (s.index <= 0) return;
  --s.index;
  showAtIndex();
}

void frmQuickImageViewer::ShowNextImage() {
  ImageViewerState &s = imageViewerState();
  if (s.index >= list_.size() - 1) return;
  ++s.index;
  showAtIndex();
}

void frmQuickImageViewer::ShowLastImage() {
  if (list_.isEmpty()) return;
  imageViewerState().index = int(list_.size()) - 1;
  showAtIndex();
}

void frmQuickImageViewer::OpenImageFile() {
  const QString path = chooseListFile(this, QStringLiteral("Open image file"), QString::fromLatin1(kImagePattern),
                                      imageViewerState().currentFile, false);
  if (path.isEmpty()) return;
  ImageViewerState &s = imageViewerState();
  s.currentFile = path;
  // The list follows the folder of the picture opened, so that its
  // neighbours are the ones stepped through.
  pointListAt(QFileInfo(path).absolutePath());
  s.index = std::max(0, positionOf(path));
  ShowCurrentImage();
}

void frmQuickImageViewer::GetFromList() {
  const QString before = folder_, current = QDir::currentPath();
  const QString chosen = frmQuickImageList::choose(folder_, this);
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) {
    // A choice not made changes nothing: the steps stay among the
    // neighbours of the picture shown, whatever folder the list visited.
    folder_ = before;
    QDir::setCurrent(current);
    return;
  }
  pointListAt(folder_);
  imageViewerState().currentFile = chosen;
  ShowCurrentImage();
}

void frmQuickImageViewer::CopyFile() {
  // The picture shown is the one copied, from its own folder.
  const QString file = imageViewerState().currentFile;
  // A picture removed since it was shown is said, not silently not copied.
  if (!QFileInfo(file).isFile()) {
    if (!file.isEmpty()) ShowCannotLocate(file);
    return;
  }
  const QFileInfo info(file);
  CopyFilesOfFolders({info.fileName()}, {info.absoluteFilePath()}, info.absolutePath(), this);
}

void frmQuickImageViewer::CopyImageToClipboard() {
  if (picture_.isNull()) return;
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setImage(picture_);
  msgBox(QStringLiteral("You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option."),
         mb::OkOnly | mb::Information);
}

void frmQuickImageViewer::ShowImageInfo() {
  frmQuickImageInfo::showModal(
      imageInfoLines(imageViewerState().currentFile, picture_.size(), folder_, QDateTime::currentDateTime()), this);
}

void frmQuickImageViewer::BackColour() {
  ImageViewerState &s = imageViewerState();
  s.backColour = (s.backColour + 1) % 3;
  applyBackColour();
}

void frmQuickImageViewer::applyBackColour() {
  const int state = imageViewerState().backColour;
  const QColor colour = state == 0   ? QApplication::palette().color(QPalette::Button)
                        : state == 1 ? QApplication::palette().color(QPalette::ButtonText)
                                     : QColor(Qt::white);
  QPalette p = palette();
  p.setColor(QPalette::Window, colour);
  setPalette(p);
  setAutoFillBackground(true);
}

void frmQuickImageViewer::keyPressEvent(QKeyEvent *event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Down:
    case Qt::Key_Right: ShowNextImage(); return;
    case Qt::Key_Backspace:
    case Qt::Key_Up:
    case Qt::Key_Left: ShowPreviousImage(); return;
    case Qt::Key_Home:
    case Qt::Key_PageUp: ShowFirstImage(); return;
    case Qt::Key_End:
    case Qt::Key_PageDown: ShowLastImage(); return;
    case Qt::Key_Plus:
      if (event->modifiers() & Qt::KeypadModifier) ZoomImage(true);
      return;
    case Qt::Key_Minus:
      if (event->modifiers() & Qt::KeypadModifier) ZoomImage(false);
      return;
    case Qt::Key_Insert: AutoFitQuestion(); return;
    case Qt::Key_Escape: reject(); return;
    default: QDialog::keyPressEvent(event);
  }
}

void frmQuickImageViewer::mousePressEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton) ShowNextImage();
  else if (event->button() == Qt::RightButton) ShowPreviousImage();
  else QDialog::mousePressEvent(event);
}

bool frmQuickImageViewer::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
    mousePressEvent(static_cast<QMouseEvent *>(event));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmQuickImageViewer::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The first picture is laid out in the window's own size.
  if (shown_) return;
  shown_ = true;
  ShowCurrentImage();
}

void frmQuickImageViewer::done(int result) {
  QDir::setCurrent(startFolder_);
  QDialog::done(result);
}

// --- The list of pictures ---

frmQuickImageList::frmQuickImageList(QString &folder, QWidget *parent) : QDialog(parent), folder_(folder) {
  setObjectName(QStringLiteral("frmQuickImageList"));
  auto *grid = new QGridLayout(this);
  drvList = objectNamed(new QComboBox(this), "drvList");
  for (const Drive &d : driveTable()) drvList->addItem(QString(d.letter) + QStringLiteral(":  ") + d.root, d.root);
  dirList = objectNamed(new QListWidget(this), "dirList");
  List1 = objectNamed(new QListWidget(this), "List1");
  List1->setFont(QFont(QStringLiteral("Calibri"), 11));
  Text1 = objectNamed(new QLineEdit(this), "Text1");
  Text1->setReadOnly(true);
  Text1->setFrame(false);
  Text1->setText(QString::fromLatin1(kImagePattern));
  cmdLoad = objectNamed(new QPushButton(QStringLiteral("&Load"), this), "cmdLoad");
  cmdLoad->setDefault(true);
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  grid->addWidget(drvList, 0, 0);
  grid->addWidget(dirList, 1, 0);
  grid->addWidget(Text1, 2, 0);
  grid->addWidget(List1, 0, 1, 3, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdLoad);
  buttons->addWidget(cmdCancel);
  grid->addLayout(buttons, 3, 0, 1, 2);
  connect(cmdLoad, &QPushButton::clicked, this, &frmQuickImageList::Load);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(List1, &QListWidget::itemDoubleClicked, this, &frmQuickImageList::Load);
  connect(dirList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
    EnterFolder(QDir::cleanPath(QDir(folder_).filePath(item->data(Qt::UserRole).toString())));
  });
  connect(drvList, &QComboBox::activated, this, [this](int i) { EnterFolder(drvList->itemData(i).toString()); });
  resize(twipsToPixels(8175), twipsToPixels(7080));
  fillFolders();
  FillImageList();
}

QString frmQuickImageList::choose(QString &folder, QWidget *parent) {
  frmQuickImageList w(folder, parent);
  runModal(w);
  return w.chosen;
}

void frmQuickImageList::fillFolders() {
  dirList->clear();
  QDir dir(folder_);
  if (!dir.isRoot()) {
    auto *up = new QListWidgetItem(QStringLiteral("[..]"), dirList);
    up->setData(Qt::UserRole, QStringLiteral(".."));
  }
  for (const QFileInfo &entry :
       dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    // A link to a device is listed among the folders too.
    if (!entry.isDir()) continue;
    auto *item = new QListWidgetItem(entry.fileName(), dirList);
    item->setData(Qt::UserRole, entry.fileName());
  }
}

void frmQuickImageList::FillImageList() {
  List1->clear();
  List1->addItems(imageListOf(folder_));
  if (List1->count() > 0) List1->setCurrentRow(0);
  setWindowTitle(folder_ + QStringLiteral("  [ ") + QString::number(List1->count()) + QStringLiteral(" image files ]"));
}

void frmQuickImageList::EnterFolder(const QString &folder) {
  if (!QFileInfo(folder).isDir()) return;
  folder_ = folder;
  QDir::setCurrent(folder);
  fillFolders();
  FillImageList();
}

void frmQuickImageList::Load() {
  const int row = List1->currentRow();
  if (row < 0) return;
  chosen = QDir(folder_).filePath(List1->item(row)->text());
  imageViewerState().index = row;
  accept();
}

// --- The information sheet ---

frmQuickImageInfo::frmQuickImageInfo(const QStringList &lines, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmQuickImageInfo"));
  setWindowTitle(QStringLiteral("Image information"));
  auto *layout = new QVBoxLayout(this);
  Text1 = objectNamed(new QPlainTextEdit(this), "Text1");
  Text1->setReadOnly(true);
  Text1->setFont(QFont(QStringLiteral("Cambria"), 12));
  Text1->setPlainText(lines.join(QStringLiteral("\n")) + QLatin1Char('\n'));
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  cmdClose->setDefault(true);
  layout->addWidget(Text1, 1);
  layout->addWidget(cmdClose, 0, Qt::AlignRight);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  resize(twipsToPixels(7860), twipsToPixels(4530));
}

void frmQuickImageInfo::showModal(const QStringList &lines, QWidget *parent) {
  frmQuickImageInfo w(lines, parent);
  runModal(w);
}

}  // namespace vh::seeker
