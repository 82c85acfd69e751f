#include "media_viewers/image_viewer/picture_pane.h"

#include <QImageReader>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "common/platform/documents/image_file.h"
#include "common/platform/system/keys.h"

namespace vh::pixelglance {

namespace {

// The shrink rule's margins below the toolbar (80 and 60 twips).
constexpr int kShrinkStartPx = 5;
constexpr int kShrinkEndPx = 4;
constexpr int kSmallStepPx = 10;
// A zoomed picture stays at least a hundredth of its own size and at most
// this many pixels, so every step can be drawn.
constexpr qint64 kMostDrawnPixels = qint64(kImageAllocationLimitMb) * 1024 * 1024 / 4;

}  // namespace

void PictureControl::paintEvent(QPaintEvent *) {
  QPainter p(this);
  if (!picture.isNull()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform, width() < picture.width());
    p.drawImage(rect(), picture);
  }
  p.setPen(palette().color(QPalette::Dark));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

PicturePane::PicturePane(QWidget *parent) : QWidget(parent) {
  setAutoFillBackground(true);
  Image1 = new PictureControl(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  HScroll1->setObjectName(QStringLiteral("HScroll1"));
  VScroll1->hide();
  HScroll1->hide();
  connect(VScroll1, &QScrollBar::valueChanged, this, &PicturePane::followV);
  connect(HScroll1, &QScrollBar::valueChanged, this, &PicturePane::followH);
}

void PicturePane::setBackground(const QColor &colour) {
  QPalette p = palette();
  p.setColor(QPalette::Window, colour);
  setPalette(p);
}

bool PicturePane::load(const QString &path) {
  // A file that cannot be read leaves no picture of the one before.
  std::optional<QImage> image = path.isEmpty() ? std::nullopt : decodeImage(path);
  // Shown as taken, as the main window shows it: a photo the camera stood
  // on its side turned as its orientation asks.
  if (image) *image = cameraTurned(*image, QImageReader(path).transformation());
  Image1->picture = image ? *image : QImage();
  PlaceAtNaturalSize();
  Image1->update();
  return image.has_value();
}

void PicturePane::PlaceAtNaturalSize() {
  Image1->resize(Image1->picture.isNull() ? QSize(0, 0) : Image1->picture.size());
}

void PicturePane::HideScrollBars() {
  VScroll1->hide();
  HScroll1->hide();
}

void PicturePane::ApplyDisplayMode(bool fitted, bool autoBars) {
  if (!hasPicture()) return;
  const int freeHeight = height(), clientWidth = width();
  const QSize own = ownSize();
  if (fitted) {
    if (own.height() > own.width()) {
      const int w = int(std::lround(double(own.width()) * freeHeight / own.height()));
      Image1->setGeometry((clientWidth - w) / 2, 0, w, freeHeight);
    } else {
      const int h = int(std::lround(double(own.height()) * clientWidth / own.width()));
      Image1->setGeometry(0, (freeHeight - h) / 2, clientWidth, h);
    }
  } else {
    const QSize s = Image1->size();
    Image1->move(clientWidth > s.width() ? (clientWidth - s.width()) / 2 : 0,
                 freeHeight > s.height() ? (freeHeight - s.height()) / 2 : 0);
  }
  // Too close to the toolbar: smaller in steps of a tenth.
  if (Image1->y() < kShrinkStartPx) {
    while (Image1->y() <= kShrinkEndPx)
      if (!ZoomStep(false)) break;
  }
  if (autoBars) {
    SetUpScrollBars();
  } else {
    HideScrollBars();
    if (Image1->height() > freeHeight || Image1->width() > clientWidth) SetUpScrollBars();
  }
  Image1->show();
}

bool PicturePane::ZoomStep(bool in) {
  if (!hasPicture()) return false;
  const QSize s = Image1->size();
  // A tenth, and at least a pixel: a tenth of an icon's few pixels is
  // none, and such a picture could not be zoomed at all.
  const auto stepped = [in](int length) {
    const int tenth = std::max(1, length / 10);
    return in ? length + tenth : length - tenth;
  };
  const int h = stepped(s.height()), w = stepped(s.width());
  const QSize own = ownSize();
  if (w < 1 || h < 1 || w * 100 < own.width() || h * 100 < own.height() || qint64(w) * h > kMostDrawnPixels ||
      (!in && w == s.width() && h == s.height()))
    return false;
  const int freeHeight = height(), clientWidth = width();
  if (h >= freeHeight || w >= clientWidth) {
    Image1->setGeometry(w >= clientWidth ? 0 : (clientWidth - w) / 2, h >= freeHeight ? 0 : (freeHeight - h) / 2, w, h);
    lastV_ = lastH_ = 0;
    SetUpScrollBars();
  } else {
    HideScrollBars();
    Image1->setGeometry((clientWidth - w) / 2, std::max(0, (freeHeight - h) / 2), w, h);
  }
  return true;
}

void PicturePane::SetUpScrollBars() {
  const int freeHeight = height(), clientWidth = width();
  const bool tall = Image1->height() > freeHeight, wide = Image1->width() > clientWidth;
  if (!tall && !wide) return;
  const int vw = VScroll1->sizeHint().width(), hh = HScroll1->sizeHint().height();
  // The whole overhang scrolls, however large (the bars take 32-bit ranges).
  if (tall) {
    VScroll1->blockSignals(true);
    VScroll1->setValue(0);
    VScroll1->blockSignals(false);
    followV(0);
    VScroll1->setGeometry(clientWidth - vw, 0, vw, freeHeight - (wide ? hh : 0));
    VScroll1->setRange(0, std::max(0, Image1->height() - freeHeight + (wide ? hh : 0)));
    VScroll1->setSingleStep(kSmallStepPx);
    VScroll1->setPageStep(4 * kSmallStepPx);
    VScroll1->show();
    VScroll1->raise();
  }
  if (wide) {
    HScroll1->blockSignals(true);
    HScroll1->setValue(0);
    HScroll1->blockSignals(false);
    followH(0);
    HScroll1->setGeometry(0, freeHeight - hh, clientWidth - (tall ? vw : 0), hh);
    HScroll1->setRange(0, std::max(0, Image1->width() - clientWidth + (tall ? vw : 0)));
    HScroll1->setSingleStep(kSmallStepPx);
    HScroll1->setPageStep(4 * kSmallStepPx);
    HScroll1->show();
    HScroll1->raise();
  }
}

void PicturePane::followV(int value) {
  Image1->move(Image1->x(), Image1->y() + lastV_ - value);
  lastV_ = value;
}

void PicturePane::followH(int value) {
  Image1->move(Image1->x() + lastH_ - value, Image1->y());
  lastH_ = value;
}

bool PicturePane::ScrollByKey(int key) {
  const bool vertical = key == vk::Up || key == vk::Down;
  if (vertical && !VScroll1->isVisible()) return false;
  if (!vertical && !HScroll1->isVisible()) return false;
  const int step = kSmallStepPx;
  QPoint p = Image1->pos();
  // The picture moves; the bars keep their values.
  if (key == vk::Down && p.y() + Image1->height() - step >= height() - step) p.ry() -= step;
  if (key == vk::Up && p.y() + step <= 0) p.ry() += step;
  if (key == vk::Right && p.x() + Image1->width() - step >= width() - step) p.rx() -= step;
  if (key == vk::Left && p.x() + step <= 0) p.rx() += step;
  Image1->move(p);
  return true;
}

void PicturePane::resizeEvent(QResizeEvent *event) { QWidget::resizeEvent(event); }

}  // namespace vh::pixelglance
