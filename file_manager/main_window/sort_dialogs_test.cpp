#include "file_manager/main_window/sort_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cerrno>
#include <cstring>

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


// The attributes belong to the names marked: a link (whole or dangling)
// keeps itself and the file it leads to as they are and is named, and
// names of every script and with blanks are changed like any other.
TEST_F(SortDialogsTest, AttributesChangeTheMarkedNamesAndNeverTheFileALinkLeadsTo) {
  const QStringList plain = {"Ärger über.txt", "Привет мир.txt", "with blanks.txt"};
  for (const QString &name : plain) writeFile("texts/" + name, "text");
  writeFile("texts/target.txt", "target");
  ASSERT_TRUE(QFile::link("target.txt", root + "/link.txt"));
  ASSERT_TRUE(QFile::link("missing.txt", root + "/dangling.txt"));
  start({root});
  window->settings.setFlag(line::ShowReadOnly, true);
  window->RereadDir();
  const QFile::Permissions target = QFile::permissions(root + "/target.txt");
  ASSERT_TRUE(target & QFile::WriteOwner);
  const auto attributes = [&](bool readOnly) {
    frmFileAttributes::setRunner([readOnly](frmFileAttributes &w) {
      for (QCheckBox *c : {w.Check21, w.Check22, w.Check23}) c->setChecked(false);
      w.Check24->setChecked(readOnly);
      w.cmdOkAttributes->click();
    });
    window->selectNames(plain + QStringList{"link.txt", "dangling.txt"});
    prompts().messages.clear();
    run("File attributes for di&sk / display");
    frmFileAttributes::setRunner({});
  };
  attributes(true);
  for (const QString &name : plain) EXPECT_FALSE(QFile::permissions(root + "/" + name) & QFile::WriteOwner) << qPrintable(name);
  EXPECT_EQ(QFile::permissions(root + "/target.txt"), target);
  EXPECT_TRUE(QFileInfo(root + "/link.txt").isSymLink());
  EXPECT_EQ(QFileInfo(root + "/dangling.txt").symLinkTarget(), root + "/missing.txt");
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages().value(0).startsWith("Attributes altered for 3 files\r\n\r\nLinks are left as they are"));
  EXPECT_TRUE(messages().value(0).endsWith("\r\n\r\ndangling.txt\r\nlink.txt")) << qPrintable(messages().value(0));
  // Normal again: the same names writable, the link's file untouched.
  attributes(false);
  for (const QString &name : plain) EXPECT_TRUE(QFile::permissions(root + "/" + name) & QFile::WriteOwner) << qPrintable(name);
  EXPECT_EQ(QFile::permissions(root + "/target.txt"), target);
  EXPECT_TRUE(messages().value(0).startsWith("Attributes altered for 3 files"));
}

// A file whose attributes the system keeps as they are, whoever asks (a
// process's own files under /proc): the failure names it and the reason.
TEST_F(SortDialogsTest, AnAttributeTheSystemRefusesNamesTheFileAndTheReason) {
  const QString folder = QStringLiteral("/proc/%1").arg(QCoreApplication::applicationPid());
  ASSERT_FALSE(QFile::permissions(folder + "/environ") & QFile::WriteOwner);
  start({folder});
  window->settings.setFlag(line::ShowReadOnly, true);
  window->RereadDir();
  ASSERT_EQ(window->dirList, folder);
  window->selectNames({"environ"});
  frmFileAttributes::setRunner([](frmFileAttributes &w) {
    for (QCheckBox *c : {w.Check21, w.Check22, w.Check23, w.Check24}) c->setChecked(false);
    w.cmdOkAttributes->click();
  });
  run("File attributes for di&sk / display");
  frmFileAttributes::setRunner({});
  ASSERT_EQ(messages().size(), 1);
  const QString text = messages().value(0);
  EXPECT_TRUE(text.startsWith("Attribute setting for files failed!\r\n\r\nWhen working in a network")) << qPrintable(text);
  EXPECT_TRUE(text.contains(folder + "/environ\r\n" + QString::fromLocal8Bit(std::strerror(EPERM))))
      << qPrintable(text);
}

}  // namespace
}  // namespace vh::shelver
