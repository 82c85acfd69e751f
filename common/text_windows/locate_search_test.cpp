#include "common/text_windows/locate_search.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/core/host.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

using test::PromptRecorder;

class LocateSearchTest : public ::testing::Test {
 protected:
  int open(const QString &text, const QString &caption) {
    controls.push_back(std::make_unique<TextControl>());
    controls.back()->setText(text);
    controls.back()->setSelStart(0);
    return documents.add(controls.back().get(), caption);
  }
  TextControl &doc(int slot) { return *documents.document(slot); }

  std::vector<std::unique_ptr<TextControl>> controls;
  LocateDocumentList documents;
  LocateSearch search{documents};
  void SetUp() override { search.yield = [] {}; }
};

TEST_F(LocateSearchTest, FindNextSelectsEachFindInTurnFromPositionZero) {
  const int slot = open("cat and cat", "/t/a.txt");
  doc(slot).setSelStart(0);
  EXPECT_EQ(search.RunLocateSearch("cat"), LocateSearch::Outcome::Found);
  EXPECT_EQ(doc(slot).selStart(), 0);
  EXPECT_EQ(doc(slot).selLength(), 3);
  EXPECT_EQ(search.RunLocateSearch("cat"), LocateSearch::Outcome::Found);
  EXPECT_EQ(doc(slot).selStart(), 8);
  EXPECT_EQ(search.RunLocateSearch("cat"), LocateSearch::Outcome::NoFind);
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text,
            "No (further) match for this string:\t\r\n\r\n\"cat\"\r\n\r\nCase sensitive search?    No"
            "\r\n\r\nSearched for whole words?    No\r\n\r\nTexts searched:    1");
}

TEST_F(LocateSearchTest, CollectsWithContextAndEveryWildcardMode) {
  struct Case {
    QString text, pattern;
    int wholeWord;
    QStringList rows;
  };
  const QList<Case> cases = {
      {"abab", "ab", 0, {"«ab»ab   (a.txt : 0)", "ab«ab»   (a.txt : 2)"}},
      {"the other\r\nthe", "the", 1, {"«the» other  the   (a.txt : 0)", "the other  «the»   (a.txt : 11)"}},
      {"a bad bed", "b?d", 0, {"a «bad» bed   (a.txt : 2)", "a bad «bed»   (a.txt : 6)"}},
      {"sing, ring", "*ing", 0, {"«sing,» ring   (a.txt : 0)", "sing, «ring»   (a.txt : 6)"}},
      {"?x ab a b", "?x", 0, {"«?x» ab a b   (a.txt : 0)"}},
      {"ab abc a b", "a*b", 1, {"«ab» abc a b   (a.txt : 0)"}},
  };
  for (const Case &c : cases) {
    controls.clear();
    documents = LocateDocumentList();
    search.finds.clear();
    const int slot = open(c.text, "C:\\t\\a.txt");
    search.options.CollectAllFinds = 1;
    search.options.WholeWord = c.wholeWord;
    search.options.PunctuationChars = ",";
    search.RunLocateSearch(c.pattern);
    QStringList rows;
    for (const LocateFind &f : search.finds) rows << f.row.text();
    EXPECT_EQ(rows, c.rows) << c.pattern.toStdString() << " in " << c.text.toStdString();
    EXPECT_EQ(doc(slot).selStart(), 0);  // the caret goes back after collecting
  }
}

TEST_F(LocateSearchTest, AllTextsPassesClosedSlotsAndDoesNotSearchTheStartTwice) {
  const int a = open("x one", "a");
  const int b = open("one", "b");
  const int c = open("one one", "c");
  documents.close(b);
  documents.activate(a);
  search.options.SearchAllTexts = 1;
  search.options.CollectAllFinds = 1;
  search.RunLocateSearch("one");
  QList<std::pair<int, int>> at;
  for (const LocateFind &f : search.finds) at.append({f.slot, f.position});
  EXPECT_EQ(at, (QList<std::pair<int, int>>{{a, 2}, {c, 0}, {c, 4}}));
}

