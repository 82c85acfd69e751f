// VH_Cabinet's row, copy, total, export, find and save-all commands, driven
// through the program's own menus, tool buttons and grid keys, with every
// window they open answered by the test.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QImage>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/format_dialogs/quick_font_window.h"
#include <QStatusBar>
#include <QTabBar>
#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/table_files/table_grid_dialogs.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "common/testing/xlsx_reader.h"
#include "common/text_windows/format_table_window.h"
#include "common/text_windows/text_colours_dialog.h"
#include "common/text_windows/secondary_text_window.h"
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include "common/text_windows/clipboard_viewer.h"
#include "text_database/tables/table_dialogs.h"
#include "common/table_files/table_text.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet {
namespace {

class TableRowsTest : public test::CabinetTest {
 protected:
  void SetUp() override {
    CabinetTest::SetUp();
    frmChooseRange::setRunner([this](frmChooseRange &w) {
      ++ranges;
      rangeShown << (w.Option2->isChecked() ? 1 : 0);
      if (rangeAnswer < 0) return w.cmdCancel_Click();
      (rangeAnswer == 1 ? w.Option2 : w.Option1)->click();
      w.cmdProceed_Click();
    });
    frmViewAndPaste::setRunner([this](frmViewAndPaste &) { ++clipboardWindows; });
    frm_RTF_HTM::setRunner([this](frm_RTF_HTM &w) { textWindow << w.ThisTextCtrl->text(); });
    frmDelimiterType::setRunner([this](frmDelimiterType &w) {
      if (delimiter) delimiter(w);
      else w.cmdProceed_Click();
    });
    setOfficeSuiteLookup([] { return QString(); });
  }
  void TearDown() override {
    setOfficeSuiteLookup({});
    frmDelimiterType::setRunner(nullptr);
    frm_RTF_HTM::setRunner(nullptr);
    frmViewAndPaste::setRunner(nullptr);
    frmChooseRange::setRunner(nullptr);
    frmRowColour::setRunner(nullptr);
    frmSetRowHeight::setRunner(nullptr);
    frmTableFindReplace::setRunner(nullptr);
    frmDesignTable::setRunner(nullptr);
    frmFormatTable::setRunner(nullptr);
    frmQuickNameSize::setRunner(nullptr);
    setColourDialog(nullptr);
    CabinetTest::TearDown();
  }
  void run(const char *name) {
    QAction *a = frame->findChild<QAction *>(QLatin1String(name));
    ASSERT_TRUE(a) << name;
    ASSERT_TRUE(a->isEnabled()) << name;
    a->trigger();
  }
  void key(Qt::Key k, Qt::KeyboardModifiers mods) { QTest::keyClick(active()->iGrid1->view(), k, mods); }
  Grid &grid() { return *active()->iGrid1; }
  // A table of its own to change: the sample's copy.
  TableWindow *openCopy(const QString &name = QStringLiteral("work.tbx")) {
    start({copyOfSample(name)});
    return active();
  }
  QString clipboard() const { return QGuiApplication::clipboard()->text(); }
  // The entries of the loaded-tables list, opened from its menu command.
  QStringList loadedList() {
    QStringList listed;
    frmLoadList::setRunner([&listed](frmLoadList &w) {
      for (int i = 0; i < w.FileTree->topLevelItem(0)->childCount(); ++i)
        listed << w.FileTree->topLevelItem(0)->child(i)->text(0);
    });
    run("mnuFile_AreLoaded");
    return listed;
  }

