// The image window's commands as the program reaches them (its menus and
// keys): a JPEG saved at the box's quality, a failed save that leaves the
// file, effects with undo, more effects, the rotate window, printing to a
// PDF file, the information and delete commands, and loading from an
// address (only http and https, capped, timed out, measured first).

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QColorSpace>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <vector>

#include <Magick++.h>

#include "common/core/host.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/system/test_write_limit.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/platform/documents/image_file.h"
#include "common/platform/widgets/image_view.h"
#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/previews/file_preview.h"
#include "file_manager/previews/image_effects.h"
#include "file_manager/previews/image_processor.h"
#include "file_manager/previews/image_windows.h"

namespace vh::shelver {
namespace {

QImage detailed(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
  return image;
}

void trigger(QWidget *w, const QString &text) {
  for (QAction *a : w->findChildren<QAction *>())
    if (a->text() == text) return a->trigger();
  ADD_FAILURE() << "no menu entry " << text.toStdString();
}

class ImageWindowsTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    QDir().mkpath(root);
    ASSERT_TRUE(detailed(64, 48).save(root + "/a.jpg", "JPEG", 100));
    ASSERT_TRUE(detailed(40, 20).save(root + "/b.png"));
    ASSERT_TRUE(detailed(30, 30).save(root + "/c.jpeg", "JPEG", 100));
  }
  void TearDown() override {
    if (frmImageProcessor *w = frmImageProcessor::current()) delete w;
    frmImageEffects::setRunner({});
    frmImageRGBHex::setRunner({});
    frmImageMoreEffects::setRunner({});
    frmImageRotate::setRunner({});
    frmImagePrint::setRunner({});
    ImagePrintDialog::setRunner({});
    frmImageInfo::setRunner({});
    frmImageURL::setRunner({});
    frmImageStorage::setRunner({});
    frmImageEditor::setRunner({});
    frmGetFileFromTree::setRunner({});
    ShelverFixture::TearDown();
  }
  frmImageProcessor *openFromList(const QString &name) {
    start({root});
    installPreviewCommands(*window);
    window->selectNames({name});
    QTest::keyClick(window->dirListView, Qt::Key_Return);
    QApplication::processEvents();
    return frmImageProcessor::current();
  }
  QStringList folderNames() { return QDir(root).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

TEST_F(ImageWindowsTest, SaveWritesTheJpegAtTheBoxsQualityWholeAndLeavesNoOtherFile) {
  frmImageProcessor *w = openFromList("a.jpg");
  ASSERT_NE(w, nullptr);
  const QStringList before = folderNames();
  w->cmdBrighten->click();
  w->lstJPEGQuality->setCurrentIndex(6);  // 70%
  trigger(w, "Save");
  ASSERT_TRUE(saveJpegWhole(w->ImageViewer1->picture(), path("reference.jpg"), 70));
  EXPECT_EQ(readFile("texts/a.jpg"), readFile("reference.jpg"));
  EXPECT_EQ(folderNames(), before) << "no temporary file is left, none of the folder is touched";
  // ".jpeg" takes the quality box too.
  trigger(w, "Last image    ( &End )");
  ASSERT_EQ(w->currentFile(), root + "/c.jpeg");
  w->lstJPEGQuality->setCurrentIndex(1);
  trigger(w, "Save");
  ASSERT_TRUE(saveJpegWhole(w->ImageViewer1->picture(), path("reference.jpg"), 20));
  EXPECT_EQ(readFile("texts/c.jpeg"), readFile("reference.jpg"));
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

TEST_F(ImageWindowsTest, AFailedSaveSaysSoAndLeavesWhatIsThere) {
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  // The file gave way to a folder of that name: nothing can be written.
  ASSERT_TRUE(QFile::remove(root + "/b.png"));
  ASSERT_TRUE(QDir().mkdir(root + "/b.png"));
  QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith("Save failed!")) << messages()[0].toStdString();
  EXPECT_TRUE(QFileInfo(root + "/b.png").isDir());
}

TEST_F(ImageWindowsTest, SaveAsAddsJpgToANameWithoutAnEnding) {
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.txtFileName->setText("copy");
    p.cmdProceed->click();
  });
  trigger(w, "Sa&ve as");
  const QImage copy(root + "/copy.jpg", "JPEG");
  EXPECT_EQ(copy.size(), QSize(40, 20));
  EXPECT_EQ(w->currentFile(), root + "/copy.jpg");
  EXPECT_TRUE(QFileInfo(root + "/b.png").isFile());
  // The window is on the copy now: a turn writes the copy, Info and
  // Delete speak of it.
  w->cmdRotateRight->click();
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  EXPECT_EQ(QImage(root + "/copy.jpg", "JPEG").size(), QSize(20, 40));
  QStringList shown;
  frmImageInfo::setRunner([&](frmImageInfo &i) {
    shown = i.Text1->toPlainText().split('\n');
    i.cmdOk->click();
  });
  QTest::keyClick(w, Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(shown.value(1), " File: " + root + "/copy.jpg");
  prompts().queueAnswer(mb::Yes);
  trigger(w, "&Delete current image");
  EXPECT_FALSE(QFileInfo::exists(root + "/copy.jpg"));
  EXPECT_TRUE(QFileInfo::exists(root + "/b.png")) << "the file the window came from stays";
}

TEST_F(ImageWindowsTest, OpenShowsTheChosenPictureAndCopyToFileHandsItToTheCopyWindow) {
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    EXPECT_EQ(p.windowTitle().contains("Get image file"), true) << p.windowTitle().toStdString();
    p.txtFileName->setText("a.jpg");
    p.cmdProceed->click();
  });
  QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(w->currentFile(), root + "/a.jpg");
  EXPECT_EQ(w->ImageViewer1->imageSize(), QSize(64, 48));
  QStringList handed;
  int mode = 0;
  frmCopyMove::setRunner([&](frmCopyMove &) {
    handed = Host::current().value("MarkedFileNames").toStringList();
    mode = Host::current().value("CopyMoveMode").toInt();
  });
  w->cmdCopyToFile->click();
  frmCopyMove::setRunner({});
  EXPECT_EQ(handed, QStringList{"a.jpg"});
  EXPECT_EQ(mode, 1);
}

