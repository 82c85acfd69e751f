#include "common/file_dialogs/tile_preview.h"

#include "common/core/window_placement.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/positional_settings.h"

#include "common/core/host.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

TEST(TileContent, ByEnding) {
  struct {
    const char *path;
    TileKind kind;
    int format;
    const char *label;
  } cases[] = {
      {"/t/a.jpeg", TileKind::Picture, 0, ""},
      {"/t/a.Png", TileKind::Picture, 0, ""},
      {"/t/a.rtf", TileKind::Text, textformat::Rtf, ""},
      {"/t/a.docx", TileKind::Text, textformat::Docx, ""},
      {"/t/a.xlsx", TileKind::Text, textformat::Xlsx, ""},  // never the Excel label
      {"/t/a.xls", TileKind::Label, 0, " [ Excel File ]"},
      {"/t/a.PDF", TileKind::Label, 0, " [ PDF File ]"},
      {"/t/a.exe", TileKind::Label, 0, " [ Program File ]"},
      {"/t/a.lst", TileKind::Text, textformat::Plain, ""},
      {"/t/noending", TileKind::Text, textformat::Plain, ""},
  };
  for (const auto &c : cases) {
    const TileContent t = tileContentFor(c.path);
    EXPECT_EQ(t.kind, c.kind) << c.path;
    EXPECT_EQ(t.format, c.format) << c.path;
    EXPECT_EQ(t.label, QLatin1String(c.label)) << c.path;
  }
  EXPECT_TRUE(isPreviewableTile("/t/a.lst"));
  EXPECT_FALSE(isPreviewableTile("/t/a.pdf"));
}

TEST(TilePaging, DownAndUpByWholePages) {
  TilePages p(30);
  EXPECT_EQ(p.pageTileCount(), 12);
  p.down();
  p.down();
  EXPECT_EQ(p.pageStart(), 24);
  EXPECT_EQ(p.pageTileCount(), 6);
  EXPECT_TRUE(p.atListEnd());
  p.down();
  EXPECT_EQ(p.pageStart(), 24);
  // Up from the last page shows entries 13 to 24, whatever their kinds.
  p.up();
  EXPECT_EQ(p.pageStart(), 12);
  p.up();
  p.up();
  EXPECT_EQ(p.pageStart(), 0);
  TilePages twelve(12);
  EXPECT_TRUE(twelve.atListEnd());
  TilePages none(0);
  EXPECT_EQ(none.pageTileCount(), 0);
  EXPECT_EQ(tileCaption("/t", 36, 30), "Folder  /t   ( 30 of 30 )");
}

TEST(TilePicture, AnOversizedPictureIsFittedInProportion) {
  QTemporaryDir dir;
  const QString path = dir.filePath("wide.png");
  QImage(4000, 1000, QImage::Format_RGB32).save(path);
  const QImage fitted = fittedPicture(path, QSize(400, 400));
  EXPECT_EQ(fitted.size(), QSize(400, 100));
  // Equal overflow both ways is fitted too.
  const QString square = dir.filePath("square.png");
  QImage(3000, 3000, QImage::Format_RGB32).save(square);
  EXPECT_EQ(fittedPicture(square, QSize(300, 200)).size(), QSize(200, 200));
  EXPECT_TRUE(fittedPicture(dir.filePath("none.png"), QSize(10, 10)).isNull());
}

// A JPEG as a camera held on its side writes it: the pixels stored wide,
// an Exif orientation of 6 saying they are to be seen turned clockwise.
QByteArray sidewaysJpeg(int storedWidth, int storedHeight) {
  QImage stored(storedWidth, storedHeight, QImage::Format_RGB32);
  stored.fill(Qt::yellow);
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  stored.save(&buffer, "JPEG", 90);
  const QByteArray tiff("MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 26);
  const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
  QByteArray segment("\xFF\xE1", 2);
  segment.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xFF));
  return jpeg.left(2) + segment + body + jpeg.mid(2);
}

TEST(TilePicture, APictureIsFittedAsItIsSeenAndAPipeIsNoPicture) {
  QTemporaryDir dir;
  const QString turned = dir.filePath("turned.jpg");
  QFile f(turned);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(sidewaysJpeg(400, 200));
  f.close();
  ASSERT_EQ(QImageReader(turned).transformation(), QImageIOHandler::TransformationRotate90);
  struct {
    QSize box, fitted;
  } cases[] = {
      {QSize(200, 150), QSize(75, 150)},   // a landscape tile: the upright picture is as high as the tile
      {QSize(100, 400), QSize(100, 200)},  // a portrait box: as wide as the box
      {QSize(800, 800), QSize(400, 800)},  // grown alike
  };
  for (const auto &c : cases) EXPECT_EQ(fittedPicture(turned, c.box).size(), c.fitted) << c.box.width() << "x" << c.box.height();
  // A pipe named like a picture is never opened: it would wait for a writer.
  const QString pipe = dir.filePath("pipe.jpg");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  EXPECT_TRUE(fittedPicture(pipe, QSize(100, 100)).isNull());
  EXPECT_TRUE(fittedPicture("/dev/zero", QSize(100, 100)).isNull());
}

class TileWindowTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    Host::install(&host_);
  }
  void TearDown() override {
    frmTileShow::setRunner({});
    Host::install(nullptr);
    test::ProgramFolderTest::TearDown();
  }
  Host host_;
};

TEST_F(TileWindowTest, TicksOfEveryPageAreHandedBackAndSameNamesKeepTheirOwn) {
  QStringList files;
  for (int i = 0; i < 13; ++i) files.append(writeFile(QString("d%1/same.txt").arg(i % 2), "x"));
  files[12] = writeFile("z/last.txt", "last");
  host_.setValue("TileSourceFiles", files);
  frmTilePreview w;
  EXPECT_TRUE(w.windowTitle().endsWith("( 12 of 13 )"));
  w.Check[0]->setChecked(true);  // d0/same.txt
  EXPECT_FALSE(w.Check[2]->isChecked());  // another d0/same.txt stays unticked
  w.mnuDown->trigger();
  EXPECT_EQ(w.Check[0]->text(), "last.txt");
  EXPECT_FALSE(w.Check[0]->isChecked());
  w.Check[0]->setChecked(true);
  w.mnuUp->trigger();
  EXPECT_TRUE(w.Check[0]->isChecked());
  EXPECT_FALSE(w.Check[2]->isChecked());
  w.mnuEdit->trigger();
  EXPECT_EQ(host_.value("TileChosenFiles").toStringList(), (QStringList{files[0], files[12]}));
}

TEST_F(TileWindowTest, NothingTickedWarnsAndStays) {
  host_.setValue("TileSourceFiles", QStringList{writeFile("a.txt", "x")});
  frmTilePreview w;
  w.mnuEdit->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No file(s) selected yet !");
  EXPECT_EQ(w.result(), 0);
}

TEST_F(TileWindowTest, LargeFileGetsALabelAndTheLargeViewTicks) {
  const QString big = writeFile("big.txt", QByteArray(kTileReadLimit + 1, 'x'));
  const QString small = writeFile("small.txt", "hello");
  host_.setValue("TileSourceFiles", QStringList{big, small});
  frmTileShow::setRunner([](frmTileShow &s) {
    EXPECT_EQ(s.TXTextControl1->text().trimmed(), "hello");
    s.mnuEdit->trigger();
  });
  frmTilePreview w;
  EXPECT_EQ(w.TXTextControl[0]->text().trimmed(), "[ Large File ]");
  EXPECT_EQ(w.TXTextControl[1]->text().trimmed(), "hello");
  w.OpenTileLargeView(1);
  EXPECT_TRUE(w.Check[1]->isChecked());
  EXPECT_TRUE(w.isTicked(1));
}

TEST_F(TileWindowTest, TheLargeViewStandsOverTheTilesAtThreeQuartersOfTheirSize) {
  host_.setValue("TileSourceFiles", QStringList{writeFile("a.txt", "alpha")});
  frmTilePreview w;
  applyPlacement(&w, {1440, 1200, 9600, 8000});
  TwipsRect shown;
  frmTileShow::setRunner([&](frmTileShow &s) {
    shown = placementOf(&s);
    s.mnuExit->trigger();
  });
  w.OpenTileLargeView(0);
  const TwipsRect tiles = placementOf(&w);
  // Pixels round the twips: a pixel's worth either way.
  const int pixel = 15;
  EXPECT_NEAR(shown.left, tiles.left + tiles.width / 8, pixel);
  EXPECT_NEAR(shown.top, tiles.top + tiles.height / 8, pixel);
  EXPECT_NEAR(shown.width, tiles.width * 3 / 4, pixel);
  EXPECT_NEAR(shown.height, tiles.height * 3 / 4, pixel);
  EXPECT_FALSE(w.Check[0]->isChecked());
}

TEST_F(TileWindowTest, APageOfFewFilesKeepsTheGridOfFourByThree) {
  host_.setValue("TileSourceFiles", QStringList{writeFile("a.txt", "alpha"), writeFile("b.txt", "beta")});
  frmTilePreview w;
  w.resize(1200, 900);
  w.show();
  QApplication::processEvents();
  const QRect first = w.TXTextControl[0]->geometry(), second = w.TXTextControl[1]->geometry();
  ASSERT_TRUE(w.TXTextControl[0]->isVisible());
  // A third of the height less the check boxes, a quarter of the width.
  EXPECT_LT(first.height(), w.height() / 3);
  EXPECT_GT(first.height(), w.height() / 5);
  EXPECT_LT(first.width(), w.width() / 4);
  EXPECT_EQ(second.size(), first.size());
  EXPECT_FALSE(w.TXTextControl[4]->isVisible());
  EXPECT_FALSE(w.Check[4]->isVisible());
}

