// The structure frame choosing the columns shown and writing the field
// definitions, and the record text frame, from their commands and keys.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTreeWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "common/database_windows/cell_size_dialog.h"
#include "common/database_windows/record_form.h"
#include "common/platform/system/units.h"
#include "database_editor/cell_options.h"
#include "database_editor/filter_frame.h"
#include "database_editor/scratchpad_window.h"
#include "database_editor/test_vault.h"

namespace vh::vault::test {
namespace {

TEST_F(VaultTest, HidingTheStructureLeavesItsOwnTableActive) {
  start();
  TableWindow *first = frame->OpenTable(sample());
  ASSERT_TRUE(first);
  ASSERT_TRUE(frame->OpenTable(copyOfSample("Second")));
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  for (QPushButton *button : {first->cmdHideStructure, first->cmdCancelSelect}) {
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    frame->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(first->parentWidget()));
    ASSERT_EQ(active(), first);
    ASSERT_TRUE(trigger("mnuFile_ShowStructure"));
    button->setEnabled(true);
    button->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), button);
    // Another window (a message box) holds the activation as the frame
    // hides; the program's window gets it back after that.
    QWidget box;
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    button->click();
    box.hide();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    EXPECT_TRUE(first->FrameStructure->isHidden());
    EXPECT_EQ(active(), first) << button->objectName().toStdString();
  }
}

TEST_F(VaultTest, FieldChoiceShowsTheChosenColumnsAndSkipsTheShareWithNone) {
  start();
  TableWindow *t = frame->OpenTable(sample());
  ASSERT_TRUE(t);
  ASSERT_TRUE(trigger("mnuWindow_FieldsToView"));
  EXPECT_FALSE(t->FrameStructure->isHidden());
  EXPECT_EQ(t->lblFieldToView->text(), QStringLiteral("Press Ctrl-key and click on field to select"));
  EXPECT_TRUE(t->cmdCancelSelect->isEnabled());
  t->ListView1->topLevelItem(1)->setSelected(true);
  t->ListView1->topLevelItem(2)->setSelected(true);
  prompts().queueAnswer(mb::Yes);
  t->cmdHideStructure->click();
  EXPECT_FALSE(t->grdDataGrid->ColumnVisible(0));
  EXPECT_TRUE(t->grdDataGrid->ColumnVisible(1));
  EXPECT_TRUE(t->grdDataGrid->ColumnVisible(2));
  // FAMILY is 20 long, WINGSPAN 6.
  EXPECT_NEAR(double(t->grdDataGrid->ColumnWidth(1)) / t->grdDataGrid->ColumnWidth(2), 20.0 / 6.0, 0.2);
  ASSERT_TRUE(trigger("mnuWindow_FieldsToView"));
  EXPECT_TRUE(t->grdDataGrid->ColumnVisible(0));

  // No field chosen: every column hidden, no question, no division.
  ASSERT_TRUE(trigger("mnuWindow_FieldsToView"));
  t->ListView1->clearSelection();
  prompts().clear();
  t->cmdHideStructure->click();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_FALSE(t->grdDataGrid->ColumnVisible(0));
}

TEST_F(VaultTest, TypingAndTheCellCommandsNeverReachAFieldTheFieldChoiceHid) {
  startWith({}, {copyOfSample("Hidden")});
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  TableWindow *t = active();
  ASSERT_TRUE(t);
  const QString memo = t->source()->table().memoPath();
  auto onDisk = [&] { return dbase::Table::fromBytes(readFile(t->tablePath()), readFile(memo)); };
  QTableView *view = t->grdDataGrid->view();
  frmEdOptions::setRunner([](frmEdOptions &) { ADD_FAILURE() << "the cell options opened on a hidden field"; });
  // The current cell stands in NAME, which the choice of FAMILY hides;
  // then no field at all is chosen.
  struct Choice {
    QList<int> fields;
    int typedInto;  // -1: nothing takes the typing
  };
  for (const Choice &c : {Choice{{1}, 1}, Choice{{}, -1}}) {
    const auto before = onDisk();
    ASSERT_TRUE(before);
    moveTo(t, 0, 0);
    if (frame->FieldSelectionMode == 1) ASSERT_TRUE(trigger("mnuWindow_FieldsToView"));
    ASSERT_TRUE(trigger("mnuWindow_FieldsToView"));
    t->ListView1->clearSelection();
    for (int f : c.fields) t->ListView1->topLevelItem(f)->setSelected(true);
    prompts().queueAnswer(mb::No);
    t->cmdHideStructure->click();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Q);
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_TRUE(t->CommitEdits());
    if (c.fields.isEmpty()) ASSERT_TRUE(trigger("mnuEdit_Options"));
    const auto after = onDisk();
    ASSERT_TRUE(after);
    for (int f = 0; f < t->FieldCount; ++f)
      EXPECT_EQ(after->value(0, f).trimmed(), f == c.typedInto ? QStringLiteral("q") : before->value(0, f).trimmed())
          << "field " << f << " with " << c.fields.size() << " chosen";
  }
  frmEdOptions::setRunner(nullptr);
}

