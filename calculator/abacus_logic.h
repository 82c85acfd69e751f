#pragma once
// The calculator's rules without a window: how operands are read, how a
// result is written, the records a calculation leaves, the numbers taken
// from a text, the grid and running-total files and the keypad.

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/platform/documents/text_document_io.h"

namespace vh::abacus {

// The decimal separator and the digit-group separator ("," or ".").
struct Separators {
  QChar decimal = QLatin1Char('.');
  QChar thousands = QLatin1Char(',');
  static Separators forComma(bool commaAsDecimal);
};

// --- Two-operand calculation ---
enum class Operation { Add, Subtract, Multiply, Divide, NumberToPercent, PercentToNumber };
inline constexpr int kOperationCount = 6;

struct OperationInfo {
  const char *listEntry;
  const char *description;
  const char *gridAction;
};
const OperationInfo &operationInfo(Operation op);

// The general number form: up to 15 significant digits, the separator as
// the point, an exponent for very large or small magnitudes.
QString generalNumber(double value, QChar decimal);

// The result box's text for a value at 0 to 8 decimals.
QString resultText(double value, int decimals, QChar decimal);
// The value by the result format alone, trailing zeros kept (the list
// total, the keypad display).
QString resultFormatText(double value, int decimals, QChar decimal);
// The pattern of the precision: "" for 0, else "." and that many zeros.
QString resultFormatPattern(int decimals);

// The outcome of reading one operand box.
struct OperandReading {
  QString cleaned;       // what the box shows afterwards
  std::optional<double> value;
  QString warning;       // non-empty when the operand was refused
  bool beep = false;
};
// Removes every thousands separator, and one trailing "%".
QString cleanOperand(const QString &text, QChar thousands);
// Only digits and the decimal separator, after at most one leading "-".
bool operandCharactersValid(const QString &text, QChar decimal);
std::optional<double> operandValue(const QString &text, QChar decimal);

struct OperandsRead {
  bool ok = false;
  QString op1, op2;  // the cleaned box texts
  double a = 0, b = 0;
  QString warning;
  bool beep = false;
};
OperandsRead readOperands(const QString &op1, const QString &op2, const Separators &sep);

struct Calculation {
  bool ok = false;
  QString warning;   // division by zero, an overflow
  double value = 0;
  QString result;    // the result box's text ("%" appended for n>%)
  QString op1Box;    // operand 1's box afterwards ("%" appended for %>n)
  QString op2Box;
  QString logText;   // inserted at the start of the text box
};
Calculation calculate(Operation op, const OperandsRead &in, int decimals, const Separators &sep);

inline constexpr const char *kHistorySeparator = "\u2014+\u2014+\u2014+\u2014+\u2014+\u2014+\u2014";
// The five entries of one calculation in the history.
QStringList historyRecord(const QString &description, const QString &op1, const QString &op2, const QString &result);
// Whether a history line may go into an operand box.
bool historyLineTransferable(const QString &line);

// --- Number list ---
// The trailing number of every line ended by CR.
QStringList extractTrailingNumbers(const QString &text, const Separators &sep);
QString reverseText(const QString &text);
// Sum of the items that are numbers; the others are left out.
double sumOfItems(const QStringList &items, QChar decimal);
// The 0-based position of the next match at or after `from`; -1 none.
int findInText(const QString &text, const QString &what, int from);

// --- Grid file ---
struct GridRow {
  QString cells[5];
  bool checked = false;
  friend bool operator==(const GridRow &a, const GridRow &b) {
    for (int i = 0; i < 5; ++i)
      if (a.cells[i] != b.cells[i]) return false;
    return a.checked == b.checked;
  }
};
QByteArray serializeGrid(const QList<GridRow> &rows);
QList<GridRow> parseGrid(const QByteArray &bytes);
// The rows of a grid file, or why it is not one (`reason`): a file that
// holds control codes would come back as other bytes, so it is neither
// shown nor written back.
struct GridFileRead {
  QList<GridRow> rows;
  QString reason;
};
GridFileRead readGridFile(const QByteArray &bytes);
// A file too large to be a grid or list of this program is not read.
inline constexpr qint64 kMaxDataFileBytes = 64LL * 1024 * 1024;

// A file as the text box holds it, with what it takes to write the same
// bytes back: the encoding it came in and its line end.  `reason` says why
// a file cannot be held without a change (a binary file, a code the text
// box cannot keep); its text is then not to be shown or written back.
struct TextBoxFile {
  QString text;  // paragraphs ended by "\n"
  TextEncoding encoding = TextEncoding::Ansi;
  QString lineEnd = QStringLiteral("\r\n");
  QString reason;
};
TextBoxFile readTextBoxFile(const QByteArray &bytes);
// The text ("\n" between paragraphs) in the file's encoding and line end;
// an ANSI file that now holds a character ANSI cannot becomes UTF-8.
QByteArray textBoxFileBytes(const QString &text, TextEncoding &encoding, const QString &lineEnd);
// The text file that goes with a grid file: up to its last "." + "txt",
// or the name + ".txt" when it has none.
QString textPathForGrid(const QString &gridPath);
QString gridPathForText(const QString &textPath);
// A path with its extension replaced ("xls"), or the name + "." + ext.
QString withExtension(const QString &path, const QString &ext);

// --- Running total ---
double amountValue(const QString &text);
QString plainNumber(double value);
struct RunningRow {
  QString amount, description;
  friend bool operator==(const RunningRow &, const RunningRow &) = default;
};
QString descriptionOrDashes(const QString &typed);
QByteArray serializeRunningList(const QList<RunningRow> &rows, double total);
struct RunningList {
  QList<RunningRow> rows;
  double sum = 0;
};
RunningList parseRunningList(const QByteArray &bytes);
// The rows of a running-total list file, or why it is not one (`reason`):
// the lines of a file with control codes, a program or a picture, would
// take the place of the rows shown as rows of nonsense.  A list an editor
// saved as UTF-16 or UTF-32 is read by its characters.
struct RunningListRead {
  RunningList list;
  QString reason;
};
RunningListRead readRunningListFile(const QByteArray &bytes);
QString runningReport(const QList<RunningRow> &rows, const QString &totalText);

// --- Keypad ---
class Keypad {
 public:
  explicit Keypad(int decimals = 2) : decimals_(decimals) { clear(); }
  void setDecimals(int d) { decimals_ = d; }
  void clear();
  void cancel();
  void digit(int d);
  void decimalPoint();
  void percent();
  // "/", "+", "x", "-" or "="; a warning text when one was shown.
  QString operatorKey(QChar symbol);

  QString readout, operandLabel, operatorLabel, secondLabel;

 private:
  QString compute(QChar pending, const QString &first, const QString &second, double &out);
  int decimals_;
  bool decimalFlag_ = false;
  int count_ = 0;
  QString state_;
  QChar pending_ = QLatin1Char(' ');
  QString first_, second_;
};

}  // namespace vh::abacus
