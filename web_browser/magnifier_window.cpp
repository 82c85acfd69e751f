#include "web_browser/magnifier_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/screen_sample.h"

namespace vh::roamer {
namespace {

inline constexpr int kLeftLine = 54, kTopLine = 55, kWidthLine = 68, kHeightLine = 69;
inline constexpr int kRefreshMs = 100;

}  // namespace

QRect magnifierSource(QPoint pointer, QSize drawing, int zoom) {
  if (zoom < 1) zoom = 1;
  const int w = int(std::lround(double(drawing.width()) / zoom));
  const int h = int(std::lround(double(drawing.height()) / zoom));
  return QRect(int(std::lround(pointer.x() - w / 2.0)), int(std::lround(pointer.y() - h / 2.0)), w, h);
}

frmMagnifier::frmMagnifier(PositionalSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmMagnifier"));
  setWindowTitle(QStringLiteral("Magnifier"));
  Picture2 = new QLabel(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Picture2->setMinimumSize(1, 1);
  Picture2->setAutoFillBackground(true);
  Picture1 = new QWidget(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  cmdExit = new QPushButton(QStringLiteral("E&xit"), Picture1);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  comZoom = new QComboBox(Picture1);
  comZoom->setObjectName(QStringLiteral("comZoom"));
  for (int n = 2; n <= 10; ++n) comZoom->addItem(QString::number(n) + QLatin1Char('x'));
  auto *strip = new QHBoxLayout(Picture1);
  strip->setContentsMargins(4, 2, 4, 2);
  strip->addWidget(cmdExit);
  strip->addStretch();
  strip->addWidget(comZoom);
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(1);
  column->addWidget(Picture2, 1);
  column->addWidget(Picture1);
  // The limits of the designed window, in pixels.
  setMinimumSize(320, 285);
  setMaximumSize(640, 480);
  connect(cmdExit, &QPushButton::clicked, this, &frmMagnifier::Exit);
  connect(comZoom, &QComboBox::activated, this, [this](int index) {
    if (index < 0) return;
    zoom = index + 2;
  });
  timer_.setInterval(kRefreshMs);
  connect(&timer_, &QTimer::timeout, this, [this] {
    StopTimer();
    MagnifyAtCursor(QCursor::pos());
    StartTimer();
  });
  readable_ = screenReadable(QGuiApplication::platformName());
  restoreWindowPlacement(this,
                         TwipsRect{int(settings_.number(kLeftLine)), int(settings_.number(kTopLine)),
                                   int(settings_.number(kWidthLine)), int(settings_.number(kHeightLine))},
                         parent);
  placed_ = true;
  LayoutAndPrepare();
}

frmMagnifier::~frmMagnifier() {
  StopTimer();
  StorePlace();
}

void frmMagnifier::showOver(QWidget *owner) {
  owner_ = owner;
  if (isVisible()) {
    raise();
    activateWindow();
    return;
  }
  if (!readable_) msgBox(screenNotReadableText(), mb::OkOnly | mb::Exclamation, QString(), this);
  // The refresh runs while the window shows.
  QTimer::singleShot(0, this, &frmMagnifier::StartTimer);
  runModal(*this);
}

void frmMagnifier::StartTimer() {
  if (!timer_.isActive() && isVisible()) timer_.start();
}

void frmMagnifier::StopTimer() { timer_.stop(); }

void frmMagnifier::LayoutAndPrepare() {
  if (isMinimized()) return;
  zoom = 2;
  comZoom->setCurrentIndex(0);
}

void frmMagnifier::MagnifyAtCursor(QPoint pointer) {
  source_ = magnifierSource(pointer, Picture2->size(), zoom);
  if (!readable_) return;
  const QPixmap part = grabScreenSample(source_.left(), source_.top(), source_.width(), source_.height());
  if (part.isNull()) return;
  // Each screen pixel a sharp block.
  Picture2->setPixmap(part.scaled(Picture2->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

bool ReturnFocusTo(QWidget *hideWindow, QWidget *focusWindow) {
  if (focusWindow) {
    focusWindow->activateWindow();
    focusWindow->setFocus();
  }
  // Hidden also when the other window could not take the focus.
  if (hideWindow) hideWindow->hide();
  return true;
}

void frmMagnifier::Exit() {
  StopTimer();
  StorePlace();
  ReturnFocusTo(this, owner_);
}

void frmMagnifier::StorePlace() {
  if (!placed_) return;
  const TwipsRect place = placementOf(this);
  settings_.setValue(kLeftLine, place.left);
  settings_.setValue(kTopLine, place.top);
  settings_.setValue(kWidthLine, place.width);
  settings_.setValue(kHeightLine, place.height);
}

void frmMagnifier::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  LayoutAndPrepare();
}

void frmMagnifier::moveEvent(QMoveEvent *event) {
  QDialog::moveEvent(event);
  // Moved, it starts again from the smallest enlargement.
  LayoutAndPrepare();
}

void frmMagnifier::closeEvent(QCloseEvent *event) {
  // The close box only hides the window.
  event->ignore();
  Exit();
}

void frmMagnifier::reject() { Exit(); }

}  // namespace vh::roamer
