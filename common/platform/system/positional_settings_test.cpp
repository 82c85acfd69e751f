#include "common/platform/system/positional_settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <cerrno>
#include <cmath>

#include <unistd.h>

#include "common/platform/system/test_write_limit.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

// Three text lines with defaults, so a test sees which lines a file set.
PositionalSettings threeTextLines() {
  PositionalSettings s(3);
  s.declare(1, SettingType::Text, QStringLiteral("d1"));
  s.declare(2, SettingType::Text, QStringLiteral("d2"));
  s.declare(3, SettingType::Text, QStringLiteral("d3"));
  return s;
}

QStringList texts(const PositionalSettings &s) {
  QStringList out;
  for (int i = 1; i <= s.lineCount(); ++i) out.append(s.text(i));
  return out;
}

TEST(PositionalSettings, ByteRulesOfTheReader) {
  struct Case {
    const char *name;
    QByteArray bytes;
    QStringList values;
    int assigned;
  };
  const Case cases[] = {
      {"CR LF", "a\r\nb\r\nc\r\n", {"a", "b", "c"}, 3},
      {"lone CR keeps the next byte", "a\rxb\ryc\r", {"a", "xb", "yc"}, 3},
      {"CR CR is an empty line", "a\r\rc\r\n", {"a", "", "c"}, 3},
      {"CR-only file, last line ended", "a\rb\rc\r", {"a", "b", "c"}, 3},
      {"zero bytes dropped", QByteArray("a\0b\r\n\0\r\n", 8), {"ab", "", "d3"}, 2},
      {"last line without CR not assigned", "a\r\nb\r\nc", {"a", "b", "d3"}, 2},
      {"LF only (a file edited on Linux)", "abc\ndef\n", {"abc", "def", "d3"}, 2},
      {"LF only, last line without LF", "abc\ndef", {"abc", "d2", "d3"}, 1},
      {"CR LF and LF mixed", "a\r\nb\nc\r\n", {"a", "b", "c"}, 3},
      {"empty file", "", {"d1", "d2", "d3"}, 0},
      {"empty lines", "\r\n\r\n", {"", "", "d3"}, 2},
      {"lines past the last ignored", "a\r\nb\r\nc\r\nd\r\ne\r\n", {"a", "b", "c"}, 3},
      {"LF after a CR pair is an empty line", "a\r\n\nb\r\n", {"a", "", "b"}, 3},
  };
  for (const Case &c : cases) {
    PositionalSettings s = threeTextLines();
    const PositionalSettings::ReadReport r = s.parse(c.bytes);
    EXPECT_EQ(texts(s), c.values) << c.name;
    EXPECT_EQ(r.linesAssigned, c.assigned) << c.name;
    EXPECT_FALSE(r.tooLarge) << c.name;
  }
}

TEST(PositionalSettings, CommentLinesAreSkippedWithoutTakingAPosition) {
  PositionalSettings s = threeTextLines();
  s.setCommentCharacters(";[");
  s.parse(";note\r\n[Section]\r\na\r\n\r\n;between\r\n c;\r\nd\r\n");
  EXPECT_EQ(texts(s), (QStringList{"a", "", " c;"})) << "an empty line counts, a blank before ';' is no comment";
  PositionalSettings plain = threeTextLines();
  plain.parse(";note\r\na\r\n");
  EXPECT_EQ(texts(plain), (QStringList{";note", "a", "d3"})) << "without comment characters every line counts";
}

// A value that begins as a comment does (a file named ";draft.txt", an
// address "[work]") is a value all the same: read back as a comment it
// would take no line, and every later setting would move up one.
TEST(PositionalSettings, ValuesBeginningWithACommentCharacterKeepTheirLines) {
  const QStringList values[] = {
      {";draft.txt", "[work] list", "after"},
      {";", "[", ";;[x"},
      {"a;b", " ;blank first", "\u00e4;"},
  };
  for (const QStringList &v : values) {
    PositionalSettings s = threeTextLines();
    s.setCommentCharacters(";[");
    for (int i = 0; i < 3; ++i) s.setValue(i + 1, v[i]);
    const QByteArray bytes = s.serialize();
    PositionalSettings back = threeTextLines();
    back.setCommentCharacters(";[");
    EXPECT_EQ(back.parse(bytes).linesAssigned, 3) << v.join(u'|').toStdString();
    EXPECT_EQ(texts(back), v) << bytes.toStdString();
  }
  // The file's own comments stay comments.
  PositionalSettings s = threeTextLines();
  s.setCommentCharacters(";[");
  s.parse(";note\r\na\r\nb\r\nc\r\n");
  EXPECT_EQ(texts(s), (QStringList{"a", "b", "c"}));
}

