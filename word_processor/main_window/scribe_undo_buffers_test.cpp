// The undo blocks and the quick undelete, filled by VH_Scribe's own keys in
// a document and reached from its menus and keys.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "common/core/launcher.h"
#include "common/core/quick_undelete.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/buffers_place_check.h"
#include "common/text_windows/undo_buffers_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/editing_aids/force_font_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;
using vh::test::PromptRecorder;

class ScribeUndoBuffersTest : public ScribeTest {
 protected:
  void TearDown() override {
    frmUndoBuffs::setRunner({});
    frmQuickUndelete::setRunner({});
    setProgramStarter({});
    ScribeTest::TearDown();
  }
  TextControl *startWith(const QByteArray &text) {
    start(writeFile(QStringLiteral("t.txt"), text));
    EXPECT_TRUE(active());
    return active() ? active()->TXTextControl1 : nullptr;
  }
  static void key(TextControl *t, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(t->editor(), k, m);
  }
  static void select(TextControl *t, int start, int length) {
    t->setSelStart(start);
    t->setSelLength(length);
  }
  static PromptRecorder &prompts() { return PromptRecorder::current(); }
  static QStringList boxTexts(const frmUndoBuffs &w) {
    QStringList out;
    for (TextControl *box : w.cmdTextBox) out << box->text().trimmed();
    return out;
  }
  static QAction *item(QWidget &w, const char *name) { return w.findChild<QAction *>(QLatin1String(name)); }
};

TEST_F(ScribeUndoBuffersTest, FiveDeletedSelectionsFillTheBlocksInTurnAndADoubleClickPutsOneBack) {
  TextControl *t = startWith("a1 b2 c3 d4 e5 rest");
  ASSERT_TRUE(t);
  // Delete and Backspace in turn, each over the first three letters.
  for (int i = 0; i < 5; ++i) {
    select(t, 0, 3);
    key(t, i % 2 == 0 ? Qt::Key_Delete : Qt::Key_Backspace);
  }
  ASSERT_EQ(t->text(), QStringLiteral("rest"));
  // A deleted selection is no single deletion: the undelete list is empty.
  EXPECT_EQ(quickUndeleteStore().text, QString());
  EXPECT_FALSE(quickUndeleteStore().runOpen);

  QStringList shown;
  QString caption;
  frmUndoBuffs::setRunner([&](frmUndoBuffs &w) {
    caption = w.windowTitle();
    shown = boxTexts(w);
    w.show();
    QTest::mouseDClick(w.cmdTextBox[2]->editor()->viewport(), Qt::LeftButton);
  });
  SlotOf(active())->Altered = 0;
  t->setSelStart(4);
  key(t, Qt::Key_F11, Qt::AltModifier);
  EXPECT_EQ(caption, QStringLiteral("Undo buffers, click on text box to retrieve"));
  // The fifth went to block 1 again; blocks 2 to 4 hold the second to fourth.
  EXPECT_EQ(shown, QStringList({"e5", "b2", "c3", "d4"}));
  EXPECT_TRUE(t->text().startsWith(QStringLiteral("restc3"))) << t->text().toStdString();
  EXPECT_EQ(SlotOf(active())->Altered, -1);
  // The window's place is kept on its settings lines (top, left, width, height).
  // (Twips come back through whole pixels, a few off.)
  EXPECT_GE(G().settings.number(339), 5950);
  EXPECT_GE(G().settings.number(340), 5850);
}

