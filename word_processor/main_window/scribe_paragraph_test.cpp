// The Format menu's paragraph spacing and paragraph frames on the active
// text: the values reach the text, mark it altered, keep the dialog's
// choices in the settings file, and a frame survives a save.

#include <gtest/gtest.h>

#include <QLabel>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "common/format_dialogs/align_indent_dialog.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/paragraph_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/file_save.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeParagraphTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmParaSpacing::setRunner({});
    frmFramesDlg::setRunner({});
    ScribeTest::TearDown();
  }
  TextControl *text() const { return active()->TXTextControl1; }
  void open(const char *name) {
    start();
    LoadTextFiles(writeFile(QString::fromLatin1(name), "{\\rtf1\\ansi first\\par second\\par third\\par}"));
    ASSERT_NE(active(), nullptr);
    text()->setSelStart(8);  // in "second"
  }
};

TEST_F(ScribeParagraphTest, SpacingFromTheFormatMenuSetsTheParagraphAndKeepsItsChoices) {
  open("spacing.rtf");
  const QAction *command = main->findChild<QAction *>(QStringLiteral("mnuFormat_ParagraphSpacing"));
  ASSERT_NE(command, nullptr);
  text()->setIndentT(150);
  int shown = 0;
  frmParaSpacing::setRunner([&](frmParaSpacing &d) {
    ++shown;
    EXPECT_EQ(d.lstSpacingTop->currentRow(), 6);
    d.lstSpacingTop->setCurrentRow(8);
    d.lstSpacingBottom->setCurrentRow(2);
    d.chkSingleLineSpacing->setChecked(true);
    d.cmdOk->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_ParagraphSpacing")));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(text()->indentT(), 250);
  EXPECT_EQ(text()->indentB(), 50);
  text()->setSelStart(17);
  EXPECT_EQ(text()->indentT(), 0);  // "third" untouched
  EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, -1);
  // The menu leaves no result behind that would keep the text from the keys.
  EXPECT_EQ(DialogStatus(), 0);
  const ScribeSettings &s = G().settings;
  EXPECT_EQ(s.numberText(141), 8);
  EXPECT_EQ(s.numberText(143), 2);
  EXPECT_EQ(s.numberText(389), 1);
  // Lines 826 and 827 hold the spacing; 823 and 824 (the default font's
  // italic, the custom font's bold) are not touched.
  EXPECT_DOUBLE_EQ(s.text(826).toDouble(), 5.0);
  EXPECT_DOUBLE_EQ(s.text(827).toDouble(), 1.0);
  EXPECT_EQ(s.number(823), 0);
  EXPECT_EQ(s.number(824), 0);
}

TEST_F(ScribeParagraphTest, RemovingAllSpacingClearsItAndWithoutATextNothingOpens) {
  int shown = 0;
  frmParaSpacing::setRunner([&](frmParaSpacing &d) {
    ++shown;
    d.cmdRemoveSpacing->click();
  });
  start();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_ParagraphSpacing")));
  EXPECT_EQ(shown, 0);
  LoadTextFiles(writeFile(QStringLiteral("remove.rtf"), "{\\rtf1\\ansi \\sb300\\sa200 spaced\\par}"));
  ASSERT_NE(active(), nullptr);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_ParagraphSpacing")));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(text()->indentT(), 0);
  EXPECT_EQ(text()->indentB(), 0);
}

TEST_F(ScribeParagraphTest, FramesFromTheFormatMenuFrameTheParagraphAndTheFrameIsSaved) {
  open("frames.rtf");
  const QAction *command = main->findChild<QAction *>(QStringLiteral("mnuFormat_Frames"));
  ASSERT_NE(command, nullptr);
  int shown = 0;
  frmFramesDlg::setRunner([&](frmFramesDlg &d) {
    ++shown;
    EXPECT_FALSE(d.chkTop->isChecked());
    d.cmdBox->click();
    d.chkDoubleLines->setChecked(true);
    d.cboLineWidth->setEditText(QStringLiteral("2 pt"));
    d.cboTextDistance->setEditText(QStringLiteral("4 pt"));
    d.cmdOK->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_Frames")));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(text()->frameStyle() & 0xFF, 0x0F | 0x40);
  EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, -1);
  ASSERT_TRUE(SaveActiveText());
  TextControl back;
  ASSERT_TRUE(back.load(path(QStringLiteral("frames.rtf")), textformat::Rtf));
  back.setSelStart(8);
  EXPECT_EQ(back.frameStyle() & 0xFF, 0x0F | 0x40);
  EXPECT_EQ(back.frameLineWidth(), 40);
  EXPECT_EQ(back.frameDistance(), 80);
  back.setSelStart(0);
  EXPECT_EQ(back.frameStyle(), TextControl::FrameNone);
}

// A line width and distance typed with a decimal comma frame the paragraph
// as their point forms do.
TEST_F(ScribeParagraphTest, FramesTakeADecimalCommaAsThePoint) {
  open("frames.rtf");
  for (const char *width : {"3,5 pt", "3.5 pt"}) {
    SCOPED_TRACE(width);
    frmFramesDlg::setRunner([&](frmFramesDlg &d) {
      d.chkLeft->setChecked(true);
      d.cboLineWidth->setEditText(QString::fromLatin1(width));
      d.cboTextDistance->setEditText(QString::fromLatin1(width).replace(QLatin1Char('3'), QLatin1Char('6')));
      d.cmdOK->click();
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_Frames")));
    EXPECT_EQ(text()->frameLineWidth(), 80);
    EXPECT_EQ(text()->frameDistance(), 120);
  }
}

// "&Text frame" puts a text frame at the caret of the active text, from the
// Format menu and from the align-and-indent window's "Fra&mes" alike, and
// the saved file keeps both.
TEST_F(ScribeParagraphTest, TextFrameFromTheFramesDialogIsInsertedMarkedAndSaved) {
  open("frames.rtf");
  ASSERT_EQ(text()->textFrameCount(), 0);
  G().DocumentSlots[active()->Tag - 1].Altered = 0;
  text()->setDataChanged(false);
  int shown = 0;
  frmFramesDlg::setRunner([&](frmFramesDlg &d) {
    ++shown;
    d.cmdInsertTextFrame->click();
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_Frames")));
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(text()->textFrameCount(), 1);
  EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, -1);

  text()->setSelStart(int(text()->text().size()));
  frmIndent::setRunner([](frmIndent &w) {
    w.cmdFrames->click();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Align")));
  frmIndent::setRunner({});
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(text()->textFrameCount(), 2);
  ASSERT_TRUE(SaveActiveText());
  TextControl back;
  ASSERT_TRUE(back.load(path(QStringLiteral("frames.rtf")), textformat::Rtf));
  EXPECT_EQ(back.textFrameCount(), 2);
}

// "&Line Width:" and "&Text Distance:" are the access keys of their boxes,
// not captions that print their "&".
TEST_F(ScribeParagraphTest, TheFramesBoxLabelsAreTheAccessKeysOfTheirBoxes) {
  open("frames.rtf");
  QList<QPair<QString, QWidget *>> labels;
  frmFramesDlg::setRunner([&](frmFramesDlg &d) {
    for (const auto &[caption, box] : {std::pair<const char *, QWidget *>{"&Line Width:", d.cboLineWidth},
                                       std::pair<const char *, QWidget *>{"&Text Distance:", d.cboTextDistance}}) {
      const QLabel *label = nullptr;
      for (const QLabel *l : d.findChildren<QLabel *>())
        if (l->text() == QLatin1String(caption)) label = l;
      ASSERT_TRUE(label) << caption;
      labels.append({label->text(), label->buddy()});
      EXPECT_EQ(label->buddy(), box) << caption;
    }
    d.cmdCancel->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_Frames")));
  ASSERT_EQ(labels.size(), 2);
  EXPECT_EQ(labels[0].first, QStringLiteral("&Line Width:"));
  EXPECT_EQ(labels[1].first, QStringLiteral("&Text Distance:"));
}

}  // namespace
}  // namespace vh::scribe
