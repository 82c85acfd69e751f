#include "drive_utility/usage_bar.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vh::drive_utility {

int usagePercent(double value, double min, double max) {
  const double v = std::clamp(value, std::min(min, max), std::max(min, max));
  if (max < 1) return 100;
  return int(std::floor(v / max * 100 + 0.5));
}

QString usageBarText(int percent) {
  return QStringLiteral("Used: %1 %  ---  Free: %2%").arg(percent).arg(100 - percent);
}

void cProgressBar::ShowProgress(QImage &PicProgress, const QColor &background, const QFont &font, double Value,
                                double Min, double Max, bool bShowProzent) const {
  const double value = std::clamp(Value, std::min(Min, Max), std::max(Min, Max));
  const int p = usagePercent(Value, Min, Max);
  PicProgress.fill(background);
  if (!(value > 0)) return;
  const int w = PicProgress.width(), h = PicProgress.height();
  const double f = std::min(value / 100.0, 1.0);
  QPainter painter(&PicProgress);
  const int edge = int(std::lround(f * w));
  painter.fillRect(0, 0, edge, h, kUsedColour);
  painter.fillRect(edge, 0, w - edge, h, kFreeColour);
  if (!bShowProzent) return;
  const QString text = usageBarText(p);
  painter.setFont(font);
  const QFontMetrics metrics(font);
  const int x = (w - metrics.horizontalAdvance(text)) / 2;
  const int y = (h - metrics.height()) / 2;
  // Each part of the text takes the colour that reads on the part of the
  // bar behind it: one colour for the whole text left "Free" in white on
  // light grey whenever the text began over the blue.
  const auto readableOn = [](const QColor &c) {
    const int brightness = int(std::lround(0.30 * c.red() + 0.59 * c.green() + 0.11 * c.blue()));
    return brightness > 127 ? QColor(Qt::black) : QColor(Qt::white);
  };
  const struct {
    QRect part;
    QColor colour;
  } parts[] = {{QRect(0, 0, edge, h), kUsedColour}, {QRect(edge, 0, w - edge, h), kFreeColour}};
  for (const auto &p : parts) {
    if (p.part.isEmpty()) continue;
    painter.setClipRect(p.part);
    painter.setPen(readableOn(p.colour));
    painter.drawText(x, y + metrics.ascent(), text);
  }
}

UsageBarBox::UsageBarBox(QWidget *parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  picture_ = QImage(QSize(1, 1), QImage::Format_RGB32);
}

void UsageBarBox::ShowProgress(const cProgressBar &bar, double value, double min, double max, bool showPercent) {
  fitPicture();
  bar.ShowProgress(picture_, palette().color(QPalette::Button), font(), value, min, max, showPercent);
  update();
}

void UsageBarBox::Cls() {
  fitPicture();
  picture_.fill(palette().color(QPalette::Button));
  update();
}

void UsageBarBox::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

void UsageBarBox::resizeEvent(QResizeEvent *) { fitPicture(); }

void UsageBarBox::fitPicture() {
  if (picture_.size() == size().expandedTo(QSize(1, 1))) return;
  QImage grown(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  grown.fill(palette().color(QPalette::Button));
  QPainter(&grown).drawImage(0, 0, picture_);
  picture_ = grown;
}

}  // namespace vh::drive_utility
