// The structure tree of a text's headings (Ctrl+F7, Ctrl+Space): nodes
// nested by level, the heading of the caret's line chosen, the tree on the
// clipboard and in a file named after the text, going to a heading.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/text_windows/clipboard_viewer.h"
#include "text_tool/document/structure_tree.h"
#include "text_tool/document/structure_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

const QString kSection = QString(QChar(0xA7));

TEST(StructureTree, NodesNestByLevelAndListAsTheClipboardAndTheFileWantThem) {
  const QString text = kSection + "1Intro\r\n" + kSection + "2Scope\r\nplain\r\n" + kSection + "1Method";
  const QList<StructureNode> nodes = structureNodes(text, kSection, QStringLiteral("#"), 1);
  ASSERT_EQ(nodes.size(), 3);
  EXPECT_EQ(nodes[1].text, QStringLiteral("Scope"));
  EXPECT_EQ(nodes[1].level, 2);
  EXPECT_EQ(nodes[2].marker, int(text.indexOf(QStringLiteral("Method"))) - 2);
  EXPECT_EQ(structureParents(nodes), (QList<int>{-1, 0, -1}));
  EXPECT_EQ(terminalNodes(nodes), 2);
  EXPECT_EQ(treeClipboardText(nodes, {true, true, true}), QStringLiteral("Intro\r\n\tScope\r\nMethod\r\n"));
  EXPECT_EQ(treeClipboardText(nodes, {true, false, true}), QStringLiteral("Intro\r\nMethod\r\n"));
  EXPECT_EQ(treeFileText(nodes), QStringLiteral("Intro\r\n        Scope\r\nMethod\r\n"));
  // Marker 2 alone, and either.
  const QString both = kSection + "1A\n#2B\n";
  EXPECT_EQ(structureNodes(both, kSection, QStringLiteral("#"), 2).size(), 1);
  EXPECT_EQ(structureNodes(both, kSection, QStringLiteral("#"), 3).size(), 2);
}

TEST(StructureTree, TheTreeFileIsNamedFromTheTextsFileName) {
  struct Case {
    const char *text, *proposed;
  };
  for (const Case &c : {Case{"/home/u/notes.txt", "/home/u/notes._(tree).txt"},
                        // A dot in a folder's name leaves the file where it was.
                        Case{"/home/u.v/README", "/home/u.v/_(tree).txt"},
                        Case{"/d/my.project/ch1.draft.rtf", "/d/my.project/ch1.draft._(tree).txt"},
                        Case{"Untitled", "_(tree).txt"}}) {
    EXPECT_EQ(proposedTreeFileName(QString::fromUtf8(c.text)), QString::fromUtf8(c.proposed)) << c.text;
  }
}

TEST(StructureTree, TheCurrentHeadingNeedsMarkerOneAndADigitLevel) {
  const QString text = kSection + "2Scope\r\nplain text\r\n" + kSection + "bLetters\r\n";
  EXPECT_EQ(currentHeading(text, 3, kSection), QStringLiteral("Scope"));
  EXPECT_EQ(currentHeading(text, 12, kSection), QString());
  EXPECT_EQ(currentHeading(text, int(text.size()) - 3, kSection), QString());
}

class WorkbenchStructureTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    WorkbenchTest::SetUp();
    ClipboardViewerWindow::setRunner([this](ClipboardViewerWindow &v) {
      ++viewerShown;
      v.close();
    });
  }
  void TearDown() override {
    ClipboardViewerWindow::setRunner(nullptr);
    if (frmDocStruct *w = frmDocStruct::current()) delete w;
    WorkbenchTest::TearDown();
  }
  int viewerShown = 0;
  void openHeadings() {
    start();
    openEach({writeFile("doc.v1/a.txt", "\xA7" "1Intro\r\n\xA7" "2Scope\r\nbody\r\n\xA7" "1Method\r\n")});
    ASSERT_NE(active(), nullptr);
  }
};

TEST_F(WorkbenchStructureTest, CtrlF7ShowsTheTreeWithItsCountsInTheCaption) {
  openHeadings();
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  frmDocStruct *w = frmDocStruct::current();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Text tree, nodes: 3 (terminal: 2)"));
  ASSERT_EQ(w->treeEntries->topLevelItemCount(), 2);
  EXPECT_EQ(w->treeEntries->topLevelItem(0)->child(0)->text(0), QStringLiteral("Scope"));
  // Opening up beyond the deepest level stays at the deepest.
  w->OpenUpOneLevel();
  w->OpenUpOneLevel();
  w->OpenUpOneLevel();
  EXPECT_EQ(w->displayLevel(), 2);
  EXPECT_TRUE(w->nodeItem(0)->isExpanded());
  QTest::keyClick(w->treeEntries, Qt::Key_F8, Qt::ShiftModifier);
  EXPECT_EQ(w->displayLevel(), 1);
  EXPECT_FALSE(w->nodeItem(0)->isExpanded());
}

