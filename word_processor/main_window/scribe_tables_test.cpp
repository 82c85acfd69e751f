// The table dialogs from the Insert and Format menus: a new table's cells,
// colourings and refusals; the alter-table dialog's alignment, widths,
// colours, font sizes and its scan of each table; the rearranged copy of
// the alter-columns dialog; tables saved and read back unchanged.

#include <gtest/gtest.h>

#include "common/text_windows/show_text_window.h"
#include "common/text_windows/text_viewer_window.h"
#include "word_processor/tables/table_convert_params.h"

#include <cmath>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QCheckBox>
#include <QLabel>

#include "common/platform/documents/rtf_tables.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/table_reference.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/tables/alter_columns_dialog.h"
#include "common/platform/widgets/grid.h"
#include "word_processor/tables/alter_table_dialog.h"
#include "word_processor/tables/create_table_dialog.h"
#include "word_processor/tables/table_settings.h"
#include "word_processor/tables/text_database_window.h"

namespace vh::scribe {
namespace {

using rtf::CellBackground;
using rtf::CellBorder;
using rtf::CellGapLeft;
using rtf::CellPosition;
using rtf::CellWidth;

class ScribeTablesTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmTableDlg::setRunner({});
    frmTablePosition::setRunner({});
    frmAlterColumns::setRunner({});
    tableMemory() = TableMemory();
    currentTable() = TableReference();
    ScribeTest::TearDown();
  }
  TextControl *text() const { return active()->TXTextControl1; }
  // A text of its own and the page's usable width of 9000 twips.
  void startWithText(const QString &content = QStringLiteral("x")) {
    start(writeFile(QStringLiteral("a.txt"), content.toUtf8()));
    text()->setPageWidth(12600);
    text()->setPageMarginL(1800);
    text()->setPageMarginR(1800);
  }
  // Create-table dialog from the Insert menu, driven by `run`.
  void createTable(std::function<void(frmTableDlg &)> run) {
    frmTableDlg::setRunner(std::move(run));
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_Table")));
  }
  // A table of rows x columns with cell width 1800 from the dialog.
  int makeTable(int rows, int columns) {
    createTable([&](frmTableDlg &d) {
      d.cboRows->setEditText(QString::number(rows));
      d.cboColumns->setEditText(QString::number(columns));
      d.cboCellWidth->setCurrentIndex(d.cboCellWidth->findText(QStringLiteral("1800")));
      d.cmdProceed->click();
    });
    return text()->tableAtInputPos();
  }
  std::vector<int> rowOf(int id, int row, int attribute) const {
    std::vector<int> out;
    for (int c = 1; c <= text()->tableColumns(id); ++c) out.push_back(text()->tableCellAttribute(id, row, c, attribute));
    return out;
  }
  void alterTable(std::function<void(frmTablePosition &)> run) {
    frmTablePosition::setRunner(std::move(run));
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_TablePosition")));
  }
};

TEST_F(ScribeTablesTest, FiveColumnsOf1800FromTheMarginOf200AfterTwoEmptyLines) {
  startWithText();
  text()->setSelStart(0);
  G().settings.set(line::TableBorderWidth, 15);
  G().settings.set(line::TableTextOffset, 40);
  int shownMargin = 0;
  createTable([&](frmTableDlg &d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Create a table"));
    shownMargin = d.TableLeftMarginText->text().toInt();
    EXPECT_EQ(d.cboCellBorderWidth->currentText(), QStringLiteral("15"));
    d.cboRows->setEditText(QStringLiteral("2"));
    d.cboColumns->setEditText(QStringLiteral("5"));
    d.cboCellWidth->setCurrentIndex(d.cboCellWidth->findText(QStringLiteral("1800")));
    d.cmdProceed->click();
  });
  EXPECT_EQ(shownMargin, 200);
  const int id = currentTable().table;
  ASSERT_GT(id, 0);
  EXPECT_EQ(text()->tableAtInputPos(), id) << "the caret in the first cell";
  EXPECT_EQ(text()->tableCellStart(id, 1, 1), 5) << "two empty lines before the table";
  EXPECT_TRUE(text()->text().startsWith(QStringLiteral("\r\n\r\n")));
  for (int r = 1; r <= 2; ++r) {
    EXPECT_EQ(rowOf(id, r, CellPosition), (std::vector<int>{200, 2000, 3800, 5600, 7400}));
    EXPECT_EQ(rowOf(id, r, CellWidth), (std::vector<int>{1800, 1800, 1800, 1800, 1800}));
    EXPECT_EQ(rowOf(id, r, CellBorder), (std::vector<int>{15, 15, 15, 15, 15}));
    EXPECT_EQ(rowOf(id, r, CellGapLeft), (std::vector<int>{40, 40, 40, 40, 40}));
  }
  // Saved and read again: the same cells.
  const QString file = path(QStringLiteral("table.rtf"));
  ASSERT_TRUE(text()->save(file, textformat::Rtf));
  TextControl back;
  ASSERT_TRUE(back.load(file, textformat::Rtf));
  back.setSelStart(4);
  const int again = back.tableAtInputPos();
  ASSERT_GT(again, 0);
  for (int a : {0, 1, 2, 9, 10, 11, 12})
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(back.tableCellAttribute(again, 2, c, a), text()->tableCellAttribute(id, 2, c, a));
}

