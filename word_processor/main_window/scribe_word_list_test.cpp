// The word processor's full word list window from its own Ctrl+K: the
// menus and keys of the full window, finding an entry in the text, the
// clipboard viewer after "&To clipboard", and the entry copied to the text.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/tree_file_picker.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/held_word_list.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

class ScribeWordListTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmHoldWordList::setRunner({});
    findState() = FindState();
    ScribeTest::TearDown();
  }
  static QAction *action(QWidget &w, const char *name) { return w.findChild<QAction *>(QLatin1String(name)); }
  static PromptRecorder &prompts() { return PromptRecorder::current(); }
};

// "&Font" of the full window is the quick font window: the size chosen
// there becomes the list's and is kept; the name left unchosen stays.
TEST_F(ScribeWordListTest, TheFontCommandOfTheFullWindowIsTheQuickFontWindow) {
  start(writeFile(QStringLiteral("a.txt"), "one"));
  findState().WordList.entries = {QStringLiteral("two")};
  findState().WordList.fileRead = true;
  int quickWindows = 0, fontDialogs = 0;
  setFontDialog([&](QWidget *, const QFont &) -> std::optional<QFont> {
    ++fontDialogs;
    return std::nullopt;
  });
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    ++quickWindows;
    w.lstSize->setCurrentItem(w.lstSize->findItems(QStringLiteral("20"), Qt::MatchExactly).value(0));
    w.cmdApply_Click();
  });
  QString family;
  int points = 0;
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    family = w.lstWordList->font().family();
    w.cmdFont->click();
    points = w.lstWordList->font().pointSize();
    EXPECT_EQ(w.lstWordList->font().family(), family);
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_WordList")));
  setFontDialog({});
  frmQuickNameSize::setRunner({});
  EXPECT_EQ(quickWindows, 1);
  EXPECT_EQ(fontDialogs, 0);
  EXPECT_EQ(points, 20);
  EXPECT_EQ(findState().WordList.fontSize, 20);
}

// "&Autosave" asks in its own words, naming the value it has, and keeps
// the answer.
TEST_F(ScribeWordListTest, TheAutosaveQuestionNamesTheCurrentValue) {
  start(writeFile(QStringLiteral("a.txt"), "one"));
  findState().WordList.fileRead = true;
  findState().WordList.autoSave = false;
  QStringList asked;
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    w.cmdAutoSave->click();
    prompts().queueAnswer(mb::No);
    w.cmdAutoSave->click();
    for (const auto &m : prompts().messages) asked << m.text;
    prompts().queueAnswer(mb::Yes);
    w.cmdAutoSave->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_WordList")));
  EXPECT_EQ(asked, (QStringList{"Automatically save word list on closing window ?\t\r\n\r\nCurrent value: NO\r\n",
                                "Automatically save word list on closing window ?\t\r\n\r\nCurrent value: YES\r\n"}));
  EXPECT_TRUE(findState().WordList.autoSave);
}

// "&Open" asks in the tree picker under its own caption, "&Save" under
// "Save word list as...".
TEST_F(ScribeWordListTest, TheFullWindowsOpenAndSaveAskUnderTheirCaptions) {
  start(writeFile(QStringLiteral("a.txt"), "one"));
  findState().WordList.entries = {QStringLiteral("two")};
  findState().WordList.fileRead = true;
  QStringList captions;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &picker) {
    captions << picker.windowTitle();
    picker.close();
  });
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    w.cmdLoad->click();
    w.cmdSave->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_WordList")));
  frmGetFileFromTree::setRunner({});
  ASSERT_EQ(captions.size(), 2);
  EXPECT_FALSE(captions[0].contains(QStringLiteral("word list"))) << captions[0].toStdString();
  EXPECT_TRUE(captions[1].startsWith(QStringLiteral("Save word list as...   |"))) << captions[1].toStdString();
}

