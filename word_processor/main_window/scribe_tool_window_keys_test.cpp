// The keys of the section manager's side text box and of the words-per-
// section window, pressed with the main window and a text behind them: the
// main window's menu keys hold for the whole program, so a key these
// windows name must reach them and run nothing of the main window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include "common/file_dialogs/file_dialog.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/main_window/toc_chooser.h"
#include "word_processor/structure/find_in_tree_window.h"
#include "word_processor/structure/section_manager_window.h"
#include "word_processor/structure/sections_words_window.h"
#include "word_processor/structure/table_of_contents_window.h"

namespace vh::scribe {
namespace {

const QString kMarker = QStringLiteral("\u00A7");

class ScribeToolWindowKeysTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    if (frmReorderSections *w = frmReorderSections::instance()) {
      w->TextBox->setText(QString());
      delete w;
    }
    delete frmSectionsWords::instance();
    delete frmTableOfContents::current();
    frmToC_Word::setRunner({});
    TabsDialog::setRunner({});
    frmMyGetFile::setRunner({});
    ScribeTest::TearDown();
  }
  TextControl *text() const { return active()->TXTextControl1; }
  void startWithHeadings() {
    start(writeFile(QStringLiteral("a.txt"), "x"));
    G().settings.set(line::TocMarker, kMarker);
    text()->setText(kMarker + "1 One\r\nfirst body\r\n" + kMarker + "2 Sub\r\nsub body\r\n" + kMarker + "1 Two\r\nsecond body");
    main->show();
    main->activateWindow();
    QApplication::processEvents();
    // Whatever the main window's own menu commands run, by name.
    for (QAction *a : main->findChildren<QAction *>())
      QObject::connect(a, &QAction::triggered, a, [this, a] { ranInMain << a->objectName() + QLatin1Char(' ') + a->text(); });
  }
  vh::test::PromptRecorder &prompts() { return vh::test::PromptRecorder::current(); }
  QStringList ranInMain;
};

TEST_F(ScribeToolWindowKeysTest, TheSideTextBoxKeysReachTheBoxAndNotTheMainWindow) {
  startWithHeadings();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_ReorderSections")));
  frmReorderSections *w = frmReorderSections::instance();
  ASSERT_TRUE(w);
  ranInMain.clear();
  // F9 in the grid shows the box.
  QTest::keyClick(w->iGrid1->view(), Qt::Key_F9);
  ASSERT_TRUE(w->textBoxShown());
  EXPECT_EQ(ranInMain, QStringList());
  QWidget *box = w->TextBox->editor();
  w->TextBox->setText(QStringLiteral("boxed words"));
  w->TextBox->setSelStart(5);
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_EQ(w->TextBox->text(), QStringLiteral("boxed\t words"));
  const bool shown = w->TextBox->controlChars();
  QTest::keyClick(box, Qt::Key_F3, Qt::ControlModifier);
  EXPECT_NE(w->TextBox->controlChars(), shown);
  QTest::keyClick(box, Qt::Key_F3, Qt::AltModifier);
  EXPECT_EQ(w->TextBox->viewMode(), TextControl::PageView);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(w->TextBox->selLength(), w->TextBox->textLength());
  int asked = 0;
  frmMyGetFile::setRunner([&](frmMyGetFile &) {
    ++asked;
    Host::current().DialogResult = 0;
  });
  QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_F12, Qt::ControlModifier);
  EXPECT_EQ(asked, 2);
  // The control's own dialogs, each on the box.
  QStringList dialogs;
  FindReplaceDialog::setRunner([&](FindReplaceDialog &d) {
    dialogs << QStringLiteral("find");
    d.reject();
  });
  FontDialog::setRunner([&](FontDialog &d) {
    dialogs << QStringLiteral("font");
    d.reject();
  });
  ParagraphDialog::setRunner([&](ParagraphDialog &d) {
    dialogs << QStringLiteral("paragraph");
    d.reject();
  });
  PageSetupDialog::setRunner([&](PageSetupDialog &d) {
    dialogs << QStringLiteral("page");
    d.reject();
  });
  BulletsNumberingDialog::setRunner([&](BulletsNumberingDialog &d) {
    dialogs << QStringLiteral("bullets");
    d.reject();
  });
  QTest::keyClick(box, Qt::Key_F, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_R, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_1, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_4, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_7, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_F5, Qt::ControlModifier);
  FindReplaceDialog::setRunner({});
  FontDialog::setRunner({});
  ParagraphDialog::setRunner({});
  PageSetupDialog::setRunner({});
  BulletsNumberingDialog::setRunner({});
  EXPECT_EQ(dialogs, (QStringList{"find", "find", "font", "paragraph", "page", "bullets"}));
  // Ctrl+Alt+V: the clipboard viewer, pasting into the box.
  const int viewers = clipboardViewerShown;
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(clipboardViewerShown, viewers + 1);
  EXPECT_EQ(Host::current().value(QStringLiteral("CallerCode")).toInt(), 0);
  // Ctrl+8 outside a table says so.
  prompts().clear();
  QTest::keyClick(box, Qt::Key_8, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Cursor not within a table or more than one cell is selected."));
  EXPECT_EQ(ranInMain, QStringList());
  // Back to the grid: F5 and F8 there fill the box again.
  w->cmdHideTextBox->click();
  ASSERT_FALSE(w->textBoxShown());
  w->iGrid1->setFocus();
  QTest::keyClick(w->iGrid1->view(), Qt::Key_F5);
  EXPECT_TRUE(w->textBoxShown());
  EXPECT_TRUE(w->TextBox->text().contains(QStringLiteral("first body")));
  w->cmdHideTextBox->click();
  prompts().clear();
  QTest::keyClick(w->iGrid1->view(), Qt::Key_F8);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No sections have been selected (no ticks on left)."));
  EXPECT_EQ(ranInMain, QStringList());
}

