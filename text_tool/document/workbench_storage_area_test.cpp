// VH_Workbench reaches the shared storage area and clipboard viewer from
// the secondary text window's own menu; both insert back into it.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>

#include "common/platform/system/units.h"

#include "common/core/file_helpers.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/documents/text_document_io.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/core/mini_texts.h"
#include "common/core/quick_undelete.h"
#include <QTest>
#include "common/text_windows/held_word_list.h"
#include <QListWidget>
#include "common/format_dialogs/text_editor_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area.h"
#include "text_tool/frame/workbench_clipboard.h"
#include "common/text_windows/storage_notice.h"
#include "common/core/date_stamp_window.h"
#include "common/file_dialogs/drafts_window.h"
#include "common/file_dialogs/templates_window.h"
#include "common/text_windows/block_buffers_window.h"
#include "common/text_windows/undo_buffers_window.h"
#include "common/text_windows/buffers_place_check.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchStorageAreaTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    text_editor::frm_RTF_ASC::setRunner(nullptr);
    frmClipTmp::setRunner(nullptr);
    frmClipTmpWorkbench::setRunner(nullptr);
    frmNotifyTmpClip::setRunner(nullptr);
    ClipboardViewerWindow::setRunner(nullptr);
    frmHoldWordList::setRunner(nullptr);
    frmFormattedStrings::setRunner(nullptr);
    if (frmFormattedStrings *w = frmFormattedStrings::openModeless()) delete w;
    frmQuickUndelete::setRunner(nullptr);
    quickUndeleteStore() = QuickUndeleteStore();
    WorkbenchTest::TearDown();
  }
  // A text "notes" open and the mini texts opened from it (Alt+Backspace).
  frmFormattedStrings *openMiniTextsOverANote() {
    start();
    openEach({writeFile("notes.txt", "notes")});
    if (!active()) return nullptr;
    QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_Backspace, Qt::AltModifier);
    return frmFormattedStrings::openModeless();
  }
  // The storage area, as it opens, keeps what it shows in `stored` and
  // inserts its first five characters (after `beforeInsert`) back into
  // its caller.
  // The document window's opening does not block: `driveOpenWindow` then
  // acts on the window left open.
  void insertFirstFiveOfStorageArea(QString &stored, std::function<void()> beforeInsert = {}) {
    frmNotifyTmpClip::setRunner([](frmNotifyTmpClip &n) { n.Accept(); });
    act_ = [&stored, beforeInsert](frmClipTmpWorkbench &w) {
      w.show();
      stored = w.rtfClipboard->text();
      w.rtfClipboard->setSelStart(0);
      w.rtfClipboard->setSelLength(5);
      if (beforeInsert) beforeInsert();
      w.InsertIntoServedWindow(false);  // back into the caller, at its caret
      w.close();
    };
    frmClipTmpWorkbench::setRunner([this](frmClipTmpWorkbench &w) { act_(w); });
  }
  bool driveOpenWindow() {
    frmClipTmpWorkbench *w = frmClipTmpWorkbench::openWindow();
    if (!w) return false;
    act_(*w);
    QApplication::processEvents();
    return true;
  }
  std::function<void(frmClipTmpWorkbench &)> act_;
  // A text "gone rest" whose first word and blank the key has removed as a
  // selection; none when the text did not open.
  TextControl *removeFirstWord(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    start();
    openEach({writeFile("notes.txt", "gone rest")});
    if (!active()) return nullptr;
    TextControl &text = *active()->rtfRichTextBox1;
    text.setSelStart(0);
    text.setSelLength(5);
    QTest::keyClick(text.editor(), key, modifiers);
    EXPECT_EQ(text.text(), "rest");
    return &text;
  }
  static QAction *menuItem(QWidget &w, const QString &caption) {
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == caption) return a;
    return nullptr;
  }
};

