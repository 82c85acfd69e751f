#include "common/format_dialogs/align_indent_dialog.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/format_dialogs/format_dialogs_host.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

class AlignIndentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Host::install(&host);
    installSharedFormatDialogs(host);
    host.setValue(QStringLiteral("TabWidth"), 567);
    text.setText(QStringLiteral("first paragraph\r\nsecond"));
    text.setSelStart(0);
  }
  void TearDown() override {
    frmIndent::setRunner({});
    Host::install(nullptr);
  }
  Host host;
  TextControl text;
};

TEST_F(AlignIndentTest, SixTabsHangingAndTheNextShowingKeepsThem) {
  host.setValue(QStringLiteral("IndentMode"), 1);
  host.setValue(QStringLiteral("AlignIndentTarget"), QVariant::fromValue<QObject *>(&text));
  frmIndent::setRunner([](frmIndent &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Align and indent"));
    EXPECT_EQ(w.cmdChooseFunction->text(), QStringLiteral("A&lign"));
    EXPECT_FALSE(w.lstClient->isEnabled());
    w.optLeft[6]->setChecked(true);
    w.optRight[2]->setChecked(true);
    w.chkHangingIndent->setChecked(true);
    w.IndentText();
  });
  host.showAlignIndentDialog();  // the host's default opens the shared one
  EXPECT_EQ(text.indentL(), 3402);
  EXPECT_EQ(text.indentFL(), -3402);
  EXPECT_EQ(text.indentR(), 1134);
  EXPECT_EQ(text.tabPos().size(), 14);
  EXPECT_EQ(text.tabPos().value(13), 14 * 567);
  frmIndent again(text);
  EXPECT_TRUE(again.optLeft[6]->isChecked());
  EXPECT_TRUE(again.optRight[2]->isChecked());
  EXPECT_TRUE(again.chkHangingIndent->isChecked());
  again.show();
  again.DeleteRightIndent();
  EXPECT_EQ(text.indentR(), 0);
  EXPECT_TRUE(again.isVisible());
  again.DeleteIndent();
  EXPECT_EQ(text.indentL(), 0);
  EXPECT_EQ(text.indentFL(), 0);
  EXPECT_FALSE(again.isVisible());
  host.setValue(QStringLiteral("AlignIndentTarget"), QVariant());
}

TEST_F(AlignIndentTest, AChoiceClosesInAlignmentModeButNotInIndentMode) {
  host.setValue(QStringLiteral("IndentMode"), 0);
  frmIndent w(text);
  w.show();
  EXPECT_EQ(w.cmdChooseFunction->text(), QStringLiteral("I&ndent"));
  w.lstClient->setCurrentRow(5);
  w.ApplyAlignChoice();
  EXPECT_EQ(text.lineSpacing(), 150);
  EXPECT_FALSE(w.isVisible());
  frmIndent indent(text);
  indent.show();
  indent.SwitchMode();
  EXPECT_EQ(host.value(QStringLiteral("IndentMode")).toInt(), 1);
  indent.SwitchMode();
  indent.lstClient->setCurrentRow(2);
  QTest::keyClick(indent.lstClient, Qt::Key_Return);
  EXPECT_EQ(text.alignment(), 2);
  EXPECT_FALSE(indent.isVisible());
  host.setValue(QStringLiteral("IndentMode"), 1);
  frmIndent stays(text);
  stays.show();
  stays.lstClient->setCurrentRow(6);
  stays.ApplyAlignChoice();
  EXPECT_EQ(text.lineSpacing(), 200);
  EXPECT_TRUE(stays.isVisible());
}

TEST_F(AlignIndentTest, TheUnitsQuestionAndTheWidthsPastThePage) {
  auto &prompts = test::PromptRecorder::current();
  prompts.messages.clear();
  int width = 567;
  frmTabWidth w(text, width);
  prompts.queueAnswer(7);  // No
  w.AskUnits();
  EXPECT_EQ(host.value(QStringLiteral("MeasureUnits")).toInt(), 2);
  EXPECT_EQ(host.value(QStringLiteral("PageUnits")).toInt(), 1);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_TRUE(prompts.messages[0].text.startsWith(QStringLiteral("Use metric units of measurement?\r\n")));
  EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("Current value = YES")));
  w.txtTabWidth->setText(QString::number(frmTabWidth::widestTab(text) + 1));
  EXPECT_FALSE(w.ApplyTabs());
  w.txtTabWidth->setText(QStringLiteral("99999999"));
  EXPECT_FALSE(w.ApplyTabs());
  EXPECT_EQ(width, 567);
  // Control characters shown by "&Show" go back at the close.
  const bool shown = text.controlChars();
  w.show();
  w.cmdShow->click();
  EXPECT_NE(text.controlChars(), shown);
  w.cmdExit->click();
  EXPECT_EQ(text.controlChars(), shown);
  // A caller that only wants a width: "Accept" takes it and the text keeps its stops.
  host.setValue(QStringLiteral("TabWidthValueOnly"), 99);
  frmTabWidth only(text, width);
  EXPECT_EQ(only.cmdApply->text(), QStringLiteral("Accept"));
  EXPECT_FALSE(only.cmdExit->isEnabled());
  only.txtTabWidth->setText(QStringLiteral("900"));
  only.cmdApply->click();
  EXPECT_EQ(width, 900);
  EXPECT_TRUE(text.tabPos().isEmpty() || text.tabPos().value(0) != 900);
  host.setValue(QStringLiteral("TabWidthValueOnly"), 0);
}

}  // namespace
}  // namespace vh
