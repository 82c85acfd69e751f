#include "word_processor/core/graphical_button.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QPushButton>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QUrl>

#include "common/platform/system/object_names.h"

namespace vh::scribe {

namespace {
GraphicalButton::UrlOpener &urlOpener() {
  static GraphicalButton::UrlOpener opener = [](const QString &url, bool) { QDesktopServices::openUrl(QUrl(url)); };
  return opener;
}
constexpr int kGap = 4, kMinimumSide = 10;
// The picture stands left of the caption.
constexpr int kPicturePosition = 1;
}  // namespace

ButtonFaceLayout layoutButtonFace(int w, int h, QSize picture, QSize caption, int position) {
  const int cw = w - 8, ch = h - 8;
  const int pw = picture.width(), ph = picture.height(), tw = caption.width(), th = caption.height();
  ButtonFaceLayout l;
  if (picture.isEmpty()) {
    l.caption = QRect(4 + (cw - tw) / 2, 4 + (ch - th) / 2, tw, th);
    return l;
  }
  if (caption.isEmpty()) {
    l.picture = QRect(4 + (cw - pw) / 2, 4 + (ch - ph) / 2, pw, ph);
    return l;
  }
  switch (position) {
    case 1:
      l.picture = QRect(4 + (cw - (pw + kGap + tw)) / 2, 4 + (ch - ph) / 2, pw, ph);
      l.caption = QRect(l.picture.left() + pw + kGap, 4 + (ch - th) / 2, tw, th);
      break;
    case 2:
      l.caption = QRect(4 + (cw - (pw + kGap + tw)) / 2, 4 + (ch - th) / 2, tw, th);
      l.picture = QRect(l.caption.left() + tw + kGap, 4 + (ch - ph) / 2, pw, ph);
      break;
    case 0:
      l.picture = QRect(4 + (cw - pw) / 2, 4 + (ch - (ph + kGap + th)) / 2, pw, ph);
      l.caption = QRect(4 + (cw - tw) / 2, l.picture.top() + ph + kGap, tw, th);
      break;
    case 3:
      l.caption = QRect(4 + (cw - tw) / 2, 4 + (ch - (ph + kGap + th)) / 2, tw, th);
      l.picture = QRect(4 + (cw - pw) / 2, l.caption.top() + th + kGap, pw, ph);
      break;
    default:
      l.caption = QRect(4 + (cw - tw) / 2, 4 + (ch - th) / 2, tw, th);
      break;
  }
  return l;
}

GraphicalButton::GraphicalButton(const QString &caption, QWidget *parent) : QAbstractButton(parent) {
  setText(caption);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover, true);
  setMouseTracking(true);
  setBackgroundRole(QPalette::Button);
}

void GraphicalButton::setUrlOpener(UrlOpener opener) {
  urlOpener() = opener ? std::move(opener) : [](const QString &url, bool) { QDesktopServices::openUrl(QUrl(url)); };
}

void GraphicalButton::setPicture(const QPixmap &picture) {
  picture_ = picture;
  shown_ = picture;
  if (sizeMode_ == 2 && !picture.isNull()) pictureSize_ = picture.size();
  update();
}

void GraphicalButton::setPictureSize(int size) {
  sizeMode_ = size;
  if (size == 0) pictureSize_ = {16, 16};
  else if (size == 2) pictureSize_ = picture_.isNull() ? QSize(32, 32) : picture_.size();
  else pictureSize_ = {32, 32};
  update();
}

QSize GraphicalButton::sizeHint() const {
  const QSize text = fontMetrics().size(0, this->text());
  const bool pic = !shown_.isNull();
  const int w = 8 + text.width() + (pic ? pictureSize_.width() + kGap : 0) + 16;
  const int h = 8 + std::max(text.height(), pic ? pictureSize_.height() : 0) + 12;
  return {std::max(w, 60), std::max(h, 32)};
}

void GraphicalButton::GoToURL() {
  if (url_.isEmpty()) return;
  urlOpener()(url_, url_.left(7) == QLatin1String("mailto:"));
}

void GraphicalButton::fire() {
  Q_EMIT clicked(false);
  GoToURL();
}