TEST_F(ScribeUndoBuffersTest, ClearAnsweredNoKeepsTheBlocksAndYesEmptiesThemSoTheNextGoesToBlockOne) {
  TextControl *t = startWith("one two three");
  ASSERT_TRUE(t);
  select(t, 0, 4);
  key(t, Qt::Key_Delete);
  select(t, 0, 4);
  key(t, Qt::Key_Delete);
  QStringList shown;
  bool hasCentre = false;
  frmUndoBuffs::setRunner([&](frmUndoBuffs &w) {
    hasCentre = item(w, "mnuCentre") && item(w, "mnuCentre")->text() == QStringLiteral("Centre scree&n");
    prompts().queueAnswer(mb::No);
    item(w, "mnuClear")->trigger();
    shown = boxTexts(w);
    prompts().queueAnswer(mb::Yes);
    item(w, "mnuClear")->trigger();
    w.close();
  });
  prompts().clear();
  // The main window's Edit menu item, as the key does.
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuUndoBuff")));
  EXPECT_TRUE(hasCentre);
  EXPECT_EQ(shown, QStringList({"one", "two", "", ""}));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Empty text boxes?"));
  EXPECT_EQ(prompts().messages[0].icon, mb::Question);
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  EXPECT_EQ(G().UndoBlocks.text[0], QByteArray());
  EXPECT_EQ(G().UndoBlocks.text[1], QByteArray());

  select(t, 0, 5);  // "three"
  key(t, Qt::Key_Backspace);
  frmUndoBuffs::setRunner([&](frmUndoBuffs &w) {
    shown = boxTexts(w);
    w.close();
  });
  key(t, Qt::Key_F11, Qt::AltModifier);
  EXPECT_EQ(shown, QStringList({"three", "", "", ""}));
}

TEST_F(ScribeUndoBuffersTest, AnEmptyBlockChosenLeavesTheSelectionAndAnEditedBoxIsNotWhatGoesBack) {
  TextControl *t = startWith("keep this text");
  ASSERT_TRUE(t);
  select(t, 0, 5);
  key(t, Qt::Key_Delete);  // block 1: "keep "
  select(t, 0, 4);
  frmUndoBuffs::setRunner([](frmUndoBuffs &w) { item(w, "mnuBlock2")->trigger(); });
  key(t, Qt::Key_F11, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("this text"));
  EXPECT_EQ(t->selLength(), 4);

  // What is typed into a box is not kept: block 1 goes back as deleted.
  t->setSelStart(0);
  frmUndoBuffs::setRunner([](frmUndoBuffs &w) {
    w.cmdTextBox[0]->setText(QStringLiteral("typed"));
    item(w, "mnuBlock1")->trigger();
  });
  key(t, Qt::Key_F11, Qt::AltModifier);
  EXPECT_TRUE(t->text().startsWith(QStringLiteral("keep this"))) << t->text().toStdString();
}

