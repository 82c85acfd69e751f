// The image window as the program opens it: Enter on a picture in the
// main list (the dispatcher, with "Always use external graphics program"
// off) shows it with its place in the folder; the window steps, fits,
// zooms, turns and writes the file whole, and refuses what it cannot show.

#include <QApplication>
#include <QClipboard>
#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QListWidget>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

#include <Magick++.h>

#include "common/core/brief_help.h"
#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/documents/image_file.h"
#include "common/platform/widgets/image_view.h"
#include "common/testing/layout_check.h"

#include "file_manager/core/picker_form.h"
#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/main_window/work_lists_commands.h"
#include "file_manager/previews/file_preview.h"
#include "file_manager/previews/image_processor.h"
#include "file_manager/previews/image_windows.h"

namespace vh::shelver {
namespace {

// A menu entry of the window, by its caption, as the user chooses it.
void chooseMenuEntry(QWidget *w, const QString &text) {
  for (QAction *a : w->findChildren<QAction *>())
    if (a->text() == text) return a->trigger();
  ADD_FAILURE() << "no menu entry " << text.toStdString();
}

class ImageProcessorTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    QDir().mkpath(root);
    for (const char *n : {"b.png", "a.jpg", "C.bmp"}) {
      QImage image(40, 20, QImage::Format_RGB32);
      image.fill(QColor(100, 150, 200));
      image.setPixel(0, 0, qRgb(255, 0, 0));
      ASSERT_TRUE(image.save(root + "/" + n)) << n;
    }
    QImage big(3000, 2000, QImage::Format_RGB32);
    big.fill(Qt::gray);
    ASSERT_TRUE(big.save(root + "/big.png"));
    writeFile("texts/broken.png", "not a picture");
    writeFile("texts/notes.txt", "text");
  }
  void TearDown() override {
    if (frmImageProcessor *w = frmImageProcessor::current()) delete w;
    ShelverFixture::TearDown();
  }
  frmImageProcessor *openFromList(const QString &name) {
    window->selectNames({name});
    QTest::keyClick(window->dirListView, Qt::Key_Return);
    QApplication::processEvents();
    return frmImageProcessor::current();
  }
};

TEST_F(ImageProcessorTest, EnterOnAPictureOpensItWithItsPlaceAndTheWindowSteps) {
  start({root});
  installPreviewCommands(*window);
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(started.isEmpty()) << "not the external viewer";
  EXPECT_EQ(w->list().names, (QStringList{"a.jpg", "b.png", "big.png", "broken.png", "C.bmp"}));
  EXPECT_EQ(w->windowTitle(), root + "/b.png     [ 2 of 5 ]");
  EXPECT_EQ(w->lstJPEGQuality->currentText(), "90%");
  // A small picture is shown at its own size.
  EXPECT_EQ(w->ImageViewer1->mode(), ImageView::Normal);
  QTest::keyClick(w->ImageViewer1, Qt::Key_Home);
  EXPECT_EQ(w->windowTitle(), root + "/a.jpg     [ 1 of 5 ]");
  QTest::keyClick(w->ImageViewer1, Qt::Key_Up);  // at the first: nothing
  EXPECT_EQ(w->currentFile(), root + "/a.jpg");
  QTest::keyClick(w->ImageViewer1, Qt::Key_PageDown);
  QTest::keyClick(w->ImageViewer1, Qt::Key_Right, Qt::ShiftModifier);  // Shift alone: the next picture
  EXPECT_EQ(w->currentFile(), root + "/big.png");
  // Larger than the room: fitted even in the natural layout.
  EXPECT_EQ(w->ImageViewer1->mode(), ImageView::Zoomed);
  EXPECT_LT(w->ImageViewer1->scaleX(), 1.0);
  // A broken picture is refused; the one shown stays.
  prompts().messages.clear();
  QTest::keyClick(w->ImageViewer1, Qt::Key_Right);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This picture cannot be shown:"));
  EXPECT_TRUE(w->ImageViewer1->hasImage());
  QTest::keyClick(w->ImageViewer1, Qt::Key_End);
  EXPECT_EQ(w->currentFile(), root + "/C.bmp");
  QTest::keyClick(w->ImageViewer1, Qt::Key_Down);  // at the last: nothing
  EXPECT_EQ(w->windowTitle(), root + "/C.bmp     [ 5 of 5 ]");
  // Ctrl with the right button pops up the options menu; its entry 3 is
  // "&First image".
  prompts().messages.clear();
  QStringList entries;
  frmImageClickOptions::setRunner([&](frmImageClickOptions &m) {
    for (QAction *a : m.actions())
      if (!a->isSeparator()) entries << a->text();
    m.actions().at(2)->trigger();
  });
  QTest::mouseClick(w->ImageViewer1->viewport(), Qt::RightButton, Qt::ControlModifier);
  frmImageClickOptions::setRunner({});
  EXPECT_EQ(entries.size(), 16);
  EXPECT_EQ(entries.value(15), "Goto desktop");
  EXPECT_EQ(w->windowTitle(), root + "/a.jpg     [ 1 of 5 ]");
  QTest::keyClick(w->ImageViewer1, Qt::Key_End);
  // The step buttons take the paging keys, Backspace and F10 as the
  // picture does.
  QTest::keyClick(w->cmdPrevious, Qt::Key_Home);
  EXPECT_EQ(w->windowTitle(), root + "/a.jpg     [ 1 of 5 ]");
  QTest::keyClick(w->cmdNext, Qt::Key_PageDown);
  EXPECT_EQ(w->windowTitle(), root + "/b.png     [ 2 of 5 ]");
  for (QPushButton *b : {w->cmdNext, w->cmdPrevious}) {
    bool asked = false;
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) { asked = true; });
    QTest::keyClick(b, Qt::Key_F10);
    frmGetFileFromTree::setRunner({});
    EXPECT_TRUE(asked) << "F10 on " << b->objectName().toStdString() << " asks for a name to save as";
  }
  QTest::keyClick(w->ImageViewer1, Qt::Key_End);
  EXPECT_EQ(test::layoutProblemsAt(w, test::kSmallScreenWindow), QStringList());
  // A second picture opened meanwhile goes to the same window.
  EXPECT_EQ(openFromList("a.jpg"), w);
  EXPECT_EQ(w->currentFile(), root + "/a.jpg");
}

