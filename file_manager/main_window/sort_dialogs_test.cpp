#include "file_manager/main_window/sort_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class SortDialogsTest : public ShelverFixture {};

TEST(SortEntries, FileDateIsTheModifiedColumnOfTheMainList) {
  EXPECT_EQ(sortColumnOfEntry(0), 0);
  EXPECT_EQ(sortColumnOfEntry(1), 1);
  EXPECT_EQ(sortColumnOfEntry(2), 3);
  EXPECT_EQ(sortColumnOfEntry(-1), -1);
  EXPECT_EQ(sortEntryOfColumn(3), 2);
  // "File type" has no entry.
  EXPECT_EQ(sortEntryOfColumn(2), -1);
}

TEST_F(SortDialogsTest, FileDateDescendingWithEnterSortsTheMainListNewestFirst) {
  start({root});
  frmSorting::setRunner([](frmSorting &w) {
    EXPECT_EQ(w.windowTitle(), "Sorting and display of files");
    w.lstSortField->setCurrentRow(2);
    w.lstOrder->setCurrentRow(1);
    QTest::keyClick(w.lstOrder, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
  });
  run("S&orting options for file display");
  frmSorting::setRunner({});
  EXPECT_EQ(window->settings.number(line::SortColumn), 3);
  EXPECT_EQ(window->settings.number(line::SortOrder), 1);
  EXPECT_EQ(names().value(0), "Jan4.txt");
  EXPECT_EQ(names().value(5), "old.txt");
}

TEST_F(SortDialogsTest, CancelStoresNothingButTheListingIsReadAgain) {
  start({root});
  const qint64 column = window->settings.number(line::SortColumn);
  // A file made meanwhile shows after the dialog, whatever it answered.
  ASSERT_TRUE(makeDatedFile(root + "/new.txt", 1, QDateTime::currentDateTime()));
  frmSorting::setRunner([](frmSorting &w) {
    w.lstSortField->setCurrentRow(1);
    w.lstDateFormat->setCurrentRow(1);
    QTest::keyClick(w.lstSortField, Qt::Key_Escape);
  });
  run("S&orting options for file display");
  frmSorting::setRunner({});
  EXPECT_EQ(window->settings.number(line::SortColumn), column);
  EXPECT_TRUE(names().contains("new.txt"));
  window->ScreenMode = 2;
  run("S&orting options for file display");
  EXPECT_EQ(messages(), QStringList{"Option only available when a list of files is visible."});
}

TEST_F(SortDialogsTest, DisplayAloneChangesNoFileAndTheSetFlagsLastTheRun) {
  start({root});
  window->settings.setFlag(line::ShowReadOnly, true);
  ASSERT_TRUE(QFile::setPermissions(root + "/Jan1.txt", QFile::ReadOwner | QFile::ReadUser));
  int opened = 0;
  frmFileAttributes::setRunner([&](frmFileAttributes &w) {
    ++opened;
    if (opened == 1) {
      EXPECT_TRUE(w.Check4->isChecked());
      w.Check4->setChecked(false);
      w.Check24->setChecked(true);
      w.cmdOKDisplay->click();
    } else {
      // The set flags of the first time were not stored: only display.
      EXPECT_FALSE(w.Check24->isChecked());
      w.Check24->setChecked(true);
      w.cmdOkAttributes->click();
    }
  });
  const QFile::Permissions before = QFile::permissions(root + "/Jan2.txt");
  run("File attributes for di&sk / display");
  EXPECT_FALSE(window->settings.flag(line::ShowReadOnly));
  EXPECT_FALSE(names().contains("Jan1.txt"));
  EXPECT_EQ(QFile::permissions(root + "/Jan2.txt"), before);
  // The attribute alone: the selected file made read-only, the display
  // filters as they were.
  window->selectNames({"Jan2.txt"});
  run("File attributes for di&sk / display");
  frmFileAttributes::setRunner({});
  EXPECT_FALSE(window->settings.flag(line::ShowReadOnly));
  EXPECT_EQ(window->AttributeSetFlags[3], true);
  EXPECT_FALSE(QFile::permissions(root + "/Jan2.txt") & QFile::WriteOwner);
  EXPECT_EQ(messages(), QStringList{"Attributes altered for 1 files"});
}

TEST_F(SortDialogsTest, AHiddenAttributeThisSystemCannotGiveIsToldAsFailed) {
  start({root});
  frmFileAttributes::setRunner([](frmFileAttributes &w) {
    w.Check22->setChecked(true);
    w.cmdOkboth->click();
  });
  window->selectNames({"Jan2.txt"});
  run("File attributes for di&sk / display");
  frmFileAttributes::setRunner({});
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages().value(0).startsWith("Attribute setting for files failed!"));
  EXPECT_TRUE(QFile::exists(root + "/Jan2.txt"));
  // Cancel: nothing stored.
  prompts().messages.clear();
  frmFileAttributes::setRunner([](frmFileAttributes &w) {
    w.Check1->setChecked(!w.Check1->isChecked());
    w.cmdCancel->click();
  });
  const bool archived = window->settings.flag(line::ShowArchived);
  run("File attributes for di&sk / display");
  frmFileAttributes::setRunner({});
  EXPECT_EQ(window->settings.flag(line::ShowArchived), archived);
  EXPECT_EQ(Host::current().DialogResult, 0);
  EXPECT_TRUE(messages().isEmpty());
}

}  // namespace
}  // namespace vh::shelver
