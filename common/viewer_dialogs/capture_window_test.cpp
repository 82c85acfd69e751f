// The names of screen captures: the counter in the proposed name, and the
// ending a bare file name gets before it is written.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImageReader>
#include <QListWidget>
#include <QTemporaryDir>

#include "common/platform/documents/image_file.h"
#include "common/viewer_dialogs/capture_window.h"

namespace vh {
namespace {

TEST(CaptureNames, TheCounterHasAtLeastTwoDigits) {
  EXPECT_EQ(captureImageName(1), "ScreenCapture_01.jpg");
  EXPECT_EQ(captureImageName(3), "ScreenCapture_03.jpg");
  EXPECT_EQ(captureImageName(99), "ScreenCapture_99.jpg");
  EXPECT_EQ(captureImageName(100), "ScreenCapture_100.jpg");
}

TEST(CaptureNames, OnlyTheFileNameDecidesOnTheEnding) {
  const struct {
    const char *chosen, *written;
  } cases[] = {
      {"/home/u/shot", "/home/u/shot.jpg"},
      {"/home/u/a.b/shot", "/home/u/a.b/shot.jpg"},  // the folder's dot is no ending
      {"/home/u/shot.png", "/home/u/shot.png"},      // kept: written as JPEG all the same
      {"/home/u/shot.jpg", "/home/u/shot.jpg"},
      {"/home/u/.hidden", "/home/u/.hidden"},
      {"shot", "shot.jpg"},
  };
  for (const auto &c : cases) EXPECT_EQ(captureSavePath(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.written)) << c.chosen;
}

TEST(CaptureJpeg, AnyEndingIsWrittenAsJpegAtTheQualityGiven) {
  QTemporaryDir dir;
  QImage picture(64, 48, QImage::Format_ARGB32);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) picture.setPixelColor(x, y, QColor((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
  const QString low = dir.filePath(QStringLiteral("low.png")), high = dir.filePath(QStringLiteral("high.png"));
  ASSERT_TRUE(saveJpegWhole(picture, low, 10));
  ASSERT_TRUE(saveJpegWhole(picture, high, 100));
  EXPECT_EQ(readImageHeader(low).size, QSize(64, 48));
  EXPECT_EQ(QImageReader(low).format(), "jpeg");
  EXPECT_LT(QFileInfo(low).size(), QFileInfo(high).size());
  // Nothing to write leaves no file behind.
  QString error;
  EXPECT_FALSE(saveJpegWhole(QImage(), dir.filePath(QStringLiteral("none.jpg")), 80, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("none.jpg"))));
}

}  // namespace
}  // namespace vh