  int rangeAnswer = 0;  // 0 all, 1 ticked, -1 cancel
  int ranges = 0, clipboardWindows = 0;
  QList<int> rangeShown;
  QStringList textWindow;
  std::function<void(frmDelimiterType &)> delimiter;
};

// --- Ticks, marks, moves ---

TEST_F(TableRowsTest, AMovedRowTakesItsTickStylesColourAndHeightAlong) {
  TableWindow *t = openCopy();
  Grid &g = grid();
  // Row 1 ticked, bold and red, and taller than row 2.
  g.setCellCheckState(1, 1, 1);
  g.setCellCheckState(2, 1, 0);
  QFont bold = g.CellFont(1, 1);
  bold.setBold(true);
  g.setCellFont(1, 1, bold);
  t->SetRowColours(1, 255, 16777215);
  g.setRowHeight(1, 40);
  g.setRowHeight(2, 24);
  const QString first = g.CellText(1, 1), second = g.CellText(2, 1);
  t->TableAltered = 0;
  g.setCurRow(1);
  frame->findChild<QToolButton *>("imgDown")->click();
  EXPECT_EQ(g.CurRow(), 2);
  EXPECT_EQ(g.CellText(1, 1), second);
  EXPECT_EQ(g.CellText(2, 1), first);
  EXPECT_EQ(g.CellCheckState(2, 1), 1);
  EXPECT_EQ(g.CellCheckState(1, 1), 0);
  EXPECT_TRUE(g.CellFont(2, 1).bold());
  EXPECT_EQ(g.CellBackColor(2, 2), 255);
  EXPECT_EQ(g.RowHeight(2), 40);
  EXPECT_EQ(t->TableAltered, 1);
  // "Mark checked rows" now hits the row that was ticked.
  for (int r = 3; r <= g.RowCount(); ++r) g.setCellCheckState(r, 1, 0);
  prompts().queueAnswer(mb::Yes);
  run("mnuDel_CheckedRows");
  EXPECT_EQ(g.CellText(2, 1), "---");
  EXPECT_EQ(g.CellText(1, 1), second);
  // Up again; the first row goes no further.
  frame->findChild<QToolButton *>("imgUp")->click();
  EXPECT_EQ(g.CellText(1, 1), "---");
  frame->findChild<QToolButton *>("imgUp")->click();
  EXPECT_EQ(g.CellText(1, 1), "---");
  EXPECT_EQ(g.CurRow(), 1);
}

// The filter hides the current row: the commands aimed at the current
// row neither tick, mark, move, style nor colour that unseen row, and the
// saved table is the one the user saw changed (nothing).
TEST_F(TableRowsTest, ACurrentRowTheFilterHidIsNeitherTickedMarkedNorMoved) {
  TableWindow *t = openCopy();
  Grid &g = grid();
  ASSERT_GE(g.RowCount(), 3);
  // Row 1 alone italic; row 2 current.
  for (int r = 1; r <= g.RowCount(); ++r) {
    g.setCellCheckState(r, 1, 0);
    for (int c = 1; c <= g.ColCount(); ++c) {
      QFont f = g.CellFont(r, c);
      f.setItalic(r == 1);
      f.setBold(false);
      f.setStrikeOut(false);
      g.setCellFont(r, c, f);
    }
  }
  t->TxtDbFile = path("work.tbx");
  ASSERT_TRUE(t->SaveThisTable());
  const QByteArray saved = readFile("work.tbx");
  g.setCurCell(2, 1);
  frmRowColour::setRunner([](frmRowColour &w) {
    w.optItalic->setChecked(true);
    w.cmdFilter_Click();
  });
  run("mnuFormat_RowColour");
  frmRowColour::setRunner(nullptr);
  ASSERT_FALSE(g.RowVisible(2));
  ASSERT_EQ(g.CurRow(), 2);
  t->TableAltered = 0;
  const QString second = g.CellText(2, 1), third = g.CellText(3, 1);
  prompts().clear();
  run("mnuEdit_ToggleSelection");
  prompts().queueAnswer(mb::Yes);
  run("mnuEdit_Delete");
  frame->findChild<QToolButton *>("imgDown")->click();
  frame->findChild<QToolButton *>("imgUp")->click();
  // Nor do the style and colour keys reach it.
  key(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  key(Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_FALSE(g.CellFont(2, 1).bold());
  EXPECT_NE(g.CellBackColor(2, 1), 255);
  EXPECT_EQ(g.CellCheckState(2, 1), 0);
  EXPECT_EQ(g.CellText(2, 1), second);
  EXPECT_EQ(g.CellText(3, 1), third);
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join(" | ").toStdString();
  prompts().clear();
  EXPECT_EQ(t->TableAltered, 0);
  ASSERT_TRUE(t->SaveThisTable());
  EXPECT_EQ(readFile("work.tbx"), saved);
  // The row the filter shows takes them.
  g.setCurCell(1, 1);
  run("mnuEdit_ToggleSelection");
  EXPECT_EQ(g.CellCheckState(1, 1), 1);
  prompts().queueAnswer(mb::Yes);
  run("mnuEdit_Delete");
  EXPECT_EQ(g.CellText(1, 1), "---");
}

TEST_F(TableRowsTest, TickingAllVisibleRowsAsksCountsVisibleAndMarksTheTableChanged) {
  TableWindow *t = openCopy();
  Grid &g = grid();
  const int rows = g.RowCount();
  ASSERT_GE(rows, 5);
  g.setRowVisible(2, false);
  g.setCellCheckState(2, 1, 0);
  t->TableAltered = 0;
  prompts().queueAnswer(mb::Yes);
  run("mnuSelAll_TickBoxes");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Tick the boxes in [ %1 ] visible rows?").arg(rows - 1));
  EXPECT_EQ(g.CellCheckState(2, 1), 0);
  EXPECT_EQ(tickedRowCount(g), rows - 1);
  // The ticks are saved with the table: closing must ask.
  EXPECT_EQ(t->TableAltered, 1);
  t->TableAltered = 0;
  g.setCellCheckState(2, 1, 1);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  run("mnuSelAll_UnTickBoxes");
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Remove ticks in boxes for [ %1 ] visible rows?").arg(rows - 1)));
  EXPECT_EQ(tickedRowCount(g), 1);  // the hidden one keeps its tick
  EXPECT_EQ(t->TableAltered, 1);
  // No keeps everything.
  t->TableAltered = 0;
  prompts().queueAnswer(mb::No);
  run("mnuSelAll_TickBoxes");
  EXPECT_EQ(tickedRowCount(g), 1);
  EXPECT_EQ(t->TableAltered, 0);
}

// Ticking or unticking rows whose boxes already stand so changes nothing,
// and closing the table then has nothing to ask; an empty table likewise.
TEST_F(TableRowsTest, TicksThatAlreadyStoodSoLeaveTheTableUnchanged) {
  TableWindow *t = openCopy();
  Grid &g = grid();
  for (int r = 1; r <= g.RowCount(); ++r) g.setCellCheckState(r, 1, 1);
  t->TableAltered = 0;
  prompts().queueAnswer(mb::Yes);
  run("mnuSelAll_TickBoxes");
  EXPECT_EQ(t->TableAltered, 0);
  g.setRowVisible(1, false);
  for (int r = 2; r <= g.RowCount(); ++r) g.setCellCheckState(r, 1, 0);
  t->TableAltered = 0;
  prompts().queueAnswer(mb::Yes);
  run("mnuSelAll_UnTickBoxes");
  EXPECT_EQ(t->TableAltered, 0);
  EXPECT_EQ(g.CellCheckState(1, 1), 1);
  prompts().clear();
  run("mnuFile_Close");
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join(" | ").toStdString();
  EXPECT_EQ(openWindows(), 0);
  // A table of no rows.
  writeFile("none.tbx", readFile("work.tbx").left(readFile("work.tbx").indexOf("@row_")));
  OpenTextDatabases(*frame, path("none.tbx"), 1);
  ASSERT_EQ(openWindows(), 1);
  ASSERT_EQ(grid().RowCount(), 0);
  prompts().queueAnswer(mb::Yes);
  run("mnuSelAll_TickBoxes");
  EXPECT_EQ(active()->TableAltered, 0);
}

TEST_F(TableRowsTest, ToggleTickFlipsTheCurrentRowAndCopyCellFillsTheTextWindow) {
  TableWindow *t = openCopy();
  Grid &g = grid();
  g.setCurRow(2);
  g.setCurCol(2);
  g.setCellCheckState(2, 1, 0);
  t->TableAltered = 0;
  EXPECT_EQ(frame->findChild<QAction *>("mnuEdit_ToggleSelection")->shortcut(), QKeySequence("Ctrl+G"));
  run("mnuEdit_ToggleSelection");
  EXPECT_EQ(g.CellCheckState(2, 1), 1);
  EXPECT_EQ(t->TableAltered, 1);
  run("mnuEdit_ToggleSelection");
  EXPECT_EQ(g.CellCheckState(2, 1), 0);
  run("mnuEdit_CopyCellToText");
  ASSERT_EQ(textWindow.size(), 1);
  EXPECT_EQ(textWindow[0].trimmed(), g.CellText(2, 2).trimmed());
}

TEST_F(TableRowsTest, TheExportOfTickedRowsLeavesNoGaps) {
  openCopy();
  Grid &g = grid();
  for (int r = 1; r <= g.RowCount(); ++r) g.setCellCheckState(r, 1, r == 2 || r == 5 ? 1 : 0);
  rangeAnswer = 1;
  const QString target = path("ticked.xlsx");
  chooseAnswer(target);
  run("mnuExport_Excel");
  const vh::test::XlsxSheet sheet = vh::test::readXlsx(target);
  ASSERT_TRUE(sheet.ok);
  EXPECT_EQ(sheet.lastRow, 3);
  EXPECT_EQ(sheet.cells.value("A2").text, g.CellText(2, 1));
  EXPECT_EQ(sheet.cells.value("A3").text, g.CellText(5, 1));
}

TEST_F(TableRowsTest, MarkedRowsAreLeftOutOfTheSavedFile) {
  TableWindow *t = openCopy();
  Grid &g = grid();
  for (int r = 1; r <= g.RowCount(); ++r) g.setCellCheckState(r, 1, 0);
  run("mnuDel_CheckedRows");
  EXPECT_EQ(messageTexts(), QStringList{"No rows contain checks."});
  const int rows = g.RowCount();
  const QString gone = g.CellText(3, 1);
  g.setCurRow(3);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  run("mnuEdit_Delete");
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Mark current row for deletion ?\r\n\r\n" + gone + "; "));
  EXPECT_EQ(g.CellText(3, 1), "---");
  ASSERT_TRUE(t->SaveThisTable());
  const TableFileReadResult back = readTableFile(readFile("work.tbx"));
  EXPECT_EQ(int(back.table.rows.size()), rows - 1);
  for (const TableFileRow &r : back.table.rows) EXPECT_NE(r.cells.value(0), gone);
}

TEST_F(TableRowsTest, TheRangeWindowOpensWithTheChoiceLastConfirmed) {
  openCopy();
  grid().setCurCol(1);
  rangeAnswer = 1;
  prompts().queueAnswer(mb::No);
  run("mnuCalc_Add");
  EXPECT_EQ(frame->settings.number(line::RangeChoice), 1);
  rangeAnswer = -1;
  run("mnuCalc_Add");
  // Cancel leaves the kept choice.
  EXPECT_EQ(frame->settings.number(line::RangeChoice), 1);
  EXPECT_EQ(rangeShown, (QList<int>{0, 1}));
}

// --- Styles, colours, filter, row height ---

TEST_F(TableRowsTest, StyleKeysToggleEachCellAndColourKeysColourTheRow) {
  TableWindow *t = openCopy();
  Grid &g = grid();
  g.setCurRow(2);
  g.setCurCol(1);
  QFont f = g.CellFont(2, 1);
  f.setBold(true);
  g.setCellFont(2, 1, f);
  f.setBold(false);
  g.setCellFont(2, 2, f);
  t->TableAltered = 0;
  key(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(g.CellFont(2, 1).bold());
  EXPECT_TRUE(g.CellFont(2, 2).bold());
  EXPECT_EQ(t->TableAltered, 1);
  key(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(g.CellFont(2, 3).italic());
  key(Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(g.CellBackColor(2, 3), 255);
  EXPECT_EQ(g.CellForeColor(2, 1), 16777215);
  key(Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(g.CellBackColor(2, 1), 65535);
}

TEST_F(TableRowsTest, TheRowColourWindowColoursSelectsFiltersAndShowsAgain) {
  TableWindow *t = openCopy();
  Grid &g = grid();
  const int rows = g.RowCount();
  g.setCurRow(1);
  std::function<void(frmRowColour &)> answer;
  frmRowColour::setRunner([&](frmRowColour &w) { answer(w); });
  answer = [](frmRowColour &w) {
    EXPECT_EQ(w.lstColourOptions->count(), 9);
    EXPECT_EQ(w.lstColourOptions->item(6)->text(), " [G[reen");
    w.lstColourOptions->setCurrentRow(3);
    w.cmdAccept_Click();
  };
  run("mnuFormat_RowColour");
  EXPECT_EQ(g.CellBackColor(1, 2), 255);
  EXPECT_EQ(frame->settings.number(line::CurrentBackColour), 255);
  // Selecting red ticks row 1 alone after clearing every tick first.
  answer = [](frmRowColour &w) {
    EXPECT_EQ(w.lstColourOptions->currentRow(), 3);
    w.chkRemoveChecksAtstart->setChecked(true);
    w.cmdSelect_Click();
  };
  prompts().clear();
  run("mnuFormat_RowColour");
  EXPECT_EQ(messageTexts(), QStringList{"[ 1 ] items selected."});
  EXPECT_EQ(tickedRowCount(g), 1);
  EXPECT_TRUE(rowTicked(g, 1));
  // The style button works on the current row while the window stays.
  answer = [](frmRowColour &w) {
    w.cmdStrikethrough->click();
    w.optStrikethrough->setChecked(true);
    w.cmdFilter_Click();
  };
  prompts().clear();
  run("mnuFormat_RowColour");
  int struck = 0;
  for (int r = 1; r <= rows; ++r) {
    EXPECT_EQ(g.RowVisible(r), g.CellFont(r, 1).strikeOut()) << r;
    if (g.CellFont(r, 1).strikeOut()) ++struck;
  }
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("[ %1 ] items with chosen attribute.").arg(struck)});
  EXPECT_TRUE(g.RowVisible(1));
  EXPECT_FALSE(g.RowVisible(2));
  answer = [](frmRowColour &w) { w.cmdRemoveFilter_Click(); };
  prompts().clear();
  run("mnuFormat_RowColour");
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("[ %1 ] rows made visible again.").arg(rows)});
  EXPECT_TRUE(g.RowVisible(2));
  EXPECT_EQ(t->TableAltered, 1);
}

TEST_F(TableRowsTest, TheRowColourWindowAndTheColourWindowForSelectedTextShareTheEntryChosenLast) {
  openCopy();
  grid().setCurCell(2, 1);
  // The colour window for selected text, from the text edit window's field
  // editor: its sixth entry chosen.
  frmSetForegroundColour::setRunner([](frmSetForegroundColour &d) {
    d.lstColourOptions->setCurrentRow(5);
    d.close();
  });
  frm_RTF_HTM::setRunner([](frm_RTF_HTM &w) {
    w.show();
    test::coloursWindowFromFieldEditor(w);
    w.hide();
  });
  run("mnuView_TextEdit");
  int shown = -1;
  frmRowColour::setRunner([&shown](frmRowColour &w) {
    shown = w.lstColourOptions->currentRow();
    w.lstColourOptions->setCurrentRow(3);  // " [R]ed"
    w.cmdAccept_Click();
  });
  run("mnuFormat_RowColour");
  EXPECT_EQ(shown, 5);
  EXPECT_EQ(grid().CellBackColor(2, 1), 255);
  // The other way round: the row colour chosen here is preselected there.
  int listed = -1;
  frmSetForegroundColour::setRunner([&listed](frmSetForegroundColour &d) {
    listed = d.lstColourOptions->currentRow();
    d.close();
  });
  run("mnuView_TextEdit");
  frmSetForegroundColour::setRunner(nullptr);
  EXPECT_EQ(listed, 3);
}

TEST_F(TableRowsTest, ARowHeightBelowOneOrNoNumberIsRefused) {
  TableWindow *t = openCopy();
  QStringList typed{"0", "abc", "-4", "200"};
  frmSetRowHeight::setRunner([&](frmSetRowHeight &w) {
    for (const QString &text : typed) {
      w.cboRowHeight->setEditText(text);
      w.cmdProceed_Click();
    }
  });
  run("mnuEdit_SetRowHeight");
  EXPECT_EQ(prompts().messages.size(), 3);
  EXPECT_EQ(t->SetRowHeight, 200);
  EXPECT_EQ(grid().RowHeight(grid().RowCount()), 200);
  EXPECT_EQ(rowHeightFromText(" 2 4 "), 24);
  EXPECT_EQ(rowHeightFromText("0.4"), 0);
}

TEST_F(TableRowsTest, BackgroundColourAndFontFromTheirWindows) {
  TableWindow *t = openCopy();
  QColor offered(0, 255, 0);
  setColourDialog([&offered](QWidget *, const QColor &, bool) -> std::optional<QColor> { return offered; });
  t->TableAltered = 0;
  run("mnuFormat_BColor");
  EXPECT_EQ(t->TableBackColour, 65280);
  EXPECT_EQ(grid().BackColor(), 65280);
  EXPECT_EQ(t->TableAltered, 1);
  // Black changes nothing.
  offered = QColor(0, 0, 0);
  frame->findChild<QToolButton *>("cmdSetColour")->click();
  EXPECT_EQ(t->TableBackColour, 65280);
  setColourDialog(nullptr);

  std::function<void(frmQuickNameSize &)> pick = [](frmQuickNameSize &w) {
    EXPECT_EQ(w.lstSize->count(), 22);
    w.lstName->setCurrentRow(0);
    w.lstSize->setCurrentRow(0);
    w.cmdApply_Click();
  };
  frmQuickNameSize::setRunner([&pick](frmQuickNameSize &w) { pick(w); });
  const QString name = t->TableFontName;
  const int size = t->TableFontSize;
  t->TableAltered = 0;
  key(Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(t->TableFontName, name);
  EXPECT_EQ(t->TableFontSize, size);
  EXPECT_EQ(t->TableAltered, 1);
  pick = [](frmQuickNameSize &w) {
    w.lstSize->setCurrentItem(w.lstSize->findItems("14", Qt::MatchExactly).value(0));
    w.cmdApply_Click();
  };
  run("mnuEdit_Font");
  EXPECT_EQ(t->TableFontSize, 14);
  EXPECT_EQ(grid().Font().pointSize(), 14);
  // "All fonts" takes the font dialog's font whole.
  setFontDialog([](QWidget *, const QFont &) -> std::optional<QFont> { return QFont(QStringLiteral("Serif"), 17); });
  pick = [](frmQuickNameSize &w) { w.cmdAllFonts->click(); };
  frame->findChild<QToolButton *>("cmdFonts")->click();
  setFontDialog(nullptr);
  frmQuickNameSize::setRunner(nullptr);
  EXPECT_EQ(t->TableFontSize, 17);
  EXPECT_EQ(t->TableFontName, "Serif");
}

TEST_F(TableRowsTest, TheDatabaseFontReachesTheStyledRowsAndKeepsTheirStyles) {
  openCopy();
  Grid &g = grid();
  // The sample's first row is bold, its third italic.
  ASSERT_TRUE(g.CellFont(1, 1).bold());
  ASSERT_TRUE(g.CellFont(3, 2).italic());
  frame->show();
  QApplication::setActiveWindow(frame.get());
  g.view()->setFocus();
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    w.lstSize->setCurrentItem(w.lstSize->findItems("14", Qt::MatchExactly).value(0));
    w.cmdApply_Click();
  });
  key(Qt::Key_1, Qt::ControlModifier);
  frmQuickNameSize::setRunner(nullptr);
  ASSERT_EQ(active()->TableFontSize, 14);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= g.ColCount(); ++c) EXPECT_EQ(g.CellFont(r, c).pointSize(), 14) << r << "," << c;
  EXPECT_TRUE(g.CellFont(1, 1).bold());
  EXPECT_TRUE(g.CellFont(3, 2).italic());
  EXPECT_FALSE(g.CellFont(2, 1).bold());
  // Saved and read again, the rows look as they did.
  run("mnuFile_Save");
  const TableFile back = readTableFile(readFile("work.tbx")).table;
  EXPECT_EQ(back.header.fontSize, 14);
  EXPECT_TRUE(back.rows[0].bold);
  EXPECT_TRUE(back.rows[2].italic);
}

TEST_F(TableRowsTest, TheRightButtonOnATabShowsTheTablesFileInformation) {
  openCopy();
  auto *tabs = frame->mdiArea->findChild<QTabBar *>();
  ASSERT_TRUE(tabs);
  ASSERT_GE(tabs->count(), 1);
  const int before = infoWindows;
  // What the platform sends for a right click: the press, the context-menu
  // event, the release.
  const QPoint at = tabs->tabRect(0).center();
  QTest::mousePress(tabs, Qt::RightButton, {}, at);
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, tabs->mapToGlobal(at));
  QCoreApplication::sendEvent(tabs, &menuEvent);
  QTest::mouseRelease(tabs, Qt::RightButton, {}, at);
  QTRY_COMPARE_WITH_TIMEOUT(infoWindows, before + 1, 5000);
  QCoreApplication::processEvents();
  EXPECT_EQ(infoWindows, before + 1);
  EXPECT_FALSE(frame->mnuWindow->isVisible());
  // The menu key on the strip: the Window menu, no information.
  QContextMenuEvent keyEvent(QContextMenuEvent::Keyboard, at, tabs->mapToGlobal(at));
  QCoreApplication::sendEvent(tabs, &keyEvent);
  EXPECT_TRUE(frame->mnuWindow->isVisible());
  frame->mnuWindow->hide();
  QCoreApplication::processEvents();
  EXPECT_EQ(infoWindows, before + 1);
}

