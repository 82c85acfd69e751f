#include "corpus/word_lists/keyness.h"
#include "corpus/word_lists/list_window_helpers.h"

#include <QLocale>
#include <gtest/gtest.h>

#include "common/platform/documents/xlsx_writer.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/xlsx_reader.h"

namespace vh::corpus {
namespace {

QStringList entries(const KeynessInput &in) {
  QStringList out;
  for (const KeynessEntry &e : in.rows) out << e.word + u'|' + e.frequency;
  return out;
}

TEST(KeynessList, ReadsWordsAndTheFrequencyColumn) {
  struct Case {
    const char *name;
    QByteArray bytes;
    QStringList rows;
    bool guessed;
  };
  const QList<Case> cases = {
      {"word list header names Frequency second",
       "; Word n/1000 Frequency\r\n;\r\nthe\t0.5\t12\r\ncat\t0.1\t3\r\n", {"the|12", "cat|3"}, false},
      {"several TABs never join fields", "; Word Frequency Percentage\r\nthe\t12\t0.5\r\n", {"the|12"}, false},
      {"no header: the field after the first TAB", "the\t12\t0.5\r\n", {"the|12"}, true},
      {"comments and empty lines skipped, a line without TAB has no frequency",
       "; Word Frequency\r\n\r\n;note\r\nlonely\r\n", {"lonely|"}, false},
      {"comment indicator compared exactly", "; Word Frequency\r\n:x\t1\r\n", {":x|1"}, false},
      {"duplicates and odd frequencies kept", "; Word Frequency\na\t-5\na\tten\n", {"a|-5", "a|ten"}, false},
      {"a lone CR ends a line", "; Word Frequency\ra\t1\rb\t2", {"a|1", "b|2"}, false},
      {"empty file", "", {}, false},
  };
  for (const Case &c : cases) {
    const KeynessInput in = readKeynessList(c.bytes, QStringLiteral(";"));
    EXPECT_EQ(entries(in), c.rows) << c.name;
    EXPECT_EQ(in.frequencyGuessed, c.guessed) << c.name;
  }
}

TEST(KeynessList, NumbersUseThePointWhateverTheLocale) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German));
  EXPECT_EQ(keynessNumber(QStringLiteral("0.5")), 0.5);
  EXPECT_EQ(keynessNumber(QStringLiteral(" 007 ")), 7.0);
  EXPECT_FALSE(keynessNumber(QStringLiteral("0,5")).has_value());
  EXPECT_FALSE(keynessNumber(QStringLiteral("")).has_value());
  EXPECT_FALSE(keynessNumber(QStringLiteral("nan")).has_value());
  EXPECT_EQ(keynessNumber(QStringLiteral("-12")), -12.0);
  EXPECT_EQ(keynessNumber(QStringLiteral("1234567890123456789")), 1234567890123456789.0);
  EXPECT_FALSE(keynessNumber(QStringLiteral("-")).has_value());
  EXPECT_FALSE(keynessNumber(QStringLiteral("--5")).has_value());
  EXPECT_EQ(keynessNumberText(-7), QStringLiteral("-7"));
  EXPECT_EQ(keynessNumberText(1e20), QStringLiteral("1e+20"));
  EXPECT_EQ(keynessNumberText(1.25), QStringLiteral("1.25"));
  EXPECT_EQ(keynessNumberText(-0.0), QStringLiteral("0"));
  QLocale::setDefault(before);
}

QStringList rowsOf(const KeynessOutcome &out) {
  QStringList rows;
  for (const KeynessRow &r : out.rows) rows << r.cells().join(u'|');
  return rows;
}

