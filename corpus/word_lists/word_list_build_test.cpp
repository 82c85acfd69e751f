#include "corpus/word_lists/word_list_build.h"

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <functional>
#include <QTemporaryDir>

#include <sys/mman.h>
#include <unistd.h>

#include "common/testing/prompt_recorder.h"
#include "common/datasets/dataset.h"
#include "corpus/word_lists/word_key.h"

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
      {"capitals past ASCII share their small letters' entries, spelt as first met",
       "\x8Ao \x9Ao \x9Cu \x8Cu \x8Ei \x9Ei \x9F" "a \xFF" "a \xC0" "e \xE0" "e \xFEy \xDEy",
       allWords(),
       {"\u0160o=2", "\u0153u=2", "\u017Di=2", "\u0178a=2", "\u00C0e=2", "\u00FEy=2"}},
      {"no capital: the sign and the letters of no pair stay apart", "\xD7 \xF7 \xDF \xFF \xB5", allWords(),
       {"\u00D7=1", "\u00F7=1", "\u00DF=1", "\u00FF=1", "\u00B5=1"}},
      {"ASCII capitals made small around a capital past ASCII", "CAF\xC9 caf\xE9 Caf\xC9", allWords(),
       {"caf\u00C9=3"}},
      {"a zero byte past the 65 bytes kept cuts nothing", QByteArray(65, 'y') + QByteArray("\0z y", 4), allWords(),
       {QString(65, u'y') + "=1", "y=1"}},
      {"a capital past ASCII past the 65 bytes kept", QByteArray(65, 'y') + "\xC9 " + QByteArray(65, 'Y'), allWords(),
       {QString(65, u'y') + "=2"}},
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

  // A raw search's finds are counted under the form as it was typed, its
  // ASCII capitals kept (a scanned token has them made small), cut at its
  // first zero byte; forms of one key share the first form's row.
  struct RawCase {
    const char *name;
    QByteArray text;
    QStringList forms;
    QStringList expected;
  };
  const RawCase rawCases[] = {
      {"ASCII capitals as typed", "Sleepwalker WALK walks", {"Walk"}, {"Walk=3"}},
      {"capitals past ASCII as typed, found in ASCII's cases only", "CAF\xC9 caf\xC9 caf\xE9",
       {QString::fromLatin1("CAF\xC9")}, {QString::fromLatin1("CAF\xC9") + "=2"}},
      {"forms of one key share a row", "walk WALK", {"WALK", "walk"}, {"WALK=4"}},
      {"cut at a zero byte", QByteArray("Ab\0c ab\0c", 11), {QString::fromLatin1("Ab\0c", 4)}, {"Ab=2"}},
  };
  for (const RawCase &c : rawCases) {
    o.inputForms = c.forms;
    EXPECT_EQ(words(build({c.text}, o)), c.expected) << c.name;
  }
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
  // One count, two texts: each text's own word total makes its figures.
  EXPECT_EQ(out.rows.at(1).relativeFrequency, QStringLiteral("3.3333"));
  EXPECT_EQ(out.rows.at(3).relativeFrequency, QStringLiteral("5.0000"));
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

// A combined list without locations counts in tables shared by the walk's
// threads, one for each share of the words' hashes; with locations each
// chunk counts apart and the counts are merged, as every combined list did
// before.  Both give the same rows, in the same order, with the same
// figures, whichever thread met a word first.
QStringList rowsApartFromLocations(const WordListOutcome &out) {
  QStringList rows;
  for (const WordListRow &r : out.rows)
    rows << QStringList{r.word, QString::number(r.frequency), r.relativeFrequency, r.percentage, r.files, r.labels,
                        r.reverse, QString::number(r.wordTotal), r.plainLine}
                .join(u'|');
  rows << QStringLiteral("figures %1 %2 %3 %4 %5 %6 %7 %8 %9")
              .arg(out.tokenTotal)
              .arg(out.runningWordCount)
              .arg(out.combinedWordTotal)
              .arg(out.typeCount)
              .arg(out.textsExamined)
              .arg(out.maxWordLength)
              .arg(out.minWordLength)
              .arg(out.sumWordLength)
              .arg(out.stopped);
  rows << out.textSummary;
  return rows;
}

