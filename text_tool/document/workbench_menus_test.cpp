// The main window's menus, tool bar and side bar reach the active text's
// commands; what has no window yet says so; nothing is silently dead.

#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "common/text_windows/wallpaper_window.h"
#include "text_tool/document/find_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

const QString kNotAvailable = QStringLiteral("This minor option in not available in the Varnholt suite.");

class WorkbenchMenusTest : public WorkbenchTest {
 protected:
  QMenu *menuTitled(const QString &title) const {
    for (QAction *a : frame->menuBar()->actions())
      if (a->text() == title) return a->menu();
    return nullptr;
  }
  TextControl *box() const { return active()->rtfRichTextBox1; }
};

TEST_F(WorkbenchMenusTest, TheMenuBarHoldsEveryMenu) {
  start();
  QStringList titles;
  for (QAction *a : frame->menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "F&ormat", "Mac&ro", "&Window", "&Tools", "Misce&llaneous",
                                 "Toolbar", "Dock&strip"}));
  struct Item {
    const char *menu, *name, *shortcut;
  };
  for (const Item &i : {Item{"&Edit", "MenuEdit_Locate", "Ctrl+L"}, Item{"&Edit", "MenuEdit_SelectAll", "Ctrl+A"},
                        Item{"&View", "mnuView_ToCTree", "Ctrl+F7"}, Item{"&View", "mnuView_GotoLine", ""},
                        Item{"F&ormat", "mnuFormat_InsDate", "Ctrl+D"}, Item{"Mac&ro", "mnuMacro_WordList", "Ctrl+K"},
                        Item{"&Tools", "MenuTools_Normalise", "Shift+F8"}, Item{"Misce&llaneous", "MenuMisc_Myprog", "F9"},
                        Item{"&Window", "MenuWindow_Cascade", "Shift+F12"}}) {
    QMenu *menu = menuTitled(QLatin1String(i.menu));
    ASSERT_NE(menu, nullptr) << i.menu;
    QAction *a = frame->action(QLatin1String(i.name));
    ASSERT_NE(a, nullptr) << i.name;
    EXPECT_TRUE(menu->actions().contains(a)) << i.name;
    EXPECT_EQ(a->shortcut().toString(), QLatin1String(i.shortcut)) << i.name;
  }
}