TEST(KeynessList, SharedTargetOnlyReferenceOnlyAndDuplicates) {
  const QList<KeynessEntry> target = {{"the", "12"}, {"The", "2"}, {"cat", "007"}, {"the", "1"}, {"odd", "-5"},
                                      {"x", "n/a"}};
  const QList<KeynessEntry> reference = {{"the", "10"}, {"dog", "3"}, {"the", "99"}, {"x", "1"}, {"dog", "4"}};
  const KeynessOutcome out = buildKeynessList(target, reference);
  EXPECT_FALSE(out.stopped);
  EXPECT_EQ(rowsOf(out), QStringList({
                             // Common words in target order, each paired with the reference's first row.
                             "the|12|10|2|-2", "the|1|10|-9|9",
                             // A frequency that is no number leaves the differences empty.
                             "x|n/a|1||",
                             // Target-only: "The" is another word; 007 stays as written.
                             "The|2|0|2|-2", "cat|007|0|7|-7", "odd|-5|0|-5|5",
                             // Reference-only, duplicates included.
                             "dog|0|3|-3|3", "dog|0|4|-4|4"}));
}

TEST(KeynessList, StopEndsTheBuild) {
  QList<KeynessEntry> target, reference;
  for (int i = 0; i < 200000; ++i) target.append({QString::number(i), QStringLiteral("1")});
  int asked = 0;
  const KeynessOutcome out = buildKeynessList(
      target, reference,
      [&] {
        ++asked;
        return false;
      },
      0);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(out.stopped);
  EXPECT_LT(out.rows.size(), 200000);
}

TEST(KeynessOutputs, TextHasFiveTitlesAndFiveFields) {
  const QList<KeynessRow> rows = {{"a", "1", "0", "1", "-1"}, {"b", "0", "2", "-2", "2"}, {"c", "3", "3", "0", "0"}};
  const QString all = keynessText(rows);
  const QStringList lines = all.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], QStringLiteral("Word\tFrequency 1\tFrequency 2\tDifference (1-2)\tDifference (2-1)"));
  for (const QString &l : lines) EXPECT_EQ(l.count(u'\t'), 4) << l.toStdString();
  EXPECT_EQ(keynessText(rows, {false, true, false}).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 2);
  EXPECT_EQ(keynessText(rows, {false, false, false}).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 1);
}

quint32 recordCount(const QByteArray &b) {
  return quint32(uchar(b[4])) | quint32(uchar(b[5])) << 8 | quint32(uchar(b[6])) << 16 | quint32(uchar(b[7])) << 24;
}

TEST(KeynessOutputs, DbaseTableBytes) {
  const QString longWord(70, u'w');
  const QList<KeynessRow> rows = {{longWord, "1", "0", "1.23456789012345", "-1"}, {"b", "0", "2", "-2", "2"}};
  const QByteArray b = keynessTableBytes(rows, {}, QDate(2026, 3, 5));
  ASSERT_GE(b.size(), 194 + 2 * 113 + 1);
  EXPECT_EQ(uchar(b[0]), 3);
  EXPECT_EQ(uchar(b[1]), 26);
  EXPECT_EQ(uchar(b[2]), 3);
  EXPECT_EQ(uchar(b[3]), 5);
  EXPECT_EQ(recordCount(b), 2u);
  EXPECT_EQ(uchar(b[8]) | uchar(b[9]) << 8, 194);
  EXPECT_EQ(uchar(b[10]) | uchar(b[11]) << 8, 113);
  EXPECT_EQ(b.mid(32, 4), QByteArray("WORD"));
  EXPECT_EQ(b.mid(32 + 3 * 32, 8), QByteArray("DIFF_1-2"));
  EXPECT_EQ(uchar(b[192]), 13);
  // The word cut to 64, the difference to 12.
  EXPECT_EQ(b.mid(195, 64), QByteArray(64, 'w'));
  EXPECT_EQ(b.mid(195 + 64 + 24, 12), QByteArray("1.2345678901"));
  EXPECT_EQ(uchar(b[b.size() - 1]), 26);
  // More rows than two bytes count: all four bytes of the count are used.
  QList<KeynessRow> many(70000, KeynessRow{"w", "1", "1", "0", "0"});
  EXPECT_EQ(recordCount(keynessTableBytes(many, {}, QDate(2026, 3, 5))), 70000u);
  EXPECT_EQ(recordCount(keynessTableBytes(rows, {false, false}, QDate(2026, 3, 5))), 0u);
}

