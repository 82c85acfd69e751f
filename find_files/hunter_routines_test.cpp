#include "find_files/hunter_routines.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTreeWidget>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include "common/core/ask_to_leave.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/file_error.h"
#include "common/testing/program_folder_fixture.h"
#include "find_files/found_files_model.h"
#include "find_files/fragment_history.h"
#include "find_files/hunter_host.h"
#include "find_files/hunter_main_window.h"
#include "find_files/search_aid_windows.h"
#include "find_files/search_notices.h"
#include "find_files/test_hunter.h"

namespace vh::hunter {
namespace {

class HunterRoutinesTest : public vh::test::ProgramFolderTest {};

TEST_F(HunterRoutinesTest, TheMessageBoxesSayTheirTextsWithTheirIcons) {
  const struct {
    std::function<void()> show;
    QString text;
    int icon;
  } cases[] = {
      {WarnQuickViewActive, "Files cannot be moved, renamed or deleted with QuickView active.", mb::Exclamation},
      {WarnCannotDeleteRoot, "You cannot delete the root directory!", mb::Critical},
      {WarnOnlyEmptyFolder, "You can only delete an empty directory!", mb::Exclamation},
      {WarnNoItemsSelected, "No items selected!", mb::Exclamation},
      {WarnImageListError, "Error with image list!", mb::Exclamation},
      {ShowOptionUnavailable, "This minor option in not available in the Varnholt suite.", mb::Information},
      {NotAvailableCommand, "This minor option in not available in the Varnholt suite.", mb::Information},
      {[] { WarnFileNameExists("notes.txt"); },
       "A file with this name exists in the current directory!\t\r\n\r\nnotes.txt\r\n", mb::Exclamation},
      {[] { WarnRemoveFolderFailed("/data/old"); },
       "There was an error attempting to remove the following directory.\r\n\r\n/data/old\r\n\r\n"
       "Maybe it is not a terminal node in the drive tree ?\r\n",
       mb::Exclamation},
      {[] { WarnDriveNotAvailable("E"); },
       "E: is not available.\r\n\r\nIf this is a removable drive, is there a diskette inserted ?\r\n\r\n"
       "On a network, check that you have the right to logon to\r\n"
       "this drive (applies especially to Windows NT users).\r\n",
       mb::Exclamation},
  };
  for (const auto &c : cases) {
    prompts().clear();
    c.show();
    ASSERT_EQ(prompts().messages.size(), 1) << c.text.toStdString();
    EXPECT_EQ(prompts().messages[0].text, c.text);
    EXPECT_EQ(prompts().messages[0].icon, c.icon) << c.text.toStdString();
  }
}

TEST_F(HunterRoutinesTest, AskDeleteFolderHasNoAsItsDefault) {
  prompts().queueAnswer(mb::Yes);
  EXPECT_EQ(AskDeleteFolder("/data/old"), mb::Yes);
  ASSERT_EQ(prompts().messages.size(), 1);
  const MessageRequest &m = prompts().messages[0];
  EXPECT_EQ(m.text, "Do you wish to delete this directory ?\r\n\r\n/data/old\r\n");
  EXPECT_EQ(m.title, "VH Hunter");
  EXPECT_EQ(m.icon, mb::Exclamation);
  EXPECT_EQ(m.defaultCode(), mb::No);
  prompts().clear();
  EXPECT_EQ(AskDeleteFolder("/data/old"), mb::No) << "Enter alone keeps the folder";
}

TEST_F(HunterRoutinesTest, TheDriveWarningGivesThePointerBack) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  WarnDriveNotAvailable("F");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(HunterRoutinesTest, AFileErrorWithABlankPathNamesNone) {
  EXPECT_EQ(fileErrorText("  ", false, QString()),
            "Cannot save this file :\r\n\r\n( no name specified or name is empty ! )\r\n\r\nPossible reason :  (unknown)");
  EXPECT_TRUE(fileErrorText("/a/b.txt", true, "Permission denied").startsWith("Cannot delete this file :"));
}

TEST_F(HunterRoutinesTest, FileInformationFields) {
  const QDateTime now(QDate(2024, 3, 5), QTime(9, 4, 30));
  const QString folder = path("texts") + '/';
  ASSERT_TRUE(test::makeFile(folder + "harbour.txt", 1234567, QDateTime(QDate(2023, 12, 31), QTime(8, 30))));
  EXPECT_EQ(fileInformationFields("harbour.txt", folder, now),
            QStringList({"harbour.txt", "Sunday, 31 December 2023   --   08:30", "1,234,567", folder, "09:04",
                         "Tuesday, 5 March 2024"}));
  const QStringList untitled = fileInformationFields("Untitled 3", folder, now);
  EXPECT_EQ(untitled[1], "(not yet saved!)");
  EXPECT_EQ(untitled[2], "");
  const QStringList gone = fileInformationFields("gone.txt", folder, now);
  EXPECT_EQ(gone[1], "(not present on disk)");
  EXPECT_EQ(gone[2], "");
}

TEST_F(HunterRoutinesTest, SpacesToUnderscores) {
  EXPECT_EQ(SpacesToUnderscores("old harbour notes"), "old_harbour_notes");
  EXPECT_EQ(SpacesToUnderscores("a\tb"), "a\tb") << "only blanks";
  EXPECT_EQ(PixelsToTwips(10, 1), 150);
  EXPECT_EQ(frmHunter::PixelsToTwips(7, 2), 105);
}

// GLOBAL.FindInFileList on the "Files found" list (Alt+S there).
class FindInFileListTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7));
    for (const char *f : {"tree/a notes.txt", "tree/b report.txt", "tree/c notes.txt", "tree/d minutes.txt"})
      ASSERT_TRUE(test::makeFile(path(f), 5, when));
    ASSERT_TRUE(QDir().mkpath(path("tree/Data/Texts")));
    writeFile("VH_Hunter.ini", test::settingsFileBytes({{line::Template, "*.txt"}}));
    frmAskToLeave::setRunner([](frmAskToLeave &a) { a.cmdYes->click(); });
    frmShowText::setRunner([](frmShowText &) {});
    setRunningCopyActivator([](const QString &) { return false; });
    host = std::make_unique<HunterHost>(w);
    Host::install(host.get());
    w.startUp({path("tree")});
    w.show();
    w.searchFragmentList({""});
  }
  void TearDown() override {
    frmFindStingInList::setRunner({});
    frmAskToLeave::setRunner({});
    frmShowText::setRunner({});
    setRunningCopyActivator({});
    Host::install(nullptr);
    host.reset();
    ProgramFolderTest::TearDown();
  }
  QString currentName() { return w.foundFiles().text(w.ListView1->currentIndex().row(), 0); }
  frmHunter w;
  std::unique_ptr<HunterHost> host;
};

