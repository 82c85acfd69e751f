#include "calculator/abacus_window.h"

#include <QMenuBar>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <deque>
#include <sys/stat.h>

#include "calculator/abacus_dialogs.h"
#include "calculator/abacus_globals.h"
#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/test_write_limit.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/shipped_settings_layer.h"
#include "common/testing/xlsx_reader.h"
#include "common/text_windows/exit_confirmation.h"

namespace vh::abacus {
namespace {

// Every byte value over and over: no text file holds them, so a load refuses it.
QByteArray binaryBytes() {
  QByteArray bytes;
  for (int i = 0; i < 4096; ++i) bytes.append(char(i % 256));
  return bytes;
}

class AbacusWindowTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    resetGlobals();
    setFileDialogHook([this](const FileDialogRequest &r) -> std::optional<QString> {
      requests.push_back(r);
      if (answers.empty()) return std::nullopt;
      const QString a = answers.front();
      answers.pop_front();
      return a;
    });
    setProgramStarter([this](const ProgramStart &s) {
      started.push_back(s);
      return true;
    });
    setOfficeSuiteLookup([] { return QString(); });
    setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(); });
    frmDoExit::setRunner([](frmDoExit &w) { w.cmdYes->click(); });
  }
  void TearDown() override {
    for (auto *w : windows) delete w;
    setFileDialogHook({});
    setProgramStarter({});
    setOfficeSuiteLookup({});
    setColourDialog(nullptr);
    frmDoExit::setRunner({});
    frmEditComment::setRunner({});
    frmAskExcel::setRunner({});
    frmDecimalPrecision::setRunner({});
    frmFindString::setRunner({});
    frmSetYourProg::setRunner({});
    frmTxtInfo::setRunner({});
    frmEditNote::setRunner({});
    resetGlobals();
    ProgramFolderTest::TearDown();
  }

  frmCalc &start() {
    auto *w = new frmCalc;
    windows.push_back(w);
    w->startUp();
    w->show();
    return *w;
  }
  // Closes the window as the user does, and forgets it.
  void closeWindow(frmCalc &w) {
    w.close();
    windows.erase(std::find(windows.begin(), windows.end(), &w));
    delete &w;
  }
  void writeSettings(std::initializer_list<std::pair<int, QString>> lines) {
    PositionalSettings s(line::Count);
    declareAbacusSettings(s, folder());
    for (const auto &[l, v] : lines) s.setValue(l, v);
    ASSERT_TRUE(s.writeFile(path("VH_Abacus.ini")));
    resetGlobals();
  }
  QStringList messageTexts() const {
    QStringList t;
    for (const MessageRequest &m : prompts().messages) t << m.text;
    return t;
  }
  static void calculateWithKey(frmCalc &w, const QString &a, const QString &b, Qt::Key key) {
    w.txtOperand1->setText(a);
    w.txtOperand2->setText(b);
    QTest::keyClick(w.txtOperand1, key, Qt::AltModifier);
  }

  std::vector<frmCalc *> windows;
  std::vector<FileDialogRequest> requests;
  std::deque<QString> answers;
  std::vector<ProgramStart> started;
};

TEST_F(AbacusWindowTest, FirstStartSaysTheFileIsMissingAndPaintsNothing) {
  frmCalc &w = start();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("VH_Abacus.ini")));
  EXPECT_EQ(G().number(line::MainColour), -1);
  EXPECT_FALSE(w.autoFillBackground());
  EXPECT_GE(w.width(), w.minimumWidth());
  EXPECT_EQ(w.Frame4->title(), " List: 0; Selected: 0 ");
  closeWindow(w);
  const QList<QByteArray> lines = readFile("VH_Abacus.ini").split('\n');
  ASSERT_GE(lines.size(), 45);
  EXPECT_EQ(lines[19], "-1\r");
  EXPECT_EQ(lines[9], path("CalcOutput.txt").toUtf8() + "\r");
}

TEST_F(AbacusWindowTest, TheShippedSettingsStartWithoutAWordAndNameTheTextFileInTheProgramFolder) {
  ASSERT_TRUE(vh::test::layShippedSettings(QStringLiteral("VH_Abacus"), folder()));
  EXPECT_FALSE(readFile("VH_Abacus.ini").contains(QFile::encodeName(folder())));
  resetGlobals();
  frmCalc &w = start();
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(G().text(line::TextBoxFile), path("CalcOutput.txt"));
  EXPECT_EQ(G().number(line::MainColour), -1);
  closeWindow(w);
  ASSERT_TRUE(QFile::remove(path("VH_Abacus.ini")));
  resetGlobals();
  const vh::test::ProgramTitleScope title(QStringLiteral("VH_Abacus"));
  start();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].title, "VH_Abacus");
}

TEST_F(AbacusWindowTest, CalculateDepositCommentSaveAndRestartWithAutoload) {
  writeSettings({{line::Precision, "2"}, {line::Deposit, "1"}, {line::AutoLoad, "1"}});
  frmCalc &w = start();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(w.chkDepositLineInGrid->isChecked());
  calculateWithKey(w, "7", "4", Qt::Key_D);
  EXPECT_EQ(w.txtResult->text(), "1.75");
  calculateWithKey(w, "1,234.5", "0", Qt::Key_A);
  EXPECT_EQ(w.txtOperand1->text(), "1234.5");
  EXPECT_EQ(w.txtResult->text(), "1234.5");
  calculateWithKey(w, "15%", "200", Qt::Key_N);
  EXPECT_EQ(w.txtResult->text(), "30");
  EXPECT_EQ(w.txtOperand1->text(), "15%");
  EXPECT_EQ(w.LastAction, "%>n");
  ASSERT_EQ(w.iGrid1->RowCount(), 3);
  EXPECT_EQ(w.iGrid1->CellText(1, 4), "1.75");
  EXPECT_EQ(w.iGrid1->CellText(3, 3), "%>n");
  EXPECT_TRUE(w.txtSource->toPlainText().startsWith("Op.1 (15%, percent) as number of Op.2 (200), Result = number\n=> 30\n"));
  EXPECT_EQ(G().OperationCount, 3);
  EXPECT_EQ(G().OperationHistory.size(), 16);

  // The comment of the second row, through the menu command.
  w.iGrid1->setCurRow(2);
  frmEditComment::setRunner([](frmEditComment &d) {
    d.txtName->setText("carried");
    d.cmdAccept->click();
  });
  w.mnuGrid_Comment->trigger();
  EXPECT_EQ(w.iGrid1->CellText(2, 5), "carried");

  // Save: the grid goes beside the text file, whose name it takes.
  w.mnuSaveGrid->trigger();
  EXPECT_EQ(G().text(line::GridFile), path("CalcOutput.gdb"));
  EXPECT_EQ(readFile("CalcOutput.gdb"),
            "7\r\n4\r\n/\r\n1.75\r\n\r\n1234.5\r\n0\r\n+\r\n1234.5\r\ncarried\r\n15\r\n200\r\n%>n\r\n30\r\n\r\n");
  EXPECT_TRUE(readFile("CalcOutput.txt").startsWith("Op.1 (15%, percent)"));
  closeWindow(w);

  resetGlobals();
  frmCalc &again = start();
  ASSERT_EQ(again.iGrid1->RowCount(), 3);
  EXPECT_EQ(again.iGrid1->CellText(2, 5), "carried");
  EXPECT_EQ(again.iGrid1->CellCheckState(1, 1), 0);
  EXPECT_TRUE(again.txtSource->toPlainText().startsWith("Op.1 (15%, percent)"));
  // The operand texts come back without their "%".
  EXPECT_EQ(again.txtOperand1->text(), "15");
  EXPECT_EQ(again.txtOperand2->text(), "200");
}

TEST_F(AbacusWindowTest, FilesNamedTheWindowsWayInTheSettingsAreTheDrivesOwn) {
  setDriveTableOverride(fakeDrives(QStringLiteral("CE"), QStringLiteral("drive")));
  const QString text = writeFile(QStringLiteral("driveE/Calc/Sums.txt"), "Stra\xdf" "e 12\r\n");
  const QString list = writeFile(QStringLiteral("driveE/Calc/Sums.rtx"), "\r\n12\t\tRent\r\n----------\r\n12\r\n");
  writeSettings({{line::AutoLoad, "1"},
                 {line::AutoSave, "1"},
                 {line::RunAutoLoad, "1"},
                 {line::TextBoxFile, "E:\\Calc\\Sums.txt"},
                 {line::RunListFile, "E:\\Calc\\Sums.rtx"}});
  frmCalc &w = start();
  EXPECT_EQ(w.txtSource->toPlainText(), QStringLiteral("Stra\u00dfe 12\n"));
  w.ShowRunningTotal();
  frmRunningTotal *running = w.findChild<frmRunningTotal *>();
  ASSERT_NE(running, nullptr);
  ASSERT_EQ(running->List2->count(), 1);
  EXPECT_EQ(running->List2->item(0)->text(), "Rent");
  w.txtSource->appendPlainText(QStringLiteral("more"));
  closeWindow(w);
  // The autosave at exit went into the file the drive holds, not into a
  // new one named "E:\Calc\Sums.txt" in the current folder.
  QFile saved(text);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  EXPECT_TRUE(bytes.startsWith("Stra\xdf" "e 12\r\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.endsWith("more")) << bytes.toStdString();
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("E:\\Calc\\Sums.txt")));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("E:\\Calc\\Sums.txt"))));
  EXPECT_TRUE(QFileInfo::exists(list));
}

TEST_F(AbacusWindowTest, AutosaveWithoutGridFileNamesOneBesideTheText) {
  writeSettings({{line::Deposit, "1"}, {line::AutoSave, "1"}, {line::AutoLoad, "1"}});
  frmCalc &w = start();
  calculateWithKey(w, "2", "3", Qt::Key_M);
  closeWindow(w);
  EXPECT_EQ(readFile("CalcOutput.gdb"), "2\r\n3\r\nx\r\n6\r\n\r\n");
  resetGlobals();
  frmCalc &again = start();
  EXPECT_EQ(again.iGrid1->RowCount(), 1);
}

TEST_F(AbacusWindowTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
  writeSettings({{line::TextBoxFile, path("missing/folder/out.txt")}});
  frmCalc &w = start();
  w.txtSource->setPlainText("1 + 1");
  w.mnuSaveGrid->trigger();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot save this file :"));
  EXPECT_TRUE(prompts().messages.last().text.contains(path("missing/folder/out.txt")));
}

TEST_F(AbacusWindowTest, RefusalsRecordNothing) {
  writeSettings({{line::Deposit, "1"}});
  frmCalc &w = start();
  calculateWithKey(w, "2", "3", Qt::Key_A);
  calculateWithKey(w, "1.2.3", "3", Qt::Key_A);
  EXPECT_EQ(messageTexts().last(), "Operand 1 contains non-numeric data !");
  calculateWithKey(w, "8", "0", Qt::Key_D);
  EXPECT_EQ(messageTexts().last(), "Illegal division by zero");
  EXPECT_EQ(prompts().messages.last().title, "Calculator");
  EXPECT_EQ(w.iGrid1->RowCount(), 1);
  EXPECT_EQ(G().OperationCount, 1);
  EXPECT_EQ(w.txtResult->text(), "5");
}