TEST_F(LocateSearchTest, FindNextThatCrossesIntoAnotherDocumentGoesOnFromThere) {
  const int a = open("nothing here", "a");
  const int b = open("one and one", "b");
  documents.activate(a);
  search.options.SearchAllTexts = 1;
  // A host that cannot switch its active document: the search still goes on.
  struct FixedActive : LocateDocuments {
    LocateDocumentList &list;
    explicit FixedActive(LocateDocumentList &l) : list(l) {}
    int slotCount() const override { return list.slotCount(); }
    TextControl *document(int s) const override { return list.document(s); }
    QString caption(int s) const override { return list.caption(s); }
    int activeSlot() const override { return 0; }
    void activate(int) override {}
  } fixed(documents);
  for (LocateDocuments *docs : {static_cast<LocateDocuments *>(&documents), static_cast<LocateDocuments *>(&fixed)}) {
    LocateSearch s(*docs);
    s.yield = [] {};
    s.options.SearchAllTexts = 1;
    doc(a).setSelStart(0);
    doc(b).setSelStart(0);
    documents.activate(a);
    ASSERT_EQ(s.RunLocateSearch("one"), LocateSearch::Outcome::Found);
    EXPECT_EQ(doc(b).selStart(), 0);
    ASSERT_EQ(s.RunLocateSearch("one"), LocateSearch::Outcome::Found);
    EXPECT_EQ(doc(b).selStart(), 8);
  }
}

// A stop ends the text being searched; a search through all texts goes
// on with the next one.  Closing the window ends the whole search.
TEST_F(LocateSearchTest, StopEndsTheTextBeingSearchedAndAbortEndsTheSearch) {
  open("aaaa", "a");
  open("aaaa", "b");
  open("aaaa", "c");
  search.options.SearchAllTexts = 1;
  search.options.CollectAllFinds = 1;
  bool asked = false;
  search.yield = [this, &asked] {
    if (search.finds.size() == 2 && !asked) {
      asked = true;
      search.requestStop();
    }
  };
  EXPECT_EQ(search.RunLocateSearch("a"), LocateSearch::Outcome::Stopped);
  QList<int> slots;
  for (const LocateFind &f : search.finds) slots << f.slot;
  EXPECT_EQ(slots, (QList<int>{0, 0, 1, 1, 1, 1, 2, 2, 2, 2}));
  EXPECT_FALSE(search.running());
  EXPECT_EQ(Host::current().value("BreakKey").toInt(), -1);

  search.finds.clear();
  search.yield = [this] {
    if (search.finds.size() == 2) search.abort();
  };
  EXPECT_EQ(search.RunLocateSearch("a"), LocateSearch::Outcome::Stopped);
  EXPECT_EQ(search.finds.size(), 2);
  // The next search runs whole again.
  search.finds.clear();
  search.yield = [] {};
  EXPECT_EQ(search.RunLocateSearch("a"), LocateSearch::Outcome::Found);
  EXPECT_EQ(search.finds.size(), 12);
}

TEST_F(LocateSearchTest, DocumentClosedWhileTheSearchYieldsIsSkipped) {
  open("one one one", "a");
  const int b = open("one", "b");
  const int c = open("one", "c");
  search.options.SearchAllTexts = 1;
  search.options.CollectAllFinds = 1;
  bool closed = false;
  search.yield = [&] {
    if (!closed && search.finds.size() == 3) {
      controls[static_cast<size_t>(b)].reset();  // the window goes away
      closed = true;
    }
  };
  search.RunLocateSearch("one");
  ASSERT_EQ(search.finds.size(), 4);
  EXPECT_EQ(search.finds.last().slot, c);
}

