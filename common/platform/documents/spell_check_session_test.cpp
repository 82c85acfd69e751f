// A spell check over a text that changes while it runs: the words come
// from the live text and every replacement lands on the word it was for.

#include <gtest/gtest.h>

#include "common/platform/documents/spell_check_session.h"

namespace vh {
namespace {

class SpellCheckSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    ASSERT_TRUE(checker.open(QStringLiteral("en_GB"), QString(), &error)) << error.toStdString();
  }
  // What an editor does on "Replace": the found word gives way to `with`
  // (kept struck through before it when `tracked`).
  void replace(SpellCheckSession &s, QString &text, const QString &with, bool tracked = false) {
    ASSERT_TRUE(s.holdsWord(text));
    const qsizetype before = text.size();
    text.replace(s.position(), s.length(), tracked ? QStringLiteral("[") + s.word() + QStringLiteral("]") + with : with);
    s.replaced(before, text.size());
  }
  SpellChecker checker;
};

TEST_F(SpellCheckSessionTest, ReplacementsOfOtherLengthsKeepTheLaterWordsInPlace) {
  QString text = QStringLiteral("We recieve teh letters adn the parcels.");
  SpellCheckSession s(checker, 0, text.size());
  struct Step {
    const char *found, *with;
  };
  const Step steps[] = {{"recieve", "receive"}, {"teh", "the"}, {"adn", "and"}};
  for (const Step &step : steps) {
    ASSERT_TRUE(s.next(text));
    EXPECT_EQ(s.word(), QLatin1String(step.found));
    replace(s, text, QLatin1String(step.with));
  }
  EXPECT_FALSE(s.next(text));
  EXPECT_EQ(text, QStringLiteral("We receive the letters and the parcels."));
  EXPECT_EQ(s.misspellings, 3);
  EXPECT_EQ(s.replacements, 3);
}

TEST_F(SpellCheckSessionTest, AReplacementThatKeepsTheOldWordGoesOnBehindBoth) {
  QString text = QStringLiteral("teh cat adn dog");
  SpellCheckSession s(checker, 0, text.size());
  ASSERT_TRUE(s.next(text));
  replace(s, text, QStringLiteral("the"), true);
  ASSERT_TRUE(s.next(text));
  // Not the struck-through copy of the first word, and at its live place.
  EXPECT_EQ(s.word(), QStringLiteral("adn"));
  EXPECT_EQ(s.position(), text.indexOf(QStringLiteral("adn")));
  replace(s, text, QStringLiteral("and"), true);
  EXPECT_FALSE(s.next(text));
  EXPECT_EQ(text, QStringLiteral("[teh]the cat [adn]and dog"));
}

TEST_F(SpellCheckSessionTest, ARangeIsCheckedAloneAndGrowsWithItsReplacements) {
  QString text = QStringLiteral("teh | wrng adn | qqqx");
  const qsizetype start = text.indexOf(u'|') + 1, end = text.lastIndexOf(u'|');
  SpellCheckSession s(checker, start, end);
  ASSERT_TRUE(s.next(text));
  EXPECT_EQ(s.word(), QStringLiteral("wrng"));
  replace(s, text, QStringLiteral("wrong"));
  EXPECT_EQ(s.rangeEnd(), end + 1);
  ASSERT_TRUE(s.next(text));
  EXPECT_EQ(s.word(), QStringLiteral("adn"));
  s.skip();
  // Nothing after the range, nothing before it.
  EXPECT_FALSE(s.next(text));
}

TEST_F(SpellCheckSessionTest, AWordThatIsNoLongerThereIsNotHeldAndIgnoreAllPassesItsTwins) {
  QString text = QStringLiteral("qwzx and qwzx and zzyq");
  SpellCheckSession s(checker, 0, text.size());
  ASSERT_TRUE(s.next(text));
  EXPECT_EQ(s.word(), QStringLiteral("qwzx"));
  QString changed = text;
  changed.insert(0, QStringLiteral("An "));
  EXPECT_FALSE(s.holdsWord(changed));
  s.ignoreAll();
  ASSERT_TRUE(s.next(text));
  EXPECT_EQ(s.word(), QStringLiteral("zzyq"));
}

TEST_F(SpellCheckSessionTest, AStopFromTheCallerIsSaid) {
  QString text;
  for (int i = 0; i < 20000; ++i) text += QStringLiteral("the cat sat on the mat ");
  text += QStringLiteral("qwzx");
  SpellCheckSession s(checker, 0, text.size());
  EXPECT_FALSE(s.next(text, [](qsizetype) { return false; }));
  EXPECT_TRUE(s.stopped());
  SpellCheckSession whole(checker, 0, text.size());
  ASSERT_TRUE(whole.next(text, [](qsizetype) { return true; }));
  EXPECT_FALSE(whole.stopped());
  EXPECT_EQ(whole.word(), QStringLiteral("qwzx"));
}

}  // namespace
}  // namespace vh