TEST_F(ImageWindowsTest, VisualEffectsChangeThePictureInViewAndUndoGoesBackToTheOpening) {
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  QApplication::clipboard()->setText("the user's own");
  const QImage original = w->ImageViewer1->picture().convertToFormat(QImage::Format_RGB32);
  const QByteArray onDisk = readFile("texts/b.png");
  int opened = 0;
  frmImageEffects::setRunner([&](frmImageEffects &e) {
    ++opened;
    e.cmdInvert->click();
    EXPECT_EQ(w->ImageViewer1->picture().pixel(3, 3) & 0xFFFFFF, ~original.pixel(3, 3) & 0xFFFFFF);
    e.cmdTwirl->click();
    e.cmdEmboss->click();
    e.cmdMonochrome->click();
    const QRgb grey = w->ImageViewer1->picture().pixel(10, 5);
    EXPECT_TRUE(qRed(grey) == qGreen(grey) && qGreen(grey) == qBlue(grey));
    e.cboMosaic->setCurrentText("");  // no number: nothing happens
    e.cmdMosaic->click();
    e.cmdUndo->click();
    EXPECT_EQ(w->ImageViewer1->picture().convertToFormat(QImage::Format_RGB32), original);
    e.cmdUndo->click();  // a second undo shows the same
    EXPECT_EQ(w->ImageViewer1->picture().convertToFormat(QImage::Format_RGB32), original);
    frmImageRGBHex::setRunner([&](frmImageRGBHex &h) {
      h.RedVal->setValue(255);
      EXPECT_EQ(h.RedText->text(), "255");
      EXPECT_EQ(h.RedCol->text(), "FF");
      h.RedVal->setValue(5);
      EXPECT_EQ(h.RedCol->text(), " 5");
      h.RedVal->setValue(255);
      h.cmdOk->click();
    });
    e.cmdHue->click();
    EXPECT_EQ(qRed(w->ImageViewer1->picture().pixel(3, 3)), 255);
    e.cmdExit->click();
  });
  QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
  EXPECT_EQ(opened, 1) << "Ctrl+F11 opens the window";
  // The hue is kept for the next opening, which tints at once.
  frmImageRGBHex::setRunner([&](frmImageRGBHex &h) {
    EXPECT_EQ(h.RedVal->value(), 255);
    h.cmdOk->click();
  });
  frmImageRGBHex::showModal(*w->ImageViewer1, w);
  EXPECT_EQ(readFile("texts/b.png"), onDisk) << "only a save writes the file";
  EXPECT_EQ(QApplication::clipboard()->text(), "the user's own");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

// The effects window reached by its key on a picture of 16 bits a colour
// with see-through pixels: saved over its file, both are still there.
TEST_F(ImageWindowsTest, VisualEffectsOnASixteenBitSeeThroughPictureSaveItWithBoth) {
  QImage deep(30, 20, QImage::Format_RGBA64);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x)
      deep.setPixelColor(x, y, QColor::fromRgba64(1000 + 97 * x, 20001, 40003 + y, x < 10 ? 0 : 65535));
  ASSERT_TRUE(deep.save(root + "/deep.png"));
  frmImageProcessor *w = openFromList("deep.png");
  ASSERT_NE(w, nullptr);
  frmImageEffects::setRunner([&](frmImageEffects &e) {
    e.cmdMonochrome->click();
    e.cmdInvert->click();
    e.cmdExit->click();
  });
  QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
  trigger(w, "Save");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  const QImage written(root + "/deep.png");
  EXPECT_EQ(written.depth(), 64);
  EXPECT_TRUE(written.hasAlphaChannel());
  EXPECT_EQ(written.pixelColor(3, 3).alpha(), 0);
  EXPECT_EQ(written.pixelColor(20, 3).alpha(), 255);
  const QRgba64 p = written.pixelColor(20, 3).rgba64();
  EXPECT_TRUE(p.red() == p.green() && p.green() == p.blue());
  EXPECT_NE(p.red() % 257, 0) << "the finer steps are kept";
}

// Places kept from a larger screen (or edited into the settings) bring the
// effects windows up inside the screen, where they can be reached.
TEST_F(ImageWindowsTest, TheEffectsWindowsComeUpOnTheScreenWhateverPlaceWasKept) {
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  for (int line : {242, 243, 261, 262}) window->settings.set(line, 900000);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  int opened = 0;
  frmImageEffects::setRunner([&](frmImageEffects &e) {
    ++opened;
    EXPECT_TRUE(screen.contains(e.geometry())) << e.x() << "," << e.y();
    // The hue window stands to the left, but not off the screen.
    e.move(screen.left(), e.y());
    frmImageRGBHex::setRunner([&](frmImageRGBHex &h) {
      ++opened;
      EXPECT_TRUE(screen.contains(h.geometry())) << h.x() << "," << h.y();
      h.cmdOk->click();
    });
    e.cmdHue->click();
    e.cmdExit->click();
  });
  QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
  frmImageMoreEffects::setRunner([&](frmImageMoreEffects &m) {
    ++opened;
    EXPECT_TRUE(screen.contains(m.geometry())) << m.x() << "," << m.y();
    m.mnuReject->trigger();
  });
  trigger(w, "&More effects");
  EXPECT_EQ(opened, 3);
}

TEST_F(ImageWindowsTest, MoreEffectsAcceptsRejectsUndoesAndStretchIsNotThere) {
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  QApplication::clipboard()->setText("the user's own");
  const QImage original = w->ImageViewer1->picture().convertToFormat(QImage::Format_RGB32);
  QImage accepted;
  frmImageMoreEffects::setRunner([&](frmImageMoreEffects &m) {
    // Shown and active, so the keys are the window's own.
    m.show();
    m.activateWindow();
    QApplication::processEvents();
    m.lstOperation->setFocus();
    m.lstOperation->setCurrentRow(22);  // wind
    m.optStrength[3]->setChecked(true);
    QTest::keyClick(m.lstOperation, Qt::Key_Return);
    EXPECT_NE(m.working(), original);
    const QImage winded = m.working();
    m.ApplyOperation();
    EXPECT_NE(m.working(), winded);
    QTest::keyClick(m.lstOperation, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m.working(), winded) << "one step back";
    m.mnuStartAgain->trigger();
    EXPECT_EQ(m.working().convertToFormat(QImage::Format_RGB32), original);
    m.lstOperation->setCurrentRow(13);  // erode border
    m.ApplyOperation();
    m.lstOperation->setCurrentRow(0);
    m.ApplyOperation();
    m.mnuStretch->trigger();
    accepted = m.working();
    m.mnuAccept->trigger();
  });
  trigger(w, "&More effects");
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0], "This option is not available in the Varnholt suite.");
  EXPECT_EQ(w->ImageViewer1->picture(), accepted);
  // Rejected: the picture stays; Ctrl+Z goes back before the accepted one.
  frmImageMoreEffects::setRunner([&](frmImageMoreEffects &m) {
    m.ApplyOperation();
    m.mnuReject->trigger();
  });
  trigger(w, "&More effects");
  EXPECT_EQ(w->ImageViewer1->picture(), accepted);
  trigger(w, "&Undo last change");
  EXPECT_EQ(w->ImageViewer1->picture().convertToFormat(QImage::Format_RGB32), original);
  EXPECT_EQ(QApplication::clipboard()->text(), "the user's own");
}