TEST_F(FindInFileListTest, AConfirmedTextGoesToTheNextRowAndAMissAsksToStartAgain) {
  ASSERT_EQ(w.foundFiles().rowCount(), 4);
  w.ListView1->selectionModel()->setCurrentIndex(w.foundFiles().index(2, 0), QItemSelectionModel::ClearAndSelect |
                                                                               QItemSelectionModel::Rows);
  // A window that confirms its text, as the suite's find window does.
  int shown = 0;
  frmFindStingInList::setRunner([&](frmFindStingInList &f) {
    ++shown;
    w.settings().set(line::ListFindText, f.txtStrToFind->text().isEmpty() ? QStringLiteral("notes") : f.txtStrToFind->text());
    Host::current().DialogResult = 1;
  });
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.ListView1, Qt::Key_S, Qt::AltModifier);
  // From row 3 nothing holds "notes"; Yes: the window again, from the top.
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No find for this string: \"notes\"\r\n\r\nSearch again from top of list?");
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(currentName(), "a notes.txt");
  // The rows passed over are no longer selected.
  EXPECT_EQ(w.ListView1->selectionModel()->selectedRows().size(), 1);
}

TEST_F(FindInFileListTest, TheProgramsOwnWindowSearchesItselfAndTheRoutineAddsNothing) {
  frmFindStingInList::setRunner([&](frmFindStingInList &f) {
    f.txtStrToFind->setText("minutes");
    f.cmdSearch->click();
    f.cmdClose->click();
  });
  w.FindInFileList(kFoundListCode);
  EXPECT_EQ(currentName(), "d minutes.txt");
  EXPECT_TRUE(prompts().messages.isEmpty());
  // Any other list code is not this list's.
  int shown = 0;
  frmFindStingInList::setRunner([&](frmFindStingInList &) { ++shown; });
  w.FindInFileList(kPickerListCode);
  EXPECT_EQ(shown, 0);
}

TEST_F(FindInFileListTest, ExpandTreeToFolderOpensTheTreeOrLeavesItWhereItStands) {
  w.ExpandTreeToFolder(path("tree/Data/Texts"));
  EXPECT_EQ(w.treeFolder(), path("tree/Data/Texts"));
  EXPECT_EQ(w.txtTreeDirectory->text(), path("tree/Data/Texts"));
  ASSERT_NE(w.TreeView1->currentItem(), nullptr);
  EXPECT_EQ(w.TreeView1->currentItem(), w.TreeView1->itemForKey(path("tree/Data/Texts")));
  // A folder that is not there changes nothing.
  w.ExpandTreeToFolder(path("tree/Data/Gone"));
  EXPECT_EQ(w.treeFolder(), path("tree/Data/Texts"));
  EXPECT_EQ(w.txtTreeDirectory->text(), path("tree/Data/Texts"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

}  // namespace
}  // namespace vh::hunter
