// The case alteration and the cleanup as the user reaches them: the
// Format menu's "Capitalise te&xt" and "Clean&up text" on the active text.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

#include "common/platform/widgets/text_control.h"
#include "common/text_windows/case_alteration_window.h"
#include "text_tool/analysis/cleanup_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchCaseCleanupTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmCaseAlteration::setRunner(nullptr);
    frmCleanup::setRunner(nullptr);
    cleanupOptions() = CleanupOptions{};
    WorkbenchTest::TearDown();
  }
  void openText(const QByteArray &bytes) {
    start();
    openEach({writeFile("texts/c.txt", bytes)});
    ASSERT_NE(active(), nullptr);
    prompts().clear();
  }
  TextControl *text() { return active()->rtfRichTextBox1; }
};

QString altered(const char *text, int mode, bool skipSmall) {
  QTextDocument doc;
  doc.setPlainText(QString::fromUtf8(text));
  CaseOptions o;
  o.mode = mode;
  o.skipShortWords = skipSmall;
  AlterCaseByLetters(doc, 0, o, {});
  return doc.toPlainText();
}

TEST(AlterCaseByLetters, EachModeLetterByLetterAccentedLettersToo) {
  EXPECT_EQ(altered("house of the rising sun", CaseInitialsUpper, true), "House of the Rising Sun");
  EXPECT_EQ(altered("house of the rising sun", CaseInitialsUpper, false), "House Of The Rising Sun");
  // A small word at the very end is one; a word after a bracket is no word start.
  EXPECT_EQ(altered("war and", CaseInitialsUpper, true), "War and");
  EXPECT_EQ(altered("(war) \"peace\"", CaseInitialsUpper, false), "(war) \"peace\"");
  EXPECT_EQ(altered("\xc3\xa9t\xc3\xa9 \xc5\xbc" "aba", CaseInitialsUpper, false),
            QString::fromUtf8("\xc3\x89t\xc3\xa9 \xc5\xbb" "aba"));
  EXPECT_EQ(altered("Big \xc3\x89T\xc3\x89 Word", CaseInitialsLower, false), QString::fromUtf8("big \xc3\xa9T\xc3\x89 word"));
  // Without confirmation a capital initial stays, the other capitals go.
  EXPECT_EQ(altered("NASA and \xc3\x89LAN", CaseTextLower, false), QString::fromUtf8("Nasa and \xc3\x89lan"));
}

TEST_F(WorkbenchCaseCleanupTest, TheSelectionIsAlteredInTheCopyAndCopiedBack) {
  openText("keep the cat of the house here\r\n");
  text()->setSelStart(5);
  text()->setSelLength(20);  // "the cat of the house"
  QString caption;
  frmCaseAlteration::setRunner([&](frmCaseAlteration &w) {
    caption = w.windowTitle();
    EXPECT_FALSE(w.chkUserConfirm->isChecked());
    EXPECT_FALSE(w.chkOnlyApplyToItalics->isVisible());
    EXPECT_EQ(w.RichTextBox1->text(), QStringLiteral("the cat of the house"));
    w.optInitialsToUppercase->setChecked(true);
    prompts().queueAnswer(mb::Yes);  // skip the small words
    w.cmdProceed->click();
    EXPECT_EQ(w.RichTextBox1->text(), QStringLiteral("the Cat of the House"));
    // With confirmation: No leaves a letter, Cancel ends the run.
    w.optTextToLowercase->setChecked(true);
    w.chkUserConfirm->click();
    w.RichTextBox1->setSelStart(0);
    prompts().queueAnswer(mb::No);   // the skip question, unused here
    prompts().queueAnswer(mb::No);   // "Cat"
    prompts().queueAnswer(mb::Cancel);
    w.cmdProceed->click();
    EXPECT_EQ(w.RichTextBox1->text(), QStringLiteral("the Cat of the House"));
    w.cmdCopyBack->click();
  });
  ASSERT_TRUE(trigger("mnuFormat_Capitalise"));
  EXPECT_EQ(caption, QStringLiteral("Alter case of selected text"));
  EXPECT_EQ(text()->text(), QStringLiteral("keep the Cat of the House here\r\n"));
  EXPECT_EQ(text()->selStart(), 5);
  EXPECT_EQ(text()->selLength(), 20);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::CaseMode), CaseTextLower);
  EXPECT_EQ(frame->GLOBAL.DocSlots[active()->Tag].Altered, -1);
  EXPECT_EQ(prompts().messages[3].text, QStringLiteral("This letter to lower case as well ?"));
}