TEST_F(ScribeToolWindowKeysTest, TheSectionPaneKeepsItsTextKeysBeforeTheWindowsMenuKeys) {
  startWithHeadings();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_ReorderSections")));
  frmReorderSections *w = frmReorderSections::instance();
  ASSERT_TRUE(w);
  ranInMain.clear();
  // F4 in the grid opens the section pane.
  QTest::keyClick(w->iGrid1->view(), Qt::Key_F4);
  ASSERT_FALSE(w->tmpTextControl->isHidden());
  // Ctrl+A in the pane selects its text; the menu's "Select &all rows"
  // (Ctrl+A) stays for the grid.
  QWidget *pane = w->tmpTextControl->editor();
  pane->setFocus();
  QTest::keyClick(pane, Qt::Key_A, Qt::ControlModifier);
  EXPECT_GT(w->tmpTextControl->selLength(), 0);
  EXPECT_EQ(w->tmpTextControl->selLength(), w->tmpTextControl->textLength());
  for (int row = 1; row <= w->iGrid1->RowCount(); ++row) EXPECT_EQ(w->iGrid1->CellCheckState(row, 1), 0) << row;
  w->iGrid1->setFocus();
  QTest::keyClick(w->iGrid1->view(), Qt::Key_A, Qt::ControlModifier);
  for (int row = 1; row <= w->iGrid1->RowCount(); ++row) EXPECT_EQ(w->iGrid1->CellCheckState(row, 1), 1) << row;
  EXPECT_EQ(ranInMain, QStringList());
}