// Forty texts: words every text has, in several cases and codings of their
// capitals, words of one text, words longer than a token keeps, a word cut
// by a zero byte, and in one text words across the scan's 64 KB steps.
QList<QByteArray> textsOfManyWords() {
  QList<QByteArray> texts;
  for (int t = 0; t < 40; ++t) {
    QByteArray b;
    b += t % 3 == 0 ? "The " : (t % 3 == 1 ? "THE " : "the ");
    b += t < 5 ? "\xC9" "cole " : "\xE9" "COLE ";  // É and é: one word, spelt as first met
    b += t == 31 ? "Zebra " : (t > 31 ? "zebra " : "");
    for (int i = 0; i < 300; ++i)
      b += "w" + QByteArray::number(t) + "_" + QByteArray::number(i % (50 + t)) + (i % 7 ? " " : ", ");
    b += QByteArray(70, 'x') + ' ' + QByteArray(60, char('a' + t % 26)) + ' ';
    b += QByteArray("ab\0cd ", 6);
    b += "\xC0\xE0 caf\xE9 CAF\xC9\r\n";
    if (t == 17) {
      b += QByteArray(65536 - 3 - b.size(), ' ');
      b += "straddling the edge ";
      b += QByteArray(65536 - 1, '.');  // a token of nothing but dropped bytes
      b += " again THE end";
    }
    texts << b;
  }
  return texts;
}

