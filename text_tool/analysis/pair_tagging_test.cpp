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

// Letters beyond the Basic Multilingual Plane (Deseret, Osage, Adlam) match
// in either case as the letters of the plane do, with or without the
// questions: a form in small letters finds the word in capitals.
TEST(PairTagging, LettersBeyondThePlaneMatchInEitherCaseAskedOrNot) {
  const QString small = QString::fromUtf16(u"\U00010428\U00010429"), capital = QString::fromUtf16(u"\U00010400\U00010401");
  const QString osage = QString::fromUtf16(u"\U000104D8"), osageCapital = QString::fromUtf16(u"\U000104B0");
  const QString text = capital + QStringLiteral(" ") + small + QStringLiteral(" x") + osageCapital + QStringLiteral(" ") +
                       capital + QStringLiteral("y");
  const QList<TagPair> pairs = {TagPair{QStringLiteral("_D"), small}, TagPair{QStringLiteral("_O"), osage}};
  for (const bool wordsOnly : {true, false}) {
    PairRunOptions o;
    o.wordsOnly = wordsOnly;
    o.boundaries = QStringLiteral(" ");
    QString asked = text;
    PairRunHooks hooks;
    hooks.text = [&asked] { return asked; };
    hooks.put = [&asked](qsizetype at, qsizetype n, const QString &with) { asked.replace(at, n, with); };
    hooks.confirm = [](qsizetype, const QString &, const QString &) { return PairAnswer::Yes; };
    const PairRunResult r = runTagPairs(pairs, {0, 1}, o, hooks);
    qint64 count = 0;
    const QString unasked = tagPairsInText(text, pairs, o, &count);
    EXPECT_EQ(unasked, asked) << wordsOnly;
    EXPECT_EQ(count, r.count) << wordsOnly;
    EXPECT_EQ(count, wordsOnly ? 2 : 4) << wordsOnly;
  }
}

// The run over a text in memory against the run one place at a time (each
// place answered Yes), over lists whose forms overlap, nest in one another
// or in the words that tags made, differ in case only, repeat, or hold a
// boundary; with tags holding boundaries, empty tags and normal forms, and
// a length bound the run reaches half-way.
TEST(PairTagging, TheRunInMemoryGivesThePlaceByPlaceRunsTextCountAndStop) {
  struct Case {
    const char *text, *list;
    bool normalise, wordsOnly, heedCase;
    qsizetype maxLength;
  } cases[] = {
      // A tag makes a word a later form is; an earlier form never meets it.
      {"cat cats Cat. CAT,scat", "_N\r\ncat\r\n_S\r\ncat_n;cats\r\n_A\r\nat\r\n_T\r\ncat_N_S\r\n", false, true, false, 1 << 20},
      {"cat cats Cat. CAT,scat", "_N\r\ncat\r\n_S\r\ncat_n;cats\r\n", false, true, true, 1 << 20},
      // The same form twice, and an empty tag.
      {"dog Dog dogs", "_1\r\ndog\r\n\r\ndog_1\r\n_2\r\ndog_1;DOG\r\n", false, true, false, 1 << 20},
      // Case folding beyond lower case: sharp s, final sigma, Kelvin sign.
      {"Stra\xC3\x9F" "e STRASSE \xCE\xA3\xCE\xBF\xCF\x82 \xE2\x84\xAA k",
       "_G\r\nstra\xC3\x9F" "e;\xCF\x83\xCE\xBF\xCF\x83\r\n_K\r\nk\r\n", false, true, false, 1 << 20},
      // Normal forms that later forms find again, one of them empty.
      {"colour Color colours hue", "color\r\ncolour\r\ntint\r\ncolor;hue\r\n\r\ncolours\r\n", true, true, false, 1 << 20},
      {"a b a,b", "b\r\na\r\nc\r\nb\r\n\r\nc\r\n", true, true, true, 1 << 20},
      // A form holding a boundary, a tag holding one: the run by forms.
      {"new york new", "_C\r\nnew york\r\n_W\r\nnew\r\n", false, true, false, 1 << 20},
      {"cat cat", "_N x\r\ncat\r\n_X\r\nx\r\n", false, true, false, 1 << 20},
      // Not words only: forms inside words and tags.
      {"tomato tom", "_P\r\ntom;om\r\n_Q\r\no_p\r\n", false, false, false, 1 << 20},
      // The length bound: the first forms fit, a later one would pass it.
      {"a a a a a", "_xx\r\na\r\n_yy\r\na_xx\r\n_zzzzzzzz\r\na_xx_yy\r\n", false, true, false, 40},
      {"a a a a a", "_xx\r\na\r\n_yy\r\na_xx\r\n", false, true, false, 40},
  };
  for (const Case &c : cases) {
    PairRunOptions o;
    o.normalise = c.normalise;
    o.wordsOnly = c.wordsOnly;
    o.heedCase = c.heedCase;
    o.maxLength = c.maxLength;
    o.boundaries = QStringLiteral(" ,.");
    const QList<TagPair> pairs = tagPairsFromBytes(QByteArray(c.list));
    QString one = QString::fromUtf8(c.text);
    PairRunHooks hooks;
    hooks.text = [&one] { return one; };
    hooks.put = [&one](qsizetype at, qsizetype n, const QString &with) { one.replace(at, n, with); };
    hooks.confirm = [](qsizetype, const QString &, const QString &) { return PairAnswer::Yes; };
    QList<int> rows;
    for (int i = 0; i < pairs.size(); ++i) rows << i;
    const PairRunResult r = runTagPairs(pairs, rows, o, hooks);
    qint64 count = -1;
    EXPECT_EQ(tagPairsInText(QString::fromUtf8(c.text), pairs, o, &count), one) << c.text << " / " << c.list;
    EXPECT_EQ(count, r.count) << c.text << " / " << c.list;
  }
}

