// The text tool's cumulative clipboard, reached from the document window's
// Ctrl+Y: the deposit, the heading tree, the insert back into the text,
// the file and what the window keeps between openings.

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/file_dialogs/file_pick.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/storage_notice.h"
#include "text_tool/analysis/macro_window.h"
#include "text_tool/document/parameters_window.h"
#include "text_tool/document/test_workbench.h"
#include "text_tool/frame/workbench_clipboard.h"

namespace vh::workbench::test {
namespace {

const QChar kMark(u'\u00a7');

class WorkbenchClipboardTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    if (frmClipTmpWorkbench *w = frmClipTmpWorkbench::openWindow()) delete w;
    frmNotifyTmpClip::setRunner(nullptr);
    frmClipTmpWorkbench::setRunner(nullptr);
    setTextWindowPicker({});
    frmParameters::setRunner(nullptr);
    WorkbenchTest::TearDown();
  }
  // Ctrl+Y in the active text with `from`..`from+length` selected; the
  // notice is answered with the given options and label.
  frmClipTmpWorkbench *deposit(int from, int length, bool marker, bool separator, const QString &label) {
    frmNotifyTmpClip::setRunner([=](frmNotifyTmpClip &n) {
      n.chkAddToCMarker->setChecked(marker);
      n.chkUseSeparator->setChecked(separator);
      n.chkTmpClipboardTextAtStart->setChecked(false);
      n.Text1->setText(label);
      n.Accept();
    });
    TextControl *box = active()->rtfRichTextBox1;
    box->setSelStart(from);
    box->setSelLength(length);
    EXPECT_TRUE(trigger(QStringLiteral("mnuEdit_ViewClipboard")));  // Ctrl+Y
    QApplication::processEvents();
    return frmClipTmpWorkbench::openWindow();
  }
};

TEST_F(WorkbenchClipboardTest, CtrlYDepositsBesideTheTextAndTheWindowInsertsBack) {
  start();
  openEach({writeFile("a.txt", "alpha beta")});
  ASSERT_NE(active(), nullptr);
  frmClipTmpWorkbench *w = deposit(0, 5, true, true, QStringLiteral("First"));
  ASSERT_NE(w, nullptr);
  // Not modal: the text stays reachable.
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Cumulative clipboard   [ ") + path("Cumulative_Clip.rtf") + " ]");
  const QString text = w->rtfClipboard->text();
  EXPECT_TRUE(text.contains(QString(kMark) + QStringLiteral("1First"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("alpha")));
  EXPECT_TRUE(text.contains(QStringLiteral("+-").repeated(40) + QStringLiteral("+"))) << text.toStdString();
  EXPECT_EQ(QStringLiteral("+-").repeated(40).size() + 1, 81);

  // A second Ctrl+Y while it is open goes into the same window, the label
  // left blank: the deposit's first line is the heading.
  frmClipTmpWorkbench *again = deposit(6, 4, true, false, QString());
  EXPECT_EQ(again, w);
  EXPECT_TRUE(w->rtfClipboard->text().contains(QString(kMark) + QStringLiteral("1beta")));
  EXPECT_FALSE(w->rtfClipboard->text().contains(QStringLiteral("Heading")));

  // The tree from the menu's key: both headings, the first selected.
  QAction *tree = w->action(QStringLiteral("Tree"));
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->shortcut(), QKeySequence(QStringLiteral("Ctrl+F7")));
  tree->trigger();
  ASSERT_EQ(w->tvClipboard->topLevelItemCount(), 2);
  EXPECT_TRUE(w->tvClipboard->isVisible());
  EXPECT_EQ(w->tvClipboard->topLevelItem(0)->text(0), QStringLiteral("First"));
  EXPECT_EQ(w->tvClipboard->topLevelItem(1)->text(0), QStringLiteral("beta"));
  EXPECT_EQ(w->rtfClipboard->selText(), QString(kMark) + QStringLiteral("1First"));
  tree->trigger();  // closes it again
  EXPECT_FALSE(w->tvClipboard->isVisible());

  // Insert entire contents: asked, then at the text's caret, its selection kept.
  TextControl *box = active()->rtfRichTextBox1;
  box->setSelStart(0);
  box->setSelLength(5);
  prompts().queueAnswer(mb::Yes);
  w->action(QStringLiteral("Insert entire contents"))->trigger();
  EXPECT_TRUE(messageTexts().contains(QStringLiteral("Insert entire contents into current text ?")));
  EXPECT_TRUE(box->text().startsWith(QStringLiteral("\r\n\r\n") + kMark) || box->text().startsWith(QChar(u'\n')) ||
              box->text().contains(QString(kMark) + QStringLiteral("1First")))
      << box->text().toStdString();
  EXPECT_TRUE(box->text().endsWith(QStringLiteral("alpha beta"))) << box->text().toStdString();
  EXPECT_NE(frame->GLOBAL.DocSlots[active()->Tag].Altered, 0);

  // Answered No: nothing goes in.
  const QString before = box->text();
  prompts().queueAnswer(mb::No);
  w->InsertIntoServedWindow(true);
  EXPECT_EQ(box->text(), before);

  // Closed and opened again in the run: the same contents, the file not read.
  const QString kept = w->rtfClipboard->text();
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(frmClipTmpWorkbench::openWindow(), nullptr);
  writeFile("Cumulative_Clip.rtf", "other");
  frmClipTmpWorkbench::setRunner([&](frmClipTmpWorkbench &c) {
    c.show();
    EXPECT_EQ(c.rtfClipboard->text(), kept);
    c.close();
  });
  Host::current().setValue(QStringLiteral("ClipInsertTarget"), 1);
  Host::current().showStorageArea();
}