TEST(WordListBuild, SharedCountsGiveWhatMergedChunkCountsGive) {
  struct TextsCase {
    const char *name;
    QList<QByteArray> texts;
    QStringList names;
  };
  // The workers count the plain texts while this thread still reads the
  // long page before them: words reach the shared counts out of the walk's
  // order, the page's spelling of a word last.
  QList<QByteArray> pageFirst = textsOfManyWords();
  QByteArray page = "<html><body><p>&Eacute;cole Zebra</p>";
  for (int i = 0; i < 4000; ++i)
    page += "<p>page " + QByteArray::number(i % 100) + " <b>of</b> <i>text</i></p>";
  pageFirst[0] = page + "</body></html>";
  const TextsCase textCases[] = {
      {"many texts", textsOfManyWords(), {}},
      {"many texts after a long page", pageFirst, {QStringLiteral("t1.htm")}},
      {"one text", {"One two two THREE three three \xC9t\xE9 \xE9T\xC9"}, {}},
      {"an empty text and one of no words", {"", " ,. ;\r\n\t"}, {}},
      {"no text", {}, {}},
  };
  const auto build = [](const TextsCase &tc, const WordListOptions &o) {
    Corpus c(tc.texts, tc.names);
    if (!o.useInputWordList)
      test::PromptRecorder::current().queueAnswer(mb::Yes);
    WordListBuild b;
    return b.run(c.corpus, o);
  };
  struct OptionsCase {
    const char *name;
    std::function<void(WordListOptions &)> set;
  };
  const OptionsCase optionCases[] = {
      {"percentages only", [](WordListOptions &) {}},
      {"every field",
       [](WordListOptions &o) {
         o.fieldRelativeFrequency = true;
         o.fieldFiles = true;
         o.fieldNodeLabel = true;
         o.fieldReverse = true;
         o.wordDivider = 100;
       }},
      {"punctuation kept", [](WordListOptions &o) { o.keepPunctuation = true; }},
      {"input forms",
       [](WordListOptions &o) {
         o.useInputWordList = true;
         o.inputForms = {QStringLiteral("the"), QStringLiteral("w1*"), QString::fromLatin1("\xe9*"),
                         QStringLiteral("?ebra")};
       }},
      {"raw search",
       [](WordListOptions &o) {
         o.useInputWordList = true;
         o.rawSearch = true;
         o.inputForms = {QStringLiteral("the"), QString::fromLatin1("\xc9"), QStringLiteral("_1")};
       }},
  };
  for (const TextsCase &tc : textCases) {
    for (const OptionsCase &oc : optionCases) {
      SCOPED_TRACE(std::string(tc.name) + ", " + oc.name);
      WordListOptions o = allWords();
      oc.set(o);
      o.fieldLocation = true;
      const WordListOutcome merged = build(tc, o);
      o.fieldLocation = false;
      const WordListOutcome shared = build(tc, o);
      EXPECT_EQ(rowsApartFromLocations(shared), rowsApartFromLocations(merged));
      if (!merged.rows.isEmpty()) {
        EXPECT_FALSE(merged.rows.first().locations.isEmpty()) << "no locations: not the merged chunk counts";
      }
    }
  }
  // The comparison holds something: the many texts' words as the walk met
  // them first, their case variants counted as one.
  const WordListOutcome out = build(textCases[0], allWords());
  ASSERT_GE(out.rows.size(), 4);
  EXPECT_EQ(out.rows.at(0).word, QStringLiteral("the"));
  EXPECT_EQ(out.rows.at(0).frequency, 42);  // every text, and twice in the seventeenth
  EXPECT_EQ(out.rows.at(1).word, QString::fromLatin1("\xC9" "cole"));
  EXPECT_EQ(out.rows.at(1).frequency, 40);
  const auto row = [&](const QString &word) {
    for (const WordListRow &r : out.rows)
      if (r.word.compare(word, Qt::CaseInsensitive) == 0)
        return r;
    return WordListRow();
  };
  EXPECT_EQ(row(QStringLiteral("zebra")).frequency, 9);
  EXPECT_EQ(row(QStringLiteral("straddling")).frequency, 1);
  EXPECT_EQ(row(QStringLiteral("again")).frequency, 1);
  EXPECT_EQ(row(QStringLiteral("ab")).frequency, 40);
  EXPECT_EQ(row(QString(65, u'x')).frequency, 40);
  EXPECT_EQ(row(QString::fromLatin1("caf\xE9")).frequency, 80);
  EXPECT_EQ(row(QString::fromLatin1("caf\xE9")).word, QString::fromLatin1("caf\xE9"));
  const WordListOutcome afterPage = build(textCases[1], allWords());
  ASSERT_GE(afterPage.rows.size(), 2);
  EXPECT_EQ(afterPage.rows.at(0).word, QString::fromLatin1("\xC9" "cole"));
  EXPECT_EQ(afterPage.rows.at(1).word, QStringLiteral("zebra"));
}

