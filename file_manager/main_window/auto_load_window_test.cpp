#include "file_manager/main_window/auto_load_window.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class AutoLoadTest : public ShelverFixture {
 protected:
  void press() {
    window->dirListView->setFocus();
    QTest::keyClick(window->dirListView, Qt::Key_Backspace, Qt::ControlModifier | Qt::AltModifier);
    QApplication::processEvents();
  }
};

TEST(AutoLoadArgument, TheSwitchIsFollowedByThePathWithNoBlank) {
  EXPECT_EQ(autoLoadArgument("C:\\Lists\\", "Work.lst"), "/A-C:\\Lists\\Work.lst");
  EXPECT_EQ(autoLoadArgument("/home/u/my lists/", "Work.lst"), "/A-/home/u/my lists/Work.lst");
}

TEST_F(AutoLoadTest, TheKeyHandsTheListFileToTheChosenProgramAndKeepsTheChoice) {
  writeFile("texts/Work.lst", "a.txt\r\n");
  writeFile("VH_Scribe/VH_Scribe", "");
  writeFile("VH_Workbench/VH_Workbench", "");
  start({root});
  window->selectNames({"Work.lst"});
  int shown = 0;
  frmAutoLoadListFiles::setRunner([&](frmAutoLoadListFiles &w) {
    ++shown;
    EXPECT_EQ(w.lblAutoLoadFileName->text(), "Work.lst");
    EXPECT_EQ(w.lblAutoLoadFilePath->text(), root + "/");
    if (shown == 1) {
      EXPECT_TRUE(w.Option1[0]->isChecked());
      w.cmdPorceed->click();
      // The window stays for the other program.
      w.Option1[1]->setChecked(true);
      w.cmdPorceed->click();
    } else {
      EXPECT_TRUE(w.Option1[1]->isChecked());
    }
    w.cmdCancel->click();
  });
  press();
  ASSERT_EQ(shown, 1) << messages().join("|").toStdString();
  ASSERT_EQ(started.size(), 2) << messages().join("|").toStdString();
  EXPECT_TRUE(started.value(0).startsWith("VH_Scribe")) << started.value(0).toStdString();
  EXPECT_TRUE(started.value(0).endsWith(" /A-" + root + "/Work.lst")) << started.value(0).toStdString();
  EXPECT_TRUE(started.value(1).endsWith("/A-" + root + "/Work.lst")) << started.value(1).toStdString();
  EXPECT_TRUE(started.value(1).startsWith("VH_Workbench")) << started.value(1).toStdString();
  EXPECT_EQ(window->settings.number(line::AutoLoadProgram), 1);
  EXPECT_TRUE(window->TodaysFolders.contains(root));
  press();
  frmAutoLoadListFiles::setRunner({});
  EXPECT_EQ(shown, 2);
}

TEST_F(AutoLoadTest, TheTreeOnlyModeShowsTheListWarningAndOpensNothing) {
  start({root});
  window->selectNames({"Jan1.txt"});
  int shown = 0;
  frmAutoLoadListFiles::setRunner([&](frmAutoLoadListFiles &) { ++shown; });
  window->ScreenMode = 2;
  prompts().messages.clear();
  window->ShowAutoLoadListFiles();
  frmAutoLoadListFiles::setRunner({});
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(messages(), QStringList{"Option only available when a list of files is visible."});
  EXPECT_TRUE(started.isEmpty());
}

}  // namespace
}  // namespace vh::shelver