TEST_F(ScribeWordListTest, CtrlKOpensTheFullWindowWhoseCommandsActOnTheText) {
  start(writeFile(QStringLiteral("a.txt"), "one two three two"));
  TextControl *t = active()->TXTextControl1;
  findState().WordList.entries = {QStringLiteral("two"), QStringLiteral("four")};
  findState().WordList.fileRead = true;
  QStringList menus;
  bool buttons = false;
  int foundAt = -1, secondAt = -1, viewerBefore = 0, viewerAfter = 0;
  QString clipped, notFound;
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    for (QAction *m : w.menuBar->actions()) menus << m->text();
    buttons = w.cmdFind && w.cmdInfo && w.cmdNewList && w.cmdAppendToFile && w.cmdOk->text() == "&Copy to text";
    // "&Find string in text" (F5): the entry found and selected, then the next.
    w.lstWordList->setCurrentRow(0);
    action(w, "mnuFind")->trigger();
    foundAt = t->selLength() == 3 ? t->selStart() : -1;
    action(w, "mnuFind")->trigger();
    secondAt = t->selLength() == 3 ? t->selStart() : -1;
    // Past the last find: the question, No leaves the text alone.
    prompts().clear();
    prompts().queueAnswer(mb::No);
    action(w, "mnuFind")->trigger();
    if (!prompts().messages.isEmpty()) notFound = prompts().messages.back().text;
    // "&To clipboard" (F8): the entries, then the clipboard viewer.
    w.lstWordList->clearSelection();
    w.lstWordList->item(1)->setSelected(true);
    viewerBefore = clipboardViewerShown;
    action(w, "mnuClip")->trigger();
    viewerAfter = clipboardViewerShown;
    clipped = QApplication::clipboard()->text();
    // "&Copy to text" (F12) hands the entry back.
    w.lstWordList->setCurrentRow(1);
    action(w, "mnuInsert")->trigger();
  });
  t->setSelStart(0);
  t->setSelLength(0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_WordList")));
  EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Miscellaneous"}));
  EXPECT_TRUE(buttons);
  EXPECT_EQ(foundAt, 4);
  EXPECT_EQ(secondAt, 14);
  EXPECT_TRUE(notFound.startsWith(QStringLiteral("No (further) find for: "))) << notFound.toStdString();
  EXPECT_EQ(viewerAfter, viewerBefore + 1);
  EXPECT_EQ(clipped, QStringLiteral("four\r\n"));
  EXPECT_TRUE(t->text().contains(QStringLiteral("four"))) << t->text().toStdString();
}

// "&Open", "&Save" and "Append items to &file" ask for list files: the
// chooser shows the list kinds, not every file.
TEST_F(ScribeWordListTest, TheFileCommandsAskForListFiles) {
  start(writeFile(QStringLiteral("a.txt"), "one"));
  writeFile(QStringLiteral("words.lst"), "alpha\r\n");
  writeFile(QStringLiteral("notes.asc"), "beta\r\n");
  writeFile(QStringLiteral("other.rtf"), "{\\rtf1 gamma\\par}");
  findState().WordList.entries = {QStringLiteral("two")};
  findState().WordList.fileRead = true;
  findState().WordList.path = path(QStringLiteral("words.lst"));
  QStringList patterns, listed;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    patterns << p.txtSearchSpec->currentText();
    if (listed.isEmpty()) listed = p.listedNames();
    p.Cancel();
  });
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    w.lstWordList->selectAll();
    action(w, "mnuLoad")->trigger();
    action(w, "mnuSave")->trigger();
    action(w, "mnuAppend")->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_WordList")));
  frmGetFileFromTree::setRunner({});
  EXPECT_EQ(patterns, QStringList(3, QStringLiteral("*.lst;*.cfl;*.txt;*.asc")));
  EXPECT_TRUE(listed.contains(QStringLiteral("words.lst"))) << listed.join(' ').toStdString();
  EXPECT_TRUE(listed.contains(QStringLiteral("notes.asc"))) << listed.join(' ').toStdString();
  EXPECT_FALSE(listed.contains(QStringLiteral("other.rtf"))) << listed.join(' ').toStdString();
}

// The full window's list is one column headed "Word/phrase".
TEST_F(ScribeWordListTest, TheFullWindowsListIsHeadedWordPhrase) {
  start(writeFile(QStringLiteral("a.txt"), "one"));
  findState().WordList.entries = {QStringLiteral("two")};
  findState().WordList.fileRead = true;
  bool headed = false;
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    w.show();
    for (QLabel *l : w.findChildren<QLabel *>())
      if (l->text() == QStringLiteral("Word/phrase") && l->isVisible())
        headed = l->mapTo(&w, QPoint(0, l->height())).y() <= w.lstWordList->mapTo(&w, QPoint(0, 0)).y();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_WordList")));
  EXPECT_TRUE(headed);
}

