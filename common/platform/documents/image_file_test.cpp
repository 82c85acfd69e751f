#include "common/platform/documents/image_file.h"
#include "common/platform/documents/test_png_header.h"
#include "common/platform/system/ascii_scan.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <jpeglib.h>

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
  // The sample as the bytes of a file in `format`.
  static QByteArray encoded(const QImage &image, const char *format, int quality = -1) {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    image.save(&b, format, quality);
    return bytes;
  }
  // The picture written by libjpeg: `components` samples a pixel in the
  // colour space given, each pixel's made by `samples`, the settings after
  // the defaults by `setUp`.
  template <class Samples, class SetUp>
  static bool writeLibjpeg(const QImage &image, const QString &file, int components, J_COLOR_SPACE space,
                           Samples samples, SetUp setUp) {
    std::FILE *out = std::fopen(QFile::encodeName(file).constData(), "wb");
    if (!out) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    setUp(info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(image.width()) * size_t(components));
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) samples(image.pixel(x, y), row.data() + size_t(x) * size_t(components));
      JSAMPROW line = row.data();
      jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(out) == 0;
  }
  // Qt writes no CMYK JPEG; libjpeg does, as a print shop's file comes.
  static bool writeCmykJpeg(const QImage &image, const QString &file) {
    return writeLibjpeg(
        image, file, 4, JCS_CMYK,
        [](QRgb p, JSAMPLE *at) {
          // Adobe's inverted CMYK, as Qt's reader expects it.
          const int k = 255 - std::max({qRed(p), qGreen(p), qBlue(p)});
          at[0] = JSAMPLE(qRed(p) + k), at[1] = JSAMPLE(qGreen(p) + k), at[2] = JSAMPLE(qBlue(p) + k), at[3] = JSAMPLE(255 - k);
        },
        [](jpeg_compress_struct &) {});
  }
  // A colour JPEG with the chroma sampling asked (2 x 2 is what Qt and
  // most cameras write, 2 x 1 and 1 x 1 come from others), restart markers
  // every `restart` rows of blocks (0: none).
  static bool writeSampledJpeg(const QImage &image, const QString &file, int h, int v, bool progressive = false,
                               int restart = 0) {
    return writeLibjpeg(
        image, file, 3, JCS_RGB,
        [](QRgb p, JSAMPLE *at) { at[0] = JSAMPLE(qRed(p)), at[1] = JSAMPLE(qGreen(p)), at[2] = JSAMPLE(qBlue(p)); },
        [&](jpeg_compress_struct &info) {
          info.comp_info[0].h_samp_factor = h;
          info.comp_info[0].v_samp_factor = v;
          info.restart_in_rows = restart;
          if (progressive) jpeg_simple_progression(&info);
        });
  }
  // Fine detail everywhere, so that a row or a share out of place shows.
  static QImage busy(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 5 + x / 3) % 256, (x ^ y) % 256));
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
      {"empty.jpg", QByteArray()},
      {"text.jpg", QByteArray("this is no picture at all")},
      {"cut.png", QByteArray()},
  };
  const QByteArray full = encoded(sample(400, 300), "PNG");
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
  // A folder named as a JPEG, asked for smaller as the windows ask.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.jpg")));
  QString error;
  EXPECT_FALSE(decodeImage(path(QStringLiteral("folder.jpg")), QSize(100, 100), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(readImageHeader(path(QStringLiteral("folder.jpg"))).readable);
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

TEST_F(ImageFileTest, AOneBitPictureDecodedSmallerKeepsItsColours) {
  QImage picture(400, 300, QImage::Format_Mono);
  picture.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
  picture.fill(0);
  for (int y = 0; y < 300; ++y)
    for (int x = 200; x < 400; ++x) picture.setPixel(x, y, 1);
  ASSERT_TRUE(picture.save(path("two colours.png"), "PNG"));
  const std::optional<QImage> small = decodeImage(path("two colours.png"), QSize(100, 100));
  ASSERT_TRUE(small);
  EXPECT_EQ(small->size(), QSize(100, 75));
  EXPECT_EQ(QColor(small->pixel(10, 40)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(small->pixel(90, 40)), QColor(0, 0, 255));
}

TEST_F(ImageFileTest, AStretchedPictureIsDecodedAtExactlyTheSizeAsked) {
  ASSERT_TRUE(sample(800, 600).save(path("wide.jpg"), "JPEG"));
  ASSERT_TRUE(sample(800, 600).convertToFormat(QImage::Format_Grayscale8).save(path("grey.jpg"), "JPEG"));
  ASSERT_TRUE(sample(800, 600).save(path("wide.png"), "PNG"));
  for (const char *name : {"wide.jpg", "grey.jpg", "wide.png"}) {
    const std::optional<QImage> stretched =
        decodeImage(path(QString::fromLatin1(name)), QSize(300, 100), nullptr, Qt::IgnoreAspectRatio);
    ASSERT_TRUE(stretched) << name;
    EXPECT_EQ(stretched->size(), QSize(300, 100)) << name;
  }
  // Wider than the picture and less high: stretched one way, shrunk the other.
  EXPECT_EQ(decodeImage(path("wide.jpg"), QSize(900, 100), nullptr, Qt::IgnoreAspectRatio)->size(), QSize(900, 100));
}

// The reduced decode must show what Qt's own reader shows at that size:
// the same picture, the same size, colours within a few levels (its
// shrinking and Qt's round their shares apart).
TEST_F(ImageFileTest, AReducedJpegShowsWhatTheFullReaderShows) {
  ASSERT_TRUE(sample(1600, 1200).save(path("colour.jpg"), "JPEG", 90));
  ASSERT_TRUE(sample(1600, 1200).convertToFormat(QImage::Format_Grayscale8).save(path("grey.jpg"), "JPEG", 90));
  {
    QImageWriter progressive(path("progressive.jpg"), "jpeg");
    progressive.setQuality(90);
    progressive.setProgressiveScanWrite(true);
    ASSERT_TRUE(progressive.write(sample(1600, 1200)));
  }
  ASSERT_TRUE(writeCmykJpeg(sample(1600, 1200), path("cmyk.jpg")));
  const struct {
    const char *name;
    QSize within;
    QSize expected;
  } cases[] = {{"colour.jpg", QSize(400, 400), QSize(400, 300)},
               {"colour.jpg", QSize(1333, 1000), QSize(1333, 1000)},  // shrunk from a half, both ways
               {"colour.jpg", QSize(97, 61), QSize(81, 61)},         // from an eighth, by more than two
               {"colour.jpg", QSize(1599, 1199), QSize(1598, 1199)},  // under a pixel less, from the whole
               {"progressive.jpg", QSize(1333, 1000), QSize(1333, 1000)},
               {"progressive.jpg", QSize(333, 333), QSize(333, 249)},
               {"grey.jpg", QSize(400, 400), QSize(400, 300)},
               {"cmyk.jpg", QSize(700, 700), QSize(700, 525)}};
  for (const auto &c : cases) {
    const QString file = path(QString::fromLatin1(c.name));
    const std::optional<QImage> mine = decodeImage(file, c.within);
    ASSERT_TRUE(mine) << c.name;
    ASSERT_EQ(mine->size(), c.expected) << c.name << " within " << c.within.width();
    QImageReader reader(file);
    reader.setScaledSize(c.expected);
    const QImage theirs = reader.read().convertToFormat(QImage::Format_RGB32);
    const QImage shown = mine->convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    for (int y = 2; y < c.expected.height() - 2; y += 7)
      for (int x = 2; x < c.expected.width() - 2; x += 7) {
        const QRgb a = shown.pixel(x, y), b = theirs.pixel(x, y);
        worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))});
      }
    EXPECT_LE(worst, 4) << c.name << " within " << c.within.width();
  }
}

