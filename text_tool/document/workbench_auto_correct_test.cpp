// Auto correction while typing in a text: a word typed whole in its wrong
// form is corrected when a delimiter follows it; a longer word is not.

#include <QTest>
#include <gtest/gtest.h>

#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

TEST_F(WorkbenchTest, AutoCorrectionTakesOnlyWholeWords) {
  frame->GLOBAL.settings.set(line::AutoCorrectListFile, writeFile("ac.lst", "; errors\r\nteh\r\nthe\r\n\r\n"));
  frame->GLOBAL.settings.set(line::AutoCorrectWhileTyping, 1);
  start();
  ASSERT_EQ(frame->GLOBAL.AutoCorrections.size(), 1);
  openEach({writeFile("a.txt", "")});
  ASSERT_NE(active(), nullptr);
  type(QStringLiteral("so teh tehx teh."));
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QStringLiteral("so the tehx the."));
  EXPECT_EQ(active()->rtfRichTextBox1->selStart(), 16);
}

TEST_F(WorkbenchTest, WithoutItsListAutoCorrectionIsOff) {
  frame->GLOBAL.settings.set(line::AutoCorrectListFile, path("missing.lst"));
  frame->GLOBAL.settings.set(line::AutoCorrectWhileTyping, 1);
  start();
  EXPECT_EQ(frame->GLOBAL.settings.number(line::AutoCorrectWhileTyping), 0);
  openEach({writeFile("a.txt", "")});
  type(QStringLiteral("so teh "));
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QStringLiteral("so teh "));
}

}  // namespace
}  // namespace vh::workbench::test
