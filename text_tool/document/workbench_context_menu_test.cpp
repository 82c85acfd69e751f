// The context menu of a text ("File"): the right mouse button opens it,
// each item runs the frame's command of the same action.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/brief_help.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "text_tool/document/parameters_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

QAction *item(QMenu *menu, const QString &caption) {
  for (QAction *a : menu->actions())
    if (a->text() == caption) return a;
  return nullptr;
}

TEST_F(WorkbenchTest, TheRightButtonOpensTheContextMenuWithItsItemsInOrder) {
  start();
  openEach({writeFile("a.txt", "alpha beta gamma")});
  ASSERT_NE(active(), nullptr);
  QWidget *viewport = active()->rtfRichTextBox1->editor()->viewport();
  QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(10, 10));
  QMenu *menu = active()->popupMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->title(), QStringLiteral("File"));
  QStringList captions;
  for (QAction *a : menu->actions()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(captions,
            (QStringList{"Start &new file", "&Open a text file", "&Save file to disk", "Sa&ve file as ...",
                         "&List of loaded files", "Show &recent files", "-", "&Copy selected text",
                         "C&ut selected text", "&Paste selected text", "Select &entire text",
                         "&Delete selected text", "-", "&Font name and size", "Edit set of m&acros",
                         "List of small strin&gs", "Arra&y of text lines", "Loca&te string in text",
                         "Ma&ke table of contents", "S&how list of templates", "-", "Load your progra&mme",
                         "Load internal bro&wser", "Send an ema&il", "Directory &lister"}));
  menu->hide();
}

TEST_F(WorkbenchTest, ContextMenuItemsActOnTheTextAsTheirMenuBarCommandsDo) {
  start();
  openEach({writeFile("a.txt", "alpha beta gamma")});
  ASSERT_NE(active(), nullptr);
  TextControl *box = active()->rtfRichTextBox1;
  QMenu *menu = active()->popupMenu();
  // Select all, then copy: the whole text on the clipboard.
  item(menu, QStringLiteral("Select &entire text"))->trigger();
  EXPECT_EQ(box->selLength(), box->textLength());
  item(menu, QStringLiteral("&Copy selected text"))->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("alpha beta gamma"));
  // Delete the selection: the text is altered.
  box->setSelStart(0);
  box->setSelLength(6);
  item(menu, QStringLiteral("&Delete selected text"))->trigger();
  EXPECT_EQ(box->text(), QStringLiteral("beta gamma"));
  EXPECT_EQ(frame->GLOBAL.AnyTextAltered(), 1);
  // Paste puts the clipboard back at the caret.
  box->setSelStart(0);
  item(menu, QStringLiteral("&Paste selected text"))->trigger();
  EXPECT_TRUE(box->text().startsWith(QStringLiteral("alpha beta gamma")));
  // A new text from the menu.
  const int before = openTexts();
  item(menu, QStringLiteral("Start &new file"))->trigger();
  QApplication::processEvents();
  EXPECT_EQ(openTexts(), before + 1);
  // An item whose window the suite does not have says so.
  prompts().clear();
  item(menu, QStringLiteral("Send an ema&il"))->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("This minor option in not available in the Varnholt suite."));
}

// "Your program": the main menu's item (F9), the context menu's "Load your
// progra&mme", the settings window's item and the brief help's button open
// the window that sets the user's own program, with no file of a list.
TEST_F(WorkbenchTest, YourProgramOpensItsWindowFromTheMenuTheContextMenuAndTheSettings) {
  start();
  openEach({writeFile("a.txt", "alpha")});
  ASSERT_NE(active(), nullptr);
  frame->GLOBAL.settings.set(line::YourProgram, QStringLiteral("/usr/bin/editor"));
  QStringList stored;
  frmSetYourProg::setRunner([&](frmSetYourProg &w) {
    stored << w.storedPath();
    w.reject();
  });
  frmParameters::setRunner([&](frmParameters &w) {
    for (QAction *menu : w.menuBar->actions())
      if (QAction *a = item(menu->menu(), QStringLiteral("&Your program"))) a->trigger();
    w.cmdClose->click();
  });
  prompts().clear();
  ASSERT_TRUE(trigger(QStringLiteral("MenuMisc_Myprog")));
  item(active()->popupMenu(), QStringLiteral("Load your progra&mme"))->trigger();
  ASSERT_TRUE(trigger(QStringLiteral("mnuMisc_UserSettings")));
  frmBriefHelp::setRunner([](frmBriefHelp &w) {
    w.cmdYourProg->click();
    w.close();
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_H, Qt::AltModifier);
  frmBriefHelp::setRunner({});
  frmSetYourProg::setRunner(nullptr);
  frmParameters::setRunner(nullptr);
  EXPECT_EQ(stored, QStringList(4, QStringLiteral("/usr/bin/editor")));
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join(QLatin1Char('|')).toStdString();
}

}  // namespace
}  // namespace vh::workbench::test
