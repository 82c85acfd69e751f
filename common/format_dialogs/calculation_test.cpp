#include "common/format_dialogs/calculation.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(CalculationNumbers, OnlyTheNumberThatEndsALineIsTaken) {
  struct Case {
    const char *name, *text;
    bool comma, passOverBlanks;
    QStringList numbers;
  };
  const Case cases[] = {
      {"three lines, the last ending in a word", "a 3\nb 1,500\nc word\n", false, false, {"3", "1500"}},
      {"grouped with decimals", "Sum 1,234.50\n", false, false, {"1234.50"}},
      {"a sign is never taken", "x -12\n", false, false, {"12"}},
      {"decimal comma", "a 1.234,5\n", true, false, {"1234.5"}},
      {"last line without its end", "1\n2", false, false, {"1"}},
      {"a blank ends the number", "12 34\n", false, false, {"34"}},
      {"blanks passed over", "12 34\n", false, true, {"1234"}},
      {"trailing blank passed over", "Total: 1,234.5 \n", false, true, {"1234.5"}},
      {"the previous line end stops it", "12\n\n34\n", false, true, {"12", "34"}},
  };
  for (const Case &c : cases) {
    const QString text = normaliseCalcSource(QString::fromUtf8(c.text));
    EXPECT_EQ(numbersAtLineEnds(text, c.comma ? u',' : u'.', c.comma ? u'.' : u',', c.passOverBlanks), c.numbers)
        << c.name;
  }
}

TEST(CalculationNumbers, LineEndsOfEveryKindAndTrailingBlanks) {
  EXPECT_EQ(normaliseCalcSource("a 1  \r\nb 2\t\rc 3\n"), "a 1\nb 2\nc 3\n");
  // A trailing blank no longer ends the number before the line end.
  EXPECT_EQ(numbersAtLineEnds(normaliseCalcSource("a 1  \r\n"), u'.', u',', false), QStringList{"1"});
}

TEST(CalculationFormat, PointsGroupsAndSeparators) {
  EXPECT_EQ(formatNoLeadingZero(0.5, 2), ".50");
  EXPECT_EQ(formatNoLeadingZero(7, 2), "7.00");
  EXPECT_EQ(formatNoLeadingZero(-0.25, 2), "-.25");
  EXPECT_EQ(formatNoLeadingZero(-0.001, 2), ".00");
  EXPECT_EQ(formatNoLeadingZero(0.25, 4), ".2500");
  EXPECT_EQ(withThousandSeparator("1000000.00"), "1,000,000.00");
  EXPECT_EQ(withThousandSeparator("-1234.50"), "-1,234.50");
  EXPECT_EQ(withThousandSeparator("-123.50"), "-123.50");
  EXPECT_EQ(withThousandSeparator("999"), "999");
  EXPECT_EQ(withThousandSeparator("12345"), "12,345");
  const CalcStyle tool = textToolCalcStyle(), corpus = corpusCalcStyle();
  EXPECT_EQ(toDisplaySeparators("1,234.50", true, tool), "1.234,50");
  EXPECT_EQ(toDisplaySeparators("1,234.50", false, tool), "1,234.50");
  EXPECT_EQ(toDisplaySeparators(".2500", true, corpus), ",2500");
  EXPECT_EQ(formatCalcResult(-1234.5, tool), "-1,234.50");
  EXPECT_EQ(formatCalcResult(1234.5, corpus), "1234.5000");
}

// The nearest double to each of these lies just below its half: rounded
// as a double it would lose the last digit the user can check by hand.
TEST(CalculationFormat, HalvesRoundAwayFromZeroAsWritten) {
  const CalcStyle tool = textToolCalcStyle(), corpus = corpusCalcStyle();
  const struct {
    double value;
    const CalcStyle &style;
    const char *shown;
  } cases[] = {
      {2.00005, corpus, "2.0001"},        {123456789.12345, corpus, "123456789.1235"},
      {-2.00005, corpus, "-2.0001"},      {0.00005, corpus, ".0001"},
      {-0.00004, corpus, ".0000"},        {0, corpus, ".0000"},
      {1e20, corpus, "100000000000000000000.0000"},
      {1.005, tool, "1.01"},              {1234.565, tool, "1,234.57"},
      {0.125, tool, ".13"},
  };
  for (const auto &c : cases) EXPECT_EQ(formatCalcResult(c.value, c.style), c.shown) << c.value;
  // The operands' own calculation: 0.1 + 0.2 is .3000, 10 % of 50 is 5.0000.
  EXPECT_EQ(calculateOperands("0.1", "0.2", u'+', corpus).result, ".3000");
  EXPECT_EQ(calculateOperands("10", "50", u'%', corpus).result, "5.0000");
  EXPECT_EQ(calculateOperands("4.00005", "2", u'/', corpus).result, "2.0000");
  EXPECT_EQ(percentagesOf({"2.00005"}, "100", true, 4), QStringList{"2.0001%"});
}

