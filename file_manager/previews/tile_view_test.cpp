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
#include <functional>
#include <gtest/gtest.h>

#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/main_window/drive_tree.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/previews/tile_view.h"
#include "common/core/window_placement.h"
#include "common/core/host.h"
#include "file_manager/core/picker_form.h"
#include "common/file_dialogs/tile_programs_dialog.h"
#include "file_manager/previews/image_windows.h"
#include "file_manager/previews/image_processor.h"
#include <QPointer>
#include "common/core/recycle_bin.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/copy_overwrite_prompt.h"
#include "common/platform/system/wallpaper.h"
#include "common/text_windows/interrupt_notice.h"
#include "common/testing/environment_override.h"
#include "file_manager/previews/copy_target_window.h"
#include "common/core/folder_tree.h"
#include "common/file_dialogs/tile_preview.h"
#include "common/platform/widgets/text_control.h"
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QTextDocument>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

TEST(TileLayout, CentreWindowTakesNineAndAHalfTenthsOfTheMainWindowCentredOnIt) {
  struct {
    QRect main, tile;
  } cases[] = {
      {QRect(100, 50, 1000, 600), QRect(125, 65, 950, 570)},
      {QRect(0, 0, 1080, 564), QRect(27, 14, 1026, 536)},
      {QRect(-20, 10, 401, 301), QRect(-10, 17, 381, 286)},
  };
  for (const auto &c : cases) EXPECT_EQ(centredTileFrame(c.main), c.tile) << c.main.width();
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
  static void mark(frmTilePreview &w, std::initializer_list<const char *> names) {
    for (const char *name : names)
      w.lstMarkedFiles->findItems(QString::fromLatin1(name), Qt::MatchExactly).value(0)->setSelected(true);
  }
  static int tileOf(const frmTilePreview &w, const QString &name) {
    for (int k = 0; k < 12; ++k)
      if (w.Check[k]->text() == name) return k;
    return -1;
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

// "Auto load Tile View on tree click": a click on a folder of the tree
// lists it and opens the tile view on it.
TEST_F(TileViewTest, AClickInTheTreeOpensTheTileViewWhenTheSettingAsks) {
  QDir().mkpath(root + "/pictures");
  QImage picture(32, 24, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(root + "/pictures/one.png", "PNG"));
  start({root});
  installTileViewCommands(*window);
  window->settings.set(line::TileViewOnTreeClick, 1);
  QTreeWidgetItem *rootNode = window->treeAllDrives->itemForKey(root);
  ASSERT_NE(rootNode, nullptr);
  rootNode->setExpanded(true);
  QTreeWidgetItem *node = window->treeAllDrives->itemForKey(root + "/pictures");
  ASSERT_NE(node, nullptr);
  window->treeAllDrives->scrollToItem(node);
  const QRect r = window->treeAllDrives->visualItemRect(node);
  prompts().messages.clear();
  QTest::mouseClick(window->treeAllDrives->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 8, r.center().y()));
  QApplication::processEvents();
  EXPECT_EQ(window->txtFullPath->text(), root + "/pictures");
  frmTilePreview *w = frmTilePreview::current();
  ASSERT_NE(w, nullptr) << messages().join("|").toStdString();
  EXPECT_EQ(w->Check[0]->text(), "one.png");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

// A folder walked to in the tree is not listed yet: the tiles are those of
// the list's folder.
TEST_F(TileViewTest, TheTilesAreTheListedFolderEvenWhenTheTreeWalkedOn) {
  QDir().mkpath(root + "/another");
  start({root});
  installTileViewCommands(*window);
  walkTreeToFirstSubfolder();
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
  QApplication::processEvents();
  frmTilePreview *w = frmTilePreview::current();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->folder(), root);
  EXPECT_EQ(w->windowTitle(), "Folder  " + root + "   ( 12 of 30 )");
  EXPECT_FALSE(w->Image[0]->pixmap().isNull());
}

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

// Esc closes the window as Exit does: the marks are not lost unasked.
TEST_F(TileViewTest, EscWithMarksAsksTheClosingQuestionAndNoKeepsTheMarks) {
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  w->Check[3]->click();
  prompts().messages.clear();
  prompts().queueAnswer(mb::No);
  QTest::keyClick(w, Qt::Key_Escape);
  QApplication::processEvents();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0], "There are 1 selected files.\r\n\r\nDo you still wish to exit this level? \r\n");
  ASSERT_EQ(frmTilePreview::current(), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->selectedNames().size(), 1);
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(frmTilePreview::current(), nullptr);
}

