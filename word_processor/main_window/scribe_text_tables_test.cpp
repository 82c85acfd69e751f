// Tables from plain lines and tables as grids, reached from the Format
// menu and its keys: the text-to-table window's runs, refusals and output
// commands; the grid editor's load from a table, its editing, its .tbl
// files and its write-back.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "common/core/host.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/show_text_window.h"
#include "common/text_windows/text_viewer_window.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/table_reference.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/tables/alter_table_dialog.h"
#include "word_processor/tables/lines_into_table_window.h"
#include "word_processor/tables/table_convert_params.h"
#include "word_processor/tables/table_grid_window.h"
#include "word_processor/tables/table_settings.h"

namespace vh::scribe {
namespace {

using Rows = QList<QStringList>;

class ScribeTextTablesTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    if (frmLinesIntoTable *w = frmLinesIntoTable::instance()) {
      prompts().queueAnswer(mb::Yes);
      w->close();
      QApplication::processEvents();
    }
    frmTextToListview::setRunner({});
    frmTablePosition::setRunner({});
    frmMyGetFile::setRunner({});
    frmGetFileFromTree::setRunner({});
    currentTable() = TableReference();
    ScribeTest::TearDown();
  }
  TextControl *text() const { return active()->TXTextControl1; }
  void startWith(const QString &content) {
    start(writeFile(QStringLiteral("lines.txt"), content.toUtf8()));
    main->show();
  }
  frmLinesIntoTable *openTextToTable() {
    // The document's own key, Ctrl+Alt+F6.
    QTest::keyClick(text()->editor(), Qt::Key_F6, Qt::ControlModifier | Qt::AltModifier);
    QApplication::processEvents();
    return frmLinesIntoTable::instance();
  }
  static Rows tableCells(TextControl *t, int id) {
    Rows rows;
    for (int r = 1; r <= t->tableRows(id); ++r) {
      QStringList cells;
      for (int c = 1; c <= t->tableColumns(id); ++c) cells << t->tableCellText(id, r, c);
      rows << cells;
    }
    return rows;
  }
  void answerFileDialog(const QString &path) {
    frmMyGetFile::setRunner([path](frmMyGetFile &) {
      Host::current().ChosenFile = path;
      Host::current().DialogResult = 1;
    });
  }
  // The program's tree picker answers with `path`; `title` learns its caption.
  static void answerPickerWith(const QString &path, QString *title) {
    title->clear();
    // The other chooser answers the same, so that a save that asks it is seen
    // by what it wrote and said, not by a wait.
    frmMyGetFile::setRunner([path](frmMyGetFile &) {
      Host::current().ChosenFile = path;
      Host::current().DialogResult = 1;
    });
    frmGetFileFromTree::setRunner([path, title](frmGetFileFromTree &p) {
      *title = p.windowTitle();
      // A full path typed into the name box stands as it is.
      p.txtFileName->setText(path);
      p.Accept();
    });
  }
  // A 2 x 2 table of the document with these cells, the caret in it.
  int documentTable(const Rows &cells) {
    text()->setSelStart(text()->textLength());
    const int id = text()->tableInsert(int(cells.size()), int(cells[0].size()));
    for (int r = 1; r <= cells.size(); ++r)
      for (int c = 1; c <= cells[0].size(); ++c) text()->setTableCellText(id, r, c, cells[r - 1][c - 1]);
    text()->setSelStart(text()->tableCellStart(id, 1, 1) - 1);
    text()->setSelLength(0);
    return id;
  }
};

