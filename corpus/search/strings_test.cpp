#include "corpus/search/strings.h"

#include <gtest/gtest.h>

namespace vh::corpus {
namespace {

class StringsTest : public ::testing::Test {
 protected:
  StringsTest() { s.buildCharacterTables(DelimiterSettings()); }
  void text(const QByteArray &bytes) {
    s.setBuffer(bytes);
    s.setTextString(QString::fromLatin1(bytes));
  }
  Strings s;
};

struct FindCase {
  const char *text;
  const char *pattern;
  qsizetype start;
  bool ignoreCase;
  bool anchored;
  qsizetype expected;
};

TEST_F(StringsTest, FindInByteBuffer) {
  const FindCase cases[] = {
      {"aaab", "aab", 0, false, false, 1},
      {"xyzab", "ab", 0, false, false, 3},  // ends on the last byte
      {"ab", "abc", 0, false, false, -1},   // text ends inside the pattern
      {"a WORD", "word", 0, true, false, 2},
      {"a Word", "word", 0, true, false, 2},
      {"a WORD", "word", 0, false, false, -1},
      {"\xE4rger", "\xC4rger", 0, true, false, -1},  // bytes from 128 up stay exact
      {"[x", "{x", 0, true, false, -1},              // letter folding leaves brackets apart
      {"aab", "ab", 0, false, true, -1},
      {"aab", "ab", 1, false, true, 1},
      {"abab", "ab", 1, false, false, 2},
      {"abc", "c", 3, false, false, -1},  // start beyond the last index
      {"abc", "", 0, false, false, -1},   // empty pattern finds nothing
      {"", "a", 0, false, false, -1},
      {"abc", "a", -5, false, false, 0},
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxNeedle", "needle", 0, true, false, 47},
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxneedlexxxxxxxxxxx", "needle", 10, false, false, 37},
      {"nexxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "needle", 0, false, false, -1},
  };
  for (const FindCase &c : cases) {
    text(c.text);
    EXPECT_EQ(s.findInByteBuffer(c.start, c.pattern, c.ignoreCase, c.anchored), c.expected)
        << c.text << " / " << c.pattern;
  }
}

TEST_F(StringsTest, FindInByteBufferAgreesWithNaiveSearchAcrossBlockEdges) {
  // Matches placed at every offset around the 16-byte steps of the scan.
  for (int at = 0; at < 40; ++at) {
    QByteArray t(48, 'x');
    t.replace(at, 3, "AbC");
    t.truncate(std::max(at + 3, 20));
    text(t);
    EXPECT_EQ(s.findInByteBuffer(0, "abc", true, false), at) << at;
    EXPECT_EQ(s.findInByteBuffer(0, "abc", false, false), -1) << at;
    EXPECT_EQ(s.findInByteBuffer(0, "AbC", false, false), at) << at;
    EXPECT_EQ(s.findInByteBuffer(at + 1, "abc", true, false), -1) << at;
  }
}

struct WildcardCase {
  const char *text;
  const char *pattern;
  bool ignoreCase;
  bool spaces;
  bool wholeWord;
  qsizetype expected;
  const char *matched;
};

TEST_F(StringsTest, FindWildcardInByteBuffer) {
  const WildcardCase cases[] = {
      {"x \xE4rger", "\xC4rg?r", true, false, false, 2, "\xE4rger"},  // bit folding
      {"x \xE4rger", "\xC4rg?r", false, false, false, -1, ""},
      {"a\tb", "a?b", false, true, false, -1, ""},
      {"a\r\nb a\nb", "a?b", false, true, false, -1, ""},
      {"a b", "a?b", false, false, false, -1, ""},
      {"a b", "a?b", false, true, false, 0, "a b"},
      {"(\t", "(\t", true, false, false, -1, ""},  // no literal matches a TAB
      {"x)", "?)", true, false, false, 0, "x)"},
      {")\t", "?)", true, false, false, -1, ""},  // ")" folds onto TAB but never matches it
      {"abc", "a", false, false, false, -1, ""},  // one-byte pattern
      {"xcat cat", "c?t", false, false, true, 5, "cat"},
      {"cat, x", "c?t", false, false, true, 0, "cat"},
      {"cats", "c?t", false, false, true, -1, ""},
      {"dog", "?og", false, false, false, 0, "dog"},
      {"??", "??", false, false, false, 0, "??"},
  };
  for (const WildcardCase &c : cases) {
    text(c.text);
    s.spacesMatchWildcards = c.spaces;
    s.wildcardWholeWord = c.wholeWord;
    EXPECT_EQ(s.findWildcardInByteBuffer(0, c.pattern, c.ignoreCase), c.expected) << c.text << " / " << c.pattern;
    EXPECT_EQ(s.matchedText(), QByteArray(c.matched)) << c.text << " / " << c.pattern;
  }
}

TEST_F(StringsTest, WildcardFindsKeepOnlyTheFirst64Bytes) {
  const QByteArray word(80, 'q');
  text("x " + word);
  const QByteArray pattern = "?" + QByteArray(79, 'q');
  EXPECT_EQ(s.findWildcardInByteBuffer(0, pattern, false), 2);
  EXPECT_EQ(s.matchedText(), QByteArray(64, 'q'));

  qsizetype start = 0;
  EXPECT_EQ(s.findStarPatternInByteBuffer(start, "qq*", false), 2);
  EXPECT_EQ(s.matchedText(), QByteArray(64, 'q'));
}

struct StarCase {
  const char *text;
  const char *pattern;
  qsizetype start;
  bool ignoreCase;
  bool spaces;
  bool wholeWord;
  qsizetype expected;
  qsizetype startAfter;
  const char *matched;
};

TEST_F(StringsTest, FindStarPatternInByteBuffer) {
  const StarCase cases[] = {
      {"we sing singing now", "sing*", 4, false, false, true, 8, 8, "singing"},
      {"we singing now", "sing*", 0, false, false, true, 3, 3, "singing"},
      {"abcde", "ab*c", 0, false, false, false, 0, 0, "abc"},
      {"xx ABCDE", "ab*d", 0, true, false, false, 3, 3, "ABCD"},
      {"ab xc abc", "ab*c", 0, false, false, false, 6, 6, "abc"},  // the tail is sought inside the word
      {"abc", "a?c", 0, false, false, false, 0, 0, "abc"},
      {"a c", "a?c", 0, false, false, false, -1, 1, ""},
      {"a c", "a?c", 0, false, true, false, 0, 0, "a c"},
      {"abc", "xy*", 0, false, false, false, -1, 1, ""},
      {"abc", "a*", 5, false, false, false, -1, 6, ""},
      {"abc", "*", 0, false, false, false, -1, 0, ""},  // one-byte pattern
      {"one two", "*o", 0, false, false, false, 0, 0, "o"},
      {"sing, ok", "s*g", 0, false, false, false, 0, 0, "sing"},
  };
  for (const StarCase &c : cases) {
    text(c.text);
    s.spacesMatchWildcards = c.spaces;
    s.wildcardWholeWord = c.wholeWord;
    qsizetype start = c.start;
    EXPECT_EQ(s.findStarPatternInByteBuffer(start, c.pattern, c.ignoreCase), c.expected)
        << c.text << " / " << c.pattern;
    EXPECT_EQ(start, c.startAfter) << c.text << " / " << c.pattern;
    EXPECT_EQ(s.matchedText(), QByteArray(c.matched)) << c.text << " / " << c.pattern;
  }
}

struct EndingCase {
  const char *text;
  const char *tail;
  qsizetype start;
  bool ignoreCase;
  qsizetype expected;
  const char *matched;
};

TEST_F(StringsTest, FindWordEndingWith) {
  const EndingCase cases[] = {
      {"we are singing, now", "ing", 0, false, 7, "singing"},  // trailing comma dropped
      {"singing loving", "ing", 0, false, 8, "loving"},         // the start's own word is skipped
      {"singing loving", "ing", -1, false, 0, "singing"},       // a start before the text: the first word counts
      {"x SINGING", "ing", 0, true, 2, "SINGING"},
      {"x SINGING", "ing", 0, false, -1, ""},
      {"x ng", "ing", 0, false, -1, ""},  // word shorter than the tail
      {"x y", "", 0, false, -1, ""},
      {"abcdefgh x y z", "q", 0, false, -1, ""},  // a long first word must not be compared forever
  };
  for (const EndingCase &c : cases) {
    text(c.text);
    s.setPatternTail(c.tail);
    qsizetype start = c.start;
    EXPECT_EQ(s.findWordEndingWith(start, c.ignoreCase), c.expected) << c.text;
    EXPECT_EQ(s.matchedText(), QByteArray(c.matched)) << c.text;
    if (c.expected >= 0) {
      EXPECT_EQ(s.matchedWordStart(), c.expected);
    }
  }
}

TEST_F(StringsTest, FindWordEndingWithWalksAllFindsAndEndsPastTheText) {
  text("a running jumping x");
  s.setPatternTail("ing");
  qsizetype start = 0;
  QList<qsizetype> finds;
  for (qsizetype r; (r = s.findWordEndingWith(start, false)) >= 0; start = r)
    finds << r;
  EXPECT_EQ(finds, (QList<qsizetype>{2, 10}));
  EXPECT_EQ(start, 11);  // the start passed in + 1
}

TEST_F(StringsTest, CheckMatchPosition) {
  struct Case {
    const char *text;
    qsizetype before;
    qsizetype length;
    int mode;
    bool expected;
  };
  const Case cases[] = {
      {"xab", 0, 2, 1, false}, {"ab", -1, 2, 1, true},    {"x ab", 1, 2, 1, true},
      {"abx", -1, 2, 2, false}, {"ab", -1, 2, 2, true},   {"ab, x", -1, 2, 2, true},
      {"x ab y", 1, 2, 3, true}, {"x abc", 1, 2, 3, false}, {"x ab", 1, 2, 0, true},
  };
  for (const Case &c : cases) {
    text(c.text);
    EXPECT_EQ(s.checkMatchPosition(c.before, c.length, c.mode), c.expected) << c.text << " mode " << c.mode;
    // The text twin counts from 1, so the same find has before + 1.
    EXPECT_EQ(s.checkMatchPositionInText(c.before + 1, QString(qsizetype(c.length), u'a'), c.mode), c.expected)
        << c.text << " mode " << c.mode;
  }
}

TEST_F(StringsTest, WholeWordTests) {
  text("the cat.sat");
  EXPECT_TRUE(s.isWholeWordInText(4, "cat", s.textString()));
  EXPECT_FALSE(s.isWholeWordInText(8, "sa", s.textString()));
  EXPECT_TRUE(s.isWholeWordInText(0, "the", s.textString()));
  EXPECT_TRUE(s.isWholeWordInBuffer(3, 3));   // "cat" between blank and full stop
  EXPECT_TRUE(s.isWholeWordInBuffer(7, 3));   // "sat" runs to the buffer's end
  EXPECT_FALSE(s.isWholeWordInBuffer(-1, 2));  // "th"
}

TEST_F(StringsTest, InterveningItems) {
  text("a b c d");
  EXPECT_TRUE(s.checkInterveningItems(1, 6, s.textBuffer(), 0, 5));
  EXPECT_FALSE(s.checkInterveningItems(1, 6, s.textBuffer(), 0, 4));
  // " b c " holds three runs of delimiters.
  EXPECT_TRUE(s.checkInterveningItems(1, 6, s.textBuffer(), 1, 2));
  EXPECT_FALSE(s.checkInterveningItems(1, 6, s.textBuffer(), 1, 1));
  text("a , ,b");  // one run however long
  EXPECT_TRUE(s.checkInterveningItems(1, 5, s.textBuffer(), 1, 0));
  EXPECT_TRUE(s.checkInterveningItemsInText(2, 6, 1, 0));
  text("a b c d");
  EXPECT_FALSE(s.checkInterveningItemsInText(2, 7, 1, 1));
}

TEST_F(StringsTest, SentenceAndBlankTests) {
  text("ab. cd");
  EXPECT_TRUE(s.noSentenceDelimiterBetween(0, 1, s.textBuffer()));
  EXPECT_FALSE(s.noSentenceDelimiterBetween(0, 2, s.textBuffer()));
  EXPECT_TRUE(s.noSentenceDelimiterInText(1, 2));
  EXPECT_FALSE(s.noSentenceDelimiterInText(1, 3));
  EXPECT_TRUE(s.noBlankBetween(0, 2, s.textBuffer()));
  EXPECT_FALSE(s.noBlankBetween(0, 3, s.textBuffer()));
  EXPECT_TRUE(s.noBlankInText(1, 3));
  EXPECT_FALSE(s.noBlankInText(1, 4));
  EXPECT_TRUE(s.noBlankBetween(5, 99, s.textBuffer()));  // beyond the buffer
}

TEST_F(StringsTest, SkipBlanksAndEndOfNthWord) {
  text("  ab");
  qsizetype i = 0;
  EXPECT_EQ(s.skipBlanks(i), 2);
  EXPECT_EQ(i, 2);
  text("ab   ");
  i = 2;
  EXPECT_EQ(s.skipBlanks(i), 5);

  struct Case {
    const char *text;
    int n;
    qsizetype start;
    qsizetype expected;
    qsizetype startAfter;
  };
  const Case cases[] = {
      {"one two", 1, 0, 2, 0},      {"one two", 2, 0, -1, 0},     {"one two ", 2, 0, 6, 0},
      {"  one two", 1, 0, 4, 2},    {"one  two  x", 2, 0, 7, 0},  {"one two", 1, 6, -1, 6},
      {"one   ", 2, 0, -1, 0},      {"ab", 1, 0, -1, 0},
  };
  for (const Case &c : cases) {
    text(c.text);
    qsizetype start = c.start;
    EXPECT_EQ(s.findEndOfNthWord(c.n, start), c.expected) << c.text << " n " << c.n;
    EXPECT_EQ(start, c.startAfter) << c.text;
  }
}

TEST_F(StringsTest, DistancesToDelimiters) {
  text("ab cd.ef");
  EXPECT_EQ(s.distanceToDelimiter(0, 0), 2);
  EXPECT_EQ(s.distanceToDelimiter(3, 3), 2);
  EXPECT_EQ(s.distanceToDelimiter(6, 0), 0);  // none follows
  EXPECT_EQ(s.distanceToDelimiterInText(1, 1), 2);
  EXPECT_EQ(s.distanceToSentenceDelimiter(0, s.textBuffer()), 5);
  EXPECT_EQ(s.distanceToSentenceDelimiter(6, s.textBuffer()), -1);
  EXPECT_EQ(s.distanceBackToSentenceDelimiter(8, s.textBuffer()), 2);
  EXPECT_EQ(s.distanceBackToSentenceDelimiter(5, s.textBuffer()), -1);
  text("a");
  EXPECT_EQ(s.distanceToDelimiter(0, 0), 0);
}

TEST_F(StringsTest, SentenceDistancesInText) {
  const QString t = "One. Two three! Four";
  EXPECT_EQ(s.distanceToSentenceEnd(6, t), 9);   // to the "!" at 15
  EXPECT_EQ(s.distanceToSentenceEnd(4, t), 0);   // start is a delimiter
  EXPECT_EQ(s.distanceToSentenceEnd(17, t), -1);
  EXPECT_EQ(s.distanceBackToSentenceStart(12, t), 8);  // back to the "." at 4
  EXPECT_EQ(s.distanceBackToSentenceStart(3, t), -1);
}

TEST_F(StringsTest, FlankSpans) {
  const QString t = "a bb  cc, dd ee";
  qsizetype pos = 1;
  // Runs: " " (2), "  " (5-6), ", " (9-10), " " (13).
  EXPECT_EQ(s.spanOfWordsAfter(0, pos, t), 2);
  EXPECT_EQ(s.spanOfWordsAfter(1, pos, t), 6);
  EXPECT_EQ(s.spanOfWordsAfter(2, pos, t), 10);
  EXPECT_EQ(s.spanOfWordsAfter(9, pos, t), t.size());  // text ends first
  qsizetype zero = 0;
  EXPECT_EQ(s.spanOfWordsAfter(0, zero, t), 2);
  EXPECT_EQ(zero, 1);
  // Backwards every delimiter character counts singly.
  EXPECT_EQ(s.spanOfWordsBefore(0, 15, t), 2);   // the blank at 13
  EXPECT_EQ(s.spanOfWordsBefore(1, 15, t), 5);   // the blank at 10
  EXPECT_EQ(s.spanOfWordsBefore(2, 15, t), 6);   // the comma at 9
  EXPECT_EQ(s.spanOfWordsBefore(9, 15, t), -1);
}

TEST_F(StringsTest, NormaliseWhitespace) {
  DelimiterSettings d;
  d.endOfLineCharacter = "|";
  s.buildCharacterTables(d);
  QString t = "a\r\n\r\nb\t|c  d";
  EXPECT_EQ(s.normaliseWhitespace(t), "a b c d");
  EXPECT_EQ(t, "a    b  c  d");
}

// Line characters below and above 256, runs at either end, characters that
// only look like blanks; the caller's text gets its line characters made
// spaces and nothing else.
TEST_F(StringsTest, NormaliseWhitespaceCases) {
  struct Case {
    QString endOfLine;
    QString text;
    QString reduced;
    QString changed;
  };
  const Case cases[] = {
      {"", "", "", ""},
      {"", "plain", "plain", "plain"},
      {"", "  lead and trail  ", " lead and trail ", "  lead and trail  "},
      {"", "\r\n", " ", "  "},
      {"", "a\u00a0\u00a0b\vc", "a\u00a0\u00a0b\vc", "a\u00a0\u00a0b\vc"},
      {"", "x|y", "x|y", "x|y"},
      {"\u2028", "p\u2028\u2028q \u2029r", "p q \u2029r", "p  q \u2029r"},
      {"\u00b6", "s\u00b6 \tt", "s t", "s   t"},
      {"ab", "cabbage", "c ge", "c    ge"},
  };
  for (const Case &c : cases) {
    DelimiterSettings d;
    d.endOfLineCharacter = c.endOfLine;
    Strings fresh;
    fresh.buildCharacterTables(d);
    QString t = c.text;
    EXPECT_EQ(fresh.normaliseWhitespace(t), c.reduced) << c.text.toStdString();
    EXPECT_EQ(t, c.changed) << c.text.toStdString();
  }
  Strings untouched;  // no tables built: the default line characters
  QString t = "a\r\n\f b";
  EXPECT_EQ(untouched.normaliseWhitespace(t), "a b");
  EXPECT_EQ(t, "a    b");
}

TEST_F(StringsTest, CharacterTableEntriesAreOnlySet) {
  DelimiterSettings d;
  d.wordDelimiters = "%";
  s.buildCharacterTables(d);
  d.wordDelimiters = "&";
  s.buildCharacterTables(d);
  EXPECT_TRUE(s.tables().isWordDelimiter('%'));
  EXPECT_TRUE(s.tables().isWordDelimiter('&'));
  EXPECT_TRUE(s.tables().isWordDelimiter(' '));
  EXPECT_TRUE(s.tables().isLineCharacter('\r'));
  EXPECT_FALSE(s.tables().isPunctuation('a'));
}

struct CommentCase {
  const char *name;
  const char *text;
  QList<CommentCodePair> pairs;
  bool codes;
  bool lines;
  const char *expected;
};

TEST_F(StringsTest, RemoveCommentedText) {
  const CommentCodePair dropAngles{"<", ">", "yes"};
  const CommentCodePair keepAngles{"<", ">", "no"};
  const CommentCase cases[] = {
      {"drop passage", "a<b>c", {dropAngles}, true, false, "ac"},
      {"keep enclosed", "a<b>c", {keepAngles}, true, false, "abc"},
      {"unclosed drop", "a<bc", {dropAngles}, true, false, "a<bc"},
      {"unclosed keep", "a<bc", {keepAngles}, true, false, "abc"},
      {"many unclosed keep", "<a<b<c", {keepAngles}, true, false, "abc"},
      {"codes ignore case", "x[NOTE]y[/note]z", {{"[note]", "[/NOTE]", "yes"}}, true, false, "xz"},
      {"pairs in order", "a{b}c<d>e", {{"{", "}", "yes"}, keepAngles}, true, false, "acde"},
      {"empty start code", "a<b>c", {{"", ">", "yes"}}, true, false, "a<b>c"},
      {"codes off", "a<b>c", {dropAngles}, false, false, "a<b>c"},
      {"comment line", "a\r\n;note\r\nb", {}, false, true, "a\r\nb"},
      {"marker inside line", "a;b\r\nc", {}, false, true, "a;b\r\nc"},
      {"first line", ";x\r\nb", {}, false, true, "b"},
      {"last line kept", "a\r\n;x", {}, false, true, "a\r\n;x"},
      {"three leading breaks", "\r\n\r\n\r\nx", {}, false, true, "\r\nx"},
      {"two leading breaks", "\r\n\r\nx", {}, false, true, "\r\n\r\nx"},
      {"no switch no trim", "\r\n\r\n\r\nx", {}, false, false, "\r\n\r\n\r\nx"},
  };
  for (const CommentCase &c : cases) {
    text(c.text);
    CommentSettings settings;
    settings.pairs = c.pairs;
    settings.checkCommentCodes = c.codes;
    settings.checkCommentLines = c.lines;
    s.setCommentSettings(settings);
    s.removeCommentedText();
    EXPECT_EQ(s.textBuffer(), QByteArray(c.expected)) << c.name;
  }
}

TEST_F(StringsTest, CommentHelpers) {
  CommentSettings settings;
  settings.pairs = {{"<", ">", "yes"}, {"[", "]", "no"}};
  s.setCommentSettings(settings);
  text("a<bc>d");
  EXPECT_EQ(s.commentPassageLengthAt(1), 4);
  EXPECT_EQ(s.commentPassageLengthAt(0), 0);
  text("a<bc>");
  EXPECT_EQ(s.commentPassageLengthAt(1), 0);  // the end code is the last byte
  EXPECT_TRUE(s.isCodeOfKeptPair("["));
  EXPECT_TRUE(s.isCodeOfKeptPair("]"));
  EXPECT_FALSE(s.isCodeOfKeptPair("<"));

  text("x[ab]y[c");
  EXPECT_TRUE(s.isInsideKeptPassage(3));
  EXPECT_EQ(s.passageRest(), 3);  // "ab]"
  EXPECT_FALSE(s.isInsideKeptPassage(6));

  text("ab\r\n;c\r\nd");
  EXPECT_EQ(s.isAtLineStart(0), 0);
  EXPECT_EQ(s.isAtLineStart(4), 4);
  EXPECT_EQ(s.isAtLineStart(5), -1);
  EXPECT_EQ(s.isOnCommentLine(1), 0);  // no LF before
  EXPECT_EQ(s.isOnCommentLine(5), 0);
  EXPECT_EQ(s.isOnCommentLine(8), 1);
}

TEST_F(StringsTest, CopyWithoutLineCharacterPairs) {
  EXPECT_EQ(s.copyWithoutLineCharacterPairs("xab\r\ncd"), QByteArray("abcd"));
  EXPECT_EQ(s.copyWithoutLineCharacterPairs("xa\rb\rcd"), QByteArray("ad"));
}

TEST(StringsAnsi, OneBytePerTextPosition) {
  const QString t = QStringLiteral("a\u20AC\U0001F600b");
  const QByteArray b = ansiBytes(t);
  EXPECT_EQ(b.size(), t.size());
  EXPECT_EQ(b, QByteArray("a\x80??b"));
}

}  // namespace
}  // namespace vh::corpus