TEST(PositionalSettings, LoneCrKeepingTheNextByte) {
  struct Case {
    const char *name;
    QByteArray bytes;
    QStringList values;
    int assigned;
  };
  const Case cases[] = {
      {"CR LF", "a\r\nb\r\nc\r\n", {"a", "b", "c"}, 3},
      {"lone CR keeps the next byte", "a\rxb\ryc\r", {"a", "xb", "yc"}, 3},
      {"CR CR is an empty line", "a\r\rc\r\n", {"a", "", "c"}, 3},
      {"last line without an end is read", "a\r\nb\r\nc", {"a", "b", "c"}, 3},
      {"LF alone ends a line too (a file edited on Linux)", "abc\ndef\n", {"abc", "def", "d3"}, 2},
      {"zero bytes dropped", QByteArray("a\0b\r\n\0", 6), {"ab", "d2", "d3"}, 1},
      {"empty file", "", {"d1", "d2", "d3"}, 0},
      {"a final lone CR ends the last line", "a\rb\r", {"a", "b", "d3"}, 2},
  };
  for (const Case &c : cases) {
    PositionalSettings s = threeTextLines();
    s.setLoneCrKeepsNextByte(true);
    const PositionalSettings::ReadReport r = s.parse(c.bytes);
    EXPECT_EQ(texts(s), c.values) << c.name;
    EXPECT_EQ(r.linesAssigned, c.assigned) << c.name;
  }
  // A long last line without an end is read whole.
  PositionalSettings s = threeTextLines();
  s.setLoneCrKeepsNextByte(true);
  const auto r = s.parse("a\r\n" + QByteArray(300, 'x'));
  EXPECT_EQ(r.linesAssigned, 2);
  EXPECT_EQ(s.text(2), QString(300, QLatin1Char('x')));
}

TEST(PositionalSettings, LineFeedsInsideValuesOfAFileWithCrLines) {
  struct Case {
    const char *name;
    QByteArray bytes;
    QStringList values;
  };
  const Case cases[] = {
      {"an LF in a value stays in its line", "a\r\n,.\t\n\r\nc\r\n", {"a", ",.\t\n", "c"}},
      {"a file without CR has its lines ended by LF", "a\nb\nc\n", {"a", "b", "c"}},
      {"an LF-only tail of a file with CR stays in the line", "a\r\nb\nc", {"a", "b\nc", "d3"}},
      {"a value ending in LF and CR keeps the lines after it in place", "a\r\n;\f\n\r\r\nc\r\n",
       {"a", ";\f\n\r", "c"}},
  };
  for (const Case &c : cases) {
    PositionalSettings s = threeTextLines();
    s.setLoneCrKeepsNextByte(true);
    s.setLineFeedsStayInCrLines(true);
    s.parse(c.bytes);
    EXPECT_EQ(texts(s), c.values) << c.name;
  }
  // Such a value survives a write and a read.
  PositionalSettings a = threeTextLines();
  a.setValue(2, QStringLiteral("x\ny"));
  PositionalSettings b = threeTextLines();
  b.setLoneCrKeepsNextByte(true);
  b.setLineFeedsStayInCrLines(true);
  b.parse(a.serialize());
  EXPECT_EQ(texts(b), texts(a));
}

TEST(PositionalSettings, AFileSavedAsUtf16KeepsEveryLineAndItsValue) {
  auto utf16 = [](const QString &text, bool little) {
    QByteArray out = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
      const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
      out.append(little ? lo : hi).append(little ? hi : lo);
    }
    return out;
  };
  const QString file = QString::fromUtf8("/home/\u0416\u00e4 b\r\n 42\r\n-7\r\n");
  for (const bool little : {true, false}) {
    for (const bool lineFeedsStay : {false, true}) {
      PositionalSettings s(3);
      s.declare(1, SettingType::Text, QStringLiteral("d1"));
      s.declare(2, SettingType::Int16, 1);
      s.declare(3, SettingType::Int32, 1);
      s.setLineFeedsStayInCrLines(lineFeedsStay);
      const PositionalSettings::ReadReport r = s.parse(utf16(file, little));
      EXPECT_EQ(r.linesAssigned, 3) << little << lineFeedsStay;
      EXPECT_EQ(s.text(1), QString::fromUtf8("/home/\u0416\u00e4 b")) << little << lineFeedsStay;
      EXPECT_EQ(s.number(2), 42) << little << lineFeedsStay;
      EXPECT_EQ(s.number(3), -7) << little << lineFeedsStay;
    }
  }
}

TEST(PositionalSettings, SixHundredLinesFillTheFirst512) {
  PositionalSettings s;
  s.declareRange(1, 512, SettingType::Int32, 7);
  QByteArray bytes;
  for (int i = 1; i <= 600; ++i) bytes += QByteArray::number(i) + "\r\n";
  const auto r = s.parse(bytes);
  EXPECT_EQ(r.linesAssigned, 512);
  EXPECT_EQ(s.number(1), 1);
  EXPECT_EQ(s.number(512), 512);

  PositionalSettings shortFile;
  shortFile.declareRange(1, 512, SettingType::Int32, 7);
  shortFile.parse(bytes.left(bytes.indexOf("101\r\n")));
  EXPECT_EQ(shortFile.number(100), 100);
  EXPECT_EQ(shortFile.number(101), 7);
  EXPECT_EQ(shortFile.number(512), 7);
}