TEST_F(LocateSearchTest, PatternsThatCannotLoop) {
  const int slot = open(QString(QChar(0)) + "x " + QChar(0) + "x", "a");
  search.options.CollectAllFinds = 1;
  // A "?" matches a zero byte, so the find text reads empty; the search
  // still moves on.
  search.RunLocateSearch("?x");
  EXPECT_EQ(search.finds.size(), 2);
  search.finds.clear();
  PromptRecorder::current().clear();
  EXPECT_EQ(search.RunLocateSearch(QString(QChar(0)) + "x"), LocateSearch::Outcome::NoFind);
  EXPECT_EQ(search.RunLocateSearch(""), LocateSearch::Outcome::NotStarted);
  EXPECT_EQ(doc(slot).selStart(), 0);
}

TEST(PrepareWildcardSearchTest, ModesAndRefusals) {
  struct Case {
    QString text;
    bool noWildcards, ok;
    int mode;
    QString message;
  };
  const QList<Case> cases = {
      {"plain", false, true, 0, ""},
      {"*ing", false, true, 42, ""},
      {"?at", false, true, 63, ""},
      {"a*b", false, true, 0, ""},
      {"??*", false, false, 0, "Search string only contains wildcards !"},
      {"a*b*", false, false, 0, "Search string contains more than one asterisk !"},
      {"a*b*", true, true, 0, ""},
      {"", false, false, 0, ""},
  };
  for (const Case &c : cases) {
    PromptRecorder::current().clear();
    const WildcardPreparation p = PrepareWildcardSearch(c.text, c.noWildcards);
    EXPECT_EQ(p.ok, c.ok) << c.text.toStdString();
    if (c.ok) {
      EXPECT_EQ(p.WildcardMode, c.mode) << c.text.toStdString();
    }
    const auto &messages = PromptRecorder::current().messages;
    EXPECT_EQ(messages.isEmpty() ? QString() : messages[0].text, c.message) << c.text.toStdString();
  }
}

TEST(LocateHistoryTest, AtMost24AndNoRepeats) {
  QStringList history;
  for (int i = 0; i < 30; ++i) addToHistory(history, QString("s%1").arg(i, 2, 10, QChar('0')));
  EXPECT_EQ(history.size(), 24);
  addToHistory(history, "s00");
  EXPECT_EQ(history.count("s00"), 1);
  QStringList small{"b"};
  addToHistory(small, "a");
  addToHistory(small, "B");
  // Alphabetical as the history list shows it: letter case aside.
  EXPECT_EQ(small, (QStringList{"a", "b", "B"}));
  addToHistory(small, "Ab");
  EXPECT_EQ(small, (QStringList{"a", "Ab", "b", "B"}));
}

TEST_F(LocateSearchTest, ExistingListQuestionAndListCommands) {
  const int slot = open("ab ab", "a");
  search.options.CollectAllFinds = 1;
  search.RunLocateSearch("ab");
  PromptRecorder::current().queueAnswer(mb::Cancel);
  EXPECT_EQ(search.RunLocateSearch("ab"), LocateSearch::Outcome::Cancelled);
  PromptRecorder::current().queueAnswer(mb::No);
  search.RunLocateSearch("ab");
  EXPECT_EQ(search.finds.size(), 4);
  EXPECT_EQ(search.uniqueRows().size(), 2);
  // Each row once, in the order of its first find.
  EXPECT_EQ(search.uniqueRows(), (QStringList{search.finds[0].row.text(), search.finds[1].row.text()}));
  search.removeFind(0);
  ASSERT_TRUE(search.gotoFind(0));
  EXPECT_EQ(doc(slot).selStart(), 3);
  EXPECT_EQ(doc(slot).selLength(), 2);
  PromptRecorder::current().queueAnswer(mb::Yes);
  doc(slot).setSelStart(0);
  search.RunLocateSearch("b");
  EXPECT_EQ(search.finds.size(), 2);
  EXPECT_EQ(search.findsCount(), 2);
}