// Shrunk with AVX2's wider steps, a picture comes out pixel for pixel as
// with SSE2's: every sampling, odd sizes (an odd drawn width leaves one
// pixel to the narrow steps), restart markers, stretched, progressive, and
// a file cut short early or late.
TEST_F(ImageFileTest, AJpegShrunkInWideStepsIsThePictureShrunkInNarrowOnes) {
  ASSERT_TRUE(busy(1600, 1200).save(path("qt.jpg"), "JPEG", 90));
  ASSERT_TRUE(writeSampledJpeg(busy(1601, 1203), path("420.jpg"), 2, 2));
  ASSERT_TRUE(writeSampledJpeg(busy(1533, 1111), path("422.jpg"), 2, 1));
  ASSERT_TRUE(writeSampledJpeg(busy(1400, 1299), path("444.jpg"), 1, 1));
  ASSERT_TRUE(writeSampledJpeg(busy(1601, 1203), path("restart.jpg"), 2, 2, false, 3));
  ASSERT_TRUE(writeSampledJpeg(busy(1601, 1203), path("progressive.jpg"), 2, 2, true));
  {
    QFile whole(path("420.jpg"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    write(QStringLiteral("cut30.jpg"), bytes.left(bytes.size() * 3 / 10));  // in the upper part
    write(QStringLiteral("cut90.jpg"), bytes.left(bytes.size() * 9 / 10));  // in the lower
  }
  const struct {
    const char *name;
    QSize target;
  } cases[] = {{"qt.jpg", QSize(1333, 1000)},   // from seven eighths
               {"qt.jpg", QSize(397, 298)},     // from a quarter
               {"qt.jpg", QSize(1500, 500)},    // stretched: shrunk more down than across
               {"qt.jpg", QSize(57, 43)},       // from an eighth by more than three: five taps a pixel
               {"420.jpg", QSize(1333, 1001)},  {"420.jpg", QSize(999, 751)},  {"422.jpg", QSize(1201, 871)},
               {"444.jpg", QSize(1001, 929)},   {"restart.jpg", QSize(1111, 835)},
               {"progressive.jpg", QSize(1333, 1001)}, {"cut30.jpg", QSize(1333, 1001)},
               {"cut90.jpg", QSize(1333, 1001)}};
  if (!cpuHasAvx2()) {
    // Then both sides below are the narrow shrink: the wide step's layout
    // is checked by APairedWeightsGiveTheSumsOfTheUnpairedOnes alone.
    RecordProperty("wide_shrink", "not compared: this processor has no AVX2");
    std::printf("note: no AVX2 here, the wide shrink is not compared with the narrow one\n");
  }
  struct NarrowAgain {
    ~NarrowAgain() { allowWideJpegShrink(true); }
  } restore;
  for (const auto &c : cases) {
    allowWideJpegShrink(true);
    const std::optional<QImage> wide = decodeJpegReduced(path(QString::fromLatin1(c.name)), c.target);
    allowWideJpegShrink(false);
    const std::optional<QImage> narrow = decodeJpegReduced(path(QString::fromLatin1(c.name)), c.target);
    ASSERT_EQ(bool(wide), bool(narrow)) << c.name;
    if (!wide) continue;
    ASSERT_EQ(wide->size(), c.target) << c.name;
    EXPECT_TRUE(*wide == *narrow) << c.name << " to " << c.target.width() << " x " << c.target.height();
  }
  allowWideJpegShrink(true);
  // decodeImage, which the windows call, gives the same picture.
  EXPECT_TRUE(*decodeImage(path("420.jpg"), QSize(1333, 1001), nullptr, Qt::IgnoreAspectRatio) ==
              *decodeJpegReduced(path("420.jpg"), QSize(1333, 1001)));
}

// The wide step reads its weights from a second table laid out pair by
// pair; read lane by lane (so on any processor) it gives every pixel the
// narrow step gives, for one to five pairs of taps and odd widths.
TEST(JpegShrinkWeights, APairedWeightsGiveTheSumsOfTheUnpairedOnes) {
  for (const int from : {37, 200, 1601})
    for (int to = 1; to <= 40; ++to)
      if (to < from) {
        EXPECT_EQ(jpegPairedWeightsDiffer(from, to, quint32(from * 41 + to)), 0) << from << " to " << to;
      }
}

// Across, the shrink reads its sums in aligned pairs of source pixels from
// a table of weights by pair: for shrinks by just over one to over forty,
// from even and odd widths to every width up to 40 and a few wide ones,
// each drawn pixel is every source pixel's share of it, summed plainly.
TEST(JpegShrinkWeights, EveryDrawnPixelIsTheSumOfItsSourcePixelsShares) {
  for (const int from : {37, 200, 1601, 2000})
    for (int to = 1; to <= 40; ++to)
      if (to < from) {
        EXPECT_EQ(jpegAcrossDiffersFromShares(from, to, quint32(from * 43 + to)), 0) << from << " to " << to;
      }
  const struct {
    int from, to;
  } wide[] = {{2000, 1333}, {1936, 1200}, {1601, 1600}, {1601, 1333}, {999, 333}, {1000, 249}, {640, 640}};
  for (const auto &c : wide) EXPECT_EQ(jpegAcrossDiffersFromShares(c.from, c.to, quint32(c.to)), 0) << c.from << " to " << c.to;
}

// Across there are three ways to the same pixels: SSE2's, AVX2's (its own
// byte order of siding and its own order of packing four pixels) and the
// plain one of processors without SSE2.  Each is held to SSE2's on every
// processor, AVX2's orders by a plain model of them where the processor
// lacks AVX2 and by the steps themselves too where it has it.  Shrinks by
// up to two, three to four and more (the three kinds of step), widths not
// a multiple of four.
TEST(JpegShrinkWeights, EveryWayAcrossGivesTheSamePixels) {
  for (const int from : {9, 37, 200, 1601})
    for (int to = 1; to <= 40; ++to)
      if (to <= from) {
        EXPECT_EQ(jpegAcrossPathsDiffer(from, to, quint32(from * 47 + to)), 0) << from << " to " << to;
      }
  const struct {
    int from, to;
  } wide[] = {{2000, 1333}, {1936, 1200}, {1601, 1600}, {1601, 1333}, {999, 333}, {1000, 249}, {8000, 1333}};
  for (const auto &c : wide) EXPECT_EQ(jpegAcrossPathsDiffer(c.from, c.to, quint32(c.to)), 0) << c.from << " to " << c.to;
}

// Down, each drawn row's sums are written by its first source row and
// added to by the rest: every drawn pixel is every source row's share of
// it, summed plainly, on the narrow path and the wide, at shrinks by just
// over one (a crossing row's second share then rounds to nothing past
// 256 rows), by whole and by odd ratios, to one row and to as many.  Both
// paths take a row sixteen bytes a step and the rest a byte at a time, so
// the rows are of widths on either side of one, two and four steps (the
// loops are unrolled by two and four), of several with a tail, of whole
// steps, and of too few bytes for one.
TEST(JpegShrinkWeights, EveryDrawnRowIsTheSumOfItsSourceRowsShares) {
  const struct {
    int from, to;
  } cases[] = {{1, 1}, {2, 1}, {3, 2}, {7, 3}, {9, 9}, {17, 5}, {64, 16}, {100, 33}, {300, 299},
               {700, 699}, {1203, 1001}, {1291, 800}, {3000, 1}, {3000, 7}, {257, 256}, {513, 511}};
  // 15, 18, 30, 33, 63, 66, 111, 129 and 192 bytes a row.
  const int widths[] = {5, 6, 10, 11, 21, 22, 37, 43, 64};
  struct WideAgain {
    ~WideAgain() { allowWideJpegShrink(true); }
  } restore;
  for (const bool wide : {false, true}) {
    allowWideJpegShrink(wide);
    for (const int width : widths)
      for (const auto &c : cases) {
        bool ranWide = !wide;
        EXPECT_EQ(jpegDownDiffersFromShares(width, c.from, c.to, quint32(c.from * 31 + c.to + width), &ranWide), 0)
            << width << " px, " << c.from << " to " << c.to << (wide ? " wide" : " narrow");
        // The wide path is the one taken wherever the processor has AVX2.
        ASSERT_EQ(ranWide, wide && cpuHasAvx2()) << width << " px, " << c.from << " to " << c.to;
      }
  }
  if (!cpuHasAvx2()) {
    RecordProperty("wide_shrink", "not run down: this processor has no AVX2");
    std::printf("note: no AVX2 here, the wide shrink down is not run\n");
  }
}

// The shrink's arithmetic may change for speed, its pictures may not: a
// photo-like 320 x 240 JPEG shrunk as the earlier shrink did it (the PNGs:
// four bytes a pixel, weights across in 32768ths, taken one tap at a
// time), from a quarter by 1.6 both ways, by 1.67 across and 3 down, by
// just over one, and from an eighth by 3.3, comes out within one level of
// those pictures in every channel of every pixel.
TEST_F(ImageFileTest, AShrunkJpegKeepsThePixelsOfTheEarlierShrinkWithinALevel) {
  const QString folder = QStringLiteral(VH_SOURCE_DIR "/testdata/jpeg/");
  for (const QSize size : {QSize(50, 37), QSize(48, 20), QSize(79, 59), QSize(12, 9)}) {
    const QString name = QStringLiteral("shrunk_%1x%2.png").arg(size.width()).arg(size.height());
    const QImage before = QImage(folder + name).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(before.size(), size) << qPrintable(name);
    const std::optional<QImage> now = decodeJpegReduced(folder + QStringLiteral("shrink_source.jpg"), size);
    ASSERT_TRUE(now) << qPrintable(name);
    ASSERT_EQ(now->size(), size);
    int worst = 0;
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) {
        const QRgb a = now->pixel(x, y), b = before.pixel(x, y);
        worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))});
      }
    EXPECT_LE(worst, 1) << qPrintable(name);
  }
}

