#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/system/password_hash.h"
#include "common/core/loaded_files_panel.h"
#include "database_editor/scratchpad_window.h"
#include "database_editor/smart_quotes_window.h"
#include "database_editor/test_vault.h"
#include "database_editor/user_settings_window.h"
#include "common/core/date_stamp_window.h"
#include <QCalendarWidget>
#include <QComboBox>

namespace vh::vault::test {
namespace {

class UserSettingsTest : public VaultTest {
 protected:
  void TearDown() override {
    frmClickOptions::setRunner({});
    frmCustomBrowser::setRunner({});
    setColourDialog(nullptr);
    setFontDialog(nullptr);
    setProgramStarter({});
    VaultTest::TearDown();
  }
  // "&User settings" (F3) with the window driven by `act`, then closed.
  void openWith(std::function<void(frmClickOptions &)> act) {
    frmClickOptions::setRunner([act = std::move(act)](frmClickOptions &w) {
      act(w);
      w.cmdClose->click();
    });
    ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  }
};

TEST_F(UserSettingsTest, TheDoubleClickActionIsWrittenOnClosingAndAnOtherValueKeptWhenUntouched) {
  startWith({{line::DoubleClickAction, "0"}});
  bool neither = false;
  openWith([&](frmClickOptions &w) { neither = !w.optIndexCard->isChecked() && !w.optFullView->isChecked(); });
  EXPECT_TRUE(neither);
  EXPECT_EQ(frame->settings.number(line::DoubleClickAction), 0);
  openWith([](frmClickOptions &w) { w.optFullView->click(); });
  EXPECT_EQ(frame->settings.number(line::DoubleClickAction), 2);
  openWith([](frmClickOptions &w) {
    EXPECT_TRUE(w.optFullView->isChecked());
    w.optIndexCard->click();
    EXPECT_FALSE(w.optFullView->isChecked());
  });
  EXPECT_EQ(frame->settings.number(line::DoubleClickAction), 1);
}

TEST_F(UserSettingsTest, ACancelledColourChangesNothingAndBlackIsTakenForTheButtonsNotTheList) {
  startWith({{line::ButtonColour, "255"}, {line::PanelBackColour, "65280"}});
  std::optional<QColor> answer;
  setColourDialog([&answer](QWidget *, const QColor &, bool) { return answer; });
  openWith([](frmClickOptions &w) {
    w.cmdButtonColour->click();
    w.cmdLFColour->click();
  });
  EXPECT_EQ(frame->settings.number(line::ButtonColour), 255);
  EXPECT_EQ(frame->settings.number(line::PanelBackColour), 65280);
  answer = QColor(Qt::black);
  openWith([](frmClickOptions &w) {
    w.cmdButtonColour->click();
    w.cmdLFColour->click();
  });
  EXPECT_EQ(frame->settings.number(line::ButtonColour), 0);
  // The list's 0 stands for no colour of its own: black would show
  // nothing and drop the colour it has.
  EXPECT_EQ(frame->settings.number(line::PanelBackColour), 65280);
  EXPECT_EQ(frame->mdiArea->background().color(), QColor(Qt::black));
  QTreeWidget *list = frame->picLoadedFiles->lvLoadedFiles;
  answer = QColor(0, 0, 255);
  openWith([](frmClickOptions &w) { w.cmdLFColour->click(); });
  EXPECT_EQ(frame->settings.number(line::PanelBackColour), 0xFF0000);
  EXPECT_EQ(list->palette().color(QPalette::Base), QColor(0, 0, 255));
  // The same button of the text window's smart-quotes window (Ctrl+U there).
  answer = QColor(Qt::black);
  ASSERT_TRUE(trigger("mnuMisc_Editor"));
  frmSmartQuotes::setRunner([](frmSmartQuotes &w) {
    w.cmdLFColour->click();
    w.cmdOk->click();
  });
  frame->scratchpad()->action("mnuMisc_SmartQuotes")->trigger();
  frmSmartQuotes::setRunner({});
  EXPECT_EQ(frame->settings.number(line::PanelBackColour), 0xFF0000);
  EXPECT_EQ(list->palette().color(QPalette::Base), QColor(0, 0, 255));
}

TEST_F(UserSettingsTest, TheMenuAndDockstripFontsGoToTheSettingsAndTheFrame) {
  start();
  QFont chosen(QStringLiteral("DejaVu Serif"), 13);
  chosen.setBold(true);
  setFontDialog([&chosen](QWidget *, const QFont &) { return std::optional<QFont>(chosen); });
  openWith([](frmClickOptions &w) {
    w.cmdMenuFont->click();
    w.cmdDockstripFont->click();
  });
  EXPECT_EQ(frame->settings.text(line::MenuFontName), "DejaVu Serif");
  EXPECT_EQ(frame->settings.number(line::MenuFontSize), 13);
  EXPECT_EQ(frame->settings.number(line::MenuFontBold), 1);
  EXPECT_EQ(frame->menuBar()->font().pointSize(), 13);
  EXPECT_TRUE(frame->menuBar()->font().bold());
  EXPECT_EQ(frame->settings.text(line::SideBarFontName), "DejaVu Serif");
  EXPECT_EQ(frame->settings.number(line::SideBarFontSize), 13);
  // A cancelled font dialog leaves both.
  setFontDialog([](QWidget *, const QFont &) { return std::optional<QFont>(); });
  openWith([](frmClickOptions &w) { w.cmdMenuFont->click(); });
  EXPECT_EQ(frame->settings.number(line::MenuFontSize), 13);
}

TEST_F(UserSettingsTest, TheWallpaperStretchAndAPasswordTypedAndDeletedLeaveNoPassword) {
  start();
  const QString picture = writeFile("lock.png", "png");
  answers = {picture};
  openWith([](frmClickOptions &w) {
    w.cmdWallpaper->click();
    w.chkStretch->click();
    QTest::keyClicks(w.txtReturnPassword, "ab");
  });
  EXPECT_EQ(frame->settings.text(line::WallpaperFile), picture);
  EXPECT_EQ(frame->settings.number(line::WallpaperStretch), 1);
  EXPECT_TRUE(verifyPassword("ab", frame->settings.text(line::ReturnPassword)));
  // Opening and closing without typing keeps it; deleting it leaves none.
  openWith([](frmClickOptions &w) { EXPECT_TRUE(w.txtReturnPassword->text().isEmpty()); });
  EXPECT_TRUE(verifyPassword("ab", frame->settings.text(line::ReturnPassword)));
  openWith([](frmClickOptions &w) {
    QTest::keyClicks(w.txtReturnPassword, "x");
    QTest::keyClick(w.txtReturnPassword, Qt::Key_Backspace);
  });
  EXPECT_TRUE(frame->settings.text(line::ReturnPassword).isEmpty());
}

TEST_F(UserSettingsTest, ABrowserPickedAndCancelledIsNotKeptAndAMissingOneIsNamed) {
  startWith({{line::WebBrowser, "/nowhere/browser"}});
  const QString browser = writeFile("bin/browser", "#!/bin/sh\n");
  QStringList started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s.program;
    return true;
  });
  frmCustomBrowser::setRunner([&](frmCustomBrowser &b) {
    b.cmdLoad->click();
    answers = {browser};
    b.cmdGetBrowser->click();
    EXPECT_EQ(b.lblCustomBrowser->text(), browser);
    b.cmdCancel->click();
  });
  openWith([](frmClickOptions &w) { w.cmdYourBrowser->click(); });
  EXPECT_EQ(frame->settings.text(line::WebBrowser), "/nowhere/browser");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Cannot find this browser: \"/nowhere/browser\"");
  frmCustomBrowser::setRunner([&](frmCustomBrowser &b) {
    answers = {browser};
    b.cmdGetBrowser->click();
    b.cmdLoad->click();
    b.cmdAccept->click();
  });
  // The side bar's "Settings" row reaches the same window.
  frmClickOptions::setRunner([](frmClickOptions &w) {
    w.cmdYourBrowser->click();
    w.cmdClose->click();
  });
  frame->RunDockstripCommand(12);
  EXPECT_EQ(frame->settings.text(line::WebBrowser), browser);
  EXPECT_EQ(started, QStringList{browser});
}

