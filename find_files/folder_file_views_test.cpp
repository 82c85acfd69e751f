#include "find_files/folder_file_views.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/ask_to_leave.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/system/units.h"
#include "common/testing/program_folder_fixture.h"
#include "common/viewer_dialogs/open_with.h"
#include "find_files/hunter_host.h"
#include "find_files/hunter_main_window.h"
#include "find_files/test_hunter.h"

namespace vh::hunter {
namespace {

TEST(FolderFileViews, TypeTextsAndCaptionAndSearch) {
  EXPECT_EQ(fileTypeText("/x/report.RTF"), "rich text format");
  EXPECT_EQ(fileTypeText("/x/a.lst"), "list file");
  EXPECT_EQ(fileTypeText("/x/a.asc"), "ascii text file");
  EXPECT_EQ(fileTypeText("/x/a.zzqq"), "unassigned file type");
  EXPECT_EQ(fileTypeText("/x/a.txt"), fileTypeText("/x/a.txt").toLower());
  // "#" placeholders give nothing for 0.
  EXPECT_EQ(detailedViewCaption(0, 0), " files, size:  bytes");
  EXPECT_EQ(detailedViewCaption(1234, 1234567), "1,234 files, size: 1,234,567 bytes");
  const QStringList names = {"alpha.txt", "Beta.txt", "gamma.BETA"};
  EXPECT_EQ(findInNames(names, "beta", 0), 1);
  EXPECT_EQ(findInNames(names, "beta", 2), 2);
  EXPECT_EQ(findInNames(names, "beta", 3), -1);
}

class DetailedViewTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    root = path("tree");
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7));
    ASSERT_TRUE(test::makeFile(root + "/small.txt", 10, when));
    ASSERT_TRUE(test::makeFile(root + "/letter.rtf", 900, when));
    ASSERT_TRUE(test::makeFile(root + "/empty.lst", 0, when));
    frmAskToLeave::setRunner([](frmAskToLeave &w) { w.cmdYes->click(); });
    setProgramStarter([this](const ProgramStart &s) {
      started << QFileInfo(s.program).fileName() + QLatin1Char(' ') + s.arguments.join(QLatin1Char('|'));
      return true;
    });
  }
  void TearDown() override {
    frmDetailedViewFiles::setRunner({});
    frmOpenFileWith::setRunner({});
    frmTxtInfo::setRunner({});
    frmAskToLeave::setRunner({});
    setProgramStarter({});
    Host::install(nullptr);
    host.reset();
    ProgramFolderTest::TearDown();
  }
  // The main window shown and active, its tree at the folder of the files.
  void openOnTheTree(frmHunter &w) {
    ASSERT_TRUE(test::startActive(w, host, root));
    w.TreeView1_NodeClick(root);
  }
  QString root;
  std::unique_ptr<HunterHost> host;
  QStringList started;
};

TEST_F(DetailedViewTest, CtrlShiftF5ListsTheTreesFolderSortsSizesByValueAndFindsNames) {
  writeFile("VH_Workbench/VH_Workbench", "");
  frmHunter w;
  openOnTheTree(w);
  prompts().clear();  // (the settings file the test has not laid)
  QStringList names, sizes, menu;
  QString caption, found, second;
  frmDetailedViewFiles::setRunner([&](frmDetailedViewFiles &d) {
    caption = d.windowTitle();
    for (QAction *a : d.menuBar->actions()) menu << a->text();
    for (int i = 0; i < d.ListView1->topLevelItemCount(); ++i) names << d.ListView1->topLevelItem(i)->text(0);
    d.ListView1->header()->sectionClicked(1);  // by size, smallest first
    for (int i = 0; i < d.ListView1->topLevelItemCount(); ++i) sizes << d.ListView1->topLevelItem(i)->text(1);
    d.ListView1->setCurrentItem(d.ListView1->topLevelItem(0));
    d.txtFindString->setText("SMALL");
    QTest::keyClick(d.txtFindString, Qt::Key_Return);
    found = d.ListView1->currentItem()->text(0);
    QTest::keyClick(d.txtFindString, Qt::Key_Return);  // no further find
    // Enter in the list views the current file with its program.
    QTest::keyClick(d.ListView1, Qt::Key_Return);
    second = d.ListView1->currentItem()->text(2);
    d.cmdExitProg->click();
  });
  w.show();
  QTest::keyClick(w.filListAll, Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(caption, "3 files, size: 910 bytes");
  EXPECT_EQ(menu, QStringList({"E&xit", "&Centre window", "&Your program", "&Open with", "&Info", "&View"}));
  EXPECT_EQ(names, QStringList({"empty.lst", "letter.rtf", "small.txt"}));
  EXPECT_EQ(sizes, QStringList({"000,000,000", "000,000,010", "000,000,900"}));
  EXPECT_EQ(found, "small.txt");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "No (further) find for this string: \r\n\r\n\"SMALL\"\r\n\r\n(try again starting from top of list)");
  EXPECT_EQ(w.settings().text(line::DetailedViewFind), "SMALL");
  EXPECT_EQ(started, QStringList({"VH_Workbench " + root + "/small.txt"}));
  EXPECT_GT(w.settings().number(line::DetailedViewWidth), 0);
}

