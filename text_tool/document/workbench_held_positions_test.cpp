// VH_Workbench's held positions: Ctrl+H holds the caret's line in the
// held-positions window, the auto find (Ctrl+Alt+F, Ctrl+Alt+N) collects
// its finds there, and the window jumps, finds, moves, saves and loads.

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/file_dialogs/list_file_chooser.h"
#include "common/text_windows/held_positions_window.h"
#include "common/text_windows/special_codes_dialog.h"
#include "text_tool/document/small_settings_windows.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchHeldPositionsTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    WorkbenchTest::SetUp();
    heldPositions() = {};
  }
  void TearDown() override {
    if (frmHoldPosition *w = frmHoldPosition::current()) w->close();
    QApplication::processEvents();
    heldPositions() = {};
    frmAutoFindText::setRunner({});
    setListFileChooser({});
    WorkbenchTest::TearDown();
  }
  void key(Qt::Key k, Qt::KeyboardModifiers mods) {
    QTest::keyClick(active()->rtfRichTextBox1->editor(), k, mods);
    QApplication::processEvents();
  }
};

TEST_F(WorkbenchHeldPositionsTest, CtrlHHoldsTheCaretsLineAndTheWindowJumpsAndFindsItAgain) {
  start();
  openEach({writeFile("a.txt", "first line\r\nsecond | line here\r\nthird")});
  TextControl *box = active()->rtfRichTextBox1;
  box->setSelStart(18);
  key(Qt::Key_H, Qt::ControlModifier);
  frmHoldPosition *w = frmHoldPosition::current();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->ListView1->topLevelItemCount(), 1);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Locations in text  [ 1 ]"));
  QTreeWidgetItem *row = w->ListView1->topLevelItem(0);
  EXPECT_EQ(row->text(1), QStringLiteral("12"));
  EXPECT_TRUE(row->text(0).startsWith(QStringLiteral("Line 1:  second | line here")));
  EXPECT_TRUE(row->text(2).startsWith(QStringLiteral("second | line here")));

  // The text grows in front of the place: "&Goto" keeps the offset,
  // "&Find" finds the raw string where it went.
  box->setSelStart(0);
  box->setSelText(QStringLiteral("new "));
  w->ListView1->setCurrentItem(row);
  w->cmdJumpTo->click();
  EXPECT_EQ(box->selStart(), 12);
  EXPECT_EQ(box->selLength(), 24);
  w->cmdFind->click();
  EXPECT_EQ(box->selStart(), 16);
  EXPECT_TRUE(prompts().messages.isEmpty());
  // Closing and showing again keeps the rows.
  const QString rowText = row->text(0);
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(heldPositions().entries.size(), 1);
  ASSERT_TRUE(trigger(QStringLiteral("mnuView_HoldPosition")));
  w = frmHoldPosition::current();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ListView1->topLevelItemCount(), 2);
  EXPECT_EQ(w->ListView1->topLevelItem(0)->text(0), rowText);
}

// "&Goto" and "&Find" hand the focus to the text, so that the place they
// select is where the user goes on typing.
TEST_F(WorkbenchHeldPositionsTest, GotoAndFindGiveTheTextTheFocus) {
  start();
  openEach({writeFile("a.txt", "first line\r\nsecond line\r\nthird")});
  TextControl *box = active()->rtfRichTextBox1;
  box->setSelStart(14);
  key(Qt::Key_H, Qt::ControlModifier);
  frmHoldPosition *w = frmHoldPosition::current();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->ListView1->topLevelItemCount(), 1);
  // The hold command itself leaves the window open and the text focused,
  // its held line selected.
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(box->editor()->hasFocus());
  EXPECT_EQ(box->selStart(), 12);
  EXPECT_EQ(box->selLength(), 18);
  w->activateWindow();
  w->ListView1->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(box->editor()->hasFocus());
  box->setSelStart(0);
  w->cmdJumpTo->click();
  QApplication::processEvents();
  EXPECT_EQ(box->selStart(), 12);
  EXPECT_TRUE(box->editor()->hasFocus());
  w->activateWindow();
  w->ListView1->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(box->editor()->hasFocus());
  box->setSelStart(0);
  w->cmdFind->click();
  QApplication::processEvents();
  EXPECT_EQ(box->selStart(), 12);
  EXPECT_TRUE(box->editor()->hasFocus());
}

