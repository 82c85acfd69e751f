// The outline pane of a text's headings (Alt+F7): shown beside the text,
// letter levels indented as digit levels, a chosen entry selects its
// heading; a text without markers says so.

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include "common/core/control_helpers.h"
#include "common/platform/system/units.h"
#include <gtest/gtest.h>

#include "common/format_dialogs/quick_font_window.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

TEST_F(WorkbenchTest, AltF7ShowsTheOutlineOfTheHeadings) {
  start();
  openEach({writeFile("a.txt", "\xA7" "1Intro\r\ntext\r\n\xA7" "bScope\r\n\xA7" "2Terms\r\n")});
  mdiDocForm *w = active();
  ASSERT_NE(w, nullptr);
  frame->subWindowOf(w)->showNormal();
  QTest::keyClick(w->rtfRichTextBox1->editor(), Qt::Key_F7, Qt::AltModifier);
  ASSERT_TRUE(w->frameOutline->isVisible());
  EXPECT_TRUE(frame->subWindowOf(w)->isMaximized());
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
  // Alt+F7 in the list hides the pane too.
  QTest::keyClick(w->rtfRichTextBox1->editor(), Qt::Key_F7, Qt::AltModifier);
  ASSERT_TRUE(w->frameOutline->isVisible());
  QTest::keyClick(w->lstOutlineText, Qt::Key_F7, Qt::AltModifier);
  EXPECT_FALSE(w->frameOutline->isVisible());
}

// A click on an entry leaves the focus in the list, and the heading it
// selects can be seen in the text; hidden again, the pane leaves the text
// its own way.
TEST_F(WorkbenchTest, TheHeadingAnOutlineEntrySelectsCanBeSeen) {
  start();
  openEach({writeFile("a.txt", "\xA7" "1Intro\r\ntext\r\n\xA7" "2Terms\r\n")});
  mdiDocForm *w = active();
  ASSERT_NE(w, nullptr);
  QTest::keyClick(w->rtfRichTextBox1->editor(), Qt::Key_F7, Qt::AltModifier);
  ASSERT_TRUE(w->frameOutline->isVisible());
  QListWidget *list = w->lstOutlineText;
  list->setFocus();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(w->rtfRichTextBox1->selText(), QStringLiteral("Terms"));
  EXPECT_TRUE(list->hasFocus());
  const QPalette p = w->rtfRichTextBox1->editor()->palette();
  EXPECT_NE(p.color(QPalette::Inactive, QPalette::Highlight), p.color(QPalette::Active, QPalette::Base));
  QTest::keyClick(list, Qt::Key_F7, Qt::AltModifier);
  EXPECT_FALSE(w->rtfRichTextBox1->selectionShownWhileInactive());
}

// Each entry selects its heading exactly as the text holds it: after
// characters beyond the BMP (one place in the text, two in a string), and
// with tabs (one place each, four blanks in the list).
TEST_F(WorkbenchTest, AnOutlineEntrySelectsExactlyItsHeading) {
  start();
  openEach({writeFile("u.txt",
                      "\xC2\xA7" "1\xD0\x9F\xD1\x80\xD0\xB8 \xF0\x9F\x98\x80 head\n\xF0\x9F\x98\x80\xF0\x9F\x98\x80 text\n"
                      "\xC2\xA7" "2Second \xC3\xBC\n\xC2\xA7" "2Third\ttabbed \xC2\xA7 rest\n\xC2\xA7" "1Last")});
  mdiDocForm *w = active();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(trigger("mnuView_ToggleOutline"));
  ASSERT_EQ(w->lstOutlineText->count(), 4);
  const struct {
    int row;
    QString heading;
  } cases[] = {{0, QStringLiteral("\u041F\u0440\u0438 \U0001F600 head")},
               {1, QStringLiteral("Second \u00FC")},
               {2, QStringLiteral("Third\ttabbed")},
               {3, QStringLiteral("Last")}};
  for (const auto &c : cases) {
    w->lstOutlineText->setCurrentRow(c.row);
    EXPECT_EQ(w->rtfRichTextBox1->selText(), c.heading) << c.row;
  }
  EXPECT_EQ(w->lstOutlineText->item(2)->text(), QStringLiteral("   Third    tabbed "));
}

