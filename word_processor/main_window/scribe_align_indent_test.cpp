// The align-and-indent window of Edit > Align (the word processor's form):
// exact line spacing refused when it is no number, the style-sheet hand
// back as text, the slider's range button and the size box.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/align_indent_dialog.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/main_window/document_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeAlignIndentTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmIndent::setRunner({});
    Host::current().setValue(QStringLiteral("StyleCallerCode"), 0);
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeAlignIndentTest, TheButtonsAcceptAndSwitchAndSwitchTogglesTheIndentControls) {
  start(writeFile(QStringLiteral("a.txt"), "some text"));
  struct Seen {
    QString accept, choose, spacing;
    bool listOn = false, indentOn = false;
  };
  QList<Seen> seen;
  auto look = [&seen](frmIndent &w) {
    seen.append({w.cmdAccept->text(), w.cmdChooseFunction->text(), w.cmdParaSpacing->text(), w.lstClient->isEnabled(),
                 w.cmdIndent->isEnabled()});
  };
  frmIndent::setRunner([&](frmIndent &w) {
    w.show();
    look(w);
    w.cmdChooseFunction->click();
    look(w);
    w.cmdChooseFunction->click();
    look(w);
    w.cmdCancel->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Align")));
  ASSERT_EQ(seen.size(), 3);
  for (const Seen &s : seen) {
    EXPECT_EQ(s.accept, QStringLiteral("&Accept"));
    EXPECT_EQ(s.choose, QStringLiteral("S&witch"));
    EXPECT_EQ(s.spacing, QStringLiteral("Paragraph &spacing"));
  }
  EXPECT_TRUE(seen[0].listOn && !seen[0].indentOn);
  EXPECT_TRUE(!seen[1].listOn && seen[1].indentOn);
  EXPECT_TRUE(seen[2].listOn && !seen[2].indentOn);
}

TEST_F(ScribeAlignIndentTest, ExactSpacingThatIsNoNumberIsRefusedAndAStyleCallerGetsTheTextBack) {
  start(writeFile(QStringLiteral("a.txt"), "some text"));
  TextControl *t = active()->TXTextControl1;
  const int spacingBefore = t->lineSpacingT();
  frmIndent::setRunner([&](frmIndent &w) {
    w.show();
    ASSERT_TRUE(w.txtExactValue);
    ASSERT_EQ(w.lstClient->count(), 8);
    w.lstClient->setCurrentRow(7);
    w.txtExactValue->setText(QStringLiteral("1x"));
    prompts().clear();
    w.cmdAccept->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The exact line spacing must be a number")));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(t->lineSpacingT(), spacingBefore);
    w.txtExactValue->setText(QStringLiteral("14"));
    w.cmdAccept->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Align")));
  EXPECT_EQ(t->lineSpacingT(), 280);

  // With the style sheet's code the choice comes back as text, the text stays.
  Host::current().setValue(QStringLiteral("StyleCallerCode"), 30);
  frmIndent::setRunner([&](frmIndent &w) {
    w.show();
    w.lstClient->setCurrentRow(7);
    w.txtExactValue->setText(QStringLiteral("18"));
    w.cmdAccept->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Align")));
  EXPECT_EQ(Host::current().value(QStringLiteral("StyleResultText")).toString(), QStringLiteral("18 (exact pts.)"));
  EXPECT_EQ(t->lineSpacingT(), 280);
}

TEST_F(ScribeAlignIndentTest, TheRangeButtonGoesRoundAndTheSizeBoxTakesTwipsOnCtrlShiftEnter) {
  start(writeFile(QStringLiteral("a.txt"), "some text"));
  G().IndentStep = 3000;
  QStringList factors;
  int widthAfterRound = 0, maxAfterRound = 0, typed = 0;
  frmIndent::setRunner([&](frmIndent &w) {
    w.show();
    ASSERT_TRUE(w.cmdFactor);
    for (int i = 0; i < 4; ++i) w.cmdFactor->click();  // 2400 -> 12000
    EXPECT_EQ(w.ZoomSlider->maximum(), 12000);
    w.cmdFactor->click();  // back to 2400
    factors << w.cmdFactor->text();
    maxAfterRound = w.ZoomSlider->maximum();
    widthAfterRound = Host::current().value(QStringLiteral("TabWidth")).toInt();
    w.txtIndentSize->setText(QStringLiteral("567"));
    QTest::keyClick(w.txtIndentSize, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    typed = Host::current().value(QStringLiteral("TabWidth")).toInt();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Align")));
  EXPECT_EQ(factors, QStringList{"1"});
  EXPECT_EQ(maxAfterRound, 2400);
  EXPECT_EQ(widthAfterRound, 2360);
  EXPECT_EQ(typed, 567);
  EXPECT_EQ(G().IndentStep, 567);
}

TEST_F(ScribeAlignIndentTest, MovingTheSliderShowsTheGuideLineAndItsReleaseIndentsAndHidesIt) {
  start(writeFile(QStringLiteral("a.txt"), "Some text"));
  TextControl *t = active()->TXTextControl1;
  t->setViewMode(0);  // draft view: the text starts at the window's edge
  auto *w = dynamic_cast<DocumentWindow *>(active());
  ASSERT_NE(w, nullptr);
  bool shownWhileMoving = false, hiddenAfter = false;
  int lineAt = -1;
  frmIndent::setRunner([&](frmIndent &d) {
    d.show();
    ASSERT_TRUE(d.ZoomSlider);
    d.ZoomSlider->setSliderDown(true);
    d.ZoomSlider->setSliderPosition(1134);
    shownWhileMoving = !w->tabHairline->isHidden();
    lineAt = w->tabHairline->x();
    prompts().clear();
    d.ZoomSlider->setSliderDown(false);  // released: the indent follows
    hiddenAfter = w->tabHairline->isHidden();
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Left indent set to:  2.00 cms."));
    d.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Align")));
  EXPECT_TRUE(shownWhileMoving);
  EXPECT_EQ(lineAt, twipsToPixels(int(1134 + 1134 / 2.2)));
  EXPECT_TRUE(hiddenAfter);
  EXPECT_EQ(t->indentL(), 1134);
}

// The indents given last and the window's place are the user's settings:
// they outlive the run, and the next opening takes them.
TEST_F(ScribeAlignIndentTest, TheIndentsGivenAndTheWindowsPlaceAreKeptInTheSettings) {
  start(writeFile(QStringLiteral("a.txt"), "some text"));
  ScribeSettings &s = G().settings;
  frmIndent::setRunner([&](frmIndent &w) {
    w.show();
    w.cmdChooseFunction->click();
    w.optLeft[2]->setChecked(true);
    w.optRight[1]->setChecked(true);
    w.chkHangingIndent->setChecked(true);
    TwipsRect r = placementOf(&w);
    r.top = 1500;
    r.left = 2100;
    applyPlacement(&w, r);
    w.cmdIndent->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Align")));
  EXPECT_EQ(s.number(112), 2);
  EXPECT_EQ(s.number(113), 1);
  EXPECT_EQ(s.number(114), 1);
  EXPECT_NEAR(s.number(290), 1500, 30);
  EXPECT_NEAR(s.number(291), 2100, 30);

  // Values read from the file at start-up, before any opening of this run.
  for (const char *name : {"LeftIndentTabs", "RightIndentTabs", "HangingIndent"})
    Host::current().setValue(QLatin1String(name), QVariant());
  s.set(112, 4);
  s.set(113, 3);
  s.set(114, 0);
  int left = -1, right = -1;
  bool hanging = true;
  frmIndent::setRunner([&](frmIndent &w) {
    for (int i = 0; i < 7; ++i)
      if (w.optLeft[size_t(i)]->isChecked()) left = i;
    for (int i = 0; i < 4; ++i)
      if (w.optRight[size_t(i)]->isChecked()) right = i;
    hanging = w.chkHangingIndent->isChecked();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Align")));
  EXPECT_EQ(left, 4);
  EXPECT_EQ(right, 3);
  EXPECT_FALSE(hanging);
}

}  // namespace
}  // namespace vh::scribe