TEST_F(ImageWindowsTest, TheRotateWindowAcceptsWithAndWithoutSavingAndCancelChangesNothing) {
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  QApplication::clipboard()->setText("the user's own");
  frmImageRotate::direction() = 0;
  frmImageRotate::setRunner([](frmImageRotate &r) {
    r.cmdRotateNinety->click();
    r.cmdCancel->click();
  });
  QTest::keyClick(w, Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(w->ImageViewer1->imageSize(), QSize(40, 20));
  frmImageRotate::setRunner([](frmImageRotate &r) {
    r.cmdRotateNinety->click();
    r.cmdAcceptNoSave->click();
  });
  trigger(w, "&Rotate image");
  EXPECT_EQ(w->ImageViewer1->imageSize(), QSize(20, 40));
  EXPECT_EQ(QImage(root + "/b.png").size(), QSize(40, 20)) << "not saved";
  frmImageRotate::setRunner([](frmImageRotate &r) {
    r.cmdFlipHoriz->click();
    r.cmdAccept->click();
  });
  const QImage shown = w->ImageViewer1->picture();
  trigger(w, "&Rotate image");
  const QImage saved(root + "/b.png");
  EXPECT_EQ(saved.size(), QSize(20, 40));
  EXPECT_EQ(saved.pixel(0, 0), shown.pixel(19, 0));
  EXPECT_EQ(QApplication::clipboard()->text(), "the user's own");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  // "&Put in clipboard" puts the turned picture there, on the user's
  // command, and says how to paste it.
  frmImageRotate::setRunner([](frmImageRotate &r) {
    r.cmdRotateNinety->click();
    r.cmdClipboard->click();
    r.cmdCancel->click();
  });
  trigger(w, "&Rotate image");
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(40, 20));
  EXPECT_EQ(messages(), QStringList{"You can retrieve these contents by pressing Ctrl-V or using the \"Paste\" option."});
}

TEST_F(ImageWindowsTest, TheRotatePrintAndMoreEffectsWindowsShowALargePictureWhole) {
  ASSERT_TRUE(detailed(2400, 1800).save(root + "/large.png"));
  frmImageProcessor *w = openFromList("large.png");
  ASSERT_NE(w, nullptr);
  const auto whole = [](ImageView *v) {
    v->window()->show();
    QApplication::processEvents();
    const QSize drawn = v->drawnSize(), room = v->viewport()->size();
    v->window()->hide();
    return !drawn.isEmpty() && drawn.width() <= room.width() && drawn.height() <= room.height();
  };
  bool rotate = false, print = false, more = false;
  frmImageRotate::setRunner([&](frmImageRotate &r) {
    rotate = whole(r.ImageViewer1);
    r.cmdCancel->click();
  });
  frmImagePrint::setRunner([&](frmImagePrint &p) {
    print = whole(p.ImageViewer1);
    p.mnuExit->trigger();
  });
  frmImageMoreEffects::setRunner([&](frmImageMoreEffects &m) {
    more = whole(m.picTemp);
    m.mnuReject->trigger();
  });
  QTest::keyClick(w, Qt::Key_Backspace, Qt::AltModifier);
  // The shown windows took the focus: the menu's commands from here.
  trigger(w, "&Print image");
  trigger(w, "&More effects");
  EXPECT_TRUE(rotate);
  EXPECT_TRUE(print);
  EXPECT_TRUE(more);
}

TEST_F(ImageWindowsTest, ABatchTurnsEachFileOnceAndLeavesNoTemporaryFile) {
  start({root});
  const QStringList files{root + "/a.jpg", root + "/b.png", root + "/c.jpeg"};
  const QStringList before = folderNames();
  frmRotateInfo::setRunner([](frmRotateInfo &i) {
    EXPECT_EQ(i.windowTitle(), "Rotate  [ 3 ]  files");
    i.Option1->setChecked(true);
    i.cmdProceed->click();
  });
  const int code = frmRotateInfo::ask(3, window.get());
  frmRotateInfo::setRunner({});
  ASSERT_EQ(code, 90);
  EXPECT_EQ(rotateFiles(files, code, 90, window.get()), 3);
  EXPECT_EQ(QImage(root + "/a.jpg").size(), QSize(48, 64));
  EXPECT_EQ(QImage(root + "/b.png").size(), QSize(20, 40));
  EXPECT_EQ(folderNames(), before);
  // A flip leaves the direction anti-clockwise; a file that cannot be read
  // is named and the others go on.
  writeFile("texts/broken.jpg", "no picture");
  EXPECT_EQ(rotateFiles({root + "/broken.jpg", root + "/b.png"}, 93, 90, window.get()), 1);
  EXPECT_EQ(frmImageRotate::direction(), -1);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith("Error: ")) << messages()[0].toStdString();
}

// A batch turn over odd pictures: each is turned exactly once and keeps
// its depth and see-through pixels; one it cannot write back as it was read
// is left untouched and named; a pipe is never read.
TEST_F(ImageWindowsTest, ABatchTurnKeepsEachPictureAsItWasOrLeavesItAlone) {
  start({root});
  QImage one(1, 1, QImage::Format_ARGB32);
  one.setPixel(0, 0, qRgba(10, 20, 30, 0));
  ASSERT_TRUE(one.save(root + "/one.png"));
  QImage deep(3, 2, QImage::Format_RGBA64);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) deep.setPixelColor(x, y, QColor::fromRgba64(1001 + 100 * x, 2001 + 300 * y, 3, x == 0 ? 0 : 65535));
  ASSERT_TRUE(deep.save(root + "/deep.png"));
  QImage alpha(4, 2, QImage::Format_ARGB32);
  alpha.fill(qRgba(1, 2, 3, 0));
  ASSERT_TRUE(alpha.save(root + "/png named.jpg", "PNG"));
  const QByteArray misnamed = readFile("texts/png named.jpg");
  ASSERT_EQ(mkfifo((root + "/pipe.png").toLocal8Bit().constData(), 0600), 0);
  const int written = rotateFiles({root + "/one.png", root + "/deep.png", root + "/png named.jpg", root + "/pipe.png"}, 90, 90,
                                  window.get());
  EXPECT_EQ(written, 2);
  const QImage oneAfter(root + "/one.png");
  EXPECT_EQ(oneAfter.pixelColor(0, 0).alpha(), 0);
  const QImage deepAfter(root + "/deep.png");
  EXPECT_EQ(deepAfter.size(), QSize(2, 3));
  EXPECT_EQ(deepAfter.depth(), 64);
  // Clockwise: the left column (see-through) becomes the top row.
  EXPECT_EQ(deepAfter.pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(deepAfter.pixelColor(1, 0).alpha(), 0);
  EXPECT_EQ(deepAfter.pixelColor(0, 2).rgba64().red(), 1001 + 200);
  EXPECT_EQ(readFile("texts/png named.jpg"), misnamed);
  EXPECT_EQ(messages().size(), 2) << messages().join("|").toStdString();
  EXPECT_FALSE(QFileInfo::exists(root + "/Z_Z_Z_Rotated_Z_Z_Z.png"));
}

