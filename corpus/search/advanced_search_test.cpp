#include "corpus/search/advanced_search.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/ansi.h"
#include "common/testing/prompt_recorder.h"
#include "common/datasets/dataset.h"
#include "corpus/search/search_helpers.h"

namespace vh::corpus {
namespace {

struct Text {
  QString label;  // its leading blanks give the level
  QString file;   // "DUMMY.RTF" for a heading
  QByteArray bytes;
};

// A corpus folder with its texts and a dataset written by our own writer
// and read back by our own reader.
class Corpus {
 public:
  explicit Corpus(const QList<Text> &texts) {
    DatasetDocument doc;
    doc.header = defaultHeader();
    for (const Text &t : texts) {
      doc.nodes.append({{}, t.label, t.file, QString::fromLatin1(kNoEntry)});
      if (t.file != QLatin1String(kPlaceholderName)) {
        QFile f(dir.filePath(t.file));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(t.bytes);
      }
    }
    const QByteArray bytes = serializeDataset(doc);
    EXPECT_TRUE(writeDatasetFile(dir.filePath(QStringLiteral("test.vhx")), bytes));
    const DatasetContent content = parseDataset(bytes, QStringLiteral(";"), dir.filePath(QStringLiteral("DUMMY.RTF")));
    for (const NodeRecord &r : content.nodes)
      corpus.nodes.append(r);
    corpus.datasetFolder = dir.path();
    corpus.textExtension = QString::fromLatin1(kNoEntry);
    corpus.checked = QList<bool>(corpus.nodes.count(), false);
  }
  QTemporaryDir dir;
  SearchCorpus corpus;
};

SearchParameters single(const QString &s1, int flanking = 4) {
  SearchParameters p;
  p.searchString1 = s1;
  p.flankingWords = flanking;
  p.searchRange = FromFirstFile;
  return p;
}

SearchOutcome runOn(const QByteArray &text, const SearchParameters &p, SearchOptions o = {}) {
  Corpus c({{QStringLiteral("t"), QStringLiteral("t.txt"), text}});
  AdvancedSearch search;
  return search.run(c.corpus, p, o);
}

QStringList row(const Return &r) { return {r.leftFlank, r.find, r.rightFlank, r.location, r.fileName, r.nodeLabel}; }

TEST(AdvancedSearch, SingleStringReturns) {
  struct Case {
    const char *name;
    QByteArray text;
    SearchParameters p;
    QList<QStringList> expected;  // left, find, right, location
  };
  SearchParameters twoWords = single(QStringLiteral("three"), 2);
  SearchParameters atEnd = single(QStringLiteral("ing"));
  atEnd.searchPosition1 = 2;
  SearchParameters whole = single(QStringLiteral("cat"));
  whole.searchPosition1 = 3;
  SearchParameters heedCase = single(QStringLiteral("the"));
  heedCase.ignoreCase = 0;
  heedCase.useDelimiters = 1;
  SearchParameters sentences = single(QStringLiteral("dog"));
  sentences.returnSentences = 1;
  const Case cases[] = {
      {"one-character find at the last byte", "aa", single(QStringLiteral("a")),
       {{"", "a", "a", "-1 : 1"}, {"a", "a", "", "0 : 2"}}},
      {"N words each side", "one two three four five six seven", twoWords,
       {{"one two ", "three", " four five", "7 : 1"}}},
      {"N words up to the text's last word", "a b three c d", twoWords, {{"a b ", "three", " c d", "3 : 1"}}},
      {"find at the very end", "x y three", twoWords, {{"x y ", "three", "", "3 : 1"}}},
      {"at end: the second ing", "singing away", atEnd, {{"sing", "ing", " away", "3 : 1"}}},
      {"at end, word running to the text end", "singing", atEnd, {{"sing", "ing", "", "3 : 1"}}},
      {"entire word", "cat catalog cat", whole, {{"", "cat", " catalog cat", "-1 : 1"}, {"cat catalog ", "cat", "", "11 : 2"}}},
      {"heed case with delimiters", "The the", heedCase, {{"The ", "[the]", "", "3 : 1"}}},
      {"whole sentences", "One cat sat. The dog ran far. End", sentences, {{"The ", "dog", " ran far", "16 : 1"}}},
      {"line breaks become blanks", "a\r\nb dog\r\nc", single(QStringLiteral("dog")), {{"a b ", "dog", " c", "4 : 1"}}},
  };
  for (const Case &c : cases) {
    const SearchOutcome out = runOn(c.text, c.p);
    ASSERT_EQ(out.returns.size(), c.expected.size()) << c.name;
    for (qsizetype i = 0; i < c.expected.size(); ++i)
      EXPECT_EQ(row(out.returns.at(i)).mid(0, 4), c.expected.at(i)) << c.name << " #" << i;
    EXPECT_EQ(out.totalFinds, c.expected.size()) << c.name;
  }
}

TEST(AdvancedSearch, DoubleSearch) {
  struct Case {
    const char *name;
    QByteArray text;
    const char *s1, *s2;
    int allowIntervening, maxItems, itemType, acrossSentences;
    QList<QStringList> expected;  // left, find, right
  };
  const Case cases[] = {
      {"adjacent without spaces", "go into town", "in", "to", 0, 4, 0, 0, {{"go ", "in", "[to] town"}}},
      {"a space refused", "go in to town", "in", "to", 0, 4, 0, 0, {}},
      {"two words between allowed", "he went very quickly to a big town now", "went", "to", 1, 2, 1, 0,
       {{"he ", "went", " very quickly [to] a big"}}},
      {"only one word between allowed", "he went very quickly to town", "went", "to", 1, 1, 1, 0, {}},
      {"characters between", "abXYcd", "ab", "cd", 1, 2, 0, 0, {{"", "ab", "XY[cd]"}}},
      {"not across a sentence", "went home. to bed", "went", "to", 1, 8, 1, 0, {}},
      {"across sentences", "went home. to bed", "went", "to", 1, 8, 1, 1, {{"", "went", " home. [to] bed"}}},
  };
  for (const Case &c : cases) {
    SearchParameters p = single(QString::fromLatin1(c.s1), 2);
    p.searchString2 = QString::fromLatin1(c.s2);
    p.frameSearch = 1;
    p.allowIntervening = c.allowIntervening;
    p.interveningItems = c.maxItems;
    p.interveningItemType = c.itemType;
    p.sentenceBoundary = c.acrossSentences;
    p.useDelimiters = 1;
    p.findDelimiterLeft = QStringLiteral("[");
    p.findDelimiterRight = QStringLiteral("]");
    const SearchOutcome out = runOn(c.text, p);
    ASSERT_EQ(out.returns.size(), c.expected.size()) << c.name;
    for (qsizetype i = 0; i < c.expected.size(); ++i) {
      const Return &r = out.returns.at(i);
      EXPECT_EQ((QStringList{r.leftFlank, r.find.mid(1, r.find.size() - 2), r.rightFlank}), c.expected.at(i)) << c.name;
    }
  }
}

// Texts of one root heading, two branches and their texts; "word" stands
// in each text as many times as its number.
QList<Text> branchedTexts() {
  return {{QStringLiteral("Root"), QStringLiteral("DUMMY.RTF"), {}},
          {QStringLiteral("    A"), QStringLiteral("DUMMY.RTF"), {}},
          {QStringLiteral("        a1"), QStringLiteral("a1.txt"), "word."},
          {QStringLiteral("        a2"), QStringLiteral("a2.txt"), "word word."},
          {QStringLiteral("    B"), QStringLiteral("DUMMY.RTF"), {}},
          {QStringLiteral("        b3"), QStringLiteral("b3.txt"), "word word word."}};
}

// The files of a run's returns, each once, in the order of their first find.
QStringList filesWithReturns(const SearchOutcome &out) {
  QStringList files;
  for (const Return &r : out.returns)
    if (!files.contains(r.fileName)) files << r.fileName;
  return files;
}

TEST(AdvancedSearch, RangesWalkTheirTexts) {
  struct Case {
    int range;
    int selected;
    QList<int> checked;
    QStringList files;
  };
  const Case cases[] = {
      {JustCurrentText, 4, {}, {"a2.txt"}},
      {BranchOnly, 2, {}, {"a1.txt", "a2.txt"}},
      {FromFirstFile, 4, {}, {"a1.txt", "a2.txt", "b3.txt"}},
      {FromHereToEnd, 4, {}, {"a2.txt", "b3.txt"}},
      {CheckedFiles, 1, {3, 6}, {"a1.txt", "b3.txt"}},
  };
  for (const Case &c : cases) {
    Corpus corpus(branchedTexts());
    corpus.corpus.selectedNode = c.selected;
    for (int n : c.checked)
      corpus.corpus.checked[n - 1] = true;
    SearchParameters p = single(QStringLiteral("word"));
    p.searchRange = c.range;
    AdvancedSearch search;
    const SearchOutcome out = search.run(corpus.corpus, p, {});
    const QStringList files = filesWithReturns(out);
    EXPECT_EQ(files, c.files) << "range " << c.range;
    EXPECT_EQ(out.textsSearched, c.files.size()) << "range " << c.range;
  }
}

// A node whose file holds no text to read (a dBASE table, a sound, an
// image) is passed over: its bytes are never searched as text.
TEST(AdvancedSearch, TablesSoundsAndImagesArePassedOver) {
  QList<Text> texts = branchedTexts();
  texts.insert(3, {QStringLiteral("        horn"), QStringLiteral("horn.wav"), "RIFF word WAVE"});
  texts.insert(4, {QStringLiteral("        birds"), QStringLiteral("birds.DBF"), "word"});
  texts.insert(5, {QStringLiteral("        map"), QStringLiteral("map.jpg"), "word"});
  Corpus corpus(texts);
  corpus.corpus.selectedNode = 1;
  SearchParameters p = single(QStringLiteral("word"));
  p.searchRange = FromFirstFile;
  AdvancedSearch search;
  const SearchOutcome out = search.run(corpus.corpus, p, {});
  const QStringList files = filesWithReturns(out);
  EXPECT_EQ(files, (QStringList{"a1.txt", "a2.txt", "b3.txt"}));
  EXPECT_EQ(out.textsSearched, 3);
}

// With a default text extension the walk starts at the branch's first text,
// but the branch is still the one of the heading the user chose.
TEST(AdvancedSearch, BranchFromAHeadingSearchesTheWholeBranchWithATextExtension) {
  const struct {
    int selected;
    QStringList files;
  } cases[] = {{2, {"a1.txt", "a2.txt"}}, {5, {"b3.txt"}}, {3, {"a1.txt"}}};
  // Headings whose files are no texts of that extension.
  QList<Text> texts = branchedTexts();
  for (Text &t : texts)
    if (t.file == QLatin1String(kPlaceholderName)) t.file = t.label.trimmed() + QStringLiteral(".dat");
  for (const auto &c : cases) {
    Corpus corpus(texts);
    corpus.corpus.textExtension = QStringLiteral(".txt");
    corpus.corpus.selectedNode = c.selected;
    SearchParameters p = single(QStringLiteral("word"));
    p.searchRange = BranchOnly;
    AdvancedSearch search;
    const SearchOutcome out = search.run(corpus.corpus, p, {});
    const QStringList files = filesWithReturns(out);
    EXPECT_EQ(files, c.files) << "node " << c.selected;
  }
}

TEST(AdvancedSearch, StatisticsOfTexts) {
  Corpus corpus({{QStringLiteral("t1"), QStringLiteral("t1.txt"), "a cat. a cat. dog"},
                 {QStringLiteral("t2"), QStringLiteral("t2.txt"), "cat"},
                 {QStringLiteral("t3"), QStringLiteral("t3.txt"), "nothing here"}});
  AdvancedSearch search;
  const SearchOutcome out = search.run(corpus.corpus, single(QStringLiteral("cat")), {});
  EXPECT_EQ(out.totalFinds, 3);
  EXPECT_EQ(out.textsSearched, 3);
  EXPECT_EQ(out.textsWithFinds, 2);
  const SearchStatistics &s = out.statistics;
  EXPECT_EQ(s.wordTotals, (QStringList{"5", "1"}));
  EXPECT_EQ(s.sentenceTotals, (QStringList{"2", "0"}));
  // A text without a sentence end has no share of sentences to give.
  EXPECT_EQ(s.sentencePercents, (QStringList{"100.0000", "0.0000"}));
  EXPECT_TRUE(s.wordsSentences.contains(QStringLiteral("\r\nFile : t1.txt\r\nWords : 5; Sentences : 2\r\n2 finds represent 40.0000% of words\r\n\r\n")));
  EXPECT_TRUE(s.wordsSentences.contains(QStringLiteral("1 finds represent 100.0000% of words")));
  EXPECT_TRUE(s.wordsSentences.endsWith(QStringLiteral("\r\nWord total  :  6\r\nSentences  :  2\r\n")));
  EXPECT_EQ(s.findsPerFile, QStringLiteral("\r\nt1.txt\t\t2\r\nt2.txt\t\t1"));
  EXPECT_EQ(out.returns.at(2).location, QStringLiteral("-1 : 1"));
  EXPECT_TRUE(test::PromptRecorder::current().messages.isEmpty());
}

// A string with a letter Windows ANSI lacks would match as "?"s, finding
// any word of its length: it is refused by name before any text is
// searched; one ANSI holds is searched as ever.
TEST(AdvancedSearch, AStringWithACharacterOutsideAnsiIsRefusedByName) {
  test::PromptRecorder::current().messages.clear();
  const SearchOutcome cyrillic = runOn(QStringLiteral("Тельник ждал").toUtf8(), single(QStringLiteral("мельник")));
  EXPECT_FALSE(cyrillic.started);
  EXPECT_TRUE(cyrillic.returns.isEmpty());
  {
    const auto &m = test::PromptRecorder::current().messages;
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m.at(0).text.startsWith(QStringLiteral("Search string contains a character outside Windows ANSI: \"м\" !")))
        << m.at(0).text.toStdString();
  }
  test::PromptRecorder::current().messages.clear();
  SearchParameters second = single(QStringLiteral("cat"));
  second.frameSearch = 1;
  second.searchString2 = QStringLiteral("Жизнь");
  EXPECT_FALSE(runOn("the cat sat", second).started);
  test::PromptRecorder::current().messages.clear();
  const SearchOutcome umlaut = runOn("Herr M\xfcller kam", single(QStringLiteral("Müller")));
  EXPECT_TRUE(umlaut.started);
  EXPECT_EQ(umlaut.returns.size(), 1);
}

// Windows-1252 letters from 0xC0 up, ß (0xDF) among them, at the start,
// inside and at the end of a word: each found as it stands with case
// heeded or ignored, anywhere and as the whole word; only the ASCII
// letters of a string take either case.
TEST(AdvancedSearch, WestEuropeanLettersAreFoundAsTheyStand) {
  const QByteArray text = "Gr\xfc\xdf" "e aus Wien. \xc6sop und \xe9t\xe9 f\xfc\x72 \x9c" "uvre, \xdf" "a Stra\xdf" "e Fu\xdf";
  struct Case {
    const char *string;  // UTF-8
    int position;        // 0 anywhere .. 3 entire word
    int ignoreCase;
    int finds;
  };
  const Case cases[] = {
      {"Grüße", 0, 0, 1},  {"Grüße", 0, 1, 1},  {"Grüße", 3, 0, 1}, {"Grüße", 3, 1, 1}, {"ße", 0, 0, 2},
      {"ße", 0, 1, 2},     {"ße", 2, 1, 2},     {"üße", 0, 1, 1},   {"grüße", 0, 1, 1}, {"grüße", 0, 0, 0},
      {"GRÜSSE", 0, 1, 0}, {"Fuß", 3, 0, 1},    {"Fuß", 3, 1, 1},   {"ß", 0, 0, 4},     {"ß", 1, 1, 1},
      {"ß", 2, 0, 1},      {"ß", 3, 1, 0},      {"ßa", 3, 0, 1},    {"Straße", 3, 1, 1}, {"Äsop", 0, 1, 0},
      {"Æsop", 3, 0, 1},   {"Æsop", 3, 1, 1},   {"Æ", 1, 0, 1},     {"æsop", 0, 0, 0},  {"été", 3, 0, 1},
      {"été", 3, 1, 1},    {"ét", 1, 1, 1},     {"té", 2, 0, 1},    {"é", 0, 0, 2},     {"ÉTÉ", 0, 1, 0},
      {"œuvre", 3, 1, 1},  {"œ", 1, 0, 1},      {"uvre", 2, 1, 1},  {"für", 3, 1, 1},   {"ür", 2, 0, 1},
      {"Grü", 0, 1, 1},    {"Gr", 1, 0, 1},     {"grÜße", 0, 1, 0},  {"STRAßE", 3, 1, 1}, {"StrASSE", 0, 1, 0},
  };
  for (const Case &c : cases) {
    SearchParameters p = single(QString::fromUtf8(c.string));
    p.searchPosition1 = c.position;
    p.ignoreCase = c.ignoreCase;
    for (const QByteArray &t : QList<QByteArray>{text, QByteArray(200, ' ').append(text), QByteArray(text).append(200, ' ')}) {
    const SearchOutcome out = runOn(t, p);
    EXPECT_TRUE(out.started) << c.string;
    EXPECT_EQ(out.totalFinds, c.finds) << c.string << " position " << c.position << " ignore case " << c.ignoreCase;
    for (const Return &r : out.returns)
      EXPECT_EQ(r.find.compare(QString::fromUtf8(c.string), Qt::CaseInsensitive), 0) << c.string;
    }
  }
}

TEST(AdvancedSearch, NoFindAndEmptyRangeShowTheNoMatchMessage) {
  Corpus corpus({{QStringLiteral("Root"), QStringLiteral("DUMMY.RTF"), {}}});
  SearchParameters p = single(QStringLiteral("cat"));
  p.searchRange = JustCurrentText;
  AdvancedSearch search;
  const SearchOutcome out = search.run(corpus.corpus, p, {});
  EXPECT_EQ(out.textsSearched, 0);
  const auto &m = test::PromptRecorder::current().messages;
  ASSERT_EQ(m.size(), 1);
  EXPECT_EQ(m.at(0).text, QStringLiteral("No match for these input string(s) :\r\n\r\n1)  \"cat\"\t\r\n\r\n2)   ----- \t\r\n\r\nTexts searched :  0\t"));
  EXPECT_EQ(m.at(0).icon, mb::Information);
}

TEST(AdvancedSearch, InputListsMakeTheirCycles) {
  SearchParameters p = single(QString());
  p.inputList(1) = {true, QStringLiteral("l1.txt"), {"cat", "dog"}, false};
  p.inputList(2) = {true, QStringLiteral("l2.txt"), {"x", "y", "z"}, false};
  // List 2 without a double search adds nothing: each find once.
  SearchOutcome out = runOn("cat dog cat", p);
  EXPECT_EQ(out.totalFinds, 3);
  EXPECT_EQ(out.inputItems, 3);

  p.frameSearch = 1;
  p.inputList(2).items = {"sat", "ran"};
  p.allowIntervening = 1;
  out = runOn("cat sat. dog ran. cat ran.", p);
  QStringList pairs;
  for (const Return &r : out.returns)
    pairs << r.find + r.rightFlank.left(5);
    // Cycle by cycle, list 1 running fastest: cat+sat, dog+sat, cat+ran, dog+ran.
  EXPECT_EQ(pairs, (QStringList{"cat sat.", "cat ran.", "dog ran."}));
  EXPECT_EQ(out.inputItems, 4);
}

TEST(AdvancedSearch, CocoaFilterAndCommentsDecideWhatIsSearched) {
  Corpus corpus({{QStringLiteral("t1"), QStringLiteral("t1.txt"), "<B = one>\r\ncat {cat} cat"},
                 {QStringLiteral("t2"), QStringLiteral("t2.txt"), "<B = two>\r\ncat"}});
  SearchParameters p = single(QStringLiteral("cat"));
  p.useCocoa = 1;
  SearchOptions o;
  o.cocoaValues[0] = QStringLiteral("<b = one>  ");
  o.comments.checkCommentCodes = true;
  o.comments.pairs = {{QStringLiteral("{"), QStringLiteral("}"), QStringLiteral("yes")}};
  AdvancedSearch search;
  const SearchOutcome out = search.run(corpus.corpus, p, o);
  ASSERT_EQ(out.returns.size(), 2);
  EXPECT_EQ(out.returns.at(0).fileName, QStringLiteral("t1.txt"));
  EXPECT_EQ(out.returns.at(1).rightFlank, QString());
  EXPECT_EQ(out.textsLoaded, 1);
}

// A header is read from the text's own characters: an author whose name
// holds letters Windows-1252 lacks is that author, not a row of "?" that
// the value typed for it never equals.
TEST(AdvancedSearch, CocoaHeadersAreReadInTheTextsOwnCharacters) {
  struct Case {
    const char *file;
    QByteArray bytes;
    const char16_t *author;  // value 1: the first tag
    bool searched;
  };
  const QList<Case> cases = {
      {"cyrillic.txt", "<A \xd0\x9f\xd1\x83\xd1\x88\xd0\xba\xd0\xb8\xd0\xbd>\r\ncat", u"<A \u041f\u0443\u0448\u043a\u0438\u043d>", true},
      {"other.txt", "<A \xd0\x9f\xd1\x83\xd1\x88\xd0\xba\xd0\xb8\xd0\xbd>\r\ncat", u"<A \u0422\u043e\u043b\u0441\u0442\u043e>", false},
      {"polish.txt", "<A \xc5\x81ukasz>\ncat", u"<a \u0142UKASZ>", true},
      {"ansi.txt", "<A J\xfcrgen>\r\ncat", u"<A J\u00dcRGEN>", true},
      {"bom.txt", "\xef\xbb\xbf<A J\xc3\xbcrgen>\r\ncat", u"<A J\u00fcrgen>", true},
      {"utf16.txt", QByteArray("\xff\xfe<\0A\0 \0\x1f\x04>\0\r\0\n\0c\0a\0t\0", 22), u"<A \u041f>", true},
      {"rtf.rtf", "{\\rtf1\\ansi\\uc1 <A \\u1055?>\\par cat}", u"<A \u041f>", true},
      {"ascii.txt", "<A Joe>\r\ncat", u"<A Jo>", false},
  };
  for (const Case &c : cases) {
    Corpus corpus({{QStringLiteral("t"), QString::fromLatin1(c.file), c.bytes}});
    SearchParameters p = single(QStringLiteral("cat"));
    p.useCocoa = 1;
    SearchOptions o;
    o.cocoaValues[0] = QString::fromUtf16(c.author);
    AdvancedSearch search;
    const SearchOutcome out = search.run(corpus.corpus, p, o);
    EXPECT_EQ(out.returns.size(), c.searched ? 1 : 0) << c.file;
  }
}

TEST(AdvancedSearch, UnloadableAndMissingFilesAreSkippedAndTold) {
  Corpus corpus({{QStringLiteral("t1"), QStringLiteral("t1.txt"), "cat cat"},
                 {QStringLiteral("t2"), QStringLiteral("t2.txt"), "cat"},
                 {QStringLiteral("t3"), QStringLiteral("t3.txt"), "one cat"}});
  QFile::remove(corpus.dir.filePath(QStringLiteral("t3.txt")));
  SearchOptions o;
  o.loadText = [](const QString &path, QString &text, QString *error) {
    if (path.endsWith(QLatin1String("t2.txt"))) {
      *error = QStringLiteral("broken");
      return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
      return false;
    text = QString::fromLatin1(f.readAll());
    return true;
  };
  AdvancedSearch search;
  const SearchOutcome out = search.run(corpus.corpus, single(QStringLiteral("cat")), o);
  EXPECT_EQ(out.totalFinds, 2);
  EXPECT_EQ(out.textsSearched, 1);
  EXPECT_EQ(out.unreadableFiles.size(), 2);
  EXPECT_EQ(out.statistics.wordTotals, QStringList{"2"});
  const auto &m = test::PromptRecorder::current().messages;
  ASSERT_EQ(m.size(), 1);
  EXPECT_TRUE(m.at(0).text.startsWith(QStringLiteral("Cannot load the following file\r\n\r\n")));
}

TEST(AdvancedSearch, StopKeepsTheFindsSoFarAndASecondStartOnlyAsks) {
  Corpus corpus({{QStringLiteral("t1"), QStringLiteral("t1.txt"), "cat cat cat cat"},
                 {QStringLiteral("t2"), QStringLiteral("t2.txt"), "cat"}});
  AdvancedSearch search;
  SearchOptions o;
  o.yieldIntervalMs = 0;
  int calls = 0;
  o.progress = [&](const SearchProgress &pr) {
    if (++calls == 1) {
      EXPECT_EQ(pr.textsToSearch, 2);
      EXPECT_EQ(pr.numberText, QStringLiteral("1 of 2 (from first file)"));
      test::PromptRecorder::current().queueAnswer(mb::Yes);
      const SearchOutcome nested = search.run(corpus.corpus, single(QStringLiteral("cat")), {});
      EXPECT_FALSE(nested.started);
    }
  };
  const SearchOutcome out = search.run(corpus.corpus, single(QStringLiteral("cat")), o);
  EXPECT_TRUE(out.stopped);
  EXPECT_LT(out.totalFinds, 4);
  EXPECT_EQ(out.returns.size(), out.totalFinds);
  EXPECT_EQ(out.findsSoFarText, QStringLiteral(" Finds thus far:  ") + (out.totalFinds ? QString::number(out.totalFinds) : QString()));
  EXPECT_EQ(test::PromptRecorder::current().messages.at(0).text, QStringLiteral("Retrieval is still in progress. Terminate now ?"));
  EXPECT_FALSE(search.isRunning());
}

TEST(AdvancedSearch, ReturnsLimitEndsTheRunWithoutReturns) {
  const SearchOutcome out = runOn(QByteArray("a ").repeated(kReturnsLimit + 1), single(QStringLiteral("a")));
  EXPECT_TRUE(out.limitExceeded);
  EXPECT_TRUE(out.returns.isEmpty());
  EXPECT_GT(out.totalFinds, 32767);
  EXPECT_EQ(test::PromptRecorder::current().messages.at(0).text,
            QStringLiteral("The number of returns has exceeded the limit of 256000 and the search will be aborted."));
}

// The direct road for plain text gives the bytes the text pane would give.
TEST(LoadTextBuffer, PlainTextMatchesThePane) {
  const QByteArray samples[] = {"a\r\nb\rc\nd\n", "\r\r\n\n", "tab\there\fff", "caf\xc3\xa9 \xe2\x80\xa8 x\xe2\x80\xa9y",
                                "\xe9t\xe9 \x80", "\xef\xbb\xbfwith bom\n", "end\r"};
  QTemporaryDir dir;
  for (const QByteArray &bytes : samples) {
    const QString path = dir.filePath(QStringLiteral("s.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    QTextDocument doc;
    ASSERT_TRUE(loadTextDocument(path, textformat::Plain, &doc).ok);
    const LoadedText loaded = loadTextBuffer(path, textformat::Plain);
    EXPECT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.buffer, ansiBytes(documentPlainText(doc))) << bytes.toHex().constData();
  }
  EXPECT_FALSE(loadTextBuffer(dir.filePath(QStringLiteral("none.txt")), textformat::Plain).ok);
}

// The shortcuts for ASCII give what decoding, converting the line ends and
// encoding again would give, line ends at the block edges of the scan too
// (16-byte steps, and 64-byte steps where the processor has AVX2).
TEST(PlainTextBuffer, ShortcutsGiveWhatTheLongWayGives) {
  QList<QByteArray> samples = {"",        "a",          "a\r\nb",      "a\rb",          "a\nb",    "\r",
                               "\n",      "\r\r\n",      "end\r",       "\n\rx",         "tab\there", "\xef\xbb\xbf" "bom\n",
                               "caf\xc3\xa9\n", "\xe9t\xe9\r", "x\xe2\x80\xa8y", QByteArray("a\0b\r\n", 5)};
  for (int at = 0; at < 199; ++at) {
    QByteArray line(200, 'x');
    line.replace(at, 2, "\r\n");
    samples << line;
    line[at + 1] = 'y';
    samples << line;  // a lone CR at every place of a block
    QByteArray lf(200, 'x');
    lf[at] = '\n';
    samples << lf;
    QByteArray paired(200, 'x');
    for (int k = 0; k + 1 < 200; k += 7)
      paired.replace(k, 2, "\r\n");
    samples << paired;
    paired[at] = char(0xE9);  // one byte that is not ASCII anywhere among pairs
    samples << paired;
  }
  samples << QByteArray(64, 'x') + '\r' << QByteArray(63, 'x') + "\r\n" << QByteArray(127, 'x') + '\n';
  for (const QByteArray &bytes : samples)
    EXPECT_EQ(plainTextBuffer(bytes), toAnsi(paneLineEnds(decodePlainText(bytes).text))) << bytes.toHex().constData();
}

// Comment checks count on the matching thread after stripping, the plain
// run counts while reading ahead: on texts without comments both agree.
TEST(AdvancedSearch, StatisticsAgreeWhereverTheTextsAreCounted) {
  Corpus c({{QStringLiteral("a"), QStringLiteral("a.txt"), "The cat sat. The dog ran! Did the cat?"},
            {QStringLiteral("b"), QStringLiteral("b.txt"), "no find here at all."},
            {QStringLiteral("c"), QStringLiteral("c.txt"), "the end the"},
            {QStringLiteral("d"), QStringLiteral("d.txt"), "A the. B the. C the."},
            {QStringLiteral("e"), QStringLiteral("e.txt"), ""}});
  SearchOptions withChecks;
  withChecks.comments.checkCommentLines = true;
  withChecks.comments.commentIndicator = QStringLiteral("%%");
  for (const QString &word : {QStringLiteral("the"), QStringLiteral("cat"), QStringLiteral("end")}) {
    const SearchParameters p = single(word);
    AdvancedSearch first;
    AdvancedSearch second;
    const SearchOutcome ahead = first.run(c.corpus, p, {});
    const SearchOutcome after = second.run(c.corpus, p, withChecks);
    EXPECT_EQ(ahead.statistics.wordTotals, after.statistics.wordTotals) << word.toStdString();
    EXPECT_EQ(ahead.statistics.sentenceTotals, after.statistics.sentenceTotals) << word.toStdString();
    EXPECT_EQ(ahead.statistics.wordsSentences, after.statistics.wordsSentences) << word.toStdString();
    EXPECT_EQ(ahead.statistics.totalWords, after.statistics.totalWords) << word.toStdString();
    EXPECT_EQ(ahead.statistics.totalSentences, after.statistics.totalSentences) << word.toStdString();
    EXPECT_GT(ahead.statistics.totalWords, 0) << word.toStdString();
  }
}

}  // namespace
}  // namespace vh::corpus