TEST_F(ScribeTablesTest, ThePickerTheRememberedChoicesAndTheMarginOf200) {
  startWithText();
  // The choices a first start begins with.
  G().settings.set(line::TableColumnChoice, 1);
  G().settings.set(line::TableCellWidthChoice, 6);
  createTable([&](frmTableDlg &d) {
    EXPECT_EQ(d.cboRows->currentText(), QStringLiteral("4"));
    EXPECT_EQ(d.cboColumns->currentText(), QStringLiteral("2"));
    EXPECT_EQ(d.cboCellWidth->currentText(), QStringLiteral("1800"));
    d.pic_array[2 * 12 + 4]->click();
    EXPECT_EQ(d.lblRows->text(), QStringLiteral("3"));
    EXPECT_EQ(d.lblCols->text(), QStringLiteral("5"));
    EXPECT_EQ(d.cboRows->currentText(), QStringLiteral("3"));
    EXPECT_EQ(d.cboColumns->currentText(), QStringLiteral("5"));
    int picked = 0;
    for (QToolButton *box : d.pic_array) picked += box->property("vh.colour").toLongLong() == 0x8000000D;
    EXPECT_EQ(picked, 15);
    d.cboRows->setCurrentIndex(6);
    d.cboColumns->setCurrentIndex(2);
    d.cboCellWidth->setCurrentIndex(0);
    d.TableLeftMarginText->setText(QStringLiteral("900"));
    d.cmdCancel->click();
  });
  EXPECT_EQ(text()->tableAtInputPos(), 0) << "Cancel makes nothing";
  createTable([&](frmTableDlg &d) {
    EXPECT_EQ(d.cboRows->currentText(), QStringLiteral("7"));
    EXPECT_EQ(d.cboColumns->currentText(), QStringLiteral("3"));
    EXPECT_EQ(d.cboCellWidth->currentText(), QStringLiteral("600"));
    EXPECT_EQ(d.TableLeftMarginText->text(), QStringLiteral("200"));
    d.reject();
  });
}

TEST_F(ScribeTablesTest, AlternateRowsWithAndWithoutAHeader) {
  startWithText();
  G().settings.set(line::TableAlternateLines, 1);
  G().settings.set(line::TableAlternateColour, 0xC0C0C0);
  G().settings.set(line::TableFirstLineBack, 0x400000);
  text()->setSelStart(1);
  const int plain = makeTable(6, 2);
  const int back = text()->tableCellAttribute(plain, 1, 1, CellBackground);
  for (int r = 1; r <= 6; ++r)
    EXPECT_EQ(text()->tableCellAttribute(plain, r, 2, CellBackground), r % 2 == 0 ? 0xC0C0C0 : back) << r;
  G().settings.set(line::TableFirstLineColoured, 1);
  text()->setSelStart(text()->textLength());
  const int headed = makeTable(6, 2);
  ASSERT_NE(headed, plain);
  EXPECT_EQ(text()->tableCellAttribute(headed, 1, 1, CellBackground), 0x400000);
  for (int r = 2; r <= 6; ++r)
    EXPECT_EQ(text()->tableCellAttribute(headed, r, 1, CellBackground), r % 2 == 1 ? 0xC0C0C0 : back) << r;
}

TEST_F(ScribeTablesTest, FiftyPerCentOfThePageCentredInThreeColumns) {
  startWithText();
  text()->setSelStart(1);
  G().settings.set(line::TableFirstLineColoured, 1);
  G().settings.set(line::TableAlternateLines, 1);
  createTable([&](frmTableDlg &d) {
    d.cboColumns->setEditText(QStringLiteral("3"));
    d.cboRows->setEditText(QStringLiteral("2"));
    d.cboTableWidth->setCurrentText(QStringLiteral("50"));
    d.optCentre->click();
    d.btnTwoColumns->click();
  });
  const int id = currentTable().table;
  ASSERT_GT(id, 0);
  EXPECT_EQ(rowOf(id, 2, CellPosition), (std::vector<int>{2250, 3750, 5250}));
  EXPECT_EQ(rowOf(id, 2, CellWidth), (std::vector<int>{1500, 1500, 1500}));
  EXPECT_EQ(G().settings.number(line::TableLeftMargin), 2250);
  // The percentage command turns both colourings off for good.
  EXPECT_EQ(G().settings.number(line::TableFirstLineColoured), 0);
  EXPECT_EQ(G().settings.number(line::TableAlternateLines), 0);
}

TEST_F(ScribeTablesTest, RowsOrColumnsThatAreNoNumberAreRefusedAndNothingIsDivided) {
  startWithText();
  text()->setSelStart(1);
  const QString before = text()->text();
  for (const char *columns : {"none", "0", "-3"}) {
    prompts().clear();
    bool open = false;
    createTable([&](frmTableDlg &d) {
      d.cboColumns->setEditText(QLatin1String(columns));
      d.cmdProceed->click();
      d.btnTwoColumns->click();
      open = !d.result();
      d.reject();
    });
    ASSERT_EQ(prompts().messages.size(), 2) << columns;
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Rows and columns must be 1 or more."));
    EXPECT_TRUE(open) << "the dialog stays for a better number";
  }
  EXPECT_EQ(text()->text(), before);
  EXPECT_EQ(currentTable().table, -1);
}

TEST_F(ScribeTablesTest, ATableTheTextCannotHoldIsRefusedWithItsSize) {
  startWithText();
  text()->setSelStart(1);
  const QString before = text()->text();
  createTable([&](frmTableDlg &d) {
    d.cboRows->setEditText(QStringLiteral("2"));
    d.cboColumns->setEditText(QStringLiteral("64"));
    d.cmdProceed->click();
    EXPECT_EQ(d.result(), 0) << "the dialog stays for a smaller table";
    d.reject();
  });
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("A table of 2 rows and 64 columns cannot be made."));
  EXPECT_EQ(text()->text(), before);
  EXPECT_EQ(currentTable().table, -1) << "a refused table is never the current one";
  // At the start of the text the two lines made for the table go again.
  prompts().clear();
  text()->setSelStart(0);
  createTable([&](frmTableDlg &d) {
    d.cboColumns->setEditText(QStringLiteral("64"));
    d.cmdProceed->click();
    d.reject();
  });
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(text()->text(), before);
  text()->setSelStart(1);
  const int id = makeTable(2, 63);
  EXPECT_GT(id, 0) << "63 columns still fit";
  EXPECT_EQ(currentTable().table, id);
}