// "S&how calendar" (Ctrl+H) shows the date window with one calendar whose
// page the month and year boxes turn without choosing a day.
TEST_F(UserSettingsTest, TheCalendarHasOneCalendarThatTheMonthAndYearBoxesTurn) {
  start();
  bool second = true, kept = false, noWrap = false;
  int month = 0, year = 0;
  frmDateType::setRunner([&](frmDateType &w) {
    w.show();
    second = w.stCalendar2->isVisible();
    const QDate day = w.stCalendar1->selectedDate();
    w.cmbMonth->setCurrentIndex(day.month() == 3 ? 4 : 2);
    w.cmbYear->setCurrentIndex(w.cmbYear->currentIndex() + 1);
    month = w.stCalendar1->monthShown();
    year = w.stCalendar1->yearShown();
    kept = w.stCalendar1->selectedDate() == day;
    w.cmbMonth->setCurrentIndex(0);
    w.cmdPreviousMonth->click();
    noWrap = w.cmbMonth->currentIndex() == 0 && w.stCalendar1->monthShown() == 1;
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_Calendar"));
  frmDateType::setRunner({});
  EXPECT_FALSE(second);
  EXPECT_EQ(month, QDate::currentDate().month() == 3 ? 5 : 3);
  EXPECT_EQ(year, QDate::currentDate().year() + 1);
  EXPECT_TRUE(kept) << "a month or year chosen changes no day";
  EXPECT_TRUE(noWrap) << "no step back from January into the year before";
}

}  // namespace
}  // namespace vh::vault::test
