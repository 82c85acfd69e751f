// The lister's lists of folders as VH_Cabinet keeps them: the favourite
// locations and the folders of today read their list files from the
// program's settings lines, come through long lists with comment, blank
// and missing lines whole, and refuse a folder whose name the list file
// would read as a comment or as two lines.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet::test {
namespace {

class ListerListsTest : public CabinetTest {
 protected:
  void TearDown() override {
    frmFavouriteLocations::setRunner(nullptr);
    frmFoldersToday::setRunner(nullptr);
    CabinetTest::TearDown();
  }
};

// 10,000 lines with comments, blank lines and separators: every entry is
// read, and the list written at closing is the file as it was.
TEST_F(ListerListsTest, ALongFavouritesListComesBackWhole) {
  QByteArray file;
  int entries = 0;
  for (int i = 0; i < 10000; ++i) {
    if (i % 10 == 0) file += "; group " + QByteArray::number(i) + "\r\n";
    else if (i % 10 == 5) file += "\r\n", ++entries;
    else if (i % 10 == 7) file += "------\r\n", ++entries;
    else file += path("place" + QString::number(i)).toUtf8() + "\r\n", ++entries;
  }
  writeFile("fav.lst", file);
  startWith({{line::FavouritesListFile, path("fav.lst").toUtf8()}});
  int read = -1;
  frmFavouriteLocations::setRunner([&read](frmFavouriteLocations &w) {
    read = int(w.entries().size());
    w.close();
  });
  listerOn(folder(), [](frmGetFileFromTree &w) { w.GoToFavouriteFolder(); });
  EXPECT_EQ(read, entries);
  EXPECT_EQ(readFile("fav.lst"), file);
}

// A folder whose name holds a line break would be read back as two
// entries, and the list would shift: it is refused with a message.
TEST_F(ListerListsTest, AFolderNameWithALineBreakIsNotTakenIntoTheFavourites) {
  writeFile("fav.lst", "; my places\r\n" + path("one").toUtf8() + "\r\n");
  const QString odd = path("two\nlines");
  ASSERT_TRUE(QDir().mkpath(odd));
  startWith({{line::FavouritesListFile, path("fav.lst").toUtf8()}});
  QStringList before, after;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    before = w.entries();
    w.AddCurrentFolder();
    after = w.entries();
    w.close();
  });
  listerOn(odd, [](frmGetFileFromTree &w) { w.GoToFavouriteFolder(); });
  EXPECT_EQ(before, QStringList{path("one")});
  EXPECT_EQ(after, before);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("line break")) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(readFile("fav.lst"), "; my places\r\n" + path("one").toUtf8() + "\r\n");
}

// Today's list of 10,000 lines, blank and ";" lines among them and most
// folders gone (an unplugged drive): the folders there are offered, and
// the file written at closing still holds every folder.
TEST_F(ListerListsTest, ALongListOfTodaysFoldersKeepsTheMissingOnes) {
  QDir().mkpath(path("here1"));
  QDir().mkpath(path("here2"));
  QByteArray file = path("here1").toUtf8() + "\r\n\r\n;" + path("here2").toUtf8() + "\r\n";
  QStringList gone;
  for (int i = 0; i < 10000; ++i) {
    gone << "/media/unplugged/folder" + QString::number(i);
    file += gone.last().toUtf8() + "\r\n";
  }
  file += path("here2").toUtf8() + "\r\n";
  writeFile("today.lst", file);
  startWith({{line::FolderListFile, path("today.lst").toUtf8()}});
  QStringList offered;
  frmFoldersToday::setRunner([&offered](frmFoldersToday &w) {
    w.show();
    offered = w.entries();
    w.close();
  });
  listerOn(path("here1"), [](frmGetFileFromTree &w) { QTest::keyClick(w.ListView1, Qt::Key_Y, Qt::AltModifier); });
  EXPECT_TRUE(offered.contains(path("here1")));
  EXPECT_TRUE(offered.contains(path("here2")));
  const QString written = QString::fromUtf8(readFile("today.lst"));
  for (const QString &g : {gone.first(), gone[5000], gone.last()})
    EXPECT_TRUE(written.contains(g + "\r\n")) << g.toStdString();
  EXPECT_TRUE(written.contains(path("here2") + "\r\n"));
}