TEST_F(ScribeTextTablesTest, TheSelectionBecomesATableInTheOutputPane) {
  startWith(QStringLiteral("a\tb\tc\r\nd\te\tf\r\n"));
  text()->selectAll();
  frmLinesIntoTable *w = openTextToTable();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Text to table"));
  EXPECT_TRUE(w->TXTextControl0->text().startsWith(QStringLiteral("a\tb\tc")));
  // F12 in the input pane proceeds: the settings show what the text looks like.
  QTest::keyClick(w->TXTextControl0->editor(), Qt::Key_F12);
  ASSERT_TRUE(w->fraSettings->isVisible());
  EXPECT_TRUE(w->proceedPending());
  EXPECT_EQ(w->lblProbableAlign->text(), QStringLiteral("Probable alignment:  Horzontal"));
  EXPECT_EQ(w->lblNoOfCols->text(), QStringLiteral("3"));
  EXPECT_EQ(w->cmdCloseSettings->text(), QStringLiteral("C&ontinue"));
  EXPECT_FALSE(w->mnuProceed->isEnabled());
  w->cmdCloseSettings->click();
  EXPECT_FALSE(w->fraSettings->isVisible());
  const int id = w->newestTable();
  ASSERT_GT(id, 0);
  EXPECT_EQ(tableCells(w->TXTextControl1, id), (Rows{{"a", "b", "c"}, {"d", "e", "f"}}));
  // The document is left as it was.
  EXPECT_EQ(text()->tableRows(0), 0);
}

// The table is made, given its look and filled while the output's layout
// is held: its cells, their values and colours and the steps to undo come
// out as before, and the output has its page back.
TEST_F(ScribeTextTablesTest, LinesPouredIntoATableKeepTheirCellsLookAndUndo) {
  TextControl input, output;
  input.setText(QStringLiteral("a\tbb\r\nc\td\r\ne\tf"));
  output.setText(QStringLiteral("before"));
  const int stepsBefore = output.document()->availableUndoSteps();
  LinesTableLook look;
  look.cellWidth = 1500;
  look.border = 20;
  look.spacing = 60;
  look.firstLine = look.alternate = true;
  look.firstBack = 0x0000FF;
  look.alternateColour = 0x00FF00;
  QString refusal;
  const int id = makeTableFromLines(input, output, true, 2, 1, 1, look, &refusal);
  ASSERT_GT(id, 0) << refusal.toStdString();
  EXPECT_EQ(tableCells(&output, id), (Rows{{"a", "bb", ""}, {"c", "d", ""}, {"e", "f", ""}, {"", "", ""}}));
  EXPECT_FALSE(output.document()->pageSize().isNull());
  const long paneBack = output.tableCellAttribute(id, 2, 2, 4);
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 3; ++c) {
      SCOPED_TRACE(r * 10 + c);
      EXPECT_EQ(output.tableCellAttribute(id, r, c, 0), output.tableCellAttribute(id, r, 1, 0) + (c - 1) * 1500);
      EXPECT_EQ(output.tableCellAttribute(id, r, c, 1), 1500);
      EXPECT_EQ(output.tableCellAttribute(id, r, c, 2), 20);
      for (int gap = 9; gap <= 12; ++gap) EXPECT_EQ(output.tableCellAttribute(id, r, c, gap), 60);
      EXPECT_EQ(output.tableCellAttribute(id, r, c, 4), r == 1 ? 0x0000FF : (r % 2 ? 0x00FF00 : paneBack));
    }
  // The caret before the table, in the line end put before it.
  EXPECT_EQ(output.selStart(), output.tableCellStart(id, 1, 1) - 1);
  // Undoing the steps the table took gives the output back as it was.
  const int steps = output.document()->availableUndoSteps() - stepsBefore;
  EXPECT_GE(steps, 1);
  for (int i = 0; i < steps; ++i) output.undo();
  EXPECT_EQ(output.text(), QStringLiteral("before"));
  EXPECT_EQ(output.tableRows(id), 0);
}

TEST_F(ScribeTextTablesTest, PerMilleLastLinesEmptyCellsAndVerticalInput) {
  startWith(QStringLiteral("x"));
  frmLinesIntoTable *w = openTextToTable();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(prompts().messages.last().text,
            QStringLiteral("No text selected. However, you can now enter text or copy tabbed text to generate a table."));
  // A per mille sign stays in its cell; the last line, without a line
  // end, is a row; a wider later line widens the table.
  w->TXTextControl0->setText(QStringLiteral("5\u2030\tx\r\nlast\tline\tmore"));
  w->mnuProceed->trigger();
  w->cboEmptyRows->setCurrentText(QStringLiteral("1"));
  w->cboEmptyColumns->setCurrentText(QStringLiteral("1"));
  w->cmdCloseSettings->click();
  const int first = w->newestTable();
  EXPECT_EQ(tableCells(w->TXTextControl1, first),
            (Rows{{QStringLiteral("5\u2030"), "x", "", ""}, {"last", "line", "more", ""}, {"", "", "", ""}}));
  // One cell a line, two columns.
  w->TXTextControl0->setText(QStringLiteral("1\r\n2\r\n3\r\n4\r\n5"));
  w->mnuProceed->trigger();
  EXPECT_TRUE(w->optVertical->isChecked());
  w->cboNoOfCOlumns->setCurrentText(QStringLiteral("2"));
  w->cmdCloseSettings->click();
  EXPECT_NE(w->newestTable(), first);
  EXPECT_EQ(tableCells(w->TXTextControl1, w->newestTable()), (Rows{{"1", "2"}, {"3", "4"}, {"5", ""}}));
}

