#include "corpus/search/word_delimiters.h"

#include <gtest/gtest.h>

#include "common/testing/program_folder_fixture.h"

namespace vh::corpus {
namespace {

TEST(StopWords, Lookup) {
  StopWordList list;
  EXPECT_TRUE(list.passes("the"));  // nothing loaded
  list.setWords({"the", "of", "and"});
  struct Case {
    const char *word;
    bool caseSensitive;
    bool passes;
  };
  const Case cases[] = {
      {"the", false, false}, {"and", false, false}, {"AND", false, false}, {"AND", true, true},
      {"and", true, false},  {"ands", false, true}, {"an", false, true},   {"", false, true},
      {"\xC4ND", false, true},  // only the letters of the word fold, not its length
  };
  for (const Case &c : cases) {
    list.caseSensitive = c.caseSensitive;
    EXPECT_EQ(list.passes(c.word), c.passes) << c.word << " " << c.caseSensitive;
  }
  list.setWords({QString::fromLatin1("\xE9t\xE9")});  // Latin-1 letters fold by the bit too
  list.caseSensitive = false;
  const char upper[] = "\xC9T\xC9\0\0\0";  // a 65-byte row: the word, then zero bytes
  EXPECT_FALSE(list.passes(QByteArrayView(upper, sizeof upper)));
}

using StopWordFile = vh::test::ProgramFolderTest;

TEST_F(StopWordFile, LoadSkipsCommentsAndBlankLinesAndReplacesTheList) {
  StopWordList list;
  ASSERT_TRUE(list.load(writeFile("stop.lst", ";Stop words\r\nthe\r\n\r\n   \r\n;OF\r\nan\r\n"), ";"));
  EXPECT_EQ(list.words(), (QStringList{"the", "an"}));
  ASSERT_TRUE(list.load(writeFile("two.lst", "of\r\n"), ";"));
  EXPECT_EQ(list.words(), QStringList{"of"});
  EXPECT_FALSE(list.load(path("missing.lst"), ";"));
  EXPECT_EQ(list.count(), 0);
}

TEST(StopWords, ShiftedForm) {
  EXPECT_EQ(shiftedStopWord("cab"), "201");
  EXPECT_EQ(shiftedStopWord("a"), "0");
}

// A word whose lowest character is not above "0" keeps the shift of the
// word before it; a line is kept to its first 64 characters.
TEST(StopWords, MasksCarryTheShiftAndWordsAreCut) {
  StopWordList list;
  const QString longLine = QString(70, QLatin1Char('x'));
  list.setWords({"the", "b1", "c-d", longLine, "\u00fe\u00ffa"});
  EXPECT_EQ(list.words().mid(0, 3), (QStringList{"the", "b1", "c-d"}));
  EXPECT_EQ(list.words().at(3), QString(64, QLatin1Char('x')));
  EXPECT_EQ(list.shiftedWords().mid(0, 3), (QStringList{"?30", "a0", "b,c"}));
  // Codes of 254 and above never count as lower than the starting 254.
  int shift = 0;
  EXPECT_EQ(shiftedStopWord(QString::fromUtf8("\xc3\xbe\xc3\xbf"), shift), "01");
  EXPECT_EQ(shift, 206);
  EXPECT_EQ(list.shiftedWords().at(4).back(), QLatin1Char('0'));
}

TEST(ListHelpers, ClipboardItemsKeepNoEmptyItems) {
  EXPECT_EQ(itemsFromClipboardText(" one \r\n\r\ntw\ro\r\n   \r\nthree\r\n"),
            (QStringList{"one", "two", "three"}));
  EXPECT_EQ(itemsFromClipboardText("abcdef", 4), QStringList{"abcd"});
  EXPECT_TRUE(itemsFromClipboardText("\r\n\r\n").isEmpty());
  // Lines ended by LF alone, as copied on Linux, stay apart.
  EXPECT_EQ(itemsFromClipboardText("alpha\nbeta\n\ngamma"), (QStringList{"alpha", "beta", "gamma"}));
}

using InputListFile = vh::test::ProgramFolderTest;

TEST_F(InputListFile, EachLoadReplacesTheItems) {
  const QString file = writeFile("in.lst", ";comment\r\n word \r\n\r\n   \r\n;X\r\nnext\r\n");
  // Items stand as written; blank lines count as items only under SkipEmpty.
  const InputListRead first = readInputList(file, ";", ListLineRule::SkipEmpty);
  ASSERT_TRUE(first.ok);
  EXPECT_EQ(first.items, (QStringList{" word ", "   ", "next"}));
  const InputListRead again = readInputList(file, ";", ListLineRule::SkipBlank, 3);
  EXPECT_EQ(again.items, (QStringList{" wo", "nex"}));
  EXPECT_FALSE(readInputList(path("none.lst"), ";", ListLineRule::SkipEmpty).ok);
}

// A search's input list that holds NUL bytes (a picture chosen under "All
// files") is refused with its reason, as a list saved as "Unicode" is read
// by its characters.
TEST_F(InputListFile, AFileHoldingNulBytesIsNoListAndAUnicodeListIsReadByItsCharacters) {
  const QString bin = writeFile("bin.lst", QByteArray("word\0x\r\nnext\r\n", 14));
  const InputListRead refused = readInputList(bin, ";", ListLineRule::SkipEmpty);
  EXPECT_FALSE(refused.ok);
  EXPECT_TRUE(refused.items.isEmpty());
  EXPECT_TRUE(refused.why.contains("NUL")) << refused.why.toStdString();
  QByteArray wide("\xff\xfe");
  for (const char c : QByteArray("w\xf6rt\r\nnext\r\n")) wide += QByteArray(1, c) + QByteArray(1, '\0');
  const InputListRead read = readInputList(writeFile("wide.lst", wide), ";", ListLineRule::SkipEmpty);
  ASSERT_TRUE(read.ok) << read.why.toStdString();
  EXPECT_EQ(read.items, (QStringList{QStringLiteral("w\u00f6rt"), "next"}));
}

TEST(Punctuation, Conversion) {
  PunctuationTables t;
  t.build("!?'", "\"");
  QByteArray b = "it's \"so\"!";
  t.convert(b);
  EXPECT_EQ(b, QByteArray("it's _so_ "));
  t.build("", "'");
  b = "it's";
  t.convert(b);
  EXPECT_EQ(b, QByteArray("it_s"));
}

TEST(BlankHelpers, WordBufferAndCollapse) {
  EXPECT_EQ(wordBufferToString("a  \t b   x"), "a b");  // last byte is the one after the word
  EXPECT_EQ(wordBufferToString("  ab  ,"), "ab");
  EXPECT_EQ(collapseSpaces("  a   b "), " a b ");
}

SortTable table(const QStringList &keys, bool numeric, bool descending = false) {
  SortTable t;
  for (qsizetype i = 0; i < keys.size(); ++i)
    t.rows << QStringList{QString::number(i), keys[i]};
  t.column = 1;
  t.numeric = numeric;
  t.descending = descending;
  return t;
}

QStringList column(const SortTable &t, int c) {
  QStringList out;
  for (const QStringList &row : t.rows)
    out << row.value(c);
  return out;
}

TEST(SortTableRows, NumericAndTextKeys) {
  struct Case {
    QStringList keys;
    bool numeric;
    bool descending;
    QStringList expected;
  };
  const Case cases[] = {
      {{"10", "9", "100"}, true, false, {"9", "10", "100"}},
      {{"10", "9", "100"}, false, false, {"10", "100", "9"}},
      {{"10", "9", "100"}, true, true, {"100", "10", "9"}},
      {{"b", "A", "c", "a"}, false, false, {"A", "a", "b", "c"}},
      {{"2.5%", "x", "0012.25", "-1"}, true, false, {"-1", "x", "2.5%", "0012.25"}},
      {{"3,5", "3,25", "12"}, false, false, {"12", "3,25", "3,5"}},
      {{}, false, false, {}},
      {{"5", "5", "5", "1", "5"}, true, false, {"1", "5", "5", "5", "5"}},
  };
  for (const Case &c : cases) {
    SortTable t = table(c.keys, c.numeric, c.descending);
    sortTableRows(t, 0, int(t.rows.size()) - 1);
    QStringList keys = column(t, 1);
    if (c.keys == QStringList{"b", "A", "c", "a"})  // equal keys in either order
      std::sort(keys.begin(), keys.begin() + 2);
    EXPECT_EQ(keys, c.expected) << c.keys.join(',').toStdString();
  }
}

TEST(SortTableRows, MovesWholeRowsAndSortsOnlyTheRange) {
  SortTable t = table({"z", "c", "b", "a", "y"}, false);
  sortTableRows(t, 1, 3);
  EXPECT_EQ(column(t, 1), (QStringList{"z", "a", "b", "c", "y"}));
  EXPECT_EQ(column(t, 0), (QStringList{"0", "3", "2", "1", "4"}));
}

TEST(SortTableRows, LargeSortedAndReversedInputs) {
  QStringList keys;
  for (int i = 0; i < 20000; ++i)
    keys << QString::number(20000 - i);
  SortTable t = table(keys, true);
  sortTableRows(t, 0, int(t.rows.size()) - 1);
  for (int i = 0; i < 20000; ++i)
    ASSERT_EQ(t.rows[i][1].toInt(), i + 1);
}

TEST(NumberText, Cells) {
  EXPECT_TRUE(isNumberText(" 12.5 "));
  EXPECT_TRUE(isNumberText(""));
  EXPECT_TRUE(isNumberText("-3"));
  EXPECT_FALSE(isNumberText("3,5"));
  EXPECT_FALSE(isNumberText("1e5"));
  EXPECT_DOUBLE_EQ(leadingNumber(" 3.5abc"), 3.5);
  EXPECT_DOUBLE_EQ(leadingNumber("abc"), 0.0);
}

}  // namespace
}  // namespace vh::corpus