// A second picture for the blend that is a pipe or a folder is named and
// refused: nothing waits on it, and the working picture and its backup stay.
TEST_F(ImageWindowsTest, ABlendWithAPipeOrAFolderAsSecondPictureSaysSoAndChangesNothing) {
  start({root});
  ASSERT_EQ(mkfifo((root + "/second.png").toLocal8Bit().constData(), 0600), 0);
  QDir().mkpath(root + "/folder.png");
  const QImage picture = detailed(16, 12);
  for (const QString &second : {root + "/second.png", root + "/folder.png"}) {
    frmImageMoreEffects m(window->settings, picture, {16, 12}, [&] { return second; }, window.get());
    m.lstOperation->setCurrentRow(3);
    m.ApplyOperation();
    EXPECT_EQ(m.working(), picture) << second.toStdString();
    m.UndoLastStep();
    EXPECT_EQ(m.working(), picture) << second.toStdString();
  }
  EXPECT_EQ(messages().size(), 2) << messages().join("|").toStdString();
}

TEST_F(ImageWindowsTest, PrintingGoesToThePrinterACancelSaysNothingAndMarginsMustBeNumbers) {
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  QApplication::clipboard()->setText("the user's own");
  const QString pdf = path("printed.pdf");
  bool printed = false;
  frmImagePrint::setRunner([&](frmImagePrint &p) {
    EXPECT_EQ(p.windowTitle(), "b.png");
    EXPECT_EQ(p.cbohoralign->currentText(), "Center");
    // "&Select image": cancelled keeps the picture; chosen shows the other.
    frmGetFileFromTree::setRunner([](frmGetFileFromTree &t) { t.Cancel(); });
    p.mnuSelectImage->trigger();
    EXPECT_EQ(p.windowTitle(), "b.png");
    EXPECT_EQ(p.ImageViewer1->imageSize(), QSize(40, 20));
    frmGetFileFromTree::setRunner([](frmGetFileFromTree &t) {
      t.txtFileName->setText("c.jpeg");
      t.cmdProceed->click();
    });
    p.mnuSelectImage->trigger();
    EXPECT_EQ(p.windowTitle(), "c.jpeg");
    EXPECT_EQ(p.ImageViewer1->imageSize(), QSize(30, 30));
    p.printer.setOutputFormat(QPrinter::PdfFormat);
    p.printer.setOutputFileName(pdf);
    ImagePrintDialog::setRunner([](ImagePrintDialog &d) { d.reject(); });
    p.mnuPrintImage->trigger();  // cancelled: no message
    EXPECT_FALSE(QFileInfo::exists(pdf));
    p.txtMarginx->setText("ten");
    p.mnuPrintImage->trigger();
    p.txtMarginx->setText("10");
    ImagePrintDialog::setRunner([&](ImagePrintDialog &d) {
      d.accept();
      // The dialog's choice of printer: here the PDF file.
      d.printer()->setOutputFormat(QPrinter::PdfFormat);
      d.printer()->setOutputFileName(pdf);
    });
    p.chkoutline->setChecked(true);
    printed = p.PrintImage();
    p.mnuExit->trigger();
  });
  QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(printed);
  EXPECT_TRUE(readFile("printed.pdf").startsWith("%PDF"));
  ASSERT_EQ(messages().size(), 1) << messages().join("|").toStdString();
  EXPECT_TRUE(messages()[0].startsWith("The margins must be numbers")) << messages()[0].toStdString();
  EXPECT_EQ(QApplication::clipboard()->text(), "the user's own");
}

TEST_F(ImageWindowsTest, APrintThatCannotBeWrittenSaysPrintingFailed) {
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  // A PDF under a regular file cannot be opened.
  bool printed = true;
  frmImagePrint::setRunner([&](frmImagePrint &p) {
    p.chkshowprintdialog->setChecked(false);
    p.printer.setOutputFormat(QPrinter::PdfFormat);
    p.printer.setOutputFileName(root + "/b.png/printed.pdf");
    printed = p.PrintImage();
    p.mnuExit->trigger();
  });
  trigger(w, "&Print image");
  EXPECT_FALSE(printed);
  EXPECT_EQ(messages(), QStringList{"Printing failed."});
}

// "Print to File (PDF)" never takes the place of the picture shown (by its
// name or through a link), and a PDF that cannot be written whole (a size
// limit) leaves the file that was there as it was.
TEST_F(ImageWindowsTest, APrintToAFileIsWrittenWholeAndNeverOverThePicture) {
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  const QByteArray picture = readFile("texts/b.png");
  QFile::link(root + "/b.png", root + "/link.pdf");
  {
    QFile old(root + "/old.pdf");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old print");
  }
  QString out;
  ImagePrintDialog::setRunner([&](ImagePrintDialog &d) {
    d.accept();
    d.printer()->setOutputFormat(QPrinter::PdfFormat);
    d.printer()->setOutputFileName(out);
  });
  QStringList said;
  QList<bool> printed;
  frmImagePrint::setRunner([&](frmImagePrint &p) {
    for (const QString &name : QStringList{root + "/b.png", root + "/link.pdf"}) {
      out = name;
      prompts().clear();
      printed << p.PrintImage();
      said << messages().join("|");
    }
    out = root + "/old.pdf";
    prompts().clear();
    {
      test::WriteLimit limit(64);
      ASSERT_TRUE(limit.active());
      printed << p.PrintImage();
    }
    said << messages().join("|");
    EXPECT_EQ(readFile("texts/old.pdf"), "the old print");
    prompts().clear();
    printed << p.PrintImage();
    said << messages().join("|");
    p.mnuExit->trigger();
  });
  QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(printed, (QList<bool>{false, false, false, true}));
  EXPECT_TRUE(said[0].startsWith("This file is the picture shown:")) << said[0].toStdString();
  EXPECT_TRUE(said[1].startsWith("This file is the picture shown:")) << said[1].toStdString();
  EXPECT_EQ(said[2], "Printing failed.");
  EXPECT_EQ(said[3], "");
  EXPECT_EQ(readFile("texts/b.png"), picture);
  EXPECT_TRUE(QFileInfo(root + "/link.pdf").isSymLink());
  EXPECT_TRUE(readFile("texts/old.pdf").startsWith("%PDF"));
  EXPECT_FALSE(picture.isEmpty());
}