// --- Copies ---

TEST_F(TableRowsTest, CheckedRowsGoToTheClipboardWithTheChosenFieldsAndDelimiter) {
  openCopy();
  Grid &g = grid();
  for (int r = 1; r <= g.RowCount(); ++r) g.setCellCheckState(r, 1, r == 2 || r == 4 ? 1 : 0);
  int shownRows = 0;
  QString shownTarget;
  delimiter = [&](frmDelimiterType &w) {
    shownRows = w.lblCheckedRows->text().toInt();
    shownTarget = w.lblDestination->text();
    EXPECT_EQ(w.lstColumns->count(), 3);
    w.lstColumns->item(2)->setCheckState(Qt::Unchecked);
    w.optDelimiter[1]->setChecked(true);
    w.cmdProceed_Click();
  };
  run("mnuCopyCheckedRowsToClipb");
  EXPECT_EQ(shownRows, 2);
  EXPECT_EQ(shownTarget, "clipboard");
  EXPECT_EQ(clipboardWindows, 1);
  const QString expected = "\r\n" + g.CellText(2, 1) + "," + g.CellText(2, 2) + ",\r\n\r\n" + g.CellText(4, 1) + "," +
                           g.CellText(4, 2) + ",\r\n\r\n";
  EXPECT_EQ(clipboard(), expected);
  EXPECT_EQ(frame->settings.text(line::CopyDelimiter), ",");
  // No ticked rows: the message, no window.
  for (int r = 1; r <= g.RowCount(); ++r) g.setCellCheckState(r, 1, 0);
  run("mnuCopyCheckedRows");
  EXPECT_EQ(messageTexts(), QStringList{"No rows with ticks in check boxes."});
}

TEST_F(TableRowsTest, TheWholeTableAndOneRowGoToTheTextWindow) {
  openCopy();
  Grid &g = grid();
  delimiter = [](frmDelimiterType &w) {
    EXPECT_EQ(w.lblDestination->text(), "text module");
    w.optDelimiter[0]->setChecked(true);
    w.cmdProceed_Click();
  };
  run("mnuCopyTableToText");
  ASSERT_EQ(textWindow.size(), 1);
  EXPECT_TRUE(textWindow[0].contains(g.CellText(1, 1) + "\t" + g.CellText(1, 2).section("\r\n", 0, 0)));
  g.setCurRow(2);
  run("mnuEdit_CopyRowToText");
  ASSERT_EQ(textWindow.size(), 2);
  EXPECT_EQ(textWindow[1].trimmed(), QString(g.CellText(2, 1) + "\t" + g.CellText(2, 2) + "\t" + g.CellText(2, 3)).trimmed());
}

TEST_F(TableRowsTest, TheColumnCopyLeavesOutMarkedRows) {
  openCopy();
  Grid &g = grid();
  g.setCurCol(3);
  g.setCellValue(2, 1, QStringLiteral("---"));
  run("mnuCopyColumn");
  QString expected;
  for (int r = 1; r <= g.RowCount(); ++r)
    if (r != 2) expected += g.CellText(r, 3) + "\r\n";
  EXPECT_EQ(clipboard(), expected);
  EXPECT_EQ(clipboardWindows, 1);
}

// --- Totals and the spreadsheet ---

TEST_F(TableRowsTest, TheTotalIsWrittenWithAPointAndMarksTheTableChanged) {
  TableWindow *t = openCopy();
  Grid &g = grid();
  const int rows = g.RowCount();
  for (int r = 1; r <= rows; ++r) g.setCellValue(r, 2, QString());
  g.setCellValue(1, 2, QStringLiteral("10"));
  g.setCellValue(2, 2, QStringLiteral("2.5"));
  g.setCellValue(3, 2, QStringLiteral("x"));
  g.setCellValue(4, 2, QStringLiteral("1 000"));
  g.setCurCol(2);
  t->TableAltered = 0;
  prompts().queueAnswer(mb::Yes);
  run("mnuCalc_Add");
  ASSERT_EQ(g.RowCount(), rows + 1);
  EXPECT_EQ(g.CellText(rows + 1, 2), "1012.5");
  EXPECT_EQ(g.CellText(rows + 1, 1), "Total:");
  EXPECT_TRUE(g.CellCheckVisible(rows + 1, 1));
  EXPECT_EQ(t->TableAltered, 1);
  // Read back, the total is the same number.
  EXPECT_EQ(columnTotal(g, 2, 0).sum, 2025);
  // A number past the range: a message, no row.
  g.setCellValue(3, 2, QStringLiteral("1e999"));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  run("mnuCalc_Add");
  EXPECT_EQ(g.RowCount(), rows + 1);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.contains("beyond the range"));
}

// A table of columns without rows has no current cell: the total goes
// into the first column of the one row it adds.
TEST_F(TableRowsTest, TheTotalOfATableWithoutRowsAddsARowHoldingNought) {
  TableFile empty;
  empty.header = {16777215, QStringLiteral("Calibri"), 12, 24};
  empty.columns = {{QStringLiteral("Item"), 120}, {QStringLiteral("Price"), 120}};
  writeFile("empty.tbx", writeTableFile(empty, path("empty.tbx")).bytes);
  start({path("empty.tbx")});
  ASSERT_EQ(openWindows(), 1);
  Grid &g = grid();
  ASSERT_EQ(g.ColCount(), 2);
  ASSERT_EQ(g.RowCount(), 0);
  prompts().queueAnswer(mb::Yes);
  run("mnuCalc_Add");
  ASSERT_EQ(g.RowCount(), 1);
  EXPECT_EQ(g.CellText(1, 1), "0");
  EXPECT_TRUE(g.CellCheckVisible(1, 1));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.endsWith("\"Item\"")) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(active()->TableAltered, 1);
}

// A text table of no rows cannot be made: said, and the table window
// stays open and unchanged.
TEST_F(TableRowsTest, ATextTableOfNoRowsIsRefusedWithItsReasonAndTheTableStays) {
  TableFile empty;
  empty.header = {16777215, QStringLiteral("Calibri"), 12, 24};
  empty.columns = {{QStringLiteral("Item"), 120}};
  writeFile("norows.tbx", writeTableFile(empty, path("norows.tbx")).bytes);
  start({path("norows.tbx")});
  ASSERT_EQ(openWindows(), 1);
  frmFormatTable::setRunner([](frmFormatTable &w) {
    w.chkColumnToFirstRow->setChecked(false);
    w.cmdProceed->click();
  });
  run("mnuEdit_MakeTable");
  EXPECT_TRUE(textWindow.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("[ 0 ] rows")) << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(prompts().messages[0].text.contains("holds 1 to 32767 rows"));
  EXPECT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->TableAltered, 0);
}

TEST_F(TableRowsTest, ColumnTotalsOfThePartsNumbers) {
  struct Case {
    const char *text;
    double value;
  };
  const Case cases[] = {{"1,234.5", 1}, {"12 345", 12345}, {"3.5 kg", 3.5}, {"-2e3", -2000},
                        {"n/a", 0},     {"", 0},           {"&H10", 16},    {"1D2", 100}};
  for (const Case &c : cases) {
    Grid g;
    g.AddCol();
    g.setRowCount(1);
    g.setCellValue(1, 1, QString::fromUtf8(c.text));
    EXPECT_EQ(columnTotal(g, 1, 0).sum, c.value) << c.text;
  }
  EXPECT_EQ(totalText(12.5), "12.5");
  EXPECT_EQ(totalText(7), "7");
  EXPECT_EQ(totalText(0.1 + 0.2), "0.3");
}

TEST_F(TableRowsTest, TheExportWritesNumbersAsNumbersAndTextsAsTexts) {
  openCopy();
  Grid &g = grid();
  g.setCellValue(1, 2, QStringLiteral("12.5"));
  g.setCellValue(2, 2, QStringLiteral("=SUM(A1:A2)"));
  const QString target = path("export.xlsx");
  chooseAnswer(target);
  run("mnuExport_Excel");
  const vh::test::XlsxSheet sheet = vh::test::readXlsx(target);
  ASSERT_TRUE(sheet.ok);
  EXPECT_EQ(sheet.cells.value("A1").text, g.ColHeaderText(1));
  EXPECT_FALSE(sheet.cells.value("A1").fillRgb.isEmpty());
  EXPECT_NEAR(sheet.columnWidths.value(1), 32, 1);
  EXPECT_EQ(sheet.cells.value("B2").text, "12.5");
  EXPECT_FALSE(sheet.cells.value("B2").isText);
  EXPECT_TRUE(sheet.cells.value("B3").isText);
  EXPECT_FALSE(sheet.cells.value("B3").isFormula);
  EXPECT_EQ(sheet.lastRow, g.RowCount() + 1);
  // Without a spreadsheet program the message says where the file is.
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.contains(QDir::toNativeSeparators(target)) ||
              prompts().messages.last().text.contains(target));
}

// A cell longer than a spreadsheet cell holds is cut in the sheet: the
// export says so, so that the sheet does not pass for the whole table.
TEST_F(TableRowsTest, TheExportSaysHowManyCellsTheSheetCutShort) {
  openCopy();
  Grid &g = grid();
  const struct {
    int longCells;
    const char *said;  // empty: no word of cut cells
  } cases[] = {{0, ""}, {1, "1 cell was cut to that length in:"}, {2, "2 cells were cut to that length in:"}};
  for (const auto &c : cases) {
    for (int r = 1; r <= 2; ++r)
      g.setCellValue(r, 2, r <= c.longCells ? QString(kXlsxMaxCellText + 10, QLatin1Char('y')) : QStringLiteral("short"));
    const QString target = path(QStringLiteral("cut%1.xlsx").arg(c.longCells));
    prompts().clear();
    chooseAnswer(target);
    run("mnuExport_Excel");
    const vh::test::XlsxSheet sheet = vh::test::readXlsx(target);
    ASSERT_TRUE(sheet.ok) << c.longCells;
    const QString cutBox = QStringLiteral("A spreadsheet cell holds at most 32,767 characters.\r\n\r\n") +
                           QString::fromLatin1(c.said) + QStringLiteral("\r\n\r\n") +
                           QDir::toNativeSeparators(target);
    bool told = false;
    for (const auto &m : prompts().messages) told = told || m.text == cutBox;
    EXPECT_EQ(told, *c.said != '\0') << c.longCells;
    if (c.longCells > 0) {
      EXPECT_EQ(sheet.cells.value("B2").text.size(), kXlsxMaxCellText);
    }
  }
}

// Ctrl+F12 proposes the workbook beside the table: the chooser opens in the
// table's folder, wherever the current folder is, with the table's name
// and the workbook's ending.
TEST_F(TableRowsTest, TheExportProposesTheWorkbookInTheTablesFolder) {
  ASSERT_TRUE(QDir().mkpath(path("tables")));
  openCopy(QStringLiteral("tables/Wörter.tbx"));
  ASSERT_TRUE(QDir::setCurrent(path(QString())));
  QString folder, name;
  chooser = [&](frmGetFileFromTree &w) {
    folder = w.currentFolder();
    name = w.txtFileName->text();
    w.Cancel();
  };
  key(Qt::Key_F12, Qt::ControlModifier);
  EXPECT_EQ(QDir(folder).canonicalPath(), QDir(path("tables")).canonicalPath());
  EXPECT_EQ(name, QStringLiteral("Wörter.xlsx"));
  EXPECT_EQ(QDir(QDir::currentPath()).canonicalPath(), QDir(path(QString())).canonicalPath());
  EXPECT_TRUE(QDir(path("tables")).entryList({QStringLiteral("*.xlsx")}).isEmpty());
}

TEST_F(TableRowsTest, AnExportThatCannotBeWrittenSaysSoAndIsNotShown) {
  openCopy();
  // A folder stands where the file should go.
  const QString target = path("locked.xlsx");
  ASSERT_TRUE(QDir().mkpath(target));
  chooser = [target](frmGetFileFromTree &w) {
    w.SetTreePath(QFileInfo(target).absolutePath());
    w.ListView1->clearSelection();
    w.txtFileName->setText(QStringLiteral("locked.xlsx"));
    w.Accept();
  };
  prompts().queueAnswer(mb::Yes);  // the chooser's overwrite question, if it asks
  run("mnuExport_Excel");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot save")) << prompts().messages.last().text.toStdString();
  EXPECT_TRUE(QFileInfo(target).isDir());
}

