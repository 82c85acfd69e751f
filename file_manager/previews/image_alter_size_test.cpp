// "Alter si&ze of image files" from the main window's menu: resized copies
// by percentage, standard size or typed values, with an addition to the
// names, in the chosen type; what cannot be written is named, sizes that
// are no numbers are refused, and entries written once are skipped.

#include <QApplication>
#include <QKeyEvent>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <Magick++.h>

#include "common/platform/documents/image_file.h"
#include "common/testing/layout_check.h"
#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/previews/file_preview.h"
#include "file_manager/previews/image_alter_size.h"

namespace vh::shelver {
namespace {

QImage sizedPicture(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
  return image;
}

// The first value of a JPEG's first quantization table: libjpeg scales its
// standard table (which starts at 16) by 200 - 2q percent for quality q of
// 50 or more, 5000 / q below, so 80 gives 6 and 1 gives 255.
int firstQuantizer(const QByteArray &jpeg) {
  const qsizetype at = jpeg.indexOf(QByteArray("\xFF\xDB", 2));
  return at < 0 || at + 5 >= jpeg.size() ? -1 : int(uchar(jpeg[at + 5]));
}

class ImageAlterSizeTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    QDir().mkpath(root);
    ASSERT_TRUE(sizedPicture(1600, 1200).save(root + "/photo.jpg", "JPEG", 95));
    ASSERT_TRUE(sizedPicture(300, 600).save(root + "/portrait.png"));
    ASSERT_TRUE(sizedPicture(64, 64).save(root + "/scan.tif"));
    ASSERT_TRUE(sizedPicture(32, 32).save(root + "/icon.ico"));
    writeFile("texts/notes.txt", "text");
  }
  void TearDown() override {
    frmImageAlterSize::setRunner({});
    ShelverFixture::TearDown();
  }
  // Opens the window from the main window's menu and runs `drive` in it.
  void openAndDrive(const std::function<void(frmImageAlterSize &)> &drive) {
    start({root});
    installPreviewCommands(*window);
    bool opened = false;
    frmImageAlterSize::setRunner([&](frmImageAlterSize &w) {
      opened = true;
      drive(w);
      w.cmdCancel->click();
    });
    for (QAction *a : window->findChildren<QAction *>())
      if (a->text() == "Alter si&ze of image files") a->trigger();
    EXPECT_TRUE(opened);
  }
  static void check(frmImageAlterSize &w, const QString &name) {
    for (int i = 0; i < w.lstImageFiles->topLevelItemCount(); ++i)
      if (w.lstImageFiles->topLevelItem(i)->text(0) == name) w.lstImageFiles->topLevelItem(i)->setCheckState(0, Qt::Checked);
  }
  static void select(QListWidget *list, const QString &text) {
    list->setCurrentItem(list->findItems(text, Qt::MatchExactly).value(0));
  }
};

TEST_F(ImageAlterSizeTest, TheWindowOpensInsideTheWorkAreaOfItsScreen) {
  QRect frame, area;
  openAndDrive([&](frmImageAlterSize &w) {
    w.show();
    QApplication::processEvents();
    frame = w.frameGeometry();
    area = w.screen()->availableGeometry();
  });
  EXPECT_TRUE(area.contains(frame)) << qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                    .arg(frame.x()).arg(frame.y()).arg(frame.width())
                                                    .arg(frame.height()).arg(area.width()).arg(area.height()));
}

TEST_F(ImageAlterSizeTest, APercentageWithNoFileChosenGivesNoSize) {
  QString width, height;
  openAndDrive([&](frmImageAlterSize &w) {
    w.lstImageFiles->setCurrentItem(nullptr);
    select(w.lstPercentageSize, "50%");
    width = w.txtWidth->text();
    height = w.txtHeight->text();
  });
  EXPECT_EQ(width, "0");
  EXPECT_EQ(height, "0");
}

