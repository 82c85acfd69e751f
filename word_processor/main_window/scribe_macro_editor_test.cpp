// The macro editor of Format "Macro function" and Alt+D: the shipped
// command list, entries put into the macro, the settings window with the
// Alt+D choice, and the closing question that never drops an altered macro
// unasked, nor hides a save that failed.

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/core/document_table.h"
#include "word_processor/editing_aids/macro_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe::test {
namespace {


class ScribeMacroEditorTest : public ScribeTest {
 protected:
  void SetUp() override {
    ScribeTest::SetUp();
    QFile shipped(QStringLiteral(VH_PROJECT_DIR "/word_processor/VH_Scribe_MacroCommands.lst"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    writeFile("VH_Scribe_MacroCommands.lst", shipped.readAll());
  }
  void TearDown() override {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *m = qobject_cast<frmMacroFunction *>(w)) {
        m->txtMacro->document()->setModified(false);
        Host::current().setSetting("AutoSaveMacro", 0);
        m->close();
      }
    frmMacroSettings::setRunner({});
    ScribeTest::TearDown();
  }
  static frmMacroFunction *editor() {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *m = qobject_cast<frmMacroFunction *>(w); m && m->isVisible()) return m;
    return nullptr;
  }
};

TEST(MacroCounter, TheFirstCounterCodeTakesTheRunNumber) {
  EXPECT_EQ(ExpandCounter("Chapter ^n and ^n", 12), "Chapter 12 and ^n");
  EXPECT_EQ(ExpandCounter("Chapter ^N", 3), "Chapter 3");
  EXPECT_EQ(ExpandCounter("no code", 3), "no code");
}

TEST_F(ScribeMacroEditorTest, TheFormatMenuOpensItOnTheShippedCommandList) {
  start(writeFile("a.txt", "text"));
  prompts().clear();
  ASSERT_TRUE(main->runCommand("mnuFormat_Macro"));
  frmMacroFunction *w = editor();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Macro key = <Alt-D>");
  // A first start has no macro file: the cannot-locate box names it.
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains("( Filename empty! )"));
  // Comment lines are never shown; empty lines are entries.
  QStringList entries;
  for (int i = 0; i < w->lstMacroCommands->count(); ++i) entries << w->lstMacroCommands->item(i)->text();
  EXPECT_EQ(entries.first(), "{GotoTop}");
  EXPECT_TRUE(entries.contains("{RepeatTimes}"));
  EXPECT_TRUE(entries.contains(""));
  for (const QString &e : entries) EXPECT_FALSE(e.startsWith(';')) << e.toStdString();

  // A command starts a new line; a code goes in where the caret stands.
  w->txtMacro->setPlainText("{Type}");
  w->txtMacro->moveCursor(QTextCursor::End);
  auto click = [&](const QString &entry) {
    const auto found = w->lstMacroCommands->findItems(entry, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << entry.toStdString();
    const QRect r = w->lstMacroCommands->visualItemRect(found.first());
    w->lstMacroCommands->scrollToItem(found.first());
    QTest::mouseClick(w->lstMacroCommands->viewport(), Qt::LeftButton, {},
                      w->lstMacroCommands->visualItemRect(found.first()).center());
    Q_UNUSED(r);
  };
  click("{GotoEnd}");
  w->txtMacro->insertPlainText("\nChapter ");
  click("^n");
  EXPECT_EQ(w->macroText(), "{Type}\r\n{GotoEnd}\r\nChapter ^n");

  // F12 runs it: "Chapter ^n" follows a command that takes no data, so
  // nothing is typed, and the run's lines stay for "View last".
  prompts().clear();
  w->activateWindow();
  QApplication::setActiveWindow(w);
  w->txtMacro->setFocus();
  QTest::keyClick(w->txtMacro, Qt::Key_F12);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(w->ranOnce());
  EXPECT_EQ(w->txtMacroExecution->toPlainText(), "{Type}\n{GotoEnd}\nChapter ^n");
  EXPECT_EQ(active()->TXTextControl1->text(), "text");

  // Settings: the run options and Alt+D's choice, kept at once.
  frmMacroSettings::setRunner([](frmMacroSettings &s) {
    s.show();
    EXPECT_TRUE(s.Option1->isChecked());
    s.chkConfirmMacroBegin->click();
    s.Option4->click();
    EXPECT_FALSE(s.Option1->isChecked());
    s.close();
  });
  w->findChild<QAction *>("mnuSettings")->trigger();
  EXPECT_EQ(G().settings.number(786), 1);
  EXPECT_EQ(G().settings.number(344), 3);
  w->txtMacro->document()->setModified(false);
  w->close();
  ASSERT_EQ(editor(), nullptr);
  // Alt+D in the text now opens the editor.
  QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_D, Qt::AltModifier);
  EXPECT_NE(editor(), nullptr);
}