// A name chosen without an ending is written as a JPEG: the file of that
// name with .jpg, which the picker did not ask about, is never replaced
// without its own question.
// Ctrl+H in the image window opens the program's brief help with its own
// list, not the not-available text.
TEST_F(ImageProcessorTest, CtrlHOpensTheBriefHelpWithTheProgramsList) {
  start({root});
  installPreviewCommands(*window);
  frmImageProcessor *w = openFromList("a.jpg");
  ASSERT_NE(w, nullptr);
  QStringList shown;
  frmBriefHelp::setRunner([&](frmBriefHelp &b) {
    for (int i = 0; i < b.List1->count(); ++i) shown << b.List1->item(i)->text();
    b.Exit();
  });
  prompts().messages.clear();
  QTest::keyClick(w, Qt::Key_H, Qt::ControlModifier);
  QApplication::processEvents();
  frmBriefHelp::setRunner({});
  EXPECT_EQ(shown, shelverBriefHelpEntries());
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  EXPECT_EQ(Host::current().DialogResult, 0);
  EXPECT_EQ(frmImageProcessor::current(), w);
}

TEST_F(ImageProcessorTest, SaveAsNeverReplacesTheJpegOfANameWithoutAnEndingUnasked) {
  start({root});
  installPreviewCommands(*window);
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  const QString target = path("photo");
  writeFile("photo.jpg", "the old picture");
  frmGetFileFromTree::setRunner([target](frmGetFileFromTree &) {
    Host::current().setValue(shelverPickerForm().pathValue, target);
    Host::current().DialogResult = 1;
  });
  prompts().messages.clear();
  prompts().queueAnswer(mb::No);  // do not overwrite
  w->cmdSaveAs->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This file already exists. Overwrite it?\r\n\r\n" + target + ".jpg");
  EXPECT_EQ(readFile("photo.jpg"), "the old picture");
  prompts().queueAnswer(mb::Yes);
  w->cmdSaveAs->click();
  EXPECT_FALSE(QImage(target + ".jpg").isNull());
  frmGetFileFromTree::setRunner({});
}

TEST_F(ImageProcessorTest, FitsZoomsAndAlwaysFitFitsEveryPicture) {
  start({root});
  installPreviewCommands(*window);
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  w->btnFitToWidth->click();
  EXPECT_EQ(w->ImageViewer1->mode(), ImageView::FitWidth);
  w->btnFitToHeight->click();
  EXPECT_EQ(w->ImageViewer1->mode(), ImageView::FitHeight);
  QTest::keyClick(w->ImageViewer1, Qt::Key_Space);
  EXPECT_EQ(w->ImageViewer1->mode(), ImageView::Normal);
  const double before = w->ImageViewer1->scaleX();
  w->cmdZoomIn->click();
  EXPECT_NEAR(w->ImageViewer1->scaleX(), before * 1.05, 1e-9);
  // The slider: up one zooms in, 72 does nothing.
  const double s = w->ImageViewer1->scaleX();
  w->ZoomSlider->setValue(40);
  EXPECT_GT(w->ImageViewer1->scaleX(), s);
  const double at40 = w->ImageViewer1->scaleX();
  w->ZoomSlider->setValue(72);
  EXPECT_EQ(w->ImageViewer1->scaleX(), at40);
  // "Always fit to window" on: every picture, one after the other, fitted.
  prompts().queueAnswer(mb::Yes);
  w->cmdAlwaysFitToWindow->click();
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Always fit image to window?"));
  EXPECT_TRUE(prompts().messages.last().text.endsWith("Current value: NO"));
  EXPECT_EQ(window->settings.number(646), 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w->layout(), frmImageProcessor::Layout::Fitted) << i;
    w->cmdNext->click();
  }
  // "Set b&utton colour" colours the buttons where the settings let it,
  // and frame mode 3 takes that colour.
  window->settings.set(500, 0);
  window->settings.set(705, 1);
  window->settings.set(706, 0);
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(0, 0, 255)); });
  for (QAction *a : w->findChildren<QAction *>())
    if (a->text() == "Set b&utton colour") a->trigger();
  setColourDialog(nullptr);
  EXPECT_EQ(window->settings.number(501), 0xFF0000);
  EXPECT_TRUE(w->cmdNext->styleSheet().contains("#0000ff")) << w->cmdNext->styleSheet().toStdString();
  // The frame colour cycles 0 to 3 and is kept.
  for (int i = 1; i <= 4; ++i) {
    w->cmdBackColor->click();
    EXPECT_EQ(w->frameColourMode(), i % 4);
  }
}