TEST_F(WorkbenchStorageAreaTest, ViewAndPasteRetrievesTheClipboardIntoTheActiveTextFromTheMenuAndTheKey) {
  const QString file = writeFile("a.txt", "one two");
  start({file});
  mdiDocForm *w = active();
  ASSERT_NE(w, nullptr);
  int shown = 0;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
    ++shown;
    v.FirstActivation();
    v.Retrieve();
  });
  // Rich and plain views alike hand over the clipboard's text at the caret.
  QApplication::clipboard()->setText(QStringLiteral("[clip]"));
  w->rtfRichTextBox1->setSelStart(3);
  w->rtfRichTextBox1->setSelLength(0);
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_ViewAndPaste")));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(w->rtfRichTextBox1->text(), QStringLiteral("one[clip] two"));
  EXPECT_NE(frame->GLOBAL.DocSlots[w->Tag].Altered, 0);
  EXPECT_EQ(host->DialogResult, 1);
  EXPECT_FALSE(messageTexts().contains(QStringLiteral("This minor option in not available in the Varnholt suite.")));

  // Ctrl+Alt+V in the text does the same.
  QApplication::clipboard()->setText(QStringLiteral("<k>"));
  w->rtfRichTextBox1->setSelStart(w->rtfRichTextBox1->textLength());
  QTest::keyClick(w->rtfRichTextBox1->editor(), Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(w->rtfRichTextBox1->text().endsWith(QStringLiteral("two<k>"))) << w->rtfRichTextBox1->text().toStdString();
  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(" | ").toStdString();
}

// Retrieve puts the clipboard in place of the text's selection, from the
// rich view as from the text view.
TEST_F(WorkbenchStorageAreaTest, RetrieveReplacesTheSelectionInEitherView) {
  const QString file = writeFile("a.txt", "one two three");
  start({file});
  mdiDocForm *w = active();
  ASSERT_NE(w, nullptr);
  for (const bool rich : {false, true}) {
    w->rtfRichTextBox1->setText(QStringLiteral("one two three"));
    auto *clip = new QMimeData;
    clip->setData(QStringLiteral("text/rtf"), QByteArray("{\\rtf1\\ansi {\\b TWO}}"));
    clip->setText(QStringLiteral("TWO"));
    QApplication::clipboard()->setMimeData(clip);
    ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
      v.FirstActivation();
      if (rich) v.cmdBasicRTF->click();
      v.cmdRetrieve->click();
    });
    w->rtfRichTextBox1->setSelStart(4);
    w->rtfRichTextBox1->setSelLength(3);  // "two"
    ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_ViewAndPaste")));
    EXPECT_EQ(w->rtfRichTextBox1->text(), QStringLiteral("one TWO three")) << (rich ? "rich view" : "text view");
  }
}

