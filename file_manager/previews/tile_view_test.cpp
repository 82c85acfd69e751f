// The tile view as Ctrl+Alt+T opens it over the main window's list: its pages,
// its marks and its closing question, and a folder of its own.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/previews/tile_view.h"
#include "file_manager/previews/image_windows.h"

namespace vh::shelver {
namespace {

TEST(TileLayout, TwelveThousandByEightThousandTwips) {
  const TileLayout l = layOutTiles(12000, 8000);
  ASSERT_EQ(l.pictures.size(), 12);
  EXPECT_EQ(l.pictures[0].width(), 2845);
  EXPECT_EQ(l.pictures[0].height(), 2228);
  EXPECT_EQ(l.pictures[0].top(), 160);
  EXPECT_EQ(l.pictures[4].top(), 2800);
  EXPECT_EQ(l.pictures[8].top(), 5420);
  const int lefts[] = {220, 3160, 6100, 9040};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(l.pictures[c].left(), lefts[c]);
  EXPECT_EQ(l.checks[0].top(), 2428);
  EXPECT_EQ(l.pictures[11].left(), 9040);
}

class TileViewTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    // Thirty previewable files: 28 texts and two pictures.
    for (int i = 0; i < 28; ++i) writeFile(QString("texts/t%1.txt").arg(i, 2, 10, QChar('0')), "text " + QByteArray::number(i));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path("texts/a picture.JPEG"), "JPEG"));
    ASSERT_TRUE(picture.save(path("texts/b.png"), "PNG"));
  }
  void TearDown() override {
    if (frmTilePreview *w = frmTilePreview::current()) {
      w->lstMarkedFiles->clearSelection();
      w->close();
    }
    QApplication::processEvents();
    ShelverFixture::TearDown();
  }
  frmTilePreview *openByKey(const QString &folder = QString()) {
    start({folder.isEmpty() ? root : folder});
    installTileViewCommands(*window);
    // The main window's key for the tile view (Alt+T there shows or hides the tool bars).
    QTest::keyClick(window->dirListView, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    QApplication::processEvents();
    return frmTilePreview::current();
  }
};

TEST_F(TileViewTest, CtrlAltTShowsTheFirstPageAndDownReachesTheLastPageOfSix) {
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->windowTitle(), "Folder  " + root + "   ( 12 of 30 )");
  EXPECT_EQ(w->Check[0]->text(), "a picture.JPEG");
  EXPECT_FALSE(w->Image[0]->pixmap().isNull()) << "a .jpeg shows as a picture";
  EXPECT_FALSE(w->Image[1]->pixmap().isNull()) << "a .png too";
  // A larger window gives larger pictures, in proportion.
  const QSize before = w->Image[0]->pixmap().size();
  w->resize(w->width() * 3 / 2, w->height() * 3 / 2);
  QApplication::processEvents();
  const QSize after = w->Image[0]->pixmap().size();
  EXPECT_GT(after.width(), before.width());
  EXPECT_NEAR(double(after.width()) / after.height(), 64.0 / 48.0, 0.05);
  w->mnuDown->trigger();
  w->mnuDown->trigger();
  EXPECT_EQ(w->windowTitle(), "Folder  " + root + "   ( 30 of 30 )");
  int shown = 0;
  for (QCheckBox *c : w->Check) shown += c->isVisibleTo(w) ? 1 : 0;
  EXPECT_EQ(shown, 6);
  w->mnuDown->trigger();
  EXPECT_EQ(w->pages().pageStart(), 24) << "Down at the end does nothing";
}

TEST_F(TileViewTest, ATickOutlivesPagingAndTheWindowKeepsItsFolderAsTheMainWindowMovesOn) {
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  w->Check[3]->click();
  const QString ticked = w->Check[3]->text();
  w->mnuDown->trigger();
  w->mnuUp->trigger();
  EXPECT_TRUE(w->Check[3]->isChecked());
  EXPECT_EQ(w->markedCount(), 1);
  // The main window lists another folder: the tiles still read this one.
  QDir().mkpath(path("elsewhere"));
  QString elsewhere = path("elsewhere");
  window->GoToFolder(elsewhere);
  QApplication::processEvents();
  w->mnuTop->trigger();
  EXPECT_EQ(w->Check[3]->text(), ticked);
  EXPECT_FALSE(w->Image[0]->pixmap().isNull());
}