// A long text and many forms: every word compared with every form, the
// tags in list order behind each word, whether the run puts in a form's
// places at once or one at a time, and on a subset of the rows in an order
// of their own (one of them twice).
TEST(PairTagging, ManyFormsOverALongTextTagAsPlaceByPlace) {
  QStringList words;
  for (int i = 0; i < 400; ++i) words << QStringLiteral("w%1").arg(i * 7 % 113) + (i % 3 ? "" : "x");
  QString text;
  for (int i = 0; i < 6000; ++i) text += words[i * 31 % words.size()] + (i % 9 ? QStringLiteral(" ") : QStringLiteral(". "));
  text = text.toUpper().left(9000) + text.mid(9000);
  QByteArray list;
  for (int i = 0; i < 150; ++i)
    list += "_t" + QByteArray::number(i % 40) + "\r\n" + "w" + QByteArray::number(i) + ";w" + QByteArray::number(i % 40) +
            "x_t" + QByteArray::number(i % 40) + "\r\n";
  const QList<TagPair> pairs = tagPairsFromBytes(list);
  QList<int> all, some;
  for (int i = 0; i < pairs.size(); ++i) all << i;
  for (int i = pairs.size() - 1; i >= 0; i -= 3) some << i;
  some << 7 << 7 << -1 << 9999;
  for (const bool normalise : {false, true}) {
    PairRunOptions o;
    o.wordsOnly = true;
    o.normalise = normalise;
    o.boundaries = QStringLiteral(" .");
    for (const QList<int> &rows : {all, some}) {
      const auto run = [&](bool atOnce, QString &live) {
        PairRunHooks hooks;
        hooks.text = [&live] { return live; };
        hooks.put = [&live](qsizetype at, qsizetype n, const QString &with) { live.replace(at, n, with); };
        if (atOnce)
          hooks.putMany = [&live](const QList<std::pair<qsizetype, qsizetype>> &ranges, const QString &with) {
            for (qsizetype i = ranges.size() - 1; i >= 0; --i) live.replace(ranges[i].first, ranges[i].second, with);
          };
        else
          hooks.confirm = [](qsizetype, const QString &, const QString &) { return PairAnswer::Yes; };
        return runTagPairs(pairs, rows, o, hooks).count;
      };
      QString one = text, many = text;
      const qint64 want = run(false, one);
      EXPECT_EQ(run(true, many), want) << normalise << rows.size();
      EXPECT_EQ(many, one) << normalise << rows.size();
      EXPECT_GT(want, 1000) << normalise << rows.size();
      if (rows == all) {
        qint64 count = 0;
        EXPECT_EQ(tagPairsInText(text, pairs, o, &count), one) << normalise;
        EXPECT_EQ(count, want) << normalise;
      }
    }
  }
}

}  // namespace
}  // namespace vh::workbench
