#include "common/platform/system/screen_sample.h"

#include <QGuiApplication>
#include <QScreen>

namespace vh {

bool screenReadable(const QString &platformName) { return !platformName.startsWith(QLatin1String("wayland")); }

QString screenNotReadableText() {
  return QStringLiteral(
      "The screen cannot be read on this display: a Wayland session lets no program copy the screen.\r\n\r\n"
      "Start the Magnifier with QT_QPA_PLATFORM=xcb (XWayland) to see the enlarged view.");
}

QPixmap grabScreenSample(int left, int top, int width, int height) {
  if (width <= 0 || height <= 0) return QPixmap();
  QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen) return QPixmap();
  return screen->grabWindow(0, left, top, width, height);
}

}  // namespace vh
