// Auto correction while typing in a text: a word typed whole in its wrong
// form is corrected when a delimiter follows it; a longer word is not.

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/file_dialogs/list_file_chooser.h"
#include "common/text_windows/auto_correct_list.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

TEST_F(WorkbenchTest, AutoCorrectionTakesOnlyWholeWords) {
  frame->GLOBAL.settings.set(line::AutoCorrectListFile, writeFile("ac.lst", "; errors\r\nteh\r\nthe\r\n\r\n"));
  frame->GLOBAL.settings.set(line::AutoCorrectWhileTyping, 1);
  start();
  ASSERT_EQ(frame->GLOBAL.AutoCorrections.size(), 1);
  openEach({writeFile("a.txt", "")});
  ASSERT_NE(active(), nullptr);
  type(QStringLiteral("so teh tehx teh."));
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QStringLiteral("so the tehx the."));
  EXPECT_EQ(active()->rtfRichTextBox1->selStart(), 16);
}

TEST_F(WorkbenchTest, WithoutItsListAutoCorrectionIsOff) {
  frame->GLOBAL.settings.set(line::AutoCorrectListFile, path("missing.lst"));
  frame->GLOBAL.settings.set(line::AutoCorrectWhileTyping, 1);
  start();
  EXPECT_EQ(frame->GLOBAL.settings.number(line::AutoCorrectWhileTyping), 0);
  openEach({writeFile("a.txt", "")});
  type(QStringLiteral("so teh "));
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QStringLiteral("so teh "));
}

}  // namespace
}  // namespace vh::workbench::test

namespace vh::workbench::test {
namespace {

// The auto-correct window from the Format menu: the list is read even with
// correction off, a deleted entry leaves the tables at once, and a save
// writes the pairs with an empty line after each, keeps the file's comment
// lines and leaves deleted ones out.
TEST_F(WorkbenchTest, TheAutoCorrectWindowFromTheFormatMenuEditsSavesAndFeedsTheTyping) {
  const QString list = writeFile("ac.lst", "; errors\r\nteh\r\nthe\r\n\r\nadn\r\nand\r\n");
  frame->GLOBAL.settings.set(line::AutoCorrectListFile, list);
  frame->GLOBAL.settings.set(line::AutoCorrectWhileTyping, 0);
  start();
  openEach({writeFile("a.txt", "")});
  int rows = -1;
  setListFileChooser([&list](QWidget *, const QString &title, const QString &, const QString &, bool save) {
    EXPECT_TRUE(save);
    EXPECT_EQ(title, QStringLiteral("Save Auto Correct list to disk"));
    return list;
  });
  frmAutoCorr::setRunner([&rows](frmAutoCorr &w) {
    rows = w.ListView1->topLevelItemCount();
    w.chkAutoCorrect->setChecked(true);
    // "adn" sorts first.
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.cmdDeleteEntry->click();
    w.cmdNewEntry->click();
    w.txtNote->setText(QStringLiteral(";comment"));
    w.cmdPutEntry->click();  // refused
    w.txtNote->setText(QStringLiteral("recieve"));
    w.cmdPutEntry->click();
    w.txtNote->setText(QStringLiteral("a-very-long-correction-xyz"));
    w.cmdPutCorrection->click();  // 26 characters: refused
    w.txtNote->setText(QStringLiteral("receive"));
    w.cmdPutCorrection->click();
    w.cmdSaveList->click();
  });
  prompts().queueAnswer(mb::Yes);  // delete "adn"
  ASSERT_TRUE(trigger(QStringLiteral("mnuFormat_AutoCorrect")));
  frmAutoCorr::setRunner({});
  setListFileChooser({});
  EXPECT_EQ(rows, 2) << "the list is read while correction is off";
  const QStringList said = messageTexts();
  ASSERT_EQ(said.size(), 3);
  EXPECT_EQ(said[0], QStringLiteral("Delete \"adn\" from list ? "));
  EXPECT_TRUE(said[1].startsWith(QStringLiteral("An entry or correction cannot begin with \";\"")));
  EXPECT_EQ(said[2], QStringLiteral("This entry is longer than the limit of 24 characters\r\n\r\na-very-long-correction-xyz"));
  QFile f(list);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The comment line of the file read stays with it.
  EXPECT_EQ(f.readAll(), QByteArray("; errors\r\nteh\r\nthe\r\n\r\nrecieve\r\nreceive\r\n\r\n"));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::AutoCorrectWhileTyping), 1);
  type(QStringLiteral("so recieve adn "));
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QStringLiteral("so receive adn "));
}

// Shown, the list gives "Entry" 5/16 of its width and "Correction" at least
// 8/16.
TEST_F(WorkbenchTest, TheAutoCorrectColumnsTakeTheirSharesOfTheShownList) {
  frame->GLOBAL.settings.set(line::AutoCorrectListFile, writeFile("ac.lst", "teh\r\nthe\r\n"));
  start();
  openEach({writeFile("a.txt", "")});
  int listWidth = 0, entry = 0, correction = 0;
  frmAutoCorr::setRunner([&](frmAutoCorr &w) {
    w.show();
    QApplication::processEvents();
    listWidth = w.ListView1->viewport()->width();
    entry = w.ListView1->columnWidth(0);
    correction = w.ListView1->columnWidth(1);
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFormat_AutoCorrect")));
  frmAutoCorr::setRunner({});
  ASSERT_GT(listWidth, 200);
  EXPECT_NEAR(entry, listWidth * 5 / 16, 24);
  EXPECT_GE(correction, listWidth * 8 / 16 - 24);
}

TEST_F(WorkbenchTest, LeavingAnAlteredAutoCorrectListAsksAndNoKeepsTheWindow) {
  frame->GLOBAL.settings.set(line::AutoCorrectListFile, writeFile("ac.lst", "teh\r\nthe\r\n"));
  start();
  openEach({writeFile("a.txt", "")});
  bool stayed = false;
  frmAutoCorr::setRunner([&stayed](frmAutoCorr &w) {
    w.show();
    w.cmdNewEntry->click();
    w.cmdExit->click();
    stayed = w.isVisible();
    w.altered = false;
    w.cmdExit->click();
  });
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(trigger(QStringLiteral("mnuFormat_AutoCorrect")));
  frmAutoCorr::setRunner({});
  EXPECT_TRUE(stayed);
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Exit although list has been altered ?")});
  EXPECT_EQ(frame->GLOBAL.AutoCorrections.size(), 1);
}

}  // namespace
}  // namespace vh::workbench::test