TEST(PositionalSettings, LongLinesAndLargeFilesAreReadWhole) {
  // A long path the program wrote itself, and a file far over the 32,767
  // bytes the old readers took: every line comes back.
  for (const int length : {257, 258, 600, 5000}) {
    PositionalSettings s = threeTextLines();
    const QByteArray line(length, 'x');
    const auto r = s.parse("a\r\n" + line + "\r\nc\r\n");
    EXPECT_EQ(texts(s), QStringList({"a", QString::fromLatin1(line), "c"})) << length;
    EXPECT_EQ(r.linesAssigned, 3) << length;
  }
  const QByteArray line = QByteArray(300, 'x') + "\r\n";
  QByteArray bytes;
  for (int i = 0; i < 512; ++i) bytes += line;
  ASSERT_GT(bytes.size(), 32767 * 4);
  PositionalSettings s;
  s.declareRange(1, 512, SettingType::Text, QStringLiteral("default"));
  const auto r = s.parse(bytes);
  EXPECT_FALSE(r.tooLarge);
  EXPECT_EQ(r.linesAssigned, 512);
  EXPECT_EQ(s.text(512), QString(300, QLatin1Char('x')));
}

TEST(PositionalSettings, AFileBeyondAnySettingsFileKeepsItsFirstPart) {
  QByteArray bytes(PositionalSettings::kMaxFileBytes - 3, 'x');
  bytes.prepend("a\r\n");
  bytes += "tail\r\n";
  PositionalSettings s = threeTextLines();
  const auto r = s.parse(bytes);
  EXPECT_TRUE(r.tooLarge);
  EXPECT_EQ(texts(s), QStringList({"a", "d2", "d3"}));
}

TEST(PositionalSettings, NumbersByType) {
  struct Case {
    SettingType type;
    const char *text;
    QVariant expected;  // invalid: the default (7) stays
  };
  const QVariant keeps;
  const Case cases[] = {
      {SettingType::Int16, "2.5", 2},
      {SettingType::Int16, "3.5", 4},
      {SettingType::Int16, "-2.5", -2},
      {SettingType::Int16, "-3.5", -4},
      {SettingType::Int16, "12abc", 12},
      {SettingType::Int16, "abc", 0},
      {SettingType::Int16, "", 0},
      {SettingType::Int16, " \t42", 42},
      {SettingType::Int16, "+5", 5},
      {SettingType::Int16, "-17", -17},
      {SettingType::Int16, "1e3", 1000},
      {SettingType::Int16, "1.5E1x", 15},
      {SettingType::Int16, "2e", 2},
      {SettingType::Int16, ".5", 0},
      {SettingType::Int16, "32767", 32767},
      {SettingType::Int16, "-32768", -32768},
      {SettingType::Int16, "40000", keeps},
      {SettingType::Int16, "-32769", keeps},
      {SettingType::Int16, "1e999", keeps},
      {SettingType::Int16, "-1e999", keeps},
      {SettingType::Int32, "2147483647", 2147483647LL},
      {SettingType::Int32, "-2147483648", -2147483648LL},
      {SettingType::Int32, "2147483648", keeps},
      {SettingType::Int32, "1e9", 1000000000LL},
      {SettingType::Byte, "255", 255},
      {SettingType::Byte, "256", keeps},
      {SettingType::Byte, "-1", keeps},
      {SettingType::Byte, "-0.4", 0},
      {SettingType::Single, "9.75", 9.75f},
      {SettingType::Single, "abc", 0.0f},
      {SettingType::Single, "-2.5e-3", -2.5e-3f},
      {SettingType::Single, "1e39", keeps},
      {SettingType::NumText, "1", QStringLiteral("1")},
      {SettingType::NumText, "1abc", QStringLiteral("1")},
      {SettingType::NumText, "abc", QStringLiteral("0")},
      {SettingType::NumText, "2.5", QStringLiteral("2.5")},
      {SettingType::NumText, "-0", QStringLiteral("0")},
  };
  for (const Case &c : cases) {
    PositionalSettings s(1);
    s.declare(1, c.type, c.type == SettingType::NumText ? QVariant(QStringLiteral("7")) : QVariant(7));
    const bool taken = s.assign(1, QString::fromLatin1(c.text));
    const std::string what = std::string(1, char(c.type)) + " \"" + c.text + "\"";
    EXPECT_EQ(taken, c.expected.isValid()) << what;
    if (!c.expected.isValid()) {
      EXPECT_EQ(s.lineText(1), QStringLiteral("7")) << what;
    } else if (c.type == SettingType::Single) {
      EXPECT_EQ(s.single(1), c.expected.toFloat()) << what;
    } else if (c.type == SettingType::NumText) {
      EXPECT_EQ(s.text(1), c.expected.toString()) << what;
    } else {
      EXPECT_EQ(s.number(1), c.expected.toLongLong()) << what;
    }
  }
}