TEST_F(VaultTest, TheStructureFrameShowsItsCaptionForViewingAndForTheFieldChoice) {
  startWith({}, {sample()});
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  TableWindow *t = active();
  ASSERT_TRUE(t);
  auto captionShown = [t] {
    for (QLabel *l : t->FrameStructure->findChildren<QLabel *>())
      if (l->text() == QStringLiteral("Structure of current database") && l->isVisible()) return true;
    return false;
  };
  for (const char *command : {"mnuFile_ShowStructure", "mnuWindow_FieldsToView"}) {
    ASSERT_TRUE(trigger(command));
    ASSERT_TRUE(t->FrameStructure->isVisible()) << command;
    EXPECT_TRUE(captionShown()) << command;
    t->cmdCancelSelect->setEnabled(true);
    t->cmdCancelSelect->click();
  }
}

TEST_F(VaultTest, TheChosenFieldsStayMarkedWhenTheFocusLeavesTheStructureList) {
  startWith({}, {sample()});
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  TableWindow *t = active();
  ASSERT_TRUE(t);
  ASSERT_TRUE(trigger("mnuWindow_FieldsToView"));
  t->ListView1->topLevelItem(1)->setSelected(true);
  t->grdDataGrid->setFocus();
  ASSERT_FALSE(t->ListView1->hasFocus());
  const QImage shown = t->ListView1->viewport()->grab().toImage();
  // The share of the row's pixels that are not the list's white ground:
  // the marked row is filled, the others hold their text only.
  auto filled = [&](int row) {
    const QRect r = t->ListView1->visualItemRect(t->ListView1->topLevelItem(row)).intersected(shown.rect());
    int coloured = 0;
    for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
      for (int x = r.left() + 2; x < r.right() - 2; ++x)
        if (shown.pixelColor(x, y).lightness() < 235) ++coloured;
    return double(coloured) / std::max(1, (r.width() - 4) * (r.height() - 3));
  };
  EXPECT_GT(filled(1), 0.6);
  EXPECT_LT(filled(0), 0.3);
}

TEST_F(VaultTest, TheChosenFieldsShareTheWholeLineOnceTheStructureHides) {
  startWith({}, {sample()});
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  TableWindow *t = active();
  ASSERT_TRUE(t);
  ASSERT_TRUE(trigger("mnuWindow_FieldsToView"));
  QCoreApplication::processEvents();
  t->ListView1->topLevelItem(0)->setSelected(true);  // NAME, 30
  t->ListView1->topLevelItem(1)->setSelected(true);  // FAMILY, 20
  prompts().queueAnswer(mb::Yes);
  t->cmdHideStructure->click();
  QCoreApplication::processEvents();
  const int line = t->grdDataGrid->view()->viewport()->width();
  const int shared = t->grdDataGrid->ColumnWidth(0) + t->grdDataGrid->ColumnWidth(1);
  EXPECT_NEAR(shared, line, 2) << "line " << line;
  EXPECT_NEAR(double(t->grdDataGrid->ColumnWidth(0)) / t->grdDataGrid->ColumnWidth(1), 30.0 / 20.0, 0.05);
}

TEST_F(VaultTest, TheFirstAndLastColumnAreTheOnesTheFieldChoiceShows) {
  startWith({}, {sample()});
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  TableWindow *t = active();
  ASSERT_TRUE(t);
  ASSERT_TRUE(trigger("mnuWindow_FieldsToView"));
  for (int f = 1; f < t->FieldCount - 1; ++f) t->ListView1->topLevelItem(f)->setSelected(true);
  prompts().queueAnswer(mb::No);
  t->cmdHideStructure->click();
  moveTo(t, 1, 2);
  // Each command with the focus in the filter's contents, then on the grid.
  const struct {
    const char *command;
    int col;
  } moves[] = {{"mnuNavigate_FirstCol", 1}, {"mnuNavigate_LastCol", t->FieldCount - 2}};
  for (const auto &m : moves) {
    ASSERT_TRUE(trigger("mnuCopy_Filter"));
    t->FrameFilter->txtFieldContents[0]->setFocus();
    ASSERT_TRUE(trigger(m.command));
    EXPECT_EQ(t->grdDataGrid->Col(), m.col) << m.command;
    EXPECT_TRUE(t->grdDataGrid->ColumnVisible(t->grdDataGrid->Col())) << m.command;
    EXPECT_FALSE(t->FrameFilter->txtFieldContents[0]->hasFocus()) << m.command;
    t->FrameFilter->cmdCancelFilter->click();
  }
}