// Shrinking averages whole stretches: a plain picture stays its colour at
// every size and at the edges, where a share of a pixel is left over.
TEST_F(ImageFileTest, APlainJpegShrunkToAnySizeKeepsItsColourEverywhere) {
  QImage plain(1000, 700, QImage::Format_RGB32);
  plain.fill(qRgb(37, 150, 201));
  ASSERT_TRUE(plain.save(path("plain.jpg"), "JPEG", 95));
  const QRgb own = QImage(path("plain.jpg")).pixel(500, 350);
  for (const QSize within : {QSize(999, 699), QSize(333, 233), QSize(401, 281), QSize(77, 53), QSize(10, 7)}) {
    const std::optional<QImage> shrunk = decodeImage(path("plain.jpg"), within);
    ASSERT_TRUE(shrunk);
    int worst = 0;
    for (int y = 0; y < shrunk->height(); ++y)
      for (int x = 0; x < shrunk->width(); ++x) {
        const QRgb p = shrunk->pixel(x, y);
        worst = std::max({worst, std::abs(qRed(p) - qRed(own)), std::abs(qGreen(p) - qGreen(own)),
                          std::abs(qBlue(p) - qBlue(own))});
      }
    EXPECT_LE(worst, 1) << within.width() << " x " << within.height();
  }
}