TEST_F(ScribeMacroEditorTest, AltDRunsAMacroWithLoopsOnTheActiveText) {
  start(writeFile("a.txt", "one cat, two Cats\r\nend"));
  G().settings.set(344, 3);
  QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_D, Qt::AltModifier);
  frmMacroFunction *w = editor();
  ASSERT_NE(w, nullptr);
  prompts().clear();
  // A counted block types numbered lines; an open loop replaces until no
  // find is left; a replace after the failed find inserts nothing; the last
  // line runs without a line end after it.
  w->txtMacro->setPlainText(
      "{GotoEnd}\n{Type}\n\"^p\"\n{RepeatTimes}\n3\n{RepeatStart}\n{Type}\n\"Line ^n^p\"\n{RepeatEnd}\n"
      "{GotoTop}\n{BeginLoop}\n{Find}\ncat\n{ReplaceWith}\ndog\n{EndLoop}\n"
      "{Find}\nbird\n{ReplaceWith}\n!\n"
      "{GotoTop}\n{Type}\n>");
  w->activateWindow();
  QApplication::setActiveWindow(w);
  w->txtMacro->setFocus();
  QTest::keyClick(w->txtMacro, Qt::Key_F12);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(active()->TXTextControl1->text(), ">one dog, two dogs\r\nend\r\nLine 1\r\nLine 2\r\nLine 3\r\n");
  EXPECT_NE(SlotOf(active())->Altered, 0);
  const QString log = w->txtMacroExecution->toPlainText();
  EXPECT_EQ(log.count("Line ^n"), 3);
  EXPECT_TRUE(log.contains("// no more finds for:  \"cat\";  finds: 2"));
  EXPECT_TRUE(log.contains("// no more finds for:  \"bird\";  finds: 0"));

  // An unknown command ends the run with its message; the text keeps what
  // was done before it.
  w->txtMacro->setPlainText("{GotoEnd}\n{Type}\nX\n{Fly}\n{Type}\nY\n");
  QTest::keyClick(w->txtMacro, Qt::Key_F12);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Not a recognised macro command:\r\n\r\n\"{Fly}\"\r\n\r\nMacro execution terminated.");
  EXPECT_TRUE(active()->TXTextControl1->text().endsWith("X"));
  w->txtMacro->document()->setModified(false);
}

TEST_F(ScribeMacroEditorTest, ClosingAnAlteredMacroAsksAndAFailedSaveKeepsTheWindow) {
  writeFile("plain", "a regular file");
  writeFile("old.mcf", "{GotoTop}\r\n");
  start(writeFile("a.txt", "text"));
  G().settings.set(781, path("old.mcf"));
  ASSERT_TRUE(main->runCommand("mnuFormat_Macro"));
  frmMacroFunction *w = editor();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->macroText(), "{GotoTop}\r\n");
  w->txtMacro->moveCursor(QTextCursor::End);
  QTest::keyClicks(w->txtMacro, "{GotoEnd}");
  EXPECT_EQ(w->panelAltered->text(), "Text altered");

  // Without autosave: Cancel keeps the window and the text.
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  w->close();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.endsWith("The macro has been altered. Save it to disk?"));
  ASSERT_EQ(editor(), w);
  QApplication::processEvents();  // a refused close holds until then
  // Yes saves to the macro's own file, whole.
  prompts().queueAnswer(mb::Yes);
  w->close();
  EXPECT_EQ(editor(), nullptr);
  EXPECT_EQ(readFile("old.mcf"), "{GotoTop}\r\n{GotoEnd}");

  // With autosave to a file that cannot be written: said, and the window
  // stays with the text.
  G().settings.set(781, path("plain/new.mcf"));
  G().settings.set(785, 1);
  ASSERT_TRUE(main->runCommand("mnuFormat_Macro"));
  w = editor();
  ASSERT_NE(w, nullptr);
  w->txtMacro->setPlainText("{SelectAll}");
  prompts().clear();
  w->close();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot save file:"));
  ASSERT_EQ(editor(), w);
  EXPECT_EQ(w->macroText(), "{SelectAll}");
  EXPECT_TRUE(QFileInfo(path("plain")).isFile());
}

}  // namespace
}  // namespace vh::scribe::test
