// The locate window from VH_Scribe's own key, over a text whose characters
// the search buffer's code page lacks.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/grid.h"
#include "common/text_windows/find_replace_window.h"
#include "common/text_windows/locate_window.h"
#include "word_processor/editing_aids/macro_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeLocateTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmFindReplace::setRunner({});
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeLocateTest, AltLFindsOnlyTheCharactersSearchedForInAUtf8Text) {
  start(writeFile(QStringLiteral("words.txt"), "Ж 😀 мышка 😎 кошка 😀?\r\n"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  G().settings.set(106, 1);
  QTest::keyClick(t->editor(), Qt::Key_L, Qt::AltModifier);
  auto *w = main->findChild<LocateWindow *>();
  ASSERT_TRUE(w);
  w->search().yield = [] {};
  w->Check3->setChecked(true);  // collect
  struct Case {
    const char *pattern;
    QList<int> positions;
  };
  const Case cases[] = {{"😀", {2, 18}}, {"кошка", {12}}, {"мышка", {4}}};
  for (const Case &c : cases) {
    w->search().ClearFindsList();
    t->setSelStart(0);
    w->LocString->setText(QString::fromUtf8(c.pattern));
    prompts().clear();
    w->runLocate();
    QList<int> positions;
    for (const LocateFind &find : w->search().finds) {
      positions << find.position;
      EXPECT_EQ(find.text(), QString::fromUtf8(c.pattern));
    }
    EXPECT_EQ(positions, c.positions) << c.pattern;
  }
  // One find at a time, the find selected in the text.
  w->Check3->setChecked(false);
  t->setSelStart(0);
  w->LocString->setText(QString::fromUtf8("кошка"));
  w->runLocate();
  EXPECT_EQ(t->selText(), QString::fromUtf8("кошка"));
  EXPECT_EQ(t->selStart(), 12);
}

// Edit "&Locate string" (Ctrl+L) opens the locate window beside the text.
TEST_F(ScribeLocateTest, TheEditMenusLocateStringOpensTheLocateWindow) {
  start(writeFile(QStringLiteral("words.txt"), "ab\r\n"));
  ASSERT_TRUE(active());
  QAction *item = main->findChild<QAction *>(QStringLiteral("mnuEdit_Locate"));
  ASSERT_TRUE(item);
  EXPECT_EQ(item->text(), QStringLiteral("&Locate string"));
  EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
  item->trigger();
  auto *w = main->findChild<LocateWindow *>();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  w->close();
}

// Alt+N selects each next find of the locate string in turn, exactly,
// behind characters beyond the basic plane and a letter the code page
// lacks; whole words only where no letter or digit touches the find.
TEST_F(ScribeLocateTest, AltNSelectsEachNextFindExactly) {
  start(writeFile(QStringLiteral("words.txt"), "😀ab xab ab-c\tAB 😀ab_ ab\r\nİab ab\r\n"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  struct Case {
    int ignoreCase, wholeWord;
    QList<int> starts;
  };
  const Case cases[] = {
      {0, 0, {1, 5, 8, 17, 21, 26, 29}},
      {1, 0, {1, 5, 8, 13, 17, 21, 26, 29}},
      {1, 1, {8, 13, 21, 29}},
  };
  for (const Case &c : cases) {
    G().settings.set(106, c.ignoreCase);
    G().settings.set(302, c.wholeWord);
    Host::current().setValue(QStringLiteral("LocateString"), QStringLiteral("ab"));
    t->setSelStart(0);
    QList<int> starts;
    for (int i = 0; i < 10; ++i) {
      prompts().clear();
      QTest::keyClick(t->editor(), Qt::Key_N, Qt::AltModifier);
      // Behind the last find: the report, and the selection stays.
      if (!prompts().messages.isEmpty()) {
        EXPECT_EQ(t->selStart(), c.starts.last());
        break;
      }
      EXPECT_EQ(t->selText().toLower(), QStringLiteral("ab"));
      starts << t->selStart();
    }
    EXPECT_EQ(starts, c.starts) << c.ignoreCase << c.wholeWord;
  }
}

// The finds outlive the window: reopened, "&Goto text" selects each find
// whole, a character beyond the Basic Multilingual Plane in it included.
TEST_F(ScribeLocateTest, FindsKeptFromTheLastOpeningGoToTheirWholeFind) {
  start(writeFile(QStringLiteral("emoji.txt"), "a 😀😀x b 😀😀x\r\n"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  QTest::keyClick(t->editor(), Qt::Key_L, Qt::AltModifier);
  auto *w = main->findChild<LocateWindow *>();
  ASSERT_TRUE(w);
  w->search().yield = [] {};
  w->Check3->setChecked(true);
  w->LocString->setText(QString::fromUtf8("😀😀x"));
  t->setSelStart(0);
  w->runLocate();
  ASSERT_EQ(w->search().finds.size(), 2);
  w->close();
  QApplication::processEvents();
  QTest::keyClick(t->editor(), Qt::Key_L, Qt::AltModifier);
  w = main->findChild<LocateWindow *>();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->search().finds.size(), 2);
  for (const int row : {1, 2}) {
    w->igFinds->setCurRow(row);
    w->gotoText();
    EXPECT_EQ(t->selStart(), row == 1 ? 2 : 8);
    EXPECT_EQ(t->selText(), QString::fromUtf8("😀😀x")) << row;
  }
  w->close();
}

// "--  STOP  --" ends the text being searched, and a search through all
// texts goes on with the next; closing the window ends the whole search.
TEST_F(ScribeLocateTest, TheStopButtonEndsOneTextAndClosingTheWindowTheSearch) {
  start(writeFile(QStringLiteral("one.txt"), "cat\r\n"));
  ASSERT_TRUE(openWritten("two.txt", "cat cat\r\n"));
  ASSERT_TRUE(openWritten("three.txt", "cat cat cat\r\n"));
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(0);
  QTest::keyClick(t->editor(), Qt::Key_L, Qt::AltModifier);
  QPointer<LocateWindow> w = main->findChild<LocateWindow *>();
  ASSERT_TRUE(w);
  w->Check2->setChecked(true);  // all texts
  w->Check3->setChecked(true);  // collect
  w->LocString->setText(QStringLiteral("cat"));
  bool pressed = false;
  w->search().yield = [&] {
    if (!pressed && w->search().finds.size() == 1) {
      pressed = true;
      EXPECT_TRUE(w->cmdStop->isVisibleTo(w));
      w->cmdStop->click();
    }
  };
  prompts().clear();
  w->runLocate();
  // The stop came in the first text searched; the other two are whole.
  EXPECT_EQ(w->search().finds.size(), 4);
  EXPECT_FALSE(w->cmdStop->isVisibleTo(w));
  w->search().ClearFindsList();
  w->search().yield = [&] {
    if (w && w->search().finds.size() == 1) w->close();
  };
  t->setSelStart(0);
  w->runLocate();
  // The window goes once the search has come back.
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->search().finds.size(), 1);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
}

// A find of a text closed since is not looked for in the text that took
// its slot: "&Goto text" leaves that text's selection, "&Quick remove" its
// colours.
TEST_F(ScribeLocateTest, FindsOfAClosedTextLeaveTheTextThatTookItsSlot) {
  start(writeFile(QStringLiteral("one.txt"), "cat and cat\r\n"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  const int slot = active()->Tag;
  QTest::keyClick(t->editor(), Qt::Key_L, Qt::AltModifier);
  QPointer<LocateWindow> w = main->findChild<LocateWindow *>();
  ASSERT_TRUE(w);
  w->search().yield = [] {};
  w->Check3->setChecked(true);
  w->LocString->setText(QStringLiteral("cat"));
  t->setSelStart(0);
  w->runLocate();
  ASSERT_EQ(w->search().finds.size(), 2);
  active()->close();
  ASSERT_EQ(openWindows(), 0);
  DocumentWindow *other = openWritten("two.txt", "dog and dog and more\r\n");
  ASSERT_TRUE(other);
  ASSERT_EQ(other->Tag, slot);
  TextControl *t2 = other->TXTextControl1;
  t2->setSelStart(3);
  t2->setSelLength(0);
  w->igFinds->setCurRow(2);
  w->gotoText();
  EXPECT_EQ(t2->selStart(), 3);
  EXPECT_EQ(t2->selLength(), 0);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w->quickRemove();
  EXPECT_EQ(t2->selStart(), 3);
  EXPECT_FALSE(t2->dataChanged());
  w->close();
}

// The macro window's find command: "&Next find" after "No (further) find"
// goes round to the first find, and "Replace &all" counts what it changed
// and leaves the macro altered, undoable in one step.
TEST_F(ScribeLocateTest, TheMacroWindowsFindAndReplaceGoesRoundAndCountsItsReplacements) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  ASSERT_TRUE(main->runCommand("mnuFormat_Macro"));
  frmMacroFunction *w = nullptr;
  for (QWidget *top : QApplication::topLevelWidgets())
    if (auto *m = qobject_cast<frmMacroFunction *>(top); m && m->isVisible()) w = m;
  ASSERT_NE(w, nullptr);
  w->txtMacro->setPlainText(QString::fromUtf8("😀 über 😀 Über"));
  w->txtMacro->document()->setModified(false);
  QTextCursor c = w->txtMacro->textCursor();
  c.setPosition(3);
  w->txtMacro->setTextCursor(c);
  QList<int> positions;
  frmFindReplace::setRunner([&](frmFindReplace &d) {
    d.Text1->setText(QString::fromUtf8("😀"));
    for (int i = 0; i < 3; ++i) {
      d.cmdFindNextButton->click();
      positions << d.position();
    }
    d.Text1->setText(QString::fromUtf8("über"));
    d.Text2->setText(QStringLiteral("x"));
    d.Check1->setChecked(false);
    d.Check2->setChecked(true);
    prompts().queueAnswer(mb::Yes);
    d.cmdReplaceAllButton->click();
    d.reject();
  });
  prompts().clear();
  w->findChild<QAction *>(QStringLiteral("mnuFindReplace"))->trigger();
  EXPECT_EQ(positions, (QList<int>{8, -1, 0}));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("2 replacements made."));
  EXPECT_EQ(w->txtMacro->toPlainText(), QString::fromUtf8("😀 x 😀 x"));
  EXPECT_TRUE(w->txtMacro->document()->isModified());
  w->txtMacro->undo();
  EXPECT_EQ(w->txtMacro->toPlainText(), QString::fromUtf8("😀 über 😀 Über"));
  w->txtMacro->document()->setModified(false);
  w->close();
}

}  // namespace
}  // namespace vh::scribe