void GraphicalButton::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const int W = width(), H = height();
  const QPalette pal = palette();
  p.fillRect(rect(), pal.color(QPalette::Button));
  // The caption's access-key marks are not drawn ("&&" is one "&").
  QString caption = text();
  caption.replace(QLatin1String("&&"), QString(QChar(0xE000))).remove(QLatin1Char('&')).replace(QChar(0xE000), QLatin1Char('&'));
  const QSize textSize = caption.isEmpty()
                             ? QSize()
                             : fontMetrics().boundingRect(QRect(0, 0, W - 8, H - 8), Qt::AlignCenter | Qt::TextWordWrap, caption).size();
  const ButtonFaceLayout l = layoutButtonFace(W, H, shown_.isNull() ? QSize() : pictureSize_, textSize, kPicturePosition);
  const QPoint shift = pressed_ ? QPoint(1, 1) : QPoint();
  if (!shown_.isNull()) {
    QPixmap pic = shown_;
    if (!isEnabled()) {
      QImage grey = pic.toImage().convertToFormat(QImage::Format_Grayscale8);
      pic = QPixmap::fromImage(grey);
    }
    p.drawPixmap(l.picture.translated(shift), pic);
  }
  if (hasFocus()) {
    QStyleOptionFocusRect o;
    o.initFrom(this);
    o.rect = QRect(3, 3, W - 6, H - 6);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
  }
  if (!caption.isEmpty()) {
    const QRect r = l.caption.translated(shift);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    if (isEnabled()) {
      p.setPen(pal.color(QPalette::ButtonText));
      p.drawText(r, flags, caption);
    } else {
      // Embossed: highlight one pixel down and right, then the shadow.
      p.setPen(pal.color(QPalette::Light));
      p.drawText(r.adjusted(1, 1, 1, 0), flags, caption);
      p.setPen(pal.color(QPalette::Dark));
      p.drawText(r, flags, caption);
    }
  }
  auto box = [&p, W, H](int x1, int y1, int x2, int y2, const QColor &c) {
    p.setPen(c);
    p.drawLine(x1, y1, std::min(x2, W - 1), y1);
    p.drawLine(x1, y1, x1, std::min(y2, H - 1));
    if (x2 <= W - 1) p.drawLine(x2, y1, x2, std::min(y2, H - 1));
    if (y2 <= H - 1) p.drawLine(x1, y2, std::min(x2, W - 1), y2);
  };
  const QColor shadow = pal.color(QPalette::Dark), light = pal.color(QPalette::Light), dark = pal.color(QPalette::Shadow),
               mid = pal.color(QPalette::Midlight);
  if (pressed_) {
    box(1, 1, W - 1, H - 1, shadow);
    box(0, 0, W - 2, H - 2, mid);
    box(0, 0, W, H, dark);
  } else if (over_ || raised_) {
    box(0, 0, W - 1, H - 1, shadow);
    box(0, 0, W, H, light);
  }
  if (hasFocus() && raised_ && !pressed_) {
    box(0, 0, W - 2, H - 2, shadow);
    box(0, 0, W, H, light);
  }
}

void GraphicalButton::enterEvent(QEnterEvent *event) {
  over_ = true;
  if (!pictureHover_.isNull()) shown_ = pictureHover_;
  Q_EMIT MouseIn();
  update();
  QAbstractButton::enterEvent(event);
}

void GraphicalButton::leaveEvent(QEvent *event) {
  over_ = false;
  shown_ = picture_;
  Q_EMIT MouseOut();
  update();
  QAbstractButton::leaveEvent(event);
}

void GraphicalButton::mousePressEvent(QMouseEvent *event) {
  // The right button neither presses nor clicks.
  if (event->button() != Qt::RightButton) {
    pressed_ = true;
    update();
  }
  event->accept();
}

void GraphicalButton::mouseReleaseEvent(QMouseEvent *event) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  if (event->button() != Qt::RightButton) {
    update();
    if (wasPressed && rect().contains(event->position().toPoint())) fire();
  }
  event->accept();
}

void GraphicalButton::mouseDoubleClickEvent(QMouseEvent *event) {
  // The second click of a double click presses and clicks again.
  mousePressEvent(event);
}

void GraphicalButton::keyPressEvent(QKeyEvent *event) {
  if (event->isAutoRepeat() || keyHeld_) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      event->accept();
      return;
    }
    QAbstractButton::keyPressEvent(event);
    return;
  }
  keyHeld_ = true;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    fire();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Space) {
    pressed_ = true;
    update();
    fire();
    event->accept();
    return;
  }
  event->ignore();  // the window sees the letter keys
}

void GraphicalButton::keyReleaseEvent(QKeyEvent *event) {
  if (event->isAutoRepeat()) return;
  if (event->key() == Qt::Key_Space) {
    pressed_ = false;
    update();
  }
  keyHeld_ = false;
  event->ignore();
}

void GraphicalButton::focusOutEvent(QFocusEvent *event) {
  pressed_ = false;
  keyHeld_ = false;
  update();
  QAbstractButton::focusOutEvent(event);
}

void GraphicalButton::resizeEvent(QResizeEvent *event) {
  // A face below 10 pixels grows to 150 twips (10 pixels) that way.
  if (width() < kMinimumSide || height() < kMinimumSide)
    resize(std::max(width(), kMinimumSide), std::max(height(), kMinimumSide));
  QAbstractButton::resizeEvent(event);
}

QPushButton *AddGridButton(QWidget *owner, QGridLayout *grid, int &placed, int perRow, const char *name, const QString &caption,
                           std::function<void()> handler) {
  auto *b = objectNamed(new QPushButton(caption, owner), name);
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, owner, std::move(handler));
  grid->addWidget(b, placed / perRow, placed % perRow);
  ++placed;
  return b;
}

}  // namespace vh::scribe