TEST_F(ImageAlterSizeTest, HalfSizeReplacesTheJpegAtTheChosenQuality) {
  openAndDrive([&](frmImageAlterSize &w) {
    QStringList names;
    for (int i = 0; i < w.lstImageFiles->topLevelItemCount(); ++i) names << w.lstImageFiles->topLevelItem(i)->text(0);
    EXPECT_EQ(names, (QStringList{"icon.ico", "photo.jpg", "portrait.png", "scan.tif"}));
    EXPECT_TRUE(w.windowTitle().startsWith("Screen Height ")) << w.windowTitle().toStdString();
    EXPECT_TRUE(w.windowTitle().endsWith("   (pixels)"));
    // The thumbnails follow; a click on one selects its file's entry.
    ASSERT_EQ(w.ImageKitThumb1->count(), 4);
    for (int i = 0; i < 50 && !w.thumbnailsDone(); ++i) QApplication::processEvents();
    EXPECT_TRUE(w.thumbnailsDone());
    EXPECT_FALSE(w.ImageKitThumb1->item(1)->icon().isNull());
    Q_EMIT w.ImageKitThumb1->itemClicked(w.ImageKitThumb1->item(2));
    EXPECT_EQ(w.lstImageFiles->currentItem()->text(0), "portrait.png");
    w.optSizeType1->setChecked(true);
    select(w.lstPercentageSize, "50%");
    select(w.lstJPEGQuality, "80%");
    select(w.lstExtensions, "JPG");
    check(w, "photo.jpg");
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
  });
  EXPECT_EQ(QImageReader(root + "/photo.jpg").size(), QSize(800, 600));
  EXPECT_EQ(messages().last(), "> 1 <  image files resized.");
  EXPECT_TRUE(messages().first().startsWith("Save 1 selected file(s) with altered resolution now?"));
  // Written at 80, the entry's number.
  EXPECT_EQ(firstQuantizer(readFile("texts/photo.jpg")), 6);
  const QImage written(root + "/photo.jpg");
  // The quality is kept as the percentage on both of its lines, so the
  // other windows that save a JPEG take the same quality.
  EXPECT_EQ(window->settings.number(373), 80);
  EXPECT_EQ(window->settings.number(506), 80);
  EXPECT_EQ(window->settings.number(372), 2);
  EXPECT_FALSE(written.isNull());
}

QByteArray resizeTestSegment(uchar marker, const QByteArray &body) {
  QByteArray segment;
  segment.append(char(0xFF)).append(char(marker));
  segment.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xFF));
  return segment + body;
}

// A resized photo is still the same photo: its camera's block (date, place
// and the orientation that turns it upright), its captions and keywords
// and its comment come along, whether it replaces its file or is written
// beside it, in colour or in grey.
TEST_F(ImageAlterSizeTest, AResizedJpegKeepsItsCamerasBlockCaptionsAndComments) {
  // An Exif block whose one entry is the orientation 6 (turn clockwise).
  const QByteArray exif = resizeTestSegment(
      0xE1, QByteArray("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x06\0\0\0\0\0\0\0", 32));
  const QByteArray xmp = resizeTestSegment(
      0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + "<x:xmpmeta><dc:subject>Hafen</dc:subject></x:xmpmeta>");
  const QByteArray comment = resizeTestSegment(0xFE, "Quay at dawn");
  const auto photo = [&](const QString &name, const QImage &pixels) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(pixels.save(&buffer, "JPEG", 95));
    writeFile("texts/" + name, jpeg.left(2) + exif + xmp + comment + jpeg.mid(2));
    ASSERT_EQ(QImageReader(root + "/" + name).transformation(), QImageIOHandler::TransformationRotate90) << name.toStdString();
  };
  // Four flat quarters, so that a turn shows after any scaling.
  QImage quarters(1600, 1200, QImage::Format_RGB32);
  quarters.fill(Qt::white);
  QPainter paint(&quarters);
  paint.fillRect(0, 0, 800, 600, Qt::red);
  paint.fillRect(800, 0, 800, 600, Qt::green);
  paint.fillRect(0, 600, 800, 600, Qt::blue);
  paint.end();
  photo("photo.jpg", quarters);
  photo("grey.jpg", sizedPicture(400, 300).convertToFormat(QImage::Format_Grayscale8));
  openAndDrive([&](frmImageAlterSize &w) {
    w.optSizeType1->setChecked(true);
    select(w.lstPercentageSize, "50%");
    select(w.lstExtensions, "JPG");
    check(w, "photo.jpg");
    check(w, "grey.jpg");
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
  });
  ASSERT_EQ(messages().last(), "> 2 <  image files resized.");
  for (const char *name : {"photo.jpg", "grey.jpg"}) {
    const QString file = root + "/" + name;
    EXPECT_EQ(jpegExifSegment(file), exif) << name;
    EXPECT_EQ(QImageReader(file).transformation(), QImageIOHandler::TransformationRotate90) << name;
    EXPECT_EQ(jpegDescriptionSegments(file), xmp) << name;
    EXPECT_EQ(jpegCommentSegments(file), comment) << name << ": as it stood, once";
  }
  EXPECT_EQ(QImageReader(root + "/photo.jpg").size(), QSize(800, 600));
  EXPECT_EQ(QImageReader(root + "/grey.jpg").size(), QSize(200, 150));

  // A PNG keeps no orientation: its pixels are turned upright, as the
  // photo is seen.
  QImageReader seen(root + "/photo.jpg");
  seen.setAutoTransform(true);
  const QImage upright = seen.read();
  ASSERT_EQ(upright.size(), QSize(600, 800));
  openAndDrive([&](frmImageAlterSize &w) {
    w.optSizeType1->setChecked(true);
    select(w.lstPercentageSize, "50%");
    select(w.lstExtensions, "PNG");
    w.chkNoChangeOfExtension->setChecked(false);
    check(w, "photo.jpg");
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
  });
  const QImage png(root + "/photo.png");
  ASSERT_EQ(png.size(), QSize(300, 400));
  for (const QPoint at : {QPoint(30, 30), QPoint(270, 30), QPoint(30, 370), QPoint(270, 370)}) {
    const QColor want = upright.pixelColor(at * 2), got = png.pixelColor(at);
    EXPECT_LT(std::abs(want.red() - got.red()) + std::abs(want.green() - got.green()) + std::abs(want.blue() - got.blue()), 90)
        << at.x() << "," << at.y();
  }

  // A TIFF's orientation goes into no JPEG made from it either: turned.
  Magick::InitializeMagick(nullptr);
  {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(quarters.scaled(160, 120).save(&buffer, "PNG"));
    Magick::Blob blob(png.constData(), size_t(png.size()));
    Magick::Image tiff(blob);
    tiff.orientation(Magick::RightTopOrientation);
    tiff.write(QString(root + "/scan.tif").toStdString());
  }
  ASSERT_EQ(QImageReader(root + "/scan.tif").transformation(), QImageIOHandler::TransformationRotate90);
  openAndDrive([&](frmImageAlterSize &w) {
    w.optSizeType1->setChecked(true);
    select(w.lstPercentageSize, "100%");
    select(w.lstExtensions, "JPG");
    w.chkNoChangeOfExtension->setChecked(false);
    check(w, "scan.tif");
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
  });
  const QImage fromTiff(root + "/scan.jpg");
  ASSERT_EQ(fromTiff.size(), QSize(120, 160));
  EXPECT_GT(fromTiff.pixelColor(100, 20).red(), 200) << "red comes to the top right";
}

