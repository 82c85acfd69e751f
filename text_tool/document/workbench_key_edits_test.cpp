// Keys of a text that change it: each changes exactly the characters it
// names, an emoji before them too (it counts one place in the text and two
// in a copy of its characters).

#include <QTest>
#include <gtest/gtest.h>

#include <QComboBox>

#include "common/core/quick_undelete.h"
#include "common/text_windows/find_string_dialog.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchKeyEditsTest : public WorkbenchTest {
 protected:
  TextControl *box() const { return active()->rtfRichTextBox1; }
  void openText(const QByteArray &text) {
    start();
    openEach({writeFile("a.txt", text)});
    ASSERT_NE(active(), nullptr);
  }
  void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(box()->editor(), key, mods);
    QApplication::processEvents();
  }
  bool altered() const { return frame->GLOBAL.DocSlots[active()->Tag].Altered != 0; }
};

TEST_F(WorkbenchKeyEditsTest, TabOverOneSelectedCharacterPutsATabInItsPlace) {
  openText("Grüße");
  box()->setSelStart(2);
  box()->setSelLength(1);
  press(Qt::Key_Tab);
  EXPECT_EQ(box()->text(), QStringLiteral("Gr\tße"));
  EXPECT_TRUE(altered());
}

TEST_F(WorkbenchKeyEditsTest, AltSSwapsTheTwoCharactersBesideTheCaretWhereverAnEmojiStands) {
  struct Case {
    QByteArray text;
    int caret;
    QString swapped;
  };
  const Case cases[] = {
      {"\xF0\x9F\x98\x80 abcd", 4, QStringLiteral("\U0001F600 acbd")},  // behind an emoji
      {"x\xF0\x9F\x98\x80y", 1, QStringLiteral("\U0001F600xy")},        // an emoji after the caret
      {"x\xF0\x9F\x98\x80y", 2, QStringLiteral("xy\U0001F600")},        // an emoji before it
      {"\xD0\x9F\xD1\x80", 1, QStringLiteral("рП")},
      {"ab\r\ncd", 2, QStringLiteral("ab\r\ncd")},  // a line break stays
  };
  openText("");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.swapped.toStdString());
    box()->setText(QString::fromUtf8(c.text));
    box()->setSelStart(c.caret);
    press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(box()->text(), c.swapped);
    EXPECT_EQ(box()->selStart(), c.caret);
  }
}

TEST_F(WorkbenchKeyEditsTest, TheEditingStoppedMarkerIsFoundBehindAnEmoji) {
  openText("\xF0\x9F\x98\x80 ab [ Editing stopped here --- ]");
  box()->setSelStart(0);
  ASSERT_TRUE(trigger(QStringLiteral("mnuInsert_FindPointOfExit")));
  EXPECT_EQ(box()->selStart(), 5);
  box()->setSelLength(1);
  EXPECT_EQ(box()->selText(), QStringLiteral("["));
}

// Ctrl+Shift+K over a selection: markers holding an emoji enclose it and
// the caret ends behind the end marker.
TEST_F(WorkbenchKeyEditsTest, KeywordMarkersWithAnEmojiEncloseTheSelectionAndTheCaretEndsBehindThem) {
  frame->GLOBAL.settings.set(line::KeywordBegin, QStringLiteral("«\U0001F600"));
  frame->GLOBAL.settings.set(line::KeywordEnd, QStringLiteral("\U0001F600»"));
  openText("a word b");
  box()->setSelStart(2);
  box()->setSelLength(4);
  press(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("a «\U0001F600word\U0001F600» b"));
  EXPECT_EQ(box()->selStart(), 10);
  EXPECT_EQ(box()->selLength(), 0);
}

// "Out&set" of the fast find (Ctrl+Shift+F) goes back to where the first
// search of a showing began, also in a later showing before its search.
TEST_F(WorkbenchKeyEditsTest, TheFastFindsOutsetIsWhereTheFirstSearchBegan) {
  openText("alpha beta alpha gamma");
  frmFindString::setRunner([](frmFindString &w) {
    w.cmdTop_Click();  // the search begins at the start
    w.cboFindString->setEditText(QStringLiteral("beta"));
    w.cmdFind_Click();
    w.cmdGotoOutset->click();
  });
  box()->setSelStart(12);
  press(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box()->selStart(), 0);
  EXPECT_EQ(box()->selLength(), 3);
  frmFindString::setRunner([](frmFindString &w) { w.cmdGotoOutset->click(); });
  box()->setSelStart(18);
  press(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  frmFindString::setRunner({});
  EXPECT_EQ(box()->selStart(), 0);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::FastFindOutset), 0);
}

// A Backspace at the very start removes nothing and records nothing: no
// empty line joins the deletions when the next key is pressed.
TEST_F(WorkbenchKeyEditsTest, ABackspaceAtTheStartRecordsNothingForTheQuickUndelete) {
  openText("abc");
  quickUndeleteStore() = {};
  box()->setSelStart(0);
  press(Qt::Key_Backspace);
  QTest::keyClicks(box()->editor(), QStringLiteral("x"));
  press(Qt::Key_End);
  EXPECT_EQ(quickUndeleteStore().text, QString());
  box()->setSelStart(4);
  press(Qt::Key_Backspace);
  press(Qt::Key_Home);
  EXPECT_EQ(quickUndeleteStore().text, QStringLiteral("c\r\n"));
}

// Ctrl+Shift+C stores the selection in the next block buffer and shows the
// buffers beside the text; typing goes on in the text.
TEST_F(WorkbenchKeyEditsTest, CtrlShiftCShowsTheBlockBuffersAndLeavesTheFocusInTheText) {
  openText("alpha beta");
  box()->setSelStart(0);
  box()->setSelLength(5);
  press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QWidget *buffers = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("frmBlockBuffs") && w->isVisible()) buffers = w;
  ASSERT_NE(buffers, nullptr);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), box()->editor());
  EXPECT_EQ(QApplication::activeWindow(), frame.get());
  buffers->close();
}

}  // namespace
}  // namespace vh::workbench::test
