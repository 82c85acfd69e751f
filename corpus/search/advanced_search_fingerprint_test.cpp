// Every return, statistic and message of the advanced search over a corpus
// the test makes, for a table of parameter sets, reduced to a fingerprint.
// The figures were taken from the run as it stood before it was spread over
// threads; any change to what a search gives shows here, named by its case.

#include <gtest/gtest.h>

#include <functional>

#include "common/platform/system/ansi.h"
#include "common/testing/prompt_recorder.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/search/advanced_search.h"
#include "corpus/search/test_generated_corpus.h"
#include "corpus/search/word_delimiters.h"

namespace vh::corpus {
namespace {

using generated::Fingerprint;
using generated::GeneratedCorpus;

QString fingerprintOf(const SearchOutcome &out, const GeneratedCorpus &c) {
  Fingerprint f;
  for (const Return &r : out.returns)
    f << r.leftFlank << r.find << r.rightFlank << r.location << r.fileName << r.nodeLabel << r.node << r.position
      << r.length << r.position2 << r.length2 << r.findInText;
  const SearchStatistics &s = out.statistics;
  f << s.wordTotals << s.sentenceTotals << s.sentencePercents << s.wordsSentences << s.findsPerFile << s.totalWords
    << s.totalSentences;
  f << out.totalFinds << out.textsLoaded << out.textsSearched << out.textsWithFinds << out.inputItems << out.startLabel
    << out.firstNode << out.findsSoFarText << out.markupWarning << out.started << out.stopped << out.limitExceeded;
  for (const bool b : out.checked)
    f << b;
  for (const QString &u : out.unreadableFiles)
    f << c.portable(u);
  for (const MessageRequest &m : vh::test::PromptRecorder::current().messages)
    f << c.portable(m.text) << m.buttons << m.icon;
  return f.hex();
}

struct SearchSetup {
  SearchParameters p;
  SearchOptions o;
  StopWordList stopWords;
};

SearchParameters searchFor(const QString &s1) {
  SearchParameters p;
  p.searchString1 = s1;
  p.searchRange = FromFirstFile;
  return p;
}

struct SearchCase {
  const char *name;
  std::function<void(SearchSetup &, SearchCorpus &)> setup;
  qsizetype returns;
  qint64 finds;
  const char *fingerprint;
};

const QString kThe = QStringLiteral("the");

TEST(AdvancedSearchFingerprint, EveryReturnAndStatisticStaysAsItWas) {
  const SearchCase cases[] = {
      {"frequent word", [](SearchSetup &s, SearchCorpus &) { s.p = searchFor(QStringLiteral("which")); }, 2342, 2342, "23a7209808bd5616"},
      {"rare word", [](SearchSetup &s, SearchCorpus &) { s.p = searchFor(QStringLiteral("aardvark")); }, 790, 790, "0491954bdd011657"},
      {"heeding case, one flanking word",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(QStringLiteral("The"));
         s.p.ignoreCase = 0;
         s.p.flankingWords = 1;
       },
       775, 775, "a7b64246ef7a8b69"},
      {"entire word, 64 flanking words",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(kThe);
         s.p.searchPosition1 = 3;
         s.p.flankingWords = 64;
       },
       3180, 3180, "5d3e2dccd089b235"},
      {"at end with look-ahead",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(QStringLiteral("ing"));
         s.p.searchPosition1 = 2;
       },
       2250, 2250, "74918df66dbca9f3"},
      {"at beginning",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(QStringLiteral("sing"));
         s.p.searchPosition1 = 1;
       },
       1483, 1483, "b1f73e0d235985e7"},
      {"accented letters compare exactly",
       [](SearchSetup &s, SearchCorpus &) { s.p = searchFor(QString::fromLatin1("\xe9t\xe9")); }, 525, 525, "86e44d7bdfe2bcc3"},
      {"whole sentences",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(QStringLiteral("cat"));
         s.p.returnSentences = 1;
       },
       2288, 2288, "900557a736534210"},
      {"line breaks kept",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(QStringLiteral("dog"));
         s.p.keepLineBreaks = 1;
       },
       1586, 1586, "454c2503b1c9057c"},
      {"find delimiters",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(QStringLiteral("walk"));
         s.p.useDelimiters = 1;
         s.p.findDelimiterLeft = QStringLiteral("<<");
         s.p.findDelimiterRight = QStringLiteral(">>");
       },
       3111, 3111, "db8f43ac0ee0856f"},
      {"pair without blanks between",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(QStringLiteral("in"));
         s.p.frameSearch = 1;
         s.p.searchString2 = QStringLiteral("to");
         s.p.allowIntervening = 0;
       },
       872, 872, "e60964c6c3de7764"},
      {"pair within three words in a sentence",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(QStringLiteral("cat"));
         s.p.frameSearch = 1;
         s.p.searchString2 = QStringLiteral("dog");
         s.p.interveningItems = 3;
         s.p.interveningItemType = 1;
         s.p.useDelimiters = 1;
       },
       105, 105, "69d43ddcf1bca8bc"},
      {"pair within 20 characters across sentences, second at end",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(kThe);
         s.p.frameSearch = 1;
         s.p.searchString2 = QStringLiteral("ing");
         s.p.interveningItems = 20;
         s.p.sentenceBoundary = 1;
         s.p.searchPosition2 = 2;
       },
       530, 530, "370ee26afa9106d6"},
      {"pair of entire words with whole sentences",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(QStringLiteral("a"));
         s.p.frameSearch = 1;
         s.p.searchString2 = QStringLiteral("cat");
         s.p.searchPosition1 = 3;
         s.p.searchPosition2 = 3;
         s.p.interveningItems = -1;
         s.p.returnSentences = 1;
       },
       117, 117, "37f9b664264e7a24"},
      {"input list 1",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(QString());
         s.p.inputList(1).use = true;
         s.p.inputList(1).file = QStringLiteral("forms.lst");
         s.p.inputList(1).items = {QStringLiteral("cat"), QStringLiteral(" dog"), QStringLiteral("which")};
       },
       5673, 5673, "cb9c84ec6c51117e"},
      {"both input lists",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(QString());
         s.p.frameSearch = 1;
         s.p.interveningItems = 6;
         s.p.inputList(1).use = true;
         s.p.inputList(1).items = {kThe, QStringLiteral("a")};
         s.p.inputList(2).use = true;
         s.p.inputList(2).items = {QStringLiteral("cat"), QStringLiteral("end"), QStringLiteral("start")};
       },
       1660, 1660, "fb12f16acb71cfaa"},
      {"input list 2 with string 1",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(kThe);
         s.p.frameSearch = 1;
         s.p.inputList(2).use = true;
         s.p.inputList(2).items = {QStringLiteral("dog"), QStringLiteral("which")};
       },
       280, 280, "b4849539d8daed56"},
      {"stop words restored in the flanks",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(QStringLiteral("cat"));
         s.stopWords.setWords({kThe, QStringLiteral("of"), QStringLiteral("a")});
         s.o.stopWords = &s.stopWords;
         s.o.useStopWordList = true;
       },
       2288, 2288, "3a58bbf5f30f0227"},
      {"markup codes and comment lines removed",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(QStringLiteral("the"));
         s.o.comments.checkCommentCodes = true;
         s.o.comments.checkCommentLines = true;
         s.o.comments.pairs = {{QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("yes")},
                               {QStringLiteral("{"), QStringLiteral("}"), QStringLiteral("no")}};
       },
       4642, 4642, "999a3b3b8bb5720f"},
      {"COCOA filter and file name section",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(QStringLiteral("which"));
         s.p.useCocoa = 1;
         s.o.cocoaValues[0] = QStringLiteral("<b = two>  ");
         s.p.checkFileNameSection = 1;
         s.p.fileNameSection = QStringLiteral("T1");
       },
       13, 13, "709b028aff3629c1"},
      {"checked files in the tree, the ticks stay",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(QStringLiteral("aardvark"));
         s.p.searchRange = CheckedFiles;
         s.o.selectFilesWithFinds = true;
         s.o.deselectFilesWithoutFinds = true;
       },
       283, 283, "16cdd65f3a5941d9"},
      {"checked files in the file list, ticks follow the finds",
       [](SearchSetup &s, SearchCorpus &c) {
         s.p = searchFor(QStringLiteral("aardvark"));
         s.p.searchRange = CheckedFiles;
         s.o.selectFilesWithFinds = true;
         s.o.deselectFilesWithoutFinds = true;
         c.listDisplay = true;
       },
       283, 283, "484fd91ab23464d3"},
      {"branch only, in the file list",
       [](SearchSetup &s, SearchCorpus &c) {
         s.p = searchFor(QStringLiteral("dog"));
         s.p.searchRange = BranchOnly;
         c.selectedNode = 4;
         c.listDisplay = true;
       },
       43, 43, "e60874304e8b4bdd"},
      {"from here to end",
       [](SearchSetup &s, SearchCorpus &c) {
         s.p = searchFor(QStringLiteral("end"));
         s.p.searchRange = FromHereToEnd;
         c.selectedNode = 40;
       },
       165, 165, "9c76384b69e0bd3a"},
      {"just the current text",
       [](SearchSetup &s, SearchCorpus &c) {
         s.p = searchFor(QStringLiteral("start"));
         s.p.searchRange = JustCurrentText;
         c.selectedNode = 8;
       },
       127, 127, "792d13f9448941bd"},
      {"default extension",
       [](SearchSetup &s, SearchCorpus &c) {
         s.p = searchFor(QStringLiteral("cat"));
         s.p.searchRange = FromHereToEnd;
         c.selectedNode = 1;
         c.textExtension = QStringLiteral("txt");
       },
       2275, 2275, "6d33bb1a1016f985"},
      {"no find", [](SearchSetup &s, SearchCorpus &) { s.p = searchFor(QStringLiteral("zzqx")); }, 0, 0, "278c6aab68167388"},
      {"texts loaded by the caller",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(QStringLiteral("which"));
         s.o.loadText = [](const QString &path, QString &text, QString *error) {
           const LoadedText loaded = loadTextBuffer(path, textControlFormatOfFile(path));
           text = fromAnsi(loaded.buffer);
           *error = loaded.error;
           return loaded.ok;
         };
       },
       2342, 2342, "23a7209808bd5616"},
      {"other delimiters",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(QStringLiteral("one"));
         s.p.wordDelimiters = QStringLiteral("'\",.;:#-");
         s.p.sentenceDelimiters = QStringLiteral(".!?;");
         s.p.punctuation = QStringLiteral(".,:");
         s.p.endOfLineCharacter = QStringLiteral("|");
         s.p.returnSentences = 1;
       },
       775, 775, "f1c3ac0ff18b90d3"},
      {"no flanking words",
       [](SearchSetup &s, SearchCorpus &) {
         s.p = searchFor(QStringLiteral("two"));
         s.p.flankingWords = 0;
       },
       714, 714, "e8c87eb6687dd02e"},
      {"a string with a blank",
       [](SearchSetup &s, SearchCorpus &) { s.p = searchFor(QStringLiteral("the cat")); }, 54, 54, "0df153b87302479b"},
      {"a long string",
       [](SearchSetup &s, SearchCorpus &) { s.p = searchFor(QStringLiteral("abcdefghijklmnopqrstuvwxyz")); }, 777, 777, "1d3a9ffaa38346fb"},
      {"a single letter", [](SearchSetup &s, SearchCorpus &) { s.p = searchFor(QStringLiteral("e")); }, 28262, 28262, "ea85a98ef514fe6a"},
  };
  for (const SearchCase &c : cases) {
    SCOPED_TRACE(c.name);
    vh::test::PromptRecorder::current().clear();
    GeneratedCorpus corpus;
    SearchSetup s;
    c.setup(s, corpus.corpus);
    AdvancedSearch search;
    const SearchOutcome out = search.run(corpus.corpus, s.p, s.o);
    EXPECT_EQ(out.returns.size(), c.returns);
    EXPECT_EQ(out.totalFinds, c.finds);
    EXPECT_EQ(fingerprintOf(out, corpus).toStdString(), c.fingerprint);
  }
}

