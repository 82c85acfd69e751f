// The section manager from the Structure menu: rows of the headings, tree
// levels, clip and paste, delete, renumbering, the grid's outputs, and a text
// changed behind its back.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>

#include "common/file_dialogs/file_dialog.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_revisions.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/core/document_table.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/section_manager_window.h"

namespace vh::scribe {
namespace {

const QString S = QStringLiteral("\u00A7");

class ScribeSectionManagerTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    if (frmReorderSections *w = frmReorderSections::instance()) delete w;
    frmMyGetFile::setRunner({});
    frmQuickNameSize::setRunner({});
    ScribeTest::TearDown();
  }
  TextControl *text() const { return active()->TXTextControl1; }
  // Opens the window through the menu's own command.
  frmReorderSections *open(const QString &body, int markerSelection = 1) {
    start(writeFile(QStringLiteral("a.txt"), "x"));
    G().settings.set(line::TocMarker, S);
    G().settings.set(line::SecondOutlineMarker, QStringLiteral("#"));
    G().settings.set(line::TocMarkerSelection, markerSelection);
    text()->setText(body);
    EXPECT_TRUE(main->runCommand(QStringLiteral("mnuView_ReorderSections")));
    return frmReorderSections::instance();
  }
  vh::test::PromptRecorder &prompts() { return vh::test::PromptRecorder::current(); }
  static QString chapters() {
    return S + "1 One\r\nfirst body\r\n" + S + "2 Sub\r\nsub body\r\n" + S + "1 Two\r\nsecond body\r\n" + S +
           "1 Three\r\nthird body";
  }
};

TEST_F(ScribeSectionManagerTest, OpensFromTheMenuWithOneRowPerHeadingAndTheTreeLevels) {
  frmReorderSections *w = open(chapters());  // no tree levels set: one
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  Grid *g = w->iGrid1;
  ASSERT_EQ(g->RowCount(), 4);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Manage text sections;  Rows: 4"));
  EXPECT_EQ(w->txtNoOfentries->text(), QStringLiteral("4"));
  EXPECT_EQ(g->CellText(1, 1), QStringLiteral("001"));
  EXPECT_EQ(g->CellText(1, 2), QStringLiteral("1   One"));
  EXPECT_EQ(g->CellText(2, 2), QStringLiteral("1.1   Sub"));
  EXPECT_EQ(g->CellText(1, 5), QStringLiteral("0"));
  EXPECT_EQ(g->CellText(1, 7), QStringLiteral("0"));
  // One level open: the subheading is hidden under its closed chapter.
  EXPECT_TRUE(g->RowTreeButton(1));
  EXPECT_FALSE(g->RowVisible(2));
  w->RunMenuChoice(2);
  EXPECT_TRUE(g->RowVisible(2));
  EXPECT_EQ(G().settings.number(602), 2);
  // The section of the current row, also when its marker opens the text.
  g->setCurRow(1);
  w->ShowRowSection();
  EXPECT_EQ(text()->selStart(), 0);
  EXPECT_EQ(text()->selLength(), 2);
  // Esc in the grid closes the window.
  QTest::keyClick(g->view(), Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_EQ(frmReorderSections::instance(), nullptr);
}

// The menus' Alt keys (File, Edit, View) and the buttons' are each one
// owner's: a key that two share runs neither.
TEST_F(ScribeSectionManagerTest, EveryAltKeyOfTheWindowHasOneOwner) {
  frmReorderSections *w = open(chapters());
  ASSERT_TRUE(w);
  const test::AltKeys keys = test::altKeysOf(*w);
  EXPECT_TRUE(keys.shared.isEmpty()) << keys.shared.join(QStringLiteral("; ")).toStdString();
  for (QChar menu : {u'f', u'e', u'v'}) EXPECT_TRUE(keys.claimed.contains(menu));
}

TEST_F(ScribeSectionManagerTest, CtrlF2InTheTextOpensIt) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, S);
  text()->setText(chapters());
  main->show();
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  text()->setFocus();
  QTest::keyClick(text()->editor(), Qt::Key_F2, Qt::ControlModifier);
  QCoreApplication::processEvents();
  ASSERT_NE(frmReorderSections::instance(), nullptr);
  EXPECT_EQ(frmReorderSections::instance()->iGrid1->RowCount(), 4);
}

