#include "common/platform/widgets/image_view.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/platform/documents/test_camera_jpeg.h"

namespace vh {
namespace {

class ImageViewTest : public ::testing::Test {
 protected:
  QString picture(const char *name, const char *format, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(200, 100 + (x * 100) / w, 50));
    const QString file = dir.filePath(QString::fromLatin1(name));
    image.save(file, format);
    return file;
  }
  QTemporaryDir dir;
};

// Every one of the eight orientations is shown as the reader's own turn
// gives it, whole and fitted, and only when the view is asked to.
TEST_F(ImageViewTest, APhotoIsShownAsItsCameraTookIt) {
  for (int orientation = 1; orientation <= 8; ++orientation) {
    const QString file = dir.filePath(QStringLiteral("camera%1.jpg").arg(orientation));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(test::cameraJpeg(320, 160, orientation));
    f.close();
    QImageReader upright(file);
    upright.setAutoTransform(true);
    const QImage expected = upright.read();
    ASSERT_FALSE(expected.isNull());
    const QSize seen = orientation >= 5 ? QSize(160, 320) : QSize(320, 160);
    ASSERT_EQ(expected.size(), seen) << orientation;
    ImageView view;
    view.resize(100, 100);
    view.show();
    view.setCameraTurnApplied(true);
    ASSERT_TRUE(view.load(file));
    EXPECT_EQ(view.imageSize(), seen) << orientation;
    view.setMode(ImageView::FitHeight);
    const QImage fitted = view.shownPicture();
    EXPECT_EQ(fitted.size(), view.drawnSize()) << orientation;
    EXPECT_LT(fitted.height(), seen.height()) << "decoded at the size shown, then turned";
    const QColor corner = fitted.pixelColor(fitted.width() / 8, fitted.height() / 8);
    const QColor wanted = expected.pixelColor(expected.width() / 8, expected.height() / 8);
    EXPECT_NEAR(corner.red(), wanted.red(), 40) << orientation;
    EXPECT_NEAR(corner.blue(), wanted.blue(), 40) << orientation;
    EXPECT_EQ(view.picture().convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32))
        << orientation;
    ImageView stored;
    ASSERT_TRUE(stored.load(file));
    EXPECT_EQ(stored.imageSize(), QSize(320, 160)) << "as stored unless asked";
    EXPECT_EQ(stored.cameraTurn(), QImageIOHandler::TransformationNone);
  }
}

TEST_F(ImageViewTest, AFittedPictureIsDecodedAtItsShownSizeInItsOwnColours) {
  for (const char *format : {"PNG", "JPEG"}) {
    ImageView view;
    view.resize(220, 170);
    view.show();
    ASSERT_TRUE(view.load(picture(format == QByteArray("PNG") ? "a.png" : "a.jpg", format, 800, 600)));
    EXPECT_FALSE(view.fullyDecoded());
    view.setMode(ImageView::FitHeight);
    const QImage shown = view.shownPicture();
    EXPECT_EQ(shown.size(), view.drawnSize()) << format;
    EXPECT_LT(shown.width(), 800) << format;
    EXPECT_FALSE(view.fullyDecoded()) << format;  // measured and shown, never decoded whole
    const QColor c = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    EXPECT_NEAR(c.red(), 200, 6) << format;
    EXPECT_NEAR(c.green(), 150, 6) << format;
    EXPECT_NEAR(c.blue(), 50, 6) << format;
  }
}

TEST_F(ImageViewTest, ModesScaleAndOperationsDecodeTheWholePicture) {
  ImageView view;
  view.resize(300, 200);
  view.show();
  ASSERT_TRUE(view.load(picture("b.png", "PNG", 120, 60)));
  EXPECT_EQ(view.drawnSize(), QSize(120, 60));
  view.setMode(ImageView::Zoomed);
  view.setZoom(2.0, 2.0);
  EXPECT_EQ(view.drawnSize(), QSize(240, 120));
  ASSERT_TRUE(view.rotate(true));
  EXPECT_EQ(view.imageSize(), QSize(60, 120));
  ASSERT_TRUE(view.adjustLevels(60, 0, -60));
  EXPECT_EQ(view.picture().pixelColor(0, 0).red(), 255);
  EXPECT_EQ(view.originalPicture().size(), QSize(120, 60));
  view.setPicture(view.originalPicture());
  EXPECT_EQ(view.imageSize(), QSize(120, 60));
  view.clear();
  EXPECT_FALSE(view.hasImage());
  EXPECT_FALSE(view.rotate(true));
}