TEST_F(ImageProcessorTest, TheTurnButtonsWriteTheFileWholeAndBrightenIsUndone) {
  start({root});
  installPreviewCommands(*window);
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  w->cmdRotateRight->click();
  const QImage turned(root + "/b.png");
  EXPECT_EQ(turned.size(), QSize(20, 40));
  EXPECT_EQ(turned.pixel(19, 0), qRgb(255, 0, 0)) << "the top-left pixel goes top-right";
  QTest::keyClick(w->ImageViewer1, Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(QImage(root + "/b.png").size(), QSize(40, 20));

  const QRgb original = w->ImageViewer1->picture().pixel(5, 5);
  w->cmdBrighten->click();
  EXPECT_EQ(qBlue(w->ImageViewer1->picture().pixel(5, 5)), qBlue(original) + 8);
  w->ChangeGamma(1.1);
  EXPECT_LT(qBlue(w->ImageViewer1->picture().pixel(5, 5)), qBlue(original) + 8);
  w->UndoLastChange();
  EXPECT_EQ(qBlue(w->ImageViewer1->picture().pixel(5, 5)), qBlue(original) + 8);
  // Nothing but the turn buttons wrote the file.
  EXPECT_EQ(QImage(root + "/b.png").pixel(5, 5), original);
}

// A picture of 16 bits a colour brightened, darkened or given another
// gamma and saved over its file keeps its 16 bits, colour and grey.
TEST_F(ImageProcessorTest, BrightenAndGammaKeepSixteenBitsAColourWhenSavedOverTheFile) {
  QImage deep(30, 20, QImage::Format_RGBA64);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) deep.setPixelColor(x, y, QColor::fromRgba64(1000 + x, 20000, 40000 + y, 65535));
  ASSERT_TRUE(deep.save(root + "/deep.png"));
  QImage grey(30, 20, QImage::Format_Grayscale16);
  for (int y = 0; y < 20; ++y) {
    auto *line = reinterpret_cast<quint16 *>(grey.scanLine(y));
    for (int x = 0; x < 30; ++x) line[x] = quint16(3001 + x * 7);
  }
  ASSERT_TRUE(grey.save(root + "/grey16.png"));
  start({root});
  installPreviewCommands(*window);
  frmImageProcessor *w = openFromList("deep.png");
  ASSERT_NE(w, nullptr);
  w->cmdBrighten->click();
  chooseMenuEntry(w, "Increase ga&mma value");
  chooseMenuEntry(w, "Save");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  const QImage written(root + "/deep.png");
  EXPECT_EQ(written.depth(), 64);
  // 1000 + 8 x 257 through the gamma curve, neither on 257's steps.
  const int expected = int(std::lround(65535.0 * std::pow((1000 + 3 + 8 * 257) / 65535.0, 0.9)));
  EXPECT_NEAR(written.pixelColor(3, 0).rgba64().red(), expected, 1);
  EXPECT_NE(written.pixelColor(3, 0).rgba64().red() % 257, 0);
  w->ShowNextImage();
  ASSERT_EQ(w->currentFile(), root + "/grey16.png");
  w->cmdDarken->click();
  chooseMenuEntry(w, "Decrease gamma &value");
  chooseMenuEntry(w, "Save");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  const QImage greyWritten(root + "/grey16.png");
  EXPECT_EQ(greyWritten.format(), QImage::Format_Grayscale16);
  const int greyExpected = int(std::lround(65535.0 * std::pow((3001 + 7 - 8 * 257) / 65535.0, 1.1)));
  EXPECT_NEAR(reinterpret_cast<const quint16 *>(greyWritten.constScanLine(0))[1], greyExpected, 4);
}

