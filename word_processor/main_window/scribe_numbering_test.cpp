// Format "Replace embedded &numbers": markers become numbered text clips,
// delimited text is renumbered, clips go back to markers, and the lines
// with the finds can be collected and copied.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/editing_aids/numbering_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeNumberingTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmNumbering::setRunner({});
    ScribeTest::TearDown();
  }
  // Opens the window from the menu and runs `act` in it.
  void withWindow(const std::function<void(frmNumbering &)> &act) {
    frmNumbering::setRunner([&](frmNumbering &w) { act(w); });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Numbering")));
  }
  QString text() { return active()->TXTextControl1->text(); }
};

TEST(NumberingClip, EveryHashTakesTheCounter) {
  EXPECT_EQ(expandTextClip("Table #", 3), "Table 3");
  EXPECT_EQ(expandTextClip("#-#", 12), "12-12");
  EXPECT_EQ(expandTextClip("none", 1), "none");
}

TEST_F(ScribeNumberingTest, MarkersBecomeNumberedClipsAndTheLinesAreCollected) {
  start(writeFile("a.txt", "See T ?? here\r\nand t ?? there\r\nlast T ??\r\nend"));
  withWindow([&](frmNumbering &w) {
    EXPECT_EQ(w.windowTitle(), "Replace embedded markers by text clip");
    EXPECT_EQ(w.txtStartValue->text(), "1");
    EXPECT_TRUE(w.chkConfirm->isChecked());
    w.txtMarker->setText("T ??");
    w.txtTextClip->setText("Table #");
    w.chkConfirm->click();
    w.chkCollectMarkerLinesInList->click();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    w.cmdStart->click();
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_EQ(prompts().messages[0].text, "Insert numbering now ?");
    EXPECT_EQ(prompts().messages[1].text, "Text clip inserted  3 times.\r\n");
    EXPECT_EQ(w.txtCollectFinds->toPlainText(), "Table 1 here\nTable 2 there\nTable 3\n");
    w.cmdTextToClipboard->click();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Table 1 here"));
    w.cmdExit->click();
  });
  EXPECT_EQ(text(), "See Table 1 here\r\nand Table 2 there\r\nlast Table 3\r\nend");
  EXPECT_NE(SlotOf(active())->Altered, 0);
  // The marker typed is kept for the next opening; the start value is not.
  EXPECT_EQ(G().settings.text(144), "T ??");
  EXPECT_EQ(G().settings.text(145), "Table #");
  EXPECT_EQ(G().settings.number(1025), 1);
}

TEST_F(ScribeNumberingTest, AClipHoldingItsMarkerDoesNotLoopAndNoSkipsAFind) {
  start(writeFile("a.txt", "x x x"));
  withWindow([&](frmNumbering &w) {
    w.txtMarker->setText("x");
    w.txtTextClip->setText("x#");
    prompts().clear();
    // Yes to start, then Yes, No, Yes for the three finds.
    for (int a : {mb::Yes, mb::Yes, mb::No, mb::Yes}) prompts().queueAnswer(a);
    w.cmdStart->click();
    EXPECT_EQ(prompts().messages.last().text, "Text clip inserted  2 times.\r\n");
  });
  EXPECT_EQ(text(), "x1 x x2");
}

TEST_F(ScribeNumberingTest, DelimitedTextIsRenumberedAndClipsRevertToMarkers) {
  start(writeFile("a.txt", "[x] [y] |a| |b|"));
  withWindow([&](frmNumbering &w) {
    w.chkConfirm->click();
    w.txtTextClip->setText("#");
    w.txtDelimLeft->setText("[");
    w.txtDelimRight->setText("]");
    w.chkRetainDelimiters->click();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    w.cmdReplace->click();
    EXPECT_EQ(prompts().messages.last().text, "Replacements made:  2\r\n");
    // Identical delimiters: from one to the next, retain off.
    w.chkRetainDelimiters->click();
    w.txtDelimLeft->setText("|");
    w.txtDelimRight->setText("|");
    w.txtStartValue->setText("5");
    prompts().queueAnswer(mb::Yes);
    w.cmdReplace->click();
  });
  EXPECT_EQ(text(), "[1] [2] 5 6");
  EXPECT_EQ(G().settings.number(1026), 0);

  start(writeFile("b.txt", "Table 12 and Table x."));
  withWindow([&](frmNumbering &w) {
    w.chkConfirm->click();
    w.txtMarker->setText("T ??");
    w.txtTextClip->setText("Table #");
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    w.cmdRevert->click();
    EXPECT_EQ(prompts().messages.last().text, "2 text clips reverted to markers.");
    // Nothing collected yet: the copy says so.
    w.cmdTextToClipboard->click();
    EXPECT_EQ(prompts().messages.last().text, "Text box empty.");
  });
  EXPECT_EQ(text(), "T ?? and T ??x.");
}

