// Many replacements as one edit: every range takes the new text at its own
// place, across paragraphs and characters outside the BMP, the caret goes
// after the last, and tracked changes still keep what was replaced.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextTable>
#include <QTextFrame>
#include <functional>
#include <memory>

#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"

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
      // The caret counts the new text as the control does: a pair once, a
      // lone CR as the CR LF it becomes.
      {u"a a a end", {{0, 1}, {2, 1}, {4, 1}}, u"\U0001F600", u"\U0001F600 \U0001F600 \U0001F600 end", 5},
      {u"a a a end", {{0, 1}, {2, 1}, {4, 1}}, u"x\ry", u"x\r\ny x\r\ny x\r\ny end", 14},
      // Put into an empty text.
      {u"", {{0, 0}}, u"x", u"x", 1},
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
  // The text marked deleted stays: each later range is still its find.
  EXPECT_EQ(t.text(), QStringLiteral("catdog and catdog"));
  EXPECT_EQ(t.selStart(), 17);  // after the last
  for (int id = t.trackChangeNext(0); id != 0; id = t.trackChangeNext(id)) {
    t.setSelStart(t.trackChangeStart(id));
    t.setSelLength(t.trackChangeLength(id));
    EXPECT_EQ(t.selText(), t.trackChangeKind(id) == 2 ? QStringLiteral("cat") : QStringLiteral("dog"));
  }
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

// After a change the positions count a character outside the BMP as one,
// as they do in the same text put in anew: where a range takes in or cuts
// a pair, where a removal joins two lone halves, and where the change is
// part of a larger edit.
TEST(TextReplaceRanges, PositionsAfterAChangeAreThoseOfTheSameTextPutInAnew) {
  const QString pair = QString::fromUtf16(u"\U0001F600");
  const QString high(QChar(0xD83D)), low(QChar(0xDE00));
  struct Case {
    QString text;
    QList<std::pair<int, int>> ranges;
    QString with;
    bool outerEdit;
  } cases[] = {
      {QStringLiteral("a") + pair + QStringLiteral("b") + pair + QStringLiteral("c"), {{0, 1}, {4, 1}}, QStringLiteral("xy"), false},
      // The range is the pair itself, and one ends at a pair.
      {QStringLiteral("a") + pair + QStringLiteral("b") + pair + QStringLiteral("c"), {{1, 1}, {2, 1}}, QStringLiteral("z"), false},
      {pair + QStringLiteral("\r\n") + pair + QStringLiteral("\r\nend"), {{2, 2}, {5, 2}}, QStringLiteral(" "), false},
      // Lone halves on either side of what goes: joined by a removal, kept
      // apart by a replacement.
      {high + QStringLiteral("x") + low + QStringLiteral(" ") + pair, {{1, 1}}, QString(), false},
      {high + QStringLiteral("x") + low + QStringLiteral(" ") + pair, {{1, 1}}, QStringLiteral("y"), false},
      {QStringLiteral("a") + pair + QStringLiteral("b") + pair + QStringLiteral("c"), {{0, 1}, {4, 1}}, QStringLiteral("xy"), true},
  };
  for (const Case &c : cases) {
    TextControl t;
    t.setText(c.text);
    t.setSelStart(0);
    ASSERT_GT(t.textLength(), 0);  // the positions are known before the change
    QTextCursor outer(t.document());
    if (c.outerEdit) outer.beginEditBlock();
    t.replaceRanges(c.ranges, c.with);
    if (c.outerEdit) {
      outer.movePosition(QTextCursor::End);
      outer.insertText(pair);
      outer.endEditBlock();
    }
    TextControl fresh;
    fresh.setText(t.text());
    ASSERT_EQ(t.textLength(), fresh.textLength()) << t.text().toStdString();
    for (int p = 0; p <= fresh.textLength(); ++p) {
      t.setSelStart(p);
      fresh.setSelStart(p);
      EXPECT_EQ(t.selStart(), fresh.selStart()) << t.text().toStdString() << " at " << p;
      t.setSelLength(1);
      fresh.setSelLength(1);
      EXPECT_EQ(t.selText(), fresh.selText()) << t.text().toStdString() << " at " << p;
    }
  }
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

// Every character's format and the text, block by block.
QStringList formatsOf(const QTextDocument &doc) {
  QStringList out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QString line = b.text() + QLatin1Char('|');
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      // Per character: neighbouring fragments of one format read the same
      // however Qt split them.
      const QTextCharFormat format = f.charFormat();
      for (int i = 0; i < f.length(); ++i)
        line += QString::number(format.fontWeight()) + (format.fontItalic() ? u'i' : u'-') +
                QString::number(format.foreground().color().rgba(), 16) + format.anchorHref() +
                QString::number(format.objectType()) + u',';
    }
    out << line;
  }
  return out;
}

using Build = std::function<void(QTextCursor &)>;

