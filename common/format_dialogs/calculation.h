#pragma once
// The arithmetic of the calculation window, apart from its widgets: the
// numbers that end the lines of a text, the two-operand calculator, the
// pocket-calculator pad and the percentages of a total.  The programs that
// open the window read numbers and show results a little differently;
// CalcStyle holds those differences.

#include <QString>
#include <QStringList>
#include <optional>

#include "common/platform/system/message_box.h"

namespace vh {

struct CalcStyle {
  // Decimals of the operand results, the list total, the pad and the
  // percentages.
  int decimals = 2;
  // The operand results and the list total take "," every three digits.
  bool groupThousands = true;
  // Reading a number backwards from a line end: blanks, TABs and the
  // thousands character are passed over (else only the thousands character
  // is, and a blank ends the number).
  bool passOverBlanks = false;
  // Operands may carry "," as thousands character and a "%" at their end.
  bool operandCommas = true;
  // End of the operand warnings ("You must enter a value for Operand 1 !")
  // and their icon.
  QString warningEnd = QStringLiteral(" !");
  int warningIcon = mb::Exclamation;
  // With the decimal comma: "." and "," swap for the clipboard and the text
  // box (else only "." becomes ",").
  bool swapSeparators = true;
  // "&Delete items" with nothing selected says "No items selected!" (else
  // the question counts 0 and nothing goes).
  bool refuseEmptyDelete = true;
  // "Delete  [  3  ]  from list ?" or "Delete [ 3 ] from list ?".
  bool wideDeleteQuestion = true;
  // A division by zero warns and empties the result box (else it is passed
  // over: no message, the earlier result and operation stay shown).
  bool warnDivisionByZero = true;
};

// The text tool's and text editor's window, and the corpus program's.
CalcStyle textToolCalcStyle();
CalcStyle corpusCalcStyle();

// Every line end (LF, CR LF or CR) as one LF, and each line without the
// blanks and TABs at its end.
QString normaliseCalcSource(const QString &text);

// The numbers that end the lines of the text (LF line ends); a last line
// without its line end gives none.  The decimal character becomes ".",
// the thousands character is dropped, a sign is never part of a number.
QStringList numbersAtLineEnds(const QString &text, QChar decimal, QChar thousands, bool passOverBlanks);

// The whole text as a number, nullopt when it is not one.
std::optional<double> wholeNumber(const QString &text);

// The value with that many decimals and no digit before the point below 1
// (0.5 -> ".50", -0.25 -> "-.25", 7 -> "7.00").
QString formatNoLeadingZero(double value, int decimals);
// "," before every group of three digits of the integer part (a leading "-"
// is not counted); the decimals follow unchanged.
QString withThousandSeparator(const QString &text);
// The list total and the operand results as the style shows them.
QString formatCalcResult(double value, const CalcStyle &style);
// A text for the clipboard or the text box: with the decimal comma the
// separators swap (or "." becomes "," only).
QString toDisplaySeparators(const QString &text, bool decimalComma, const CalcStyle &style);
// "." and "," swapped.
QString swapSeparators(const QString &text);

// The total of the list entries that read as numbers.
double listTotal(const QStringList &items);

// The operand calculator: the operation ("+", "-", "x", "/", "%") on two
// operand texts.  A failure carries the warning to show, none when the
// style passes it over.
struct OperandOutcome {
  bool ok = false;
  QString warning;  // the refusal when not ok; when ok, a warning beside an undefined result (x / 0)
  QString result;   // the formatted result; empty when undefined (x / 0)
  QString label;    // "Op.:  +"
};
OperandOutcome calculateOperands(const QString &operand1, const QString &operand2, QChar operation,
                                 const CalcStyle &style);

// The pocket calculator: one operation at a time, as a desk calculator
// with a readout and its first operand, operator and second operand.
class CalcPad {
 public:
  enum class Input { None, Nums, Ops, Neg, Ce };
  // Operator keys by their captions.
  static inline const QString kDivide = QStringLiteral("/"), kPlus = QStringLiteral("+"), kTimes = QStringLiteral("x"),
                              kMinus = QStringLiteral("-"), kEquals = QStringLiteral("=  [Calc]");

  // Pocket: each calculation ends at its result (the text windows' pad).
  // Chain: the result stays the first operand of the next operator, "%"
  // turns the readout into hundredths that the next operator multiplies
  // the first operand by, and "=" is the key's own caption.
  enum class Flavour { Pocket, Chain };

  explicit CalcPad(int decimals = 2, Flavour flavour = Flavour::Pocket) : decimals_(decimals), flavour_(flavour) {
    reset();
  }
  void reset();  // as at load
  void cancelEntry();
  void digit(int d);
  void point();
  // Returns the warning to show (division by zero), else empty.
  QString operatorKey(const QString &caption);
  void percentKey();

  QString readout, firstOperand, operatorText, secondOperand;
  Input lastInput() const { return last_; }
  int operandCount() const { return count_; }

 private:
  QString chainOperator(const QString &caption);
  void chainPercent();
  int decimals_;
  Flavour flavour_;
  double op1_ = 0, op2_ = 0;
  int count_ = 0;
  Input last_ = Input::None;
  QString pending_ = QStringLiteral(" ");
  bool decimalFlag_ = false;
};

// The percentages of a total: the sum of the items' leading numbers, the
// total box's text for it (a blank before a positive figure), and each
// item's share of the total box's figure as typed, with the style's
// decimals or as a plain figure, followed by "%".  A total of 0 gives no
// lines (the window says why).
double percentagesSum(const QStringList &items);
QString totalBoxText(double total);
double percentagesTotal(const QString &totalText);
QStringList percentagesOf(const QStringList &items, const QString &totalText, bool withDecimals, int decimals);

}  // namespace vh