TEST_F(ScribeTextTablesTest, TooManyCellsCancelAndEmptyLoseNothing) {
  startWith(QStringLiteral("x"));
  frmLinesIntoTable *w = openTextToTable();
  ASSERT_NE(w, nullptr);
  QStringList fields;
  for (int i = 1; i <= 100; ++i) fields << QString::number(i);
  const QString wide = fields.join(QLatin1Char('\t'));
  w->TXTextControl0->setText(wide);
  prompts().clear();
  w->mnuProceed->trigger();
  w->cmdCloseSettings->click();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("Line 1 holds 100 cells")));
  EXPECT_EQ(w->newestTable(), 0);
  EXPECT_EQ(w->TXTextControl0->text(), wide);
  // "Cancel" after "Proceed" stores the settings and makes no table.
  w->TXTextControl0->setText(QStringLiteral("a\tb"));
  w->mnuProceed->trigger();
  EXPECT_TRUE(w->cmdCancel->isEnabled());
  w->cboBorderWidth->setCurrentText(QStringLiteral("8"));
  w->cmdCancel->click();
  EXPECT_FALSE(w->proceedPending());
  EXPECT_EQ(w->newestTable(), 0);
  EXPECT_EQ(G().settings.number(line::TableBorderWidth), 8);
  // Saving an empty output says so; emptying asks first.
  prompts().clear();
  w->mnuSaveOutput->trigger();
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Output box empty."));
  w->TXTextControl1->setText(QStringLiteral("kept"));
  prompts().queueAnswer(mb::No);
  w->mnuEmpty->trigger();
  EXPECT_EQ(w->TXTextControl1->text(), QStringLiteral("kept"));
  prompts().queueAnswer(mb::Yes);
  w->mnuEmpty->trigger();
  EXPECT_EQ(w->TXTextControl1->text(), QString());
  // The exit question keeps the window on No.
  prompts().queueAnswer(mb::No);
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(frmLinesIntoTable::instance(), w);
}

TEST_F(ScribeTextTablesTest, TheSettingsFrameShowsWholeInAWindowOfTheFirstSize) {
  startWith(QStringLiteral("a\tb\r\n"));
  text()->selectAll();
  frmLinesIntoTable *w = openTextToTable();
  ASSERT_NE(w, nullptr);
  w->show();
  QApplication::processEvents();
  QTest::keyClick(w->TXTextControl0->editor(), Qt::Key_F12);
  QApplication::processEvents();
  ASSERT_TRUE(w->fraSettings->isVisible());
  // Its last buttons stand inside the window, where they can be clicked.
  const QRect inside = w->centralWidget()->rect();
  for (QWidget *b : {static_cast<QWidget *>(w->cmdCloseSettings), static_cast<QWidget *>(w->cmdCancel)}) {
    const QRect at(b->mapTo(w->centralWidget(), QPoint(0, 0)), b->size());
    EXPECT_TRUE(inside.contains(at)) << b->objectName().toStdString();
  }
}