TEST_F(ScribeTablesTest, APickedOrTypedSizeIsTheChoiceOfTheNextOpening) {
  startWithText();
  createTable([&](frmTableDlg &d) {
    d.pic_array[2 * 12 + 4]->click();
    d.cboCellWidth->setEditText(QStringLiteral("2400"));
    d.cmdCancel->click();
  });
  createTable([&](frmTableDlg &d) {
    EXPECT_EQ(d.cboRows->currentText(), QStringLiteral("3"));
    EXPECT_EQ(d.cboColumns->currentText(), QStringLiteral("5"));
    EXPECT_EQ(d.cboCellWidth->currentText(), QStringLiteral("2400"));
    EXPECT_EQ(d.CellWidth, 2400);
    d.reject();
  });
}

TEST_F(ScribeTablesTest, TheCaretInATableMakesNoTableAndSaysWhy) {
  startWithText();
  text()->setSelStart(1);
  const int first = makeTable(2, 2);
  ASSERT_GT(first, 0);
  const QString before = text()->text();
  prompts().clear();
  int result = -1;
  createTable([&](frmTableDlg &d) {
    d.cmdProceed->click();
    result = d.result();
  });
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("The text cursor is currently inside a table.\r\nMove it outside and try again."));
  EXPECT_EQ(result, int(QDialog::Rejected)) << "the dialog closes";
  EXPECT_EQ(text()->text(), before);
  EXPECT_EQ(currentTable().table, first);
}

TEST_F(ScribeTablesTest, AlterTableOutsideATableWarnsAndOpensNothing) {
  startWithText();
  bool opened = false;
  prompts().clear();
  alterTable([&](frmTablePosition &) { opened = true; });
  EXPECT_FALSE(opened);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Cursor not within a table or more than one cell is selected."));
}

TEST_F(ScribeTablesTest, CentreNarrowWidenAndTheNarrowestCell) {
  startWithText();
  text()->setSelStart(1);
  const int id = makeTable(3, 3);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) text()->setTableCellAttribute(id, r, c, CellWidth, 1500);
  alterTable([&](frmTablePosition &d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Alter table parameters"));
    d.action(QStringLiteral("mnuAlignCentre"))->trigger();
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(rowOf(id, r, CellPosition), (std::vector<int>{2250, 3750, 5250}));
    d.cmdNarrow->click();
    d.action(QStringLiteral("mnuNarrow"))->trigger();
    EXPECT_EQ(rowOf(id, 2, CellWidth), (std::vector<int>{1400, 1400, 1400}));
    d.cmdWiden->click();
    EXPECT_EQ(rowOf(id, 3, CellWidth), (std::vector<int>{1450, 1450, 1450}));
    d.cmdLeft->click();
    EXPECT_EQ(rowOf(id, 1, CellPosition), (std::vector<int>{0, 1450, 2900}));
    // Narrowing stops at 50 twips.
    text()->setTableCellAttribute(id, 1, 1, CellWidth, 80);
    text()->setTableCellAttribute(id, 1, 2, CellWidth, 30);
    for (int i = 0; i < 40; ++i) d.action(QStringLiteral("mnuNarrow"))->trigger();
    EXPECT_EQ(rowOf(id, 1, CellWidth), (std::vector<int>{50, 30, 50}));
    d.action(QStringLiteral("mnuPageWidth"))->trigger();
    EXPECT_EQ(rowOf(id, 1, CellWidth), (std::vector<int>{3000, 3000, 3000}));
    EXPECT_EQ(rowOf(id, 3, CellPosition), (std::vector<int>{0, 3000, 6000}));
    d.close();
  });
}

