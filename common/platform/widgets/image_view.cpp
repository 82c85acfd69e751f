#include "common/platform/widgets/image_view.h"

#include <QColorSpace>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "common/platform/documents/image_file.h"

namespace vh {

ImageView::ImageView(QWidget *parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  background_ = palette().color(QPalette::Button);
  viewport()->setAutoFillBackground(false);
  // The paint below covers every pixel of the viewport, so the windows
  // around it need not fill their background under it first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setFrameShape(QFrame::StyledPanel);
}

bool ImageView::load(const QString &path) {
  clear();
  path_ = path;
  const ImageHeader header = readImageHeader(path);
  if (!header.readable) {
    error_ = header.error;
    tooLarge_ = header.tooLarge;
    viewport()->update();
    return false;
  }
  size_ = header.size;
  if (applyCameraTurn_) {
    turn_ = header.turn;
    if (turn_.testFlag(QImageIOHandler::TransformationRotate90)) size_.transpose();
  }
  depth_ = header.depth;
  greyscale_ = header.greyscale;
  updateScrollBars();
  viewport()->update();
  return true;
}

void ImageView::clear() {
  path_.clear();
  turn_ = QImageIOHandler::TransformationNone;
  error_.clear();
  tooLarge_ = false;
  size_ = QSize();
  depth_ = 0;
  greyscale_ = false;
  full_ = QImage();
  original_ = QImage();
  originalKept_ = false;
  cache_ = QImage();
  updateScrollBars();
  viewport()->update();
}

void ImageView::setMode(Mode mode) {
  mode_ = mode;
  invalidateCache();
  updateScrollBars();
  viewport()->update();
}

void ImageView::setZoom(double x, double y) {
  zoomX_ = x;
  zoomY_ = y;
  if (mode_ == Zoomed) {
    invalidateCache();
    updateScrollBars();
    viewport()->update();
  }
}

QSize ImageView::portSize() const {
  // A view sized while hidden lays out its viewport only when it shows; till
  // then the viewport will take the area inside the frame.
  if (testAttribute(Qt::WA_PendingResizeEvent)) return contentsRect().size();
  return viewport()->size();
}

double ImageView::scaleX() const {
  if (size_.isEmpty()) return 1.0;
  switch (mode_) {
    case Normal: return 1.0;
    case Zoomed: return zoomX_;
    case FitWidth: return double(std::max(1, portSize().width())) / size_.width();
    case FitHeight: return double(std::max(1, portSize().height())) / size_.height();
    case FitWindow:
      return std::min({1.0, double(std::max(1, portSize().width())) / size_.width(),
                       double(std::max(1, portSize().height())) / size_.height()});
    case Stretch: return double(std::max(1, portSize().width())) / size_.width();
  }
  return 1.0;
}

double ImageView::scaleY() const {
  if (mode_ == Zoomed) return zoomY_;
  if (mode_ == Stretch && !size_.isEmpty()) return double(std::max(1, portSize().height())) / size_.height();
  return scaleX();
}

QSize ImageView::drawnSize() const {
  if (size_.isEmpty()) return QSize();
  return QSize(std::max(1, int(std::lround(size_.width() * scaleX()))),
               std::max(1, int(std::lround(size_.height() * scaleY()))));
}

void ImageView::setBackground(const QColor &colour) {
  background_ = colour;
  viewport()->update();
}

void ImageView::setBorderShown(bool on) { setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame); }

std::optional<QImage> ImageView::decodeTurned(QSize drawn, QString *error, Qt::AspectRatioMode aspect) {
  const bool sideways = turn_.testFlag(QImageIOHandler::TransformationRotate90);
  std::optional<QImage> image = decodeImage(path_, sideways ? drawn.transposed() : drawn, error, aspect);
  if (image && turn_ != QImageIOHandler::TransformationNone) *image = cameraTurned(*image, turn_);
  return image;
}

const QImage &ImageView::picture() {
  if (full_.isNull() && !size_.isEmpty()) {
    QString error;
    if (auto image = decodeTurned(QSize(), &error, Qt::KeepAspectRatio)) {
      full_ = *image;
      size_ = full_.size();
    } else {
      error_ = error;
    }
  }
  if (!originalKept_ && !full_.isNull()) {
    original_ = full_;
    originalKept_ = true;
  }
  return full_;
}

QImage ImageView::originalPicture() {
  picture();
  return original_;
}

void ImageView::setPicture(const QImage &image) {
  if (!originalKept_) {
    original_ = picture();
    originalKept_ = true;
  }
  full_ = image;
  // A picture from a HiDPI program carries its pixel ratio; the view
  // shows it pixel for pixel, as it shows a file.
  full_.setDevicePixelRatio(1.0);
  size_ = image.size();
  invalidateCache();
  updateScrollBars();
  viewport()->update();
}