TEST_F(ImageProcessorTest, ATurnedJpegIsWrittenAtTheQualityOfTheBox) {
  // A picture with detail, so that the quality shows in the bytes.
  QImage noisy(64, 48, QImage::Format_RGB32);
  for (int y = 0; y < noisy.height(); ++y)
    for (int x = 0; x < noisy.width(); ++x) noisy.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
  ASSERT_TRUE(noisy.save(root + "/a.jpg", "JPEG", 100));
  start({root});
  installPreviewCommands(*window);
  frmImageProcessor *w = openFromList("a.jpg");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->lstJPEGQuality->currentText(), "90%");
  for (const int index : {0, 9}) {
    w->lstJPEGQuality->setCurrentIndex(index);
    w->cmdRotateRight->click();
    ASSERT_TRUE(saveJpegWhole(w->ImageViewer1->picture(), path("reference.jpg"), (index + 1) * 10));
    EXPECT_EQ(readFile("texts/a.jpg"), readFile("reference.jpg")) << "written at " << (index + 1) * 10 << "%";
  }
}

TEST_F(ImageProcessorTest, AFileOfSeveralPicturesIsNeverWrittenBackByATurn) {
  // Two frames of 4 x 4 pixels (red, then blue): turning the one shown and
  // writing it would drop the other.
  const QByteArray gif = QByteArray::fromHex(
      "47494638396104000400f00000ff000000000021f904000000000021ff0b4e45545343415045322e3003010000002c00000000040004000002"
      "04848f09050021f90400000000002c0000000004000400800000ff0000000204848f0905003b");
  const QString file = writeFile("texts/moving.gif", gif);
  ASSERT_EQ(picturesInFile(file), 2);
  start({root});
  frmImageProcessor *w = frmImageProcessor::showModeless(*window, file, false);
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  w->cmdRotateRight->click();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages().first().contains("more than one picture")) << messages().first().toStdString();
  EXPECT_EQ(readFile("texts/moving.gif"), gif) << "the file is as it was";
}

TEST_F(ImageProcessorTest, ATurnAfterAStepToAPictureThatCannotBeShownWritesNoFile) {
  start({root});
  installPreviewCommands(*window);
  frmImageProcessor *w = openFromList("C.bmp");
  ASSERT_NE(w, nullptr);
  const QByteArray shown = readFile("texts/C.bmp");
  const QByteArray broken = readFile("texts/broken.png");
  QTest::keyClick(w->ImageViewer1, Qt::Key_PageUp);  // to broken.png, which is refused
  ASSERT_EQ(w->currentFile(), root + "/broken.png");
  ASSERT_TRUE(w->ImageViewer1->hasImage()) << "the previous picture stays in view";
  prompts().messages.clear();
  QTest::keyClick(w->ImageViewer1, Qt::Key_Right, Qt::ControlModifier);
  QTest::keyClick(w->ImageViewer1, Qt::Key_Left, Qt::AltModifier);
  w->cmdRotateRight->click();
  w->cmdRotateLeft->click();
  EXPECT_EQ(readFile("texts/broken.png"), broken) << "the file named in the caption is as it was";
  EXPECT_EQ(readFile("texts/C.bmp"), shown) << "the picture in view is as it was";
  EXPECT_EQ(prompts().messages.size(), 4);
  for (const auto &message : prompts().messages)
    EXPECT_TRUE(message.text.startsWith("This picture cannot be shown:")) << message.text.toStdString();
}

TEST_F(ImageProcessorTest, SaveAfterAStepToAPictureThatCannotBeShownWritesNoFile) {
  start({root});
  installPreviewCommands(*window);
  frmImageProcessor *w = openFromList("C.bmp");
  ASSERT_NE(w, nullptr);
  const QByteArray broken = readFile("texts/broken.png");
  QTest::keyClick(w->ImageViewer1, Qt::Key_PageUp);  // to broken.png, which is refused
  ASSERT_EQ(w->currentFile(), root + "/broken.png");
  prompts().messages.clear();
  QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
  w->cmdSave->click();
  w->RunClickOption(5);  // "Save &image"
  EXPECT_EQ(readFile("texts/broken.png"), broken) << "the file named in the caption is as it was";
  ASSERT_EQ(prompts().messages.size(), 3);
  for (const auto &message : prompts().messages)
    EXPECT_TRUE(message.text.startsWith("This picture cannot be shown:")) << message.text.toStdString();
  // Back on a picture that is shown, Save writes it again.
  QTest::keyClick(w->ImageViewer1, Qt::Key_PageDown);
  ASSERT_EQ(w->currentFile(), root + "/C.bmp");
  prompts().messages.clear();
  EXPECT_TRUE(w->Save());
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(ImageProcessorTest, AJpegCutOffBeforeItsEndIsNeverWrittenBack) {
  QImage image(400, 300, QImage::Format_RGB32);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) image.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
  ASSERT_TRUE(image.save(root + "/whole.jpg", "JPEG", 90));
  const QByteArray whole = readFile("texts/whole.jpg");
  const QString cut = writeFile("texts/cut.jpg", whole.left(whole.size() * 6 / 10));
  const QString trailed = writeFile("texts/trailed.jpg", whole + "camera's own data after the end");
  EXPECT_TRUE(jpegEndsEarly(cut));
  EXPECT_FALSE(jpegEndsEarly(root + "/whole.jpg"));
  EXPECT_FALSE(jpegEndsEarly(trailed));
  EXPECT_FALSE(jpegEndsEarly(root + "/b.png"));
  start({root});
  frmImageProcessor *w = frmImageProcessor::showModeless(*window, cut, false);
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  ASSERT_TRUE(w->ImageViewer1->hasImage()) << "what there is of it is shown";
  w->cmdRotateRight->click();
  QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(readFile("texts/cut.jpg"), whole.left(whole.size() * 6 / 10)) << "the file is as it was";
  ASSERT_EQ(messages().size(), 2);
  for (const QString &m : messages()) EXPECT_TRUE(m.contains("ends before its end")) << m.toStdString();
}

