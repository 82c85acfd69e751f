#include "magnifier/magnifier_window.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/screen_sample.h"

namespace vh::magnifier {

namespace {
constexpr int kZoomBoxWidth = 56, kBarThickness = 17, kGap = 4;
}

void MagnifiedView::clear() {
  picture_ = QPixmap();
  update();
}

void MagnifiedView::show(const QPixmap &picture) {
  picture_ = picture;
  update();
}

void MagnifiedView::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  if (!picture_.isNull()) p.drawPixmap(0, 0, picture_);
}

frmMagnifier::frmMagnifier(QWidget *parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmMagnifier"));
  setWindowTitle(QStringLiteral("Magnifier"));
  auto *client = new QWidget(this);
  setCentralWidget(client);
  Text1 = objectNamed(new QLineEdit(QStringLiteral("100"), client), "Text1");
  Text2 = objectNamed(new QLineEdit(QStringLiteral("100"), client), "Text2");
  HScroll1 = objectNamed(new QScrollBar(Qt::Horizontal, client), "HScroll1");
  VScroll1 = objectNamed(new QScrollBar(Qt::Vertical, client), "VScroll1");
  HScroll1->setRange(kHorizontalMin, kBarMax);
  VScroll1->setRange(kVerticalMin, kBarMax);
  for (QScrollBar *bar : {HScroll1, VScroll1}) {
    bar->setPageStep(kBarLargeStep);
    bar->setValue(kBarStart);
  }
  PictureBox1 = objectNamed(new MagnifiedView(client), "PictureBox1");
  PictureBox1->setAutoFillBackground(false);
  Timer1 = objectNamed(new QTimer(this), "Timer1");
  Timer1->setInterval(10);

  mnuExit = menuBar()->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
  mnuDefaultSize = menuBar()->addAction(QStringLiteral("&Default size"), this, &frmMagnifier::DefaultSize);
  mnuFreeze = menuBar()->addAction(QStringLiteral("&Freeze"), this, &frmMagnifier::Freeze);
  mnuExit->setObjectName(QStringLiteral("mnuExit"));
  mnuDefaultSize->setObjectName(QStringLiteral("mnuDefaultSize"));
  mnuFreeze->setObjectName(QStringLiteral("mnuFreeze"));

  // The two boxes always hold the same text.
  connect(Text1, &QLineEdit::textChanged, this, [this](const QString &t) {
    if (Text2->text() != t) Text2->setText(t);
  });
  connect(Text2, &QLineEdit::textChanged, this, [this](const QString &t) {
    if (Text1->text() != t) Text1->setText(t);
  });
  // The user's typing, not the mirroring or a bar, sets the zoom kept.
  for (QLineEdit *box : {Text1, Text2})
    connect(box, &QLineEdit::textEdited, this, [this] { zoomTyped_ = true; });
  // Only a dragged thumb sets the zoom; arrows and track move a bar alone.
  connect(HScroll1, &QScrollBar::sliderMoved, this, [this](int v) {
    zoomTyped_ = false;
    Text1->setText(QString::number(v));
    Text2->setText(QString::number(v));
    VScroll1->setValue(v);
  });
  connect(VScroll1, &QScrollBar::sliderMoved, this, [this](int v) {
    zoomTyped_ = false;
    Text2->setText(QString::number(v));
    Text1->setText(QString::number(v));
    if (v >= kHorizontalMin) HScroll1->setValue(v);
  });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(QCursor::pos()); });
  declareMagnifierSettings(settings_);
}

void frmMagnifier::startUp() { startUp(QGuiApplication::platformName()); }

void frmMagnifier::startUp(const QString &platformName) {
  ReadSettingsOrSayMissing(settings_, settingsPath());
  // A first start, or a place off the present screens, opens where the
  // window can be seen and used.
  restoreMainWindowPlacement(this, TwipsRect{int(settings_.number(line::Left)), int(settings_.number(line::Top)),
                                             int(settings_.number(line::Width)), int(settings_.number(line::Height))});
  readable_ = screenReadable(platformName);
  // Without a screen to read there is no view for Freeze and Default size
  // to act on: they are greyed rather than doing nothing.
  if (!availability_) {
    availability_ = new CommandAvailability(this);
    availability_->require([this] { return readable_; }, {mnuDefaultSize, mnuFreeze});
  }
  availability_->refresh();
}

