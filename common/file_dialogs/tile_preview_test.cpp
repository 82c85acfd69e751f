#include "common/file_dialogs/tile_preview.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vh
