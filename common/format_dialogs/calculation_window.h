#pragma once
// frmCalcOptions ("Calculation options"): the numbers that end the lines of
// a text go into a list to be totalled, deleted and turned into percentages
// of their total (frmCalcPercentages); two typed operands are calculated;
// a small pocket calculator works beside them.  A result goes to the
// clipboard, into the window's text box, or back to the text the window
// was opened on.

#include <QDialog>
#include <QList>
#include <functional>

#include "common/format_dialogs/calculation.h"
#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh {

struct CalcRequest {
  // The text to take numbers from (the caller's selection); empty for the
  // plain calculator.
  QString sourceText;
  bool decimalComma = false;
  // False: the plain calculator, which hands nothing back ("&Transfer
  // result" is off).
  bool canTransfer = true;
  // "&Delete items" asks first.
  bool confirmDelete = true;
  // Shown after the percentages went to the clipboard; none: nothing.
  std::function<void()> showClipboard;
};

struct CalcOutcome {
  bool transferred = false;  // "&Transfer result" was used
  QString result;            // the result box then
  bool decimalComma = false; // the check box as the window closed, to keep
};

class frmCalcOptions : public QDialog, public ModalDriver<frmCalcOptions> {
  Q_OBJECT
 public:
  frmCalcOptions(const CalcStyle &style, const CalcRequest &request, QWidget *parent = nullptr);
  static CalcOutcome showModal(const CalcStyle &style, const CalcRequest &request, QWidget *parent = nullptr);

  // The list frame and its commands.
  QGroupBox *fraList = nullptr;
  QPlainTextEdit *txtSource = nullptr;
  QListWidget *lstInput = nullptr;
  QPushButton *cmdTextToList = nullptr, *cmdDelete = nullptr, *imgSelectAll = nullptr, *cmdSum = nullptr,
              *cmdCalcPercentages = nullptr;
  // The operand calculator.
  QLineEdit *txtOperand1 = nullptr, *txtOperand2 = nullptr, *txtResult = nullptr;
  QPushButton *cmdPlus = nullptr, *cmdMinus = nullptr, *cmdMultiply = nullptr, *cmdDivide = nullptr,
              *cmdPercent = nullptr, *cmdFlip = nullptr, *cmdConvert = nullptr, *cmdClip = nullptr;
  QLabel *lblOpType = nullptr;
  // The pad.
  QList<QPushButton *> Number, Operator;
  QPushButton *Decimal = nullptr, *Percent = nullptr, *CancelEntry = nullptr, *cmdCalculatorToClip = nullptr,
              *cmdCopyToTextBox = nullptr;
  QLabel *Readout = nullptr, *lblOperand = nullptr, *lblOperator = nullptr, *lblSecondOperand = nullptr;
  // The bottom frame.
  QCheckBox *chkDecimalSeparator = nullptr;
  QPushButton *cmdTransferResult = nullptr, *cmdCancel = nullptr, *cmdHelp = nullptr;

  void PutTextInList();
  void DeleteItems();
  void ListTotal();
  void Operate(QChar operation);
  void CalcPercentages();
  // The items selected in the list, in list order.
  QStringList selectedItems() const;
  const CalcOutcome &outcome() const { return outcome_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  CalcStyle style_;
  CalcRequest request_;
  CalcOutcome outcome_;
  CalcPad pad_;
  // The source text's separators, taken from the check box at load: the
  // help box tells the user a change needs the window opened afresh.
  bool commaAtLoad_ = false;
  QChar decimalChar() const;
  QChar thousandsChar() const;
  void addNumbers(const QString &text);
  void showCounts();
  void showPad();
  void toClipboard(const QString &text);
};

// "Calc percentages of total": the calculator's selected items as shares
// of their total (which the user may change).
class frmCalcPercentages : public QDialog, public ModalDriver<frmCalcPercentages> {
  Q_OBJECT
 public:
  frmCalcPercentages(const QStringList &items, int decimals, std::function<void()> showClipboard,
                     QWidget *parent = nullptr);
  static void showModal(const QStringList &items, int decimals, std::function<void()> showClipboard,
                        QWidget *parent = nullptr);

  QListWidget *InputList = nullptr, *OutputList = nullptr;
  QLineEdit *txtTotal = nullptr;
  QPushButton *cmdCalc = nullptr, *cmdFormat = nullptr, *cmdClip = nullptr, *cmdExit = nullptr;

  void Calculate();
  void ChooseFormat();
  void PutInClipboard();
  bool withDecimals() const { return decimals_on_; }

 private:
  int decimals_;
  bool decimals_on_ = true;
  std::function<void()> showClipboard_;
};

// The calculation of a text's selection (Ctrl+Shift+5 of the text
// windows): its numbers in the window, the selection collapsed to its end,
// and a transferred result put there on a line of its own.  True when the
// text changed.
bool CalculateSelection(TextControl &text, QWidget *parent);

}  // namespace vh
