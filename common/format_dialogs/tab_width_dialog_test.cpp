#include "common/format_dialogs/tab_width_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

TEST(TabWidthText, LeadingNumberRoundedAndNothingForNoNumber) {
  const struct {
    const char *text;
    int width;
  } cases[] = {{"567", 567}, {"  720 twips", 720}, {"850.5", 851}, {"0", 0}, {"", 0}, {"abc", 0}, {"-40", -40},
               {"99999999999999999999", 0}};
  for (const auto &c : cases) EXPECT_EQ(tabWidthFromText(QString::fromUtf8(c.text)), c.width) << c.text;
}

class TabWidthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char *name : {"TabWidthDefault", "TabWidthAsDefault", "DeleteTabsFirst", "UndoIndentsOnReset",
                             "TabWidthValueOnly"})
      Host::current().setValue(QLatin1String(name), 0);
    text.setText(QStringLiteral("a\tb\tc\r\nd\te"));
    text.selectAll();
  }
  // The stops of the paragraph at `position`, in twips.
  QList<int> stopsAt(int position) {
    text.setSelStart(position);
    return text.tabPos();
  }
  TextControl text;
  int tabWidth = 567;
};

TEST_F(TabWidthTest, ApplySetsFourteenStopsOfTheWidthOnTheSelectedParagraphs) {
  frmTabWidth w(text, tabWidth);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Set tab width"));
  EXPECT_EQ(w.txtTabWidth->text(), QStringLiteral("567"));
  EXPECT_EQ(w.lblInch->text(), QStringLiteral("1 inch   =   1440 twips"));
  w.show();
  w.cmdApply->click();
  EXPECT_FALSE(w.isVisible());  // Apply sets the stops and closes
  QList<int> expected;
  for (int i = 1; i <= 14; ++i) expected << i * 567;
  EXPECT_EQ(expected.last(), 7938);
  EXPECT_EQ(stopsAt(0), expected);
  EXPECT_EQ(stopsAt(8), expected);  // the second paragraph was selected too
}

TEST_F(TabWidthTest, AHighestStopLeavesTheStopsPastItUnsetAndNoneSetsAllFourteen) {
  const struct {
    int highest;
    int width;
    int stops;
  } cases[] = {{0, 2880, 14}, {32767, 2880, 11}, {32767, 2340, 14}, {32767, 2341, 13}, {1000, 1440, 0}};
  for (const auto &c : cases) {
    setTabWidthHighestStop(c.highest);
    text.setText(QStringLiteral("a\tb"));
    text.selectAll();
    int width = c.width;
    frmTabWidth w(text, width);
    w.show();
    w.cmdApply->click();
    const QList<int> stops = stopsAt(0);
    EXPECT_EQ(stops.size(), c.stops) << c.highest << " " << c.width;
    if (!stops.isEmpty()) {
      EXPECT_LE(stops.last(), c.highest > 0 ? c.highest : 14 * c.width);
    }
  }
  setTabWidthHighestStop(0);
}

TEST_F(TabWidthTest, TheListsGiveTheirWidthsAndTheTypeGoesToEveryStop) {
  frmTabWidth w(text, tabWidth);
  auto doubleClick = [](QListWidget *list, int row) { Q_EMIT list->itemDoubleClicked(list->item(row)); };
  doubleClick(w.lstTabsCm, 2);
  EXPECT_EQ(w.txtTabWidth->text(), QStringLiteral("851"));  // 1½ cm, rounded up
  doubleClick(w.lstTabsIns, 2);
  EXPECT_EQ(w.txtTabWidth->text(), QStringLiteral("1080"));  // ¾ inch
  w.lstTabType->setCurrentRow(1);
  w.cmdApply->click();
  EXPECT_EQ(tabWidth, 1080);
  for (int i = 1; i <= 14; ++i) {
    text.setSelStart(0);
    text.setTabCurrent(i);
    EXPECT_EQ(text.currentTabPos(), i * 1080) << i;
    EXPECT_EQ(text.tabType(), 2) << i;  // right
  }
}

TEST_F(TabWidthTest, AWidthOfNoughtOrNoNumberIsRefusedAndNothingChanges) {
  frmTabWidth w(text, tabWidth);
  w.cmdApply->click();
  const QList<int> before = stopsAt(0);
  text.selectAll();
  for (const char *typed : {"0", "", "twips"}) {
    test::PromptRecorder::current().messages.clear();
    w.txtTabWidth->setText(QString::fromLatin1(typed));
    EXPECT_FALSE(w.ApplyTabs()) << typed;
    ASSERT_EQ(test::PromptRecorder::current().messages.size(), 1) << typed;
    EXPECT_TRUE(test::PromptRecorder::current().messages[0].text.startsWith(QStringLiteral("The tab width must be")));
    EXPECT_EQ(stopsAt(0), before) << typed;
    EXPECT_EQ(tabWidth, 567) << typed;
    text.selectAll();
  }
  // Exit with no width keeps the caller's.
  w.txtTabWidth->setText(QStringLiteral("0"));
  w.cmdExit->click();
  EXPECT_EQ(tabWidth, 567);
}

TEST_F(TabWidthTest, StopsBeyondTheFourteenStayUnlessDeletedFirst) {
  QList<int> many;
  for (int i = 1; i <= 16; ++i) many << i * 500;
  text.setTabPos(many);
  text.selectAll();
  {
    frmTabWidth w(text, tabWidth);
    w.txtTabWidth->setText(QStringLiteral("400"));
    w.cmdApply->click();
  }
  QList<int> kept = stopsAt(0);
  ASSERT_EQ(kept.size(), 16);
  EXPECT_EQ(kept[13], 14 * 400);
  EXPECT_EQ(kept[14], 7500);
  EXPECT_EQ(kept[15], 8000);
  text.selectAll();
  {
    frmTabWidth w(text, tabWidth);
    w.chkDeleteTabs->setChecked(true);
    w.txtTabWidth->setText(QStringLiteral("400"));
    w.cmdApply->click();
  }
  EXPECT_EQ(stopsAt(0).size(), 14);
  EXPECT_EQ(stopsAt(0).last(), 14 * 400);
}

TEST_F(TabWidthTest, EnterAppliesEscapeClosesAndExitKeepsTheTypedWidth) {
  frmTabWidth w(text, tabWidth);
  w.show();
  w.txtTabWidth->setText(QStringLiteral("720"));
  QTest::keyClick(w.txtTabWidth, Qt::Key_Return);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(stopsAt(0).value(0), 720);
  EXPECT_EQ(tabWidth, 720);
  w.txtTabWidth->setText(QStringLiteral("360"));
  w.cmdExit->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(tabWidth, 720);  // a width typed and left by Exit changes nothing
  frmTabWidth kept(text, tabWidth);
  kept.show();
  kept.txtTabWidth->setText(QStringLiteral("360"));
  kept.chkDefault->setChecked(true);
  kept.cmdExit->click();
  EXPECT_EQ(tabWidth, 360);  // ... unless it is to be the default
  kept.chkDefault->setChecked(false);
  frmTabWidth again(text, tabWidth);
  EXPECT_EQ(again.txtTabWidth->text(), QStringLiteral("360"));
  again.show();
  QTest::keyClick(again.lstTabType, Qt::Key_Escape);
  EXPECT_FALSE(again.isVisible());
  EXPECT_EQ(again.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace vh
