#include "calculator/abacus_logic.h"

#include <cmath>

#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/vb_format.h"

namespace vh::abacus {

Separators Separators::forComma(bool commaAsDecimal) {
  Separators s;
  if (commaAsDecimal) {
    s.decimal = QLatin1Char(',');
    s.thousands = QLatin1Char('.');
  }
  return s;
}

const OperationInfo &operationInfo(Operation op) {
  static const OperationInfo table[kOperationCount] = {
      {"  add ", "Add Op1 and Op2", "+"},
      {"  substract ", "Subtract Op2 from Op1", "-"},
      {"  multiply ", "Multiply Op1 by Op2", "x"},
      {"  divide ", "Divide Op1 by Op2", "/"},
      {"  no. = % ", "Op1 [number] = percent of Op2", "n>%"},
      {"  % = no. ", "Op1 [percent] = number of Op2", "%>n"},
  };
  return table[int(op)];
}

QString generalNumber(double value, QChar decimal) {
  QString t = formatNumber(value, QString());
  if (decimal != QLatin1Char('.')) t.replace(QLatin1Char('.'), decimal);
  return t;
}

QString resultFormatPattern(int decimals) {
  if (decimals <= 0) return QString();
  return QLatin1Char('.') + QString(qMin(decimals, 8), QLatin1Char('0'));
}

QString resultFormatText(double value, int decimals, QChar decimal) {
  if (decimals <= 0) return generalNumber(value, decimal);
  QString t = formatNumber(value, QLatin1Char('#') + resultFormatPattern(decimals));
  if (decimal != QLatin1Char('.')) t.replace(QLatin1Char('.'), decimal);
  return t;
}

QString resultText(double value, int decimals, QChar decimal) {
  QString t = resultFormatText(value, decimals, decimal);
  // The zero and point rules are for plain decimal fractions: cutting at
  // the point of "1.5E+20" would turn it into 1.
  const bool exponent = t.contains(QLatin1Char('E'), Qt::CaseInsensitive);
  if (!exponent) {
    while (t.contains(decimal) && t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(decimal) || decimals <= 0) {
      const qsizetype at = t.lastIndexOf(decimal);
      if (at >= 0) t.truncate(at);
    }
  }
  if (t.isEmpty() || t == QLatin1String("-")) t = QStringLiteral("0");
  return t;
}

QString cleanOperand(const QString &text, QChar thousands) {
  QString t = text;
  t.remove(thousands);
  if (t.endsWith(QLatin1Char('%'))) t.chop(1);
  return t;
}

bool operandCharactersValid(const QString &text, QChar decimal) {
  const QString body = text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
  for (QChar c : body)
    if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != decimal) return false;
  return true;
}

namespace {

// The value the operand's digits spell, infinite past the largest double;
// none for a text that is no number.
std::optional<double> spelledValue(const QString &text, QChar decimal) {
  if (!operandCharactersValid(text, decimal)) return std::nullopt;
  QString t = text;
  if (decimal != QLatin1Char('.')) t.replace(decimal, QLatin1Char('.'));
  const QString digits = t.startsWith(QLatin1Char('-')) ? t.mid(1) : t;
  if (digits.isEmpty() || digits == QLatin1String(".") || digits.count(QLatin1Char('.')) > 1) return std::nullopt;
  bool ok = false;
  const double v = t.toDouble(&ok);
  // The conversion answers infinity, with failure, for an overflow.
  if (!ok && !std::isinf(v)) return std::nullopt;
  return v;
}

// A string of digits too long for a double is a number all the same:
// calling it non-numeric would send the user looking for a stray letter.
QString operandRefusal(int which, const QString &text, QChar decimal) {
  const std::optional<double> v = spelledValue(text, decimal);
  if (v && std::isinf(*v)) return QStringLiteral("Operand %1 is too large for the calculator.").arg(which);
  return QStringLiteral("Operand %1 contains non-numeric data !").arg(which);
}

}  // namespace