TEST_F(WorkbenchStorageAreaTest, TheClipboardViewIsTheTextToolsTwoViewForm) {
  const QString file = writeFile("a.txt", "one two");
  start({file});
  mdiDocForm *w = active();
  ASSERT_NE(w, nullptr);
  auto *rich = new QMimeData;
  rich->setData(QStringLiteral("text/rtf"), QByteArray("{\\rtf1\\ansi {\\b bold} word\\par}"));
  rich->setText(QStringLiteral("bold word"));
  QApplication::clipboard()->setMimeData(rich);
  QString caption, firstLabel, secondLabel, savedText;
  QStringList menus;
  bool retrieveEnabled = false;
  const QString saveAs = path("saved.txt");
  QString pickerTitle;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    pickerTitle = Host::current().value(QStringLiteral("PickerTitle")).toString();
    Host::current().setValue(QStringLiteral("PickerPath"), saveAs);
    Host::current().DialogResult = 1;
  });
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
    caption = v.windowTitle();
    for (QAction *a : v.menuBar->actions()) menus << a->text();
    firstLabel = v.Label1->text();
    retrieveEnabled = v.cmdRetrieve->isEnabled();
    // Saving gives the rich view's text, here plain for a ".txt" name.
    v.cmdSaveContents->click();
    v.cmdBasicRTF->click();
    secondLabel = v.Label1->text();
    w->rtfRichTextBox1->setSelStart(4);
    w->rtfRichTextBox1->setSelLength(0);
    v.cmdRetrieve->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_ViewAndPaste")));
  frmGetFileFromTree::setRunner(nullptr);
  EXPECT_EQ(pickerTitle, QStringLiteral("Save clipboard contents to file"));
  EXPECT_EQ(caption, QStringLiteral("Current contents of Windows clipboard"));
  EXPECT_EQ(menus, (QStringList{"E&xit", "Clipboard &viewer", "To cumulative &clipboard", "&Save contents",
                                "&Toggle text styles", "&Retrieve"}));
  EXPECT_EQ(firstLabel, QStringLiteral("  text")) << "the window opens in the text view";
  EXPECT_EQ(secondLabel, QStringLiteral("  RTF"));
  EXPECT_TRUE(retrieveEnabled);
  EXPECT_EQ(readFile("saved.txt").trimmed(), QByteArray("bold word"));
  // From the rich view the text goes over formatted.
  EXPECT_EQ(w->rtfRichTextBox1->text().left(13), QStringLiteral("one bold word"));
  w->rtfRichTextBox1->setSelStart(5);
  w->rtfRichTextBox1->setSelLength(1);
  EXPECT_EQ(w->rtfRichTextBox1->fontBold(), 1);
  EXPECT_NE(frame->GLOBAL.DocSlots[w->Tag].Altered, 0);

  // Opened to look only (a preset result of 99), Retrieve is unavailable.
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) { retrieveEnabled = v.cmdRetrieve->isEnabled(); });
  host->DialogResult = 99;
  Host::current().showClipboardViewer();
  EXPECT_FALSE(retrieveEnabled);

  // "To cumulative clipboard" deposits the text view's text there.
  QString stored;
  insertFirstFiveOfStorageArea(stored);
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &v) { v.mnuCumulativeClip->trigger(); });
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_ViewAndPaste")));
  EXPECT_TRUE(stored.contains(QStringLiteral("bold word"))) << stored.toStdString();
}

TEST_F(WorkbenchStorageAreaTest, TheTextWindowCollectsIntoTheStorageAreaAndTakesTheClipboard) {
  start();
  QString stored;
  insertFirstFiveOfStorageArea(stored);
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &w) {
    w.FirstActivation();
    w.Retrieve();
  });
  QApplication::clipboard()->setText("[clip]");
  QString after;
  bool shown = false;
  text_editor::frm_RTF_ASC::setRunner([&](text_editor::frm_RTF_ASC &w) {
    shown = true;
    w.ThisTextCtrl->setText("words to keep");
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(5);
    QAction *clip = menuItem(w, QStringLiteral("&Cumulative clip"));
    ASSERT_TRUE(clip);
    clip->trigger();  // Ctrl+Y
    w.ThisTextCtrl->setSelStart(w.ThisTextCtrl->textLength());
    w.ViewPaste();  // Ctrl+Alt+V
    after = w.ThisTextCtrl->text();
    w.TextChanged = false;
    w.ThisTextCtrl->setDataChanged(false);
  });
  // A Word file that is not opened in Word goes to the secondary text window.
  prompts().queueAnswer(mb::No);
  openEach({writeFile("letter.doc", "{\\rtf1\\ansi letter\\par}")});
  EXPECT_TRUE(shown);
  EXPECT_EQ(stored, "words\r\n\r\n");
  EXPECT_EQ(after, "wordswords to keep[clip]") << after.toStdString();
}

