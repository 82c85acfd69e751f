#include "common/text_windows/clock_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"

namespace vh {

frmShowTimer::frmShowTimer(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmShowTimer"));
  setWindowTitle(QStringLiteral("Time & Date;  press any key to continue..."));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  lblDate = objectNamed(new QLabel(this), "lblDate");
  lblTime = objectNamed(new QLabel(this), "lblTime");
  lblSeconds = objectNamed(new QLabel(this), "lblSeconds");
  QFont timeFont(QStringLiteral("Times New Roman"));
  timeFont.setPointSizeF(90);
  lblTime->setFont(timeFont);
  QFont secondsFont = font();
  secondsFont.setPointSizeF(13.5);
  lblSeconds->setFont(secondsFont);
  QFont dateFont(QStringLiteral("Times New Roman"));
  dateFont.setPointSizeF(24);
  lblDate->setFont(dateFont);
  // The time with its seconds at the top right above; the date below.
  auto *upper = new QFrame(this);
  upper->setFrameShape(QFrame::StyledPanel);
  auto *upperLayout = new QGridLayout(upper);
  upperLayout->addWidget(lblTime, 0, 0, 2, 1, Qt::AlignCenter);
  upperLayout->addWidget(lblSeconds, 0, 1, Qt::AlignRight | Qt::AlignTop);
  upperLayout->setColumnStretch(0, 1);
  auto *lower = new QFrame(this);
  lower->setFrameShape(QFrame::StyledPanel);
  auto *lowerLayout = new QVBoxLayout(lower);
  lowerLayout->addWidget(lblDate, 0, Qt::AlignCenter);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(upper, 1);
  layout->addWidget(lower);
  for (QLabel *l : {lblDate, lblTime, lblSeconds}) l->setAlignment(Qt::AlignCenter);
  // 7350 x 4200 twips, or what the labels need under a larger font.
  const QSize designed(twipsToPixels(kClockWidthTwips), twipsToPixels(kClockHeightTwips));
  setFixedSize(designed.expandedTo(sizeHint()));
  timer_ = new QTimer(this);
  connect(timer_, &QTimer::timeout, this, [this] { showMoment(QDateTime::currentDateTime()); });
  timer_->start(100);
  ApplyWindowStyle(this);
  showMoment(QDateTime::currentDateTime());
  if (parent) CentreFormOnScreen(this, parent);
}

void frmShowTimer::showModal(QWidget *parent) {
  frmShowTimer window(parent);
  runModal(window);
}

void frmShowTimer::showModal(QWidget *parent, const QString &caption) {
  frmShowTimer window(parent);
  window.setWindowTitle(caption);
  runModal(window);
}

void frmShowTimer::showMoment(const QDateTime &when) {
  lblDate->setText(formatDate(when.date(), QStringLiteral("dddd, d mmmm yyyy")));
  lblTime->setText(when.time().toString(QStringLiteral("hh:mm")));
  // The seconds are shown anew each tick, always two digits.
  lblSeconds->hide();
  lblSeconds->setText(QStringLiteral("[ ") + when.time().toString(QStringLiteral("ss")) + QStringLiteral(" ]"));
  lblSeconds->show();
}

void frmShowTimer::keyPressEvent(QKeyEvent *event) {
  event->accept();
  // Ctrl, Shift or Alt held down is the start of a key combination (a
  // program's window keys), not the key that closes the clock.
  switch (event->key()) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr: return;
    default: accept();
  }
}

void frmShowTimer::mousePressEvent(QMouseEvent *) { accept(); }

}  // namespace vh