TEST_F(VaultTest, TheFieldDefinitionsAreWrittenFourLinesAField) {
  start();
  TableWindow *t = frame->OpenTable(sample());
  ASSERT_TRUE(t);
  ASSERT_TRUE(trigger("mnuWindow_FieldsToView"));
  t->cmdCancelSelect->click();
  ASSERT_TRUE(trigger("mnuFile_ShowStructure"));
  EXPECT_FALSE(t->cmdCancelSelect->isEnabled());  // shown for viewing: nothing to cancel
  answers = {path("Sample/fields")};
  t->cmdSaveToDisk->click();
  ASSERT_FALSE(dialogs.isEmpty());
  EXPECT_TRUE(dialogs.back().fileName.endsWith(QStringLiteral("Birds.tfd")));
  QFile f(path("Sample/fields.tfd"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = f.readAll().split('\n');
  ASSERT_GE(lines.size(), 12);
  EXPECT_EQ(lines[0], "NAME\r");
  EXPECT_EQ(lines[1], "C\r");
  EXPECT_EQ(lines[2], "30\r");
  EXPECT_EQ(lines[8], "WINGSPAN\r");
  EXPECT_EQ(lines[11], "1\r");

  // The dialog is told the ending, so it can ask before replacing
  // fields.tfd; a file that cannot be written is always named.
  EXPECT_EQ(dialogs.back().defaultSuffix, QStringLiteral("tfd"));
  frame->settings.set(line::ShowFileErrors, 0);
  writeFile("blocked", "x");
  prompts().clear();
  answers = {path("blocked/fields.tfd")};
  t->cmdSaveToDisk->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")));
}

TEST_F(VaultTest, TheFieldDefinitionsNeverReplaceAnOpenTableOrItsMemosThroughALink) {
  start();
  const QString table = copyOfSample("Linked");
  TableWindow *t = frame->OpenTable(table);
  ASSERT_TRUE(t);
  const QString memo = t->source()->table().memoPath();
  // The link names: to the window's own table, to its memo file, and the
  // table itself when its own name ends in .tfd.
  ASSERT_TRUE(QFile::link(table, path("Sample/table.tfd")));
  ASSERT_TRUE(QFile::link(memo, path("Sample/memo.tfd")));
  const QByteArray tableBytes = readFile(table), memoBytes = readFile(memo);
  ASSERT_TRUE(trigger("mnuFile_ShowStructure"));
  for (const QString &name : {QStringLiteral("table.tfd"), QStringLiteral("memo.tfd")}) {
    prompts().clear();
    answers = {path("Sample/" + name)};
    t->cmdSaveToDisk->click();
    ASSERT_EQ(prompts().messages.size(), 1) << name.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This file is a database open in")))
        << prompts().messages[0].text.toStdString();
    EXPECT_EQ(readFile(table), tableBytes) << name.toStdString();
    EXPECT_EQ(readFile(memo), memoBytes) << name.toStdString();
  }
  // The table takes edits as before: it was never replaced.
  edit(t, 0, 0, QStringLiteral("Still here"));
  ASSERT_TRUE(t->CommitEdits());
  auto onDisk = dbase::Table::fromBytes(readFile(table), readFile(memo));
  ASSERT_TRUE(onDisk);
  EXPECT_EQ(onDisk->value(0, 0).trimmed(), QStringLiteral("Still here"));
}

TEST_F(VaultTest, TheRecordTextFrameStepsThroughTheRecords) {
  startWith({{line::SideBarShown, "1"}}, {sample()});
  frame->show();
  TableWindow *t = active();
  QTest::keyClick(t->grdDataGrid->view(), Qt::Key_F8);
  ASSERT_FALSE(t->FrameRecord->isHidden());
  EXPECT_TRUE(t->txtRecord->toPlainText().startsWith(QStringLiteral("NAME")));
  EXPECT_EQ(t->txtRecord->font().family(), QStringLiteral("Courier New"));
  EXPECT_EQ(t->txtRecord->font().pointSize(), 9);
  t->cmdLast->click();
  const QString last = t->txtRecord->toPlainText();
  t->cmdNext->click();
  EXPECT_EQ(t->txtRecord->toPlainText(), last);
  t->cmdPrevious->click();
  EXPECT_EQ(t->txtRecord->toPlainText(), last);
  t->cmdNames->click();
  EXPECT_FALSE(t->txtRecord->toPlainText().startsWith(QStringLiteral("NAME")));
  t->cmdCloseRecord->click();
  EXPECT_TRUE(t->FrameRecord->isHidden());
  EXPECT_TRUE(t->grdDataGrid->isEnabled());
}

// The sample's window in the frame shown in front, as keys need it.
class FrameKeysTest : public VaultTest {
 protected:
  TableWindow *shownSample() {
    startWith({}, {sample()});
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame.get())) return nullptr;
    frame->activateWindow();
    return QTest::qWaitForWindowActive(frame.get()) ? active() : nullptr;
  }
};