TEST_F(WorkbenchStructureTest, CtrlSpaceChoosesTheHeadingOfTheCaretsLine) {
  openHeadings();
  TextControl *box = active()->rtfRichTextBox1;
  box->setSelStart(int(box->text().indexOf(QStringLiteral("Scope"))) + 1);
  QTest::keyClick(box->editor(), Qt::Key_Space, Qt::ControlModifier);
  frmDocStruct *w = frmDocStruct::current();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->treeEntries->currentItem(), nullptr);
  EXPECT_EQ(w->treeEntries->currentItem()->text(0), QStringLiteral("Scope"));
  EXPECT_EQ(box->selText(), QStringLiteral("Scope"));
}

TEST_F(WorkbenchStructureTest, GotoClosesTheWindowWithTheHeadingSelected) {
  openHeadings();
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  QPointer<frmDocStruct> w = frmDocStruct::current();
  w->treeEntries->setCurrentItem(w->nodeItem(2));
  QTest::keyClick(w->treeEntries, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(!w || !w->isVisible());
  TextControl *box = active()->rtfRichTextBox1;
  EXPECT_EQ(box->selText(), QStringLiteral("Method"));
  EXPECT_EQ(box->selStart(), int(box->text().indexOf(QStringLiteral("Method"))));
}

// The heading gone to shows with four lines of the text after it.
TEST_F(WorkbenchStructureTest, GotoShowsFourLinesAfterTheHeading) {
  start();
  QByteArray text = "\xA7" "1Intro\r\n";
  for (int i = 0; i < 200; ++i) text += (i == 100 ? QByteArray("\xA7" "1Method\r\n") : QByteArray()) + "line\r\n";
  openEach({writeFile("long.txt", text)});
  ASSERT_NE(active(), nullptr);
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  QPointer<frmDocStruct> w = frmDocStruct::current();
  ASSERT_NE(w, nullptr);
  w->treeEntries->setCurrentItem(w->nodeItem(1));
  QTest::keyClick(w->treeEntries, Qt::Key_Return);
  QApplication::processEvents();
  TextControl *box = active()->rtfRichTextBox1;
  ASSERT_EQ(box->selText(), QStringLiteral("Method"));
  QTextEdit *editor = box->editor();
  QTextCursor after(editor->document()->findBlockByNumber(105));
  EXPECT_TRUE(editor->viewport()->rect().contains(editor->cursorRect(after).center()));
}

TEST_F(WorkbenchStructureTest, TheTreeGoesToTheClipboardAsShownAndToAFileWhole) {
  openHeadings();
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  frmDocStruct *w = frmDocStruct::current();
  w->CopyTreeToClipboard();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Intro\r\nMethod\r\n"));
  w->OpenUpOneLevel();
  w->CopyTreeToClipboard();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Intro\r\n\tScope\r\nMethod\r\n"));
  const QString target = path("tree.txt");
  answers.push_back(DialogAnswer{{target}});
  w->cmdSave->click();
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].saveName, QStringLiteral("a._(tree).txt"));
  EXPECT_EQ(readFile("tree.txt"), QByteArray("Intro\r\n        Scope\r\nMethod\r\n"));
}