TEST_F(ScribeUndoBuffersTest, ASelectionTheKeyTableTakesForACommandIsNoUndoBlock) {
  TextControl *t = startWith("first words");
  ASSERT_TRUE(t);
  // Ctrl+Alt+Backspace opens the force-font window and deletes nothing.
  int forceFont = 0;
  frmForceFont::setRunner([&](frmForceFont &w) {
    ++forceFont;
    w.close();
  });
  select(t, 0, 5);
  key(t, Qt::Key_Backspace, Qt::ControlModifier | Qt::AltModifier);
  frmForceFont::setRunner({});
  EXPECT_EQ(forceFont, 1);
  EXPECT_EQ(t->text(), QStringLiteral("first words"));
  EXPECT_EQ(G().UndoBlocks.next, 0);
  EXPECT_TRUE(G().UndoBlocks.text[0].isEmpty());
  // Shift+Delete deletes the selection (as a cut), so it fills a block.
  select(t, 0, 5);
  key(t, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(t->text(), QStringLiteral(" words"));
  EXPECT_EQ(G().UndoBlocks.next, 1);
  EXPECT_FALSE(G().UndoBlocks.text[0].isEmpty());
}

struct RunCase {
  const char *name;
  const char *text;
  int caret;
  std::vector<Qt::Key> keys;  // each without modifiers
  const char *list;           // the undelete text afterwards
};

TEST_F(ScribeUndoBuffersTest, EachRunOfDeletionsGivesOneLine) {
  const std::vector<RunCase> cases = {
      {"Backspace thrice after abc, then a letter", "xabc", 4, {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Q}, "abc\r\n"},
      {"Delete twice in front of xy, then an arrow", "xyz", 0, {Qt::Key_Delete, Qt::Key_Delete, Qt::Key_Right}, "xy\r\n"},
      {"Delete, then Backspace: the Delete letters first", "abcd", 2, {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Home}, "cb\r\n"},
      {"Tab ends the run as any other key does", "abcd", 4, {Qt::Key_Backspace, Qt::Key_Tab}, "d\r\n"},
      {"a paragraph end taken by Backspace comes back as one", "ab\r\ncd", 4, {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_End}, "b\r\n\r\n"},
      {"Backspace at the text's start opens an empty line", "ab", 0, {Qt::Key_Backspace, Qt::Key_End}, "\r\n"},
      {"Delete at the text's end adds nothing", "ab", 2, {Qt::Key_Delete, Qt::Key_Home}, "\r\n"},
  };
  for (const RunCase &c : cases) {
    TextControl *t = startWith(c.text);
    ASSERT_TRUE(t) << c.name;
    quickUndeleteStore() = QuickUndeleteStore();
    t->setSelStart(c.caret);
    for (Qt::Key k : c.keys) key(t, k);
    EXPECT_EQ(quickUndeleteStore().text, QString::fromLatin1(c.list)) << c.name;
    EXPECT_FALSE(quickUndeleteStore().runOpen) << c.name;
    for (DocumentSlot &s : G().DocumentSlots) s.Altered = 0;
  }
}

TEST_F(ScribeUndoBuffersTest, EveryPressButAPlainClickEndsTheRunInAFieldToo) {
  TextControl *t = startWith("abc def");
  ASSERT_TRUE(t);
  quickUndeleteStore() = QuickUndeleteStore();
  QWidget *view = t->editor()->viewport();
  // A plain click places the caret and leaves the run open.
  t->setSelStart(7);
  key(t, Qt::Key_Backspace);
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
  EXPECT_TRUE(quickUndeleteStore().runOpen);
  t->setSelStart(6);
  key(t, Qt::Key_Backspace);
  // Ctrl+Shift and a click: the run is one line, the next Backspace a new one.
  QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(4, 4));
  EXPECT_FALSE(quickUndeleteStore().runOpen);
  EXPECT_EQ(quickUndeleteStore().text, QStringLiteral("ef\r\n"));

  // With the caret in a field a Shift+click ends the run as well.
  t->setSelStart(t->textLength());
  key(t, Qt::Key_Backspace);
  ASSERT_TRUE(quickUndeleteStore().runOpen);
  t->setSelStart(1);
  ASSERT_NE(t->fieldInsert(QStringLiteral("[9]")), 0);
  t->setSelStart(3);
  ASSERT_NE(t->fieldAtInputPos(), 0);
  QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 4));
  EXPECT_FALSE(quickUndeleteStore().runOpen);
  EXPECT_EQ(quickUndeleteStore().text, QStringLiteral("ef\r\nd\r\n"));
}