TEST(PositionalSettings, NumbersWithBlanksSkippedAnywhere) {
  struct Case {
    const char *text;
    qint64 plain, anywhere;
  };
  const Case cases[] = {
      {"1 2", 1, 12},
      {" 1\t2\n3x4", 1, 123},
      {"\n12", 0, 12},
      {"- 5", 0, -5},
      {"2 . 5", 2, 2},  // 2.5, halves to even
      {"1 e 3", 1, 1000},
      {"12 abc 3", 12, 12},
      {"\r5", 0, 0},  // a carriage return is no blank
  };
  for (const Case &c : cases) {
    for (const bool anywhere : {false, true}) {
      PositionalSettings s(1);
      s.declare(1, SettingType::Int32, 7);
      s.setNumbersSkipBlanksAnywhere(anywhere);
      EXPECT_TRUE(s.assign(1, QString::fromLatin1(c.text))) << c.text;
      EXPECT_EQ(s.number(1), anywhere ? c.anywhere : c.plain) << c.text << (anywhere ? " anywhere" : " leading");
    }
  }
  // Through the reader: a line feed ends its line, blanks inside a number
  // are skipped.
  PositionalSettings s(3);
  s.declareRange(1, 3, SettingType::Int16, 7);
  s.setLoneCrKeepsNextByte(true);
  s.setNumbersSkipBlanksAnywhere(true);
  s.parse("4\n2\r\n 3 0\r\n");
  EXPECT_EQ(s.number(1), 4);
  EXPECT_EQ(s.number(2), 2);
  EXPECT_EQ(s.number(3), 30);
}

TEST(PositionalSettings, TheFullNumberRuleReadsRadixPrefixesAndTheDExponent) {
  struct Case {
    const char *text;
    double full;
    double blanksAnywhere;  // what the narrower rule makes of it
  };
  const Case cases[] = {
      {"&H1F", 31, 0},
      {"&h 1f zz", 31, 0},
      {"&O17", 15, 0},
      {"&o9", 0, 0},          // 9 is no octal digit
      {"&H", 0, 0},
      {"&HFF0000", 16711680, 0},
      {"&H80000005", -2147483643.0, 0},  // a system colour as it is written
      {"&HFFFFFFFF", -1, 0},
      {"&H100000000", 4294967296.0, 0},
      {"1.5D2", 150, 1.5},
      {"2d-1", 0.2, 2},
      {"1 . 5 E 1", 15, 15},
      {"- 3", -3, -3},
      {"&X12", 0, 0},
      {"x&H12", 0, 0},
  };
  for (const Case &c : cases) {
    EXPECT_DOUBLE_EQ(leadingNumber(QString::fromLatin1(c.text), NumberRule::Full), c.full) << c.text;
    EXPECT_DOUBLE_EQ(leadingNumber(QString::fromLatin1(c.text), NumberRule::BlanksAnywhere), c.blanksAnywhere)
        << c.text;
  }
  // A settings line read by the full rule; out of range keeps the default.
  PositionalSettings s(2);
  s.declare(1, SettingType::Int32, 7);
  s.declare(2, SettingType::Int16, 7);
  s.setNumberRule(NumberRule::Full);
  EXPECT_TRUE(s.assign(1, QStringLiteral("&HC00000")));
  EXPECT_EQ(s.number(1), 12582912);
  EXPECT_FALSE(s.assign(2, QStringLiteral("&H8000")));
  EXPECT_EQ(s.number(2), 7);
}

TEST(PositionalSettings, ANumberOutOfRangeIsNotCountedAsAssigned) {
  PositionalSettings s(2);
  s.declare(1, SettingType::Int16, 7);
  s.declare(2, SettingType::Int16, 7);
  EXPECT_EQ(s.parse("40000\r\n5\r\n").linesAssigned, 1);
  EXPECT_EQ(s.number(1), 7);
  EXPECT_EQ(s.number(2), 5);
}

TEST(PositionalSettings, TwinLinesTakeTheLaterLine) {
  PositionalSettings s(4);
  s.declare(1, SettingType::Int32, 0, QStringLiteral("StatsSplitter"));
  s.declare(4, SettingType::Int32, 0);
  s.declareTwin(1, 4);
  s.parse("100\r\nx\r\ny\r\n200\r\n");
  EXPECT_EQ(s.number(1), 200);
  EXPECT_EQ(s.number(4), 200);

  s.setValue(QStringLiteral("StatsSplitter"), 300);
  EXPECT_EQ(s.serialize(), QByteArray("300\r\nx\r\ny\r\n300\r\n"));
}

// Every type with a value off its default, and the bytes each is written as.
PositionalSettings everyType() {
  PositionalSettings s(9);
  s.declare(1, SettingType::Text);
  s.declare(2, SettingType::Int16);
  s.declare(3, SettingType::Int32);
  s.declare(4, SettingType::Single);
  s.declare(5, SettingType::Single);
  s.declare(6, SettingType::Byte);
  s.declare(7, SettingType::NumText);
  s.declare(8, SettingType::Text);
  s.declare(9, SettingType::Text);
  return s;
}