TEST_F(TableRowsTest, ANameTypedWithoutItsEndingIsAskedAboutBeforeTheWorkbookOfThatNameIsReplaced) {
  openCopy();
  const QString existing = path("report.xlsx");
  {
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0123456789");
  }
  const struct {
    const char *typed;
    int answer;
    bool replaced;
  } cases[] = {{"report", mb::No, false}, {"report.xls", mb::No, false}, {"report", mb::Yes, true}};
  for (const auto &c : cases) {
    chooser = [&](frmGetFileFromTree &w) {
      w.SetTreePath(QFileInfo(existing).absolutePath());
      w.ListView1->clearSelection();
      w.txtFileName->setText(QString::fromLatin1(c.typed));
      w.Accept();
      // No leaves the chooser open for another name.
      if (w.result() != QDialog::Accepted) w.Cancel();
    };
    prompts().clear();
    prompts().queueAnswer(c.answer);
    run("mnuExport_Excel");
    ASSERT_FALSE(prompts().messages.isEmpty()) << c.typed;
    EXPECT_TRUE(prompts().messages.first().text.startsWith("Overwrite disk version of this file ?")) << c.typed;
    EXPECT_TRUE(prompts().messages.first().text.contains(existing)) << prompts().messages.first().text.toStdString();
    EXPECT_EQ(QFileInfo(existing).size() != 10, c.replaced) << c.typed;
  }
  EXPECT_FALSE(QFileInfo::exists(path("report")));
}

// --- Find and replace ---

TEST_F(TableRowsTest, AReplaceGoesOnInItsOwnTableWhenAHandedOverTableBecomesActive) {
  TableWindow *first = openCopy();
  Grid &g = grid();
  g.setCellValue(2, 2, QStringLiteral("qxzzy"));
  g.setCurRow(1);
  g.setCurCol(1);
  first->TableAltered = 0;
  TableWindow *second = nullptr;
  frmTableFindReplace::setRunner([&](frmTableFindReplace &w) {
    // What a second copy's hand-over does while the window is open.
    ASSERT_TRUE(frame->openTextDatabases);
    frame->openTextDatabases(copyOfSample(QStringLiteral("other.tbx")), 1);
    second = active();
    Grid &other = *second->iGrid1;
    other.setCellValue(1, 1, QStringLiteral("qxzzy"));
    second->TableAltered = 0;
    w.Text1->setText(QStringLiteral("qxzzy"));
    w.Text2->setText(QStringLiteral("dog"));
    w.FindReplaceStep(1);
    EXPECT_EQ(other.CellText(1, 1), "qxzzy");
    EXPECT_EQ(second->TableAltered, 0);
    w.cmdCancel->click();
  });
  run("mnuEdit_Replace");
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_EQ(g.CellText(2, 2), "dog");
  EXPECT_EQ(first->TableAltered, 1);
}

TEST_F(TableRowsTest, FindAndReplaceStepThroughTheCellsAfterTheCurrentOne) {
  TableWindow *t = openCopy();
  Grid &g = grid();
  g.setCellValue(2, 2, QStringLiteral("a Cat and a cat"));
  g.setCellValue(3, 2, QStringLiteral("cat"));
  g.setCurRow(2);
  g.setCurCol(1);
  t->TableAltered = 0;
  frmTableFindReplace::setRunner([&](frmTableFindReplace &w) {
    EXPECT_TRUE(w.Text2->isEnabled());
    w.Text1->setText(QStringLiteral("cat"));
    w.Text2->setText(QStringLiteral("dog"));
    w.Check1->setChecked(false);
    w.FindReplaceStep(1);
    w.FindReplaceStep(1);
    // Empty find text: the replacement goes in front of the next cell that
    // holds any text, the one after the first cell.
    w.cmdTextTop_Click();
    w.Text1->setText(QString());
    w.FindReplaceStep(1);
    w.cmdCancel->click();
  });
  const QString secondCell = g.CellText(1, 2);
  ASSERT_FALSE(secondCell.isEmpty());
  run("mnuEdit_Replace");
  EXPECT_EQ(g.CellText(2, 2), "a dog and a cat");
  EXPECT_EQ(g.CellText(3, 2), "dog");
  EXPECT_EQ(g.CellText(1, 2), "dog" + secondCell);
  EXPECT_EQ(t->TableAltered, 1);
  EXPECT_TRUE(messageTexts().isEmpty());
  EXPECT_EQ(frame->settings.text(line::DialogReplaceText), "dog");
  EXPECT_EQ(frame->settings.number(line::IgnoreCase), 1);
  // Find only greys the replacement.
  frmTableFindReplace::setRunner([](frmTableFindReplace &w) {
    EXPECT_FALSE(w.Text2->isEnabled());
    EXPECT_FALSE(w.cmdReplaceButton->isEnabled());
  });
  run("mnuEdit_Find");
}

// In the find window an empty find text is in every cell that holds any
// text: Find steps to the next such cell, over the empty ones, until no
// cell is left; the find box does nothing with an empty text.
TEST_F(TableRowsTest, AnEmptyFindTextStepsThroughTheCellsHoldingText) {
  openCopy();
  Grid &g = grid();
  for (int c = 1; c <= g.ColCount(); ++c) g.setCellValue(g.RowCount(), c, QString());
  const int last = g.RowCount();
  g.setCellValue(last, 2, QStringLiteral("only this"));
  g.setCurRow(last - 1);
  g.setCurCol(g.ColCount());
  QList<QPoint> steps;
  frmTableFindReplace::setRunner([&](frmTableFindReplace &w) {
    w.Text1->setText(QString());
    for (int k = 0; k < 2; ++k) {
      QTest::keyClick(w.Text1, Qt::Key_Return);
      steps << QPoint(g.CurCol(), g.CurRow());
    }
    w.cmdCancel->click();
  });
  run("mnuEdit_Find");
  EXPECT_EQ(steps, (QList<QPoint>{{2, last}, {2, last}}));
  EXPECT_EQ(messageTexts(), QStringList{noFurtherGridFindText(QString())});
  TableWindow *t = active();
  t->txtFindString->clear();
  g.setCurRow(1);
  g.setCurCol(1);
  t->cmdFind->click();
  EXPECT_EQ(g.CurRow(), 1);
  EXPECT_EQ(g.CurCol(), 1);
  EXPECT_EQ(messageTexts().size(), 1);
}

TEST_F(TableRowsTest, TheFindBoxFindsExactlyFromTheCurrentCellOn) {
  openCopy();
  Grid &g = grid();
  g.setCellValue(4, 3, QStringLiteral("ABC here"));
  g.setCellValue(3, 3, QStringLiteral("abc"));
  g.setCurRow(1);
  g.setCurCol(1);
  TableWindow *t = active();
  t->txtFindString->setText(QStringLiteral("ABC"));
  QTest::keyClick(t->txtFindString, Qt::Key_Return);
  EXPECT_EQ(g.CurRow(), 4);
  EXPECT_EQ(g.CurCol(), 3);
  t->cmdFind->click();
  EXPECT_EQ(g.CurRow(), 4);
  EXPECT_EQ(messageTexts(), QStringList{"No (further) find for :\t\r\n\r\n\"ABC\"\t"});
}

TEST_F(TableRowsTest, TheClipboardWindowFromItsMenuItemGivesTheFocusToTheGrid) {
  openCopy();
  frame->show();
  frame->activateWindow();
  QApplication::setActiveWindow(frame.get());
  TableWindow *t = active();
  t->txtFindString->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), t->txtFindString);
  frmViewAndPaste::setRunner([&](frmViewAndPaste &) {
    ++clipboardWindows;
    // The window takes the focus while it is open.
    t->txtFindString->setFocus();
  });
  run("mnuEdit_WinClip");
  QApplication::processEvents();
  EXPECT_EQ(clipboardWindows, 1);
  EXPECT_TRUE(t->iGrid1->view()->hasFocus());
}

TEST_F(TableRowsTest, TheKeypadsEnterFindsInTheFindBoxAndTheFindWindow) {
  openCopy();
  Grid &g = grid();
  g.setCellValue(4, 3, QStringLiteral("ABC here"));
  g.setCellValue(6, 2, QStringLiteral("ABC there"));
  g.setCurCell(1, 1);
  TableWindow *t = active();
  t->txtFindString->setText(QStringLiteral("ABC"));
  QTest::keyClick(t->txtFindString, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(g.CurRow(), 4);
  EXPECT_EQ(g.CurCol(), 3);
  frmTableFindReplace::setRunner([](frmTableFindReplace &w) {
    w.Text1->setText(QStringLiteral("ABC"));
    QTest::keyClick(w.Text1, Qt::Key_Enter, Qt::KeypadModifier);
    w.cmdCancel->click();
  });
  run("mnuEdit_Find");
  EXPECT_EQ(g.CurRow(), 6);
  EXPECT_EQ(g.CurCol(), 2);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The texts as the table was opened: the find box finds the first cell
// holding the text in reading order, never a text made of two cells.
TEST_F(TableRowsTest, TheFindBoxFindsTheOpenedTextsAndNeverAcrossTwoCells) {
  openCopy();
  Grid &g = grid();
  ASSERT_GE(g.ColCount(), 2);
  TableWindow *t = active();
  const auto firstHolding = [&g](const QString &text) -> std::pair<int, int> {
    for (int r = 1; r <= g.RowCount(); ++r)
      for (int c = 1; c <= g.ColCount(); ++c)
        if ((r > 1 || c > 1) && g.CellText(r, c).contains(text)) return {r, c};
    return {0, 0};
  };
  // A text of a cell further down, and one made of the end of a cell and
  // the beginning of the next.
  QString inCell, acrossCells;
  for (int r = 2; r <= g.RowCount() && (inCell.isEmpty() || acrossCells.isEmpty()); ++r)
    for (int c = 1; c < g.ColCount(); ++c) {
      const QString here = g.CellText(r, c), next = g.CellText(r, c + 1);
      if (inCell.isEmpty() && here.size() >= 3) inCell = here.right(3);
      if (acrossCells.isEmpty() && here.size() >= 2 && next.size() >= 2) {
        const QString joined = here.right(2) + next.left(2);
        if (firstHolding(joined).first == 0) acrossCells = joined;
      }
    }
  ASSERT_FALSE(inCell.isEmpty());
  ASSERT_FALSE(acrossCells.isEmpty());
  const auto [row, col] = firstHolding(inCell);
  g.setCurRow(1);
  g.setCurCol(1);
  t->txtFindString->setText(inCell);
  QTest::keyClick(t->txtFindString, Qt::Key_Return);
  EXPECT_EQ(g.CurRow(), row);
  EXPECT_EQ(g.CurCol(), col);
  EXPECT_TRUE(messageTexts().isEmpty());
  g.setCurRow(1);
  g.setCurCol(1);
  t->txtFindString->setText(acrossCells);
  QTest::keyClick(t->txtFindString, Qt::Key_Return);
  EXPECT_EQ(g.CurRow(), 1);
  EXPECT_EQ(messageTexts(), QStringList{"No (further) find for :\t\r\n\r\n\"" + acrossCells + "\"\t"});
}

TEST_F(TableRowsTest, TheHighlightGoesWithTheCurrentCellAfterAMoveOrAFind) {
  TableWindow *t = openCopy();
  Grid &g = grid();
  // The user clicks row 1, column 2: it is current and highlighted.
  QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, g.view()->visualRect(g.view()->model()->index(0, 1)).center());
  ASSERT_EQ(g.CurRow(), 1);
  ASSERT_TRUE(g.CellSelected(1, 2));
  auto onlyHighlighted = [&g](int row, int col) {
    for (int r = 1; r <= g.RowCount(); ++r) {
      for (int c = 1; c <= g.ColCount(); ++c) {
        if (g.CellSelected(r, c) != (r == row && c == col)) return false;
      }
    }
    return g.CurRow() == row && g.CurCol() == col;
  };
  frame->findChild<QToolButton *>("imgDown")->click();
  frame->findChild<QToolButton *>("imgDown")->click();
  EXPECT_TRUE(onlyHighlighted(3, 2));
  frame->findChild<QToolButton *>("imgUp")->click();
  EXPECT_TRUE(onlyHighlighted(2, 2));
  // The find box.
  g.setCellValue(4, 3, QStringLiteral("needle"));
  t->txtFindString->setText(QStringLiteral("needle"));
  QTest::keyClick(t->txtFindString, Qt::Key_Return);
  EXPECT_TRUE(onlyHighlighted(4, 3));
  // The find window: a find, then the top of the table.
  g.setCellValue(5, 1, QStringLiteral("pin"));
  frmTableFindReplace::setRunner([&](frmTableFindReplace &w) {
    w.Text1->setText(QStringLiteral("pin"));
    w.FindReplaceStep(0);
    EXPECT_TRUE(onlyHighlighted(5, 1));
    w.cmdTextTop_Click();
    EXPECT_TRUE(onlyHighlighted(1, 1));
    w.cmdCancel->click();
  });
  run("mnuEdit_Find");
}

TEST_F(TableRowsTest, TheHighlightGoesToTheLastRowAddedAtTheEnd) {
  openCopy();
  Grid &g = grid();
  QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, g.view()->visualRect(g.view()->model()->index(0, 1)).center());
  ASSERT_TRUE(g.CellSelected(1, 2));
  const int rows = g.RowCount();
  auto onlyHighlighted = [&g](int row, int col) {
    for (int r = 1; r <= g.RowCount(); ++r)
      for (int c = 1; c <= g.ColCount(); ++c)
        if (g.CellSelected(r, c) != (r == row && c == col)) return false;
    return g.CurRow() == row && g.CurCol() == col;
  };
  run("mnuEdit_AddOneRow");
  EXPECT_TRUE(onlyHighlighted(rows + 1, 1));
  // "Add man&y rows" with its preselected count of 2.
  frmTxtDbAddRows::setRunner([](frmTxtDbAddRows &w) { w.cmdProceed->click(); });
  run("mnuEdit_AddRows");
  frmTxtDbAddRows::setRunner(nullptr);
  EXPECT_TRUE(onlyHighlighted(rows + 3, 1));
}

