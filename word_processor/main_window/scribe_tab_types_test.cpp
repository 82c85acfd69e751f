// The tab width window of Edit > Set tab (the word processor's form): tab
// types, the small tab-type dialog, the way out to the control's tab
// dialog, the shown control characters put back, a default width kept.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/core/host.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "word_processor/core/scribe_settings.h"
#include "word_processor/main_window/document_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeTabTypesTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmTabWidth::setRunner({});
    frmSetTabType::setRunner({});
    TabsDialog::setRunner({});
    ScribeTest::TearDown();
  }
  static QList<int> stops(TextControl &t) {
    QList<int> out;
    for (int i = 1; i <= kTabStopCount; ++i) {
      t.setTabCurrent(i);
      out << t.currentTabPos();
    }
    return out;
  }
};

TEST_F(ScribeTabTypesTest, TheSmallDialogTurnsALeftTabRightAndBackAndRefusesWhatIsNoTab) {
  start(writeFile(QStringLiteral("a.txt"), "a\tb"));
  TextControl *t = active()->TXTextControl1;
  QList<int> rightStops, leftStops;
  int rightType = 0, leftType = 0, edge = 0;
  frmTabWidth::setRunner([&](frmTabWidth &w) {
    ASSERT_TRUE(w.cmdTabType);
    w.txtTabWidth->setText(QStringLiteral("360"));
    frmSetTabType::setRunner([&](frmSetTabType &d) {
      t->setSelStart(1);
      t->setSelLength(2);  // a tab and a letter
      prompts().clear();
      d.cmdLeftToRight->click();
      d.cmdRightToLeft->click();
      ASSERT_EQ(prompts().messages.size(), 2);
      EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No tab text selected."));
      t->setSelStart(1);
      t->setSelLength(1);
      d.cmdLeftToRight->click();
      rightStops = stops(*t);
      for (int i = 1; i <= kTabStopCount; ++i) {
        t->setTabCurrent(i);
        if (t->tabType() == 2) ++rightType;
      }
      edge = t->pageWidth() - t->pageMarginL() - t->pageMarginR();
      t->setSelStart(1);
      t->setSelLength(1);
      d.cmdRightToLeft->click();
      leftStops = stops(*t);
      t->setTabCurrent(1);
      leftType = t->tabType();
    });
    w.cmdTabType->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_SetTab")));
  QList<int> doubled, single;
  for (int i = 1; i <= kTabStopCount; ++i) doubled << i * 720, single << i * 360;
  // Stops at twice the width; the current one became the right-most stop
  // at the column's right edge, a right tab.
  QList<int> expected = doubled.mid(1);
  expected << edge;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(rightStops, expected);
  EXPECT_EQ(rightType, 1);
  EXPECT_EQ(leftStops, single);
  EXPECT_EQ(leftType, 1);
  EXPECT_EQ(t->text(), QStringLiteral("a\tb"));  // the tab was taken out and put back
}

TEST_F(ScribeTabTypesTest, ShowIsPutBackADefaultWidthIsKeptAndTheTabDialogFollows) {
  start(writeFile(QStringLiteral("a.txt"), "a\tb"));
  TextControl *t = active()->TXTextControl1;
  const bool shownBefore = t->controlChars();
  bool shownInside = shownBefore;
  int tabsShown = 0;
  TabsDialog::setRunner([&](TabsDialog &) { ++tabsShown; });
  frmTabWidth::setRunner([&](frmTabWidth &w) {
    EXPECT_EQ(w.cmdShow->text(), QStringLiteral("Sho&w"));
    w.cmdShow->click();
    shownInside = t->controlChars();
    w.chkDefault->setChecked(true);
    w.txtTabWidth->setText(QStringLiteral("1134"));
    t->setTabPos({720, 1440});
    t->setTabCurrent(1);
    w.lstTabType->setCurrentRow(2);
    w.cmdApplyType->click();  // a type other than right-most: the window stays
    EXPECT_EQ(t->tabType(), 3);
    w.cmdTabDialog->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_SetTab")));
  EXPECT_NE(shownInside, shownBefore);
  EXPECT_EQ(t->controlChars(), shownBefore);
  EXPECT_EQ(G().IndentStep, 1134);
  EXPECT_EQ(Host::current().keptValue(QStringLiteral("TabWidthDefault")).toInt(), 1134);
  EXPECT_EQ(tabsShown, 1);
  // The type chosen is where the list opens next time; a default that is
  // no number is not kept.
  int openedOn = -1;
  frmTabWidth::setRunner([&](frmTabWidth &w) {
    openedOn = w.lstTabType->currentRow();
    w.txtTabWidth->setText(QStringLiteral("abc"));
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_SetTab")));
  EXPECT_EQ(openedOn, 2);
  EXPECT_EQ(G().IndentStep, 1134);
  EXPECT_EQ(tabsShown, 1);
}

// The unit question of the tab width window sets the program's unit: the
// page dialogs' unit, its settings line and every text's ruler.
TEST_F(ScribeTabTypesTest, TheUnitQuestionGivesEveryRulerAndThePageDialogsItsUnit) {
  start(writeFile(QStringLiteral("a.txt"), "a\tb"));
  G().MeasureUnit = 1;  // inches
  auto *w = dynamic_cast<DocumentWindow *>(active());
  ASSERT_NE(w, nullptr);
  bool askedImperial = false;
  frmTabWidth::setRunner([&](frmTabWidth &d) {
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    d.cmdUnits->click();
    askedImperial = !prompts().messages.isEmpty() && prompts().messages[0].text.contains(QStringLiteral("Current value = NO"));
    d.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_SetTab")));
  EXPECT_TRUE(askedImperial);
  EXPECT_EQ(G().MeasureUnit, 2);
  EXPECT_EQ(G().settings.number(line::Centimetres), 1);
  EXPECT_TRUE(w->TXRuler1->isMetric());
}

}  // namespace
}  // namespace vh::scribe