// The window still open when the program ends keeps its place for the
// next run; one the user keeps at its question keeps the program running
// with the settings file as it was.
TEST_F(TileViewTest, ThePlaceOfAWindowOpenAtTheEndIsInTheSettingsFileWritten) {
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  w->resize(640, 420);
  QApplication::processEvents();
  const TwipsRect place = placementOf(w);
  ASSERT_GT(place.width, 0);
  const QByteArray before = readFile("VH_Shelver.ini");
  w->Check[0]->click();
  prompts().queueAnswer(mb::No);
  window->close();
  QApplication::processEvents();
  EXPECT_TRUE(window->isVisible()) << "the tile view kept open keeps the program";
  EXPECT_EQ(readFile("VH_Shelver.ini"), before);
  prompts().queueAnswer(mb::Yes);
  window->close();
  QApplication::processEvents();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(frmTilePreview::current(), nullptr);
  ShelverSettings written;
  ASSERT_TRUE(written.read(path("VH_Shelver.ini")));
  // Left, top, height and width.
  EXPECT_EQ(written.number(276), place.left);
  EXPECT_EQ(written.number(277), place.top);
  EXPECT_EQ(written.number(278), place.height);
  EXPECT_EQ(written.number(279), place.width);
}

TEST_F(TileViewTest, RotateImagesTurnsTheMarkedPicturesOnceEachAndLeavesTheTexts) {
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  prompts().messages.clear();
  w->RotateSelectedFiles->trigger();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0], "No files selected!");
  // Marked files without a picture among them: said, and nothing turned.
  mark(*w, {"t00.txt"});
  w->RotateSelectedFiles->trigger();
  ASSERT_EQ(messages().size(), 2);
  EXPECT_EQ(messages()[1], "No image among the selected files!");
  prompts().messages.clear();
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
  EXPECT_TRUE(messages().isEmpty());
  w->lstMarkedFiles->clearSelection();
}

// Turning many marked pictures shows how far the run has got; Esc stops it
// between two pictures, each one turned whole or not at all.
TEST_F(TileViewTest, TurningManyPicturesShowsProgressAndEscStopsBetweenTwoPictures) {
  constexpr int kPictures = 40;
  QImage picture(64, 48, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  QDir().mkpath(path("pictures"));
  for (int i = 0; i < kPictures; ++i)
    ASSERT_TRUE(picture.save(path(QStringLiteral("pictures/p%1.png").arg(i, 2, 10, QChar('0'))), "PNG"));
  frmTilePreview *w = openByKey(path("pictures"));
  ASSERT_NE(w, nullptr);
  w->lstMarkedFiles->selectAll();
  QString shownText;
  bool finished = false;
  std::function<void()> stopWhenUnderWay = [&] {
    if (finished) return;
    for (QWidget *top : QApplication::topLevelWidgets()) {
      auto *progress = qobject_cast<QProgressDialog *>(top);
      if (!progress || !progress->isVisible() || progress->value() < 5) continue;
      shownText = progress->labelText();
      QTest::keyClick(progress, Qt::Key_Escape);
      return;
    }
    QTimer::singleShot(0, stopWhenUnderWay);
  };
  frmRotateInfo::setRunner([&](frmRotateInfo &i) {
    i.Option1->setChecked(true);
    i.cmdProceed->click();
    QTimer::singleShot(0, stopWhenUnderWay);
  });
  prompts().messages.clear();
  w->RotateSelectedFiles->trigger();
  finished = true;
  frmRotateInfo::setRunner({});
  EXPECT_EQ(shownText, "Turning the pictures (Esc stops) ...");
  int turned = 0;
  for (int i = 0; i < kPictures; ++i) {
    const QSize size = QImage(path(QStringLiteral("pictures/p%1.png").arg(i, 2, 10, QChar('0')))).size();
    EXPECT_TRUE(size == QSize(48, 64) || size == QSize(64, 48)) << i;
    if (size == QSize(48, 64)) ++turned;
  }
  EXPECT_GE(turned, 5);
  EXPECT_LT(turned, kPictures);
  EXPECT_TRUE(messages().isEmpty());
  w->lstMarkedFiles->clearSelection();
}

// A page that opens with a text tile takes no turn, not even of the
// pictures marked on it: no question, no message, the files as they were.
TEST_F(TileViewTest, RotateImagesDoesNothingWhileTheFirstTileShowsAText) {
  const QString folder = path("text first");
  QDir().mkpath(folder);
  writeFile("text first/a.txt", "text");
  QImage picture(64, 48, QImage::Format_RGB32);
  picture.fill(Qt::green);
  ASSERT_TRUE(picture.save(folder + "/b.png", "PNG"));
  frmTilePreview *w = openByKey(folder);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->Check[0]->text(), "a.txt");
  mark(*w, {"b.png"});
  bool asked = false;
  frmRotateInfo::setRunner([&asked](frmRotateInfo &i) {
    asked = true;
    i.Option1->setChecked(true);
    i.cmdProceed->click();
  });
  prompts().messages.clear();
  w->RotateSelectedFiles->trigger();
  frmRotateInfo::setRunner({});
  EXPECT_FALSE(asked);
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  EXPECT_EQ(QImage(folder + "/b.png").size(), QSize(64, 48));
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

TEST_F(TileViewTest, DeleteTrashesTheMarkedFilesAndOnlyThoseTheTrashTookLeave) {
  test::EnvironmentOverride env;
  env.set("XDG_DATA_HOME", path("data").toUtf8());
  setTrashFolders({path("data/Trash")});
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  prompts().messages.clear();
  w->mnuDelete->trigger();
  EXPECT_EQ(messages(), QStringList{"No items selected!"});
  mark(*w, {"t00.txt", "t01.txt", "t02.txt"});
  // One of them goes behind the window's back: the trash cannot take it.
  ASSERT_TRUE(QFile::remove(root + "/t02.txt"));
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);
  w->mnuDelete->trigger();
  ASSERT_EQ(messages().size(), 2);
  EXPECT_EQ(messages()[0], "Delete 3 selected files ?\r\n");
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  EXPECT_TRUE(messages()[1].startsWith("These files could not be moved to the trash:\r\n\r\nt02.txt: "))
      << qPrintable(messages()[1]);
  EXPECT_FALSE(QFile::exists(root + "/t00.txt"));
  EXPECT_TRUE(QFile::exists(path("data/Trash/files/t00.txt")));
  EXPECT_TRUE(w->lstMarkedFiles->findItems("t00.txt", Qt::MatchExactly).isEmpty());
  ASSERT_EQ(w->lstMarkedFiles->findItems("t02.txt", Qt::MatchExactly).size(), 1);
  EXPECT_TRUE(w->lstMarkedFiles->findItems("t02.txt", Qt::MatchExactly)[0]->isSelected());
  const int tile = tileOf(*w, "t02.txt");
  ASSERT_GE(tile, 0) << "its tile stays";
  EXPECT_TRUE(w->Check[tile]->isChecked());
  EXPECT_EQ(tileOf(*w, "t00.txt"), -1);
  EXPECT_EQ(w->windowTitle(), "Folder  " + root + "   ( 12 of 28 )");
  w->lstMarkedFiles->clearSelection();
  setTrashFolders({});
}