TEST(CalculationOperands, ResultsAndRefusals) {
  struct Case {
    const char *a, *b;
    char op;
    bool corpus;
    const char *result, *warning;
  };
  const Case cases[] = {
      {"1234", "0", '+', false, "1,234.00", ""},
      {"0.5", "1", 'x', false, ".50", ""},
      {"1,000", "10%", '%', false, "100.00", ""},
      {"-3", "1", '+', false, "", "Operand 1 contains non-numeric data !"},
      {"1.2.3", "1", '+', false, "", "Operand 1 contains non-numeric data !"},
      {"", "1", '+', false, "", "You must enter a value for Operand 1 !"},
      {"1", "", '+', false, "", "You must enter a value for Operand 2 !"},
      {"1", "4", '/', true, ".2500", ""},
      {"10", "50", '%', true, "5.0000", ""},
      {"-3", "1", '+', true, "", "Operand 1 contains non-numeric data."},
      {"1,000", "1", '+', true, "", "Operand 1 contains non-numeric data."},
      {"2", "", '-', true, "", "You must enter a value for Operand 2."},
  };
  for (const Case &c : cases) {
    const OperandOutcome out =
        calculateOperands(c.a, c.b, QChar(c.op), c.corpus ? corpusCalcStyle() : textToolCalcStyle());
    EXPECT_EQ(out.result, QString(c.result)) << c.a << c.op << c.b;
    EXPECT_EQ(out.warning, QString(c.warning)) << c.a << c.op << c.b;
    EXPECT_EQ(out.ok, QString(c.warning).isEmpty()) << c.a << c.op << c.b;
  }
}

TEST(CalculationOperands, DivisionByZeroShowsNoValue) {
  const OperandOutcome out = calculateOperands("5", "0", u'/', textToolCalcStyle());
  EXPECT_TRUE(out.ok);
  EXPECT_TRUE(out.result.isEmpty());
  EXPECT_EQ(out.warning, "Illegal division by zero");
  EXPECT_EQ(out.label, "Op.:  /");
}

TEST(CalculationList, TotalSkipsBlankAndUnreadableItems) {
  EXPECT_DOUBLE_EQ(listTotal({"3", "1500", " ", "1.2.3", "."}), 1503);
}

// Keys of the pad by their captions; "." the point, "%" the percent key.
CalcPad press(const QStringList &keys, int decimals, QStringList *warnings = nullptr) {
  CalcPad pad(decimals);
  for (const QString &k : keys) {
    if (k.size() == 1 && k[0].isDigit())
      pad.digit(k.toInt());
    else if (k == ".")
      pad.point();
    else if (k == "%")
      pad.percentKey();
    else if (k == "CE")
      pad.cancelEntry();
    else {
      const QString w = pad.operatorKey(k);
      if (warnings && !w.isEmpty()) *warnings << w;
    }
  }
  return pad;
}