// The returns limit reached in the fourth of five texts: the finds are
// counted up to the one over the limit, and the grid gets nothing.
TEST(AdvancedSearchFingerprint, ReturnsLimitInTheMiddleOfTheCorpus) {
  QList<generated::GeneratedText> texts;
  for (int i = 1; i <= 5; ++i)
    texts.append({QStringLiteral("T%1").arg(i), QStringLiteral("t%1.txt").arg(i), QByteArray("a b. ").repeated(70000)});
  GeneratedCorpus corpus(texts);
  AdvancedSearch search;
  const SearchOutcome out = search.run(corpus.corpus, searchFor(QStringLiteral("a")), {});
  EXPECT_TRUE(out.limitExceeded);
  EXPECT_EQ(out.totalFinds, kReturnsLimit + 1);
  EXPECT_EQ(fingerprintOf(out, corpus).toStdString(), "38abd538d85a762a");
}

// Stopped at any yield, a run keeps exactly the returns the whole run
// makes first, in the same order, with the statistics of the texts it got
// to; the texts read ahead on other threads leave nothing behind.
TEST(AdvancedSearchFingerprint, AStoppedRunKeepsAPrefixOfTheReturns) {
  GeneratedCorpus corpus;
  const SearchParameters p = searchFor(QStringLiteral("the"));
  AdvancedSearch whole;
  const SearchOutcome all = whole.run(corpus.corpus, p, {});
  ASSERT_GT(all.returns.size(), 1000);
  for (const int stopAt : {1, 2, 5, 40, 400, 3000}) {
    SCOPED_TRACE(stopAt);
    AdvancedSearch search;
    SearchOptions o;
    o.yieldIntervalMs = 0;
    int calls = 0;
    o.progress = [&](const SearchProgress &) {
      if (++calls == stopAt)
        search.requestStop();
    };
    const SearchOutcome out = search.run(corpus.corpus, p, o);
    EXPECT_TRUE(out.stopped);
    EXPECT_EQ(out.returns.size(), out.totalFinds);
    ASSERT_LT(out.returns.size(), all.returns.size());
    for (qsizetype i = 0; i < out.returns.size(); ++i) {
      ASSERT_EQ(out.returns.at(i).location, all.returns.at(i).location) << i;
      ASSERT_EQ(out.returns.at(i).leftFlank, all.returns.at(i).leftFlank) << i;
      ASSERT_EQ(out.returns.at(i).fileName, all.returns.at(i).fileName) << i;
    }
    EXPECT_EQ(out.statistics.wordTotals, all.statistics.wordTotals.mid(0, out.statistics.wordTotals.size()));
    EXPECT_EQ(out.statistics.wordTotals.size(), out.textsWithFinds);
    EXPECT_LE(out.textsSearched, all.textsSearched);
    EXPECT_FALSE(search.isRunning());
  }
}

