// The text buffers of VH_Workbench: the suite's "Text buffers" window in
// the text tool's form, filled by F4 and opened by Alt+F12.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/overwrite_prompt.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_runner.h"
#include "common/text_windows/block_buffers_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchBlockBuffersTest : public WorkbenchTest {
 protected:
  TextControl *box() const { return active()->rtfRichTextBox1; }
  void key(QWidget *to, Qt::Key k, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(to, k, mods);
    QApplication::processEvents();
  }
  void store(int from, int length) {
    // F4 is the frame's key: the frame is the active window when it is typed.
    frame->activateWindow();
    QApplication::processEvents();
    box()->setSelStart(from);
    box()->setSelLength(length);
    key(box()->editor(), Qt::Key_F4);
  }
  QAction *menuItem(frmBlockBuffs *w, const QString &caption) {
    for (QAction *a : w->menuBar->actions())
      if (a->text() == caption) return a;
    return nullptr;
  }
  void TearDown() override {
    if (frmBlockBuffs *w = frmBlockBuffs::loaded()) w->close();
    QApplication::processEvents();
    WorkbenchTest::TearDown();
  }
};

TEST_F(WorkbenchBlockBuffersTest, StoresGoIntoTheFourBuffersInTurnAndClearRestartsAtTheFirst) {
  start();
  openEach({writeFile("a.txt", "one two three four five")});
  store(0, 3);
  frmBlockBuffs *w = frmBlockBuffs::loaded();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Text buffers"));
  // The text tool's menus: no "Centre scree&n".
  QStringList menus;
  for (QAction *a : w->menuBar->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"E&xit", "Block &1", "Block &2", "Block &3", "Block &4", "&Clear", "&Help"}));
  store(4, 3);
  store(8, 5);
  store(14, 4);
  store(19, 4);
  // The fifth store went into the first buffer, at the caret of its box.
  EXPECT_EQ(w->cmdTextBox[0]->text(), QStringLiteral("onefive"));
  EXPECT_EQ(w->cmdTextBox[3]->text(), QStringLiteral("four"));
  // Closing keeps each whole box as its buffer, and the window's place on
  // settings lines 206 to 209.
  w->close();
  QApplication::processEvents();
  EXPECT_GT(frame->GLOBAL.settings.number(line::BuffersWidth), 0);
  EXPECT_GT(frame->GLOBAL.settings.number(line::BuffersHeight), 0);
  EXPECT_EQ(frmBlockBuffs::loaded(), nullptr);
  key(box()->editor(), Qt::Key_F12, Qt::AltModifier);
  w = frmBlockBuffs::loaded();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->cmdTextBox[0]->text(), QStringLiteral("onefive"));
  // "&Clear" asks first; Yes empties them and the next store fills buffer 1.
  prompts().queueAnswer(mb::Yes);
  menuItem(w, QStringLiteral("&Clear"))->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Empty text buffers?"));
  for (TextControl *b : w->cmdTextBox) EXPECT_TRUE(b->text().isEmpty());
  store(4, 3);
  EXPECT_EQ(w->cmdTextBox[0]->text(), QStringLiteral("two"));
}

TEST_F(WorkbenchBlockBuffersTest, BlockOneInsertsTheWholeBufferIntoTheActiveTextAndItsCaretGoesToTheStart) {
  start();
  openEach({writeFile("a.txt", "alpha beta")});
  store(0, 5);
  frmBlockBuffs *w = frmBlockBuffs::loaded();
  ASSERT_NE(w, nullptr);
  box()->setSelStart(10);
  box()->setSelLength(0);
  w->cmdTextBox[0]->setSelStart(3);
  menuItem(w, QStringLiteral("Block &1"))->trigger();
  EXPECT_EQ(box()->text(), QStringLiteral("alpha betaalpha"));
  EXPECT_EQ(w->cmdTextBox[0]->selStart(), 0);
  EXPECT_EQ(w->cmdTextBox[0]->selLength(), 0);
  // A selection in the box goes in alone, in place of the text's selection.
  w->cmdTextBox[0]->setSelStart(0);
  w->cmdTextBox[0]->setSelLength(2);
  box()->setSelStart(0);
  box()->setSelLength(5);
  menuItem(w, QStringLiteral("Block &1"))->trigger();
  EXPECT_EQ(box()->text(), QStringLiteral("al betaalpha"));
  // An empty buffer puts nothing in.
  menuItem(w, QStringLiteral("Block &3"))->trigger();
  EXPECT_EQ(box()->text(), QStringLiteral("al betaalpha"));
}