TEST_F(FrameKeysTest, CtrlWChoosesTheFieldsToViewAndLeavesTheTableOpen) {
  TableWindow *t = shownSample();
  ASSERT_TRUE(t);
  QTest::keyClick(t->grdDataGrid->view(), Qt::Key_W, Qt::ControlModifier);
  QApplication::processEvents();
  ASSERT_EQ(frame->mdiArea->subWindowList().size(), 1);
  ASSERT_EQ(active(), t);
  EXPECT_FALSE(t->FrameStructure->isHidden());
  EXPECT_EQ(frame->FieldSelectionMode, 1);
}

TEST_F(FrameKeysTest, TheRecordTextFramesButtonsAnswerTheirAltLettersBeforeTheMenuBar) {
  TableWindow *t = shownSample();
  ASSERT_TRUE(t);
  QTest::keyClick(t->grdDataGrid->view(), Qt::Key_F8);
  ASSERT_FALSE(t->FrameRecord->isHidden());
  const QString first = t->txtRecord->toPlainText();
  auto alt = [](Qt::Key key) {
    QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClick(to, key, Qt::AltModifier);
  };
  // L and P are no letters of the menu bar; F, N, M and C are (File,
  // Navigate, Miscellaneous, Copy).
  alt(Qt::Key_L);
  const QString last = t->txtRecord->toPlainText();
  EXPECT_NE(last, first);
  alt(Qt::Key_F);
  EXPECT_EQ(t->txtRecord->toPlainText(), first);
  alt(Qt::Key_N);
  EXPECT_NE(t->txtRecord->toPlainText(), first);
  alt(Qt::Key_M);
  EXPECT_FALSE(t->txtRecord->toPlainText().startsWith(QStringLiteral("NAME")));
  alt(Qt::Key_C);
  EXPECT_TRUE(t->FrameRecord->isHidden());
  EXPECT_TRUE(t->grdDataGrid->isEnabled());
  // With the frame gone the grid's own Alt keys are the grid's again.
  t->grdDataGrid->setFocus();
  const int rows = t->source()->rowCount();
  QTest::keyClick(t->grdDataGrid->view(), Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(t->source()->rowCount(), rows + 1);
}

}  // namespace
}  // namespace vh::vault::test

