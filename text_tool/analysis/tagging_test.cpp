// Interactive tagging without its windows: lists, figures, the word test
// and the run over a text held in a string.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/platform/system/positional_settings.h"
#include "text_tool/analysis/tagging.h"

namespace vh::workbench {
namespace {

// A text in a string, tagged through the run's hooks.
struct Page {
  QString text;
  QList<TagAnswer> answers;  // manual mode, in order
  QStringList contexts, matches;
  TaggingHooks hooks() {
    TaggingHooks h;
    h.text = [this] { return text; };
    h.insertTag = [this](qsizetype at, const QString &tag) { text.insert(at, tag); };
    h.replace = [this](qsizetype s, qsizetype l, const QString &w) { text.replace(s, l, w); };
    h.confirm = [this](const TaggingOccurrence &o) {
      contexts << o.contextText;
      matches << o.match;
      return answers.isEmpty() ? TagAnswer{} : answers.takeFirst();
    };
    h.stopRequested = [] { return false; };
    return h;
  }
};

TaggingOptions automaticWords(const QString &tag) {
  TaggingOptions o;
  o.tag = tag;
  return o;
}

TEST(TaggingTest, AutomaticWordsTagsStandAloneOccurrencesAndTheLastWord) {
  Page p;
  p.text = QStringLiteral("Cat catalogue cat, cat\r\nthe cat");
  const TaggingCounts c = runTagging({QStringLiteral("cat")}, automaticWords(QStringLiteral("_N")), p.hooks());
  // Followed by a comma: no separator; the text's end bounds a word.
  EXPECT_EQ(p.text, QStringLiteral("Cat_N catalogue cat, cat_N\r\nthe cat_N"));
  EXPECT_EQ(c.inserted, 3);
  EXPECT_EQ(c.forms, 1);
}

TEST(TaggingTest, StringsModeAndCaseSetting) {
  Page p;
  p.text = QStringLiteral("Cat catalogue scat");
  TaggingOptions o = automaticWords(QStringLiteral("/x"));
  o.words = false;
  o.ignoreCase = false;
  runTagging({QStringLiteral("cat")}, o, p.hooks());
  EXPECT_EQ(p.text, QStringLiteral("Cat cat/xalogue scat/x"));
}

TEST(TaggingTest, SearchStartsAtTheCaret) {
  Page p;
  p.text = QStringLiteral("dog dog dog");
  TaggingOptions o = automaticWords(QStringLiteral("!"));
  o.startPosition = 4;  // an occurrence starting exactly there is found
  runTagging({QStringLiteral("dog")}, o, p.hooks());
  EXPECT_EQ(p.text, QStringLiteral("dog dog! dog!"));
}

TEST(TaggingTest, ATagThatHoldsTheFormIsNotTaggedAgain) {
  Page p;
  p.text = QStringLiteral("a b a");
  runTagging({QStringLiteral("a")}, automaticWords(QStringLiteral(" a")), p.hooks());
  EXPECT_EQ(p.text, QStringLiteral("a a b a a"));
}

TEST(TaggingTest, ManualAnswers) {
  // After a reject the next search starts right behind the occurrence,
  // whatever the tag's length: "aa aa" with a long tag still finds the second.
  Page p;
  p.text = QStringLiteral("aa aa aa aa");
  p.answers = {TagAnswer{TagAnswer::Reject, {}, {}}, TagAnswer{TagAnswer::Accept, QStringLiteral("<B>"), {}},
               TagAnswer{TagAnswer::Accept, {}, {}}, TagAnswer{TagAnswer::Reject, {}, {}}};
  TaggingOptions o = automaticWords(QStringLiteral("<LONGTAG>"));
  o.automatic = false;
  const TaggingCounts c = runTagging({QStringLiteral("AA")}, o, p.hooks());
  EXPECT_EQ(p.text, QStringLiteral("aa aa<B> aa<LONGTAG> aa"));
  EXPECT_EQ(c.inserted, 2);
  EXPECT_EQ(c.rejects, 2);
  EXPECT_EQ(p.matches, QStringList({"aa", "aa", "aa", "aa"}));
}

TEST(TaggingTest, WrittenBackContextReplacesTheSpanAndTheSearchGoesOnBehindIt) {
  const QString before(60, u'x');
  Page p;
  p.text = before + QStringLiteral(" cat cat");
  p.answers = {TagAnswer{TagAnswer::SaveContext, {}, QStringLiteral("short cat")}};
  TaggingOptions o = automaticWords(QStringLiteral("_N"));
  o.automatic = false;
  const TaggingCounts c = runTagging({QStringLiteral("cat")}, o, p.hooks());
  // The context began 48 characters before the first "cat" and ran to the end.
  ASSERT_EQ(p.contexts.size(), 1);
  EXPECT_EQ(p.contexts[0], QString(47, u'x') + QStringLiteral(" cat cat"));
  EXPECT_EQ(p.text, QString(13, u'x') + QStringLiteral("short cat"));
  EXPECT_EQ(c.edits, 1);
  EXPECT_EQ(c.inserted, 0);
}

TEST(TaggingTest, CancelEndsTheRun) {
  Page p;
  p.text = QStringLiteral("a a a");
  p.answers = {TagAnswer{TagAnswer::Accept, {}, {}}, TagAnswer{TagAnswer::Cancel, {}, {}}};
  TaggingOptions o = automaticWords(QStringLiteral("1"));
  o.automatic = false;
  runTagging({QStringLiteral("a"), QStringLiteral("a")}, o, p.hooks());
  EXPECT_EQ(p.text, QStringLiteral("a1 a a"));
  EXPECT_EQ(p.matches.size(), 2);
}

TEST(TaggingTest, ContextSpan) {
  EXPECT_EQ(tagContextSpan(1000, 10).start, 0);
  EXPECT_EQ(tagContextSpan(1000, 10).matchOffset, 10);
  EXPECT_EQ(tagContextSpan(1000, 100).start, 52);
  EXPECT_EQ(tagContextSpan(1000, 100).length, 128);
  EXPECT_EQ(tagContextSpan(60, 50).length, 58);
}

// A span's edges never part a CR LF or a character beyond the Basic
// Multilingual Plane: the span moves inwards by that one unit.
TEST(TaggingTest, ContextSpanKeepsLineEndsAndWideCharactersWhole) {
  const QString wide = QString::fromUtf16(u"\U0001F600");
  struct Case {
    QString text;
    qsizetype match, start, length;
  };
  const QString y46(46, u'y'), y123(123, u'y');
  const Case cases[] = {
      // The start 48 before the match falls on the LF of a CR LF.
      {QStringLiteral("ab\r\n") + y46 + QStringLiteral(" cat"), 51, 4, 50},
      // ... on the second half of a wide character.
      {wide + y46 + QStringLiteral(" cat"), 49, 2, 50},
      // The end 128 behind the start falls between CR and LF.
      {QStringLiteral("cat ") + y123 + QStringLiteral("\r\nzz"), 0, 0, 127},
      // ... between the halves of a wide character.
      {QStringLiteral("cat ") + y123 + wide + QStringLiteral("zz"), 0, 0, 127},
      // Whole characters at both edges: the span as it was.
      {QString(60, u'y') + QStringLiteral(" cat ") + QString(200, u'z'), 61, 13, 128},
  };
  for (const Case &c : cases) {
    const TagContextSpan s = tagContextSpan(c.text, c.match);
    EXPECT_EQ(s.start, c.start) << c.match;
    EXPECT_EQ(s.length, c.length) << c.match;
    EXPECT_EQ(s.matchOffset, c.match - c.start);
  }
}

// Without questions the run finds a form's places in one pass and tags them
// in one go: the text comes out as the run one place at a time makes it,
// with the same count.
TEST(TaggingTest, OnePassAutomaticRunGivesWhatThePlaceByPlaceRunGives) {
  const QString wide = QString::fromUtf16(u"\U0001F600");
  struct Case {
    QString text;
    QStringList forms;
    QString tag;
    bool words, ignoreCase;
    qsizetype start;
  };
  const Case cases[] = {
      {QStringLiteral("cat cat\tcat\r\ncat, cat"), {QStringLiteral("cat")}, QStringLiteral("_NN"), true, true, 0},
      {QStringLiteral("aaaa aa a"), {QStringLiteral("aa"), QStringLiteral("a")}, QStringLiteral("X"), false, true, 0},
      // Occurrences right behind each other: the tag's last character is
      // what stands before the next one.
      {QStringLiteral("a a a"), {QStringLiteral("a "), QStringLiteral("a")}, QStringLiteral("_ "), true, true, 0},
      {QStringLiteral("a a a"), {QStringLiteral("a ")}, QStringLiteral("_x"), true, true, 0},
      {QStringLiteral("Cat CAT cat"), {QStringLiteral("cat")}, QStringLiteral("<n>"), true, false, 0},
      {QStringLiteral("Cat CAT cat"), {QStringLiteral("cat")}, QStringLiteral("<n>"), true, true, 4},
      {wide + QStringLiteral(" K\u00e4se ") + wide + QStringLiteral("k\u00e4se k\u00c4SE"),
       {QStringLiteral("k\u00e4se")}, wide, false, true, 0},
      // A tag that holds its form is not tagged again.
      {QStringLiteral("ab ab"), {QStringLiteral("ab")}, QStringLiteral("ab"), false, true, 0},
      {QString(), {QStringLiteral("cat")}, QStringLiteral("_NN"), true, true, 0},
      {QStringLiteral("end"), {QStringLiteral("end"), QStringLiteral("d")}, QStringLiteral("!"), false, true, 1},
  };
  for (const Case &c : cases) {
    TaggingOptions o;
    o.tag = c.tag;
    o.words = c.words;
    o.ignoreCase = c.ignoreCase;
    o.startPosition = c.start;
    Page byPlace;
    byPlace.text = c.text;
    const TaggingCounts one = runTagging(c.forms, o, byPlace.hooks());
    Page inOne;
    inOne.text = c.text;
    TaggingHooks h = inOne.hooks();
    int calls = 0;
    h.insertTag = [](qsizetype, const QString &) { ADD_FAILURE() << "one place at a time"; };
    h.insertMany = [&](const QList<qsizetype> &at, const QString &tag) {
      ++calls;
      for (qsizetype i = at.size() - 1; i >= 0; --i) inOne.text.insert(at[i], tag);
    };
    const TaggingCounts many = runTagging(c.forms, o, h);
    EXPECT_EQ(inOne.text, byPlace.text) << c.text.toStdString();
    EXPECT_EQ(many.inserted, one.inserted) << c.text.toStdString();
    EXPECT_LE(calls, c.forms.size());
  }
}

// The edges of table cells and frames bound a context on either side of
// the occurrence.
TEST(TaggingTest, ContextSpanKeepsBetweenTheEdgesOfCellsAndFrames) {
  const QString text = QStringLiteral("one\r\ntwo cat\r\nthree\r\nfour");
  EXPECT_EQ(tagContextSpan(text, 9, {}).start, 0);
  const TagContextSpan s = tagContextSpan(text, 9, {3, 12});
  EXPECT_EQ(s.start, 5);
  EXPECT_EQ(s.length, 7);
  EXPECT_EQ(s.matchOffset, 4);
  EXPECT_EQ(tagContextSpan(text, 9, {12}).length, 12);
  EXPECT_EQ(tagContextSpan(text, 9, {3}).length, text.size() - 5);
}

// Forms without occurrences ask nothing of the user, yet Stop ends the run
// before the next of them is searched.
TEST(TaggingTest, StopIsHeardBetweenFormsThatFindNothing) {
  Page p;
  p.text = QStringLiteral("nothing here to tag");
  int searches = 0, asked = 0;
  TaggingHooks h = p.hooks();
  h.text = [&] {
    ++searches;
    return p.text;
  };
  h.stopRequested = [&] { return ++asked >= 2; };
  runTagging({QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3"), QStringLiteral("a4")},
             automaticWords(QStringLiteral("_X")), h);
  EXPECT_EQ(searches, 1);
}

TEST(TaggingTest, FiguresAndReport) {
  EXPECT_EQ(taggingWordCount(u"one two  three\r\nfour"), 4);
  EXPECT_EQ(taggingWordCount(u"one"), 0);
  EXPECT_EQ(taggingWordCount(u""), 0);
  TaggingCounts c;
  c.forms = 2;
  c.inserted = 70000;  // beyond 16 bits
  c.rejects = 1;
  EXPECT_EQ(taggingReport(true, true, c), QStringLiteral("\r\nType of search: Automatic\r\nInput forms: Words\r\nNo. of forms: 2\r\n"
                                                         "Tags inserted: 70000"));
  EXPECT_EQ(taggingReport(false, false, c).count(QStringLiteral("\r\n")), 7);
  EXPECT_TRUE(taggingReport(false, false, c).endsWith(QStringLiteral("No. of rejects: 1\r\nManually edited: 0\r\n")));
}

TEST(TaggingTest, ListFiles) {
  QTemporaryDir dir;
  QByteArray bytes = ";comment\r\n\r\n";
  for (int i = 0; i < 600; ++i) bytes += "w" + QByteArray::number(i) + (i % 2 ? "\r" : "\r\n");
  const QString path = dir.filePath(QStringLiteral("w.lst"));
  ASSERT_TRUE(writeWholeFile(path, bytes));
  bool found = false;
  const QStringList words = readTaggingList(path, true, &found);
  EXPECT_TRUE(found);
  ASSERT_EQ(words.size(), 512);
  EXPECT_EQ(words.front(), QStringLiteral("w0"));
  EXPECT_EQ(words.back(), QStringLiteral("w511"));
  const QStringList tags = readTaggingList(path, false, &found);
  EXPECT_EQ(tags.front(), QString());  // the tag list keeps empty lines
  EXPECT_EQ(tags.size(), 512);
  readTaggingList(dir.filePath(QStringLiteral("none.lst")), true, &found);
  EXPECT_FALSE(found);
}

// A list saved as UTF-16 and cut inside a character, like one with NUL
// bytes, is named as no text list, where it was passed over without a word.
TEST(TaggingTest, AWideListCutInsideACharacterIsNoList) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("cut.lst"));
  ASSERT_TRUE(writeWholeFile(path, QByteArray("\xff\xfe" "c\0a\0t\0\r", 9)));
  bool found = true, notAList = false;
  EXPECT_TRUE(readTaggingList(path, true, &found, &notAList).isEmpty());
  EXPECT_FALSE(found);
  EXPECT_TRUE(notAList);
}

}  // namespace
}  // namespace vh::workbench