TEST(ImagePrintPlace, TheAlignmentsAndStretchPlaceThePicture) {
  const QRectF page(0, 0, 1000, 800);
  EXPECT_EQ(imagePrintRect({100, 50}, page, 10, 20, 1, 1, false), QRectF(450, 375, 100, 50));
  EXPECT_EQ(imagePrintRect({100, 50}, page, 10, 20, 0, 0, false), QRectF(10, 20, 100, 50));
  EXPECT_EQ(imagePrintRect({100, 50}, page, 10, 20, 2, 2, false), QRectF(890, 730, 100, 50));
  EXPECT_EQ(imagePrintRect({100, 50}, page, 10, 20, 1, 1, true), QRectF(10, 20, 980, 760));
  EXPECT_EQ(imagePrintRect({2000, 800}, page, 0, 0, 0, 0, false), QRectF(0, 0, 1000, 400)) << "scaled down to fit";
  EXPECT_TRUE(imagePrintRect({100, 50}, page, 600, 0, 1, 1, false).isEmpty()) << "margins wider than the page";
}

TEST_F(ImageWindowsTest, InfoAndDeleteThroughTheMenus) {
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  QStringList shown;
  frmImageInfo::setRunner([&](frmImageInfo &i) {
    shown = i.Text1->toPlainText().split('\n');
    i.cmdOk->click();
  });
  QTest::keyClick(w, Qt::Key_I, Qt::ControlModifier);
  ASSERT_GE(shown.size(), 13);
  EXPECT_EQ(shown[1], " File: " + root + "/b.png");
  EXPECT_EQ(shown[3], " Width: 40");
  EXPECT_EQ(shown[4], " Height: 20");
  EXPECT_EQ(shown[7], " File size: " + groupedNumber(QFileInfo(root + "/b.png").size()) + " bytes");
  EXPECT_EQ(groupedNumber(0), "");
  EXPECT_EQ(groupedNumber(1234567), "1,234,567");

  prompts().queueAnswer(mb::No);
  trigger(w, "&Delete current image");
  EXPECT_TRUE(QFileInfo::exists(root + "/b.png"));
  EXPECT_EQ(messages().last(), root + "/b.png\r\n\r\nDelete this image from disk ?\t\r\n");
  prompts().queueAnswer(mb::Yes);
  trigger(w, "&Delete current image");
  EXPECT_FALSE(QFileInfo::exists(root + "/b.png"));
  EXPECT_FALSE(w->ImageViewer1->hasImage());
  EXPECT_TRUE(w->imageDeleted());
}

// A one-request server on the loopback: what it answers is the test's.
class OneShotServer {
 public:
  explicit OneShotServer(QByteArray reply) : reply_(std::move(reply)) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      QTcpSocket *s = server_.nextPendingConnection();
      QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
        s->readAll();
        if (!reply_.isEmpty()) s->write(reply_);
        if (!reply_.isEmpty()) s->disconnectFromHost();
      });
    });
  }
  QString url() const { return QStringLiteral("http://127.0.0.1:%1/picture.png").arg(server_.serverPort()); }

 private:
  QByteArray reply_;
  QTcpServer server_;
};

QByteArray pngBytes(QSize size) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  detailed(size.width(), size.height()).save(&buffer, "PNG");
  return bytes;
}

TEST(ImageAddress, OnlyHttpAndHttpsAreFetchedCappedTimedOutAndMeasuredFirst) {
  for (const char *bad : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/a.png", "http://", "", "a.png"})
    EXPECT_FALSE(refusedImageAddress(QString::fromLatin1(bad)).isEmpty()) << bad;
  EXPECT_TRUE(refusedImageAddress("https://example.org/a.png").isEmpty());
  QString error;
  EXPECT_FALSE(fetchImage("file:///etc/passwd", &error));
  EXPECT_TRUE(error.startsWith("Only internet addresses")) << error.toStdString();

  const QByteArray png = pngBytes({12, 8});
  OneShotServer good("HTTP/1.0 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + QByteArray::number(png.size()) +
                     "\r\n\r\n" + png);
  const std::optional<QImage> image = fetchImage(good.url(), &error);
  ASSERT_TRUE(image) << error.toStdString();
  EXPECT_EQ(image->size(), QSize(12, 8));

  OneShotServer huge("HTTP/1.0 200 OK\r\nContent-Length: 999999999\r\n\r\n" + png);
  EXPECT_FALSE(fetchImage(huge.url(), &error, 1024 * 1024));
  EXPECT_TRUE(error.contains("larger than")) << error.toStdString();

  OneShotServer endless("HTTP/1.0 200 OK\r\n\r\n" + QByteArray(300000, 'x'));
  EXPECT_FALSE(fetchImage(endless.url(), &error, 100000));
  EXPECT_TRUE(error.contains("larger than")) << error.toStdString();

  OneShotServer silent{QByteArray()};
  EXPECT_FALSE(fetchImage(silent.url(), &error, kMaxImageDownload, 200));
  EXPECT_FALSE(error.isEmpty());

  // A header promising 100,000 x 100,000 pixels is refused before decoding.
  QByteArray promise = pngBytes({1, 1});
  promise.replace(16, 8, QByteArray::fromHex("000186a0000186a0"));
  EXPECT_FALSE(decodeImageBytes(promise, &error));
  EXPECT_FALSE(decodeImageBytes("not a picture", &error));
}

TEST_F(ImageWindowsTest, LoadFromAnAddressRefusesOtherSchemesAndTakesTheClipboardOnlyOnRequest) {
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  frmImageURL::setRunner([](frmImageURL &u) {
    u.txtURL->setText("javascript:alert(1)");
    u.cmdLoad->click();
  });
  QTest::keyClick(w, Qt::Key_F6, Qt::ControlModifier);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].contains("Only internet addresses")) << messages()[0].toStdString();
  EXPECT_EQ(w->ImageViewer1->imageSize(), QSize(40, 20));
  QApplication::clipboard()->setImage(detailed(7, 9));
  frmImageURL::setRunner([](frmImageURL &u) { u.cmdFromClipboard->click(); });
  trigger(w, "Load from &URL");
  EXPECT_EQ(w->ImageViewer1->imageSize(), QSize(7, 9));
}

