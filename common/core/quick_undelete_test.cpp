#include "common/core/quick_undelete.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/text_receivers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

// What the key is about to take from a text control, checked against what
// the control then really removes.
TEST(QuickUndeleteRules, APieceIsWhatTheKeyThenTakesFromTheText) {
  struct Case {
    const char *name;
    const char *html;  // the text; "|" marks the caret
    bool backspace;
    QString piece;
  };
  const Case cases[] = {
      {"a letter before", "<p>ab|c</p>", true, "b"},
      {"a letter after", "<p>ab|c</p>", false, "c"},
      {"a paragraph end before", "<p>ab</p><p>|cd</p>", true, "\r\n"},
      {"a paragraph end after", "<p>ab|</p><p>cd</p>", false, "\r\n"},
      {"a line break", "<p>ab<br>|cd</p>", true, "\n"},
      {"a character outside the Basic Multilingual Plane", "<p>a\U0001F600|b</p>", true, "\U0001F600"},
      {"the text's start", "<p>|ab</p>", true, ""},
      {"the text's end", "<p>ab|</p>", false, ""},
      {"a list's bullet", "<ul><li>x</li><li>|y</li></ul>", true, ""},
      {"a table cell's end", "<table><tr><td>a|</td><td>b</td></tr></table>", false, ""},
      {"a table cell's start", "<table><tr><td>a</td><td>|b</td></tr></table>", true, ""},
  };
  for (const Case &c : cases) {
    TextControl t;
    t.editor()->setHtml(QString::fromUtf8(c.html));
    // The caret goes where "|" stood.
    QTextCursor bar = t.document()->find(QStringLiteral("|"));
    ASSERT_FALSE(bar.isNull()) << c.name;
    bar.removeSelectedText();
    t.editor()->setTextCursor(bar);
    const QString piece = singleDeletionPiece(t, c.backspace);
    EXPECT_EQ(piece, c.piece) << c.name;
    // The control takes as many of its own positions as the piece names.
    const int before = t.textLength();
    QTest::keyClick(t.editor(), c.backspace ? Qt::Key_Backspace : Qt::Key_Delete);
    const int taken = before - t.textLength();
    const int pieceLength = piece == "\r\n" ? 2 : (piece.isEmpty() ? 0 : 1);
    EXPECT_EQ(taken, pieceLength) << c.name;
  }
}

TEST(QuickUndeleteRules, EachRunOfSingleDeletionsBecomesOneLine) {
  struct Press {
    QString text;
    int caret;
    bool backspace;
  };
  struct Case {
    const char *name;
    QList<Press> presses;
    QString lines;
  };
  const Case cases[] = {
      {"three backspaces after abc", {{"xabc", 4, true}, {"xab", 3, true}, {"xa", 2, true}}, "abc\r\n"},
      {"two deletes before xy", {{"xy!", 0, false}, {"y!", 0, false}}, "xy\r\n"},
      // Forward deletions first, then the backward ones in text order.
      {"delete then backspace", {{"abcd", 2, false}, {"abd", 2, true}}, "cb\r\n"},
      {"backspace at the start", {{"abc", 0, true}}, "\r\n"},
      {"delete at the end", {{"abc", 3, false}}, "\r\n"},
  };
  for (const Case &c : cases) {
    QuickUndeleteStore store;
    for (const Press &p : c.presses) captureSingleDeletion(store, p.text, p.caret, p.backspace);
    EXPECT_TRUE(store.runOpen) << c.name;
    CloseUndeleteEntry(store);
    EXPECT_EQ(store.text, c.lines) << c.name;
    EXPECT_FALSE(store.runOpen) << c.name;
    EXPECT_TRUE(store.backspaceRun.isEmpty()) << c.name;
    // A second close without a run adds nothing.
    CloseUndeleteEntry(store);
    EXPECT_EQ(store.text, c.lines) << c.name;
  }
}

