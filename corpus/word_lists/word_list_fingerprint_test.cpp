// Every row, figure and message of the word-list build over a corpus the
// test makes, for a table of options, reduced to a fingerprint.  The
// figures were taken from the build as it stood before its counting was
// spread over threads; any change to the rows or their order shows here,
// named by its case.

#include <gtest/gtest.h>

#include <functional>

#include <sched.h>

#include "common/testing/prompt_recorder.h"
#include "corpus/search/test_generated_corpus.h"
#include "corpus/search/word_delimiters.h"
#include "corpus/word_lists/word_list_build.h"

namespace vh::corpus {
namespace {

using generated::Fingerprint;
using generated::GeneratedCorpus;

QString fingerprintOf(const WordListOutcome &out, const GeneratedCorpus &c, int markupWarnings) {
  Fingerprint f;
  for (const WordListRow &r : out.rows)
    f << r.word << r.frequency << r.relativeFrequency << r.percentage << c.portable(r.files) << r.labels
      << r.locations << r.reverse << r.wordTotal << c.portable(r.plainLine);
  f << out.tokenTotal << out.runningWordCount << out.combinedWordTotal << out.typeCount << out.textsExamined
    << out.maxWordLength << out.minWordLength << out.sumWordLength << c.portable(out.textSummary) << out.statisticsNote
    << out.scopeText << out.started << out.stopped << out.limitReached << markupWarnings;
  WordListOutcome timeless = out;
  timeless.elapsedSeconds = 0;
  f << c.portable(WordListBuild::statisticsText(timeless));
  for (const QString &u : out.unreadableFiles)
    f << c.portable(u);
  for (const MessageRequest &m : vh::test::PromptRecorder::current().messages)
    f << c.portable(m.text) << m.buttons << m.icon;
  return f.hex();
}

struct ListSetup {
  WordListOptions o;
  StopWordList stopWords;
};

WordListOptions everyField() {
  WordListOptions o;
  o.scope = 2;
  o.fieldRelativeFrequency = true;
  o.fieldFiles = true;
  o.fieldNodeLabel = true;
  o.fieldLocation = true;
  o.fieldReverse = true;
  o.wordDivider = 100;
  return o;
}

struct ListCase {
  const char *name;
  std::function<void(ListSetup &, SearchCorpus &)> setup;
  qsizetype rows;
  qint64 tokens;
  const char *fingerprint;
};

void expectEveryCaseAsItWas() {
  const ListCase cases[] = {
      {"combined, every field", [](ListSetup &s, SearchCorpus &) { s.o = everyField(); }, 1448, 51649, "22193ffcb0598bce"},
      {"per text, every field",
       [](ListSetup &s, SearchCorpus &) {
         s.o = everyField();
         s.o.combineFinds = false;
       },
       4462, 51649, "3d25eeaeaef049c6"},
      {"punctuation kept",
       [](ListSetup &s, SearchCorpus &) {
         s.o = everyField();
         s.o.keepPunctuation = true;
       },
       2164, 53708, "72a0339dfc391443"},
      {"plain list, combined",
       [](ListSetup &s, SearchCorpus &) {
         s.o = everyField();
         s.o.plainList = true;
       },
       1448, 51649, "27fd08a4a1096963"},
      {"plain list, per text",
       [](ListSetup &s, SearchCorpus &) {
         s.o = everyField();
         s.o.plainList = true;
         s.o.combineFinds = false;
       },
       4462, 51649, "420907a23caff2c2"},
      {"input forms",
       [](ListSetup &s, SearchCorpus &) {
         s.o = everyField();
         s.o.useInputWordList = true;
         s.o.inputForms = {QStringLiteral("the"), QStringLiteral("wh*"), QStringLiteral("c?t"),
                           QStringLiteral("*ing"), QString::fromLatin1("\xe9t\xe9")};
       },
       146, 7871, "e3ff6b9291ba62c2"},
      {"input forms per text",
       [](ListSetup &s, SearchCorpus &) {
         s.o = everyField();
         s.o.useInputWordList = true;
         s.o.combineFinds = false;
         s.o.inputForms = {QStringLiteral("*s"), QStringLiteral("a")};
       },
       310, 3691, "721c41804a4d52a2"},
      {"raw search",
       [](ListSetup &s, SearchCorpus &) {
         s.o = everyField();
         s.o.useInputWordList = true;
         s.o.rawSearch = true;
         s.o.inputForms = {QStringLiteral("the"), QStringLiteral("in"), QString::fromLatin1("\xe9"),
                           QStringLiteral("zzqx")};
       },
       3, 11562, "0bece4c9cf6f8dc6"},
      {"characters stripped",
       [](ListSetup &s, SearchCorpus &) {
         s.o = everyField();
         s.o.keepPunctuation = true;
         s.o.rawStrip = true;
         s.o.rawStripCharacters = QStringLiteral("-'q");
       },
       2195, 51188, "51c112c799963ef5"},
      {"stop words",
       [](ListSetup &s, SearchCorpus &) {
         s.o = everyField();
         s.stopWords.setWords({QStringLiteral("the"), QStringLiteral("of"), QStringLiteral("A")});
         s.o.stopWords = &s.stopWords;
         s.o.useStopWordList = true;
       },
       1445, 46040, "bb956d1d0433ac6b"},
      {"markup codes and comment lines",
       [](ListSetup &s, SearchCorpus &) {
         s.o = everyField();
         s.o.comments.checkCommentCodes = true;
         s.o.comments.checkCommentLines = true;
         s.o.comments.pairs = {{QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("yes")},
                               {QStringLiteral("{"), QStringLiteral("}"), QStringLiteral("no")}};
       },
       1437, 51544, "0c1b8effc632596c"},
      {"markup codes alone",
       [](ListSetup &s, SearchCorpus &) {
         s.o = everyField();
         s.o.combineFinds = false;
         s.o.comments.checkCommentCodes = true;
         s.o.comments.pairs = {{QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("yes")}};
       },
       4408, 51587, "c3942bc42a9f3ad2"},
      {"branch only",
       [](ListSetup &s, SearchCorpus &c) {
         s.o = everyField();
         s.o.scope = 1;
         c.selectedNode = 4;
       },
       115, 1584, "d21da711fcba7b63"},
      {"just the current text",
       [](ListSetup &s, SearchCorpus &c) {
         s.o = everyField();
         s.o.scope = 0;
         c.selectedNode = 9;
       },
       100, 1042, "60ebdb0291bfb16d"},
      {"from here to end",
       [](ListSetup &s, SearchCorpus &c) {
         s.o = everyField();
         s.o.scope = 3;
         c.selectedNode = 40;
       },
       269, 5738, "9968d4489523c324"},
      {"checked files",
       [](ListSetup &s, SearchCorpus &) {
         s.o = everyField();
         s.o.scope = 4;
       },
       621, 16795, "4b4fe8ac26f380d5"},
      {"files chosen in the file interface",
       [](ListSetup &s, SearchCorpus &c) {
         s.o = everyField();
         s.o.fileWordListMode = true;
         for (const int n : {3, 2, 20, 46, 47})
           s.o.chosenFiles << resolveListedPath(c.datasetFolder, c.nodes.at(n).FileName);
       },
       120, 1459, "7e5533eea0f91a59"},
      {"texts loaded by the caller",
       [](ListSetup &s, SearchCorpus &) {
         s.o = everyField();
         s.o.loadText = [](const QString &path, QString &text, QString *error) {
           QFile f(path);
           if (!f.open(QIODevice::ReadOnly)) {
             *error = f.errorString();
             return false;
           }
           text = QString::fromLatin1(f.readAll());
           return true;
         };
       },
       1460, 51658, "0412f77414485cde"},
      {"other delimiters, percentages only",
       [](ListSetup &s, SearchCorpus &) {
         s.o = WordListOptions();
         s.o.scope = 2;
         s.o.delimiters.wordDelimiters = QStringLiteral("'-");
         s.o.delimiters.punctuation = QStringLiteral(".,");
       },
       1855, 51658, "a773cfbeb23ce87e"},
  };
  for (const ListCase &c : cases) {
    SCOPED_TRACE(c.name);
    vh::test::PromptRecorder::current().clear();
    GeneratedCorpus corpus;
    ListSetup s;
    c.setup(s, corpus.corpus);
    int markupWarnings = 0;
    s.o.noMarkupCodes = [&] { ++markupWarnings; };
    if (!s.o.useInputWordList)
      vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
    WordListBuild build;
    const WordListOutcome out = build.run(corpus.corpus, s.o);
    EXPECT_EQ(out.rows.size(), c.rows);
    EXPECT_EQ(out.tokenTotal, c.tokens);
    EXPECT_EQ(fingerprintOf(out, corpus, markupWarnings).toStdString(), c.fingerprint);
  }
}

TEST(WordListFingerprint, EveryRowAndFigureStaysAsItWas) { expectEveryCaseAsItWas(); }

// More words than the list may hold: the build stops at the limit with its
// message, keeping the rows up to it.
void expectRowLimitAsItWas() {
  vh::test::PromptRecorder::current().clear();
  QList<generated::GeneratedText> texts;
  for (int t = 0; t < 4; ++t) {
    QByteArray bytes;
    for (int i = 0; i < 70000; ++i)
      bytes += 'w' + QByteArray::number(t * 70000 + i) + (i % 3 ? " " : ". ");
    texts.append({QStringLiteral("T%1").arg(t), QStringLiteral("t%1.txt").arg(t), bytes});
  }
  GeneratedCorpus corpus(texts);
  WordListOptions o;
  o.scope = 2;
  vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
  WordListBuild build;
  const WordListOutcome out = build.run(corpus.corpus, o);
  EXPECT_TRUE(out.limitReached);
  EXPECT_EQ(out.rows.size(), kWordListRowLimit);
  EXPECT_EQ(fingerprintOf(out, corpus, 0).toStdString(), "46d19acbb7c2cd82");
}

TEST(WordListFingerprint, RowLimit) { expectRowLimitAsItWas(); }

// The process held to the first n processors it may use while it lives.
class HeldToProcessors {
 public:
  explicit HeldToProcessors(int n) {
    EXPECT_EQ(sched_getaffinity(0, sizeof original_, &original_), 0);
    cpu_set_t held;
    CPU_ZERO(&held);
    for (int c = 0, taken = 0; c < CPU_SETSIZE && taken < n; ++c)
      if (CPU_ISSET(c, &original_)) {
        CPU_SET(c, &held);
        ++taken;
      }
    EXPECT_EQ(sched_setaffinity(0, sizeof held, &held), 0);
  }
  ~HeldToProcessors() { sched_setaffinity(0, sizeof original_, &original_); }

 private:
  cpu_set_t original_;
};

// Held to one or two processors a run has fewer workers, so other chunks
// and fewer counts to merge than on a larger machine: the same rows and
// figures.
TEST(WordListFingerprint, TheSameOnTwoProcessors) {
  for (const int processors : {1, 2}) {
    SCOPED_TRACE(processors);
    HeldToProcessors held(processors);
    expectEveryCaseAsItWas();
    expectRowLimitAsItWas();  // texts large enough that both workers count some
  }
}


}  // namespace
}  // namespace vh::corpus