TEST_F(ImageWindowsTest, ClosingTheWindowWhileAPictureIsFetchedEndsTheDownloadWithIt) {
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  OneShotServer silent{QByteArray()};
  int asked = 0;
  frmImageURL::setRunner([&](frmImageURL &u) {
    ++asked;
    u.txtURL->setText(silent.url());
    u.cmdLoad->click();
    // While the server keeps silent: a second Ctrl+F6 asks nothing, then
    // the window is closed.
    QTimer::singleShot(0, w, [w] {
      QTest::keyClick(w, Qt::Key_F6, Qt::ControlModifier);
      w->cmdExit->click();
    });
  });
  QTest::keyClick(w, Qt::Key_F6, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(frmImageProcessor::current(), nullptr);
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

TEST_F(ImageWindowsTest, TheTemporaryAreaPastesAndSavesAndTheEditorProgramIsStartedWithTheFile) {
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  QApplication::clipboard()->setImage(detailed(11, 13));
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.txtFileName->setText("kept");
    p.cmdProceed->click();
  });
  bool closed = false;
  frmImageStorage::setRunner([&](frmImageStorage &t) {
    EXPECT_EQ(t.windowTitle(), "(not yet saved)");
    t.mnuPaste->trigger();
    closed = t.SaveToDisk();
  });
  QTest::keyClick(w, Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_TRUE(closed);
  EXPECT_EQ(QImage(root + "/kept.jpg").size(), QSize(11, 13));

  // No program yet: the cannot-locate box; then the chosen one is kept and
  // started with the file as one argument.
  const QString program = writeFile("tools/my editor", "#!/bin/sh\n");
  frmImageEditor::setRunner([&](frmImageEditor &e) {
    EXPECT_EQ(e.fileText1->text(), "b.png");
    e.cmdOk->click();
  });
  trigger(w, "Custom &edit file");
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith("Cannot locate")) << messages()[0].toStdString();
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(QFileInfo(program).absolutePath());
    p.txtFileName->setText("my editor");
    p.cmdProceed->click();
  });
  frmImageEditor::setRunner([&](frmImageEditor &e) {
    e.cmdBrowse->click();
    EXPECT_EQ(e.prgText1->text(), program);
    e.cmdOk->click();
  });
  started.clear();
  w->cmdEditImage->click();
  EXPECT_EQ(window->settings.text(167), program);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0], "my editor " + root + "/b.png");
}

// An editor program the system will not start (a file that is no program)
// is said, from "&Load with image editor" and from "Program to edit images
// with", where nothing at all happened.
TEST_F(ImageWindowsTest, AnEditorProgramThatCannotBeStartedIsSaid) {
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  const QString program = writeFile("tools/not a program.txt", "text\n");
  window->settings.set(833, program);
  window->settings.set(167, program);
  QStringList tried;
  setProgramStarter([&](const ProgramStart &s) {
    tried << s.program + " " + s.arguments.join(" ");
    return false;
  });
  trigger(w, "&Load with image editor");
  frmImageEditor::setRunner([&](frmImageEditor &e) { e.cmdOk->click(); });
  trigger(w, "Custom &edit file");
  setProgramStarter({});
  EXPECT_EQ(tried, QStringList({program + " " + root + "/b.png", program + " " + root + "/b.png"}));
  ASSERT_EQ(messages().size(), 2) << messages().join("|").toStdString();
  for (const QString &m : messages()) EXPECT_TRUE(m.startsWith("The program could not be started:")) << m.toStdString();
}

// A name chosen without an ending is written as a JPEG: the file of that
// name with .jpg, which the picker did not ask about, is never replaced
// without its own question.
TEST_F(ImageWindowsTest, TheTemporaryAreaNeverReplacesTheJpegOfANameWithoutAnEndingUnasked) {
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  QApplication::clipboard()->setImage(detailed(11, 13));
  writeFile("texts/kept.jpg", "the old picture");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.txtFileName->setText("kept");
    p.cmdProceed->click();
  });
  bool closed = true;
  frmImageStorage::setRunner([&](frmImageStorage &t) {
    t.mnuPaste->trigger();
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);  // do not overwrite
    closed = t.SaveToDisk();
  });
  QTest::keyClick(w, Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_FALSE(closed);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0], "This file already exists. Overwrite it?\r\n\r\n" + root + "/kept.jpg");
  EXPECT_EQ(readFile("texts/kept.jpg"), "the old picture");
}