// The clipboard window opens from the menu, its button and Ctrl+Alt+V in the
// tree, and after the tree went to the clipboard so the user sees it there.
TEST_F(WorkbenchStructureTest, TheClipboardWindowOpensFromTheTreeWindow) {
  openHeadings();
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  frmDocStruct *w = frmDocStruct::current();
  ASSERT_NE(w, nullptr);
  prompts().clear();
  QAction *view = w->findChild<QAction *>(QStringLiteral("mnuViewClipboard"));
  ASSERT_NE(view, nullptr);
  view->trigger();
  EXPECT_EQ(viewerShown, 1);
  w->cmdViewClipboard->click();
  EXPECT_EQ(viewerShown, 2);
  QTest::keyClick(w->treeEntries, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(viewerShown, 3);
  w->findChild<QAction *>(QStringLiteral("mnuClip"))->trigger();
  EXPECT_EQ(viewerShown, 4);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Intro\r\nMethod\r\n"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// Ctrl+F asks for a string and goes to the next heading holding it, case
// ignored; a string no heading holds says so and leaves the choice.
TEST_F(WorkbenchStructureTest, CtrlFFindsTheNextHeadingHoldingAString) {
  openHeadings();
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  frmDocStruct *w = frmDocStruct::current();
  ASSERT_NE(w, nullptr);
  w->OpenUpOneLevel();
  w->treeEntries->setCurrentItem(w->nodeItem(0));
  QAction *find = w->findChild<QAction *>(QStringLiteral("mnuFind"));
  ASSERT_NE(find, nullptr);
  EXPECT_EQ(find->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
  prompts().clear();
  prompts().queueInput(QStringLiteral("O"));
  find->trigger();
  ASSERT_EQ(prompts().inputs.size(), 1);
  EXPECT_EQ(prompts().inputs[0].prompt, QStringLiteral("Enter string to find in tree."));
  EXPECT_EQ(w->treeEntries->currentItem(), w->nodeItem(1));
  TextControl *box = active()->rtfRichTextBox1;
  EXPECT_EQ(box->selText(), QStringLiteral("Scope"));
  prompts().queueInput(QStringLiteral("o"));
  find->trigger();
  EXPECT_EQ(w->treeEntries->currentItem(), w->nodeItem(2));
  EXPECT_EQ(box->selText(), QStringLiteral("Method"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  prompts().queueInput(QStringLiteral("zebra"));
  find->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No match for this term:\r\n\r\nzebra\r\n"));
  EXPECT_EQ(w->treeEntries->currentItem(), w->nodeItem(2));
}

// "&Font for tree" and its button take the font dialog's choice into the
// tree and the settings, so the next window opens with it; Cancel keeps all.
TEST_F(WorkbenchStructureTest, TheTreeFontIsChosenAndKept) {
  openHeadings();
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  frmDocStruct *w = frmDocStruct::current();
  ASSERT_NE(w, nullptr);
  std::optional<QFont> answer;
  setFontDialog([&](QWidget *, const QFont &) { return answer; });
  QFont chosen(QStringLiteral("Courier"), 15);
  chosen.setItalic(true);
  answer = chosen;
  QAction *font = w->findChild<QAction *>(QStringLiteral("mnuFont"));
  ASSERT_NE(font, nullptr);
  prompts().clear();
  font->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(frame->GLOBAL.settings.text(line::StructureFontName), QStringLiteral("Courier"));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::StructureFontSize), 15);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::StructureFontStyle), 2);
  EXPECT_EQ(w->treeEntries->font().pointSize(), 15);
  EXPECT_TRUE(w->treeEntries->font().italic());
  answer.reset();
  w->cmdFont->click();
  EXPECT_EQ(frame->GLOBAL.settings.number(line::StructureFontSize), 15);
  answer = QFont(QStringLiteral("Courier"), 9);
  answer->setBold(true);
  w->cmdFont->click();
  setFontDialog(nullptr);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::StructureFontStyle), 1);
  delete w;
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  EXPECT_EQ(frmDocStruct::current()->treeEntries->font().pointSize(), 9);
  EXPECT_TRUE(frmDocStruct::current()->treeEntries->font().bold());
}

