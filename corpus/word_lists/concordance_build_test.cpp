#include "corpus/word_lists/concordance_build.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "corpus/search/word_delimiters.h"

namespace vh::corpus {
namespace {

// The lines of one text as the build cuts them.
ConcordanceList linesOf(const QByteArray &text, ConcordanceOptions o = {}) {
  QByteArray buffer = text;
  prepareConcordanceBuffer(buffer, o);
  std::vector<ConcordanceWord> kept;
  scanConcordanceBuffer(buffer, ConcordanceFilter(o), kept);
  ConcordanceList list;
  list.contextSize = o.contextSize;
  const int t = list.addText({1, QStringLiteral("a.txt"), QStringLiteral("A"), buffer});
  for (const ConcordanceWord &w : kept) list.addLine(t, w.position, w.length);
  return list;
}

TEST(ConcordanceScan, EveryWordGivesItsLineTheLastOneToo) {
  struct Case {
    const char *text;
    QStringList words;
  };
  const Case cases[] = {
      {"a b\r\n", {"a", "b"}},
      // No blank or line break after the last word: it is a word all the same.
      {"a b", {"a", "b"}},
      {"word", {"word"}},
      {"", {}},
      {"   \r\n\t ", {}},
      {"one,\ttwo\fthree\nfour", {"one,", "two", "three", "four"}},
  };
  for (const Case &c : cases) {
    const ConcordanceList list = linesOf(c.text);
    QStringList words;
    for (int r = 0; r < list.rowCount(); ++r) words << list.cell(r, Word);
    EXPECT_EQ(words, c.words) << c.text;
  }
}

TEST(ConcordanceScan, FlanksAndLocations) {
  const ConcordanceList list = linesOf("a b\r\n");
  ASSERT_EQ(list.rowCount(), 2);
  EXPECT_EQ(list.cell(0, LeftFlank), "");
  EXPECT_EQ(list.cell(0, RightFlank), " b ");  // begins with the blank after the word
  EXPECT_EQ(list.cell(0, Location), "0");
  EXPECT_EQ(list.cell(1, LeftFlank), "a ");
  EXPECT_EQ(list.cell(1, RightFlank), " ");  // CR LF made blanks, collapsed
  EXPECT_EQ(list.cell(1, Location), "2");
  EXPECT_EQ(list.cell(1, FileName), "a.txt");
  EXPECT_EQ(list.cell(1, NodeLabel), "A");
  ConcordanceOptions none;
  none.contextSize = 0;
  const ConcordanceList bare = linesOf("a b\r\n", none);
  EXPECT_EQ(bare.cell(0, LeftFlank), "");
  EXPECT_EQ(bare.cell(0, RightFlank), " ");
  // The context counts bytes on each side; blanks inside collapse.
  ConcordanceOptions three;
  three.contextSize = 3;
  const ConcordanceList l3 = linesOf("xx   yy zz", three);
  EXPECT_EQ(l3.cell(1, Word), "yy");
  EXPECT_EQ(l3.cell(1, LeftFlank), " ");
  EXPECT_EQ(l3.cell(1, RightFlank), " zz");
}

TEST(ConcordanceScan, FiltersByInputListStopWordsAndNumerals) {
  ConcordanceOptions input;
  input.useInputWordList = true;
  input.inputWords = {QStringLiteral("THE"), QStringLiteral("1901")};
  input.ignoreNumerals = true;  // not tested with the input list
  const ConcordanceList a = linesOf("The cat saw the 1901 theatre; the.", input);
  QStringList words;
  for (int r = 0; r < a.rowCount(); ++r) words << a.cell(r, Word);
  EXPECT_EQ(words, QStringList({"The", "the", "1901"}));

  ConcordanceOptions numerals;
  numerals.ignoreNumerals = true;
  EXPECT_EQ(linesOf("1901 was 2nd", numerals).rowCount(), 1);

  StopWordList stop;
  stop.setWords({QStringLiteral("the")});
  ConcordanceOptions stops;
  stops.useStopWordList = true;
  stops.stopWords = &stop;
  const ConcordanceList s = linesOf("The cat and the dog", stops);
  EXPECT_EQ(s.rowCount(), 3);

  // A lone mark turned into "_" gives no line.
  ConcordanceOptions punct;
  punct.removePunctuation = true;
  punct.punctuationToUnderscores = QStringLiteral(".");
  const ConcordanceList p = linesOf("end . start", punct);
  EXPECT_EQ(p.rowCount(), 2);
}

// The texts scanned ahead while a build runs and those scanned as they
// come keep the stop list of the build's start, also when the list is
// read anew meanwhile (the stop-word window is open during the build).
TEST(ConcordanceScan, TheFilterKeepsTheStopListItWasMadeWith) {
  StopWordList stop;
  stop.setWords({QStringLiteral("the")});
  ConcordanceOptions o;
  o.useStopWordList = true;
  o.stopWords = &stop;
  const ConcordanceFilter filter(o);
  stop.setWords({QStringLiteral("and")});
  stop.caseSensitive = true;
  EXPECT_FALSE(filter.keeps("The", 3));
  EXPECT_TRUE(filter.keeps("and", 3));
  stop.setWords({});
  EXPECT_FALSE(filter.keeps("the", 3));
}

TEST(ConcordanceList, SortsLocationAsANumberAndFindsAfterTheSelectedRow) {
  ConcordanceList list;
  for (const QStringList &r : {QStringList{"", "alpha", "", "100", "f", "n"}, QStringList{"", "beta", "", "20", "f", "n"},
                               QStringList{"", "alphabet", "", "3", "f", "n"}})
    list.addLoadedRow(r);
  list.sort(Location, false);
  EXPECT_EQ(list.cell(0, Location), "3");
  EXPECT_EQ(list.cell(1, Location), "20");
  EXPECT_EQ(list.cell(2, Location), "100");
  EXPECT_TRUE(list.checked(0));
  list.sort(Location, true);
  EXPECT_EQ(list.cell(0, Location), "100");
  // Find starts after the selected row: a repeat finds the next one.
  list.sort(Word, false);  // alpha, alphabet, beta
  EXPECT_EQ(list.findInWord(QStringLiteral("ALPHA"), -1), 0);
  EXPECT_EQ(list.findInWord(QStringLiteral("ALPHA"), 0), 1);
  EXPECT_EQ(list.findInWord(QStringLiteral("ALPHA"), 1), -1);
}

TEST(ConcordanceList, SortingALineOfItsOwnChecksIt) {
  ConcordanceList list;
  list.addLoadedRow({"", "only", "", "5", "f", "n"});
  list.sort(Word, true);
  EXPECT_TRUE(list.checked(0));
  ConcordanceList empty;
  empty.sort(Word, true);  // nothing to sort, nothing to check
  EXPECT_EQ(empty.rowCount(), 0);
}

TEST(ConcordanceList, DeletesCheckedRowsOnly) {
  ConcordanceList list;
  for (int i = 0; i < 4; ++i) list.addLoadedRow({"", QString::number(i), "", QString::number(i), "f", "n"});
  int first = -5;
  EXPECT_EQ(list.removeChecked(&first), 0);
  EXPECT_EQ(first, -1);
  list.setChecked(1, true);
  list.setChecked(3, true);
  EXPECT_EQ(list.removeChecked(&first), 2);
  EXPECT_EQ(first, 1);
  ASSERT_EQ(list.rowCount(), 2);
  EXPECT_EQ(list.cell(1, Word), "2");
  // A location that is no number has no position.
  list.addLoadedRow({"", "w", "", "12x", "f", "n"});
  EXPECT_FALSE(list.position(2).has_value());
  EXPECT_EQ(list.position(1).value_or(-1), 2);
  EXPECT_EQ(list.cell(99, 0), "");
}

TEST(ConcordanceStatistics, AverageRoundsHalvesToEvenAndStaysTheSame) {
  ConcordanceOutcome o;
  o.lines = 4;
  o.lengthSum = 10;  // 2.5 gives 2
  o.longestWord = 4;
  o.shortestWord = 1;
  o.textsExamined = 1;
  o.examinedFiles = QStringLiteral("a.txt\r\n");
  const QString first = concordanceStatisticsText(o, false, {});
  EXPECT_TRUE(first.contains(QStringLiteral("Average word length      2\r\n")));
  EXPECT_TRUE(first.contains(QStringLiteral("All words (tokens)       4\r\n")));
  EXPECT_TRUE(first.contains(QStringLiteral("(no list used)")));
  EXPECT_EQ(concordanceStatisticsText(o, false, {}), first);
  o.lengthSum = 14;  // 3.5 gives 4
  EXPECT_TRUE(concordanceStatisticsText(o, true, {QStringLiteral("the"), QString()})
                  .contains(QStringLiteral("Average word length      4\r\n")));
}

class ConcordanceBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    write("one.txt", "the first text and the end");
    write("two.txt", "another text with the word");
    corpus.datasetFolder = dir.path();
    corpus.textExtension = QStringLiteral("***");
    const auto node = [](const QString &label, const QString &file) {
      NodeRecord r;
      r.LabelLine = label;
      r.FileName = file;
      r.Level = 1;
      return r;
    };
    corpus.nodes.append(node("One", "one.txt"));
    corpus.nodes.append(node("Missing", "missing.txt"));
    corpus.nodes.append(node("Two", "two.txt"));
    corpus.selectedNode = 1;
  }
  void write(const char *name, const QByteArray &bytes) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QTemporaryDir dir;
  SearchCorpus corpus;
};

