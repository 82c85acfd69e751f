// The jumps of a text to the next or previous instance of the Ctrl+G
// string, by their keys.

#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchJumpsTest : public WorkbenchTest {
 protected:
  TextControl *box() const { return active()->rtfRichTextBox1; }
  void key(Qt::Key k, Qt::KeyboardModifiers mods) {
    QTest::keyClick(box()->editor(), k, mods);
    QApplication::processEvents();
  }
};

TEST_F(WorkbenchJumpsTest, CtrlGGoesToEachInstanceOfTheChosenStringBothWays) {
  frame->GLOBAL.settings.set(line::CtrlGKind, 6);
  frame->GLOBAL.settings.set(line::JokerString, QStringLiteral("@x"));
  start();
  openEach({writeFile("a.txt", "@x one @x two @x")});
  box()->setSelStart(1);
  key(Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(box()->selStart(), 7);
  EXPECT_EQ(box()->selText(), QStringLiteral("@x"));
  // Past the selected instance to the next.
  key(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(box()->selStart(), 14);
  key(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box()->selStart(), 7);
  key(Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(box()->selStart(), 0);
  EXPECT_TRUE(prompts().messages.isEmpty());
  // Nothing before the first: said, and the place stays.
  key(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box()->selStart(), 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No (further) find for this string\r\n\r\n@x"));
}

// A place jumped to further down comes into sight with the lines after it,
// not on the view's last line.
TEST_F(WorkbenchJumpsTest, APlaceJumpedToIsNotLeftOnTheViewsLastLine) {
  frame->GLOBAL.settings.set(line::CtrlGKind, 6);
  frame->GLOBAL.settings.set(line::JokerString, QStringLiteral("@x"));
  start();
  QByteArray text;
  for (int i = 1; i <= 400; ++i) text += (i == 150 ? QByteArray("@x here") : "line " + QByteArray::number(i)) + "\r\n";
  openEach({writeFile("a.txt", text)});
  QTextEdit *e = box()->editor();
  ASSERT_EQ(e->verticalScrollBar()->value(), 0);
  key(Qt::Key_G, Qt::ControlModifier);
  ASSERT_EQ(box()->selText(), QStringLiteral("@x"));
  const int lineHeight = e->cursorRect().height();
  EXPECT_GT(e->verticalScrollBar()->value(), 0);
  EXPECT_LE(e->cursorRect().bottom() + 4 * lineHeight, e->viewport()->height());
  EXPECT_GE(e->cursorRect().top(), 0);
}

TEST_F(WorkbenchJumpsTest, TheKindChoosesAReturnStringTheTocMarkerOrTheCommentMarker) {
  const QString section = QString(QChar(0xA7));
  frame->GLOBAL.settings.set(line::ReturnString1 + 2, QStringLiteral("END"));
  frame->GLOBAL.settings.set(line::TocMarker, section);
  frame->GLOBAL.settings.set(line::CommentMarker, QStringLiteral("@@@"));
  start();
  openEach({writeFile("a.txt", "ab END cd \xA7" "1H @@@ z")});
  struct Case {
    int kind, at;
  };
  for (const Case &c : {Case{2, 3}, Case{4, 10}, Case{5, 14}}) {
    frame->GLOBAL.settings.set(line::CtrlGKind, c.kind);
    box()->setSelStart(0);
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(box()->selStart(), c.at) << c.kind;
  }
}

}  // namespace
}  // namespace vh::workbench::test

namespace vh::workbench::test {
namespace {

TEST_F(WorkbenchJumpsTest, AltZInsertsTheTextOfAFileAtTheCaret) {
  const QString rich = writeFile("part.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 \\b bold\\b0  words}");
  start();
  openEach({writeFile("a.txt", "ab")});
  box()->setSelStart(1);
  answers.push_back(DialogAnswer{{rich}});
  key(Qt::Key_Z, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("abold wordsb"));
  EXPECT_TRUE(box()->dataChanged());
  ASSERT_EQ(requests.size(), 1);
}

TEST_F(WorkbenchJumpsTest, AFileThatCannotBeReadWholeIsNamedAndNothingIsInserted) {
  const QString binary = writeFile("b.dat", QByteArray("\x00\x01\x02\x03", 4));
  start();
  openEach({writeFile("a.txt", "ab")});
  answers.push_back(DialogAnswer{{binary}});
  ASSERT_TRUE(trigger("MenuTools_InsertText"));
  EXPECT_EQ(box()->text(), QStringLiteral("ab"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Can't import file: ")));
}

}  // namespace
}  // namespace vh::workbench::test

namespace vh::workbench::test {
namespace {

TEST_F(WorkbenchJumpsTest, CtrlF1MarksThePointOfExitAndCtrlShiftF1FindsIt) {
  start();
  openEach({writeFile("a.txt", "abc")});
  box()->setSelStart(3);
  ASSERT_TRUE(trigger("mnuInsert_PointOfExit"));
  const QString text = box()->text();
  const qsizetype at = text.indexOf(QStringLiteral("[ Editing stopped here --- "));
  ASSERT_GT(at, 0) << text.toStdString();
  EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral(" ]")));
  box()->setSelStart(0);
  ASSERT_TRUE(trigger("mnuInsert_FindPointOfExit"));
  EXPECT_EQ(box()->selStart(), int(at));
  // A text without the marker says so.
  openEach({writeFile("b.txt", "plain")});
  ASSERT_TRUE(trigger("mnuInsert_FindPointOfExit"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No find for \"Editing stopped here\" marker"));
}

TEST_F(WorkbenchJumpsTest, PairsGoAroundTheCaretAndKeywordMarkersAroundTheSelection) {
  frame->GLOBAL.settings.set(line::KeywordBegin, QStringLiteral("<k>"));
  frame->GLOBAL.settings.set(line::KeywordEnd, QStringLiteral("</k>"));
  start();
  openEach({writeFile("a.txt", "ab")});
  box()->setSelStart(1);
  key(Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("a\u2018\u2019b"));
  EXPECT_EQ(box()->selStart(), 2);
  key(Qt::Key_8, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("a\u2018[]\u2019b"));
  EXPECT_EQ(box()->selStart(), 3);
  // With a selection the pairs do nothing; the keyword markers go round it.
  box()->setSelStart(0);
  box()->setSelLength(1);
  key(Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("a\u2018[]\u2019b"));
  key(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("<k>a</k>\u2018[]\u2019b"));
  EXPECT_EQ(box()->selStart(), 8);
}

}  // namespace
}  // namespace vh::workbench::test

#include "common/text_windows/block_buffers_window.h"
#include "common/text_windows/undo_buffers_window.h"

namespace vh::workbench::test {
namespace {

TEST_F(WorkbenchJumpsTest, StoredSelectionsFillTheFourBlockBuffersInTurn) {
  start();
  openEach({writeFile("a.txt", "one two three four five")});
  const auto store = [this](int from, int length) {
    box()->setSelStart(from);
    box()->setSelLength(length);
    key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  };
  store(0, 3);
  frmBlockBuffs *w = frmBlockBuffs::loaded();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->cmdTextBox[0]->text(), QStringLiteral("one"));
  store(4, 3);
  store(8, 5);
  store(14, 4);
  EXPECT_EQ(w->cmdTextBox[3]->text(), QStringLiteral("four"));
  // The fifth goes into the first buffer again, at the caret of its box.
  store(19, 4);
  EXPECT_EQ(w->cmdTextBox[0]->text(), QStringLiteral("onefive"));
  EXPECT_EQ(w->cmdTextBox[1]->text(), QStringLiteral("two"));
  // Nothing selected: nothing stored.
  box()->setSelStart(0);
  ASSERT_TRUE(trigger("mnuStoreToBuff"));
  EXPECT_EQ(w->cmdTextBox[1]->text(), QStringLiteral("two"));
  w->close();
  QApplication::processEvents();
  key(Qt::Key_F12, Qt::AltModifier);
  ASSERT_NE(frmBlockBuffs::loaded(), nullptr);
  EXPECT_EQ(frmBlockBuffs::loaded()->cmdTextBox[2]->text(), QStringLiteral("three"));
  frmBlockBuffs::loaded()->close();
}

}  // namespace
}  // namespace vh::workbench::test

namespace vh::workbench::test {
namespace {

TEST_F(WorkbenchJumpsTest, DeletedSelectionsGoToTheUndoBuffersAndComeBackFromThem) {
  start();
  openEach({writeFile("a.txt", "a1 b2 c3 d4 e5 rest")});
  // Five selections deleted in a row: the fifth goes into buffer 1 again.
  for (int i = 0; i < 5; ++i) {
    box()->setSelStart(0);
    box()->setSelLength(3);
    key(i % 2 == 0 ? Qt::Key_Delete : Qt::Key_Backspace, Qt::NoModifier);
  }
  EXPECT_EQ(box()->text(), QStringLiteral("rest"));
  int chosen = 0;
  QStringList shown;
  frmUndoBuffs::setRunner([&](frmUndoBuffs &w) {
    for (TextControl *b : w.cmdTextBox) shown << b->text();
    // What is typed into a box is not what goes back.
    w.cmdTextBox[size_t(chosen)]->setText(QStringLiteral("typed"));
    QAction *block = w.findChild<QAction *>(QStringLiteral("mnuBlock%1").arg(chosen + 1));
    ASSERT_NE(block, nullptr);
    block->trigger();
  });
  chosen = 1;  // "b2 "
  box()->setSelStart(0);
  key(Qt::Key_F11, Qt::AltModifier);
  EXPECT_EQ(shown, (QStringList{QStringLiteral("e5 "), QStringLiteral("b2 "), QStringLiteral("c3 "), QStringLiteral("d4 ")}));
  EXPECT_EQ(box()->text(), QStringLiteral("b2 rest"));
  // Esc in a box closes the window and nothing goes in.
  QString caption;
  frmUndoBuffs::setRunner([&](frmUndoBuffs &w) {
    caption = w.windowTitle();
    w.show();
    QTest::keyClick(w.cmdTextBox[2]->editor(), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
  });
  ASSERT_TRUE(trigger("mnuUndoBuff"));
  EXPECT_EQ(caption, QStringLiteral("Undo buffers, click on text box to retrieve"));
  EXPECT_EQ(box()->text(), QStringLiteral("b2 rest"));
  // A double click on a box chooses it; Ctrl+Shift+Z opens the window too.
  frmUndoBuffs::setRunner([](frmUndoBuffs &w) {
    w.show();
    QTest::mouseDClick(w.cmdTextBox[3]->editor()->viewport(), Qt::LeftButton);
  });
  box()->setSelStart(0);
  key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("d4 b2 rest"));
  // "&Clear" asks first (No keeps them); after Yes the next deletion fills
  // slot 1 again.
  frmUndoBuffs::setRunner([this](frmUndoBuffs &w) {
    prompts().queueAnswer(mb::No);
    w.mnuClear_Click();
    EXPECT_EQ(w.cmdTextBox[0]->text(), QStringLiteral("e5 "));
    prompts().queueAnswer(mb::Yes);
    w.findChild<QAction *>(QStringLiteral("mnuClear"))->trigger();
    for (TextControl *b : w.cmdTextBox) EXPECT_EQ(b->text(), QString());
    w.reject();
  });
  prompts().clear();
  ASSERT_TRUE(trigger("mnuUndoBuff"));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Empty text boxes?"));
  box()->setSelStart(0);
  box()->setSelLength(3);
  key(Qt::Key_Delete, Qt::NoModifier);
  frmUndoBuffs::setRunner([&](frmUndoBuffs &w) {
    shown.clear();
    for (TextControl *b : w.cmdTextBox) shown << b->text();
    w.reject();
  });
  ASSERT_TRUE(trigger("mnuUndoBuff"));
  EXPECT_EQ(shown, (QStringList{QStringLiteral("d4 "), QString(), QString(), QString()}));
  frmUndoBuffs::setRunner(nullptr);
}

}  // namespace
}  // namespace vh::workbench::test

#include "text_tool/document/quick_reposition_window.h"

namespace vh::workbench::test {
namespace {

TEST_F(WorkbenchJumpsTest, CtrlShiftF10HoldsThePlaceAndGoesBackToIt) {
  start();
  openEach({writeFile("a.txt", "first line\r\nsecond\tline here")});
  QStringList excerpts;
  frmQuickReposition::setRunner([&](frmQuickReposition &w) {
    excerpts << w.lblTextStretch->text();
    w.cmdGoBack->click();
  });
  // At the very start nothing is held.
  box()->setSelStart(0);
  key(Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(excerpts.isEmpty());
  box()->setSelStart(13);
  key(Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(excerpts.size(), 1);
  EXPECT_EQ(excerpts[0], QStringLiteral("second line here"));
  box()->setSelStart(2);
  key(Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box()->selStart(), 13);
  frmQuickReposition::setRunner(nullptr);
}

}  // namespace
}  // namespace vh::workbench::test
