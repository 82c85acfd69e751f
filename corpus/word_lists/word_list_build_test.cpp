#include "corpus/word_lists/word_list_build.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/testing/prompt_recorder.h"
#include "common/datasets/dataset.h"

namespace vh::corpus {
namespace {

// Plain texts and a dataset over them, written and read by our own code.
struct Corpus {
  explicit Corpus(const QList<QByteArray> &texts, const QStringList &names = {}) {
    DatasetDocument doc;
    doc.header = defaultHeader();
    for (qsizetype i = 0; i < texts.size(); ++i) {
      const QString name = i < names.size() ? names.at(i) : QStringLiteral("t%1.txt").arg(i + 1);
      doc.nodes.append({{}, QStringLiteral("T%1").arg(i + 1), name, QString::fromLatin1(kNoEntry)});
      QFile f(dir.filePath(name));
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(texts.at(i));
    }
    const DatasetContent content = parseDataset(serializeDataset(doc), QStringLiteral(";"), QString());
    for (const NodeRecord &r : content.nodes)
      corpus.nodes.append(r);
    corpus.datasetFolder = dir.path();
    corpus.textExtension = QString::fromLatin1(kNoEntry);
  }
  QTemporaryDir dir;
  SearchCorpus corpus;
};

WordListOptions allWords() {
  WordListOptions o;
  o.scope = 2;
  return o;
}

WordListOutcome build(const QList<QByteArray> &texts, const WordListOptions &o) {
  Corpus c(texts);
  if (!o.useInputWordList)
    test::PromptRecorder::current().queueAnswer(mb::Yes);
  WordListBuild b;
  return b.run(c.corpus, o);
}

QStringList words(const WordListOutcome &out) {
  QStringList w;
  for (const WordListRow &r : out.rows)
    w << r.word + u'=' + QString::number(r.frequency);
  return w;
}

TEST(WordListBuild, Tokens) {
  WordListOptions keep = allWords();
  keep.keepPunctuation = true;
  struct Case {
    const char *name;
    QByteArray text;
    WordListOptions o;
    QStringList expected;
  };
  const Case cases[] = {
      {"case folded", "The THE the", allWords(), {"the=3"}},
      {"accented capitals share an entry", "\xc9t\xe9 \xe9t\xe9", allWords(), {"\u00c9t\u00e9=2"}},
      {"punctuation dropped", "end.Start", allWords(), {"endstart=1"}},
      {"punctuation kept", "end.Start", keep, {"end.start=1"}},
      {"last word without separator", "one two", allWords(), {"one=1", "two=1"}},
      {"long token cut", QByteArray(70, 'x'), allWords(), {QString(65, u'x') + "=1"}},
      {"vertical tab is no separator", "a\vb c", allWords(), {"a\vb=1", "c=1"}},
      {"a token of vertical tabs has its row", "a \v\v a", allWords(), {"a=2", "\v\v=1"}},
      {"a word ends at its first zero byte", QByteArray("ab\0cd ab x\0", 12), allWords(), {"ab=2", "x=1"}},
      {"nothing before the zero byte: no row", QByteArray("\0ab c", 5), allWords(), {"c=1"}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(words(build({c.text}, c.o)), c.expected) << c.name;
}

TEST(WordListBuild, InputForms) {
  const QList<QByteArray> forms = {"colo?r"};
  EXPECT_TRUE(matchInputForm("colour", forms));
  EXPECT_FALSE(matchInputForm("color", forms));
  for (const char *w : {"walk", "walked", "walks"})
    EXPECT_TRUE(matchInputForm(w, {"walk*"})) << w;
  EXPECT_FALSE(matchInputForm("Walked", {"walk*"}));
  EXPECT_FALSE(matchInputForm("axbyb", {"a*b"}));
  EXPECT_FALSE(matchInputForm("", {"*"}));

  WordListOptions o = allWords();
  o.useInputWordList = true;
  o.inputForms = {"walk"};
  o.rawSearch = true;
  const WordListOutcome raw = build({"Sleepwalker WALK walks"}, o);
  EXPECT_EQ(words(raw), QStringList{"walk=3"});
  EXPECT_EQ(raw.runningWordCount, 3);
  EXPECT_TRUE(test::PromptRecorder::current().messages.isEmpty());
}

TEST(WordListBuild, PerTextRowsFiguresAndSummary) {
  WordListOptions o = allWords();
  o.combineFinds = false;
  o.fieldFiles = true;
  o.fieldLocation = true;
  o.fieldRelativeFrequency = true;
  o.wordDivider = 10;
  const WordListOutcome out = build({"a cat a", "dog cat"}, o);
  EXPECT_EQ(words(out), (QStringList{"a=2", "cat=1", "dog=1", "cat=1"}));
  ASSERT_EQ(out.rows.size(), 4);
  // Each text's own word total, files and share: the shares of one text add up to 100.
  EXPECT_EQ(out.rows.at(0).wordTotal, 3);
  EXPECT_EQ(out.rows.at(3).wordTotal, 2);
  EXPECT_EQ(out.rows.at(0).percentage, QStringLiteral("66.6667"));
  EXPECT_EQ(out.rows.at(1).percentage, QStringLiteral("33.3333"));
  EXPECT_EQ(out.rows.at(2).percentage, QStringLiteral("50.0000"));
  EXPECT_EQ(out.rows.at(3).files, QStringLiteral("t2.txt"));
  EXPECT_EQ(out.rows.at(0).locations, QStringLiteral("1:0, 1:6"));
  EXPECT_EQ(out.rows.at(0).relativeFrequency, QStringLiteral("6.6667"));
  EXPECT_EQ(out.textSummary, QStringLiteral(" t1.txt (3 finds, word total: 3; 100.0000%)\r\n t2.txt (2 finds, word total: 2; 100.0000%)\r\n"));
  EXPECT_EQ(out.runningWordCount, 5);
  EXPECT_EQ(out.typeCount, 4);
  const QString stats = WordListBuild::statisticsText(out);
  EXPECT_TRUE(stats.startsWith(QStringLiteral("\r\n Unique words (types)     4\r\n\r\n All words (tokens)       5\r\n")));
  EXPECT_TRUE(stats.contains(QStringLiteral(" Maximum word length      3\r\n Minimum word length      1\r\n")));
}

TEST(WordListBuild, CombinedFindsAndUnreadableText) {
  WordListOptions o = allWords();
  o.fieldNodeLabel = true;
  o.loadText = [](const QString &path, QString &text, QString *error) {
    if (path.endsWith(QLatin1String("t2.txt"))) {
      *error = QStringLiteral("broken");
      return false;
    }
    QFile f(path);
    const bool ok = f.open(QIODevice::ReadOnly);
    text = QString::fromLatin1(f.readAll());
    return ok;
  };
  const WordListOutcome out = build({"cat dog", "x y z w", "cat"}, o);
  EXPECT_EQ(words(out), (QStringList{"cat=2", "dog=1"}));
  EXPECT_EQ(out.combinedWordTotal, 3);
  EXPECT_EQ(out.rows.at(0).wordTotal, 3);
  EXPECT_EQ(out.rows.at(0).percentage, QStringLiteral("66.6667"));
  EXPECT_EQ(out.rows.at(0).labels, QStringLiteral("T1; T3"));
  EXPECT_EQ(out.unreadableFiles.size(), 1);
  EXPECT_EQ(out.textsExamined, 2);
}

// A dataset without a text extension names pictures and sounds too; their
// bytes are no words.
TEST(WordListBuild, PicturesAndSoundsAreNoTexts) {
  Corpus c({"cat dog", "RIFF cat WAVEfmt", "PNG cat IHDR", "cat"}, {"a.txt", "horn.wav", "harbour.png", "b.dat"});
  test::PromptRecorder::current().queueAnswer(mb::Yes);
  WordListBuild b;
  const WordListOutcome out = b.run(c.corpus, allWords());
  EXPECT_EQ(words(out), (QStringList{"cat=2", "dog=1"}));
  EXPECT_EQ(out.textsExamined, 2);
}

TEST(WordListBuild, DeclinedQuestionStopAndSecondStart) {
  Corpus c({"a b c", "d e f"});
  WordListBuild b;
  test::PromptRecorder::current().queueAnswer(mb::No);
  EXPECT_FALSE(b.run(c.corpus, allWords()).started);

  WordListOptions o = allWords();
  o.combineFinds = false;
  o.yieldIntervalMs = 0;
  bool nestedStarted = true;
  o.progress = [&](const QString &) {
    b.requestStop();
    nestedStarted = b.run(c.corpus, allWords()).started;  // still unwinding: no second build
  };
  o.rowsAdded = [&](qint64, qint64) { o.progress(QString()); };
  test::PromptRecorder::current().queueAnswer(mb::Yes);
  const WordListOutcome out = b.run(c.corpus, o);
  EXPECT_TRUE(out.stopped);
  EXPECT_FALSE(nestedStarted);
  EXPECT_FALSE(b.isRunning());
}

// The figures of the rows going into the list come by row number, apart
// from the scan position; the walk's end comes between the texts' rows and
// the rows of a combined list, and not at all after a stop.
TEST(WordListBuild, RowFiguresComeApartFromTheScanPosition) {
  QByteArray first, second;
  for (int i = 0; i < 450; ++i) first += "w" + QByteArray::number(i) + ' ';
  for (int i = 300; i < 700; ++i) second += "w" + QByteArray::number(i) + ' ';
  Corpus c({first, second});
  for (const bool combined : {true, false}) {
    SCOPED_TRACE(combined ? "combined" : "per text");
    WordListOptions o = allWords();
    o.combineFinds = combined;
    o.yieldIntervalMs = 0;
    QStringList events;
    o.progress = [&](const QString &figure) { EXPECT_TRUE(figure.startsWith(QStringLiteral("[ "))) << figure.toStdString(); };
    o.rowsAdded = [&](qint64 row, qint64 inList) { events << QStringLiteral("%1/%2").arg(row).arg(inList); };
    o.walkEnded = [&] { events << QStringLiteral("end"); };
    test::PromptRecorder::current().queueAnswer(mb::Yes);
    WordListBuild b;
    const WordListOutcome out = b.run(c.corpus, o);
    ASSERT_FALSE(out.stopped);
    // Combined: 700 words, figures at rows 0, 200, 400, 600 after the walk.
    // Per text: 450 and 400 rows, each text's figures from its own row 0.
    const QStringList expected = combined ? QStringList{"end", "0/0", "200/200", "400/400", "600/600"}
                                          : QStringList{"0/0", "200/200", "400/400", "0/450", "200/650", "end"};
    EXPECT_EQ(events, expected);
  }
  // Stopped at the first row: no walk's end.
  WordListOptions o = allWords();
  o.combineFinds = false;
  o.yieldIntervalMs = 0;
  WordListBuild b;
  bool ended = false;
  o.rowsAdded = [&](qint64, qint64) { b.requestStop(); };
  o.walkEnded = [&] { ended = true; };
  test::PromptRecorder::current().queueAnswer(mb::Yes);
  EXPECT_TRUE(b.run(c.corpus, o).stopped);
  EXPECT_FALSE(ended);
}

TEST(WordListBuild, TimeText) {
  EXPECT_EQ(WordListBuild::timeText(5), QStringLiteral("5. secs."));
  EXPECT_EQ(WordListBuild::timeText(0.5), QStringLiteral(".5 secs."));
  EXPECT_EQ(WordListBuild::timeText(125.4), QStringLiteral("2 mins. and 5 secs."));
}

}  // namespace
}  // namespace vh::corpus
