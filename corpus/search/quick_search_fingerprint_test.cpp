// Every row, count and report line of the quick search over a corpus the
// test makes, for a table of option sets, reduced to a fingerprint.  The
// figures were taken from the run as it stood when it was split into its
// steps; any change to what a quick search gives shows here, named by its
// case.

#include <gtest/gtest.h>

#include <functional>

#include "common/platform/system/ansi.h"
#include "common/testing/prompt_recorder.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/search/quick_search.h"
#include "corpus/search/test_generated_corpus.h"

namespace vh::corpus {
namespace {

using generated::Fingerprint;
using generated::GeneratedCorpus;

struct QuickCalls {
  int markupWarnings = 0;
  int wholeWordReversals = 0;
  int progressCalls = 0;
  QString lastProgress;
};

QString quickFingerprintOf(const QuickOutcome &out, const GeneratedCorpus &c, const QuickCalls &calls) {
  Fingerprint f;
  for (const QuickReturn &r : out.rows)
    f << r.text << r.node << qint64(r.position) << r.find << r.length << r.findInText << r.fileName << r.nodeLabel
      << int(r.findFieldStart) << int(r.findFieldLength) << int(r.tailStart) << r.leftContext() << r.findField()
      << r.rightContext();
  f << out.searchStrings << out.wordTotals << out.wordsSentences << out.formsFound << out.inputFormsFound
    << out.nodesWithInputForm << out.inputFormsStats << out.inputFormWordTotal;
  f << out.started << out.stopped << out.refusal << out.totalFinds << out.totalWords << out.textsInRange
    << out.textsSearched << out.textsWithFinds << out.firstNode << out.rangeSuffix << out.wholeWord
    << out.spacesMatchWildcards << out.acrossLineBreaks << out.commentsTurnedOff << out.lastString;
  for (const bool b : out.checked)
    f << b;
  for (const QString &u : out.unreadable)
    f << c.portable(u);
  f << calls.markupWarnings << calls.wholeWordReversals << calls.progressCalls << calls.lastProgress;
  for (const MessageRequest &m : vh::test::PromptRecorder::current().messages)
    f << c.portable(m.text) << m.buttons << m.icon;
  return f.hex();
}

QuickSearchOptions quickSearchFor(const QString &s) {
  QuickSearchOptions o;
  o.searchString = s;
  o.range = 2;  // from the first file
  return o;
}

struct QuickCase {
  const char *name;
  std::function<void(QuickSearchOptions &, SearchCorpus &)> setup;
  qsizetype rows;
  qint64 finds;
  const char *fingerprint;
};

TEST(QuickSearchFingerprint, EveryRowAndFigureStaysAsItWas) {
  const QuickCase cases[] = {
      {"frequent word", [](QuickSearchOptions &o, SearchCorpus &) { o = quickSearchFor(QStringLiteral("which")); }, 2342, 2342, "e397a12f83311c97"},
      {"heeding case, whole word, numbered",
       [](QuickSearchOptions &o, SearchCorpus &) {
         o = quickSearchFor(QStringLiteral("The"));
         o.ignoreCase = false;
         o.wholeWord = true;
         o.numberFinds = true;
       },
       639, 639, "1dc5ba71119c4510"},
      {"finds not marked, wide flanks",
       [](QuickSearchOptions &o, SearchCorpus &) {
         o = quickSearchFor(QStringLiteral("cat"));
         o.markFinds = false;
         o.flanks = 80;
       },
       2288, 2288, "bb7926533706260d"},
      {"own delimiters, no flanks",
       [](QuickSearchOptions &o, SearchCorpus &) {
         o = quickSearchFor(QStringLiteral("dog"));
         o.delimiterLeft = QStringLiteral("<<");
         o.delimiterRight = QStringLiteral(">>");
         o.flanks = 0;
       },
       1586, 1586, "c11bfe4f4c74f26e"},
      {"accented letters", [](QuickSearchOptions &o, SearchCorpus &) { o = quickSearchFor(QString::fromLatin1("\xe9t\xe9")); }, 525, 525, "f70019b36dac7ccd"},
      {"leading question mark",
       [](QuickSearchOptions &o, SearchCorpus &) { o = quickSearchFor(QStringLiteral("?ing")); }, 1573, 1573, "a3a3f44f0f21fe2c"},
      // Two texts begin with a word of the ending ("singing", "ing"): finds too.
      {"leading asterisk",
       [](QuickSearchOptions &o, SearchCorpus &) { o = quickSearchFor(QStringLiteral("*ing")); }, 2140, 2140, "3312b52d81b8a391"},
      {"embedded asterisk, spaces match",
       [](QuickSearchOptions &o, SearchCorpus &) {
         o = quickSearchFor(QStringLiteral("w*k"));
         o.spacesMatchWildcards = true;
       },
       5718, 5718, "84201ccea1e76002"},
      {"embedded question mark, whole word",
       [](QuickSearchOptions &o, SearchCorpus &) {
         o = quickSearchFor(QStringLiteral("c?t"));
         o.wholeWord = true;
       },
       1334, 1334, "531493763167b944"},
      {"refused: only wildcards", [](QuickSearchOptions &o, SearchCorpus &) { o = quickSearchFor(QStringLiteral("*?")); }, 0, 0, "d250f2742bf34ad5"},
      {"refused: two asterisks", [](QuickSearchOptions &o, SearchCorpus &) { o = quickSearchFor(QStringLiteral("a*b*")); }, 0, 0, "3a47c7c9fc810bc0"},
      {"a blank in the string, whole word given up, across line breaks",
       [](QuickSearchOptions &o, SearchCorpus &) {
         o = quickSearchFor(QStringLiteral("the cat"));
         o.wholeWord = true;
         o.acrossLineBreaks = true;
       },
       90, 90, "47de79888518f2f9"},
      {"list of forms",
       [](QuickSearchOptions &o, SearchCorpus &) {
         o = quickSearchFor(QString());
         o.useWordList = true;
         o.forms = {QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("aardvark"), QStringLiteral("zzqx")};
       },
       4664, 4664, "18d2e453a38ae79e"},
      {"list of forms, counted only",
       [](QuickSearchOptions &o, SearchCorpus &) {
         o = quickSearchFor(QString());
         o.useWordList = true;
         o.forms = {QStringLiteral("which"), QStringLiteral("end")};
         o.mode = 1;
       },
       0, 3974, "6598ccf6d327c29d"},
      {"one string counted only",
       [](QuickSearchOptions &o, SearchCorpus &) {
         o = quickSearchFor(QStringLiteral("walk"));
         o.mode = 1;
       },
       0, 3111, "994b26d8aade8459"},
      {"markup codes and comment lines removed",
       [](QuickSearchOptions &o, SearchCorpus &) {
         o = quickSearchFor(QStringLiteral("the"));
         o.comments.checkCommentCodes = true;
         o.comments.checkCommentLines = true;
         o.comments.pairs = {{QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("yes")},
                             {QStringLiteral("{"), QStringLiteral("}"), QStringLiteral("no")}};
       },
       4642, 4642, "ab931a1655bfba31"},
      {"COCOA filter and file name section",
       [](QuickSearchOptions &o, SearchCorpus &) {
         o = quickSearchFor(QStringLiteral("which"));
         o.useCocoa = true;
         o.cocoaValues[0] = QStringLiteral("<b = two>  ");
         o.checkFileNameSection = true;
         o.fileNameSection = QStringLiteral("T1");
       },
       13, 13, "a752717b0bfb0cdc"},
      {"checked files, ticks follow the finds",
       [](QuickSearchOptions &o, SearchCorpus &) {
         o = quickSearchFor(QStringLiteral("aardvark"));
         o.range = 4;
         o.selectFilesWithFinds = true;
         o.deselectFilesWithoutFinds = true;
       },
       283, 283, "599379dc5a3269f8"},
      {"branch only",
       [](QuickSearchOptions &o, SearchCorpus &c) {
         o = quickSearchFor(QStringLiteral("dog"));
         o.range = 1;
         c.selectedNode = 4;
       },
       43, 43, "04725624f7cd828b"},
      {"from here to end, continued after the selection",
       [](QuickSearchOptions &o, SearchCorpus &c) {
         o = quickSearchFor(QStringLiteral("end"));
         o.range = 3;
         c.selectedNode = 40;
         o.continueFrom = 200;
       },
       165, 165, "3f79b3063a8a7a5f"},
      {"just the window's text",
       [](QuickSearchOptions &o, SearchCorpus &) {
         o = quickSearchFor(QStringLiteral("start"));
         o.range = 0;
         o.originalNode = 8;
       },
       127, 127, "edbae5385106389a"},
      {"default extension",
       [](QuickSearchOptions &o, SearchCorpus &c) {
         o = quickSearchFor(QStringLiteral("cat"));
         o.range = 3;
         c.selectedNode = 1;
         c.textExtension = QStringLiteral("txt");
       },
       2275, 2275, "30da8ee57ca184de"},
      {"texts loaded by the caller",
       [](QuickSearchOptions &o, SearchCorpus &) {
         o = quickSearchFor(QStringLiteral("which"));
         o.loadText = [](const QString &path, QString &text, QString *error) {
           const LoadedText loaded = loadTextBuffer(path, textControlFormatOfFile(path));
           text = fromAnsi(loaded.buffer);
           *error = loaded.error;
           return loaded.ok;
         };
       },
       2342, 2342, "e397a12f83311c97"},
      {"no find", [](QuickSearchOptions &o, SearchCorpus &) { o = quickSearchFor(QStringLiteral("zzqx")); }, 0, 0, "4e8391bc99b76d8b"},
      {"a single letter", [](QuickSearchOptions &o, SearchCorpus &) { o = quickSearchFor(QStringLiteral("e")); }, 28262, 28262, "d14d8a14b93e3fd7"},
  };
  for (const QuickCase &c : cases) {
    SCOPED_TRACE(c.name);
    vh::test::PromptRecorder::current().clear();
    GeneratedCorpus corpus;
    QuickSearchOptions o;
    c.setup(o, corpus.corpus);
    QuickCalls calls;
    o.warnNoMarkupCodes = [&] { ++calls.markupWarnings; };
    o.wholeWordReversed = [&] { ++calls.wholeWordReversals; };
    o.progress = [&](int searched, int inRange, qint64 finds, const QString &file) {
      ++calls.progressCalls;
      calls.lastProgress = QStringLiteral("%1/%2/%3/%4").arg(searched).arg(inRange).arg(finds).arg(file);
    };
    QuickSearch search;
    const QuickOutcome out = search.run(corpus.corpus, o);
    EXPECT_EQ(out.rows.size(), c.rows);
    EXPECT_EQ(out.totalFinds, c.finds);
    EXPECT_EQ(quickFingerprintOf(out, corpus, calls).toStdString(), c.fingerprint);
    EXPECT_FALSE(search.isRunning());
  }
}

// Stopped at any yield, a run keeps exactly the rows the whole run makes
// first, in the same order; the texts read ahead on other threads leave
// nothing behind.
TEST(QuickSearchFingerprint, AStoppedRunKeepsAPrefixOfTheRows) {
  GeneratedCorpus corpus;
  const QuickSearchOptions p = quickSearchFor(QStringLiteral("the"));
  QuickSearch whole;
  const QuickOutcome all = whole.run(corpus.corpus, p);
  ASSERT_GT(all.rows.size(), 1000);
  for (const int stopAt : {1, 2, 5, 20}) {
    SCOPED_TRACE(stopAt);
    QuickSearch search;
    QuickSearchOptions o = p;
    o.yieldIntervalMs = 0;
    int calls = 0;
    o.stopRequested = [&] { return ++calls >= stopAt; };
    const QuickOutcome out = search.run(corpus.corpus, o);
    EXPECT_TRUE(out.stopped);
    ASSERT_LT(out.rows.size(), all.rows.size());
    EXPECT_EQ(out.rows.size(), out.totalFinds);
    for (qsizetype i = 0; i < out.rows.size(); ++i)
      ASSERT_EQ(out.rows.at(i).text, all.rows.at(i).text) << i;
    EXPECT_EQ(out.wordTotals, all.wordTotals.mid(0, out.wordTotals.size()));
    EXPECT_FALSE(search.isRunning());
  }
}

}  // namespace
}  // namespace vh::corpus