TEST_F(ImageFileTest, AJpegCutShortIsShownAsFarAsItGoesOrRefusedNeverACrash) {
  const QByteArray whole = encoded(sample(1600, 1200), "JPEG", 90);
  for (const double part : {0.05, 0.5, 0.95}) {
    const QString file = write(QStringLiteral("cut%1.jpg").arg(int(part * 100)), whole.left(int(whole.size() * part)));
    QString error;
    const std::optional<QImage> image = decodeImage(file, QSize(400, 400), &error);
    if (image) EXPECT_EQ(image->size(), QSize(400, 300)) << part;
    else EXPECT_FALSE(error.isEmpty()) << part;
  }
}

// Data after the picture's end (a phone's motion photo carries a video
// there) changes nothing shown and is not read: what is read is bounded by
// the picture and one buffer, not by the file.
TEST_F(ImageFileTest, DataAfterAJpegsEndIsNeitherShownNorRead) {
  const QByteArray jpeg = encoded(sample(1600, 1200), "JPEG", 90);
  const QString plain = write(QStringLiteral("plain.jpg"), jpeg);
  const QString trailed = write(QStringLiteral("motion.jpg"), jpeg + QByteArray(24 << 20, 'v'));
  const std::optional<QImage> expected = decodeImage(plain, QSize(400, 400));
  ASSERT_TRUE(expected);
  failJpegReadsAfter(-1);
  QString error;
  const std::optional<QImage> shown = decodeImage(trailed, QSize(400, 400), &error);
  const qint64 read = jpegBytesReadSinceReset();
  ASSERT_TRUE(shown) << qPrintable(error);
  EXPECT_TRUE(*shown == *expected);
  EXPECT_GE(read, jpeg.size());
  EXPECT_LE(read, jpeg.size() + (qint64(1) << 20));
}