std::optional<double> operandValue(const QString &text, QChar decimal) {
  const std::optional<double> v = spelledValue(text, decimal);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

OperandsRead readOperands(const QString &op1, const QString &op2, const Separators &sep) {
  OperandsRead r;
  r.op1 = op1;
  r.op2 = op2;
  if (op1.isEmpty()) {
    r.beep = true;
    r.warning = QStringLiteral("Enter a value for Operand 1.");
    return r;
  }
  if (op2.isEmpty()) {
    r.beep = true;
    r.warning = QStringLiteral("Enter a value for Operand 2.");
    return r;
  }
  r.op1.remove(sep.thousands);
  r.op2.remove(sep.thousands);
  if (r.op2.endsWith(QLatin1Char('%'))) r.op2.chop(1);
  if (r.op1.endsWith(QLatin1Char('%'))) r.op1.chop(1);
  // A text that passes the character check but is no number (two
  // separators, nothing left) is refused like any other non-number.
  const std::optional<double> a = operandValue(r.op1, sep.decimal);
  if (!a) {
    r.warning = operandRefusal(1, r.op1, sep.decimal);
    return r;
  }
  const std::optional<double> b = operandValue(r.op2, sep.decimal);
  if (!b) {
    r.warning = operandRefusal(2, r.op2, sep.decimal);
    return r;
  }
  r.a = *a;
  r.b = *b;
  r.ok = true;
  return r;
}

Calculation calculate(Operation op, const OperandsRead &in, int decimals, const Separators &sep) {
  Calculation c;
  c.op1Box = in.op1;
  c.op2Box = in.op2;
  const double a = in.a, b = in.b;
  double v = 0;
  switch (op) {
    case Operation::Add: v = a + b; break;
    case Operation::Subtract: v = a - b; break;
    case Operation::Multiply: v = a * b; break;
    case Operation::Divide:
    case Operation::NumberToPercent:
      if (b == 0) {
        c.warning = QStringLiteral("Illegal division by zero");
        return c;
      }
      v = op == Operation::Divide ? a / b : a / b * 100;
      break;
    case Operation::PercentToNumber: v = b / 100 * a; break;
  }
  if (!std::isfinite(v)) {
    c.warning = QStringLiteral("The result is too large for the calculator.");
    return c;
  }
  c.ok = true;
  c.value = v;
  c.result = resultText(v, decimals, sep.decimal);
  if (op == Operation::NumberToPercent) c.result += QLatin1Char('%');
  if (op == Operation::PercentToNumber) c.op1Box += QLatin1Char('%');
  const QString sa = generalNumber(a, sep.decimal), sb = generalNumber(b, sep.decimal);
  QString log;
  switch (op) {
    case Operation::Add: log = "Op.1 (" + sa + ") plus Op.2 (" + sb + "), Result = number"; break;
    case Operation::Subtract: log = "Op.1 (" + sa + ") minus Op.2 (" + sb + "), Result = number"; break;
    case Operation::Multiply: log = "Op.1 (" + sa + ") multiplied by Op.2 (" + sb + "), Result = number"; break;
    case Operation::Divide: log = "Op.1 (" + sa + ") divided by Op.2 (" + sb + "), Result = number"; break;
    case Operation::NumberToPercent:
      log = "Op.1 (" + sa + ", number) as percent of Op.2 (" + sb + " ), Result = percent";
      break;
    case Operation::PercentToNumber:
      log = "Op.1 (" + sa + "%, percent) as number of Op.2 (" + sb + "), Result = number";
      break;
  }
  c.logText = log + QStringLiteral("\r\n=> ") + c.result + QStringLiteral("\r\n\r\n");
  return c;
}

QStringList historyRecord(const QString &description, const QString &op1, const QString &op2, const QString &result) {
  return {description, op1, op2, result, QString::fromUtf8(kHistorySeparator)};
}

bool historyLineTransferable(const QString &line) {
  // One leading minus is a negative value, which the operand boxes take.
  const QString body = line.startsWith(QLatin1Char('-')) ? line.mid(1) : line;
  if (body.isEmpty()) return false;
  const QChar first = body.at(0);
  return first.unicode() <= 64 && first != QLatin1Char('-');
}

QString reverseText(const QString &text) {
  QString r;
  r.reserve(text.size());
  for (qsizetype i = text.size() - 1; i >= 0; --i) r.append(text.at(i));
  return r;
}

QStringList extractTrailingNumbers(const QString &text, const Separators &sep) {
  QStringList items;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) != QLatin1Char('\r')) continue;
    QString collected;
    for (qsizetype j = i - 1; j >= 0; --j) {
      const QChar c = text.at(j);
      if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == sep.decimal) {
        collected.append(c);
      } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == sep.thousands) {
        continue;
      } else {
        break;
      }
    }
    const QString item = reverseText(collected);
    if (!item.trimmed().isEmpty()) items << item;
  }
  return items;
}

