#include "common/text_windows/clock_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/vb_format.h"

namespace vh {

frmShowTimer::frmShowTimer(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmShowTimer"));
  setWindowTitle(QStringLiteral("Time & Date;  press any key to continue..."));
  lblDate = objectNamed(new QLabel(this), "lblDate");
  lblTime = objectNamed(new QLabel(this), "lblTime");
  lblSeconds = objectNamed(new QLabel(this), "lblSeconds");
  QFont big = font();
  big.setPointSize(big.pointSize() * 3);
  lblTime->setFont(big);
  auto *layout = new QVBoxLayout(this);
  for (QLabel *l : {lblDate, lblTime, lblSeconds}) {
    l->setAlignment(Qt::AlignCenter);
    l->installEventFilter(this);
    layout->addWidget(l);
  }
  timer_ = new QTimer(this);
  connect(timer_, &QTimer::timeout, this, [this] { showMoment(QDateTime::currentDateTime()); });
  timer_->start(250);
  ApplyWindowStyle(this);
  showMoment(QDateTime::currentDateTime());
}

void frmShowTimer::showModal(QWidget *parent) {
  frmShowTimer window(parent);
  runModal(window);
}

void frmShowTimer::showMoment(const QDateTime &when) {
  lblDate->setText(formatDate(when.date(), QStringLiteral("dddd, d mmmm yyyy")));
  lblTime->setText(when.time().toString(QStringLiteral("hh:mm")));
  lblSeconds->setText(QStringLiteral("[ ") + when.time().toString(QStringLiteral("ss")) + QStringLiteral(" ]"));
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
