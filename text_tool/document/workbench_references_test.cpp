// The reference collector as the user reaches it: "Co&llect references"
// of the menu, beside the text, on a copy of it.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/platform/widgets/text_control.h"
#include "text_tool/analysis/reference_collect_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchReferencesTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmCollectMore::setRunner(nullptr);
    if (frmCollectRefs::current()) frmCollectRefs::current()->close();
    QApplication::processEvents();
    WorkbenchTest::TearDown();
  }
};

QStringList rows(const QListWidget *list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

TEST_F(WorkbenchReferencesTest, CollectRearrangeLocateAndClipFromTheMenu) {
  start();
  openEach({writeFile("texts/r.txt",
                      "As Smith (1998: 23) showed, and (Smith 1998; Jones 2001) agree; see (12).\r\n")});
  ASSERT_NE(active(), nullptr);
  const QString before = active()->rtfRichTextBox1->text();
  prompts().clear();
  ASSERT_TRUE(trigger("mnuMisc_CollectRefs"));
  frmCollectRefs *w = frmCollectRefs::current();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->txtContextSize->text(), QStringLiteral("32"));
  EXPECT_TRUE(w->chkAlwaysTakeContext->isChecked());
  w->cmdCollect->click();
  EXPECT_EQ(rows(w->txtReferences), (QStringList{"As Smith (1998: 23)", "(Smith 1998; Jones 2001)"}));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Probable bibliographical items in current text :   2"));
  w->cmdRearrange->click();
  EXPECT_EQ(rows(w->txtReferences), (QStringList{"As Smith 1998", "Jones 2001", "Smith 1998"}));
  EXPECT_EQ(w->ListState, 1);
  // Locate leads to the reference where it stands in the copy.
  w->txtReferences->setCurrentRow(1);
  w->cmdLocate->click();
  // Its locating string: the 32 characters before the bracket and the bracket.
  const qsizetype bracket = before.indexOf(QStringLiteral("(Smith 1998;"));
  EXPECT_EQ(w->rtfText->selStart(), bracket - 32);
  EXPECT_EQ(w->rtfText->selLength(), 32 + 24);
  w->cmdClip->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("As Smith 1998\r\nJones 2001\r\nSmith 1998\r\n"));
  // Remove asks with the count; the rest stays sorted.
  w->txtReferences->clearSelection();
  w->txtReferences->item(1)->setSelected(true);
  prompts().queueAnswer(mb::Yes);
  w->cmdRemove->click();
  EXPECT_EQ(rows(w->txtReferences), (QStringList{"As Smith 1998", "Smith 1998"}));
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Remove 1 items from list ?"));
  // The document itself is never changed.
  EXPECT_EQ(active()->rtfRichTextBox1->text(), before);
}

// Emoji and other characters beyond the Basic Multilingual Plane before a
// reference: Locate still selects exactly the reference's stretch.
TEST_F(WorkbenchReferencesTest, LocateSelectsTheReferenceBehindWideCharacters) {
  start();
  openEach({writeFile("texts/r.txt", "x")});
  ASSERT_NE(active(), nullptr);
  active()->rtfRichTextBox1->setText(QStringLiteral("\U0001F600\U0001F600 M\u00FCller (1998: 23) sah \U0001D465."));
  ASSERT_TRUE(trigger("mnuMisc_CollectRefs"));
  frmCollectRefs *w = frmCollectRefs::current();
  ASSERT_NE(w, nullptr);
  w->chkAlwaysTakeContext->click();
  w->cmdCollect->click();
  ASSERT_EQ(rows(w->txtReferences), QStringList{QStringLiteral("M\u00FCller (1998: 23)")});
  w->txtReferences->setCurrentRow(0);
  w->cmdLocate->click();
  EXPECT_EQ(w->rtfText->selText(), QStringLiteral("M\u00FCller (1998: 23)"));
  EXPECT_EQ(w->rtfText->selStart(), 3);
}

TEST_F(WorkbenchReferencesTest, FindAsksForTheStartAndTheEndMarker) {
  frame->GLOBAL.settings.set(line::CollectStartString, QStringLiteral("Smith"));
  start();
  openEach({writeFile("texts/f.txt", "Smith, J. 1998. Title.\r\nThen Smith; more.\r\n")});
  ASSERT_TRUE(trigger("mnuMisc_CollectRefs"));
  frmCollectRefs *w = frmCollectRefs::current();
  ASSERT_NE(w, nullptr);
  QString shownStart;
  frmCollectMore::setRunner([&](frmCollectMore &m) {
    shownStart = m.txtCollectMoreBegin->text();
    EXPECT_EQ(m.lstChars->count(), 7);
    m.lstChars->setCurrentRow(4);  // " Semi-colon"
    m.cmdProceed->click();
  });
  w->cmdMore->click();
  EXPECT_EQ(shownStart, QStringLiteral("Smith"));
  EXPECT_EQ(rows(w->txtReferences), (QStringList{"Smith, J. 1998. Title.\r\nThen Smith;"}));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::CollectEndMarker), 4);
  // Cancel changes nothing; a start string not in the text says so.
  frmCollectMore::setRunner([](frmCollectMore &m) { m.cmdCancel->click(); });
  w->cmdMore->click();
  EXPECT_EQ(w->txtReferences->count(), 1);
  frmCollectMore::setRunner([](frmCollectMore &m) {
    m.txtCollectMoreBegin->setText(QStringLiteral("Nowhere"));
    m.cmdProceed->click();
  });
  prompts().clear();
  w->cmdMore->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No find for: Nowhere"));
  prompts().clear();
  w->cmdClip->click();
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("List empty !"));
}

TEST_F(WorkbenchReferencesTest, ASecondOpeningBringsTheOpenCollectorForward) {
  start();
  openEach({writeFile("texts/a.txt", "First (Smith 1998) text.\r\n")});
  ASSERT_TRUE(trigger("mnuMisc_CollectRefs"));
  frmCollectRefs *w = frmCollectRefs::current();
  ASSERT_NE(w, nullptr);
  w->cmdCollect->click();
  ASSERT_EQ(w->txtReferences->count(), 1);
  openEach({writeFile("texts/b.txt", "Second text without brackets.\r\n")});
  ASSERT_TRUE(trigger("mnuMisc_CollectRefs"));
  EXPECT_EQ(frmCollectRefs::current(), w);
  EXPECT_EQ(frame->findChildren<frmCollectRefs *>().size(), 1);
  // Its list and its copy stay as they were.
  EXPECT_EQ(w->txtReferences->count(), 1);
  EXPECT_TRUE(w->rtfText->text().startsWith(QStringLiteral("First")));
}

}  // namespace
}  // namespace vh::workbench::test