// Another file the user chose to replace is written as its name's format
// holds the picture: only the file a picture was read from is guarded
// against losing what that format cannot keep.
TEST_F(ImageWindowsTest, APictureWithSeeThroughPixelsReplacesAnotherJpegTheUserChose) {
  QImage clear(20, 10, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  clear.setPixel(2, 2, qRgba(255, 0, 0, 255));
  ASSERT_TRUE(clear.save(root + "/clear.png"));
  const auto choose = [&](const QString &name) {
    frmGetFileFromTree::setRunner([name](frmGetFileFromTree &p) {
      p.txtFileName->setText(name);
      p.cmdProceed->click();
    });
    frmAskOverwrite::setRunner([](frmAskOverwrite &a) { a.cmdYes->click(); });
  };
  frmImageProcessor *w = openFromList("clear.png");
  ASSERT_NE(w, nullptr);
  // Save as over a.jpg, which the picker asked about.
  choose("a.jpg");
  trigger(w, "Sa&ve as");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  EXPECT_EQ(QImageReader(root + "/a.jpg").format(), "jpeg");
  EXPECT_EQ(QImage(root + "/a.jpg").size(), QSize(20, 10));
  // The temporary area's pasted picture over c.jpeg.
  QApplication::clipboard()->setImage(clear);
  choose("c.jpeg");
  frmImageStorage::setRunner([&](frmImageStorage &t) {
    t.mnuPaste->trigger();
    EXPECT_TRUE(t.SaveToDisk());
  });
  QTest::keyClick(w, Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  EXPECT_EQ(QImage(root + "/c.jpeg").size(), QSize(20, 10));
  frmAskOverwrite::setRunner({});
}

// A JPEG or BMP keeps no see-through pixels: a copy saved in one shows
// them as the window showed them, over the viewer's background, where the
// writers gave the colour each clear pixel carried (black).
TEST_F(ImageWindowsTest, SeeThroughPixelsSavedAsJpegOrBmpKeepTheColoursTheyShowedIn) {
  QImage clear(20, 10, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) clear.setPixel(x, y, qRgba(255, 0, 0, 255));
  ASSERT_TRUE(clear.save(root + "/clear.png"));
  const auto choose = [&](const QString &name) {
    frmGetFileFromTree::setRunner([name](frmGetFileFromTree &p) {
      p.txtFileName->setText(name);
      p.cmdProceed->click();
    });
  };
  const auto near = [](QRgb a, const QColor &b) {
    return std::abs(qRed(a) - b.red()) <= 4 && std::abs(qGreen(a) - b.green()) <= 4 && std::abs(qBlue(a) - b.blue()) <= 4;
  };
  frmImageProcessor *w = openFromList("clear.png");
  ASSERT_NE(w, nullptr);
  // White, so the background is far from the black the writers gave.
  trigger(w, "&Frame colour");
  const QColor shown = w->ImageViewer1->background();
  EXPECT_EQ(shown, QColor(Qt::white));
  for (const QString &name : {QStringLiteral("flat.jpg"), QStringLiteral("flat.bmp")}) {
    choose(name);
    trigger(w, "Sa&ve as");
    const QImage written(root + "/" + name);
    ASSERT_EQ(written.size(), QSize(20, 10)) << name.toStdString();
    EXPECT_TRUE(near(written.pixel(15, 8), shown)) << name.toStdString() << " " << std::hex << written.pixel(15, 8);
    EXPECT_GT(qRed(written.pixel(3, 3)), 200) << name.toStdString();
  }
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  // The temporary area's pasted picture, over its own viewer's background.
  QApplication::clipboard()->setImage(clear);
  choose("area.jpg");
  QColor areaShown;
  frmImageStorage::setRunner([&](frmImageStorage &t) {
    t.mnuPaste->trigger();
    areaShown = t.ImageViewer1->background();
    EXPECT_TRUE(t.SaveToDisk());
  });
  QTest::keyClick(w, Qt::Key_F6, Qt::ShiftModifier);
  const QImage area(root + "/area.jpg");
  ASSERT_FALSE(area.isNull());
  EXPECT_TRUE(near(area.pixel(15, 8), areaShown)) << std::hex << area.pixel(15, 8);
}

TEST_F(ImageWindowsTest, ASelectionDrawnWithTheMouseCropsThePictureOrGoesToTheClipboard) {
  frmImageProcessor *w = openFromList("b.png");
  ASSERT_NE(w, nullptr);
  w->show();
  QApplication::processEvents();
  const QImage original = w->ImageViewer1->picture().convertToFormat(QImage::Format_RGB32);
  trigger(w, "Cr&op image");  // no selection yet
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith("Draw a selection rectangle")) << messages()[0].toStdString();
  QTest::keyClick(w, Qt::Key_F2, Qt::ControlModifier);
  QWidget *view = w->ImageViewer1->viewport();
  const QSize drawn = w->ImageViewer1->drawnSize();
  ASSERT_EQ(drawn, QSize(40, 20));
  const QPoint origin((view->width() - 40) / 2, (view->height() - 20) / 2);
  QTest::mousePress(view, Qt::LeftButton, {}, origin + QPoint(5, 4));
  QTest::mouseMove(view, origin + QPoint(15, 9));
  QTest::mouseRelease(view, Qt::LeftButton, {}, origin + QPoint(15, 9));
  EXPECT_EQ(w->selectedPart(), QRect(5, 4, 10, 5));
  QApplication::clipboard()->clear();
  trigger(w, "Crop to clip&board");
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(10, 5));
  EXPECT_TRUE(messages().last().startsWith("Image deposited in clipboard."));
  QTest::keyClick(w, Qt::Key_F2, Qt::ShiftModifier);
  EXPECT_EQ(w->ImageViewer1->imageSize(), QSize(10, 5));
  EXPECT_EQ(w->ImageViewer1->picture().pixel(0, 0), original.pixel(5, 4));
  trigger(w, "&Undo last change");
  EXPECT_EQ(w->ImageViewer1->imageSize(), QSize(40, 20));
}

TEST_F(ImageWindowsTest, ACmykJpegIsShownTakesEffectsAndIsSavedAsAColourCopy) {
  Magick::InitializeMagick(nullptr);
  {
    Magick::Image cmyk(Magick::Geometry(24, 16), Magick::Color("red"));
    cmyk.colorSpace(Magick::CMYKColorspace);
    cmyk.write(QString(root + "/print.jpg").toStdString());
  }
  frmImageProcessor *w = openFromList("print.jpg");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->ImageViewer1->hasImage()) << messages().join("|").toStdString();
  frmImageEffects::setRunner([](frmImageEffects &e) {
    e.cmdBlur->click();
    e.cmdInvert->click();
    e.cmdExit->click();
  });
  trigger(w, "Visua&l effects");
  // Over its own file the picture would come back in screen colours: the
  // file stays as it was, and the user learns why.
  const QByteArray inks = readFile("texts/print.jpg");
  trigger(w, "Save");
  EXPECT_EQ(readFile("texts/print.jpg"), inks);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].contains("printing inks (CMYK)")) << messages()[0].toStdString();
  prompts().messages.clear();
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.txtFileName->setText("screen.jpg");
    p.cmdProceed->click();
  });
  trigger(w, "Sa&ve as");
  const QImage saved(root + "/screen.jpg");
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.size(), QSize(24, 16));
  EXPECT_LT(qRed(saved.pixel(12, 8)), 80) << "red inverted";
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

TEST(ImageSelection, TheRectangleOnScreenMapsToThePicture) {
  // Centred at its own size in a 100 x 60 window.
  EXPECT_EQ(selectionInPicture({35, 25, 10, 5}, {100, 60}, {40, 20}, {}, {40, 20}), QRect(5, 5, 10, 5));
  // Drawn at half size: twice as many pixels.
  EXPECT_EQ(selectionInPicture({40, 20, 10, 10}, {100, 60}, {20, 20}, {}, {40, 40}), QRect(0, 0, 20, 20));
  // Scrolled: larger than the window.
  EXPECT_EQ(selectionInPicture({0, 0, 10, 10}, {100, 60}, {400, 300}, {50, 30}, {400, 300}), QRect(50, 30, 10, 10));
  // Outside the picture: nothing; across its edge: clipped.
  EXPECT_TRUE(selectionInPicture({0, 0, 10, 10}, {100, 60}, {40, 20}, {}, {40, 20}).isEmpty());
  EXPECT_EQ(selectionInPicture({25, 15, 20, 20}, {100, 60}, {40, 20}, {}, {40, 20}), QRect(0, 0, 15, 15));
}

