#include "common/file_dialogs/favourites_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest/QTest>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/test_host_settings.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/test_write_limit.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class FavouritesWindowTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    host_ = std::make_unique<test::ScopedRecordingHost>(
        QStringList{"Favourites.ListFile", "Favourites.Selected", "FoldersListPath", "ShortTermFolder"});
  }
  void TearDown() override {
    host_.reset();
    ProgramFolderTest::TearDown();
  }
  std::unique_ptr<frmFavouriteLocations> open(const QString &pathBox = QString()) {
    FavouritesOptions o;
    o.pathBox = pathBox;
    auto w = std::make_unique<frmFavouriteLocations>(o);
    w->show();
    return w;
  }
  test::RecordingHost &host() { return host_->host(); }
  std::unique_ptr<test::ScopedRecordingHost> host_;
};

TEST_F(FavouritesWindowTest, TitleCountAndAnUnchangedListLeftAsItWas) {
  const QByteArray file = "; my list\r\n/a/texts\r\n-----\r\n\r\n";
  writeFile("FavouriteLocations.lst", file);
  auto w = open();
  EXPECT_EQ(w->windowTitle(), path("FavouriteLocations.lst") + "  (1 items)");
  EXPECT_EQ(w->List1->count(), 3);
  w->done(QDialog::Rejected);
  EXPECT_EQ(readFile("FavouriteLocations.lst"), file);
  // With no list file the window opens empty and closing makes none.
  QFile::remove(path("FavouriteLocations.lst"));
  auto empty = open();
  EXPECT_EQ(empty->List1->count(), 0);
  empty->done(QDialog::Rejected);
  EXPECT_FALSE(QFileInfo::exists(path("FavouriteLocations.lst")));
}

TEST_F(FavouritesWindowTest, EditsAreWrittenWithTheCommentsKept) {
  writeFile("FavouriteLocations.lst", "; top\r\n/one\r\n/two\r\n/three\r\n/four\r\n/five\r\n");
  auto w = open("/current");
  w->selectIndex(2);
  w->NewEntry();
  EXPECT_EQ(w->entries(), (QStringList{"/one", "/two", "", "/three", "/four", "/five"}));
  EXPECT_EQ(w->selectedIndex(), 2);
  w->selectIndex(0);
  w->MoveEntryUp();  // the first line stays
  EXPECT_EQ(w->entries().first(), "/one");
  w->AddCurrentFolder();
  EXPECT_EQ(w->entries().first(), "/current");
  w->AddCurrentFolder();
  EXPECT_TRUE(prompts().messages.last().text.startsWith("This folder is already in the list: "));
  w->selectIndex(w->List1->count() - 1);
  w->MoveEntryDown();  // the last line stays
  EXPECT_EQ(w->entries().last(), "/five");
  w->done(QDialog::Rejected);
  EXPECT_EQ(readFile("FavouriteLocations.lst"), "; top\r\n/current\r\n/one\r\n/two\r\n\r\n/three\r\n/four\r\n/five\r\n");
}

TEST_F(FavouritesWindowTest, RemovingAsksExceptForTheQuietMark) {
  writeFile("FavouriteLocations.lst", QByteArray("/keep\r\n\x97old\r\n/ask\r\n"));
  auto w = open();
  ASSERT_EQ(w->entries().at(1), QString(QChar(kQuietEntryMark)) + "old");
  w->selectIndex(1);
  w->RemoveEntry();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w->entries(), (QStringList{"/keep", "/ask"}));
  prompts().queueAnswer(mb::No);
  w->selectIndex(1);
  QTest::keyClick(w->List1, Qt::Key_Delete);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Remove this entry from list?\r\n\r\n/ask");
  EXPECT_EQ(w->entries().size(), 2);
}

TEST_F(FavouritesWindowTest, FindAndEditEntries) {
  writeFile("FavouriteLocations.lst", "/x/Alpha\r\n/y/DATA\r\n");
  auto w = open();
  w->txtFindThisString->setText("data");
  QTest::keyClick(w->txtFindThisString, Qt::Key_Return);
  EXPECT_EQ(w->selectedIndex(), 1);
  w->txtFindThisString->setText("nothing");
  w->FindEntry();
  EXPECT_EQ(prompts().messages.last().text, "No (further) find for:\r\n\r\n\"nothing\"");
  // An entry that would read back as a comment is refused.
  prompts().queueInput(QStringLiteral("; hidden"));
  w->EditEntry();
  EXPECT_EQ(w->entries().at(1), "/y/DATA");
  prompts().queueInput(QStringLiteral("/y/Data2"));
  QTest::keyClick(w->List1, Qt::Key_F2);
  EXPECT_EQ(w->entries().at(1), "/y/Data2");
}