TEST_F(ScribeToolWindowKeysTest, TheWordsPerSectionKeysReachTheGridAndNotTheMainWindow) {
  startWithHeadings();
  QTest::keyClick(text()->editor(), Qt::Key_F8, Qt::ShiftModifier);
  QApplication::processEvents();
  ASSERT_EQ(ranInMain.size(), 1);
  EXPECT_EQ(ranInMain[0], QStringLiteral("mnuStr_SectionsWords Word &count for sections"));
  frmSectionsWords *w = frmSectionsWords::instance();
  ASSERT_TRUE(w);
  w->activateWindow();
  QApplication::processEvents();
  ranInMain.clear();
  QTreeWidget *g = w->ListView1;
  g->setFocus();
  g->setCurrentItem(g->topLevelItem(1));
  QTest::keyClick(g, Qt::Key_Return);
  EXPECT_TRUE(text()->selText().startsWith(QStringLiteral("2 Sub")));
  // Ctrl+F searches the section names in the find window of the tree.
  int finds = 0;
  frmFindTextInTree::setRunner([&](frmFindTextInTree &f) {
    ++finds;
    f.close();
  });
  QTest::keyClick(g, Qt::Key_F, Qt::ControlModifier);
  frmFindTextInTree::setRunner({});
  EXPECT_EQ(finds, 1);
  // The docking keys move this window to a side of the main one, or say
  // that the screen has no room there.
  const QPoint away(333, 222);
  w->move(away);
  prompts().clear();
  QTest::keyClick(g, Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(w->pos() != away || prompts().messages.size() == 1);
  w->move(away);
  prompts().clear();
  QTest::keyClick(g, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(w->pos() != away || prompts().messages.size() == 1);
  for (const QKeyCombination key : {Qt::CTRL | Qt::Key_R, Qt::CTRL | Qt::ALT | Qt::Key_L, Qt::CTRL | Qt::SHIFT | Qt::Key_L,
                                    Qt::CTRL | Qt::SHIFT | Qt::Key_R, Qt::CTRL | Qt::SHIFT | Qt::Key_F2})
    QTest::keyClick(g, key.key(), key.keyboardModifiers());
  EXPECT_EQ(ranInMain, QStringList());
  // The window's menu keys are its own, the buttons beside have none.
  QTest::keyClick(g, Qt::Key_X, Qt::AltModifier);
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frmSectionsWords::instance(), nullptr);
}

TEST_F(ScribeToolWindowKeysTest, TheTableOfContentsKeysRunTheWindowsCommandsAndNotTheMainWindows) {
  startWithHeadings();
  text()->setSelStart(0);
  // Alt+Shift+F12, the program's own kind of table.
  frmToC_Word::setRunner([](frmToC_Word &c) { c.cmdScribeToC->click(); });
  QTest::keyClick(text()->editor(), Qt::Key_F12, Qt::AltModifier | Qt::ShiftModifier);
  frmTableOfContents *w = frmTableOfContents::current();
  ASSERT_TRUE(w);
  w->activateWindow();
  QApplication::processEvents();
  TextControl &pane = *w->TXTextControl1;
  QWidget *editor = pane.editor();
  ranInMain.clear();
  // F5 ("&Make table now"); the main window's F5 is its recent files.
  QTest::keyClick(editor, Qt::Key_F5);
  ASSERT_EQ(w->EntryText.size(), 3);
  EXPECT_EQ(ranInMain, QStringList());
  // F12 ("&Goto") on the row of the second heading.
  pane.setSelStart(int(pane.text().indexOf(QStringLiteral("Sub"))));
  QTest::keyClick(editor, Qt::Key_F12);
  EXPECT_EQ(text()->selStart(), w->EntryPos[1].toInt());
  EXPECT_EQ(ranInMain, QStringList());
  // Ctrl+F5 ("&Alter increment in column 2").
  prompts().clear();
  prompts().queueInput(QStringLiteral("10"));
  QTest::keyClick(editor, Qt::Key_F5, Qt::ControlModifier);
  ASSERT_EQ(prompts().inputs.size(), 1);
  EXPECT_EQ(prompts().inputs[0].prompt, QStringLiteral("Alter numbers in right column by this value:"));
  EXPECT_EQ(pane.tableCellText(pane.tableAtInputPos(), 4, 2), QStringLiteral("11"));
  // Ctrl+T is the pane's tab dialog, not the main window's tabs of the text.
  int tabs = 0;
  TabsDialog::setRunner([&](TabsDialog &d) {
    ++tabs;
    d.reject();
  });
  QTest::keyClick(editor, Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(tabs, 1);
  EXPECT_EQ(ranInMain, QStringList());
}

}  // namespace
}  // namespace vh::scribe