// --- Save all and the tabs ---

TEST_F(TableRowsTest, SaveAllListsTheTablesThatWereNotSavedApart) {
  start();
  const QString first = copyOfSample("first.tbx"), second = copyOfSample("second.tbx");
  frame->openTextDatabases(first, 1);
  frame->openTextDatabases(second, 1);
  ASSERT_EQ(openWindows(), 2);
  // The second file's place is taken by a folder: its save fails.
  ASSERT_TRUE(QFile::remove(second));
  ASSERT_TRUE(QDir().mkpath(second));
  TableWindow *t2 = active();
  t2->TableAltered = 1;
  // An empty new window holds nothing to save and is not asked about.
  frame->newTableWindow();
  ASSERT_EQ(openWindows(), 3);
  const int before = choosers;
  prompts().clear();
  run("mnuFile_SaveAll");
  EXPECT_EQ(choosers, before);
  const QString report = prompts().messages.last().text;
  EXPECT_TRUE(report.startsWith("Databases saved to disk: \r\n\r\n" + frame->tableWindowInSlot(1)->windowTitle()))
      << report.toStdString();
  const qsizetype apart = report.indexOf("NOT saved");
  ASSERT_GT(apart, 0) << report.toStdString();
  EXPECT_TRUE(report.mid(apart).contains(t2->windowTitle()));
  EXPECT_FALSE(report.left(apart).contains(t2->windowTitle()));
  EXPECT_EQ(t2->TableAltered, 1);
}

TEST_F(TableRowsTest, TheSavedLineOfTheStatusBarGoesWhenAnotherTableIsShownOrASaveFails) {
  start();
  const QString first = copyOfSample("first.tbx"), second = copyOfSample("second.tbx");
  frame->openTextDatabases(first, 1);
  TableWindow *t1 = active();
  frame->openTextDatabases(second, 1);
  ASSERT_EQ(openWindows(), 2);
  frame->activateTableWindow(t1);
  run("mnuFile_Save");
  EXPECT_TRUE(frame->statusBar()->currentMessage().startsWith("Saved")) << frame->statusBar()->currentMessage().toStdString();
  run("mnuFile_SwitchTabsForward");
  ASSERT_NE(active(), t1);
  EXPECT_EQ(frame->statusBar()->currentMessage(), "");
  // Back on the first table, saved again; then the second's save fails.
  run("mnuFile_SwitchTabsBack");
  run("mnuFile_Save");
  ASSERT_FALSE(frame->statusBar()->currentMessage().isEmpty());
  ASSERT_TRUE(QFile::remove(second));
  ASSERT_TRUE(QDir().mkpath(second));
  run("mnuFile_SaveAll");
  EXPECT_FALSE(frame->statusBar()->currentMessage().contains("second.tbx")) << frame->statusBar()->currentMessage().toStdString();
  EXPECT_FALSE(frame->statusBar()->currentMessage().startsWith("Saved")) << frame->statusBar()->currentMessage().toStdString();
}

TEST_F(TableRowsTest, AtTheEndEachQuestionIsAskedOverTheTableItNames) {
  start();
  const QString first = copyOfSample("first.tbx"), second = copyOfSample("second.tbx"),
                third = copyOfSample("third.tbx");
  for (const QString &f : {first, second, third}) frame->openTextDatabases(f, 1);
  ASSERT_EQ(openWindows(), 3);
  auto *t1 = qobject_cast<TableWindow *>(frame->tableWindowInSlot(1));
  auto *t2 = qobject_cast<TableWindow *>(frame->tableWindowInSlot(2));
  t1->TableAltered = 1;
  t2->TableAltered = 1;
  // The third, unchanged, is shown when the program is closed.
  frame->activateTableWindow(frame->tableWindowInSlot(3));
  struct Watch : PromptInterceptor {
    CabinetFrame *frame = nullptr;
    QList<QWidget *> shown;
    int message(const MessageRequest &) override {
      shown << frame->activeTableWindow();
      return shown.size() == 1 ? mb::No : mb::Cancel;
    }
    std::optional<QString> input(const InputRequest &) override { return std::nullopt; }
  } watch;
  watch.frame = frame.get();
  PromptInterceptor *previous = promptInterceptor();
  setPromptInterceptor(&watch);
  const bool closed = frame->close();
  setPromptInterceptor(previous);
  EXPECT_FALSE(closed);
  EXPECT_EQ(watch.shown, (QList<QWidget *>{t1, t2}));
}

TEST_F(TableRowsTest, NextAndPreviousTabWalkTheSlotsRound) {
  start();
  for (const char *name : {"a.tbx", "b.tbx", "c.tbx", "d.tbx"}) frame->openTextDatabases(copyOfSample(name), 1);
  ASSERT_EQ(openWindows(), 4);
  // Slot 3 closed: 1, 2, 4 remain.
  frame->activateTableWindow(frame->tableWindowInSlot(3));
  run("mnuFile_Close");
  ASSERT_EQ(openWindows(), 3);
  frame->activateTableWindow(frame->tableWindowInSlot(2));
  run("mnuFile_SwitchTabsForward");
  EXPECT_EQ(frame->slotOf(active()), 4);
  run("mnuFile_SwitchTabsForward");
  EXPECT_EQ(frame->slotOf(active()), 1);
  run("mnuFile_SwitchTabsBack");
  EXPECT_EQ(frame->slotOf(active()), 4);
  run("mnuFile_SwitchTabsBack");
  EXPECT_EQ(frame->slotOf(active()), 2);
}

// --- New tables ---

// "&Delete entries" (and the Delete key in the list) asks before it empties
// the chosen labels, with No preselected; No keeps them, Yes empties them.
TEST_F(TableRowsTest, DeletingDesignLabelsAsksWithNoPreselected) {
  start();
  QStringList afterNo, afterYes;
  frmDesignTable::setRunner([&](frmDesignTable &w) {
    w.cmdAutoLabel->click();
    w.ListView1->clearSelection();
    w.ListView1->topLevelItem(1)->setSelected(true);
    w.ListView1->topLevelItem(2)->setSelected(true);
    prompts().queueAnswer(mb::No);
    QTest::keyClick(w.ListView1, Qt::Key_Delete);
    for (int k = 0; k < 4; ++k) afterNo << w.ListView1->topLevelItem(k)->text(1);
    w.ListView1->clearSelection();
    w.ListView1->topLevelItem(1)->setSelected(true);
    prompts().queueAnswer(mb::Yes);
    w.cmdDeleteEntry->click();
    for (int k = 0; k < 4; ++k) afterYes << w.ListView1->topLevelItem(k)->text(1);
    w.cmdCancel->click();
  });
  prompts().clear();
  run("mnuEdit_DesignDb");
  frmDesignTable::setRunner(nullptr);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Delete  [ 2 ]  entries ?\r\n"));
  EXPECT_EQ(prompts().messages[1].text, QStringLiteral("Delete  [ 1 ]  entries ?\r\n"));
  for (const MessageRequest &m : prompts().messages) {
    EXPECT_EQ(m.buttons, mb::YesNo);
    EXPECT_EQ(m.icon, mb::Question);
    EXPECT_EQ(m.defaultButton, 2);
  }
  EXPECT_EQ(afterNo, (QStringList{"Col 1", "Col 2", "Col 3", "Col 4"}));
  EXPECT_EQ(afterYes, (QStringList{"Col 1", "", "Col 3", "Col 4"}));
}

// The copy, find-and-replace and design windows have a fixed border and
// no minimise or maximise button.
TEST_F(TableRowsTest, TheCopyFindAndDesignWindowsHaveAFixedBorder) {
  openCopy();
  QStringList seen;
  const auto check = [&seen](QDialog &w) {
    seen << w.objectName();
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << w.objectName().toStdString();
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint) << w.objectName().toStdString();
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << w.objectName().toStdString();
  };
  delimiter = [&check](frmDelimiterType &w) {
    check(w);
    w.cmdCancel->click();
  };
  rangeAnswer = 0;
  run("mnuCopyTableToClipboard");
  frmTableFindReplace::setRunner([&check](frmTableFindReplace &w) {
    check(w);
    w.cmdCancel->click();
  });
  run("mnuEdit_Replace");
  frmDesignTable::setRunner([&check](frmDesignTable &w) {
    check(w);
    w.cmdCancel->click();
  });
  run("mnuEdit_DesignDb");
  EXPECT_EQ(seen, (QStringList{"frmDelimiterType", "frmFindReplace", "frmDesignTable"}));
}

// The design window's list shows lines between its cells, selects whole
// rows and gives its two columns their shares of its width.
TEST_F(TableRowsTest, TheDesignListShowsLinesBetweenItsCells) {
  start();
  QColor below, right, line;
  bool wholeRows = false;
  QList<int> widths;
  int listWidth = 0;
  QList<QTreeWidgetItem *> selected;
  QTreeWidgetItem *firstEntry = nullptr;
  frmDesignTable::setRunner([&](frmDesignTable &w) {
    w.show();
    QApplication::processEvents();
    QTreeWidget *list = w.ListView1;
    const QImage shot = list->viewport()->grab().toImage();
    const QRect first = list->visualRect(list->model()->index(0, 0));
    below = shot.pixelColor(first.center().x(), first.bottom());
    right = shot.pixelColor(first.right(), first.center().y());
    line = list->palette().color(QPalette::Mid);
    wholeRows = list->selectionBehavior() == QAbstractItemView::SelectRows;
    widths = {list->columnWidth(0), list->columnWidth(1)};
    listWidth = list->width();
    selected = list->selectedItems();
    firstEntry = list->topLevelItem(0);
    w.cmdCancel->click();
  });
  run("mnuEdit_DesignDb");
  frmDesignTable::setRunner(nullptr);
  EXPECT_EQ(below.rgb(), line.rgb());
  EXPECT_EQ(right.rgb(), line.rgb());
  EXPECT_TRUE(wholeRows);
  // "No." a tenth of the list's width, "Title" two thirds.
  EXPECT_EQ(widths, (QList<int>{listWidth / 10, listWidth / 30 * 20}));
  // Entry 1 is chosen when the window opens.
  EXPECT_EQ(selected, QList<QTreeWidgetItem *>{firstEntry});
}

// Enter in the design window's list, or on its arrows, makes no table
// from the labels given so far; a focused button takes its own Enter.
TEST_F(TableRowsTest, EnterInTheDesignListMakesNoTableBeforeMakeTable) {
  start();
  bool openAfterListEnter = false, openAfterArrowEnter = false;
  QString secondTitle;
  frmDesignTable::setRunner([&](frmDesignTable &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.txtColumnName->setText(QStringLiteral("First"));
    w.cmdAssign_Click();
    w.ListView1->setFocus();
    QTest::keyClick(w.ListView1, Qt::Key_Return);
    openAfterListEnter = w.isVisible() && w.labels.isEmpty();
    w.Image1->setFocus();
    QTest::keyClick(w.Image1, Qt::Key_Enter, Qt::KeypadModifier);
    openAfterArrowEnter = w.isVisible() && w.labels.isEmpty();
    // The user goes on labelling, then Enter on "&Make table" makes it.
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
    w.txtColumnName->setText(QStringLiteral("Second"));
    QTest::keyClick(w.txtColumnName, Qt::Key_Return);
    secondTitle = w.ListView1->topLevelItem(1)->text(1);
    w.cmdMake->setFocus();
    QTest::keyClick(w.cmdMake, Qt::Key_Return);
  });
  run("mnuEdit_DesignDb");
  frmDesignTable::setRunner(nullptr);
  EXPECT_TRUE(openAfterListEnter);
  EXPECT_TRUE(openAfterArrowEnter);
  EXPECT_EQ(secondTitle, "Second");
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(grid().ColCount(), 2);
  EXPECT_EQ(grid().ColHeaderText(2), "Second");
}