TEST_F(AbacusWindowTest, NegativeResultsGoBackIntoTheOperands) {
  writeSettings({{line::Precision, "2"}});
  frmCalc &w = start();
  calculateWithKey(w, "2", "5", Qt::Key_S);
  EXPECT_EQ(w.txtResult->text(), "-3");
  QTest::keyClick(w.txtOperand1, Qt::Key_1, Qt::AltModifier);
  EXPECT_EQ(w.txtOperand1->text(), "-3");
  calculateWithKey(w, "-3", "-2", Qt::Key_M);
  EXPECT_EQ(w.txtResult->text(), "6");

  // From the history, by its menu command and its list keys.
  w.mnuEdit_History->trigger();
  frmHistory *h = w.historyWindow();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->windowTitle(), "Operation history  [ 2 ]");
  EXPECT_EQ(h->List1->count(), 10);
  EXPECT_EQ(h->List1->currentRow(), 5);
  h->List1->setCurrentRow(3);  // the first result, -3
  QTest::keyClick(h->List1, Qt::Key_2);
  EXPECT_EQ(w.txtOperand2->text(), "-3");
  h->List1->setCurrentRow(4);  // the separator line
  h->cmdAcceptTo1->click();
  EXPECT_EQ(messageTexts().last(), "Only numerical values can be transferred to operand fields.");
  prompts().queueAnswer(mb::No);
  h->cmdClear->click();
  EXPECT_EQ(h->List1->count(), 10);
  prompts().queueAnswer(mb::Yes);
  h->cmdClear->click();
  EXPECT_EQ(h->List1->count(), 0);
  EXPECT_EQ(h->windowTitle(), "Operation history  [ 0 ]");
}

TEST_F(AbacusWindowTest, PrecisionDialogAndTheStoredPrecisionAtStart) {
  writeSettings({{line::Precision, "3"}});
  frmCalc &w = start();
  calculateWithKey(w, "1", "3", Qt::Key_D);
  EXPECT_EQ(w.txtResult->text(), ".333");
  frmDecimalPrecision::setRunner([](frmDecimalPrecision &d) {
    d.List1->setCurrentRow(1);
    d.cmdAccept->click();
  });
  w.mnuEdit_DecimalPrecision->trigger();
  EXPECT_EQ(G().number(line::Precision), 1);
  calculateWithKey(w, "1", "3", Qt::Key_D);
  EXPECT_EQ(w.txtResult->text(), ".3");
  // Accepting with nothing chosen changes nothing.
  frmDecimalPrecision::setRunner([](frmDecimalPrecision &d) {
    d.List1->clearSelection();
    d.List1->setCurrentItem(nullptr);
    d.cmdAccept->click();
  });
  w.cmdDecimalPrecision->click();
  EXPECT_EQ(G().number(line::Precision), 1);
}

TEST_F(AbacusWindowTest, SpreadsheetOfTheCheckedRows) {
  writeSettings({{line::Deposit, "1"}, {line::Precision, "2"}});
  frmCalc &w = start();
  calculateWithKey(w, "30", "200", Qt::Key_P);
  calculateWithKey(w, "1", "2", Qt::Key_A);
  calculateWithKey(w, "9", "3", Qt::Key_D);
  w.iGrid1->setCellCheckState(1, 1, 1);
  w.iGrid1->setCellCheckState(3, 1, 1);
  const QString target = path("sheet.xls");
  frmAskExcel::setRunner([&](frmAskExcel &d) {
    EXPECT_EQ(d.windowTitle(), "Specify Excel file for grid data");
    d.txtExcelFileName->setText(target);
    d.optSelected->setChecked(true);
    d.cmdProceed->click();
  });
  w.mnuGrid_Excel->trigger();
  const test::XlsxSheet sheet = test::readXlsx(path("sheet.xlsx"));
  ASSERT_TRUE(sheet.ok);
  EXPECT_EQ(sheet.cells["A1"].text, "Operand 1");
  EXPECT_EQ(sheet.cells["E1"].text, "Comment");
  EXPECT_EQ(sheet.cells["A1"].fontName, "Calibri");
  EXPECT_FALSE(sheet.cells["A1"].fillRgb.isEmpty());
  EXPECT_NEAR(sheet.columnWidths.value(3), 10.71, 0.01);  // 10 characters and the cell padding
  EXPECT_EQ(sheet.cells["D2"].text, "0.15");  // "15%" as a number
  EXPECT_FALSE(sheet.cells["D2"].isText);
  EXPECT_EQ(sheet.cells["C2"].text, "n>%");
  EXPECT_TRUE(sheet.cells["C2"].isText);
  EXPECT_EQ(sheet.cells["A3"].text, "9");
  EXPECT_EQ(sheet.lastRow, 3);
  EXPECT_EQ(messageTexts().last(), spreadsheetWithoutProgramText(path("sheet.xlsx")));
  EXPECT_EQ(G().number(line::ExcelCheckedOnly), 1);

  // An existing file is replaced only when the user says so.
  prompts().queueAnswer(mb::No);
  bool stayedOpen = false;
  frmAskExcel::setRunner([&](frmAskExcel &d) {
    d.txtExcelFileName->setText(target);
    d.cmdProceed->click();
    stayedOpen = d.isVisible() || d.result() == 0;
    d.cmdCancel->click();
  });
  const qsizetype before = prompts().messages.size();
  w.mnuGrid_Excel->trigger();
  EXPECT_TRUE(messageTexts()[before].startsWith("This file already exists. Overwrite it?"));
  EXPECT_TRUE(stayedOpen);
}

// A sheet ends at its 1,048,576th row: the grid rows past it are left out,
// and that is said before the sheet is shown, rather than passing for the
// whole grid.
TEST_F(AbacusWindowTest, GridRowsPastTheSheetsLastRowAreLeftOutAndSaid) {
  frmCalc &w = start();
  QList<GridRow> rows(kXlsxMaxRows);  // one more than the rows below the header
  rows[kXlsxMaxRows - 2].cells[0] = QStringLiteral("last that fits");
  rows[kXlsxMaxRows - 1].cells[0] = QStringLiteral("left out");
  w.setGridRows(rows);
  frmAskExcel::setRunner([&](frmAskExcel &d) {
    d.txtExcelFileName->setText(path("big.xls"));
    d.optAll->setChecked(true);
    d.cmdProceed->click();
  });
  w.mnuGrid_Excel->trigger();
  const QStringList shown = messageTexts();
  ASSERT_GE(shown.size(), 2);
  EXPECT_EQ(shown[shown.size() - 2], spreadsheetRowLimitText(path("big.xlsx"), kXlsxMaxRows));
  EXPECT_EQ(shown.last(), spreadsheetWithoutProgramText(path("big.xlsx")));
}

// The workbook's parts go through temporary files whose writes the library
// does not check: a disk that takes only part of them must not put a cut
// sheet in place of the old one, nor pass for an export.
TEST_F(AbacusWindowTest, ASheetTheDiskTakesOnlyPartOfLeavesTheOldOneAndSaysSo) {
  QByteArray grid;
  for (int i = 1; i <= 3000; ++i)
    grid += QByteArray::number(i * 7) + "\r\n3\r\n+\r\n" + QByteArray::number(i * 7 + 3) + "\r\nrow " +
            QByteArray::number(i) + " of the grid that fills a large sheet\r\n";
  writeFile("grid.gdb", grid);
  writeFile("CalcOutput.txt", "notes\r\n");
  writeSettings({{line::TextBoxFile, path("CalcOutput.txt")}, {line::GridFile, path("grid.gdb")},
                 {line::AutoLoad, "1"}});
  frmCalc &w = start();
  ASSERT_EQ(w.iGrid1->RowCount(), 3000);
  writeFile("sheet.xlsx", "the sheet exported before");
  frmAskExcel::setRunner([&](frmAskExcel &d) {
    d.txtExcelFileName->setText(path("sheet.xls"));
    d.cmdProceed->click();
  });
  prompts().clear();
  prompts().queueAnswer(mb::Yes);  // replace the old sheet
  {
    const test::WriteLimit limit(200 * 1024);
    ASSERT_TRUE(limit.active());
    w.mnuGrid_Excel->trigger();
  }
  EXPECT_EQ(readFile("sheet.xlsx"), "the sheet exported before");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This file already exists. Overwrite it?"));
  EXPECT_TRUE(prompts().messages[1].text.startsWith("Cannot save this file :"));
  EXPECT_TRUE(prompts().messages[1].text.contains(path("sheet.xlsx")));
  EXPECT_TRUE(started.empty());

  // With room on the disk the same export is written whole.
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w.mnuGrid_Excel->trigger();
  const test::XlsxSheet sheet = test::readXlsx(path("sheet.xlsx"));
  ASSERT_TRUE(sheet.ok);
  EXPECT_EQ(sheet.lastRow, 3001);
  EXPECT_EQ(sheet.cells["E3001"].text, "row 3000 of the grid that fills a large sheet");
}

TEST_F(AbacusWindowTest, TheSheetOfAGridNotYetSavedIsNamedAfterTheTextFile) {
  writeSettings({{line::Deposit, "1"}});
  frmCalc &w = start();
  calculateWithKey(w, "2", "3", Qt::Key_M);
  QString proposed;
  frmAskExcel::setRunner([&](frmAskExcel &d) {
    proposed = d.txtExcelFileName->text();
    d.cmdProceed->click();
  });
  w.mnuGrid_Excel->trigger();
  EXPECT_EQ(proposed, path("CalcOutput.xls"));
  const test::XlsxSheet sheet = test::readXlsx(path("CalcOutput.xlsx"));
  ASSERT_TRUE(sheet.ok);
  EXPECT_EQ(sheet.cells["D2"].text, "6");
}

TEST_F(AbacusWindowTest, ProceedingWithoutASheetNameSaysSo) {
  frmCalc &w = start();
  w.mnuRunningTotal->trigger();
  frmRunningTotal *r = w.runningTotalWindow();
  r->Text1->setText("5");
  r->cmdAddToList->click();
  QString proposed = "unset";
  frmAskExcel::setRunner([&](frmAskExcel &d) {
    proposed = d.txtExcelFileName->text();
    d.cmdProceed->click();
  });
  prompts().clear();
  r->cmdExcel->click();
  EXPECT_TRUE(proposed.isEmpty());  // no list file yet
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
  EXPECT_TRUE(prompts().messages[0].text.contains("( no name specified or name is empty ! )"));
  EXPECT_TRUE(QDir(folder()).entryList({"*.xlsx"}).isEmpty());
}