TEST_F(ScribeTablesTest, MenuKeysRunAlsoWhileABoxHasTheFocus) {
  startWithText();
  text()->setSelStart(1);
  const int id = makeTable(2, 3);
  ASSERT_GT(id, 0);
  int alterColumns = 0;
  frmAlterColumns::setRunner([&](frmAlterColumns &a) {
    ++alterColumns;
    a.close();
  });
  alterTable([&](frmTablePosition &d) {
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.TableLeftMarginText->setFocus();
    QTest::keyClick(d.TableLeftMarginText, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(alterColumns, 1) << "Ctrl+A in the margin box: Alter columns";
    d.Option1->click();
    d.cboCellWidth->setEditText(QStringLiteral("1000"));
    d.cboCellWidth->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(d.cboCellWidth->currentText(), QStringLiteral("1000")) << "the box keeps its text";
    d.close();
  });
  EXPECT_EQ(rowOf(id, 2, CellWidth), (std::vector<int>{1000, 1000, 1000})) << "Ctrl+U: Apply column settings";
}

TEST_F(ScribeTablesTest, AltAndTheLetterOfProceedOrCancelRunAtTheFirstPress) {
  startWithText();
  text()->setSelStart(1);
  struct Case {
    Qt::Key letter;
    bool tableMade;
  };
  for (const Case &c : {Case{Qt::Key_C, false}, Case{Qt::Key_P, true}}) {
    bool closed = false;
    createTable([&](frmTableDlg &d) {
      d.show();
      d.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
      d.cboRows->setFocus();
      // The menu bar and the button row both carry "&Proceed" and
      // "&Cancel": one press is the command, not a move of the focus.
      QTest::keyClick(QApplication::focusWidget(), c.letter, Qt::AltModifier);
      closed = !d.isVisible();
      d.close();
    });
    EXPECT_TRUE(closed) << "Alt+" << char(c.letter);
    EXPECT_EQ(text()->tableAtInputPos() > 0, c.tableMade) << "Alt+" << char(c.letter);
  }
}

TEST_F(ScribeTablesTest, AlternatingColouringAndAutoSpacingOfAnExistingTable) {
  startWithText();
  text()->setSelStart(1);
  const int id = makeTable(4, 2);
  ASSERT_GT(id, 0);
  const int back = text()->tableCellAttribute(id, 1, 1, CellBackground);
  text()->setSelStart(text()->tableCellStart(id, 1, 1) - 1);
  text()->setSelText(QStringLiteral("head"));
  G().settings.set(line::TableFirstLineColoured, 1);
  G().settings.set(line::TableFirstLineBack, 0x400000);
  G().settings.set(line::TableFirstLineFore, 0x00FFFF);
  G().settings.set(line::TableAlternateLines, 1);
  G().settings.set(line::TableAlternateColour, 0xC0C0C0);
  G().settings.set(line::TableAutoSpacing, 80);
  alterTable([&](frmTablePosition &d) {
    EXPECT_TRUE(d.chkTDB_FirstLineDark->isChecked());
    EXPECT_EQ(d.cboAutoSpacingValue->currentText(), QStringLiteral("80"));
    d.action(QStringLiteral("mnuAlternatingColouring"))->trigger();
    EXPECT_EQ(rowOf(id, 1, CellBackground), (std::vector<int>{0x400000, 0x400000}));
    EXPECT_EQ(rowOf(id, 2, CellBackground), (std::vector<int>{back, back}));
    EXPECT_EQ(rowOf(id, 3, CellBackground), (std::vector<int>{0xC0C0C0, 0xC0C0C0}));
    EXPECT_EQ(rowOf(id, 4, CellBackground), (std::vector<int>{back, back}));
    text()->setSelStart(text()->tableCellStart(id, 1, 1) - 1);
    text()->setSelLength(4);
    EXPECT_EQ(text()->foreColor(), 0x00FFFF) << "the first row's text in the first-line colour";
    // Without the header line the first row is plain and the second one
    // coloured.
    d.chkTDB_FirstLineDark->click();
    EXPECT_EQ(G().settings.number(line::TableFirstLineColoured), 0);
    d.cmdApplyAlternating->click();
    EXPECT_EQ(rowOf(id, 1, CellBackground), (std::vector<int>{back, back}));
    EXPECT_EQ(rowOf(id, 2, CellBackground), (std::vector<int>{0xC0C0C0, 0xC0C0C0}));
    EXPECT_EQ(rowOf(id, 3, CellBackground), (std::vector<int>{back, back}));
    EXPECT_EQ(rowOf(id, 4, CellBackground), (std::vector<int>{0xC0C0C0, 0xC0C0C0}));
    d.cboAutoSpacingValue->setEditText(QStringLiteral("120"));
    d.cmdAutoSpacing->click();
    d.action(QStringLiteral("mnuExit"))->trigger();
  });
  for (int gap : {9, 10, 11, 12}) EXPECT_EQ(rowOf(id, 3, gap), (std::vector<int>{120, 120})) << gap;
  EXPECT_EQ(G().settings.number(line::TableTextOffset), 120);
  EXPECT_EQ(G().settings.number(line::TableAutoSpacing), 120);
  EXPECT_EQ(text()->tableCellText(id, 1, 1), QStringLiteral("head"));
}

TEST_F(ScribeTablesTest, InsertAndDeleteKeysInTheColumnList) {
  startWithText();
  text()->setSelStart(1);
  ASSERT_GT(makeTable(2, 2), 0);
  alterTable([&](frmTablePosition &d) {
    frmAlterColumns::setRunner([&](frmAlterColumns &a) {
      QTest::keyClick(a.ListView1, Qt::Key_Insert);
      EXPECT_EQ(a.entries(), QStringList({"1: ", "2: ", " * New Column *"}));
      EXPECT_EQ(a.ListView1->currentItem(), a.ListView1->topLevelItem(2)) << "the new entry selected";
      EXPECT_EQ(a.lblRowTotal->text(), QStringLiteral("3"));
      a.ListView1->setCurrentItem(a.ListView1->topLevelItem(0));
      prompts().queueAnswer(mb::No);
      QTest::keyClick(a.ListView1, Qt::Key_Delete);
      EXPECT_EQ(a.lblRowTotal->text(), QStringLiteral("3")) << "No keeps the entry";
      prompts().queueAnswer(mb::Yes);
      QTest::keyClick(a.ListView1, Qt::Key_Delete);
      EXPECT_EQ(a.entries(), QStringList({"2: ", " * New Column *"}));
      EXPECT_EQ(a.ListView1->currentItem(), a.ListView1->topLevelItem(0)) << "the entry now in its place";
      EXPECT_EQ(a.lblRowTotal->text(), QStringLiteral("2"));
      a.cmdClose->click();
    });
    d.action(QStringLiteral("mnuAlterColumns"))->trigger();
    d.close();
  });
  ASSERT_GE(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Delete current row from list ? "));
}

TEST_F(ScribeTablesTest, FontSizesStepAndStopAtOnePoint) {
  startWithText();
  text()->setSelStart(1);
  const int id = makeTable(2, 2);
  text()->setTableCellText(id, 1, 1, QStringLiteral("a"));
  text()->setTableCellText(id, 2, 2, QStringLiteral("b"));
  text()->tableCellSelect(id, 1, 1);
  text()->setFontSize(3);
  alterTable([&](frmTablePosition &d) {
    d.cmdZoomIn->click();
    EXPECT_EQ(d.lblFontSize->text(), QStringLiteral("4"));
    text()->tableCellSelect(id, 2, 2);
    EXPECT_EQ(text()->fontSize(), 4);
    for (int i = 0; i < 6; ++i) d.action(QStringLiteral("mnuFontDecrease"))->trigger();
    EXPECT_EQ(d.lblFontSize->text(), QStringLiteral("1"));
    text()->tableCellSelect(id, 2, 2);
    EXPECT_EQ(text()->fontSize(), 1);
    d.close();
  });
}

TEST_F(ScribeTablesTest, ColumnSettingsForTheChosenColumnAndTheLeftMargin) {
  startWithText();
  text()->setSelStart(1);
  const int id = makeTable(2, 3);
  alterTable([&](frmTablePosition &d) {
    EXPECT_EQ(d.cboColumnWidths->count(), 3);
    EXPECT_EQ(d.cboColumnWidths->itemText(1), QStringLiteral("2 :  1800"));
    d.Option5->click();
    d.cboColumnWidths->setCurrentIndex(1);
    d.cboCellWidth->setEditText(QStringLiteral("1000"));
    d.cmdApplyColumns->click();
    EXPECT_EQ(rowOf(id, 1, CellWidth), (std::vector<int>{1800, 1000, 1800}));
    EXPECT_EQ(rowOf(id, 2, CellWidth), (std::vector<int>{1800, 1000, 1800}));
    d.Option1->click();
    EXPECT_FALSE(d.Option5->isChecked()) << "the two options exclude each other";
    d.Option2->click();
    d.Option4->click();
    d.TableLeftMarginText->setText(QStringLiteral("500"));
    d.cboCellBorderWidth->setEditText(QStringLiteral("7"));
    d.cboCellWidth->setEditText(QStringLiteral("2000"));
    d.action(QStringLiteral("mnuApplyColumnSettings"))->trigger();
    EXPECT_EQ(rowOf(id, 2, CellPosition), (std::vector<int>{500, 2500, 4500}));
    EXPECT_EQ(rowOf(id, 2, CellBorder), (std::vector<int>{7, 7, 7}));
    d.close();
  });
  // The options are kept while the program runs.
  alterTable([&](frmTablePosition &d) {
    EXPECT_TRUE(d.Option1->isChecked());
    EXPECT_FALSE(d.Option5->isChecked());
    EXPECT_FALSE(d.Option3->isChecked());
    d.close();
  });
}

TEST_F(ScribeTablesTest, EntireColouringOfTheCaretsColumn) {
  startWithText();
  text()->setSelStart(1);
  const int id = makeTable(3, 3);
  const int back = text()->tableCellAttribute(id, 1, 1, CellBackground);
  text()->setSelStart(text()->tableCellStart(id, 2, 2) - 1);
  G().settings.set(line::TableEntireColour, 0x0000FF);
  alterTable([&](frmTablePosition &d) {
    d.chkForEntireCol->click();
    EXPECT_TRUE(d.chkAlterColour->isChecked());
    d.action(QStringLiteral("mnuEntireColouring"))->trigger();
    d.close();
  });
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(rowOf(id, r, CellBackground), (std::vector<int>{back, 0x0000FF, back})) << r;
}

TEST_F(ScribeTablesTest, EachOpeningScansItsOwnTable) {
  startWithText();
  text()->setSelStart(1);
  G().settings.set(line::TableBorderWidth, 30);
  G().settings.set(line::TableTextOffset, 90);
  const int wide = makeTable(2, 2);
  ASSERT_GT(wide, 0);
  alterTable([&](frmTablePosition &d) {
    EXPECT_EQ(d.cboCellTextGap->currentText(), QStringLiteral("90"));
    EXPECT_EQ(d.cboCellBorderWidth->currentText(), QStringLiteral("30"));
    d.close();
  });
  text()->setSelStart(text()->textLength());
  G().settings.set(line::TableBorderWidth, 2);
  G().settings.set(line::TableTextOffset, 10);
  const int narrow = makeTable(2, 2);
  ASSERT_NE(narrow, wide);
  alterTable([&](frmTablePosition &d) {
    EXPECT_EQ(d.cboCellTextGap->currentText(), QStringLiteral("10"));
    EXPECT_EQ(d.cboCellBorderWidth->currentText(), QStringLiteral("2"));
    EXPECT_EQ(d.TableLeftMarginText->text(), QStringLiteral("200"));
    d.close();
  });
}

TEST_F(ScribeTablesTest, RowsColumnsAndTheWholeTableGoAfterAsking) {
  startWithText();
  text()->setSelStart(1);
  const int id = makeTable(2, 2);
  alterTable([&](frmTablePosition &d) {
    d.cmdAddRow->click();
    EXPECT_EQ(text()->tableRows(id), 3);
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    d.action(QStringLiteral("mnuNewColumn"))->trigger();
    EXPECT_EQ(text()->tableColumns(id), 3);
    EXPECT_EQ(rowOf(id, 1, CellPosition), (std::vector<int>{200, 2000, 3800}));
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Add column after (= YES) current one, otherwise before (= NO) ?\r\n\r\n"
                                                         "N.B.: New table size must not exceed page width."));
    prompts().queueAnswer(mb::Yes);
    d.cmdTableDelCols->click();
    EXPECT_EQ(text()->tableColumns(id), 2);
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Delete selected column from the current table ?"));
    prompts().queueAnswer(mb::No);
    d.cmdTableDelLines->click();
    EXPECT_EQ(text()->tableRows(id), 3) << "No keeps the rows";
    prompts().queueAnswer(mb::Yes);
    d.action(QStringLiteral("mnuDeleteRows"))->trigger();
    EXPECT_EQ(text()->tableRows(id), 2);
    d.cmdLines->click();
    EXPECT_TRUE(text()->tableGridlines());
    EXPECT_EQ(G().settings.number(line::TableGridlinesShown), 1);
    prompts().queueAnswer(mb::Yes);
    d.action(QStringLiteral("mnuDeleteTable"))->trigger();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Delete current table completely ?"));
    d.close();
  });
  EXPECT_EQ(text()->tableRows(id), 0);
  EXPECT_EQ(text()->text(), QStringLiteral("x"));
}

