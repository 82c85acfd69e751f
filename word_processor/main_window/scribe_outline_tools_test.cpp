// The outline pane's own keys, its count of headings without sub-headings,
// its font and colour buttons, and the text frame and symbol dialog of the
// Insert menu, each reached the way a user reaches it.

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextFrame>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "common/core/control_helpers.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/core/document_table.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/structure_window.h"

namespace vh::scribe {
namespace {

const QString kOutlineMarker = QStringLiteral("\u00A7");

class ScribeOutlineToolsTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmQuickNameSize::setRunner({});
    SymbolDialog::setRunner({});
    setColourDialog(nullptr);
    ScribeTest::TearDown();
  }
  TextControl *startWith(const char *content) {
    start(writeFile(QStringLiteral("a.txt"), content));
    return active() ? active()->TXTextControl1 : nullptr;
  }
  // A text of three headings, the second under the first, and the outline.
  DocumentWindow *withOutline() {
    TextControl *t = startWith("x");
    if (!t) return nullptr;
    G().settings.set(line::TocMarker, kOutlineMarker);
    t->setText(QStringLiteral("\u00A71First\r\ntext\r\n\u00A72Second\r\nmore\r\n\u00A71Third\r\nend"));
    QTest::keyClick(t->editor(), Qt::Key_F7, Qt::AltModifier);
    return active();
  }
  static vh::test::PromptRecorder &prompts() { return vh::test::PromptRecorder::current(); }
};

TEST_F(ScribeOutlineToolsTest, TheOutlineCountsItsLastHeadingsAndItsKeysReachTheirCommands) {
  DocumentWindow *w = withOutline();
  ASSERT_TRUE(w);
  ASSERT_FALSE(w->frameOutline->isHidden());
  QTreeWidget *tree = w->treeOutlineText;
  ASSERT_TRUE(w->lblTerminalNodes);
  // "Second" and "Third" have no sub-headings; "First" has one.
  EXPECT_EQ(w->lblTerminalNodes->text(), QStringLiteral("Headings without sub-headings: 2"));

  // Shift+Ctrl+G makes it anew from the text as it now stands.
  TextControl *t = w->TXTextControl1;
  t->setText(t->text() + QStringLiteral("\r\n\u00A71Fourth"));
  tree->setFocus();
  QTest::keyClick(tree, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(tree->topLevelItemCount(), 3);
  EXPECT_EQ(w->lblTerminalNodes->text(), QStringLiteral("Headings without sub-headings: 3"));

  // Ctrl+G with the outline toggle chosen (line 75 at 4) goes from the tree
  // to the text and back.
  G().settings.set(75, 4);
  tree->setFocus();
  QTest::keyClick(tree, Qt::Key_G, Qt::ControlModifier);
  EXPECT_NE(tree->window()->focusWidget(), tree);
  w->DoCtrlGAction(1);
  EXPECT_EQ(tree->window()->focusWidget(), tree);

  // The right button makes it anew too.
  t->setText(QStringLiteral("\u00A71Only\r\n"));
  QTest::mouseClick(tree->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(tree->topLevelItemCount(), 1);

  // F12 closes the outline, Alt+F7 in the text opens it and in the tree
  // closes it again.
  QTest::keyClick(tree, Qt::Key_F12);
  EXPECT_TRUE(w->frameOutline->isHidden());
  QTest::keyClick(t->editor(), Qt::Key_F7, Qt::AltModifier);
  ASSERT_FALSE(w->frameOutline->isHidden());
  QTest::keyClick(tree, Qt::Key_F7, Qt::AltModifier);
  EXPECT_TRUE(w->frameOutline->isHidden());
}

// Each node of the outline lists one heading as the text holds it and
// selects exactly its marker, level and label: after characters beyond the
// basic plane (one position of the text, two of its string), with a tab in
// the label, in a table's cell and as the text's last line.
TEST_F(ScribeOutlineToolsTest, EachNodeSelectsExactlyItsHeadingInTheText) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  G().settings.set(line::TocMarker, kOutlineMarker);
  const QString smile = QStringLiteral("\U0001F600"), clef = QStringLiteral("\U0001D11E");
  t->setText(QStringLiteral("\u00A71Intro ") + smile + QStringLiteral(" smile\r\ntext ") + smile + smile +
             QStringLiteral("\r\n\u00A72Sub\tone\r\nmore ") + clef + QStringLiteral(" text \u00A7\r\n") +
             QStringLiteral("\u00A71Table\r\n"));
  // A table after the fourth heading, a heading in its second cell.
  t->setSelStart(t->textLength());
  const int table = t->tableInsert(1, 2);
  ASSERT_NE(table, 0);
  ASSERT_TRUE(t->setTableCellText(table, 1, 2, QStringLiteral("\u00A72In ") + smile + QStringLiteral(" cell")));
  t->setSelStart(t->textLength());
  t->setSelText(QStringLiteral("\r\n\u00A71End ") + clef);
  QTest::keyClick(t->editor(), Qt::Key_F7, Qt::AltModifier);
  DocumentWindow *w = active();
  ASSERT_FALSE(w->frameOutline->isHidden());
  QTreeWidget *tree = w->treeOutlineText;
  tree->expandAll();
  const struct {
    QString node, selected;
  } cases[] = {
      {QStringLiteral("Intro ") + smile + QStringLiteral(" smile"), QStringLiteral("\u00A71Intro ") + smile + QStringLiteral(" smile")},
      // The line after it is no part of it, though it ends with a marker.
      {QStringLiteral("Sub    one"), QStringLiteral("\u00A72Sub\tone")},
      {QStringLiteral("Table"), QStringLiteral("\u00A71Table")},
      {QStringLiteral("In ") + smile + QStringLiteral(" cell"), QStringLiteral("\u00A72In ") + smile + QStringLiteral(" cell")},
      {QStringLiteral("End ") + clef, QStringLiteral("\u00A71End ") + clef},
  };
  QList<QTreeWidgetItem *> nodes;
  for (QTreeWidgetItemIterator it(tree); *it; ++it) nodes << *it;
  ASSERT_EQ(nodes.size(), int(std::size(cases)));
  for (int i = 0; i < nodes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(nodes[i]->text(0), cases[i].node);
    // Clicked as the user clicks it.
    tree->scrollToItem(nodes[i]);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(nodes[i]).center());
    EXPECT_EQ(tree->currentItem(), nodes[i]);
    EXPECT_EQ(t->selText(), cases[i].selected);
  }
}