TEST_F(AbacusWindowTest, CancelledFolderBrowserKeepsTheFolder) {
  frmCalc &w = start();
  G().set(line::ExcelFolder, path("sheets"));
  frmAskExcel::setRunner([this](frmAskExcel &d) {
    EXPECT_EQ(d.lblExcelFileFolder->text(), path("sheets"));
    d.cmdFolder->click();  // the browser is cancelled
    EXPECT_EQ(d.lblExcelFileFolder->text(), path("sheets"));
    d.cmdCancel->click();
  });
  w.mnuGrid_Excel->trigger();
  EXPECT_EQ(G().text(line::ExcelFolder), path("sheets") + "/");
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().kind, FileDialogRequest::Folder);
}

TEST_F(AbacusWindowTest, GridCommandsOnCheckedRows) {
  writeSettings({{line::Deposit, "1"}});
  frmCalc &w = start();
  for (int i = 1; i <= 5; ++i) calculateWithKey(w, QString::number(i), "1", Qt::Key_A);
  w.iGrid1->setCellCheckState(2, 1, 1);
  w.iGrid1->setCellCheckState(4, 1, 1);
  w.mnuGrid_Clip->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "2\t1\t+\t3\t\r\n4\t1\t+\t5\t\r\n");
  prompts().queueAnswer(mb::Yes);
  w.mnuGrid_Delete->trigger();
  EXPECT_TRUE(messageTexts().contains("Delete [ 2 ] items from grid?"));
  ASSERT_EQ(w.iGrid1->RowCount(), 3);
  EXPECT_EQ(w.iGrid1->CellText(2, 1), "3");
  w.mnuGrid_UnmarkAll->trigger();
  EXPECT_EQ(messageTexts().last(), "No items selected.");
  w.iGrid1->setCurRow(1);
  w.mnuGrid_LineToOps->trigger();
  EXPECT_EQ(w.txtOperand1->text(), "1");
  // Space in the grid ticks the current row.
  w.iGrid1->setCurRow(3);
  QTest::keyClick(w.iGrid1->view(), Qt::Key_Space);
  EXPECT_EQ(w.iGrid1->CellCheckState(3, 1), 1);
}

TEST_F(AbacusWindowTest, TheGridLineCommandsAreGreyedWhileTheGridHasNoLine) {
  writeSettings({{line::Deposit, "1"}});
  frmCalc &w = start();
  const auto enabled = [&](bool on) {
    for (QMenu *m : w.menuBar()->findChildren<QMenu *>()) QMetaObject::invokeMethod(m, "aboutToShow");
    QMetaObject::invokeMethod(w.mnubla, "aboutToShow");
    for (QAction *a : {w.mnuGrid_Comment, w.mnuGrid_LineToOps, w.mnuOpsToCurrLine}) {
      EXPECT_EQ(a->isEnabled(), on) << a->objectName().toStdString();
    }
    int popped = 0;
    for (QAction *a : w.mnubla->actions()) {
      if (a->text().contains("line") || a->text().contains("operands")) {
        EXPECT_EQ(a->isEnabled(), on) << a->text().toStdString();
        ++popped;
      }
    }
    EXPECT_EQ(popped, 3);
  };
  enabled(false);
  // Commands that need no line stay as they were.
  EXPECT_TRUE(w.mnuGrid_MarkAll->isEnabled());
  EXPECT_TRUE(w.mnuSaveGrid->isEnabled());
  calculateWithKey(w, "2", "3", Qt::Key_A);
  ASSERT_EQ(w.iGrid1->RowCount(), 1);
  w.iGrid1->setCurRow(1);
  enabled(true);
  w.txtOperand1->clear();
  w.mnuGrid_LineToOps->trigger();
  EXPECT_EQ(w.txtOperand1->text(), "2");
}

TEST_F(AbacusWindowTest, NumberListAndFind) {
  writeSettings({{line::Precision, "2"}});
  frmCalc &w = start();
  w.txtSource->setPlainText("Rent 1,200.00\nFood 85.5\nnote\n");
  w.cmdTextToList->click();
  ASSERT_EQ(w.lstInput->count(), 2);
  EXPECT_EQ(w.Frame4->title(), " List: 2; Selected: 2 ");
  w.cmdSum->click();
  EXPECT_EQ(w.txtResult->text(), "1285.5");
  EXPECT_EQ(w.lstResult->text(), "1285.50");

  // A match at the very first character is found, and a repeated search
  // moves on to the next one.
  w.txtSource->setPlainText("Food and Food");
  frmFindString::setRunner([](frmFindString &d) {
    d.txtStrToFind->setText("Food");
    d.cmdTop->click();
  });
  w.mnuEdit_Find->trigger();
  EXPECT_EQ(w.txtSource->textCursor().selectionStart(), 0);
  frmFindString::setRunner([](frmFindString &d) { d.cmdFind->click(); });
  w.mnuEdit_Find->trigger();
  EXPECT_EQ(w.txtSource->textCursor().selectionStart(), 9);
  w.mnuEdit_Find->trigger();
  EXPECT_TRUE(messageTexts().last().startsWith("No (further) find in textbox for:"));
  frmFindString::setRunner([](frmFindString &d) { d.cmdClose->click(); });
  const qsizetype before = prompts().messages.size();
  w.mnuEdit_Find->trigger();
  EXPECT_EQ(prompts().messages.size(), before);
}

TEST_F(AbacusWindowTest, FindTellsANoBreakSpaceFromABlank) {
  frmCalc &w = start();
  w.txtSource->setPlainText(QStringLiteral("5\u00A0kg\nand 5 kg"));
  const struct {
    QString what;
    int at;
  } cases[] = {{QStringLiteral("5 kg"), 9}, {QStringLiteral("5\u00A0kg"), 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.at);
    frmFindString::setRunner([&c](frmFindString &d) {
      d.txtStrToFind->setText(c.what);
      d.cmdTop->click();
    });
    w.mnuEdit_Find->trigger();
    EXPECT_EQ(w.txtSource->textCursor().selectionStart(), c.at);
    EXPECT_EQ(w.txtSource->textCursor().selectedText(), c.what);
  }
}

TEST_F(AbacusWindowTest, TheTextboxTakesTheChosenFontsNameAndSizeAlone) {
  frmCalc &w = start();
  const QFont gridFont = w.iGrid1->font();
  const QFont before = w.txtSource->font();
  setFontDialog([](QWidget *, const QFont &) {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPointSizeF(14.5);
    f.setBold(true);
    f.setItalic(true);
    f.setUnderline(true);
    return std::optional<QFont>(f);
  });
  w.mnuEdit_Font->trigger();
  setFontDialog(nullptr);
  const QFont now = w.txtSource->font();
  EXPECT_EQ(now.family(), "Liberation Serif");
  EXPECT_DOUBLE_EQ(now.pointSizeF(), 14.5);
  EXPECT_EQ(now.bold(), before.bold());
  EXPECT_EQ(now.italic(), before.italic());
  EXPECT_EQ(now.underline(), before.underline());
  EXPECT_EQ(w.iGrid1->font(), gridFont);
  // Cancel leaves the font as it is.
  setFontDialog([](QWidget *, const QFont &) { return std::optional<QFont>(); });
  w.mnuEdit_Font->trigger();
  setFontDialog(nullptr);
  EXPECT_EQ(w.txtSource->font(), now);
}

TEST_F(AbacusWindowTest, ItemsGoIntoTheTextboxAtTheStartOfItsSelection) {
  frmCalc &w = start();
  w.txtSource->setPlainText("a 1\nb 2\ntail");
  w.cmdTextToList->click();
  ASSERT_EQ(w.lstInput->count(), 2);
  w.lstInput->item(0)->setSelected(false);
  // "tail" selected from its start forwards and from its end backwards.
  for (const auto &[anchor, position] : {std::pair{8, 12}, std::pair{12, 8}}) {
    SCOPED_TRACE(anchor);
    w.txtSource->setPlainText("a 1\nb 2\ntail");
    QTextCursor c(w.txtSource->document());
    c.setPosition(anchor);
    c.setPosition(position, QTextCursor::KeepAnchor);
    w.txtSource->setTextCursor(c);
    w.cmdListtoTextBox->click();
    EXPECT_EQ(w.txtSource->toPlainText(), "a 1\nb 2\n\n2\n\ntail");
  }
  // With nothing selected two line breaks go in at the caret.
  w.lstInput->clearSelection();
  w.txtSource->setPlainText("xy");
  QTextCursor c(w.txtSource->document());
  c.setPosition(1);
  w.txtSource->setTextCursor(c);
  w.cmdListtoTextBox->click();
  EXPECT_EQ(w.txtSource->toPlainText(), "x\n\ny");
}

TEST_F(AbacusWindowTest, RunningTotalSavedAndReadBack) {
  frmCalc &w = start();
  w.mnuRunningTotal->trigger();
  frmRunningTotal *r = w.runningTotalWindow();
  ASSERT_NE(r, nullptr);
  for (auto [amount, text] : {std::pair{"12.5", "rent"}, {"-5", "refund"}, {"", ""}}) {
    r->Text1->setText(amount);
    r->Text2->setText(text);
    QTest::keyClick(r->Text1, Qt::Key_Return);
  }
  EXPECT_EQ(r->List2->item(2)->text(), "- - -");
  EXPECT_EQ(r->Label1->text(), "7.5");
  answers.push_back(path("march.rtx"));
  r->cmdSave->click();
  EXPECT_EQ(readFile("march.rtx"),
            "\r\nList of items and total sum:\r\n\r\n12.5\t\trent\r\n-5\t\trefund\r\n\t\t- - -\r\n----------\r\n7.5\r\n");
  r->chkAutoLoadRunningCount->click();
  prompts().queueAnswer(mb::No);
  r->close();
  EXPECT_EQ(messageTexts().last(), "Closing window. Save data to Windows clipboard?");
  closeWindow(w);

  resetGlobals();
  frmCalc &again = start();
  again.cmdRunning->click();
  frmRunningTotal *back = again.runningTotalWindow();
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->List1->count(), 3);
  EXPECT_EQ(back->List1->item(1)->text(), "-5");
  EXPECT_EQ(back->Label1->text(), "7.5");
  // The sheet of the list.
  frmAskExcel::setRunner([&](frmAskExcel &d) {
    EXPECT_FALSE(d.optAll->isVisibleTo(&d));
    EXPECT_EQ(d.txtExcelFileName->text(), path("march.xls"));
    d.cmdProceed->click();
  });
  back->cmdExcel->click();
  const test::XlsxSheet sheet = test::readXlsx(path("march.xlsx"));
  ASSERT_TRUE(sheet.ok);
  EXPECT_EQ(sheet.cells["A1"].text, "Amount");
  EXPECT_EQ(sheet.cells["A3"].text, "-5");
  EXPECT_EQ(sheet.cells["A6"].text, "Total:");
  EXPECT_TRUE(sheet.cells["A6"].bold);
  EXPECT_EQ(sheet.cells["B6"].text, "7.5");
}

