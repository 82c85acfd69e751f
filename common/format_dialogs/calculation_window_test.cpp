#include "common/format_dialogs/calculation_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

test::PromptRecorder &prompts() { return test::PromptRecorder::current(); }

QStringList listTexts(const QListWidget *list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

class CalculationWindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    frmCalcOptions::setRunner({});
    frmCalcPercentages::setRunner({});
  }
};

TEST_F(CalculationWindowTest, LoadListsTheLineEndNumbersAllSelected) {
  CalcRequest request;
  request.sourceText = "a 3\nb 1,500\nc word\n";
  frmCalcOptions w(textToolCalcStyle(), request);
  EXPECT_EQ(listTexts(w.lstInput), (QStringList{"3", "1500"}));
  EXPECT_EQ(w.fraList->title(), "  List: 2  Selected: 2  ");
  EXPECT_EQ(w.Readout->text(), "0.");
  w.cmdSum->click();
  EXPECT_EQ(w.txtResult->text(), "1,503.00");
  // "&Put text in list" adds the numbers again; a last line without its
  // line end counts there.
  w.txtSource->setPlainText("x 7");
  w.cmdTextToList->click();
  EXPECT_EQ(listTexts(w.lstInput), (QStringList{"3", "1500", "7"}));
  EXPECT_EQ(w.fraList->title(), "  List: 3  Selected: 3  ");
}

TEST_F(CalculationWindowTest, DeleteRefusesAnEmptySelectionAndAsksFirst) {
  CalcRequest request;
  request.sourceText = "1\n2\n3\n";
  frmCalcOptions w(textToolCalcStyle(), request);
  w.lstInput->clearSelection();
  prompts().messages.clear();
  w.cmdDelete->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No items selected!");
  EXPECT_EQ(w.lstInput->count(), 3);

  w.lstInput->item(0)->setSelected(true);
  w.lstInput->item(2)->setSelected(true);
  prompts().queueAnswer(mb::No);
  w.cmdDelete->click();
  EXPECT_EQ(prompts().messages.last().text, "Delete  [  2  ]  from list ?\t\r\n");
  EXPECT_EQ(prompts().messages.last().defaultButton, 2);
  EXPECT_EQ(w.lstInput->count(), 3);
  prompts().queueAnswer(mb::Yes);
  // The Delete key of the list is the same command.
  QTest::keyClick(w.lstInput, Qt::Key_Delete);
  EXPECT_EQ(listTexts(w.lstInput), QStringList{"2"});
  EXPECT_EQ(w.fraList->title(), "  List: 1  Selected: 0  ");
}

TEST_F(CalculationWindowTest, CorpusEditionDeletesWithoutAskingWhenConfirmationIsOff) {
  CalcRequest request;
  request.sourceText = "1\n2\n";
  request.confirmDelete = false;
  frmCalcOptions w(corpusCalcStyle(), request);
  prompts().messages.clear();
  w.cmdDelete->click();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w.lstInput->count(), 0);
}

TEST_F(CalculationWindowTest, OperandsWarnAndCalculate) {
  frmCalcOptions w(textToolCalcStyle(), CalcRequest{});
  w.txtOperand1->setText("-3");
  w.txtOperand2->setText("1");
  prompts().messages.clear();
  w.cmdPlus->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Operand 1 contains non-numeric data !");
  EXPECT_TRUE(w.txtResult->text().isEmpty());
  w.txtOperand1->setText("1234");
  w.txtOperand2->setText("0");
  w.cmdPlus->click();
  EXPECT_EQ(w.txtResult->text(), "1,234.00");
  EXPECT_EQ(w.lblOpType->text(), "Op.:  +");
  // Division by zero leaves no earlier result standing.
  w.cmdDivide->click();
  EXPECT_TRUE(w.txtResult->text().isEmpty());
  // Typing into an operand clears the operation.
  w.txtOperand1->setFocus();
  QTest::keyClick(w.txtOperand1, Qt::Key_5);
  EXPECT_TRUE(w.lblOpType->text().isEmpty());
  w.cmdFlip->click();
  EXPECT_EQ(w.txtOperand1->text(), "0");
  EXPECT_EQ(w.txtOperand2->text(), "12345");
}