TEST_F(ScribeSectionManagerTest, ClipAndPasteMovesTheFirstChapterToTheEndWithTheFirstSectionIncluded) {
  frmReorderSections *w = open(chapters());
  Grid *g = w->iGrid1;
  g->setCellCheckState(1, 1, 1);
  g->setCellCheckState(2, 1, 1);
  w->ClipSections();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.last().text,
            QStringLiteral(" 2 sections copied to internal clipboard.\r\n\r\n"
                           "Move grid bar to position after which you wish to copy these sections.\r\n"));
  g->setCurRow(4);
  w->PasteSections();
  // The text's last section has no paragraph end: the pasted heading
  // starts a line of its own.
  EXPECT_TRUE(text()->text().endsWith(QStringLiteral("third body\r\n") + S + "1 One\r\nfirst body\r\n" + S +
                                      "2 Sub\r\nsub body\r\n"));
  EXPECT_EQ(w->iGrid1->RowCount(), 6);
  EXPECT_EQ(SlotOf(active())->Altered, -1);
  // The old copies go: the first two rows ticked and deleted from the bottom.
  g->setCellCheckState(1, 1, 1);
  g->setCellCheckState(2, 1, 1);
  prompts().queueAnswer(mb::Yes);
  w->DeleteSections();
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Delete  2 sections in text?"));
  EXPECT_TRUE(text()->text().startsWith(S + "1 Two\r\n"));
  EXPECT_EQ(g->CellText(1, 2), QStringLiteral("---"));
  EXPECT_TRUE(w->rowDeleted(2));
  // The rows below follow the text: the third row's section is where it is.
  EXPECT_EQ(g->CellText(3, 5), QStringLiteral("0"));
  const QString before = text()->text();
  prompts().queueAnswer(mb::Yes);
  w->DeleteSections();  // the deleted rows are never acted on again
  EXPECT_EQ(text()->text(), before);
}

TEST_F(ScribeSectionManagerTest, AnEditAfterTheScanIsReadAgainBeforeAnyDelete) {
  frmReorderSections *w = open(chapters());
  w->iGrid1->setCellCheckState(3, 1, 1);
  text()->setSelStart(0);
  text()->setSelText(QStringLiteral("Preface\r\n"));
  const QString edited = text()->text();
  prompts().queueAnswer(mb::Yes);
  w->DeleteSections();
  EXPECT_EQ(text()->text(), edited);
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("The text has changed since its sections were read.")));
  EXPECT_EQ(w->iGrid1->CellText(1, 5), QStringLiteral("9"));
}

TEST_F(ScribeSectionManagerTest, RenumberingAsksThenWritesTheNumbersIntoTheText) {
  frmReorderSections *w = open(chapters());
  w->optRedo->setChecked(true);
  prompts().queueAnswer(mb::No);
  w->FillSectionGrid();
  EXPECT_EQ(prompts().messages.last().text,
            QStringLiteral("Generate layered numbering now?\t\r\n\r\nThis will change your text by renumbering it."));
  EXPECT_EQ(text()->text(), chapters());
  prompts().queueAnswer(mb::Yes);
  w->FillSectionGrid();
  EXPECT_TRUE(text()->text().startsWith(S + "11   One\r\nfirst body\r\n" + S + "21.1   Sub\r\n"));
  EXPECT_EQ(SlotOf(active())->Altered, -1);
  w->optRemove->setChecked(true);
  prompts().queueAnswer(mb::Yes);
  w->FillSectionGrid();
  EXPECT_TRUE(text()->text().startsWith(S + "1One\r\nfirst body\r\n" + S + "2Sub\r\n"));
  EXPECT_EQ(w->iGrid1->CellText(2, 2), QStringLiteral("      Sub"));
}

TEST_F(ScribeSectionManagerTest, OneUndoTakesBackARenumberingAndADeletionOfSections) {
  frmReorderSections *w = open(chapters());
  ASSERT_NE(w, nullptr);
  w->optRedo->setChecked(true);
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w->iGrid1->view(), Qt::Key_R, Qt::ControlModifier);  // "&Refresh grid"
  ASSERT_TRUE(text()->text().startsWith(S + "11   One\r\nfirst body\r\n" + S + "21.1   Sub\r\n"));
  EXPECT_TRUE(text()->text().contains(S + "13   Three\r\n"));
  text()->undo();
  EXPECT_EQ(text()->text(), chapters());
  w->optNothing->setChecked(true);
  w->findChild<QAction *>(QStringLiteral("mnuRefresh"))->trigger();
  Grid *g = w->iGrid1;
  g->setCellCheckState(2, 1, 1);
  g->setCellCheckState(4, 1, 1);
  prompts().queueAnswer(mb::Yes);
  w->findChild<QAction *>(QStringLiteral("mnuDeleteSections"))->trigger();
  EXPECT_EQ(text()->text(), S + "1 One\r\nfirst body\r\n" + S + "1 Two\r\nsecond body\r\n");
  text()->undo();
  EXPECT_EQ(text()->text(), chapters());
}