double sumOfItems(const QStringList &items, QChar decimal) {
  double sum = 0;
  for (const QString &item : items) {
    if (item.trimmed().isEmpty()) continue;
    const std::optional<double> v = operandValue(item.trimmed(), decimal);
    if (v) sum += *v;
  }
  return sum;
}

int findInText(const QString &text, const QString &what, int from) {
  if (what.isEmpty() || from < 0) return -1;
  return int(text.indexOf(what, from, Qt::CaseSensitive));
}

namespace {

// The lines of a file: each ends at CR LF, CR or LF; a last line without
// an end is a line too.
QStringList fileLines(const QByteArray &bytes) {
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char c = bytes.at(i);
    if (c != '\r' && c != '\n') continue;
    lines << decodeFileLine(bytes.mid(start, i - start));
    if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines << decodeFileLine(bytes.mid(start));
  return lines;
}

QString oneLine(QString text, bool tabsToo) {
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  if (tabsToo) text.replace(QLatin1Char('\t'), QLatin1Char(' '));
  return text;
}

void appendLine(QByteArray &out, const QString &text) {
  out += encodeFileLine(text);
  out += "\r\n";
}

}  // namespace

QByteArray serializeGrid(const QList<GridRow> &rows) {
  QByteArray out;
  for (const GridRow &row : rows)
    for (const QString &cell : row.cells) {
      QString line = oneLine(cell, false);
      // A control code pasted into a comment would make the next start
      // refuse the whole grid as no grid file.
      for (QChar &c : line)
        if (firstNonTextCode(QStringView(&c, 1)) >= 0) c = QLatin1Char(' ');
      appendLine(out, line);
    }
  return out;
}

namespace {

// Five lines a row; an incomplete last group is dropped.
QList<GridRow> gridRowsOf(const QStringList &lines) {
  QList<GridRow> rows;
  for (qsizetype i = 0; i + 5 <= lines.size(); i += 5) {
    GridRow row;
    for (int c = 0; c < 5; ++c) row.cells[c] = lines.at(i + c);
    rows << row;
  }
  return rows;
}

QString controlCodesReason(const char *kind, int code) {
  return QStringLiteral("It is not a %1 file: it holds control codes (code %2), as programs, pictures and "
                        "documents of other programs do.")
      .arg(QLatin1String(kind))
      .arg(code);
}

}  // namespace

QList<GridRow> parseGrid(const QByteArray &bytes) { return gridRowsOf(fileLines(bytes)); }

GridFileRead readGridFile(const QByteArray &bytes) {
  GridFileRead read;
  const QStringList lines = fileLines(bytes);
  for (const QString &line : lines)
    if (const int code = firstNonTextCode(line); code >= 0) {
      read.reason = controlCodesReason("grid", code);
      return read;
    }
  read.rows = gridRowsOf(lines);
  return read;
}

QString withExtension(const QString &path, const QString &ext) {
  const qsizetype slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  if (dot > slash) return path.left(dot + 1) + ext;
  return path + QLatin1Char('.') + ext;
}

QString textPathForGrid(const QString &gridPath) { return withExtension(gridPath, QStringLiteral("txt")); }
QString gridPathForText(const QString &textPath) { return withExtension(textPath, QStringLiteral("gdb")); }

double amountValue(const QString &text) {
  const double v = leadingNumber(text);
  return std::isfinite(v) ? v : 0;
}

QString plainNumber(double value) { return generalNumber(value, QLatin1Char('.')); }

QString descriptionOrDashes(const QString &typed) {
  return typed.trimmed().isEmpty() ? QStringLiteral("- - -") : typed;
}

QString runningReport(const QList<RunningRow> &rows, const QString &totalText) {
  QString t = QStringLiteral("\r\nList of items and total sum:\r\n\r\n");
  for (const RunningRow &r : rows) t += r.amount + QStringLiteral("\t\t") + r.description + QStringLiteral("\r\n");
  t += QStringLiteral("----------\r\n") + totalText + QStringLiteral("\r\n");
  return t;
}

