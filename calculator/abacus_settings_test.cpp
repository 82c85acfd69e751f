#include "calculator/abacus_settings.h"

#include <gtest/gtest.h>

namespace vh::abacus {
namespace {

QByteArray linesOf(int count, const QByteArray &value) {
  QByteArray bytes;
  for (int i = 1; i <= count; ++i) bytes += (i == 10 ? QByteArray("/data/calc.txt") : value) + "\r\n";
  return bytes;
}

TEST(AbacusSettings, StartValuesAndShortAndLongFiles) {
  PositionalSettings s(line::Count);
  declareAbacusSettings(s, "/prog");
  EXPECT_EQ(s.text(line::TextBoxFile), "/prog/CalcOutput.txt");
  for (int colour : {line::MainColour, line::RunColour, line::HistColour, line::PadColour})
    EXPECT_EQ(s.number(colour), -1) << colour;
  EXPECT_EQ(s.number(line::Precision), 0);

  // Twenty lines set 1 to 20; the later ones keep their start values.
  s.parse(linesOf(20, "7"));
  EXPECT_EQ(s.number(line::MainColour), 7);
  EXPECT_EQ(s.number(line::RunColour), -1);
  EXPECT_EQ(s.text(line::TextBoxFile), "/data/calc.txt");

  // Fifty lines set all 45; the file written has 45.
  PositionalSettings l(line::Count);
  declareAbacusSettings(l, "/prog");
  l.parse(linesOf(50, "3"));
  EXPECT_EQ(l.number(line::RunAutoLoad), 3);
  EXPECT_EQ(l.serialize().count("\r\n"), 45);

  // A malformed number reads as its leading number, or 0.
  PositionalSettings m(line::Count);
  declareAbacusSettings(m, "/prog");
  m.parse("12abc\r\nxyz\r\n");
  EXPECT_EQ(m.number(line::MainLeft), 12);
  EXPECT_EQ(m.number(line::MainTop), 0);
}

TEST(AbacusSettings, ReservedLinesComeBackAsRead) {
  PositionalSettings s(line::Count);
  declareAbacusSettings(s, "/prog");
  QByteArray bytes;
  for (int i = 1; i <= 45; ++i) bytes += (i == 6 ? QByteArray("kept text") : QByteArray::number(i)) + "\r\n";
  bytes.replace("\r\n10\r\n", "\r\n/x.txt\r\n");
  s.parse(bytes);
  const QList<QByteArray> lines = s.serialize().split('\n');
  EXPECT_EQ(lines[4], "5\r");
  EXPECT_EQ(lines[5], "kept text\r");
  EXPECT_EQ(lines[6], "7\r");
  EXPECT_EQ(lines[32], "33\r");
}

}  // namespace
}  // namespace vh::abacus
