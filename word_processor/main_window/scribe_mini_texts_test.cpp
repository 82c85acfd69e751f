// VH_Scribe's mini texts, opened from the program's own Insert menu
// (Alt+Backspace) with the main window shown: the boxes come from the
// storage folder the clip boxes share, and a box goes into the active
// document over its selection.

#include <QApplication>
#include <QDir>
#include <QTextDocument>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/core/file_helpers.h"
#include "common/core/mini_texts.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/clip_boxes_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeMiniTextsTest : public ScribeTest {
 protected:
  static vh::test::PromptRecorder &prompts() { return vh::test::PromptRecorder::current(); }
  void TearDown() override {
    frmFormattedStrings::setRunner(nullptr);
    if (frmFormattedStrings *w = frmFormattedStrings::openModeless()) delete w;
    G().ModalPanelOpen = 0;
    ScribeTest::TearDown();
  }
  void writeBox(const QString &file, const QString &text) {
    TextControl t;
    t.setText(text);
    ASSERT_TRUE(t.save(file, textformat::Rtf));
  }
  QString plainOf(const QString &file) {
    QTextDocument d;
    return loadTextDocument(file, textformat::Rtf, &d).ok ? d.toPlainText() : QStringLiteral("<unreadable>");
  }
};

TEST_F(ScribeMiniTextsTest, ABoxTakesItsOwnKeysBeforeTheMainWindowsAndEscapeAsksAboutItsText) {
  start(writeFile("text.txt", "words"));
  main->show();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_FormattedString")));
  frmFormattedStrings *w = frmFormattedStrings::openModeless();
  ASSERT_NE(w, nullptr);
  QApplication::setActiveWindow(w);
  TextControl &box = *w->boxes[1];
  box.setFocus();
  TextControl *document = active()->TXTextControl1;
  const bool boxBefore = box.controlChars(), documentBefore = document->controlChars();
  // Ctrl+F3 is also the main window's "&Control characters".
  QTest::keyClick(box.editor(), Qt::Key_F3, Qt::ControlModifier);
  EXPECT_NE(box.controlChars(), boxBefore);
  EXPECT_EQ(document->controlChars(), documentBefore);

  QTest::keyClicks(box.editor(), "kept");
  prompts().queueAnswer(mb::Cancel);
  QTest::keyClick(box.editor(), Qt::Key_Escape);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The contents of the Mini Texts have been altered."));
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(box.text(), "kept");
}

TEST_F(ScribeMiniTextsTest, AltBackspaceShowsTheBoxesBesideTheTextAndABoxReplacesTheSelection) {
  ASSERT_TRUE(QDir(folder()).mkdir("store"));
  writeBox(path("store/VH_Scribe_Text_01.rtf"), "signed, me");
  start(writeFile("text.txt", "Dear [old] friend"));
  main->show();
  G().settings.set(423, path("store"));
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(5);
  t->setSelLength(5);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_FormattedString")));  // "Mi&ni texts", Alt+Backspace
  frmFormattedStrings *w = frmFormattedStrings::openModeless();
  ASSERT_NE(w, nullptr) << "the window comes beside the text";
  QApplication::processEvents();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Folder: " + path("store"));
  EXPECT_EQ(w->boxes[0]->text(), "signed, me");

  // Nothing selected in the box: the whole box goes in over the selection
  // and stays selected; the window stays open.
  w->boxes[0]->setSelStart(3);
  w->boxes[0]->setSelLength(0);
  w->imgLoad[0]->click();
  EXPECT_EQ(t->text(), "Dear signed, me friend");
  EXPECT_EQ(w->boxes[0]->selLength(), w->boxes[0]->textLength());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(SlotOf(active())->Altered, -1) << "the document is marked altered";

  // A part selected in the box: only that part goes in.
  w->boxes[0]->setSelStart(0);
  w->boxes[0]->setSelLength(6);
  t->setSelStart(0);
  t->setSelLength(4);
  w->imgLoad[0]->click();
  EXPECT_EQ(t->text(), "signed signed, me friend");
  EXPECT_EQ(w->boxes[0]->selText(), "signed");

  // "&Save all" writes into the storage folder.
  w->boxes[1]->setText("second box");
  ASSERT_TRUE(w->SaveAll());
  EXPECT_EQ(plainOf(path("store/VH_Scribe_Text_02.rtf")), "second box");
  w->close();
}

