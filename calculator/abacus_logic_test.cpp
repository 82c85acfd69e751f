#include "calculator/abacus_logic.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <limits>
#include <string>

namespace vh::abacus {
namespace {

const Separators kPoint = Separators::forComma(false);
const Separators kComma = Separators::forComma(true);

Calculation run(Operation op, const QString &a, const QString &b, int decimals, const Separators &sep = kPoint) {
  const OperandsRead in = readOperands(a, b, sep);
  EXPECT_TRUE(in.ok) << a.toStdString() << " " << b.toStdString() << ": " << in.warning.toStdString();
  return calculate(op, in, decimals, sep);
}

TEST(AbacusOperations, ResultsByThePrecisionRules) {
  struct Case {
    Operation op;
    const char *a, *b;
    int decimals;
    const char *result;
  } cases[] = {
      {Operation::Divide, "7", "4", 2, "1.75"},
      {Operation::Divide, "10", "4", 2, "2.5"},
      {Operation::Multiply, "3", "2", 2, "6"},
      {Operation::Divide, "1", "3", 2, ".33"},
      {Operation::Add, "100", "0", 2, "100"},
      {Operation::Divide, "7", "2", 0, "3"},
      {Operation::Add, "100", "0", 0, "100"},
      {Operation::Add, "0.5", "0", 2, ".5"},
      {Operation::Subtract, "0", "0.25", 2, "-.25"},
      {Operation::Add, "1,234.5", "0", 2, "1234.5"},
      {Operation::PercentToNumber, "15%", "200", 2, "30"},
      {Operation::NumberToPercent, "30", "200", 2, "15%"},
      {Operation::Divide, "2", "3", 5, ".66667"},
      {Operation::Divide, "2", "3", 8, ".66666667"},
      // A zero result shows 0 at any precision.
      {Operation::Subtract, "5", "5", 2, "0"},
      {Operation::Subtract, "5", "5", 8, "0"},
      {Operation::Subtract, "5", "5", 0, "0"},
      {Operation::Multiply, "0.001", "-1", 2, "0"},
      // An exponent keeps its digits at 0 decimals.
      {Operation::Multiply, "150000000000", "1000000000", 0, "1.5E+20"},
      // Negative operands are taken.
      {Operation::Add, "-5", "2", 2, "-3"},
      {Operation::Multiply, "-1.5", "-2", 1, "3"},
  };
  for (const Case &c : cases) {
    const Calculation r = run(c.op, c.a, c.b, c.decimals);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.result, QString::fromUtf8(c.result)) << c.a << " " << operationInfo(c.op).gridAction << " " << c.b;
  }
}

TEST(AbacusOperations, PercentToNumberMarksOperandOne) {
  const Calculation r = run(Operation::PercentToNumber, "15%", "200", 2);
  EXPECT_EQ(r.op1Box, "15%");
  EXPECT_EQ(r.op2Box, "200");
  EXPECT_EQ(QString::fromLatin1(operationInfo(Operation::PercentToNumber).gridAction), "%>n");
}

TEST(AbacusOperations, LogTextsStandNewestFirstWithTheirResult) {
  EXPECT_EQ(run(Operation::Add, "2", "3", 2).logText, "Op.1 (2) plus Op.2 (3), Result = number\r\n=> 5\r\n\r\n");
  EXPECT_EQ(run(Operation::NumberToPercent, "30", "200", 2).logText,
            "Op.1 (30, number) as percent of Op.2 (200 ), Result = percent\r\n=> 15%\r\n\r\n");
  EXPECT_EQ(run(Operation::PercentToNumber, "15", "200", 2).logText,
            "Op.1 (15%, percent) as number of Op.2 (200), Result = number\r\n=> 30\r\n\r\n");
  EXPECT_EQ(run(Operation::Divide, "1,5", "2", 2, kComma).logText,
            "Op.1 (1,5) divided by Op.2 (2), Result = number\r\n=> ,75\r\n\r\n");
}

TEST(AbacusOperations, DivisionByZeroAndOverflowRecordNothing) {
  for (Operation op : {Operation::Divide, Operation::NumberToPercent}) {
    const Calculation r = run(op, "8", "0", 2);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.warning, "Illegal division by zero");
    EXPECT_TRUE(r.result.isEmpty());
  }
  OperandsRead big;
  big.ok = true;
  big.a = big.b = std::numeric_limits<double>::max();
  const Calculation r = calculate(Operation::Multiply, big, 2, kPoint);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.warning.isEmpty());
  EXPECT_TRUE(r.logText.isEmpty());
}