TEST_F(CalculationWindowTest, CommaSeparatorOnTheClipboardAndInTheTextBox) {
  CalcRequest request;
  request.sourceText = "a 1.234,5\n";
  request.decimalComma = true;
  frmCalcOptions w(textToolCalcStyle(), request);
  EXPECT_TRUE(w.chkDecimalSeparator->isChecked());
  EXPECT_EQ(listTexts(w.lstInput), QStringList{"1234.5"});
  w.cmdSum->click();
  EXPECT_EQ(w.txtResult->text(), "1,234.50");
  prompts().messages.clear();
  w.cmdClip->click();
  EXPECT_EQ(QApplication::clipboard()->text(), "1.234,50");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "You can retrieve these contents by pressing Ctrl-V or using the \"Paste\" option.");
  w.cmdConvert->click();
  EXPECT_EQ(w.txtResult->text(), "1.234,50");

  w.Number[2]->click();
  w.Decimal->click();
  w.Number[5]->click();
  EXPECT_EQ(w.Readout->text(), "2.5");
  w.cmdCopyToTextBox->click();
  EXPECT_EQ(w.txtSource->toPlainText(), "a 1.234,5\n\n2,5\n");
  w.chkDecimalSeparator->setChecked(false);
  EXPECT_FALSE(w.outcome().decimalComma);
  // The text keeps the separators it was opened with: unticking the box
  // changes the outputs, not the reading, until the window opens afresh.
  w.lstInput->clear();
  w.PutTextInList();
  EXPECT_EQ(listTexts(w.lstInput), (QStringList{"1234.5", "2.5"}));
  w.cmdSum->click();
  w.cmdClip->click();
  EXPECT_EQ(QApplication::clipboard()->text(), "1,237.00");
}

TEST_F(CalculationWindowTest, PadKeysAndTheDivisionWarning) {
  frmCalcOptions w(textToolCalcStyle(), CalcRequest{});
  w.Number[7]->click();
  w.Operator[0]->click();  // "/"
  w.Number[0]->click();
  prompts().messages.clear();
  w.Operator[4]->click();  // "=  [Calc]"
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Illegal division by zero");
  EXPECT_EQ(prompts().messages[0].title, "Calculator");
  EXPECT_EQ(w.Readout->text(), "7.00");
  w.CancelEntry->click();
  EXPECT_EQ(w.Readout->text(), "0.");
  EXPECT_EQ(w.lblOperator->text(), "");
}

TEST_F(CalculationWindowTest, TransferHandsTheResultBackAndExitHandsNothing) {
  CalcRequest request;
  request.sourceText = "1\n2\n";
  CalcOutcome out = [&] {
    frmCalcOptions::setRunner([](frmCalcOptions &w) {
      w.cmdSum->click();
      w.cmdTransferResult->click();
    });
    return frmCalcOptions::showModal(textToolCalcStyle(), request);
  }();
  EXPECT_TRUE(out.transferred);
  EXPECT_EQ(out.result, "3.00");
  frmCalcOptions::setRunner([](frmCalcOptions &w) {
    w.cmdSum->click();
    w.cmdCancel->click();
  });
  out = frmCalcOptions::showModal(textToolCalcStyle(), request);
  EXPECT_FALSE(out.transferred);
  // The plain calculator hands nothing back.
  request.canTransfer = false;
  bool transferOn = true;
  frmCalcOptions::setRunner([&](frmCalcOptions &w) { transferOn = w.cmdTransferResult->isEnabled(); });
  frmCalcOptions::showModal(textToolCalcStyle(), request);
  EXPECT_FALSE(transferOn);
}

TEST_F(CalculationWindowTest, PercentagesOfTheSelectedItemsGoToTheClipboard) {
  CalcRequest request;
  request.sourceText = "25\n75\n9\n";
  int viewerShown = 0;
  request.showClipboard = [&] { ++viewerShown; };
  frmCalcOptions w(corpusCalcStyle(), request);
  w.lstInput->item(2)->setSelected(false);
  QStringList inputs, outputs, plain;
  QString total;
  frmCalcPercentages::setRunner([&](frmCalcPercentages &p) {
    inputs = listTexts(p.InputList);
    total = p.txtTotal->text();
    p.cmdCalc->click();
    outputs = listTexts(p.OutputList);
    prompts().queueAnswer(mb::No);
    p.cmdFormat->click();
    p.txtTotal->setText("50");
    p.cmdCalc->click();
    plain = listTexts(p.OutputList);
    p.cmdClip->click();
  });
  w.cmdCalcPercentages->click();
  EXPECT_EQ(inputs, (QStringList{"25", "75"}));
  EXPECT_EQ(total, " 100");
  EXPECT_EQ(outputs, (QStringList{"25.0000%", "75.0000%"}));
  EXPECT_EQ(prompts().messages.last().text, "Use decimal places with percentages ?");
  EXPECT_EQ(plain, (QStringList{"50%", "150%"}));
  EXPECT_EQ(QApplication::clipboard()->text(), "50%\r\n150%\r\n");
  EXPECT_EQ(viewerShown, 1);
}

}  // namespace
}  // namespace vh