QByteArray serializeRunningList(const QList<RunningRow> &rows, double total) {
  QByteArray out;
  appendLine(out, QString());
  appendLine(out, QStringLiteral("List of items and total sum:"));
  appendLine(out, QString());
  // A tab or line break inside a value would move it into another field or
  // row when read back.
  for (const RunningRow &r : rows) {
    QString amount = oneLine(r.amount, true);
    // A row whose line began with "---" would end the list there when read
    // back, and one that is blank would be passed over: each amount reads
    // back as its number, so a blank before the dashes and "0" for nothing
    // keep the row and what it counts.
    if (amount.startsWith(QLatin1String("---"))) amount.prepend(QLatin1Char(' '));
    const QString description = oneLine(r.description, true);
    if (amount.trimmed().isEmpty() && description.trimmed().isEmpty()) amount = QStringLiteral("0");
    appendLine(out, amount + QStringLiteral("\t\t") + description);
  }
  appendLine(out, QStringLiteral("----------"));
  appendLine(out, plainNumber(total));
  return out;
}

RunningList parseRunningList(const QByteArray &bytes) {
  RunningList list;
  for (const QString &line : fileLines(bytes)) {
    if (line.trimmed().isEmpty()) continue;
    if (line.startsWith(QLatin1String("---"))) break;
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    // Every row the writer writes holds a tab, whatever its amount begins
    // with; a line without one is read only when it begins with a digit.
    if (tab < 0 && !line.at(0).isDigit()) continue;
    const double value = tab >= 0 ? amountValue(line.left(tab)) : 0;
    const QString description =
        tab >= 0 ? line.mid(line.lastIndexOf(QLatin1Char('\t')) + 1).trimmed() : line.trimmed();
    list.rows << RunningRow{plainNumber(value), description};
    list.sum += value;
  }
  return list;
}

RunningListRead readRunningListFile(const QByteArray &bytes) {
  RunningListRead read;
  QByteArray text;
  if (!listBytesAsRead(bytes, &text)) {
    read.reason = QStringLiteral("It begins with the mark of UTF-16 or UTF-32 text, but what follows the mark "
                                 "makes no characters.");
    return read;
  }
  for (const QString &line : fileLines(text))
    if (const int code = firstNonTextCode(line); code >= 0) {
      read.reason = controlCodesReason("running total list", code);
      return read;
    }
  read.list = parseRunningList(text);
  return read;
}

// --- Keypad ---

void Keypad::clear() {
  decimalFlag_ = false;
  count_ = 0;
  state_ = QStringLiteral("NONE");
  pending_ = QLatin1Char(' ');
  first_ = second_ = QStringLiteral("0");
  readout = operandLabel = secondLabel = QStringLiteral("0.");
  operatorLabel.clear();
}

void Keypad::cancel() {
  clear();
  decimalFlag_ = false;
  state_ = QStringLiteral("CE");
}

void Keypad::digit(int d) {
  const QChar dc = QChar(u'0' + d);
  if (state_ != QLatin1String("NUMS")) {
    readout = QStringLiteral(".");
    decimalFlag_ = false;
  }
  if (decimalFlag_) {
    readout += dc;
  } else {
    const qsizetype at = readout.indexOf(QLatin1Char('.'));
    if (at < 0)
      readout += dc;
    else
      readout = readout.left(at) + dc + readout.mid(at);
  }
  if (state_ == QLatin1String("NEG")) readout.prepend(QLatin1Char('-'));
  state_ = QStringLiteral("NUMS");
  if (!operatorLabel.isEmpty()) secondLabel = readout;
}

void Keypad::decimalPoint() {
  if (state_ == QLatin1String("NEG"))
    readout = QStringLiteral("-0.");
  else if (state_ != QLatin1String("NUMS"))
    readout = QStringLiteral("0.");
  decimalFlag_ = true;
  state_ = QStringLiteral("NUMS");
}

void Keypad::percent() {
  // An operation still pending is finished first, so that the percent key
  // works on its result and a later operator key still computes.
  if (pending_ == QLatin1Char('+') || pending_ == QLatin1Char('-') || pending_ == QLatin1Char('x') ||
      pending_ == QLatin1Char('/')) {
    if (state_ == QLatin1String("NUMS"))
      operatorKey(QLatin1Char('='));
    else
      count_ = 0;
  }
  operandLabel = readout;
  operatorLabel = QStringLiteral(" %");
  first_ = readout;
  readout = QStringLiteral("0.");
  state_ = QStringLiteral("Ops");
  pending_ = QLatin1Char('%');
  ++count_;
  decimalFlag_ = true;
}

