#include "corpus/search/quick_search.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/platform/system/list_file.h"
#include "common/testing/xlsx_reader.h"
#include "corpus/search/blitz_search.h"
#include "corpus/search/quick_returns.h"
#include "corpus/search/returns_files.h"

namespace vh::corpus {
namespace {

// A corpus of small texts written by the test: node i holds texts[i - 1].
class QuickCorpus {
 public:
  struct Text {
    QString label;
    QString file;      // empty: a heading
    QByteArray bytes;
    int level = 1;
    bool write = true;  // false: listed but missing
  };
  explicit QuickCorpus(const QList<Text> &texts) {
    for (const Text &t : texts) {
      NodeRecord r;
      r.Label = t.label;
      r.TreeText = t.label;
      r.Level = t.level;
      r.FileName = t.file.isEmpty() ? QStringLiteral("DUMMY.RTF") : t.file;
      if (!t.file.isEmpty() && t.write) {
        QFile f(dir.filePath(t.file));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(t.bytes);
      }
      corpus.nodes.append(r);
    }
    corpus.datasetFolder = dir.path();
    corpus.textExtension = QStringLiteral("***");
    corpus.selectedNode = 1;
    corpus.checked = QList<bool>(texts.size(), false);
  }
  QTemporaryDir dir;
  SearchCorpus corpus;
};

QuickSearchOptions fromFirst(const QString &s) {
  QuickSearchOptions o;
  o.searchString = s;
  o.range = 2;
  o.yieldIntervalMs = 1000;
  return o;
}

TEST(QuickSearchRun, FindsAnOccurrenceThatEndsTheText) {
  QuickCorpus c({{QStringLiteral("One"), QStringLiteral("a.txt"), "a cat"}});
  QuickSearch search;
  const QuickOutcome out = search.run(c.corpus, fromFirst(QStringLiteral("t")));
  ASSERT_EQ(out.rows.size(), 1);
  EXPECT_EQ(out.rows[0].position, 4);
  const QuickOutcome one = search.run(c.corpus, fromFirst(QStringLiteral("cat")));
  ASSERT_EQ(one.rows.size(), 1);
  EXPECT_EQ(one.rows[0].position, 2);
}

// The quick search reads a header as the advanced search does, from the
// text's own characters, and trims the value at both ends.
TEST(QuickSearchRun, CocoaHeadersAreReadInTheTextsOwnCharacters) {
  QuickCorpus c({{QStringLiteral("One"), QStringLiteral("a.txt"), "<B one>\r\n<A \xc5\x81ukasz>\r\ncat"},
                 {QStringLiteral("Two"), QStringLiteral("b.txt"), "<B two>\n<A \xc5\x81ukasz>\ncat"},
                 {QStringLiteral("Three"), QStringLiteral("c.txt"), "<B three>\r\n<A Lukasz>\r\ncat"},
                 {QStringLiteral("Four"), QStringLiteral("d.txt"), "<A \xc5\x81ukasz>\r\ncat"}});
  QuickSearchOptions o = fromFirst(QStringLiteral("cat"));
  o.useCocoa = true;
  o.cocoaValues[1] = QStringLiteral("  <a \u0141UKASZ> ");
  QuickSearch search;
  const QuickOutcome out = search.run(c.corpus, o);
  QStringList files;
  for (const auto &row : out.rows) files << row.fileName;
  EXPECT_EQ(files, (QStringList{"a.txt", "b.txt"}));
}

// Every kind of string finds the word that ends the last text of the
// range, whole word or not, and the word that is the whole text.
TEST(QuickSearchRun, EveryKindOfStringFindsTheWordThatEndsTheLastText) {
  for (const char *last : {"the last word is stone", "stone"}) {
    QuickCorpus c({{QStringLiteral("First"), QStringLiteral("a.txt"), "no such word"},
                   {QStringLiteral("Last"), QStringLiteral("b.txt"), last}});
    const qint64 at = qint64(qstrlen(last)) - 5;
    for (const char *string : {"stone", "STONE", "s?one", "st*e", "*one", "?tone"}) {
      for (const bool whole : {false, true}) {
        QuickSearchOptions o = fromFirst(QString::fromLatin1(string));
        o.wholeWord = whole;
        QuickSearch search;
        const QuickOutcome out = search.run(c.corpus, o);
        ASSERT_EQ(out.rows.size(), 1) << last << " / " << string << " whole " << whole;
        EXPECT_EQ(out.rows[0].node, 2) << string;
        EXPECT_EQ(out.rows[0].position, at) << last << " / " << string;
      }
    }
  }
}

// Windows-1252 letters from 0xC0 up, ß (0xDF) among them, at the start,
// inside and at the end of a word, each case setting, whole word or part.
TEST(QuickSearchRun, WestEuropeanLettersAreFoundAsTheyStand) {
  QuickCorpus c({{QStringLiteral("One"), QStringLiteral("a.txt"),
                  "Gr\xfc\xdf" "e aus Wien. \xc6sop und \xe9t\xe9 f\xfc\x72 \x9c" "uvre, \xdf" "a Stra\xdf" "e Fu\xdf"}});
  struct Case {
    const char *string;  // UTF-8
    bool wholeWord;
    bool ignoreCase;
    int finds;
  };
  const Case cases[] = {
      {"Grüße", false, false, 1}, {"Grüße", false, true, 1}, {"Grüße", true, false, 1}, {"Grüße", true, true, 1},
      {"ße", false, false, 2},    {"ße", false, true, 2},    {"ße", true, true, 0},     {"grüße", false, true, 1},
      {"Fuß", true, false, 1},    {"Fuß", true, true, 1},    {"ß", false, false, 4},    {"ß", true, true, 0},
      {"ßa", true, false, 1},     {"Straße", true, true, 1}, {"Æsop", true, false, 1},  {"Æsop", true, true, 1},
      {"Æ", false, false, 1},     {"été", true, false, 1},   {"été", true, true, 1},    {"é", false, false, 2},
      {"œuvre", true, true, 1},   {"œ", false, false, 1},    {"für", true, true, 1},    {"Grü", false, true, 1},
  };
  QuickSearch search;
  for (const Case &k : cases) {
    QuickSearchOptions o = fromFirst(QString::fromUtf8(k.string));
    o.wholeWord = k.wholeWord;
    o.ignoreCase = k.ignoreCase;
    const QuickOutcome out = search.run(c.corpus, o);
    EXPECT_EQ(out.rows.size(), k.finds) << k.string << " whole word " << k.wholeWord << " ignore case " << k.ignoreCase;
  }
}

TEST(QuickSearchRun, JoinedLinesKeepTwoWordsApartInRunAndRow) {
  QuickCorpus c({{QStringLiteral("One"), QStringLiteral("a.txt"), "the end\r\nstart of it\rend\nstart"}});
  QuickSearchOptions o = fromFirst(QStringLiteral("end start"));
  o.acrossLineBreaks = true;
  QuickSearch search;
  const QuickOutcome out = search.run(c.corpus, o);
  ASSERT_EQ(out.rows.size(), 2);
  EXPECT_EQ(out.rows[0].position, 4);
  EXPECT_TRUE(out.rows[0].text.contains(QStringLiteral("[end start]"))) << out.rows[0].text.toStdString();
  EXPECT_TRUE(out.acrossLineBreaks);
  // Nothing glues words: "endstart" is no find.
  const QuickOutcome glued = search.run(c.corpus, [&] {
    QuickSearchOptions g = o;
    g.searchString = QStringLiteral("endstart");
    return g;
  }());
  EXPECT_EQ(glued.totalFinds, 0);
  EXPECT_FALSE(glued.acrossLineBreaks) << "a string without a space turns the option off";
}

TEST(QuickSearchRun, ContextHasTheWindowOfItsRule) {
  QByteArray text(100, 'x');
  text.replace(50, 3, "cat");
  text.replace(10, 3, "dog");
  QuickCorpus c({{QStringLiteral("One"), QStringLiteral("a.txt"), text}});
  QuickSearchOptions o = fromFirst(QStringLiteral("cat"));
  o.flanks = 8;
  QuickSearch search;
  QuickOutcome out = search.run(c.corpus, o);
  ASSERT_EQ(out.rows.size(), 1);
  EXPECT_EQ(out.rows[0].leftContext().size(), 7);   // F - 1 before
  EXPECT_EQ(out.rows[0].rightContext().size(), 10); // F + 2 after
  o.searchString = QStringLiteral("dog");
  o.flanks = 32;
  out = search.run(c.corpus, o);
  ASSERT_EQ(out.rows.size(), 1);
  EXPECT_EQ(out.rows[0].leftContext().size(), 10);  // from byte 0
  EXPECT_EQ(out.rows[0].rightContext().size(), 55);  // L + 2F + 1 bytes in all
}

TEST(QuickSearchRun, RowTextHoldsNumberContextAndTail) {
  QuickCorpus c({{QStringLiteral("Head"), QString(), {}},
                 {QStringLiteral("Letter one"), QStringLiteral("l1.txt"), "A cat and a Cat.\r\nCats."}});
  QuickSearchOptions o = fromFirst(QStringLiteral("cat"));
  o.numberFinds = true;
  o.flanks = 4;
  QuickSearch search;
  const QuickOutcome out = search.run(c.corpus, o);
  ASSERT_EQ(out.rows.size(), 3);
  EXPECT_EQ(out.rows[1].text, QStringLiteral("2)   a [cat].  Cat   (l1.txt [2:2] :  12) - Letter one"));
  EXPECT_EQ(out.rows[2].findInText, 3);
  EXPECT_EQ(out.searchStrings, QStringList({"cat", "cat", "cat"}));
  // Whole word leaves "Cats" out; case kept leaves "Cat" out.
  o.wholeWord = true;
  o.ignoreCase = false;
  EXPECT_EQ(search.run(c.corpus, o).totalFinds, 1);
}

TEST(QuickSearchRun, WildcardStringsAreCheckedAndMatched) {
  struct Case {
    const char *text;
    bool ok;
    const char *refusal;
    QuickWildcard kind;
  } cases[] = {
      {"**a", false, "Search string contains more than one asterisk !", QuickWildcard::None},
      {"a*b*", false, "Search string contains more than one asterisk !", QuickWildcard::None},
      {"?*", false, "Search string only contains wildcards !", QuickWildcard::None},
      {"???", false, "Search string only contains wildcards !", QuickWildcard::None},
      {"*ing", true, "", QuickWildcard::LeadingAsterisk},
      {"?at", true, "", QuickWildcard::LeadingQuestion},
      {"c*t", true, "", QuickWildcard::Embedded},
      {"cat", true, "", QuickWildcard::None},
  };
  for (const Case &k : cases) {
    const QuickStringCheck check = checkQuickSearchString(QString::fromLatin1(k.text), false);
    EXPECT_EQ(check.ok, k.ok) << k.text;
    EXPECT_EQ(check.refusal, QString::fromLatin1(k.refusal)) << k.text;
    if (k.ok) { EXPECT_EQ(check.kind, k.kind) << k.text; }
  }
  EXPECT_TRUE(checkQuickSearchString(QStringLiteral("*ing"), false).forceWholeWord);
  EXPECT_FALSE(checkQuickSearchString(QString(), false).ok);
  EXPECT_TRUE(checkQuickSearchString(QString(), true).ok);

  QuickCorpus c({{QStringLiteral("One"), QStringLiteral("a.txt"), "so the bat sat singing and walking home"}});
  QuickSearch search;
  QuickOutcome out = search.run(c.corpus, fromFirst(QStringLiteral("?at")));
  ASSERT_EQ(out.totalFinds, 2);
  EXPECT_EQ(out.searchStrings, QStringList({"bat", "sat"}));
  out = search.run(c.corpus, fromFirst(QStringLiteral("*ing")));
  EXPECT_EQ(out.searchStrings, QStringList({"singing", "walking"}));
  EXPECT_TRUE(out.wholeWord);
  out = search.run(c.corpus, fromFirst(QStringLiteral("**a")));
  EXPECT_FALSE(out.started);
  EXPECT_EQ(out.refusal, QStringLiteral("Search string contains more than one asterisk !"));
}

// A leading "*" looks for words with that ending: a text's first word is
// one of them, also when it is the whole text.
TEST(QuickSearchRun, AnEndingIsFoundInTheFirstWordOfEveryText) {
  const struct {
    const char *text;
    QList<qint64> positions;
  } cases[] = {
      {"singing and ringing", {0, 12}},
      {"walking", {0}},
      {"  ringing", {2}},
      {"Singing, then sing", {0, 14}},
      {"no such word", {}},
  };
  for (const auto &k : cases) {
    QuickCorpus c({{QStringLiteral("One"), QStringLiteral("a.txt"), k.text}});
    QuickSearch search;
    const QuickOutcome out = search.run(c.corpus, fromFirst(QStringLiteral("*ing")));
    QList<qint64> positions;
    for (qsizetype i = 0; i < out.rows.size(); ++i) positions << out.rows[i].position;
    EXPECT_EQ(positions, k.positions) << k.text;
    EXPECT_EQ(out.totalFinds, k.positions.size()) << k.text;
  }
}

// The find handed to the advanced search is the find, whether the row
// frames it with the delimiters or shows it bare, also when it begins and
// ends with the delimiters' own characters.
TEST(QuickSearchRun, TheTransferredFindIsTheFindFramedOrBare) {
  QuickCorpus c({{QStringLiteral("One"), QStringLiteral("a.txt"), "a [note] and a stone"}});
  const struct {
    const char *string;
    bool markFinds, withDelimiters;
    const char *find;
  } cases[] = {
      {"[note]", false, false, "[note]"}, {"[note]", true, false, "[note]"}, {"[note]", false, true, "[[note]]"},
      {"stone", false, false, "stone"},   {"stone", true, false, "stone"},   {"stone", true, true, "[stone]"},
  };
  for (const auto &k : cases) {
    QuickSearchOptions o = fromFirst(QString::fromLatin1(k.string));
    o.markFinds = k.markFinds;
    QuickSearch search;
    const QuickOutcome out = search.run(c.corpus, o);
    ASSERT_EQ(out.rows.size(), 1) << k.string;
    const QStringList cells = transferredCells(out.rows[0], false, k.withDelimiters, QStringLiteral("["),
                                               QStringLiteral("]"));
    EXPECT_EQ(cells[1], QString::fromLatin1(k.find)) << k.string << " marked " << k.markFinds;
  }
}

TEST(QuickSearchRun, FormListTalliesEachFormPerText) {
  QuickCorpus c({{QStringLiteral("A"), QStringLiteral("a.txt"), "cat dog cat"},
                 {QStringLiteral("B"), QStringLiteral("b.txt"), "dog bird"}});
  QuickSearchOptions o = fromFirst(QString());
  o.useWordList = true;
  o.forms = {QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("emu")};
  QuickSearch search;
  const QuickOutcome out = search.run(c.corpus, o);
  EXPECT_EQ(out.totalFinds, 4);
  EXPECT_EQ(out.formsFound, QStringLiteral("\"cat\" [2], \"dog\" [1], \"dog\" [1], "));
  EXPECT_EQ(out.inputFormsFound, QStringList({"cat", "dog"}));
  EXPECT_EQ(out.nodesWithInputForm, QStringList({"A;", "A;B;"}));
  EXPECT_EQ(out.inputFormsStats, QStringList({"2", "2"}));
  EXPECT_EQ(out.inputFormWordTotal, QStringList({"3", "5"}));
}

// A form of the list that holds "*" or "?" is a pattern, as the same
// string in the search box would be; the others stay plain strings.
TEST(QuickSearchRun, FormsWithWildcardsMatchAsPatterns) {
  QuickCorpus c({{QStringLiteral("A"), QStringLiteral("a.txt"), "the rain and the clocks, r?in"}});
  QuickSearchOptions o = fromFirst(QString());
  o.useWordList = true;
  o.forms = {QStringLiteral("r?in"), QStringLiteral("clo*"), QStringLiteral("and")};
  QuickSearch search;
  const QuickOutcome out = search.run(c.corpus, o);
  ASSERT_EQ(out.rows.size(), 4);
  EXPECT_EQ(out.rows[0].find, "rain");
  EXPECT_EQ(out.rows[0].position, 4);
  EXPECT_EQ(out.rows[1].find, "r?in");
  EXPECT_EQ(out.rows[2].find, "clocks,");
  EXPECT_EQ(out.rows[3].find, "and");
  EXPECT_EQ(out.inputFormsFound, QStringList({"r?in", "clo*", "and"}));
}

TEST(QuickSearchRun, FrequencyCountMakesNoRowsAndSurvivesTextsWithoutWords) {
  QuickCorpus c({{QStringLiteral("A"), QStringLiteral("a.txt"), "cat cat dog"},
                 {QStringLiteral("B"), QStringLiteral("b.txt"), ",,,"},
                 {QStringLiteral("C"), QStringLiteral("c.txt"), "none"}});
  QuickSearchOptions o = fromFirst(QStringLiteral("cat"));
  o.mode = 1;
  QuickSearch search;
  QuickOutcome out = search.run(c.corpus, o);
  EXPECT_TRUE(out.rows.isEmpty());
  EXPECT_EQ(out.totalFinds, 2);
  EXPECT_TRUE(out.wordsSentences.startsWith(QStringLiteral("Search results for \"cat\"\r\n\r\n")));
  EXPECT_TRUE(out.wordsSentences.endsWith(QStringLiteral("a.txt\t\t2\t[ 3   66.67% ]\r\n")))
      << out.wordsSentences.toStdString();
  o.searchString = QStringLiteral(",");
  out = search.run(c.corpus, o);
  EXPECT_TRUE(out.wordsSentences.contains(QStringLiteral("b.txt\t\t3\t[    0.00% ]"))) << out.wordsSentences.toStdString();
}

TEST(QuickSearchRun, TextThatCannotBeLoadedIsSkippedAndNamed) {
  QuickCorpus c({{QStringLiteral("A"), QStringLiteral("a.txt"), "cat"},
                 {QStringLiteral("Gone"), QStringLiteral("gone.txt"), "cat", 1, false},
                 {QStringLiteral("C"), QStringLiteral("c.txt"), "cat"}});
  QuickSearch search;
  const QuickOutcome out = search.run(c.corpus, fromFirst(QStringLiteral("cat")));
  EXPECT_EQ(out.totalFinds, 2);
  EXPECT_EQ(out.textsSearched, 2);
  ASSERT_EQ(out.unreadable.size(), 1);
  EXPECT_TRUE(out.unreadable[0].endsWith(QStringLiteral("gone.txt")));
  for (const QuickReturn &r : out.rows) EXPECT_NE(r.node, 2);
}

TEST(QuickSearchRun, StopKeepsTheRowsOfTheTextsBeforeIt) {
  QuickCorpus c({{QStringLiteral("A"), QStringLiteral("a.txt"), "cat cat"},
                 {QStringLiteral("B"), QStringLiteral("b.txt"), "cat"},
                 {QStringLiteral("C"), QStringLiteral("c.txt"), "cat"}});
  QuickSearchOptions o = fromFirst(QStringLiteral("cat"));
  o.yieldIntervalMs = 0;
  QuickSearch search;
  bool stop = false;
  o.progress = [&](int searched, int, qint64, const QString &) {
    EXPECT_TRUE(search.isRunning());
    stop = searched >= 2;
  };
  o.stopRequested = [&] { return stop; };
  const QuickOutcome out = search.run(c.corpus, o);
  EXPECT_TRUE(out.stopped);
  EXPECT_EQ(out.rows.size(), 3);
  EXPECT_FALSE(search.isRunning());  // cleared by the run itself, once it has ended
}

TEST(QuickSearchRun, RangesPickTheirTexts) {
  QuickCorpus c({{QStringLiteral("A"), QStringLiteral("a.txt"), "cat", 1},
                 {QStringLiteral("B"), QStringLiteral("b.txt"), "cat", 2},
                 {QStringLiteral("C"), QStringLiteral("c.txt"), "cat", 3},
                 {QStringLiteral("D"), QStringLiteral("d.txt"), "cat", 2},
                 {QStringLiteral("E"), QStringLiteral("e.txt"), "cat", 1}});
  c.corpus.selectedNode = 2;
  c.corpus.checked = {true, false, false, true, true};
  QuickSearch search;
  const auto nodesOf = [&](int range) {
    QuickSearchOptions o = fromFirst(QStringLiteral("cat"));
    o.range = range;
    QList<int> nodes;
    for (const QuickReturn &r : search.run(c.corpus, o).rows) nodes << r.node;
    return nodes;
  };
  EXPECT_EQ(nodesOf(0), QList<int>({2}));
  EXPECT_EQ(nodesOf(1), QList<int>({2, 3}));
  EXPECT_EQ(nodesOf(2), QList<int>({1, 2, 3, 4, 5}));
  EXPECT_EQ(nodesOf(3), QList<int>({2, 3, 4, 5}));
  EXPECT_EQ(nodesOf(4), QList<int>({1, 4, 5}));
}

// With a default text extension the walk starts at the branch's first text,
// but the branch is still the one of the node the user chose.
TEST(QuickSearchRun, BranchFromAHeadingSearchesTheWholeBranch) {
  QuickCorpus c({{QStringLiteral("Letters"), QString(), "", 1},
                 {QStringLiteral("L1"), QStringLiteral("l1.txt"), "cat", 2},
                 {QStringLiteral("L2"), QStringLiteral("l2.txt"), "cat", 2},
                 {QStringLiteral("Essays"), QString(), "", 1},
                 {QStringLiteral("E1"), QStringLiteral("e1.txt"), "cat", 2}});
  c.corpus.textExtension = QStringLiteral(".txt");
  QuickSearch search;
  const auto nodesFrom = [&](int selected) {
    c.corpus.selectedNode = selected;
    QuickSearchOptions o = fromFirst(QStringLiteral("cat"));
    o.range = 1;
    QList<int> nodes;
    for (const QuickReturn &r : search.run(c.corpus, o).rows) nodes << r.node;
    return nodes;
  };
  EXPECT_EQ(nodesFrom(1), QList<int>({2, 3}));
  EXPECT_EQ(nodesFrom(4), QList<int>({5}));
  EXPECT_EQ(nodesFrom(2), QList<int>({2}));
}

// The search goes on behind the main window's selection only in the text
// that window shows; a range that starts elsewhere searches its first text
// whole.
TEST(QuickSearchRun, ContinuingBehindTheSelectionOnlyInTheShownText) {
  QuickCorpus c({{QStringLiteral("A"), QStringLiteral("a.txt"), "cat cat", 1},
                 {QStringLiteral("B"), QStringLiteral("b.txt"), "cat cat", 1}});
  c.corpus.selectedNode = 2;
  QuickSearch search;
  const auto nodesOf = [&](int range) {
    QuickSearchOptions o = fromFirst(QStringLiteral("cat"));
    o.range = range;
    o.continueFrom = 3;
    QList<int> nodes;
    for (const QuickReturn &r : search.run(c.corpus, o).rows) nodes << r.node;
    return nodes;
  };
  EXPECT_EQ(nodesOf(2), QList<int>({1, 1, 2, 2}));
  EXPECT_EQ(nodesOf(3), QList<int>({2}));
}

TEST(QuickSearchRun, CommentedPassagesAreNotSearched) {
  QuickCorpus c({{QStringLiteral("A"), QStringLiteral("a.txt"), "cat <<cat>> cat"}});
  QuickSearchOptions o = fromFirst(QStringLiteral("cat"));
  o.comments.checkCommentCodes = true;
  o.comments.pairs = {{QStringLiteral("<<"), QStringLiteral(">>"), QStringLiteral("yes")}};
  QuickSearch search;
  EXPECT_EQ(search.run(c.corpus, o).totalFinds, 2);
  int warned = 0;
  o.comments.pairs = {{QStringLiteral("{{"), QStringLiteral("}}"), QStringLiteral("yes")}};
  o.warnNoMarkupCodes = [&] { ++warned; };
  EXPECT_EQ(search.run(c.corpus, o).totalFinds, 3);
  EXPECT_EQ(warned, 1);
}

// ---------------------------------------------------------------- rows read back

TEST(QuickRows, ParsedFromTheRightWhateverTheContextHolds) {
  const QString row = QStringLiteral("7)  x   (y [1:2] :  5) - z [cat] tail   (sub\\my file.txt [12:3] :  4711) - Label ) - x");
  const QuickReturn r = parseQuickRow(row, QStringLiteral("["), QStringLiteral("]"));
  EXPECT_EQ(r.node, 12);
  EXPECT_EQ(r.findInText, 3);
  EXPECT_EQ(r.position, 4711);
  EXPECT_EQ(r.fileName, QStringLiteral("sub\\my file.txt"));
  EXPECT_EQ(r.nodeLabel, QStringLiteral("Label ) - x"));
  EXPECT_EQ(r.find, QStringLiteral("1:2"));  // the first delimiters of the context, as the file gives it
  const QuickReturn plain = parseQuickRow(QStringLiteral("no tail here [x]"), QStringLiteral("["), QStringLiteral("]"));
  EXPECT_EQ(plain.node, 0);
  EXPECT_EQ(plain.find, QStringLiteral("x"));
  const QuickReturn bare = parseQuickRow(QStringLiteral("a b c   (f.txt [3:1] :  9) - L"), QStringLiteral("["),
                                         QStringLiteral("]"));
  EXPECT_EQ(bare.node, 3);
  EXPECT_TRUE(bare.find.isEmpty());
  EXPECT_EQ(bare.leftContext(), QStringLiteral("a b c"));
}

TEST(QuickRows, ReturnsFileMarksCommentsAndJunk) {
  const QByteArray file = "a [x] b   (f.txt [1:1] :  2) - L\r\n###:1\r\n; comment\r\n\r\nsecond [y]\r\n###:0\r\n\xff\x00junk";
  const LoadedReturns l = parseReturnsFile(file, QStringLiteral(";"), QStringLiteral("["), QStringLiteral("]"));
  ASSERT_EQ(l.rows.size(), 3);
  EXPECT_EQ(l.ticked, QList<bool>({true, false, false}));
  EXPECT_EQ(l.rows[0].node, 1);
  EXPECT_EQ(l.rows[1].node, 0);
  const LoadedReturns leading = parseReturnsFile("###:1\r\n", QStringLiteral(";"), QStringLiteral("["), QStringLiteral("]"));
  EXPECT_TRUE(leading.rows.isEmpty());
}

TEST(QuickRows, SaveAndLoadKeepEveryRowAndTheReportName) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Results.lst"));
  const QStringList rows = {QStringLiteral("1)  a [cat] b   (f.txt [1:1] :  2) - L"), QStringLiteral("caf\u00e9 [x]")};
  ASSERT_TRUE(saveReturnsFile(path, rows, QStringLiteral(";")));
  const LoadedReturns l = loadReturnsFile(path, QStringLiteral(";"), QStringLiteral("["), QStringLiteral("]"));
  ASSERT_TRUE(l.ok);
  ASSERT_EQ(l.rows.size(), 2);
  EXPECT_EQ(l.rows[0].text, rows[0]);
  EXPECT_EQ(l.rows[1].text, rows[1]);
  EXPECT_FALSE(loadReturnsFile(dir.filePath(QStringLiteral("none.lst")), {}, {}, {}).ok);
  EXPECT_EQ(reportFileName(QStringLiteral("/d/Results.lst")), QStringLiteral("/d/Results_(stats).lst"));
  EXPECT_EQ(reportFileName(QStringLiteral("/d.x/Results")), QStringLiteral("/d.x/Results_(stats)"));
}

// A returns file is taken only as the save leaves it: every row ended by a
// line end, and rows that end in their tail (a list saved again as UTF-16
// too).  A text chosen by mistake, a copy cut short inside a row or inside
// a character is refused with its reason.
TEST(QuickRows, ALoadRefusesWhatIsNoReturnsFileAsTheSaveLeavesIt) {
  QTemporaryDir dir;
  const QByteArray row = "1)  a [cat] b   (f.txt [1:1] :  2) - L";
  const QByteArray utf16 = QByteArray("\xff\xfe", 2) +
                           QByteArray(reinterpret_cast<const char *>(QString::fromLatin1(row + "\r\n").utf16()),
                                      (row.size() + 2) * 2);
  struct Case {
    const char *what;
    QByteArray bytes;
    int rows;            // -1: refused
    const char *reason;  // the start of the refusal
  };
  const Case cases[] = {
      {"as saved", row + "\r\n" + row + "\r\n", 2, ""},
      {"lone CR line ends", row + "\r" + row + "\r", 2, ""},
      {"empty", "", 0, ""},
      {"a last comment without a line end", row + "\r\n; note", 1, ""},
      {"a last mark line without a line end", row + "\r\n###:1", 1, ""},
      {"cut inside the last row", row + "\r\n" + row.left(20), -1, "The file ends inside a row"},
      {"cut inside the only row", row.left(30), -1, "The file ends inside a row"},
      {"a text, no row has a tail", "Dear Marten,\r\nthe boats came in.\r\n", -1, "No line of the file ends as a row"},
      {"UTF-16", utf16, 1, ""},
      {"UTF-16 cut inside a character", utf16.chopped(1), -1, "The list is saved as UTF-16 or UTF-32"},
      {"binary", QByteArray("\x89PNG\r\n\0\0", 8), -1, "The file holds NUL bytes"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = dir.filePath(QString::fromLatin1(c.what) + QStringLiteral(".lst"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.bytes);
    f.close();
    const LoadedReturns l = loadReturnsFile(path, QStringLiteral(";"), QStringLiteral("["), QStringLiteral("]"));
    EXPECT_EQ(l.ok, c.rows >= 0) << l.error.toStdString();
    if (c.rows >= 0) {
      EXPECT_EQ(l.rows.size(), c.rows);
    } else {
      EXPECT_TRUE(l.rows.isEmpty());
      EXPECT_TRUE(l.error.startsWith(QString::fromLatin1(c.reason))) << l.error.toStdString();
    }
  }
}

// A file too large for a list is said to be that, UTF-16 or not: its size
// is the reason, not its form.
TEST(QuickRows, ALoadOfAUtf16FileTooLargeForAListSaysItIsTooLarge) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Huge.lst"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("\xff\xfe", 2);
  ASSERT_TRUE(f.resize(kLargestListFileBytes));  // sparse: no byte past the mark is written
  f.close();
  const LoadedReturns l = loadReturnsFile(path, QStringLiteral(";"), QStringLiteral("["), QStringLiteral("]"));
  EXPECT_FALSE(l.ok);
  EXPECT_EQ(l.error, QStringLiteral("The file is too large for a list.")) << l.error.toStdString();
}

TEST(QuickRows, ReportSavesWithCrLfLinesReadsBackAndSaysWhenItCannotBeWritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Results_(stats).lst"));
  ASSERT_TRUE(saveReportFile(path, QStringLiteral("Search caf\u00e9\nHits 2\r\nFiles 1")));
  QFile written(path);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_FALSE(written.readAll().contains("\n\n"));
  QString report;
  ASSERT_TRUE(loadReportFile(path, &report));
  EXPECT_EQ(report, QStringLiteral("Search caf\u00e9\r\nHits 2\r\nFiles 1\r\n"));
  // A folder that does not exist stops root as well as anyone.
  QString error;
  EXPECT_FALSE(saveReportFile(dir.filePath(QStringLiteral("gone/Results_(stats).lst")), report, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(loadReportFile(dir.filePath(QStringLiteral("none_(stats).lst")), &report));
}

TEST(QuickReportTest, SeriesAndTotals) {
  NodeTable nodes;
  for (const char *label : {"A", "A", "B"}) {
    NodeRecord r;
    r.Label = QString::fromLatin1(label);
    r.FileName = QStringLiteral("dir\\") + r.Label + QStringLiteral(".txt");
    nodes.append(r);
  }
  const FindSeries s = buildFindSeries({1, 2, 3, 1}, nodes);
  EXPECT_EQ(s.labels, QStringList({"A", "B", "A"}));
  EXPECT_EQ(s.counts, QStringList({"2", "1", "1"}));
  EXPECT_EQ(s.fileNames, QStringList({"A.txt", "B.txt", "A.txt"}));
  const FindSeries none = buildFindSeries({}, nodes);
  EXPECT_EQ(none.counts, QStringList({"0"}));

  QuickReportInputs in;
  in.datasetPath = QStringLiteral("/x/Sample.VHX");
  in.datasetFolder = QStringLiteral("/x");
  in.startingLabel = QStringLiteral("Start");
  in.range = 2;
  in.searchString = QStringLiteral("cat");
  in.finds = 17;
  in.textsInRange = 4;
  in.seconds = 1.5;
  in.parameterSummary = QStringLiteral("P\r\n");
  in.wordsSentences = QStringLiteral("W");
  const QuickReport r = buildQuickReport(in);
  EXPECT_EQ(r.report, QStringLiteral("Zovuzo file: Sample.VHX\r\nHome folder: /x\r\n\r\nStarting point: Start\r\n"
                                     "Search range:   From first file\r\n\r\n17 finds for string(s):  \"cat\"\r\n\r\n"
                                     "Texts searched:  4\r\nTime taken:      1.50 secs.\r\n\r\nParameter settings:\r\n\r\nP\r\n\r\nW"));
  EXPECT_EQ(r.searchStringsLine, QStringLiteral("Search string(s): \"cat\""));
}

TEST(QuickExports, HtmlEscapesEverythingTheUserTyped) {
  QuickReturn row = parseQuickRow(QStringLiteral("<b> [a&b] 'q'   (x<y>.txt [1:1] :  0) - L"), QStringLiteral("["),
                                  QStringLiteral("]"));
  QuickHtmlOptions o;
  o.searchText = QStringLiteral("<script>");
  o.parameterSummary = QStringLiteral("A<\r\nB");
  o.wordsSentences = QStringLiteral("x<y>.txt\t\t1\t[ 3 ]\r\n");
  o.totalFinds = QStringLiteral("1");
  int written = 0;
  const QString html = quickReturnsHtml({row}, o, &written);
  EXPECT_EQ(written, 1);
  EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
  EXPECT_FALSE(html.contains(QStringLiteral("x<y>")));
  EXPECT_TRUE(html.contains(QStringLiteral("<I>&lt;script&gt;</I>")));
  EXPECT_TRUE(html.contains(QStringLiteral(">a&amp;b</FONT>")));
  EXPECT_TRUE(html.contains(QStringLiteral("A&lt;<BR>B")));
  EXPECT_TRUE(html.contains(QStringLiteral("1 finds in this table from a total of 1 finds")));
  // No rows: the count writes nothing.
  EXPECT_TRUE(quickReturnsHtml({}, o).contains(QStringLiteral("<P> finds in this table from a total of ")));
  QuickHtmlOptions forms = o;
  forms.useWordList = true;
  forms.formsFound = QStringLiteral("\"cat\" [2], ");
  EXPECT_TRUE(quickReturnsHtml({}, forms).contains(QStringLiteral("<I>cat</I> [2], ")));
}

TEST(QuickExports, SpreadsheetColumnsValuesAndName) {
  QTemporaryDir dir;
  QuickReturn row = parseQuickRow(QStringLiteral("=SUM(1) [cat] after   (my file.txt [2:1] :  33) - Label"),
                                  QStringLiteral("["), QStringLiteral("]"));
  QuickXlsxOptions o;
  o.removeDelimiters = true;
  o.highlightFind = true;
  XlsxOutcome out = writeQuickReturnsXlsx(dir.filePath(QStringLiteral("Search_Results.xls")), {row}, o);
  ASSERT_TRUE(out.ok) << out.error.toStdString();
  EXPECT_TRUE(out.path.endsWith(QStringLiteral(".xlsx")));
  vh::test::XlsxSheet sheet = vh::test::readXlsx(out.path);
  ASSERT_TRUE(sheet.ok);
  EXPECT_EQ(sheet.cells["A1"].text, QStringLiteral("Left context"));
  EXPECT_EQ(sheet.cells["F1"].text, QStringLiteral("Node label"));
  EXPECT_TRUE(sheet.cells["A1"].bold);
  EXPECT_EQ(sheet.cells["A2"].text, QStringLiteral("=SUM(1)"));
  EXPECT_FALSE(sheet.cells["A2"].isFormula);
  EXPECT_EQ(sheet.cells["A2"].align, QStringLiteral("right"));
  EXPECT_EQ(sheet.cells["B2"].text, QStringLiteral("cat"));
  EXPECT_EQ(sheet.cells["D2"].text, QStringLiteral("33"));
  EXPECT_EQ(sheet.cells["E2"].text, QStringLiteral("my file.txt"));
  EXPECT_NEAR(sheet.columnWidths.value(1), 48, 1);
  // Only Find and File name: A and C.
  o.columns = {false, true, false, false, true, false};
  out = writeQuickReturnsXlsx(dir.filePath(QStringLiteral("two.xlsx")), {row}, o);
  sheet = vh::test::readXlsx(out.path);
  EXPECT_EQ(sheet.cells["A1"].text, QStringLiteral("Find"));
  EXPECT_EQ(sheet.cells["C1"].text, QStringLiteral("File name"));
  EXPECT_FALSE(sheet.cells.contains("B1"));
  // A folder that is not there: the write fails and says so.
  out = writeQuickReturnsXlsx(dir.filePath(QStringLiteral("no/such/x.xlsx")), {row}, o);
  EXPECT_FALSE(out.ok);
}

// Taking the delimiters out of the find takes every one it holds, in any
// letter case, not only the pair around it.
TEST(QuickExports, SpreadsheetFindLosesEveryDelimiter) {
  QTemporaryDir dir;
  struct Case {
    const char *row, *left, *right, *find;
  };
  const Case cases[] = {{"a [[cat] b   (f.txt [1:1] :  2) - L", "[", "]", "cat"},
                        {"a <f>cat<F>x</f> b   (f.txt [1:1] :  2) - L", "<f>", "</f>", "catx"},
                        {"a [cat] b   (f.txt [1:1] :  2) - L", "[", "]", "cat"}};
  for (const Case &c : cases) {
    const QuickReturn row = parseQuickRow(QString::fromLatin1(c.row), QString::fromLatin1(c.left), QString::fromLatin1(c.right));
    QuickXlsxOptions o;
    o.removeDelimiters = true;
    o.delimiterLeft = QString::fromLatin1(c.left);
    o.delimiterRight = QString::fromLatin1(c.right);
    const XlsxOutcome out = writeQuickReturnsXlsx(dir.filePath(QStringLiteral("find.xlsx")), {row}, o);
    ASSERT_TRUE(out.ok) << out.error.toStdString();
    const vh::test::XlsxSheet sheet = vh::test::readXlsx(out.path);
    EXPECT_EQ(sheet.cells["B2"].text, QString::fromLatin1(c.find)) << c.row;
  }
}

// ---------------------------------------------------------------- blitz

TEST(BlitzSearchTest, OneTextFindsDownAndUp) {
  const QString text = QStringLiteral("abab Abab");
  EXPECT_EQ(blitzFindInText(text, QStringLiteral("ab"), 1, true, false), 1);
  EXPECT_EQ(blitzFindInText(text, QStringLiteral("ab"), 3, true, false), 3);
  EXPECT_EQ(blitzFindInText(text, QStringLiteral("ab"), 6, true, false), 8);
  EXPECT_EQ(blitzFindInText(text, QStringLiteral("ab"), 6, false, false), 6);
  EXPECT_EQ(blitzFindInText(text, QStringLiteral("ab"), 5, true, true), 1);  // after the find at 3
  EXPECT_EQ(blitzFindInText(text, QStringLiteral("ab"), 1, true, true), 0);
}

// ß has no capital of its own, Æ and œ are letters of two; each is found
// where it stands, in either case setting, down and up.
TEST(BlitzSearchTest, WestEuropeanLettersAreFoundDownAndUp) {
  const QString text = QString::fromUtf8("Grüße aus Wien. Æsop und été für œuvre, ßa Straße Fuß");
  struct Case {
    const char *string;
    bool caseSensitive;
    qint32 first;  // 1-based, 0 for none
  };
  const Case cases[] = {{"Grüße", true, 1},   {"Grüße", false, 1}, {"grüße", false, 1}, {"grüße", true, 0},
                        {"ße", true, 4},      {"ße", false, 4},    {"Æsop", true, 17},  {"æsop", false, 17},
                        {"été", true, 26},    {"ÉTÉ", false, 26},  {"œuvre", true, 34}, {"Œuvre", false, 34},
                        {"ßa", true, 41},     {"Fuß", false, 51},  {"ß", true, 4}};
  for (const Case &c : cases) {
    const QString s = QString::fromUtf8(c.string);
    EXPECT_EQ(blitzFindInText(text, s, 1, c.caseSensitive, false), c.first) << c.string;
  }
  // Up from behind the last ß: the one before it.
  EXPECT_EQ(blitzFindInText(text, QStringLiteral("ß"), 53, true, true), 48);
  EXPECT_EQ(blitzFindInText(text, QString::fromUtf8("Straße"), 45, false, true), 0);
}

TEST(BlitzSearchTest, RunThroughTextsCountsAdjacentFindsAndSkipsWhatHasNoText) {
  QuickCorpus c({{QStringLiteral("H"), QString(), {}, 1},
                 {QStringLiteral("A"), QStringLiteral("a.txt"), "abab x", 2},
                 {QStringLiteral("T"), QStringLiteral("t.dbf"), "abab", 3},
                 {QStringLiteral("B"), QStringLiteral("b.txt"), "nothing", 3},
                 {QStringLiteral("C"), QStringLiteral("c.txt"), "AB", 2}});
  BlitzRunOptions o;
  o.string = QStringLiteral("ab");
  o.loadText = [](int, const QString &path, QString &text) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    text = QString::fromLatin1(f.readAll());
    return true;
  };
  BlitzRunOutcome out = runBlitzSearch(c.corpus.nodes, c.corpus.datasetFolder, 1, o);
  EXPECT_EQ(out.finds, 3);
  EXPECT_EQ(out.filesSearched, 3);
  EXPECT_EQ(out.filesWithFinds, 2);
  EXPECT_TRUE(out.report.startsWith(QStringLiteral("\r\nResults of search for \"ab\"\r\n\r\n1)  ")));
  EXPECT_TRUE(out.report.contains(QStringLiteral("   . . .  *ab* ab x . . .\r\n\r\n")));
  EXPECT_TRUE(out.report.contains(QStringLiteral("[ 2 find(s) in above file ]")));
  EXPECT_TRUE(blitzSummary(out).endsWith(QStringLiteral("[ Total of 3 finds in 2 files of 3 searched ]\r\n\r\n")));
  o.caseSensitive = true;
  o.reportNonFinds = true;
  out = runBlitzSearch(c.corpus.nodes, c.corpus.datasetFolder, 1, o);
  EXPECT_EQ(out.finds, 2);
  EXPECT_TRUE(out.report.contains(QStringLiteral("2)  ") + c.dir.filePath(QStringLiteral("b.txt")) +
                                  QStringLiteral(" :\r\n\r\n[ no find in above file ]")));
  o.onlyBranch = true;
  out = runBlitzSearch(c.corpus.nodes, c.corpus.datasetFolder, 2, o);
  EXPECT_EQ(out.filesSearched, 2);  // a.txt and b.txt, not c.txt
  int asked = 0;
  o.autoContinue = false;
  o.continueAfterFind = [&] { return ++asked < 1; };
  out = runBlitzSearch(c.corpus.nodes, c.corpus.datasetFolder, 1, o);
  EXPECT_TRUE(out.declined);
  EXPECT_EQ(out.finds, 1);
}

// The compact store of rows gives back every field of every row as it was
// put in, whatever the row holds.
void expectSameRow(const QuickReturn &got, const QuickReturn &want, const char *name) {
  SCOPED_TRACE(name);
  EXPECT_EQ(got.text, want.text);
  EXPECT_EQ(got.node, want.node);
  EXPECT_EQ(got.position, want.position);
  EXPECT_EQ(got.find, want.find);
  EXPECT_EQ(got.length, want.length);
  EXPECT_EQ(got.findInText, want.findInText);
  EXPECT_EQ(got.fileName, want.fileName);
  EXPECT_EQ(got.nodeLabel, want.nodeLabel);
  EXPECT_EQ(got.findFieldStart, want.findFieldStart);
  EXPECT_EQ(got.findFieldLength, want.findFieldLength);
  EXPECT_EQ(got.tailStart, want.tailStart);
}

TEST(QuickReturnsStore, EveryRowReadsBackAsItWasPut) {
  const QString tail = QStringLiteral("   (a.txt [3:2] :  17) - Label");
  struct Case {
    const char *name;
    QuickReturn row;
  };
  const QList<Case> cases = {
      {"plain row from a file", parseQuickRow(QStringLiteral("before [cat] after") + tail, "[", "]")},
      {"row without its tail", parseQuickRow(QStringLiteral("no tail [at] all"), "[", "]")},
      {"row without delimiters", parseQuickRow(QStringLiteral("nothing to split") + tail, "[", "]")},
      {"accented letters", parseQuickRow(QStringLiteral(u"caf\u00e9 [\u00e9t\u00e9] na\u00efve") + tail, "[", "]")},
      {"a lone surrogate", parseQuickRow(QStringLiteral("bad ") + QChar(0xD800) + QStringLiteral(" [x] end"), "[", "]")},
      {"an empty row", QuickReturn()},
      {"a position past 4 GB", [] {
         QuickReturn r;
         r.text = QStringLiteral("far [out]");
         r.node = 2;
         r.position = qint64(5) << 30;
         r.find = QStringLiteral("out");
         r.length = 3;
         r.findInText = qint64(6) << 30;
         r.findFieldStart = 4;
         r.findFieldLength = 5;
         return r;
       }()},
      {"parts past 65,534 characters", [&tail] {
         QuickReturn r;
         r.text = QString(70000, u'x') + QStringLiteral("[y]") + tail;
         r.node = 7;
         r.position = 70000;
         r.find = QStringLiteral("y");
         r.length = 1;
         r.findFieldStart = 70000;
         r.findFieldLength = 3;
         r.tailStart = 70003;
         r.fileName = QStringLiteral("a.txt");
         r.nodeLabel = QStringLiteral("Label");
         return r;
       }()},
      {"the same file under another node", [&tail] {
         QuickReturn r = parseQuickRow(QStringLiteral("before [cat] after") + tail, "[", "]");
         r.node = 8;
         return r;
       }()},
  };
  QuickReturns store;
  for (const Case &c : cases)
    store << c.row;
  ASSERT_EQ(store.size(), cases.size());
  EXPECT_EQ(cases[0].row.node, 3);  // the tail was read
  for (qsizetype i = 0; i < cases.size(); ++i)
    expectSameRow(store.at(i), cases[i].row, cases[i].name);
  // A copy through the list form and a removal keep the others as they were.
  QuickReturns copy = store.toList();
  copy.removeAt(1);
  ASSERT_EQ(copy.size(), cases.size() - 1);
  expectSameRow(copy.at(0), cases[0].row, cases[0].name);
  for (qsizetype i = 1; i < copy.size(); ++i)
    expectSameRow(copy.at(i), cases[i + 1].row, cases[i + 1].name);
  int seen = 0;
  for (const QuickReturn &r : copy) {
    EXPECT_EQ(r.text, copy.textAt(seen));
    ++seen;
  }
  EXPECT_EQ(seen, copy.size());
}

TEST(QuickReturnsStore, AMadeRowIsNumberedOnWhenAddedToTheRun) {
  QuickReturns text;
  text.appendFound(4, 120, 3, QStringLiteral("cat"), 2, QStringLiteral("the [cat] sat"), 4, 5,
                   QStringLiteral("b.txt"), QStringLiteral("Beta"));
  text.appendFound(4, 300, 3, QStringLiteral("cat"), 3, QStringLiteral("a [cat]") + QChar(0xDC00), 2, 5,
                   QStringLiteral("b.txt"), QStringLiteral("Beta"));
  QuickReturns run;
  run.appendAll(text, 9);
  run.appendAll(text);
  ASSERT_EQ(run.size(), 4);
  const QString rowTail = QStringLiteral("   (b.txt [4:2] :  120) - Beta");
  EXPECT_EQ(run.at(0).text, QString(QStringLiteral("9)  the [cat] sat") + rowTail));
  EXPECT_EQ(run.at(0).findField(), QStringLiteral("[cat]"));
  EXPECT_EQ(run.at(0).tailStart, 17);
  EXPECT_EQ(run.at(0).rightContext(), QStringLiteral(" sat"));
  EXPECT_EQ(run.at(1).text,
            QString(QStringLiteral("10)  a [cat]") + QChar(0xDC00) + QStringLiteral("   (b.txt [4:3] :  300) - Beta")));
  EXPECT_EQ(run.at(1).findField(), QStringLiteral("[cat]"));
  EXPECT_EQ(run.at(2).text, QString(QStringLiteral("the [cat] sat") + rowTail));
  EXPECT_EQ(run.at(2).leftContext(), QStringLiteral("the "));
  EXPECT_EQ(run.at(3).fileName, QStringLiteral("b.txt"));
  EXPECT_EQ(run.at(3).nodeLabel, QStringLiteral("Beta"));
  EXPECT_EQ(run.findAt(3), QStringLiteral("cat"));
}

// A row of a run whose figures pass what a compact record holds (a huge
// text, wide flanks) still reads back whole, numbered or not.
TEST(QuickReturnsStore, AMadeRowPastTheRecordsLimitsReadsBackWhole) {
  const QString wide = QString(40000, u'a') + QStringLiteral("[cat]") + QString(40000, u'b');
  QuickReturns text;
  text.appendFound(5, qint64(5) << 30, 3, QStringLiteral("cat"), 1, QStringLiteral("the [cat] sat"), 4, 5,
                   QStringLiteral("c.txt"), QStringLiteral("Gamma"));
  text.appendFound(5, 40000, 3, QStringLiteral("cat"), 2, wide, 40000, 5, QStringLiteral("c.txt"),
                   QStringLiteral("Gamma"));
  text.appendFound(5, 90000, 3, QStringLiteral("cat"), 3, QStringLiteral("[cat]"), 0, 5, QStringLiteral("c.txt"),
                   QStringLiteral("Gamma"));
  QuickReturns run;
  run.appendAll(text, 65530);
  run.appendAll(text);
  ASSERT_EQ(run.size(), 6);
  const QString farTail = QStringLiteral("   (c.txt [5:1] :  5368709120) - Gamma");
  EXPECT_EQ(run.at(0).text, QString(QStringLiteral("65530)  the [cat] sat") + farTail));
  EXPECT_EQ(run.at(0).position, qint64(5) << 30);
  EXPECT_EQ(run.at(0).findField(), QStringLiteral("[cat]"));
  EXPECT_EQ(run.at(1).text,
            QString(QStringLiteral("65531)  ") + wide + QStringLiteral("   (c.txt [5:2] :  40000) - Gamma")));
  EXPECT_EQ(run.at(1).findFieldStart, 40008);
  EXPECT_EQ(run.at(1).tailStart, 80013);
  EXPECT_EQ(run.at(1).rightContext(), QString(40000, u'b'));
  EXPECT_EQ(run.at(2).leftContext(), QStringLiteral("65532)  "));
  EXPECT_EQ(run.at(3).text, QString(QStringLiteral("the [cat] sat") + farTail));
  EXPECT_EQ(run.at(4).findField(), QStringLiteral("[cat]"));
  EXPECT_EQ(run.at(4).leftContext(), QString(40000, u'a'));
  for (qsizetype i = 0; i < run.size(); ++i) {
    EXPECT_EQ(run.nodeAt(i), 5);
    EXPECT_EQ(run.findAt(i), QStringLiteral("cat"));
    EXPECT_EQ(run.textAt(i), run.at(i).text);
  }
}

}  // namespace
}  // namespace vh::corpus
