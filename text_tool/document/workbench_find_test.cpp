// The find window (Ctrl+F, the tool bar's "Find string") and the replace
// window (Ctrl+R, Ctrl+Shift+R) of the text: Find Next in one or all
// texts, confirmed replacing, Replace All, the codes, the history.

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/text_windows/held_word_list.h"
#include "common/text_windows/special_codes_dialog.h"
#include "text_tool/document/find_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

TEST(FindWindowRules, TheCaretCodesAreExpandedCaseForCaseLeftToRight) {
  const struct {
    const char *typed, *searched;
  } cases[] = {{"a^pb", "a\r\nb"}, {"^c^l^t", "\r\n\t"}, {"x^vty", "x\vy"}, {"^P stays", "^P stays"},
               {"^^p", "^\r\n"}, {"end^", "end^"},         {"^pb", "\r\nb"}};
  for (const auto &c : cases) EXPECT_EQ(ExpandCaretCodes(QString::fromLatin1(c.typed)), QString::fromLatin1(c.searched)) << c.typed;
}

TEST(FindWindowRules, ForwardFromThePositionBackwardsEndingBeforeIt) {
  const QString text = QStringLiteral("Abc abc ABC");
  const struct {
    qsizetype from;
    bool backwards, ignoreCase;
    qsizetype at;
  } cases[] = {{0, false, true, 0},  {1, false, true, 4},   {1, false, false, 4}, {5, false, false, -1},
               {5, false, true, 8},  {11, true, true, 8},   {10, true, true, 4},  {11, true, false, 4},
               {3, true, true, 0},   {2, true, true, -1},   {12, false, true, -1}};
  for (const auto &c : cases)
    EXPECT_EQ(findInstance(text, QStringLiteral("abc"), c.from, c.backwards, c.ignoreCase), c.at)
        << c.from << " " << c.backwards << " " << c.ignoreCase;
}

// A CR LF is one line end: half of it is no instance, a lone LF is.
TEST(FindWindowRules, HalfALineEndIsNoInstance) {
  const struct {
    const char *text, *what;
    qsizetype from;
    bool backwards;
    qsizetype at;
  } cases[] = {{"a\r\nb", "\n", 0, false, -1},   {"a\r\nb", "\r", 0, false, -1},    {"a\r\nb", "\r\n", 0, false, 1},
               {"a\r\nb", "a\r", 0, false, -1},  {"a\r\nb\nc", "\n", 0, false, 4}, {"a\r\nb", "\nb", 0, false, -1},
               {"a\r\nb", "\r", 4, true, -1},    {"a\nb\r\nc", "\n", 6, true, 1},   {"a\r\nb", "\r\n", 4, true, 1}};
  for (const auto &c : cases)
    EXPECT_EQ(findInstance(QString::fromLatin1(c.text), QString::fromLatin1(c.what), c.from, c.backwards, false), c.at)
        << QByteArray(c.text).toPercentEncoding().constData() << " " << QByteArray(c.what).toPercentEncoding().constData();
}

class WorkbenchFindTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmFindForm::setRunner({});
    findWindowState() = FindWindowState();
    WorkbenchTest::TearDown();
  }
  TextControl *box() const { return active()->rtfRichTextBox1; }
  // Ctrl+R's window, "Replace &All" with the two strings, Yes to the
  // question, OK to the count, No to going back to the outset.
  bool replaceAllFromMenu(const char *find, const char *replace) {
    prompts().clear();
    frmFindForm::setRunner([&](frmFindForm &w) {
      w.txtFind->setText(QLatin1String(find));
      w.txtReplace->setText(QLatin1String(replace));
      w.cmdReplaceAll->click();
    });
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::Ok);
    prompts().queueAnswer(mb::No);
    return trigger("MenuEdit_Replace");
  }
  // Ctrl+F's window from the active text, set to `find` over all texts (F6).
  frmFindForm *findingInAllTexts(const char *find) {
    if (!trigger("MenuEdit_Find") || !frmFindForm::findWindow()) return nullptr;
    frmFindForm *w = frmFindForm::findWindow();
    w->txtFind->setText(QLatin1String(find));
    QTest::keyClick(w->txtFind, Qt::Key_F6);
    return w;
  }
  // Answers each question of a confirming run in turn.
  void answerQuestions(frmFindForm &w, QList<bool> yes) {
    auto *timer = new QTimer(&w);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, &w, [&w, timer, yes]() mutable {
      if (!w.asking()) return;
      if (yes.isEmpty()) {
        w.cmdCancel->click();
        timer->stop();
        return;
      }
      (yes.takeFirst() ? w.cmdYes : w.cmdNo)->click();
    });
    timer->start();
  }
};