TEST_F(AbacusWindowTest, ARunningTotalRowChosenWithTheKeysIsTheOneDelDeletes) {
  frmCalc &w = start();
  QApplication::setActiveWindow(&w);
  QTest::keyClick(&w, Qt::Key_F8);
  frmRunningTotal *r = w.runningTotalWindow();
  ASSERT_NE(r, nullptr);
  for (auto [amount, text] : {std::pair{"1", "one"}, {"2", "two"}, {"3", "three"}}) {
    r->Text1->setText(amount);
    r->Text2->setText(text);
    QTest::keyClick(r->Text1, Qt::Key_Return);
  }
  QApplication::setActiveWindow(r);
  r->List2->setFocus();
  r->List2->setCurrentRow(2);
  // Up in the descriptions chooses "two" in both lists ...
  QTest::keyClick(r->List2, Qt::Key_Up);
  EXPECT_EQ(r->List1->currentRow(), 1);
  EXPECT_EQ(r->Text1->text(), "2");
  EXPECT_EQ(r->Text2->text(), "two");
  // ... and Del there deletes that row, not the one chosen before.
  QTest::keyClick(r->List2, Qt::Key_Delete);
  ASSERT_EQ(r->List1->count(), 2);
  EXPECT_EQ(r->List1->item(1)->text(), "3");
  EXPECT_EQ(r->List2->item(1)->text(), "three");
  EXPECT_EQ(r->Label1->text(), "4");
  // Down in the amounts, then Del there asks about the row chosen.
  r->List1->setFocus();
  r->List1->setCurrentRow(0);
  QTest::keyClick(r->List1, Qt::Key_Down);
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(r->List1, Qt::Key_Delete);
  EXPECT_EQ(messageTexts().last(), "Delete this item from list?\r\n\r\n\"3 : three\"");
  ASSERT_EQ(r->List1->count(), 1);
  EXPECT_EQ(r->List2->item(0)->text(), "one");
}

TEST_F(AbacusWindowTest, TheRunningTotalsKeysReachTheirCommandsFromTheEntryBoxes) {
  frmCalc &w = start();
  QApplication::setActiveWindow(&w);
  QTest::keyClick(&w, Qt::Key_F8);
  frmRunningTotal *r = w.runningTotalWindow();
  ASSERT_NE(r, nullptr);
  QApplication::setActiveWindow(r);
  for (auto [amount, text] : {std::pair{"1", "one"}, {"2", "two"}, {"3", "three"}}) {
    r->Text1->setText(amount);
    r->Text2->setText(text);
    QTest::keyClick(r->Text1, Qt::Key_Return);
  }
  r->List1->setCurrentRow(2);
  r->List2->setCurrentRow(2);
  // The caret is in the amount box, where the user was typing.
  r->Text1->setText("4");
  r->Text1->setFocus();
  QTest::keyClick(r->Text1, Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(r->List1->item(1)->text(), "3");
  EXPECT_EQ(r->List2->item(1)->text(), "three");
  EXPECT_EQ(r->Text1->text(), "4");
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(r->Text2, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(messageTexts().last(), "Delete this item from list?\r\n\r\n\"3 : three\"");
  ASSERT_EQ(r->List1->count(), 2);
  EXPECT_EQ(r->Label1->text(), "3");
  EXPECT_EQ(r->Text1->text(), "4");
}

TEST_F(AbacusWindowTest, TheRunningTotalIsActiveAgainAfterItsFileDialogs) {
  frmCalc &w = start();
  w.mnuRunningTotal->trigger();
  frmRunningTotal *r = w.runningTotalWindow();
  ASSERT_NE(r, nullptr);
  r->Text1->setText("5");
  QTest::keyClick(r->Text1, Qt::Key_Return);
  // As the dialog closes the system activates its owner, the main window.
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> {
    QApplication::setActiveWindow(&w);
    return path("kept.rtx");
  });
  for (QToolButton *command : {r->cmdSave, r->cmdLoad}) {
    QApplication::setActiveWindow(r);
    command->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), r) << command->objectName().toStdString();
  }
  EXPECT_EQ(r->List1->count(), 1);
}

TEST_F(AbacusWindowTest, KeypadFromItsMenuCommand) {
  writeSettings({{line::Precision, "2"}, {line::CommaDecimal, "1"}});
  frmCalc &w = start();
  w.mnuCalculator->trigger();
  frmCalculator *k = w.keypadWindow();
  ASSERT_NE(k, nullptr);
  for (QPushButton *b : {k->Number[7], k->Operator[1], k->Number[5], k->Percent, k->Number[4], k->Number[8], k->Operator[4]})
    b->click();
  EXPECT_EQ(k->Readout->text(), "25.00");
  for (QPushButton *b : {k->Number[9], k->Operator[3], k->Number[3], k->Operator[4]}) b->click();
  EXPECT_EQ(k->Readout->text(), "6.00");
  w.txtSource->setPlainText("x");
  k->cmdCopyToTextBox->click();
  EXPECT_EQ(w.txtSource->toPlainText(), "x\n6,00\n");
  for (QPushButton *b : {k->Number[8], k->Operator[0], k->Number[0], k->Operator[4]}) b->click();
  EXPECT_EQ(messageTexts().last(), "Illegal division by zero");
  EXPECT_EQ(k->Readout->text(), "8.00");
}

TEST_F(AbacusWindowTest, YourProgramAndFileInformation) {
  frmCalc &w = start();
  const QString program = writeFile("tool.sh", "#!/bin/sh\n");
  frmSetYourProg::setRunner([&](frmSetYourProg &d) {
    EXPECT_EQ(d.windowTitle(), "Set your browser");
    d.prgText1->setText(program.left(program.size() - 1));
    EXPECT_TRUE(G().text(line::YourProgram).isEmpty());
    d.prgText1->setText(program);
    d.prgText1->setText(QString());
    d.cmdOk->click();
    d.cmdCancel->click();
  });
  w.mnuCustomBrowser->trigger();
  EXPECT_EQ(G().text(line::YourProgram), program);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].program, program);

  QStringList shown;
  QString grid;
  frmTxtInfo::setRunner([&](frmTxtInfo &d) {
    shown = {d.Text1->text(), d.Label2->text(), d.Label3->text()};
    grid = d.lblGridName ? d.lblGridName->text() : QString();
    d.cmdOk->click();
  });
  w.mnuInfo->trigger();
  EXPECT_EQ(shown, (QStringList{"CalcOutput.txt", "(not yet saved!)", "0"}));
  EXPECT_EQ(grid, "CalcOutput.gdb");
}

TEST_F(AbacusWindowTest, ConfirmedExitAndItsRefusal) {
  writeSettings({{line::ConfirmExit, "1"}});
  frmCalc &w = start();
  const QByteArray before = readFile("VH_Abacus.ini");
  frmDoExit::setRunner([](frmDoExit &d) { d.cmdNo->click(); });
  w.txtOperand1->setText("42");
  w.mnuExit->trigger();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(readFile("VH_Abacus.ini"), before);
  frmDoExit::setRunner([](frmDoExit &d) { d.cmdYes->click(); });
  w.mnuExit->trigger();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(readFile("VH_Abacus.ini").contains("\r\n42\r\n"));
}

// Enter pressed on "&No" of the exit question is No: the program stays.
TEST_F(AbacusWindowTest, EnterOnNoOfTheExitQuestionKeepsTheProgram) {
  writeSettings({{line::ConfirmExit, "1"}});
  frmCalc &w = start();
  int asked = 0;
  frmDoExit::setRunner([&asked](frmDoExit &d) {
    ++asked;
    d.show();
    d.cmdNo->setFocus();
    QTest::keyClick(d.cmdNo, Qt::Key_Return);
  });
  w.mnuExit->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(w.isVisible());
  frmDoExit::setRunner([](frmDoExit &d) { d.cmdYes->click(); });
}

TEST_F(AbacusWindowTest, AFailedAutosaveAtExitKeepsTheWindowAndWhatItHolds) {
  writeSettings({{line::TextBoxFile, path("gone/out.txt")}, {line::AutoSave, "1"}, {line::Deposit, "1"}});
  frmCalc &w = start();
  calculateWithKey(w, "2", "3", Qt::Key_A);
  const QString text = w.txtSource->toPlainText();
  prompts().clear();
  w.mnuExit->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
  EXPECT_TRUE(prompts().messages[0].text.contains(path("gone/out.txt")));
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.txtSource->toPlainText(), text);
  EXPECT_EQ(w.iGrid1->RowCount(), 1);

  // Once the folder is there, the exit saves both and ends.
  ASSERT_TRUE(QDir().mkpath(path("gone")));
  w.mnuExit->trigger();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(readFile("gone/out.txt").startsWith("Op.1 (2) plus Op.2 (3)"));
  EXPECT_EQ(readFile("gone/out.gdb"), "2\r\n3\r\n+\r\n5\r\n\r\n");
}

TEST_F(AbacusWindowTest, HelpOpensTheShippedHelpTextInTheTextTool) {
  // The build lays the help text beside the program, as an installation
  // does.
  const QString shipped = QStringLiteral(VH_SUITE_DIR "/VH_Abacus/VH_Abacus_Help.rtf");
  ASSERT_TRUE(QFile::copy(shipped, path("VH_Abacus_Help.rtf"))) << shipped.toStdString();
  const QByteArray help = readFile("VH_Abacus_Help.rtf");
  EXPECT_TRUE(help.startsWith("{\\rtf1"));
  EXPECT_TRUE(help.contains("Deposit result in grid"));
  writeFile("VH_Workbench/VH_Workbench", "");
  frmCalc &w = start();
  prompts().clear();
  EXPECT_EQ(w.mnuHelp->shortcut(), QKeySequence(QStringLiteral("F1")));
  w.mnuHelp->trigger();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_TRUE(started[0].program.endsWith("VH_Workbench")) << started[0].program.toStdString();
  EXPECT_EQ(started[0].arguments, QStringList{path("VH_Abacus_Help.rtf")});
  // The running total's "&Help" opens the same text.
  w.mnuRunningTotal->trigger();
  for (QAction *a : w.runningTotalWindow()->findChildren<QAction *>())
    if (a->text() == "&Help") a->trigger();
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[1].arguments, QStringList{path("VH_Abacus_Help.rtf")});
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
}

TEST_F(AbacusWindowTest, FocusCycleVisitsEveryStop) {
  frmCalc &w = start();
  QApplication::setActiveWindow(&w);
  w.txtOperand1->setFocus();
  QList<QWidget *> visited;
  for (int i = 0; i < 9; ++i) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.txtOperand1, Qt::Key_S,
                    Qt::ControlModifier | Qt::AltModifier);
    visited << QApplication::focusWidget();
  }
  ASSERT_EQ(visited.size(), 9);
  EXPECT_EQ(visited[0], w.txtOperand2);
  EXPECT_EQ(visited[1], w.txtResult);
  EXPECT_EQ(visited[3], w.iGrid1->view());
  EXPECT_EQ(visited[5], w.lstInput);
  EXPECT_EQ(visited[7], w.iGridListBar->view());
  EXPECT_EQ(visited[8], w.txtOperand1);
  // Alt+X runs the same cycle.
  QTest::keyClick(w.txtOperand1, Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), w.txtOperand2);
}

