// The locate search over characters the code page lacks: each is one "?"
// byte in the search buffer, like every other such character and like a
// question mark, yet a find must hold the very characters searched for.
#include "common/text_windows/locate_search.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/core/host.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

using Finds = QList<std::pair<int, QString>>;

class LocateCharactersTest : public ::testing::Test {
 protected:
  Finds collect(const QString &text, const QString &pattern) {
    controls.clear();
    documents = LocateDocumentList();
    search.finds.clear();
    controls.push_back(std::make_unique<TextControl>());
    controls.back()->setText(text);
    controls.back()->setSelStart(0);
    documents.add(controls.back().get(), "C:\\t\\a.txt");
    search.options.CollectAllFinds = 1;
    search.RunLocateSearch(pattern);
    Finds out;
    for (const LocateFind &f : search.finds) out.append({f.position, f.text()});
    return out;
  }
  std::vector<std::unique_ptr<TextControl>> controls;
  LocateDocumentList documents;
  LocateSearch search{documents};
  void SetUp() override { search.yield = [] {}; }
};

TEST_F(LocateCharactersTest, FindsHoldTheCharactersSearchedFor) {
  struct Case {
    const char *text, *pattern;
    int wholeWord;
    bool noWildcards;
    Finds finds;
  };
  const auto u = [](const char *s) { return QString::fromUtf8(s); };
  const QList<Case> cases = {
      // plain strings
      {"Ж 😀 😎 😀", "😀", 0, false, {{2, u("😀")}, {6, u("😀")}}},
      {"мышка кошка", "кошка", 0, false, {{6, u("кошка")}}},
      {"ЯЖЖ", "ЖЖ", 0, false, {{1, u("ЖЖ")}}},
      {"Ж? x", "?", 0, true, {{1, "?"}}},
      {"😀 cat", "cat", 0, false, {{2, "cat"}}},
      {"xx cat", "cat", 0, false, {{3, "cat"}}},
      {"", "cat", 0, false, {}},
      // a character outside the code page is part of a word, even where
      // the question mark is a delimiter
      {"кошка ко", "ко", 1, false, {{6, u("ко")}}},
      {"theЖ the? the", "the", 1, false, {{5, "the"}, {10, "the"}}},
      // wildcards: "?" stands for any one character, a literal must match
      {"bЖd b?d bad", "b?d", 0, false, {{0, u("bЖd")}, {4, "b?d"}, {8, "bad"}}},
      {"aЖc aЯc", "aЖ*", 0, false, {{0, u("aЖc")}}},
      {"xЯЖ xЖЖ", "x*ЖЖ", 0, false, {{4, u("xЖЖ")}}},
      {"?Жb ?Яb", "?Жb", 0, false, {{0, u("?Жb")}}},
      {"ingЖ ing? ing.", "*ing", 0, false, {{5, "ing?"}, {10, "ing."}}},
      {"aЖ bЯ", "*Ж", 0, false, {{0, u("aЖ")}}},
  };
  for (const Case &c : cases) {
    search.options.WholeWord = c.wholeWord;
    search.options.NoWildcards = c.noWildcards;
    search.options.WordDelimiterChars = "?.,";
    search.options.PunctuationChars = "?.";
    EXPECT_EQ(collect(u(c.text), u(c.pattern)), c.finds) << c.pattern << " in " << c.text;
  }
}

TEST_F(LocateCharactersTest, CaseOfSuchCharactersFollowsTheStringsCaseRule) {
  const auto u = [](const char *s) { return QString::fromUtf8(s); };
  search.options.IgnoreCase = 1;
  // A string that begins with an ASCII letter folds, one that begins
  // otherwise is compared exactly, as its bytes are.
  EXPECT_EQ(collect(u("aЖ aж"), u("aж")), (Finds{{0, u("aЖ")}, {3, u("aж")}}));
  EXPECT_EQ(collect(u("Жa жa"), u("жa")), (Finds{{3, u("жa")}}));
  search.options.IgnoreCase = 0;
  EXPECT_EQ(collect(u("aЖ aж"), u("aж")), (Finds{{3, u("aж")}}));
}

TEST_F(LocateCharactersTest, RowsShowTheTextsOwnCharactersAroundAFind) {
  search.options.FlankingChars = 2;
  collect(QString::fromUtf8("x😀 cat 😎y"), "cat");
  ASSERT_EQ(search.finds.size(), 1);
  EXPECT_EQ(search.finds[0].position, 3);
  EXPECT_EQ(search.finds[0].row.text(), QString::fromUtf8("😀 «cat» 😎   (a.txt : 3)"));
  EXPECT_EQ(controls.back()->selStart(), 0);
}

// A delimiter the code page lacks bounds words by its character; it makes
// no question mark a delimiter.
TEST_F(LocateCharactersTest, ADelimiterOutsideTheCodePageIsThatCharacterAlone) {
  search.options.WholeWord = 1;
  search.options.WordDelimiterChars = QString::fromUtf8("№");
  search.options.PunctuationChars = QString::fromUtf8("№");
  EXPECT_EQ(collect(QString::fromUtf8("the№ the? theЖ"), "the"), (Finds{{0, "the"}}));
  search.options.WholeWord = 0;
  EXPECT_EQ(collect(QString::fromUtf8("sing№ ring? ringЖ"), "*ing"), (Finds{{0, QString::fromUtf8("sing№")}}));
}

TEST(StringsForeignBytes, AreLettersToTheDelimiterTables) {
  Strings s;
  s.BuildWordDelimiterTable("?", "?");
  s.setText(QString::fromUtf8("the😀 the?"));
  EXPECT_EQ(s.TextBytes, QByteArray("the? the?"));
  EXPECT_EQ(s.foreignCharAt(3), U'😀');
  EXPECT_EQ(s.foreignCharAt(8), 0u);
  EXPECT_FALSE(s.IsWholeWordMatch(-1, "the", 1));
  EXPECT_TRUE(s.IsWholeWordMatch(4, "the", 1));
  s.setText("the? the?");
  EXPECT_TRUE(s.IsWholeWordMatch(-1, "the", 1));
  EXPECT_TRUE(s.ForeignBytes.empty());
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

// "&Remove colour" walks the text by its positions: behind an emoji each
// highlighted character, the first one after a line end included, gets
// its own colours again.
TEST_F(LocateCharactersTest, RemoveColourTakesTheHighlightOffEveryCharacterBehindAnEmoji) {
  search.options.HighlightFinds = true;
  collect(QString::fromUtf8("😀ab\r\ncd ab\r\ncd"), "c");
  ASSERT_EQ(search.finds.size(), 2);
  TextControl &t = *controls.back();
  const auto highlighted = [&](int position) {
    t.setSelStart(position);
    t.setSelLength(1);
    return t.foreColor() == search.options.LocateHighlightFore && t.textBkColor() == search.options.LocateHighlightBack;
  };
  EXPECT_TRUE(highlighted(5));
  EXPECT_FALSE(highlighted(6));
  EXPECT_TRUE(highlighted(12));
  EXPECT_TRUE(search.removeHighlightColours(t, 0));
  // A paragraph end carries no colour of its own.
  for (int p : {0, 1, 2, 5, 6, 7, 8, 9, 12, 13}) EXPECT_FALSE(highlighted(p)) << p;
}

}  // namespace
}  // namespace vh