// A name whose bytes the system's encoding cannot give back shows as the
// same stand-in characters as another file's real name: its tile reads
// nothing, cannot be ticked and opens nothing, and marking the other file
// takes that file alone.
TEST_F(TileViewTest, ANameTheEncodingCannotHoldIsTakenByNoCommandAndLeavesItsNamesakeAlone) {
  QDir().mkpath(root + "/odd");
  const QByteArray folder = QFile::encodeName(root + "/odd/");
  const auto rawFile = [&](const QByteArray &name, const QByteArray &bytes) {
    const int fd = ::open(QByteArray(folder + name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
  };
  rawFile("caf\xE9.txt", "the Latin-1 name's own text");
  rawFile("caf\xEF\xBF\xBD.txt", "the replacement character's text");
  test::EnvironmentOverride env;
  env.set("XDG_DATA_HOME", path("data").toUtf8());
  setTrashFolders({path("data/Trash")});
  frmTilePreview *w = openByKey(root + "/odd");
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->lstMarkedFiles->count(), 2);
  const QString shown = QStringLiteral("caf\uFFFD.txt");
  int odd = -1, real = -1;
  for (int k = 0; k < 2; ++k) {
    ASSERT_EQ(w->Check[k]->text(), shown);
    (w->Check[k]->isEnabled() ? real : odd) = k;
  }
  ASSERT_GE(odd, 0) << "one box cannot be ticked";
  ASSERT_GE(real, 0);
  EXPECT_FALSE(w->TXTextControl[odd]->text().contains("text")) << "nothing read for it";
  EXPECT_TRUE(w->TXTextControl[real]->text().contains("the replacement character's text"));
  // A click names the fault instead of opening another file.
  prompts().messages.clear();
  QApplication::clipboard()->setText("kept");
  w->TileClicked(odd, Qt::ControlModifier);
  w->TileClicked(odd, Qt::NoModifier);
  ASSERT_EQ(messages().size(), 2);
  EXPECT_TRUE(messages()[0].startsWith("This file name is not valid in the system's encoding")) << qPrintable(messages()[0]);
  EXPECT_EQ(QApplication::clipboard()->text(), "kept");
  w->Check[real]->setChecked(true);
  EXPECT_EQ(w->selectedNames(), QStringList{shown});
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);
  w->mnuDelete->trigger();
  ASSERT_FALSE(messages().isEmpty());
  EXPECT_EQ(messages()[0], "Delete 1 selected files ?\r\n");
  EXPECT_EQ(::access(QByteArray(folder + "caf\xE9.txt").constData(), F_OK), 0) << "the odd name's file stays";
  EXPECT_NE(::access(QByteArray(folder + "caf\xEF\xBF\xBD.txt").constData(), F_OK), 0);
  ASSERT_EQ(w->lstMarkedFiles->count(), 1);
  EXPECT_EQ(w->selectedNames(), QStringList());
  setTrashFolders({});
}