TEST(CalculationPad, KeySequences) {
  const QString eq = CalcPad::kEquals;
  struct Case {
    QStringList keys;
    int decimals;
    const char *readout;
  };
  const Case cases[] = {
      {{"1", "2"}, 2, "12."},
      {{"1", ".", "5"}, 2, "1.5"},
      {{".", "5"}, 2, "0.5"},
      {{"1", "+", "2", eq}, 2, "3.00"},
      {{"1", "+", "2", "+"}, 2, "3.00"},
      // After a finished operation the next number and equals start anew.
      {{"1", "+", "2", "+", "3", eq}, 2, "3."},
      {{"-", "5", "+", "2", eq}, 2, "-3.00"},
      {{"8", "x", "-", "2", eq}, 2, "-16.00"},
      {{"5", "0", "%", "1", "0", eq}, 2, "5.00"},
      {{"1", "/", "4", eq}, 4, ".2500"},
      {{"7", "+", "CE"}, 2, "0."},
  };
  for (const Case &c : cases)
    EXPECT_EQ(press(c.keys, c.decimals).readout, QString(c.readout)) << c.keys.join(' ').toStdString();
}

TEST(CalculationPad, DivisionByZeroWarnsAndShowsTheFirstOperand) {
  QStringList warnings;
  const CalcPad pad = press({"7", "/", "0", CalcPad::kEquals}, 2, &warnings);
  EXPECT_EQ(warnings, QStringList{"Illegal division by zero"});
  EXPECT_EQ(pad.readout, "7.00");
  EXPECT_EQ(pad.operandCount(), 0);
}

TEST(CalculationPad, DisplaysFollowTheKeys) {
  const CalcPad pad = press({"1", "2", "+", "3"}, 2);
  EXPECT_EQ(pad.firstOperand, "12.");
  EXPECT_EQ(pad.operatorText, " +");
  EXPECT_EQ(pad.secondOperand, "3.");
}

