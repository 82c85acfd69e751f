// The outline pane of a text's headings (Alt+F7): shown beside the text,
// letter levels indented as digit levels, a chosen entry selects its
// heading; a text without markers says so.

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

TEST_F(WorkbenchTest, AltF7ShowsTheOutlineOfTheHeadings) {
  start();
  openEach({writeFile("a.txt", "\xA7" "1Intro\r\ntext\r\n\xA7" "bScope\r\n\xA7" "2Terms\r\n")});
  mdiDocForm *w = active();
  ASSERT_NE(w, nullptr);
  QTest::keyClick(w->rtfRichTextBox1->editor(), Qt::Key_F7, Qt::AltModifier);
  ASSERT_TRUE(w->frameOutline->isVisible());
  ASSERT_EQ(w->lstOutlineText->count(), 3);
  EXPECT_EQ(w->lstOutlineText->item(1)->text(), QStringLiteral("   Scope"));
  EXPECT_EQ(w->lstOutlineText->item(2)->text(), QStringLiteral("   Terms"));
  EXPECT_EQ(w->lblOutlineCaption->text(), QStringLiteral("[ Terminal nodes:  2  ]"));
  // The text stands beside the pane.
  EXPECT_GE(w->rtfRichTextBox1->x(), w->frameOutline->width());
  w->lstOutlineText->setCurrentRow(1);
  EXPECT_EQ(w->rtfRichTextBox1->selText(), QStringLiteral("Scope"));
  ASSERT_TRUE(trigger("mnuView_ToggleOutline"));
  EXPECT_FALSE(w->frameOutline->isVisible());
}

TEST_F(WorkbenchTest, AnOutlineOfATextWithoutMarkersIsNotMade) {
  start();
  openEach({writeFile("a.txt", "plain text")});
  ASSERT_NE(active(), nullptr);
  ASSERT_TRUE(trigger("mnuView_ToggleOutline"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No ToC markers in text !\t\r\n"));
  EXPECT_FALSE(active()->frameOutline->isVisible());
}

}  // namespace
}  // namespace vh::workbench::test