TEST_F(WorkbenchHeldPositionsTest, AutoFindCollectsEveryInstanceOnceAndCtrlAltNGoesOn) {
  start();
  openEach({writeFile("a.txt", "cat dog cat bird cat")});
  TextControl *box = active()->rtfRichTextBox1;
  frmAutoFindText::setRunner([](frmAutoFindText &d) {
    d.txtAutoSeeker->setText(QStringLiteral("cat"));
    d.chkSearchForAllInstances->setChecked(true);
    d.cmdOk->click();
  });
  box->setSelStart(0);
  key(Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(heldPositions().entries.size(), 3);
  EXPECT_EQ(heldPositions().entries[1].offset, 8);
  EXPECT_EQ(heldPositions().entries[1].rowText, QStringLiteral("cat] bird cat..."));
  frmHoldPosition *w = frmHoldPosition::current();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ListView1->topLevelItemCount(), 3);
  box->setSelStart(0);
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_AutoFind")));
  EXPECT_EQ(heldPositions().entries.size(), 3) << "the same finds are held once";
  ASSERT_NE(frmHoldPosition::current(), nullptr);
  EXPECT_EQ(frmHoldPosition::current()->ListView1->topLevelItemCount(), 3) << "the open window shows them once";

  // Without collecting: Ctrl+Alt+N holds this one and goes to the next.
  frame->GLOBAL.settings.set(line::AutoFindCollects, 0);
  box->setSelStart(0);
  box->setSelLength(3);
  key(Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(box->selStart(), 8);
}

// Collecting every instance leaves the caret and selection where the
// search began, also when it found some.
TEST_F(WorkbenchHeldPositionsTest, ACollectingAutoFindGivesTheSelectionBack) {
  start();
  openEach({writeFile("a.txt", "x ab ab ab")});
  TextControl *box = active()->rtfRichTextBox1;
  frmAutoFindText::setRunner([](frmAutoFindText &d) {
    d.txtAutoSeeker->setText(QStringLiteral("ab"));
    d.chkSearchForAllInstances->setChecked(true);
    d.cmdOk->click();
  });
  box->setSelStart(1);
  key(Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(heldPositions().entries.size(), 3);
  EXPECT_EQ(box->selStart(), 1);
  EXPECT_EQ(box->selLength(), 0);
  ASSERT_NE(frmHoldPosition::current(), nullptr);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// "Special &characters" of the auto find offers the five codes and the
// three markers by name; the one picked goes into its box.
TEST_F(WorkbenchHeldPositionsTest, TheAutoFindsSpecialCharactersAreTheCodesAndTheNamedMarkers) {
  frame->GLOBAL.settings.set(line::CommentMarker, QStringLiteral("@@@"));
  frame->GLOBAL.settings.set(line::TocMarker, QString(QChar(0xA7)));
  frame->GLOBAL.settings.set(line::TocMarkerTwo, QStringLiteral("#"));
  start();
  openEach({writeFile("a.txt", "a\xa7" "1b")});
  QStringList offered;
  QString caption;
  frmSpecial::setRunner([&offered, &caption](frmSpecial &w) {
    caption = w.windowTitle();
    for (int i = 0; i < w.lstSpecial->count(); ++i) offered << w.lstSpecial->item(i)->text();
    EXPECT_FALSE(w.cmdReplace->isEnabled());
    w.lstSpecial->setCurrentRow(6);
    w.cmdFind->click();
  });
  frmAutoFindText::setRunner([](frmAutoFindText &d) {
    d.txtAutoSeeker->setText(QStringLiteral("a"));
    d.cmdSpecial->click();
    d.cmdOk->click();
  });
  key(Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
  frmSpecial::setRunner({});
  EXPECT_EQ(offered, (QStringList{QStringLiteral(" Paragraph end (CR + LF)"), QStringLiteral(" Carriage return (CR)"),
                                  QStringLiteral(" Line feed (LF)"), QStringLiteral(" Tabulator stop (TAB)"),
                                  QStringLiteral(" Paragr. end in HTML"), QStringLiteral(" @@@  (Comment marker)"),
                                  QString::fromUtf8(" \u00a7  (ToC marker)"), QStringLiteral(" #  (2nd ToC marker)")}));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::AutoFindText), QString::fromUtf8("a\u00a7"));
  EXPECT_EQ(caption, QStringLiteral("Add a special character to the find/replace string"));
}

// A code picked from "Special &characters" is searched for as the
// character it stands for: "^p" finds a paragraph end.
TEST_F(WorkbenchHeldPositionsTest, TheAutoFindFindsTheCharacterOfAPickedCode) {
  start();
  openEach({writeFile("a.txt", "ab\r\ncd b^p")});
  TextControl *box = active()->rtfRichTextBox1;
  frmSpecial::setRunner([](frmSpecial &w) {
    w.lstSpecial->setCurrentRow(0);  // " Paragraph end (CR + LF)"
    w.cmdFind->click();
  });
  frmAutoFindText::setRunner([](frmAutoFindText &d) {
    d.txtAutoSeeker->setText(QStringLiteral("b"));
    d.cmdSpecial->click();
    d.cmdOk->click();
  });
  box->setSelStart(0);
  key(Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
  frmSpecial::setRunner({});
  EXPECT_EQ(frame->GLOBAL.settings.text(line::AutoFindText), QStringLiteral("b^p"));
  EXPECT_EQ(box->selStart(), 1);
  EXPECT_EQ(box->selText(), QStringLiteral("b\r\n"));
  EXPECT_TRUE(messageTexts().isEmpty());
  // The find is held with its line end; its row shows the line end as blanks.
  ASSERT_FALSE(heldPositions().entries.isEmpty());
  EXPECT_EQ(heldPositions().entries.last().raw, QStringLiteral("b\r\n"));
  EXPECT_EQ(heldPositions().entries.last().rowText, QStringLiteral("b  ]cd b^p..."));
}

TEST_F(WorkbenchHeldPositionsTest, AnEmptyAutoFindStringIsRefusedAndAMissingOneOffersTheTop) {
  start();
  openEach({writeFile("a.txt", "abc")});
  frmAutoFindText::setRunner([](frmAutoFindText &d) {
    d.txtAutoSeeker->clear();
    d.cmdOk->click();
    d.txtAutoSeeker->setText(QStringLiteral("zz"));
    d.cmdOk->click();
  });
  prompts().queueAnswer(mb::Ok);
  prompts().queueAnswer(mb::Ok);
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_AutoFind")));
  const QStringList said = messageTexts();
  ASSERT_GE(said.size(), 3);
  EXPECT_EQ(said[0], QStringLiteral("No string entered!"));
  EXPECT_EQ(said[1], QStringLiteral("No (further) find for this string\r\n\r\nzz"));
  EXPECT_EQ(prompts().messages[1].icon, mb::Exclamation);
  EXPECT_EQ(said[2], QStringLiteral("Try search from the beginning of the text?"));
  EXPECT_TRUE(heldPositions().entries.isEmpty());
}

TEST_F(WorkbenchHeldPositionsTest, TheListIsSavedAsRecordsAndLoadedBackWhateverItsTextHolds) {
  start();
  openEach({writeFile("a.txt", "x")});
  heldPositions().entries = {{QStringLiteral("a | b"), 5, QStringLiteral("raw\r\nwith | bar\tand tab")},
                             {QStringLiteral("plain"), 999999999, QStringLiteral("p")}};
  ASSERT_TRUE(trigger(QStringLiteral("mnuView_HoldPosition")));
  frmHoldPosition *w = frmHoldPosition::current();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->ListView1->topLevelItemCount(), 3);
  const QString list = path("held.lst");
  setListFileChooser([&list](QWidget *, const QString &, const QString &, const QString &, bool) { return list; });
  w->cmdSaveList->click();
  prompts().queueAnswer(mb::Yes);  // clear the three before loading
  w->cmdLoadList->click();
  ASSERT_EQ(w->ListView1->topLevelItemCount(), 3);
  EXPECT_EQ(w->ListView1->topLevelItem(0)->data(2, Qt::UserRole).toString(), QStringLiteral("raw\r\nwith | bar\tand tab"));
  // An offset past the text's end goes to its end.
  w->ListView1->setCurrentItem(w->ListView1->topLevelItem(1));
  w->cmdJumpTo->click();
  EXPECT_EQ(active()->rtfRichTextBox1->selStart(), 1);
  // "No" appends.
  prompts().queueAnswer(mb::No);
  w->cmdLoadList->click();
  EXPECT_EQ(w->ListView1->topLevelItemCount(), 6);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Locations in text  [ 6 ]"));
}

// A list file that fails while it is read (root too cannot read it) leaves
// the list shown as it was, whatever the answer to the clearing question.
TEST_F(WorkbenchHeldPositionsTest, AListFileThatCannotBeReadLeavesTheListAsItWas) {
  start();
  openEach({writeFile("a.txt", "x")});
  heldPositions().entries = {{QStringLiteral("kept"), 0, QStringLiteral("k")}};
  ASSERT_TRUE(trigger(QStringLiteral("mnuView_HoldPosition")));
  frmHoldPosition *w = frmHoldPosition::current();
  ASSERT_NE(w, nullptr);
  const int before = w->ListView1->topLevelItemCount();
  ASSERT_GT(before, 0);
  const QString list = path("unreadable.lst");
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), list));
  setListFileChooser([&list](QWidget *, const QString &, const QString &, const QString &, bool) { return list; });
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w->cmdLoadList->click();
  EXPECT_EQ(w->ListView1->topLevelItemCount(), before);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("Cannot open this file :"))) << prompts().messages.last().text.toStdString();
}

TEST(HeldPositionsCodec, RecordsReadBackAndTheOlderFormReadsInThrees) {
  const QList<HeldPosition> entries = {{QStringLiteral("a\\b"), 3, QStringLiteral("x\ty\r\n")}, {QString(), 0, QString()}};
  EXPECT_EQ(readHeldPositions(heldPositionsBytes(entries)).entries, entries);
  const HeldPositionsRead older = readHeldPositions("row one\r\n12\r\nraw one\r\n\r\nrow two\r\n7\r\nraw two\r\nleft\r\n");
  ASSERT_EQ(older.entries.size(), 2);
  EXPECT_EQ(older.entries[1].offset, 7);
  EXPECT_EQ(older.unreadLines, 1);
  const HeldPositionsRead broken = readHeldPositions("a\tnot a number\tb\r\nc\t4\td\r\n");
  ASSERT_EQ(broken.entries.size(), 1);
  EXPECT_EQ(broken.unreadLines, 1);
}

}  // namespace
}  // namespace vh::workbench::test