void plain(QTextCursor &c, const QString &text) { c.insertText(text, QTextCharFormat()); }
void bold(QTextCursor &c, const QString &text) {
  QTextCharFormat f;
  f.setFontWeight(QFont::Bold);
  c.insertText(text, f);
}

// The replacements as one Qt edit a find, last first: what the runs of
// finds going in as one must equal.
void replaceOneByOne(QTextDocument &doc, const QList<std::pair<int, int>> &ranges, const QString &with) {
  TextPositions positions(&doc);
  std::vector<int> ends;
  for (const auto &[start, length] : ranges) ends.insert(ends.end(), {start, start + length});
  const std::vector<int> qt = positions.toQtAscending(ends);
  QTextCursor c(&doc);
  c.beginEditBlock();
  for (size_t i = qt.size(); i >= 2; i -= 2) {
    c.setPosition(qt[i - 2]);
    c.setPosition(qt[i - 1], QTextCursor::KeepAnchor);
    c.insertText(controlTextToQt(with));
  }
  c.endEditBlock();
}

TEST(TextReplaceRanges, FindsOfOneParagraphAndFormatGoInAsTheFindsOneByOne) {
  const QString pair = QString::fromUtf16(u"\U0001F600");
  struct Case {
    const char *name;
    Build build;
    QString find, with;
  } cases[] = {
      {"several finds in one paragraph", [](QTextCursor &c) { plain(c, "the cat and the hat, the end"); }, "the", "a"},
      {"longer", [](QTextCursor &c) { plain(c, "the cat and the hat, the end"); }, "the", "THE-X"},
      {"empty", [](QTextCursor &c) { plain(c, "the cat and the hat, the end"); }, "the", ""},
      {"at the paragraph ends",
       [](QTextCursor &c) {
         plain(c, "the x the");
         c.insertBlock();
         plain(c, "the the");
         c.insertBlock();
         plain(c, "the");
       },
       "the", "ab"},
      {"finds in two formats",
       [](QTextCursor &c) {
         plain(c, "the a the ");
         bold(c, "the b the");
         plain(c, " the c the");
       },
       "the", "t"},
      {"a find across two formats",
       [](QTextCursor &c) {
         plain(c, "the a th");
         bold(c, "e b the the");
       },
       "the", "XY"},
      {"a link among the finds",
       [](QTextCursor &c) {
         plain(c, "the a ");
         QTextCharFormat link;
         link.setAnchor(true);
         link.setAnchorHref("https://example.org/");
         c.insertText("the", link);
         plain(c, " the the");
       },
       "the", "one"},
      {"surrogate pairs",
       [pair](QTextCursor &c) { plain(c, pair + "the" + pair + " the" + pair + pair + "the"); }, "the", pair + "x"},
      {"a pair found",
       [pair](QTextCursor &c) { plain(c, "a" + pair + "b" + pair + pair + "c" + pair); }, pair, "yz"},
      {"paragraphs of one find and of several, empty ones between",
       [](QTextCursor &c) {
         for (const char *line : {"the a", "", "the the", "x", "", "the b the c the", "the", "", "end the"}) {
           plain(c, line);
           c.insertBlock();
         }
         plain(c, "the last the");
       },
       "the", "THE-X"},
      {"a line break in the replacement", [](QTextCursor &c) { plain(c, "the one the two"); }, "the", "a\nb"},
      {"a find across a paragraph end",
       [](QTextCursor &c) {
         plain(c, "one the");
         c.insertBlock();
         plain(c, "the two the");
         c.insertBlock();
         plain(c, "the end");
       },
       "the\r\nthe", "\t"},
      {"a paragraph end in the replacement", [](QTextCursor &c) { plain(c, "the one the two"); }, "the", "a\r\nb"},
      {"an image between the finds",
       [](QTextCursor &c) {
         plain(c, "the the ");
         QTextImageFormat image;
         image.setName("missing.png");
         c.insertImage(image);
         plain(c, " the the");
       },
       "the", "x"},
      {"a table and a frame",
       [](QTextCursor &c) {
         plain(c, "the before the");
         QTextTable *table = c.insertTable(2, 2);
         for (int cell = 0; cell < 4; ++cell) {
           QTextCursor in = table->cellAt(cell / 2, cell % 2).firstCursorPosition();
           plain(in, "the cell the");
           if (cell == 1) bold(in, " the the");
         }
         c.movePosition(QTextCursor::End);
         QTextCursor framed = c.insertFrame(QTextFrameFormat())->firstCursorPosition();
         plain(framed, "the frame the the");
         c.movePosition(QTextCursor::End);
         plain(c, "the after the");
       },
       "the", "ONE"},
  };
  for (const Case &c : cases) {
    TextControl t;
    QTextCursor build(t.document());
    c.build(build);
    const QString before = t.text();
    const QStringList formatsBefore = formatsOf(*t.document());
    QList<std::pair<int, int>> ranges;
    const int findLength = int(c.find.size()) - int(c.find.count(pair));
    for (qsizetype at = before.indexOf(c.find); at >= 0; at = before.indexOf(c.find, at + c.find.size()))
      ranges.append({int(at - QStringView(before).left(at).count(pair)), findLength});
    ASSERT_GE(ranges.size(), 2) << c.name;
    std::unique_ptr<QTextDocument> reference(t.document()->clone());
    replaceOneByOne(*reference, ranges, c.with);
    t.setSelStart(0);
    t.replaceRanges(ranges, c.with);
    EXPECT_EQ(t.document()->toRawText(), reference->toRawText()) << c.name;
    // The whole text made from the one read before equals a new read.
    EXPECT_EQ(t.text(), TextPositions(reference.get()).text()) << c.name;
    EXPECT_EQ(formatsOf(*t.document()), formatsOf(*reference)) << c.name;
    EXPECT_EQ(t.document()->blockCount(), reference->blockCount()) << c.name;
    TextControl fresh;
    fresh.setText(t.text());
    EXPECT_EQ(t.textLength(), fresh.textLength()) << c.name;
    t.undo();
    EXPECT_EQ(t.text(), before) << c.name;
    EXPECT_EQ(formatsOf(*t.document()), formatsBefore) << c.name;
  }
}