// The buffer a picture is read into is kept for the next one: a picture
// read after another shows only its own bytes, as it does read into fresh
// pages alone.  That includes one cut short where the kept megabyte still
// holds the rest of its own file behind its end, from the whole one read
// just before: a read past the fill would show rows the file lacks.  Once
// a file of a megabyte has been read no picture after it maps a buffer,
// and every buffer mapped is given back but the one kept, also when
// decoders on several threads at once each need one.  That they never
// share one is checked by their pixels, which only catches a race that
// happens to strike.
TEST_F(ImageFileTest, PicturesReadOneAfterAnotherOrSideBySideShowOnlyTheirOwnBytes) {
  constexpr qint64 kKept = qint64(1) << 20;
  const QByteArray busyBytes = encoded(busy(2400, 1800), "JPEG", 95);
  const qint64 size = busyBytes.size(), cut = size / 2;
  // More than the kept buffer, so read in two fills, and cut where the
  // second fill of the whole one leaves the cut one's continuation in the
  // buffer: past the second fill's end, within the megabyte.
  ASSERT_GT(size, kKept);
  ASSERT_LT(size, 2 * kKept);
  ASSERT_GT(cut, size - kKept);
  ASSERT_LT(cut, kKept);
  const QString files[] = {write(QStringLiteral("busy.jpg"), busyBytes),
                           write(QStringLiteral("cut.jpg"), busyBytes.left(cut)),
                           write(QStringLiteral("small.jpg"), encoded(sample(900, 700), "JPEG", 90)),
                           write(QStringLiteral("other.jpg"), encoded(busy(1000, 800).mirrored(true, false), "JPEG", 80))};
  const QSize within(500, 500);
  std::vector<QImage> expected;
  for (const QString &file : files) {
    emptyKeptJpegBuffer();
    const std::optional<QImage> image = decodeImage(file, within);
    ASSERT_TRUE(image) << qPrintable(file);
    expected.push_back(*image);
  }
  // The cut one lacks rows the whole one has.
  ASSERT_EQ(expected[1].size(), expected[0].size());
  EXPECT_FALSE(expected[1] == expected[0]);

  emptyKeptJpegBuffer();
  const JpegReadBufferCounts before = jpegReadBufferCounts();
  EXPECT_EQ(before.mapped, before.unmapped);
  EXPECT_FALSE(before.kept);
  for (const int order : {0, 1, 2, 3, 0, 2, 1, 3, 1, 0, 1}) {
    const std::optional<QImage> image = decodeImage(files[order], within);
    ASSERT_TRUE(image) << order;
    EXPECT_TRUE(*image == expected[size_t(order)]) << order;
  }
  const JpegReadBufferCounts after = jpegReadBufferCounts();
  EXPECT_EQ(after.mapped, before.mapped + 1);  // the whole one's megabyte, kept for all after it
  EXPECT_EQ(after.unmapped, before.unmapped);
  EXPECT_TRUE(after.kept);

  std::atomic<int> differing{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 12; ++i) {
        const size_t k = size_t(t + i) % 4;
        const std::optional<QImage> image = decodeImage(files[k], within);
        if (!image || !(*image == expected[k])) ++differing;
      }
    });
  for (std::thread &t : threads) t.join();
  EXPECT_EQ(differing.load(), 0);
  const JpegReadBufferCounts joined = jpegReadBufferCounts();
  EXPECT_TRUE(joined.kept);
  EXPECT_EQ(joined.mapped, joined.unmapped + 1);
}