TEST_F(ScribeNumberingTest, ADelimitedStretchOverATablesOrANotesEdgeIsPassedOverAndAWholeNoteGoesWithIt) {
  start(writeFile("a.txt", "x"));
  TextControl *t = active()->TXTextControl1;
  t->setText(QString());
  QTextCursor c(t->document());
  // "[" in the text and the next "]" in a cell: replaced, the stretch would
  // take the table's start with it, and the table and its cells went.
  c.insertText("a [ b");
  c.insertBlock();
  QTextTable *table = c.insertTable(1, 2);
  table->cellAt(0, 0).firstCursorPosition().insertText("c ] d");
  table->cellAt(0, 1).firstCursorPosition().insertText("[e]");
  QTextCursor end(t->document());
  end.movePosition(QTextCursor::End);
  // A stretch that runs into a note's text is passed over; one that holds
  // a note and its reference takes the footnote whole.
  end.insertText(" [f] [g");
  t->setSelStart(t->textLength());
  ASSERT_TRUE(t->footnoteInsert("{\\rtf1\\ansi note] text}"));
  QTextCursor more(t->document());
  more.movePosition(QTextCursor::End);
  more.insertText(" [h", QTextCharFormat());
  t->setSelStart(t->textLength());
  ASSERT_TRUE(t->footnoteInsert("{\\rtf1\\ansi whole}"));
  more.movePosition(QTextCursor::End);
  more.insertText("i]", QTextCharFormat());
  t->setSelStart(0);
  withWindow([&](frmNumbering &w) {
    w.chkConfirm->click();
    w.txtTextClip->setText("#");
    w.txtDelimLeft->setText("[");
    w.txtDelimRight->setText("]");
    if (w.chkRetainDelimiters->isChecked()) w.chkRetainDelimiters->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdReplace->click();
    EXPECT_EQ(prompts().messages.last().text, "Replacements made:  3\r\n");
  });
  QTextTable *kept = nullptr;
  for (QTextFrame *f : t->document()->rootFrame()->childFrames())
    if (auto *x = qobject_cast<QTextTable *>(f)) kept = x;
  ASSERT_TRUE(kept);
  QTextCursor cell0 = kept->cellAt(0, 0).firstCursorPosition(), cell1 = kept->cellAt(0, 1).firstCursorPosition();
  cell0.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cell1.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  EXPECT_EQ(cell0.selectedText(), "c ] d");
  EXPECT_EQ(cell1.selectedText(), "1");
  EXPECT_EQ(t->footnoteText(1), "note] text");
  EXPECT_EQ(t->footnoteNext(1), 0);  // the second note went with its stretch
  EXPECT_TRUE(t->text().endsWith(" 2 [g11 note] text 3")) << t->text().toStdString();
}

TEST_F(ScribeNumberingTest, AClipRevertsWithoutTheDigitsOfAFootnoteReferenceAfterIt) {
  start(writeFile("a.txt", "x"));
  TextControl *t = active()->TXTextControl1;
  t->setText(QStringLiteral("See Table 3 here and Table 4"));
  // A footnote on "Table 3": its reference and its note's own number are
  // digits right after the clip's counter.
  t->setSelStart(11);
  ASSERT_TRUE(t->footnoteInsert("{\\rtf1\\ansi a note}"));
  t->setSelStart(0);
  withWindow([&](frmNumbering &w) {
    w.chkConfirm->click();
    w.txtMarker->setText("T ??");
    w.txtTextClip->setText("Table #");
    prompts().queueAnswer(mb::Yes);
    w.cmdRevert->click();
    EXPECT_EQ(prompts().messages.last().text, "2 text clips reverted to markers.");
  });
  EXPECT_EQ(t->footnoteNext(0), 1);
  EXPECT_EQ(t->footnoteText(1), "a note");
  EXPECT_EQ(t->text(), "See T ??11 a note here and T ??");
}

TEST_F(ScribeNumberingTest, MissingSettingsAreSaid) {
  start(writeFile("a.txt", "T ??"));
  withWindow([&](frmNumbering &w) {
    w.txtMarker->setText("T ??");
    w.txtTextClip->clear();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    w.cmdStart->click();
    EXPECT_EQ(prompts().messages.last().text,
              "Please check the settings before starting.\r\n\r\nIs the Marker correct and have you entered a Text Clip ?");
  });
  EXPECT_EQ(text(), "T ??");
}

}  // namespace
}  // namespace vh::scribe