TEST_F(ImageAlterSizeTest, AnAdditionAndAnotherTypeGiveANewFileAndASecondRunSkipsIt) {
  openAndDrive([&](frmImageAlterSize &w) {
    w.txtAdditionToFileName->setText("_small");
    w.chkUseAdditionToFileName->setChecked(true);
    select(w.lstExtensions, "PNG");
    w.chkNoChangeOfExtension->setChecked(false);
    select(w.lstPercentageSize, "25%");
    check(w, "photo.jpg");
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
    check(w, "photo.jpg");  // written already: skipped
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
  });
  EXPECT_EQ(QImageReader(root + "/photo_small.png").size(), QSize(400, 300));
  EXPECT_EQ(QImageReader(root + "/photo.jpg").size(), QSize(1600, 1200)) << "the source stays";
  EXPECT_EQ(messages().last(), "> 0 <  image files resized.");
  EXPECT_EQ(window->settings.text(287), "_small");
}

TEST_F(ImageAlterSizeTest, AnotherFileOfTheOutputsNameIsReplacedOnlyWhenTheUserSaysSo) {
  // portrait.png written as JPG meets a portrait.jpg that is no copy of it.
  ASSERT_TRUE(sizedPicture(10, 10).save(root + "/portrait.jpg", "JPEG", 90));
  const QByteArray other = readFile("texts/portrait.jpg");
  openAndDrive([&](frmImageAlterSize &w) {
    w.chkNoChangeOfExtension->setChecked(false);
    select(w.lstExtensions, "JPG");
    w.optSizeType1->setChecked(true);
    select(w.lstPercentageSize, "50%");
    for (const int answer : {mb::No, mb::Cancel, mb::Yes}) {
      check(w, "portrait.png");
      prompts().queueAnswer(mb::Yes);
      prompts().queueAnswer(answer);
      w.cmdSave->click();
      if (answer != mb::Yes) {
        EXPECT_EQ(readFile("texts/portrait.jpg"), other) << answer;
      }
    }
  });
  const QStringList asked = messages().filter("Overwrite disk version of this file ?");
  ASSERT_EQ(asked.size(), 3);
  EXPECT_TRUE(asked.first().contains(root + "/portrait.jpg")) << asked.first().toStdString();
  EXPECT_EQ(QImageReader(root + "/portrait.jpg").size(), QSize(150, 300)) << "replaced after Yes";
  EXPECT_EQ(messages().last(), "> 1 <  image files resized.");
  EXPECT_TRUE(QFileInfo::exists(root + "/portrait.png")) << "the source stays";
}