TEST(TileShowForm, EditTakesTheProgramOfTheTypeGroup) {
  const struct {
    const char *name;
    int row;
  } cases[] = {{"a.JPG", 3}, {"a.jpe", 3}, {"a.ico", 5}, {"a.rtf", 1}, {"a.docx", 4}, {"a.xhtml", 2},
               {"a.mp3", 0}, {"a.dbf", -1}, {"a.pdf", 5}, {"a.txt", 5}, {"noending", 5}};
  for (const auto &c : cases) EXPECT_EQ(tileProgramRowFor(QString::fromLatin1(c.name)), c.row) << c.name;
}

// The file manager's form: a bare name from the current folder, the text's
// keys, the whole text to the clipboard as rich text, Edit with the tile
// program (the path one argument) and the sound player for a sound.
// A photo the camera stood on its side is shown upright, whole inside the
// window, and goes to the clipboard as it is seen.
TEST_F(TileWindowTest, TheFileManagersFormShowsAndCopiesACameraTurnedPictureUpright) {
  const QString photo = writeFile("photos/phone.jpg", sidewaysJpeg(400, 200));
  host_.setValue("TileShowFile", photo);
  frmTileShow s(TileShowForm{}, nullptr);
  s.resize(640, 480);
  s.ShowFile();
  const QSize shown = s.Image1->pixmap().size();
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_GT(shown.height(), shown.width()) << "upright";
  EXPECT_LE(shown.height(), s.height()) << "whole inside the window";
  ASSERT_TRUE(s.mnuClipboard->isEnabled());
  s.mnuClipboard->trigger();
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(200, 400));
}

// A web page or PDF shows in the page viewer over the whole window below
// the menu, not in half of it.
TEST_F(TileWindowTest, TheFileManagersPageViewerTakesTheWindowsWholeHeight) {
  const QString page = writeFile("pages/page.htm", "<p>Quay</p>");
  host_.setValue("TileShowFile", page);
  TileShowForm form;
  form.pageViewer = [](QWidget *parent, const QString &path) -> QWidget * { return new QLabel(path, parent); };
  frmTileShow s(form, nullptr);
  s.resize(600, 600);
  s.show();
  QApplication::processEvents();
  ASSERT_NE(s.pageView, nullptr);
  const int below = s.height() - s.layout()->menuBar()->height();
  EXPECT_GT(s.pageView->height(), below * 9 / 10) << s.pageView->height() << " of " << below;
}

TEST_F(TileWindowTest, TheFileManagersFormShowsEditsAndCopies) {
  const QString text = writeFile("notes/my notes.rtf", "{\\rtf1 Hello {\\b world}\\par}");
  const QString program = writeFile("progs/editor", "#!/bin/sh\n");
  const QString sound = writeFile("notes/ding.wav", "RIFF");
  QDir::setCurrent(QFileInfo(text).absolutePath());
  host_.setValue("TileShowFile", "my notes.rtf");
  PositionalSettings store(1);
  store.declare(1, SettingType::Text, QString());
  host_.bindSetting("TileRtfProgram", 1);
  host_.setSettingsStore(&store);
  host_.setSetting("TileRtfProgram", program);
  host_.setValue("TileFileEdited", 0);
  QList<ProgramStart> starts;
  setProgramStarter([&](const ProgramStart &s) {
    starts << s;
    return true;
  });
  QStringList played, recorded;
  TileShowForm form;
  form.playSound = [&](const QString &p) { played << p; };
  form.recordOpened = [&](const QString &p) { recorded << p; };
  {
    frmTileShow s(form, nullptr);
    EXPECT_EQ(s.windowTitle(), text);
    EXPECT_TRUE(s.TXTextControl1->text().contains("Hello world"));
    EXPECT_TRUE(s.mnuClipboard->isEnabled());
    s.mnuClipboard->trigger();
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->data("text/rtf").startsWith("{\\rtf"));
    s.show();
    QApplication::processEvents();
    QWidget *keys = s.TXTextControl1->focusProxy() ? s.TXTextControl1->focusProxy() : s.TXTextControl1;
    const bool chars = s.TXTextControl1->controlChars();
    QTest::keyClick(keys, Qt::Key_F3, Qt::ControlModifier);
    EXPECT_NE(s.TXTextControl1->controlChars(), chars);
    QTest::keyClick(keys, Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(s.TXTextControl1->controlChars(), chars);
    const int mode = s.TXTextControl1->viewMode();
    QTest::keyClick(keys, Qt::Key_F3, Qt::AltModifier);
    if (mode == 0 || mode == 2) {
      EXPECT_EQ(s.TXTextControl1->viewMode(), mode == 0 ? 2 : 0);
    }
    s.mnuEdit->trigger();
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].program, program);
    EXPECT_EQ(starts[0].arguments, QStringList{text});
    EXPECT_EQ(host_.value("TileFileEdited").toInt(), -1);
    EXPECT_EQ(recorded, QStringList{text});
  }
  host_.setValue("TileShowFile", sound);
  {
    frmTileShow s(form, nullptr);
    EXPECT_EQ(s.windowTitle(), sound);
    s.mnuEdit->trigger();
    EXPECT_EQ(played, QStringList{sound});
  }
  setProgramStarter({});
  host_.setSettingsStore(nullptr);
}

}  // namespace
}  // namespace vh