TEST_F(WorkbenchClipboardTest, TheTreeLeavesOutHeadingsWithoutAParentAndWarnsWithoutMarkers) {
  start();
  openEach({writeFile("a.txt", "x")});
  frmClipTmpWorkbench::setRunner([&](frmClipTmpWorkbench &c) {
    c.show();
    const QString m(kMark);
    c.rtfClipboard->setText(m + "1A\n" + m + "3orphan\n" + m + "2B\tb\n" + m + "3C" + m + "no\n" + m + "7x\n" + m +
                            "2");
    c.BuildHeadingTree();
    ASSERT_EQ(c.tvClipboard->topLevelItemCount(), 2);
    QTreeWidgetItem *a = c.tvClipboard->topLevelItem(0);
    EXPECT_EQ(a->text(0), "A");
    ASSERT_EQ(a->childCount(), 1);
    EXPECT_EQ(a->child(0)->text(0), "B    b");
    ASSERT_EQ(a->child(0)->childCount(), 1);
    EXPECT_EQ(a->child(0)->child(0)->text(0), "C");  // the second marker starts no heading
    EXPECT_FALSE(a->child(0)->icon(0).isNull());
    QTreeWidgetItem *seven = c.tvClipboard->topLevelItem(1);
    EXPECT_EQ(seven->text(0), "7x");
    ASSERT_EQ(seven->childCount(), 1);  // the last line's heading, no line end
    EXPECT_TRUE(seven->child(0)->text(0).isEmpty());
    EXPECT_TRUE(seven->child(0)->icon(0).isNull());
    // Mark section: from the caret's marker to the next one.
    c.rtfClipboard->setSelStart(1);
    c.MarkSection();
    EXPECT_EQ(c.rtfClipboard->selText(), m + "1A\n");
    c.rtfClipboard->setText("no markers here");
    c.Tree();  // closes the tree shown
    c.Tree();
    c.close();
  });
  Host::current().setValue(QStringLiteral("ClipInsertTarget"), 1);
  Host::current().showStorageArea();
  EXPECT_TRUE(messageTexts().join("|").contains(QStringLiteral("This text does not contain any Table of Contents markers!")))
      << messageTexts().join("|").toStdString();
}

TEST_F(WorkbenchClipboardTest, SavesWholeOrSaysSoAndCtrlF12SavesWithoutAsking) {
  start();
  openEach({writeFile("a.txt", "alpha")});
  writeFile("block", "a regular file");
  QStringList asked;
  std::optional<QString> answer = path("block/clip.rtf");  // a path under a regular file
  setTextWindowPicker([&](const TextWindowPick &pick) -> std::optional<QString> {
    asked << pick.pattern;
    return answer;
  });
  frmClipTmpWorkbench *w = deposit(0, 5, false, false, QString());
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isAltered());
  EXPECT_FALSE(w->SaveClipFile(false));
  EXPECT_TRUE(w->isAltered());
  EXPECT_TRUE(messageTexts().join("|").contains(QStringLiteral("could not be saved"))) << messageTexts().join("|").toStdString();
  EXPECT_EQ(asked.value(0), QStringLiteral("*.rtf;*.doc;*.docx"));

  // A ".docx" name gets plain text.
  answer = path("clip.docx");
  ASSERT_TRUE(w->SaveClipFile(false));
  EXPECT_FALSE(w->isAltered());
  EXPECT_TRUE(readFile("clip.docx").startsWith("alpha")) << readFile("clip.docx").toStdString();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("File: ") + path("clip.docx"));

  // Ctrl+F12 in the text: the current file, no question.
  asked.clear();
  w->rtfClipboard->setSelStart(0);
  w->rtfClipboard->setSelText(QStringLiteral("new "));
  QTest::keyClick(w->rtfClipboard->editor(), Qt::Key_F12, Qt::ControlModifier);
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_TRUE(readFile("clip.docx").startsWith("new alpha")) << readFile("clip.docx").toStdString();
}