TEST_F(WorkbenchFindTest, CtrlFFindsEachInstanceAndTellsWhenNoneIsLeft) {
  start();
  openEach({writeFile("a.txt", "one two one\r\nthree one")});
  box()->setSelStart(0);
  prompts().clear();
  ASSERT_TRUE(trigger("MenuEdit_Find"));
  frmFindForm *w = frmFindForm::findWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->windowTitle(), "Find");
  EXPECT_FALSE(w->cmdReplace->isEnabled());
  EXPECT_FALSE(w->txtReplace->isEnabled());
  w->txtFind->setText("ONE");
  QList<int> places;
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(w->txtFind, Qt::Key_Return);
    places << box()->selStart();
  }
  EXPECT_EQ(places, (QList<int>{0, 8, 19}));
  EXPECT_EQ(box()->selText(), "one");
  EXPECT_TRUE(prompts().messages.isEmpty());
  // None left: the summary, and the window stays for another search.
  w->cmdFindNext->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "No (further) find for string:\r\n\r\n\"ONE\"\r\n\r\nString found 3 times\r\n\r\nTexts searched 1\r\n");
  ASSERT_NE(frmFindForm::findWindow(), nullptr);
  // Case counts after F3; backwards from the caret by the arrow.
  QTest::keyClick(w->txtFind, Qt::Key_F3);
  EXPECT_TRUE(w->chkCase->isChecked());
  EXPECT_EQ(frame->GLOBAL.settings.number(line::SearchCompare), 0);
  w->txtFind->setText("one");
  w->Image1->click();
  EXPECT_TRUE(w->Image2->isVisibleTo(w));
  w->cmdFindNext->click();
  EXPECT_EQ(box()->selStart(), 8);
  // Escape closes the window; the string is in the shared history.
  QTest::keyClick(w->txtFind, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(frmFindForm::findWindow(), nullptr);
  EXPECT_TRUE(frame->GLOBAL.SearchHistory.contains("one"));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::FindString), "one");
}

TEST_F(WorkbenchFindTest, ASelectionOfUpTo47CharactersBecomesTheFindString) {
  start();
  const QString long47(47, QLatin1Char('x')), long48(48, QLatin1Char('y'));
  openEach({writeFile("a.txt", (long47 + " " + long48).toUtf8())});
  for (const auto &[start, length, shown] :
       {std::tuple{0, 47, long47}, std::tuple{48, 48, long47}}) {
    box()->setSelStart(start);
    box()->setSelLength(length);
    ASSERT_TRUE(trigger("MenuEdit_Find"));
    ASSERT_NE(frmFindForm::findWindow(), nullptr);
    EXPECT_EQ(frmFindForm::findWindow()->txtFind->text(), shown) << length;
    frmFindForm::findWindow()->close();
    QApplication::processEvents();
  }
}

TEST_F(WorkbenchFindTest, AllTextsWalksOnAndEndsBackInTheStartingText) {
  start();
  openEach({writeFile("a.txt", "cat here, cat there"), writeFile("b.txt", "no pets"), writeFile("c.txt", "a cat")});
  mdiDocForm *first = inSlot(1);
  frame->showDocument(first);
  first->rtfRichTextBox1->setSelStart(2);
  first->rtfRichTextBox1->setSelLength(3);
  frmFindForm *w = findingInAllTexts("cat");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->chkAllTexts->isChecked());
  EXPECT_FALSE(w->cmdGotoOutset->isEnabled());
  w->cmdFindNext->click();
  EXPECT_EQ(active(), first);
  EXPECT_EQ(box()->selStart(), 10);
  // The walk goes past the text without one to the third.
  w->cmdFindNext->click();
  EXPECT_EQ(active(), inSlot(3));
  EXPECT_EQ(box()->selText(), "cat");
  EXPECT_EQ(inSlot(2)->rtfRichTextBox1->selLength(), 0);
  prompts().clear();
  // Back at the start: the summary, and the starting text as it was.
  w->cmdFindNext->click();
  QApplication::processEvents();
  EXPECT_EQ(frmFindForm::findWindow(), nullptr);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("String found 2 times\r\n\r\nTexts searched 3"))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(active(), first);
  EXPECT_EQ(first->rtfRichTextBox1->selStart(), 2);
  EXPECT_EQ(first->rtfRichTextBox1->selLength(), 3);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::SearchAllTexts), 1);
}