// A name with "&" is shown as it stands (no letter taken for a key), and
// its tile's box, click and path are that file's.
TEST_F(TileViewTest, ANameWithAnAmpersandIsShownAsItStandsAndMarksItsOwnFile) {
  writeFile("amp/Tom & Jerry.txt", "cat and mouse");
  writeFile("amp/R&D.txt", "research");
  frmTilePreview *w = openByKey(path("amp"));
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->lstMarkedFiles->count(), 2);
  QStringList shown;
  for (int k = 0; k < 2; ++k) {
    // What the box shows once its "&&" stand for one "&" each.
    shown << w->Check[k]->text().replace("&&", "&");
    EXPECT_EQ(w->Check[k]->text().count('&') % 2, 0) << qPrintable(w->Check[k]->text());
  }
  EXPECT_EQ(shown, (QStringList{"R&D.txt", "Tom & Jerry.txt"}));
  w->Check[1]->click();
  EXPECT_EQ(w->selectedNames(), QStringList{"Tom & Jerry.txt"});
  w->TileClicked(0, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), path("amp") + "/R&D.txt");
  w->lstMarkedFiles->clearSelection();
}

// Trashing many marked files shows how far the run has got; Esc stops it
// between two files, and the files not reached keep their tiles and marks.
TEST_F(TileViewTest, DeletingManyMarkedFilesShowsProgressAndEscStopsBetweenTwoFiles) {
  test::EnvironmentOverride env;
  env.set("XDG_DATA_HOME", path("data").toUtf8());
  setTrashFolders({path("data/Trash")});
  constexpr int kFiles = 200;
  for (int i = 0; i < kFiles; ++i) writeFile(QStringLiteral("many/m%1.txt").arg(i, 3, 10, QChar('0')), "x");
  frmTilePreview *w = openByKey(path("many"));
  ASSERT_NE(w, nullptr);
  w->lstMarkedFiles->selectAll();
  QString shownText;
  bool finished = false;
  std::function<void()> stopWhenUnderWay = [&] {
    if (finished) return;
    for (QWidget *top : QApplication::topLevelWidgets()) {
      auto *progress = qobject_cast<QProgressDialog *>(top);
      if (!progress || !progress->isVisible() || progress->value() < 64) continue;
      shownText = progress->labelText();
      QTest::keyClick(progress, Qt::Key_Escape);
      return;
    }
    QTimer::singleShot(0, stopWhenUnderWay);
  };
  QTimer::singleShot(0, stopWhenUnderWay);
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);
  w->mnuDelete->trigger();
  finished = true;
  EXPECT_EQ(messages(), QStringList{"Delete 200 selected files ?\r\n"});
  EXPECT_EQ(shownText, "Moving the files to the Recycle Bin (Esc stops) ...");
  const int left = int(QDir(path("many")).entryList(QDir::Files).size());
  EXPECT_GT(left, 0);
  EXPECT_LT(left, kFiles - 60);
  EXPECT_EQ(int(w->selectedNames().size()), left);
  EXPECT_EQ(w->lstMarkedFiles->count(), left);
  EXPECT_EQ(int(QDir(path("data/Trash/files")).entryList(QDir::Files).size()), kFiles - left);
  w->lstMarkedFiles->clearSelection();
  setTrashFolders({});
}

TEST_F(TileViewTest, CopyAsksOnceForAnExistingTargetAndNoCopiesTheOthers) {
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  prompts().messages.clear();
  w->mnuCopy->trigger();
  EXPECT_EQ(messages(), QStringList{"No files selected !"});
  writeFile("target/t01.txt", "kept");
  mark(*w, {"t00.txt", "t01.txt", "b.png"});
  int asked = 0;
  frmAskCopyMove::setRunner([&](frmAskCopyMove &q) {
    ++asked;
    q.cmdNo->click();
  });
  QString caption;
  prompts().messages.clear();
  frmCopy::setRunner([&](frmCopy &c) {
    caption = c.windowTitle();
    // The same folder as the files: refused, and the window stays.
    c.SetTreePath(root);
    c.cmdOk->click();
    c.SetTreePath(path("target"));
    EXPECT_EQ(c.lblPath->text(), path("target"));
    c.cmdOk->click();
  });
  w->mnuCopy->trigger();
  frmAskCopyMove::setRunner({});
  EXPECT_EQ(caption, "(Copy) Target for:  3 file(s)");
  EXPECT_EQ(messages(), QStringList{"Source and Target files must be different !"});
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(readFile("target/t00.txt"), readFile("texts/t00.txt"));
  EXPECT_EQ(readFile("target/t01.txt"), "kept");
  EXPECT_TRUE(QFile::exists(path("target/b.png")));
  EXPECT_EQ(window->settings.text(275), path("target"));
  // The next opening starts where the last copy went; Cancel closes it.
  QString startedAt;
  frmCopy::setRunner([&](frmCopy &c) {
    startedAt = c.targetPath();
    c.cmdCancel->click();
  });
  w->mnuCopy->trigger();
  frmCopy::setRunner({});
  EXPECT_EQ(startedAt, path("target"));
  w->lstMarkedFiles->clearSelection();
}

