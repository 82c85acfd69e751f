#include "word_processor/editing_aids/find_engine.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include "common/platform/widgets/text_control.h"
#include "common/testing/clipboard_rtf.h"
#include "word_processor/editing_aids/insert_break.h"

namespace vh::scribe {
namespace {

// Replace All as the window runs it: no questions, from the caret on.
int replaceAll(TextControl &t, FindEngine &e, const QString &find, const QString &replace) {
  e.noConfirm = 1;
  e.replacing = 1;
  e.unattendedCount = 0;
  for (;;) {
    int start = t.selStart() + 1;
    if (!e.FindString(find, replace, start, t)) break;
    if (e.stopRequest == kStopRequested || e.endOfRun == 1) break;
  }
  return int(e.unattendedCount);
}

TEST(FindEngineReplaceAll, InsertedTextIsNeverSearchedAgain) {
  struct Case {
    const char *text, *find, *replace, *after;
    int count;
    bool caseSensitive;
  } cases[] = {
      {"aaa", "a", "aa", "aaaaaa", 3, true},
      {"abcabcabc", "abc", "x", "xxx", 3, true},
      {"ababab", "ab", "", "", 3, true},
      {"Word word WORD", "word", "w", "w w w", 3, false},
      {"Word word WORD", "word", "w", "Word w WORD", 1, true},
      // A line break right after a replacement is passed over.
      {"a\r\n\r\nb", "^p", "^p^p", "a\r\n\r\n\r\nb", 1, true},
      {"a\r\n\r\nb", "^p^p", "^p", "a\r\nb", 1, true},
      {"a\fb", "^pb", "-", "a-b", 1, true},
      // An empty find string finds nothing.
      {"abc", "", "x", "abc", 0, true},
      // A pair of surrogates is one position.
      {"\xF0\x9F\x98\x80x\xF0\x9F\x98\x80x", "x", "yy", "\xF0\x9F\x98\x80yy\xF0\x9F\x98\x80yy", 2, true},
  };
  for (const Case &c : cases) {
    TextControl t;
    t.setText(QString::fromUtf8(c.text));
    t.setSelStart(0);
    FindEngine e;
    e.caseSensitive = c.caseSensitive;
    EXPECT_EQ(replaceAll(t, e, QString::fromUtf8(c.find), QString::fromUtf8(c.replace)), c.count) << c.text << " " << c.find;
    EXPECT_EQ(t.text(), QString::fromUtf8(c.after)) << c.text << " " << c.find;
  }
}

TEST(FindEngineReplaceAll, BeginsAtTheCaret) {
  TextControl t;
  t.setText(QStringLiteral("a a a a"));
  t.setSelStart(3);
  FindEngine e;
  EXPECT_EQ(replaceAll(t, e, QStringLiteral("a"), QStringLiteral("b")), 2);
  EXPECT_EQ(t.text(), QStringLiteral("a a b b"));
}

TEST(FindEngineReplaceAll, OneUndoTakesTheWholeRunBack) {
  TextControl t;
  t.setText(QStringLiteral("a b a b a"));
  t.setSelStart(0);
  FindEngine e;
  EXPECT_EQ(replaceAll(t, e, QStringLiteral("a"), QStringLiteral("xy")), 3);
  EXPECT_EQ(t.text(), QStringLiteral("xy b xy b xy"));
  EXPECT_EQ(t.textLength(), 12);
  t.undo();
  EXPECT_EQ(t.text(), QStringLiteral("a b a b a"));
}

TEST(FindEngineFind, DownwardAfterTheSelectionUpwardBeforeIt) {
  TextControl t;
  t.setText(QStringLiteral("xx ab ab ab"));
  FindEngine e;
  e.caseSensitive = true;
  int start = 1;
  ASSERT_TRUE(e.FindString(QStringLiteral("ab"), QString(), start, t));
  EXPECT_EQ(t.selStart(), 3);
  EXPECT_EQ(t.selLength(), 2);
  start = t.selStart() + t.selLength() + 1;
  ASSERT_TRUE(e.FindString(QStringLiteral("ab"), QString(), start, t));
  EXPECT_EQ(t.selStart(), 6);
  // Overlapping occurrences follow one another without overlap.
  t.setText(QStringLiteral("aaaa"));
  start = 1;
  ASSERT_TRUE(e.FindString(QStringLiteral("aa"), QString(), start, t));
  start = t.selStart() + t.selLength() + 1;
  ASSERT_TRUE(e.FindString(QStringLiteral("aa"), QString(), start, t));
  EXPECT_EQ(t.selStart(), 2);
  start = t.selStart() + t.selLength() + 1;
  EXPECT_FALSE(e.FindString(QStringLiteral("aa"), QString(), start, t));
  // Upward: never one that reaches past the start of the selection.
  t.setText(QStringLiteral("ab ab ab"));
  t.setSelStart(4);
  t.setSelLength(2);
  e.upward = true;
  start = t.selStart();
  ASSERT_TRUE(e.FindString(QStringLiteral("ab"), QString(), start, t));
  EXPECT_EQ(t.selStart(), 0);
  start = 1;
  EXPECT_FALSE(e.FindString(QStringLiteral("ab"), QString(), start, t));
  start = 0;
  EXPECT_FALSE(e.FindString(QStringLiteral("ab"), QString(), start, t));
  EXPECT_EQ(e.findCount, 5);  // every find counts, failed ones not
}

TEST(FindEngineConfirm, NoSkipsYesReplacesCancelStopsAndKeepsWhatWasDone) {
  TextControl t;
  t.setText(QStringLiteral("c c c c"));
  FindEngine e;
  e.replacing = 1;
  std::vector<int> answers = {kReplyYes, kReplyNo, kReplyYes, kReplyCancel};
  size_t asked = 0;
  e.confirm = [&] { return answers[asked++]; };
  int start = 1;
  EXPECT_TRUE(e.FindString(QStringLiteral("c"), QStringLiteral("d"), start, t));
  EXPECT_EQ(asked, 4u);
  EXPECT_EQ(t.text(), QStringLiteral("d c d c"));
  EXPECT_EQ(e.replacementCount, 2);
  EXPECT_EQ(e.confirmedCount, 2);
  EXPECT_EQ(e.endOfRun, 1);
}

TEST(FindEngineSections, OperationsOnEverySectionFromMarkerToMarker) {
  struct Case {
    int operation;
    const char *after;
    const char *collected;
  } cases[] = {
      {2, "ace", ""},
      {1, "ace", "{b}{d}"},
      {0, "a{b}c{d}e", "{b}{d}"},
      {4, "aXcXe", ""},
  };
  for (const Case &c : cases) {
    TextControl t, collection;
    t.setText(QStringLiteral("a{b}c{d}e{f"));
    FindEngine e;
    e.replacing = 1;
    e.noConfirm = 1;
    e.sections = true;
    e.endMarker = QStringLiteral("}");
    e.sectionOperation = c.operation;
    e.replaceTyped = QStringLiteral("X");
    e.collection = &collection;
    int start = 1;
    e.FindString(QStringLiteral("{"), QString(), start, t);
    // The last start has no end marker: nothing of it is touched.
    EXPECT_EQ(t.text(), QString::fromLatin1(c.after) + QStringLiteral("{f")) << c.operation;
    EXPECT_EQ(e.sectionCount, 2) << c.operation;
    EXPECT_EQ(collection.text(), QLatin1String(c.collected)) << c.operation;
    if (c.operation <= 1) {
      EXPECT_EQ(QApplication::clipboard()->text(), QLatin1String(c.collected));
      EXPECT_EQ(test::clipboardRtfText().trimmed(), QLatin1String(c.collected));
    }
  }
}

TEST(FindEngineSections, TheDialogSkipsOrCancels) {
  TextControl t;
  t.setText(QStringLiteral("a{b}c{d}e{f}"));
  FindEngine e;
  e.replacing = 1;
  e.sections = true;
  e.endMarker = QStringLiteral("}");
  std::vector<int> answers = {kSectionProceed, kSectionSkip, kSectionCancel};
  size_t asked = 0;
  e.askSection = [&](int &operation) {
    operation = 2;
    return answers[asked++];
  };
  int start = 1;
  EXPECT_FALSE(e.FindString(QStringLiteral("{"), QString(), start, t));
  EXPECT_EQ(asked, 3u);
  EXPECT_EQ(t.text(), QStringLiteral("ac{d}e{f}"));
  EXPECT_EQ(e.sectionOperation, 2);
}

TEST(FindEngineBlock, TheBlockGoesInWholeAndNothingAfterItIsLost) {
  TextControl t, block;
  t.setText(QStringLiteral("one X two X"));
  t.setSelStart(0);
  block.setText(QStringLiteral("BL"));
  block.setSelStart(0);
  block.setSelLength(1);
  block.setFontBold(1);
  FindEngine e;
  e.withBlock = true;
  e.block = &block;
  EXPECT_EQ(replaceAll(t, e, QStringLiteral("X"), QString()), 2);
  EXPECT_EQ(t.text(), QStringLiteral("one BL two BL"));
  EXPECT_EQ(e.replacementCount, 2);
  t.setSelStart(4);
  EXPECT_EQ(t.fontBold(), 0);
  t.setSelStart(5);
  EXPECT_EQ(t.fontBold(), 1);
  // An empty block: the message, and the run ends with the text untouched.
  block.setText(QStringLiteral("  "));
  int said = 0;
  e.noBlock = [&] { ++said; };
  t.setText(QStringLiteral("X"));
  t.setSelStart(0);
  e.stopRequest = -1;
  e.endOfRun = 0;
  replaceAll(t, e, QStringLiteral("X"), QString());
  EXPECT_EQ(said, 1);
  EXPECT_EQ(e.endOfRun, 1);
  EXPECT_EQ(t.text(), QStringLiteral("X"));
}

TEST(FindEngineFormat, TheFindTakesTheFontAndTheCaseCodes) {
  TextControl t;
  t.setText(QStringLiteral("a cat sat"));
  t.setSelStart(0);
  FindEngine e;
  e.useFont = true;
  e.format.attribute = 2;
  replaceAll(t, e, QStringLiteral("cat"), QStringLiteral("dog"));
  EXPECT_EQ(t.text(), QStringLiteral("a dog sat"));
  t.setSelStart(3);
  EXPECT_EQ(t.fontBold(), 1);
  e.format.attribute = 5;
  t.setSelStart(0);
  replaceAll(t, e, QStringLiteral("sat"), QStringLiteral("ran"));
  EXPECT_EQ(t.text(), QStringLiteral("a dog RAN"));
}

TEST(FindEngineStop, AStopRequestEndsTheRunAtTheNextPass) {
  TextControl t;
  t.setText(QStringLiteral("a a a a"));
  FindEngine e;
  e.replacing = 1;
  e.noConfirm = 1;
  e.showCounts = [&] {
    if (e.unattendedCount == 2) e.stopRequest = kStopRequested;
  };
  int start = 1;
  e.FindString(QStringLiteral("a"), QStringLiteral("b"), start, t);
  EXPECT_EQ(t.text(), QStringLiteral("b b a a"));
}

}  // namespace
}  // namespace vh::scribe