TEST(PositionalSettings, WriteThenReadGivesEveryValueBack) {
  PositionalSettings out = everyType();
  out.setValue(1, QStringLiteral("C:\\Corpora\\caf\u00e9 \u20ac"));
  out.setValue(2, -32768);
  out.setValue(3, 2147483647LL);
  out.setValue(4, 9.75f);
  out.setValue(5, 10.0f);
  out.setValue(6, 255);
  out.setValue(7, QStringLiteral("1"));
  out.setValue(8, QString());
  out.setValue(9, QStringLiteral("/home/\u0416\u0443\u043a/\u4e2d\u6587 Texts"));
  const QByteArray bytes = out.serialize();
  EXPECT_TRUE(bytes.startsWith("C:\\Corpora\\caf\xe9 \x80\r\n-32768\r\n2147483647\r\n9.75\r\n10\r\n255\r\n1\r\n\r\n"));
  EXPECT_TRUE(bytes.endsWith("Texts\r\n"));

  PositionalSettings in = everyType();
  EXPECT_EQ(in.parse(bytes).linesAssigned, 9);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(in.lineText(i), out.lineText(i)) << i;
  EXPECT_EQ(in.text(9), QStringLiteral("/home/\u0416\u0443\u043a/\u4e2d\u6587 Texts"));
  EXPECT_EQ(in.single(4), 9.75f);
}

// A file name may hold a carriage return or a line feed; written as it
// stands it would end its line early and every later setting would move.
TEST(PositionalSettings, ALineBreakInsideAValueMovesNoLaterLine) {
  PositionalSettings out = everyType();
  out.setValue(1, QStringLiteral("/texts/odd\rname\r\nhere\n.txt"));
  out.setValue(2, 1234);
  out.setValue(8, QStringLiteral("C:\\plain"));
  const QByteArray bytes = out.serialize();
  EXPECT_EQ(bytes.count("\r\n"), out.lineCount());
  // A line without a break is written exactly as before.
  EXPECT_TRUE(bytes.contains("\r\nC:\\plain\r\n"));
  PositionalSettings in = everyType();
  in.parse(bytes);
  EXPECT_EQ(in.text(1), QStringLiteral("/texts/odd\rname\r\nhere\n.txt"));
  EXPECT_EQ(in.number(2), 1234);
  EXPECT_EQ(in.text(8), QStringLiteral("C:\\plain"));
}

TEST(PositionalSettings, EveryTextReadsBackAsWritten) {
  struct Case {
    const char *name;
    QString text;
    QByteArray bytes;  // empty: not checked
  };
  const Case cases[] = {
      {"ASCII", QStringLiteral("C:\\Texts\\a.txt"), "C:\\Texts\\a.txt"},
      {"Windows-1252", QStringLiteral("caf\u00e9 \u20ac \u2019"), "caf\xe9 \x80 \x92"},
      {"outside Windows-1252", QStringLiteral("\u0416 \u4e2d"), "\xd0\x96 \xe4\xb8\xad"},
      {"Windows-1252 that looks like UTF-8", QStringLiteral("\u00c3\u00a9"), ""},
      {"emoji", QString::fromUcs4(U"\U0001F600"), "\xf0\x9f\x98\x80"},
      // A leading byte-order mark is taken for the file's own and dropped
      // by the reader: a text that starts with one gets a second.
      {"a zero-width no-break space first", QStringLiteral("\ufeff"), "\xef\xbb\xbf\xef\xbb\xbf"},
      {"two of them first", QStringLiteral("\ufeff\ufeffx"), ""},
      {"one inside", QStringLiteral("a\ufeff"), "a\xef\xbb\xbf"},
  };
  for (const Case &c : cases) {
    const QByteArray bytes = encodeFileLine(c.text);
    if (!c.bytes.isEmpty()) {
      EXPECT_EQ(bytes, c.bytes) << c.name;
    }
    EXPECT_EQ(decodeFileLine(bytes), c.text) << c.name;
  }
}

TEST(PositionalSettings, SinglesAreWrittenShortest) {
  struct Case {
    float value;
    const char *text;
  };
  const Case cases[] = {{9.75f, "9.75"}, {10.0f, "10"}, {0.1f, "0.1"}, {-2.5f, "-2.5"}, {0.0f, "0"}, {1234.5f, "1234.5"}};
  for (const Case &c : cases) EXPECT_EQ(singleToText(c.value), QString::fromLatin1(c.text)) << c.text;
}

class PositionalSettingsFile : public test::ProgramFolderTest {};

TEST_F(PositionalSettingsFile, ReadsWhatItWrote) {
  PositionalSettings out = everyType();
  out.setValue(1, QStringLiteral("\u03a9 path"));
  out.setValue(4, 9.75f);
  const QString p = path(QStringLiteral("Varnholt.INI"));
  QString error;
  ASSERT_TRUE(out.writeFile(p, &error)) << error.toStdString();
  PositionalSettings in = everyType();
  const auto r = in.readFile(p);
  EXPECT_TRUE(r.found);
  EXPECT_TRUE(r.opened);
  EXPECT_EQ(r.linesAssigned, 9);
  EXPECT_EQ(in.text(1), QStringLiteral("\u03a9 path"));
  EXPECT_EQ(in.single(4), 9.75f);
}