// The find window stays open beside the texts: Ctrl+F from another text
// searches that text, taking its selection as a window just opened does.
TEST_F(WorkbenchFindTest, CtrlFFromAnotherTextSearchesThatText) {
  start();
  openEach({writeFile("a.txt", "one apple"), writeFile("b.txt", "pear, one pear")});
  mdiDocForm *first = inSlot(1), *second = inSlot(2);
  frame->showDocument(first);
  first->rtfRichTextBox1->setSelStart(0);
  QTest::keyClick(first->rtfRichTextBox1->editor(), Qt::Key_F, Qt::ControlModifier);
  frmFindForm *w = frmFindForm::findWindow();
  ASSERT_NE(w, nullptr);
  w->txtFind->setText("apple");
  w->cmdFindNext->click();
  EXPECT_EQ(first->rtfRichTextBox1->selStart(), 4);
  // The window stays; the other text, its word selected, asks again.
  frame->showDocument(second);
  second->rtfRichTextBox1->setSelStart(0);
  second->rtfRichTextBox1->setSelLength(4);
  prompts().clear();
  QTest::keyClick(second->rtfRichTextBox1->editor(), Qt::Key_F, Qt::ControlModifier);
  ASSERT_EQ(frmFindForm::findWindow(), w);
  EXPECT_EQ(w->txtFind->text(), "pear");
  EXPECT_EQ(w->txtFind->selectedText(), "pear");
  QTest::keyClick(w->txtFind, Qt::Key_Return);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(second->rtfRichTextBox1->selStart(), 10);
  EXPECT_EQ(second->rtfRichTextBox1->selText(), "pear");
  EXPECT_EQ(first->rtfRichTextBox1->selStart(), 4) << "the first text is left as it was";
  w->close();
}

// Ending the program with the window open over all texts closes it without
// the summary of a walk.
TEST_F(WorkbenchFindTest, ExitWithTheWindowOpenShowsNoSummary) {
  start();
  openEach({writeFile("a.txt", "one cat"), writeFile("b.txt", "no pets")});
  frmFindForm *w = findingInAllTexts("cat");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->chkAllTexts->isChecked());
  prompts().clear();
  exitAnswer = true;
  ASSERT_TRUE(trigger("MenuFile_Exit"));
  QApplication::processEvents();
  EXPECT_EQ(frmFindForm::findWindow(), nullptr);
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.startsWith("No (further) find")) << m.text.toStdString();
  EXPECT_EQ(openTexts(), 0);
}

TEST_F(WorkbenchFindTest, CtrlRAsksForEachInstanceAndADeclinedOneIsNotOfferedAgain) {
  start();
  openEach({writeFile("a.txt", "a-a-a-a")});
  box()->setSelStart(0);
  int shown = 0;
  frmFindForm::setRunner([&](frmFindForm &w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), "Find and Replace");
    EXPECT_TRUE(w.cmdReplace->isEnabled());
    EXPECT_FALSE(w.chkAllTexts->isEnabled());
    w.txtFind->setText("a");
    w.txtReplace->setText("b^t");
    answerQuestions(w, {true, false, true});
    QTest::keyClick(w.txtReplace, Qt::Key_Return);
  });
  prompts().queueAnswer(mb::No);
  QTest::keyClick(box()->editor(), Qt::Key_R, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(shown, 1);
  // Yes, No, Yes, and Cancel at the fourth: no report after a cancel.
  EXPECT_EQ(box()->text(), "b\t-a-b\t-a");
  EXPECT_TRUE(frame->GLOBAL.DocSlots[active()->Tag].Altered != 0);
  EXPECT_EQ(messageTexts(), QStringList{"Return to outset position ?"});
}