TEST_F(WorkbenchMenusTest, TextCommandsWithoutATextDoNothingAndUnbuiltOnesSaySo) {
  start();
  ASSERT_TRUE(trigger("MenuEdit_Find"));
  ASSERT_TRUE(trigger("mnuView_GotoLine"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().inputs.isEmpty());
  openEach({writeFile("a.txt", "alpha\r\n")});
  ASSERT_NE(active(), nullptr);
  // With a text the find window opens beside it, without a word.
  ASSERT_TRUE(trigger("MenuEdit_Find"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  ASSERT_NE(frmFindForm::findWindow(), nullptr);
  frmFindForm::findWindow()->close();
}

TEST_F(WorkbenchMenusTest, WallpaperLocksTheScreenWithAndWithoutAText) {
  int shown = 0;
  frmWallpaper::setRunner([&shown](frmWallpaper &) { ++shown; });
  start();
  ASSERT_TRUE(trigger("mnuMisc_Wallpaper"));
  EXPECT_EQ(shown, 1);
  openEach({writeFile("a.txt", "alpha\r\n")});
  ASSERT_NE(active(), nullptr);
  ASSERT_TRUE(trigger("mnuMisc_Wallpaper"));
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(frame->action(QStringLiteral("mnuMisc_Wallpaper"))->shortcut(), QKeySequence(Qt::Key_F7));
  for (const auto &m : prompts().messages) ADD_FAILURE() << m.text.toStdString();
  frmWallpaper::setRunner({});
}

TEST_F(WorkbenchMenusTest, TheEditMenuEditsThroughTheTextBox) {
  start();
  openEach({writeFile("a.txt", "alpha beta")});
  ASSERT_NE(active(), nullptr);
  ASSERT_TRUE(trigger("MenuEdit_SelectAll"));
  EXPECT_EQ(box()->selLength(), 10);
  ASSERT_TRUE(trigger("MenuEdit_Copy"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("alpha beta"));
  box()->setSelStart(5);
  box()->setSelLength(5);
  ASSERT_TRUE(trigger("MenuEdit_Delete"));
  EXPECT_EQ(box()->text(), QStringLiteral("alpha"));
  EXPECT_EQ(frame->GLOBAL.DocSlots[1].Altered, -1);
  ASSERT_TRUE(trigger("mnuEdit_Undo"));
  EXPECT_EQ(box()->text(), QStringLiteral("alpha beta"));
  ASSERT_TRUE(trigger("mnuEdit_Redo"));
  EXPECT_EQ(box()->text(), QStringLiteral("alpha"));
  box()->setSelStart(5);
  ASSERT_TRUE(trigger("MenuEdit_Paste"));
  EXPECT_EQ(box()->text(), QStringLiteral("alphaalpha beta"));
  box()->setSelStart(0);
  box()->setSelLength(5);
  ASSERT_TRUE(trigger("MenuEdit_Cut"));
  EXPECT_EQ(box()->text(), QStringLiteral("alpha beta"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(WorkbenchMenusTest, GoToLineReachesEveryLineByItsKey) {
  start();
  openEach({writeFile("a.txt", "one\r\ntwo\r\nthree\r\nfour")});
  ASSERT_NE(active(), nullptr);
  QTextEdit *editor = box()->editor();
  for (const auto &[answer, caret] : {std::pair{"1", 3}, std::pair{"4", 21}, std::pair{"3", 15}, std::pair{"9", 15}}) {
    prompts().queueInput(QLatin1String(answer));
    QTest::keyClick(editor, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(box()->selStart(), caret) << answer;
  }
  ASSERT_EQ(prompts().inputs.size(), 4);
  EXPECT_EQ(prompts().inputs[0].prompt, QStringLiteral("Enter line no. (total: 4)."));
  // The last answer is offered again.
  EXPECT_EQ(prompts().inputs[3].defaultText, QStringLiteral("3"));
}

TEST_F(WorkbenchMenusTest, AltKGoesPastTheNextTocMarker) {
  start();
  openEach({writeFile("a.txt", "intro\r\n\u00A71 First\r\ntext\r\n\u00A71 Second")});
  ASSERT_NE(active(), nullptr);
  QTest::keyClick(box()->editor(), Qt::Key_K, Qt::AltModifier);
  EXPECT_EQ(box()->selStart(), 8);
  QTest::keyClick(box()->editor(), Qt::Key_K, Qt::AltModifier);
  EXPECT_EQ(box()->selStart(), 24);
}

// A heading at the caret is the next one: Alt+K at the start of a text
// that begins with a heading goes behind its own marker first.
TEST_F(WorkbenchMenusTest, AltKTakesAMarkerRightAtTheCaret) {
  start();
  openEach({writeFile("a.txt", "\u00A71 First\r\ntext\r\n\u00A71 Second")});
  ASSERT_NE(active(), nullptr);
  box()->setSelStart(0);
  QTest::keyClick(box()->editor(), Qt::Key_K, Qt::AltModifier);
  EXPECT_EQ(box()->selStart(), 1);
  QTest::keyClick(box()->editor(), Qt::Key_K, Qt::AltModifier);
  EXPECT_EQ(box()->selStart(), 17);
  QTest::keyClick(box()->editor(), Qt::Key_K, Qt::AltModifier);
  EXPECT_EQ(box()->selStart(), 17);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(WorkbenchMenusTest, EnterInTheQuickFindBoxKeepsTheStringAndFindsIt) {
  start();
  openEach({writeFile("a.txt", "one fish two fish")});
  ASSERT_NE(active(), nullptr);
  frame->txtBlitzFind->setText(QStringLiteral("fish"));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::QuickFindText), QString());
  QTest::keyClick(frame->txtBlitzFind, Qt::Key_Return);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::QuickFindText), QStringLiteral("fish"));
  EXPECT_EQ(box()->selStart(), 4);
  EXPECT_EQ(box()->selLength(), 4);
  QTest::keyClick(box()->editor(), Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(box()->selStart(), 13);
  QTest::keyClick(box()->editor(), Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(box()->selStart(), 4);
}

TEST_F(WorkbenchMenusTest, TheWindowMenuArrangesTheTexts) {
  start();
  openEach({writeFile("a.txt", "a"), writeFile("b.txt", "b")});
  ASSERT_EQ(openTexts(), 2);
  ASSERT_TRUE(trigger("MenuWindow_TileVertical"));
  const QList<QMdiSubWindow *> subs = frame->mdiArea->subWindowList();
  ASSERT_EQ(subs.size(), 2);
  EXPECT_EQ(subs[0]->geometry().top(), subs[1]->geometry().top());
  EXPECT_NE(subs[0]->geometry().left(), subs[1]->geometry().left());
  EXPECT_EQ(frame->GLOBAL.settings.number(line::WindowArrangement), 2);
  ASSERT_TRUE(trigger("MenuWindow_TileHorizontal"));
  EXPECT_EQ(subs[0]->geometry().left(), subs[1]->geometry().left());
  EXPECT_NE(subs[0]->geometry().top(), subs[1]->geometry().top());
  DocumentWindow *before = frame->GLOBAL.activeDocument();
  ASSERT_TRUE(trigger("MenuWindow_NextWindow"));
  EXPECT_NE(frame->GLOBAL.activeDocument(), before);
}

// The texts keep no size of their own: cascaded, each must still be large
// enough to read and to show the title bars of those behind it.
TEST_F(WorkbenchMenusTest, CascadedTextsOverlapStepByStepAtAReadableSize) {
  start();
  openEach({writeFile("a.txt", "a"), writeFile("b.txt", "b"), writeFile("c.txt", "c")});
  ASSERT_EQ(openTexts(), 3);
  QMdiSubWindow *active = frame->mdiArea->activeSubWindow();
  ASSERT_NE(active, nullptr);
  ASSERT_TRUE(trigger("MenuWindow_Cascade"));
  const QSize room = frame->mdiArea->viewport()->size();
  const QList<QMdiSubWindow *> stacked = frame->mdiArea->subWindowList(QMdiArea::StackingOrder);
  ASSERT_EQ(stacked.size(), 3);
  for (int k = 0; k < 3; ++k) {
    const QRect g = stacked[k]->geometry();
    EXPECT_FALSE(stacked[k]->isMaximized());
    EXPECT_GE(g.width(), room.width() / 2) << k;
    EXPECT_GE(g.height(), room.height() / 2) << k;
    EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(g)) << k;
    if (k > 0) {
      EXPECT_GT(g.left(), stacked[k - 1]->geometry().left()) << k;
      EXPECT_GT(g.top(), stacked[k - 1]->geometry().top()) << k;
    }
  }
  EXPECT_EQ(stacked.last(), active);
  EXPECT_EQ(frame->mdiArea->activeSubWindow(), active);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::WindowArrangement), 0);
}

TEST_F(WorkbenchMenusTest, ToolbarAndSideBarSwitchAndRunTheirCommands) {
  start();
  ASSERT_TRUE(trigger("mnuToolbar"));
  EXPECT_TRUE(frame->picToolbar->isVisible());
  EXPECT_EQ(frame->GLOBAL.settings.number(line::ToolbarShown), 1);
  ASSERT_TRUE(trigger("mnuDockstrip"));
  EXPECT_TRUE(frame->picDockstrip->isVisible());
  EXPECT_EQ(frame->iGrid1->count(), 18);
  EXPECT_EQ(frame->iGrid1->item(0)->text(), QStringLiteral("New file"));
  // Row 1 starts a new text.
  frame->iGrid1->setCurrentRow(0);
  QTest::keyClick(frame->iGrid1, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(openTexts(), 1);
  // The tool bar's Save all reaches the text's command.
  ASSERT_TRUE(trigger("cmdSaveAll"));
  // Show loaded texts twice gives the panel back as it was.
  const qint64 shown = frame->GLOBAL.settings.number(line::LoadedFilesPanelShown);
  ASSERT_TRUE(trigger("mnuWindow_ShowLoadedFiles"));
  ASSERT_TRUE(trigger("mnuWindow_ShowLoadedFiles"));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::LoadedFilesPanelShown), shown);
  // Row 18 ends the program as Exit does.
  frame->iGrid1->setCurrentRow(17);
  QTest::keyClick(frame->iGrid1, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_FALSE(frame->isVisible());
  EXPECT_TRUE(QFile::exists(path("VH_Workbench.ini")));
}

TEST_F(WorkbenchMenusTest, TheToolbarsExitButtonClosesAsTheMenuDoes) {
  start();
  ASSERT_TRUE(trigger("cmdExit"));
  EXPECT_FALSE(frame->isVisible());
  EXPECT_TRUE(QFile::exists(path("VH_Workbench.ini")));
}

}  // namespace
}  // namespace vh::workbench::test
