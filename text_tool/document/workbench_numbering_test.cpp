// Layered numbering of the table-of-contents entries, from the key of a
// text: listed, written into the text, taken out again, gone to.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "text_tool/document/numbering_window.h"
#include "common/core/window_placement.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchNumberingTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmNumberToC::setRunner(nullptr);
    WorkbenchTest::TearDown();
  }
  TextControl *box() const { return active()->rtfRichTextBox1; }
  QStringList rows(const frmNumberToC &w) const {
    QStringList l;
    for (int i = 0; i < w.lstEntries->count(); ++i) l << w.lstEntries->item(i)->text();
    return l;
  }
};

TEST_F(WorkbenchNumberingTest, CtrlAltF7NumbersTheHeadingsAndTakesTheNumbersOutAgain) {
  const QByteArray text = "\xA7" "1Intro\r\n\xA7" "2Scope\r\ntext\r\n\xA7" "1" "2024 Budget\r\n";
  start();
  openEach({writeFile("a.txt", text)});
  ASSERT_NE(active(), nullptr);
  QStringList listed;
  frmNumberToC::setRunner([&](frmNumberToC &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Layered numbering for ToC entries (right mouse click for options)"));
    EXPECT_TRUE(w.chkNeither->isChecked());
    EXPECT_EQ(w.txtSeedValue->text(), QStringLiteral("1"));
    listed = rows(w);
    EXPECT_EQ(w.txtNoOfentries->text(), QStringLiteral("3"));
    // Redo, after the question.
    w.chkRedoNumbering->setChecked(true);
    prompts().queueAnswer(mb::Yes);
    w.cmdRefresh->click();
    // The third row goes to its marker.
    w.lstEntries->setCurrentRow(2);
    QTest::keyClick(w.lstEntries, Qt::Key_Return);
    w.cmdExit->click();
  });
  QTest::keyClick(box()->editor(), Qt::Key_F7, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(listed, (QStringList{"  1  Intro", "      1.1  Scope", "  2  2024 Budget"}));
  EXPECT_EQ(box()->text(), QString::fromLatin1("\xA7" "11  Intro\r\n\xA7" "21.1  Scope\r\ntext\r\n\xA7" "12  2024 Budget\r\n"));
  EXPECT_EQ(box()->selText(), QString::fromLatin1("\xA7" "1"));
  EXPECT_EQ(box()->selStart(), 32);
  EXPECT_EQ(frame->GLOBAL.DocSlots[1].Altered, -1);

  // Remove gives the headings back whole; No to the question changes nothing.
  frmNumberToC::setRunner([&](frmNumberToC &w) {
    w.chkRemoveNumbering->setChecked(true);
    prompts().queueAnswer(mb::No);
    w.cmdRefresh->click();
    EXPECT_EQ(box()->text(), QString::fromLatin1("\xA7" "11  Intro\r\n\xA7" "21.1  Scope\r\ntext\r\n\xA7" "12  2024 Budget\r\n"));
    prompts().queueAnswer(mb::Yes);
    w.cmdRefresh->click();
    w.cmdClip->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger("mnuMerge_Layers"));
  EXPECT_EQ(box()->text(), QString::fromLatin1(text));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("  Intro\r\n      Scope\r\n  2024 Budget\r\n"));
}

TEST_F(WorkbenchNumberingTest, TheLevelFilterAndGotoEntryFollowTheListedRows) {
  start();
  openEach({writeFile("a.txt", "\xA7" "1A\r\n\xA7" "2B\r\n\xA7" "3C\r\n\xA7" "1D\r\n")});
  ASSERT_NE(active(), nullptr);
  frmNumberToC::setRunner([&](frmNumberToC &w) {
    w.ApplyFilter(1);
    EXPECT_EQ(rows(w), (QStringList{"  1  A", "  2  D"}));
    w.lstEntries->setCurrentRow(1);
    w.GoToEntry();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger("mnuMerge_Layers"));
  EXPECT_EQ(box()->selStart(), 15);
  EXPECT_GT(frame->GLOBAL.settings.number(line::NumberingWidth), 0);
}

// The option menu of the right mouse button, even left without a choice,
// switches the mode to "Nothing": a Refresh after it lists and asks nothing.
TEST_F(WorkbenchNumberingTest, TheOptionMenuLeavesTheTextAloneAfterIt) {
  const QByteArray text = "\xA7" "1Intro\r\n\xA7" "2Scope\r\n";
  start();
  openEach({writeFile("a.txt", text)});
  ASSERT_NE(active(), nullptr);
  bool neitherAfterMenu = false;
  frmNumberToC::setRunner([&](frmNumberToC &w) {
    w.chkRedoNumbering->setChecked(true);
    QWidget *list = w.lstEntries->viewport();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), list->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w.lstEntries, &menu);
    w.mnuSelOptions->close();
    neitherAfterMenu = w.chkNeither->isChecked();
    w.cmdRefresh->click();
    w.cmdExit->click();
  });
  prompts().clear();
  QTest::keyClick(box()->editor(), Qt::Key_F7, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(neitherAfterMenu);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(box()->text(), QString::fromLatin1(text));
}

TEST_F(WorkbenchNumberingTest, CtrlAltRInTheListDocksTheWindowRightOfTheMainWindow) {
  start();
  openEach({writeFile("a.txt", "\xA7" "1Intro\r\n")});
  ASSERT_NE(active(), nullptr);
  const std::optional<TwipsRect> area = workAreaOf(frame.get());
  ASSERT_TRUE(area.has_value());
  applyPlacement(frame.get(), TwipsRect{area->left, area->top, area->width / 2, area->height});
  QApplication::processEvents();
  TwipsRect placed;
  frmNumberToC::setRunner([&](frmNumberToC &w) {
    QTest::keyClick(w.lstEntries, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
    placed = placementOf(&w);
    w.cmdExit->click();
  });
  QTest::keyClick(box()->editor(), Qt::Key_F7, Qt::ControlModifier | Qt::AltModifier);
  const TwipsRect main = placementOf(frame.get());
  EXPECT_GE(placed.left, main.left + main.width - 30);
  EXPECT_LE(placed.left + placed.width, area->left + area->width + 30);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

}  // namespace
}  // namespace vh::workbench::test