TEST_F(FavouritesWindowTest, GoingToAFolderUsesTheDriveFolderFallBack) {
  QList<Drive> drives = fakeDrives("CG");
  setDriveTableOverride(drives);
  QDir().mkpath(drives[0].root + "/Drive_G/Texts");
  QDir().mkpath(drives[1].root + "/Present");
  writeFile("FavouriteLocations.lst", "G:\\Texts\r\nC:\\Drive_G\\Present\r\n-----\r\nG:\\Nowhere\r\n");
  const struct {
    int line;
    QString target;
  } cases[] = {{0, drives[0].root + "/Drive_G/Texts"}, {1, drives[1].root + "/Present"}, {2, ""}, {3, ""}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    host().TargetFolder.clear();
    prompts().clear();
    auto w = open();
    w->selectIndex(c.line);
    QTest::keyClick(w->List1, Qt::Key_Return);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(host().TargetFolder, c.target);
    if (c.line == 3) {
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate this directory:"));
    }
  }
}

// The fall-back reads the line as it stands, so it serves also where the
// drive the line names is not mounted here: a copy of drive G kept on C
// as C:\Drive_G, or a line written on a machine that kept C's tree on Z.
TEST_F(FavouritesWindowTest, TheDriveFolderFallBackServesDrivesNotMountedHere) {
  QList<Drive> drives = fakeDrives("C");
  setDriveTableOverride(drives);
  const QString c = drives[0].root;
  QDir().mkpath(c + "/Drive_G/Texts");
  QDir().mkpath(c + "/Present");
  writeFile("FavouriteLocations.lst", "G:\\Texts\r\nZ:\\Drive_C\\Present\r\nZ:\\Drive_C\\Nowhere\r\n");
  const struct {
    int line;
    QString target, message;
  } cases[] = {{0, c + "/Drive_G/Texts", ""},
               {1, c + "/Present", ""},
               {2, "", "Cannot locate this directory:\r\n\r\n" + c + "/Nowhere"}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.line);
    host().TargetFolder.clear();
    prompts().clear();
    auto w = open();
    w->selectIndex(k.line);
    QTest::keyClick(w->List1, Qt::Key_Return);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(host().TargetFolder, k.target);
    ASSERT_EQ(prompts().messages.size(), k.message.isEmpty() ? 0 : 1);
    if (!k.message.isEmpty()) {
      EXPECT_EQ(prompts().messages[0].text, k.message);
    }
  }
}

// Enter in the list closes the window with no folder chosen also when no
// line is selected; "&Goto folder" then leaves it open.
TEST_F(FavouritesWindowTest, EnterWithNoLineSelectedClosesWithNoFolder) {
  auto w = open();
  QApplication::setActiveWindow(w.get());
  w->List1->setFocus();
  QTest::keyClick(w->List1, Qt::Key_N, Qt::ControlModifier);  // one empty line, unselected
  ASSERT_EQ(w->List1->count(), 1);
  ASSERT_EQ(w->selectedIndex(), -1);
  QTest::keyClick(w->List1, Qt::Key_G, Qt::ControlModifier);  // "&Goto folder"
  EXPECT_TRUE(w->isVisible());
  host().TargetFolder = "before";
  QTest::keyClick(w->List1, Qt::Key_Return);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(host().TargetFolder, "before");
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(FavouritesWindowTest, AListFileThatCannotBeReadIsNeverWrittenOver) {
  // A folder where the list file should be: it cannot be read.
  QDir().mkpath(path("FavouriteLocations.lst"));
  auto w = open("/current");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot read this list file:"));
  w->AddCurrentFolder();
  w->done(QDialog::Rejected);
  EXPECT_TRUE(QFileInfo(path("FavouriteLocations.lst")).isDir());
}

// "&Open list" offers every file: one that is no list (a picture, a UTF-16
// text cut in half a character) is not read as lines, and an edit made
// afterwards never writes the list over it.
TEST_F(FavouritesWindowTest, AFileThatIsNoListIsNeitherReadNorWrittenOver) {
  writeFile("FavouriteLocations.lst", "/a\r\n");
  const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0@", 24);
  const QByteArray utf16("\xff\xfe/\0b\0\r\0\n", 9);
  for (const QByteArray &bytes : {picture, utf16}) {
    host().setSetting("Favourites.ListFile", QString());
    const QString other = writeFile("other.png", bytes);
    setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
      EXPECT_EQ(r.title, "Get list of favourite locations");
      return other;
    });
    prompts().clear();
    auto w = open("/current");
    QApplication::setActiveWindow(w.get());
    w->List1->setFocus();
    QTest::keyClick(w->List1, Qt::Key_O, Qt::ControlModifier);  // "&Open list"
    setFileDialogHook({});
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot read this list file:"));
    EXPECT_EQ(w->List1->count(), 0);
    QTest::keyClick(w->List1, Qt::Key_F8);  // "&Add current folder"
    prompts().queueAnswer(mb::Yes);         // close without the list
    w->done(QDialog::Rejected);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(readFile("other.png"), bytes);
    EXPECT_EQ(readFile("FavouriteLocations.lst"), "/a\r\n");
  }
}