// A disk that fails mid-picture is an error with its reason, not a picture
// grey from where the reading stopped; at the first read too.
TEST_F(ImageFileTest, AJpegThatCannotBeReadIsAnErrorNotAGreyPicture) {
  const QByteArray jpeg = encoded(sample(1600, 1200), "JPEG", 90);
  const QString file = write(QStringLiteral("failing.jpg"), jpeg);
  struct Restore {
    ~Restore() { failJpegReadsAfter(-1); }
  } restore;
  for (const qint64 after : {qint64(0), qint64(jpeg.size() / 2)}) {
    failJpegReadsAfter(after);
    QString error;
    const std::optional<QImage> image = decodeImage(file, QSize(400, 400), &error);
    EXPECT_FALSE(image) << after;
    EXPECT_TRUE(error.contains(QStringLiteral("failing.jpg"))) << qPrintable(error);
    EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(EIO)))) << qPrintable(error);
  }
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

TEST(PictureFit, ProportionsKeptAndCentred) {
  EXPECT_EQ(fittedImageRect({400, 100}, {200, 200}), QRect(0, 75, 200, 50));
  EXPECT_EQ(fittedImageRect({100, 400}, {200, 200}), QRect(75, 0, 50, 200));
  EXPECT_EQ(fittedImageRect({300, 300}, {200, 200}), QRect(0, 0, 200, 200));
  // Halves go to the even neighbour: 3 x 1 into 5 x 5 is drawn 5 x 1.667 at 1.667.
  EXPECT_EQ(fittedImageRect({3, 1}, {5, 5}), QRect(0, 2, 5, 2));
  EXPECT_EQ(fittedImageRect({1, 1}, {3, 2}), QRect(0, 0, 2, 2));  // left 0.5 -> 0
  EXPECT_TRUE(fittedImageRect({0, 10}, {5, 5}).isNull());
  // A strip far longer than wide keeps one pixel across, in the middle.
  EXPECT_EQ(fittedImageRect({1, 10000}, {20, 20}), QRect(9, 0, 1, 20));
  EXPECT_EQ(fittedImageRect({10000, 1}, {21, 20}), QRect(0, 9, 21, 1));
}

TEST_F(ImageFileTest, ScaledOnTheBackgroundOrAtItsOwnSize) {
  QImage wide(400, 100, QImage::Format_RGB32);
  wide.fill(Qt::red);
  const QString file = path("wide.png");
  ASSERT_TRUE(wide.save(file));
  int w = 200, h = 200;
  const std::optional<QImage> box = LoadPictureScaled(file, w, h, Qt::white);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->size(), QSize(200, 200));
  EXPECT_EQ(QColor(box->pixel(100, 50)), QColor(Qt::white));
  EXPECT_EQ(QColor(box->pixel(100, 100)), QColor(Qt::red));
  EXPECT_EQ(QColor(box->pixel(100, 130)), QColor(Qt::white));
  w = -1;
  h = 300;
  const std::optional<QImage> own = LoadPictureScaled(file, w, h, Qt::white);
  ASSERT_TRUE(own);
  EXPECT_EQ(QSize(w, h), QSize(400, 100));
  EXPECT_EQ(own->size(), QSize(400, 100));
}

TEST_F(ImageFileTest, NoPixelsDrawNothingAndBadFilesSayWhich) {
  ASSERT_TRUE(sample().save(path("s.png")));
  int w = 0, h = 40;
  const std::optional<QImage> none = LoadPictureScaled(path("s.png"), w, h, Qt::white);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->isNull());
  QString error;
  w = h = 10;
  EXPECT_FALSE(LoadPictureScaled(path("missing.png"), w, h, Qt::white, &error));
  EXPECT_EQ(error, "Error loading picture " + path("missing.png"));
  write("broken.png", QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(50, 'x'));
  EXPECT_FALSE(LoadPictureScaled(path("broken.png"), w, h, Qt::white, &error));
  EXPECT_TRUE(error.startsWith("Error loading picture " + path("broken.png")));
  write("huge.png", pngHeaderOnly(100000, 100000));
  EXPECT_FALSE(LoadPictureScaled(path("huge.png"), w, h, Qt::white, &error));
  // A bitmap too large to make is refused before the file is read.
  w = h = 100000;
  EXPECT_FALSE(LoadPictureScaled(path("s.png"), w, h, Qt::white, &error));
}