TEST_F(TableRowsTest, ADesignedTableTakesTheLabelsGivenAndItsFirstSaveAsksForAName) {
  start();
  // A file of the proposed name lies in the current folder already.
  QDir::setCurrent(folder());
  const QByteArray before = readFile("Sample/Glossary.tbx");
  writeFile("NewTextDatabase.tbx", before);
  frmDesignTable::setRunner([](frmDesignTable &w) {
    // Nothing given: the message, the window stays.
    w.cmdMake_Click();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
    w.txtColumnName->setText(QStringLiteral(" Word "));
    QTest::keyClick(w.txtColumnName, Qt::Key_Return);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(4));
    w.txtColumnName->setText(QStringLiteral("Meaning"));
    w.cmdAssign_Click();
    // Blanks only are refused.
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(6));
    w.txtColumnName->setText(QStringLiteral("   "));
    w.cmdAssign_Click();
    // Entry 5 moves up one place: its number goes with it.
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(4));
    w.Image2->click();
    EXPECT_EQ(w.ListView1->topLevelItem(3)->text(0), "5");
    w.cmdMake_Click();
  });
  run("mnuEdit_DesignDb");
  frmDesignTable::setRunner(nullptr);
  EXPECT_EQ(messageTexts(), QStringList{"No column names have been specified!"});
  ASSERT_EQ(openWindows(), 1);
  TableWindow *t = active();
  Grid &g = grid();
  EXPECT_EQ(g.ColCount(), 2);
  EXPECT_EQ(g.ColHeaderText(1), " Word ");
  EXPECT_EQ(g.ColHeaderText(2), "Meaning");
  EXPECT_EQ(g.RowCount(), 8);
  EXPECT_TRUE(g.CellCheckVisible(8, 1));
  EXPECT_EQ(g.RowHeight(8), 24);
  EXPECT_EQ(t->TxtDbFile, QDir(folder()).filePath("NewTextDatabase.tbx"));
  EXPECT_EQ(t->TableAltered, 1);
  // The designed table as a text table, its titles the labels.
  frmFormatTable::setRunner([](frmFormatTable &w) {
    w.chkColumnToFirstRow->setChecked(true);
    w.cmdProceed->click();
  });
  QString made;
  frm_RTF_HTM::setRunner([&made](frm_RTF_HTM &w) { made = w.ThisTextCtrl->text(); });
  g.setCellValue(2, 2, QStringLiteral("designed"));
  rangeAnswer = 0;
  run("mnuEdit_MakeTable");
  EXPECT_TRUE(made.contains("Meaning")) << made.toStdString();
  EXPECT_TRUE(made.contains("designed")) << made.toStdString();
  // Save goes to Save As; cancelled, the file of that name is untouched.
  g.setCellValue(1, 1, QStringLiteral("entry"));
  prompts().clear();
  run("mnuFile_Save");
  EXPECT_EQ(chooserTitles.last(), "Save database to disk");
  EXPECT_EQ(readFile("NewTextDatabase.tbx"), before);
  EXPECT_EQ(t->TableAltered, 1);
  // Save all asks the same way and reports the table as not saved.
  prompts().clear();
  run("mnuFile_SaveAll");
  EXPECT_EQ(readFile("NewTextDatabase.tbx"), before);
  EXPECT_TRUE(prompts().messages.last().text.contains("NOT saved"));
  // Given a name, it is written there and saves plainly from then on.
  chooseAnswer(path("mine.tbx"));
  run("mnuFile_Save");
  EXPECT_EQ(t->TableAltered, 0);
  EXPECT_EQ(readTableFile(readFile("mine.tbx")).table.rows.front().cells.value(0), "entry");
}

TEST_F(TableRowsTest, ANewTablesFirstSaveSaysItsFileDoesNotExistYetBeforeAskingForAName) {
  start();
  QDir::setCurrent(folder());
  frmDesignTable::setRunner([](frmDesignTable &w) {
    w.cmdAutoLabel_Click();
    w.cmdMake_Click();
  });
  run("mnuEdit_DesignDb");
  frmDesignTable::setRunner(nullptr);
  const QString proposed = QDir(folder()).filePath("NewTextDatabase.tbx");
  ASSERT_EQ(active()->TxtDbFile, proposed);
  prompts().clear();
  run("mnuFile_Save");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Cannot save this file: \r\n\r\n" + proposed + "\r\n\r\nTry saving it explicitly.");
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  EXPECT_EQ(chooserTitles.last(), "Save database to disk");
  EXPECT_FALSE(QFileInfo::exists(proposed));
  EXPECT_EQ(active()->TableAltered, 1);
  // Given a name, later saves go to that file without a word.
  chooseAnswer(path("named.tbx"));
  prompts().clear();
  run("mnuFile_Save");
  EXPECT_EQ(active()->TableAltered, 0);
  active()->TableAltered = 1;
  const int asked = choosers;
  prompts().clear();
  run("mnuFile_Save");
  EXPECT_EQ(choosers, asked);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(active()->TableAltered, 0);
}

TEST_F(TableRowsTest, TabbedTextFromTheClipboardMakesATableOfTheWidestLine) {
  start();
  QDir::setCurrent(folder());
  QString wide;
  for (int k = 1; k <= 30; ++k) wide += QStringLiteral("w%1\t").arg(k);
  QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\r\nc\td\te\r\n") + wide + QStringLiteral("\r\n"));
  frmViewAndPaste::setRunner([](frmViewAndPaste &w) { w.retrieve(); });
  prompts().queueAnswer(mb::Yes);
  run("mnuImport_Clip");
  ASSERT_EQ(openWindows(), 1);
  Grid &g = grid();
  EXPECT_EQ(g.ColCount(), 24);
  EXPECT_EQ(g.ColHeaderText(1), "Col. 1");
  EXPECT_EQ(g.RowCount(), 3);
  EXPECT_EQ(g.CellText(1, 2), "b");  // no CR left in the cell
  EXPECT_EQ(g.CellText(2, 3), "e");
  EXPECT_EQ(g.CellText(3, 24), "w24");
  EXPECT_TRUE(g.CellCheckVisible(1, 1));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.contains("columns")) << prompts().messages[1].text.toStdString();
  EXPECT_TRUE(prompts().messages[1].text.endsWith("3"));
  EXPECT_TRUE(active()->FirstSaveAsksName);
  // Written and read back, the table is the same.
  active()->TxtDbFile = path("clip.tbx");
  ASSERT_TRUE(active()->SaveThisTable());
  const TableFileReadResult back = readTableFile(readFile("clip.tbx"));
  EXPECT_EQ(back.table.columns.size(), 24);
  EXPECT_EQ(back.table.rows[1].cells.value(2), "e");
  // No to the question: the new window stays empty.
  prompts().clear();
  prompts().queueAnswer(mb::No);
  run("mnuImport_Clip");
  EXPECT_EQ(openWindows(), 2);
  EXPECT_EQ(grid().ColCount(), 0);
}

// A spreadsheet's copy through the import command: the cells it quoted
// keep their TABs, line breaks and quotes, umlauts and Cyrillic come as
// they are, and the saved table reads back with the same cells.
TEST_F(TableRowsTest, CellsASpreadsheetQuotedArriveWholeAndAreSavedWhole) {
  start();
  QDir::setCurrent(folder());
  QGuiApplication::clipboard()->setText(QStringLiteral(
      "Name\tWert\t\"Zitat\"\r\n"
      "\u00c4pfel\t\u0416\u0443\u043a\t\"a\tb\"\r\n"
      "\"zwei\nZeilen\"\t\"say \"\"hi\"\"\"\ty\r\n"));
  frmViewAndPaste::setRunner([](frmViewAndPaste &w) { w.retrieve(); });
  prompts().queueAnswer(mb::Yes);
  run("mnuImport_Clip");
  frmViewAndPaste::setRunner(nullptr);
  ASSERT_EQ(openWindows(), 1);
  const QList<QStringList> expected = {{"Name", "Wert", "\"Zitat\""},
                                       {"\u00c4pfel", "\u0416\u0443\u043a", "a\tb"},
                                       {"zwei\nZeilen", "say \"hi\"", "y"}};
  Grid &g = grid();
  ASSERT_EQ(g.ColCount(), 3);
  ASSERT_EQ(g.RowCount(), 3);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c)
      EXPECT_EQ(g.CellText(r, c), expected[r - 1][c - 1]) << r << "," << c;
  EXPECT_EQ(prompts().messages.size(), 1);  // the question alone: nothing was cut
  active()->TxtDbFile = path("quoted.tbx");
  ASSERT_TRUE(active()->SaveThisTable());
  const TableFileReadResult back = readTableFile(readFile("quoted.tbx"));
  ASSERT_EQ(back.table.rows.size(), 3);
  EXPECT_EQ(back.table.rows[1].cells, (QStringList{"\u00c4pfel", "\u0416\u0443\u043a", "a\tb"}));
  EXPECT_EQ(back.table.rows[2].cells, (QStringList{"zwei\r\nZeilen", "say \"hi\"", "y"}));
}

// A clipboard text the table cannot take whole: the import says, before
// the table is used, that NULs were left out and that a row beginning with
// the deletion mark would not be saved.
TEST_F(TableRowsTest, TheImportSaysWhatItLeftOutAndWhatASaveWouldLeaveOut) {
  start();
  QDir::setCurrent(folder());
  QGuiApplication::clipboard()->setText(QStringLiteral("---\tgone\r\nkeep\tx") + QChar(0) + QStringLiteral("y\r\n"));
  frmViewAndPaste::setRunner([](frmViewAndPaste &w) { w.retrieve(); });
  prompts().queueAnswer(mb::Yes);
  run("mnuImport_Clip");
  frmViewAndPaste::setRunner(nullptr);
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(grid().CellText(2, 2), "xy");
  ASSERT_EQ(prompts().messages.size(), 2);
  const QString said = prompts().messages[1].text;
  EXPECT_TRUE(said.contains("[ 1 ] NUL characters")) << said.toStdString();
  EXPECT_TRUE(said.contains("[ 1 ] rows begin with the deletion mark")) << said.toStdString();
  // A whole text is taken without a word.
  prompts().clear();
  QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\r\n"));
  frmViewAndPaste::setRunner([](frmViewAndPaste &w) { w.retrieve(); });
  prompts().queueAnswer(mb::Yes);
  run("mnuImport_Clip");
  frmViewAndPaste::setRunner(nullptr);
  EXPECT_EQ(prompts().messages.size(), 1);
}

// Clipboard texts that hold no table or a very large one, each taken
// through the import command: a table the file format keeps, no crash.
// Ten megabytes also pass through the clipboard window, whose Retrieve
// here only reports the choice instead of copying the text for nothing.
TEST_F(TableRowsTest, BadClipboardTextsThroughTheImportCommand) {
  start();
  QDir::setCurrent(folder());
  frmViewAndPaste::setRunner([](frmViewAndPaste &w) { w.retrieve(); });
  QString thirty;
  for (int k = 0; k < 30; ++k) thirty += QStringLiteral("x%1\t").arg(k);
  struct Case {
    QString text;
    int columns, rows;
  };
  // An empty clipboard: the clipboard window says there is no text, and
  // the new window stays empty.
  QGuiApplication::clipboard()->clear();
  prompts().clear();
  run("mnuImport_Clip");
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(grid().ColCount(), 0);
  EXPECT_EQ(prompts().messages.size(), 1);
  int windows = 1;
  const Case cases[] = {{QString(QChar(0)), 1, 1},
                        {QStringLiteral("\r"), 1, 1},
                        {QStringLiteral("\r\r\r"), 1, 1},
                        {thirty, 24, 1},
                        {QStringLiteral("abcdefgh\tijklmnop\r\n").repeated(10 * 1024 * 1024 / 20), 2,
                         10 * 1024 * 1024 / 20}};
  for (const Case &c : cases) {
    QGuiApplication::clipboard()->setText(c.text);
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    run("mnuImport_Clip");
    ASSERT_EQ(openWindows(), ++windows);
    Grid &g = grid();
    EXPECT_EQ(g.ColCount(), c.columns) << c.text.left(20).toStdString();
    EXPECT_EQ(g.RowCount(), c.rows) << c.text.left(20).toStdString();
    for (int col = 1; col <= g.ColCount(); ++col) EXPECT_FALSE(g.CellText(1, col).contains(QChar(0)));
    EXPECT_EQ(active()->TableAltered, 1);
  }
  frmViewAndPaste::setRunner(nullptr);
}

// --- The text table ---

