#include "common/core/text_statistics.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

struct Scan {
  QStringList words;
  QList<qint64> sentences;
};

Scan scan(const QString &text, const WordScanOptions &o) {
  Scan out;
  WordScanSink sink;
  sink.word = [&](QStringView w) { out.words << w.toString(); };
  sink.sentence = [&](qint64 n) { out.sentences << n; };
  WordScan(text, o, sink);
  return out;
}

class TextStatisticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = PunctuationTable();
    PunctuationTable().fill(false);
    MarkPunctuation(QStringLiteral("'\",.;:"));
  }
  void TearDown() override { PunctuationTable() = saved_; }
  std::array<bool, 256> saved_{};
};

TEST_F(TextStatisticsTest, WordsAreCutAtSeparatorsAndLosePunctuation) {
  struct Case {
    const char *text, *endOfLine, *comment;
    QStringList words;
  } cases[] = {
      {"alpha gamma", "", "", {"alpha", "gamma"}},
      {"  tab\there\r\nnext\fpage\n", "", "", {"tab", "here", "next", "page"}},
      // Punctuation is left out, the word goes on; alone it is no word.
      {"don't \"quote\" , ; ...", "", "", {"dont", "quote"}},
      {"a|b c", "|", "", {"a", "b", "c"}},
      // Two characters are no separator.
      {"a|b c", "|x", "", {"a|b", "c"}},
      // A comment runs to its line's end, which still ends the word.
      {"one tw#o three\r\nfour", "", "#", {"one", "tw", "four"}},
      {"one two #three", "", "#", {"one", "two"}},
      {"one #", "", "#", {"one"}},
      // A line end as comment character starts no comment.
      {"one\ntwo", "", "\n", {"one", "two"}},
      // Outside the code page a character is kept.
      {"\xce\xb1\xce\xb2 \xe2\x80\x94", "", "", {"\xce\xb1\xce\xb2", "\xe2\x80\x94"}},
  };
  for (const Case &c : cases) {
    WordScanOptions o;
    o.endOfLine = QString::fromUtf8(c.endOfLine);
    o.commentChar = QString::fromUtf8(c.comment);
    EXPECT_EQ(scan(QString::fromUtf8(c.text), o).words, c.words) << c.text;
  }
}

TEST_F(TextStatisticsTest, ALongCommentStillYieldsSoAStopIsSeenInIt) {
  WordScanOptions o;
  o.commentChar = QStringLiteral("#");
  o.yieldEvery = 100;
  const QString text = QStringLiteral("first #") + QString(1000, QLatin1Char('x')) + QStringLiteral("\nlast");
  QList<qint64> yields;
  WordScanSink sink;
  QStringList words;
  sink.word = [&](QStringView w) { words << w.toString(); };
  sink.yield = [&](qint64 at) {
    yields << at;
    return at >= 500;  // stop half way through the comment
  };
  EXPECT_FALSE(WordScan(text, o, sink));
  EXPECT_EQ(yields, QList<qint64>({100, 200, 300, 400, 500}));
  EXPECT_EQ(words, QStringList({"first"}));
}

TEST_F(TextStatisticsTest, ASentenceDelimiterEndsTheWordBeforeIt) {
  WordScanOptions o;
  o.sentenceDelimiters = QStringLiteral(".!?");
  const Scan s = scan(QStringLiteral("One two. Three four five!? Six"), o);
  EXPECT_EQ(s.words, QStringList({"One", "two", "Three", "four", "five", "Six"}));
  // The full stop closes "two"'s sentence; two marks end one sentence;
  // words after the last one form none.
  EXPECT_EQ(s.sentences, QList<qint64>({2, 3}));
  EXPECT_EQ(scan(QStringLiteral("... !"), o).sentences, QList<qint64>());
}

TEST_F(TextStatisticsTest, ADelimiterInsideAWordEndsNeitherTheWordNorTheSentence) {
  struct Case {
    const char *text;
    QStringList words;
    QList<qint64> sentences;
  } cases[] = {
      {"Pi is 3.14. Next", {"Pi", "is", "314", "Next"}, {3}},
      {"See e.g. this!", {"See", "eg", "this"}, {2, 1}},
      {"Visit www.example.org!Now", {"Visit", "wwwexampleorg!Now"}, {}},
      {"Ende.\xc3\x9c" "ber", {"Ende\xc3\x9c" "ber"}, {}},
      // Before a letter beyond the Basic Multilingual Plane too.
      {"a.\xf0\x9d\x94\x98 b.", {"a\xf0\x9d\x94\x98", "b"}, {2}},
      // Before a blank, a quote or the end it ends both.
      {"One. \"Two.\" Three.", {"One", "Two", "Three"}, {1, 1, 1}},
  };
  WordScanOptions o;
  o.sentenceDelimiters = QStringLiteral(".!");
  for (const Case &c : cases) {
    const Scan s = scan(QString::fromUtf8(c.text), o);
    EXPECT_EQ(s.words, c.words) << c.text;
    EXPECT_EQ(s.sentences, c.sentences) << c.text;
  }
}