TEST_F(WorkbenchStorageAreaTest, TheTextWindowsWordListKeepsEveryLineAndInsertsThePickedEntry) {
  start();
  const QString longLine = QString(1200, QLatin1Char('x'));
  QStringList listed;
  frmHoldWordList::setRunner([&](frmHoldWordList &list) {
    listed.clear();
    for (int i = 0; i < list.lstWordList->count(); ++i) listed << list.lstWordList->item(i)->text();
    list.lstWordList->setCurrentRow(0);
    list.mnuInsert_Click();
  });
  QString after;
  text_editor::frm_RTF_ASC::setRunner([&](text_editor::frm_RTF_ASC &w) {
    w.ThisTextCtrl->setText(longLine + QStringLiteral("\r\n  second entry "));
    w.ThisTextCtrl->selectAll();
    QAction *wordList = menuItem(w, QStringLiteral("&Word list"));
    ASSERT_TRUE(wordList);
    wordList->trigger();  // Ctrl+K with a selection: the lines join the list
    w.ThisTextCtrl->setSelStart(w.ThisTextCtrl->textLength());
    w.ThisTextCtrl->setSelLength(0);
    wordList->trigger();  // nothing selected: the picked entry goes in
    after = w.ThisTextCtrl->text();
    w.TextChanged = false;
    w.ThisTextCtrl->setDataChanged(false);
  });
  prompts().queueAnswer(mb::No);
  openEach({writeFile("letter.doc", "{\\rtf1\\ansi letter\\par}")});
  EXPECT_EQ(listed, (QStringList{longLine, QStringLiteral("second entry")}));
  EXPECT_TRUE(after.endsWith(QStringLiteral("second entry ") + longLine)) << after.right(40).toStdString();
}

// The mini texts come beside the texts: the user goes on writing in the
// text while they are open, and a box goes into the text active then.
TEST_F(WorkbenchStorageAreaTest, AltBackspaceOpensTheMiniTextsBesideTheTextsAndTheyInsertIntoTheActiveText) {
  start();
  openEach({writeFile("notes.txt", "notes")});
  ASSERT_TRUE(active());
  TextControl &text = *active()->rtfRichTextBox1;
  text.setSelStart(0);
  QTest::keyClick(text.editor(), Qt::Key_Backspace, Qt::AltModifier);
  frmFormattedStrings *w = frmFormattedStrings::openModeless();
  ASSERT_NE(w, nullptr) << "the window comes without waiting";
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_FALSE(w->windowTitle().isEmpty());
  // The window is never made smaller than 6468 x 7080 twips.
  EXPECT_EQ(w->minimumSize(), QSize(twipsToPixels(6468), twipsToPixels(7080)));
  QTest::keyClicks(text.editor(), "my ");
  EXPECT_EQ(text.text(), "my notes") << "the text takes typing while the mini texts are open";
  w->boxes[0]->setText("mini ");
  w->InsertBoxIntoText(1);
  EXPECT_EQ(text.text(), "my mini notes");
  EXPECT_EQ(frame->GLOBAL.DocSlots[active()->Tag].Altered, -1);
  // The same key again brings the open window to the front, not a second one.
  QTest::keyClick(text.editor(), Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(frmFormattedStrings::openModeless(), w);
  w->TextsAltered = 0;
  w->close();
}

// A box clicked in goes in over the text's selection, the way a paste
// does, and only the box's own selection when it has one; umlauts and
// characters beyond the basic plane stay as they are.
TEST_F(WorkbenchStorageAreaTest, AMiniTextReplacesTheSelectionOfTheActiveText) {
  start();
  openEach({writeFile("notes.txt", QStringLiteral("Grüße \U0001F600 alt Welt").toUtf8())});
  ASSERT_TRUE(active());
  TextControl &text = *active()->rtfRichTextBox1;
  text.setSelStart(0);
  QTest::keyClick(text.editor(), Qt::Key_Backspace, Qt::AltModifier);
  frmFormattedStrings *w = frmFormattedStrings::openModeless();
  ASSERT_NE(w, nullptr);
  w->boxes[0]->setText(QStringLiteral("neu \U0001F601"));
  w->boxes[0]->setSelStart(0);
  w->boxes[0]->setSelLength(0);
  // "alt" after the emoji, which the text counts as one place.
  text.setSelStart(8);
  text.setSelLength(3);
  ASSERT_EQ(text.selText(), QStringLiteral("alt"));
  w->imgLoad[0]->click();
  EXPECT_EQ(text.text(), QStringLiteral("Grüße \U0001F600 neu \U0001F601 Welt"));
  EXPECT_EQ(frame->GLOBAL.DocSlots[active()->Tag].Altered, -1);
  // Part of the box over a part of the text.
  w->boxes[0]->setSelStart(4);
  w->boxes[0]->setSelLength(1);
  text.setSelStart(0);
  text.setSelLength(5);
  w->imgLoad[0]->click();
  EXPECT_EQ(text.text(), QStringLiteral("\U0001F601 \U0001F600 neu \U0001F601 Welt"));
  // One undo takes a box back out and the text's own words back in.
  text.editor()->undo();
  EXPECT_EQ(text.text(), QStringLiteral("Grüße \U0001F600 neu \U0001F601 Welt"));
  w->TextsAltered = 0;
  w->close();
}

TEST_F(WorkbenchStorageAreaTest, EscapeInTheMiniTextsAsksBeforeTheTypedTextGoes) {
  frmFormattedStrings *w = openMiniTextsOverANote();
  ASSERT_NE(w, nullptr);
  const QString boxFile = w->boxFile(1);
  QTest::keyClicks(w->boxes[0]->editor(), "typed");
  prompts().messages.clear();
  prompts().queueAnswer(mb::Cancel);
  QTest::keyClick(w->boxes[0]->editor(), Qt::Key_Escape);
  EXPECT_TRUE(w->isVisible());
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w->boxes[0]->editor(), Qt::Key_Escape);
  QApplication::processEvents();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The contents of the Mini Texts have been altered."));
  QTextDocument saved;
  ASSERT_TRUE(loadTextDocument(boxFile, textformat::Rtf, &saved).ok);
  EXPECT_EQ(saved.toPlainText(), "typed");
}