// The commands the frame calls by name reach the pane: remade, and hidden.
TEST_F(WorkbenchTest, TheOutlineCommandsCalledByNameReachThePane) {
  start();
  openEach({writeFile("a.txt", "\xA7" "1Intro\r\ntext\r\n")});
  mdiDocForm *w = active();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(trigger("mnuView_ToggleOutline"));
  ASSERT_TRUE(w->frameOutline->isVisible());
  w->rtfRichTextBox1->setSelStart(w->rtfRichTextBox1->textLength());
  w->rtfRichTextBox1->setSelText(QStringLiteral("\r\n\u00A7" "2More"));
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuView_ReMakeOutline")));
  EXPECT_EQ(w->lstOutlineText->count(), 2);
  // Not in the list: Yes goes back to the first entry all the same.
  w->lstOutlineText->setCurrentRow(1);
  w->txtSearchOutline->setText(QStringLiteral("nowhere"));
  prompts().queueAnswer(mb::Yes);
  w->imgSearchOutline->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(w->lstOutlineText->currentRow(), 0);
  EXPECT_EQ(w->rtfRichTextBox1->selText(), QStringLiteral("Intro"));
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuView_HideOutline")));
  EXPECT_FALSE(w->frameOutline->isVisible());
  EXPECT_EQ(w->OutlineShown, 0);
}

// A pane left shown in a text the user went away from is still beside that
// text when the user comes back to it, not covered by it.
TEST_F(WorkbenchTest, TheOutlineStaysBesideItsTextAfterAnotherTextWasActive) {
  start();
  openEach({writeFile("a.txt", "\xA7" "1Intro\r\ntext\r\n\xA7" "2Terms\r\n"), writeFile("b.txt", "other text\r\n")});
  ASSERT_TRUE(trigger("MenuWindow_NextWindow"));
  mdiDocForm *w = active();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->Caption().endsWith(QStringLiteral("a.txt")));
  QTest::keyClick(w->rtfRichTextBox1->editor(), Qt::Key_F7, Qt::AltModifier);
  ASSERT_TRUE(w->frameOutline->isVisible());
  ASSERT_TRUE(trigger("MenuWindow_NextWindow"));
  ASSERT_NE(active(), w);
  // The frame changes its size while the text is behind the other one.
  frame->resize(frame->width() - 80, frame->height() - 40);
  QCoreApplication::processEvents();
  ASSERT_TRUE(trigger("MenuWindow_NextWindow"));
  ASSERT_EQ(active(), w);
  QCoreApplication::processEvents();
  EXPECT_TRUE(w->frameOutline->isVisible());
  EXPECT_GE(w->rtfRichTextBox1->x(), w->frameOutline->width());
  // The toggle hides the pane it shows, rather than a pane out of sight.
  QTest::keyClick(w->rtfRichTextBox1->editor(), Qt::Key_F7, Qt::AltModifier);
  EXPECT_FALSE(w->frameOutline->isVisible());
  EXPECT_EQ(w->OutlineShown, 0);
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

// Start-up lets the pane width be as narrow as 2400 twips, as shipped; the
// pane, made from its key in the text, is 3000 wide and its arrows step it.
TEST_F(WorkbenchTest, TheOutlinesArrowsStepAPaneMadeFromTheNarrowestWidth) {
  frame->GLOBAL.settings.set(line::OutlineWidthTwo, 2400);
  start();
  openEach({writeFile("a.txt", "\xA7" "1Intro\r\n\xA7" "2Scope")});
  mdiDocForm *w = active();
  ASSERT_NE(w, nullptr);
  QTest::keyClick(w->rtfRichTextBox1->editor(), Qt::Key_F7, Qt::AltModifier);
  ASSERT_TRUE(w->frameOutline->isVisible());
  EXPECT_EQ(w->frameOutline->width(), twipsToPixels(3000));
  w->imgArrowRight->click();
  EXPECT_EQ(frame->GLOBAL.settings.number(line::OutlineWidthTwo), 3500);
  EXPECT_EQ(w->frameOutline->width(), twipsToPixels(3500));
  w->imgArrowLeft->click();
  w->imgArrowLeft->click();
  EXPECT_EQ(frame->GLOBAL.settings.number(line::OutlineWidthTwo), 3000);
  EXPECT_EQ(w->frameOutline->width(), twipsToPixels(3000));
}