TEST_F(TableRowsTest, TheTickedRowsBecomeATextTableWithTitlesAndAColouredTitleRow) {
  openCopy();
  Grid &g = grid();
  for (int r = 1; r <= g.RowCount(); ++r) g.setCellCheckState(r, 1, r == 3 ? 1 : 0);
  g.setCellValue(3, 3, QStringLiteral("ends\r\n"));
  frmFormatTable::setRunner([](frmFormatTable &w) {
    w.chkColumnToFirstRow->setChecked(true);
    w.chkTDB_FirstLineDark->setChecked(true);
    w.cmdProceed->click();
  });
  frame->settings.set(line::FormatFirstLineFore, 255);
  int tables = 0, rowsSeen = 0, colsSeen = 0;
  QStringList cells;
  QColor titleColour;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    for (QTextFrame *f : w.ThisTextCtrl->document()->rootFrame()->childFrames())
      if (auto *t = qobject_cast<QTextTable *>(f)) {
        ++tables;
        rowsSeen = t->rows();
        colsSeen = t->columns();
        for (int r = 0; r < t->rows(); ++r)
          for (int c = 0; c < t->columns(); ++c) {
            QTextCursor at = t->cellAt(r, c).firstCursorPosition();
            at.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cells << at.selectedText();
          }
        QTextCursor title = t->cellAt(0, 1).firstCursorPosition();
        title.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        titleColour = title.charFormat().foreground().color();
      }
  });
  rangeAnswer = 1;
  run("mnuEdit_MakeTable");
  ASSERT_EQ(tables, 1);
  // Titles, grid row 1 (taken with the titles), the ticked row 3.
  EXPECT_EQ(rowsSeen, 3);
  EXPECT_EQ(colsSeen, 3);
  EXPECT_EQ(cells.value(0), "Term");
  EXPECT_EQ(cells.value(3), g.CellText(1, 1));
  EXPECT_EQ(cells.value(8), "ends");
  EXPECT_EQ(titleColour, QColor(255, 0, 0));
  // Ticked rows only, none ticked, no titles: said, and the window stays.
  for (int r = 1; r <= g.RowCount(); ++r) g.setCellCheckState(r, 1, 0);
  frmFormatTable::setRunner([](frmFormatTable &w) {
    w.chkColumnToFirstRow->setChecked(false);
    w.cmdProceed->click();
  });
  run("mnuEdit_MakeTable");
  EXPECT_EQ(messageTexts(), QStringList{"No rows contain checks."});
  EXPECT_EQ(openWindows(), 1);
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(frame->settings.number(line::FormatTitlesRow), 0);
}

TEST_F(TableRowsTest, TheFormatWindowOpensWithTheFocusOnProceed) {
  openCopy();
  QWidget *focused = nullptr, *proceed = nullptr;
  frmFormatTable::setRunner([&](frmFormatTable &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    focused = QApplication::focusWidget();
    proceed = w.cmdProceed;
    w.cmdCancel->click();
  });
  rangeAnswer = 0;
  run("mnuEdit_MakeTable");
  ASSERT_TRUE(proceed);
  EXPECT_EQ(focused, proceed);
}

TEST_F(TableRowsTest, AFormatListHoldingNoughtOpensWithoutAChoiceAndKeepsIt) {
  openCopy();
  // As a new installation has them: no border width or text offset yet.
  frame->settings.set(line::FormatBorderWidth, 0);
  frame->settings.set(line::FormatTextGap, 0);
  frame->settings.set(line::FormatLeftMargin, 0);
  int tables = 0, borderShown = 99, gapShown = 99;
  frm_RTF_HTM::setRunner([&tables](frm_RTF_HTM &) { ++tables; });
  frmFormatTable::setRunner([&](frmFormatTable &w) {
    borderShown = w.cboCellBorderWidth->currentIndex();
    gapShown = w.cboCellTextGap->currentIndex();
    w.cmdCancel->click();
  });
  rangeAnswer = 0;
  run("mnuEdit_MakeTable");
  EXPECT_EQ(borderShown, -1);
  EXPECT_EQ(gapShown, -1);
  EXPECT_EQ(frame->settings.number(line::FormatBorderWidth), 0);
  EXPECT_EQ(frame->settings.number(line::FormatTextGap), 0);
  // Proceeding without a choice makes the table and keeps the noughts.
  frmFormatTable::setRunner([](frmFormatTable &w) { w.cmdProceed->click(); });
  run("mnuEdit_MakeTable");
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(frame->settings.number(line::FormatBorderWidth), 0);
  EXPECT_EQ(frame->settings.number(line::FormatTextGap), 0);
  // A width chosen from the list is taken.
  frmFormatTable::setRunner([](frmFormatTable &w) {
    w.cboCellBorderWidth->setCurrentIndex(2);
    w.cmdProceed->click();
  });
  run("mnuEdit_MakeTable");
  EXPECT_EQ(tables, 2);
  EXPECT_EQ(frame->settings.number(line::FormatBorderWidth), 3);
  EXPECT_EQ(frame->settings.number(line::FormatTextGap), 0);
}

TEST_F(TableRowsTest, TheFormatWindowsLeftMarginIsReadAsANumberAndRoundedToTheEvenNeighbour) {
  openCopy();
  int tables = 0;
  frm_RTF_HTM::setRunner([&tables](frm_RTF_HTM &) { ++tables; });
  const auto typed = [](const char *margin, bool proceed) {
    frmFormatTable::setRunner([margin, proceed](frmFormatTable &w) {
      w.TableLeftMarginText->setText(QLatin1String(margin));
      (proceed ? w.cmdProceed : w.cmdCancel)->click();
    });
  };
  rangeAnswer = 0;
  typed("2.5", true);
  run("mnuEdit_MakeTable");
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(frame->settings.number(line::FormatLeftMargin), 2);
  // Kept also when the window is cancelled; 3.5 goes up to 4.
  typed("3.5", false);
  run("mnuEdit_MakeTable");
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(frame->settings.number(line::FormatLeftMargin), 4);
  // A margin beyond the range is still refused, and the window stays.
  frmFormatTable::setRunner([](frmFormatTable &w) {
    w.TableLeftMarginText->setText(QStringLiteral("40000"));
    w.cmdProceed->click();
    w.TableLeftMarginText->setText(QStringLiteral("7"));
    w.cmdProceed->click();
  });
  prompts().clear();
  run("mnuEdit_MakeTable");
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(tables, 2);
  EXPECT_EQ(frame->settings.number(line::FormatLeftMargin), 7);
}

// The menu keys of the row, copy, total, export, find and text-table
// commands reach them while the grid has the focus.
TEST_F(TableRowsTest, TheMenuKeysReachTheirCommandsFromTheGrid) {
  openCopy();
  frame->show();
  frame->activateWindow();
  QApplication::setActiveWindow(frame.get());
  active()->iGrid1->view()->setFocus();
  QApplication::processEvents();
  int rowHeights = 0, colours = 0, finds = 0;
  frmSetRowHeight::setRunner([&](frmSetRowHeight &w) {
    ++rowHeights;
    w.cmdCancel->click();
  });
  frmRowColour::setRunner([&](frmRowColour &w) {
    ++colours;
    w.cmdCancel->click();
  });
  frmTableFindReplace::setRunner([&](frmTableFindReplace &w) {
    ++finds;
    w.cmdCancel->click();
  });
  rangeAnswer = -1;
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    std::function<bool()> reached;
  };
  const auto asked = [this](const char *start) {
    return [this, start] {
      for (const QString &m : messageTexts())
        if (m.startsWith(QLatin1String(start))) return true;
      return false;
    };
  };
  const int before = grid().CellCheckState(1, 1);
  const Case cases[] = {
      {Qt::Key_A, Qt::ControlModifier, asked("Tick the boxes")},
      {Qt::Key_U, Qt::ControlModifier, asked("Remove ticks")},
      {Qt::Key_G, Qt::ControlModifier, [&] { return grid().CellCheckState(1, 1) != before; }},
      {Qt::Key_F3, Qt::ControlModifier | Qt::ShiftModifier, asked("Mark current row")},
      {Qt::Key_H, Qt::ControlModifier, [&] { return rowHeights == 1; }},
      {Qt::Key_F3, Qt::ControlModifier, [&] { return colours == 1; }},
      {Qt::Key_F, Qt::ControlModifier, [&] { return finds == 1; }},
      {Qt::Key_R, Qt::ControlModifier, [&] { return finds == 2; }},
      {Qt::Key_F2, Qt::ControlModifier, [&] { return ranges == 1; }},
      {Qt::Key_F9, Qt::ControlModifier, [&] { return ranges == 2; }},
      {Qt::Key_F12, Qt::ControlModifier, [&] { return ranges == 3; }},
      {Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier, [&] { return clipboard().startsWith("\r\n"); }},
  };
  QGuiApplication::clipboard()->clear();
  grid().setCurCell(1, 1);
  for (const Case &c : cases) {
    prompts().clear();
    prompts().queueAnswer(mb::No);
    QTest::keyClick(active()->iGrid1->view(), c.key, c.mods);
    EXPECT_TRUE(c.reached()) << QKeySequence(int(c.mods) | int(c.key)).toString().toStdString();
  }
}

// --- One session through the program's own windows ---