TEST_F(TileViewTest, AKeptTargetThatIsNoFolderStartsTheCopyWindowAtTheFilesFolder) {
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  mark(*w, {"t00.txt"});
  writeFile("a file", "x");
  for (const QString &kept : {QString("/no/such/folder"), path("a file"), QString("\x01\r"), QString()}) {
    window->settings.set(275, kept);
    QString startedAt;
    frmCopy::setRunner([&](frmCopy &c) { startedAt = c.targetPath(); });
    w->mnuCopy->trigger();
    frmCopy::setRunner({});
    EXPECT_EQ(startedAt, root) << qPrintable(kept);
  }
  w->lstMarkedFiles->clearSelection();
}

TEST_F(TileViewTest, CancelDuringACopyRunStopsBeforeTheNextFileAndShowsTheInterruptNotice) {
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  writeFile("target/a picture.JPEG", "old");
  mark(*w, {"a picture.JPEG", "t00.txt", "t01.txt"});
  frmCopy *copy = nullptr;
  QString cancelCaption;
  // While the question about the first file is open, the user presses
  // "Escape = Stop"; the answer Yes then meets the stop.
  frmAskCopyMove::setRunner([&](frmAskCopyMove &q) {
    cancelCaption = copy->cmdCancel->text();
    copy->cmdCancel->click();
    q.cmdYes->click();
  });
  int notices = 0;
  QString noticeText;
  frmInterrupt::setRunner([&](frmInterrupt &n) {
    ++notices;
    noticeText = n.lblMessage->text();
  });
  frmCopy::setRunner([&](frmCopy &c) {
    copy = &c;
    c.SetTreePath(path("target"));
    c.cmdOk->click();
    EXPECT_FALSE(c.running());
  });
  w->mnuCopy->trigger();
  frmCopy::setRunner({});
  frmAskCopyMove::setRunner({});
  frmInterrupt::setRunner({});
  EXPECT_EQ(cancelCaption, "Escape = Stop");
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(noticeText, QStringLiteral("Key pressed / mouse clicked -- process cancelled."));
  EXPECT_FALSE(QFile::exists(path("target/t00.txt")));
  EXPECT_FALSE(QFile::exists(path("target/t01.txt")));
  w->lstMarkedFiles->clearSelection();
}

TEST_F(TileViewTest, TheTrashCannotBeChosenAsTarget) {
  const struct {
    const char *folder;
    bool selectable;
  } cases[] = {{"/home/u/Archive", true}, {"/media/x/RECYCLED", false}, {"/media/x/Recycled/a", false},
               {"/home/u/.local/share/Trash/files", false}};
  for (const auto &c : cases) EXPECT_EQ(copyTargetSelectable(QString::fromLatin1(c.folder)), c.selectable) << c.folder;
}

TEST_F(TileViewTest, DeselectAsksAlsoWithNothingMarkedAndYesUnticksEveryTile) {
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  prompts().messages.clear();
  w->mnuRemoveMarking->trigger();
  EXPECT_EQ(messages(), QStringList{"Remove marking for 0 file(s) ?"});
  w->Check[0]->click();
  w->Check[4]->click();
  prompts().queueAnswer(mb::Yes);
  w->mnuRemoveMarking->trigger();
  EXPECT_EQ(messages().value(1), "Remove marking for 2 file(s) ?");
  EXPECT_EQ(w->markedCount(), 0);
  EXPECT_FALSE(w->Check[0]->isChecked());
  EXPECT_FALSE(w->Check[4]->isChecked());
}

TEST_F(TileViewTest, WhichViewerShowsAndStoresTheSetting) {
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  window->settings.set(241, 0);
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);
  w->mnuWhichViewer->trigger();
  EXPECT_EQ(messages(), QStringList{"Use internal image viewer?\r\n\r\nCurrent value: NO"});
  EXPECT_EQ(window->settings.number(241), 1);
  prompts().queueAnswer(mb::No);
  w->mnuWhichViewer->trigger();
  EXPECT_EQ(messages().value(1), "Use internal image viewer?\r\n\r\nCurrent value: YES");
  EXPECT_EQ(window->settings.number(241), 0);
}

TEST_F(TileViewTest, CtrlClickPutsThePathOnTheClipboardAndAClickOpensTheTextInTheTileShowWindow) {
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  const int text = tileOf(*w, "t03.txt");
  ASSERT_GE(text, 0);
  QApplication::clipboard()->setText("before");
  QTest::mouseClick(w->TXTextControl[text]->editor()->viewport(), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "before") << "Shift+click does nothing";
  QTest::mouseClick(w->Image[0], Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), root + "/a picture.JPEG");
  QString shown;
  frmTileShow::setRunner([&](frmTileShow &) {
    shown = Host::current().value("TileShowFile").toString();
    Host::current().setValue("TileFileEdited", -1);
    writeFile("texts/t03.txt", "edited there");
  });
  QTest::mouseClick(w->TXTextControl[text]->editor()->viewport(), Qt::LeftButton);
  frmTileShow::setRunner({});
  EXPECT_EQ(shown, root + "/t03.txt");
  EXPECT_TRUE(w->TXTextControl[text]->text().contains("edited there")) << "the clicked tile is read again";
}