TEST(AbacusOperands, CleaningAndRefusals) {
  struct Case {
    const char *a, *b;
    bool comma;
    bool ok;
    const char *warning;
    const char *op1, *op2;
  } cases[] = {
      {"", "1", false, false, "Enter a value for Operand 1.", "", "1"},
      {"1", "", false, false, "Enter a value for Operand 2.", "1", ""},
      {"1,234.5", "2%", false, true, "", "1234.5", "2"},
      {"1.234,5", "3", true, true, "", "1234,5", "3"},
      {"12a", "3", false, false, "Operand 1 contains non-numeric data !", "12a", "3"},
      {"3", " 4", false, false, "Operand 2 contains non-numeric data !", "3", " 4"},
      {"1e5", "3", false, false, "Operand 1 contains non-numeric data !", "1e5", "3"},
      {"+5", "3", false, false, "Operand 1 contains non-numeric data !", "+5", "3"},
      {"--5", "3", false, false, "Operand 1 contains non-numeric data !", "--5", "3"},
      {"5-", "3", false, false, "Operand 1 contains non-numeric data !", "5-", "3"},
      // Characters that pass but make no number are refused, not read as
      // the value of an earlier calculation.
      {"1.2.3", "3", false, false, "Operand 1 contains non-numeric data !", "1.2.3", "3"},
      {"%", "3", false, false, "Operand 1 contains non-numeric data !", "", "3"},
      {"3", ",", false, false, "Operand 2 contains non-numeric data !", "3", ""},
      {"-", "3", false, false, "Operand 1 contains non-numeric data !", "-", "3"},
      {"-.5", "3", false, true, "", "-.5", "3"},
  };
  for (const Case &c : cases) {
    const OperandsRead r = readOperands(QString::fromUtf8(c.a), QString::fromUtf8(c.b), Separators::forComma(c.comma));
    EXPECT_EQ(r.ok, c.ok) << c.a << " / " << c.b;
    EXPECT_EQ(r.warning, QString::fromUtf8(c.warning)) << c.a << " / " << c.b;
    EXPECT_EQ(r.op1, QString::fromUtf8(c.op1)) << c.a;
    EXPECT_EQ(r.op2, QString::fromUtf8(c.op2)) << c.b;
  }
  EXPECT_TRUE(readOperands("", "", kPoint).beep);
  EXPECT_FALSE(readOperands("a", "1", kPoint).beep);
}

TEST(AbacusOperands, CommaSeparatorReadsAndWrites) {
  const Calculation r = run(Operation::Add, "1.234,5", "0", 2, kComma);
  EXPECT_DOUBLE_EQ(r.value, 1234.5);
  EXPECT_EQ(r.result, "1234,5");
}

TEST(AbacusHistory, RecordsAndTransfers) {
  const QStringList rec = historyRecord("Add Op1 and Op2", "1", "2", "3");
  ASSERT_EQ(rec.size(), 5);
  EXPECT_EQ(rec[4], QString::fromUtf8("\u2014+\u2014+\u2014+\u2014+\u2014+\u2014+\u2014"));
  struct Case {
    const char *line;
    bool ok;
  } cases[] = {{"12.5", true},  {"-3", true},      {"-.5", true}, {".5", true},         {"15%", true},
               {"Add Op1 and Op2", false}, {"", false}, {"-", false}, {"--3", false},
               {"\u2014+\u2014+\u2014+\u2014+\u2014+\u2014+\u2014", false}};
  for (const Case &c : cases) EXPECT_EQ(historyLineTransferable(QString::fromUtf8(c.line)), c.ok) << c.line;
}

