#include "common/platform/widgets/elided_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace vh {

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {
  // The width is the window's to give, not the text's to take.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  setMinimumWidth(1);
}

void ElidedLabel::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(contentsRect(), int(alignment()), elidedLabelText(*this));
}

bool ElidedLabel::event(QEvent *event) {
  // The whole text, whatever the label was given with setText.
  if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
    return true;
  }
  return QLabel::event(event);
}

QString elidedLabelText(const QLabel &label) {
  return label.fontMetrics().elidedText(label.text(), Qt::ElideMiddle, label.contentsRect().width());
}

}  // namespace vh