namespace vh::vault::test {
namespace {

TEST_F(VaultTest, TheFullScreenViewShowsTheRecordsAndTheGridComesBackOnTheFirst) {
  start();
  TableWindow *t = frame->OpenTable(sample());
  ASSERT_TRUE(t);
  moveTo(t, 4, 0);
  int shown = 0;
  frmFullScreen::setRunner([&](frmFullScreen &w) {
    ++shown;
    EXPECT_EQ(w.lstFirstFieldName->count(), 9);
    // The editor's own captions, and the names toggle kept for the run.
    EXPECT_EQ(w.cmdLast->text(), "End of &list");
    EXPECT_EQ(w.cmdCopy->text(), "&Copy");
    EXPECT_EQ(w.cmdExit->text(), "&Main level");
    EXPECT_TRUE(w.cmdInfo->isHidden());
    ASSERT_NE(w.cmdHideNames, nullptr);
    EXPECT_EQ(w.lblFieldName[0]->isHidden(), shown == 2);
    if (shown == 1) w.cmdHideNames->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger("mnuDisplay_View"));
  ASSERT_TRUE(trigger("mnuDisplay_View"));
  frmFullScreen::setRunner(nullptr);
  EXPECT_EQ(shown, 2);
  EXPECT_FALSE(t->grdDataGrid->isHidden());
  EXPECT_EQ(t->grdDataGrid->Bookmark(), 0);
}

}  // namespace
}  // namespace vh::vault::test

namespace vh::vault::test {
namespace {

TEST_F(VaultTest, ResizeCellsSetsTheStepsAndAnUnknownStepIsKept) {
  startWith({{line::CellHeightStep, "4"}, {line::CellWidthStep, "1"}});
  TableWindow *t = frame->OpenTable(sample());
  ASSERT_TRUE(t);
  frmResize::setRunner([](frmResize &w) {
    for (QRadioButton *o : w.optHeight) EXPECT_FALSE(o->isChecked());
    EXPECT_TRUE(w.optWidth[1]->isChecked());
    w.optWidth[5]->setChecked(true);
    w.cmdOk->click();
  });
  ASSERT_TRUE(trigger("mnuDisplay_Cell"));
  frmResize::setRunner(nullptr);
  EXPECT_EQ(frame->settings.number(line::CellHeightStep), 4);
  EXPECT_EQ(frame->settings.number(line::CellWidthStep), 5);
  EXPECT_EQ(t->grdDataGrid->ColumnWidth(0), twipsToPixels(5000));
}

TEST_F(VaultTest, ResizeCellsWithAWidthStepOutsideTheListKeepsTheColumnsWidths) {
  startWith({{line::CellHeightStep, "0"}, {line::CellWidthStep, "9"}});
  TableWindow *t = frame->OpenTable(sample());
  ASSERT_TRUE(t);
  // Widths the user gave the columns by hand.
  for (int c = 0; c < t->FieldCount; ++c) t->grdDataGrid->setColumnWidth(c, 40 + 7 * c);
  frmResize::setRunner([](frmResize &w) {
    for (QRadioButton *o : w.optWidth) EXPECT_FALSE(o->isChecked());
    w.optHeight[3]->setChecked(true);
    w.cmdOk->click();
  });
  ASSERT_TRUE(trigger("mnuDisplay_Cell"));
  frmResize::setRunner(nullptr);
  EXPECT_EQ(frame->settings.number(line::CellHeightStep), 3);
  EXPECT_EQ(t->grdDataGrid->RowHeightAll(), twipsToPixels(500));
  for (int c = 0; c < t->FieldCount; ++c) EXPECT_EQ(t->grdDataGrid->ColumnWidth(c), 40 + 7 * c) << c;
}

TEST_F(VaultTest, TheFullScreenViewsTextButtonOpensTheNotesWindowOverTheForm) {
  start();
  TableWindow *t = frame->OpenTable(sample());
  ASSERT_TRUE(t);
  QWidget *notesParent = nullptr;
  int notesShown = 0;
  frmScratchpad::setRunner([&](frmScratchpad &pad) {
    ++notesShown;
    notesParent = pad.parentWidget();
    pad.close();
  });
  frmFullScreen *form = nullptr;
  frmFullScreen::setRunner([&](frmFullScreen &w) {
    form = &w;
    ASSERT_NE(w.cmdText, nullptr);
    EXPECT_EQ(w.cmdText->text(), "&Text");
    w.cmdText->click();
    // The form is still there to go on with after the notes window.
    EXPECT_FALSE(w.cmdExit->isHidden());
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger("mnuDisplay_View"));
  frmFullScreen::setRunner(nullptr);
  frmScratchpad::setRunner({});
  EXPECT_EQ(notesShown, 1);
  EXPECT_EQ(notesParent, form);
}

TEST_F(VaultTest, TheFullScreenViewTakesTypingInABoxWithoutEditAndKeepsItAtTheNextRecord) {
  start();
  TableWindow *t = frame->OpenTable(sample());
  ASSERT_TRUE(t);
  int field = -1;
  for (int f = 1; f < t->source()->table().fields().size() && field < 0; ++f)
    if (t->source()->table().fields()[f].type == 'C') field = f;
  ASSERT_GT(field, 0);
  int record = 0;
  QString typed;
  frmFullScreen::setRunner([&](frmFullScreen &w) {
    w.show();
    record = w.CurrentRecord;
    QLineEdit *box = w.txtFieldData[field];
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, "Q");
    typed = box->text();
    QTest::keyClick(box, Qt::Key_PageDown);
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger("mnuDisplay_View"));
  frmFullScreen::setRunner(nullptr);
  ASSERT_GT(record, 0);
  EXPECT_EQ(typed, "Q");
  EXPECT_EQ(t->source()->text(record - 1, field).trimmed(), "Q");
}

}  // namespace
}  // namespace vh::vault::test