TEST_F(ImageProcessorTest, ATurnedOrSavedGifKeepsItsSeeThroughBackground) {
  // 4 x 2 pixels: the left two columns see-through, the right two red.
  const QByteArray gif = QByteArray::fromHex(
      "47494638396104000200f00000ff000000000021f90401000001002c00000000040002000002044c008605003b");
  writeFile("texts/clear.gif", gif);
  ASSERT_EQ(QImage(root + "/clear.gif").pixelColor(0, 0).alpha(), 0);
  start({root});
  installPreviewCommands(*window);
  frmImageProcessor *w = openFromList("clear.gif");
  ASSERT_NE(w, nullptr);
  w->cmdRotateRight->click();
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  QImage turned(root + "/clear.gif");
  ASSERT_EQ(turned.size(), QSize(2, 4));
  // Clockwise, the left columns become the top rows.
  for (const int x : {0, 1}) {
    EXPECT_EQ(turned.pixelColor(x, 0).alpha(), 0) << x;
    EXPECT_EQ(turned.pixelColor(x, 1).alpha(), 0) << x;
    EXPECT_EQ(turned.pixel(x, 3), qRgb(255, 0, 0)) << x;
  }
  QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
  const QImage saved(root + "/clear.gif");
  EXPECT_EQ(saved.pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(saved.pixel(1, 2), qRgb(255, 0, 0));
}

// An Exif block as a camera writes it: the maker's name, then the
// orientation (6: the pixels are to be turned clockwise to be seen upright).
QByteArray cameraExif(bool bigEndian, int orientation) {
  QByteArray tiff;
  auto put = [&](quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) tiff.append(char((value >> (8 * (bigEndian ? bytes - 1 - i : i))) & 0xFF));
  };
  tiff.append(bigEndian ? "MM" : "II");
  put(42, 2);
  put(8, 4);
  put(2, 2);                      // two entries
  put(0x010F, 2), put(2, 2), put(4, 4), tiff.append("Cam", 4);  // Make: ASCII, in the entry
  put(0x0112, 2), put(3, 2), put(1, 4), put(orientation, 2), put(0, 2);
  put(0, 4);                      // no second directory
  const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
  QByteArray segment("\xFF\xE1", 2);
  segment.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xFF));
  return segment + body;
}

QByteArray withCameraExif(const QByteArray &jpeg, const QByteArray &exif) {
  // Straight after the start marker, as a camera writes it.
  return jpeg.left(2) + exif + jpeg.mid(2);
}

TEST(ImageProcessorFiles, ExifOrientationIsSetUprightInEitherByteOrder) {
  for (const bool bigEndian : {false, true}) {
    const QByteArray upright = exifUpright(cameraExif(bigEndian, 6));
    EXPECT_EQ(upright, cameraExif(bigEndian, 1)) << (bigEndian ? "MM" : "II");
  }
  // What is no Exif block, or is cut short, comes back as it was.
  for (const QByteArray &odd : {QByteArray(), QByteArray("\xFF\xE1\x00\x08Exif\0\0", 10), cameraExif(false, 6).left(24)})
    EXPECT_EQ(exifUpright(odd), odd);
}

