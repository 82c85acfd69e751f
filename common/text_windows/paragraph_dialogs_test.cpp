#include "common/text_windows/paragraph_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/platform/widgets/text_control.h"
#include "common/core/test_host_settings.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

TEST(ParagraphSpacingEntries, TwelveStepsAndOnlyTheirOwnValuesAreSelected) {
  const QStringList entries = paragraphSpacingEntries();
  ASSERT_EQ(entries.size(), 12);
  EXPECT_EQ(entries.first(), QStringLiteral("  0.0"));
  EXPECT_EQ(entries[6], QStringLiteral("  3.0"));
  EXPECT_EQ(entries[7], QStringLiteral("  4.0"));
  EXPECT_EQ(entries.last(), QStringLiteral("  8.0"));
  const struct {
    double units;
    int index;
  } cases[] = {{-2, 0}, {0, 0}, {0.5, 1}, {3, 6}, {4, 7}, {8, 11}, {2.6, -1}, {3.5, -1}, {9, -1}};
  for (const auto &c : cases) {
    EXPECT_EQ(paragraphSpacingIndex(c.units), c.index) << c.units;
  }
}

TEST(FrameStyle, BoxesMakeTheStyleWithRemovalBitsForTheSidesLeftOut) {
  FrameParts bottom;
  bottom.bottom = true;
  EXPECT_EQ(frameStyleOf(bottom), 5928);  // 0x100 + 0x200 + 0x400 + 8 + 0x1000 + 0x20
  FrameParts all{true, true, true, true, true, true, true};
  EXPECT_EQ(frameStyleOf(all), 0x1F | 0x40 | 0x80);
  const FrameParts back = framePartsOf(0x1F | 0x40 | 0x80);
  EXPECT_TRUE(back.left && back.right && back.top && back.bottom && back.tabLines && back.doubleLines && back.connected);
  EXPECT_FALSE(framePartsOf(0x20).doubleLines);
}

// Where the program refuses a box out of range, a decimal comma is a
// number like its point form.
TEST(FrameStyle, PointsInRangeTakeADecimalCommaAsThePoint) {
  const struct {
    const char *typed;
    std::optional<int> points;
  } cases[] = {
      {"2,5", 3}, {"2.5", 3}, {"3,5 pt", 4}, {"3.5 pt", 4}, {"11,5", 12}, {"12,6", std::nullopt}, {"a,5", std::nullopt},
  };
  for (const auto &c : cases) EXPECT_EQ(framePointsInRange(QString::fromLatin1(c.typed), 1, 12), c.points) << c.typed;
}

TEST(FrameStyle, WidthAndDistanceAreClampedPointsAndAnEmptyBoxLeavesThem) {
  const struct {
    const char *typed;
    std::optional<int> width, distance;
  } cases[] = {
      {"20", 240, 400},        {"30 pt", 240, 480}, {"3 pt", 60, 60}, {"0", 20, 0},
      {"-4", 20, 0},           {"2.6", 60, 60},     {"abc", 20, 0},   {"", std::nullopt, std::nullopt},
      {"   ", std::nullopt, std::nullopt},          {"1e30", 240, 480},
      // A decimal comma is the point: the same size in either form.
      {"2,6", 60, 60},         {"3,5 pt", 80, 80},  {"3.5 pt", 80, 80}, {"11,6", 240, 240},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(frameLineWidthTwips(QString::fromLatin1(c.typed)), c.width) << c.typed;
    EXPECT_EQ(frameDistanceTwips(QString::fromLatin1(c.typed)), c.distance) << c.typed;
  }
}

class ParagraphDialogsTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    control_.setText(QStringLiteral("first\r\nsecond\r\nthird"));
    control_.setSelStart(8);  // in "second"
  }
  test::ScopedSettingsHost scoped_{{"ParaSpacing.Before", "ParaSpacing.After", "ParaSpacing.BeforeIndex",
                                    "ParaSpacing.AfterIndex", "ParaSpacing.SingleLine", "ParaSpacing.Top",
                                    "ParaSpacing.Left", "Frames.Top", "Frames.Left"}};
  Host &host_ = scoped_.host();
  TextControl control_;
};