// Renewed over a text that no longer holds a marker, the outline says so
// and stays as it stood: its buttons still work and Alt+F7 hides it.
TEST_F(ScribeOutlineToolsTest, AnOutlineRenewedWithoutMarkersStaysAndItsToggleStillHidesIt) {
  DocumentWindow *w = withOutline();
  ASSERT_TRUE(w);
  TextControl *t = w->TXTextControl1;
  t->setText(QStringLiteral("no headings now"));
  prompts().clear();
  w->cmdReMakeOutline->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No ToC markers in text !\t\r\n"));
  EXPECT_FALSE(w->frameOutline->isHidden());
  EXPECT_EQ(w->treeOutlineText->topLevelItemCount(), 2);
  prompts().clear();
  QTest::keyClick(t->editor(), Qt::Key_F7, Qt::AltModifier);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(w->frameOutline->isHidden());
}

TEST_F(ScribeOutlineToolsTest, TheOutlinesFontColourAndSearchTermAreKeptForTheNextOutline) {
  DocumentWindow *w = withOutline();
  ASSERT_TRUE(w);
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    q.lstSize->setCurrentItem(q.lstSize->findItems(QStringLiteral("16"), Qt::MatchExactly).value(0));
    q.chkStyle[0]->setChecked(true);  // bold
    q.cmdApply_Click();
  });
  w->cmdOutlineFont->click();
  EXPECT_EQ(w->treeOutlineText->font().pointSize(), 16);
  EXPECT_TRUE(w->treeOutlineText->font().bold());
  EXPECT_EQ(G().settings.number(329), 16);
  EXPECT_EQ(G().settings.number(331), 1);

  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(255, 255, 200); });
  w->cmdOutlineColour->click();
  EXPECT_EQ(w->treeOutlineText->palette().color(QPalette::Base), QColor(255, 255, 200));
  EXPECT_EQ(w->txtSearchOutline->palette().color(QPalette::Base), QColor(255, 255, 200));
  EXPECT_EQ(G().settings.number(328), 0xC8FFFF);

  // A cancelled colour changes nothing.
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return std::nullopt; });
  w->cmdOutlineColour->click();
  EXPECT_EQ(G().settings.number(328), 0xC8FFFF);

  // The search term stays for the next outline.
  w->txtSearchOutline->setText(QStringLiteral("Third"));
  QTest::keyClick(w->TXTextControl1->editor(), Qt::Key_F7, Qt::AltModifier);
  ASSERT_TRUE(w->frameOutline->isHidden());
  EXPECT_EQ(G().settings.text(332), QStringLiteral("Third"));
  w->txtSearchOutline->clear();
  QTest::keyClick(w->TXTextControl1->editor(), Qt::Key_F7, Qt::AltModifier);
  EXPECT_EQ(w->txtSearchOutline->text(), QStringLiteral("Third"));
  EXPECT_TRUE(w->treeOutlineText->font().bold());
}

TEST_F(ScribeOutlineToolsTest, InsertTextFramePutsATextFrameAtTheCaretAndKeepsTheText) {
  TextControl *t = startWith("before after");
  ASSERT_TRUE(t);
  t->setSelStart(7);
  t->setSelLength(0);
  SlotOf(active())->Altered = 0;
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_TextFrame")));
  QTextFrame *frame = nullptr;
  for (QTextFrame *f : t->document()->rootFrame()->childFrames()) frame = frame ? frame : f;
  ASSERT_TRUE(frame);
  // A text frame of the text control, the kind a saved text keeps.
  EXPECT_EQ(t->textFrameCount(), 1);
  EXPECT_GT(frame->frameFormat().width().rawValue(), frame->frameFormat().height().rawValue());
  EXPECT_TRUE(t->text().contains(QStringLiteral("before")));
  EXPECT_TRUE(t->text().contains(QStringLiteral("after")));
  // The caret is inside the new frame: what is typed goes there.
  QTest::keyClicks(t->editor(), QStringLiteral("boxed"));
  QString inside;
  for (auto it = frame->begin(); !it.atEnd(); ++it) inside += it.currentBlock().text();
  EXPECT_EQ(inside, QStringLiteral("boxed"));
  EXPECT_NE(SlotOf(active())->Altered, 0);
}