TEST_F(ImageAlterSizeTest, FixedAndTypedSizesAndTheirRefusals) {
  openAndDrive([&](frmImageAlterSize &w) {
    // Typing a height keeps the reference's shape.
    w.lstImageFiles->setCurrentItem(w.lstImageFiles->findItems("photo.jpg", Qt::MatchExactly).value(0));
    select(w.lstPercentageSize, "100%");
    w.txtHeight->setText("600");
    QTest::keyClick(w.txtHeight, Qt::Key_0);
    QTest::keyClick(w.txtHeight, Qt::Key_Backspace);
    EXPECT_EQ(w.txtWidth->text(), "800");
    // Letters and 0 are refused before anything is asked or written.
    w.optSizeType3->setChecked(true);
    check(w, "portrait.png");
    w.txtWidth->setText("abc");
    w.cmdSave->click();
    w.txtWidth->setText("0");
    w.cmdSave->click();
    // "Fixed size" 800 x 600 on a portrait keeps no shape.
    w.optSizeType2->setChecked(true);
    select(w.lstImageSizes, "800 x 600");
    w.chkNoChangeOfExtension->setChecked(true);
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
  });
  ASSERT_GE(messages().size(), 3);
  EXPECT_TRUE(messages()[0].startsWith("Width and height must be whole numbers")) << messages()[0].toStdString();
  EXPECT_TRUE(messages()[1].startsWith("Width and height must be whole numbers"));
  EXPECT_EQ(QImageReader(root + "/portrait.png").size(), QSize(800, 600));
}

// The size the run writes is the one the boxes hold when it is fixed or
// typed: choosing and checking files afterwards leaves it; a picture too
// small for its share keeps a pixel a side and the run goes on; a size
// beyond the memory allowance is refused before anything is asked, read or
// written.
TEST_F(ImageAlterSizeTest, AChosenSizeStaysWhenFilesAreChosenAndSizesAreWrittenExactlyOrRefused) {
  ASSERT_TRUE(sizedPicture(3, 1).save(root + "/a_tiny.png"));
  openAndDrive([&](frmImageAlterSize &w) {
    select(w.lstPercentageSize, "100%");
    w.optSizeType2->setChecked(true);
    select(w.lstImageSizes, "800 x 600");
    // The portrait chosen and checked after the size.
    w.lstImageFiles->setCurrentItem(w.lstImageFiles->findItems("portrait.png", Qt::MatchExactly).value(0));
    check(w, "portrait.png");
    EXPECT_EQ(w.txtWidth->text(), "800");
    EXPECT_EQ(w.txtHeight->text(), "600");
    w.chkNoChangeOfExtension->setChecked(true);
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
    // A typed width keeps the shape of the file chosen last.
    w.optSizeType3->setChecked(true);
    w.lstImageFiles->setCurrentItem(w.lstImageFiles->findItems("photo.jpg", Qt::MatchExactly).value(0));
    w.txtWidth->setText("80");
    QTest::keyClick(w.txtWidth, Qt::Key_0);
    QTest::keyClick(w.txtWidth, Qt::Key_Backspace);
    EXPECT_EQ(w.txtHeight->text(), "60");
    // Far beyond the allowance: refused before the question.
    w.txtWidth->setText("60000");
    w.txtHeight->setText("60000");
    check(w, "photo.jpg");
    w.cmdSave->click();
    check(w, "photo.jpg");
    // A share with a fraction, typed or from the percentage list, is the
    // whole number nearest.
    w.CheckAll(false);
    w.lstImageFiles->setCurrentItem(w.lstImageFiles->findItems("scan.tif", Qt::MatchExactly).value(0));
    select(w.lstPercentageSize, "38%");
    EXPECT_EQ(w.txtWidth->text(), "24.32");
    check(w, "scan.tif");
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
    check(w, "photo.jpg");
    // A quarter of 3 x 1 pixels, then the photo after it.
    w.optSizeType1->setChecked(true);
    select(w.lstPercentageSize, "25%");
    check(w, "a_tiny.png");
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
  });
  EXPECT_EQ(QImageReader(root + "/portrait.png").size(), QSize(800, 600));
  EXPECT_EQ(QImageReader(root + "/a_tiny.png").size(), QSize(1, 1));
  EXPECT_EQ(QImageReader(root + "/photo.jpg").size(), QSize(400, 300));
  EXPECT_EQ(QImageReader(root + "/scan.tif").size(), QSize(24, 24));
  const QString all = messages().join("|");
  EXPECT_TRUE(all.contains("A picture of 60000 x 60000 pixels would need more than 1024 MB of memory.")) << all.toStdString();
  EXPECT_FALSE(all.contains("Fatal error")) << all.toStdString();
  EXPECT_EQ(messages().last(), "> 2 <  image files resized.");
  EXPECT_EQ(messages().filter("image files resized.").size(), 3) << all.toStdString();
  // A share beyond the allowance is refused unread, and nothing is written.
  QString error;
  bool unreadable = true, refused = false;
  EXPECT_FALSE(resizeImageFile(root + "/scan.tif", root + "/big.png", 100, QSize(65535, 65535), 80, &error, &unreadable,
                               &refused));
  EXPECT_TRUE(refused);
  EXPECT_FALSE(unreadable);
  EXPECT_FALSE(QFileInfo::exists(root + "/big.png"));
}

