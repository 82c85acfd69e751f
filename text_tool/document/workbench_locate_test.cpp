// Locating strings with wildcards from the text (Ctrl+L): the first find
// after the caret, or every find of every text collected with its context;
// Alt+N goes to the next instance without the window.

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "text_tool/document/locate_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchLocateTest : public WorkbenchTest {
 protected:
  frmLocate *window() const { return frame->findChild<frmLocate *>(); }
  TextControl *box() const { return active()->rtfRichTextBox1; }
};

TEST_F(WorkbenchLocateTest, CtrlLLocatesTheFirstFindOrCollectsThemAll) {
  start();
  openEach({writeFile("b.txt", "singing and ringing\r\nsing"), writeFile("a.txt", "walking talking\r\nthing")});
  ASSERT_NE(active(), nullptr);
  box()->setSelStart(0);
  ASSERT_TRUE(trigger("MenuEdit_Locate"));
  frmLocate *w = window();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  w->LocString->setText(QStringLiteral("*ing"));
  w->Check3->setChecked(false);
  QTest::keyClick(w->LocString, Qt::Key_Return);
  EXPECT_EQ(box()->selText(), QStringLiteral("walking"));
  // Collect in every text: each find with its context and file.
  w->Check2->setChecked(true);
  w->Check3->setChecked(true);
  w->txtFlankingChars->setText(QStringLiteral("4"));
  w->cmdLocate->click();
  ASSERT_EQ(w->lstFinds->count(), 6);
  EXPECT_EQ(w->lblFinds->text(), QStringLiteral("6"));
  EXPECT_TRUE(w->lstFinds->item(0)->text().contains(QStringLiteral("\u00ABwalking\u00BB")));
  EXPECT_TRUE(w->lstFinds->item(0)->text().endsWith(QStringLiteral("(a.txt : 0)")));
  EXPECT_TRUE(w->lstFinds->item(3)->text().contains(QStringLiteral("b.txt")));
  // Going to a find shows its text with the find selected.
  w->lstFinds->setCurrentRow(4);
  w->GotoText();
  EXPECT_TRUE(active()->Caption().endsWith(QStringLiteral("b.txt")));
  EXPECT_EQ(box()->selText(), QStringLiteral("ringing"));
  // Plain strings as whole words, and the wrong patterns said.
  w->Check2->setChecked(false);
  w->Check4->setChecked(true);
  w->LocString->setText(QStringLiteral("sing"));
  box()->setSelStart(0);
  w->cmdLocate->click();
  ASSERT_EQ(w->lstFinds->count(), 1);
  EXPECT_TRUE(w->lstFinds->item(0)->text().endsWith(QStringLiteral(": 21)")));
  for (const char *bad : {"**", "a*b*"}) {
    prompts().clear();
    w->LocString->setText(QLatin1String(bad));
    w->cmdLocate->click();
    ASSERT_EQ(prompts().messages.size(), 1) << bad;
  }
  w->close();
}

TEST_F(WorkbenchLocateTest, AltNFindsTheNextInstanceOfTheLocateString) {
  frame->GLOBAL.settings.set(line::LocateString, QStringLiteral("ab"));
  start();
  openEach({writeFile("a.txt", "ab cd ab")});
  ASSERT_NE(active(), nullptr);
  box()->setSelStart(0);
  QTest::keyClick(box()->editor(), Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(box()->selStart(), 6);
  QTest::keyClick(box()->editor(), Qt::Key_N, Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  QTest::keyClick(box()->editor(), Qt::Key_N, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(box()->selStart(), 0);
}

TEST_F(WorkbenchLocateTest, EscapeStopsACollectingRunAndTheStringsGoToTheHistory) {
  QString text;
  for (int i = 0; i < 2000; ++i) text += QStringLiteral("word ");
  start();
  openEach({writeFile("a.txt", text.toLatin1())});
  box()->setSelStart(0);
  ASSERT_TRUE(trigger("MenuEdit_Locate"));
  frmLocate *w = window();
  ASSERT_NE(w, nullptr);
  w->Check2->setChecked(false);
  w->Check3->setChecked(true);
  w->yieldEveryMs = 0;
  w->LocString->setText(QStringLiteral("word"));
  QString captionWhileRunning;
  QTimer::singleShot(0, w, [w, &captionWhileRunning] {
    captionWhileRunning = w->cmdLocate->text();
    QTest::keyClick(w->LocString, Qt::Key_Escape);
  });
  QTest::keyClick(w->LocString, Qt::Key_F12);
  EXPECT_EQ(captionWhileRunning, QStringLiteral("Esc = Stop"));
  EXPECT_FALSE(w->running());
  EXPECT_EQ(w->cmdLocate->text(), QStringLiteral("Locate"));
  EXPECT_LT(w->lstFinds->count(), 2000);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(prompts().messages.isEmpty());
  // Each string searched is kept once; a history entry comes back into the
  // box by Enter.
  w->yieldEveryMs = 50;
  w->LocString->setText(QStringLiteral("zzz"));
  QTest::keyClick(w->LocString, Qt::Key_Return);
  w->LocString->setText(QStringLiteral("word"));
  QTest::keyClick(w->LocString, Qt::Key_Return);
  ASSERT_EQ(w->UserHistory->count(), 2);
  EXPECT_EQ(w->UserHistory->item(1)->text(), QStringLiteral("zzz"));
  w->UserHistory->setCurrentRow(1);
  QTest::keyClick(w->UserHistory, Qt::Key_Return);
  EXPECT_EQ(w->LocString->text(), QStringLiteral("zzz"));
  prompts().queueAnswer(mb::Yes);
  w->ClearHistory();
  EXPECT_EQ(w->UserHistory->count(), 0);
  // Escape without a run closes the window.
  QTest::keyClick(w->LocString, Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(WorkbenchLocateTest, TheKeptFontDressesTheBoxesAndLists) {
  start();
  // Start-up sets Arial 10; the font window changes it while the program runs.
  frame->GLOBAL.settings.set(line::LocateFontSize, 17);
  openEach({writeFile("a.txt", "text")});
  ASSERT_TRUE(trigger("MenuEdit_Locate"));
  frmLocate *w = window();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->LocString->font().pointSize(), 17);
  EXPECT_EQ(w->lstFinds->font().pointSize(), 17);
  EXPECT_EQ(w->UserHistory->font().pointSize(), 17);
}

}  // namespace
}  // namespace vh::workbench::test