// The pane shows the current row's section, but what a paste puts in stays
// the clipped sections.
TEST_F(ScribeSectionManagerTest, RowsFollowedInThePaneAfterAClipLeaveWhatThePasteInserts) {
  frmReorderSections *w = open(chapters());
  ASSERT_NE(w, nullptr);
  Grid *g = w->iGrid1;
  g->setCellCheckState(3, 1, 1);
  w->ClipSections();
  EXPECT_EQ(w->tmpTextControl->text(), S + "1 Two\r\nsecond body\r\n");
  QTest::keyClick(g->view(), Qt::Key_F4);  // "Sho&w section in pane"
  ASSERT_EQ(G().settings.number(625), 1);
  g->setCurRow(1);
  w->ShowRowSection();
  EXPECT_EQ(w->tmpTextControl->text(), S + "1 One\r\nfirst body\r\n");
  g->setCurRow(4);
  w->findChild<QAction *>(QStringLiteral("mnuPasteSections"))->trigger();
  EXPECT_EQ(text()->text(), chapters() + "\r\n" + S + "1 Two\r\nsecond body\r\n");
}

TEST_F(ScribeSectionManagerTest, NoTicksWarnsAndTheGridGoesToClipboardAndFile) {
  frmReorderSections *w = open(chapters());
  w->ClipSections();
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("No sections have been selected (no ticks on left)."));
  w->SumPages();
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Option only works when page count has been done."));
  w->GridToClipboard();
  EXPECT_EQ(QApplication::clipboard()->text(),
            QStringLiteral("1   One\r\n\t1.1   Sub\r\n2   Two\r\n3   Three\r\n"));
  const QString target = path(QStringLiteral("grid.lst"));
  frmMyGetFile::setRunner([&](frmMyGetFile &) {
    EXPECT_EQ(Host::current().FileDialogSaveMode, 1);
    Host::current().ChosenFile = target;
    Host::current().DialogResult = 1;
  });
  w->SaveGridAs();
  EXPECT_EQ(readFile(QStringLiteral("grid.lst")), QByteArray("1   One\r\n1.1   Sub\r\n2   Two\r\n3   Three\r\n"));
  EXPECT_EQ(w->gridFilePath(), target);
  // A folder where the file should go: said, nothing written.
  const int before = int(prompts().messages.size());
  EXPECT_FALSE(w->WriteGridFile(path(QString())));
  EXPECT_GT(prompts().messages.size(), before);
}