TEST_F(ImageProcessorTest, ASavedJpegKeepsItsExifAndATurnedOneIsWrittenUpright) {
  QImage photo(40, 20, QImage::Format_RGB32);
  photo.fill(QColor(90, 120, 160));
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(photo.save(&buffer, "JPEG", 90));
  writeFile("texts/phone.jpg", withCameraExif(jpeg, cameraExif(false, 6)));
  ASSERT_EQ(QImageReader(root + "/phone.jpg").transformation(), QImageIOHandler::TransformationRotate90);
  start({root});
  installPreviewCommands(*window);
  frmImageProcessor *w = openFromList("phone.jpg");
  ASSERT_NE(w, nullptr);

  // Brightened and saved: the camera's block, orientation and all, stays.
  w->cmdBrighten->click();
  QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  EXPECT_EQ(jpegExifSegment(root + "/phone.jpg"), cameraExif(false, 6));
  EXPECT_EQ(QImageReader(root + "/phone.jpg").transformation(), QImageIOHandler::TransformationRotate90);
  EXPECT_GT(qBlue(QImage(root + "/phone.jpg").pixel(5, 5)), 160) << "the brighter picture was written";

  // Turned by hand: the pixels are upright now, and so is the block.
  w->cmdRotateRight->click();
  EXPECT_EQ(QImage(root + "/phone.jpg").size(), QSize(20, 40));
  EXPECT_EQ(jpegExifSegment(root + "/phone.jpg"), cameraExif(false, 1)) << "the maker's name stays";
  EXPECT_EQ(QImageReader(root + "/phone.jpg").transformation(), QImageIOHandler::TransformationNone);

  // Saved again: the block is not turned upright a second time, nor lost.
  QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(jpegExifSegment(root + "/phone.jpg"), cameraExif(false, 1));
}

QByteArray jpegSegment(uchar marker, const QByteArray &body) {
  QByteArray segment;
  segment.append(char(0xFF)).append(char(marker));
  segment.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xFF));
  return segment + body;
}

// What a photo's header holds besides its pixels: the captions and
// keywords (XMP, IPTC), a colour profile wider than sRGB and a comment.
struct PhotoHeader {
  QByteArray descriptions, profile, comments;
};
PhotoHeader photoHeader() {
  PhotoHeader h;
  h.descriptions = jpegSegment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) +
                                         "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><dc:subject>Hafen</dc:subject></x:xmpmeta>") +
                   jpegSegment(0xED, QByteArray("Photoshop 3.0\0", 14) + QByteArray("8BIM\x04\x04\0\0\0\0\0\x0C", 12) +
                                         QByteArray("\x1C\x02\x78\0\x07Caption\0", 13));
  h.profile = jpegSegment(0xE2, QByteArray("ICC_PROFILE\0\x01\x01", 14) + QColorSpace(QColorSpace::AdobeRgb).iccProfile());
  h.comments = jpegSegment(0xFE, "Quay at dawn, \xC3\xBC");
  return h;
}

// Turned or saved, a JPEG keeps its captions, keywords, colour profile and
// comment as they stand: they are its user's work, and a profile lost
// makes its colours dull.
TEST_F(ImageProcessorTest, ASavedOrTurnedJpegKeepsItsDescriptionsProfileAndCommentsAsTheyStand) {
  QImage photo(40, 20, QImage::Format_RGB32);
  photo.fill(QColor(90, 120, 160));
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(photo.save(&buffer, "JPEG", 90));
  const PhotoHeader h = photoHeader();
  const QByteArray exif = cameraExif(false, 1);
  writeFile("texts/photo.jpg", jpeg.left(2) + exif + h.descriptions + h.profile + h.comments + jpeg.mid(2));
  const QString file = root + "/photo.jpg";
  ASSERT_EQ(jpegDescriptionSegments(file), h.descriptions);
  ASSERT_EQ(jpegCommentSegments(file), h.comments);
  ASSERT_TRUE(writeBackLoss(file, true).isEmpty()) << writeBackLoss(file, true).toStdString();
  start({root});
  installPreviewCommands(*window);
  frmImageProcessor *w = openFromList("photo.jpg");
  ASSERT_NE(w, nullptr);
  const auto kept = [&](const char *step) {
    EXPECT_TRUE(messages().isEmpty()) << step << ": " << messages().join("|").toStdString();
    EXPECT_EQ(jpegExifSegment(file), exif) << step;
    EXPECT_EQ(jpegDescriptionSegments(file), h.descriptions) << step;
    EXPECT_EQ(jpegColourProfileSegments(file), h.profile) << step;
    EXPECT_EQ(jpegCommentSegments(file), h.comments) << step << ": the comment as it stood, once";
  };
  w->cmdBrighten->click();
  chooseMenuEntry(w, "Save");
  EXPECT_GT(qBlue(QImage(file).pixel(5, 5)), 160) << "the brighter picture was written";
  kept("saved");
  w->cmdRotateRight->click();
  EXPECT_EQ(QImage(file).size(), QSize(20, 40));
  kept("turned");
  // A copy under another name takes them along too.
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.txtFileName->setText("copy.jpg");
    p.cmdProceed->click();
  });
  chooseMenuEntry(w, "Sa&ve as");
  frmGetFileFromTree::setRunner({});
  ASSERT_TRUE(QFileInfo::exists(root + "/copy.jpg"));
  EXPECT_EQ(jpegDescriptionSegments(root + "/copy.jpg"), h.descriptions);
  EXPECT_EQ(jpegCommentSegments(root + "/copy.jpg"), h.comments);
  // The batch turn of the previews keeps them as well.
  ASSERT_EQ(rotateFiles({file}, 91, 90, window.get()), 1);
  EXPECT_EQ(QImage(file).size(), QSize(40, 20));
  kept("turned in a batch");
}