// "Table to &database" of the alter-table dialog hands the table to the
// text database window, as Format "Table to te&xt database" does.
TEST_F(ScribeTablesTest, TheAlterTableDialogHandsTheTableToTheTextDatabase) {
  startWithText();
  text()->setSelStart(1);
  const int id = makeTable(2, 2);
  text()->setTableCellText(id, 1, 1, QStringLiteral("Name"));
  text()->setTableCellText(id, 2, 2, QStringLiteral("b2"));
  prompts().clear();
  alterTable([&](frmTablePosition &d) { d.action(QStringLiteral("mnuTableToDb"))->trigger(); });
  EXPECT_TRUE(prompts().messages.isEmpty());
  frmTxtDb *db = frmTxtDb::instance();
  ASSERT_TRUE(db);
  EXPECT_EQ(db->grid()->ColHeaderText(1), QStringLiteral("Name"));
  EXPECT_EQ(db->grid()->RowCount(), 2);
  EXPECT_EQ(db->grid()->CellText(2, 2), QStringLiteral("b2"));
  for (TableSlot &s : db->Slots) s.altered = 0;
  delete db;
}

TEST_F(ScribeTablesTest, TableToTextTakesEachCellWholeAndLeavesTheTextAlone) {
  startWithText(QStringLiteral("x"));
  text()->setSelStart(1);
  const int id = makeTable(2, 3);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c) text()->setTableCellText(id, r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
  text()->tableCellSelect(id, 1, 1);
  const QString source = text()->text();
  QString shown;
  frmTableConvertParams::setRunner([](frmTableConvertParams &d) {
    d.chkTabOrNewLine->setChecked(true);
    d.cmdCurrentTable->click();
  });
  text_viewer::frmShowText::setRunner([&shown](text_viewer::frmShowText &w) {
    w.show();
    QApplication::processEvents();
    shown = w.TXTextControl1->editor()->toPlainText();
    w.close();
  });
  alterTable([&](frmTablePosition &d) { d.action(QStringLiteral("mnuTableToText"))->trigger(); });
  frmTableConvertParams::setRunner({});
  frmShowText::setRunner({});
  text_viewer::frmShowText::setRunner({});
  EXPECT_EQ(shown, QStringLiteral("r1c1\tr1c2\tr1c3\nr2c1\tr2c2\tr2c3\n"));
  EXPECT_EQ(text()->text(), source);
}

