// VH_Workbench's "Program window si&ze" and the two keys of the text that
// maximise the window or put it back where the settings had it.

#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

#include "common/format_dialogs/window_size_dialog.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

TEST_F(WorkbenchTest, EachMenuOfTheMenuBarStandsOnceAndTheWindowMenuHoldsTheWindowSize) {
  QStringList titles;
  QMenu *window = nullptr;
  for (QAction *a : frame->menuBar()->actions()) {
    titles << a->text();
    if (a->text() == QStringLiteral("&Window")) window = a->menu();
  }
  QStringList once = titles;
  once.removeDuplicates();
  EXPECT_EQ(titles, once);
  ASSERT_NE(window, nullptr);
  QStringList items;
  for (QAction *a : window->actions()) items << a->objectName();
  EXPECT_TRUE(items.contains(QStringLiteral("mnuWindow_ShowLoadedFiles")));
  EXPECT_TRUE(items.contains(QStringLiteral("mnuWindow_ScreenSize")));
}

TEST_F(WorkbenchTest, ProgramWindowSizePlacesTheFrameAndItsKeysToggleAndRestore) {
  start();
  openEach({writeFile("a.txt", "alpha")});
  ASSERT_NE(active(), nullptr);
  QStringList percents;
  frmWindowSize::setRunner([&](frmWindowSize &d) {
    for (int i = 0; i < d.lstSize->count(); ++i) percents << d.lstSize->item(i)->text();
    d.lstSize->setCurrentRow(7);
    d.cmdSize->click();
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
  frmWindowSize::setRunner({});
  EXPECT_EQ(percents, (QStringList{"  30%", "  40%", "  50%", "  60%", "  70%", "  80%", "  90%", "  95%"}));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::WindowSizeChoice), 7);
  const QRect area = frame->screen()->availableGeometry();
  // The sizes are those of the frame, title bar included.
  EXPECT_NEAR(frame->frameGeometry().width(), area.width() * 0.95, 3);
  // Ctrl+Alt+F12 maximises, and again makes it normal.
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F12, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(frame->isMaximized());
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F12, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_FALSE(frame->isMaximized());
  // Shift+Alt+G: the place the settings hold.
  frame->GLOBAL.settings.set(line::MainLeft, 300);
  frame->GLOBAL.settings.set(line::MainTop, 300);
  frame->GLOBAL.settings.set(line::MainWidth, 6000);
  frame->GLOBAL.settings.set(line::MainHeight, 4500);
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_G, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(frame->frameGeometry().width(), 400);
  EXPECT_EQ(frame->frameGeometry().height(), 300);
}

// A first start has no place in the settings yet: Shift+Alt+G still brings
// the frame back to the place it took at start.
TEST_F(WorkbenchTest, ShiftAltGReturnsAFrameWithoutAStoredPlaceToItsPlaceAtStart) {
  for (const int l : {line::MainLeft, line::MainTop, line::MainWidth, line::MainHeight}) frame->GLOBAL.settings.set(l, 0);
  start();
  openEach({writeFile("a.txt", "alpha")});
  ASSERT_NE(active(), nullptr);
  const QRect atStart = frame->geometry();
  frame->setGeometry(atStart.adjusted(20, 10, -100, -80));
  ASSERT_NE(frame->geometry(), atStart);
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_G, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(frame->geometry(), atStart);
}

}  // namespace
}  // namespace vh::workbench::test