// Leaving the program with the mini texts open asks about their altered
// boxes before any text closes: Cancel keeps the program, the texts and
// the boxes; Yes writes the boxes and the program goes.
TEST_F(WorkbenchStorageAreaTest, LeavingTheProgramAsksAboutTheAlteredMiniTextsFirst) {
  QDir().mkpath(path("store"));
  frame->GLOBAL.settings.set(line::MiniTextsFolder, path("store"));
  frmFormattedStrings *w = openMiniTextsOverANote();
  ASSERT_NE(w, nullptr);
  w->boxes[4]->setText("typed, not saved");
  ASSERT_EQ(w->TextsAltered, 1);
  prompts().messages.clear();
  prompts().queueAnswer(mb::Cancel);
  EXPECT_FALSE(frame->close());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The contents of the Mini Texts have been altered."));
  EXPECT_EQ(frmFormattedStrings::openModeless(), w);
  EXPECT_EQ(w->boxes[4]->text(), "typed, not saved");
  ASSERT_TRUE(active()) << "the texts stay open";
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);
  frame->close();
  QTextDocument saved;
  ASSERT_TRUE(loadTextDocument(path("store/VH_Workbench_Text_05.rtf"), textformat::Rtf, &saved).ok);
  EXPECT_EQ(saved.toPlainText(), "typed, not saved");
}

