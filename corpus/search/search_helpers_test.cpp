#include "corpus/search/search_helpers.h"

#include <gtest/gtest.h>

#include "common/testing/prompt_recorder.h"
#include "corpus/search/word_delimiters.h"

namespace vh::corpus {
namespace {

CharacterTables defaultTables() {
  CharacterTables t;
  t.build(DelimiterSettings());
  return t;
}

TEST(CountWordsAndSentences, Cases) {
  struct Case {
    const char *text;
    qint64 words;
    qint64 sentences;
  };
  const Case cases[] = {
      {"one two.", 2, 1},     {"\r\none two.", 2, 1}, {"one, two", 2, 0}, {"one", 1, 0},
      {"", 0, 0},             {"...", 0, 0},         {"a. b! c?", 3, 3}, {"a?! b", 2, 1},
      {"  \r\n  ", 0, 0},
  };
  const CharacterTables tables = defaultTables();
  for (const Case &c : cases) {
    WordSentenceCounts counts;
    EXPECT_TRUE(countWordsAndSentences(c.text, tables, counts));
    EXPECT_EQ(counts.textWords, c.words) << c.text;
    EXPECT_EQ(counts.textSentences, c.sentences) << c.text;
  }
}

TEST(CountWordsAndSentences, TotalsRunOnAndStopIsHonoured) {
  const CharacterTables tables = defaultTables();
  WordSentenceCounts counts;
  countWordsAndSentences("a b.", tables, counts);
  countWordsAndSentences("c.", tables, counts);
  EXPECT_EQ(counts.totalWords, 3);
  EXPECT_EQ(counts.totalSentences, 2);
  EXPECT_EQ(wordSentenceSummary(counts), "Words : 1; Sentences : 1");

  const QByteArray big = QByteArray("word ").repeated(1000);
  int calls = 0;
  EXPECT_FALSE(countWordsAndSentences(big, tables, counts, [&](qint64) { return ++calls < 2; }));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(counts.textWords, 200);
}

// The count a block at a time (taken without a progress callback) against
// the count a byte at a time (taken with one), over random texts of every
// length from bytes that are words, blanks, punctuation and sentence
// delimiters, with the default delimiters, with others, with separators
// in more byte ranges than the wide block count takes, and with more
// separators than the narrow one takes.
TEST(CountWordsAndSentences, BlocksCountAsBytesDo) {
  DelimiterSettings many;
  many.wordDelimiters = QStringLiteral("'\",.;:#-_/\\|+*=<>{}~^`@$%&");
  DelimiterSettings other;
  other.sentenceDelimiters = QStringLiteral(".;");
  other.wordDelimiters = QStringLiteral("-");
  other.punctuation = QString();
  // Separators in more byte ranges than the wide count's tables hold, but
  // few enough for the count sixteen bytes at a time.
  DelimiterSettings spread;
  spread.punctuation = QString();
  spread.sentenceDelimiters = QStringLiteral(".");
  spread.wordDelimiters = QString::fromLatin1("@\\~=\xa7\xb6\xc8\xd2\xe5\xf3");
  uint64_t state = 12345;
  const auto next = [&] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return unsigned(state >> 33);
  };
  const QByteArray alphabet = QByteArrayLiteral("abcXYZ\xe9\x80 \t\r\n\f.!?,;:'\"#()[]-_/|@\\~=\xa7\xb6\xc8\xd2\xe5\xf3");
  for (const DelimiterSettings &settings : {DelimiterSettings(), other, many, spread}) {
    CharacterTables tables;
    tables.build(settings);
    for (int length = 0; length < 300; ++length) {
      for (int round = 0; round < 4; ++round) {
        QByteArray text(length, Qt::Uninitialized);
        for (char &c : text)
          c = alphabet.at(qsizetype(next() % unsigned(alphabet.size())));
        WordSentenceCounts blocks;
        WordSentenceCounts bytes;
        countWordsAndSentences(text, tables, blocks);
        countWordsAndSentences(text, tables, bytes, [](qint64) { return true; });
        ASSERT_EQ(blocks.textWords, bytes.textWords) << text.toHex().constData();
        ASSERT_EQ(blocks.textSentences, bytes.textSentences) << text.toHex().constData();
      }
    }
  }
}

TEST(SearchHelpers, Numbers) {
  EXPECT_EQ(groupedNumber(0), "");
  EXPECT_EQ(groupedNumber(1234567), "1,234,567");
  EXPECT_EQ(groupedNumber(123), "123");
  EXPECT_EQ(numberText(0), "0");
  EXPECT_EQ(numberText(12), "12");
  EXPECT_EQ(numberText(-4), "-4");
}

TEST(SearchHelpers, CountTextsFromSelectedNode) {
  const QStringList names = {"a.txt", "DUMMY.RTF", "b.rtf", "x\\dummy.rtf", "c.txt"};
  EXPECT_EQ(countTextsFromSelectedNode(names, 1), 3);
  EXPECT_EQ(countTextsFromSelectedNode(names, 3), 2);
  EXPECT_EQ(countTextsFromSelectedNode(names, 9), 0);
}

TEST(SearchHelpers, HtmlReturnRow) {
  QString line = "if a<b & c [find] more   (C:\\corpus\\text.txt [3:1] :  45) - Label";
  HtmlRowOptions options;
  options.locationColumn = true;
  options.findColour = "#0000FF";
  const QString row = buildHtmlReturnRow(line, options);
  EXPECT_EQ(row,
            "<TR>\r\n<TD><div align=Right>if a&lt;b &amp; c </div></TD>\r\n"
            "<TD><FONT COLOR=\"#0000FF\">find</FONT></TD>\r\n<TD> more</TD>\r\n"
            "<TD>&nbsp;&nbsp;text.txt</TD>\r\n</TR>\r\n");
  EXPECT_TRUE(line.startsWith("if a&lt;b &amp; c"));

  QString plain = "x [y] z";
  options.locationColumn = false;
  EXPECT_TRUE(buildHtmlReturnRow(plain, options).endsWith("<TD> z</TD>\r\n</TR>\r\n"));
  EXPECT_EQ(escapeHtml("\"'"), "&quot;&#39;");
}

TEST(SearchHelpers, DescribeQuickSearchTerms) {
  EXPECT_EQ(describeQuickSearchTerms(false, {}, "abc"), "\"abc\"");
  EXPECT_EQ(describeQuickSearchTerms(true, {"a", "b"}, "x"), "\"a\", \"b\"");
  QStringList eleven;
  for (int i = 0; i < 11; ++i)
    eleven << QString::number(i);
  const QString d = describeQuickSearchTerms(true, eleven, "x");
  EXPECT_TRUE(d.startsWith("\r\n\r\n\"0\", "));
  EXPECT_TRUE(d.endsWith("\"10\"\r\n"));
}

TEST(SearchHelpers, RestoreShiftedStopWords) {
  Strings strings;
  strings.buildCharacterTables(DelimiterSettings());
  StopWordList stop;
  stop.setWords({"the"});
  const QString shifted = stop.shiftedWords()[0];
  const QString context = shifted + " cat " + shifted + "m " + shifted;
  EXPECT_EQ(restoreShiftedStopWords(context, stop, true, strings), "the cat " + shifted + "m the");
  EXPECT_EQ(restoreShiftedStopWords(context, stop, false, strings), context);
}

TEST(SearchHelpers, LineBreaks) {
  EXPECT_EQ(lineBreaksToSpaces("a\r\nb"), "a  b");
  EXPECT_EQ(cleanLineBreaks("\r"), "");
  EXPECT_EQ(cleanLineBreaks("\r\n"), "\r\n");
}

TEST(SearchHelpers, Messages) {
  auto &prompts = vh::test::PromptRecorder::current();
  showEndOfTree();
  warnNoItemsSelected();
  warnGridEmpty();
  warnEmptyWordList();
  ASSERT_EQ(prompts.messages.size(), 4);
  EXPECT_EQ(prompts.messages[0].text, "End of tree reached.");
  EXPECT_EQ(prompts.messages[1].text, "No items selected (no ticks in checkboxes on left).");
  EXPECT_EQ(prompts.messages[2].text, "Grid does not contain any items.");
  EXPECT_EQ(prompts.messages[3].text, "No items in word list! Check \"Search Options\"\r\nin \"Search\" menu or press F8.");
  EXPECT_EQ(prompts.messages[3].icon, mb::Information);
}

}  // namespace
}  // namespace vh::corpus