// Ctrl with any mouse button puts the tile's path on the clipboard; the
// other buttons alone open nothing.
TEST_F(TileViewTest, CtrlWithTheRightOrMiddleButtonAlsoPutsThePathOnTheClipboard) {
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  const int text = tileOf(*w, "t05.txt");
  ASSERT_GE(text, 0);
  int shows = 0;
  frmTileShow::setRunner([&](frmTileShow &) { ++shows; });
  QApplication::clipboard()->setText("before");
  QTest::mouseClick(w->TXTextControl[text]->editor()->viewport(), Qt::RightButton);
  QTest::mouseClick(w->Image[0], Qt::MiddleButton);
  EXPECT_EQ(QApplication::clipboard()->text(), "before");
  EXPECT_EQ(shows, 0);
  QTest::mouseClick(w->TXTextControl[text]->editor()->viewport(), Qt::RightButton, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), root + "/t05.txt");
  QTest::mouseClick(w->Image[0], Qt::MiddleButton, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), root + "/a picture.JPEG");
  // The right button's press asks the text for its menu first: with Ctrl
  // it takes the path instead.
  QWidget *viewport = w->TXTextControl[text]->editor()->viewport();
  bool popped = false;
  QTimer::singleShot(0, [&popped] {
    if (QWidget *menu = QApplication::activePopupWidget()) {
      popped = true;
      menu->close();
    }
  });
  QApplication::clipboard()->setText("before");
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(4, 4), viewport->mapToGlobal(QPoint(4, 4)), Qt::ControlModifier);
  QApplication::sendEvent(viewport, &menu);
  QApplication::processEvents();
  EXPECT_FALSE(popped);
  EXPECT_EQ(QApplication::clipboard()->text(), root + "/t05.txt");
  frmTileShow::setRunner({});
  EXPECT_EQ(shows, 0);
}

TEST_F(TileViewTest, ToClipboardInTheTileShowWindowTakesTheWholeTextWhateverIsSelected) {
  const QString folder = path("rich");
  writeFile("rich/doc.rtf", "{\\rtf1 Hello \\b bold\\b0  world}");
  frmTilePreview *w = openByKey(folder);
  ASSERT_NE(w, nullptr);
  const int tile = tileOf(*w, "doc.rtf");
  ASSERT_GE(tile, 0);
  QByteArray rtf;
  QString plain;
  int caret = -1, selected = -1;
  frmTileShow::setRunner([&](frmTileShow &show) {
    show.TXTextControl1->setSelStart(0);
    show.TXTextControl1->setSelLength(5);  // "Hello"
    show.mnuClipboard->trigger();
    rtf = QApplication::clipboard()->mimeData()->data("text/rtf");
    plain = QApplication::clipboard()->text();
    caret = show.TXTextControl1->selStart();
    selected = show.TXTextControl1->selLength();
  });
  QTest::mouseClick(w->TXTextControl[tile]->editor()->viewport(), Qt::LeftButton);
  frmTileShow::setRunner({});
  EXPECT_TRUE(rtf.contains("world") && rtf.contains("bold")) << rtf.toStdString();
  EXPECT_TRUE(plain.contains("Hello bold world")) << plain.toStdString();
  EXPECT_EQ(caret, 0);
  EXPECT_EQ(selected, 0);
}

TEST_F(TileViewTest, ASpreadsheetTileGoesToItsOfficeProgramAndAPictureTileToTheImageWindow) {
  const QString folder = path("office");
  writeFile("office/sums.XLSX", "PK");
  writeFile("office/list.csv", "a;b");
  frmTilePreview *w = openByKey(folder);
  ASSERT_NE(w, nullptr);
  bool tileShow = false;
  frmTileShow::setRunner([&](frmTileShow &) { tileShow = true; });
  prompts().messages.clear();
  QTest::mouseClick(w->TXTextControl[tileOf(*w, "sums.XLSX")]->editor()->viewport(), Qt::LeftButton);
  EXPECT_FALSE(tileShow) << "no tile show window for a spreadsheet";
  const bool handed = !started.isEmpty() || (!messages().isEmpty() && messages()[0].contains("Cannot locate"));
  EXPECT_TRUE(handed) << qPrintable(started.join(',') + messages().join(','));
  QTest::mouseClick(w->TXTextControl[tileOf(*w, "list.csv")]->editor()->viewport(), Qt::LeftButton);
  EXPECT_TRUE(tileShow);
  frmTileShow::setRunner({});
}

