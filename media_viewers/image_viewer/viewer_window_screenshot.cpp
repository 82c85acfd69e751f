// The picture of PixelGlance the documentation shows: a drawn landscape
// fitted into the window.

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include "common/testing/screenshot.h"
#include "media_viewers/image_viewer/test_viewer_fixture.h"

namespace vh::pixelglance::test {
namespace {

TEST_F(ViewerTest, PictureOfTheWindow) {
  QImage photo(900, 600, QImage::Format_RGB32);
  QPainter p(&photo);
  QLinearGradient g(0, 0, 900, 600);
  g.setColorAt(0, QColor(70, 130, 200));
  g.setColorAt(1, QColor(240, 200, 120));
  p.fillRect(photo.rect(), g);
  p.setBrush(QColor(40, 90, 40));
  p.drawEllipse(100, 350, 700, 400);
  p.end();
  photo.save(imagePath(QStringLiteral("landscape.png")));
  QStringList lines(34);
  lines[15] = QStringLiteral("-1");
  lines[18] = QStringLiteral("1");
  lines[33] = QStringLiteral("2");
  settingsFile(lines);
  start(imagePath(QStringLiteral("landscape.png")));
  window->resize(1000, 720);
  QApplication::processEvents();
  vh::test::keepPicture(*window, QStringLiteral("pixelglance.png"));
}

}  // namespace
}  // namespace vh::pixelglance::test