TEST_F(ScribeTablesTest, ColumnsRearrangedAsThreeOneAndNewWithTheirTexts) {
  startWithText(QStringLiteral("x"));
  text()->setSelStart(1);
  const int id = makeTable(2, 3);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c)
      if (r + c > 2) text()->setTableCellText(id, r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
  text()->tableCellSelect(id, 2, 3);
  text()->setFontBold(1);
  const QString source = text()->text();
  alterTable([&](frmTablePosition &d) {
    frmAlterColumns::setRunner([&](frmAlterColumns &a) {
      EXPECT_EQ(a.entries(), QStringList({"1: ", "2: r1c2", "3: r1c3"}));
      EXPECT_EQ(a.lblRowTotal->text(), QStringLiteral("3"));
      // Moving the first entry up or the last down changes nothing.
      a.ListView1->setCurrentItem(a.ListView1->topLevelItem(0));
      a.Image2->click();
      a.ListView1->setCurrentItem(a.ListView1->topLevelItem(2));
      a.Image1->click();
      EXPECT_EQ(a.entries(), QStringList({"1: ", "2: r1c2", "3: r1c3"}));
      // 3, 1, new: the third up twice, the middle one removed, one added.
      a.Image2->click();
      a.Image2->click();
      EXPECT_EQ(a.entries(), QStringList({"3: r1c3", "1: ", "2: r1c2"}));
      a.ListView1->setCurrentItem(a.ListView1->topLevelItem(2));
      prompts().queueAnswer(mb::Yes);
      a.cmdDelete->click();
      a.cmdAdd->click();
      EXPECT_EQ(a.entries(), QStringList({"3: r1c3", "1: ", " * New Column *"}));
      EXPECT_EQ(a.lblRowTotal->text(), QStringLiteral("3"));
      prompts().queueAnswer(mb::Yes);
      ASSERT_TRUE(a.MakeTable());
      TextControl *own = a.TXTextControl1;
      const int made = own->tableAtInputPos();
      ASSERT_GT(made, 0);
      EXPECT_EQ(own->tableColumns(made), 3);
      EXPECT_EQ(own->tableRows(made), 2);
      for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(own->tableCellAttribute(made, r, 1, CellWidth), 2400);
        EXPECT_EQ(own->tableCellAttribute(made, r, 2, CellWidth), 2400);
        EXPECT_EQ(own->tableCellAttribute(made, r, 3, CellWidth), 1200);
        EXPECT_EQ(own->tableCellAttribute(made, r, 2, CellBorder), 1);
        // Each cell as it was: nothing lost at its end, no paragraph more.
        EXPECT_EQ(own->tableCellText(made, r, 1), QStringLiteral("r%1c3").arg(r));
        EXPECT_EQ(own->tableCellText(made, r, 2), r == 1 ? QString() : QStringLiteral("r2c1"));
        EXPECT_EQ(own->tableCellText(made, r, 3), QString());
      }
      // The formatting comes along.
      own->tableCellSelect(made, 2, 1);
      EXPECT_EQ(own->fontBold(), 1);
      // A second run adds a second table; Clip takes both.
      prompts().queueAnswer(mb::Yes);
      ASSERT_TRUE(a.MakeTable());
      EXPECT_NE(own->tableAtInputPos(), made);
      prompts().clear();
      a.cmdClipTable->click();
      const QMimeData *clip = QApplication::clipboard()->mimeData();
      ASSERT_NE(clip, nullptr);
      EXPECT_EQ(QString::fromLatin1(clip->data(QStringLiteral("text/rtf"))).count(QStringLiteral("\\row")), 4);
      EXPECT_EQ(clip->text().count(QStringLiteral("r2c3")), 2);
      a.cmdClose->click();
    });
    d.action(QStringLiteral("mnuAlterColumns"))->trigger();
    d.close();
  });
  EXPECT_EQ(text()->text(), source) << "the source table stays as it was";
}