TEST_F(AbacusWindowTest, TheSplitterComesBackWhereItWasAndKeepsTheGridWidthWhenTheWindowGrows) {
  writeSettings({{line::Splitter, "250"}});
  frmCalc &w = start();
  QApplication::processEvents();
  EXPECT_EQ(w.imgSplitV->sizes().value(0), 250);
  w.resize(w.width() + 200, w.height());
  QApplication::processEvents();
  EXPECT_EQ(w.imgSplitV->sizes().value(0), 250);
  closeWindow(w);
  EXPECT_TRUE(readFile("VH_Abacus.ini").split('\n').value(40).startsWith("250\r"));

  // Never placed: grid and text share the room.
  writeSettings({});
  frmCalc &first = start();
  QApplication::processEvents();
  EXPECT_LE(std::abs(first.imgSplitV->sizes().value(0) - first.imgSplitV->sizes().value(1)), 1);
}

TEST_F(AbacusWindowTest, DockstripWidthStepsRoundAndIsKept) {
  frmCalc &w = start();
  const int first = w.iGridListBar->width();
  w.mnuDockstripWidth->trigger();
  EXPECT_GT(w.iGridListBar->width(), first);
  for (int i = 0; i < 7; ++i) w.mnuDockstripWidth->trigger();
  EXPECT_EQ(w.iGridListBar->width(), first);
  EXPECT_EQ(G().number(line::DockstripStep), 0);
}

TEST_F(AbacusWindowTest, SettingsThatCouldNotBeReadAreLeftAsTheyAreAtExit) {
  QFile::remove(path("VH_Abacus.ini"));
  ASSERT_TRUE(QFile::link("/proc/self/mem", path("VH_Abacus.ini")));
  frmCalc &w = start();
  prompts().clear();
  closeWindow(w);
  QStringList told;
  for (const auto &m : prompts().messages)
    if (m.text.contains("could not be read when the program started")) told << m.text;
  EXPECT_EQ(told.size(), 1);
  EXPECT_EQ(QFileInfo(path("VH_Abacus.ini")).symLinkTarget(), "/proc/self/mem");
}

TEST_F(AbacusWindowTest, SettingsAndListFilesThatCannotBeWrittenAreReported) {
  frmCalc &w = start();
  // The settings file's place is taken by a folder: the old contents stay
  // and the failure is shown.
  QDir().mkpath(path("VH_Abacus.ini"));
  prompts().clear();
  closeWindow(w);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot save this file :"));
  QDir().rmdir(path("VH_Abacus.ini"));

  resetGlobals();
  frmCalc &again = start();
  again.mnuRunningTotal->trigger();
  frmRunningTotal *r = again.runningTotalWindow();
  r->Text1->setText("5");
  r->cmdAddToList->click();
  answers.push_back(path("no/such/folder/list.rtx"));
  r->cmdSave->click();
  EXPECT_TRUE(prompts().messages.last().text.contains(path("no/such/folder/list.rtx")));
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot save this file :"));
}

TEST_F(AbacusWindowTest, SaveAsNamesTheTextFileAfterTheGrid) {
  writeSettings({{line::Deposit, "1"}});
  frmCalc &w = start();
  calculateWithKey(w, "1", "1", Qt::Key_A);
  answers.push_back(path("ledger"));
  w.mnuSaveGridAs->trigger();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().title, "Save grid and textbox contents to file");
  EXPECT_EQ(G().text(line::TextBoxFile), path("ledger.txt"));
  EXPECT_EQ(readFile("ledger"), "1\r\n1\r\n+\r\n2\r\n\r\n");
  EXPECT_TRUE(readFile("ledger.txt").startsWith("Op.1 (1) plus Op.2 (1)"));
}

TEST_F(AbacusWindowTest, SaveAsAsksBeforeWritingOverTheOtherFileOfThePair) {
  writeSettings({{line::Deposit, "1"}});
  frmCalc &w = start();
  calculateWithKey(w, "1", "1", Qt::Key_A);
  writeFile("ledger.txt", "my own notes");
  // No: nothing is written and the names stay.
  prompts().clear();
  prompts().queueAnswer(mb::No);
  answers.push_back(path("ledger.gdb"));
  w.mnuSaveGridAs->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This file already exists. Overwrite it?"));
  EXPECT_TRUE(prompts().messages[0].text.contains(path("ledger.txt")));
  EXPECT_EQ(readFile("ledger.txt"), "my own notes");
  EXPECT_FALSE(QFile::exists(path("ledger.gdb")));
  EXPECT_EQ(G().text(line::TextBoxFile), path("CalcOutput.txt"));
  // Yes: both are written.
  prompts().queueAnswer(mb::Yes);
  answers.push_back(path("ledger.gdb"));
  w.mnuSaveGridAs->trigger();
  EXPECT_TRUE(readFile("ledger.txt").startsWith("Op.1 (1) plus Op.2 (1)"));
  EXPECT_EQ(readFile("ledger.gdb"), "1\r\n1\r\n+\r\n2\r\n\r\n");

  // A name ending in ".txt" takes the text; the grid goes beside it.
  answers.push_back(path("sums.txt"));
  w.mnuSaveGridAs->trigger();
  EXPECT_TRUE(readFile("sums.txt").startsWith("Op.1 (1) plus Op.2 (1)"));
  EXPECT_EQ(readFile("sums.gdb"), "1\r\n1\r\n+\r\n2\r\n\r\n");
  EXPECT_EQ(G().text(line::GridFile), path("sums.gdb"));
}

TEST_F(AbacusWindowTest, AnOpenedTextKeepsItsEncodingAndLineEndsAndIsWrittenOnlyWhenAltered) {
  frmCalc &w = start();
  const QByteArray utf8 = QString("Gr\u00fc\u00dfe 12\nzweite Zeile\n").toUtf8();
  writeFile("notes.txt", utf8);
  answers.push_back(path("notes.txt"));
  w.mnuLoad->trigger();
  EXPECT_EQ(G().text(line::TextBoxFile), path("notes.txt"));
  prompts().clear();
  w.mnuSaveGrid->trigger();
  EXPECT_EQ(readFile("notes.txt"), utf8);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("Not altered since loaded or saved, so not written:\r\n\r\nTextbox:  " +
                                                  path("notes.txt")))
      << prompts().messages[0].text.toStdString();

  // An edit is written in the file's own encoding and line ends.
  QTextCursor c = w.txtSource->textCursor();
  c.movePosition(QTextCursor::End);
  c.insertText(QString("\u20ac 3\n"));
  w.mnuSaveGrid->trigger();
  EXPECT_EQ(readFile("notes.txt"), utf8 + QString("\u20ac 3\n").toUtf8());

  // A Windows-1252 file with CR LF stays so.
  const QByteArray ansi("caf\xe9\r\nna\xefve\r\n");
  writeFile("ansi.txt", ansi);
  answers.push_back(path("ansi.txt"));
  w.mnuLoad->trigger();
  EXPECT_EQ(w.txtSource->toPlainText(), QString("caf\u00e9\nna\u00efve\n"));
  w.txtSource->appendPlainText("x");
  w.mnuSaveGrid->trigger();
  EXPECT_EQ(readFile("ansi.txt"), QByteArray("caf\xe9\r\nna\xefve\r\n\r\nx"));
}

TEST_F(AbacusWindowTest, AGridFileOpenedAsTextIsNeverWrittenOverWithTheGrid) {
  const QByteArray ledger = "7\r\n4\r\n/\r\n1.75\r\nrent\r\n";
  writeFile("ledger.gdb", ledger);
  frmCalc &w = start();
  answers.push_back(path("ledger.gdb"));
  w.mnuLoad->trigger();
  EXPECT_EQ(w.txtSource->toPlainText(), "7\n4\n/\n1.75\nrent\n");
  prompts().clear();
  w.mnuSaveGrid->trigger();
  EXPECT_EQ(readFile("ledger.gdb"), ledger);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The grid is not written to this file, which the textbox holds:"));
  EXPECT_TRUE(G().text(line::GridFile).isEmpty());
  // An edit of the text is written; the grid still is not.
  w.txtSource->appendPlainText("note");
  w.mnuSaveGrid->trigger();
  EXPECT_EQ(readFile("ledger.gdb"), ledger + "\r\nnote");
}

TEST_F(AbacusWindowTest, ABinaryFileIsRefusedWithItsReasonAndNeverWrittenOver) {
  frmCalc &w = start();
  const QByteArray binary = binaryBytes();
  writeFile("picture.bin", binary);
  w.txtSource->setPlainText("kept");
  prompts().clear();
  answers.push_back(path("picture.bin"));
  w.mnuLoad->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("picture.bin")));
  EXPECT_TRUE(prompts().messages[0].text.contains("It is not a text file"));
  EXPECT_EQ(w.txtSource->toPlainText(), "kept");
  EXPECT_EQ(G().text(line::TextBoxFile), path("CalcOutput.txt"));
  w.mnuSaveGrid->trigger();
  EXPECT_EQ(readFile("picture.bin"), binary);
  EXPECT_EQ(readFile("CalcOutput.txt"), "kept");
  closeWindow(w);

  // Named as the text-box file and loaded at start: refused, and the
  // autosave at exit leaves it as it is.
  writeSettings({{line::TextBoxFile, path("picture.bin")}, {line::AutoLoad, "1"}, {line::AutoSave, "1"}});
  prompts().clear();
  frmCalc &again = start();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("It is not a text file"));
  calculateWithKey(again, "2", "3", Qt::Key_A);
  closeWindow(again);
  EXPECT_EQ(readFile("picture.bin"), binary);
}

