#include "corpus/search/returns_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/platform/system/units.h"
#include "common/testing/program_folder_fixture.h"
#include "corpus/frame/corpus_settings.h"

namespace vh::corpus {
namespace {

namespace rl = returns_line;

class ReturnsDialogsTest : public vh::test::ProgramFolderTest {
 protected:
  CorpusSettings settings;
  ReturnsHandOver values;
};

std::array<bool, kReturnsColumns> allOf(bool v) {
  std::array<bool, kReturnsColumns> a{};
  a.fill(v);
  return a;
}

TEST(ReturnsExportColumns, FlagsFollowTheSelectionOnlyWhenAsked) {
  struct Case {
    const char *name;
    std::array<bool, kReturnsColumns> selected;
    bool onlySelected;
    std::array<qint16, kReturnsColumns + 1> flags;
    int count;
  } cases[] = {
      {"all flagged though entries deselected", {true, false, false, true, false, false}, false, {1, 1, 1, 1, 1, 1, 0}, 6},
      {"only the selected ones", {true, false, false, true, false, true}, true, {1, 0, 0, 1, 0, 1, 0}, 3},
      {"none selected flags none", allOf(false), true, {0, 0, 0, 0, 0, 0, 0}, 0},
  };
  for (const Case &c : cases) {
    ReturnsHandOver v;
    v.ExportColumns.fill(1);  // a stale spare must not survive
    setExportColumns(v, c.selected, c.onlySelected);
    EXPECT_EQ(v.ExportColumns, c.flags) << c.name;
    EXPECT_EQ(v.ExportColumnCount, c.count) << c.name;
  }
}

TEST_F(ReturnsDialogsTest, ExportChoiceListsTheCallersEntriesAndAnswersTheChosenIndex) {
  int ticked = 2, rows = 5;
  ExportRowAccess access{[&] { return ticked; }, [&] { ticked = rows; }, [&] { return rows; }};
  values.ExportCaller = 0;
  {
    frmRetrieveExport quick(values, access);
    EXPECT_EQ(quick.List1->item(2)->text(), QString(10, ' ') + "Copy to advanced search");
  }
  values.ExportCaller = 1;
  frmRetrieveExport dialog(values, access);
  EXPECT_EQ(dialog.windowTitle(), "Export results of search");
  ASSERT_EQ(dialog.List1->count(), 5);
  EXPECT_EQ(dialog.List1->item(0)->text(), "          Save to text file");
  EXPECT_EQ(dialog.List1->item(2)->text(), "          Save to RTF table");
  EXPECT_EQ(dialog.List1->item(4)->text(), "          Save to Excel file");
  EXPECT_EQ(dialog.List1->currentRow(), 0);
  EXPECT_EQ(values.DialogAccepted, -1);
  EXPECT_EQ(dialog.lblRowsSelected->text(), "2");

  dialog.cmdCheckAll->click();
  EXPECT_EQ(ticked, 5);
  EXPECT_EQ(dialog.lblRowsSelected->text(), "5");

  dialog.show();
  dialog.List1->setCurrentRow(3);
  QTest::keyClick(dialog.List1, Qt::Key_Return);
  EXPECT_EQ(values.DialogAccepted, 3);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ReturnsDialogsTest, ExportChoiceEscapeOrCancelLeavesMinusOne) {
  ExportRowAccess none{[] { return 0; }, [] {}, [] { return 0; }};
  for (int way = 0; way < 3; ++way) {
    frmRetrieveExport dialog(values, none);
    dialog.show();
    dialog.List1->setCurrentRow(2);
    if (way == 0) QTest::keyClick(dialog.List1, Qt::Key_Escape);
    else if (way == 1) QTest::keyClick(&dialog, Qt::Key_Escape);
    else dialog.cmdCancel->click();
    EXPECT_EQ(values.DialogAccepted, -1) << way;
    EXPECT_FALSE(dialog.isVisible()) << way;
  }
  frmRetrieveExport empty(values, none);
  empty.cmdCheckAll->click();
  EXPECT_EQ(empty.lblRowsSelected->text(), "0");
}

TEST_F(ReturnsDialogsTest, ExportChoiceDoubleClickRunsThatEntry) {
  frmRetrieveExport dialog(values, {});
  dialog.show();
  dialog.List1->setCurrentRow(1);
  Q_EMIT dialog.List1->itemDoubleClicked(dialog.List1->item(1));
  EXPECT_EQ(values.DialogAccepted, 1);
}

TEST_F(ReturnsDialogsTest, HtmlOptionsStoreBoxesAtClickAndColumnsOnProceed) {
  settings.set(rl::HtmlBorder, 1);
  settings.set(rl::HtmlAllRows, 0);
  settings.set(rl::OnlySelectedColumns, 1);
  settings.set(rl::HtmlFindColour, qint64(colourValue(0, 128, 255)));
  values.DialogAccepted = 7;
  frmHTMLoutput dialog(values, settings);
  EXPECT_EQ(values.DialogAccepted, 0);
  EXPECT_TRUE(dialog.chkBorder->isChecked());
  EXPECT_FALSE(dialog.chkUseVHRoamer->isChecked());
  EXPECT_TRUE(dialog.optSelectedRows->isChecked());
  EXPECT_EQ(dialog.lblKeyWordColour->palette().color(QPalette::Window), QColor(0, 128, 255));
  ASSERT_EQ(dialog.lstColumns->count(), 6);
  EXPECT_EQ(dialog.lstColumns->selectedItems().size(), 6);

  dialog.chkUseVHRoamer->click();
  dialog.chkBorder->click();
  EXPECT_EQ(settings.number(rl::UseSuiteBrowser), 1);
  EXPECT_EQ(settings.number(rl::HtmlBorder), 0);

  dialog.lstColumns->item(1)->setSelected(false);
  dialog.optAllRows->setChecked(true);
  dialog.cmdProceed->click();
  EXPECT_EQ(values.DialogAccepted, 1);
  EXPECT_EQ(values.ExportColumnCount, 5);
  EXPECT_EQ(values.ExportColumns[1], 0);
  EXPECT_EQ(settings.number(rl::HtmlAllRows), 1);
}

TEST_F(ReturnsDialogsTest, HtmlOptionsCancelKeepsNoAnswerButStoresTheRowChoice) {
  settings.set(rl::HtmlAllRows, 1);
  frmHTMLoutput dialog(values, settings);
  dialog.optSelectedRows->setChecked(true);
  dialog.cmdCancel->click();
  EXPECT_EQ(values.DialogAccepted, 0);
  EXPECT_EQ(settings.number(rl::HtmlAllRows), 0);
}

TEST_F(ReturnsDialogsTest, RichTextOptionsStoreOnProceedOnlyExceptTheDelimiterBox) {
  frmRTFexport dialog(values, settings);
  EXPECT_EQ(dialog.windowTitle(), "Specify amount of grid to export");
  dialog.chkOnlyTextOfReturns->click();
  dialog.chkSelectedRows->click();
  dialog.chkRemoveDelimiters->click();
  EXPECT_EQ(settings.number(rl::RemoveFindDelimiters), 1);
  EXPECT_EQ(settings.number(rl::OnlyTextOfReturns), 0);
  dialog.cmdCancel->click();
  EXPECT_EQ(values.DialogAccepted, 0);
  EXPECT_EQ(settings.number(rl::RtfOnlySelectedRows), 0);

  frmRTFexport again(values, settings);
  EXPECT_TRUE(again.chkRemoveDelimiters->isChecked());
  again.chkSelectedRows->click();
  again.chkSelectedCols->click();
  for (int i : {0, 2, 3}) again.lstColumns->item(i)->setSelected(false);
  again.cmdProceed->click();
  EXPECT_EQ(values.DialogAccepted, 1);
  EXPECT_EQ(settings.number(rl::RtfOnlySelectedRows), 1);
  EXPECT_EQ(settings.number(rl::OnlySelectedColumns), 1);
  EXPECT_EQ(values.ExportColumnCount, 3);
  EXPECT_EQ(values.ExportColumns, (std::array<qint16, 7>{0, 1, 0, 0, 1, 1, 0}));
}

TEST_F(ReturnsDialogsTest, TransferOptionsShowTheCountAndStoreAtClick) {
  values.TransferRowCount = 40000;
  frmTransferReturns dialog(values, settings);
  EXPECT_EQ(dialog.lblRowCount->text(), "40000");
  dialog.chkTransferWithDelimiters->click();
  dialog.chkOnlySelected->click();
  EXPECT_EQ(values.TransferWithDelimiters, 1);
  EXPECT_EQ(settings.number(rl::RestructureOnlySelected), 1);
  dialog.cmdCancel->click();
  EXPECT_EQ(values.DialogAccepted, 0);
  frmTransferReturns again(values, settings);
  again.cmdProceed->click();
  EXPECT_EQ(values.DialogAccepted, 1);
}

TEST_F(ReturnsDialogsTest, FindInReturnsRefusesBlanksAndCouplesTheWalkWithTheDeposit) {
  settings.set(rl::ReturnsSearchString, "old");
  frmReturnsSearch dialog(values, settings);
  dialog.show();
  EXPECT_EQ(dialog.txtFindStringInReturns->text(), "old");

  dialog.chkAutoSearchInReturns->click();
  EXPECT_TRUE(dialog.chkAutoDepositReturnsInClipboard->isChecked());
  dialog.chkAutoSearchInReturns->click();
  EXPECT_TRUE(dialog.chkAutoDepositReturnsInClipboard->isChecked());
  EXPECT_FALSE(dialog.chkAutoSearchInReturns->isChecked());
  dialog.chkAutoDepositReturnsInClipboard->click();  // off
  dialog.chkAutoDepositReturnsInClipboard->click();  // on again
  EXPECT_TRUE(dialog.chkAutoSearchInReturns->isChecked());

  dialog.txtFindStringInReturns->setText("   ");
  dialog.cmdOk->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(values.DialogAccepted, 0);
  EXPECT_EQ(settings.text(rl::ReturnsSearchString), "old");

  dialog.txtFindStringInReturns->setText("the");
  dialog.chkCaseSensitiveSearchInReturns->click();
  dialog.chkAndTickCheckBoxes->click();
  dialog.cmdOk->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(values.DialogAccepted, 1);
  EXPECT_EQ(settings.text(rl::ReturnsSearchString), "the");
  EXPECT_EQ(values.ReturnsSearchCaseSensitive, 1);
  EXPECT_EQ(values.ReturnsSearchAll, 1);
  EXPECT_EQ(values.ReturnsSearchDeposit, 1);
  EXPECT_EQ(values.ReturnsSearchClearTicks, 0);
  EXPECT_EQ(settings.number(rl::ReturnsSearchTickFinds), 1);
}

TEST_F(ReturnsDialogsTest, FindInReturnsCancelStoresNothing) {
  frmReturnsSearch dialog(values, settings);
  dialog.txtFindStringInReturns->setText("word");
  dialog.chkRemoveReturnMarking->click();
  dialog.cmdCancel->click();
  EXPECT_EQ(values.DialogAccepted, 0);
  EXPECT_EQ(values.ReturnsSearchClearTicks, 0);
  EXPECT_EQ(settings.text(rl::ReturnsSearchString), "");
}

TEST_F(ReturnsDialogsTest, RestructureKeepsAnUnlistedSpanAndStoresTheChoice) {
  settings.set(rl::CollocateSpan, 5);
  settings.set(rl::CollocateFlanks, 2);
  {
    frmRestructure dialog(values, settings);
    EXPECT_EQ(dialog.windowTitle(), "Restructuring of line returns");
    for (QRadioButton *option : dialog.Option) EXPECT_FALSE(option->isChecked());
    EXPECT_EQ(dialog.cboBothFlanks->currentText(), "Right flank");
    dialog.cmdOk->click();
    EXPECT_EQ(values.DialogAccepted, 1);
    EXPECT_EQ(settings.number(rl::CollocateSpan), 5);
  }
  values.DialogAccepted = 0;
  frmRestructure dialog(values, settings);
  EXPECT_EQ(dialog.Option[4]->text(), "6 fields");
  dialog.Option[4]->click();
  dialog.cboBothFlanks->setCurrentIndex(1);
  dialog.chkAddFileToCollocates->click();
  dialog.chkAddCollocatesPercent->click();
  EXPECT_EQ(settings.number(rl::CollocateFileColumn), 1);
  EXPECT_EQ(settings.number(rl::CollocatePercentages), 1);
  EXPECT_EQ(settings.number(rl::CollocateSpan), 5);  // only Ok stores the span
  dialog.cmdOk->click();
  EXPECT_EQ(settings.number(rl::CollocateSpan), 6);
  EXPECT_EQ(settings.number(rl::CollocateFlanks), 1);

  values.DialogAccepted = 0;
  frmRestructure cancelled(values, settings);
  cancelled.Option[0]->click();
  cancelled.cmdCancel->click();
  EXPECT_EQ(values.DialogAccepted, 0);
  EXPECT_EQ(settings.number(rl::CollocateSpan), 6);
}

TEST_F(ReturnsDialogsTest, CellViewKeepsItsLeastSizeAndStoresItsPlace) {
  values.CurrentCellText = QString::fromUtf8("\r\n... left\u00a0[find] right ...\r\n");
  frmViewCell dialog(values, settings);
  EXPECT_EQ(dialog.txtCurrentCell->document()->blockCount(), 3);
  EXPECT_TRUE(dialog.txtCurrentCell->toPlainText().contains(QStringLiteral("[find] right ...")));
  dialog.show();
  dialog.resize(100, 50);
  EXPECT_GE(pixelsToTwips(dialog.width()), frmViewCell::kMinWidthTwips - 15);
  EXPECT_GE(pixelsToTwips(dialog.height()), frmViewCell::kMinHeightTwips - 15);
  dialog.resize(500, 300);
  EXPECT_EQ(dialog.txtCurrentCell->geometry(), QRect(8, 8, 500 - 16, 300 - 48));
  const QSize whole = dialog.frameGeometry().size();  // frame included

  dialog.cmdPutInClipboard->click();
  // The cell as it is: its no-break space and its CR LF breaks.
  EXPECT_EQ(QApplication::clipboard()->text(), values.CurrentCellText);
  dialog.cmdClose->click();
  EXPECT_EQ(settings.number(rl::CellWindowWidth), pixelsToTwips(whole.width()));
  EXPECT_EQ(settings.number(rl::CellWindowHeight), pixelsToTwips(whole.height()));
}

TEST_F(ReturnsDialogsTest, SelectionCountDepositsItsTextWithThePasteHint) {
  values.HowManySelectedText = "3 items (50.0%) checked from a total of 6";
  frmHowManySelected dialog(values);
  EXPECT_EQ(dialog.txtHowManySelected->text(), values.HowManySelectedText);
  EXPECT_EQ(dialog.txtHowManySelected->cursorPosition(), values.HowManySelectedText.size());
  dialog.cmdDepositInClipboard->click();
  EXPECT_EQ(QApplication::clipboard()->text(), values.HowManySelectedText);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("To retrieve contents, press Ctrl-V"));
}

TEST_F(ReturnsDialogsTest, WindowKeysGoToTheProgramAndEscapeCloses) {
  QList<std::pair<int, int>> taken;
  setReturnsWindowKeyHandler([&](int key, int shift) {
    taken.append({key, shift});
    return true;
  });
  frmTransferReturns dialog(values, settings);
  dialog.show();
  QTest::keyClick(&dialog, Qt::Key_G, Qt::ControlModifier);
  setReturnsWindowKeyHandler({});
  ASSERT_EQ(taken.size(), 1);
  EXPECT_EQ(taken[0], std::make_pair(int('G'), 2));
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(values.DialogAccepted, 0);
}

}  // namespace
}  // namespace vh::corpus