TEST_F(ImageViewTest, APictureDecodedBeforeTheViewShowsIsTheOneItShows) {
  // Sized while hidden, as a window lays out its view before it opens.
  ImageView view;
  view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.resize(420, 320);
  ASSERT_TRUE(view.load(picture("b.jpg", "JPEG", 1600, 900)));
  view.setMode(ImageView::FitWindow);
  const QImage before = view.shownPicture();
  ASSERT_FALSE(before.isNull());
  const QSize inside = view.contentsRect().size();
  EXPECT_EQ(before.size(), QSize(1600, 900).scaled(inside, Qt::KeepAspectRatio));
  view.show();
  QCoreApplication::processEvents();
  ASSERT_EQ(view.viewport()->size(), inside);
  // The same picture, not decoded again for the same size.
  EXPECT_EQ(view.shownPicture().cacheKey(), before.cacheKey());
}

TEST_F(ImageViewTest, TheWindowFitScalesDownOnlyAndTheStretchFillsTheWindow) {
  ImageView view;
  view.setFrameShape(QFrame::NoFrame);
  view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.resize(200, 100);
  view.show();
  struct Case {
    int w, h;
    ImageView::Mode mode;
    QSize drawn;
  };
  const Case cases[] = {
      {400, 100, ImageView::FitWindow, {200, 50}},   // wider
      {100, 400, ImageView::FitWindow, {25, 100}},   // higher
      {300, 200, ImageView::FitWindow, {150, 100}},  // over by the same amount both ways
      {50, 20, ImageView::FitWindow, {50, 20}},      // smaller: its own size
      {50, 20, ImageView::Stretch, {200, 100}},
      {400, 400, ImageView::Stretch, {200, 100}},
  };
  for (const Case &c : cases) {
    ASSERT_TRUE(view.load(picture("f.png", "PNG", c.w, c.h)));
    view.setMode(c.mode);
    EXPECT_EQ(view.drawnSize(), c.drawn) << c.w << "x" << c.h << " mode " << int(c.mode);
  }
}