// Larger than the grid takes, or holding control codes that would be shown
// as rows of other bytes and written back as those.
TEST_F(AbacusWindowTest, AGridFileTheStartCouldNotReadIsNeverWrittenOver) {
  const QByteArray head = "1\r\n2\r\n+\r\n3\r\nkeep\r\n";
  const struct {
    const char *name;
    QByteArray bytes;
    qint64 size;  // the bytes are its start
    const char *reason;
  } cases[] = {
      {"too large", head, kMaxDataFileBytes + 1, "It is larger than the grid takes"},
      {"binary", binaryBytes(), 4096, "It is not a grid file"},
      {"UTF-16", QByteArray("1\0\r\0\n\0" "2\0\r\0\n\0+\0\r\0\n\0" "3\0\r\0\n\0x\0\r\0\n\0", 30), 30,
       "It is not a grid file"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // The text files the last case's "Save as" wrote would be asked about.
    for (const char *written : {"grid.txt", "own.txt"}) QFile::remove(path(written));
    writeFile("CalcOutput.txt", "notes\r\n");
    {
      QFile grid(path("grid.gdb"));
      ASSERT_TRUE(grid.open(QIODevice::WriteOnly));
      grid.write(c.bytes);
      ASSERT_TRUE(grid.resize(c.size));
    }
    auto unchanged = [&] {
      EXPECT_EQ(QFileInfo(path("grid.gdb")).size(), c.size);
      EXPECT_TRUE(readFile("grid.gdb").startsWith(c.bytes));
    };
    writeSettings({{line::TextBoxFile, path("CalcOutput.txt")}, {line::GridFile, path("grid.gdb")},
                   {line::AutoLoad, "1"}, {line::AutoSave, "1"}, {line::Deposit, "1"}});
    prompts().clear();
    frmCalc &w = start();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("This file was not loaded into the grid"));
    EXPECT_TRUE(prompts().messages[0].text.contains(path("grid.gdb")));
    EXPECT_TRUE(prompts().messages[0].text.contains(c.reason));
    EXPECT_EQ(w.iGrid1->RowCount(), 0);
    calculateWithKey(w, "2", "3", Qt::Key_A);

    prompts().clear();
    w.mnuSaveGrid->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("This file was not loaded into the grid, so the grid is not "
                                                      "written to it:"));
    unchanged();

    // The exit's autosave leaves it too, and the window stays with the row.
    w.mnuExit->trigger();
    EXPECT_TRUE(w.isVisible());
    unchanged();
    EXPECT_EQ(w.iGrid1->RowCount(), 1);

    // Chosen by name in "Save grid/textbox as ...", whose dialog asks
    // before replacing it, it is written over.
    answers.push_back(path("grid.gdb"));
    w.mnuSaveGridAs->trigger();
    EXPECT_EQ(readFile("grid.gdb"), "2\r\n3\r\n+\r\n5\r\n\r\n");

    // Under a name of its own the grid is written and the exit ends.
    answers.push_back(path("own.gdb"));
    w.mnuSaveGridAs->trigger();
    EXPECT_EQ(readFile("own.gdb"), "2\r\n3\r\n+\r\n5\r\n\r\n");
    w.mnuExit->trigger();
    EXPECT_FALSE(w.isVisible());
    closeWindow(w);
  }
}

// The textbox file the start refused, chosen by name in "Save grid/textbox
// as ...", was asked about there; the save must not then refuse it.
TEST_F(AbacusWindowTest, ARefusedTextboxFileChosenByNameInSaveAsIsWritten) {
  const QByteArray binary = binaryBytes();
  writeFile("notes.txt", binary);
  writeSettings({{line::TextBoxFile, path("notes.txt")}, {line::AutoLoad, "1"}});
  frmCalc &w = start();
  EXPECT_EQ(readFile("notes.txt"), binary);
  w.txtSource->setPlainText("typed");
  prompts().clear();
  answers.push_back(path("notes.txt"));
  w.mnuSaveGridAs->trigger();
  EXPECT_EQ(readFile("notes.txt"), "typed");
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains("not written")) << m.text.toStdString();
}

// Named as the other file of the pair, the refused textbox file is asked
// about before the save; the save must not then refuse it.
TEST_F(AbacusWindowTest, ARefusedTextboxFileConfirmedAsThePairOfTheGridInSaveAsIsWritten) {
  const QByteArray binary = binaryBytes();
  writeFile("notes.txt", binary);
  writeSettings({{line::TextBoxFile, path("notes.txt")}, {line::AutoLoad, "1"}});
  frmCalc &w = start();
  w.txtSource->setPlainText("typed");
  // Answered No, nothing is written.
  prompts().clear();
  answers.push_back(path("notes.gdb"));
  prompts().queueAnswer(mb::No);
  w.mnuSaveGridAs->trigger();
  EXPECT_EQ(readFile("notes.txt"), binary);

  prompts().clear();
  answers.push_back(path("notes.gdb"));
  prompts().queueAnswer(mb::Yes);
  w.mnuSaveGridAs->trigger();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This file already exists. Overwrite it?"));
  EXPECT_TRUE(prompts().messages[0].text.contains(path("notes.txt")));
  EXPECT_EQ(readFile("notes.txt"), "typed");
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains("not written")) << m.text.toStdString();
}

TEST_F(AbacusWindowTest, AFileTheStartRefusedDoesNotHoldUpTheExitWhenNothingWasAdded) {
  const QByteArray binary = binaryBytes();
  struct Case {
    const char *name;
    const char *textFile, *gridFile;
    bool bigGrid;
  };
  const Case cases[] = {
      {"a binary text-box file", "picture.bin", "", false},
      {"a grid file too large to load", "CalcOutput.txt", "big.gdb", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    writeFile("picture.bin", binary);
    writeFile("CalcOutput.txt", "notes\r\n");
    if (c.bigGrid) {
      QFile big(path("big.gdb"));
      ASSERT_TRUE(big.open(QIODevice::WriteOnly));
      ASSERT_TRUE(big.resize(kMaxDataFileBytes + 1));
    }
    writeSettings({{line::TextBoxFile, path(c.textFile)},
                   {line::GridFile, *c.gridFile ? path(c.gridFile) : QString()},
                   {line::AutoLoad, "1"},
                   {line::AutoSave, "1"}});
    frmCalc &w = start();
    prompts().clear();
    w.mnuExit->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(messageTexts(), QStringList());
    EXPECT_EQ(readFile("picture.bin"), binary);
    if (c.bigGrid) {
      EXPECT_EQ(QFileInfo(path("big.gdb")).size(), kMaxDataFileBytes + 1);
    }
    closeWindow(w);
  }
}

TEST_F(AbacusWindowTest, AFailedSaveAsKeepsTheNamesItHad) {
  ASSERT_TRUE(QDir().mkpath(path("folder.gdb")));
  struct Case {
    const char *name;
    const char *chosen;
    const char *failed;  // the file the failure box names
  };
  const Case cases[] = {
      {"a folder that is not there", "nofolder/x.gdb", "nofolder/x.txt"},
      {"the text written, the grid not", "folder.gdb", "folder.gdb"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(path("CalcOutput.txt"));
    QFile::remove(path("CalcOutput.gdb"));
    writeSettings({{line::AutoSave, "1"}, {line::Deposit, "1"}});
    frmCalc &w = start();
    calculateWithKey(w, "2", "3", Qt::Key_A);
    prompts().clear();
    answers.push_back(path(c.chosen));
    w.mnuSaveGridAs->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
    EXPECT_TRUE(prompts().messages[0].text.contains(path(c.failed)));
    EXPECT_EQ(G().text(line::TextBoxFile), path("CalcOutput.txt"));
    EXPECT_EQ(G().text(line::GridFile), QString());

    // Save writes both under the names kept, and the exit ends.
    w.mnuSaveGrid->trigger();
    EXPECT_TRUE(readFile("CalcOutput.txt").startsWith("Op.1 (2) plus Op.2 (3)"));
    EXPECT_EQ(readFile("CalcOutput.gdb"), "2\r\n3\r\n+\r\n5\r\n\r\n");
    w.mnuExit->trigger();
    EXPECT_FALSE(w.isVisible());
    closeWindow(w);
  }
}

TEST_F(AbacusWindowTest, SaveSaysWhatItWroteWhere) {
  writeSettings({{line::Deposit, "1"}});
  frmCalc &w = start();
  calculateWithKey(w, "12.5", "7.25", Qt::Key_A);
  prompts().clear();
  w.mnuSaveGrid->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Written:\r\n\r\nTextbox:  " + path("CalcOutput.txt") + "\r\nGrid:  " +
                                            path("CalcOutput.gdb"));
  EXPECT_TRUE(QFile::exists(path("CalcOutput.gdb")));
  // Nothing altered since: nothing written, and it says so.
  prompts().clear();
  w.mnuSaveGrid->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Not altered since loaded or saved, so not written:"));
}

// The text-box file gone (or autoload off), the start loads neither file;
// the exit's autosave then has nothing of them, and must not empty them.
TEST_F(AbacusWindowTest, AnAutosaveOfNothingLoadedLeavesTheFilesOnDiskAsTheyAre) {
  struct Case {
    const char *name;
    bool textThere;
    const char *autoload;
  };
  for (const Case &c : {Case{"text file gone", false, "1"}, Case{"autoload off", true, "0"}}) {
    SCOPED_TRACE(c.name);
    const QByteArray grid = "2\r\n3\r\nx\r\n6\r\nsix\r\n";
    writeFile("sums.gdb", grid);
    QFile::remove(path("sums.txt"));
    if (c.textThere) writeFile("sums.txt", "2 x 3 = 6\r\n");
    writeSettings({{line::TextBoxFile, path("sums.txt")}, {line::GridFile, path("sums.gdb")},
                   {line::AutoLoad, c.autoload}, {line::AutoSave, "1"}});
    frmCalc &w = start();
    EXPECT_EQ(w.iGrid1->RowCount(), 0);
    closeWindow(w);
    EXPECT_EQ(readFile("sums.gdb"), grid);
    if (c.textThere) EXPECT_EQ(readFile("sums.txt"), "2 x 3 = 6\r\n");
    resetGlobals();
  }
}

// Chosen in "Save as" and confirmed, the files are replaced even by an
// empty grid and a blank box.
TEST_F(AbacusWindowTest, SaveAsOverConfirmedFilesWritesAnEmptyGrid) {
  writeFile("old.gdb", "2\r\n3\r\nx\r\n6\r\n\r\n");
  writeFile("old.txt", "2 x 3\r\n");
  frmCalc &w = start();
  answers.push_back(path("old.gdb"));
  prompts().queueAnswer(mb::Yes);
  w.mnuSaveGridAs->trigger();
  EXPECT_EQ(readFile("old.gdb"), "");
  EXPECT_EQ(readFile("old.txt"), "\r\n");
}

TEST_F(AbacusWindowTest, AGridFileInUtf16IsReadByItsCharacters) {
  writeFile("sums.txt", "2 x 3\r\n");
  const QString rows = QStringLiteral("2\r\n3\r\nx\r\n6\r\nsechs \u00fc\r\n");
  QByteArray wide("\xff\xfe");
  wide.append(reinterpret_cast<const char *>(rows.utf16()), rows.size() * 2);
  writeFile("sums.gdb", wide);
  writeSettings({{line::TextBoxFile, path("sums.txt")}, {line::GridFile, path("sums.gdb")}, {line::AutoLoad, "1"}});
  frmCalc &w = start();
  ASSERT_EQ(w.iGrid1->RowCount(), 1);
  EXPECT_EQ(w.iGrid1->CellValue(1, 5).toString(), QStringLiteral("sechs \u00fc"));
}

TEST_F(AbacusWindowTest, AGridFileWhoseReadFailsIsNotLoadedAndSaysWhy) {
  writeFile("sums.txt", "2 x 3 = 6\r\n");
  writeSettings({{line::TextBoxFile, path("sums.txt")}, {line::GridFile, QStringLiteral("/proc/self/mem")},
                 {line::AutoLoad, "1"}});
  frmCalc &w = start();
  EXPECT_EQ(w.iGrid1->RowCount(), 0);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("This file was not loaded into the grid"));
  EXPECT_TRUE(prompts().messages.last().text.contains("It cannot be read: "));
}