TEST_F(FavouritesWindowTest, AFailedWriteIsToldAndTheOldListStays) {
  writeFile("FavouriteLocations.lst", "/a\r\n");
  auto w = open();
  for (int i = 0; i < 300; ++i) w->InsertFolderAtSelection("/a/long/folder/name/" + QString::number(i));
  {
    test::WriteLimit limit(64);
    ASSERT_TRUE(limit.active());
    w->done(QDialog::Rejected);
  }
  EXPECT_EQ(readFile("FavouriteLocations.lst"), "/a\r\n");
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot save this file :"));
}

// "&Open file with..." (Alt+Backspace in the file pane) starts the program
// the open-with window chose as that one program, a blank in its path or
// not, with the file as one argument; an entry with its own argument line
// gets them before the file.
TEST_F(FavouritesWindowTest, OpenFileWithStartsTheChosenProgramWithTheFile) {
  const QString file = writeFile("docs/a b.txt", "x");
  writeFile("FavouriteLocations.lst", path("docs").toUtf8() + "\r\n");
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  const QString program = path("My Tools/viewer");
  host().answers["unavailable"] = [&] {
    host().DialogResult = 1;
    host().setValue("OpenWithCommand", program);
  };
  auto w = open();
  QApplication::setActiveWindow(w.get());
  ASSERT_EQ(w->List2->count(), 1);
  w->List2->setCurrentRow(0);
  w->List2->setFocus();
  QTest::keyClick(w->List2, Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(host().value("OpenWithFile").toString(), file);
  host().answers["unavailable"] = [&] {
    host().DialogResult = 2;
    host().setValue("OpenWithCommand", "rundll32.exe shimgvw.dll,ImageView_Fullscreen");
  };
  QTest::keyClick(w->List2, Qt::Key_Backspace, Qt::AltModifier);
  setProgramStarter({});
  ASSERT_EQ(started.size(), 2);
  EXPECT_EQ(started[0].program, program);
  EXPECT_EQ(started[0].arguments, QStringList{file});
  EXPECT_EQ(started[1].program, "rundll32.exe");
  EXPECT_EQ(started[1].arguments, (QStringList{"shimgvw.dll,ImageView_Fullscreen", file}));
  EXPECT_EQ(host().DialogResult, 0);
}

// The file pane lists the files of the line that is selected after every
// change of the list, so its commands never join one folder with a file
// of another.
TEST_F(FavouritesWindowTest, TheFilePaneFollowsTheSelectedLineAfterEachChange) {
  writeFile("docs/a.txt", "a");
  const QString other = writeFile("other/b.txt", "b");
  writeFile("FavouriteLocations.lst", path("docs").toUtf8() + "\r\n" + path("other").toUtf8() + "\r\n");
  QStringList opened;
  FavouritesOptions o;
  o.openFile = [&](const QString &file) { opened << file; };
  frmFavouriteLocations w(o);
  w.show();
  QApplication::setActiveWindow(&w);
  const auto files = [&w] {
    QStringList names;
    for (int i = 0; i < w.List2->count(); ++i) names << w.List2->item(i)->text();
    return names;
  };
  w.selectIndex(0);
  ASSERT_EQ(files(), QStringList{"a.txt"});
  w.List1->setFocus();
  QTest::keyClick(w.List1, Qt::Key_N, Qt::ControlModifier);  // "&New entry"
  ASSERT_EQ(w.entries().size(), 3);
  EXPECT_EQ(w.selectedIndex(), 0);
  EXPECT_EQ(files(), QStringList());
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.List1, Qt::Key_Delete);  // the empty line goes
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.List1, Qt::Key_Delete);  // then the docs line
  ASSERT_EQ(w.entries(), QStringList{path("other")});
  EXPECT_EQ(files(), QStringList{"b.txt"});
  QTest::keyClick(w.List1, Qt::Key_F12);  // "&View/edit file"
  EXPECT_EQ(opened, QStringList{other});
  prompts().queueInput(path("docs"));
  QTest::keyClick(w.List1, Qt::Key_F2);  // "&Edit entry"
  EXPECT_EQ(files(), QStringList{"a.txt"});
  w.done(QDialog::Rejected);
}