TEST(CalculationPercentages, SharesOfTheTotalAsTyped) {
  const QStringList items{"25", "75", "x"};
  EXPECT_DOUBLE_EQ(percentagesSum(items), 100);
  EXPECT_EQ(totalBoxText(100), " 100");
  EXPECT_EQ(totalBoxText(-2.5), "-2.5");
  EXPECT_EQ(percentagesOf(items, " 100", true, 2), (QStringList{"25.00%", "75.00%", ".00%"}));
  EXPECT_EQ(percentagesOf({"1", "2"}, "3", false, 2), (QStringList{"33.3333333333333%", "66.6666666666667%"}));
  EXPECT_EQ(percentagesOf({"1"}, "4", true, 4), QStringList{"25.0000%"});
  // The figure is taken as typed: 0.2 of 0.4 is a half.
  EXPECT_EQ(percentagesOf({"0.2", "0.2"}, " .4", true, 2), (QStringList{"50.00%", "50.00%"}));
  EXPECT_EQ(percentagesOf({"1"}, "2.5", true, 2), QStringList{"40.00%"});
  // A total of 0 gives no shares.
  EXPECT_TRUE(percentagesOf({"1"}, "0", true, 2).isEmpty());
  EXPECT_TRUE(percentagesOf({"1"}, "abc", true, 2).isEmpty());
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

TEST(CalculationBadInput, OddNumbersHugeOnesAndALongSelection) {
  const CalcStyle style = textToolCalcStyle();
  // "1.2.3" at a line end is read but counts as no number in the total.
  const QStringList taken = numbersAtLineEnds(QStringLiteral("a 1.2.3\nb 4\n"), u'.', u',', false);
  EXPECT_EQ(taken, (QStringList{"1.2.3", "4"}));
  EXPECT_DOUBLE_EQ(listTotal(taken), 4);
  // Thirty digits are a number, and grouped as one.
  const OperandOutcome big = calculateOperands(QStringLiteral("123456789012345678901234567890"), QStringLiteral("1"),
                                               u'x', style);
  ASSERT_TRUE(big.ok);
  EXPECT_TRUE(big.result.startsWith(QStringLiteral("123,456,789,012,345,6"))) << big.result.toStdString();
  // A result past what a double holds shows nothing rather than "inf".
  const OperandOutcome huge = calculateOperands(QString(400, u'9'), QString(400, u'9'), u'x', style);
  EXPECT_TRUE(huge.result.isEmpty()) << huge.result.toStdString();
  // Negative results keep their sign in front of the groups.
  EXPECT_EQ(calculateOperands(QStringLiteral("1"), QStringLiteral("1235.5"), u'-', style).result, "-1,234.50");
  // A selection of a megabyte: every line's number, in order.
  QString text;
  for (int i = 0; text.size() < 1024 * 1024; ++i) text += QStringLiteral("line %1\n").arg(i % 1000);
  const QStringList many = numbersAtLineEnds(text, u'.', u',', false);
  EXPECT_EQ(many.size(), text.count(u'\n'));
  EXPECT_EQ(many.value(999), "999");
}


// Keys by caption: digits, ".", "+", "-", "x", "/", "=", "%", "C", "E" (CE).
static QString chainRun(const QString &keys, QStringList *warnings = nullptr) {
  CalcPad pad(2, CalcPad::Flavour::Chain);
  for (const QChar k : keys) {
    if (k.isDigit())
      pad.digit(k.digitValue());
    else if (k == u'.')
      pad.point();
    else if (k == u'%')
      pad.percentKey();
    else if (k == u'C')
      pad.reset();
    else if (k == u'E')
      pad.cancelEntry();
    else {
      const QString w = pad.operatorKey(QString(k));
      if (!w.isEmpty() && warnings) *warnings << w;
    }
  }
  return pad.readout;
}

TEST(ChainPad, ResultsCarryOnAsTheFirstOperand) {
  struct Case {
    const char *keys, *readout;
  };
  const Case cases[] = {
      {"12+3=", "15.00"},
      {"1/3=", ".33"},
      {"-5", "-5."},
      {"-5x2=", "-10.00"},
      {"200x5%=", "10.00"},
      {"200+5%=", "10.00"},
      {".5", "0.5"},
      {".5.", "0.5"},
      {"12+3=+2=", "17.00"},   // an operator after "=" goes on with the result
      {"12+3=7+", "7.00"},     // digits after "=" start a new number
      {"9+4E2=", "11.00"},     // CE drops the entry only
      {"9+4C", "0."},
      {"5-8=", "-3.00"},        // a negative result
      {"-.5x2=", "-1.00"},      // a negative fraction typed
      {"0-.25=", "-.25"},       // no leading zero, sign kept
      {".5+0.5=", "1.00"},      // a fraction typed with and without its zero
      {"1%%%x1000000=", "1.00"},  // hundredths of hundredths
      {"7x-2=", "-14.00"},      // a minus after an operator starts a negative entry
  };
  for (const Case &c : cases) EXPECT_EQ(chainRun(QString::fromLatin1(c.keys)), QString::fromLatin1(c.readout)) << c.keys;
}

TEST(ChainPad, DivisionByZeroWarnsAndKeepsTheFirstOperand) {
  QStringList warnings;
  EXPECT_EQ(chainRun(QStringLiteral("1/0="), &warnings), QStringLiteral("1.00"));
  EXPECT_EQ(warnings, QStringList{QStringLiteral("Illegal division by zero")});
}

TEST(ChainPad, AResultBeyondTheLargestNumberWarnsAndKeepsTheFirstOperand) {
  // 1e8 to the 39th is 1e312, beyond a double's reach; the product before
  // it, about 1e304, stays.
  QString keys = QStringLiteral("100000000");
  for (int i = 0; i < 37; ++i) keys += QStringLiteral("x100000000");
  QStringList warnings;
  const QString kept = chainRun(keys + QStringLiteral("x"));
  const QString readout = chainRun(keys + QStringLiteral("x100000000="), &warnings);
  EXPECT_EQ(warnings, QStringList{QStringLiteral("The result is too large for the calculator.")});
  EXPECT_EQ(readout, kept);
  EXPECT_FALSE(readout.contains(QStringLiteral("inf"))) << qPrintable(readout);
}

TEST(ChainPad, RepeatedPercentNeverLeavesTheOperatorsDead) {
  // "%" again and again once counted past two operands, and no operator
  // answered until "C".
  CalcPad pad(2, CalcPad::Flavour::Chain);
  pad.digit(5);
  for (int i = 0; i < 5; ++i) pad.percentKey();
  EXPECT_LE(pad.operandCount(), 2);
  pad.operatorKey(QStringLiteral("+"));
  EXPECT_LE(pad.operandCount(), 2);
  pad.digit(1);
  pad.operatorKey(QStringLiteral("="));
  EXPECT_EQ(pad.operandCount(), 1);
  EXPECT_FALSE(pad.readout.isEmpty());
}

}  // namespace
}  // namespace vh