TEST_F(ScribeSectionManagerTest, UnselectAllAsksWithTheCountAndTheKeysTickRows) {
  frmReorderSections *w = open(chapters());
  Grid *g = w->iGrid1;
  auto ticks = [g] {
    int n = 0;
    for (int r = 1; r <= g->RowCount(); ++r) n += g->CellCheckState(r, 1);
    return n;
  };
  g->setCurRow(1);
  QTest::keyClick(g->view(), Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(ticks(), 1);
  QTest::keyClick(g->view(), Qt::Key_F3);  // the menu's "Select an item" on the same row
  EXPECT_EQ(ticks(), 0);
  w->TickAll(true);
  prompts().queueAnswer(mb::Yes);
  w->UnselectAll();
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Remove checkes for [  4 ] items?"));
  for (int r = 1; r <= g->RowCount(); ++r) EXPECT_EQ(g->CellCheckState(r, 1), 0);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

TEST_F(ScribeSectionManagerTest, ThePaneShowsTheSectionAndItsSizeStepsAskAtTheirEnds) {
  frmReorderSections *w = open(chapters());
  ASSERT_NE(w, nullptr);
  G().settings.set(626, 1);
  G().settings.set(1189, 8);
  G().settings.set(1188, 18000);
  QTest::keyClick(w->iGrid1->view(), Qt::Key_F4);  // "Show section in pane"
  EXPECT_EQ(G().settings.number(625), 1);
  EXPECT_TRUE(w->Frame3->isVisible());
  w->iGrid1->setCurRow(2);
  w->ShowRowSection();
  EXPECT_EQ(w->tmpTextControl->text(), S + "2 Sub\r\nsub body\r\n");
  // At the bottom the buttons stand one above the other right of the text.
  w->Frame3->layout()->activate();
  EXPECT_EQ(w->cmdWidth->x(), w->cmdReposition->x());
  EXPECT_GT(w->cmdWidth->y(), w->cmdReposition->y());
  EXPECT_GT(w->cmdReposition->x(), w->tmpTextControl->x() + w->tmpTextControl->width() - 1);
  // At the bottom the width stays; the eighth height step asks first.
  w->cmdWidth->click();
  EXPECT_EQ(G().settings.number(1188), 18000);
  prompts().queueAnswer(mb::Yes);
  w->cmdHeight->click();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Max. height reached. Return to minimum?"));
  EXPECT_EQ(G().settings.number(1189), 1);
  w->cmdReposition->click();
  EXPECT_EQ(G().settings.number(626), 0);
  // On the right they make one row above the text.
  w->Frame3->layout()->activate();
  EXPECT_EQ(w->cmdWidth->y(), w->cmdReposition->y());
  EXPECT_GT(w->cmdWidth->x(), w->cmdReposition->x());
  EXPECT_LT(w->cmdReposition->y(), w->tmpTextControl->y());
  prompts().queueAnswer(mb::Yes);
  w->cmdWidth->click();
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Max. width reached. Return to minimum?"));
  EXPECT_EQ(G().settings.number(1188), 5000);
  w->cmdClosePane->click();
  EXPECT_EQ(G().settings.number(625), 0);
  EXPECT_FALSE(w->Frame3->isVisible());
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

TEST_F(ScribeSectionManagerTest, TheMenuNamesTheWindowAndItsKeyOpensIt) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  QAction *a = main->action(QStringLiteral("mnuView_ReorderSections"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(), QStringLiteral("M&anage sections of text"));
  EXPECT_EQ(a->shortcut(), QKeySequence(QStringLiteral("Ctrl+F2")));
}

// With both markers a section runs to the next marker 1, over the "#"
// headings inside it: deleting both cuts their union once, and the rows
// left follow the text.
TEST_F(ScribeSectionManagerTest, DeletingSectionsThatHoldOneAnotherCutsEachCharacterOnce) {
  frmReorderSections *w = open(S + "1 One\r\none\r\n#2 Inner\r\ninner\r\n" + S + "1 Two\r\ntwo\r\n" + S + "1 Three\r\nthree", 3);
  ASSERT_NE(w, nullptr);
  Grid *g = w->iGrid1;
  ASSERT_EQ(g->RowCount(), 4);
  g->setCellCheckState(1, 1, 1);
  g->setCellCheckState(2, 1, 1);
  prompts().queueAnswer(mb::Yes);
  w->findChild<QAction *>(QStringLiteral("mnuDeleteSections"))->trigger();
  EXPECT_EQ(text()->text(), S + "1 Two\r\ntwo\r\n" + S + "1 Three\r\nthree");
  EXPECT_TRUE(w->rowDeleted(1));
  EXPECT_TRUE(w->rowDeleted(2));
  EXPECT_EQ(g->CellText(3, 5), QStringLiteral("0"));
  // The last row's section is clipped whole from where it is now.
  g->setCellCheckState(4, 1, 1);
  w->findChild<QAction *>(QStringLiteral("mnuClipSections"))->trigger();
  EXPECT_EQ(w->tmpTextControl->text(), S + "1 Three\r\nthree");
}

TEST_F(ScribeSectionManagerTest, DeletingAnOuterSectionTakesTheRowsInsideItAndShortensNone) {
  frmReorderSections *w = open(S + "1 One\r\n#2 Inner\r\ninner\r\n" + S + "1 Two\r\ntwo\r\n#2 Deep\r\ndeep\r\n" + S + "1 End\r\nend", 3);
  ASSERT_NE(w, nullptr);
  Grid *g = w->iGrid1;
  ASSERT_EQ(g->RowCount(), 5);
  // The inner heading of the second section goes: the section that held it
  // is shorter now, and clipping it takes no character of the next one.
  g->setCellCheckState(4, 1, 1);
  prompts().queueAnswer(mb::Yes);
  w->DeleteSections();
  EXPECT_EQ(text()->text(), S + "1 One\r\n#2 Inner\r\ninner\r\n" + S + "1 Two\r\ntwo\r\n" + S + "1 End\r\nend");
  w->TickAll(false);
  g->setCellCheckState(1, 1, 1);
  prompts().queueAnswer(mb::Yes);
  w->DeleteSections();
  EXPECT_EQ(text()->text(), S + "1 Two\r\ntwo\r\n" + S + "1 End\r\nend");
  EXPECT_TRUE(w->rowDeleted(2));  // its heading went with the first section
  EXPECT_EQ(g->CellText(2, 2), QStringLiteral("---"));
  w->TickAll(false);
  g->setCellCheckState(3, 1, 1);
  w->ClipSections();
  EXPECT_EQ(w->tmpTextControl->text(), S + "1 Two\r\ntwo\r\n");
}

// A character beyond the basic plane is two string units but one place
// in the text: the rows count places, so each command changes exactly the
// characters of its section and no neighbour.
TEST_F(ScribeSectionManagerTest, CharactersBeyondTheBasicPlaneShiftNoSection) {
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
  const QString one = S + "1 One " + smile + smile + "\r\n\u00fcber \u0436\r\n";
  const QString two = S + "1 Two\r\n" + smile + " body\r\n";
  const QString three = S + "1 Three\r\nend";
  frmReorderSections *w = open(one + two + three);
  ASSERT_NE(w, nullptr);
  Grid *g = w->iGrid1;
  ASSERT_EQ(g->RowCount(), 3);
  // The grid's places are the control's: the caret of the second heading.
  EXPECT_EQ(g->CellText(2, 5).toInt(), StringPositions(QString(one + two)).position(one.size()));
  g->setCurRow(2);
  w->ShowRowSection();
  EXPECT_EQ(text()->selText(), S + "1");
  // Clip and paste: the section comes whole, after the last one.
  g->setCellCheckState(2, 1, 1);
  w->ClipSections();
  EXPECT_EQ(w->tmpTextControl->text(), two);
  g->setCurRow(3);
  w->PasteSections();
  EXPECT_EQ(text()->text(), one + two + three + "\r\n" + two);
  // Renumbering writes each number in its own heading.
  w->optRedo->setChecked(true);
  prompts().queueAnswer(mb::Yes);
  w->FillSectionGrid();
  EXPECT_EQ(text()->text(), S + "11   One " + smile + smile + "\r\n\u00fcber \u0436\r\n" + S + "12   Two\r\n" + smile +
                                " body\r\n" + S + "13   Three\r\nend\r\n" + S + "14   Two\r\n" + smile + " body\r\n");
  text()->undo();
  EXPECT_EQ(text()->text(), one + two + three + "\r\n" + two);
  // Deleting the second and the last section leaves the others as they were.
  w->optNothing->setChecked(true);
  w->Refresh();
  g->setCellCheckState(2, 1, 1);
  g->setCellCheckState(4, 1, 1);
  prompts().queueAnswer(mb::Yes);
  w->DeleteSections();
  EXPECT_EQ(text()->text(), one + three + "\r\n");
  // The side text box takes the first section whole.
  w->TickAll(false);
  w->Refresh();
  g->setCurRow(1);
  w->SectionsToTextBox(1);
  EXPECT_EQ(w->TextBox->text(), QStringLiteral("\r\n") + one);
  w->HideTextBox();
}

// The last section of a text that ends without a paragraph end, clipped
// with others or pasted after: every heading still starts a line, and one
// undo takes the paste back.
TEST_F(ScribeSectionManagerTest, TheLastSectionOfTheTextMovesWithItsHeadingsOnLinesOfTheirOwn) {
  frmReorderSections *w = open(chapters());
  ASSERT_NE(w, nullptr);
  Grid *g = w->iGrid1;
  g->setCellCheckState(4, 1, 1);
  g->setCellCheckState(3, 1, 1);
  w->findChild<QAction *>(QStringLiteral("mnuClipSections"))->trigger();
  EXPECT_EQ(w->tmpTextControl->text(), S + "1 Two\r\nsecond body\r\n" + S + "1 Three\r\nthird body");
  g->setCurRow(1);
  w->findChild<QAction *>(QStringLiteral("mnuPasteSections"))->trigger();
  EXPECT_EQ(text()->text(), S + "1 One\r\nfirst body\r\n" + S + "1 Two\r\nsecond body\r\n" + S +
                                "1 Three\r\nthird body\r\n" + S + "2 Sub\r\nsub body\r\n" + S +
                                "1 Two\r\nsecond body\r\n" + S + "1 Three\r\nthird body");
  text()->undo();
  EXPECT_EQ(text()->text(), chapters());
  w->Refresh();
  g->setCellCheckState(1, 1, 1);
  w->ClipSections();
  g->setCurRow(4);
  w->PasteSections();
  EXPECT_EQ(text()->text(), chapters() + "\r\n" + S + "1 One\r\nfirst body\r\n");
  EXPECT_EQ(g->RowCount(), 5);
  text()->undo();
  EXPECT_EQ(text()->text(), chapters());
  // The last section clipped before the first: a line end between them.
  w->Refresh();
  g->setCellCheckState(1, 1, 1);
  g->setCellCheckState(4, 1, 1);
  w->ClipSections();
  EXPECT_EQ(w->tmpTextControl->text(), S + "1 One\r\nfirst body\r\n" + S + "1 Three\r\nthird body");
}

// A field, a footnote and a named target move with their section: the
// paste brings them, the delete of the old copy leaves one of each.
TEST_F(ScribeSectionManagerTest, FieldsFootnotesAndTargetsMoveWithTheirSection) {
  frmReorderSections *w = open(chapters());
  ASSERT_NE(w, nullptr);
  // Into the second chapter ("second body"): a field, a footnote, a target.
  const int body = int(text()->text().indexOf(QStringLiteral("second body")));
  text()->setSelStart(body + 6);
  ASSERT_GT(text()->fieldInsert(QStringLiteral("[F]")), 0);
  text()->setSelStart(body + 2);
  ASSERT_TRUE(text()->footnoteInsert(QByteArrayLiteral("{\\rtf1\\ansi note words\\par}")));
  ASSERT_GT(text()->targetInsert(QStringLiteral("here"), body), 0);
  const QString withAll = text()->text();
  w->Refresh();
  Grid *g = w->iGrid1;
  ASSERT_EQ(g->RowCount(), 4);
  g->setCellCheckState(3, 1, 1);
  w->ClipSections();
  g->setCurRow(1);
  w->PasteSections();
  int fields = 0, notes = 0;
  for (int id = text()->fieldNext(0); id; id = text()->fieldNext(id)) ++fields;
  for (int n = text()->footnoteNext(0); n; n = text()->footnoteNext(n)) ++notes;
  EXPECT_EQ(fields, 2);
  EXPECT_EQ(notes, 2);
  // The old copy goes: one of each is left, in the moved section.
  ASSERT_EQ(g->RowCount(), 5);
  EXPECT_EQ(g->CellText(2, 2), QStringLiteral("2   Two"));
  g->setCellCheckState(4, 1, 1);
  prompts().queueAnswer(mb::Yes);
  w->DeleteSections();
  fields = notes = 0;
  for (int id = text()->fieldNext(0); id; id = text()->fieldNext(id)) ++fields;
  for (int n = text()->footnoteNext(0); n; n = text()->footnoteNext(n)) ++notes;
  EXPECT_EQ(fields, 1);
  EXPECT_EQ(notes, 1);
  EXPECT_EQ(text()->footnoteText(1).trimmed(), QStringLiteral("note words"));
  EXPECT_EQ(text()->targets().size(), 1);
  const QString moved = text()->text();
  EXPECT_EQ(moved.size(), withAll.size());
  text()->undo();
  text()->undo();
  EXPECT_EQ(text()->text(), withAll);
}

// Renumbering rewrites the numbers of the headings alone: a footnote, a
// field or a bold word in a heading's title stays what it was.
TEST_F(ScribeSectionManagerTest, RenumberingKeepsTheFootnotesFieldsAndFormatsOfTheTitles) {
  frmReorderSections *w = open(chapters());
  ASSERT_NE(w, nullptr);
  // "§1 One": a footnote after its title; "§1 Two": a field; "§1 Three": bold.
  text()->setSelStart(6);
  ASSERT_TRUE(text()->footnoteInsert(QByteArrayLiteral("{\\rtf1\\ansi note words\\par}")));
  const int two = int(text()->text().indexOf(S + "1 Two"));
  text()->setSelStart(two + 6);
  ASSERT_GT(text()->fieldInsert(QStringLiteral("[F]")), 0);
  const int three = int(text()->text().indexOf(S + "1 Three"));
  text()->setSelStart(three + 3);
  text()->setSelLength(5);
  text()->setFontBold(1);
  text()->setSelLength(0);
  auto count = [this] {
    int fields = 0, notes = 0;
    for (int id = text()->fieldNext(0); id; id = text()->fieldNext(id)) ++fields;
    for (int n = text()->footnoteNext(0); n; n = text()->footnoteNext(n)) ++notes;
    return std::make_pair(fields, notes);
  };
  ASSERT_EQ(count(), std::make_pair(1, 1));
  for (QRadioButton *option : {w->optRedo, w->optRedo, w->optRemove}) {
    option->setChecked(true);
    prompts().queueAnswer(mb::Yes);
    w->Refresh();
    EXPECT_EQ(count(), std::make_pair(1, 1)) << option->text().toStdString();
    const int at = int(text()->text().indexOf(QStringLiteral("Three")));
    ASSERT_GT(at, 0);
    text()->setSelStart(at + 1);
    EXPECT_EQ(text()->fontBold(), 1) << option->text().toStdString();
    text()->setSelStart(at - 1);
    EXPECT_NE(text()->fontBold(), 1) << option->text().toStdString();
  }
  EXPECT_TRUE(text()->text().startsWith(S + "1One"));
  EXPECT_EQ(text()->footnoteText(1).trimmed(), QStringLiteral("note words"));
}

// The starting value is a count the numbers run on from: one that is no
// number, or too large to count on from, leaves the last one in use, and
// the box shows it.
TEST_F(ScribeSectionManagerTest, AStartingValueThatCannotBeCountedOnKeepsTheLastOne) {
  frmReorderSections *w = open(chapters());
  ASSERT_NE(w, nullptr);
  w->txtSeedValue->setText(QStringLiteral("5"));
  w->Refresh();
  EXPECT_EQ(w->iGrid1->CellText(1, 2), QStringLiteral("5   One"));
  // A negative number would be written as "-3", which a second numbering
  // cannot read as a number: it would stay in the title behind a new one.
  for (const char *typed : {"1e12", "-99999999999", "inf", "seven", "-3"}) {
    w->txtSeedValue->setText(QString::fromLatin1(typed));
    w->Refresh();
    EXPECT_EQ(w->iGrid1->CellText(1, 2), QStringLiteral("5   One")) << typed;
    EXPECT_EQ(w->iGrid1->CellText(4, 2), QStringLiteral("7   Three")) << typed;
    EXPECT_EQ(w->txtSeedValue->text(), QStringLiteral("5")) << typed;
  }
  // 0 is a number like any other.
  w->txtSeedValue->setText(QStringLiteral("0"));
  w->Refresh();
  EXPECT_EQ(w->iGrid1->CellText(1, 2), QStringLiteral("0   One"));
  // The value lives while the program runs: the next window starts at 1.
  w->txtSeedValue->setText(QStringLiteral("1"));
  w->Refresh();
}

// With changes tracked an old number or a deleted section stays in the
// text, marked as deleted: renumbering still writes each number in its own
// heading, and after a delete the rows left still name their sections.
TEST_F(ScribeSectionManagerTest, RenumberingAndDeletingWhileChangesAreTrackedKeepToTheirHeadings) {
  const QString numbered = S + "11  One\r\nfirst body\r\n" + S + "21.1  Sub\r\nsub body\r\n" + S +
                           "11  Two\r\nsecond body\r\n" + S + "11  Three\r\nthird body";
  frmReorderSections *w = open(numbered);
  ASSERT_NE(w, nullptr);
  text()->setTrackChangesEnabled(true);
  w->txtSeedValue->setText(QStringLiteral("1"));
  w->optRedo->setChecked(true);
  prompts().queueAnswer(mb::Yes);
  w->Refresh();
  w->optNothing->setChecked(true);
  text()->setTrackChangesEnabled(false);
  EXPECT_EQ(trackChangeResolveAll(*text(), true), 4);  // the two old numbers out, the two new in
  EXPECT_EQ(text()->text(), S + "11  One\r\nfirst body\r\n" + S + "21.1  Sub\r\nsub body\r\n" + S +
                                "12  Two\r\nsecond body\r\n" + S + "13  Three\r\nthird body");
  // Deleting the second section, tracked: the third is still clipped whole.
  w->Refresh();
  text()->setTrackChangesEnabled(true);
  Grid *g = w->iGrid1;
  g->setCellCheckState(2, 1, 1);
  prompts().queueAnswer(mb::Yes);
  w->DeleteSections();
  w->TickAll(false);
  g->setCellCheckState(3, 1, 1);
  w->ClipSections();
  EXPECT_EQ(w->tmpTextControl->text(), S + "12  Two\r\nsecond body\r\n");
  text()->setTrackChangesEnabled(false);
}

// A table inside a section moves with it whole: pasted after the last
// section and the old copy deleted, the text holds one table, as before.
TEST_F(ScribeSectionManagerTest, ATableInASectionMovesWithItWhole) {
  frmReorderSections *w = open(chapters());
  ASSERT_NE(w, nullptr);
  const int body = int(text()->text().indexOf(QStringLiteral("second body")));
  ASSERT_GT(text()->tableInsert(2, 2, body), 0);
  const QString withTable = text()->text();
  w->Refresh();
  Grid *g = w->iGrid1;
  ASSERT_EQ(g->RowCount(), 4);
  g->setCellCheckState(3, 1, 1);
  w->ClipSections();
  g->setCurRow(4);
  w->PasteSections();
  ASSERT_EQ(g->RowCount(), 5);
  g->setCellCheckState(3, 1, 1);
  prompts().queueAnswer(mb::Yes);
  w->DeleteSections();
  EXPECT_EQ(text()->document()->rootFrame()->childFrames().size(), 1);
  EXPECT_TRUE(text()->text().startsWith(S + "1 One\r\nfirst body\r\n" + S + "2 Sub\r\nsub body\r\n" + S + "1 Three"))
      << text()->text().toStdString();
  text()->undo();
  text()->undo();
  EXPECT_EQ(text()->text(), withTable);
}

// A comment on words of a moved section goes with them.
TEST_F(ScribeSectionManagerTest, ACommentInAMovedSectionGoesWithIt) {
  frmReorderSections *w = open(chapters());
  ASSERT_NE(w, nullptr);
  const int body = int(text()->text().indexOf(QStringLiteral("second body")));
  text()->setSelStart(body);
  text()->setSelLength(6);
  ASSERT_TRUE(text()->commentInsert(QStringLiteral("a remark"), QStringLiteral("me"), QStringLiteral("m"),
                                    QDateTime(QDate(2026, 1, 2), QTime(3, 4))));
  ASSERT_EQ(text()->commentCount(), 1);
  w->Refresh();
  Grid *g = w->iGrid1;
  g->setCellCheckState(3, 1, 1);
  w->ClipSections();
  g->setCurRow(1);
  w->PasteSections();
  g->setCellCheckState(4, 1, 1);
  prompts().queueAnswer(mb::Yes);
  w->DeleteSections();
  ASSERT_EQ(text()->commentCount(), 1);
  EXPECT_EQ(text()->commentText(1), QStringLiteral("a remark"));
  EXPECT_EQ(text()->text().mid(text()->commentStart(1) - 1, 6), QStringLiteral("second"));
}

TEST_F(ScribeSectionManagerTest, FirstAndLastLinesAreTheTextsLinesWithoutTheirParagraphEnds) {
  frmReorderSections *w = open(S + "1 One\r\n\r\nfirst words\r\nlast words\r\n\r\n" + S + "1 Two\r\ntwo");
  Grid *g = w->iGrid1;
  ASSERT_EQ(g->RowCount(), 2);
  EXPECT_EQ(g->CellText(1, 3), QStringLiteral("first words"));
  EXPECT_EQ(g->CellText(1, 4), QStringLiteral("last words"));
  EXPECT_EQ(g->CellText(2, 3), QStringLiteral("two"));
  EXPECT_EQ(g->CellText(2, 4), QStringLiteral("two"));
}

TEST_F(ScribeSectionManagerTest, PastingWithNothingClippedSaysSoAndLeavesTheText) {
  frmReorderSections *w = open(chapters());
  w->iGrid1->setCurRow(2);
  w->findChild<QAction *>(QStringLiteral("mnuPasteSections"))->trigger();
  EXPECT_EQ(text()->text(), chapters());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("No sections have been selected (no ticks on left)."));
}

TEST_F(ScribeSectionManagerTest, TheGridFontComesFromTheQuickFontChooser) {
  frmReorderSections *w = open(chapters());
  bool asked = false;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
    asked = true;
    q.lstSize->setCurrentItem(q.lstSize->findItems(QStringLiteral("16"), Qt::MatchExactly).value(0));
    q.cmdApply_Click();
  });
  w->findChild<QAction *>(QStringLiteral("mnuGridFont"))->trigger();
  EXPECT_TRUE(asked);
  EXPECT_EQ(G().settings.number(422), 16);
  EXPECT_EQ(w->iGrid1->font().pointSize(), 16);
  // Not confirmed: nothing changes.
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) { q.reject(); });
  w->cmdFont->click();
  EXPECT_EQ(G().settings.number(422), 16);
  // Opened again straight after closing (the closed window still waiting to
  // be deleted), the chooser's size of this run comes before the settings line.
  G().settings.set(422, 10);
  w->close();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_ReorderSections")));
  ASSERT_NE(frmReorderSections::instance(), nullptr);
  EXPECT_EQ(frmReorderSections::instance()->iGrid1->font().pointSize(), 16);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