TEST_F(TextStatisticsTest, ACountReportsItsFigures) {
  TextStatistics s;
  WordScanOptions o;
  o.sentenceDelimiters = QStringLiteral(".");
  ASSERT_TRUE(CountTextStatistics(QStringLiteral("The cat sat. the DOG ran away."), o, true, s));
  EXPECT_EQ(s.words, 7);
  EXPECT_EQ(s.sortedUnique(), QStringList({"away", "cat", "dog", "ran", "sat", "the"}));
  EXPECT_EQ(s.longestWord, 4);
  EXPECT_EQ(s.shortestWord, 3);
  EXPECT_EQ(s.sentences, 2);
  EXPECT_EQ(s.longestSentence, 4);
  EXPECT_EQ(s.shortestSentence, 3);
  EXPECT_EQ(s.averageSentenceLength(), 4);  // 3.5, halves to the even neighbour
  EXPECT_EQ(s.averageWordLength(), 3);      // 22 / 7
  const QString report = StatisticsReport(s, QStringLiteral("C:\\texts\\a.rtf"), 0.5);
  const QStringList lines = report.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 21);  // 20 lines, each ended
  EXPECT_EQ(lines[0], QString());
  EXPECT_EQ(lines[1], " Total no. of words       7");
  EXPECT_EQ(lines[2], " Unique word total        6");
  EXPECT_EQ(lines[3], " Average word length      3");
  EXPECT_EQ(lines[8], " Average sentence length  4  (words)");
  EXPECT_EQ(lines[12], " No. of files examined    1");
  EXPECT_EQ(lines[14], " C:\\texts\\a.rtf");
  EXPECT_EQ(lines[16], " Total no. of characters  30");
  EXPECT_EQ(lines[18], " Time taken for count     .5 secs.");
}

TEST_F(TextStatisticsTest, NothingCountedReportsNoughts) {
  TextStatistics s;
  ASSERT_TRUE(CountTextStatistics(QStringLiteral(" ,,, ;; '' "), WordScanOptions{}, false, s));
  const QStringList lines = StatisticsReport(s, QString(), 0).split(QStringLiteral("\r\n"));
  EXPECT_EQ(lines[1], " Total no. of words       ");
  EXPECT_EQ(lines[2], " Average word length      0");
  EXPECT_EQ(lines[4], " Minimum word length      0");
  EXPECT_EQ(lines[7], " Average sentence length  0  (words)");
  EXPECT_EQ(lines[9], " Minimum sentence length  0");
}

TEST_F(TextStatisticsTest, ManyUniqueWordsAreAllCounted) {
  QString text;
  for (int i = 0; i < 70000; ++i) text += QStringLiteral("w%1 W%1 ").arg(i);
  TextStatistics s;
  ASSERT_TRUE(CountTextStatistics(text, WordScanOptions{}, true, s));
  EXPECT_EQ(s.words, 140000);
  EXPECT_EQ(s.unique.size(), 70000);
}

// The unique words are the lower-cased words as QString lowers them,
// whether a word is plain ASCII or not, met first or again, longer or
// shorter than the word before.
TEST_F(TextStatisticsTest, UniqueWordsAreTheWordsLowerCased) {
  const QString text = QStringLiteral(
      "Apple APPLE apple ZEBRA zebra@ a AB ab abc Ab "
      "\u00c9t\u00e9 \u00e9T\u00c9 \u00e9t\u00e9 \u0130stanbul \u0130STANBUL \u212a kelvin KELVIN [x] `z` Z");
  TextStatistics s;
  ASSERT_TRUE(CountTextStatistics(text, WordScanOptions{}, true, s));
  QSet<QString> expected;
  const Scan words = scan(text, WordScanOptions{});
  for (const QString &w : words.words) expected.insert(w.toLower());
  EXPECT_EQ(s.words, words.words.size());
  EXPECT_EQ(s.unique, expected);
  EXPECT_TRUE(s.unique.contains(QStringLiteral("apple")));
  EXPECT_TRUE(s.unique.contains(QStringLiteral("\u00e9t\u00e9")));
  EXPECT_FALSE(s.unique.contains(QStringLiteral("Apple")));
  EXPECT_FALSE(s.unique.contains(QStringLiteral("ab")) && s.unique.contains(QStringLiteral("Ab")));
}

TEST_F(TextStatisticsTest, TheScanYieldsBetweenRunsAndStopsWhenAsked) {
  const QString text = QString(12000, QLatin1Char('a')) + QStringLiteral(" b");
  QList<qint64> positions;
  TextStatistics s;
  EXPECT_FALSE(CountTextStatistics(text, WordScanOptions{}, false, s, [&](qint64 p) {
    positions << p;
    return p >= 10000;
  }));
  EXPECT_EQ(positions, QList<qint64>({5000, 10000}));
  EXPECT_EQ(s.words, 0);
}

TEST_F(TextStatisticsTest, MarkedPunctuationIsDroppedAtOnceAndNeverCleared) {
  EXPECT_EQ(scan(QStringLiteral("a-b"), {}).words, QStringList({"a-b"}));
  MarkPunctuation(QStringLiteral("-"));
  EXPECT_EQ(scan(QStringLiteral("a-b"), {}).words, QStringList({"ab"}));
  MarkPunctuation(QString());
  EXPECT_TRUE(PunctuationTable()['-']);
  WordScanOptions kept;
  kept.dropPunctuation = false;
  EXPECT_EQ(scan(QStringLiteral("a-b."), kept).words, QStringList({"a-b."}));
}

}  // namespace
}  // namespace vh