TEST_F(ScribeTablesTest, AnEmptyMadeTextHasNothingToClip) {
  startWithText();
  text()->setSelStart(1);
  makeTable(1, 1);
  alterTable([&](frmTablePosition &d) {
    frmAlterColumns::setRunner([&](frmAlterColumns &a) {
      prompts().clear();
      a.cmdClipTable->click();
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No table in text box"));
      prompts().queueAnswer(mb::No);
      EXPECT_FALSE(a.MakeTable());
      EXPECT_EQ(a.TXTextControl1->tableAtInputPos(), 0);
    });
    d.cmdAlterColumns->click();
    d.close();
  });
}

// Three columns, the columns rearranged 3, 1, new, the table centred at
// 2250 and saved: read back, every cell is as it was.
TEST_F(ScribeTablesTest, ARearrangedCentredTableIsSavedAndReadBackUnchanged) {
  startWithText();
  text()->setSelStart(1);
  const int id = makeTable(2, 3);
  for (int c = 1; c <= 3; ++c) text()->setTableCellText(id, 1, c, QStringLiteral("h%1").arg(c));
  QByteArray clipped;
  alterTable([&](frmTablePosition &d) {
    frmAlterColumns::setRunner([&](frmAlterColumns &a) {
      a.ListView1->setCurrentItem(a.ListView1->topLevelItem(2));
      a.Image2->click();
      a.Image2->click();
      a.ListView1->setCurrentItem(a.ListView1->topLevelItem(2));
      prompts().queueAnswer(mb::Yes);
      a.cmdDelete->click();
      a.cmdAdd->click();
      prompts().queueAnswer(mb::Yes);
      a.cmdMakeTable->click();
      a.cmdClipTable->click();
      clipped = QApplication::clipboard()->mimeData()->data(QStringLiteral("text/rtf"));
    });
    d.cmdAlterColumns->click();
    d.close();
  });
  // The clipped table pasted into the text, then centred there.
  text()->setSelStart(text()->textLength());
  text()->setSelText(QStringLiteral("\r\n"));
  text()->setRtfSelText(clipped);
  text()->setSelStart(text()->text().lastIndexOf(QStringLiteral("h3")));
  const int pasted = text()->tableAtInputPos();
  ASSERT_GT(pasted, 0);
  ASSERT_NE(pasted, id);
  alterTable([&](frmTablePosition &d) {
    d.cmdCentre->click();  // 2400 + 2400 + 1200 = 6000 wide in 9000: at 1500
    d.close();
  });
  EXPECT_EQ(rowOf(pasted, 1, CellPosition), (std::vector<int>{1500, 3900, 6300}));
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c) text()->setTableCellAttribute(pasted, r, c, CellWidth, 1500);
  alterTable([&](frmTablePosition &d) {
    d.cmdCentre->click();
    d.close();
  });
  EXPECT_EQ(rowOf(pasted, 2, CellPosition), (std::vector<int>{2250, 3750, 5250}));
  const QString file = path(QStringLiteral("centred.rtf"));
  ASSERT_TRUE(text()->save(file, textformat::Rtf));
  TextControl back;
  ASSERT_TRUE(back.load(file, textformat::Rtf));
  EXPECT_EQ(back.text(), text()->text());
  back.setSelStart(back.text().lastIndexOf(QStringLiteral("h3")));
  const int again = back.tableAtInputPos();
  ASSERT_GT(again, 0);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c)
      for (int a : {0, 1, 2, 9, 10, 11, 12})
        EXPECT_EQ(back.tableCellAttribute(again, r, c, a), text()->tableCellAttribute(pasted, r, c, a))
            << r << "," << c << " attribute " << a;
  EXPECT_EQ(back.tableCellText(again, 1, 1), QStringLiteral("h3"));
  EXPECT_EQ(back.tableCellText(again, 1, 2), QStringLiteral("h1"));
}

// LibreOffice reads the saved table with the widths and the indent it was
// given (converted to Word's format, whose grid is in twips).
TEST_F(ScribeTablesTest, LibreOfficeReadsTheSavedWidths) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  ASSERT_FALSE(soffice.isEmpty()) << "LibreOffice (soffice) is not installed";
  startWithText();
  text()->setSelStart(1);
  const int id = makeTable(2, 3);
  text()->setTableCellAttribute(id, 1, 2, CellWidth, 2500);
  text()->setTableCellAttribute(id, 2, 2, CellWidth, 2500);
  const QString file = path(QStringLiteral("lo.rtf"));
  ASSERT_TRUE(text()->save(file, textformat::Rtf));
  QProcess lo;
  lo.start(soffice, {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + path(QStringLiteral("lo-profile")),
                     QStringLiteral("--convert-to"), QStringLiteral("fodt"), QStringLiteral("--outdir"), folder(), file});
  ASSERT_TRUE(lo.waitForFinished(180000));
  QFile out(path(QStringLiteral("lo.fodt")));
  ASSERT_TRUE(out.open(QIODevice::ReadOnly)) << lo.readAllStandardError().constData();
  const QString xml = QString::fromUtf8(out.readAll());
  // The columns' widths in the order they stand, in twips.
  QList<int> widths;
  static const QRegularExpression width(QStringLiteral("style:column-width=\"([0-9.]+)(in|cm|mm|pt)\""));
  for (auto it = width.globalMatch(xml); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const double value = m.captured(1).toDouble();
    const QString unit = m.captured(2);
    const double perUnit = unit == QLatin1String("in") ? 1440 : unit == QLatin1String("cm") ? 567 : unit == QLatin1String("mm") ? 56.7 : 20;
    widths << int(std::lround(value * perUnit));
  }
  ASSERT_GE(widths.size(), 3) << xml.left(2000).toStdString();
  const int expected[3] = {1800, 2500, 1800};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(widths[widths.size() - 3 + i], expected[i], 6) << "column " << i + 1;
}