TEST_F(ScribeSectionManagerTest, TheWindowColourGoesOnTheButtonsOnlyWhenButtonsAreColoured) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(609, 0x80FFFF);  // light yellow, red in the low byte
  G().settings.set(line::ButtonColours, 1);
  G().settings.set(line::Windows10Style, 0);
  text()->setText(chapters());
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_ReorderSections")));
  frmReorderSections *w = frmReorderSections::instance();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->cmdRefresh->palette().color(QPalette::Button), QColor(0xFF, 0xFF, 0x80));
  delete w;
  G().settings.set(line::Windows10Style, 1);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_ReorderSections")));
  w = frmReorderSections::instance();
  ASSERT_NE(w, nullptr);
  EXPECT_NE(w->cmdRefresh->palette().color(QPalette::Button), QColor(0xFF, 0xFF, 0x80));
}

TEST_F(ScribeSectionManagerTest, TheUsersControlFontGoesOnTheButtons) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(662, 1);  // use the control font
  G().settings.set(660, QStringLiteral("DejaVu Serif"));
  G().settings.set(661, 13);
  text()->setText(chapters());
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_ReorderSections")));
  frmReorderSections *w = frmReorderSections::instance();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->cmdRefresh->font().pointSize(), 13);
  EXPECT_EQ(w->optRedo->font().pointSize(), 13);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// The menu's keys reach their commands from the grid.