// A word may end at the last byte of a buffer, and of a mapped page: its
// hash reads none of the bytes past it, and still every byte of it.
TEST(WordListBuild, KeyHashReadsNoByteBeyondTheWord) {
  const long page = sysconf(_SC_PAGESIZE);
  void *mapped = mmap(nullptr, size_t(2 * page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mapped, MAP_FAILED);
  auto *bytes = static_cast<uchar *>(mapped);
  ASSERT_EQ(mprotect(bytes + page, size_t(page), PROT_NONE), 0);  // a read past the first page faults
  for (int length = 1; length <= kTokenBytes; ++length) {
    SCOPED_TRACE(length);
    uchar *word = bytes + page - length;
    for (int i = 0; i < length; ++i)
      word[i] = uchar('a' + (i * 7) % 26);
    const uint64_t atPageEnd = wordKeyHash(word, length);
    // The same bytes with others after them: those are not the word's.
    uchar roomy[kTokenBytes + 16];
    std::memcpy(roomy, word, size_t(length));
    std::memset(roomy + length, 0xAB, sizeof roomy - size_t(length));
    EXPECT_EQ(wordKeyHash(roomy, length), atPageEnd);
    // Each byte counts: the first, the middle and the last changed each
    // give another hash.
    for (const int changed : {0, length / 2, length - 1}) {
      word[changed] ^= 0x20;
      EXPECT_NE(wordKeyHash(word, length), atPageEnd) << "byte " << changed;
      word[changed] ^= 0x20;
    }
  }
  munmap(mapped, size_t(2 * page));
}

// Words longer than a key's inline head (sixteen bytes) and than a token
// keeps (65), starting with a capital past ASCII: spelt differently in
// several texts, each is one row, spelt as first met, the same through
// the shared counts as through the merged chunk counts.
TEST(WordListBuild, LongWordsWithCapitalsBeyondAscii) {
  const QByteArray ecole = "COLEPOLYTECHNIQUEFEDERALE";  // 25 bytes after the first letter
  const QByteArray longCapitals = QByteArray(70, '\xC9');
  const QByteArray longSmall = QByteArray(70, '\xE9');
  QList<QByteArray> texts;
  for (int t = 0; t < 24; ++t) {
    QByteArray b = "w" + QByteArray::number(t) + ' ';
    b += (t == 0 ? "\xC9" + ecole : (t % 2 ? "\xE9" + ecole.toLower() : "\xC9" + ecole.toLower())) + ' ';
    b += (t % 3 ? longSmall : longCapitals) + ' ';
    b += QByteArray(40, 'q') + "\xC0 " + QByteArray(40, 'Q') + "\xE0\r\n";
    texts << b;
  }
  for (const bool withLocations : {false, true}) {
    SCOPED_TRACE(withLocations ? "merged chunk counts" : "shared counts");
    WordListOptions o = allWords();
    o.fieldLocation = withLocations;
    const WordListOutcome out = build(texts, o);
    const auto row = [&](const QString &word) {
      for (const WordListRow &r : out.rows)
        if (r.word == word)
          return r;
      return WordListRow();
    };
    // First met as "\xC9COLE...": the spelling kept has its ASCII capitals made small.
    EXPECT_EQ(row(QString::fromLatin1("\xC9" + ecole.toLower())).frequency, 24);
    EXPECT_EQ(row(QString::fromLatin1(longCapitals.left(kTokenBytes))).frequency, 24);  // first met in capitals
    EXPECT_EQ(row(QString::fromLatin1(QByteArray(40, 'q') + "\xC0")).frequency, 48);
    EXPECT_EQ(out.rows.size(), 24 + 3);
  }
}

// More words than a thread of the walk keeps in its own table (32,768):
// the rest go to the shared tables, and the two are added together once
// the walk is over.  A word first met before the filler words of the first
// text is in the own table of the thread that counted it and in the shared
// tables from every later text; a word first met after them is in the
// shared tables from the first text and in the own table of a thread that
// met it first in a later one.  Either way its row is spelt as first met
// in the walk, with every text's count, and the list is the one the
// chunks' own counts give when merged (a list with locations).  The words
// beside them are at a key's sixteen inline bytes and past them.
TEST(WordListBuild, WordsBeyondAThreadsOwnTable) {
  QByteArray fillers;
  for (int i = 0; i < 40000; ++i)
    fillers += 'f' + QByteArray::number(i) + ' ';
  const QByteArray sixteen = "abcdefghijklmnop";
  const QList<QByteArray> atTheHead = {sixteen.left(15), sixteen, sixteen + 'q', sixteen + 'r', sixteen + "qq",
                                       QByteArray(40, 'm') + 'a', QByteArray(40, 'm') + 'b'};
  QList<QByteArray> texts;
  for (int t = 0; t < 8; ++t) {
    // Spelt as first met: \xC0 "propos" (the ASCII capitals made small) and \xC9 "cole".
    const QByteArray before = (t == 0 ? "\xC0" "PROPOS " : "\xE0" "Propos ") + atTheHead.join(' ') + ' ';
    const QByteArray after = t == 0 ? "\xC9" "COLE " : (t % 2 ? "\xE9" "cole " : "\xE9" "COLE ");
    texts << (t == 0 ? before + fillers + after : after + fillers + before);
  }
  for (const bool withLocations : {false, true}) {
    SCOPED_TRACE(withLocations ? "merged chunk counts" : "shared counts");
    WordListOptions o = allWords();
    o.fieldLocation = withLocations;
    const WordListOutcome out = build(texts, o);
    ASSERT_EQ(out.rows.size(), 40000 + 2 + atTheHead.size());
    EXPECT_EQ(out.rows.at(0).word, QString::fromLatin1("\xC0" "propos"));
    for (qsizetype i = 0; i < atTheHead.size(); ++i)
      EXPECT_EQ(out.rows.at(1 + i).word, QString::fromLatin1(atTheHead.at(i))) << i;
    EXPECT_EQ(out.rows.at(1 + atTheHead.size()).word, QStringLiteral("f0"));
    EXPECT_EQ(out.rows.last().word, QString::fromLatin1("\xC9" "cole"));
    for (const WordListRow &r : out.rows)
      ASSERT_EQ(r.frequency, 8) << r.word.toStdString();
  }
  WordListOptions o = allWords();
  const WordListOutcome shared = build(texts, o);
  o.fieldLocation = true;
  EXPECT_EQ(rowsApartFromLocations(shared), rowsApartFromLocations(build(texts, o)));
}

// Stop while the walk's threads count into the shared counts: the list
// stops with no rows (nothing counted so far is shown as a whole list),
// the walk's end is not told, and the next build counts everything anew.
TEST(WordListBuild, StopDuringTheSharedCounts) {
  // The first text a page, which this thread reads and counts itself,
  // telling its scan's position (and so meeting the stop) while the
  // workers count the plain texts after it.
  QByteArray page = "<html><body>";
  for (int i = 0; i < 20000; ++i)
    page += "<p>page " + QByteArray::number(i) + " <b>of</b> <i>text</i></p>";
  QList<QByteArray> texts = {page + "</body></html>"};
  for (int i = 0; i < 4; ++i)
    texts += textsOfManyWords();
  Corpus c(texts, {QStringLiteral("t1.htm")});
  WordListBuild b;
  WordListOptions o = allWords();
  o.yieldIntervalMs = 0;
  bool ended = false;
  o.progress = [&](const QString &) { b.requestStop(); };
  o.walkEnded = [&] { ended = true; };
  test::PromptRecorder::current().queueAnswer(mb::Yes);
  const WordListOutcome stopped = b.run(c.corpus, o);
  EXPECT_TRUE(stopped.stopped);
  EXPECT_FALSE(ended);
  EXPECT_TRUE(stopped.rows.isEmpty());
  EXPECT_EQ(stopped.typeCount, 0);
  EXPECT_FALSE(b.isRunning());

  test::PromptRecorder::current().queueAnswer(mb::Yes);
  const WordListOutcome whole = b.run(c.corpus, allWords());
  EXPECT_FALSE(whole.stopped);
  ASSERT_FALSE(whole.rows.isEmpty());
  EXPECT_EQ(whole.rows.at(0).word, QStringLiteral("page"));
  EXPECT_EQ(whole.rows.at(0).frequency, 20000);
  const auto the = std::find_if(whole.rows.begin(), whole.rows.end(),
                                [](const WordListRow &r) { return r.word == QStringLiteral("the"); });
  ASSERT_NE(the, whole.rows.end());
  EXPECT_EQ(the->frequency, 4 * 42);
}

TEST(WordListBuild, TimeText) {
  EXPECT_EQ(WordListBuild::timeText(5), QStringLiteral("5. secs."));
  EXPECT_EQ(WordListBuild::timeText(0.5), QStringLiteral(".5 secs."));
  EXPECT_EQ(WordListBuild::timeText(125.4), QStringLiteral("2 mins. and 5 secs."));
}

}  // namespace
}  // namespace vh::corpus