TEST_F(DetailedViewTest, TheRightMouseButtonOffersTheFileUnderItToOpenWith) {
  frmHunter w;
  openOnTheTree(w);
  prompts().clear();
  QStringList offered;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    offered << Host::current().value(QStringLiteral("OpenWithFile")).toString();
    o.mnuExit->trigger();
  });
  QString current;
  frmDetailedViewFiles::setRunner([&](frmDetailedViewFiles &d) {
    d.show();
    QTreeWidgetItem *letter = nullptr;
    for (int r = 0; r < d.ListView1->topLevelItemCount(); ++r)
      if (d.ListView1->topLevelItem(r)->text(0) == "letter.rtf") letter = d.ListView1->topLevelItem(r);
    ASSERT_TRUE(letter);
    d.ListView1->setCurrentItem(d.ListView1->topLevelItem(0));
    QTest::mousePress(d.ListView1->viewport(), Qt::RightButton, {}, d.ListView1->visualItemRect(letter).center());
    current = d.ListView1->currentItem()->text(0);
    d.cmdExitProg->click();
  });
  QTest::keyClick(w.filListAll, Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(offered, QStringList({root + "/letter.rtf"}));
  EXPECT_EQ(current, "letter.rtf");
  EXPECT_TRUE(started.isEmpty());
}

TEST_F(DetailedViewTest, TheFilesAreThoseOfTheFileTemplateWhateverTheAllFilesListShows) {
  frmHunter w;
  openOnTheTree(w);
  w.txtFilePattern->setEditText("*.txt");
  // A fragment typed narrows the "All files" list, not the detailed view.
  QTest::keyClicks(w.txtSearchSpec->lineEdit(), "letter");
  prompts().clear();
  QStringList names;
  QString shownTemplate;
  int nameWidth = -1, listWidth = -1;
  frmDetailedViewFiles::setRunner([&](frmDetailedViewFiles &d) {
    shownTemplate = d.txtSearchSpec->currentText();
    for (int i = 0; i < d.ListView1->topLevelItemCount(); ++i) names << d.ListView1->topLevelItem(i)->text(0);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    nameWidth = d.ListView1->header()->sectionSize(0);
    listWidth = d.ListView1->width();
    d.cmdExitProg->click();
  });
  QTest::keyClick(w.filListAll, Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(shownTemplate, "*.txt");
  EXPECT_EQ(names, QStringList({"small.txt"}));
  // "Name" takes what the other three columns leave of the list as shown.
  EXPECT_EQ(nameWidth, std::max(twipsToPixels(1500), listWidth - twipsToPixels(7400)));
  EXPECT_GT(listWidth, twipsToPixels(9000));
}

TEST_F(DetailedViewTest, InfoShowsTheFileInTheProgramsOwnDateAndTimeForms) {
  frmHunter w;
  openOnTheTree(w);
  prompts().clear();
  QString caption, name, folder, date, size, time, today;
  QStringList buttons;
  frmTxtInfo::setRunner([&](frmTxtInfo &i) {
    caption = i.windowTitle();
    name = i.Text1->text();
    folder = i.Text2->text();
    date = i.Label2->text();
    size = i.Label3->text();
    time = i.Label5->text();
    today = i.Label6->text();
    for (QPushButton *b : i.findChildren<QPushButton *>())
      if (b->isVisibleTo(&i)) buttons << b->text() + (b->isEnabled() ? "" : " (off)");
    i.cmdOk->click();
  });
  frmDetailedViewFiles::setRunner([&](frmDetailedViewFiles &d) {
    for (int r = 0; r < d.ListView1->topLevelItemCount(); ++r)
      if (d.ListView1->topLevelItem(r)->text(0) == "letter.rtf") d.ListView1->setCurrentItem(d.ListView1->topLevelItem(r));
    for (QAction *a : d.menuBar->actions())
      if (a->text() == "&Info") a->trigger();
    d.cmdExitProg->click();
  });
  QTest::keyClick(w.filListAll, Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(caption, "File exists: YES");
  EXPECT_EQ(name, "letter.rtf");
  EXPECT_EQ(folder, root + "/");
  EXPECT_EQ(date, "Tuesday, 5 March 2024   --   14:07");
  EXPECT_EQ(size, "900");
  EXPECT_EQ(time.size(), 5);  // "hh:mm", no seconds
  EXPECT_EQ(today, QLocale(QLocale::English).toString(QDate::currentDate(), "dddd, d MMMM yyyy"));
  // The program's own information window, with its own commands.
  for (const char *b : {"&Survey", "&Auto view file", "&View file with selected program", "&Update (off)"})
    EXPECT_TRUE(buttons.contains(b)) << b << ": " << buttons.join('|').toStdString();
}

}  // namespace
}  // namespace vh::hunter