// A picture with see-through pixels resized into a JPEG or BMP shows them
// as its thumbnail did, over white, not black.
TEST_F(ImageAlterSizeTest, SeeThroughPixelsResizedIntoAJpegOrBmpAreWhite) {
  QImage clear(40, 20, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) clear.setPixel(x, y, qRgba(255, 0, 0, 255));
  ASSERT_TRUE(clear.save(root + "/clear.png"));
  ASSERT_TRUE(clear.save(root + "/clear2.png"));
  openAndDrive([&](frmImageAlterSize &w) {
    w.optSizeType1->setChecked(true);
    select(w.lstPercentageSize, "50%");
    w.chkNoChangeOfExtension->setChecked(false);
    select(w.lstExtensions, "JPG");
    check(w, "clear.png");
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
    select(w.lstExtensions, "BMP");
    check(w, "clear2.png");
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
  });
  for (const QString &name : {QStringLiteral("clear.jpg"), QStringLiteral("clear2.bmp")}) {
    const QImage written(root + "/" + name);
    ASSERT_EQ(written.size(), QSize(20, 10)) << name.toStdString();
    const QRgb corner = written.pixel(18, 8);
    EXPECT_GT(qRed(corner), 245) << name.toStdString() << std::hex << " " << corner;
    EXPECT_GT(qGreen(corner), 245) << name.toStdString();
    EXPECT_GT(qBlue(corner), 245) << name.toStdString();
    EXPECT_GT(qRed(written.pixel(1, 1)), 200) << name.toStdString();
    EXPECT_LT(qGreen(written.pixel(1, 1)), 60) << name.toStdString();
  }
}

// A photo whose camera turns it a quarter, written without its camera's
// block (a PNG) and so turned upright, has exactly the fixed width and
// height asked, not the two swapped.
TEST_F(ImageAlterSizeTest, AnUprightTurnedPhotoHasExactlyTheFixedSizeAsked) {
  QByteArray jpeg;
  {
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(sizedPicture(160, 120).save(&buffer, "JPEG", 95));
  }
  const QByteArray exif = resizeTestSegment(
      0xE1, QByteArray("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x06\0\0\0\0\0\0\0", 32));
  writeFile("texts/turned.jpg", jpeg.left(2) + exif + jpeg.mid(2));
  ASSERT_EQ(QImageReader(root + "/turned.jpg").transformation(), QImageIOHandler::TransformationRotate90);
  openAndDrive([&](frmImageAlterSize &w) {
    w.optSizeType2->setChecked(true);
    select(w.lstImageSizes, "800 x 600");
    select(w.lstExtensions, "PNG");
    w.chkNoChangeOfExtension->setChecked(false);
    check(w, "turned.jpg");
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
  });
  EXPECT_EQ(QImageReader(root + "/turned.png").size(), QSize(800, 600));
  EXPECT_EQ(messages().last(), "> 1 <  image files resized.");
}

TEST_F(ImageAlterSizeTest, NoChangeWritesATifAndNamesAnIconItCannotWrite) {
  openAndDrive([&](frmImageAlterSize &w) {
    w.chkNoChangeOfExtension->setChecked(true);
    select(w.lstPercentageSize, "50%");
    w.cmdSave->click();  // nothing checked
    check(w, "scan.tif");
    check(w, "icon.ico");
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
    // Answered No: nothing, and the count says 0.
    check(w, "photo.jpg");
    prompts().queueAnswer(mb::No);
    w.cmdSave->click();
  });
  ASSERT_GE(messages().size(), 4);
  EXPECT_EQ(messages()[0], "No files selected to be saved!");
  EXPECT_TRUE(messages()[2].contains("icon.ico")) << messages()[2].toStdString();
  EXPECT_EQ(messages()[3], "> 1 <  image files resized.");
  EXPECT_EQ(QImageReader(root + "/scan.tif").size(), QSize(32, 32));
  EXPECT_EQ(QImageReader(root + "/icon.ico").size(), QSize(32, 32)) << "left as it was";
  EXPECT_EQ(messages().last(), "> 0 <  image files resized.");
}