// "&Add current folder" of today's folders puts the lister's folder at the
// selected entry, or at the top with none selected; a folder whose name
// holds a line break is refused there and not taken from the lister, so
// the list file stays one folder a line.
TEST_F(ListerListsTest, TodaysFoldersAddTheListersFolderAndRefuseALineBreak) {
  for (const char *f : {"a", "b", "c", "new"}) QDir().mkpath(path(f));
  const QString odd = path("two\nlines");
  ASSERT_TRUE(QDir().mkpath(odd));
  writeFile("today.lst", (path("a") + "\r\n" + path("b") + "\r\n" + path("c") + "\r\n").toUtf8());
  startWith({{line::FolderListFile, path("today.lst").toUtf8()}});
  QStringList afterAdd;
  frmFoldersToday::setRunner([&](frmFoldersToday &w) {
    w.show();
    w.lstFoldersToday->setCurrentRow(2);
    w.AddCurrentFolder();
    afterAdd = w.entries();
    w.lstFoldersToday->setCurrentRow(-1);
    w.DeleteEntry();  // nothing selected: nothing removed
    w.close();
  });
  listerOn(path("new"), [](frmGetFileFromTree &w) { QTest::keyClick(w.ListView1, Qt::Key_Y, Qt::AltModifier); });
  EXPECT_EQ(afterAdd, (QStringList{path("a"), path("b"), path("new"), path("c")}));

  QDir().mkpath(path("top"));
  frmFoldersToday::setRunner([&](frmFoldersToday &w) {
    w.show();
    w.lstFoldersToday->setCurrentRow(-1);
    w.AddCurrentFolder();
    afterAdd = w.entries();
    w.close();
  });
  listerOn(path("top"), [](frmGetFileFromTree &w) { QTest::keyClick(w.ListView1, Qt::Key_Y, Qt::AltModifier); });
  EXPECT_EQ(afterAdd.value(0), path("top"));

  // From a folder with a line break in its name: Ctrl+Alt+Y hands it in,
  // "&Add current folder" is asked for it; neither takes it.
  prompts().clear();
  frmFoldersToday::setRunner([&](frmFoldersToday &w) {
    w.show();
    w.AddCurrentFolder();
    afterAdd = w.entries();
    w.close();
  });
  listerOn(odd, [](frmGetFileFromTree &w) {
    QTest::keyClick(w.ListView1, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
  });
  EXPECT_FALSE(afterAdd.contains(odd));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("line break"));
  const QString written = QString::fromUtf8(readFile("today.lst"));
  EXPECT_EQ(written, path("top") + "\r\n" + path("a") + "\r\n" + path("b") + "\r\n" + path("new") + "\r\n" +
                         path("c") + "\r\n");
}

// The favourite locations in the lister's form, from "&Get target from
// list": its ten menu commands, its caption with the count of items, the
// folders alone; Insert adds the lister's folder (a second time a plain
// box says it is there), Esc closes.
TEST_F(ListerListsTest, TheFavouritesInTheListersForm) {
  QDir().mkpath(path("here"));
  writeFile("fav.lst", "; mine\r\n" + path("one").toUtf8() + "\r\n------\r\n\r\n" + path("two").toUtf8() + "\r\n");
  startWith({{line::FavouritesListFile, path("fav.lst").toUtf8()}, {line::PickerBackColour, "3158064"}});
  QStringList menu;
  QColor back;
  QString caption, captionAfter;
  bool filePane = true, closed = false;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    for (QAction *a : w.menuBar->actions()) menu << a->text();
    caption = w.windowTitle();
    back = w.palette().color(QPalette::Window);
    filePane = w.List2->isVisibleTo(&w);
    w.List1->setCurrentRow(0);
    // The file dialog's form's keys are not this form's.
    EXPECT_TRUE(w.findChildren<QAction *>("mnuEditEntry").isEmpty());
    EXPECT_TRUE(w.findChildren<QAction *>("mnuYourProgram").isEmpty());
    QTest::keyClick(w.List1, Qt::Key_Insert);
    QTest::keyClick(w.List1, Qt::Key_Insert, Qt::ShiftModifier);
    captionAfter = w.windowTitle();
    QTest::keyClick(w.List1, Qt::Key_Escape, Qt::ShiftModifier);
    closed = w.result() == QDialog::Rejected;
  });
  listerOn(path("here"), [](frmGetFileFromTree &w) { w.findChild<QAction *>("mnuGetTargetFromList")->trigger(); });
  EXPECT_EQ(menu, (QStringList{"&Close", "E&xplorer", "&Load list", "&Save list", "&Info", "&Remove folder",
                               "&New entry", "&Add current folder", "&Find string", "&Goto folder"}));
  EXPECT_EQ(caption, "Favourite locations; items in list: 2");
  EXPECT_EQ(captionAfter, "Favourite locations; items in list: 3");
  EXPECT_FALSE(filePane);
  EXPECT_EQ(back, QColor(0x30, 0x30, 0x30));  // the lister's colour, line 199
  EXPECT_TRUE(closed);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This folder is already in the list: \r\n\r\n" + path("here"));
  EXPECT_EQ(prompts().messages[0].icon, mb::NoIcon);
  EXPECT_EQ(readFile("fav.lst"), "; mine\r\n" + path("here").toUtf8() + "\r\n" + path("one").toUtf8() +
                                     "\r\n------\r\n\r\n" + path("two").toUtf8() + "\r\n");
}