// A picture in printing inks would come back in screen colours: neither a
// turn nor a save writes it over its file; a copy under another name is
// written in colour.
TEST_F(ImageProcessorTest, ACmykJpegIsNeverWrittenBackInScreenColours) {
  Magick::InitializeMagick(nullptr);
  {
    Magick::Image cmyk(Magick::Geometry(24, 16), Magick::Color("red"));
    cmyk.colorSpace(Magick::CMYKColorspace);
    cmyk.write(QString(root + "/print.jpg").toStdString());
  }
  const QString file = root + "/print.jpg";
  const QByteArray before = readFile("texts/print.jpg");
  start({root});
  installPreviewCommands(*window);
  frmImageProcessor *w = openFromList("print.jpg");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->ImageViewer1->hasImage());
  w->cmdRotateRight->click();
  chooseMenuEntry(w, "Save");
  EXPECT_EQ(rotateFiles({file}, 90, 90, window.get()), 0);
  EXPECT_EQ(readFile("texts/print.jpg"), before) << "the file is as it was";
  ASSERT_EQ(messages().size(), 3) << messages().join("|").toStdString();
  for (const QString &m : messages()) EXPECT_TRUE(m.contains("printing inks (CMYK)")) << m.toStdString();
}

// A file whose ending names another format than it holds: written back
// in the format of its name, its see-through pixels, its 16 bits a colour
// or its colours would be gone, so neither a turn nor a save writes it.
TEST_F(ImageProcessorTest, APictureTheFormatOfItsNameCannotHoldIsNeverWrittenBack) {
  QImage clear(40, 20, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  clear.setPixel(3, 3, qRgba(255, 0, 0, 255));
  ASSERT_TRUE(clear.save(root + "/clear.jpg", "PNG"));
  QImage deep(40, 20, QImage::Format_RGBX64);
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 20; ++y) deep.setPixelColor(x, y, QColor::fromRgba64(x * 1601, y * 3203, 12345));
  ASSERT_TRUE(deep.save(root + "/deep.bmp", "PNG"));
  QImage colours(40, 20, QImage::Format_RGB32);
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 20; ++y) colours.setPixel(x, y, qRgb(x * 6, y * 12, (x * y) % 256));
  ASSERT_TRUE(colours.save(root + "/photo.gif", "PNG"));
  ASSERT_TRUE(saveImageWhole(colours, root + "/real.gif"));
  start({root});
  installPreviewCommands(*window);
  for (const char *name : {"clear.jpg", "deep.bmp", "photo.gif"}) {
    const QByteArray before = readFile(QStringLiteral("texts/") + name);
    frmImageProcessor *w = openFromList(name);
    ASSERT_NE(w, nullptr) << name;
    ASSERT_TRUE(w->ImageViewer1->hasImage()) << name;
    prompts().messages.clear();
    w->cmdRotateRight->click();
    chooseMenuEntry(w, "Save");
    EXPECT_EQ(readFile(QStringLiteral("texts/") + name), before) << name << ": the file is as it was";
    EXPECT_EQ(messages().size(), 2) << name << ": " << messages().join("|").toStdString();
    for (const QString &m : messages()) EXPECT_TRUE(m.contains("so the file is as it was")) << m.toStdString();
  }
  // A real GIF, turned, is written: its colours fit.
  frmImageProcessor *w = openFromList("real.gif");
  ASSERT_NE(w, nullptr);
  prompts().messages.clear();
  w->cmdRotateRight->click();
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  EXPECT_EQ(QImage(root + "/real.gif").size(), QSize(20, 40));
}

// A turn undone: the picture in view is as stored again, and so is the
// orientation it is saved with; upright it would lie on its side.
TEST_F(ImageProcessorTest, ATurnUndoneIsSavedWithTheOrientationItHadBefore) {
  QImage photo(40, 20, QImage::Format_RGB32);
  photo.fill(QColor(90, 120, 160));
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(photo.save(&buffer, "JPEG", 90));
  writeFile("texts/phone.jpg", withCameraExif(jpeg, cameraExif(false, 6)));
  start({root});
  installPreviewCommands(*window);
  frmImageProcessor *w = openFromList("phone.jpg");
  ASSERT_NE(w, nullptr);
  w->cmdRotateRight->click();
  ASSERT_EQ(jpegExifSegment(root + "/phone.jpg"), cameraExif(false, 1));
  chooseMenuEntry(w, "&Undo last change");
  ASSERT_EQ(w->ImageViewer1->imageSize(), QSize(40, 20));
  chooseMenuEntry(w, "Save");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  EXPECT_EQ(QImage(root + "/phone.jpg").size(), QSize(40, 20));
  EXPECT_EQ(jpegExifSegment(root + "/phone.jpg"), cameraExif(false, 6)) << "turned clockwise to be seen upright, as before";
}