TEST_F(FavouritesWindowTest, TheWindowShowsItsControlsWholeOnBothScreens) {
  auto w = open();
  EXPECT_EQ(test::layoutProblemsAt(w.get(), test::kLargeScreenWindow), QStringList());
  EXPECT_EQ(test::layoutProblemsAt(w.get(), test::kSmallScreenWindow), QStringList());
  TodaysFoldersOptions o;
  frmFoldersToday today(o);
  today.show();
  EXPECT_EQ(test::layoutProblemsAt(&today, test::kLargeScreenWindow), QStringList());
  EXPECT_EQ(test::layoutProblemsAt(&today, test::kSmallScreenWindow), QStringList());
}

TEST_F(FavouritesWindowTest, TodaysFoldersWritesItsListOnlyWhenChangedAndWithoutEmptyLines) {
  QDir().mkpath(path("w1"));
  QDir().mkpath(path("w2"));
  const QByteArray file = (path("w1") + "\r\n" + path("gone") + "\r\n").toUtf8();
  writeFile("work.lst", file);
  host().setSetting("FoldersListPath", path("work.lst"));
  {
    TodaysFoldersOptions o;
    frmFoldersToday w(o);
    w.show();
    EXPECT_EQ(w.entries(), QStringList{path("w1")});
    w.CloseWindow();
  }
  EXPECT_EQ(readFile("work.lst"), file);  // unchanged: the dropped line is still there
  {
    TodaysFoldersOptions o;
    o.visited = {path("w2"), path("w1")};
    frmFoldersToday w(o);
    w.show();
    EXPECT_EQ(w.entries(), (QStringList{path("w1"), path("w2")}));
    w.lstFoldersToday->setCurrentRow(0);
    w.DeleteEntry();
    EXPECT_EQ(w.lstFoldersToday->currentRow(), 0);
    w.InsertFolderAtSelection(QString());
    w.CloseWindow();
  }
  // The folder not there at reading (a drive unplugged) stays in the file.
  EXPECT_EQ(readFile("work.lst"), (path("w2") + "\r\n" + path("gone") + "\r\n").toUtf8());
}

TEST_F(FavouritesWindowTest, TodaysFoldersBarHandsBackItsFixedTargets) {
  QDir().mkpath(path("short"));
  host().setSetting("ShortTermFolder", path("short"));
  host().setValue("DownloadsFolder", QString(path("no downloads") + "/"));
  TodaysFoldersOptions o;
  frmFoldersToday w(o);
  w.show();
  host().DialogResult = 0;
  w.RunListBarCommand(8);
  EXPECT_EQ(prompts().messages.last().text, "Cannot change to:\r\n\r\n" + path("no downloads") + "/");
  EXPECT_TRUE(w.isVisible());
  w.RunListBarCommand(6);
  EXPECT_EQ(host().DialogResult, 1);
  EXPECT_EQ(host().value("ChosenTodaysFolder").toString(), path("short"));
}

TEST_F(FavouritesWindowTest, AListThatCannotBeWrittenAtCloseKeepsTheWindowAndItsEdits) {
  // Favourites: No keeps the window with the edit; once the disk takes it,
  // closing writes it.
  writeFile("FavouriteLocations.lst", "/a\r\n");
  auto w = open("/current");
  for (int i = 0; i < 300; ++i) w->InsertFolderAtSelection("/a/long/folder/name/" + QString::number(i));
  {
    test::WriteLimit limit(64);
    ASSERT_TRUE(limit.active());
    prompts().queueAnswer(mb::No);
    w->done(QDialog::Rejected);
  }
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(prompts().messages.last().text.endsWith("Close the window without saving the list ?"));
  EXPECT_EQ(w->List1->count(), 301);
  w->done(QDialog::Rejected);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(readFile("FavouriteLocations.lst").startsWith("/a/long/folder/name/299\r\n"));

  // Folders of today: the same; Yes closes and the old file stays.
  QDir().mkpath(path("w1"));
  writeFile("work.lst", (path("w1") + "\r\n").toUtf8());
  host().setSetting("FoldersListPath", path("work.lst"));
  TodaysFoldersOptions o;
  for (int i = 0; i < 300; ++i) o.visited << path("w1") + "/" + QString(60, QLatin1Char('v')) + QString::number(i);
  frmFoldersToday today(o);
  today.show();
  {
    test::WriteLimit limit(64);
    ASSERT_TRUE(limit.active());
    prompts().queueAnswer(mb::No);
    today.lstFoldersToday->setCurrentRow(0);
    today.GotoFolder();
    EXPECT_TRUE(today.isVisible());
    EXPECT_EQ(host().DialogResult, 0);
    EXPECT_EQ(host().value("ChosenTodaysFolder").toString(), QString());
    prompts().queueAnswer(mb::Yes);
    today.CloseWindow();
  }
  EXPECT_FALSE(today.isVisible());
  EXPECT_EQ(readFile("work.lst"), (path("w1") + "\r\n").toUtf8());
}

}  // namespace
}  // namespace vh
