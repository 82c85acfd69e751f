#include "common/platform/system/units.h"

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

}  // namespace vh