QString Keypad::compute(QChar pending, const QString &first, const QString &second, double &out) {
  const double a = leadingNumber(first), b = leadingNumber(second);
  out = a;
  switch (pending.unicode()) {
    case '+': out = a + b; break;
    case '-': out = a - b; break;
    case 'x': out = a * b; break;
    case '/':
      if (b == 0) return QStringLiteral("Illegal division by zero");
      out = a / b;
      break;
    case '=': out = b; break;
    case '%':
      if (b == 0) return QStringLiteral("Illegal division by zero");
      out = a / b * 100;
      break;
    default: break;
  }
  if (!std::isfinite(out)) {
    out = a;
    return QStringLiteral("The result is too large for the calculator.");
  }
  return QString();
}

QString Keypad::operatorKey(QChar s) {
  QString warning;
  if (s == QLatin1Char('=')) {
    secondLabel = readout;
  } else {
    operandLabel = readout;
    operatorLabel = QLatin1Char(' ') + s;
  }
  const QString remembered = readout;
  if (state_ == QLatin1String("NUMS")) ++count_;
  if (count_ == 0) {
    if (s == QLatin1Char('-') && state_ != QLatin1String("NEG")) {
      readout.prepend(QLatin1Char('-'));
      state_ = QStringLiteral("NEG");
    }
  } else if (count_ == 1) {
    first_ = readout;
    if (s == QLatin1Char('-') && state_ != QLatin1String("NUMS") && pending_ != QLatin1Char('=')) {
      readout = QStringLiteral("-");
      state_ = QStringLiteral("NEG");
    }
  } else if (count_ == 2) {
    second_ = remembered;
    double out = 0;
    warning = compute(pending_, first_, second_, out);
    // An operand beyond the largest double leaves nothing to show: the
    // display would read "inf" as if it were a number.
    if (!std::isfinite(out)) {
      clear();
      return warning;
    }
    readout = resultFormatText(out, decimals_, QLatin1Char('.'));
    decimalFlag_ = false;
    count_ = 0;
    state_ = QStringLiteral("NONE");
    pending_ = QLatin1Char(' ');
    first_ = second_ = QStringLiteral("0");
  }
  if (state_ != QLatin1String("NEG")) {
    state_ = QStringLiteral("OPS");
    pending_ = s;
  }
  return warning;
}

}  // namespace vh::abacus

namespace vh::abacus {

TextBoxFile readTextBoxFile(const QByteArray &bytes) {
  TextBoxFile file;
  const DecodedText decoded = decodePlainText(bytes);
  file.encoding = decoded.encoding;
  if (const int code = firstNonTextCode(decoded.text); code >= 0) {
    file.reason = controlCodesReason("text", code);
    return file;
  }
  // The text box turns these two into line ends.
  if (decoded.text.contains(QChar::LineSeparator) || decoded.text.contains(QChar::ParagraphSeparator)) {
    file.reason = QStringLiteral("It holds Unicode line or paragraph separators, which the textbox would turn "
                                 "into line ends.");
    return file;
  }
  const QString &t = decoded.text;
  const qsizetype lf = t.indexOf(u'\n'), cr = t.indexOf(u'\r');
  if (cr >= 0 && (lf < 0 || cr < lf))
    file.lineEnd = lf == cr + 1 ? QStringLiteral("\r\n") : QStringLiteral("\r");
  else if (lf >= 0)
    file.lineEnd = QStringLiteral("\n");
  file.text = t;
  file.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  file.text.replace(u'\r', u'\n');
  TextEncoding encoding = file.encoding;
  const QByteArray again = textBoxFileBytes(file.text, encoding, file.lineEnd);
  if (again == bytes) return file;
  // Line ends of more than one kind: an edit is saved with the first kind
  // throughout; that aside, the file's own bytes must come back from its
  // text.  Comparing texts would pass a unit the decoder could only make a
  // replacement character of (a lone surrogate, an odd last byte of UTF-16),
  // which a save then writes in its place.
  TextEncoding asRead = file.encoding;
  if (encodePlainText(t, asRead) == bytes && asRead == file.encoding) return file;
  file.reason = QStringLiteral("Its text would not be written back as it is: some of its bytes make no "
                               "character in its encoding, or the encoding is not one the textbox keeps.");
  return file;
}

QByteArray textBoxFileBytes(const QString &text, TextEncoding &encoding, const QString &lineEnd) {
  QString out = text;
  if (lineEnd != QLatin1String("\n")) out.replace(u'\n', lineEnd);
  return encodePlainText(out, encoding);
}

}  // namespace vh::abacus
