#include "common/text_windows/byte_search.h"

#include <gtest/gtest.h>

#include <string>

namespace vh {
namespace {

QByteArray bytes(const std::string &s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

Strings withText(const std::string &text) {
  Strings s;
  s.TextBytes = bytes(text);
  s.BuildWordDelimiterTable(QString(), QString());
  return s;
}

TEST(FindInByteBufferTest, CasesOfCaseStartAndEnds) {
  struct Case {
    std::string text, pattern;
    int start, ignoreCase, expected;
  };
  const std::string nulLed("\0ab", 3);
  const Case cases[] = {
      {"xx ABC", "abc", 0, 1, 3},
      {"xx aBc", "abc", 0, 1, 3},
      {"xx ABC", "abc", 0, 0, -1},
      {"the 1ST", "1st", 0, 1, -1},   // a pattern led by a digit compares exactly
      {"the 1st", "1st", 0, 1, 4},
      {"a{", "a[", 0, 1, 0},          // the fold pairs [ and { after a letter
      {"\xC9t\xC9", "\xE9t\xE9", 0, 1, -1},  // an accented first byte compares exactly
      {"t\xC9", "t\xE9", 0, 1, 0},    // ... but after a letter the fold pairs them
      {"abc", "abc", 0, 1, 0},        // at position 0
      {"xxabc", "abc", 0, 0, 2},      // ending on the last byte
      {"xxab", "abc", 0, 0, -1},      // the text ends inside the pattern
      {"aaab", "aab", 0, 0, 1},       // found inside a failed partial match
      {"AAAB", "aab", 0, 1, 1},
      {"abcabc", "abc", 1, 0, 3},
      {"abc", "abc", 3, 0, -1},       // start past the last byte
      {"abc", "c", 2, 0, 2},
      {"abc", "", 0, 1, -1},
      {"", "a", 0, 1, -1},
      {std::string("x\0ab", 4), nulLed, 0, 0, -1},
  };
  for (const Case &c : cases) {
    const Strings s = withText(c.text);
    EXPECT_EQ(s.FindInByteBuffer(c.start, bytes(c.pattern), c.ignoreCase), c.expected)
        << c.pattern << " in " << c.text << " from " << c.start;
  }
}

TEST(FindInByteBufferTest, FindsEveryOccurrenceInTurnInALongText) {
  std::string text;
  for (int i = 0; i < 2000; ++i) text += (i % 7 == 0) ? "Word " : "wOrdy xx ";
  Strings s = withText(text);
  const int expected = 2000;  // every chunk holds the word once
  int found = 0;
  for (int pos = s.FindInByteBuffer(0, "word", 1); pos >= 0; pos = s.FindInByteBuffer(pos + 1, "word", 1)) ++found;
  EXPECT_EQ(found, expected);
}

TEST(IsWholeWordMatchTest, BoundariesFromTheDelimiterTable) {
  struct Case {
    std::string text, delimiters;
    int position, flag;
    bool expected;
  };
  const Case cases[] = {
      {"other", "", 1, 1, false},
      {"(the)", "()", 1, 1, true},
      {"(the)", "", 1, 1, false},
      {"the end", "", 0, 1, true},   // at index 0, followed by a blank
      {"x the", "", 2, 1, true},     // ending the buffer
      {"the\r\nx", "", 0, 1, true},
      {"the end", "", 0, 0, false},  // flag other than 1
  };
  for (const Case &c : cases) {
    Strings s;
    s.TextBytes = bytes(c.text);
    s.BuildWordDelimiterTable(QString::fromStdString(c.delimiters), QString());
    EXPECT_EQ(s.IsWholeWordMatch(c.position - 1, "the", c.flag), c.expected) << c.text;
  }
}

TEST(BuildWordDelimiterTableTest, RebuildsBothTablesFromScratch) {
  Strings s;
  s.BuildWordDelimiterTable("()", ",.");
  s.BuildWordDelimiterTable("(", ".");
  EXPECT_TRUE(s.WordDelimiterTable['(']);
  EXPECT_FALSE(s.WordDelimiterTable[')']);
  EXPECT_TRUE(s.WordDelimiterTable['\t']);
  EXPECT_TRUE(s.PunctuationTable['.']);
  EXPECT_FALSE(s.PunctuationTable[',']);
}

TEST(FindWildcardInByteBufferTest, QuestionMarkWholeWordAndCase) {
  struct Case {
    std::string text, pattern;
    int wholeWord, ignoreCase, expected;
    std::string findText;
  };
  const Case cases[] = {
      {"a bad day", "b?d", 0, 1, 2, "bad"},
      {"a b d day", "b?d", 0, 1, -1, ""},
      {"a b\td day", "b?d", 0, 1, -1, ""},
      {"BAD", "b?d", 0, 1, 0, "BAD"},
      {"BAD", "b?d", 0, 0, -1, ""},
      {"a b-d", "b?d", 0, 1, 2, "b-d"},
      {"a bad, day", "b?d", 1, 1, 2, "bad"},   // punctuation closes a word on the right
      {"(bad)", "b?d", 1, 1, -1, ""},          // ... but not on the left
      {"badly bad", "b?d", 1, 1, 6, "bad"},
      {"a b\nc", "b\nc", 0, 1, -1, ""},        // a literal never matches a line control
      {"a b c", "b c", 0, 1, 2, "b c"},        // a literal blank matches a blank
      {"x*y", "*y", 0, 1, 1, "*y"},            // "*" is a plain byte here
      {"ab", "?b", 0, 1, 0, "ab"},             // ending on the last byte
      {"ab", "b", 0, 1, -1, ""},               // a pattern of one byte
      {"a", "a?", 0, 1, -1, ""},               // a buffer of one byte
  };
  for (const Case &c : cases) {
    Strings s = withText(c.text);
    s.BuildWordDelimiterTable(QString(), ",");
    s.WholeWord = c.wholeWord;
    EXPECT_EQ(s.FindWildcardInByteBuffer(0, bytes(c.pattern), c.ignoreCase), c.expected) << c.pattern << " in " << c.text;
    EXPECT_EQ(s.findText().toStdString(), c.findText) << c.pattern << " in " << c.text;
  }
}

TEST(FindWildcardMatchTest, LiteralFrontsStarsAndCase) {
  struct Case {
    std::string text, pattern;
    int ignoreCase, start, expected, length;
  };
  const Case cases[] = {
      {"cc corpus", "co*s", 0, 0, 3, 6},          // a "c" that the next byte refuses
      {"xCOrpus", "co*s", 1, 0, 1, 6},
      {"xCOrpus", "co*s", 0, 0, -1, 0},
      {"xcorpus", "cO*s", 0, 0, -1, 0},           // the second byte with case too
      {"a cd", "c?", 0, 0, 2, 2},                 // a question mark second: one byte looked for
      {"xco", "co", 0, 0, 1, 2},                  // ending on the last byte
      {"co co", "co", 0, 1, 3, 2},                // from the start given
      {"corps corpus", "corp*s", 0, 0, 6, 6},     // the star takes the "s" it stands on
      {"aaaa", "aa", 0, 0, 0, 2},
      {"aaaa", "aa", 0, 2, 2, 2},
  };
  for (const Case &c : cases) {
    Strings s = withText(c.text);
    EXPECT_EQ(s.FindWildcardMatch(c.start, bytes(c.pattern), c.ignoreCase), c.expected) << c.pattern << " in " << c.text;
    if (c.expected >= 0) {
      EXPECT_EQ(s.FindTextLength, c.length) << c.pattern << " in " << c.text;
    }
  }
}

TEST(FindWildcardInByteBufferTest, LongFindKeepsOnlyItsFirst64Bytes) {
  const std::string word(100, 'k');
  Strings s = withText("x " + word + " y");
  const std::string pattern = "?" + std::string(99, 'k');
  EXPECT_EQ(s.FindWildcardInByteBuffer(0, bytes(pattern), 1), 2);
  EXPECT_EQ(s.findText(), QByteArray(64, 'k'));
  EXPECT_EQ(s.FindTextLength, 100);
}

TEST(FindStarPatternInByteBufferTest, StarAndQuestionMark) {
  struct Case {
    std::string text, pattern;
    int ignoreCase, expected;
    std::string findText;
  };
  const Case cases[] = {
      {"abc", "a*c", 1, 0, "abc"},
      {"axbc", "a*c", 1, 0, "axbc"},
      {"ab c", "a*c", 1, -1, ""},
      {"ab cd", "ab*", 1, 0, "ab"},
      {"abcd ef", "ab*", 1, 0, "abcd"},
      {"xx ABCD", "ab*", 1, 3, "ABCD"},
      {"xx ABCD", "ab*", 0, -1, ""},
      {"axbyc abc", "a*bc", 1, 6, "abc"},    // gap in the tail: the next word
      {"axbc", "a*BC", 1, 0, "axbc"},        // the tail folds where it holds letters
      {"a?c", "a*?c", 1, 0, "a?c"},          // "?" in the tail is a plain byte
      {"abxc", "a?*c", 1, 0, "abxc"},
      {"a c", "a?*c", 1, -1, ""},
      {"zzab", "?b*", 1, 2, "ab"},
  };
  for (const Case &c : cases) {
    Strings s = withText(c.text);
    int start = 0;
    EXPECT_EQ(s.FindStarPatternInByteBuffer(start, bytes(c.pattern), c.ignoreCase), c.expected)
        << c.pattern << " in " << c.text;
    EXPECT_EQ(s.findText().toStdString(), c.findText) << c.pattern << " in " << c.text;
    if (c.expected >= 0) {
      EXPECT_EQ(s.FindTextLength, static_cast<int>(c.findText.size()));
    }
  }
}

TEST(FindStarPatternInByteBufferTest, MatchLengthCountsBeyondTheKeptBytes) {
  Strings s = withText("a" + std::string(80, 'b') + "c z");
  int start = 0;
  EXPECT_EQ(s.FindStarPatternInByteBuffer(start, "a*c", 1), 0);
  EXPECT_EQ(s.FindTextLength, 82);
  EXPECT_EQ(s.findText().size(), 64);
}

TEST(FindWordEndingWithTest, WordsEndingInTheTail) {
  struct Case {
    std::string text, tail;
    int start, ignoreCase, expected;
    std::string findText;
  };
  const Case cases[] = {
      {"an ingot, running. fast", "ing", 0, 1, 10, "running."},
      {"running fast", "ing", 0, 1, 0, "running"},  // the first word of the text
      {"running fast", "ing", 1, 1, -1, ""},        // a start inside a word passes over it
      {"go RUNNING", "ing", 0, 1, 3, "RUNNING"},
      {"go RUNNING", "ing", 0, 0, -1, ""},
      {"x 1ING", "1ing", 0, 1, 2, "1ING"},          // letters fold byte by byte after a digit
      {"x 1ING", "Xing", 0, 1, -1, ""},
      {"ab ing", "ing", 0, 1, 3, "ing"},
      {"ab cd", "", 0, 1, -1, ""},
      {"a", "a", 0, 1, -1, ""},
  };
  for (const Case &c : cases) {
    Strings s = withText(c.text);
    s.BuildWordDelimiterTable(QString(), ".,");
    int start = c.start;
    EXPECT_EQ(s.FindWordEndingWith(start, bytes(c.tail), c.ignoreCase), c.expected) << c.tail << " in " << c.text;
    EXPECT_EQ(s.findText().toStdString(), c.findText) << c.tail << " in " << c.text;
    if (c.expected >= 0) {
      EXPECT_EQ(s.WordStart, c.expected);
    }
  }
}

TEST(WordTailTest, EndsWithTailAndFindTailInWord) {
  struct Case {
    std::string word, tail;
    int ignoreCase, endsWith, tailIn;
  };
  const Case cases[] = {
      {"running", "ing", 1, 5, 6},
      {"RUNNING", "ing", 1, 5, 6},
      {"RUNNING", "ing", 0, -1, -1},
      {"axbc", "bc", 1, 3, 3},
      {"axbyc", "bc", 1, -1, -1},
      {"bcx", "bc", 1, -1, 1},
      {"ng", "ing", 1, -1, -1},
  };
  for (const Case &c : cases) {
    Strings s;
    s.TailBytes = bytes(c.tail);
    s.WordLength = static_cast<int>(c.word.size());
    std::copy(c.word.begin(), c.word.end(), s.WordBytes.begin());
    EXPECT_EQ(s.EndsWithTail(c.ignoreCase), c.endsWith) << c.word;
    EXPECT_EQ(s.FindTailInWord(c.ignoreCase), c.tailIn) << c.word;
  }
}

TEST(BlankWordsTest, SkipBlanksAndFindEndOfNthWord) {
  struct Case {
    std::string text;
    int n, start, expected, startAfter;
  };
  const Case cases[] = {
      {"  one two", 2, 0, 8, 2},
      {"  one two", 1, 0, 4, 2},
      {"  one two ", 2, 0, 8, 2},
      {"  one two", 3, 0, -1, 2},
      {"one\ttwo", 2, 0, -1, 0},  // only the blank separates words
      {"    ", 1, 0, -1, 0},
      {"one", 1, 3, -1, 3},
  };
  for (const Case &c : cases) {
    const Strings s = withText(c.text);
    int start = c.start;
    EXPECT_EQ(s.FindEndOfNthWord(c.n, start), c.expected) << c.text << " n=" << c.n;
    EXPECT_EQ(start, c.startAfter) << c.text << " n=" << c.n;
  }
  const Strings s = withText("a   b  ");
  int index = 1;
  EXPECT_EQ(s.SkipBlanks(index), 4);
  EXPECT_EQ(index, 4);
  index = 5;
  EXPECT_EQ(s.SkipBlanks(index), 7);  // one past the last byte
}

TEST(CollapseSpacesToStringTest, RunsOfBlanksBecomeOne) {
  Strings s;
  s.SequenceBytes = "a   b  c";
  EXPECT_EQ(s.CollapseSpacesToString(), "a b c");
  s.SequenceBytes = "  \xE9t\xE9 ";
  EXPECT_EQ(s.CollapseSpacesToString(), QString::fromUtf8(" été "));
}

}  // namespace
}  // namespace vh
