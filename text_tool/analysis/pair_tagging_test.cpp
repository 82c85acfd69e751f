#include "text_tool/analysis/pair_tagging.h"

#include <gtest/gtest.h>

namespace vh::workbench {
namespace {

TEST(PairTagging, PairsSkipCommentsAndEmptyLinesAndKeepAnOddLastTag) {
  const QList<TagPair> pairs =
      tagPairsFromBytes(QByteArray("; tags\r\n_NN\r\ncat;dog\r\n\r\n_VB\r\nrun\r\n_X\r\n"));
  ASSERT_EQ(pairs.size(), 3);
  EXPECT_EQ(pairs[0].tag, QStringLiteral("_NN"));
  EXPECT_EQ(pairs[0].forms, QStringLiteral("cat;dog"));
  EXPECT_EQ(pairs[1].forms, QStringLiteral("run"));
  EXPECT_EQ(pairs[2].tag, QStringLiteral("_X"));
  EXPECT_TRUE(pairs[2].forms.isEmpty());
  EXPECT_TRUE(tagPairsFromBytes(QByteArray()).isEmpty());
}

TEST(PairTagging, FormsOfASet) {
  struct Case {
    const char *set;
    bool bothEnds;
    QStringList forms;
  } cases[] = {
      {"a; b ;c", false, {"a", "b ", "c"}},
      {"a; b ;c", true, {"a", "b", "c"}},
      {"a;b;", false, {"a", "b;"}},
      {"a;;b", false, {"a", "b"}},
      {";", false, {}},
      {"", false, {}},
      {"  ;  ", true, {}},
  };
  for (const Case &c : cases) EXPECT_EQ(splitTagForms(QString::fromUtf8(c.set), c.bothEnds), c.forms) << c.set;
}

struct TaggedText {
  QString text;
  qint64 count = 0;
};

TaggedText tagged(const QString &text, const QString &list, PairRunOptions options = {}) {
  TaggedText r;
  r.text = tagPairsInText(text, tagPairsFromBytes(list.toUtf8()), options, &r.count);
  return r;
}

TEST(PairTagging, TagsGoBehindEveryOccurrenceIgnoringCaseAtTheFirstCharacterToo) {
  const TaggedText r = tagged(QStringLiteral("Cat and cat. CAT"), QStringLiteral("_NN\r\ncat\r\n"));
  EXPECT_EQ(r.text, QStringLiteral("Cat_NN and cat_NN. CAT_NN"));
  EXPECT_EQ(r.count, 3);
}

TEST(PairTagging, WordsOnlyNeedsBoundariesOnBothSides) {
  PairRunOptions o;
  o.wordsOnly = true;
  o.boundaries = QStringLiteral(".,\t\n\f\r ");
  const TaggedText r = tagged(QStringLiteral("cat cats scat cat"), QStringLiteral("_NN\r\ncat\r\n"), o);
  EXPECT_EQ(r.text, QStringLiteral("cat_NN cats scat cat_NN"));
}

TEST(PairTagging, ATagHoldingItsFormIsNotTaggedAgain) {
  const TaggedText r = tagged(QStringLiteral("a b a"), QStringLiteral("_a\r\na\r\n"));
  EXPECT_EQ(r.text, QStringLiteral("a_a b a_a"));
  EXPECT_EQ(r.count, 2);
}

TEST(PairTagging, NormalisingReplacesAndGoesOnRightBehindTheNormalForm) {
  PairRunOptions o;
  o.normalise = true;
  o.trimBothEnds = true;
  // A shorter normal form: the variant right behind it is found as well.
  TaggedText r = tagged(QStringLiteral("colourcolour"), QStringLiteral("c\r\n colour \r\n"), o);
  EXPECT_EQ(r.text, QStringLiteral("cc"));
  EXPECT_EQ(r.count, 2);
  // A longer normal form holding its variant is not normalised again.
  r = tagged(QStringLiteral("color color"), QStringLiteral("colorful\r\ncolor\r\n"), o);
  EXPECT_EQ(r.text, QStringLiteral("colorful colorful"));
  // The normal form is written as listed, whatever the variant's case.
  r = tagged(QStringLiteral("Colour COLOUR"), QStringLiteral("color\r\ncolour\r\n"), o);
  EXPECT_EQ(r.text, QStringLiteral("color color"));
  o.heedCase = true;
  r = tagged(QStringLiteral("Colour colour"), QStringLiteral("color\r\ncolour\r\n"), o);
  EXPECT_EQ(r.text, QStringLiteral("Colour color"));
  // An empty normal form deletes the variant and ends.
  r = tagged(QStringLiteral("xxaxx"), QStringLiteral("\r\n"), o);
  EXPECT_EQ(r.count, 0);
}

TEST(PairTagging, AListThatWouldGrowTheTextWithoutEndStops) {
  // Each "a" gets ten more, and the next form finds them all again.
  const QList<TagPair> pairs = tagPairsFromBytes("aaaaaaaaaa\r\na\r\naaaaaaaaaa\r\na\r\naaaaaaaaaa\r\na\r\n");
  PairRunOptions o;
  o.maxLength = 1000;
  qint64 count = 0;
  const QString out = tagPairsInText(QStringLiteral("aaa"), pairs, o, &count);
  EXPECT_EQ(out.size(), 33 + 33 * 10);
  EXPECT_EQ(count, 3 + 33);
  QString text = QStringLiteral("aaa");
  PairRunHooks hooks;
  hooks.text = [&] { return text; };
  hooks.put = [&](qsizetype at, qsizetype n, const QString &with) { text.replace(at, n, with); };
  hooks.putMany = [&](const QList<std::pair<qsizetype, qsizetype>> &ranges, const QString &with) {
    for (qsizetype i = ranges.size() - 1; i >= 0; --i) text.replace(ranges[i].first, ranges[i].second, with);
  };
  const PairRunResult r = runTagPairs(pairs, {0, 1, 2}, o, hooks);
  EXPECT_TRUE(r.tooLong);
  EXPECT_EQ(text, out);
}

TEST(PairTagging, AnswersNoCancelAndStopsSteerTheRun) {
  QString text = QStringLiteral("cat cat cat");
  const QList<TagPair> pairs = tagPairsFromBytes("_N\r\ncat\r\n_V\r\ncat\r\n");
  PairRunHooks hooks;
  hooks.text = [&] { return text; };
  hooks.put = [&](qsizetype at, qsizetype n, const QString &with) { text.replace(at, n, with); };
  int asked = 0;
  QList<qsizetype> places;
  hooks.confirm = [&](qsizetype at, const QString &found, const QString &) {
    places << at;
    EXPECT_EQ(found, QStringLiteral("cat"));
    return ++asked == 1 ? PairAnswer::No : asked == 2 ? PairAnswer::Yes : PairAnswer::Cancel;
  };
  PairRunResult r = runTagPairs(pairs, {0, 1}, {}, hooks);
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(r.count, 1);
  EXPECT_EQ(text, QStringLiteral("cat cat_N cat"));
  EXPECT_EQ(places, (QList<qsizetype>{0, 4, 10}));
  // Only the rows asked for run.
  text = QStringLiteral("cat");
  hooks.confirm = {};
  r = runTagPairs(pairs, {1}, {}, hooks);
  EXPECT_EQ(text, QStringLiteral("cat_V"));
  hooks.stopRequested = [] { return true; };
  r = runTagPairs(pairs, {0}, {}, hooks);
  EXPECT_TRUE(r.interrupted);
  EXPECT_EQ(r.count, 0);
}

TEST(PairTagging, OnePassAFormGivesWhatThePlaceByPlaceRunGives) {
  struct Case {
    const char *text, *list;
    bool normalise, wordsOnly;
  } cases[] = {
      {"aaaa", "_a\r\naa\r\n", false, true},
      {"a a,a", "b\r\na\r\n", true, true},
      {"abab ab", "\r\nab\r\n", true, true},
      {"x ab ab", ".\r\nab;b\r\n", true, true},
      {"Tom tom TOM", "_P\r\ntom;om\r\n", false, false},
      {"aa aa", "a\r\naa\r\n", true, true},
  };
  for (const Case &c : cases) {
    PairRunOptions o;
    o.normalise = c.normalise;
    o.wordsOnly = c.wordsOnly;
    o.boundaries = QStringLiteral(" ,");
    const QList<TagPair> pairs = tagPairsFromBytes(QByteArray(c.list));
    QString one = QString::fromUtf8(c.text);
    PairRunHooks hooks;
    hooks.text = [&one] { return one; };
    hooks.put = [&one](qsizetype at, qsizetype n, const QString &with) { one.replace(at, n, with); };
    hooks.confirm = [](qsizetype, const QString &, const QString &) { return PairAnswer::Yes; };
    QList<int> rows;
    for (int i = 0; i < pairs.size(); ++i) rows << i;
    const PairRunResult r = runTagPairs(pairs, rows, o, hooks);
    qint64 count = 0;
    EXPECT_EQ(tagPairsInText(QString::fromUtf8(c.text), pairs, o, &count), one) << c.text;
    EXPECT_EQ(count, r.count) << c.text;
  }
}

}  // namespace
}  // namespace vh::workbench
