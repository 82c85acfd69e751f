#include "common/format_dialogs/calculation.h"

#include <algorithm>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/vb_format.h"

namespace vh {

CalcStyle textToolCalcStyle() { return CalcStyle{}; }

CalcStyle corpusCalcStyle() {
  CalcStyle s;
  s.decimals = 4;
  s.groupThousands = false;
  s.passOverBlanks = true;
  s.operandCommas = false;
  s.warningEnd = QStringLiteral(".");
  s.warningIcon = mb::Information;
  s.swapSeparators = false;
  s.refuseEmptyDelete = false;
  s.wideDeleteQuestion = false;
  s.warnDivisionByZero = false;
  return s;
}

QString normaliseCalcSource(const QString &text) {
  QString unified = text;
  unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  unified.replace(u'\r', u'\n');
  QStringList lines = unified.split(u'\n');
  for (QString &line : lines) line = TrimTrailingBlanks(line);
  return lines.join(u'\n');
}

namespace {
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
}  // namespace

QStringList numbersAtLineEnds(const QString &text, QChar decimal, QChar thousands, bool passOverBlanks) {
  QStringList numbers;
  for (qsizetype end = text.indexOf(u'\n'); end >= 0; end = text.indexOf(u'\n', end + 1)) {
    QString reversed;
    for (qsizetype i = end - 1; i >= 0; --i) {
      const QChar c = text[i];
      if (isAsciiDigit(c))
        reversed += c;
      else if (c == decimal)
        reversed += u'.';
      else if (c == thousands || (passOverBlanks && (c == u' ' || c == u'\t')))
        continue;
      else
        break;
    }
    if (reversed.isEmpty()) continue;
    std::reverse(reversed.begin(), reversed.end());
    numbers << reversed;
  }
  return numbers;
}

std::optional<double> wholeNumber(const QString &text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

QString formatNoLeadingZero(double value, int decimals) {
  // Rounded as the figures the user reads everywhere else: halves away
  // from zero on the value's 15 significant digits.  The nearest double to
  // 2.00005 lies just below the half, and rounding that double would show
  // 2.0000 for a sum the user can check is 2.0001.  From 15 whole digits
  // on there are no decimals left to round, and every digit the double
  // holds is shown.
  QString s = std::abs(value) < 1e15 ? formatNumber(value, decimals > 0 ? QStringLiteral(".") + QString(decimals, u'0')
                                                                        : QStringLiteral("#"))
                                     : QString::number(value, 'f', decimals);
  bool negative = s.startsWith(u'-');
  if (negative) s.remove(0, 1);
  if (s.startsWith(QStringLiteral("0.")) || s == QStringLiteral("0")) s.remove(0, 1);
  // A value that rounds to nothing has no sign.
  if (negative && std::any_of(s.begin(), s.end(), [](QChar c) { return c >= u'1' && c <= u'9'; })) s.prepend(u'-');
  return s;
}

QString withThousandSeparator(const QString &text) {
  const qsizetype pointAt = text.lastIndexOf(u'.');
  QString whole = pointAt < 0 ? text : text.left(pointAt);
  const QString rest = pointAt < 0 ? QString() : text.mid(pointAt);
  QString sign;
  if (whole.startsWith(u'-')) {
    sign = QStringLiteral("-");
    whole.remove(0, 1);
  }
  if (whole.size() <= 3) return text;
  return sign + groupedInThousands(whole) + rest;
}

QString formatCalcResult(double value, const CalcStyle &style) {
  const QString plain = formatNoLeadingZero(value, style.decimals);
  return style.groupThousands ? withThousandSeparator(plain) : plain;
}

QString swapSeparators(const QString &text) {
  QString out = text;
  for (QChar &c : out) {
    if (c == u'.')
      c = u',';
    else if (c == u',')
      c = u'.';
  }
  return out;
}

QString toDisplaySeparators(const QString &text, bool decimalComma, const CalcStyle &style) {
  if (!decimalComma) return text;
  if (style.swapSeparators) return swapSeparators(text);
  QString out = text;
  return out.replace(u'.', u',');
}

double listTotal(const QStringList &items) {
  double sum = 0;
  for (const QString &item : items) {
    if (item.trimmed().isEmpty()) continue;
    if (auto v = wholeNumber(item)) sum += *v;
  }
  return sum;
}

OperandOutcome calculateOperands(const QString &operand1, const QString &operand2, QChar operation,
                                 const CalcStyle &style) {
  OperandOutcome out;
  QString texts[2] = {operand1, operand2};
  double values[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    if (style.operandCommas && texts[k].endsWith(u'%')) texts[k].chop(1);
    if (texts[k].isEmpty()) {
      out.warning = QStringLiteral("You must enter a value for Operand %1").arg(k + 1) + style.warningEnd;
      return out;
    }
  }
  for (int k = 0; k < 2; ++k) {
    const QString nonNumeric = QStringLiteral("Operand %1 contains non-numeric data").arg(k + 1) + style.warningEnd;
    for (QChar c : texts[k]) {
      if (!isAsciiDigit(c) && c != u'.' && !(style.operandCommas && c == u',')) {
        out.warning = nonNumeric;
        return out;
      }
    }
    // "1.2.3" or "." passes the characters but is no number.
    auto v = wholeNumber(QString(texts[k]).remove(u','));
    if (!v) {
      out.warning = nonNumeric;
      return out;
    }
    values[k] = *v;
  }
  const double a = values[0], b = values[1];
  double r = 0;
  switch (operation.unicode()) {
    case u'+': r = a + b; break;
    case u'-': r = a - b; break;
    case u'x': r = a * b; break;
    case u'/':
      if (b == 0 && !style.warnDivisionByZero) return out;
      if (b == 0) {
        // No quotient: the warning, and the result box empties rather
        // than keep an earlier result beside the new operation.
        out.ok = true;
        out.warning = QStringLiteral("Illegal division by zero");
        out.label = QStringLiteral("Op.:  /");
        return out;
      }
      r = a / b;
      break;
    default: r = a / 100 * b; break;
  }
  out.ok = true;
  out.label = QStringLiteral("Op.:  ") + operation;
  // A quotient by zero has no value to show: the box empties rather than
  // keep an earlier result beside the new operation.
  if (std::isfinite(r)) out.result = formatCalcResult(r, style);
  return out;
}

// --- The pad -------------------------------------------------------------------

// The four operations on the first operand; false for any other operator.
// A division by zero leaves the operand and says so.
static bool applyArithmetic(const QString &op, double &op1, double op2, QString &warning) {
  double r = op1;
  if (op == CalcPad::kPlus)
    r += op2;
  else if (op == CalcPad::kMinus)
    r -= op2;
  else if (op == CalcPad::kTimes)
    r *= op2;
  else if (op == CalcPad::kDivide) {
    if (op2 == 0) {
      warning = QStringLiteral("Illegal division by zero");
      return true;
    }
    r /= op2;
  } else {
    return false;
  }
  // Beyond the largest number there is no figure to show ("inf"): the
  // operand stays, as it does for a division by zero.
  if (!std::isfinite(r))
    warning = QStringLiteral("The result is too large for the calculator.");
  else
    op1 = r;
  return true;
}

void CalcPad::reset() {
  readout = firstOperand = secondOperand = QStringLiteral("0.");
  operatorText.clear();
  op1_ = op2_ = 0;
  count_ = 0;
  decimalFlag_ = false;
  pending_ = QStringLiteral(" ");
  last_ = Input::None;
}

void CalcPad::cancelEntry() {
  if (flavour_ == Flavour::Chain) {
    // Only the entry goes: the first operand and the operator stay.
    readout = QStringLiteral("0.");
    decimalFlag_ = false;
  } else {
    reset();
  }
  last_ = Input::Ce;
}

void CalcPad::digit(int d) {
  const QChar c = QChar(u'0' + d);
  if (last_ != Input::Nums) {
    readout = QStringLiteral(".");
    decimalFlag_ = false;
  }
  if (decimalFlag_) {
    readout += c;
  } else {
    const qsizetype at = readout.indexOf(u'.');
    readout.insert(at < 0 ? readout.size() : at, c);
  }
  if (last_ == Input::Neg) readout.prepend(u'-');
  last_ = Input::Nums;
  if (!operatorText.isEmpty()) secondOperand = readout;
}

void CalcPad::point() {
  if (last_ == Input::Neg)
    readout = QStringLiteral("-0.");
  else if (last_ != Input::Nums)
    readout = QStringLiteral("0.");
  decimalFlag_ = true;
  last_ = Input::Nums;
}

QString CalcPad::operatorKey(const QString &caption) {
  if (flavour_ == Flavour::Chain) return chainOperator(caption);
  QString warning;
  if (caption == kEquals) {
    secondOperand = readout;
  } else {
    firstOperand = readout;
    operatorText = QStringLiteral(" ") + caption;
  }
  if (last_ == Input::Nums) ++count_;
  switch (count_) {
    case 0:
      if (caption == kMinus && last_ != Input::Neg) {
        readout.prepend(u'-');
        last_ = Input::Neg;
      }
      break;
    case 1:
      op1_ = leadingNumber(readout);
      if (caption == kMinus && last_ != Input::Nums && pending_ != kEquals) {
        readout = QStringLiteral("-");
        last_ = Input::Neg;
      }
      break;
    default: {
      op2_ = leadingNumber(readout);
      if (!applyArithmetic(pending_, op1_, op2_, warning)) {
        if (pending_ == QStringLiteral("%"))
          op1_ = op1_ / 100 * op2_;
        else if (pending_ == kEquals)
          op1_ = op2_;
      }
      readout = formatNoLeadingZero(op1_, decimals_);
      op1_ = op2_ = 0;
      count_ = 0;
      last_ = Input::None;
      pending_ = QStringLiteral(" ");
      break;
    }
  }
  if (last_ != Input::Neg) {
    last_ = Input::Ops;
    pending_ = caption;
  }
  return warning;
}

QString CalcPad::chainOperator(const QString &caption) {
  QString warning;
  const QString entry = readout;
  const bool equals = caption == QStringLiteral("=") || caption == kEquals;
  const QString key = equals ? QStringLiteral("=") : caption;
  if (last_ == Input::Nums) count_ = std::min(count_ + 1, 2);
  if (count_ == 0) {
    if (key == kMinus && last_ != Input::Neg) {
      readout.prepend(u'-');
      last_ = Input::Neg;
    }
  } else if (count_ == 1) {
    op1_ = leadingNumber(readout);
    if (key == kMinus && last_ != Input::Nums && pending_ != QStringLiteral("=")) {
      readout = QStringLiteral("-");
      last_ = Input::Neg;
    }
  } else {
    op2_ = leadingNumber(entry);
    if (!applyArithmetic(pending_, op1_, op2_, warning)) {
      if (pending_ == QStringLiteral("="))
        op1_ = op2_;
      else if (pending_ == QStringLiteral("%"))
        op1_ *= op2_;
    }
    readout = formatNoLeadingZero(op1_, decimals_);
    count_ = 1;
  }
  if (last_ != Input::Neg) {
    last_ = Input::Ops;
    pending_ = key;
  }
  return warning;
}

void CalcPad::chainPercent() {
  const bool again = last_ == Input::Ops && pending_ == QStringLiteral("%");
  readout = QString::number(leadingNumber(readout) / 100, 'g', 15);
  last_ = Input::Ops;
  pending_ = QStringLiteral("%");
  decimalFlag_ = true;
  // A "%" again takes the hundredth of the same entry: counted as a second
  // operand, the next operator multiplied a first operand never given (0).
  if (!again) count_ = std::min(count_ + 1, 2);
}

void CalcPad::percentKey() {
  if (flavour_ == Flavour::Chain) {
    chainPercent();
    return;
  }
  firstOperand = readout;
  operatorText = QStringLiteral(" %");
  op1_ = leadingNumber(readout);
  readout = QStringLiteral("0.");
  last_ = Input::Ops;
  pending_ = QStringLiteral("%");
  ++count_;
  decimalFlag_ = true;
}

// --- Percentages -----------------------------------------------------------------

double percentagesSum(const QStringList &items) {
  double sum = 0;
  for (const QString &item : items) sum += leadingNumber(item);
  return sum;
}

QString totalBoxText(double total) {
  const QString figure = basicNumberText(total, 15);
  return total >= 0 ? QStringLiteral(" ") + figure : figure;
}

double percentagesTotal(const QString &totalText) { return leadingNumber(totalText); }

QStringList percentagesOf(const QStringList &items, const QString &totalText, bool withDecimals, int decimals) {
  // The total is used as typed: a total of 0.4 makes 0.2 a half.
  const double total = percentagesTotal(totalText);
  QStringList lines;
  if (total == 0) return lines;
  for (const QString &item : items) {
    const double share = leadingNumber(item) / total * 100;
    lines << (withDecimals ? formatNoLeadingZero(share, decimals) : basicNumberText(share, 15)) +
                 QStringLiteral("%");
  }
  return lines;
}

}  // namespace vh