TEST_F(WorkbenchCaseCleanupTest, EmptyLinesGoFromTheCaretOn) {
  struct Case {
    bool leaveSingle;
    const char *result;
  };
  const Case cases[] = {
      {false, "a\r\n\r\n\r\nb\r\nc\r\n \r\nd\r\ne\r\n"},
      {true, "a\r\n\r\n\r\nb\r\nc\r\n\r\n \r\nd\r\n\r\ne\r\n"},
  };
  openText("");
  for (const Case &c : cases) {
    text()->setText(QStringLiteral("a\r\n\r\n\r\nb\r\nc\r\n\r\n\r\n \r\nd\r\n\r\ne\r\n"));
    text()->setSelStart(8);  // on "b": the empty lines before stay
    frmCleanup::setRunner([&](frmCleanup &w) {
      EXPECT_FALSE(w.cmdProceed->isEnabled());
      w.chkCleanUp_RemoveEmptyLines->click();
      if (w.chkCleanUp_LeaveSingleLines->isChecked() != c.leaveSingle) w.chkCleanUp_LeaveSingleLines->click();
      prompts().queueAnswer(mb::Yes);
      w.cmdProceed->click();
      w.chkCleanUp_RemoveEmptyLines->click();
      w.cmdExit->click();
    });
    prompts().clear();
    ASSERT_TRUE(trigger("mnuFormat_Cleanup"));
    EXPECT_EQ(text()->text(), QString::fromUtf8(c.result)) << c.leaveSingle;
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Proceed with cleanup operation ?"));
  }
  // The options live on for the next opening.
  bool single = false;
  frmCleanup::setRunner([&](frmCleanup &w) {
    single = w.chkCleanUp_LeaveSingleLines->isChecked();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger("mnuFormat_Cleanup"));
  EXPECT_TRUE(single);
}

// The empty lines are found in a copy of the text, where a character
// outside the BMP counts two, and the caret is the control's position,
// where it counts one: a pair before them moves neither.
TEST_F(WorkbenchCaseCleanupTest, APairBeforeTheEmptyLinesMovesNoneOfThem) {
  const QString pair = QString::fromUtf16(u"\U0001F600");
  openText("");
  text()->setText(pair + QStringLiteral("a\r\n\r\n\r\nb\r\nc\r\n\r\n\r\n \r\nd\r\n\r\ne\r\n"));
  text()->setSelStart(9);  // after "b"
  frmCleanup::setRunner([&](frmCleanup &w) {
    w.chkCleanUp_RemoveEmptyLines->click();
    if (w.chkCleanUp_LeaveSingleLines->isChecked()) w.chkCleanUp_LeaveSingleLines->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdProceed->click();
    w.chkCleanUp_RemoveEmptyLines->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger("mnuFormat_Cleanup"));
  EXPECT_EQ(text()->text(), pair + QStringLiteral("a\r\n\r\n\r\nb\r\nc\r\n \r\nd\r\ne\r\n"));
}

// Empty paragraphs inside a table, and those beside it, are lines of
// their own flows: the cleanup shortens each run of them without ever
// joining a cell to its neighbour or to the text around the table, which
// would take the table and the words next to it away.
TEST_F(WorkbenchCaseCleanupTest, EmptyLinesAroundAndInsideATableGoAndTheTableAndItsWordsStay) {
  start();
  openEach({writeFile("texts/t.rtf",
                      "{\\rtf1\\ansi a\\par\\par\\par\\trowd\\cellx1000\\cellx2000\\intbl x\\cell\\cell\\row"
                      "\\trowd\\cellx1000\\cellx2000\\intbl \\cell y\\cell\\row\\pard\\par\\par\\par b\\par\\par\\par c}")});
  ASSERT_NE(active(), nullptr);
  const QString before = text()->text();
  const auto words = [](QString t) { return t.remove(QStringLiteral("\r\n")); };
  const auto tables = [this] {
    int n = 0;
    for (QTextFrame *f : text()->document()->rootFrame()->childFrames())
      if (auto *t = qobject_cast<QTextTable *>(f)) n += t->rows() * t->columns();
    return n;
  };
  const int cells = tables();
  ASSERT_GE(cells, 4);
  text()->setSelStart(0);
  frmCleanup::setRunner([&](frmCleanup &w) {
    w.chkCleanUp_RemoveEmptyLines->click();
    if (w.chkCleanUp_LeaveSingleLines->isChecked()) w.chkCleanUp_LeaveSingleLines->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdProceed->click();
    w.chkCleanUp_RemoveEmptyLines->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger("mnuFormat_Cleanup"));
  const QString after = text()->text();
  EXPECT_EQ(words(after), words(before)) << after.toStdString();
  EXPECT_EQ(tables(), cells);
  EXPECT_LT(after.size(), before.size());
  EXPECT_TRUE(after.endsWith(QStringLiteral("b\r\nc"))) << after.toStdString();
  EXPECT_TRUE(after.startsWith(QStringLiteral("a\r\n"))) << after.toStdString();
  text()->undo();
  EXPECT_EQ(text()->text(), before);
}

// The first word of each table cell starts a word as the first word of a
// line does, and the text after the table too.
TEST_F(WorkbenchCaseCleanupTest, InitialsInTableCellsAreWordStarts) {
  start();
  openEach({writeFile("texts/t.rtf", "{\\rtf1\\ansi abc\\par\\trowd\\cellx1000\\cellx2000\\intbl xen\\cell qu\\cell\\row"
                                     "\\pard\\par bee}")});
  ASSERT_NE(active(), nullptr);
  prompts().clear();
  text()->selectAll();
  frmCaseAlteration::setRunner([&](frmCaseAlteration &w) {
    w.optInitialsToUppercase->setChecked(true);
    prompts().queueAnswer(mb::No);  // the small words too
    w.cmdProceed->click();
    w.cmdCopyBack->click();
  });
  ASSERT_TRUE(trigger("mnuFormat_Capitalise"));
  EXPECT_EQ(text()->text(), QStringLiteral("Abc\r\nXen\r\nQu\r\n\r\nBee"));
}

// "&Copy back" of an empty copy over an empty selection changes nothing,
// so the text is not taken for altered.
TEST_F(WorkbenchCaseCleanupTest, CopyingBackNothingLeavesTheTextUnaltered) {
  openText("keep this\r\n");
  text()->setSelStart(4);
  text()->setSelLength(0);
  frmCaseAlteration::setRunner([&](frmCaseAlteration &w) {
    prompts().queueAnswer(mb::No);
    w.cmdProceed->click();
    w.cmdCopyBack->click();
  });
  ASSERT_TRUE(trigger("mnuFormat_Capitalise"));
  EXPECT_EQ(text()->text(), QStringLiteral("keep this\r\n"));
  EXPECT_EQ(frame->GLOBAL.DocSlots[active()->Tag].Altered, 0);
}

}  // namespace
}  // namespace vh::workbench::test