TEST_F(WorkbenchFindTest, AConfirmingRunReportsItsCountOrThatNothingWasFound) {
  start();
  openEach({writeFile("a.txt", "xx yy xx")});
  for (const auto &[find, yes, report] :
       {std::tuple{"xx", QList<bool>{true, true}, "2 replacements in this text."},
        std::tuple{"zz", QList<bool>{}, "No find in this text!"},
        std::tuple{"yy", QList<bool>{false}, "No find in this text!"}}) {
    box()->setSelStart(0);
    prompts().clear();
    frmFindForm::setRunner([&](frmFindForm &w) {
      w.txtFind->setText(QLatin1String(find));
      w.txtReplace->setText("Q");
      answerQuestions(w, yes);
      w.cmdReplace->click();
    });
    prompts().queueAnswer(mb::Ok);
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(box()->editor(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    ASSERT_EQ(prompts().messages.size(), 2) << find;
    EXPECT_EQ(prompts().messages[0].text, QString(QLatin1String(report)) + "\r\n\r\nFind\t\"" + find +
                                              "\"\r\n\r\nReplace\t\"Q\"\r\n");
    EXPECT_EQ(box()->selStart(), 0) << "back at the outset";
  }
  EXPECT_EQ(box()->text(), "Q yy Q");
}

TEST_F(WorkbenchFindTest, ReplaceAllAsksFirstAndCountsEachInstanceOnce) {
  start();
  openEach({writeFile("a.txt", "abcabc and a")});
  const struct {
    const char *find, *replace;
    int attribute;
    const char *after;
    const char *count;
  } cases[] = {{"abc", "x", 0, "xx and a", "2"}, {"a", "ba", 0, "xx band ba", "2"}, {"a", "a", 5, "xx bAnd bA", "2"}};
  for (const auto &c : cases) {
    findWindowState().fontAttribute = c.attribute;
    ASSERT_TRUE(replaceAllFromMenu(c.find, c.replace));
    ASSERT_GE(prompts().messages.size(), 2) << c.find;
    EXPECT_EQ(prompts().messages[0].title, "Please confirm");
    EXPECT_EQ(prompts().messages[0].text, QString("This operation will replace all occurrences of\r\n\r\n\"") + c.find +
                                              "\"\r\n\r\nwith the following string\r\n\r\n\"" + c.replace +
                                              "\"\r\n\r\nAre you sure you want to do this?\r\n");
    EXPECT_EQ(prompts().messages[1].text, QString("No of replacements:  ") + c.count) << c.find;
    EXPECT_EQ(box()->text(), QLatin1String(c.after)) << c.find;
  }
}

// Replace All of a lone CR or LF in a text whose lines end with CR LF
// exchanges nothing and says so; a whole line end is exchanged.
TEST_F(WorkbenchFindTest, ReplaceAllLeavesHalvesOfLineEndsAlone) {
  start();
  const struct {
    const char *find, *replace, *after, *count;
  } cases[] = {{"^c", "", "a\r\nb\r\nc", "0"}, {"^l", "X", "a\r\nb\r\nc", "0"}, {"b^p", "", "a\r\nc", "1"}};
  int n = 0;
  for (const auto &c : cases) {
    openEach({writeFile(QStringLiteral("f%1.txt").arg(n++), "a\r\nb\r\nc")});
    ASSERT_TRUE(replaceAllFromMenu(c.find, c.replace));
    ASSERT_GE(prompts().messages.size(), 2) << c.find;
    EXPECT_EQ(prompts().messages[1].text, QString("No of replacements:  ") + c.count) << c.find;
    EXPECT_EQ(box()->text(), QLatin1String(c.after)) << c.find;
  }
}

TEST_F(WorkbenchFindTest, AReplacedInstanceTakesTheChosenFormat) {
  start();
  openEach({writeFile("a.txt", "plain word plain")});
  box()->setSelStart(0);
  findWindowState().fontAttribute = 2;
  frmFindForm::setRunner([&](frmFindForm &w) {
    EXPECT_EQ(w.txtFontAttr->text(), "Bold");
    w.txtFind->setText("word");
    w.txtReplace->setText("WORD");
    answerQuestions(w, {true});
    w.cmdReplace->click();
  });
  prompts().queueAnswer(mb::Ok);
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(trigger("MenuEdit_Replace"));
  EXPECT_EQ(box()->text(), "plain WORD plain");
  box()->setSelStart(7);
  EXPECT_EQ(box()->fontBold(), 1);
  box()->setSelStart(2);
  EXPECT_EQ(box()->fontBold(), 0);
}

TEST_F(WorkbenchFindTest, AnEmptyFindStringIsRefusedAndTheHistoryHoldsAtMost64) {
  start();
  openEach({writeFile("a.txt", "text")});
  ASSERT_TRUE(trigger("MenuEdit_Find"));
  frmFindForm *w = frmFindForm::findWindow();
  ASSERT_NE(w, nullptr);
  w->txtFind->clear();
  EXPECT_FALSE(w->cmdFindNext->isEnabled());
  prompts().clear();
  QTest::keyClick(w->txtFind, Qt::Key_Return);
  EXPECT_EQ(messageTexts(), QStringList{"Find string empty!"});
  for (int i = 0; i < 64; ++i) frame->GLOBAL.SearchHistory << QString::number(i);
  w->txtFind->setText("65th");
  w->cmdFindNext->click();
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(frame->GLOBAL.SearchHistory.size(), 64);
  EXPECT_FALSE(frame->GLOBAL.SearchHistory.contains("65th"));
}


TEST_F(WorkbenchFindTest, EnterOnAFocusedButtonPressesIt) {
  start();
  openEach({writeFile("a.txt", "a-a-a")});
  box()->setSelStart(0);
  // The question's Yes has the focus: Enter answers it, each time it is asked.
  int asked = 0;
  frmFindForm::setRunner([&](frmFindForm &w) {
    w.txtFind->setText("a");
    w.txtReplace->setText("b");
    auto *timer = new QTimer(&w);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, &w, [&w, &asked] {
      if (!w.asking()) return;
      // A key that does nothing would ask for ever: give up after a few.
      if (++asked > 5) return w.cmdCancel->click();
      QTest::keyClick(w.cmdYes, Qt::Key_Return);
    });
    timer->start();
    w.cmdReplace->click();
  });
  prompts().queueAnswer(mb::Ok);
  prompts().queueAnswer(mb::No);
  QTest::keyClick(box()->editor(), Qt::Key_R, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(box()->text(), "b-b-b");
  EXPECT_EQ(asked, 3);
  // The find window's own button: Enter on "&Find Next" finds the next one.
  box()->setSelStart(0);
  ASSERT_TRUE(trigger("MenuEdit_Find"));
  frmFindForm *w = frmFindForm::findWindow();
  ASSERT_NE(w, nullptr);
  w->txtFind->setText("b");
  w->cmdFindNext->click();
  EXPECT_EQ(box()->selStart(), 0);
  QTest::keyClick(w->cmdFindNext, Qt::Key_Return);
  EXPECT_EQ(box()->selStart(), 2);
  QTest::keyClick(w->cmdFindNext, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(box()->selStart(), 4);
  w->close();
}


TEST_F(WorkbenchFindTest, WordListAsksWhichBoxTakesTheEntryAndSaysWhatNoDoes) {
  start();
  openEach({writeFile("a.txt", "text")});
  frame->GLOBAL.HeldWordList.entries = {"alpha", "beta"};
  frame->GLOBAL.HeldWordList.fileRead = true;
  frmHoldWordList::setRunner([](frmHoldWordList &w) {
    w.lstWordList->setCurrentRow(1);
    w.mnuInsert_Click();
  });
  frmFindForm::setRunner([&](frmFindForm &w) {
    w.txtFind->clear();
    w.txtReplace->clear();
    prompts().clear();
    prompts().queueAnswer(mb::No);
    w.cmdWordList->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text,
              "Deposit item in the search input line?\r\n\r\n( \"No\" puts it in the replace input line )\t");
    EXPECT_EQ(w.txtReplace->text(), "beta");
    EXPECT_EQ(w.txtFind->text(), "");
    w.close();
  });
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(trigger("MenuEdit_Replace"));
  frmHoldWordList::setRunner({});
}


TEST_F(WorkbenchFindTest, SpecialOffersTheTextToolsCodesAndPutsThePickInTheBoxItNames) {
  frame->GLOBAL.settings.set(line::CommentMarker, QStringLiteral("@@@"));
  frame->GLOBAL.settings.set(line::TocMarker, QString(QChar(0xA7)));
  frame->GLOBAL.settings.set(line::TocMarkerTwo, QStringLiteral("#"));
  start();
  openEach({writeFile("a.txt", "a\r\nb\r\nc")});
  box()->setSelStart(0);
  QStringList offered;
  bool endMarkerOffered = true;
  frmSpecial::setRunner([&](frmSpecial &w) {
    offered.clear();
    for (int i = 0; i < w.lstSpecial->count(); ++i) offered << w.lstSpecial->item(i)->text();
    endMarkerOffered = w.cmdEndMarker && w.cmdEndMarker->isVisibleTo(&w);
    w.lstSpecial->setCurrentRow(0);
    w.cmdReplace->click();
  });
  frmFindForm::setRunner([&](frmFindForm &w) {
    w.txtFind->setText("b");
    w.txtReplace->setText("x");
    w.cmdSpecial->click();
    EXPECT_EQ(w.txtReplace->text(), "x^p");
    w.cmdReplaceAll->click();
  });
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::Ok);
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(trigger("MenuEdit_Replace"));
  EXPECT_EQ(offered, (QStringList{" Paragraph end (CR + LF)", " Carriage return (CR)", " Line feed (LF)",
                                  " Tabulator stop (TAB)", " Paragr. end in HTML", " @@@  (Comment marker)",
                                  QString(" ") + QChar(0xA7) + "  (ToC marker)", " #  (2nd ToC marker)"}));
  EXPECT_FALSE(endMarkerOffered);
  EXPECT_EQ(box()->text(), "a\r\nx\r\n\r\nc");
  frmSpecial::setRunner({});
}

}  // namespace
}  // namespace vh::workbench::test
