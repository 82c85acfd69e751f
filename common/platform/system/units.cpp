#include "common/platform/system/units.h"

#include <algorithm>
#include <cmath>

namespace vh {

QRect twipsToPixels(const QRect &t) {
  return QRect(twipsToPixels(t.x()), twipsToPixels(t.y()), twipsToPixels(t.width()),
               twipsToPixels(t.height()));
}

QRect pixelsToTwips(const QRect &p) {
  return QRect(pixelsToTwips(p.x()), pixelsToTwips(p.y()), pixelsToTwips(p.width()),
               pixelsToTwips(p.height()));
}

long colourValue(const QColor &c) { return colourValue(c.red(), c.green(), c.blue()); }

QColor colourFromValue(long value) {
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

double contrastRatio(const QColor &a, const QColor &b) {
  auto luminance = [](const QColor &c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor contrastingInk(const QColor &face) {
  // Perceived lightness: green weighs most, blue least.
  const int lightness = (299 * face.red() + 587 * face.green() + 114 * face.blue()) / 1000;
  return lightness < 140 ? QColor(Qt::white) : QColor(Qt::black);
}

QRect centredShare(const QRect &over, int percent) {
  const QSize size(over.width() * percent / 100, over.height() * percent / 100);
  return {over.left() + (over.width() - size.width()) / 2, over.top() + (over.height() - size.height()) / 2,
          size.width(), size.height()};
}

}  // namespace vh