TEST_F(TileViewTest, ClosingWithMarksAsksAndNoKeepsTheWindowWithItsPlaceStored) {
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  w->Check[0]->click();
  w->Check[1]->click();
  prompts().messages.clear();
  prompts().queueAnswer(mb::No);
  w->mnuExit->trigger();
  QApplication::processEvents();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0], "There are 2 selected files.\r\n\r\nDo you still wish to exit this level? \r\n");
  EXPECT_EQ(frmTilePreview::current(), w);
  EXPECT_GT(window->settings.number(279), 0) << "the width is stored";
  prompts().queueAnswer(mb::Yes);
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(frmTilePreview::current(), nullptr);
}

TEST_F(TileViewTest, TheCommandsOnMarkedFilesSayNotAvailable) {
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  prompts().messages.clear();
  w->mnuDelete->trigger();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].contains("not available")) << qPrintable(messages()[0]);
}

TEST_F(TileViewTest, RotateImagesTurnsTheMarkedPicturesOnceEachAndLeavesTheTexts) {
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  prompts().messages.clear();
  w->RotateSelectedFiles->trigger();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0], "No items selected!");
  for (const char *name : {"a picture.JPEG", "b.png", "t00.txt"})
    w->lstMarkedFiles->findItems(QString::fromLatin1(name), Qt::MatchExactly).value(0)->setSelected(true);
  const QByteArray text = readFile("texts/t00.txt");
  frmRotateInfo::setRunner([](frmRotateInfo &i) {
    EXPECT_EQ(i.windowTitle(), "Rotate  [ 2 ]  files");
    i.Option2->setChecked(true);
    i.cmdProceed->click();
  });
  w->RotateSelectedFiles->trigger();
  frmRotateInfo::setRunner({});
  EXPECT_EQ(QImage(root + "/a picture.JPEG").size(), QSize(48, 64));
  EXPECT_EQ(QImage(root + "/b.png").size(), QSize(48, 64));
  EXPECT_EQ(readFile("texts/t00.txt"), text);
  EXPECT_EQ(messages().size(), 1);
  w->lstMarkedFiles->clearSelection();
}

TEST_F(TileViewTest, BrokenPicturesLeaveTheirTilesEmptyAndAPngInAFolderWithBlanksIsRead) {
  const QString folder = path("with blanks");
  QDir().mkpath(folder);
  writeFile("with blanks/broken.jpg", "this is no picture");
  writeFile("with blanks/empty.png", "");
  QImage picture(64, 48, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(folder + "/good.PNG", "PNG"));
  QByteArray cut;
  {
    QFile f(path("texts/a picture.JPEG"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    cut = f.readAll().left(40);
  }
  writeFile("with blanks/cut.jpeg", cut);
  frmTilePreview *w = openByKey(folder);
  ASSERT_NE(w, nullptr);
  QStringList names;
  for (QCheckBox *c : w->Check)
    if (c->isVisibleTo(w)) names << c->text();
  EXPECT_EQ(names, (QStringList{"broken.jpg", "cut.jpeg", "empty.png", "good.PNG"}));
  EXPECT_TRUE(w->Image[0]->pixmap().isNull());
  EXPECT_TRUE(w->Image[1]->pixmap().isNull());
  EXPECT_TRUE(w->Image[2]->pixmap().isNull());
  EXPECT_FALSE(w->Image[3]->pixmap().isNull()) << "read from the folder with blanks";
  EXPECT_EQ(w->windowTitle(), "Folder  " + folder + "   ( 4 of 4 )");
}

TEST_F(TileViewTest, AnEmptyListGivesTwelveHiddenTilesAndNoughtOfNought) {
  const QString folder = path("empty");
  QDir().mkpath(folder);
  frmTilePreview *w = openByKey(folder);
  ASSERT_NE(w, nullptr);
  for (int k = 0; k < 12; ++k) {
    EXPECT_FALSE(w->Check[k]->isVisibleTo(w)) << k;
    EXPECT_FALSE(w->Image[k]->isVisibleTo(w)) << k;
  }
  EXPECT_EQ(w->windowTitle(), "Folder  " + folder + "   ( 0 of 0 )");
  w->mnuDown->trigger();
  w->mnuUp->trigger();
  EXPECT_EQ(w->pages().pageStart(), 0);
}

}  // namespace
}  // namespace vh::shelver
