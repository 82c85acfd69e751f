// The settings window (F3): options stored at once and kept to the next
// start, the right margin within the text's width, the return password as
// a record, and the conversion of quotes; Alt+Q in a text.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/platform/system/password_hash.h"
#include "common/platform/system/units.h"
#include "text_tool/document/parameters_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchParametersTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmParameters::setRunner(nullptr);
    frmConvertQuotes::setRunner(nullptr);
    WorkbenchTest::TearDown();
  }
  TextControl *box() const { return active()->rtfRichTextBox1; }
  const WorkbenchSettings &settings() const { return frame->GLOBAL.settings; }
};

TEST_F(WorkbenchParametersTest, OptionsAreStoredAtOnceAndLastToTheNextStart) {
  start();
  int shown = 0;
  frmParameters::setRunner([&](frmParameters &w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Settings"));
    w.checkBox(line::ConfirmExit)->setChecked(true);
    w.checkBox(line::DisplayButtonsInColour)->setChecked(true);
    w.checkBox(line::WindowsTenStyle)->setChecked(true);
    EXPECT_FALSE(w.checkBox(line::DisplayButtonsInColour)->isChecked());
    w.txtReturnPassword->setText(QStringLiteral(" secret "));
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(settings().number(line::ConfirmExit), 1);
  EXPECT_EQ(settings().number(line::WindowsTenStyle), 1);
  EXPECT_EQ(settings().number(line::DisplayButtonsInColour), 0);
  EXPECT_TRUE(verifyPassword(QStringLiteral("secret"), settings().text(line::ReturnPassword)));

  // The next start reads them back; the mask keeps the password.
  restart();
  frmParameters::setRunner([&](frmParameters &w) {
    EXPECT_TRUE(w.checkBox(line::ConfirmExit)->isChecked());
    EXPECT_TRUE(w.checkBox(line::WindowsTenStyle)->isChecked());
    EXPECT_EQ(w.txtReturnPassword->text(), QStringLiteral("********"));
    w.cmdClose->click();
  });
  // The side bar's Settings row opens it too.
  frame->RunDockstripCommand(15);
  EXPECT_TRUE(verifyPassword(QStringLiteral("secret"), settings().text(line::ReturnPassword)));
  frmParameters::setRunner([&](frmParameters &w) {
    w.txtReturnPassword->clear();
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  EXPECT_EQ(settings().text(line::ReturnPassword), QString());
}

TEST_F(WorkbenchParametersTest, TheRightMarginStaysWithinTheTextsWidth) {
  start();
  openEach({writeFile("a.txt", "words ")});
  ASSERT_NE(active(), nullptr);
  frame->GLOBAL.settings.set(line::TextRightMargin, 600);
  const int width = pixelsToTwips(box()->width());
  frmParameters::setRunner([&](frmParameters &w) {
    w.cmdIncrease->click();
    w.cmdIncrease->click();
    EXPECT_EQ(w.txtTextRightMargin->text(), QStringLiteral("1200"));
    EXPECT_EQ(settings().number(line::TextRightMargin), 1200);
    for (int i = 0; i < 6; ++i) w.cmdDecrease->click();
    EXPECT_EQ(settings().number(line::TextRightMargin), 0);
    EXPECT_EQ(w.txtTextRightMargin->text(), QStringLiteral("0"));
    w.txtTextRightMargin->setText(QStringLiteral("99999"));
    QTest::keyClick(w.txtTextRightMargin, Qt::Key_End);
    QTest::keyClicks(w.txtTextRightMargin, QStringLiteral("9"));
    EXPECT_EQ(settings().number(line::TextRightMargin), width - 1440);
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  EXPECT_EQ(clampRightMargin(-200, 9000), 0);
  EXPECT_EQ(clampRightMargin(500, 1000), 0);
}

TEST_F(WorkbenchParametersTest, QuotesAreConvertedFromTheCaretOrInTheSelection) {
  start();
  openEach({writeFile("a.txt", "say \"hi\" and 'bye'")});
  ASSERT_NE(active(), nullptr);
  box()->setSelStart(0);
  frmConvertQuotes::setRunner([](frmConvertQuotes &w) { w.cmdProceed->click(); });
  frmParameters::setRunner([](frmParameters &w) {
    w.cmdConvert->click();
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  EXPECT_EQ(box()->text(), QStringLiteral("say \u201Chi\u201D and \u2018bye\u2019"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("4 replacements made."));
  EXPECT_EQ(frame->GLOBAL.DocSlots[1].Altered, -1);
  // Smart to plain over the selected word only.
  prompts().clear();
  box()->setSelStart(4);
  box()->setSelLength(4);
  frmConvertQuotes::setRunner([](frmConvertQuotes &w) {
    w.optSmartToPlain->setChecked(true);
    w.cmdProceed->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  EXPECT_EQ(box()->text(), QStringLiteral("say \"hi\" and \u2018bye\u2019"));
  EXPECT_EQ(box()->selStart(), 4);
  EXPECT_EQ(box()->selLength(), 4);
}

TEST_F(WorkbenchParametersTest, AltQMakesStraightQuotesTypographicFromTheCaret) {
  start();
  openEach({writeFile("a.txt", "\"a\" then \"b\" it's")});
  ASSERT_NE(active(), nullptr);
  box()->setSelStart(4);
  QTest::keyClick(box()->editor(), Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("\"a\" then \u201Cb\u201D it\u2019s"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral(" 3 replacements made")));
  EXPECT_EQ(box()->selStart(), 4);
}

}  // namespace
}  // namespace vh::workbench::test