// A list the dialog cannot make a table of (every entry deleted, more
// columns than a table holds) says so and makes nothing.
TEST_F(ScribeTablesTest, AColumnListNoTableCanHoldIsSaid) {
  startWithText();
  text()->setSelStart(1);
  makeTable(2, 3);
  alterTable([&](frmTablePosition &d) {
    frmAlterColumns::setRunner([&](frmAlterColumns &a) {
      while (a.ListView1->topLevelItemCount() < 64) a.cmdAdd->click();
      prompts().clear();
      prompts().queueAnswer(mb::Yes);
      EXPECT_FALSE(a.MakeTable());
      ASSERT_EQ(prompts().messages.size(), 2);
      EXPECT_EQ(prompts().messages[1].text, QStringLiteral("A table of 2 rows and 64 columns cannot be made."));
      EXPECT_TRUE(a.TXTextControl1->text().isEmpty());
      while (a.ListView1->topLevelItemCount() > 0) {
        prompts().queueAnswer(mb::Yes);
        a.cmdDelete->click();
      }
      prompts().clear();
      prompts().queueAnswer(mb::Yes);
      EXPECT_FALSE(a.MakeTable());
      ASSERT_EQ(prompts().messages.size(), 2);
      EXPECT_EQ(prompts().messages[1].text, QStringLiteral("A table of 2 rows and 0 columns cannot be made."));
      a.cmdClose->click();
    });
    d.action(QStringLiteral("mnuAlterColumns"))->trigger();  // Ctrl+A
    d.close();
  });
}

// A box that holds no number leaves its setting as it was: the margin,
// text offset, border and width are not set to 0.
TEST_F(ScribeTablesTest, ABoxWithoutANumberLeavesItsSettingAlone) {
  startWithText();
  text()->setSelStart(1);
  const int id = makeTable(2, 3);
  alterTable([&](frmTablePosition &d) {
    d.Option2->click();
    d.Option3->click();
    d.Option4->click();
    d.TableLeftMarginText->setText(QStringLiteral("600"));
    d.cboCellTextGap->setEditText(QStringLiteral("90"));
    d.cboCellBorderWidth->setEditText(QStringLiteral("5"));
    d.action(QStringLiteral("mnuApplyCellSettings"))->trigger();  // Ctrl+E
    ASSERT_EQ(rowOf(id, 1, CellPosition), (std::vector<int>{600, 2400, 4200}));
    const std::vector<int> gaps = rowOf(id, 1, CellGapLeft), borders = rowOf(id, 1, CellBorder);
    ASSERT_EQ(borders, (std::vector<int>{5, 5, 5}));
    d.TableLeftMarginText->setText(QStringLiteral("left"));
    d.cboCellTextGap->setEditText(QString());
    d.cboCellBorderWidth->setEditText(QStringLiteral("thin"));
    d.Option1->click();
    d.cboCellWidth->setEditText(QStringLiteral("wide"));
    d.cmdApplyColumns->click();
    d.cmdApplyCells->click();
    for (int r = 1; r <= 2; ++r) {
      EXPECT_EQ(rowOf(id, r, CellPosition), (std::vector<int>{600, 2400, 4200})) << r;
      EXPECT_EQ(rowOf(id, r, CellWidth), (std::vector<int>{1800, 1800, 1800})) << r;
      EXPECT_EQ(rowOf(id, r, CellGapLeft), gaps) << r;
      EXPECT_EQ(rowOf(id, r, CellBorder), borders) << r;
    }
    // Nor does "A&uto set cell spacing" take a value that is no number.
    d.cboAutoSpacingValue->setEditText(QStringLiteral("80"));
    d.cboAutoSpacingValue->setEditText(QStringLiteral("auto"));
    d.cmdAutoSpacing->click();
    EXPECT_EQ(G().settings.number(line::TableAutoSpacing), 80);
    for (int r = 1; r <= 2; ++r) EXPECT_EQ(rowOf(id, r, CellGapLeft), gaps) << r;
    d.close();
  });
}

// "Delete entire table" (Ctrl+Shift+F3) takes the table and nothing else:
// the paragraphs before and after it stay two paragraphs, their texts whole.
TEST_F(ScribeTablesTest, DeletingATableKeepsTheParagraphsAroundItApart) {
  start(writeFile(QStringLiteral("around.rtf"),
                  "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Times New Roman;}}\n"
                  "\\f0\\fs24 Vorher \\'fc\\par\n"
                  "\\trowd\\cellx2000\\cellx4000\\intbl a\\cell \\intbl b\\cell\\row\n"
                  "\\trowd\\cellx2000\\cellx4000\\intbl c\\cell \\intbl d\\cell\\row\n"
                  "\\pard Nachher \\'e4\\par\n}"));
  ASSERT_TRUE(text()->text().startsWith(QStringLiteral("Vorher \u00fc\r\n")));
  text()->setSelStart(text()->text().indexOf(QLatin1Char('a')));
  ASSERT_NE(text()->tableAtInputPos(), 0);
  alterTable([&](frmTablePosition &d) {
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    d.action(QStringLiteral("mnuDeleteTable"))->trigger();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Delete current table completely ?"));
    d.close();
  });
  EXPECT_TRUE(text()->text().startsWith(QStringLiteral("Vorher \u00fc\r\nNachher \u00e4"))) << text()->text().toStdString();
  EXPECT_EQ(active()->TXTextControl1->dataChanged(), true);
  // One undo brings the table back between the two paragraphs.
  text()->document()->undo();
  EXPECT_TRUE(text()->text().startsWith(QStringLiteral("Vorher \u00fc\r\na"))) << text()->text().toStdString();
  EXPECT_TRUE(text()->text().contains(QStringLiteral("d\r\nNachher \u00e4"))) << text()->text().toStdString();
}

}  // namespace
}  // namespace vh::scribe