// The boxes are filled from the folder as it is found at this opening: with
// no folder set, the program folder's files are in the boxes the first time
// and "Save all" writes there.
TEST_F(ScribeMiniTextsTest, WithNoFolderSetTheProgramFoldersBoxesLoadAtTheFirstOpening) {
  writeBox(path("VH_Scribe_Text_03.rtf"), "third");
  start(writeFile("text.txt", "x"));
  main->show();
  G().settings.set(423, QString());
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_FormattedString")));
  frmFormattedStrings *w = frmFormattedStrings::openModeless();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->boxes[2]->text(), "third");
  EXPECT_EQ(w->windowTitle(), "Folder: " + programFolder());
  w->boxes[2]->setText("third, edited");
  ASSERT_TRUE(w->SaveAll());
  EXPECT_EQ(plainOf(path("VH_Scribe_Text_03.rtf")), "third, edited");
  w->close();
}

// From an open command panel the window comes modal, as the panels'
// windows do.
TEST_F(ScribeMiniTextsTest, FromAnOpenPanelTheWindowComesModal) {
  start(writeFile("text.txt", "x"));
  main->show();
  G().ModalPanelOpen = 1;
  bool modal = false;
  frmFormattedStrings::setRunner([&](frmFormattedStrings &w) {
    modal = true;
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_FormattedString")));
  EXPECT_TRUE(modal);
  EXPECT_EQ(frmFormattedStrings::openModeless(), nullptr);
}

// The window beside the text asks about its altered boxes when the program
// closes: Cancel keeps the program and the boxes, Yes writes them.
TEST_F(ScribeMiniTextsTest, ClosingTheProgramAsksAboutAlteredBoxesOfTheWindowBesideTheText) {
  ASSERT_TRUE(QDir(folder()).mkdir("store"));
  start(writeFile("text.txt", "x"));
  main->show();
  G().settings.set(423, path("store"));
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_FormattedString")));
  frmFormattedStrings *w = frmFormattedStrings::openModeless();
  ASSERT_NE(w, nullptr);
  w->boxes[4]->setText("typed, not saved");
  ASSERT_EQ(w->TextsAltered, 1);
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  EXPECT_FALSE(main->close());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The contents of the Mini Texts have been altered."));
  ASSERT_EQ(frmFormattedStrings::openModeless(), w);
  EXPECT_EQ(w->boxes[4]->text(), "typed, not saved");
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  EXPECT_TRUE(main->close());
  EXPECT_EQ(plainOf(path("store/VH_Scribe_Text_05.rtf")), "typed, not saved");
}

// The folder is the one line the clip boxes share: a folder chosen in the
// clip boxes is the one the mini texts show next, even after "&Folder" was
// used in the mini texts in the same run.
TEST_F(ScribeMiniTextsTest, AFolderChosenInTheClipBoxesIsTheOneTheMiniTextsOpenOnNext) {
  ASSERT_TRUE(QDir(folder()).mkdir("first"));
  ASSERT_TRUE(QDir(folder()).mkdir("second"));
  writeBox(path("second/VH_Scribe_Text_01.rtf"), "from the second");
  start(writeFile("text.txt", "x"));
  main->show();
  setMiniTextsPicker([&](const MiniTextsPick &) -> std::optional<QString> { return path("first"); });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_FormattedString")));
  frmFormattedStrings *w = frmFormattedStrings::openModeless();
  ASSERT_NE(w, nullptr);
  w->ChooseFolder();
  EXPECT_EQ(w->windowTitle(), "Folder: " + path("first"));
  w->close();
  QApplication::processEvents();
  setMiniTextsPicker({});
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return path("second"); });
  {
    frmWinClips clips(main.get());
    clips.mnuFolder_Click();
  }
  setFileDialogHook({});
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_FormattedString")));
  w = frmFormattedStrings::openModeless();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Folder: " + path("second"));
  EXPECT_EQ(w->boxes[0]->text(), "from the second");
  w->close();
}

}  // namespace
}  // namespace vh::scribe