TEST_F(WorkbenchStorageAreaTest, BackspacedLettersComeBackFromTheQuickUndeleteWindow) {
  start();
  openEach({writeFile("notes.txt", "")});
  ASSERT_TRUE(active());
  quickUndeleteStore() = QuickUndeleteStore();
  TextControl &text = *active()->rtfRichTextBox1;
  type("one two");
  for (int i = 0; i < 3; ++i) QTest::keyClick(text.editor(), Qt::Key_Backspace);
  EXPECT_EQ(text.text(), "one ");
  QString shown;
  frmQuickUndelete::setRunner([&](frmQuickUndelete &w) {
    shown = w.RichTextBox1->text();
    w.RichTextBox1->selectAll();
    w.cmdInsert_Click();
  });
  QTest::keyClick(text.editor(), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(shown, "two\r\n");
  EXPECT_EQ(text.text(), "one two");
  EXPECT_EQ(frame->GLOBAL.DocSlots[active()->Tag].Altered, -1);
}

// What a single Delete or Backspace takes is kept as it was: a paragraph
// end whole, a character beyond the Basic Multilingual Plane whole, and
// also what Shift+Backspace (which deletes as Backspace does) takes.
TEST_F(WorkbenchStorageAreaTest, TheQuickUndeleteKeepsWhatEachSingleDeletionTookWhole) {
  struct Case {
    const char *name, *file;
    int caret;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString after, line;
  };
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
  const Case cases[] = {
      {"backspace joins paragraphs", "ab\ncd", 4, Qt::Key_Backspace, Qt::NoModifier, "abcd", "\r\n\r\n"},
      {"delete joins paragraphs", "ab\ncd", 2, Qt::Key_Delete, Qt::NoModifier, "abcd", "\r\n\r\n"},
      {"backspace after an emoji", "x\xF0\x9F\x98\x80", 3, Qt::Key_Backspace, Qt::NoModifier, "x", emoji + "\r\n"},
      {"delete before an emoji", "\xF0\x9F\x98\x80y", 0, Qt::Key_Delete, Qt::NoModifier, "y", emoji + "\r\n"},
      {"shift and backspace", "one", 3, Qt::Key_Backspace, Qt::ShiftModifier, "on", "e\r\n"},
      {"ctrl and delete take a word", "one two", 0, Qt::Key_Delete, Qt::ControlModifier, "two", "one \r\n"},
      {"ctrl and delete at a paragraph end", "ab\ncd", 2, Qt::Key_Delete, Qt::ControlModifier, "abcd", "\r\n\r\n"},
  };
  start();
  int n = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    openEach({writeFile(QStringLiteral("undelete%1.txt").arg(++n), QByteArray(c.file))});
    ASSERT_TRUE(active());
    TextControl &text = *active()->rtfRichTextBox1;
    quickUndeleteStore() = QuickUndeleteStore();
    text.setSelStart(c.caret);
    text.setSelLength(0);
    QTest::keyClick(text.editor(), c.key, c.modifiers);
    EXPECT_EQ(text.text(), c.after);
    QString shown;
    frmQuickUndelete::setRunner([&](frmQuickUndelete &w) { shown = w.RichTextBox1->text(); });
    QTest::keyClick(text.editor(), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(quickUndeleteStore().text, c.line);
    EXPECT_EQ(shown, c.line);
  }
}

// Shift+Backspace removes a selection as Backspace does: the selection is
// kept in the undo buffers all the same.
TEST_F(WorkbenchStorageAreaTest, ASelectionRemovedWithShiftBackspaceGoesIntoTheUndoBuffers) {
  TextControl *removed = removeFirstWord(Qt::Key_Backspace, Qt::ShiftModifier);
  ASSERT_TRUE(removed);
  TextControl &text = *removed;
  frmUndoBuffs::setRunner([](frmUndoBuffs &w) { w.Choose(1); });
  QTest::keyClick(text.editor(), Qt::Key_F11, Qt::AltModifier);
  frmUndoBuffs::setRunner(nullptr);
  EXPECT_EQ(text.text(), "gone rest");
}

// Any other key ends a run of single deletions, also one the text's window
// answers itself: Enter over a selection goes no further (it never
// replaces the selection), and the runs on either side of it are two.
TEST_F(WorkbenchStorageAreaTest, AKeyTheWindowTakesEndsARunOfDeletions) {
  start();
  openEach({writeFile("runs.txt", "abcdef")});
  ASSERT_TRUE(active());
  quickUndeleteStore() = QuickUndeleteStore();
  TextControl &text = *active()->rtfRichTextBox1;
  text.setSelStart(6);
  for (int i = 0; i < 2; ++i) QTest::keyClick(text.editor(), Qt::Key_Backspace);
  text.setSelStart(0);
  text.setSelLength(1);
  QTest::keyClick(text.editor(), Qt::Key_Return);
  EXPECT_EQ(text.text(), "abcd");
  text.setSelStart(4);
  for (int i = 0; i < 2; ++i) QTest::keyClick(text.editor(), Qt::Key_Backspace);
  EXPECT_EQ(text.text(), "ab");
  EXPECT_EQ(quickUndeleteStore().text, "ef\r\n");
  EXPECT_EQ(quickUndeleteStore().backspaceRun, "cd");
}

// Ctrl+Delete and Shift+Delete (a cut) remove a selection too: it is kept
// in the undo buffers as one removed with Delete alone.
TEST_F(WorkbenchStorageAreaTest, ASelectionRemovedWithAModifiedDeleteGoesIntoTheUndoBuffers) {
  const Qt::KeyboardModifier modifiers[] = {Qt::ControlModifier, Qt::ShiftModifier};
  start();
  int buffer = 0;
  for (const Qt::KeyboardModifier modifier : modifiers) {
    SCOPED_TRACE(int(modifier));
    openEach({writeFile(QStringLiteral("removed%1.txt").arg(++buffer), "gone rest")});
    ASSERT_TRUE(active());
    TextControl &text = *active()->rtfRichTextBox1;
    text.setSelStart(0);
    text.setSelLength(5);
    QTest::keyClick(text.editor(), Qt::Key_Delete, modifier);
    EXPECT_EQ(text.text(), "rest");
    // Each removal fills the next of the four buffers.
    int shown = 0;
    frmUndoBuffs::setRunner([&shown, buffer](frmUndoBuffs &w) {
      ++shown;
      w.Choose(buffer);
    });
    QTest::keyClick(text.editor(), Qt::Key_F11, Qt::AltModifier);
    frmUndoBuffs::setRunner(nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(text.text(), "gone rest");
  }
}

// The undo buffers open where the text buffers closed, and the text
// buffers where the undo buffers closed: one place for both.
TEST_F(WorkbenchStorageAreaTest, TheUndoBuffersAndTheTextBuffersShareOnePlace) {
  start();
  openEach({writeFile(QStringLiteral("placed.txt"), "some text")});
  ASSERT_TRUE(active());
  QWidget *text = active()->rtfRichTextBox1->editor();
  vh::test::expectBuffersShareOnePlace([text] { QTest::keyClick(text, Qt::Key_F12, Qt::AltModifier); },
                                       [text] { QTest::keyClick(text, Qt::Key_F11, Qt::AltModifier); });
}

// The quick undelete window's "&Undo buffers" goes on to the text's undo
// buffers, and the one chosen there comes back at the caret.
TEST_F(WorkbenchStorageAreaTest, TheQuickUndeleteWindowsUndoBuffersButtonOpensTheUndoBuffers) {
  TextControl *removed = removeFirstWord(Qt::Key_Delete, Qt::NoModifier);
  ASSERT_TRUE(removed);
  TextControl &text = *removed;
  bool buffersShown = false;
  frmUndoBuffs::setRunner([&](frmUndoBuffs &w) {
    buffersShown = true;
    w.Choose(1);
  });
  frmQuickUndelete::setRunner([](frmQuickUndelete &w) { w.cmdUndoBuffers->click(); });
  prompts().messages.clear();
  QTest::keyClick(text.editor(), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
  frmUndoBuffs::setRunner(nullptr);
  EXPECT_TRUE(buffersShown);
  EXPECT_TRUE(prompts().messages.isEmpty());  // no "not available"
  EXPECT_EQ(text.text(), "gone rest");
}

// The date and time forms chosen last and the template list are kept in
// the settings file for the next start (lines 3, 4, 72 and 83).
TEST_F(WorkbenchStorageAreaTest, TheDateFormsAndTheTemplateListAreKeptInTheSettingsFile) {
  start();
  openEach({writeFile("notes.txt", "x")});
  ASSERT_TRUE(active());
  frmDateType::setRunner([](frmDateType &w) {
    w.lstDate->setCurrentRow(5);
    w.lstTime->setCurrentRow(2);
    w.cmdDateAndTime->click();
    w.cmdAccept->click();
  });
  ASSERT_TRUE(trigger("mnuFormat_InsDate"));
  frmDateType::setRunner(nullptr);
  EXPECT_EQ(frame->GLOBAL.settings.number(3), 5);
  EXPECT_EQ(frame->GLOBAL.settings.number(4), 2);
  EXPECT_TRUE(active()->rtfRichTextBox1->text().contains(dateForms(QDate::currentDate()).at(5)));

  const QString list = writeFile("my templates.lst", ";\r\nOne\r\n" + path("one.txt").toUtf8() + "\r\n;\r\n");
  writeFile("one.txt", "template text");
  Host::current().keepValue("TemplateListPath", list);
  EXPECT_EQ(frame->GLOBAL.settings.text(72), list);
  frmTemplates::setRunner([](frmTemplates &w) {
    w.lstDescription->setCurrentRow(0);
    w.Choose(1);
  });
  ASSERT_TRUE(trigger("mnuMacro_Template"));
  frmTemplates::setRunner(nullptr);
  EXPECT_EQ(frame->GLOBAL.settings.number(83), 1);
}

// "Save text as draft" (Ctrl+Shift+D) opens the drafts of the backup
// folder in the normal mode; its "&Save draft" keeps the active text there.
TEST_F(WorkbenchStorageAreaTest, TheFileMenusDraftsOpenTheDraftsOfTheBackupFolder) {
  QDir(folder()).mkdir("backup");
  writeFile("backup/Draft_(2026-03-02)_01.rtf", "{\\rtf1\\ansi an older draft\\par}");
  writeFile("backup/notes.txt", "not a draft");
  frame->GLOBAL.settings.set(124, path("backup"));
  start();
  openEach({writeFile("notes.txt", "the text")});
  ASSERT_TRUE(active());
  QStringList listed;
  QString closeCaption;
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    for (int i = 0; i < w.File1->count(); ++i) listed << w.File1->item(i)->text();
    closeCaption = w.cmdCancel->text();
    w.SaveDraft();
    w.CloseWindow();
  });
  ASSERT_TRUE(trigger("cmdDrafts"));
  frmDrafts::setRunner(nullptr);
  EXPECT_EQ(listed, QStringList{"Draft_(2026-03-02)_01.rtf"});
  EXPECT_EQ(closeCaption, "Close window");
  const QStringList drafts = QDir(path("backup")).entryList({"Draft*"}, QDir::Files);
  EXPECT_EQ(drafts.size(), 2);
}

TEST_F(WorkbenchStorageAreaTest, CtrlYHandsTheSelectionToTheStorageAreaWhichInsertsIntoTheText) {
  start();
  openEach({writeFile("a.txt", "alpha beta")});
  ASSERT_NE(active(), nullptr);
  TextControl *box = active()->rtfRichTextBox1;
  QString stored;
  insertFirstFiveOfStorageArea(stored, [box] { box->setSelStart(10); });
  box->setSelStart(0);
  box->setSelLength(5);
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_ViewClipboard")));
  // Left open beside the text.
  ASSERT_TRUE(driveOpenWindow());
  EXPECT_TRUE(stored.contains(QStringLiteral("alpha"))) << stored.toStdString();
  // What it inserts goes in at the text's caret.
  EXPECT_EQ(box->text(), QStringLiteral("alpha betaalpha"));
  EXPECT_EQ(frame->GLOBAL.DocSlots[active()->Tag].Altered, -1);
  EXPECT_EQ(frame->action(QStringLiteral("mnuEdit_ViewClipboard"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
}

// The clipboard view's "To cumulative clipboard" deposits the clipboard's
// text in the text tool's cumulative clipboard (modally).
TEST_F(WorkbenchStorageAreaTest, TheClipboardViewDepositsTheClipboardInTheCumulativeClipboard) {
  const QString file = writeFile("a.txt", "one two");
  start({file});
  ASSERT_NE(active(), nullptr);
  QApplication::clipboard()->setText(QStringLiteral("from the clipboard"));
  frmNotifyTmpClip::setRunner([](frmNotifyTmpClip &n) { n.Accept(); });
  QString stored;
  int clips = 0;
  frmClipTmpWorkbench::setRunner([&](frmClipTmpWorkbench &c) {
    ++clips;
    c.show();
    stored = c.rtfClipboard->text();
    c.close();
  });
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &v) {
    v.FirstActivation();
    v.CumulativeClipboard();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_ViewAndPaste")));
  EXPECT_EQ(clips, 1);
  EXPECT_TRUE(stored.contains(QStringLiteral("from the clipboard"))) << stored.toStdString();
}

}  // namespace
}  // namespace vh::workbench::test