// The picture window opened from a tile keeps the tile view waiting, as
// its other windows do: no second tile is opened until it has closed.
TEST_F(TileViewTest, APictureTileOpensTheImageWindowModallyAndTheTilesWaitForIt) {
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  window->settings.set(146, 0);
  const int picture = tileOf(*w, "a picture.JPEG");
  const int text = tileOf(*w, "t00.txt");
  ASSERT_GE(picture, 0);
  ASSERT_GE(text, 0);
  int tileShows = 0;
  frmTileShow::setRunner([&](frmTileShow &) { ++tileShows; });
  QTest::mouseClick(w->Image[picture], Qt::LeftButton);
  QPointer<frmImageProcessor> shown = frmImageProcessor::current();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->windowModality(), Qt::ApplicationModal);
  EXPECT_TRUE(shown->isVisible());
  w->TileClicked(text, Qt::NoModifier);
  EXPECT_EQ(tileShows, 0) << "the tiles wait for the picture window";
  shown->close();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(shown.isNull());
  w->TileClicked(text, Qt::NoModifier);
  EXPECT_EQ(tileShows, 1);
  frmTileShow::setRunner({});
}

// "&Programs" of the tile show window opened from a text tile: Browse asks
// through the program's tree file picker under the row's title, a cancel
// changes nothing, and row 1 takes only a file that exists.
TEST_F(TileViewTest, TileProgramsBrowseAsksInTheTreePickerUnderTheRowsTitle) {
  const QString editor = writeFile("progs/my editor", "#!/bin/sh\n");
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  const int text = tileOf(*w, "t00.txt");
  ASSERT_GE(text, 0);
  QStringList titles;
  QStringList answers{editor, QString(), root + "/none"};
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    Host &h = Host::current();
    titles << h.value(shelverPickerForm().titleValue).toString();
    const QString answer = answers.takeFirst();
    h.setValue(shelverPickerForm().pathValue, answer);
    h.DialogResult = answer.isEmpty() ? 0 : 1;
  });
  frmSetTilePrograms::setRunner([&](frmSetTilePrograms &d) {
    d.cmdBrowse[4]->click();
    d.cmdBrowse[1]->click();
    d.cmdBrowse[0]->click();
  });
  frmTileShow::setRunner([](frmTileShow &show) { show.mnuPrograms->trigger(); });
  window->settings.set(94, "/old/html");
  QTest::mouseClick(w->TXTextControl[text]->editor()->viewport(), Qt::LeftButton);
  frmTileShow::setRunner({});
  frmSetTilePrograms::setRunner({});
  frmGetFileFromTree::setRunner({});
  EXPECT_EQ(titles, (QStringList{"Get program for all other files", "Get program for editing HTML files",
                                 "Get program for editing text and RTF files"}));
  EXPECT_EQ(window->settings.text(97), editor);
  EXPECT_EQ(window->settings.text(94), "/old/html") << "a cancelled pick changes nothing";
  EXPECT_EQ(window->settings.text(93), QString()) << "row 1 takes only a file that exists";
}

// A web page whose pictures name a pipe and a device is shown on its tile
// without waiting on either.
TEST_F(TileViewTest, AWebPageTileWhosePicturesAreAPipeAndADeviceIsShownWithoutWaiting) {
  QDir().mkpath(path("web"));
  const QString pipe = path("web/pipe.jpg");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  writeFile("web/page.htm", "<p>Harbour page</p><img src=\"" + pipe.toUtf8() + "\"><img src=\"/dev/zero\">");
  frmTilePreview *w = openByKey(path("web"));
  ASSERT_NE(w, nullptr);
  const int tile = tileOf(*w, "page.htm");
  ASSERT_GE(tile, 0);
  EXPECT_TRUE(w->TXTextControl[tile]->text().contains("Harbour page"));
  w->TXTextControl[tile]->document()->setTextWidth(300);
  EXPECT_GT(w->TXTextControl[tile]->document()->size().height(), 0);
}

// A web page's pictures named without a folder are the page's own, also
// when the current folder is another one that has a picture of that name.
TEST_F(TileViewTest, AWebPageTileShowsThePicturesOfItsOwnFolder) {
  QImage own(8, 4, QImage::Format_RGB32), other(16, 16, QImage::Format_RGB32);
  own.fill(Qt::red);
  other.fill(Qt::blue);
  QDir().mkpath(path("page"));
  QDir().mkpath(path("elsewhere"));
  ASSERT_TRUE(own.save(path("page/pic.png")));
  ASSERT_TRUE(other.save(path("elsewhere/pic.png")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("page/pipe.jpg")).constData(), 0600), 0);
  writeFile("page/page.htm", "<p>Quay</p><img src=\"pic.png\"><img src=\"pipe.jpg\">");
  frmTilePreview *w = openByKey(path("page"));
  ASSERT_NE(w, nullptr);
  const QString kept = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(path("elsewhere")));
  w->mnuTop->trigger();
  const int tile = tileOf(*w, "page.htm");
  ASSERT_GE(tile, 0);
  QTextDocument *doc = w->TXTextControl[tile]->document();
  doc->setTextWidth(300);
  EXPECT_GT(doc->size().height(), 0);
  EXPECT_EQ(qvariant_cast<QImage>(doc->resource(QTextDocument::ImageResource, QUrl("pic.png"))).size(), QSize(8, 4));
  QDir::setCurrent(kept);
}

