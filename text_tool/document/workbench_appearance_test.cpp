// VH_Workbench's appearance window from its View menu and from Shift+Alt+A
// in a text: the bars follow an accepted window, a scheme is saved into
// the program's folder, and "Just e&xit" leaves the bars alone.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/text_windows/appearance_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

using WorkbenchAppearanceTest = WorkbenchTest;

TEST_F(WorkbenchAppearanceTest, TheMenuAndShiftAltAOpenTheWindowAndAnAcceptedOneSetsTheBars) {
  frame->GLOBAL.settings.set(line::ToolbarShown, 1);
  frame->GLOBAL.settings.set(line::SideBarShown, 1);
  start();
  ASSERT_TRUE(frame->picToolbar->isVisible());

  // From the menu: the tool bar off, scheme 1 saved, then "Just e&xit".
  int windows = 0;
  frmAppearance::setRunner([&windows](frmAppearance &w) {
    ++windows;
    EXPECT_TRUE(w.chkToolBar->isChecked());
    EXPECT_EQ(w.fraSchemeOne->title(), QStringLiteral(" ]  (no file for scheme)  [ "));
    w.chkToolBar->setChecked(false);
    w.cmdSaveToOne->click();
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuAppearance")));
  EXPECT_EQ(windows, 1);
  EXPECT_TRUE(frame->picToolbar->isVisible()) << "a window left by Just exit changes no bar";
  QFile scheme(QDir(folder()).filePath(QStringLiteral("VH_Workbench_Scheme-1.txt")));
  ASSERT_TRUE(scheme.open(QIODevice::ReadOnly));
  EXPECT_TRUE(scheme.readAll().startsWith("Show Toolbar:\tNo\r\nShow Dockstrip:\tYes\r\n"));
  scheme.close();

  // Shift+Alt+A in a text: the scheme used and accepted hides the tool bar.
  openEach({writeFile("a.txt", "some text")});
  ASSERT_NE(active(), nullptr);
  frmAppearance::setRunner([&windows](frmAppearance &w) {
    ++windows;
    EXPECT_TRUE(w.chkToolBar->isChecked());
    w.cmdSchemeOne->click();
    EXPECT_FALSE(w.chkToolBar->isChecked());
    w.cmdAccept->click();
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_A, Qt::ShiftModifier | Qt::AltModifier);
  QApplication::processEvents();
  frmAppearance::setRunner({});
  EXPECT_EQ(windows, 2);
  EXPECT_FALSE(frame->picToolbar->isVisible());
  EXPECT_EQ(frame->GLOBAL.settings.number(line::ToolbarShown), 0);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

}  // namespace
}  // namespace vh::workbench::test
