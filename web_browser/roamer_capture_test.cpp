// "&Capture screen" (Ctrl+F1): a picture of the tab, saved as a JPEG file
// under the name the user gives, with the ending added to a bare name and
// the question asked for the file that will really be written.

#include <QClipboard>
#include <QFile>
#include <QImageReader>
#include <QListWidget>
#include <QToolButton>

#include "common/core/window_placement.h"
#include "common/file_dialogs/file_pick.h"
#include "common/viewer_dialogs/capture_window.h"
#include "web_browser/roamer_chooser.h"
#include "web_browser/test_roamer_window.h"

namespace vh::roamer::test {
namespace {

class RoamerCaptureTest : public RoamerWindowTest {
 protected:
  void SetUp() override {
    RoamerWindowTest::SetUp();
    server.pages.insert(QStringLiteral("/red"),
                        "<html><head><title>Red</title></head><body style=\"background:#ff0000\"></body></html>");
    writeSettings([](PositionalSettings &s) { s.setValue(62, 70); });
    start();
    tab = frame->OpenAddressInNewTab(server.url(QStringLiteral("/red")));
    ASSERT_TRUE(waitLoaded(tab, server.url(QStringLiteral("/red")), QStringLiteral("Red")));
    frmCaptureScreen::setRunner([this](frmCaptureScreen &w) {
      captions << w.windowTitle();
      if (act) act(w);
      w.close();
    });
    setTextWindowPicker([this](const TextWindowPick &pick) -> std::optional<QString> {
      proposed << pick.proposed;
      kinds << Host::current().value(QStringLiteral("ChooserKind")).toInt();
      return chosen;
    });
    frmJpgQuality::setRunner([this](frmJpgQuality &w) {
      preselected << w.lstQuality->currentRow();
      if (qualityRow < 0) return w.reject();
      w.lstQuality->setCurrentRow(qualityRow);
      w.Proceed();
    });
  }
  void TearDown() override {
    frmCaptureScreen::setRunner({});
    frmJpgQuality::setRunner({});
    setTextWindowPicker({});
    RoamerWindowTest::TearDown();
  }
  void capture() { menuAction(QStringLiteral("&Capture screen"))->trigger(); }
  QByteArray fileBytes(const QString &p) const {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  frmMDIChild *tab = nullptr;
  std::function<void(frmCaptureScreen &)> act;
  std::optional<QString> chosen;
  int qualityRow = 2;  // 30
  QStringList captions, proposed;
  QList<int> kinds, preselected;
};

TEST_F(RoamerCaptureTest, CtrlF1TakesThePictureOfTheTabAndSavesABareNameAsJpeg) {
  ASSERT_EQ(menuAction(QStringLiteral("&Capture screen"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+F1")));
  ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("a.b"))));
  const QString bare = path(QStringLiteral("a.b/shot"));
  chosen = bare;
  QImage taken;
  QString after;
  act = [&](frmCaptureScreen &w) {
    taken = w.image();
    w.cmdSave->click();
    after = w.windowTitle();
  };
  capture();
  ASSERT_EQ(captions, QStringList{QStringLiteral("ScreenCapture_01.jpg")});
  EXPECT_EQ(taken.size(), tab->size());
  // The page's own colour, not the blank picture the window starts with.
  const QColor middle = taken.pixelColor(taken.width() / 2, taken.height() / 3);
  EXPECT_GT(middle.red(), 200);
  EXPECT_LT(middle.green(), 60);
  EXPECT_EQ(proposed, QStringList{QStringLiteral("ScreenCapture_01.jpg")});
  EXPECT_EQ(kinds, QList<int>{chooserkind::SaveScreen});
  EXPECT_EQ(preselected, QList<int>{6});  // 70, as stored
  // The folder's dot is no ending: the file gets one.
  EXPECT_FALSE(QFileInfo::exists(bare));
  QImageReader reader(bare + ".jpg");
  EXPECT_EQ(reader.format(), "jpeg");
  EXPECT_EQ(reader.size(), taken.size());
  EXPECT_EQ(after, bare + ".jpg");
  EXPECT_EQ(frame->settings.number(62), 30);
  EXPECT_TRUE(prompts().messages.isEmpty());

  // The counter goes on through the run.
  act = {};
  capture();
  capture();
  EXPECT_EQ(captions.last(), QStringLiteral("ScreenCapture_03.jpg"));
}

// A name that names no kind of picture is written as a JPEG file at the
// chosen quality, never refused; a picture ending keeps its kind, so the
// file holds what its name says.
TEST_F(RoamerCaptureTest, ANameOfNoPictureKindIsWrittenAsJpegAndAPictureEndingKeepsItsKind) {
  struct Case {
    const char *name;
    QByteArray start;  // the file's first bytes
    bool qualityAsked;
  };
  const Case cases[] = {
      {"shot.v2", "\xFF\xD8\xFF", true},
      {"shot.jpeg", "\xFF\xD8\xFF", true},
      {"shot.png", "\x89PNG", false},
  };
  for (const Case &c : cases) {
    const QString name = QString::fromLatin1(c.name);
    SCOPED_TRACE(name.toStdString());
    prompts().clear();
    preselected.clear();
    chosen = path(name);
    QString after;
    act = [&](frmCaptureScreen &w) {
      w.cmdSave->click();
      after = w.windowTitle();
    };
    capture();
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_EQ(preselected.size(), c.qualityAsked ? 1 : 0) << "the quality is asked for a JPEG only";
    EXPECT_TRUE(fileBytes(*chosen).startsWith(c.start));
    EXPECT_EQ(after, *chosen);
  }
}

TEST_F(RoamerCaptureTest, AnExistingFileUnderTheAddedEndingIsAskedAbout) {
  const QString bare = path(QStringLiteral("shot"));
  writeFile(QStringLiteral("shot.jpg"), QByteArray("old"));
  chosen = bare;
  act = [](frmCaptureScreen &w) { w.cmdSave->click(); };
  prompts().queueAnswer(mb::No);
  capture();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "The following file already exists on disk.\r\n\r\n" + bare + ".jpg\r\n\r\nOverwrite it ?");
  EXPECT_EQ(fileBytes(bare + ".jpg"), QByteArray("old"));
  EXPECT_TRUE(preselected.isEmpty());  // not asked for a quality either

  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  capture();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(QImageReader(bare + ".jpg").format(), "jpeg");
}

TEST_F(RoamerCaptureTest, CancellingTheChooserOrTheQualityWritesNothing) {
  QString after;
  act = [&](frmCaptureScreen &w) {
    w.cmdSave->click();
    after = w.windowTitle();
  };
  chosen.reset();
  capture();
  EXPECT_TRUE(preselected.isEmpty());
  chosen = path(QStringLiteral("kept"));
  qualityRow = -1;
  capture();
  EXPECT_EQ(preselected.size(), 1);
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("kept.jpg"))));
  EXPECT_EQ(after, QStringLiteral("ScreenCapture_02.jpg"));
  EXPECT_EQ(frame->settings.number(62), 70);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(RoamerCaptureTest, AFailedWriteIsSaidAndTheCaptionStays) {
  writeFile(QStringLiteral("plain.txt"), QByteArray("a file, not a folder"));
  const QString target = path(QStringLiteral("plain.txt/shot.jpg"));
  chosen = target;
  QString after;
  act = [&](frmCaptureScreen &w) {
    w.cmdSave->click();
    after = w.windowTitle();
  };
  capture();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Saving this file failed!\r\n\r\n" + target);
  EXPECT_EQ(after, QStringLiteral("ScreenCapture_01.jpg"));
  EXPECT_EQ(fileBytes(path(QStringLiteral("plain.txt"))), QByteArray("a file, not a folder"));
}

