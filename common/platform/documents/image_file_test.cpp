#include "common/platform/documents/image_file.h"
#include "common/platform/documents/test_png_header.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vh {
namespace {

using test::pngHeaderOnly;

class ImageFileTest : public ::testing::Test {
 protected:
  QString path(const QString &name) const { return dir.filePath(name); }
  QString write(const QString &name, const QByteArray &bytes) const {
    QFile f(path(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }
  static QImage sample(int w = 40, int h = 30) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 6, y * 8, 120));
    return image;
  }
  QTemporaryDir dir;
};

TEST_F(ImageFileTest, APictureIsMeasuredWithoutDecodingAndItsDepthReported) {
  ASSERT_TRUE(sample().save(path("a.png")));
  ASSERT_TRUE(sample().convertToFormat(QImage::Format_Grayscale8).save(path("grey.png")));
  ASSERT_TRUE(sample().save(path("c.jpg"), "JPEG"));
  const ImageHeader png = readImageHeader(path("a.png"));
  EXPECT_TRUE(png.readable);
  EXPECT_EQ(png.size, QSize(40, 30));
  const ImageHeader grey = readImageHeader(path("grey.png"));
  EXPECT_TRUE(grey.greyscale);
  EXPECT_EQ(grey.depth, 8);
  EXPECT_EQ(readImageHeader(path("c.jpg")).depth, 24);
}

TEST_F(ImageFileTest, BadFilesAreRefusedWithAReasonNotACrash) {
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {
      {"empty.png", QByteArray()},
      {"text.jpg", QByteArray("this is no picture at all")},
      {"cut.png", QByteArray()},
  };
  QByteArray full;
  {
    QBuffer b(&full);
    b.open(QIODevice::WriteOnly);
    sample(400, 300).save(&b, "PNG");
  }
  for (const auto &c : cases) {
    const QByteArray bytes = QByteArray(c.name) == "cut.png" ? full.left(full.size() / 2) : c.bytes;
    const QString file = write(QString::fromLatin1(c.name), bytes);
    QString error;
    const ImageHeader header = readImageHeader(file);
    const std::optional<QImage> image = decodeImage(file, QSize(), &error);
    if (QByteArray(c.name) == "cut.png") {
      EXPECT_TRUE(header.readable) << c.name;  // the header is whole; the pixels are not
    } else {
      EXPECT_FALSE(header.readable) << c.name;
      EXPECT_FALSE(image.has_value()) << c.name;
      EXPECT_FALSE(error.isEmpty()) << c.name;
    }
  }
}

TEST_F(ImageFileTest, APictureTooLargeForMemoryIsRefusedBeforeDecoding) {
  const QString bomb = write(QStringLiteral("bomb.png"), pngHeaderOnly(100000, 100000));
  const ImageHeader header = readImageHeader(bomb);
  EXPECT_FALSE(header.readable);
  EXPECT_TRUE(header.tooLarge);
  EXPECT_EQ(header.error, imageTooLargeText(bomb, QSize(100000, 100000)));
  QString error;
  EXPECT_FALSE(decodeImage(bomb, QSize(), &error).has_value());
  EXPECT_TRUE(error.contains(QStringLiteral("100000 x 100000")));
}

TEST_F(ImageFileTest, AFortyMegapixelPhotoFitsTheAllowance) {
  // 7,300 x 5,480: over Qt's own 128 MB default as 32-bit pixels.
  const QString photo = write(QStringLiteral("photo.png"), pngHeaderOnly(7300, 5480));
  EXPECT_TRUE(readImageHeader(photo).readable);
}

TEST_F(ImageFileTest, ALargePictureIsDecodedAtTheSizeItIsShown) {
  ASSERT_TRUE(sample(800, 600).save(path("big.jpg"), "JPEG"));
  const std::optional<QImage> small = decodeImage(path("big.jpg"), QSize(200, 200));
  ASSERT_TRUE(small);
  EXPECT_EQ(small->size(), QSize(200, 150));
  EXPECT_EQ(decodeImage(path("big.jpg"))->size(), QSize(800, 600));
}

TEST_F(ImageFileTest, EveryEndingTheSaveFilterOffersIsWrittenInItsFormat) {
  const struct {
    const char *name;
    const char *format;
  } cases[] = {{"a.jpg", "jpeg"}, {"b.JPG", "jpeg"}, {"c.jpeg", "jpeg"}, {"d.png", "png"},
               {"e.bmp", "bmp"},  {"f.gif", "gif"},  {"g.tif", "tiff"}};
  for (const auto &c : cases) {
    const QString target = path(QString::fromLatin1(c.name));
    QString error;
    ASSERT_TRUE(saveImageWhole(sample(), target, &error)) << c.name << " " << error.toStdString();
    QImageReader reader(target);
    EXPECT_EQ(reader.format(), QByteArray(c.format)) << c.name;
    EXPECT_EQ(reader.size(), QSize(40, 30)) << c.name;
  }
}

TEST_F(ImageFileTest, AFailedSaveLeavesTheOldFileWhole) {
  const QString target = path(QStringLiteral("keep.ico"));
  write(QStringLiteral("keep.ico"), "old bytes");
  QString error;
  EXPECT_FALSE(saveImageWhole(sample(), target, &error));
  EXPECT_FALSE(error.isEmpty());
  QFile f(target);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("old bytes"));
  // A folder that cannot be written: nothing, and the reason.
  EXPECT_FALSE(saveImageWhole(sample(), path(QStringLiteral("no/such/folder/x.png")), &error));
  EXPECT_FALSE(saveImageWhole(QImage(), path(QStringLiteral("empty.png")), &error));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("empty.png"))));
}

}  // namespace
}  // namespace vh