TEST_F(TileViewTest, SetAsWallpaperTakesTheFirstMarkedPicture) {
  QStringList set;
  setWallpaperSetter([&](const QString &p) {
    set << p;
    return true;
  });
  frmGetFileFromTree::setRunner([](frmGetFileFromTree &) { Host::current().DialogResult = 0; });
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  // Nothing marked: said, not passed over in silence.
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);
  w->mnuBackground->trigger();
  EXPECT_EQ(messages(), (QStringList{"Set the first selected file as desktop background?", "No files selected !"}));
  mark(*w, {"t05.txt"});
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);
  w->mnuBackground->trigger();
  EXPECT_EQ(messages(), (QStringList{"Set the first selected file as desktop background?", "Option only with images."}));
  w->lstMarkedFiles->clearSelection();
  mark(*w, {"b.png", "t05.txt"});
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);
  w->mnuBackground->trigger();
  EXPECT_EQ(set, QStringList{root + "/b.png"});
  EXPECT_EQ(messages().value(1), "Picture has been set as desktop background.\t\r\n\r\nNow save this to the Wallpaper Database file.");
  EXPECT_FALSE(QFile::exists(path("WallpaperDatabase.wdb"))) << "the picker was cancelled";
  setWallpaperSetter({});
  frmGetFileFromTree::setRunner({});
  w->lstMarkedFiles->clearSelection();
}

TEST_F(TileViewTest, AFullTargetDriveStopsTheCopyNamesDriveAndFileAndClosesTheWindow) {
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  // Room for the first six-byte file and its reserve, not for the second.
  QStringList probed;
  setCopyTargetRoomProbe([&](const QString &folder) {
    probed << folder;
    return DriveRoom{1234567, 6 + 4096 + 3};
  });
  mark(*w, {"t00.txt", "t01.txt"});
  bool treeHadFocus = false, closedItself = false;
  prompts().messages.clear();
  frmCopy::setRunner([&](frmCopy &c) {
    treeHadFocus = c.focusWidget() == c.dirTree;
    c.SetTreePath(path("target"));
    c.show();
    c.cmdOk->click();
    closedItself = !c.isVisible();
  });
  QDir().mkpath(path("target"));
  w->mnuCopy->trigger();
  frmCopy::setRunner({});
  setCopyTargetRoomProbe({});
  EXPECT_TRUE(treeHadFocus);
  EXPECT_EQ(probed, QStringList{path("target")});
  ASSERT_EQ(messages().size(), 1);
  const QString box = messages().value(0);
  EXPECT_TRUE(box.startsWith("Target drive full !")) << qPrintable(box);
  EXPECT_TRUE(box.contains("Total space\t1,234,567")) << qPrintable(box);
  EXPECT_TRUE(box.contains("Free space\t4,099")) << qPrintable(box);
  EXPECT_TRUE(box.contains("Halted at\t" + path("texts/t01.txt"))) << qPrintable(box);
  EXPECT_TRUE(box.contains("Size\t6")) << qPrintable(box);
  EXPECT_TRUE(closedItself);
  EXPECT_EQ(readFile("target/t00.txt"), readFile("texts/t00.txt"));
  EXPECT_FALSE(QFile::exists(path("target/t01.txt")));
  w->lstMarkedFiles->clearSelection();
}

TEST_F(TileViewTest, AFileThatCannotBeWrittenIsNamedAndTheWindowStaysForAnotherTarget) {
  frmTilePreview *w = openByKey();
  ASSERT_NE(w, nullptr);
  // A folder stands where the second copy would go: no copy can replace it.
  writeFile("target/t01.txt/inside.txt", "kept");
  mark(*w, {"t00.txt", "t01.txt"});
  frmAskCopyMove::setRunner([](frmAskCopyMove &q) { q.cmdYes->click(); });
  bool stayed = false, closedByCancel = false;
  prompts().messages.clear();
  frmCopy::setRunner([&](frmCopy &c) {
    c.SetTreePath(path("target"));
    c.show();
    c.cmdOk->click();
    stayed = c.isVisible() && !c.running();
    c.cmdCancel->click();
    closedByCancel = !c.isVisible();
  });
  w->mnuCopy->trigger();
  frmCopy::setRunner({});
  frmAskCopyMove::setRunner({});
  ASSERT_EQ(messages().size(), 1);
  const QString box = messages().value(0);
  EXPECT_TRUE(box.startsWith("1 file(s) copied to " + path("target"))) << qPrintable(box);
  EXPECT_TRUE(box.contains("Not copied:\r\nt01.txt")) << qPrintable(box);
  EXPECT_TRUE(stayed);
  EXPECT_TRUE(closedByCancel);
  EXPECT_EQ(readFile("target/t00.txt"), readFile("texts/t00.txt"));
  EXPECT_EQ(readFile("target/t01.txt/inside.txt"), "kept");
  w->lstMarkedFiles->clearSelection();
}

}  // namespace
}  // namespace vh::shelver