TEST_F(WorkbenchClipboardTest, TheFirstOpeningOfARunReadsTheClipFileAndTheKeysFormat) {
  writeFile("Cumulative_Clip.rtf", "{\\rtf1\\ansi kept text\\par}");
  start();
  openEach({writeFile("a.txt", "alpha")});
  frmClipTmpWorkbench::setRunner([&](frmClipTmpWorkbench &c) {
    c.show();
    EXPECT_TRUE(c.rtfClipboard->text().startsWith(QStringLiteral("kept text"))) << c.rtfClipboard->text().toStdString();
    c.rtfClipboard->setSelStart(0);
    c.rtfClipboard->setSelLength(4);
    QTest::keyClick(c.rtfClipboard->editor(), Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(c.rtfClipboard->fontBold(), 1);
    QTest::keyClick(c.rtfClipboard->editor(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(c.rtfClipboard->fontBold(), 0);
    QTest::keyClick(c.rtfClipboard->editor(), Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(c.rtfClipboard->fontItalic(), 1);
    QTest::keyClick(c.rtfClipboard->editor(), Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(c.rtfClipboard->fontItalic(), 0);
    // The divider steps the tree's width 0, 1, 2, 3, 0.
    const int w0 = c.treeWidth();
    c.action(QStringLiteral("Divider"))->trigger();
    EXPECT_GT(c.treeWidth(), w0);
    for (int i = 0; i < 3; ++i) c.Divider();
    EXPECT_EQ(c.treeWidth(), w0);
    c.close();
  });
  Host::current().setValue(QStringLiteral("ClipInsertTarget"), 1);
  Host::current().showStorageArea();
}

TEST_F(WorkbenchClipboardTest, TheMacroEditorsCtrlYInsertsIntoTheMacroAndTheSettingsMenuOpensIt) {
  writeFile("Cumulative_Clip.rtf", "{\\rtf1\\ansi \\{Type\\}\\par}");
  start();
  openEach({writeFile("a.txt", "alpha")});
  ASSERT_TRUE(trigger(QStringLiteral("mnuFormat_Macro")));
  auto *macro = qobject_cast<frmMacroFunction *>(frame->GLOBAL.MacroWindow.data());
  ASSERT_NE(macro, nullptr);
  macro->txtMacro->setPlainText(QStringLiteral("start "));
  macro->txtMacro->moveCursor(QTextCursor::End);
  int shown = 0;
  frmClipTmpWorkbench::setRunner([&](frmClipTmpWorkbench &c) {
    ++shown;
    c.show();
    c.rtfClipboard->setSelStart(0);
    c.rtfClipboard->setSelLength(6);
    c.action(QStringLiteral("Insert selection"))->trigger();
    c.close();
  });
  QTest::keyClick(macro->txtMacro, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(macro->txtMacro->toPlainText(), QStringLiteral("start {Type}"));
  EXPECT_FALSE(messageTexts().join("|").contains(QStringLiteral("not available"))) << messageTexts().join("|").toStdString();
  macro->close();

  // The settings window's "&Cumulative clipboard" (Ctrl+Y there).
  frmParameters::setRunner([&](frmParameters &w) {
    QAction *item = nullptr;
    for (QAction *a : w.menuBar->findChildren<QAction *>())
      if (a->text() == QStringLiteral("&Cumulative clipboard")) item = a;
    ASSERT_NE(item, nullptr);
    item->trigger();
    w.reject();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuMisc_UserSettings")));
  EXPECT_EQ(shown, 2);
}


// The deposit as the text tool writes it: the whole heading line small,
// the deposit in 12 points, an empty line before the separator and one
// line break after it.  The notice has "&Ok" alone; closed otherwise it
// keeps the options and the deposit goes on with them.
TEST_F(WorkbenchClipboardTest, TheDepositsHeadingIsSmallAndTheSeparatorFollowsAnEmptyLine) {
  start();
  openEach({writeFile("a.txt", "alpha beta")});
  frmClipTmpWorkbench *w = deposit(0, 5, true, true, QStringLiteral("L"));
  ASSERT_NE(w, nullptr);
  const QString sep = clipSeparatorLine();
  QString text = w->rtfClipboard->text();
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  EXPECT_EQ(text, QStringLiteral("\n\n") + kMark + QStringLiteral("1L\n\nalpha\n\n") + sep + QStringLiteral("\n"))
      << text.toStdString();
  TextControl &box = *w->rtfClipboard;
  auto sizeAt = [&box](int at) {
    box.setSelStart(at);
    box.setSelLength(1);
    return box.fontSize();
  };
  const int marker = int(text.indexOf(kMark));
  EXPECT_EQ(sizeAt(marker), 8);
  EXPECT_EQ(sizeAt(marker + 2), 8);  // the label
  // After the heading line the text goes on in 12 points (the plain
  // text's selection names no size of its own).
  EXPECT_EQ(sizeAt(int(text.indexOf(QStringLiteral("alpha")))), 12);

  bool cancelShown = true, previewShown = true;
  frmNotifyTmpClip::setRunner([&](frmNotifyTmpClip &n) {
    cancelShown = !n.cmdCancel->isHidden();
    previewShown = !n.TXTextControl1->isHidden();
    n.chkAddToCMarker->setChecked(false);  // not taken: the notice is closed
    n.reject();
  });
  TextControl *doc = active()->rtfRichTextBox1;
  doc->setSelStart(6);
  doc->setSelLength(4);
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_ViewClipboard")));
  EXPECT_FALSE(cancelShown);
  EXPECT_FALSE(previewShown);
  // The earlier options: marker, label and separator again.
  text = w->rtfClipboard->text();
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  EXPECT_TRUE(text.endsWith(kMark + QStringLiteral("1L\n\nbeta\n\n") + sep + QStringLiteral("\n"))) << text.toStdString();
}

// "&Find" (Ctrl+F) is the text tool's find dialog on the window's text;
// the menus are in the user's menu font.
TEST_F(WorkbenchClipboardTest, FindSearchesTheClipboardsTextWithTheTextToolsFindDialog) {
  start();
  host->setSetting(QStringLiteral("MenuFont.Size"), 15);
  host->setSetting(QStringLiteral("MenuFont.Bold"), 1);
  openEach({writeFile("a.txt", "alpha beta")});
  frmClipTmpWorkbench *w = deposit(0, 10, false, false, QString());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->menuBar->font().pointSize(), 15);
  EXPECT_TRUE(w->menuBar->font().bold());
  w->rtfClipboard->setSelStart(0);
  w->rtfClipboard->setSelLength(0);
  int shown = 0;
  frmFindString::setRunner([&](frmFindString &f) {
    ++shown;
    f.cboFindString->setCurrentText(QStringLiteral("beta"));
    f.cmdFind_Click();
    f.close();
  });
  QAction *find = w->action(QStringLiteral("Find"));
  ASSERT_NE(find, nullptr);
  EXPECT_EQ(find->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
  find->trigger();
  frmFindString::setRunner(nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(w->rtfClipboard->selText(), QStringLiteral("beta"));
}


// The clipboard's selection is not what its find dialog proposes: the box
// shows the string of the last search.
TEST_F(WorkbenchClipboardTest, FindInTheClipboardProposesTheLastFindStringNotTheSelection) {
  start();
  openEach({writeFile("a.txt", "alpha beta")});
  frmClipTmpWorkbench *w = deposit(0, 10, false, false, QString());
  ASSERT_NE(w, nullptr);
  findDialogState().lastFindString = QStringLiteral("beta");
  w->rtfClipboard->setSelStart(0);
  w->rtfClipboard->setSelLength(5);
  QString proposed;
  frmFindString::setRunner([&](frmFindString &f) {
    proposed = f.cboFindString->currentText();
    f.close();
  });
  QAction *find = w->action(QStringLiteral("Find"));
  ASSERT_NE(find, nullptr);
  find->trigger();
  frmFindString::setRunner(nullptr);
  EXPECT_EQ(proposed, QStringLiteral("beta"));
}

// "Wo&rd list" (Ctrl+K) without a selection: the word picked in the held
// word list comes in at the caret, plain, in the default font.
TEST_F(WorkbenchClipboardTest, AWordPickedInTheHeldListComesInPlainInTheDefaultFont) {
  start();
  host->setSetting(QStringLiteral("DefaultFontName"), QStringLiteral("Liberation Serif"));
  host->setSetting(QStringLiteral("DefaultFontSize"), 14);
  openEach({writeFile("a.txt", "alpha beta")});
  frmClipTmpWorkbench *w = deposit(0, 5, false, false, QString());
  ASSERT_NE(w, nullptr);
  TextControl &box = *w->rtfClipboard;
  box.setSelStart(0);
  box.setSelLength(0);
  box.setFontBold(1);
  box.setFontItalic(1);
  int lists = 0;
  frmHoldWordList::setRunner([&](frmHoldWordList &h) {
    ++lists;
    h.lstWordList->addItem(QStringLiteral("picked"));
    h.lstWordList->setCurrentRow(h.lstWordList->count() - 1);
    h.lstWordList->item(h.lstWordList->count() - 1)->setSelected(true);
    h.mnuInsert_Click();
  });
  QAction *words = w->action(QStringLiteral("Word list"));
  ASSERT_NE(words, nullptr);
  EXPECT_EQ(words->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
  words->trigger();
  frmHoldWordList::setRunner(nullptr);
  EXPECT_EQ(lists, 1);
  ASSERT_TRUE(box.text().startsWith(QStringLiteral("picked"))) << box.text().toStdString();
  box.setSelStart(1);
  box.setSelLength(1);
  EXPECT_EQ(box.fontBold(), 0);
  EXPECT_EQ(box.fontItalic(), 0);
  EXPECT_EQ(box.fontName(), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(box.fontSize(), 14);
}


// "&Open file on disk" (Ctrl+O) of a file that holds no text leaves the
// window's text as it was; a rich text read only in part is shown and
// said, and Ctrl+F12 then asks for a name instead of writing over it.
TEST_F(WorkbenchClipboardTest, AFileWithoutTextIsNotLoadedAndOneReadInPartIsNeverSavedOverUnasked) {
  start();
  openEach({writeFile("a.txt", "alpha")});
  QByteArray binary("MZ\x90");
  binary.append(QByteArray(64, '\0'));
  binary.append("program");
  const QString program = writeFile("tool.bin", binary);
  const QByteArray broken("{\\rtf1\\ansi kept words {\\b and more");
  const QString partial = writeFile("partial.rtf", broken);
  QStringList asked;
  std::optional<QString> answer = program;
  setTextWindowPicker([&](const TextWindowPick &pick) -> std::optional<QString> {
    asked << pick.title;
    return answer;
  });
  frmClipTmpWorkbench *w = deposit(0, 5, false, false, QString());
  ASSERT_NE(w, nullptr);
  const QString before = w->rtfClipboard->text();
  prompts().queueAnswer(mb::Yes);  // load over the altered text
  QAction *open = w->action(QStringLiteral("Open file on disk"));
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  open->trigger();
  EXPECT_EQ(w->rtfClipboard->text(), before);
  EXPECT_TRUE(messageTexts().join("|").contains(QStringLiteral("This file holds no text and is not loaded:")))
      << messageTexts().join("|").toStdString();

  answer = partial;
  prompts().queueAnswer(mb::Yes);
  open->trigger();
  EXPECT_TRUE(w->rtfClipboard->text().contains(QStringLiteral("kept words"))) << w->rtfClipboard->text().toStdString();
  asked.clear();
  answer = std::nullopt;  // the name question is given up
  QTest::keyClick(w->rtfClipboard->editor(), Qt::Key_F12, Qt::ControlModifier);
  EXPECT_EQ(asked, QStringList({QStringLiteral("Save text to disk")}));
  EXPECT_EQ(readFile("partial.rtf"), broken);
  // Nor is it written over when its own name is given to "&Save to disk".
  answer = partial;
  prompts().clear();
  EXPECT_FALSE(w->SaveClipFile(false));
  EXPECT_EQ(readFile("partial.rtf"), broken);
  EXPECT_EQ(prompts().messages.size(), 1);
}

// A picture named .rtf is not read as text; a plain text a save would not
// give back as it is (lines ending in more than one way) is never written
// over, neither by Ctrl+F12 nor under its own name; and no save writes
// over the file an open text window holds.
TEST_F(WorkbenchClipboardTest, FilesASaveWouldChangeAreNeverWrittenOver) {
  start();
  const QString doc = writeFile("a.txt", "alpha");
  openEach({doc});
  const QByteArray picture("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x01", 18);
  const QString fake = writeFile("picture.rtf", picture);
  const QByteArray mixed = QStringLiteral("Grüße\r\nzwei\ndrei\r").toUtf8();
  const QString lines = writeFile("lines.txt", mixed);
  QStringList asked;
  std::optional<QString> answer = fake;
  setTextWindowPicker([&](const TextWindowPick &pick) -> std::optional<QString> {
    asked << pick.title;
    return answer;
  });
  frmClipTmpWorkbench *w = deposit(0, 5, false, false, QString());
  ASSERT_NE(w, nullptr);
  const QString before = w->rtfClipboard->text();
  prompts().queueAnswer(mb::Yes);
  w->action(QStringLiteral("Open file on disk"))->trigger();
  EXPECT_EQ(w->rtfClipboard->text(), before);
  EXPECT_TRUE(messageTexts().join("|").contains(QStringLiteral("This file holds no text and is not loaded:")))
      << messageTexts().join("|").toStdString();
  EXPECT_EQ(readFile("picture.rtf"), picture);

  answer = lines;
  prompts().queueAnswer(mb::Yes);
  w->action(QStringLiteral("Open file on disk"))->trigger();
  EXPECT_TRUE(w->rtfClipboard->text().startsWith(QStringLiteral("Grüße"))) << w->rtfClipboard->text().toStdString();
  w->rtfClipboard->setSelStart(0);
  w->rtfClipboard->setSelText(QStringLiteral("x"));
  asked.clear();
  answer = std::nullopt;
  QTest::keyClick(w->rtfClipboard->editor(), Qt::Key_F12, Qt::ControlModifier);
  EXPECT_EQ(asked, QStringList({QStringLiteral("Save text to disk")}));
  answer = lines;
  EXPECT_FALSE(w->SaveClipFile(false));
  EXPECT_EQ(readFile("lines.txt"), mixed);

  answer = doc;
  prompts().clear();
  EXPECT_FALSE(w->SaveClipFile(false));
  EXPECT_EQ(readFile("a.txt"), QByteArray("alpha"));
  EXPECT_EQ(prompts().messages.size(), 1);
  answer = path("kept.rtf");
  EXPECT_TRUE(w->SaveClipFile(false));
  EXPECT_TRUE(readFile("kept.rtf").startsWith("{\\rtf"));
}

// The tree's headings and "Mar&k section" select the heading and the
// section where the text has them, also behind characters beyond the basic
// plane (one place in the text, two units of its string).
TEST_F(WorkbenchClipboardTest, HeadingsAndSectionsAreSelectedWhereTheyAreBehindWideCharacters) {
  start();
  openEach({writeFile("a.txt", "x")});
  frmClipTmpWorkbench::setRunner([&](frmClipTmpWorkbench &c) {
    c.show();
    const QString m(kMark);
    c.rtfClipboard->setText("\U0001F600\U0001F600 intro\n" + m + "1Köpfe \U0001F601\nbody\n" + m + "1Next\nmore");
    c.action(QStringLiteral("Tree"))->trigger();
    ASSERT_EQ(c.tvClipboard->topLevelItemCount(), 2);
    EXPECT_EQ(c.rtfClipboard->selText(), m + "1Köpfe \U0001F601");
    c.tvClipboard->setCurrentItem(c.tvClipboard->topLevelItem(1));
    c.GotoSelectedHeading();
    EXPECT_EQ(c.rtfClipboard->selText(), m + "1Next");
    c.rtfClipboard->setSelStart(20);  // in "body"
    c.rtfClipboard->setSelLength(0);
    c.action(QStringLiteral("Mark section"))->trigger();
    EXPECT_EQ(c.rtfClipboard->selText(), m + "1Köpfe \U0001F601\nbody\n");
    c.close();
  });
  Host::current().setValue(QStringLiteral("ClipInsertTarget"), 1);
  Host::current().showStorageArea();
}

}  // namespace
}  // namespace vh::workbench::test