// The rotate window accepted without a turn leaves the pixels as stored,
// and so their orientation; accepted after a turn, both are upright.
TEST_F(ImageProcessorTest, TheRotateWindowAcceptedWithoutATurnKeepsTheOrientation) {
  QImage photo(40, 20, QImage::Format_RGB32);
  photo.fill(QColor(90, 120, 160));
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(photo.save(&buffer, "JPEG", 90));
  writeFile("texts/phone.jpg", withCameraExif(jpeg, cameraExif(false, 6)));
  start({root});
  installPreviewCommands(*window);
  frmImageProcessor *w = openFromList("phone.jpg");
  ASSERT_NE(w, nullptr);
  frmImageRotate::setRunner([](frmImageRotate &r) { r.cmdAccept->click(); });
  chooseMenuEntry(w, "&Rotate image");
  EXPECT_EQ(QImage(root + "/phone.jpg").size(), QSize(40, 20));
  EXPECT_EQ(jpegExifSegment(root + "/phone.jpg"), cameraExif(false, 6));
  // Four quarter turns come back to the picture as stored.
  frmImageRotate::setRunner([](frmImageRotate &r) {
    for (int i = 0; i < 4; ++i) r.cmdRotateNinety->click();
    r.cmdAccept->click();
  });
  chooseMenuEntry(w, "&Rotate image");
  EXPECT_EQ(jpegExifSegment(root + "/phone.jpg"), cameraExif(false, 6));
  frmImageRotate::setRunner([](frmImageRotate &r) {
    r.cmdRotateNinety->click();
    r.cmdAccept->click();
  });
  chooseMenuEntry(w, "&Rotate image");
  frmImageRotate::setRunner({});
  EXPECT_EQ(QImage(root + "/phone.jpg").size(), QSize(20, 40));
  EXPECT_EQ(jpegExifSegment(root + "/phone.jpg"), cameraExif(false, 1));
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

// A picture taken from the clipboard in place of the photo is another
// picture: saved over the file it takes none of the photo's camera block
// (whose orientation would turn it) nor its comment; undone, the photo
// has them again.
TEST_F(ImageProcessorTest, AnotherPictureInPlaceOfAPhotoTakesNoneOfItsHeader) {
  QImage photo(40, 20, QImage::Format_RGB32);
  photo.fill(QColor(90, 120, 160));
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(photo.save(&buffer, "JPEG", 90));
  const QByteArray comment = jpegSegment(0xFE, "Quay at dawn");
  writeFile("texts/phone.jpg", withCameraExif(jpeg, cameraExif(false, 6) + comment));
  start({root});
  installPreviewCommands(*window);
  frmImageProcessor *w = openFromList("phone.jpg");
  ASSERT_NE(w, nullptr);
  QImage other(30, 30, QImage::Format_RGB32);
  other.fill(Qt::green);
  QApplication::clipboard()->setImage(other);
  frmImageURL::setRunner([](frmImageURL &u) { u.cmdFromClipboard->click(); });
  chooseMenuEntry(w, "Load from &URL");
  frmImageURL::setRunner({});
  ASSERT_EQ(w->ImageViewer1->imageSize(), QSize(30, 30));
  chooseMenuEntry(w, "Save");
  EXPECT_EQ(QImage(root + "/phone.jpg").size(), QSize(30, 30));
  EXPECT_TRUE(jpegExifSegment(root + "/phone.jpg").isEmpty());
  EXPECT_TRUE(jpegCommentSegments(root + "/phone.jpg").isEmpty());
  chooseMenuEntry(w, "&Undo last change");
  chooseMenuEntry(w, "Save");
  EXPECT_EQ(QImage(root + "/phone.jpg").size(), QSize(40, 20));
  EXPECT_EQ(jpegExifSegment(root + "/phone.jpg"), cameraExif(false, 6));
  EXPECT_EQ(jpegCommentSegments(root + "/phone.jpg"), comment);
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

TEST(ImageProcessorFiles, ATurnedPictureOfAKindNoWriterKnowsLeavesTheFile) {
  QString error;
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  EXPECT_FALSE(saveTurnedImage(image, QStringLiteral("/tmp/nowhere/x.wmf"), 90, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(saveTurnedImage(image, QStringLiteral("/proc/version/x.png"), 90, &error));
  EXPECT_EQ(imageCaption("/a/b.png", 0, 1, true), "/a/b.png");
  EXPECT_EQ(imageCaption("/a/b.png", 2, 7, false), "/a/b.png     [ 3 of 7 ]");
}

}  // namespace
}  // namespace vh::shelver