TEST_F(ImageAlterSizeTest, ABrokenPictureIsPassedOverAndAFileOfSeveralPicturesIsNotWrittenOverItself) {
  // Two frames of 4 x 4 pixels: written over itself it would keep one.
  const QByteArray gif = QByteArray::fromHex(
      "47494638396104000400f00000ff000000000021f904000000000021ff0b4e45545343415045322e3003010000002c00000000040004000002"
      "04848f09050021f90400000000002c0000000004000400800000ff0000000204848f0905003b");
  writeFile("texts/moving.gif", gif);
  writeFile("texts/broken.jpg", "no picture at all");
  const QByteArray photo = readFile("texts/photo.jpg");
  const QByteArray cut = photo.left(photo.size() / 2);
  writeFile("texts/cut.jpg", cut);
  // A BMP cut off reads too, its missing rows made up.
  QImage square(40, 40, QImage::Format_RGB32);
  square.fill(Qt::red);
  QByteArray bmp;
  QBuffer buffer(&bmp);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && square.save(&buffer, "BMP"));
  const QByteArray cutBmp = bmp.left(bmp.size() * 2 / 3);
  writeFile("texts/cut.bmp", cutBmp);
  openAndDrive([&](frmImageAlterSize &w) {
    w.chkNoChangeOfExtension->setChecked(true);
    w.optSizeType1->setChecked(true);
    select(w.lstPercentageSize, "50%");
    w.CheckAll(true);
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
  });
  EXPECT_EQ(readFile("texts/moving.gif"), gif);
  EXPECT_EQ(readFile("texts/broken.jpg"), "no picture at all");
  EXPECT_EQ(readFile("texts/cut.jpg"), cut) << "a JPEG cut off is not written over itself";
  EXPECT_EQ(readFile("texts/cut.bmp"), cutBmp) << "nor is a BMP";
  // The run went on past the broken picture to the files after it.
  EXPECT_EQ(QImageReader(root + "/photo.jpg").size(), QSize(800, 600));
  EXPECT_EQ(QImageReader(root + "/scan.tif").size(), QSize(32, 32));
  EXPECT_EQ(messages().last(), "> 3 <  image files resized.");
  const QString all = messages().join("|");
  EXPECT_FALSE(all.contains("Fatal error")) << all.toStdString();
  EXPECT_TRUE(all.contains("more than one picture")) << all.toStdString();
  EXPECT_TRUE(all.contains("These pictures cannot be read; they were passed over:\r\n\r\nbroken.jpg")) << all.toStdString();
  EXPECT_TRUE(all.contains("cut.jpg  (its picture data ends before its end)")) << all.toStdString();
  EXPECT_TRUE(all.contains("cut.bmp  (its picture data ends before its end)")) << all.toStdString();
}

TEST_F(ImageAlterSizeTest, ACopyOfAFileOfSeveralPicturesUnderAnotherNameIsWritten) {
  const QByteArray gif = QByteArray::fromHex(
      "47494638396104000400f00000ff000000000021f904000000000021ff0b4e45545343415045322e3003010000002c00000000040004000002"
      "04848f09050021f90400000000002c0000000004000400800000ff0000000204848f0905003b");
  writeFile("texts/moving.gif", gif);
  openAndDrive([&](frmImageAlterSize &w) {
    w.chkNoChangeOfExtension->setChecked(false);
    select(w.lstExtensions, "PNG");
    w.optSizeType1->setChecked(true);
    select(w.lstPercentageSize, "200%");
    check(w, "moving.gif");
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
  });
  EXPECT_EQ(readFile("texts/moving.gif"), gif);
  EXPECT_EQ(QImageReader(root + "/moving.png").size(), QSize(8, 8));
  EXPECT_EQ(messages().last(), "> 1 <  image files resized.");
}

// An output folder that is a link to the pictures' own folder: each output
// is its source, so a file of several pictures is not written over itself
// there either.
TEST_F(ImageAlterSizeTest, AnOutputFolderLinkedToTheSourceFolderWritesNoFileOfSeveralPicturesOverItself) {
  const QByteArray gif = QByteArray::fromHex(
      "47494638396104000400f00000ff000000000021f904000000000021ff0b4e45545343415045322e3003010000002c00000000040004000002"
      "04848f09050021f90400000000002c0000000004000400800000ff0000000204848f0905003b");
  writeFile("texts/moving.gif", gif);
  const QString linked = path("linked");
  ASSERT_TRUE(QFile::link(root, linked));
  openAndDrive([&](frmImageAlterSize &w) {
    w.setOutputFolder(linked);
    w.chkNoChangeOfExtension->setChecked(true);
    w.optSizeType1->setChecked(true);
    select(w.lstPercentageSize, "50%");
    check(w, "moving.gif");
    check(w, "photo.jpg");
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
  });
  EXPECT_EQ(readFile("texts/moving.gif"), gif);
  EXPECT_EQ(QImageReader(root + "/photo.jpg").size(), QSize(800, 600)) << "replaced through the link, as in its folder";
  const QString all = messages().join("|");
  EXPECT_TRUE(all.contains("more than one picture")) << all.toStdString();
  EXPECT_FALSE(all.contains("Overwrite disk version")) << "the source is no other file to ask about";
  EXPECT_EQ(messages().last(), "> 1 <  image files resized.");
}