// A user's whole round in one run: ticks, a colour, a style and the filter
// by it, a row moved, the ticked rows copied, a total, the export, a
// replacement, the save and its file read back, then a designed table and
// its text table.  Every step goes through a menu item, a grid key or a
// tool button, and every window it opens is answered here.
TEST_F(TableRowsTest, OneSessionTicksColoursFiltersMovesCopiesTotalsExportsReplacesAndDesigns) {
  TableWindow *t = openCopy(QStringLiteral("session.tbx"));
  Grid &g = grid();
  const int rows = g.RowCount();
  ASSERT_GE(rows, 6);
  ASSERT_EQ(g.ColCount(), 3);

  // Ticks: all removed, then rows 2 and 5 ticked one by one.
  prompts().queueAnswer(mb::Yes);
  run("mnuSelAll_UnTickBoxes");
  EXPECT_EQ(tickedRowCount(g), 0);
  g.setCurCell(2, 1);
  run("mnuEdit_ToggleSelection");
  g.setCurCell(5, 1);
  run("mnuEdit_ToggleSelection");
  EXPECT_EQ(tickedRowCount(g), 2);

  // Row 5 red through the row-colour window; row 2 bold by its key.
  std::function<void(frmRowColour &)> colourAnswer;
  frmRowColour::setRunner([&](frmRowColour &w) { colourAnswer(w); });
  colourAnswer = [](frmRowColour &w) {
    w.lstColourOptions->setCurrentRow(3);
    w.cmdAccept_Click();
  };
  run("mnuFormat_RowColour");
  EXPECT_EQ(g.CellBackColor(5, 1), 255);
  g.setCurCell(2, 1);
  const bool wasBold = g.CellFont(2, 1).bold();
  key(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_NE(g.CellFont(2, 1).bold(), wasBold);
  if (!g.CellFont(2, 1).bold()) key(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(g.CellFont(2, 1).bold());

  // The filter to bold shows the bold rows only, then all rows again.
  int bold = 0;
  for (int r = 1; r <= rows; ++r)
    if (g.CellFont(r, 1).bold()) ++bold;
  colourAnswer = [](frmRowColour &w) {
    w.optBold->setChecked(true);
    w.cmdFilter_Click();
  };
  prompts().clear();
  run("mnuFormat_RowColour");
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("[ %1 ] items with chosen attribute.").arg(bold)});
  EXPECT_TRUE(g.RowVisible(2));
  EXPECT_FALSE(g.RowVisible(5));
  colourAnswer = [](frmRowColour &w) { w.cmdRemoveFilter_Click(); };
  run("mnuFormat_RowColour");
  EXPECT_TRUE(g.RowVisible(5));

  // Row 5 moves up: its texts, tick and colour all go to row 4.
  const QString term5 = g.CellText(5, 1), term4 = g.CellText(4, 1);
  g.setCurCell(5, 1);
  frame->findChild<QToolButton *>("imgUp")->click();
  EXPECT_EQ(g.CurRow(), 4);
  EXPECT_EQ(g.CellText(4, 1), term5);
  EXPECT_EQ(g.CellText(5, 1), term4);
  EXPECT_TRUE(rowTicked(g, 4));
  EXPECT_FALSE(rowTicked(g, 5));
  EXPECT_EQ(g.CellBackColor(4, 3), 255);

  // The ticked rows (2 and 4) to the clipboard, comma-delimited, without
  // the second field.
  delimiter = [](frmDelimiterType &w) {
    EXPECT_EQ(w.lblCheckedRows->text(), "2");
    EXPECT_EQ(w.lblDestination->text(), "clipboard");
    w.optDelimiter[1]->setChecked(true);
    w.lstColumns->item(1)->setCheckState(Qt::Unchecked);
    w.cmdProceed_Click();
  };
  run("mnuCopyCheckedRowsToClipb");
  delimiter = nullptr;
  EXPECT_EQ(clipboard(), "\r\n" + g.CellText(2, 1) + "," + g.CellText(2, 3) + "\r\n\r\n" + g.CellText(4, 1) + "," +
                             g.CellText(4, 3) + "\r\n\r\n");

  // A total of the third column over the ticked rows.
  g.setCellValue(2, 3, QStringLiteral("10"));
  g.setCellValue(4, 3, QStringLiteral("2.5"));
  g.setCellValue(1, 3, QStringLiteral("1000"));  // not ticked: not counted
  t->TableAltered = 0;
  g.setCurCell(2, 3);
  rangeAnswer = 1;
  prompts().queueAnswer(mb::Yes);
  run("mnuCalc_Add");
  ASSERT_EQ(g.RowCount(), rows + 1);
  EXPECT_EQ(g.CellText(rows + 1, 3), "12.5");
  EXPECT_EQ(g.CellText(rows + 1, 2), "Total:");
  EXPECT_EQ(t->TableAltered, 1);

  // The ticked rows exported: the titles, then rows 2 and 4, no gap.
  const QString sheetPath = path("session.xlsx");
  chooseAnswer(sheetPath);
  run("mnuExport_Excel");
  chooser = nullptr;
  const vh::test::XlsxSheet sheet = vh::test::readXlsx(sheetPath);
  ASSERT_TRUE(sheet.ok);
  EXPECT_EQ(sheet.lastRow, 3);
  EXPECT_EQ(sheet.cells.value("A1").text, g.ColHeaderText(1));
  EXPECT_EQ(sheet.cells.value("A2").text, g.CellText(2, 1));
  EXPECT_EQ(sheet.cells.value("A3").text, term5);
  EXPECT_EQ(sheet.cells.value("C3").text, "2.5");
  EXPECT_FALSE(sheet.cells.value("C3").isText);

  // A replacement from the top of the table, case-blind.
  g.setCellValue(3, 2, QStringLiteral("See the Glossary."));
  frmTableFindReplace::setRunner([](frmTableFindReplace &w) {
    w.cmdTextTop_Click();
    w.Text1->setText(QStringLiteral("glossary"));
    w.Text2->setText(QStringLiteral("word list"));
    w.Check1->setChecked(false);
    w.cmdReplaceButton->click();
    w.cmdCancel->click();
  });
  run("mnuEdit_Replace");
  EXPECT_EQ(g.CellText(3, 2), "See the word list.");

  // Saved: the file holds the moved row's tick and colour, the bold row
  // and the totals row.
  run("mnuFile_Save");
  EXPECT_EQ(t->TableAltered, 0);
  const TableFileReadResult back = readTableFile(readFile("session.tbx"));
  ASSERT_TRUE(back.looksLikeTable);
  ASSERT_EQ(int(back.table.rows.size()), rows + 1);
  EXPECT_EQ(back.table.rows[3].cells.value(0), term5);
  EXPECT_EQ(back.table.rows[3].check, 1);
  EXPECT_EQ(back.table.rows[3].backColour.value_or(-1), 255);
  EXPECT_TRUE(back.table.rows[1].bold);
  EXPECT_EQ(back.table.rows[size_t(rows)].cells.value(2), "12.5");
  EXPECT_EQ(back.table.rows[2].cells.value(1), "See the word list.");

  // A designed table of two columns, and its text table.
  frmDesignTable::setRunner([](frmDesignTable &w) {
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.txtColumnName->setText(QStringLiteral("Word"));
    w.cmdAssign_Click();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
    w.txtColumnName->setText(QStringLiteral("Count"));
    w.cmdAssign_Click();
    w.cmdMake_Click();
  });
  run("mnuEdit_DesignDb");
  frmDesignTable::setRunner(nullptr);
  ASSERT_EQ(openWindows(), 2);
  TableWindow *designed = active();
  ASSERT_NE(designed, t);
  Grid &d = grid();
  ASSERT_EQ(d.ColCount(), 2);
  ASSERT_EQ(d.RowCount(), 8);
  d.setCellValue(1, 1, QStringLiteral("alpha"));
  d.setCellValue(1, 2, QStringLiteral("3"));
  frmFormatTable::setRunner([](frmFormatTable &w) {
    w.chkColumnToFirstRow->setChecked(true);
    w.cmdProceed->click();
  });
  QStringList cells;
  int tableRows = 0;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    for (QTextFrame *f : w.ThisTextCtrl->document()->rootFrame()->childFrames())
      if (auto *tt = qobject_cast<QTextTable *>(f)) {
        tableRows = tt->rows();
        for (int r = 0; r < 2; ++r)
          for (int c = 0; c < tt->columns(); ++c) {
            QTextCursor at = tt->cellAt(r, c).firstCursorPosition();
            at.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cells << at.selectedText();
          }
      }
  });
  rangeAnswer = 0;
  run("mnuEdit_MakeTable");
  EXPECT_EQ(tableRows, 9);
  EXPECT_EQ(cells, (QStringList{"Word", "Count", "alpha", "3"}));
  // The text table leaves the designed table as it was.
  EXPECT_EQ(designed->TableAltered, 1);
  EXPECT_EQ(d.RowCount(), 8);
}

// --- Recent and loaded tables ---

TEST_F(TableRowsTest, TheRecentListsNewTextAndFolderExitsOpenANewTableAndTheLister) {
  QDir().mkpath(path("elsewhere"));
  start({copyOfSample("recent.tbx")});
  // The lister is to open in the entry's folder, not where the process is.
  QDir::setCurrent(path("elsewhere"));
  QString listerFolder;
  chooser = [&listerFolder](frmGetFileFromTree &w) {
    listerFolder = w.currentFolder();
    w.Cancel();
  };
  ASSERT_EQ(openWindows(), 1);
  frmFileList::setRunner([](frmFileList &w) { w.StartNewText(); });
  run("mnuFile_Recent");
  EXPECT_EQ(openWindows(), 2);
  EXPECT_TRUE(active()->windowTitle().startsWith("Untitled_"));
  const int before = choosers;
  frmFileList::setRunner([](frmFileList &w) {
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.GotoFileFolder();
  });
  run("mnuFile_Recent");
  EXPECT_EQ(choosers, before + 1);
  EXPECT_EQ(chooserTitles.last(), "Directory lister");
  EXPECT_EQ(QDir(listerFolder).canonicalPath(), QDir(folder()).canonicalPath());
  chooser = nullptr;
  EXPECT_EQ(openWindows(), 2);
  // A recent table deleted since: named, nothing opened, no crash.
  ASSERT_TRUE(QFile::remove(path("recent.tbx")));
  frmFileList::setRunner([](frmFileList &w) {
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.ListView1->topLevelItem(0)->setSelected(true);
    w.LoadItem();
  });
  prompts().clear();
  run("mnuFile_Recent");
  frmFileList::setRunner(nullptr);
  EXPECT_EQ(openWindows(), 2);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.contains(path("recent.tbx")));
}

TEST_F(TableRowsTest, TheLoadedListMarksChangedTablesAndShowsTheirOwnFilesSize) {
  start();
  QDir::setCurrent(folder());
  QDir().mkpath(path("sub"));
  // The table's caption is its name alone; a larger file of that name lies
  // in the current folder.
  ASSERT_TRUE(QFile::copy(sample(), path("sub/own.tbx")));
  writeFile("own.tbx", QByteArray(5000, 'x'));
  writeFile("empty.tbx", QByteArray());
  frame->openTextDatabases(path("sub/own.tbx"), 1);
  ASSERT_EQ(openWindows(), 1);
  active()->TableAltered = 1;
  const QStringList listed = loadedList();
  ASSERT_EQ(listed.size(), 1);
  const QString size = QString::number(QFileInfo(path("sub/own.tbx")).size());
  EXPECT_TRUE(listed[0].contains("* * *")) << listed[0].toStdString();
  EXPECT_FALSE(listed[0].contains("5,000")) << listed[0].toStdString();
  EXPECT_EQ(loadListInfoText(path("empty.tbx")).left(18), "  [ disk size: 0; ");
}

TEST_F(TableRowsTest, TheLoadedListNumbersItsTablesAndGivesABracketOnlyToAFileOnDisk) {
  start();
  QDir::setCurrent(folder());
  const QString own = copyOfSample("own.tbx"), gone = copyOfSample("gone.tbx");
  frame->openTextDatabases(own, 1);
  active()->TableAltered = 1;
  frame->openTextDatabases(gone, 1);
  // A folder now stands where the second table's file was.
  ASSERT_TRUE(QFile::remove(gone));
  ASSERT_TRUE(QDir().mkpath(gone));
  // A new table, never saved.
  NewTableWindow(*frame);
  ASSERT_EQ(openWindows(), 3);
  const QStringList listed = loadedList();
  ASSERT_EQ(listed.size(), 3);
  EXPECT_TRUE(listed[0].startsWith("[1]  own.tbx   * * *  [ disk size: ")) << listed[0].toStdString();
  EXPECT_EQ(listed[1], "[2]  gone.tbx");
  EXPECT_TRUE(listed[2].startsWith("[3]  ")) << listed[2].toStdString();
  EXPECT_FALSE(listed[2].contains("[ disk size")) << listed[2].toStdString();
}

// --- Tabbed text ---

TEST(TabbedTextTest, RowsColumnsAndCutLines) {
  TabbedTable t = parseTabbedText(QStringLiteral("a\tb\r\nc\td\r\n"), 24);
  EXPECT_EQ(t.columns, 2);
  ASSERT_EQ(t.rows.size(), 2);
  EXPECT_EQ(t.rows[1], (QStringList{"c", "d"}));
  // The widest line gives the columns; shorter rows are filled out.
  t = parseTabbedText(QStringLiteral("a\tb\nc\td\te\tf"), 24);
  EXPECT_EQ(t.columns, 4);
  EXPECT_EQ(t.rows[0], (QStringList{"a", "b", "", ""}));
  // Past 24 columns the fields are cut and the line named.
  QString wide;
  for (int k = 0; k < 30; ++k) wide += QStringLiteral("f%1\t").arg(k);
  t = parseTabbedText(QStringLiteral("x\n") + wide, 24);
  EXPECT_EQ(t.columns, 24);
  EXPECT_EQ(t.cutLines, (QList<qint64>{2}));
  EXPECT_EQ(t.rows[1].last(), "f23");
  // Empty, a CR alone, NUL.
  t = parseTabbedText(QString(), 24);
  EXPECT_EQ(t.rows.size(), 1);
  EXPECT_EQ(t.columns, 1);
  // A CR alone belongs to its field; CR LF, and LF, end a row.
  const struct {
    const char *text;
    QList<QStringList> rows;
  } ends[] = {{"a\rb", {{"a\rb"}}},
              {"x\r\r\n", {{"x\r"}}},
              {"a\tb\r\r\nc\td", {{"a", "b\r"}, {"c", "d"}}},
              {"a\nb\r\nc", {{"a"}, {"b"}, {"c"}}},
              {"\r", {{"\r"}}}};
  for (const auto &e : ends) {
    t = parseTabbedText(QString::fromLatin1(e.text), 24);
    EXPECT_EQ(t.rows, e.rows) << QString::fromLatin1(e.text).toUtf8().toPercentEncoding().toStdString();
  }
  t = parseTabbedText(QStringLiteral("a") + QChar(0) + QStringLiteral("b"), 24);
  EXPECT_EQ(t.rows[0][0], "ab");
}

TEST(TabbedTextTest, BadClipboardTextsMakeTablesTheFileKeeps) {
  QString thirty;
  for (int k = 0; k < 30; ++k) thirty += QStringLiteral("x%1\t").arg(k);
  const QString texts[] = {QString(), QStringLiteral("\r"), QStringLiteral("\r\r\r"), QString(QChar(0)), thirty,
                           QStringLiteral("---\tgone\n;comment\t@row_1\n")};
  for (const QString &text : texts) {
    const TabbedTable t = parseTabbedText(text, 24);
    ASSERT_GE(t.columns, 1);
    ASSERT_LE(t.columns, 24);
    QStringList names;
    for (int c = 1; c <= t.columns; ++c) names << QStringLiteral("Col. %1").arg(c);
    const TableFile table = newTableFile(names, t.rows);
    const TableFileReadResult back = readTableFile(writeTableFile(table, QStringLiteral("/x.tbx")).bytes);
    EXPECT_TRUE(back.looksLikeTable);
    EXPECT_EQ(back.table.columns.size(), t.columns);
    for (const TableFileRow &r : back.table.rows) EXPECT_EQ(r.cells.size(), t.columns);
  }
  // Ten megabytes in lines of two fields.
  const QString big = QStringLiteral("abcdefgh\tijklmnop\r\n").repeated(10 * 1024 * 1024 / 20);
  const TabbedTable t = parseTabbedText(big, 24);
  EXPECT_EQ(t.columns, 2);
  EXPECT_EQ(t.rows.size(), 10 * 1024 * 1024 / 20);
  EXPECT_TRUE(t.cutLines.isEmpty());
}

}  // namespace
}  // namespace vh::cabinet