// "To&ggle sorting" (Ctrl+F5, its button) shows the headings in
// alphabetical order and, again, back in the text's; a node still goes to
// its own heading.
TEST_F(WorkbenchStructureTest, SortingTogglesBetweenAlphabeticalAndTheTextsOrder) {
  start();
  openEach({writeFile("sort.txt", "\xA7" "1Zeta\r\n\xA7" "1Alpha\r\n\xA7" "1Mu\r\n")});
  ASSERT_NE(active(), nullptr);
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  frmDocStruct *w = frmDocStruct::current();
  ASSERT_NE(w, nullptr);
  const auto order = [&w] {
    QStringList names;
    for (int i = 0; i < w->treeEntries->topLevelItemCount(); ++i) names << w->treeEntries->topLevelItem(i)->text(0);
    return names.join(QLatin1Char(' '));
  };
  QAction *sort = w->findChild<QAction *>(QStringLiteral("mnuSorting"));
  ASSERT_NE(sort, nullptr);
  EXPECT_EQ(sort->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F5));
  prompts().clear();
  sort->trigger();
  EXPECT_EQ(order(), QStringLiteral("Alpha Mu Zeta"));
  w->treeEntries->setCurrentItem(w->treeEntries->topLevelItem(2));
  QTest::keyClick(w->treeEntries, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(active()->rtfRichTextBox1->selText(), QStringLiteral("Zeta"));
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  w = frmDocStruct::current();
  ASSERT_NE(w, nullptr);
  w->cmdSort->click();
  w->cmdSort->click();
  EXPECT_EQ(order(), QStringLiteral("Zeta Alpha Mu"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// "Information on tree" (Ctrl+I) puts the text's name and the counts of
// nodes, terminal nodes and layers on the clipboard and shows it there.
TEST_F(WorkbenchStructureTest, InformationOnTreeCountsTheNodesAndLayers) {
  openHeadings();
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  frmDocStruct *w = frmDocStruct::current();
  ASSERT_NE(w, nullptr);
  QAction *info = w->findChild<QAction *>(QStringLiteral("mnuInfo"));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
  prompts().clear();
  info->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(viewerShown, 1);
  EXPECT_EQ(QApplication::clipboard()->text(),
            QStringLiteral("\r\nCurrent text:  \r\n\r\na.txt\r\n\r\nAll nodes:  3\r\n\r\nTerminal nodes:  2\r\n\r\n"
                           "Layers in tree:  2\r\n\r\nLayer 1:  2\r\nLayer 2:  1\r\n"));
}

// Ctrl+F8 ("Highlight f&ull row") switches the row-wide highlight on and off.
TEST_F(WorkbenchStructureTest, CtrlF8TogglesTheFullRowHighlight) {
  openHeadings();
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  frmDocStruct *w = frmDocStruct::current();
  ASSERT_NE(w, nullptr);
  QAction *full = w->findChild<QAction *>(QStringLiteral("mnuFullRow"));
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F8));
  prompts().clear();
  full->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(w->treeEntries->styleSheet().contains(QStringLiteral("show-decoration-selected: 1")));
  full->trigger();
  EXPECT_TRUE(w->treeEntries->styleSheet().isEmpty());
}

// F4 ("&Node icon to use") and its button step the node pictures arrows,
// folders, books and round again, kept in the settings; every node shows
// the new picture at once.
TEST_F(WorkbenchStructureTest, F4StepsTheNodePicturesAndKeepsTheChoice) {
  openHeadings();
  frame->GLOBAL.settings.set(line::StructureNodeIcons, 1);
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  frmDocStruct *w = frmDocStruct::current();
  ASSERT_NE(w, nullptr);
  const auto picture = [w](int node) { return w->nodeItem(node)->icon(0).pixmap(16, 16).toImage(); };
  ASSERT_FALSE(w->nodeItem(0)->icon(0).isNull());
  const QImage arrows = picture(1);
  QAction *icons = w->findChild<QAction *>(QStringLiteral("mnuNodeIcon"));
  ASSERT_NE(icons, nullptr);
  EXPECT_EQ(icons->shortcut(), QKeySequence(Qt::Key_F4));
  prompts().clear();
  icons->trigger();
  EXPECT_EQ(frame->GLOBAL.settings.number(line::StructureNodeIcons), 2);
  EXPECT_NE(picture(1), arrows);
  EXPECT_EQ(picture(0), picture(2));
  w->cmdNodes->click();
  EXPECT_EQ(frame->GLOBAL.settings.number(line::StructureNodeIcons), 3);
  w->cmdNodes->click();
  EXPECT_EQ(frame->GLOBAL.settings.number(line::StructureNodeIcons), 1);
  EXPECT_EQ(picture(1), arrows);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// Headings with a dash or curly quotes are written as the text has them
// (Windows-1252), and one that code page cannot hold keeps the file in UTF-8.
TEST_F(WorkbenchStructureTest, TheSavedTreeKeepsDashesQuotesAndOtherScripts) {
  start();
  openEach({writeFile("dash.txt", "\xA7" "1Part \x96 one\r\n\xA7" "1\x93Two\x94\r\n")});
  ASSERT_NE(active(), nullptr);
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  answers.push_back(DialogAnswer{{path("dash_tree.txt")}});
  frmDocStruct::current()->cmdSave->click();
  EXPECT_EQ(readFile("dash_tree.txt"), QByteArray("Part \x96 one\r\n\x93Two\x94\r\n"));
  TextControl *box = active()->rtfRichTextBox1;
  box->setSelStart(0);
  box->setSelText(kSection + QStringLiteral("1\u0416ar\r\n"));
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  frmDocStruct::current()->cmdRefresh->click();
  answers.push_back(DialogAnswer{{path("cyrillic_tree.txt")}});
  frmDocStruct::current()->cmdSave->click();
  EXPECT_EQ(QString::fromUtf8(readFile("cyrillic_tree.txt")),
            QStringLiteral("\u0416ar\r\nPart \u2013 one\r\n\u201CTwo\u201D\r\n"));
}

// "&Refresh tree display" (F5) reads the text again, keeps the chosen
// heading and puts the text's caret on it.
TEST_F(WorkbenchStructureTest, RefreshKeepsTheChosenHeadingAndGoesToIt) {
  openHeadings();
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  frmDocStruct *w = frmDocStruct::current();
  ASSERT_NE(w, nullptr);
  w->treeEntries->setCurrentItem(w->nodeItem(2));
  QTest::mouseClick(w->treeEntries->viewport(), Qt::LeftButton, {},
                    w->treeEntries->visualItemRect(w->nodeItem(2)).center());
  TextControl *box = active()->rtfRichTextBox1;
  box->setSelStart(0);
  box->setSelLength(0);
  QAction *refresh = w->findChild<QAction *>(QStringLiteral("mnuRefresh"));
  ASSERT_NE(refresh, nullptr);
  refresh->trigger();
  ASSERT_NE(w->treeEntries->currentItem(), nullptr);
  EXPECT_EQ(w->treeEntries->currentItem()->text(0), QStringLiteral("Method"));
  EXPECT_EQ(box->selText(), QStringLiteral("Method"));
}

TEST_F(WorkbenchStructureTest, AFailedTreeSaveSaysSoAndWritesNothing) {
  openHeadings();
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  QDir(folder()).mkpath(QStringLiteral("tree.txt"));
  answers.push_back(DialogAnswer{{path("tree.txt")}});
  frmDocStruct::current()->cmdSave->click();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.contains(QStringLiteral("tree.txt")));
}

TEST_F(WorkbenchStructureTest, TheMarkerChoiceCyclesAndATextWithoutMarkersSaysSo) {
  openHeadings();
  frame->GLOBAL.settings.set(line::TocMarkerChoice, 1);
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  frmDocStruct *w = frmDocStruct::current();
  w->CycleTreeMarkers();
  EXPECT_EQ(frame->GLOBAL.settings.number(line::TocMarkerChoice), 2);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.startsWith(
      QStringLiteral("This text does not contain any Table of Contents markers!")));
  w->CycleTreeMarkers();
  w->CycleTreeMarkers();
  EXPECT_EQ(frame->GLOBAL.settings.number(line::TocMarkerChoice), 1);
  EXPECT_EQ(w->nodes().size(), 3);
}