// The view paints every pixel of its window itself (its parents paint
// nothing under it): the background only around the picture, and under
// a picture's see-through parts.  The window is rendered into an image
// filled with magenta first, so a pixel nobody paints stays magenta; each
// pixel of the picture must be the fixture's own colour there.
TEST_F(ImageViewTest, ThePaintedWindowIsThePictureCentredOnItsBackground) {
  ImageView view;
  view.setFrameShape(QFrame::NoFrame);
  view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.setBackground(QColor(10, 20, 30));
  view.resize(200, 100);
  view.show();
  QCoreApplication::processEvents();
  const QRgb background = qRgb(10, 20, 30);
  // The fixture's colours with the right half see-through.
  QImage halfClear(40, 20, QImage::Format_ARGB32);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) halfClear.setPixel(x, y, x < 20 ? qRgb(200, 100 + (x * 100) / 40, 50) : 0);
  const QString seeThrough = dir.filePath(QStringLiteral("clear.png"));
  ASSERT_TRUE(halfClear.save(seeThrough, "PNG"));
  QImage hiDpi(50, 20, QImage::Format_RGB32);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 50; ++x) hiDpi.setPixel(x, y, qRgb(200, 100 + (x * 100) / 50, 50));
  hiDpi.setDevicePixelRatio(2.0);
  struct Case {
    const char *what;
    QString file;  // or, where empty, the picture set is `hiDpi`
    ImageView::Mode mode;
    QPointF zoom;
    QPoint scrolled;
    QRect picture;  // where the picture lands in the window
    int ownWidth;   // of the picture, for its colour at a point
  };
  const Case cases[] = {
      {"margins on all four sides", picture("c.png", "PNG", 50, 20), ImageView::Normal, {}, {}, {75, 40, 50, 20}, 50},
      {"fitted, above and below", picture("w.png", "PNG", 400, 100), ImageView::FitWindow, {}, {}, {0, 25, 200, 50},
       400},
      {"larger, scrolled", picture("l.png", "PNG", 600, 300), ImageView::Normal, {}, {37, 11}, {-37, -11, 600, 300},
       600},
      {"zoomed in", dir.filePath("c.png"), ImageView::Zoomed, {2, 3}, {}, {50, 20, 100, 60}, 50},
      {"zoomed in, scrolled", dir.filePath("l.png"), ImageView::Zoomed, {1.5, 1.5}, {101, 55}, {-101, -55, 900, 450},
       600},
      {"stretched", dir.filePath("c.png"), ImageView::Stretch, {}, {}, {0, 0, 200, 100}, 50},
      {"see-through", seeThrough, ImageView::Normal, {}, {}, {80, 40, 40, 20}, 40},
      {"see-through, fitted", seeThrough, ImageView::FitWindow, {}, {}, {80, 40, 40, 20}, 40},
      {"see-through, zoomed", seeThrough, ImageView::Zoomed, {2, 2}, {}, {60, 30, 80, 40}, 40},
      {"a file named @2x", picture("d@2x.png", "PNG", 120, 80), ImageView::Normal, {}, {}, {40, 10, 120, 80}, 120},
      {"a picture of pixel ratio 2", QString(), ImageView::Normal, {}, {}, {75, 40, 50, 20}, 50},
  };
  for (const Case &c : cases) {
    if (c.file.isEmpty()) view.setPicture(hiDpi);
    else ASSERT_TRUE(view.load(c.file)) << c.what;
    view.setMode(c.mode);
    if (c.mode == ImageView::Zoomed) view.setZoom(c.zoom.x(), c.zoom.y());
    view.horizontalScrollBar()->setValue(c.scrolled.x());
    view.verticalScrollBar()->setValue(c.scrolled.y());
    ASSERT_EQ(view.viewport()->size(), QSize(200, 100));
    QImage shown(200, 100, QImage::Format_RGB32);
    shown.fill(Qt::magenta);
    view.viewport()->render(&shown);
    const bool scaled = c.picture.width() != c.ownWidth;
    const bool halfSeen = c.file == seeThrough;
    int unpainted = 0, wrong = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) {
        const QRgb p = shown.pixel(x, y);
        if (p == qRgb(255, 0, 255)) {
          ++unpainted;
          continue;
        }
        if (!c.picture.contains(x, y)) {
          if (p != background) ++wrong;
          continue;
        }
        // Scaling blends the picture's edges and the line between its
        // halves; away from them each pixel is known.
        const int across = x - c.picture.left(), down = y - c.picture.top();
        const int edge = scaled ? 3 : 0;
        const int half = c.picture.width() / 2;
        if (across < edge || down < edge || across >= c.picture.width() - edge ||
            down >= c.picture.height() - edge || (halfSeen && std::abs(across - half) < edge + 1))
          continue;
        if (halfSeen && across >= half) {
          if (p != background) ++wrong;
          continue;
        }
        const int own = across * c.ownWidth / c.picture.width();
        const int green = 100 + (own * 100) / c.ownWidth;
        const int slack = scaled ? 3 : 0;
        if (std::abs(qRed(p) - 200) > slack || std::abs(qBlue(p) - 50) > slack ||
            std::abs(qGreen(p) - green) > slack + (scaled ? 100 / c.ownWidth + 1 : 0))
          ++wrong;
      }
    EXPECT_EQ(unpainted, 0) << c.what;
    EXPECT_EQ(wrong, 0) << c.what;
  }
}

}  // namespace
}  // namespace vh