TEST_F(ScribeUndoBuffersTest, TheQuickUndeleteWindowInsertsALineWithoutItsBreakAndSaysWhenNothingIsSelected) {
  TextControl *t = startWith("one two\r\nrest");
  ASSERT_TRUE(t);
  t->setSelStart(7);
  for (int i = 0; i < 3; ++i) key(t, Qt::Key_Backspace);  // "owt" taken
  QString caption, shown;
  QStringList menus;
  frmQuickUndelete::setRunner([&](frmQuickUndelete &w) {
    caption = w.windowTitle();
    shown = w.RichTextBox1->text();
    for (QAction *a : w.menuBar->actions()) menus << a->text();
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    // Nothing selected: said, and the window stays.
    prompts().clear();
    QTest::keyClick(w.RichTextBox1->editor(), Qt::Key_F12);
    EXPECT_TRUE(w.isVisible());
    // The line with its line end goes in without it.
    w.RichTextBox1->selectAll();
    QTest::keyClick(w.RichTextBox1->editor(), Qt::Key_F12);
  });
  // Ctrl+Alt+Z closes the open run, so the letters are in the list.
  t->setSelStart(0);
  key(t, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(caption, QStringLiteral("Quick undelete"));
  EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&Misc"}));
  EXPECT_EQ(shown, QStringLiteral("two\r\n"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No text selected for insertion."));
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
  EXPECT_EQ(t->text(), QStringLiteral("twoone \r\nrest"));
  EXPECT_EQ(SlotOf(active())->Altered, -1);
}

TEST_F(ScribeUndoBuffersTest, TheQuickUndeleteMenusClearTheListHelpAndReachTheUndoBuffers) {
  TextControl *t = startWith("alpha beta");
  ASSERT_TRUE(t);
  select(t, 0, 6);
  key(t, Qt::Key_Delete);  // block 1: "alpha "
  t->setSelStart(4);
  key(t, Qt::Key_Backspace);  // "a" of beta
  bool undoShown = false, stillOpenAfterNo = false, closedAfterBlock = false;
  QString listAfterYes;
  frmQuickUndelete::setRunner([&](frmQuickUndelete &w) {
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    prompts().clear();
    item(w, "mnuHelp")->trigger();
    prompts().queueAnswer(mb::No);
    QTest::keyClick(w.RichTextBox1->editor(), Qt::Key_L, Qt::ControlModifier);
    stillOpenAfterNo = !w.RichTextBox1->text().isEmpty();
    prompts().queueAnswer(mb::Yes);
    item(w, "mnuClear")->trigger();
    listAfterYes = w.RichTextBox1->text();
    frmUndoBuffs::setRunner([&](frmUndoBuffs &u) {
      undoShown = true;
      item(u, "mnuBlock1")->trigger();
    });
    QTest::keyClick(w.RichTextBox1->editor(), Qt::Key_F11);
    closedAfterBlock = !w.isVisible();
  });
  t->setSelStart(0);
  key(t, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_GE(prompts().messages.size(), 3);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("Quick Undelete captures single deletions made with the Delete and BackSpace keys.\r\n\r\n"
                           "Use the Undo Buffers for longer stretches of deleted text."));
  EXPECT_EQ(prompts().messages[1].text, QStringLiteral("Empty text box?"));
  EXPECT_EQ(prompts().messages[1].defaultButton, 2);
  EXPECT_TRUE(stillOpenAfterNo);
  EXPECT_EQ(listAfterYes, QString());
  EXPECT_EQ(quickUndeleteStore().text, QString());
  EXPECT_TRUE(undoShown);
  EXPECT_TRUE(closedAfterBlock);
  EXPECT_TRUE(t->text().startsWith(QStringLiteral("alpha bet"))) << t->text().toStdString();
}

TEST_F(ScribeUndoBuffersTest, TheQuickUndeleteWindowKeepsItsSizeAndStartsTheBrowserOnCtrlB) {
  TextControl *t = startWith("text");
  ASSERT_TRUE(t);
  G().settings.set(850, 7000);
  G().settings.set(294, 4500);
  G().settings.set(638, QStringLiteral("/bin/true"));
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  QSize opened, sprung;
  frmQuickUndelete::setRunner([&](frmQuickUndelete &w) {
    w.show();
    opened = w.size();
    QTest::keyClick(w.RichTextBox1->editor(), Qt::Key_B, Qt::ControlModifier);
    w.resize(10, 10);
    sprung = w.size();
    w.resize(twipsToPixels(5000), twipsToPixels(4000));
    w.close();
  });
  main->runCommand(QStringLiteral("mnuQuickUndelete"));
  EXPECT_NEAR(opened.width(), twipsToPixels(7000), 2);
  EXPECT_NEAR(opened.height(), twipsToPixels(4500), 2);
  EXPECT_GE(sprung.width(), twipsToPixels(2660) - 1);
  EXPECT_GE(sprung.height(), twipsToPixels(3000) - 1);
  EXPECT_NEAR(G().settings.number(850), 5000, 30);
  EXPECT_NEAR(G().settings.number(294), 4000, 30);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, QStringLiteral("/bin/true"));
  EXPECT_TRUE(started[0].arguments.isEmpty());
}

// The text buffers and the undo buffers share one place, kept in the
// settings file: whichever closed last decides where the other opens.
TEST_F(ScribeUndoBuffersTest, TheTextBuffersAndTheUndoBuffersShareTheirKeptPlace) {
  TextControl *t = startWith("one two three");
  ASSERT_TRUE(t);
  vh::test::expectBuffersShareOnePlace([t] { key(t, Qt::Key_F12, Qt::AltModifier); },
                                       [t] { key(t, Qt::Key_F11, Qt::AltModifier); });
  // The place is on the settings lines of the undo buffers' chooser.
  EXPECT_NEAR(G().settings.number(338), 900, 15);
  EXPECT_NEAR(G().settings.number(337), 750, 15);
  EXPECT_NEAR(G().settings.number(339), 9600, 15);
}

}  // namespace
}  // namespace vh::scribe