// Today's folders in the lister's form: eight bar rows, "&File Scanner";
// the bar's "Favourite Locations" closes it and the lister opens its
// favourite locations instead.
TEST_F(ListerListsTest, TodaysFoldersInTheListersFormHandOverToTheFavourites) {
  start();
  QStringList rows, menu;
  frmFoldersToday::setRunner([&](frmFoldersToday &w) {
    w.show();
    for (int i = 0; i < w.iGridListBar->count(); ++i) rows << w.iGridListBar->item(i)->text();
    for (QAction *a : w.menuBar->actions()) menu << a->text();
    w.iGridListBar->setCurrentRow(3);
    QTest::keyClick(w.iGridListBar, Qt::Key_Return);
  });
  int favourites = 0;
  frmFavouriteLocations::setRunner([&favourites](frmFavouriteLocations &) { ++favourites; });
  listerOn(folder(), [](frmGetFileFromTree &w) { QTest::keyClick(w.ListView1, Qt::Key_Y, Qt::AltModifier); });
  EXPECT_EQ(rows, (QStringList{"Load list", "Save list", "Goto folder", "Favourite Locations", "My Documents",
                               "Downloads folder", "Desktop folder", "Close window"}));
  EXPECT_EQ(menu, (QStringList{"&Close", "Des&ktop", "&Explorer", "&Delete", "&File Scanner", "&Load list",
                               "&Save list", "&Add current folder", "&Goto folder"}));
  EXPECT_EQ(favourites, 1);
}

// The favourites' "&Info" in the lister's form tells of the list file its
// setting names: name, folder with its separator, size and date; with the
// default list in use (no setting), its fields are empty.
TEST_F(ListerListsTest, TheFavouritesInfoTellsOfTheListFileItsSettingNames) {
  writeFile("fav.lst", "C:\\Data\r\n" + QByteArray(1200, ';') + "\r\n");  // 1,211 bytes
  const struct {
    const char *name;
    QByteArray setting;
    QStringList fields;
    bool dated;
  } cases[] = {{"named", path("fav.lst").toUtf8(), {"fav.lst", folder() + "/", "1,211"}, true},
               {"default", "", {"", "", ""}, false}};
  startWith({{line::FavouritesListFile, path("fav.lst").toUtf8()}});
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Host::current().setSetting("Favourites.ListFile", QString::fromUtf8(c.setting));
    QStringList fields;
    QString archived = "unset";
    frmTxtInfo::setRunner([&](frmTxtInfo &w) {
      fields << w.Text1->text() << w.Text2->text() << w.Label3->text();
      archived = w.Label2->text();
    });
    frmFavouriteLocations::setRunner([](frmFavouriteLocations &w) {
      QAction *info = w.menuBar->findChild<QAction *>("mnuFileInfo");
      ASSERT_TRUE(info);
      info->trigger();
    });
    listerOn(folder(), [](frmGetFileFromTree &w) { w.findChild<QAction *>("mnuGetTargetFromList")->trigger(); });
    frmTxtInfo::setRunner(nullptr);
    EXPECT_EQ(fields, c.fields);
    EXPECT_EQ(!archived.isEmpty(), c.dated) << archived.toStdString();
  }
}