TEST(QuickUndeleteRules, ALineGoesBackWithoutItsLineEnd) {
  EXPECT_EQ(undeleteInsertion(QStringLiteral("abc\r\n")), QStringLiteral("abc"));
  EXPECT_EQ(undeleteInsertion(QStringLiteral("abc\r\nxy")), QStringLiteral("abc\r\nxy"));
  EXPECT_EQ(undeleteInsertion(QStringLiteral("abc\n")), QStringLiteral("abc\n"));
}

class QuickUndeleteTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    Host::install(&host);
    quickUndeleteStore() = QuickUndeleteStore();
    document.setText(QStringLiteral("doc"));
    registerTextReceiver(0, [this] { return TextReceiver{&document, {}}; });
  }
  void TearDown() override {
    unregisterTextReceiver(0);
    quickUndeleteStore() = QuickUndeleteStore();
    Host::install(nullptr);
    ProgramFolderTest::TearDown();
  }
  Host host;
  TextControl document;
};

TEST_F(QuickUndeleteTest, OpeningClosesTheRunAndShowsItsLastCharacters) {
  QuickUndeleteStore &store = quickUndeleteStore();
  captureSingleDeletion(store, QStringLiteral("first"), 5, true);
  frmQuickUndelete w;
  EXPECT_EQ(w.windowTitle(), QStringLiteral("F12 = Insert selected text"));
  EXPECT_FALSE(store.runOpen);
  EXPECT_EQ(w.RichTextBox1->text(), QStringLiteral("t\r\n"));
}

TEST_F(QuickUndeleteTest, F12InsertsTheSelectedLineAtTheDocumentsCaretAndCloses) {
  quickUndeleteStore().text = QStringLiteral("one\r\ntwo\r\n");
  frmQuickUndelete w;
  w.show();
  prompts().clear();
  QTest::keyClick(w.RichTextBox1->editor(), Qt::Key_F12);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No text selected for insertion."));
  EXPECT_TRUE(w.isVisible());

  const int two = int(w.RichTextBox1->text().indexOf(QStringLiteral("two")));
  w.RichTextBox1->setSelStart(two);
  w.RichTextBox1->setSelLength(int(w.RichTextBox1->text().size()) - two);  // with its line end
  document.setSelStart(1);
  document.setSelLength(2);  // the document's selection stays
  QTest::keyClick(w.RichTextBox1->editor(), Qt::Key_F12);
  EXPECT_EQ(document.text(), QStringLiteral("dtwooc"));
  EXPECT_FALSE(w.isVisible());
}

TEST_F(QuickUndeleteTest, ClearAsksAndOnlyYesEmptiesTheText) {
  quickUndeleteStore().text = QStringLiteral("kept\r\n");
  frmQuickUndelete w;
  prompts().queueAnswer(mb::No);
  w.cmdClear->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Empty text box?"));
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  EXPECT_EQ(quickUndeleteStore().text, QStringLiteral("kept\r\n"));
  prompts().queueAnswer(mb::Yes);
  w.cmdClear->click();
  EXPECT_TRUE(quickUndeleteStore().text.isEmpty());
  EXPECT_TRUE(w.RichTextBox1->text().isEmpty());
}

TEST_F(QuickUndeleteTest, HelpExplainsAndUndoBuffersRunTheProgramsWindow) {
  frmQuickUndelete plain;
  prompts().clear();
  plain.cmdHelp->click();
  plain.cmdUndoBuffers->click();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(
      QStringLiteral("Quick Undelete captures single deletions made with the Delete and BackSpace keys.")));
  EXPECT_EQ(prompts().messages[1].text, QStringLiteral("This option is not available in the Varnholt suite."));

  int undoShown = 0;
  frmQuickUndelete withBuffers([&] { ++undoShown; });
  withBuffers.show();
  withBuffers.cmdUndoBuffers->click();
  EXPECT_EQ(undoShown, 1);
  EXPECT_FALSE(withBuffers.isVisible());
}

}  // namespace
}  // namespace vh