quint32 crcOfPngChunk(const QByteArray &bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= uchar(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

QByteArray pngNumber32(quint32 v) {
  return QByteArray(1, char(v >> 24)) + char(v >> 16) + char(v >> 8) + char(v);
}

// The PNG given with one more chunk after its header chunk.
QByteArray pngWithChunk(const QByteArray &png, const QByteArray &type, const QByteArray &data) {
  const QByteArray body = type + data;
  return png.left(8 + 25) + pngNumber32(quint32(data.size())) + body + pngNumber32(crcOfPngChunk(body)) + png.mid(8 + 25);
}

// The JPEG given with one more segment after its start marker.
QByteArray jpegWithSegment(const QByteArray &jpeg, uchar marker, const QByteArray &body) {
  return jpeg.left(2) + char(0xFF) + char(marker) + char((body.size() + 2) >> 8) + char((body.size() + 2) & 0xFF) +
         body + jpeg.mid(2);
}

// A 2 x 1 TIFF of one sample a pixel, uncompressed, in the byte order
// given, with the entries given beside the ones it needs (tag, type, value
// held in the entry).
struct TiffEntry {
  quint16 tag, type;
  quint32 value;
};
QByteArray tiffBytes(bool little, quint16 photometric, std::vector<TiffEntry> extra) {
  const int samples = photometric == 5 ? 4 : 1;
  std::vector<TiffEntry> entries = {{256, 3, 2},       {257, 3, 1},       {258, 3, 8},      {259, 3, 1},
                                    {262, 3, photometric}, {273, 4, 0},   {277, 3, quint32(samples)},
                                    {278, 3, 1},       {279, 4, quint32(2 * samples)}};
  entries.insert(entries.end(), extra.begin(), extra.end());
  std::sort(entries.begin(), entries.end(), [](const TiffEntry &a, const TiffEntry &b) { return a.tag < b.tag; });
  const auto put = [little](QByteArray &b, quint32 v, int width) {
    for (int i = 0; i < width; ++i) b += char((v >> (8 * (little ? i : width - 1 - i))) & 0xFF);
  };
  const quint32 dataAt = 8 + 2 + 12 * quint32(entries.size()) + 4;
  QByteArray b = little ? QByteArray("II") : QByteArray("MM");
  put(b, 42, 2);
  put(b, 8, 4);
  put(b, quint32(entries.size()), 2);
  for (const TiffEntry &e : entries) {
    put(b, e.tag, 2);
    put(b, e.type, 2);
    put(b, e.type == 2 ? 3 : 1, 4);
    const quint32 value = e.tag == 273 ? dataAt : e.value;
    if (e.type == 3) {
      put(b, value, 2);
      put(b, 0, 2);
    } else if (e.type == 2) {
      b += QByteArray::fromRawData(reinterpret_cast<const char *>(&e.value), 4);  // up to three letters and a nul
    } else {
      put(b, value, 4);
    }
  }
  put(b, 0, 4);
  b += QByteArray(2 * samples, char(0x80));
  return b;
}

// A picture written over its own file is all the file keeps: whatever the
// one picture shown cannot carry (inks, tags, segments, chunks, frames,
// what follows the picture) must make the write refuse with its reason,
// and a file written by the writers themselves must not.
TEST_F(ImageFileTest, WriteBackLossNamesWhatOnePictureCannotCarry) {
  const QImage image = sample(6, 4);
  QByteArray png;
  {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
  }
  QImage deep(6, 4, QImage::Format_RGBA64);
  deep.fill(QColor::fromRgba64(1000, 20000, 65535, 65535));
  QByteArray jpeg;
  {
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "JPEG"));
  }
  QByteArray tiff, deepPng;
  {
    QBuffer buffer(&tiff);
    buffer.open(QIODevice::WriteOnly);
    QImage scaled = image;
    scaled.setDotsPerMeterX(5000);
    scaled.setDotsPerMeterY(5000);
    QImageWriter writer(&buffer, "tiff");
    writer.setCompression(1);
    ASSERT_TRUE(writer.write(scaled));
  }
  {
    QBuffer buffer(&deepPng);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(deep.save(&buffer, "PNG"));
  }
  ASSERT_TRUE(saveImageWhole(image, path(QStringLiteral("written.gif"))));
  QFile gifFile(path(QStringLiteral("written.gif")));
  ASSERT_TRUE(gifFile.open(QIODevice::ReadOnly));
  const QByteArray gif = gifFile.readAll();
  // "GIF89a", the screen and its table, then a comment before the rest.
  const qsizetype afterTable = 13 + (qsizetype(3) << ((uchar(gif[10]) & 7) + 1));
  const QByteArray commentedGif = gif.left(afterTable) + QByteArray("\x21\xFE\x02hi\x00", 6) + gif.mid(afterTable);
  const QByteArray cmykJpeg = QByteArray::fromHex(
      "ffd8ffee000e41646f626500640000000002ffdb0043000302020302020303030304030304050805050404050a070706080c0a0c0c0b0a0b"
      "0b0d0e12100d0e110e0b0b1016101113141515150c0f171816141812141514ffdb00430103040405040509050509140d0b0d141414141414"
      "1414141414141414141414141414141414141414141414141414141414141414141414141414141414141414ffc000140800040006040111"
      "00021101031101041100ffc4001500010100000000000000000000000000000809ffc40014100100000000000000000000000000000000ff"
      "c4001501010100000000000000000000000000000709ffc40014110100000000000000000000000000000000ffda000e0401000211031104"
      "00003f00441cd2a954dfffd9");
  struct Case {
    const char *name;
    QByteArray bytes;
    const char *reason;  // "" for none
  } cases[] = {
      {"plain.png", png, ""},
      {"deep.png", deepPng, ""},
      {"stamped.png", pngWithChunk(png, "tIME", QByteArray::fromHex("07e6010203040506")), ""},
      {"backed.png", pngWithChunk(png, "bKGD", QByteArray::fromHex("ffffffffffff")), ""},
      {"private.png", pngWithChunk(png, "prVt", QByteArray("data")), "(prVt)"},
      {"moving.png", pngWithChunk(png, "acTL", QByteArray::fromHex("0000000200000000")), "more than one picture"},
      {"camera.png", pngWithChunk(png, "eXIf", QByteArray("MM\0*\0\0\0\x08\0\0", 10)), "(eXIf)"},
      {"plain.jpg", jpeg, ""},
      {"padded.jpg", jpeg + QByteArray(16, '\0'), ""},
      {"inks.jpg", cmykJpeg, "printing inks"},
      {"motion.jpg", jpeg + QByteArray("\0\0\0\x18" "ftypmp42\0\0\0\0mp42isom", 24), "motion photo"},
      {"multi.jpg", jpegWithSegment(jpeg, 0xE2, QByteArray("MPF\0MM\0*\0\0\0\x08", 12)), "a second picture"},
      {"ducky.jpg", jpegWithSegment(jpeg, 0xEC, QByteArray("Ducky\0\x01\0\x04\0\0\0\x50", 13)), "APP12 \"Ducky\""},
      {"qt.tif", tiff, ""},
      {"plain.tif", tiffBytes(true, 1, {}), ""},
      {"upright.tif", tiffBytes(true, 1, {{274, 3, 1}}), ""},
      {"turned.tif", tiffBytes(true, 1, {{274, 3, 6}}), "(Orientation)"},
      {"artist.tif", tiffBytes(true, 1, {{315, 2, quint32('m') | quint32('e') << 8}}), "(Artist)"},
      {"motorola.tif", tiffBytes(false, 1, {{33432, 2, quint32('c') | quint32('c') << 8}, {306, 2, 0}}),
       "(DateTime, Copyright)"},
      {"inks.tif", tiffBytes(true, 5, {}), "printing inks"},
      {"written.gif", gif, ""},
      {"commented.gif", commentedGif, "(comment)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = write(QString::fromLatin1(c.name), c.bytes);
    // Printing inks are told apart: a window may mean to save an edited
    // picture in RGB.
    const QString loss = QString(c.reason).contains(QLatin1String("printing inks")) ? inksWriteBackLoss(file)
                                                                                    : writeBackLoss(file);
    if (QString(c.reason).contains(QLatin1String("printing inks"))) EXPECT_EQ(writeBackLoss(file), QString());
    if (*c.reason == '\0') EXPECT_EQ(inksWriteBackLoss(file), QString());
    // A window that keeps the inks asks for both at once.
    EXPECT_EQ(writeBackLoss(file, true), loss);
    if (*c.reason == '\0') {
      EXPECT_EQ(loss, QString());
    } else {
      EXPECT_TRUE(loss.contains(QLatin1String(c.reason))) << loss.toStdString();
      EXPECT_TRUE(loss.endsWith(QStringLiteral("so the file is as it was."))) << loss.toStdString();
    }
  }
}

// A GIF's table holds 256 colours: a picture of that many, see-through pixels
// among them, keeps each colour exactly; one of more is reduced; a picture
// already of 8 bits goes through as it is.
TEST(GifPicture, KeepsUpTo256ColoursExactlyAndReducesMore) {
  const auto picture = [](int colours, bool clear) {
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int i = 0; i < 32 * 32; ++i) {
      const int c = i % colours;
      image.setPixel(i % 32, i / 32, qRgba(c & 0xff, (c >> 8) * 100 + 20, 50, 255));
    }
    if (clear) image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    return image;
  };
  const auto sameColours = [](const QImage &a, const QImage &b) {
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (qAlpha(a.pixel(x, y)) > 127 && a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
  };
  struct Case {
    const char *name;
    int colours;
    bool clear;
    bool exact;
  } cases[] = {{"255 colours and a clear pixel", 255, true, true},
               {"256 colours", 256, false, true},
               {"257 colours", 257, false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QImage source = picture(c.colours, c.clear);
    const QImage gif = gifPicture(source);
    ASSERT_EQ(gif.format(), QImage::Format_Indexed8);
    EXPECT_LE(gif.colorCount(), 256);
    EXPECT_EQ(sameColours(source, gif.convertToFormat(QImage::Format_ARGB32)), c.exact);
    if (c.clear) EXPECT_LT(qAlpha(gif.pixel(0, 0)), 128);
  }
  const QImage indexed = picture(16, false).convertToFormat(QImage::Format_Indexed8);
  EXPECT_EQ(gifPicture(indexed), indexed);
}

}  // namespace
}  // namespace vh