TEST_F(PositionalSettingsFile, WhatTheProgramWritesReadsBackWhateverItsLength) {
  PositionalSettings out;
  out.declareRange(1, 512, SettingType::Text);
  const QString longPath = QStringLiteral("/home/user/") + QString(400, QLatin1Char('d')) + QStringLiteral("/Korpus \u03a9mega.VHX");
  const QString address = QStringLiteral("https://example.org/search?q=") + QString(700, QLatin1Char('q'));
  out.setValue(3, longPath);
  out.setValue(512, address);
  const QString p = path("Long.INI");
  ASSERT_TRUE(out.writeFile(p));
  PositionalSettings in;
  in.declareRange(1, 512, SettingType::Text, QStringLiteral("default"));
  const auto r = in.readFile(p);
  EXPECT_EQ(r.linesAssigned, 512);
  EXPECT_EQ(in.text(3), longPath);
  EXPECT_EQ(in.text(512), address);
  // Written again, the file is the same: a read and an exit lose nothing.
  EXPECT_EQ(in.serialize(), out.serialize());
}

TEST_F(PositionalSettingsFile, AMissingFileKeepsTheDefaults) {
  PositionalSettings s = threeTextLines();
  for (const QString &p : {path(QStringLiteral("none.ini")), QString(), folder()}) {
    const auto r = s.readFile(p);
    EXPECT_FALSE(r.found) << p.toStdString();
    EXPECT_EQ(texts(s), QStringList({"d1", "d2", "d3"}));
  }
}

TEST_F(PositionalSettingsFile, AFileThatFailsWhileItIsReadIsNotTakenForAnEmptyOne) {
  // Opened, this file fails on its first read, whoever reads it: what came
  // before the failure (nothing) is no file's contents.
  const QString memory = QStringLiteral("/proc/self/mem");
  ASSERT_TRUE(QFileInfo(memory).isFile());
  const QString p = path(QStringLiteral("Scribe.ini"));
  ASSERT_TRUE(QFile::link(memory, p));
  PositionalSettings s = threeTextLines();
  const auto r = s.readFile(p);
  EXPECT_TRUE(r.found);
  EXPECT_FALSE(r.opened);
  EXPECT_EQ(r.linesAssigned, 0);
  EXPECT_EQ(texts(s), QStringList({"d1", "d2", "d3"}));
}

// A file found but not read whole holds the user's settings, not this
// run's: a write over it would lose them.  Reading it whole again (or
// another file) lets the next write through.
TEST_F(PositionalSettingsFile, AFileNotReadWholeIsNeverWrittenOver) {
  const QString linked = path(QStringLiteral("Linked.ini"));
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), linked));
  QByteArray big(PositionalSettings::kMaxFileBytes + 10, 'x');
  big += "\r\n";
  const QString large = writeFile(QStringLiteral("Large.ini"), big);
  for (const QString &p : {linked, large}) {
    PositionalSettings s = threeTextLines();
    s.readFile(p);
    EXPECT_EQ(s.unreadFile(), p);
    QString error;
    EXPECT_FALSE(s.writeFile(p, &error)) << p.toStdString();
    EXPECT_EQ(error, unreadFileReason());
    // The same file by another spelling of its path.
    EXPECT_FALSE(s.writeFile(folder() + QStringLiteral("/./") + QFileInfo(p).fileName()));
    EXPECT_FALSE(s.writeFileAs(p, QByteArrayLiteral("a\r\n")));
    // A copy carries what its original knows.
    const PositionalSettings copy = s;
    EXPECT_FALSE(copy.writeFile(p));
    // Another file is written as ever.
    EXPECT_TRUE(s.writeFile(path(QStringLiteral("Other.ini"))));
  }
  EXPECT_EQ(QFileInfo(linked).symLinkTarget(), QStringLiteral("/proc/self/mem"));
  EXPECT_EQ(readFile(QStringLiteral("Large.ini")), big);
  PositionalSettings s = threeTextLines();
  s.readFile(linked);
  const QString whole = writeFile(QStringLiteral("Whole.ini"), "a\r\nb\r\n");
  s.readFile(whole);
  EXPECT_TRUE(s.unreadFile().isEmpty());
  EXPECT_TRUE(s.writeFile(whole));
  EXPECT_TRUE(s.writeFile(linked + QStringLiteral(".new")));
}