TEST_F(ParagraphDialogsTest, SpacingShowsThePresentValuesAndAValueOffTheListLeavesItsListUnchosen) {
  control_.setIndentT(150);
  control_.setIndentB(130);
  frmParaSpacing d(&control_);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Paragraph spacing"));
  ASSERT_EQ(d.lstSpacingTop->count(), 12);
  EXPECT_EQ(d.lstSpacingTop->currentRow(), 6);
  EXPECT_TRUE(d.lstSpacingTop->currentItem()->isSelected());
  EXPECT_TRUE(d.lstSpacingBottom->selectedItems().isEmpty());
  // Accepting keeps the unchosen value and sets the chosen one.
  d.lstSpacingTop->setCurrentRow(7);
  d.Accept();
  EXPECT_EQ(host_.DialogResult, 1);
  EXPECT_EQ(control_.indentT(), 200);
  EXPECT_EQ(control_.indentB(), 130);
  EXPECT_EQ(host_.setting(QStringLiteral("ParaSpacing.Before")).toDouble(), 4.0);
  EXPECT_EQ(host_.setting(QStringLiteral("ParaSpacing.BeforeIndex")).toInt(), 7);
}

// Opened without a text by a formatting tool, the lists show the values
// "&Accept" hands back: accepted as shown, they come back unchanged; a
// value no entry holds leaves its list unchosen and comes back as it was.
TEST_F(ParagraphDialogsTest, WithoutATextTheListsShowTheValuesAcceptHandsBack) {
  const struct {
    double before, after;
    int top, bottom;
  } cases[] = {{2.0, 1.0, 4, 2}, {8.0, 0.0, 11, 0}, {2.6, 0.5, -1, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.before);
    host_.setSetting(QStringLiteral("ParaSpacing.Before"), c.before);
    host_.setSetting(QStringLiteral("ParaSpacing.After"), c.after);
    host_.setValue(QStringLiteral("FormatToolCaller"), 35);
    frmParaSpacing d(nullptr);
    EXPECT_EQ(d.lstSpacingTop->selectedItems().isEmpty() ? -1 : d.lstSpacingTop->currentRow(), c.top);
    EXPECT_EQ(d.lstSpacingBottom->selectedItems().isEmpty() ? -1 : d.lstSpacingBottom->currentRow(), c.bottom);
    d.Accept();
    host_.setValue(QStringLiteral("FormatToolCaller"), 0);
    EXPECT_EQ(host_.DialogResult, 1);
    EXPECT_EQ(host_.setting(QStringLiteral("ParaSpacing.Before")).toDouble(), c.before);
    EXPECT_EQ(host_.setting(QStringLiteral("ParaSpacing.After")).toDouble(), c.after);
  }
}

TEST_F(ParagraphDialogsTest, AFormattingToolGetsTheValuesOnlyButRemovingStillClears) {
  control_.setIndentT(100);
  control_.setIndentB(100);
  control_.setLineSpacing(150);
  host_.setValue(QStringLiteral("FormatToolCaller"), 31);
  {
    frmParaSpacing d(&control_);
    d.lstSpacingTop->setCurrentRow(11);
    d.lstSpacingBottom->setCurrentRow(3);
    d.Accept();
  }
  EXPECT_EQ(host_.DialogResult, 1);
  EXPECT_EQ(host_.setting(QStringLiteral("ParaSpacing.Before")).toDouble(), 8.0);
  EXPECT_EQ(host_.setting(QStringLiteral("ParaSpacing.After")).toDouble(), 1.5);
  EXPECT_EQ(control_.indentT(), 100);
  EXPECT_EQ(control_.indentB(), 100);
  {
    frmParaSpacing d(&control_);
    d.chkSingleLineSpacing->setChecked(true);
    d.cmdRemoveSpacing->click();
  }
  EXPECT_EQ(host_.DialogResult, 99);
  EXPECT_EQ(control_.indentT(), 0);
  EXPECT_EQ(control_.indentB(), 0);
  EXPECT_EQ(control_.lineSpacing(), 100);
  EXPECT_EQ(host_.setting(QStringLiteral("ParaSpacing.SingleLine")).toInt(), 1);
  // Without the box the line spacing stays.
  control_.setLineSpacing(150);
  host_.setSetting(QStringLiteral("ParaSpacing.SingleLine"), 0);
  {
    frmParaSpacing d(&control_);
    EXPECT_FALSE(d.chkSingleLineSpacing->isChecked());
    d.cmdRemoveSpacing->click();
  }
  EXPECT_EQ(control_.lineSpacing(), 150);
}