// While a worker still matches a long text, the run goes on yielding to
// the window, and a stop asked for meanwhile ends the run without waiting
// for the text: nothing of it is counted.
TEST(AdvancedSearchFingerprint, TheWindowIsYieldedToWhileATextIsMatchedElsewhere) {
  QList<generated::GeneratedText> texts;
  texts.append({QStringLiteral("Long"), QStringLiteral("long.txt"), QByteArray("the cat sat on the mat. ").repeated(20000)});
  texts.append({QStringLiteral("Short"), QStringLiteral("short.txt"), QByteArray("the end")});
  GeneratedCorpus corpus(texts);
  SearchParameters p = searchFor(QString());
  p.inputList(1).use = true;
  for (int i = 0; i < 50000; ++i)
    p.inputList(1).items << QStringLiteral("word%1").arg(i);  // a cycle per item, each a pass over the text
  AdvancedSearch search;
  SearchOptions o;
  o.yieldIntervalMs = 1;
  int calls = 0;
  o.progress = [&](const SearchProgress &) {
    if (++calls == 3)
      search.requestStop();
  };
  const SearchOutcome out = search.run(corpus.corpus, p, o);
  EXPECT_TRUE(out.stopped);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(out.textsSearched, 0);
  EXPECT_EQ(out.totalFinds, 0);
  EXPECT_FALSE(search.isRunning());
}

}  // namespace
}  // namespace vh::corpus
