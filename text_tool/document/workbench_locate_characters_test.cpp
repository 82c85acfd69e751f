// Ctrl+L's locate window over a text holding characters outside the Basic
// Multilingual Plane: each is one position of the text control.

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "common/platform/widgets/text_control.h"
#include "text_tool/document/locate_window.h"
#include "text_tool/document/test_workbench.h"
#include "text_tool/frame/workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchLocateCharactersTest : public WorkbenchTest {
 protected:
  frmLocate *window() const { return frame->findChild<frmLocate *>(); }
  TextControl *box() const { return active()->rtfRichTextBox1; }
};

TEST_F(WorkbenchLocateCharactersTest, FindsAreSelectedAtTheirPositionsBehindAnEmoji) {
  start();
  openEach({writeFile("a.txt", "😀 cat 😎😀 cat")});
  box()->setSelStart(0);
  ASSERT_TRUE(trigger("MenuEdit_Locate"));
  frmLocate *w = window();
  ASSERT_TRUE(w);
  w->LocString->setText(QStringLiteral("cat"));
  QTest::keyClick(w->LocString, Qt::Key_Return);
  EXPECT_EQ(box()->selStart(), 2);
  EXPECT_EQ(box()->selText(), QStringLiteral("cat"));
  QTest::keyClick(w->LocString, Qt::Key_Return);
  EXPECT_EQ(box()->selStart(), 9);
  EXPECT_EQ(box()->selText(), QStringLiteral("cat"));
  // Collected: the rows name the positions, and each goes to its find.
  w->Check3->setChecked(true);
  box()->setSelStart(0);
  QTest::keyClick(w->LocString, Qt::Key_Return);
  ASSERT_EQ(frame->GLOBAL.LocateFinds.size(), 2);
  EXPECT_EQ(frame->GLOBAL.LocateFinds[0].offset, 2);
  EXPECT_EQ(frame->GLOBAL.LocateFinds[1].offset, 9);
  EXPECT_TRUE(w->lstFinds->rowText(1).endsWith(QStringLiteral(" : 9)"))) << w->lstFinds->rowText(1).toStdString();
  w->lstFinds->setCurrentRow(1);
  w->GotoText();
  EXPECT_EQ(box()->selStart(), 9);
  EXPECT_EQ(box()->selText(), QStringLiteral("cat"));
}

TEST_F(WorkbenchLocateCharactersTest, AltNAndAltShiftNSelectTheFindBehindAnEmoji) {
  frame->GLOBAL.settings.set(line::LocateString, QStringLiteral("ab"));
  start();
  openEach({writeFile("a.txt", "😀ab 😎😀 ab")});
  ASSERT_NE(active(), nullptr);
  box()->setSelStart(0);
  QTest::keyClick(box()->editor(), Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(box()->selStart(), 1);
  EXPECT_EQ(box()->selText(), QStringLiteral("ab"));
  QTest::keyClick(box()->editor(), Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(box()->selStart(), 7);
  EXPECT_EQ(box()->selText(), QStringLiteral("ab"));
  QTest::keyClick(box()->editor(), Qt::Key_N, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(box()->selStart(), 1);
  EXPECT_EQ(box()->selText(), QStringLiteral("ab"));
}

}  // namespace
}  // namespace vh::workbench::test
