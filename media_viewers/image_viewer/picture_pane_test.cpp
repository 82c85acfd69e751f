#include "media_viewers/image_viewer/picture_pane.h"

#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/platform/system/keys.h"

namespace vh::pixelglance {
namespace {

class PicturePaneTest : public ::testing::Test {
 protected:
  QString picture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    const QString file = dir.filePath(QStringLiteral("p%1x%2.png").arg(w).arg(h));
    image.save(file);
    return file;
  }
  QTemporaryDir dir;
};

TEST_F(PicturePaneTest, AZoomedPictureScrollsWholeBeyondSixteenBitRanges) {
  PicturePane pane;
  pane.resize(600, 400);
  ASSERT_TRUE(pane.load(picture(300, 4000)));
  // At its own size its top would touch the toolbar: it shrinks to fit.
  pane.ApplyDisplayMode(false, true);
  EXPECT_LT(pane.pictureRect().height(), 400);
  EXPECT_GT(pane.pictureRect().top(), 4);
  while (pane.pictureRect().height() < 40000) ASSERT_TRUE(pane.ZoomStep(true));
  ASSERT_FALSE(pane.VScroll1->isHidden());
  EXPECT_GE(pane.VScroll1->maximum(), pane.pictureRect().height() - 400);
  pane.VScroll1->setValue(pane.VScroll1->maximum());
  EXPECT_LE(pane.pictureRect().bottom(), 400);  // the picture's foot is in view
}

TEST_F(PicturePaneTest, FittedByOrientationAndZoomKeepsItsBounds) {
  PicturePane pane;
  pane.resize(600, 400);
  ASSERT_TRUE(pane.load(picture(100, 50)));
  pane.ApplyDisplayMode(true, true);
  EXPECT_EQ(pane.pictureRect().width(), 600);  // landscape: the pane's width
  ASSERT_TRUE(pane.load(picture(50, 100)));
  pane.ApplyDisplayMode(true, true);
  // Portrait: the pane's height, less the margin below the toolbar.
  EXPECT_GT(pane.pictureRect().height(), 320);
  EXPECT_LE(pane.pictureRect().height(), 400);
  EXPECT_GT(pane.pictureRect().top(), 4);
  // Smaller and smaller until a hundredth of its own size, then no further.
  int steps = 0;
  while (pane.ZoomStep(false) && steps < 1000) ++steps;
  EXPECT_LT(steps, 1000);
  EXPECT_GE(pane.pictureRect().height() * 100, 100);
  // Arrow keys scroll only while a bar shows.
  EXPECT_FALSE(pane.ScrollByKey(vk::Down));
}

TEST_F(PicturePaneTest, AFileThatCannotBeReadLeavesNoPicture) {
  PicturePane pane;
  pane.resize(300, 200);
  ASSERT_TRUE(pane.load(picture(40, 30)));
  EXPECT_FALSE(pane.load(dir.filePath(QStringLiteral("none.png"))));
  EXPECT_FALSE(pane.hasPicture());
}

}  // namespace
}  // namespace vh::pixelglance