TEST(ImageEffects, EveryOperationGivesAPictureAndTheTablesHold) {
  const QImage image = detailed(32, 24);
  EXPECT_EQ(effectInvert(effectInvert(image)), image);
  EXPECT_EQ(effectMosaic(image, 0), image);
  EXPECT_EQ(effectHue(image, 0, 0, 0), image);
  EXPECT_EQ(hueHexText(0), " 0");
  EXPECT_EQ(hueHexText(171), "AB");
  for (auto f : {effectBlur, effectInvert, effectGreyscale}) EXPECT_EQ(f(image).size(), image.size());
  EXPECT_EQ(effectTwirl(image, 135).size(), image.size());
  EXPECT_EQ(effectEmboss(image, 1, 1).size(), image.size());
  EXPECT_EQ(effectDiffuse(image, 1).size(), image.size());
  EXPECT_EQ(effectSaturate(image, 128).size(), image.size());
  const QImage bw = effectBlackAndWhite(image, 100);
  for (int x = 0; x < 32; ++x) EXPECT_TRUE((bw.pixel(x, 5) & 0xFFFFFF) == 0 || (bw.pixel(x, 5) & 0xFFFFFF) == 0xFFFFFF);
  EXPECT_EQ(moreEffectNames().size(), 23);
  EXPECT_EQ(moreEffectStrength(22, 3), 24);
  EXPECT_EQ(moreEffectStrength(19, 0), -10);
  EXPECT_EQ(moreEffectStrength(0, 2), 0);
  for (int op = 0; op < 23; ++op) {
    const int s = moreEffectStrength(op, 1);
    EXPECT_FALSE(applyMoreEffect(image, op, s, {16, 12}, image).isNull()) << op;
  }
  EXPECT_TRUE(applyMoreEffect(image, 3, 25, {16, 12}).isNull()) << "a blend without a second picture";
  EXPECT_TRUE(effectBlur(QImage()).isNull());
}

// A picture of 16 bits a colour stays one through every effect of the
// window, and see-through pixels stay see-through: saved over its file,
// the picture would otherwise come back coarser or filled in.
TEST(ImageEffects, SixteenBitsAColourAndSeeThroughPixelsOutliveEveryEffect) {
  QImage deep(24, 16, QImage::Format_RGBA64);
  QImage flat(24, 16, QImage::Format_ARGB32);
  QImage grey(24, 16, QImage::Format_Grayscale16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 24; ++x) {
      const quint16 a = x < 12 ? 0 : 65535;
      deep.setPixelColor(x, y, QColor::fromRgba64(1000 + 97 * x, 20001 + 31 * y, 40003, a));
      flat.setPixel(x, y, qRgba(40 + 5 * x, 90 + 3 * y, 200, x < 12 ? 0 : 255));
      reinterpret_cast<quint16 *>(grey.scanLine(y))[x] = quint16(3001 + 97 * x + 13 * y);
    }
  const std::vector<std::pair<const char *, std::function<QImage(const QImage &)>>> effects = {
      {"blur", effectBlur},
      {"twirl", [](const QImage &i) { return effectTwirl(i, 135); }},
      {"saturate", [](const QImage &i) { return effectSaturate(i, 128); }},
      {"mosaic", [](const QImage &i) { return effectMosaic(i, 4); }},
      {"black and white", [](const QImage &i) { return effectBlackAndWhite(i, 100); }},
      {"invert", effectInvert},
      {"diffuse", [](const QImage &i) { return effectDiffuse(i, 1); }},
      {"greyscale", effectGreyscale},
      {"emboss", [](const QImage &i) { return effectEmboss(i, 1, 1); }},
      {"hue", [](const QImage &i) { return effectHue(i, 0, 0, 255); }},
  };
  // Pixels a whole mosaic cell and the blur's reach away from the see-through half.
  const auto clearAt = [](const QImage &i, int x) { return i.pixelColor(x, 8).alpha() == 0; };
  const auto opaqueAt = [](const QImage &i, int x) { return i.pixelColor(x, 8).alpha() == 255; };
  for (const auto &[name, effect] : effects) {
    const QImage d = effect(deep), f = effect(flat), g = effect(grey);
    ASSERT_FALSE(d.isNull() || f.isNull() || g.isNull()) << name;
    EXPECT_TRUE(holdsSixteenBitColour(d)) << name << " on 16-bit colour";
    EXPECT_TRUE(holdsSixteenBitColour(g)) << name << " on 16-bit grey";
    EXPECT_TRUE(d.hasAlphaChannel()) << name;
    EXPECT_TRUE(f.hasAlphaChannel()) << name;
    if (std::string(name) != "twirl" && std::string(name) != "diffuse") {
      EXPECT_TRUE(clearAt(d, 2) && opaqueAt(d, 21)) << name;
      EXPECT_TRUE(clearAt(f, 2) && opaqueAt(f, 21)) << name;
    }
  }
  // The finer steps are worked on, not rounded to 8 bits first.
  EXPECT_EQ(effectInvert(deep).pixelColor(21, 8).rgba64().red(), 65535 - (1000 + 97 * 21));
  EXPECT_NE(effectGreyscale(deep).pixelColor(21, 8).rgba64().red() % 257, 0);
  EXPECT_EQ(reinterpret_cast<const quint16 *>(effectInvert(grey).constScanLine(8))[3], 65535 - (3001 + 97 * 3 + 13 * 8));
  // The more effects window's operations likewise.
  for (int op = 0; op < 23; ++op) {
    const int s = moreEffectStrength(op, 1);
    const QImage d = applyMoreEffect(deep, op, s, {12, 8}, flat), f = applyMoreEffect(flat, op, s, {12, 8}, flat);
    ASSERT_FALSE(d.isNull() || f.isNull()) << op;
    EXPECT_TRUE(holdsSixteenBitColour(d)) << op;
    EXPECT_TRUE(d.hasAlphaChannel() && f.hasAlphaChannel()) << op;
    EXPECT_FALSE(holdsSixteenBitColour(f)) << op << ": 8 bits stay 8";
  }
  // A picture's colour profile stays with it, or a save would write the
  // changed picture without it.
  QImage profiled = flat;
  profiled.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
  for (const auto &[name, effect] : effects)
    EXPECT_EQ(effect(profiled).colorSpace(), profiled.colorSpace()) << name;
  for (int op = 0; op < 23; ++op)
    EXPECT_EQ(applyMoreEffect(profiled, op, moreEffectStrength(op, 1), {12, 8}, flat).colorSpace(), profiled.colorSpace())
        << op;
  // Inside the border the grid and the fade leave the see-through half see-through.
  EXPECT_EQ(applyMoreEffect(flat, 14, 2, {12, 8}).pixelColor(5, 7).alpha(), 0);
  EXPECT_EQ(applyMoreEffect(deep, 6, 2, {12, 8}).pixelColor(5, 7).alpha(), 0);
}

}  // namespace
}  // namespace vh::shelver