// A file an editor saved in its "Unicode" form reads as the characters it
// holds; one whose units make no text is left as it is.
TEST_F(PositionalSettingsFile, AUtf16OrUtf32FileIsReadByItsCharacters) {
  const QString text = QString::fromUtf8("/home/Дмитрий/a b\r\n\u00fc\r\nthree");
  for (QStringConverter::Encoding form : {QStringConverter::Utf16LE, QStringConverter::Utf16BE,
                                          QStringConverter::Utf32LE, QStringConverter::Utf32BE}) {
    const QByteArray bytes = QStringEncoder(form, QStringConverter::Flag::WriteBom).encode(text + "\r\n");
    const QString p = writeFile(QStringLiteral("Wide.ini"), bytes);
    PositionalSettings s = threeTextLines();
    const auto r = s.readFile(p);
    EXPECT_EQ(r.linesAssigned, 3) << int(form);
    EXPECT_EQ(texts(s), text.split(QStringLiteral("\r\n"))) << int(form);
    EXPECT_TRUE(s.unreadFile().isEmpty());
    EXPECT_TRUE(s.writeFile(p));
    PositionalSettings back = threeTextLines();
    back.readFile(p);
    EXPECT_EQ(texts(back), texts(s));
  }
  const QByteArray damaged("\xff\xfe" "a\0\r\0\n\0\x00\xdc", 10);
  const QString p = writeFile(QStringLiteral("Damaged.ini"), damaged);
  PositionalSettings s = threeTextLines();
  const auto r = s.readFile(p);
  EXPECT_TRUE(r.undecodable);
  EXPECT_EQ(texts(s), (QStringList{"d1", "d2", "d3"}));
  EXPECT_FALSE(s.writeFile(p));
  EXPECT_EQ(readFile(QStringLiteral("Damaged.ini")), damaged);
}

TEST_F(PositionalSettingsFile, AFailedWriteLeavesTheOldFile) {
  const QByteArray old = "old\r\n1\r\n";
  const QString p = writeFile(QStringLiteral("Varnholt.INI"), old);
  PositionalSettings s;
  s.declareRange(1, 512, SettingType::Text, QStringLiteral("a new value on every line"));
  QString error;
  EXPECT_FALSE(s.writeFile(path(QStringLiteral("no such folder/Varnholt.INI")), &error));
  EXPECT_FALSE(error.isEmpty());
#if defined(Q_OS_UNIX)
  error.clear();
  {
    test::WriteLimit limit(64);
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(s.writeFile(p, &error));
  }
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(readFile(p), old);
  EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList({QStringLiteral("Varnholt.INI")}));
#endif
}