TEST(KeynessOutputs, TablePathGetsItsExtension) {
  EXPECT_EQ(dbaseTablePath(QStringLiteral("/t/out")), QStringLiteral("/t/out.dbf"));
  EXPECT_EQ(dbaseTablePath(QStringLiteral("/t/OUT.DBF")), QStringLiteral("/t/OUT.DBF"));
}

class KeynessSheetTest : public test::ProgramFolderTest {};

TEST_F(KeynessSheetTest, WordsStayTextNumbersBecomeNumbers) {
  const QList<KeynessRow> rows = {{"=SUM(A1)", "12", "0", "12", "-12"}, {"007", "n/a", "1", "", ""}};
  XlsxWriter writer(path("k.xls"));
  EXPECT_EQ(fillKeynessSheet(writer, rows, {}), 2);
  ASSERT_TRUE(writer.close());
  const test::XlsxSheet sheet = test::readXlsx(path("k.xlsx"));
  ASSERT_TRUE(sheet.ok);
  EXPECT_EQ(sheet.cells.value("A1").text, "Word");
  EXPECT_EQ(sheet.cells.value("E1").text, "Difference (2-1)");
  EXPECT_TRUE(sheet.cells.value("A1").bold);
  EXPECT_NEAR(sheet.columnWidths.value(1), 36, 1);
  EXPECT_EQ(sheet.cells.value("A2").text, "=SUM(A1)");
  EXPECT_TRUE(sheet.cells.value("A2").isText);
  EXPECT_FALSE(sheet.cells.value("A2").isFormula);
  EXPECT_EQ(sheet.cells.value("B2").text, "12");
  EXPECT_FALSE(sheet.cells.value("B2").isText);
  EXPECT_EQ(sheet.cells.value("E2").text, "-12");
  EXPECT_TRUE(sheet.cells.value("A3").isText);
  EXPECT_TRUE(sheet.cells.value("B3").isText);
  EXPECT_FALSE(sheet.cells.contains("D3"));
}

}  // namespace
}  // namespace vh::corpus

// A header click sorts the words as the list views do: umlauts by their
// letters, not after "z"; numbers before texts in a numeric column.
TEST(KeynessSort, WordsGoInTheListOrderAndNumbersBeforeTexts) {
  QList<QStringList> rows{{QStringLiteral("zebra"), QStringLiteral("3")}, {QStringLiteral("\u00c4rger"), QStringLiteral("x")},
                          {QStringLiteral("arger"), QStringLiteral("10")}, {QStringLiteral("\u00d6l"), QStringLiteral("2")},
                          {QStringLiteral("Birne"), QStringLiteral("")}};
  const auto words = [&rows] {
    QStringList out;
    for (const QStringList &r : rows) out << r[0];
    return out;
  };
  vh::corpus::sortKeynessRows(rows, 0, false, false);
  ASSERT_EQ(words().size(), 5);
  EXPECT_LT(words().indexOf(QStringLiteral("\u00c4rger")), words().indexOf(QStringLiteral("Birne")));
  EXPECT_LT(words().indexOf(QStringLiteral("\u00d6l")), words().indexOf(QStringLiteral("zebra")));
  EXPECT_EQ(words().last(), QStringLiteral("zebra"));
  vh::corpus::sortKeynessRows(rows, 0, false, true);
  EXPECT_EQ(words().first(), QStringLiteral("zebra"));
  vh::corpus::sortKeynessRows(rows, 1, true, false);
  EXPECT_EQ(words().mid(0, 3), QStringList({QStringLiteral("\u00d6l"), QStringLiteral("zebra"), QStringLiteral("arger")}));
}
