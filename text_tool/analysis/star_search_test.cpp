// The locate window's wildcard search and word test.

#include <gtest/gtest.h>

#include "text_tool/analysis/star_search.h"

namespace vh::workbench {
namespace {

struct StarCase {
  const char16_t *text;
  const char16_t *pattern;
  bool ignoreCase, wholeWord;
  qsizetype start, length;
  const char16_t *captured;
};

TEST(StarSearchTest, Cases) {
  const StarCase cases[] = {
      {u"a cat", u"c?t", false, false, 2, 3, u"cat"},
      {u"a cot", u"c?t", false, false, 2, 3, u"cot"},
      {u"a c t", u"c?t", false, false, 2, 3, u"c t"},
      {u"a c t", u"c?t", false, true, -1, 0, u""},
      // A failed candidate is retried from the character after it.
      {u"ccat", u"c?t", false, false, 1, 3, u"cat"},
      {u"the bank", u"b*k", false, false, 4, 4, u"b*nk"},
      {u"bk", u"b*k", false, false, -1, 0, u""},
      {u"ba nk", u"b*k", false, true, -1, 0, u""},
      {u"ba nk", u"b*k", false, false, 0, 5, u"b* nk"},
      // The stop character after a star follows the case flag.
      {u"BANK", u"b*k", true, false, 0, 4, u"B*NK"},
      {u"Cat", u"c?t", true, false, 0, 3, u"Cat"},
      {u"Cat", u"c?t", false, false, -1, 0, u""},
      // Outside Windows-1252: only the same character matches.
      {u"\u0444\u0430\u0442 \u0444\u043e\u0442", u"\u0444?\u0442", false, false, 0, 3, u"\u0444\u0430\u0442"},
      {u"\u0444\u0430\u0442", u"\u0444\u043e?", false, false, -1, 0, u""},
      // A star at the end takes the rest of the word.
      {u"go running now", u"ru*", false, false, 3, 7, u"ru*ning"},
      {u"a", u"a", false, false, -1, 0, u""},
      {u"aa", u"a", false, false, -1, 0, u""},
      // A character beyond the Basic Multilingual Plane is one character,
      // for "?" and "*" alike, and never taken in halves.
      {u"c\U0001F600t", u"c?t", false, false, 0, 4, u"c\U0001F600t"},
      {u"a\U0001F600 b", u"a?", false, false, 0, 3, u"a\U0001F600"},
      {u"b\U0001F600k", u"b*k", false, false, 0, 4, u"b*k"},
      {u"b\U0001F600\U0001F389k", u"b*k", false, false, 0, 6, u"b*\U0001F389k"},
      {u"x\U0001F600y", u"?y", false, false, 1, 3, u"\U0001F600y"},
  };
  for (const StarCase &c : cases) {
    const StarMatch m = findStarPattern(QStringView(c.text), 0, QStringView(c.pattern), c.ignoreCase, c.wholeWord);
    EXPECT_EQ(m.start, c.start) << QString::fromUtf16(c.text).toStdString() << " / "
                                << QString::fromUtf16(c.pattern).toStdString();
    EXPECT_EQ(m.length, c.length) << QString::fromUtf16(c.pattern).toStdString();
    if (c.start >= 0) { EXPECT_EQ(m.captured, QString::fromUtf16(c.captured)); }
  }
}

TEST(StarSearchTest, ALongStarFailsItsCandidateNotTheSearch) {
  // The first "a" would need a star of 70 characters; the second is near.
  const QString text = QStringLiteral("a") + QString(70, u'x') + QStringLiteral("z a12z");
  const StarMatch m = findStarPattern(text, 0, u"a*z", false, false);
  EXPECT_EQ(m.start, 73);
  EXPECT_EQ(m.length, 4);
}

TEST(StarSearchTest, AStarAtTheLimitFailsItsCandidate) {
  // 64 letters kept, so the star's first character would be the 65th.
  const QString over = QString(64, u'a') + QStringLiteral("*b");
  EXPECT_EQ(findStarPattern(QString(QString(64, u'a') + QStringLiteral("xb")), 0, over, false, false).start, -1);
  // 62 letters, the star's character and the "b": 64 kept.
  const QString fitting = QString(62, u'a') + QStringLiteral("*b");
  const StarMatch fits =
      findStarPattern(QString(QString(62, u'a') + QStringLiteral("xb")), 0, fitting, false, false);
  EXPECT_EQ(fits.start, 0);
  EXPECT_EQ(fits.captured.size(), kStarCaptureLimit);
}

TEST(StarSearchTest, StartAndEndOfText) {
  EXPECT_EQ(findStarPattern(u"cat cat", 1, u"c?t", false, false).start, 4);
  EXPECT_EQ(findStarPattern(u"cat", 2, u"c?t", false, false).start, -1);
  // A match may end at the last character, never run past it.
  EXPECT_EQ(findStarPattern(u"xcat", 0, u"c?t", false, false).start, 1);
  EXPECT_EQ(findStarPattern(u"xca", 0, u"c?t", false, false).start, -1);
  EXPECT_EQ(findStarPattern(u"xca", -5, u"c?", false, false).start, 1);
  // A find found again from where it starts: also where stars take nothing
  // and the match would begin at the last character.
  EXPECT_EQ(findStarPattern(u"ab \f", 0, u"**\f", false, true).start, -1);
}

TEST(StarSearchTest, WholeWordTest) {
  EXPECT_TRUE(isWholeWordAt(u"cat sat", 0, 3, u""));
  EXPECT_TRUE(isWholeWordAt(u"cat sat", 4, 3, u""));
  // A match at the second character checks the first one.
  EXPECT_FALSE(isWholeWordAt(u"scat", 1, 3, u""));
  EXPECT_TRUE(isWholeWordAt(u"(cat)", 1, 3, u"()"));
  EXPECT_FALSE(isWholeWordAt(u"(cat)", 1, 3, u""));
}

}  // namespace
}  // namespace vh::workbench