TEST(AbacusNumberList, TrailingNumbersOfEveryLine) {
  struct Case {
    const char *text;
    bool comma;
    QStringList items;
  } cases[] = {
      {"Rent 1,200.00\r\nFood 85.5\r\nnote\r\n", false, {"1200.00", "85.5"}},
      {"loss -40\r\n", false, {"40"}},
      {"pair 12 34\r\n", false, {"1234"}},
      {"ends in 5%\r\nword\r\n\r\n", false, {}},
      {"Miete 1.200,50\r\n", true, {"1200,50"}},
      {"12\r\n\r\n", false, {"12"}},
      {"7\r", false, {"7"}},
      {"no end 9", false, {}},
      {"", false, {}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(extractTrailingNumbers(QString::fromUtf8(c.text), Separators::forComma(c.comma)), c.items) << c.text;
  EXPECT_EQ(reverseText("abc"), "cba");
}

TEST(AbacusNumberList, SumLeavesOutWhatIsNoNumber) {
  EXPECT_DOUBLE_EQ(sumOfItems({"1200.00", "85.5"}, QLatin1Char('.')), 1285.5);
  // An item with two separators is not added, nor is the one before it twice.
  EXPECT_DOUBLE_EQ(sumOfItems({"10", "1.2.3", " ", "5"}, QLatin1Char('.')), 15);
  EXPECT_EQ(resultFormatText(1285.5, 2, QLatin1Char('.')), "1285.50");
  EXPECT_EQ(resultText(1285.5, 2, QLatin1Char('.')), "1285.5");
}

TEST(AbacusFind, FromTheStartAndOnward) {
  const QString text = "abc x abc";
  EXPECT_EQ(findInText(text, "abc", 0), 0);
  EXPECT_EQ(findInText(text, "abc", 1), 6);
  EXPECT_EQ(findInText(text, "abc", 7), -1);
  EXPECT_EQ(findInText(text, "ABC", 0), -1);
  EXPECT_EQ(findInText(text, "", 0), -1);
}

TEST(AbacusGridFile, RowsAreFiveLinesEach) {
  QList<GridRow> rows;
  for (int i = 0; i < 3; ++i) {
    GridRow r;
    r.cells[0] = QString::number(i);
    r.cells[1] = "2";
    r.cells[2] = "+";
    r.cells[3] = QString::number(i + 2);
    rows << r;
  }
  rows[1].cells[4] = QString::fromUtf8("Café");
  const QByteArray bytes = serializeGrid(rows);
  EXPECT_EQ(bytes.count("\r\n"), 15);
  EXPECT_TRUE(bytes.startsWith("0\r\n2\r\n+\r\n2\r\n\r\n1\r\n"));
  EXPECT_TRUE(bytes.contains("Caf\xE9\r\n"));
  EXPECT_EQ(parseGrid(bytes), rows);
}

TEST(AbacusGridFile, IncompleteGroupsAndBreaksInCells) {
  QByteArray twelve;
  for (int i = 1; i <= 12; ++i) twelve += QByteArray::number(i) + "\r\n";
  const QList<GridRow> rows = parseGrid(twelve);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[1].cells[0], "6");
  EXPECT_EQ(rows[1].cells[4], "10");
  EXPECT_TRUE(parseGrid("").isEmpty());
  // A comment holding line breaks stays in its row.
  GridRow r;
  r.cells[4] = "first\r\nsecond\nthird";
  const QList<GridRow> back = parseGrid(serializeGrid({r, r}));
  ASSERT_EQ(back.size(), 2);
  EXPECT_EQ(back[1].cells[4], "first  second third");
  // Lines ended by LF alone, and a last line without an end.
  EXPECT_EQ(parseGrid("a\nb\nc\nd\ne").size(), 1);
}

TEST(AbacusGridFile, AGridWithControlCodesInItsCellsIsWrittenSoTheStartReadsItBack) {
  // Pasted text can carry codes no key types; the start refuses a grid file holding them.
  GridRow r;
  r.cells[0] = "1";
  r.cells[4] = QString::fromUtf8("note\x01with\x1b codes\u0085 and a\ttab");
  const GridFileRead read = readGridFile(serializeGrid({r}));
  EXPECT_TRUE(read.reason.isEmpty()) << read.reason.toStdString();
  ASSERT_EQ(read.rows.size(), 1);
  EXPECT_EQ(read.rows[0].cells[4], "note with  codes  and a\ttab");
}

TEST(AbacusGridFile, CompanionPaths) {
  EXPECT_EQ(textPathForGrid("/data/march.gdb"), "/data/march.txt");
  EXPECT_EQ(textPathForGrid("/data/march"), "/data/march.txt");
  EXPECT_EQ(textPathForGrid("/data.d/march"), "/data.d/march.txt");
  EXPECT_EQ(gridPathForText("/p/CalcOutput.txt"), "/p/CalcOutput.gdb");
  EXPECT_EQ(withExtension("/lists/March.rtx", "xls"), "/lists/March.xls");
  EXPECT_EQ(withExtension("/lists/March", "xls"), "/lists/March.xls");
}

TEST(AbacusRunningTotal, AmountValues) {
  struct Case {
    const char *text;
    double value;
  } cases[] = {{"12abc", 12}, {"abc", 0}, {"", 0}, {" 7.5", 7.5}, {"-5", -5}, {"+3", 3}, {".5", .5}, {"1e400", 0}};
  for (const Case &c : cases) EXPECT_DOUBLE_EQ(amountValue(QString::fromUtf8(c.text)), c.value) << c.text;
  EXPECT_EQ(descriptionOrDashes("  "), "- - -");
  EXPECT_EQ(descriptionOrDashes("rent"), "rent");
}

TEST(AbacusRunningTotal, ListFileByteForByteAndBack) {
  const QList<RunningRow> rows = {{"12.5", "rent"}, {"-5", "refund"}, {"+3", "tip"}, {".5", "coin"}, {"abc", "- - -"}};
  const QByteArray bytes = serializeRunningList(rows, 11);
  EXPECT_EQ(bytes,
            "\r\nList of items and total sum:\r\n\r\n12.5\t\trent\r\n-5\t\trefund\r\n+3\t\ttip\r\n.5\t\tcoin\r\n"
            "abc\t\t- - -\r\n----------\r\n11\r\n");
  const RunningList back = parseRunningList(bytes);
  // Every row comes back, each amount as its number.
  const QList<RunningRow> expected = {{"12.5", "rent"}, {"-5", "refund"}, {"3", "tip"}, {"0.5", "coin"}, {"0", "- - -"}};
  EXPECT_EQ(back.rows, expected);
  EXPECT_DOUBLE_EQ(back.sum, 11);
}

TEST(AbacusRunningTotal, RowsThatWouldEndTheListOrReadAsNothingComeBack) {
  // An amount typed as dashes made the line read as the end of the list,
  // and every row after it was lost; a row left blank by a replace was
  // passed over.
  const QList<RunningRow> rows = {
      {"12.5", "rent"}, {"--- subtotal ---", ""}, {"", ""}, {" ", "  "}, {"3", "tip"}};
  const RunningList back = parseRunningList(serializeRunningList(rows, 15.5));
  const QList<RunningRow> expected = {{"12.5", "rent"}, {"0", ""}, {"0", ""}, {"0", ""}, {"3", "tip"}};
  EXPECT_EQ(back.rows, expected);
  EXPECT_DOUBLE_EQ(back.sum, 15.5);
}

TEST(AbacusTextBoxFile, HeldOnlyWhenItsBytesComeBackFromItsText) {
  const auto wide = [](const QByteArray &units) -> QByteArray { return QByteArray("\xff\xfe", 2) + units; };
  const struct {
    const char *name;
    QByteArray bytes;
    bool held;
  } cases[] = {
      {"Windows-1252 with CR LF", QByteArray("caf\xe9 12\r\nnext\r\n"), true},
      {"UTF-8 after its mark, LF", QByteArray("\xef\xbb\xbf\xe2\x82\xac 3\nx"), true},
      {"not UTF-8, so Windows-1252", QByteArray("caf\xc3\xa9 and \xe9\r"), true},
      {"UTF-16 with CR LF", wide(QByteArray("A\0 \0" "1\0\r\0\n\0", 10)), true},
      {"line ends of three kinds", QByteArray("one\r\ntwo\nthree\rfour"), true},
      {"empty", QByteArray(), true},
      // The decoder can only make a replacement character of these, which
      // a save would write in their place.
      {"UTF-16 with a lone high surrogate", wide(QByteArray("A\0\x00\xd8x\0", 6)), false},
      {"UTF-16 with an odd last byte", wide(QByteArray("A\0B", 3)), false},
      {"UTF-16 big-endian with a lone low surrogate", QByteArray("\xfe\xff\0A\xdc\0", 6), false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const TextBoxFile file = readTextBoxFile(c.bytes);
    EXPECT_EQ(file.reason.isEmpty(), c.held) << file.reason.toStdString();
    if (!c.held) {
      EXPECT_TRUE(file.reason.contains("some of its bytes make no character in its encoding"))
          << file.reason.toStdString();
      continue;
    }
    // What an unaltered text writes is the file itself, mixed line ends
    // aside, which an edit writes all in the first kind.
    TextEncoding encoding = file.encoding;
    QByteArray uniform = c.bytes;
    if (QByteArray(c.name) == "line ends of three kinds") uniform = "one\r\ntwo\r\nthree\r\nfour";
    EXPECT_EQ(textBoxFileBytes(file.text, encoding, file.lineEnd), uniform);
    EXPECT_EQ(encoding, file.encoding);
  }
}

TEST(AbacusRunningTotal, ReadingOddFiles) {
  // No dash line: read to the end; a line without a tab counts only when
  // it begins with a digit.
  RunningList l = parseRunningList("heading\r\n5 apples\r\n7\t\tpears\r\n");
  ASSERT_EQ(l.rows.size(), 2);
  EXPECT_EQ(l.rows[0], (RunningRow{"0", "5 apples"}));
  EXPECT_EQ(l.rows[1], (RunningRow{"7", "pears"}));
  // Reading stops at the dash line; the stored total is not read.
  l = parseRunningList("1\t\ta\r\n---\r\n2\t\tb\r\n");
  EXPECT_EQ(l.rows.size(), 1);
  // A huge amount counts 0 rather than making the sum infinite.
  l = parseRunningList("1e400\t\tbig\r\n2\t\tsmall\r\n");
  EXPECT_DOUBLE_EQ(l.sum, 2);
  // A description with a tab or a line break keeps its row.
  const RunningList back = parseRunningList(serializeRunningList({{"1", "a\tb\r\nc"}}, 1));
  ASSERT_EQ(back.rows.size(), 1);
  EXPECT_EQ(back.rows[0].description, "a b  c");
  EXPECT_EQ(runningReport({{"1", "a"}}, "1"), "\r\nList of items and total sum:\r\n\r\n1\t\ta\r\n----------\r\n1\r\n");
}

// The keypad, key by key.
QString keys(const char *sequence, int decimals = 2, QStringList *warnings = nullptr) {
  Keypad pad(decimals);
  for (const char *p = sequence; *p; ++p) {
    const char c = *p;
    if (c >= '0' && c <= '9')
      pad.digit(c - '0');
    else if (c == '.')
      pad.decimalPoint();
    else if (c == '%')
      pad.percent();
    else if (c == 'C')
      pad.cancel();
    else if (c != ' ') {
      const QString w = pad.operatorKey(QLatin1Char(c));
      if (warnings && !w.isEmpty()) *warnings << w;
    }
  }
  return pad.readout;
}

TEST(AbacusKeypad, Sequences) {
  struct Case {
    const char *keys;
    int decimals;
    const char *readout;
  } cases[] = {
      {"7+5=", 2, "12.00"},
      {"-3x2=", 2, "-6.00"},
      {"25%200=", 2, "12.50"},
      {"5=3=", 2, "3.00"},
      {"7+5=+1=", 2, "1."},
      {"1.5+1.25=", 2, "2.75"},
      {"7/2=", 0, "3.5"},
      {"0.5+0=", 2, ".50"},
      {"12", 2, "12."},
      {"12C", 2, "0."},
      {".", 2, "0."},
      // The percent key with an addition pending finishes the addition:
      // (7 + 5) as a percentage of 48; later keys compute again.
      {"7+5%48=", 2, "25.00"},
      {"7+5%48=2+3=", 2, "5.00"},
  };
  for (const Case &c : cases) EXPECT_EQ(keys(c.keys, c.decimals), QString::fromUtf8(c.readout)) << c.keys;
}

TEST(AbacusKeypad, DivisionByZeroWarnsAndKeepsTheFirstOperand) {
  QStringList warnings;
  EXPECT_EQ(keys("8/0=", 2, &warnings), "8.00");
  EXPECT_EQ(warnings, QStringList{"Illegal division by zero"});
}

TEST(AbacusKeypad, AnOperandBeyondTheLargestDoubleWarnsAndShowsNoNumber) {
  const std::string huge(400, '9');
  for (const char *tail : {"+1=", "x2=", "/2=", "-1="}) {
    QStringList warnings;
    const QString readout = keys((huge + tail).c_str(), 2, &warnings);
    EXPECT_EQ(warnings, QStringList{"The result is too large for the calculator."}) << tail;
    EXPECT_EQ(readout, "0.") << tail;
    EXPECT_FALSE(readout.contains(QLatin1String("inf"), Qt::CaseInsensitive)) << tail;
  }
  // A finite first operand whose result overflows keeps that operand.
  QStringList warnings;
  const std::string big = "9" + std::string(307, '0');
  EXPECT_EQ(keys((big + "x10=").c_str(), 0, &warnings), "9E+307");
  EXPECT_EQ(warnings, QStringList{"The result is too large for the calculator."});
}

TEST(AbacusOperations, AnOperandTooLargeForADoubleIsToldSo) {
  const QString huge(400, QLatin1Char('9'));
  struct Case {
    QString a, b, warning;
  } cases[] = {
      {huge, "1", "Operand 1 is too large for the calculator."},
      {"1", huge, "Operand 2 is too large for the calculator."},
      {huge + ".5", "1", "Operand 1 is too large for the calculator."},
      {"-" + huge, "1", "Operand 1 is too large for the calculator."},
      // Text that is no number stays non-numeric.
      {"1.2.3", "1", "Operand 1 contains non-numeric data !"},
      {"12a", "1", "Operand 1 contains non-numeric data !"},
      {"1", ".", "Operand 2 contains non-numeric data !"},
  };
  for (const Case &c : cases) {
    const OperandsRead r = readOperands(c.a, c.b, Separators{});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.warning, c.warning) << c.a.left(20).toStdString() << " " << c.b.left(20).toStdString();
  }
}

}  // namespace
}  // namespace vh::abacus
