// The code and character checks without their window.

#include <gtest/gtest.h>

#include "text_tool/analysis/code_check.h"

namespace vh::workbench {
namespace {

QList<CodeEntry> codes(const char *file) { return readCodeList(QByteArray(file)); }

TEST(CodeListTest, LinesBecomeEntriesCommentsSkippedAtMost36) {
  const QList<CodeEntry> e = codes("; comment\r\n<b>\t</b>\r\n\r\n<i>\t</\ti>\r\nlone\n");
  ASSERT_EQ(e.size(), 4);
  EXPECT_EQ(e[0].opening, "<b>");
  EXPECT_EQ(e[0].closing, "</b>");
  EXPECT_EQ(e[1].line, "");  // an empty line is an entry, one never met
  EXPECT_EQ(e[2].closing, "</i>");
  EXPECT_EQ(e[3].opening, "lone");
  EXPECT_EQ(e[3].closing, "");
  QByteArray many;
  for (int i = 0; i < 50; ++i) many += "<" + QByteArray::number(i) + ">\t</x>\r\n";
  EXPECT_EQ(readCodeList(many).size(), kMaxCodeEntries);
  QByteArray chars;
  for (int i = 0; i < 70; ++i) chars += "x\r\n";
  EXPECT_EQ(readOtherChars(";c\r\n" + chars).size(), kMaxOtherChars);
}

TEST(CodeListTest, Utf8AndWindows1252FilesBothRead) {
  EXPECT_EQ(readOtherChars("\xc3\xa9\r\n\xc5\xbc\r\n"), (QStringList{QString::fromUtf8("\u00e9"), QString::fromUtf8("\u017c")}));
  EXPECT_EQ(readOtherChars("\xe9\r\n\x80\r\n"), (QStringList{QString::fromUtf8("\u00e9"), QString::fromUtf8("\u20ac")}));
}

struct CodeCase {
  const char *text;
  CheckOutcome outcome;
  int offset, length;
};

TEST(CodeCheckTest, TheNearestCodeOpensAndEachMustCloseBeforeAnyOther) {
  const QList<CodeEntry> list = codes("<i>\t</i>\r\n<b>\t</b>\r\n[\t]\r\n");
  const CodeCase cases[] = {
      {"plain text", CheckOutcome::NoError, -1, 0},
      {"a <b>x</b> and <i>y</i>.", CheckOutcome::NoError, -1, 0},
      // The code listed second comes first in the text: the error before
      // the first listed code is found.
      {"<b>x <i>y</i>", CheckOutcome::Inconsistent, 0, 3},
      {"<b>x</b> <b>y <b>z</b>", CheckOutcome::Inconsistent, 9, 3},
      {"<b>x</i></b>", CheckOutcome::Inconsistent, 0, 3},
      {"<i>x", CheckOutcome::Inconsistent, 0, 3},
      {"end <i>", CheckOutcome::TextEnds, 4, 3},
      // An empty coded span is no error.
      {"<b></b>[]", CheckOutcome::NoError, -1, 0},
      // Nested codes are errors: nesting is not considered.
      {"[a <b>b</b>]", CheckOutcome::Inconsistent, 0, 1},
      {"unbalanced ] bracket [x]", CheckOutcome::NoError, -1, 0},
  };
  for (const CodeCase &c : cases) {
    const CheckResult r = checkCodes(QString::fromUtf8(c.text), list);
    EXPECT_EQ(r.outcome, c.outcome) << c.text;
    EXPECT_EQ(r.errorOffset, c.offset) << c.text;
    EXPECT_EQ(r.errorLength, c.length) << c.text;
  }
}

TEST(CodeCheckTest, CodesMetAreMarkedAndAStopEndsTheCheck) {
  const QList<CodeEntry> list = codes("*\t*\r\n");
  QList<QPair<int, int>> marks;
  EXPECT_EQ(checkCodes("a*b* *c*", list, [&](int o, int l) { marks << qMakePair(o, l); }).outcome,
            CheckOutcome::NoError);
  EXPECT_EQ(marks, (QList<QPair<int, int>>{{1, 1}, {3, 1}, {5, 1}, {7, 1}}));
  EXPECT_EQ(checkCodes("a*b*", list, {}, [] { return true; }).outcome, CheckOutcome::Stopped);
}

TEST(CharacterCheckTest, RangeOtherCharactersAndRealCharacters) {
  struct Case {
    const char *text;
    int first, last;
    QStringList others;
    int offset;
  };
  const Case cases[] = {
      {"Plain words.\r\nNext line\f\n", 32, 126, {}, -1},
      {"tab\there", 32, 126, {}, 3},
      {"tab\there", 32, 126, {QStringLiteral("\t")}, -1},
      {"caf\xc3\xa9", 32, 126, {}, 3},
      {"caf\xc3\xa9", 32, 126, {QStringLiteral(" \u00e9 ")}, -1},
      {"caf\xc3\xa9", 32, 255, {}, -1},
      // A letter Windows-1252 lacks is no question mark that passes.
      {"\xc5\xbc\xc3\xb3\xc5\x82w", 32, 255, {}, 0},
      {"\xc5\xbc\xc3\xb3\xc5\x82w", 32, 255, {QString::fromUtf8("\u017c"), QString::fromUtf8("\u0142")}, -1},
      {"a\xf0\x9f\x98\x80", 32, 255, {}, 1},
  };
  for (const Case &c : cases) {
    const CheckResult r = checkCharacters(QString::fromUtf8(c.text), c.first, c.last, c.others);
    EXPECT_EQ(r.errorOffset, c.offset) << c.text;
    EXPECT_EQ(r.outcome, c.offset < 0 ? CheckOutcome::NoError : CheckOutcome::IllegalCharacter) << c.text;
  }
  const CheckResult emoji = checkCharacters(QString::fromUtf8("a\xf0\x9f\x98\x80"), 32, 255, {});
  EXPECT_EQ(emoji.errorLength, 2);
  EXPECT_EQ(emoji.character, QString::fromUtf8("\xf0\x9f\x98\x80"));
}

}  // namespace
}  // namespace vh::workbench