TEST_F(WorkbenchBlockBuffersTest, CtrlFFindsWithoutRegardToCaseGoesOnAndAnEmptyStringFindsNothing) {
  start();
  openEach({writeFile("a.txt", "Tea and tea and TEA")});
  store(0, 19);
  frmBlockBuffs *w = frmBlockBuffs::loaded();
  ASSERT_NE(w, nullptr);
  TextControl *b = w->cmdTextBox[0];
  b->setSelStart(0);
  prompts().queueInput(QStringLiteral("tea"));
  key(b->editor(), Qt::Key_F, Qt::ControlModifier);
  ASSERT_EQ(prompts().inputs.size(), 1);
  EXPECT_EQ(prompts().inputs[0].prompt, QStringLiteral("Enter string to find in text."));
  EXPECT_EQ(b->selStart(), 0);
  EXPECT_EQ(b->selLength(), 3);
  // Again: the next one, offered the last string.
  prompts().queueInput(QStringLiteral("tea"));
  key(b->editor(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(prompts().inputs[1].defaultText, QStringLiteral("tea"));
  EXPECT_EQ(b->selStart(), 8);
  prompts().queueInput(QStringLiteral("tea"));
  key(b->editor(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(b->selStart(), 16);
  // Past the last: said.
  prompts().queueInput(QStringLiteral("tea"));
  key(b->editor(), Qt::Key_F, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No (further) find for \r\n\r\n\"tea\"\r\n"));
  // An empty string is no find at the start of the box.
  prompts().clear();
  b->setSelStart(0);
  prompts().queueInput(QString());
  key(b->editor(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(b->selLength(), 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("No (further) find for")));
}

TEST_F(WorkbenchBlockBuffersTest, HelpShowsTheTextToolsKeysAndASaveWritesPlainTextOrSaysWhyNot) {
  start();
  openEach({writeFile("a.txt", "plain words")});
  store(0, 11);
  frmBlockBuffs *w = frmBlockBuffs::loaded();
  ASSERT_NE(w, nullptr);
  key(w->cmdTextBox[0]->editor(), Qt::Key_F1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("Ctrl-1 = Font dialog\r\nCtrl-F = Find string\r\nCtrl-S = Save buffer to disk\r\n"
                           "Ctrl-Shift-I,B,U,X = Attributes\r\nF12 = Expand/reduce window\t"));
  // The right button gives the same help when it is let go over a box.
  prompts().clear();
  QWidget *view = w->cmdTextBox[0]->editor()->viewport();
  QTest::mousePress(view, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_TRUE(prompts().messages.isEmpty());
  QTest::mouseRelease(view, Qt::RightButton, {}, QPoint(5, 5));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Ctrl-1 = Font dialog")));
  const QString out = path("buffer.txt");
  ASSERT_TRUE(w->WriteBufferFile(1, out));
  EXPECT_EQ(readFile(out).trimmed(), QByteArray("plain words"));
  // Any name but ".rtf" is plain text, a web page's name too; ".RTF" is rich.
  ASSERT_TRUE(w->WriteBufferFile(1, path("buffer.htm")));
  EXPECT_EQ(readFile(path("buffer.htm")).trimmed(), QByteArray("plain words"));
  ASSERT_TRUE(w->WriteBufferFile(1, path("BUFFER.RTF")));
  EXPECT_TRUE(readFile(path("BUFFER.RTF")).startsWith("{\\rtf"));
  // A name under a regular file cannot be written: said, nothing claimed.
  prompts().clear();
  const QString blocker = writeFile("blocker", "x");
  EXPECT_FALSE(w->WriteBufferFile(1, blocker + QStringLiteral("/buffer.rtf")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The buffer was not saved to this file:")));
}

TEST_F(WorkbenchBlockBuffersTest, CtrlShiftBSwitchesBoldOverAndLeavesAMixedSelectionAsItIs) {
  start();
  openEach({writeFile("a.txt", "plain words")});
  store(0, 11);
  frmBlockBuffs *w = frmBlockBuffs::loaded();
  ASSERT_NE(w, nullptr);
  TextControl *b = w->cmdTextBox[0];
  b->setSelStart(0);
  b->setSelLength(5);
  key(b->editor(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(b->fontBold(), 1);
  // "plain" bold, " words" not: the whole is mixed and stays so.
  b->setSelStart(0);
  b->setSelLength(11);
  key(b->editor(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  b->setSelStart(0);
  b->setSelLength(5);
  EXPECT_EQ(b->fontBold(), 1);
  b->setSelStart(6);
  b->setSelLength(5);
  EXPECT_EQ(b->fontBold(), 0);
}

}  // namespace
}  // namespace vh::workbench::test

namespace vh::workbench::test {
namespace {
// Esc closes the window as "E&xit" does: what was typed in a box stays
// in its buffer, and Alt+F12 opens one window again.
TEST_F(WorkbenchBlockBuffersTest, EscKeepsWhatWasTypedInTheBoxes) {
  blockBuffers() = {};
  start();
  openEach({writeFile("a.txt", "one two three four five")});
  store(0, 3);
  frmBlockBuffs *w = frmBlockBuffs::loaded();
  ASSERT_NE(w, nullptr);
  w->activateWindow();
  w->cmdTextBox[1]->editor()->setFocus();
  QTest::keyClicks(w->cmdTextBox[1]->editor(), "typed");
  key(w->cmdTextBox[1]->editor(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(frmBlockBuffs::loaded(), nullptr);
  EXPECT_TRUE(blockBuffers().text[1].contains("typed"));
  key(box()->editor(), Qt::Key_F12, Qt::AltModifier);
  w = frmBlockBuffs::loaded();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->cmdTextBox[1]->text(), QStringLiteral("typed"));
  EXPECT_EQ(w->cmdTextBox[0]->text(), QStringLiteral("one"));
  int windows = 0;
  for (QWidget *top : QApplication::topLevelWidgets())
    if (dynamic_cast<frmBlockBuffs *>(top) && top->isVisible()) ++windows;
  EXPECT_EQ(windows, 1);
}
}  // namespace
}  // namespace vh::workbench::test

namespace vh::workbench::test {
namespace {
// Ctrl+S in a box saves that box: where the chosen file exists, the
// overwrite question's "&Append" joins the buffer to the disk version,
// never the document that happens to be active.
TEST_F(WorkbenchBlockBuffersTest, AppendingASavedBufferToAFileOnDiskJoinsTheBufferNotTheDocument) {
  blockBuffers() = {};
  start();
  const QString disk = writeFile("texts/disk.txt", "Kept on disk");
  const QString folder = QFileInfo(disk).absolutePath();
  openEach({writeFile("a.txt", "alpha beta gamma")});
  store(6, 4);
  frmBlockBuffs *w = frmBlockBuffs::loaded();
  ASSERT_NE(w, nullptr);
  setOwnFileDialogRunner(nullptr);
  QString proposed;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    proposed = d.txtFileName->text();
    d.show();
    d.GoToFolder(folder);
    d.txtFileName->setText(QStringLiteral("disk.txt"));
    d.cmdRetrieve->click();
    if (d.isVisible()) d.Cancel();
  });
  int asked = 0;
  frmAskOverwrite::setRunner([&](frmAskOverwrite &o) {
    ++asked;
    prompts().queueAnswer(mb::No);  // behind the disk version's end
    o.cmdAppend->click();
  });
  w->cmdTextBox[0]->editor()->setFocus();
  key(w->cmdTextBox[0]->editor(), Qt::Key_S, Qt::ControlModifier);
  frmAskOverwrite::setRunner(nullptr);
  frmMyGetFile::setRunner(nullptr);
  EXPECT_EQ(proposed, QStringLiteral("TextBuffer_1.rtf"));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(QString::fromLatin1(readFile(disk)).trimmed(), QStringLiteral("Kept on diskbeta"));
}
}  // namespace
}  // namespace vh::workbench::test

namespace vh::workbench::test {
namespace {
// Ctrl+F in a box selects what it found where a character beyond the
// basic plane (an emoji, one position of the box) stands before it.
TEST_F(WorkbenchBlockBuffersTest, CtrlFSelectsTheFindBehindAnEmoji) {
  blockBuffers() = {};
  start();
  openEach({writeFile("a.txt", "\xf0\x9f\x98\x80 Tee \xf0\x9f\x98\x80\xf0\x9f\x98\x80 tee")});
  store(0, box()->textLength());
  frmBlockBuffs *w = frmBlockBuffs::loaded();
  ASSERT_NE(w, nullptr);
  TextControl *b = w->cmdTextBox[0];
  b->setSelStart(0);
  prompts().queueInput(QStringLiteral("tee"));
  key(b->editor(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(b->selText(), QStringLiteral("Tee"));
  prompts().queueInput(QStringLiteral("tee"));
  key(b->editor(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(b->selText(), QStringLiteral("tee"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}
}  // namespace
}  // namespace vh::workbench::test

namespace vh::workbench::test {
namespace {
// A buffer is never saved over the file an open document window holds:
// that window's next save would write over it, and its text is not the
// file's any more.
TEST_F(WorkbenchBlockBuffersTest, ABufferIsNotSavedOverTheFileOfAnOpenText) {
  blockBuffers() = {};
  start();
  const QString open = writeFile("a.txt", "alpha beta gamma");
  openEach({open});
  store(6, 4);
  frmBlockBuffs *w = frmBlockBuffs::loaded();
  ASSERT_NE(w, nullptr);
  prompts().clear();
  EXPECT_FALSE(w->WriteBufferFile(1, QFileInfo(open).absoluteFilePath()));
  EXPECT_EQ(readFile(open), QByteArray("alpha beta gamma"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This file is open in another window:")))
      << prompts().messages[0].text.toStdString();
}
}  // namespace
}  // namespace vh::workbench::test

namespace vh::workbench::test {
namespace {
// The save dialog does not offer the disk version of a file an open text
// holds: its "Append" would change that window's file behind its back.
// Neither for a buffer nor for another text's Save as.
TEST_F(WorkbenchBlockBuffersTest, TheSaveDialogNeverAppendsToAFileAnOpenTextHolds) {
  blockBuffers() = {};
  start();
  const QString held = writeFile("texts/held.txt", "Kept in a window");
  const QString folder = QFileInfo(held).absolutePath();
  openEach({held, writeFile("texts/b.txt", "alpha beta gamma")});
  ASSERT_EQ(openTexts(), 2);
  store(6, 4);
  frmBlockBuffs *w = frmBlockBuffs::loaded();
  ASSERT_NE(w, nullptr);
  setOwnFileDialogRunner(nullptr);
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder);
    d.txtFileName->setText(QStringLiteral("held.txt"));
    d.cmdRetrieve->click();
    if (d.isVisible()) d.Cancel();
  });
  int asked = 0;
  frmAskOverwrite::setRunner([&](frmAskOverwrite &o) {
    ++asked;
    prompts().queueAnswer(mb::No);
    o.cmdAppend->click();
  });
  prompts().clear();
  w->cmdTextBox[0]->editor()->setFocus();
  key(w->cmdTextBox[0]->editor(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(readFile(held), QByteArray("Kept in a window"));
  EXPECT_TRUE(messageTexts().join(QLatin1Char('|')).contains(QStringLiteral("This file is open in another window:")))
      << messageTexts().join(QLatin1Char('|')).toStdString();
  w->close();
  QApplication::processEvents();
  // The active text's Save as onto the other text's file: the same.
  prompts().clear();
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_SaveAs")));
  frmAskOverwrite::setRunner(nullptr);
  frmMyGetFile::setRunner(nullptr);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(readFile(held), QByteArray("Kept in a window"));
}
}  // namespace
}  // namespace vh::workbench::test