TEST_F(AbacusWindowTest, SavingAnEmptyTextboxAndGridMakesNoFileAndSaysSo) {
  frmCalc &w = start();
  prompts().clear();
  w.mnuSaveGrid->trigger();
  EXPECT_FALSE(QFile::exists(path("CalcOutput.txt")));
  EXPECT_FALSE(QFile::exists(path("CalcOutput.gdb")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Empty, so no file was made:\r\n\r\nTextbox:  " + path("CalcOutput.txt") +
                                            "\r\nGrid:  " + path("CalcOutput.gdb"));
  // Text typed in the box is written; the empty grid still makes no file.
  w.txtSource->setPlainText("12 + 3");
  w.txtSource->document()->setModified(true);
  prompts().clear();
  w.mnuSaveGrid->trigger();
  EXPECT_EQ(readFile("CalcOutput.txt"), "12 + 3");
  EXPECT_FALSE(QFile::exists(path("CalcOutput.gdb")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Written:\r\n\r\nTextbox:  " + path("CalcOutput.txt") +
                                            "\r\n\r\nEmpty, so no file was made:\r\n\r\nGrid:  " +
                                            path("CalcOutput.gdb"));
}

TEST_F(AbacusWindowTest, ANeverChosenPrecisionShowsTwoDecimalsAndAChosenZeroCutsTheFraction) {
  frmCalc &w = start();
  calculateWithKey(w, "12.5", "7.25", Qt::Key_A);
  EXPECT_EQ(w.txtResult->text(), "19.75");
  calculateWithKey(w, "1", "3", Qt::Key_D);
  EXPECT_EQ(w.txtResult->text(), ".33");
  frmDecimalPrecision::setRunner([](frmDecimalPrecision &d) {
    EXPECT_EQ(d.List1->currentRow(), 2);
    d.List1->setCurrentRow(0);
    d.cmdAccept->click();
  });
  w.mnuEdit_DecimalPrecision->trigger();
  calculateWithKey(w, "7", "2", Qt::Key_D);
  EXPECT_EQ(w.txtResult->text(), "3");
  // Closing the dialog without accepting keeps the precision shown.
  frmDecimalPrecision::setRunner([](frmDecimalPrecision &d) { d.cmdClose->click(); });
  w.mnuEdit_DecimalPrecision->trigger();
  calculateWithKey(w, "7", "2", Qt::Key_D);
  EXPECT_EQ(w.txtResult->text(), "3");
}

TEST_F(AbacusWindowTest, ListBarRowsAndPopupItemsRunTheirCommands) {
  frmCalc &w = start();
  w.txtSource->setPlainText("kept text");
  // Enter on the list bar's " Save grid " row saves text box and grid.
  w.iGridListBar->setCurRow(6);
  QTest::keyClick(w.iGridListBar->view(), Qt::Key_Return);
  EXPECT_EQ(readFile("CalcOutput.txt"), "kept text");
  EXPECT_EQ(w.iGridListBar->CurRow(), 6);
  // The pop-up menu's "Load grid/textbox" opens a text file.
  writeFile("other.txt", "line one\r\nline two\r\n");
  answers.push_back(path("other.txt"));
  QAction *load = nullptr;
  for (QAction *a : w.mnubla->actions())
    if (a->text() == "Load grid/textbox") load = a;
  ASSERT_NE(load, nullptr);
  load->trigger();
  EXPECT_EQ(requests.back().title, "Load text file into textbox");
  EXPECT_EQ(w.txtSource->toPlainText(), "line one\nline two\n");
  EXPECT_EQ(G().text(line::TextBoxFile), path("other.txt"));
  // Space on " History " opens the history window.
  w.iGridListBar->setCurRow(3);
  QTest::keyClick(w.iGridListBar->view(), Qt::Key_Space);
  EXPECT_NE(w.historyWindow(), nullptr);
}


TEST_F(AbacusWindowTest, PointingAtAListBarRowLightsItAndShowsTheHand) {
  frmCalc &w = start();
  QApplication::processEvents();
  QWidget *viewport = w.iGridListBar->view()->viewport();
  const QPoint history = w.iGridListBar->view()->visualRect(w.iGridListBar->view()->model()->index(2, 0)).center();
  QTest::mouseMove(viewport, history);
  QApplication::processEvents();
  EXPECT_EQ(w.iGridListBar->CellBackColor(3, 1), 0xF7FFFF);
  EXPECT_EQ(viewport->cursor().shape(), SideBarHandCursor().shape());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(viewport, &leave);
  EXPECT_EQ(w.iGridListBar->CellBackColor(3, 1), 0x9D9493);
  EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(AbacusWindowTest, RightButtonOpensThePopupOnTheRowChosenBefore) {
  frmCalc &w = start();
  w.setGridRows({GridRow{{"1", "2", "+", "3", ""}}, GridRow{{"4", "5", "x", "20", ""}},
                 GridRow{{"7", "8", "-", "-1", ""}}});
  w.iGrid1->setCurRow(1);
  QAbstractItemView *view = w.iGrid1->view();
  const QPoint onRow3 = view->visualRect(view->model()->index(2, 1)).center();
  QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, onRow3);
  EXPECT_TRUE(w.mnubla->isVisible());
  w.mnubla->hide();
  EXPECT_EQ(w.iGrid1->CurRow(), 1);
  QAction *toOperands = nullptr;
  for (QAction *a : w.mnubla->actions())
    if (a->text() == "Current line to operands") toOperands = a;
  ASSERT_NE(toOperands, nullptr);
  toOperands->trigger();
  EXPECT_EQ(w.txtOperand1->text(), "1");
  EXPECT_EQ(w.txtOperand2->text(), "2");
  // The left button still chooses a row.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, onRow3);
  EXPECT_EQ(w.iGrid1->CurRow(), 3);
}

TEST_F(AbacusWindowTest, FileInformationTakesTheMainColour) {
  writeSettings({{line::MainColour, "255"}});
  frmCalc &w = start();
  const QColor main = *resolveColourValue(255);
  bool painted = false;
  int captions = 0;
  QStringList buttons;
  frmTxtInfo::setRunner([&](frmTxtInfo &d) {
    captions = int(d.captionLabels.size());
    buttons.clear();
    for (QPushButton *b : d.findChildren<QPushButton *>())
      if (b->isVisibleTo(&d)) buttons << b->text();
    painted = d.autoFillBackground() && d.palette().color(QPalette::Window) == main;
    for (QLabel *c : d.captionLabels)
      painted = painted && c->autoFillBackground() && c->palette().color(QPalette::Window) == main;
    d.cmdOk->click();
  });
  QApplication::setActiveWindow(&w);
  QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(captions, 7);
  EXPECT_TRUE(painted);
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{"&More info", "&Ok"}));

  // Without a colour the window keeps the style's.
  G().set(line::MainColour, -1);
  w.cmdInfo->click();
  EXPECT_FALSE(painted);
}

TEST_F(AbacusWindowTest, HistoryListTakesTheFocusOnEveryActivation) {
  frmCalc &w = start();
  calculateWithKey(w, "2", "3", Qt::Key_A);
  QTest::keyClick(w.txtOperand1, Qt::Key_H, Qt::AltModifier);
  frmHistory *h = w.historyWindow();
  ASSERT_NE(h, nullptr);
  h->cmdExit->setFocus();
  QApplication::setActiveWindow(&w);
  QApplication::setActiveWindow(h);
  EXPECT_TRUE(h->List1->hasFocus());
  // The number pad's digits send nothing; the main keyboard's do.
  h->List1->setCurrentRow(3);
  w.txtOperand1->setText("kept");
  QTest::keyClick(h->List1, Qt::Key_1, Qt::KeypadModifier);
  EXPECT_EQ(w.txtOperand1->text(), "kept");
  QTest::keyClick(h->List1, Qt::Key_1);
  EXPECT_EQ(w.txtOperand1->text(), "5");
}

TEST_F(AbacusWindowTest, AltEAndTheDepositBoxLetterTicksItThoughTheEditMenuHasTheLetterToo) {
  frmCalc &w = start();
  QApplication::setActiveWindow(&w);
  ASSERT_FALSE(w.chkDepositLineInGrid->isChecked());
  // From the grid, from an operand box and from the number list alike.
  QTest::keyClick(w.iGrid1->view(), Qt::Key_E, Qt::AltModifier);
  EXPECT_TRUE(w.chkDepositLineInGrid->isChecked());
  EXPECT_EQ(G().number(line::Deposit), 1);
  QTest::keyClick(w.txtOperand1, Qt::Key_E, Qt::AltModifier);
  EXPECT_FALSE(w.chkDepositLineInGrid->isChecked());
  QTest::keyClick(w.lstInput, Qt::Key_E, Qt::AltModifier);
  EXPECT_TRUE(w.chkDepositLineInGrid->isChecked());
  // The operand boxes keep their own letters, and the calculation then
  // deposits its row.
  calculateWithKey(w, "2", "3", Qt::Key_A);
  EXPECT_EQ(w.txtResult->text(), "5");
  EXPECT_EQ(w.iGrid1->RowCount(), 1);
}

TEST_F(AbacusWindowTest, AWindowColourLeavesTheMenusAndTheControlsLeftOutAsTheyWere) {
  writeSettings({{line::MainColour, "0"}, {line::HistColour, "0"}, {line::PadColour, "0"}, {line::RunColour, "0"}});
  frmCalc &w = start();
  const QColor black(Qt::black);
  const auto window = [](const QWidget *c) { return c->palette().color(QPalette::Window); };
  const auto button = [](const QWidget *c) { return c->palette().color(QPalette::Button); };
  EXPECT_EQ(window(&w), black);
  EXPECT_EQ(button(w.cmdPlus), black);
  EXPECT_NE(window(w.menuBar()), black);
  EXPECT_NE(button(w.cmdCancel), black);
  EXPECT_NE(window(w.lblListBar), black);
  w.mnuCalculator->trigger();
  frmCalculator *pad = w.keypadWindow();
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(button(pad->Number[7]), black);
  EXPECT_EQ(window(pad->Frame2), black);
  EXPECT_NE(window(pad->Readout), black);
  EXPECT_NE(button(pad->cmdExit), black);
  EXPECT_NE(window(pad->menuBar()), black);
  w.mnuEdit_History->trigger();
  frmHistory *history = w.historyWindow();
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(button(history->cmdClear), black);
  EXPECT_NE(button(history->cmdExit), black);
  EXPECT_NE(window(history->menuBar()), black);
  w.mnuRunningTotal->trigger();
  frmRunningTotal *running = w.runningTotalWindow();
  ASSERT_NE(running, nullptr);
  EXPECT_EQ(window(running->chkAutoLoadRunningCount), black);
  EXPECT_NE(window(running->Label1), black);
  EXPECT_NE(button(running->cmdExit), black);
  EXPECT_NE(window(running->menuBar()), black);
}

// The window's menu command of that caption, triggered as the user chooses it.
void triggerCommand(QWidget *window, const QString &caption) {
  for (QAction *a : window->findChildren<QAction *>())
    if (a->text() == caption) {
      a->trigger();
      return;
    }
  ADD_FAILURE() << "no command " << caption.toStdString();
}

