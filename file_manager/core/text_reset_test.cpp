#include "file_manager/core/text_reset.h"

#include <gtest/gtest.h>

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"

namespace vh::shelver {
namespace {

// "one two three" with every word bold and red.
void fillStyled(TextControl &t) {
  t.setText(QStringLiteral("one two three"));
  t.selectAll();
  t.setFontBold(1);
  t.setForeColor(0x0000FF);
  t.setDataChanged(false);
}

struct Look {
  int bold;
  long colour;
  QString font;
};

Look lookAt(TextControl &t, int start, int length) {
  t.setSelStart(start);
  t.setSelLength(length);
  return {t.fontBold(), t.foreColor(), t.fontName()};
}

TEST(ShelverTextReset, ASelectionIsResetAndTheRestOfTheTextKeepsItsFormatting) {
  TextControl t;
  fillStyled(t);
  t.setSelStart(4);
  t.setSelLength(3);
  auto &prompts = test::PromptRecorder::current();
  prompts.clear();
  prompts.queueAnswer(mb::Yes);
  ResetTextFormatting(t, QStringLiteral("Courier New"), 11);
  ASSERT_EQ(prompts.messages.size(), 1);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Reset all formatting along with default font?"));
  EXPECT_EQ(t.selStart(), 4);
  EXPECT_EQ(t.selLength(), 3);
  EXPECT_TRUE(t.dataChanged());
  const Look reset = lookAt(t, 4, 3);
  EXPECT_EQ(reset.bold, 0);
  EXPECT_EQ(reset.colour, 0);
  EXPECT_EQ(reset.font, QStringLiteral("Courier New"));
  for (const auto &[start, length] : {std::pair{0, 3}, std::pair{8, 5}}) {
    SCOPED_TRACE(start);
    const Look kept = lookAt(t, start, length);
    EXPECT_EQ(kept.bold, 1);
    EXPECT_EQ(kept.colour, 0x0000FF);
    EXPECT_NE(kept.font, QStringLiteral("Courier New"));
  }
}

TEST(ShelverTextReset, WithoutASelectionNoKeepsTheStylesAndCancelChangesNothing) {
  TextControl t;
  fillStyled(t);
  t.setSelStart(2);
  auto &prompts = test::PromptRecorder::current();
  prompts.queueAnswer(mb::Cancel);
  ResetTextFormatting(t, QStringLiteral("Courier New"), 11);
  EXPECT_FALSE(t.dataChanged());
  EXPECT_NE(lookAt(t, 0, 13).font, QStringLiteral("Courier New"));
  t.setSelStart(2);
  prompts.queueAnswer(mb::No);
  ResetTextFormatting(t, QStringLiteral("Courier New"), 11);
  EXPECT_TRUE(t.dataChanged());
  EXPECT_EQ(t.selStart(), 2);
  EXPECT_EQ(t.selLength(), 0);
  const Look all = lookAt(t, 0, 13);
  EXPECT_EQ(all.font, QStringLiteral("Courier New"));
  EXPECT_EQ(all.bold, 1);
  EXPECT_EQ(all.colour, 0x0000FF);
}

}  // namespace
}  // namespace vh::shelver
