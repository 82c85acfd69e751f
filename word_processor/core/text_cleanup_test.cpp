#include "word_processor/core/text_cleanup.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

namespace vh::scribe::cleanup {
namespace {

const QChar P = kParagraphEnd;

QString para(std::initializer_list<const char *> lines) {
  QStringList l;
  for (const char *s : lines) l.append(QString::fromUtf8(s));
  return l.join(P);
}

TEST(TextCleanup, EmptyLinesAreThinnedPassByPass) {
  const QString three = QStringLiteral("a") + P + P + P + QStringLiteral("b");
  const QString once = applyEdits(three, emptyLinePass(three, 0, three.size()));
  EXPECT_EQ(once, QStringLiteral("a") + P + P + QStringLiteral("b"));
  const QString twice = applyEdits(once, emptyLinePass(once, 0, once.size()));
  EXPECT_EQ(twice, QStringLiteral("a") + P + QStringLiteral("b"));
}

TEST(TextCleanup, CommentedLinesInARowAllGoAndTheRangeEndMoves) {
  const QString text = para({"keep", ";one", ";two", "last"});
  const MarkerResult r = commentedLines(text, 0, text.size(), QStringLiteral(";"));
  EXPECT_EQ(applyEdits(text, r.edits), para({"keep", "last"}));
  // An empty marker removes nothing.
  EXPECT_TRUE(commentedLines(text, 0, text.size(), QString()).edits.isEmpty());
  // A No keeps the line and the search goes on after its marker.
  int asked = 0;
  const MarkerResult kept = commentedLines(text, 0, text.size(), QStringLiteral(";"), [&asked](qsizetype, qsizetype) {
    return ++asked == 1 ? Answer::No : Answer::Yes;
  });
  EXPECT_EQ(applyEdits(text, kept.edits), para({"keep", ";one", "last"}));
  const MarkerResult stopped = commentedLines(text, 0, text.size(), QStringLiteral(";"), [](qsizetype, qsizetype) { return Answer::Cancel; });
  EXPECT_TRUE(stopped.cancelled);
  EXPECT_TRUE(stopped.edits.isEmpty());
}

TEST(TextCleanup, TocMarkersByLevelRange) {
  const QString text = QStringLiteral("\u00A73 Three ") + P + QStringLiteral("\u00A7b Bee");
  const QString marker = QStringLiteral("\u00A7");
  EXPECT_EQ(applyEdits(text, tocMarkers(text, 0, text.size(), marker, 2).edits), QStringLiteral(" Three ") + P + QStringLiteral("\u00A7b Bee"));
  EXPECT_EQ(applyEdits(text, tocMarkers(text, 0, text.size(), marker, 0).edits), QStringLiteral(" Three ") + P + QStringLiteral(" Bee"));
}

TEST(TextCleanup, SortedLinesDropBlanksAndKeepEquals) {
  const QString s = sortLines(QStringLiteral("b") + P + QStringLiteral("  ") + P + QStringLiteral("a") + P + QStringLiteral("C") +
                                  kSoftBreak + QStringLiteral("a"),
                              true, true);
  EXPECT_EQ(s, para({"C", "a", "a", "b"}));
  EXPECT_EQ(sortLines(para({"b", "A", "c"}), false, false), para({"c", "b", "A"}));
}

TEST(TextCleanup, LineEndsStopAtAParagraphEnd) {
  const QString text = QStringLiteral("one") + P + QStringLiteral("two") + P + P + QStringLiteral("three and more text");
  const QList<Edit> edits = lineEndsToEnd(text, 0, true, false);
  EXPECT_EQ(applyEdits(text, edits), QStringLiteral("onetwo") + P + P + QStringLiteral("three and more text"));
  EXPECT_EQ(paragraphStartBefore(text, text.size() - 2), text.indexOf(QStringLiteral("three")));
}

TEST(TextCleanup, TableCellsAreNeverJoined) {
  QTextDocument doc;
  QTextCursor c(&doc);
  c.insertText(QStringLiteral("before"));
  c.insertBlock();
  QTextTable *table = c.insertTable(2, 2);
  table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("x"));
  const QString text = workingText(doc);
  const QString before = doc.toRawText();
  // New lines to spaces over the whole text: only the first paragraph's end
  // may go.
  const int made = applyToDocument(doc, replaceEvery(text, kParagraphEnd, QLatin1Char(' ')));
  EXPECT_LE(made, 1);
  EXPECT_EQ(doc.rootFrame()->childFrames().size(), 1);
  EXPECT_NE(doc.toRawText(), before);
}

// A commented line right before a table ends where the table begins: the
// line goes, the table stays.
TEST(TextCleanup, ACommentedLineBeforeATableEndsWhereTheTableBegins) {
  QTextDocument doc;
  QTextCursor c(&doc);
  c.insertText(QStringLiteral(";gone"));
  QTextTable *table = c.insertTable(1, 2);
  table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("two"));
  const QString text = workingText(doc);
  const MarkerResult r = commentedLines(text, 0, text.size(), QStringLiteral(";"));
  ASSERT_EQ(r.edits.size(), 1);
  EXPECT_EQ(applyToDocument(doc, r.edits), 1);
  EXPECT_FALSE(doc.toPlainText().contains(QStringLiteral("gone")));
  EXPECT_EQ(doc.rootFrame()->childFrames().size(), 1);
  EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("two")));
}

}  // namespace
}  // namespace vh::scribe::cleanup
