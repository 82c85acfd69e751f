#include "common/core/brief_help.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/platform/system/positional_settings.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class BriefHelpTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    settings_.declare(1, SettingType::Int16, 0);
    host_.setSettingsStore(&settings_);
    host_.bindSetting(kBriefHelpChoiceRole, 1);
    Host::install(&host_);
  }
  void TearDown() override {
    frmBriefHelp::setRunner({});
    Host::install(nullptr);
    ProgramFolderTest::TearDown();
  }
  PositionalSettings settings_;
  Host host_;
};

TEST_F(BriefHelpTest, TheEntryChosenOrLeftIsKeptAndOnlyAChoiceRunsIt) {
  const struct {
    int kept, row;
    Qt::Key key;
    int answer, keptAfter;
  } cases[] = {
      {0, 3, Qt::Key_Return, 3, 3},  // Enter chooses
      {5, 2, Qt::Key_Escape, -1, 2},  // Esc chooses nothing, the entry is kept
      {-4, 6, Qt::Key_Return, 6, 6},  // a kept value below 1 shows the first entry
  };
  for (const auto &c : cases) {
    host_.setSetting(kBriefHelpChoiceRole, c.kept);
    int shown = -2;
    frmBriefHelp::setRunner([&](frmBriefHelp &w) {
      shown = w.List1->currentRow();
      EXPECT_EQ(w.List1->count(), 8);
      w.List1->setCurrentRow(c.row);
      QTest::keyClick(w.List1, c.key);
    });
    EXPECT_EQ(ShowBriefHelp({}), c.answer) << c.row;
    EXPECT_EQ(shown, c.kept > 0 ? c.kept : 0);
    EXPECT_EQ(host_.setting(kBriefHelpChoiceRole).toInt(), c.keptAfter);
    EXPECT_EQ(host_.DialogResult, 0);
  }
  // The window's close box: nothing chosen, the entry kept.
  frmBriefHelp::setRunner([](frmBriefHelp &w) {
    w.List1->setCurrentRow(4);
    w.show();
    w.close();
  });
  EXPECT_EQ(ShowBriefHelp({}), -1);
  EXPECT_EQ(host_.setting(kBriefHelpChoiceRole).toInt(), 4);
  // "&Proceed" and a double click choose as Enter does.
  frmBriefHelp::setRunner([](frmBriefHelp &w) {
    w.List1->setCurrentRow(7);
    w.cmdProceed->click();
  });
  EXPECT_EQ(ShowBriefHelp({}), 7);
}

TEST_F(BriefHelpTest, TheMenusCarryTheirKeysAndTheProgramsCommandsOrTheNotAvailableText) {
  QStringList ran;
  BriefHelpCommands commands;
  commands.browser = [&] { ran << "browser"; };
  commands.yourProgram = [&] { ran << "your program"; };
  frmBriefHelp::setRunner([&](frmBriefHelp &w) {
    EXPECT_EQ(w.windowTitle(), "Brief help");
    const struct {
      const char *caption, *keys;
    } items[] = {{"Load your &browser", "Ctrl+B"}, {"List of &websites", "Ctrl+W"},
                 {"List of &topical files", "F12"}, {"E&xit brief help", ""},
                 {"MS &Word", "F8"},                {"MS &Excel", "Shift+F8"},
                 {"MS &PowerPoint", "Ctrl+Shift+F8"}, {"&Your program", "F9"},
                 {"&Scribe", "F5"},                 {"&Small Explorer", "Ctrl+Shift+F1"},
                 {"&Full help", "F1"},              {"&Settings window", "F3"},
                 {"&Windows Control Panel", "Ctrl+F3"}};
    for (const auto &i : items) {
      QAction *a = w.menuItem(QString::fromLatin1(i.caption));
      ASSERT_NE(a, nullptr) << i.caption;
      EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(i.keys))) << i.caption;
    }
    w.menuItem("Load your &browser")->trigger();
    w.cmdYourProg->click();
    prompts().clear();
    w.cmdTopicalList->click();  // not given by this program
    EXPECT_EQ(prompts().messages.size(), 1u);
    w.cmdCancel->click();
  });
  EXPECT_EQ(ShowBriefHelp(commands), -1);
  EXPECT_EQ(ran, (QStringList{"browser", "your program"}));
}

TEST_F(BriefHelpTest, ItShowsItsControlsWholeOnBothScreensAndAtItsOwnSize) {
  for (const QSize size : {test::kLargeScreenWindow, test::kSmallScreenWindow}) {
    frmBriefHelp w({});
    EXPECT_EQ(test::layoutProblemsAt(&w, size), QStringList()) << size.width();
  }
  frmBriefHelp w({});
  EXPECT_EQ(test::layoutProblemsAt(&w, w.size()), QStringList());
}

}  // namespace
}  // namespace vh