TEST_F(ConcordanceBuildTest, ATextThatCannotBeLoadedIsSkippedAndNamed) {
  ConcordanceOptions o;
  o.scope = 2;
  o.useInputWordList = true;
  o.inputWords = {QStringLiteral("the")};
  ConcordanceBuild build;
  ConcordanceList list;
  const ConcordanceOutcome out = build.run(corpus, o, list);
  ASSERT_TRUE(out.started);
  EXPECT_FALSE(out.stopped);
  EXPECT_EQ(out.textsExamined, 2);
  EXPECT_EQ(out.unreadableFiles, QStringList{"missing.txt"});
  ASSERT_EQ(list.rowCount(), 3);
  // Every line under its own text's name.
  EXPECT_EQ(list.cell(0, FileName), "one.txt");
  EXPECT_EQ(list.cell(1, FileName), "one.txt");
  EXPECT_EQ(list.cell(2, FileName), "two.txt");
  EXPECT_EQ(list.cell(2, NodeLabel), "Two");
  EXPECT_EQ(list.cell(2, Location), "18");
  EXPECT_EQ(list.node(2), 3);
  EXPECT_TRUE(concordanceStatisticsText(out, true, o.inputWords).contains(QStringLiteral("missing.txt")));
}

TEST_F(ConcordanceBuildTest, TheRowLimitEndsTheBuildAsStopped) {
  ConcordanceOptions o;
  o.scope = 2;
  o.rowLimit = 3;
  int told = 0;
  o.limitReached = [&] { ++told; };
  ConcordanceBuild build;
  ConcordanceList list;
  const ConcordanceOutcome out = build.run(corpus, o, list);
  EXPECT_TRUE(out.limitReached);
  EXPECT_TRUE(out.stopped);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(list.rowCount(), 3);
  EXPECT_FALSE(build.isRunning());
}