TEST_F(ImageAlterSizeTest, AFolderThatCannotBeWrittenEndsTheRunWithTheFatalErrorBox) {
  const QByteArray photo = readFile("texts/photo.jpg");
  openAndDrive([&](frmImageAlterSize &w) {
    // The output folder lies under a regular file: nothing can be written.
    w.setOutputFolder(root + "/portrait.png/out");
    w.optSizeType1->setChecked(true);
    select(w.lstPercentageSize, "50%");
    check(w, "photo.jpg");
    check(w, "scan.tif");
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
    // Still checked and not marked: a later run takes them again.
    EXPECT_NE(w.lstImageFiles->topLevelItem(1)->text(1), "---");
  });
  ASSERT_GE(messages().size(), 3);
  EXPECT_TRUE(messages()[1].startsWith("Fatal error saving this file: \r\n\r\nphoto.jpg\r\n\r\n")) << messages()[1].toStdString();
  EXPECT_TRUE(messages()[1].endsWith("Operation will be aborted.\r\n"));
  EXPECT_EQ(messages()[2], "> 0 <  image files resized.") << "the run ended at its first file";
  EXPECT_EQ(readFile("texts/photo.jpg"), photo);
}

TEST_F(ImageAlterSizeTest, AGreyPictureIsWrittenAsAGreyJpegAndAColourOneInColour) {
  ASSERT_TRUE(sizedPicture(200, 100).convertToFormat(QImage::Format_Grayscale8).save(root + "/grey.png"));
  openAndDrive([&](frmImageAlterSize &w) {
    w.chkNoChangeOfExtension->setChecked(false);
    select(w.lstExtensions, "JPG");
    w.optSizeType1->setChecked(true);
    select(w.lstPercentageSize, "50%");
    check(w, "grey.png");
    check(w, "portrait.png");
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
  });
  EXPECT_EQ(messages().last(), "> 2 <  image files resized.");
  EXPECT_EQ(QImageReader(root + "/grey.jpg").imageFormat(), QImage::Format_Grayscale8);
  EXPECT_EQ(QImageReader(root + "/grey.jpg").size(), QSize(100, 50));
  EXPECT_EQ(QImageReader(root + "/portrait.jpg").imageFormat(), QImage::Format_RGB32);
}

TEST_F(ImageAlterSizeTest, EscStopsTheRunBeforeTheNextFile) {
  openAndDrive([&](frmImageAlterSize &w) {
    w.CheckAll(true);
    select(w.lstPercentageSize, "50%");
    // Esc waiting in the queue reaches the window at the run's first look.
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
  });
  EXPECT_TRUE(messages().contains("Stopped by the user.")) << messages().join("|").toStdString();
  EXPECT_EQ(messages().last(), "> 0 <  image files resized.");
  EXPECT_EQ(QImageReader(root + "/photo.jpg").size(), QSize(1600, 1200));
}

// Closing the window while a run lets events through ends the run before
// its next file, as Esc does.
TEST_F(ImageAlterSizeTest, ClosingTheWindowDuringARunStopsItBeforeTheNextFile) {
  openAndDrive([&](frmImageAlterSize &w) {
    w.CheckAll(true);
    select(w.lstPercentageSize, "50%");
    QTimer::singleShot(0, &w, [&w] { w.cmdCancel->click(); });
    prompts().queueAnswer(mb::Yes);
    w.cmdSave->click();
  });
  EXPECT_TRUE(messages().contains("Stopped by the user.")) << messages().join("|").toStdString();
  EXPECT_EQ(messages().last(), "> 0 <  image files resized.");
  EXPECT_EQ(QImageReader(root + "/photo.jpg").size(), QSize(1600, 1200));
  EXPECT_EQ(QImageReader(root + "/portrait.png").size(), QSize(300, 600));
}