// A kept font name and a kept size each apply on their own: an empty name
// or a size of 0 leaves that part of the list's own font.
TEST_F(ScribeWordListTest, TheKeptFontNameAndSizeEachApplyOnTheirOwn) {
  start(writeFile(QStringLiteral("a.txt"), "one"));
  findState().WordList.entries = {QStringLiteral("two")};
  findState().WordList.fileRead = true;
  findState().WordList.fontName.clear();
  findState().WordList.fontSize = 19;
  QFont own, shown;
  frmHoldWordList::setRunner([&](frmHoldWordList &w) { shown = w.lstWordList->font(); });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_WordList")));
  EXPECT_EQ(shown.pointSize(), 19);
  findState().WordList.fontName = QStringLiteral("Liberation Serif");
  findState().WordList.fontSize = 0;
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    own = QListWidget().font();
    shown = w.lstWordList->font();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_WordList")));
  EXPECT_EQ(shown.family(), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(shown.pointSize(), own.pointSize());
}

// "&Copy to text" puts the entry into the document without italic, bold
// and underline, though the caret stands in text that has all three.
TEST_F(ScribeWordListTest, CopyToTextPutsThePlainEntryIntoBoldItalicUnderlinedText) {
  start(writeFile(QStringLiteral("bold.rtf"), "{\\rtf1\\ansi \\b\\i\\ul Strong\\par}"));
  TextControl *t = active()->TXTextControl1;
  findState().WordList.entries = {QStringLiteral("harbour")};
  findState().WordList.fileRead = true;
  t->setSelStart(3);
  t->setSelLength(0);
  ASSERT_EQ(t->fontBold(), 1);
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    w.lstWordList->setCurrentRow(0);
    action(w, "mnuInsert")->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_WordList")));
  ASSERT_TRUE(t->text().startsWith(QStringLiteral("Strharbourong"))) << t->text().toStdString();
  t->setSelStart(5);
  t->setSelLength(1);
  EXPECT_EQ(t->fontBold(), 0);
  EXPECT_EQ(t->fontItalic(), 0);
  EXPECT_EQ(t->fontUnderline(), 0);
  t->setSelStart(1);
  t->setSelLength(1);
  EXPECT_EQ(t->fontBold(), 1) << "the text around keeps its style";
}

// "&Copy to text" from the document's own Ctrl+K puts the entry in at
// once, in place of the document's selection, and the list stays open for
// the next one; the document counts as altered.
TEST_F(ScribeWordListTest, CopyToTextLeavesTheListOpenForTheNextEntry) {
  start(writeFile(QStringLiteral("a.txt"), "one"));
  TextControl *t = active()->TXTextControl1;
  findState().WordList.entries = {QStringLiteral("two"), QStringLiteral("four")};
  findState().WordList.fileRead = true;
  t->setSelStart(3);
  t->setSelLength(0);
  bool openAfterFirst = false, openAfterSecond = false;
  QString afterFirst;
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    w.show();
    QApplication::processEvents();
    w.lstWordList->setCurrentRow(0);
    action(w, "mnuInsert")->trigger();
    openAfterFirst = w.isVisible();
    afterFirst = t->text();
    w.lstWordList->setCurrentRow(1);
    action(w, "mnuInsert")->trigger();
    openAfterSecond = w.isVisible();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_WordList")));
  EXPECT_TRUE(openAfterFirst);
  EXPECT_TRUE(openAfterSecond);
  EXPECT_EQ(afterFirst, QStringLiteral("onetwo"));
  EXPECT_EQ(t->text(), QStringLiteral("onetwofour"));
  EXPECT_TRUE(active()->TXTextControl1->dataChanged());
}

// Alt+B in the list starts the user's browser as the launcher finds it: a
// kept path that names no file is looked for in the program's folder.
TEST_F(ScribeWordListTest, AltBStartsTheBrowserTheLauncherFinds) {
  start(writeFile(QStringLiteral("a.txt"), "one"));
  writeFile(QStringLiteral("browser"), "#!/bin/sh\n");
  G().settings.set(line::BrowserProgram, QStringLiteral("/nowhere/browser"));
  findState().WordList.entries = {QStringLiteral("two")};
  findState().WordList.fileRead = true;
  QStringList started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s.program;
    return true;
  });
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    w.show();
    QApplication::processEvents();
    w.lstWordList->setFocus();
    QTest::keyClick(w.lstWordList, Qt::Key_B, Qt::AltModifier);
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_WordList")));
  setProgramStarter({});
  EXPECT_EQ(started, QStringList{path(QStringLiteral("browser"))});
  EXPECT_TRUE(prompts().messages.isEmpty());
}

}  // namespace
}  // namespace vh::scribe