TEST_F(ScribeOutlineToolsTest, CtrlAltYOpensTheTextsSymbolDialogAndItsSymbolGoesIn) {
  TextControl *t = startWith("ab");
  ASSERT_TRUE(t);
  t->setSelStart(1);
  t->setSelLength(0);
  int shown = 0;
  SymbolDialog::setRunner([&](SymbolDialog &d) {
    ++shown;
    ASSERT_TRUE(d.choose(U'\u00A9'));
    d.insertChosen();
  });
  QTest::keyClick(t->editor(), Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(t->text(), QStringLiteral("a\u00A9b"));
  // From the Insert menu too.
  SymbolDialog::setRunner([&](SymbolDialog &) { ++shown; });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMoreSymbols")));
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(t->text(), QStringLiteral("a\u00A9b"));
}

TEST_F(ScribeOutlineToolsTest, BackFromPageViewTheOutlineComesAgainAtItsSelectedHeading) {
  DocumentWindow *w = withOutline();
  ASSERT_TRUE(w);
  QTreeWidget *tree = w->treeOutlineText;
  tree->setCurrentItem(tree->topLevelItem(1));  // "Third"
  TextControl *t = w->TXTextControl1;
  QTest::keyClick(t->editor(), Qt::Key_F3, Qt::AltModifier);
  ASSERT_EQ(t->viewMode(), TextControl::PageView);
  EXPECT_TRUE(w->frameOutline->isHidden());
  EXPECT_TRUE(w->imgSplitV->isHidden());
  QTest::keyClick(t->editor(), Qt::Key_F3, Qt::AltModifier);
  ASSERT_EQ(t->viewMode(), TextControl::NormalView);
  ASSERT_FALSE(w->frameOutline->isHidden());
  ASSERT_TRUE(tree->currentItem());
  EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Third"));
  EXPECT_EQ(t->selText(), QStringLiteral("\u00A71Third"));
  // Without an outline the view switch makes none.
  QTest::keyClick(t->editor(), Qt::Key_F7, Qt::AltModifier);
  ASSERT_TRUE(w->frameOutline->isHidden());
  QTest::keyClick(t->editor(), Qt::Key_F3, Qt::AltModifier);
  QTest::keyClick(t->editor(), Qt::Key_F3, Qt::AltModifier);
  EXPECT_TRUE(w->frameOutline->isHidden());
}

TEST_F(ScribeOutlineToolsTest, TheOutlineOpensOneLevelBelowTheDepthTheStructureTreeWasLeftAt) {
  const int kept = structureState().ShownDepth;
  structureState().ShownDepth = 1;
  DocumentWindow *w = withOutline();
  ASSERT_TRUE(w);
  QTreeWidget *tree = w->treeOutlineText;
  EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
  QTest::keyClick(w->TXTextControl1->editor(), Qt::Key_F7, Qt::AltModifier);
  structureState().ShownDepth = 0;
  QTest::keyClick(w->TXTextControl1->editor(), Qt::Key_F7, Qt::AltModifier);
  ASSERT_FALSE(w->frameOutline->isHidden());
  EXPECT_FALSE(tree->topLevelItem(0)->isExpanded());
  // ">" shows the next level.
  w->cmdArrowRight->click();
  EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
  structureState().ShownDepth = kept;
}

TEST_F(ScribeOutlineToolsTest, TheOutlineCopiedToTheClipboardIsShownInTheClipboardViewer) {
  DocumentWindow *w = withOutline();
  ASSERT_TRUE(w);
  const int before = clipboardViewerShown;
  prompts().clear();
  w->cmdClipOutline->click();
  EXPECT_EQ(clipboardViewerShown, before + 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(ScribeOutlineToolsTest, ATabDraggedOnTheRulerShowsItsLineAcrossTheTextAndAltersIt) {
  TextControl *t = startWith("a\tb");
  ASSERT_TRUE(t);
  DocumentWindow *w = active();
  SlotOf(w)->Altered = 0;
  ASSERT_TRUE(w->tabHairline);
  EXPECT_TRUE(w->tabHairline->isHidden());
  Q_EMIT w->TXRuler1->tabDragged(40);
  EXPECT_FALSE(w->tabHairline->isHidden());
  EXPECT_EQ(w->tabHairline->x(), 40);
  EXPECT_EQ(w->tabHairline->height(), t->height());
  EXPECT_NE(SlotOf(w)->Altered, 0);
  Q_EMIT w->TXRuler1->tabDragged(-1);
  EXPECT_TRUE(w->tabHairline->isHidden());
}

}  // namespace
}  // namespace vh::scribe
