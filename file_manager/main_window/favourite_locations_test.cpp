// The favourite locations of the Options menu keep their list file, the
// selected line and the window's place in VH_Shelver's own settings lines.

#include "common/file_dialogs/favourites_window.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QTableView>
#include <QTest>

#include "common/platform/system/units.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/drive_tree.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class FavouriteLocationsTest : public ShelverFixture {
 protected:
  void TearDown() override {
    frmFavouriteLocations::setRunner({});
    ShelverFixture::TearDown();
  }
};

TEST_F(FavouriteLocationsTest, TheListFileAndTheSelectedLineAreTheProgramsSettings) {
  writeFile("mine.lst", (root + "\r\n" + path("bin") + "\r\n" + path("gone") + "\r\n").toUtf8());
  start({root});
  window->settings.set(471, path("mine.lst"));
  window->settings.set(712, 1);
  QString used;
  int selected = -1;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    used = w.listFileInUse();
    selected = w.selectedIndex();
    w.selectIndex(2);
    w.done(QDialog::Rejected);
  });
  run("Favou&rite locations");
  EXPECT_EQ(used, path("mine.lst"));
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(window->settings.number(712), 2);
  EXPECT_GT(window->settings.number(386), 0);  // the width it closed with
  // The next opening starts on that line.
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    selected = w.selectedIndex();
    w.done(QDialog::Rejected);
  });
  run("Favou&rite locations");
  EXPECT_EQ(selected, 2);
}

TEST_F(FavouriteLocationsTest, AnIndexBeyondTheListIsIgnored) {
  writeFile("mine.lst", (root + "\r\n").toUtf8());
  start({root});
  window->settings.set(471, path("mine.lst"));
  window->settings.set(712, 5);
  int selected = -1;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    selected = w.selectedIndex();
    w.done(QDialog::Rejected);
  });
  run("Favou&rite locations");
  EXPECT_EQ(selected, 0);
}

// F12 on a listed file opens it as the main list would, through the
// program's dispatcher: a corpus file starts the corpus program.
TEST_F(FavouriteLocationsTest, AListedFileOpensThroughTheProgramsDispatcher) {
  writeFile("corpora/Harbour.vhx", "corpus");
  writeFile("Varnholt", "");
  writeFile("mine.lst", (path("corpora") + "\r\n").toUtf8());
  start({root});
  window->settings.set(471, path("mine.lst"));
  frmFavouriteLocations::setRunner([](frmFavouriteLocations &w) {
    w.show();
    QApplication::processEvents();
    ASSERT_EQ(w.List2->count(), 1);
    w.List2->setCurrentRow(0);
    w.ViewFile();
    w.done(QDialog::Rejected);
  });
  run("Favou&rite locations");
  ASSERT_EQ(started.size(), 1) << messages().join("|").toStdString();
  EXPECT_TRUE(started.value(0).startsWith("Varnholt ")) << started.value(0).toStdString();
  EXPECT_TRUE(started.value(0).endsWith(path("corpora") + "/Harbour.vhx")) << started.value(0).toStdString();
}

// "&Goto folder" from the main window's list shows the folder there and
// leaves the focus in the file list.
TEST_F(FavouriteLocationsTest, GotoFolderShowsItInTheMainWindowWithTheFileListFocused) {
  writeFile("corpora/Harbour.vhx", "corpus");
  writeFile("mine.lst", (path("corpora") + "\r\n").toUtf8());
  start({root});
  window->settings.set(471, path("mine.lst"));
  window->treeAllDrives->setFocus();
  frmFavouriteLocations::setRunner([](frmFavouriteLocations &w) {
    w.selectIndex(0);
    w.GotoFolder();
  });
  run("Favou&rite locations");
  EXPECT_EQ(window->txtFullPath->text(), path("corpora"));
  EXPECT_EQ(names(), QStringList{"Harbour.vhx"});
  EXPECT_EQ(QApplication::focusWidget(), window->dirListView);
}

// A line that names no folder from the root is no location: the main
// window stays where it is, whichever folder it shows holds a namesake.
TEST_F(FavouriteLocationsTest, ALineThatNamesNoFolderFromTheRootGoesNowhere) {
  writeFile("corpora/Harbour.vhx", "corpus");
  writeFile("corpora/corpora/inner.txt", "a namesake inside");
  writeFile("mine.lst", "corpora\r\n");
  start({root});
  window->settings.set(471, path("mine.lst"));
  QString corpora = path("corpora");
  window->GoToFolder(corpora);
  const QString before = window->txtFullPath->text();
  frmFavouriteLocations::setRunner([](frmFavouriteLocations &w) {
    w.selectIndex(0);
    w.GotoFolder();
  });
  run("Favou&rite locations");
  EXPECT_EQ(window->txtFullPath->text(), before);
  ASSERT_EQ(prompts().messages.size(), 1) << messages().join("|").toStdString();
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate this directory:"));
}