TEST_F(ScribeTextTablesTest, TheOutputIsSavedWholeAndItsRowsDeletedOnAsking) {
  startWith(QStringLiteral("a\tb\r\nc\td\r\n"));
  text()->selectAll();
  frmLinesIntoTable *w = openTextToTable();
  ASSERT_NE(w, nullptr);
  w->mnuProceed->trigger();
  w->cmdCloseSettings->click();
  const int id = w->newestTable();
  ASSERT_GT(id, 0);
  const QString path = folder() + QStringLiteral("/table.rtf");
  QString title;
  answerPickerWith(path, &title);
  prompts().queueAnswer(mb::No);
  w->mnuSaveOutput->trigger();
  EXPECT_TRUE(title.startsWith(QStringLiteral("Save table output to disk"))) << title.toStdString();
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("Output table saved to:")));
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().startsWith("{\\rtf"));
  saved.close();
  // A save that cannot be written (a folder named where a file stands)
  // says so once, with the reason, and offers nothing to view.
  const QString under = path + QStringLiteral("/inside.rtf");
  answerPickerWith(under, &title);
  prompts().clear();
  w->mnuSaveOutput->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("inside.rtf")));
  EXPECT_FALSE(QFileInfo::exists(under));
  // Ctrl+Shift+D in the output pane deletes the caret's row after asking.
  w->TXTextControl1->setSelStart(w->TXTextControl1->tableCellStart(id, 1, 1) - 1);
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w->TXTextControl1->editor(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Delete selected rows from the current table ?"));
  EXPECT_EQ(tableCells(w->TXTextControl1, id), (Rows{{"c", "d"}}));
}