// With no list file named, today's folders still show every folder that
// Ctrl+Alt+Y (list) and Ctrl+Alt+X (tree) gathered while the lister is
// open, each once and in the order added; Alt+Y shows them too.
TEST_F(ListerListsTest, TodaysFoldersGatheredWhileTheListerIsOpen) {
  QDir().mkpath(path("a"));
  QDir().mkpath(path("b"));
  start();
  QList<QStringList> shown;
  frmFoldersToday::setRunner([&shown](frmFoldersToday &w) {
    w.show();
    shown << w.entries();
    w.hide();
  });
  QStringList gathered;
  listerOn(path("a"), [&](frmGetFileFromTree &w) {
    QTest::keyClick(w.ListView1, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(w.ListView1, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
    w.SetTreePath(path("b"));
    QTest::keyClick(w.TreeView1, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(w.ListView1, Qt::Key_Y, Qt::AltModifier);
    gathered = w.lstTodaysFolders;
  });
  const QStringList both{path("a"), path("b")};
  EXPECT_EQ(gathered, both);
  EXPECT_EQ(shown, (QList<QStringList>{{path("a")}, {path("a")}, both, both}));
}

// Today's folders in the lister's form have picture buttons told by their
// tips and open tall enough for the whole bar; "Goto selected folder" takes the lister to the selected folder.
TEST_F(ListerListsTest, TodaysFoldersPictureButtonsAndTheirTips) {
  writeFile("one/a.txt", "alpha");
  writeFile("today.lst", path("one").toUtf8() + "\r\n");
  startWith({{line::FolderListFile, path("today.lst").toUtf8()}});
  QStringList captions, tips;
  int pictures = 0;
  bool lastRowShown = false;
  frmFoldersToday::setRunner([&](frmFoldersToday &w) {
    w.show();
    for (QPushButton *b : {w.cmdExit, w.cmdDelete, w.cmdDesktop, w.cmdExplorer, w.cmdAddCurrentFolder, w.cmdGoto}) {
      captions << b->text();
      tips << b->toolTip();
      if (!b->icon().isNull() && b->isVisible()) ++pictures;
    }
    QApplication::processEvents();
    lastRowShown = w.iGridListBar->viewport()->rect().contains(w.iGridListBar->visualItemRect(w.iGridListBar->item(7)));
    w.lstFoldersToday->setCurrentRow(0);
    w.cmdGoto->click();
  });
  QStringList listed;
  listerOn(folder(), [&listed](frmGetFileFromTree &w) {
    QTest::keyClick(w.ListView1, Qt::Key_Y, Qt::AltModifier);
    listed = w.listedNames();
  });
  EXPECT_EQ(captions, QStringList(6, QString()));
  EXPECT_EQ(tips, (QStringList{"Close window", "Delete item from list", "Show desktop", "Windows Explorer",
                               "Add current folder to list", "Goto selected folder"}));
  EXPECT_EQ(pictures, 6);
  // Opened for the first time, the bar shows all eight rows.
  EXPECT_TRUE(lastRowShown);
  EXPECT_EQ(listed, QStringList{"a.txt"});
}

// The lists' files are the program's settings lines, kept for the next
// start: favourites line 50, today's folders line 209.
TEST_F(ListerListsTest, TheListFilesAreTheProgramsSettingsLines) {
  writeFile("fav.lst", path("one").toUtf8() + "\r\n");
  writeFile("today.lst", path("one").toUtf8() + "\r\n");
  startWith({{line::FavouritesListFile, path("fav.lst").toUtf8()}, {line::FolderListFile, path("today.lst").toUtf8()}});
  EXPECT_EQ(Host::current().setting("Favourites.ListFile").toString(), path("fav.lst"));
  EXPECT_EQ(Host::current().setting("FoldersListPath").toString(), path("today.lst"));
  Host::current().setSetting("FoldersListPath", path("other.lst"));
  EXPECT_EQ(frame->settings.text(line::FolderListFile), path("other.lst"));
}

// "&Goto folder" with no entry selected closes today's folders all the
// same, and the lister stays in its folder.
TEST_F(ListerListsTest, GotoWithNoEntrySelectedClosesTodaysFolders) {
  QDir().mkpath(path("here"));
  QDir().mkpath(path("other"));
  writeFile("today.lst", path("other").toUtf8() + "\r\n");
  startWith({{line::FolderListFile, path("today.lst").toUtf8()}});
  bool closed = false;
  frmFoldersToday::setRunner([&](frmFoldersToday &w) {
    w.show();
    w.lstFoldersToday->setCurrentRow(-1);
    w.findChild<QAction *>("mnuGoto")->trigger();
    closed = !w.isVisible();
    if (!closed) w.close();
  });
  QString shown;
  listerOn(path("here"), [&](frmGetFileFromTree &w) {
    QTest::keyClick(w.ListView1, Qt::Key_Y, Qt::AltModifier);
    shown = w.txtFullPath->text();
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(shown, path("here"));
}

// A folder chosen in today's folders takes the lister there as its line
// names it: a folder of this machine (also one with a backslash in its
// name), or one in Windows form through the drive table; one gone since
// it was listed leaves the lister where it was without a word, and one in
// Windows form that the drive table cannot find is named as not found.
TEST_F(ListerListsTest, TodaysFoldersGoWhereTheLineLeads) {
  for (const char *f : {"here", "one", "we\\ird", "gone"}) QDir().mkpath(path(f));
  writeFile("one/a.txt", "alpha");
  writeFile("we\\ird/b.txt", "beta");
  const auto windowsForm = [](QString p) { return "C:" + p.replace('/', '\\'); };
  const struct {
    const char *name;
    QString line;
    QString shown;
    QStringList listed;
    QString message;
  } cases[] = {
      {"native", path("one"), path("one"), {"a.txt"}, ""},
      {"windows form", windowsForm(path("one")), path("one"), {"a.txt"}, ""},
      {"backslash in a name", path("we\\ird"), path("we\\ird"), {"b.txt"}, ""},
      {"gone meanwhile", path("gone"), path("here"), {}, ""},
      {"windows form gone", windowsForm(path("gone")), path("here"), {}, "Cannot locate this directory:"},
  };
  start();
  QDir().rmdir(path("gone"));
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    prompts().messages.clear();
    frmFoldersToday::setRunner([&c](frmFoldersToday &w) {
      w.show();
      w.lstFoldersToday->addItem(c.line);
      w.lstFoldersToday->setCurrentRow(w.lstFoldersToday->count() - 1);
      w.findChild<QAction *>("mnuGoto")->trigger();
      if (w.isVisible()) w.close();
    });
    QString shown;
    QStringList listed;
    listerOn(path("here"), [&](frmGetFileFromTree &w) {
      QTest::keyClick(w.ListView1, Qt::Key_Y, Qt::AltModifier);
      shown = w.txtFullPath->text();
      listed = w.listedNames();
      if (c.shown != path("here")) {
        EXPECT_EQ(w.TreeView1->currentKey(), c.shown);
      }
    });
    EXPECT_EQ(shown, c.shown);
    if (c.shown != path("here")) {
      EXPECT_EQ(listed, c.listed);
    }
    if (QString(c.message).isEmpty()) {
      EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
    } else {
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_TRUE(prompts().messages[0].text.startsWith(c.message)) << prompts().messages[0].text.toStdString();
    }
  }
}

// "&Get target from list" takes a favourite folder with a backslash in its
// name, as this machine names it, and lists it.
TEST_F(ListerListsTest, TheFavouritesTakeAFolderWithABackslashInItsName) {
  QDir().mkpath(path("here"));
  writeFile("we\\ird/b.txt", "beta");
  writeFile("fav.lst", path("we\\ird").toUtf8() + "\r\n");
  startWith({{line::FavouritesListFile, path("fav.lst").toUtf8()}});
  frmFavouriteLocations::setRunner([](frmFavouriteLocations &w) {
    w.List1->setCurrentRow(0);
    w.findChild<QAction *>("mnuGotoFolder")->trigger();
    if (w.isVisible()) w.close();
  });
  QString shown;
  QStringList listed;
  listerOn(path("here"), [&](frmGetFileFromTree &w) {
    w.cmdGetTarget->click();
    shown = w.txtFullPath->text();
    listed = w.listedNames();
  });
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
  EXPECT_EQ(shown, path("we\\ird"));
  EXPECT_EQ(listed, QStringList{"b.txt"});
}

}  // namespace
}  // namespace vh::cabinet::test
