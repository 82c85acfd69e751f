#include "common/text_windows/finder_paragraph_windows.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(IndentForLevel, TabsGoToTheLeftTheHangingLineOrTheBulletAndTheRightAsWell) {
  const ParagraphIndents present{300, 150, 60, false, 90};
  const struct {
    int level;
    bool bullet, hanging, right;
    ParagraphIndents expected;
  } cases[] = {
      {4, false, false, true, {2880, 5760, 60, false, 90}},
      {1, false, false, false, {720, 150, 60, false, 90}},
      {2, false, true, false, {0, 150, 1440, false, 90}},
      {3, true, false, false, {0, 150, 2160, true, 0}},
      {6, true, true, true, {0, 8640, 4320, true, 0}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(indentForLevel(present, c.level, c.bullet, c.hanging, c.right), c.expected) << c.level;
}

// Three paragraphs; the selection from the start of `first` to the start
// of `last`.
void selectParagraphs(QTextEdit &box, int first, int last) {
  QTextCursor c(box.document()->findBlockByNumber(first));
  c.setPosition(box.document()->findBlockByNumber(last).position(), QTextCursor::KeepAnchor);
  box.setTextCursor(c);
}

TEST(SelectionParagraphs, IndentsAndAlignmentsReadBackAsSetAndMixedAlignmentsAreNone) {
  QTextEdit box;
  box.setPlainText("one\ntwo\nthree");
  selectParagraphs(box, 0, 1);
  const ParagraphIndents set{720, 1440, 360, true, 0};
  setSelectionIndents(box, set);
  EXPECT_EQ(selectionIndents(box), set);
  selectParagraphs(box, 1, 1);
  EXPECT_EQ(selectionIndents(box), set);
  selectParagraphs(box, 2, 2);
  EXPECT_EQ(selectionIndents(box), ParagraphIndents{});
  EXPECT_EQ(selectionAlignment(box), 1);
  selectParagraphs(box, 0, 1);
  setSelectionAlignment(box, 3);
  EXPECT_EQ(selectionAlignment(box), 3);
  selectParagraphs(box, 1, 2);
  EXPECT_EQ(selectionAlignment(box), 0) << "right and left mix";
  // "None" sets left, no bullet and no hanging line; the left indent stays.
  setSelectionAlignment(box, 0);
  EXPECT_EQ(selectionAlignment(box), 1);
  selectParagraphs(box, 1, 1);
  EXPECT_EQ(selectionIndents(box), (ParagraphIndents{720, 1440, 0, false, 0}));
  EXPECT_EQ(box.toPlainText(), "one\ntwo\nthree");
}

}  // namespace
}  // namespace vh