// Both pop-up menus end with "E&xplorer", which explores the highlighted
// folder, rather than with a second small explorer.
TEST_F(FavouriteLocationsTest, ThePopupMenusOfferTheExplorerOnTheHighlightedFolder) {
  writeFile("corpora/Harbour.vhx", "corpus");
  writeFile("mine.lst", (root + "\r\n" + path("corpora") + "\r\n").toUtf8());
  start({root});
  window->settings.set(471, path("mine.lst"));
  QStringList first, second;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    for (QAction *a : w.mnuPopup->actions())
      if (!a->isSeparator()) first << a->text();
    for (QAction *a : w.mnuPopup2->actions())
      if (!a->isSeparator()) second << a->text();
    w.selectIndex(1);
    for (QAction *a : w.mnuPopup2->actions())
      if (a->text() == "E&xplorer") a->trigger();
    w.done(QDialog::Rejected);
  });
  run("Favou&rite locations");
  EXPECT_EQ(first, (QStringList{"&Goto folder", "&Add current folder", "&Find entry in list", "&New entry",
                                "&Edit entry", "&Remove entry", "&Listing for folder", "&Small explorer", "E&xplorer"}));
  EXPECT_EQ(second, (QStringList{"View/edit file", "Open file with...", "Info on file", "&Listing for folder",
                                 "&Small explorer", "E&xplorer"}));
  ASSERT_EQ(opened.size(), 1) << messages().join("|").toStdString();
  EXPECT_EQ(opened.value(0).toLocalFile(), path("corpora"));
}

// "Hold current folder location" puts the shown folder in at the first
// line; the line selected last time stays selected.
TEST_F(FavouriteLocationsTest, AHeldFolderGoesInAtTheTopAndTheSavedLineStaysSelected) {
  writeFile("a/x", "");
  writeFile("b/x", "");
  writeFile("c/x", "");
  writeFile("mine.lst", (path("a") + "\r\n" + path("b") + "\r\n" + path("c") + "\r\n").toUtf8());
  start({root});
  window->settings.set(471, path("mine.lst"));
  window->settings.set(712, 2);
  QStringList entries;
  int selected = -1;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    entries = w.entries();
    selected = w.selectedIndex();
    w.done(QDialog::Rejected);
  });
  run("Hold current folder location    ( Ctrl-Alt-F12 )");
  EXPECT_EQ(entries, (QStringList{root, path("a"), path("b"), path("c")}));
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(readFile("mine.lst"), (root + "\r\n" + path("a") + "\r\n" + path("b") + "\r\n" + path("c") + "\r\n").toUtf8());
}


// The list opens where it was left, from the key of the main window, and
// where it is left then goes to the settings for the next run.
TEST_F(FavouriteLocationsTest, TheWindowOpensAtItsSavedPlaceAndKeepsTheOneItIsLeftAt) {
  writeFile("mine.lst", (root + "\r\n").toUtf8());
  start({root});
  window->settings.set(471, path("mine.lst"));
  window->settings.set(383, pixelsToTwips(40));   // left
  window->settings.set(384, pixelsToTwips(30));   // top
  window->settings.set(385, pixelsToTwips(300));  // height
  window->settings.set(386, pixelsToTwips(420));  // width
  QPoint at(-1, -1);
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    at = w.pos();
    w.move(w.pos() + QPoint(20, 10));
    w.done(QDialog::Rejected);
  });
  window->dirListView->setFocus();
  QTest::keyClick(window.get(), Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_EQ(at, QPoint(40, 30));
  EXPECT_EQ(window->settings.number(383), pixelsToTwips(60));
  EXPECT_EQ(window->settings.number(384), pixelsToTwips(40));
}

// The caption names the list file in use: the program folder's when the
// settings name none, else the one they name; with its count of entries.
TEST_F(FavouriteLocationsTest, TheCaptionNamesTheListFileInUse) {
  writeFile("mine.lst", (root + "\r\n-----\r\n" + path("bin") + "\r\n").toUtf8());
  start({root});
  QString caption;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    caption = w.windowTitle();
    w.done(QDialog::Rejected);
  });
  run("Favou&rite locations");
  EXPECT_EQ(caption, path("FavouriteLocations.lst") + "  (0 items)");
  window->settings.set(471, path("mine.lst"));
  run("Favou&rite locations");
  EXPECT_EQ(caption, path("mine.lst") + "  (2 items)");
}

// The shared windows that open the list (the file dialog's, the recent
// files', the copy and move window's) ask nothing of their own: in this
// program the list still opens where it was left.
TEST_F(FavouriteLocationsTest, TheListOpenedByASharedWindowOpensAtItsSavedPlaceToo) {
  writeFile("mine.lst", (root + "\r\n").toUtf8());
  start({root});
  window->settings.set(471, path("mine.lst"));
  window->settings.set(383, pixelsToTwips(50));   // left
  window->settings.set(384, pixelsToTwips(60));   // top
  window->settings.set(385, pixelsToTwips(300));  // height
  window->settings.set(386, pixelsToTwips(420));  // width
  QPoint at(-1, -1);
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    at = w.pos();
    w.done(QDialog::Rejected);
  });
  frmFavouriteLocations::showModal(FavouritesOptions{}, window.get());
  EXPECT_EQ(at, QPoint(50, 60));
}

}  // namespace
}  // namespace vh::shelver