TEST_F(ScribeTextTablesTest, TheGridEditorWritesEachCellsOwnTextBackAndAddsRows) {
  startWith(QStringLiteral("x"));
  const int id = documentTable({{"3 apples", "12.5%"}, {"x", "y"}});
  Rows shown;
  frmTextToListview::setRunner([&](frmTextToListview &g) {
    shown = g.rows();
    EXPECT_EQ(g.lblColumns->text(), QStringLiteral("Columns: 2"));
    EXPECT_EQ(g.ListView1->ColHeaderText(1), QStringLiteral("Column_1"));
    // Duplicate the second row: three rows where the table has two.
    g.ListView1->setCurRow(2);
    g.findChild<QAction *>(QStringLiteral("mnuDuplicateRow"))->trigger();
    g.ListView1->setCurRow(3);
    g.lstColumns->setCurrentRow(1);
    g.txtCell->setText(QStringLiteral("new"));
    g.cmdEditCell->click();
    prompts().queueAnswer(mb::No);  // all rows
    g.findChild<QAction *>(QStringLiteral("mnuWriteBack"))->trigger();
    g.lstColumns->setCurrentRow(0);
    g.findChild<QAction *>(QStringLiteral("mnuMean"))->trigger();
    EXPECT_EQ(g.txtResult->text(), QStringLiteral("1"));
    prompts().queueAnswer(mb::Yes);
    g.close();
  });
  // The document's key, Ctrl+Alt+F8.
  QTest::keyClick(text()->editor(), Qt::Key_F8, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(shown, (Rows{{"3 apples", "12.5%"}, {"x", "y"}}));
  EXPECT_EQ(tableCells(text(), id), (Rows{{"3 apples", "12.5%"}, {"x", "y"}, {"x", "new"}}));
  bool said = false;
  for (const auto &m : prompts().messages) said |= m.text == QStringLiteral("1 rows were added to the table.");
  EXPECT_TRUE(said);
}

TEST_F(ScribeTextTablesTest, TheGridEditorsTableFilesQuoteTheSeparator) {
  startWith(QStringLiteral("x"));
  documentTable({{"a,b", "c"}, {"d", ""}});
  const QString path = folder() + QStringLiteral("/grid.tbl");
  frmTextToListview::setRunner([&](frmTextToListview &g) {
    g.findChild<QAction *>(QStringLiteral("mnuSeparator"))->trigger();
    EXPECT_EQ(g.lblSeparator->text(), QStringLiteral("Comma"));
    answerFileDialog(path);
    prompts().queueAnswer(mb::No);  // all rows
    g.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger();
    // A new grid, then the file loaded into it.
    prompts().queueAnswer(mb::Yes);
    prompts().queueInput(QStringLiteral("1"));
    g.findChild<QAction *>(QStringLiteral("mnuNew"))->trigger();
    EXPECT_EQ(g.rows(), (Rows{{""}}));
    prompts().queueAnswer(mb::Yes);  // clear the grid first
    g.findChild<QAction *>(QStringLiteral("mnuLoad"))->trigger();
    EXPECT_EQ(g.rows(), (Rows{{"a,b", "c"}, {"d", ""}}));
    prompts().queueAnswer(mb::Yes);
    g.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_TableToListView")));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("\"a,b\",c\r\nd,\"\"\r\n"));
}

TEST_F(ScribeTextTablesTest, TheGridEditorOpensWithItsColumnsSharingTheGridsWidth) {
  startWith(QStringLiteral("x"));
  documentTable({{"alpha", "beta"}, {"gamma", "delta"}});
  int width = 0, first = 0, second = 0;
  frmTextToListview::setRunner([&](frmTextToListview &g) {
    g.show();
    QApplication::processEvents();
    width = g.ListView1->width();
    first = g.ListView1->ColWidth(1);
    second = g.ListView1->ColWidth(2);
    prompts().queueAnswer(mb::Yes);
    g.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_TableToListView")));
  // Each column a share of the grid as it is shown, not of the grid before
  // the window took its size.
  const int share = width / 2 - twipsToPixels(320);
  EXPECT_GT(share, 100);
  EXPECT_EQ(first, share);
  EXPECT_EQ(second, share);
}

TEST_F(ScribeTextTablesTest, OutsideATableTheGridEditorHasNoSourceAndTheAlterDialogOpensIt) {
  startWith(QStringLiteral("x"));
  int opened = 0;
  frmTextToListview::setRunner([&](frmTextToListview &g) {
    ++opened;
    EXPECT_TRUE(g.rows().isEmpty());
    prompts().clear();
    g.findChild<QAction *>(QStringLiteral("mnuWriteBack"))->trigger();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("No source table in current text."));
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_TableToListView")));
  EXPECT_EQ(opened, 1);
  // The alter-table dialog's "Table to grid" opens it on the caret's table.
  documentTable({{"p", "q"}});
  Rows shown;
  frmTextToListview::setRunner([&](frmTextToListview &g) { shown = g.rows(); });
  frmTablePosition::setRunner([](frmTablePosition &d) { d.action(QStringLiteral("mnuTableToGrid"))->trigger(); });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_TablePosition")));
  EXPECT_EQ(shown, (Rows{{"p", "q"}}));
}

TEST_F(ScribeTextTablesTest, WritingTheGridBackLeavesTheCellsItDidNotChangeAsTheyWere) {
  startWith(QStringLiteral("x"));
  const int id = documentTable({{"bold", "b"}, {"c", "d"}});
  const auto selectCell = [&](int r, int c) {
    text()->setSelStart(text()->tableCellStart(id, r, c) - 1);
    text()->setSelLength(int(text()->tableCellText(id, r, c).size()));
  };
  selectCell(1, 1);
  text()->setFontBold(1);
  frmTextToListview::setRunner([&](frmTextToListview &g) {
    g.ListView1->setCurRow(2);
    g.lstColumns->setCurrentRow(1);
    g.txtCell->setText(QStringLiteral("changed"));
    g.cmdEditCell->click();
    prompts().queueAnswer(mb::No);  // all rows
    g.findChild<QAction *>(QStringLiteral("mnuWriteBack"))->trigger();
    prompts().queueAnswer(mb::Yes);
    g.close();
  });
  QTest::keyClick(text()->editor(), Qt::Key_F8, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(tableCells(text(), id), (Rows{{"bold", "b"}, {"c", "changed"}}));
  selectCell(1, 1);
  EXPECT_EQ(text()->fontBold(), 1);
}

TEST_F(ScribeTextTablesTest, SavingTickedRowsWhenNoneIsTickedLeavesTheFileAlone) {
  startWith(QStringLiteral("x"));
  documentTable({{"a", "b"}});
  const QString path = writeFile(QStringLiteral("kept.tbl"), QByteArray("old,file\r\n"));
  frmTextToListview::setRunner([&](frmTextToListview &g) {
    g.findChild<QAction *>(QStringLiteral("mnuDeselectAll"))->trigger();
    answerFileDialog(path);
    prompts().queueAnswer(mb::Yes);  // ticked rows only
    g.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("No rows to save (no row is ticked). Nothing was written."));
    prompts().queueAnswer(mb::Yes);
    g.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_TableToListView")));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("old,file\r\n"));
}

TEST_F(ScribeTextTablesTest, CtrlVInTheGridEditorPastesTheClipboardAtTheCellBoxsCaret) {
  startWith(QStringLiteral("x"));
  documentTable({{"left", "b"}, {"c", "d"}});
  const QString before = text()->text();
  QApplication::clipboard()->setText(QStringLiteral("Grüße "));
  QString cell;
  int viewers = 0;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &w) {
    ++viewers;
    w.FirstActivation();
    w.Retrieve();
  });
  frmTextToListview::setRunner([&](frmTextToListview &g) {
    g.show();
    QApplication::processEvents();
    g.txtCell->setCursorPosition(0);
    // The grid's own key, Ctrl+V.
    QTest::keyClick(g.ListView1->view(), Qt::Key_V, Qt::ControlModifier);
    cell = g.txtCell->text();
    prompts().queueAnswer(mb::Yes);
    g.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_TableToListView")));
  ClipboardViewerWindow::setRunner({});
  EXPECT_EQ(viewers, 1);
  EXPECT_EQ(cell, QStringLiteral("Grüße left"));
  // The document under the modal grid editor takes nothing.
  EXPECT_EQ(text()->text(), before);
}

TEST_F(ScribeTextTablesTest, EscapeClosesTheGridEditorFromTheGridOnlyNotFromItsBoxes) {
  startWith(QStringLiteral("x"));
  documentTable({{"a", "b"}});
  bool askedInBoxes = false, closedFromGrid = false;
  frmTextToListview::setRunner([&](frmTextToListview &g) {
    g.show();
    QApplication::processEvents();
    prompts().clear();
    for (QLineEdit *box : {g.txtCell, g.txtFind}) {
      box->setFocus();
      QTest::keyClick(box, Qt::Key_Escape);
    }
    askedInBoxes = !prompts().messages.isEmpty();
    EXPECT_TRUE(g.isVisible());
    g.ListView1->view()->setFocus();
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(g.ListView1->view(), Qt::Key_Escape);
    closedFromGrid = !g.isVisible();
    if (g.isVisible()) {
      prompts().queueAnswer(mb::Yes);
      g.close();
    }
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_TableToListView")));
  EXPECT_FALSE(askedInBoxes);
  EXPECT_TRUE(closedFromGrid);
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Exit this level?\r\n\r\nData is NOT automatically saved."));
}

TEST_F(ScribeTextTablesTest, TheOutputsAlterTableDialogTurnsItsTableIntoText) {
  startWith(QStringLiteral("a\tb\r\nc\td\r\n"));
  text()->selectAll();
  frmLinesIntoTable *w = openTextToTable();
  ASSERT_NE(w, nullptr);
  w->mnuProceed->trigger();
  w->cmdCloseSettings->click();
  const int id = w->newestTable();
  ASSERT_GT(id, 0);
  QString shown;
  frmTableConvertParams::setRunner([](frmTableConvertParams &d) {
    d.chkTabOrNewLine->setChecked(true);
    d.cmdCurrentTable->click();
  });
  text_viewer::frmShowText::setRunner([&shown](text_viewer::frmShowText &v) {
    v.show();
    QApplication::processEvents();
    shown = v.TXTextControl1->editor()->toPlainText();
    v.close();
  });
  frmTablePosition::setRunner([](frmTablePosition &d) { d.action(QStringLiteral("mnuTableToText"))->trigger(); });
  // Ctrl+Shift+T in the output pane, its caret in the new table.
  w->TXTextControl1->setSelStart(w->TXTextControl1->tableCellStart(id, 1, 1) - 1);
  QTest::keyClick(w->TXTextControl1->editor(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
  frmTableConvertParams::setRunner({});
  frmShowText::setRunner({});
  text_viewer::frmShowText::setRunner({});
  EXPECT_EQ(shown, QStringLiteral("a\tb\nc\td\n"));
  EXPECT_EQ(tableCells(w->TXTextControl1, id), (Rows{{"a", "b"}, {"c", "d"}}));
}

}  // namespace
}  // namespace vh::scribe
