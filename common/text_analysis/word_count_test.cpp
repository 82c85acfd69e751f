#include "common/text_analysis/word_count.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vh {
namespace {

QStringList rowsOf(const WordListResult &r) {
  QStringList out;
  for (const WordListRow &row : r.rows) out << row.word + QLatin1Char('=') + QString::number(row.frequency);
  return out;
}

struct WordCase {
  const char *name;
  QString text;
  WordListOptions options;
  QStringList rows;
  qint64 tokens;
};

WordListOptions withPunctuation(const QString &p, bool keep = false) {
  WordListOptions o;
  o.punctuation = p;
  o.keepPunctuation = keep;
  return o;
}

WordListOptions withComment(const QString &mark) {
  WordListOptions o;
  o.commentMark = mark;
  return o;
}

WordListOptions heeding() {
  WordListOptions o;
  o.heedCase = true;
  return o;
}

TEST(WordList, Table) {
  WordListOptions input;
  input.useInputWordList = true;
  input.inputWords = {QStringLiteral("cat")};
  WordListOptions emptyInput;
  emptyInput.useInputWordList = true;
  WordListOptions stop;
  stop.useStopWordList = true;
  stop.heedCase = true;
  stop.stopWords = {QStringLiteral("THE")};
  WordListOptions inputHeed = input;
  inputHeed.heedCase = true;
  const QList<WordCase> cases = {
      {"empty", QString(), {}, {}, 0},
      {"blanks only", QStringLiteral("  \r\n\t \f"), {}, {}, 0},
      {"last word without line end", QStringLiteral("one two one"), {}, {"one=2", "two=1"}, 3},
      {"punctuation joins", QStringLiteral("a,b end."), withPunctuation(QStringLiteral(",.")), {"ab=1", "end=1"}, 2},
      {"punctuation kept", QStringLiteral("a,b"), withPunctuation(QStringLiteral(","), true), {"a,b=1"}, 1},
      {"comment to line end", QStringLiteral("alpha ;beta gamma\r\ndelta"), withComment(QStringLiteral(";")),
       {"alpha=1", "delta=1"}, 2},
      {"comment ends the text", QStringLiteral("alpha ;beta"), withComment(QStringLiteral(";")), {"alpha=1"}, 1},
      {"word before a comment", QStringLiteral("alpha;beta"), withComment(QStringLiteral(";")), {"alpha=1"}, 1},
      {"two-character mark is no comment", QStringLiteral("a //b"), withComment(QStringLiteral("//")),
       {"//b=1", "a=1"}, 2},
      {"case blind, first form", QStringLiteral("The the THE"), {}, {"The=3"}, 3},
      {"heed case keeps identical tokens together", QStringLiteral("the The the The"), heeding(),
       {"The=2", "the=2"}, 4},
      {"input list follows case off", QStringLiteral("Cat cat dog"), input, {"Cat=2"}, 2},
      {"input list follows case on", QStringLiteral("Cat cat dog"), inputHeed, {"cat=1"}, 1},
      {"empty input list keeps nothing", QStringLiteral("a b"), emptyInput, {}, 0},
      {"stop list ignores case always", QStringLiteral("the cat The"), stop, {"cat=1"}, 1},
      {"outside Windows-1252 stay apart", QStringLiteral("ж и ж λ"), {}, {"λ=1", "ж=2", "и=1"}, 4},
      {"NULs are letters", QString::fromUtf16(u"a\0b a\0b", 7), {}, {QString::fromUtf16(u"a\0b=2", 5)}, 2},
  };
  for (const WordCase &c : cases) {
    const WordListResult r = buildWordList(c.text, c.options);
    EXPECT_EQ(rowsOf(r), c.rows) << c.name;
    EXPECT_EQ(r.tokens, c.tokens) << c.name;
    EXPECT_EQ(r.types, c.rows.size()) << c.name;
  }
}

// Words are folded one by one as they are cut (ASCII ones without Unicode
// folding), counted in the word list's own table and put in order by their
// folded forms: the rows must be those of folding the text and comparing
// without regard to case.
TEST(WordList, FoldingAndOrderTable) {
  WordListOptions heedPunctuation = withPunctuation(QStringLiteral(",."));
  heedPunctuation.heedCase = true;
  WordListOptions stopBeyondAscii;
  stopBeyondAscii.useStopWordList = true;
  stopBeyondAscii.stopWords = {QStringLiteral("Stra\u00dfe")};
  WordListOptions inputCapitals;
  inputCapitals.useInputWordList = true;
  inputCapitals.inputWords = {QStringLiteral("CAT"), QStringLiteral("\u00c9lan")};
  const QString deseretCapital = QStringLiteral("\U00010400"), deseretSmall = QStringLiteral("\U00010428");
  const QList<WordCase> cases = {
      {"capitals anywhere, first form shown", QStringLiteral("apple APPLE aPPle"), {}, {"apple=3"}, 3},
      {"a capital first", QStringLiteral("Apple apple"), {}, {"Apple=2"}, 2},
      {"ASCII and beyond share rows by folding",
       QStringLiteral("Stra\u00dfe STRASSE stra\u00dfe \u212aelvin kelvin"), {},
       {QStringLiteral("\u212aelvin=2"), "STRASSE=1", QStringLiteral("Stra\u00dfe=2")}, 5},
      {"beyond ASCII sorts after z", QStringLiteral("zebra \u00c9lan apple"), {},
       {"apple=1", "zebra=1", QStringLiteral("\u00c9lan=1")}, 3},
      {"punctuation lost in the middle", QStringLiteral("do,g Dog dog."), withPunctuation(QStringLiteral(",.")),
       {"dog=3"}, 3},
      {"punctuation lost, case heeded", QStringLiteral("do,g Dog dog."), heedPunctuation, {"Dog=1", "dog=2"}, 3},
      {"punctuation before a capital word", QStringLiteral(",Dog dog"), withPunctuation(QStringLiteral(",")),
       {"Dog=2"}, 2},
      {"a capital word at the very end", QStringLiteral("b a B"), {}, {"a=1", "b=2"}, 3},
      {"a word beyond ASCII at the very end", QStringLiteral("\u00e9 \u00c9"), {}, {QStringLiteral("\u00e9=2")}, 2},
      {"case variants, small first", QStringLiteral("word Word"), {}, {"word=2"}, 2},
      {"case variants, capital first", QStringLiteral("Word word"), {}, {"Word=2"}, 2},
      {"case heeded, small first", QStringLiteral("word Word word"), heeding(), {"Word=1", "word=2"}, 3},
      {"case heeded, capital first", QStringLiteral("Word word Word"), heeding(), {"Word=2", "word=1"}, 3},
      {"case heeded, order blind to case", QStringLiteral("Zoo apple Apple"), heeding(),
       {"Apple=1", "apple=1", "Zoo=1"}, 3},
      {"case heeded beyond ASCII", QStringLiteral("\u00e9lan \u00c9lan ELAN"), heeding(),
       {"ELAN=1", QStringLiteral("\u00c9lan=1"), QStringLiteral("\u00e9lan=1")}, 3},
      {"shorter words first", QStringLiteral("abc A ab"), {}, {"A=1", "ab=1", "abc=1"}, 3},
      {"a NUL after a word's end", QString::fromUtf16(u"a\0 A", 4), {},
       {"A=1", QString::fromUtf16(u"a\0=1", 4)}, 2},
      {"words alike in their first letters", QStringLiteral("interval Inter intern inter\0x internal"), {},
       {"Inter=1", QString::fromUtf16(u"inter\0x=1", 9), "intern=1", "internal=1", "interval=1"}, 5},
      {"alike in their first letters, case heeded", QStringLiteral("INTERN intern Intern"), heeding(),
       {"INTERN=1", "Intern=1", "intern=1"}, 3},
      {"letters beyond the first plane fold", deseretCapital + QLatin1Char(' ') + deseretSmall, {},
       {deseretCapital + QStringLiteral("=2")}, 2},
      {"letters beyond the first plane, case heeded", deseretSmall + QLatin1Char(' ') + deseretCapital, heeding(),
       {deseretCapital + QStringLiteral("=1"), deseretSmall + QStringLiteral("=1")}, 2},
      {"a surrogate sorts by its code units", QStringLiteral("\ufb01 ") + deseretSmall + QStringLiteral(" z"), {},
       {"z=1", deseretSmall + QStringLiteral("=1"), QStringLiteral("\ufb01=1")}, 3},
      {"stop word beyond ASCII", QStringLiteral("STRASSE stra\u00dfe Der STRA\u00dfE"), stopBeyondAscii,
       {"Der=1", "STRASSE=1"}, 2},
      {"input words with capitals", QStringLiteral("cat Cat \u00e9lan dog"), inputCapitals,
       {"cat=2", QStringLiteral("\u00e9lan=1")}, 3},
  };
  for (const WordCase &c : cases) {
    const WordListResult r = buildWordList(c.text, c.options);
    EXPECT_EQ(rowsOf(r), c.rows) << c.name;
    EXPECT_EQ(r.tokens, c.tokens) << c.name;
    EXPECT_EQ(r.types, c.rows.size()) << c.name;
  }
}

TEST(WordCounter, ShownFormTable) {
  struct Case {
    const char *name;
    bool heedCase;
    bool showFirstSorted;
    QStringList words;
    QStringList rows;
  };
  const QList<Case> cases = {
      {"first form met", false, false, {"ab", "AB", "Ab"}, {"ab=3"}},
      {"form that sorts first", false, true, {"ab", "Ab", "ab", "AB"}, {"AB=4"}},
      {"form that sorts first, met first", false, true, {"AB", "ab"}, {"AB=2"}},
      {"form that sorts first beyond ASCII", false, true, {"\u00e9lan", "\u00c9lan"}, {"\u00c9lan=2"}},
      {"case heeded: every form a row", true, true, {"ab", "AB", "ab"}, {"AB=1", "ab=2"}},
  };
  for (const Case &c : cases) {
    WordCounter counter(c.heedCase, c.showFirstSorted);
    for (const QString &w : c.words) counter.add(w);
    WordListResult r;
    r.rows = counter.sortedRows(100);
    EXPECT_EQ(rowsOf(r), c.rows) << c.name;
    EXPECT_EQ(counter.tokens(), c.words.size()) << c.name;
  }
}

TEST(WordCounter, LimitKeepsTheFirstRowsInOrder) {
  WordCounter counter(false);
  for (const char *w : {"d", "B", "c", "a", "b"}) counter.add(QString::fromLatin1(w));
  const QList<std::pair<qsizetype, QStringList>> cases = {
      {-1, {}}, {0, {}}, {1, {"a=1"}}, {3, {"a=1", "B=2", "c=1"}}, {4, {"a=1", "B=2", "c=1", "d=1"}}};
  for (const auto &[limit, expected] : cases) {
    bool reached = false;
    WordListResult r;
    r.rows = counter.sortedRows(limit, &reached);
    EXPECT_EQ(rowsOf(r), expected) << limit;
    EXPECT_EQ(reached, limit < 4) << limit;
  }
  EXPECT_EQ(counter.types(), 4);
}

TEST(WordList, CountsPaddedToFourDigits) {
  EXPECT_EQ(paddedCount(1), QStringLiteral("0001"));
  EXPECT_EQ(paddedCount(12), QStringLiteral("0012"));
  EXPECT_EQ(paddedCount(10000), QStringLiteral("10000"));
  const WordListResult r = buildWordList(QStringLiteral("x ").repeated(10000), {});
  ASSERT_EQ(r.rows.size(), 1);
  EXPECT_EQ(r.rows[0].frequency, 10000);
}

TEST(WordList, RowLimit) {
  QString text;
  for (int i = 0; i <= kWordListRowLimit; ++i) text += QStringLiteral("w%1 ").arg(i);
  const WordListResult r = buildWordList(text, {});
  EXPECT_TRUE(r.limitReached);
  EXPECT_EQ(r.rows.size(), kWordListRowLimit);
  EXPECT_EQ(r.tokens, kWordListRowLimit + 1);
}

TEST(WordList, RowLimitTable) {
  // The rows kept are the first in order: of w0 to w64000, w9999 sorts last.
  struct Case {
    int words;
    bool reached;
    const char *last;
  };
  for (const Case &c : {Case{kWordListRowLimit - 1, false, "w9999"}, Case{kWordListRowLimit, false, "w9999"},
                        Case{kWordListRowLimit + 1, true, "w9998"}}) {
    QString text;
    // Every other word in capitals: the case-blind order and rows hold.
    for (int i = 0; i < c.words; ++i) text += (i % 2 ? QStringLiteral("W%1 ") : QStringLiteral("w%1 ")).arg(i);
    const WordListResult r = buildWordList(text, {});
    EXPECT_EQ(r.limitReached, c.reached) << c.words;
    ASSERT_EQ(r.rows.size(), std::min(c.words, kWordListRowLimit)) << c.words;
    EXPECT_EQ(r.rows.front().word, QStringLiteral("w0")) << c.words;
    EXPECT_EQ(r.rows.back().word.toLower(), QString::fromLatin1(c.last)) << c.words;
    EXPECT_EQ(r.tokens, c.words);
  }
}

TEST(WordList, StopKeepsWhatWasFound) {
  const QString text = QStringLiteral("word ").repeated(2'000'000);
  int asked = 0;
  WordListOptions o;
  o.yieldMs = 0;
  qsizetype position = -1;
  o.position = &position;
  const WordListResult r = buildWordList(text, o, [&] {
    ++asked;
    return false;
  });
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(r.rows.size(), 1);
  EXPECT_LT(r.tokens, 2'000'000);
  // The place shown is where the scan stopped, and every whole word before
  // it was counted.
  EXPECT_GT(position, 0);
  EXPECT_LT(position, text.size());
  EXPECT_EQ(r.tokens, position / 5);
}

TEST(WordList, LoneSurrogateWordsTakeTheirKeyFromTheFoldedText) {
  // Folding a text turns a lone surrogate into U+FFFD once folding has
  // begun, where folding the word alone may leave it: a word with one is
  // counted under the key its place in the folded text gives it.
  const auto units = [](std::u16string_view s) { return QString::fromUtf16(s.data(), qsizetype(s.size())); };
  const QString capitalLone = units(u"\u00c9\xdc00"), smallLone = units(u"\u00e9\xdc00");
  const QString before = units(u"\xd800x");
  const QList<WordCase> cases = {
      {"case variants with a lone surrogate share a row", capitalLone + QLatin1Char(' ') + smallLone, {},
       {capitalLone + QStringLiteral("=2")}, 2},
      {"one that lost punctuation too", units(u"\u00c9,\xdc00 \u00e9\xdc00"), withPunctuation(QStringLiteral(",")),
       {capitalLone + QStringLiteral("=2")}, 2},
      {"case heeded: two rows", capitalLone + QLatin1Char(' ') + smallLone, heeding(),
       {capitalLone + QStringLiteral("=1"), smallLone + QStringLiteral("=1")}, 2},
      {"before and after folding begins: two rows", before + QStringLiteral(" A ") + before, {},
       {"A=1", before + QStringLiteral("=1"), before + QStringLiteral("=1")}, 3},
  };
  for (const WordCase &c : cases) {
    const WordListResult r = buildWordList(c.text, c.options);
    EXPECT_EQ(rowsOf(r), c.rows) << c.name;
    EXPECT_EQ(r.tokens, c.tokens) << c.name;
  }
}

TEST(WordList, KeepGoingSeesThePlaceReached) {
  // keepGoing is asked after every 4096 characters read outside comments
  // (the time budget spent at once here), and sees the place just read.
  struct Case {
    const char *name;
    QString text;
    QList<qsizetype> places;
  };
  const QString words = QStringLiteral("word ").repeated(2000);
  const QList<Case> cases = {
      {"words only", words, {4096, 8192}},
      {"a comment line first", QStringLiteral(";") + QString(99, QLatin1Char('x')) + QLatin1Char('\n') + words,
       {4197, 8293}},
  };
  for (const Case &c : cases) {
    WordListOptions o;
    o.commentMark = QStringLiteral(";");
    o.yieldMs = 0;
    qsizetype position = -1;
    o.position = &position;
    QList<qsizetype> seen;
    const WordListResult r = buildWordList(c.text, o, [&] {
      seen << position;
      return true;
    });
    EXPECT_EQ(seen, c.places) << c.name;
    EXPECT_FALSE(r.stopped) << c.name;
    EXPECT_EQ(position, c.text.size()) << c.name;
    EXPECT_EQ(r.tokens, 2000) << c.name;
  }
}

TEST(WordList, PositionEndsAtTheTextsEnd) {
  for (const QString &text : {QStringLiteral("one two"), QStringLiteral("one ;comment to the end")}) {
    WordListOptions o;
    o.commentMark = QStringLiteral(";");
    qsizetype position = -1;
    o.position = &position;
    buildWordList(text, o);
    EXPECT_EQ(position, text.size()) << text.toStdString();
  }
}

QStringList clusterRows(const QList<ClusterRow> &rows) {
  QStringList out;
  for (const ClusterRow &r : rows) out << r.text + QLatin1Char('=') + QString::number(r.count);
  return out;
}

TEST(Clusters, Table) {
  struct Case {
    const char *name;
    int length;
    QString text;
    QStringList rows;
  };
  const QList<Case> cases = {
      {"two words", 2, QStringLiteral("the cat sat"), {"cat sat=1", "the cat=1"}},
      {"too few words", 3, QStringLiteral("the cat"), {}},
      {"empty", 1, QString(), {}},
      {"case blind, last form", 2, QStringLiteral("The Cat the cat"), {"Cat the=1", "the cat=2"}},
      {"blanks and line ends collapse", 2, QStringLiteral("a   b\r\na\tb"), {"a b=2", "b a=1"}},
      {"words outside Windows-1252", 1, QStringLiteral("ж и ж"), {"ж=2", "и=1"}},
      // A cluster text sorts by its characters, the blank between words
      // included: a word that begins another comes first unless the longer
      // word goes on with a character below the blank.
      {"a word that begins another", 2, QStringLiteral("ab c a b a\u0001 d x a x a\u0001"),
       {QStringLiteral("a\u0001 d=1"), "a b=1", "a x=1", "ab c=1", QStringLiteral("b a\u0001=1"), "c a=1", "d x=1",
        "x a=1", QStringLiteral("x a\u0001=1")}},
      {"eight words", 8, QStringLiteral("1 2 3 4 5 6 7 8 9"), {"1 2 3 4 5 6 7 8=1", "2 3 4 5 6 7 8 9=1"}},
  };
  for (const Case &c : cases) {
    ClusterCount count(c.length);
    EXPECT_TRUE(count.addText(c.text));
    EXPECT_EQ(clusterRows(count.byCluster()), c.rows) << c.name;
  }
}

TEST(Clusters, FrequencyOrderIsNumeric) {
  ClusterCount count(1);
  count.addText(QStringLiteral("a ").repeated(10000) + QStringLiteral("b ").repeated(2000) + QStringLiteral("c d"));
  EXPECT_EQ(clusterRows(count.byFrequency()),
            QStringList({"a=10000", "b=2000", "d=1", "c=1"}));
  EXPECT_EQ(count.words(), 12002);
  EXPECT_EQ(count.examined(), 12002);
}

TEST(Clusters, SeveralTextsCountTogetherButNotAcross) {
  ClusterCount count(2);
  count.addText(QStringLiteral("red fox"));
  count.addText(QStringLiteral("Red Fox jumps"));
  EXPECT_EQ(clusterRows(count.byCluster()), QStringList({"Fox jumps=1", "Red Fox=2"}));
}

TEST(Punctuation, OnlyTheMarkedCharactersChange) {
  QString text = QStringLiteral("cat, sat well-known «ж»");
  EXPECT_EQ(replacePunctuation(text, QStringLiteral(","), QStringLiteral("-")), 2);
  EXPECT_EQ(text, QStringLiteral("cat  sat well_known «ж»"));
  ClusterCount count(1);
  count.addText(text);
  EXPECT_EQ(clusterRows(count.byCluster()), QStringList({"cat=1", "sat=1", "well_known=1", "«ж»=1"}));
}

TEST(Punctuation, HeadingMarkersAndTheirLevelDigit) {
  QString text = QStringLiteral("\u00a71Intro\r\n#x #0 a.b\r\n");
  EXPECT_EQ(replacePunctuation(text, QStringLiteral(".\r\n"), QString()), 4);
  EXPECT_EQ(text, QStringLiteral("  Intro\r\n x  0 a b\r\n"));
}

}  // namespace
}  // namespace vh