TEST_F(LocateSearchTest, RemovingTheHighlightGivesTheFindsTheirOwnColours) {
  const int a = open("one x", "a");
  const int b = open("y one", "b");
  doc(a).setSelStart(0);
  doc(a).setSelLength(3);
  doc(a).setForeColor(0x008000);  // a find with a colour of its own
  doc(a).setSelStart(0);
  search.options.SearchAllTexts = 1;
  search.options.CollectAllFinds = 1;
  search.options.HighlightFinds = true;
  search.RunLocateSearch("one");
  ASSERT_EQ(search.finds.size(), 2);
  const auto coloursAt = [this](int slot, int start, int length) {
    doc(slot).setSelStart(start);
    doc(slot).setSelLength(length);
    return std::pair{doc(slot).foreColor(), doc(slot).textBkColor()};
  };
  EXPECT_EQ(coloursAt(b, 2, 3), std::pair(search.options.LocateHighlightFore, search.options.LocateHighlightBack));
  const long plain = coloursAt(b, 0, 1).first;
  search.quickRemoveColours();
  EXPECT_EQ(coloursAt(a, 0, 3), std::pair(0x008000L, -1L));
  EXPECT_EQ(coloursAt(b, 2, 3), std::pair(plain, -1L));

  // Across sessions the own colours are not known: the document's own.
  search.finds.clear();
  doc(a).setSelStart(0);
  search.RunLocateSearch("one");
  doc(b).setSelStart(1);
  EXPECT_TRUE(search.removeHighlightColours(doc(b), 1));
  EXPECT_EQ(doc(b).selStart(), 1);  // the caret goes back
  EXPECT_EQ(coloursAt(b, 2, 3), std::pair(plain, -1L));
  EXPECT_EQ(coloursAt(a, 0, 3).first, search.options.LocateHighlightFore);  // another document: untouched
}

TEST_F(LocateSearchTest, BreakKeyStopsAndIsResetAfterwards) {
  const int slot = open("ab ab ab ab", "a");
  search.options.CollectAllFinds = 1;
  Host::current().setValue("BreakKey", 27);  // left from before: not a stop request
  search.yield = [this] {
    if (search.finds.size() == 2) Host::current().setValue("BreakKey", 27);
  };
  EXPECT_EQ(search.RunLocateSearch("ab"), LocateSearch::Outcome::Stopped);
  EXPECT_EQ(search.finds.size(), 2);
  EXPECT_EQ(Host::current().value("BreakKey").toInt(), -1);

  search.options.HighlightFinds = true;
  search.finds.clear();
  search.yield = [] {};
  search.RunLocateSearch("ab");
  int seen = 0;
  search.yield = [&] {
    if (++seen == 4) search.requestStop();
  };
  EXPECT_FALSE(search.removeHighlightColours(doc(slot), 0));
  doc(slot).setSelStart(0);
  doc(slot).setSelLength(2);
  EXPECT_EQ(doc(slot).textBkColor(), -1);
  doc(slot).setSelStart(9);
  doc(slot).setSelLength(2);
  EXPECT_EQ(doc(slot).textBkColor(), search.options.LocateHighlightBack);
}

TEST_F(LocateSearchTest, ASecondSearchSeesTheTextAsEditedSinceAndEachFindKeepsItsOwnText) {
  const int slot = open("Wren wren WREN", "/t/a.txt");
  search.options.CollectAllFinds = 1;
  search.options.IgnoreCase = 1;
  search.RunLocateSearch("wren");
  QStringList texts;
  for (const LocateFind &f : search.finds) texts << f.text();
  EXPECT_EQ(texts, (QStringList{"Wren", "wren", "WREN"}));
  // The same text again, then an edited one: the bytes searched follow it.
  search.finds.clear();
  search.RunLocateSearch("wren");
  EXPECT_EQ(search.finds.size(), 3);
  doc(slot).setText("a wren");
  doc(slot).setSelStart(0);
  search.finds.clear();
  search.RunLocateSearch("wren");
  ASSERT_EQ(search.finds.size(), 1);
  EXPECT_EQ(search.finds[0].position, 2);
  EXPECT_EQ(search.finds[0].text(), "wren");
}

}  // namespace
}  // namespace vh