TEST_F(AbacusWindowTest, TheTextboxOpensNoPipeDeviceOrFolderAndNoFileItCannotReadWhole) {
  writeFile("sums.txt", "2 + 2\r\n");
  writeSettings({{line::TextBoxFile, path("sums.txt")}, {line::AutoLoad, "1"}});
  frmCalc &w = start();
  ASSERT_EQ(w.txtSource->toPlainText(), "2 + 2\n");
  const QString pipe = path("numbers pipe");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  QDir(folder()).mkdir(QStringLiteral("Папка"));
  const struct {
    QString file, reason;
  } cases[] = {
      // A pipe held the window until someone wrote into it; /dev/zero was
      // read until the memory ran out.
      {pipe, "It is a device or a pipe, not a file."},
      {QStringLiteral("/dev/zero"), "It is a device or a pipe, not a file."},
      {QStringLiteral("/dev/null"), "It is a device or a pipe, not a file."},
      {path("Папка"), "It is a folder."},
      // Its read fails: what it showed would have been written over it.
      {QStringLiteral("/proc/self/mem"), "It cannot be read: "},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    prompts().clear();
    answers.push_back(c.file);
    w.mnuLoad->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("This file was not loaded into the textbox"));
    EXPECT_TRUE(prompts().messages[0].text.contains(c.reason)) << prompts().messages[0].text.toStdString();
    EXPECT_EQ(w.txtSource->toPlainText(), "2 + 2\n");
    EXPECT_EQ(G().text(line::TextBoxFile), path("sums.txt"));
  }
  // What is typed next still goes to the file the box holds.
  w.txtSource->appendPlainText("= 4");
  prompts().clear();
  w.mnuSaveGrid->trigger();
  EXPECT_EQ(readFile("sums.txt"), "2 + 2\r\n\r\n= 4");
}

TEST_F(AbacusWindowTest, AUtf16TextWithAUnitThatMakesNoCharacterIsNotOpened) {
  frmCalc &w = start();
  w.txtSource->setPlainText("kept");
  // "AB 1", CR LF, a high surrogate alone, "x": the box would show U+FFFD
  // and a save write FD FF in place of 00 D8.
  const QByteArray bytes("\xff\xfe" "A\0B\0 \0" "1\0\r\0\n\0\x00\xd8x\0", 18);
  writeFile("lone.txt", bytes);
  prompts().clear();
  answers.push_back(path("lone.txt"));
  w.mnuLoad->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This file was not loaded into the textbox"));
  EXPECT_EQ(w.txtSource->toPlainText(), "kept");
  EXPECT_NE(G().text(line::TextBoxFile), path("lone.txt"));
  EXPECT_EQ(readFile("lone.txt"), bytes);
}

TEST_F(AbacusWindowTest, ARunningTotalListThatCannotBeReadLeavesTheRowsShownAndSaysWhy) {
  frmCalc &w = start();
  w.mnuRunningTotal->trigger();
  frmRunningTotal *r = w.runningTotalWindow();
  ASSERT_NE(r, nullptr);
  for (auto [amount, text] : {std::pair{"12.5", "rent"}, {"-2", "refund"}}) {
    r->Text1->setText(amount);
    r->Text2->setText(text);
    QTest::keyClick(r->Text1, Qt::Key_Return);
  }
  ASSERT_EQ(r->Label1->text(), "10.5");
  const QString pipe = path("list pipe.rtx");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  writeFile("picture.rtx", binaryBytes());
  QByteArray badWide("\xff\xfe", 2);
  badWide.append("\x00\xd8\x41\x00", 4);  // a high surrogate with no low one
  writeFile("broken.rtx", badWide);
  const struct {
    QString file, reason;
  } cases[] = {
      // The read failed part way and the rows went, with no word.
      {QStringLiteral("/proc/self/mem"), "It cannot be read: "},
      // Said to be missing, though it is there.
      {pipe, "It is a device or a pipe, not a file."},
      {QStringLiteral("/dev/zero"), "It is a device or a pipe, not a file."},
      {folder(), "It is a folder."},
      // Its bytes became rows of nonsense in place of the rows shown.
      {path("picture.rtx"), "It is not a running total list file: it holds control codes"},
      {path("broken.rtx"), "makes no characters"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    prompts().clear();
    answers.push_back(c.file);
    triggerCommand(r, "&Open list on disk");
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("This file was not loaded into the running total:"));
    EXPECT_TRUE(prompts().messages[0].text.contains(c.reason)) << prompts().messages[0].text.toStdString();
    ASSERT_EQ(r->List1->count(), 2);
    EXPECT_EQ(r->List2->item(1)->text(), "refund");
    EXPECT_EQ(r->Label1->text(), "10.5");
  }
  // A file that is not there is still the cannot-locate box.
  prompts().clear();
  answers.push_back(path("gone.rtx"));
  triggerCommand(r, "&Open list on disk");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate")) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(r->List1->count(), 2);
}

TEST_F(AbacusWindowTest, ARunningTotalSavePastTheFileSizeLimitLeavesTheOldListAndSaysSo) {
  const QByteArray old = "\r\nList of items and total sum:\r\n\r\n1\t\told\r\n----------\r\n1\r\n";
  writeFile("month.rtx", old);
  frmCalc &w = start();
  w.mnuRunningTotal->trigger();
  frmRunningTotal *r = w.runningTotalWindow();
  ASSERT_NE(r, nullptr);
  for (int i = 0; i < 200; ++i) {
    r->Text1->setText(QString::number(i));
    r->Text2->setText(QStringLiteral("a description long enough to pass the limit soon"));
    r->cmdAddToList->click();
  }
  prompts().clear();
  {
    const test::WriteLimit limit(1024);
    ASSERT_TRUE(limit.active());
    answers.push_back(path("month.rtx"));
    triggerCommand(r, "&Save list to disk");
  }
  EXPECT_EQ(readFile("month.rtx"), old);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
  EXPECT_TRUE(prompts().messages[0].text.contains(path("month.rtx")));
  EXPECT_EQ(r->List1->count(), 200);
}

TEST_F(AbacusWindowTest, ARunningTotalListSavedAsUtf16IsReadByItsCharacters) {
  const QString list = QStringLiteral("\r\nList of items and total sum:\r\n\r\n5\t\tfünf\r\n2.5\t\tzwei\r\n----------\r\n7.5\r\n");
  for (const char *form : {"UTF-16LE", "UTF-16BE"}) {
    SCOPED_TRACE(form);
    QByteArray bytes;
    const QString marked = QChar(0xFEFF) + list;
    for (QChar c : marked) {
      const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xff);
      if (QByteArray(form) == "UTF-16LE")
        bytes.append(lo).append(hi);
      else
        bytes.append(hi).append(lo);
    }
    writeFile("wide.rtx", bytes);
    frmCalc &w = start();
    w.mnuRunningTotal->trigger();
    frmRunningTotal *r = w.runningTotalWindow();
    ASSERT_NE(r, nullptr);
    prompts().clear();
    answers.push_back(path("wide.rtx"));
    triggerCommand(r, "&Open list on disk");
    EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
    ASSERT_EQ(r->List1->count(), 2);
    EXPECT_EQ(r->List1->item(0)->text(), "5");
    EXPECT_EQ(r->List1->item(1)->text(), "2.5");
    EXPECT_EQ(r->List2->item(0)->text(), "fünf");
    EXPECT_EQ(r->Label1->text(), "7.5");
    G().Exiting = true;
    closeWindow(w);
    resetGlobals();
  }
}

TEST_F(AbacusWindowTest, KeypadWindowHasNoMinimiseOrMaximiseButton) {
  frmCalc &w = start();
  QApplication::setActiveWindow(&w);
  QTest::keyClick(&w, Qt::Key_F12);
  frmCalculator *k = w.keypadWindow();
  ASSERT_NE(k, nullptr);
  EXPECT_FALSE(k->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(k->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(k->minimumSize(), k->maximumSize());
}

TEST_F(AbacusWindowTest, NumbersBeyondTheLargestDoubleAreToldNotShown) {
  frmCalc &w = start();
  w.mnuCalculator->trigger();
  frmCalculator *k = w.keypadWindow();
  ASSERT_NE(k, nullptr);
  for (int i = 0; i < 400; ++i) k->Number[9]->click();
  for (QPushButton *b : {k->Operator[1], k->Number[1], k->Operator[4]}) b->click();
  ASSERT_FALSE(messageTexts().isEmpty());
  EXPECT_EQ(messageTexts().last(), "The result is too large for the calculator.");
  EXPECT_EQ(k->Readout->text(), "0.");
  w.txtOperand1->setText(QString(400, QLatin1Char('9')));
  w.txtOperand2->setText("1");
  w.cmdPlus->click();
  EXPECT_EQ(messageTexts().last(), "Operand 1 is too large for the calculator.");
  EXPECT_TRUE(w.txtResult->text().isEmpty());
}

TEST_F(AbacusWindowTest, SpreadsheetNamedTheWindowsWayGoesToThatDrive) {
  setDriveTableOverride(fakeDrives(QStringLiteral("CE"), QStringLiteral("drive")));
  writeFile(QStringLiteral("driveE/Sheets/keep.txt"), "x");
  writeSettings({{line::Deposit, "1"}, {line::Precision, "2"}});
  frmCalc &w = start();
  calculateWithKey(w, "1", "2", Qt::Key_A);
  frmAskExcel::setRunner([&](frmAskExcel &d) {
    d.txtExcelFileName->setText(QStringLiteral("E:\\Sheets\\March.xls"));
    d.cmdProceed->click();
  });
  w.mnuGrid_Excel->trigger();
  EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("driveE/Sheets/March.xlsx"))));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("E:\\Sheets\\March.xlsx"))));
  EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("E:\\Sheets\\March.xlsx"))));
  EXPECT_EQ(G().text(line::ExcelPath), path(QStringLiteral("driveE/Sheets/March.xls")));
}

TEST_F(AbacusWindowTest, KeypadKeepsItsSizeWhileALongNumberIsTyped) {
  frmCalc &w = start();
  w.mnuCalculator->trigger();
  frmCalculator *k = w.keypadWindow();
  ASSERT_NE(k, nullptr);
  k->show();
  QCoreApplication::processEvents();
  const QSize before = k->size();
  for (int i = 0; i < 120; ++i) k->Number[9]->click();
  k->Operator[1]->click();
  for (int i = 0; i < 120; ++i) k->Number[8]->click();
  QCoreApplication::processEvents();
  k->centralWidget()->layout()->activate();
  k->layout()->activate();
  QCoreApplication::processEvents();
  EXPECT_EQ(k->size(), before);
  EXPECT_LE(k->minimumSize().width(), before.width());
  EXPECT_LE(k->centralWidget()->minimumSizeHint().width(), before.width());
  EXPECT_LE(k->frameGeometry().right(), k->screen()->availableGeometry().right() + 1);
}

}  // namespace
}  // namespace vh::abacus