#if defined(Q_OS_UNIX)
// Files written in one batch: each is on the disk or as it was, and no
// temporary stays beside them, whether a file fails while it is written,
// fails when it is put in place, or the batch is dropped uncommitted.
TEST_F(PositionalSettingsFile, ABatchPutsEachFileInPlaceOrLeavesItAsItWas) {
  const QStringList names = {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt"),
                             QStringLiteral("d.txt")};
  for (const QString &n : names) writeFile(n, "old " + n.toLatin1());
  {
    WholeFileBatch batch;
    QString error;
    EXPECT_TRUE(batch.add(path(names[0]), "new a", &error));
    {
      // Too long for the limit: refused while written, not in the batch.
      test::WriteLimit limit(64);
      ASSERT_TRUE(limit.active());
      EXPECT_FALSE(batch.add(path(names[1]), QByteArray(4096, 'b'), &error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(batch.add(path(names[2]), "new c", &error));
    EXPECT_TRUE(batch.add(path(names[3]), "new d", &error));
    EXPECT_EQ(batch.size(), 3);
    // Nothing is replaced before the commit.
    EXPECT_EQ(readFile(names[0]), "old a.txt");
    // A folder where d.txt stood cannot be replaced by a file.
    ASSERT_TRUE(QFile::remove(path(names[3])));
    ASSERT_TRUE(QDir(folder()).mkdir(names[3]));
    const QStringList problems = batch.commit();
    ASSERT_EQ(problems.size(), 3);
    EXPECT_TRUE(problems[0].isEmpty());
    EXPECT_TRUE(problems[1].isEmpty());
    EXPECT_FALSE(problems[2].isEmpty());
    EXPECT_EQ(batch.size(), 0);
  }
  EXPECT_EQ(readFile(names[0]), "new a");
  EXPECT_EQ(readFile(names[1]), "old b.txt");
  EXPECT_EQ(readFile(names[2]), "new c");
  EXPECT_TRUE(QFileInfo(path(names[3])).isDir());
  EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList({names[0], names[1], names[2]}));
  {
    WholeFileBatch dropped;
    EXPECT_TRUE(dropped.add(path(names[0]), "never", nullptr));
    EXPECT_TRUE(dropped.add(path(QStringLiteral("e.txt")), "never", nullptr));
  }
  EXPECT_EQ(readFile(names[0]), "new a");
  EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList({names[0], names[1], names[2]}));
}

// A flush the device fails leaves that file's old text and names it; the
// files around it go in place.  The same for a single whole-file save.
TEST_F(PositionalSettingsFile, AFailedFlushIsNeverPutInPlace) {
  for (const char *n : {"a.txt", "b.txt", "c.txt", "d.txt"}) writeFile(n, QByteArray("old ") + n);
  int flushes = 0;
  test::batchDiskFaults().flush = [&flushes](int fd) {
    if (++flushes == 2) {
      errno = EIO;
      return -1;
    }
    return ::fdatasync(fd);
  };
  WholeFileBatch batch;
  for (const char *n : {"a.txt", "b.txt", "c.txt"}) EXPECT_TRUE(batch.add(path(n), "new", nullptr));
  const QStringList problems = batch.commit();
  QString error;
  flushes = 1;
  const bool single = writeWholeFile(path("d.txt"), "new", &error);
  test::batchDiskFaults() = {};
  ASSERT_EQ(problems.size(), 3);
  EXPECT_TRUE(problems[0].isEmpty());
  EXPECT_EQ(problems[1], qt_error_string(EIO));
  EXPECT_TRUE(problems[2].isEmpty());
  EXPECT_EQ(readFile("a.txt"), "new");
  EXPECT_EQ(readFile("b.txt"), "old b.txt");
  EXPECT_EQ(readFile("c.txt"), "new");
  EXPECT_FALSE(single);
  EXPECT_EQ(error, qt_error_string(EIO));
  EXPECT_EQ(readFile("d.txt"), "old d.txt");
  EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

// Where temporaries have names in the folder, each added file is put in
// place at once, so a kill never leaves more than the one being written.
TEST_F(PositionalSettingsFile, NamedTemporariesAreNeverLeftWaiting) {
  for (const char *n : {"a.txt", "b.txt"}) writeFile(n, "old");
  test::batchDiskFaults().namedTemporaries = true;
  WholeFileBatch batch;
  EXPECT_TRUE(batch.add(path("a.txt"), "new a", nullptr));
  EXPECT_EQ(readFile("a.txt"), "new a");
  EXPECT_TRUE(batch.add(path("b.txt"), "new b", nullptr));
  EXPECT_EQ(readFile("b.txt"), "new b");
  test::batchDiskFaults() = {};
  EXPECT_EQ(batch.commit(), QStringList({QString(), QString()}));
  EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}
#endif


TEST(PositionalSettings, BasicNumberForms) {
  struct Case {
    double value;
    int digits;
    const char *text;
  } cases[] = {
      {0.75, 7, ".75"},       {-0.5, 7, "-.5"},         {3.0, 7, "3"},          {-12.0, 15, "-12"},
      {2.5, 7, "2.5"},        {1e21, 7, "1E+21"},       {0.000015, 7, "1.5E-05"}, {0.001, 7, ".001"},
      {0.1f, 7, ".1"},        {123.456, 15, "123.456"}, {0.0, 7, "0"},
  };
  for (const Case &c : cases) EXPECT_EQ(basicNumberText(c.value, c.digits), QLatin1String(c.text)) << c.value;
}

TEST(PositionalSettings, DoubleKindAndLineForms) {
  PositionalSettings s(6);
  s.setBasicNumberForms(true);
  s.declare(1, SettingType::Double);
  s.declare(2, SettingType::Single);
  s.declare(3, SettingType::Int16);
  s.declareForm(3, LineForm::SignBlank);
  s.declare(4, SettingType::Text, QStringLiteral("x"));
  s.declareForm(4, LineForm::FirstCharacter);
  s.declare(5, SettingType::Int16, 7);
  s.declareForm(5, LineForm::WholeLineNumber);
  s.declare(6, SettingType::Int16, 7);
  s.parse("0.125\r\n.75\r\n5\r\n\xa7" "abc\r\n12abc\r\n12abc\r\n");
  EXPECT_DOUBLE_EQ(s.value(1).toDouble(), 0.125);
  EXPECT_FLOAT_EQ(s.single(2), 0.75f);
  EXPECT_EQ(s.text(4), QString(QChar(0xa7)));
  EXPECT_EQ(s.number(5), 7);  // not a number as a whole: kept
  EXPECT_EQ(s.number(6), 12);
  s.setValue(3, -4);
  EXPECT_EQ(s.lineText(3), QStringLiteral("-4"));
  s.setValue(3, 4);
  EXPECT_EQ(s.lineText(3), QStringLiteral(" 4"));
  EXPECT_EQ(s.lineText(1), QStringLiteral(".125"));
  EXPECT_EQ(s.lineText(2), QStringLiteral(".75"));
  // A blank before the number is read back.
  s.parse("1\r\n1\r\n 9\r\n");
  EXPECT_EQ(s.number(3), 9);
  // The first character beyond the basic plane is kept whole: half of one
  // is no character.
  EXPECT_TRUE(s.assign(4, QString::fromUtf8("\U0001F600z")));
  EXPECT_EQ(s.text(4), QString::fromUtf8("\U0001F600"));
  EXPECT_EQ(firstCharacter(QString()), QString());
  EXPECT_EQ(firstCharacter(QStringLiteral("ab")), QStringLiteral("a"));
  EXPECT_EQ(firstCharacter(QString(QChar(0xD83D))), QString(QChar(0xD83D)));
}

TEST(PositionalSettings, LineBreaksInTextsNeverShiftLaterLines) {
  PositionalSettings s(3);
  s.declare(1, SettingType::Text);
  s.declare(2, SettingType::Text);
  s.declare(3, SettingType::Text);
  s.setLineBreaksDroppedOnWrite(true);
  s.setValue(1, QStringLiteral("a\rb\nc"));
  s.setValue(2, QString(QStringLiteral("d") + QChar(0) + QStringLiteral("e")));
  s.setValue(3, QStringLiteral("f\tg"));
  EXPECT_EQ(s.serialize(), QByteArray("abc\r\nde\r\nf\tg\r\n"));
}

}  // namespace
}  // namespace vh