TEST_F(RoamerCaptureTest, CropClipboardAndTheImageEditorButton) {
  QSize beforeCrop, afterCrop, clipped;
  act = [&](frmCaptureScreen &w) {
    w.cmdCropImage->click();  // nothing selected yet
    beforeCrop = w.image().size();
    w.setSelection(QRect(10, 20, 50, 40));
    w.cmdCropImage->click();
    afterCrop = w.image().size();
    EXPECT_TRUE(w.selection().isEmpty());
    w.cmdClipImage->click();
    clipped = QApplication::clipboard()->image().size();
    w.cmdImageEditor->click();
  };
  capture();
  EXPECT_EQ(beforeCrop, tab->size());
  EXPECT_EQ(afterCrop, QSize(50, 40));
  EXPECT_EQ(clipped, QSize(50, 40));
  ASSERT_EQ(prompts().messages.size(), 3);
  EXPECT_EQ(prompts().messages[0].text, "No area of the image has been selected yet!");
  EXPECT_EQ(prompts().messages[1].text,
            "The image has been deposited in the Windows clipboard.\t\r\n\r\n"
            "It can be retrieved into graphic editing software via\r\n"
            "the \"Paste\" option or with Ctrl-V");
  EXPECT_EQ(prompts().messages[2].text, "This minor option in not available in the Varnholt suite.");
}

TEST_F(RoamerCaptureTest, TheToolBarAndThePlaceInLines63To66) {
  TwipsRect place;
  QStringList tips;
  int stretched = 0, actual = 0;
  act = [&](frmCaptureScreen &w) {
    for (QToolButton *b : {w.cmdExit, w.cmdImageActualSize, w.cmdImageStretch, w.cmdCropImage, w.cmdClipImage, w.cmdSave,
                           w.cmdImageEditor})
      tips << b->toolTip();
    w.cmdImageStretch->click();
    stretched = w.displayMode();
    w.cmdImageActualSize->click();
    actual = w.displayMode();
    w.show();
    w.resize(640, 480);
    w.move(40, 30);
    place = placementOf(&w);
  };
  capture();
  EXPECT_EQ(tips, (QStringList{"Close this window", "Actual size of image ", "Stretch image to fit screen",
                               "Crop image to selection rectangle", "Store image in Windows clipboard",
                               "Save image to disk", "Load image editor with image in clipboard"}));
  EXPECT_EQ(stretched, 2);
  EXPECT_EQ(actual, 3);
  EXPECT_EQ(frame->settings.number(63), place.left);
  EXPECT_EQ(frame->settings.number(64), place.top);
  EXPECT_EQ(frame->settings.number(65), place.width);
  EXPECT_EQ(frame->settings.number(66), place.height);
}

}  // namespace
}  // namespace vh::roamer::test