TEST_F(WorkbenchStructureTest, EscapeClosesTheTreeKeepingItsPlaceAndItOpensAgainWhole) {
  openHeadings();
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  frmDocStruct *w = frmDocStruct::current();
  QTest::keyClick(w->treeEntries, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(w->isVisible());
  EXPECT_GT(frame->GLOBAL.settings.number(line::StructureWidth), 0);
  TextControl *box = active()->rtfRichTextBox1;
  box->setSelStart(int(box->text().indexOf(QStringLiteral("Method"))));
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  EXPECT_TRUE(frmDocStruct::current()->isVisible());
  EXPECT_EQ(box->selText(), QStringLiteral("Method"));
}

// "Action for tree node" asks with the current setting; Yes turns the
// single click's relocation on (kept with the settings), any other answer
// off.
TEST_F(WorkbenchStructureTest, ActionForTreeNodeAsksAndSetsTheSingleClick) {
  openHeadings();
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  frmDocStruct *w = frmDocStruct::current();
  ASSERT_NE(w, nullptr);
  QAction *action = w->findChild<QAction *>(QStringLiteral("mnuNodeAction"));
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), QStringLiteral("Action for tree node"));
  struct Step {
    int answer;
    const char *shown;
    int after;
  };
  for (const Step &s : {Step{mb::Yes, "NO", 1}, Step{mb::No, "YES", 0}, Step{mb::Cancel, "NO", 0}}) {
    prompts().clear();
    prompts().queueAnswer(s.answer);
    action->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Auto relocate text marker on single click ?\r\n\r\n"
                                                         "Current setting:  ") +
                                              QLatin1String(s.shown) + QStringLiteral("\r\n"));
    EXPECT_EQ(frame->GLOBAL.settings.number(line::StructureSingleClick), s.after);
  }
  // On: a single click on a heading moves the text marker there.
  prompts().queueAnswer(mb::Yes);
  action->trigger();
  active()->rtfRichTextBox1->setSelStart(0);
  QTreeWidgetItem *method = w->treeEntries->topLevelItem(1);
  w->treeEntries->setCurrentItem(method);
  Q_EMIT w->treeEntries->itemClicked(method, 0);
  EXPECT_GT(active()->rtfRichTextBox1->selStart(), 0);
}

}  // namespace
}  // namespace vh::workbench::test