// Qt makes a paragraph end of the frame marks U+FDD0 and U+FDD1 where
// they are put in: the whole text afterwards must be that of the document,
// not the one made from the text before and the ranges.
TEST(TextReplaceRanges, AFrameMarkInTheReplacementIsReadAsTheParagraphEndItBecomes) {
  for (const char16_t mark : {u'\uFDD0', u'\uFDD1'}) {
    TextControl t;
    t.setText(QStringLiteral("ab ab ab"));
    t.setSelStart(0);
    ASSERT_EQ(t.text(), QStringLiteral("ab ab ab"));  // read, so the text is at hand
    t.replaceRanges({{0, 2}, {3, 2}}, QString(QChar(mark)));
    EXPECT_EQ(t.document()->blockCount(), 3);
    EXPECT_EQ(t.text(), QStringLiteral("\r\n \r\n ab")) << int(mark);
    EXPECT_EQ(t.text().size(), t.textLength()) << int(mark);
    EXPECT_EQ(t.selStart(), 5) << int(mark);
  }
}

// Finds in a copy of the text are string indices: a pair before them
// counts two there and one in the control.
TEST(TextReplaceRanges, RangesOfTheTextReadGoWhereTheyWereFound) {
  const QString pair = QString::fromUtf16(u"\U0001F600");
  struct Case {
    QString text;
    QList<std::pair<int, int>> ranges;
    QString with, expected;
  } cases[] = {
      {pair + " the x the", {{3, 3}, {9, 3}}, "a", pair + " a x a"},
      {"the " + pair + pair + " the", {{0, 3}, {9, 3}}, pair, pair + " " + pair + pair + " " + pair},
      // A pair found.
      {"a" + pair + "b" + pair, {{1, 2}, {4, 2}}, "-", "a-b-"},
  };
  for (const Case &c : cases) {
    TextControl t;
    t.setText(c.text);
    const QString read = t.text();
    t.replaceStringRanges(read, c.ranges, c.with);
    EXPECT_EQ(t.text(), c.expected) << c.text.toStdString();
    // Each case's last find ends the text.
    EXPECT_EQ(t.selStart(), StringPositions(c.expected).position(c.expected.size())) << c.text.toStdString();
  }
}

// A replace-all in one run of one format rewrites only the stretch from
// its first find to its last: a cursor before or after that stretch stays
// by its text, as the finds replaced one by one leave it, and the caret
// Ctrl+Z puts back is not carried to the paragraph's end.
TEST(TextReplaceRanges, CursorsOutsideTheFindsStayByTheirText) {
  TextControl t;
  t.setText(QStringLiteral("start the a the b the and the words after"));
  const QList<std::pair<int, int>> ranges{{6, 3}, {12, 3}, {18, 3}, {26, 3}};
  std::unique_ptr<QTextDocument> reference(t.document()->clone());
  QTextCursor before(t.document()), after(t.document()), refBefore(reference.get()), refAfter(reference.get());
  before.setPosition(3);
  refBefore.setPosition(3);
  after.setPosition(33);
  refAfter.setPosition(33);
  t.setSelStart(0);
  t.replaceRanges(ranges, QStringLiteral("x"));
  replaceOneByOne(*reference, ranges, QStringLiteral("x"));
  ASSERT_EQ(t.document()->toRawText(), reference->toRawText());
  EXPECT_EQ(before.position(), refBefore.position());
  EXPECT_EQ(after.position(), refAfter.position());
  t.undo();
  EXPECT_EQ(t.text(), QStringLiteral("start the a the b the and the words after"));
  EXPECT_LE(t.selStart(), 29) << "the caret after undo lies among the finds";
  t.redo();
  EXPECT_EQ(t.text(), QStringLiteral("start x a x b x and x words after"));
}

}  // namespace
}  // namespace vh