bool ImageView::adjustLevels(int red, int green, int blue) {
  if (picture().isNull()) return false;
  // A picture of 16 bits a colour keeps them: brought to 8 bits here, it
  // would be written back over its file with its finer steps gone.
  if (holdsSixteenBitColour(full_)) {
    const int amount[3] = {red, green, blue};
    full_ = sixteenBitChannelsMapped(
        full_,
        [&amount](int channel, quint16 value) { return quint16(std::clamp(int(value) + amount[channel] * 257, 0, 65535)); },
        red == green && red == blue);
    invalidateCache();
    viewport()->update();
    return true;
  }
  QImage image = full_.convertToFormat(full_.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      line[x] = qRgba(std::clamp(qRed(p) + red, 0, 255), std::clamp(qGreen(p) + green, 0, 255),
                      std::clamp(qBlue(p) + blue, 0, 255), qAlpha(p));
    }
  }
  full_ = image;
  invalidateCache();
  viewport()->update();
  return true;
}

bool ImageView::rotate(bool clockwise) {
  if (picture().isNull()) return false;
  QTransform turn;
  turn.rotate(clockwise ? 90 : -90);
  // Qt's transform leaves the colour space behind: without it a picture
  // written afterwards loses its profile, and its colours.
  const QColorSpace space = full_.colorSpace();
  full_ = full_.transformed(turn);
  full_.setColorSpace(space);
  size_ = full_.size();
  invalidateCache();
  updateScrollBars();
  viewport()->update();
  return true;
}

QImage ImageView::shownPicture() {
  if (size_.isEmpty()) return QImage();
  const QSize drawn = drawnSize();
  if (drawn.width() >= size_.width() && drawn.height() >= size_.height()) return picture();
  if (cache_.size() == drawn) return cache_;
  if (!full_.isNull()) {
    cache_ = full_.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  } else if (auto image = decodeTurned(drawn, &error_, Qt::IgnoreAspectRatio)) {
    // Straight at the size drawn, stretched or not: one scaling, not a
    // second one from the aspect-kept size.
    cache_ = image->size() == drawn ? *image : image->scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return cache_;
}

void ImageView::updateScrollBars() {
  const QSize drawn = drawnSize();
  const QSize port = viewport()->size();
  horizontalScrollBar()->setRange(0, std::max(0, drawn.width() - port.width()));
  verticalScrollBar()->setRange(0, std::max(0, drawn.height() - port.height()));
  horizontalScrollBar()->setPageStep(port.width());
  verticalScrollBar()->setPageStep(port.height());
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setSingleStep(20);
}

void ImageView::paintEvent(QPaintEvent *) {
  QPainter painter(viewport());
  const QRect port = viewport()->rect();
  if (size_.isEmpty()) {
    painter.fillRect(port, background_);
    return;
  }
  const QSize drawn = drawnSize();
  const QPoint offset(drawn.width() < viewport()->width() ? (viewport()->width() - drawn.width()) / 2
                                                          : -horizontalScrollBar()->value(),
                      drawn.height() < viewport()->height() ? (viewport()->height() - drawn.height()) / 2
                                                            : -verticalScrollBar()->value());
  const QRect target(offset, drawn);
  const QImage shown = shownPicture();
  // The background only where the picture leaves the window uncovered: a
  // fill of the whole window under it is a pass over every pixel for
  // nothing.  A picture with see-through parts has it under them too, and
  // one with a pixel ratio other than 1 covers less than the target.
  if (shown.isNull() || shown.hasAlphaChannel() || shown.devicePixelRatio() != 1.0) {
    painter.fillRect(port, background_);
  } else {
    for (const QRect &margin : QRegion(port).subtracted(QRegion(target)))
      painter.fillRect(margin, background_);
  }
  if (shown.isNull()) return;
  if (shown.size() == drawn) {
    painter.drawImage(offset, shown);
    return;
  }
  // Drawn larger than the picture: only the part in the window is scaled.
  const QRect visible = target.intersected(viewport()->rect());
  if (visible.isEmpty()) return;
  const double sx = double(shown.width()) / drawn.width(), sy = double(shown.height()) / drawn.height();
  const QRectF source((visible.left() - offset.x()) * sx, (visible.top() - offset.y()) * sy, visible.width() * sx,
                      visible.height() * sy);
  painter.drawImage(QRectF(visible), shown, source);
}

void ImageView::resizeEvent(QResizeEvent *event) {
  QAbstractScrollArea::resizeEvent(event);
  // The cache goes by the size drawn: a resize that keeps it (the one a
  // window gets when it shows) keeps the picture decoded for it.
  updateScrollBars();
}

void ImageView::keyPressEvent(QKeyEvent *event) {
  event->ignore();
  Q_EMIT keyPressed(event);
  if (!event->isAccepted()) QAbstractScrollArea::keyPressEvent(event);
}

void ImageView::mouseDoubleClickEvent(QMouseEvent *event) {
  event->accept();
  Q_EMIT doubleClicked();
}

bool ImageView::viewportEvent(QEvent *event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    Q_EMIT doubleClicked();
    return true;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace vh

#include "moc_image_view.cpp"