TEST_F(ParagraphDialogsTest, SpacingListKeysAcceptOrCloseAndCancelLeavesTheResult) {
  const struct {
    Qt::Key key;
    int result, before;
  } cases[] = {{Qt::Key_Return, 1, 50}, {Qt::Key_Minus, 1, 50}, {Qt::Key_Escape, 7, 0}};
  for (const auto &c : cases) {
    control_.setIndentT(0);
    host_.DialogResult = 7;
    frmParaSpacing d(&control_);
    d.lstSpacingTop->setCurrentRow(1);
    d.lstSpacingTop->setCurrentRow(2);
    QTest::keyClick(d.lstSpacingTop, c.key);
    EXPECT_EQ(host_.DialogResult, c.result) << c.key;
    EXPECT_EQ(control_.indentT(), c.before) << c.key;
  }
  host_.DialogResult = 7;
  frmParaSpacing d(&control_);
  d.cmdCancel->click();
  EXPECT_EQ(host_.DialogResult, 7);
}

TEST_F(ParagraphDialogsTest, FramesShowTheTargetsFrameAndOkSetsSidesWidthAndDistance) {
  control_.setFrameStyle(TextControl::FrameLineDouble);
  control_.setFrameLineWidth(60);
  {
    frmFramesDlg d(&control_);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Paragraph frames"));
    EXPECT_TRUE(d.chkBottom->isChecked());
    EXPECT_TRUE(d.chkDoubleLines->isChecked());
    EXPECT_FALSE(d.chkLeft->isChecked());
    EXPECT_EQ(d.cboLineWidth->count(), 12);
    EXPECT_EQ(d.cboTextDistance->count(), 25);
    EXPECT_EQ(d.cboLineWidth->itemText(0), QStringLiteral("1 pt"));
    EXPECT_EQ(d.cboTextDistance->itemText(24), QStringLiteral("24 pt"));
    EXPECT_EQ(d.cboLineWidth->currentText(), QStringLiteral("3 pt"));
    EXPECT_EQ(d.cboTextDistance->currentText(), QStringLiteral("1 pt"));
    d.cmdBox->click();
    EXPECT_TRUE(d.chkLeft->isChecked() && d.chkRight->isChecked() && d.chkTop->isChecked());
    d.chkDoubleLines->setChecked(false);
    d.cboLineWidth->setEditText(QStringLiteral("20"));
    d.cboTextDistance->setEditText(QStringLiteral("30"));
    d.cmdOK->click();
  }
  EXPECT_EQ(control_.frameStyle() & 0xFF, 0x0F | 0x20);
  EXPECT_EQ(control_.frameLineWidth(), 240);
  EXPECT_EQ(control_.frameDistance(), 480);
  // Only the bottom ticked takes the other sides away; empty boxes leave
  // width and distance.
  {
    frmFramesDlg d(&control_);
    for (QCheckBox *c : {d.chkLeft, d.chkRight, d.chkTop}) c->setChecked(false);
    d.cboLineWidth->setEditText(QString());
    d.cboTextDistance->setEditText(QString());
    d.Apply();
  }
  EXPECT_EQ(control_.frameStyle(), TextControl::FrameLineSingle);
  EXPECT_EQ(control_.frameLineWidth(), 240);
  EXPECT_EQ(control_.frameDistance(), 480);
  // Cancel changes nothing; the paragraph after keeps no frame.
  {
    frmFramesDlg d(&control_);
    d.chkBottom->setChecked(false);
    d.cmdCancel->click();
  }
  EXPECT_EQ(control_.frameStyle(), TextControl::FrameLineSingle);
  control_.setSelStart(16);
  EXPECT_EQ(control_.frameStyle(), TextControl::FrameNone);
}

TEST_F(ParagraphDialogsTest, TextFrameWithoutAProgramsFrameSaysItIsNotAvailable) {
  frmFramesDlg d(&control_);
  d.cmdInsertTextFrame->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("This option is not available in the Varnholt suite."));
  EXPECT_EQ(d.result(), 0);
}

TEST_F(ParagraphDialogsTest, BothKeepTheirPlaceBetweenShowings) {
  {
    frmParaSpacing d(&control_);
    d.move(300, 200);
    d.cmdCancel->click();
  }
  const int top = host_.setting(QStringLiteral("ParaSpacing.Top")).toInt();
  const int left = host_.setting(QStringLiteral("ParaSpacing.Left")).toInt();
  EXPECT_GT(top, 0);
  EXPECT_GT(left, 0);
  frmParaSpacing again(&control_);
  EXPECT_EQ(again.pos(), QPoint(300, 200));
  {
    frmFramesDlg d(&control_);
    d.move(250, 150);
    d.cmdCancel->click();
  }
  frmFramesDlg frames(&control_);
  EXPECT_EQ(frames.pos(), QPoint(250, 150));
}

}  // namespace
}  // namespace vh
