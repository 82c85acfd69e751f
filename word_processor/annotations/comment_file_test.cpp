// The comment file's sections, entries and numbering on plain text.

#include <gtest/gtest.h>

#include "word_processor/annotations/comment_file.h"

namespace vh::scribe {
namespace {

const CommentMarkerChars kChars{QStringLiteral("{"), QStringLiteral("}")};

QString section(const QString &path, const QString &entries) { return commentSectionHeader(path) + entries; }

TEST(CommentFile, HeaderIsTheRuleAndTheFileLine) {
  EXPECT_EQ(commentRule().size(), 65);
  EXPECT_EQ(commentSectionHeader(QStringLiteral("/t/a.rtf")),
            QStringLiteral("\n\n") + commentRule() + QStringLiteral("\n=>FILE: /t/a.rtf\n\n"));
}

TEST(CommentFile, TheSecondDocumentsSectionIsFoundAndEndsAtTheFileEnd) {
  const QString text = section("/t/a.rtf", "{1}  [ x... ]\n\nfirst\n") + section("/t/b.rtf", "{1}  [ y... ]\n\nsecond\n");
  const int b = findCommentSection(text, QStringLiteral("/t/b.rtf"));
  ASSERT_GT(b, 0);
  EXPECT_TRUE(text.mid(b).startsWith(QStringLiteral("{1}  [ y")));
  EXPECT_EQ(commentSectionEnd(text, b), text.size());
  const int a = findCommentSection(text, QStringLiteral("/t/a.rtf"));
  // The first section ends where the second's header begins.
  EXPECT_EQ(text.mid(commentSectionEnd(text, a)).left(68), QStringLiteral("\n\n") + commentRule() + QLatin1Char('\n'));
  // A path that only begins like another is another document.
  EXPECT_EQ(findCommentSection(text, QStringLiteral("/t/a")), -1);
}

// A comment file kept as plain text comes back with CR LF line ends: its
// sections are found and end as those written with LF.
TEST(CommentFile, SectionsOfAFileReadBackWithCrLfAreFoundAndEnd) {
  QString text = section("/t/a.txt", "{1}  [ x... ]\n\nfirst\n") + section("/t/b.txt", "{1}  [ y... ]\n\nsecond\n");
  text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  const int b = findCommentSection(text, QStringLiteral("/t/b.txt"));
  ASSERT_GT(b, 0);
  EXPECT_TRUE(text.mid(b).startsWith(QStringLiteral("{1}  [ y")));
  const int a = findCommentSection(text, QStringLiteral("/t/a.txt"));
  ASSERT_GT(a, 0);
  EXPECT_TRUE(text.mid(a).startsWith(QStringLiteral("{1}  [ x")));
  EXPECT_EQ(text.mid(commentSectionEnd(text, a)).left(78),
            QStringLiteral("\r\n\r\n") + commentRule() + QStringLiteral("\r\n=>FILE:"));
  EXPECT_EQ(findCommentSection(text, QStringLiteral("/t/a")), -1);
}

TEST(CommentFile, ANewThirdMarkerGoesBeforeTheOldThirdAndTheLaterOnesMoveUp) {
  const QString entries = "{1}  [ a... ]\n\none\n{2}  [ b... ]\n\ntwo\n{3}  [ c... ]\n\nthree\n{4}  [ d... ]\n\nfour\n";
  PlainCommentText t(section("/t/a.rtf", entries) + section("/t/b.rtf", "{3}  [ other... ]\n\nkept\n"));
  const int s = findCommentSection(t.text(), QStringLiteral("/t/a.rtf"));
  const int place = commentEntryPlace(t, s, kChars, QStringLiteral("3"), true);
  ASSERT_EQ(place, t.text().indexOf(QStringLiteral("{3}")));
  const int caret = insertCommentEntry(t, place, kChars, 3, QStringLiteral("[ new... ]"));
  const QString got = t.text();
  EXPECT_TRUE(got.contains(QStringLiteral("{2}  [ b... ]\n\ntwo\n{3}  [ new... ]\n\n{4}  [ c... ]\n\nthree\n{5}  [ d... ]")));
  // The next document's markers are not touched.
  EXPECT_TRUE(got.endsWith(QStringLiteral("{3}  [ other... ]\n\nkept\n")));
  EXPECT_EQ(got.mid(caret - 1, 2), QStringLiteral("\n\n"));
}

TEST(CommentFile, AnExistingMarkerPutsTheCaretBehindTheBlankAfterIt) {
  PlainCommentText t(section("/t/a.rtf", "{1}  [ a... ]\n\none\n{2}  [ b... ]\n\ntwo\n"));
  const int s = findCommentSection(t.text(), QStringLiteral("/t/a.rtf"));
  const int place = commentEntryPlace(t, s, kChars, QStringLiteral("2"), false);
  EXPECT_EQ(place, t.text().indexOf(QStringLiteral("{2}")) + 4);
  // A fifth marker in a section of two has no place: it goes at the end.
  EXPECT_EQ(commentEntryPlace(t, s, kChars, QStringLiteral("5"), true), -1);
}

TEST(CommentFile, OnlyNumberedMarkersInMarkerColoursAreRenumbered) {
  // "[see 3]" style text and a "{7}" typed in the text's own colours stay.
  const QString text = QStringLiteral("{1}  see {x} and {7}\n{2}  rest");
  QString mask(text.size(), u't');
  for (int at : {0, 21}) mask.replace(at, 3, QStringLiteral("mmm"));
  PlainCommentText t(text, mask);
  EXPECT_EQ(renumberCommentMarkers(t, 0, int(text.size()), kChars, 0), 2);
  EXPECT_EQ(t.text(), QStringLiteral("{2}  see {x} and {7}\n{3}  rest"));
  EXPECT_EQ(renumberCommentMarkers(t, 0, int(t.text().size()), kChars, 1), 2);
  EXPECT_EQ(t.text(), text);
}

TEST(CommentFile, DeletingTheLastEntryOfASectionKeepsTheNextHeader) {
  const QString next = section("/t/b.rtf", "{1}  [ y... ]\n\nB\n");
  PlainCommentText t(section("/t/a.rtf", "{1}  [ a... ]\n\nA\n{2}  [ b... ]\n\nB2\n{3}  [ c... ]\n\nC\n") + next);
  // Entry 2 of 3: the others become 1 and 2.
  CommentEntrySpan span = commentEntrySpan(t, int(t.text().indexOf(QStringLiteral("{2}"))), kChars);
  ASSERT_TRUE(span.valid());
  deleteCommentEntry(t, span, kChars);
  EXPECT_TRUE(t.text().contains(QStringLiteral("{1}  [ a... ]\n\nA\n{2}  [ c... ]\n\nC\n")));
  // The last entry goes up to the next section's rule.
  span = commentEntrySpan(t, int(t.text().indexOf(QStringLiteral("{2}  [ c"))), kChars);
  deleteCommentEntry(t, span, kChars);
  EXPECT_TRUE(t.text().endsWith(QStringLiteral("{1}  [ a... ]\n\nA\n") + next));
}

TEST(CommentFile, AFileWithoutSectionsHasNoneToFindAndOneSectionToEnd) {
  const QString text = QStringLiteral("just some text {1} without any header");
  EXPECT_EQ(findCommentSection(text, QStringLiteral("/t/a.rtf")), -1);
  EXPECT_EQ(commentSectionStart(text, 10), 0);
  EXPECT_EQ(commentSectionEnd(text, 0), text.size());
}

TEST(CommentFile, TheMarkerAtTheCaretAndItsContext) {
  const QString doc = QStringLiteral("Text {12} after\nthe marker");
  EXPECT_EQ(markerNumberAt(doc, 6, kChars), QStringLiteral("12"));
  EXPECT_EQ(markerNumberAt(doc, 9, kChars), QStringLiteral("12"));
  EXPECT_EQ(markerNumberAt(doc, 2, kChars), QString());
  EXPECT_EQ(markerContext(doc, 9), QStringLiteral("[  after the marker... ]"));
  EXPECT_EQ(markerContext(QString(100, u'x'), 0), QStringLiteral("[ ") + QString(64, u'x') + QStringLiteral("... ]"));
  EXPECT_EQ(markerTextAt(QStringLiteral("{3}  comment"), 8, kChars), QStringLiteral("{3}"));
}

}  // namespace
}  // namespace vh::scribe
