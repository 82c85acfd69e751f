// Many replacements as one edit: every range takes the new text at its own
// place, across paragraphs and characters outside the BMP, the caret goes
// after the last, and tracked changes still keep what was replaced.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include "common/platform/widgets/text_control.h"

namespace vh {
namespace {

TEST(TextReplaceRanges, EachRangeTakesTheTextAtItsPlace) {
  struct Case {
    const char16_t *text;
    QList<std::pair<int, int>> ranges;
    const char16_t *with;
    const char16_t *expected;
    int caret;
  } cases[] = {
      {u"ab ab ab", {{0, 2}, {3, 2}, {6, 2}}, u"x", u"x x x", 5},
      {u"ab ab ab", {{3, 2}}, u"longer", u"ab longer ab", 9},
      // CR LF counts two positions; a pair outside the BMP one.
      {u"a\r\nb \U0001F600 c\r\nd", {{0, 1}, {7, 1}, {10, 1}}, u"<>", u"<>\r\nb \U0001F600 <>\r\n<>", 14},
      {u"keep", {}, u"x", u"keep", 0},
  };
  for (const Case &c : cases) {
    TextControl t;
    t.setText(QString::fromUtf16(c.text));
    t.setSelStart(0);
    t.replaceRanges(c.ranges, QString::fromUtf16(c.with));
    EXPECT_EQ(t.text(), QString::fromUtf16(c.expected)) << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(t.selStart(), c.caret) << QString::fromUtf16(c.text).toStdString();
  }
}

TEST(TextReplaceRanges, TrackedChangesKeepTheReplacedTextAsDeletions) {
  TextControl t;
  t.setText(QStringLiteral("cat and cat"));
  t.setTrackChangesEnabled(true);
  t.replaceRanges({{0, 3}, {8, 3}}, QStringLiteral("dog"));
  int deletions = 0, insertions = 0;
  for (int id = t.trackChangeNext(0); id != 0; id = t.trackChangeNext(id)) {
    if (t.trackChangeKind(id) == 2) ++deletions;
    if (t.trackChangeKind(id) == 1) ++insertions;
  }
  EXPECT_EQ(deletions, 2);
  EXPECT_EQ(insertions, 2);
  EXPECT_TRUE(t.text().contains(QStringLiteral("dog")));
}

// A long text changed all over is laid out afterwards in steps, as a new
// text is: the result is the same as in a short one, the page stays the
// control's, and the layout catches up with the whole text.
TEST(TextReplaceRanges, ALongTextChangedAllOverGivesTheSameTextAndCaret) {
  QString text;
  for (int i = 0; i < 6000; ++i) text += QStringLiteral("the line %1 of the text, \u00e9 and the end\r\n").arg(i);
  TextControl t;
  t.resize(400, 300);
  t.show();
  t.setText(text);
  const QSizeF page = t.document()->pageSize();
  const QString plain = t.text();
  QList<std::pair<int, int>> ranges;
  QString expected = plain;
  for (qsizetype at = plain.indexOf(QStringLiteral("the")); at >= 0; at = plain.indexOf(QStringLiteral("the"), at + 3))
    ranges.append({int(at), 3});
  for (auto it = ranges.crbegin(); it != ranges.crend(); ++it) expected.replace(it->first, 3, QStringLiteral("THE-X"));
  t.replaceRanges(ranges, QStringLiteral("THE-X"));
  EXPECT_EQ(t.text(), expected);
  EXPECT_EQ(t.selStart(), ranges.back().first + int(ranges.size() - 1) * 2 + 5);
  EXPECT_EQ(t.document()->pageSize(), page);
  // Undone in one step.
  t.undo();
  EXPECT_EQ(t.text(), plain);
}

// A macro's replace-all puts the caret after the last replacement once the
// edit is done.  In a long text that caret is not laid out to at once: the
// view comes to it when it is painted, and the edit is still one step.
TEST(TextReplaceRanges, TheCaretAfterALongChangeIsShownWhenPainted) {
  QString text;
  for (int i = 0; i < 6000; ++i) text += QStringLiteral("the line %1 of the text and the end\r\n").arg(i);
  TextControl t;
  t.resize(400, 300);
  t.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
  t.setText(text);
  t.setSelStart(0);
  const QString plain = t.text();
  QList<std::pair<int, int>> ranges;
  for (qsizetype at = plain.indexOf(QStringLiteral("line")); at >= 0; at = plain.indexOf(QStringLiteral("line"), at + 4))
    ranges.append({int(at), 4});
  t.replaceRanges(ranges, QStringLiteral("row"));
  const int end = t.selStart();
  EXPECT_EQ(end, ranges.back().first - int(ranges.size() - 1) + 3);
  t.setSelStart(end);
  EXPECT_EQ(t.selStart(), end);
  const QTextBlock last = t.document()->lastBlock().previous();
  EXPECT_EQ(last.layout()->lineCount(), 0) << "the text was laid out up to the caret at once";
  QTextEdit *editor = t.editor();
  EXPECT_EQ(editor->verticalScrollBar()->value(), 0);
  editor->viewport()->repaint();
  EXPECT_GT(editor->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(editor->viewport()->rect().intersects(editor->cursorRect()));
  EXPECT_EQ(t.selStart(), end);
  t.undo();
  EXPECT_EQ(t.text(), plain);
}

}  // namespace
}  // namespace vh