TEST_F(ScribeSectionManagerTest, TheMenusKeysWorkFromTheGrid) {
  frmReorderSections *w = open(chapters());
  Grid *g = w->iGrid1;
  QTest::keyClick(g->view(), Qt::Key_A, Qt::ControlModifier);  // "Select &all rows"
  for (int r = 1; r <= g->RowCount(); ++r) EXPECT_EQ(g->CellCheckState(r, 1), 1) << r;
  QApplication::clipboard()->clear();
  QTest::keyClick(g->view(), Qt::Key_G, Qt::ControlModifier);  // "&Grid to clipboard"
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("1   One\r\n")));
  prompts().clear();
  QTest::keyClick(g->view(), Qt::Key_H, Qt::ControlModifier);  // "S&how sum of pages"
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Option only works when page count has been done."));
  g->setCurRow(3);
  QTest::keyClick(g->view(), Qt::Key_F4, Qt::ControlModifier);  // "Select spa&n of sections"
  EXPECT_EQ(text()->selStart(), 0);
  EXPECT_EQ(text()->selLength(), text()->textLength());
  prompts().queueAnswer(mb::No);
  QTest::keyClick(g->view(), Qt::Key_D, Qt::ControlModifier);  // "&Delete sections", answered No
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Delete  4 sections in text?"));
  EXPECT_EQ(text()->text(), chapters());
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(g->view(), Qt::Key_U, Qt::ControlModifier);  // "&Unselect all rows"
  EXPECT_EQ(g->CellCheckState(1, 1), 0);
}

}  // namespace
}  // namespace vh::scribe