TEST_F(ConcordanceBuildTest, StopKeepsTheLinesFoundSoFarAndTheFlagStaysUntilTheEnd) {
  ConcordanceOptions o;
  o.scope = 2;
  ConcordanceBuild build;
  ConcordanceList list;
  bool runningAtStop = false;
  o.textCounted = [&](qint64, qint64) {
    build.requestStop();
    runningAtStop = build.isRunning();
  };
  const ConcordanceOutcome out = build.run(corpus, o, list);
  EXPECT_TRUE(out.stopped);
  EXPECT_TRUE(runningAtStop);
  EXPECT_FALSE(build.isRunning());
  EXPECT_EQ(list.rowCount(), 6);  // the first text's words
  EXPECT_EQ(out.textsExamined, 1);
}

TEST_F(ConcordanceBuildTest, APlaceholderOrNothingTickedExaminesNoTextButEnds) {
  NodeRecord placeholder;
  placeholder.LabelLine = QStringLiteral("Heading");
  placeholder.FileName = QStringLiteral("dummy.rtf");
  placeholder.Level = 1;
  corpus.nodes.append(placeholder);
  struct Case {
    int scope;
    int selected;
    QList<bool> checked;
  };
  // Just the current text on the placeholder; checked files with none ticked.
  for (const Case &c : {Case{0, 4, {}}, Case{4, 1, {false, false, false, false}}}) {
    corpus.selectedNode = c.selected;
    corpus.checked = c.checked;
    ConcordanceOptions o;
    o.scope = c.scope;
    ConcordanceBuild build;
    ConcordanceList list;
    const ConcordanceOutcome out = build.run(corpus, o, list);
    EXPECT_TRUE(out.started) << c.scope;
    EXPECT_FALSE(out.stopped) << c.scope;
    EXPECT_EQ(out.textsExamined, 0) << c.scope;
    EXPECT_EQ(list.rowCount(), 0) << c.scope;
    EXPECT_TRUE(concordanceStatisticsText(out, false, {}).contains(QStringLiteral("No. of files examined    0\r\n")));
  }
  // No text node at all from the start: the build does not begin.
  SearchCorpus none;
  NodeRecord picture = placeholder;
  picture.FileName = QStringLiteral("picture.jpg");
  none.nodes.append(picture);
  none.textExtension = QStringLiteral("txt");
  none.selectedNode = 1;
  ConcordanceBuild build;
  ConcordanceList list;
  EXPECT_FALSE(build.run(none, ConcordanceOptions{}, list).started);
}

TEST_F(ConcordanceBuildTest, JustTheCurrentTextExaminesOneText) {
  ConcordanceOptions o;
  o.scope = 0;
  corpus.selectedNode = 3;
  ConcordanceBuild build;
  ConcordanceList list;
  const ConcordanceOutcome out = build.run(corpus, o, list);
  EXPECT_EQ(out.textsExamined, 1);
  EXPECT_EQ(list.rowCount(), 5);
  EXPECT_EQ(list.cell(0, FileName), "two.txt");
}

}  // namespace
}  // namespace vh::corpus
