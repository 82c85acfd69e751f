#include "common/platform/widgets/image_view.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
// a picture's see-through parts.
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
  QImage clear(40, 20, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  clear.setPixel(0, 0, qRgb(255, 255, 255));
  const QString seeThrough = dir.filePath(QStringLiteral("clear.png"));
  ASSERT_TRUE(clear.save(seeThrough, "PNG"));
  struct Case {
    QString file;
    ImageView::Mode mode;
    QRect picture;  // where the picture lands in the window
  };
  const Case cases[] = {
      {picture("c.png", "PNG", 50, 20), ImageView::Normal, QRect(75, 40, 50, 20)},    // margins on all four sides
      {picture("w.png", "PNG", 400, 100), ImageView::FitWindow, QRect(0, 25, 200, 50)},  // above and below only
      {picture("l.png", "PNG", 600, 300), ImageView::Normal, QRect(0, 0, 600, 300)},  // larger: no margin
      {seeThrough, ImageView::Normal, QRect(80, 40, 40, 20)},
  };
  for (const Case &c : cases) {
    ASSERT_TRUE(view.load(c.file));
    view.setMode(c.mode);
    const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(200, 100));
    const bool clearOne = c.file == seeThrough;
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) {
        const QRgb p = shown.pixel(x, y);
        const bool inside = c.picture.contains(x, y);
        const bool opaque = inside && (!clearOne || QPoint(x, y) == c.picture.topLeft());
        if (opaque ? p == background : p != background) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << qPrintable(c.file);
  }
}

}  // namespace
}  // namespace vh
