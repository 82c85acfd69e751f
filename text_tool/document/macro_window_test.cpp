// The macro window as the user reaches it: Alt-F2 from the main window,
// a macro typed and started against the active text.

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "text_tool/analysis/macro_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class MacroWindowTest : public WorkbenchTest {
 protected:
  frmMacroFunction *openMacroWindow() {
    EXPECT_EQ(frame->action(QStringLiteral("mnuFormat_Macro"))->shortcut(), QKeySequence(QStringLiteral("Alt+F2")));
    EXPECT_TRUE(trigger(QStringLiteral("mnuFormat_Macro")));
    return qobject_cast<frmMacroFunction *>(frame->GLOBAL.MacroWindow.data());
  }
};

TEST_F(MacroWindowTest, LoopAndReplaceAllOnTheActiveText) {
  writeFile("VH_Workbench_MacroCommands.lst", "; commands\r\n{Find}\r\n^n\r\n");
  start();
  openEach({writeFile("texts/m.txt", "one fish two fish\r\nred fish")});
  prompts().clear();
  frmMacroFunction *w = openMacroWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Macro key = <Alt-D>"));
  EXPECT_EQ(w->lstMacroCommands->count(), 2);
  // A second opening brings the same window forward.
  EXPECT_TRUE(trigger(QStringLiteral("mnuFormat_Macro")));
  EXPECT_EQ(frame->GLOBAL.MacroWindow.data(), w);
  // Before any run there is no log to show.
  w->mnuViewExecution_Click();
  EXPECT_EQ(messageTexts(), QStringList({"No macro executed yet."}));

  w->txtMacro->setPlainText(QStringLiteral("{GotoTop}\n{RepeatTimes}\n2\n{RepeatStart}\n{Type}\n\"[^n]\"\n{RepeatEnd}\n"
                                           "{FindAll}\nfish\n{ReplaceWith}\ncod"));
  w->cmdStartMacro->click();
  EXPECT_TRUE(active()->rtfRichTextBox1->text().startsWith(QStringLiteral("[1][2]one cod two cod\r\nred cod")));
  EXPECT_NE(frame->GLOBAL.DocSlots[active()->Tag].Altered, 0);
  EXPECT_FALSE(w->cmdStopMacro->isEnabled());
  EXPECT_FALSE(w->txtMacro->isHidden());
  EXPECT_FALSE(frame->GLOBAL.MacroRunning);
  w->mnuViewExecution_Click();
  EXPECT_FALSE(w->txtMacroExecution->isHidden());
  EXPECT_TRUE(w->txtMacroExecution->toPlainText().contains(QStringLiteral("// no more finds for:  \"fish\";  replacements: 3")));
  // A click on a command inserts it on a line of its own.
  w->mnuViewExecution_Click();
  w->txtMacro->clear();
  w->lstMacroCommands->itemClicked(w->lstMacroCommands->item(0));
  EXPECT_EQ(w->txtMacro->toPlainText(), QStringLiteral("\n{Find}"));
  w->close();
  QApplication::processEvents();
}

TEST_F(MacroWindowTest, MissingCommandListAndConfirmedStart) {
  start();
  openEach({writeFile("texts/c.txt", "abc")});
  prompts().clear();
  frame->GLOBAL.settings.set(line::ConfirmMacroStart, 1);
  frmMacroFunction *w = openMacroWindow();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("VH_Workbench_MacroCommands.lst")));
  w->txtMacro->setPlainText(QStringLiteral("{Type}\nX\n"));
  prompts().queueAnswer(mb::No);
  w->cmdStartMacro->click();
  EXPECT_TRUE(active()->rtfRichTextBox1->text().startsWith(QStringLiteral("abc")));
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("Execute this macro now?")));
  prompts().queueAnswer(mb::Yes);
  w->cmdStartMacro->click();
  EXPECT_TRUE(active()->rtfRichTextBox1->text().contains(QLatin1Char('X')));
  w->close();
  QApplication::processEvents();
}

}  // namespace
}  // namespace vh::workbench::test
