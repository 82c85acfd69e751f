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

#include "common/platform/system/units.h"
#include "common/text_windows/appearance_window.h"
#include <QDockWidget>
#include <QListWidget>
#include <QToolBar>
#include <QToolButton>
#include "text_tool/document/parameters_window.h"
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


TEST_F(WorkbenchAppearanceTest, TheSettingsWindowsAppearanceOpensTheWindowAndAnAcceptedOneSetsTheBars) {
  frame->GLOBAL.settings.set(line::ToolbarShown, 1);
  start();
  ASSERT_TRUE(frame->picToolbar->isVisible());
  int windows = 0;
  frmAppearance::setRunner([&windows](frmAppearance &w) {
    ++windows;
    w.chkToolBar->setChecked(false);
    w.cmdAccept->click();
  });
  frmParameters::setRunner([](frmParameters &w) {
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == QStringLiteral("&Appearance")) {
        EXPECT_EQ(a->shortcut(), QKeySequence(QStringLiteral("Ctrl+F7")));
        a->trigger();
      }
    w.close();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuMisc_UserSettings")));
  frmParameters::setRunner(nullptr);
  frmAppearance::setRunner({});
  EXPECT_EQ(windows, 1);
  EXPECT_FALSE(frame->picToolbar->isVisible());
  EXPECT_EQ(frame->GLOBAL.settings.number(line::ToolbarShown), 0);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(WorkbenchAppearanceTest, ShiftAltF7StepsTheSideBarWidthAndSaysTheStandardWidthOnceAtTheReturn) {
  frame->GLOBAL.settings.set(line::SideBarShown, 1);
  frame->GLOBAL.settings.set(line::DockstripWidthState, 9);  // out of range: counts 0
  start();
  EXPECT_EQ(frame->GLOBAL.settings.number(line::DockstripWidthState), 0);
  openEach({writeFile("a.txt", "text")});
  ASSERT_NE(active(), nullptr);
  QList<int> widths;
  for (int i = 0; i < 8; ++i) {
    QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F7, Qt::ShiftModifier | Qt::AltModifier);
    widths << frame->iGrid1->width();
  }
  EXPECT_EQ(frame->GLOBAL.settings.number(line::DockstripWidthState), 0);
  EXPECT_EQ(widths[0], twipsToPixels(2000));
  EXPECT_EQ(widths[6], twipsToPixels(2900));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.endsWith(
      QStringLiteral(" is the standard width of the Dockstrip.\r\n\r\nHowever, you may need to widen it if a vertical scroll bar is visible.")));
  EXPECT_EQ(frame->picDockstrip->width(), twipsToPixels(pixelsToTwips(widths[7]) + 120));
}

TEST_F(WorkbenchAppearanceTest, CtrlShiftYStepsTheButtonSizeAndAnOutOfRangeStateCountsZero) {
  frame->GLOBAL.settings.set(line::ToolbarShown, 1);
  frame->GLOBAL.settings.set(line::ToolbarButtonSize, -3);
  start();
  EXPECT_EQ(frame->GLOBAL.settings.number(line::ToolbarButtonSize), 0);
  openEach({writeFile("a.txt", "text")});
  for (int i = 0; i < 4; ++i)
    QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::ToolbarButtonSize), 4);
  QWidget *first = frame->picToolbar->findChild<QToolButton *>(QStringLiteral("cmdExit"));
  ASSERT_NE(first, nullptr);
  // The step's size, or the caption's where that needs more.
  EXPECT_EQ(first->minimumWidth(), std::max(twipsToPixels(660), first->sizeHint().width()));
  EXPECT_EQ(first->minimumHeight(), std::max(twipsToPixels(500), first->sizeHint().height()));
  QWidget *cut = frame->picToolbar->findChild<QToolButton *>(QStringLiteral("cmdCut"));
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->minimumWidth(), twipsToPixels(660));
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::ToolbarButtonSize), 0);
}

TEST_F(WorkbenchAppearanceTest, TheButtonColourPaintsThePanesAndTheExitButtonItsOwn) {
  frame->GLOBAL.settings.set(line::ButtonColour, qint64(colourValue(200, 100, 50)));
  frame->GLOBAL.settings.set(line::DockstripButtonColour, 0);
  start();
  EXPECT_EQ(frame->picToolbar->palette().color(QPalette::Window), QColor(200, 100, 50));
  QWidget *exit = frame->picToolbar->findChild<QToolButton *>(QStringLiteral("cmdExit"));
  EXPECT_EQ(exit->palette().color(QPalette::Button), QColor(255, 255, 247));
  EXPECT_EQ(frame->iGrid1->palette().color(QPalette::Base), QColor(147, 148, 157));
}

TEST_F(WorkbenchAppearanceTest, WithoutAButtonColourNothingIsRepainted) {
  frame->GLOBAL.settings.set(line::ButtonColour, -1);
  const QColor before = frame->iGrid1->palette().color(QPalette::Base);
  start();
  EXPECT_EQ(frame->iGrid1->palette().color(QPalette::Base), before);
}

}  // namespace
}  // namespace vh::workbench::test