bool frmMagnifier::event(QEvent *e) {
  const bool firstShow = e->type() == QEvent::Show || e->type() == QEvent::WindowActivate;
  const bool handled = QMainWindow::event(e);
  if (firstShow && firstActivation_) FirstActivation();
  return handled;
}

void frmMagnifier::FirstActivation() {
  if (!firstActivation_) return;
  firstActivation_ = false;
  const auto takeBar = [](QScrollBar *bar, qint64 v) {
    if (v >= bar->minimum() && v <= bar->maximum()) bar->setValue(int(v));
  };
  takeBar(VScroll1, settings_.number(line::VerticalBar));
  takeBar(HScroll1, settings_.number(line::HorizontalBar));
  Text1->setText(QString::number(HScroll1->value()));
  Text2->setText(QString::number(VScroll1->value()));
  if (!readable_) {
    msgBox(screenNotReadableText(), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  Timer1->start();
}

void frmMagnifier::Timer1_Timer(QPoint mouse) {
  if (!isNumericZoom(Text1->text()) || !isNumericZoom(Text2->text())) return;
  if (!frozen_) {
    setWindowTitle(mouseCaption(mouse));
    sample_ = sampleRectFor(mouse, PictureBox1->size(), Text1->text(), Text2->text(), sample_);
  }
  grabSample();
}

void frmMagnifier::grabSample() {
  PictureBox1->clear();
  if (!readable_ || sample_.width <= 0 || sample_.height <= 0) return;
  const QPixmap part = grabScreenSample(sample_.left, sample_.top, sample_.width, sample_.height);
  if (part.isNull()) return;
  // Without smoothing: each screen pixel stays a sharp block.
  PictureBox1->show(part.scaled(PictureBox1->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void frmMagnifier::DefaultSize() {
  zoomTyped_ = false;
  Text1->setText(QStringLiteral("100"));
  Text2->setText(QStringLiteral("100"));
  HScroll1->setValue(kBarStart);
  VScroll1->setValue(kBarStart);
}

void frmMagnifier::Freeze() { frozen_ = !frozen_; }

void frmMagnifier::resizeEvent(QResizeEvent *e) {
  QMainWindow::resizeEvent(e);
  arrange();
}

void frmMagnifier::arrange() {
  const QWidget *client = centralWidget();
  const int w = client->width(), h = client->height();
  const int boxHeight = Text1->sizeHint().height();
  Text1->setGeometry(0, 0, kZoomBoxWidth, boxHeight);
  Text2->setGeometry(kZoomBoxWidth + kGap, 0, kZoomBoxWidth, boxHeight);
  const int barLeft = 2 * (kZoomBoxWidth + kGap);
  HScroll1->setGeometry(barLeft, (boxHeight - kBarThickness) / 2, std::max(0, w - barLeft), kBarThickness);
  const int top = boxHeight + kGap;
  VScroll1->setGeometry(0, top, kBarThickness, std::max(0, h - top));
  PictureBox1->setGeometry(kBarThickness + kGap, top, std::max(0, w - kBarThickness - kGap), std::max(0, h - top));
}

void frmMagnifier::closeEvent(QCloseEvent *e) {
  saveSettings();
  QMainWindow::closeEvent(e);
}

void frmMagnifier::saveSettings() {
  if (saved_) return;
  saved_ = true;
  Timer1->stop();
  // The place the window returns to, also when it is minimised or maximised.
  const TwipsRect place = placementOf(this);
  // A zoom typed into the boxes leaves the bars where they were; kept as
  // the bars' values, it is the zoom the next start shows.
  const auto kept = [this](const QLineEdit *box, const QScrollBar *bar) {
    return zoomTyped_ ? barValueToKeep(box->text(), bar->value(), bar->minimum(), bar->maximum()) : bar->value();
  };
  settings_.setValue(line::VerticalBar, kept(Text2, VScroll1));
  settings_.setValue(line::HorizontalBar, kept(Text1, HScroll1));
  settings_.setValue(line::Top, place.top);
  settings_.setValue(line::Left, place.left);
  settings_.setValue(line::Width, place.width);
  settings_.setValue(line::Height, place.height);
  WriteSettingsOrReport(settings_, settingsPath(), FailureWording::ReasonSentence);
}

}  // namespace vh::magnifier