TEST_F(ImageAlterSizeTest, TheMenuChecksViewsAndClosesAndCtrlUMakesTheAdditionANameAndTheWindowShowsWhole) {
  QStringList viewed;
  QStringList problems, small;
  start({root});
  installPreviewCommands(*window);
  frmImageAlterSize::setRunner([&](frmImageAlterSize &w) {
    w.show();
    QApplication::processEvents();
    problems = test::controlProblems(&w);
    small = test::layoutProblemsAt(&w, test::kSmallScreenWindow);
    test::runCaptionedCommand(&w, "Select all");
    int checked = 0;
    for (int i = 0; i < w.lstImageFiles->topLevelItemCount(); ++i)
      checked += w.lstImageFiles->topLevelItem(i)->checkState(0) == Qt::Checked;
    EXPECT_EQ(checked, 4);
    test::runCaptionedCommand(&w, "Deselect all");
    for (int i = 0; i < w.lstImageFiles->topLevelItemCount(); ++i)
      EXPECT_EQ(w.lstImageFiles->topLevelItem(i)->checkState(0), Qt::Unchecked);
    w.txtAdditionToFileName->setText(" small copy of ");
    QTest::keyClick(w.txtAdditionToFileName, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(w.txtAdditionToFileName->text(), "small_copy_of");
    w.txtAdditionToFileName->setText("small copy of");
    QTest::keyClick(w.txtAdditionToFileName, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.txtAdditionToFileName->text(), "Small_Copy_of");
    // "&View selected image" with the outside program asked for: the
    // program named in line 833 is missing, and says so.
    window->settings.set(146, 1);
    window->settings.set(833, QString(root + "/no-such-editor"));
    w.lstImageFiles->setCurrentItem(w.lstImageFiles->topLevelItem(1));
    test::runCaptionedCommand(&w, "&View selected image");
    test::runCaptionedCommand(&w, "E&xit");
    EXPECT_FALSE(w.isVisible());
  });
  for (QAction *a : window->findChildren<QAction *>())
    if (a->text() == "Alter si&ze of image files") a->trigger();
  // The four choice lists hold entries of a few characters ("JPG", "20%",
  // "1280 x 1024"): narrow on purpose, and read whole.
  for (QStringList *list : {&problems, &small})
    list->removeIf([](const QString &line) { return line.contains(" is a pane too small to read "); });
  EXPECT_EQ(problems, QStringList());
  EXPECT_EQ(small, QStringList());
  EXPECT_EQ(window->settings.text(287), "Small_Copy_of");
  ASSERT_FALSE(messages().isEmpty());
  EXPECT_TRUE(messages().last().contains("no-such-editor")) << messages().last().toStdString();
}

TEST(ImageResizeNames, OutputNamesSizesAndTheOtherSide) {
  EXPECT_EQ(resizeOutputName("photo.jpg", "_small", true, true, "PNG"), "photo_small.jpg");
  EXPECT_EQ(resizeOutputName("photo.jpg", "_small", true, false, "PNG"), "photo_small.png");
  EXPECT_EQ(resizeOutputName("photo.jpg", "   ", true, false, "JPG"), "photo.jpg");
  EXPECT_EQ(resizeOutputName("photo.jpg", "_x", false, false, "GIF"), "photo.gif");
  EXPECT_EQ(resizeOutputName("noending", "_x", true, false, "BMP"), "noending_x.bmp");
  // An addition that would name a folder leaves the name part only.
  EXPECT_EQ(resizeOutputName("photo.jpg", "/../../etc/x", true, true, "JPG"), "x.jpg");
  EXPECT_EQ(resizeOutputName("photo.jpg", "/sub/y", true, false, "PNG"), "y.png");
  EXPECT_EQ(percentSize({1600, 1200}, 38), QSize(608, 456));
  EXPECT_EQ(percentSize({3, 3}, 50), QSize(2, 2));
  EXPECT_EQ(percentSize({3, 1}, 25), QSize(1, 1));
  EXPECT_EQ(percentSize({1, 1}, 200), QSize(2, 2));
  EXPECT_EQ(otherSide(600, {1600, 1200}, true), 800);
  EXPECT_EQ(otherSide(800, {1600, 1200}, false), 600);
  EXPECT_EQ(otherSide(600, {1200, 1600}, false), 800);
  EXPECT_EQ(otherSide(600, {0, 0}, true), 0);
  EXPECT_EQ(frmImageAlterSize::captionFor({1200, 800}), "Screen Height 800,  Screen Width 1200   (pixels)");
  QString error;
  EXPECT_FALSE(resizeImageFile("/nonexistent.jpg", "/tmp/x.jpg", 50, {}, 80, &error));
  EXPECT_FALSE(error.isEmpty());
  // A header that promises 100,000 x 100,000 pixels is refused unread.
  QTemporaryDir dir;
  QByteArray png;
  {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    sizedPicture(1, 1).save(&buffer, "PNG");
  }
  png.replace(16, 8, QByteArray::fromHex("000186a0000186a0"));
  QFile f(dir.filePath("huge.png"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(png);
  f.close();
  error.clear();
  EXPECT_FALSE(resizeImageFile(dir.filePath("huge.png"), dir.filePath("out.png"), 50, {}, 80, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("out.png")));
}

}  // namespace
}  // namespace vh::shelver