TEST_F(WorkbenchTest, TheOutlinesToolsSearchCopyWidenAndColourIt) {
  frame->GLOBAL.settings.set(line::OutlineWidthTwo, 8000);
  start();
  openEach({writeFile("a.txt", "\xA7" "1Intro\r\n\xA7" "2Scope\r\n\xA7" "2Terms\r\n\xA7" "1End")});
  mdiDocForm *w = active();
  ASSERT_TRUE(trigger("mnuView_ToggleOutline"));
  ASSERT_TRUE(w->frameOutline->isVisible());
  // Searched from the entry after the selected one; past the last, the
  // search starts again from the top when the user says so.
  w->txtSearchOutline->setText(QStringLiteral("intro"));
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w->txtSearchOutline, Qt::Key_Return);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("No (further) find for this string: ")));
  EXPECT_EQ(w->lstOutlineText->currentRow(), 0);
  w->txtSearchOutline->setText(QStringLiteral("TERMS"));
  w->imgSearchOutline->click();
  EXPECT_EQ(w->lstOutlineText->currentRow(), 2);
  EXPECT_EQ(w->rtfRichTextBox1->selText(), QStringLiteral("Terms"));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::OutlineSearchText), QStringLiteral("TERMS"));
  w->imgClipOutline->click();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Intro\r\n   Scope\r\n   Terms\r\nEnd\r\n"));
  // At 8000 twips the right arrow changes nothing; the left one narrows.
  w->imgArrowRight->click();
  EXPECT_EQ(frame->GLOBAL.settings.number(line::OutlineWidthTwo), 8000);
  w->imgArrowLeft->click();
  EXPECT_EQ(frame->GLOBAL.settings.number(line::OutlineWidthTwo), 7500);
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(0, 0, 255)); });
  w->imgOutlineColour->click();
  setColourDialog(nullptr);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::OutlineColour), 0xFF0000);
  w->imgOutlineClose->click();
  EXPECT_FALSE(w->frameOutline->isVisible());
}

TEST_F(WorkbenchTest, TheRulerMarksTheTabStopsOfTheCaretsParagraph) {
  start();
  openEach({writeFile("a.txt", "one\ttwo")});
  mdiDocForm *w = active();
  w->rtfRichTextBox1->selectAll();
  w->rtfRichTextBox1->setTabPos({1440});
  w->rtfRichTextBox1->setSelStart(0);
  w->ShowCaretLine();
  const QImage image = w->picRuler->grab().toImage();
  const int x = twipsToPixels(1440);
  bool red = false;
  for (int y = 0; y < image.height() && !red; ++y) red = image.pixelColor(x, y) == QColor(255, 0, 0);
  EXPECT_TRUE(red);
  // A click on the ruler opens the tab width window on the text.
  int tabWindows = 0;
  frmTabWidth::setRunner([&tabWindows](frmTabWidth &t) {
    ++tabWindows;
    t.cmdExit->click();
  });
  QTest::mouseClick(w->picRuler, Qt::LeftButton);
  frmTabWidth::setRunner({});
  EXPECT_EQ(tabWindows, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(WorkbenchTest, TheOutlinesFontButtonTakesTheQuickFontWindowsChoice) {
  start();
  openEach({writeFile("a.txt", "\xA7" "1Intro\r\n\xA7" "2Scope\r\n")});
  mdiDocForm *w = active();
  ASSERT_TRUE(trigger("mnuView_ToggleOutline"));
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    q.lstSize->setCurrentItem(q.lstSize->findItems(QStringLiteral("14"), Qt::MatchExactly).value(0));
    q.chkStyle[1]->setChecked(true);
    q.cmdApply->click();
  });
  w->imgOutlineFont->click();
  frmQuickNameSize::setRunner({});
  EXPECT_EQ(frame->GLOBAL.settings.number(line::OutlineFontSize), 14);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::OutlineFontStyle), 2);
  EXPECT_EQ(w->lstOutlineText->font().pointSize(), 14);
  EXPECT_TRUE(w->lstOutlineText->font().italic());
  // The window's style marks are cleared for the next caller.
  for (const QVariant &flag : Host::current().value(QStringLiteral("FontStyleFlags")).toList())
    EXPECT_EQ(flag.toInt(), 0);
  // Cancelled: nothing changes.
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) { q.cmdCancel->click(); });
  w->imgOutlineFont->click();
  frmQuickNameSize::setRunner({});
  EXPECT_EQ(frame->GLOBAL.settings.number(line::OutlineFontSize), 14);
}

}  // namespace
}  // namespace vh::workbench::test
