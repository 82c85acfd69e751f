// The list files of the Alt-key macros and the text array: what they read,
// what they refuse to write.

#include <gtest/gtest.h>

#include "common/format_dialogs/alt_macro_window.h"
#include "common/format_dialogs/text_array_window.h"

namespace vh {
namespace {

TEST(AltMacroList, TakesTheFirstTenLinesOverTheMacrosItHas) {
  AltMacroTexts kept;
  for (int n = 0; n < kAltMacroCount; ++n) kept[size_t(n)] = QStringLiteral("old%1").arg(n);
  const struct {
    QByteArray file;
    QStringList first;  // the macros Alt-0 onwards
    QString last;
  } cases[] = {
      {"a\r\nb\r\nc\r\n", {"a", "b", "c", "old3"}, "old9"},
      {"0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n", {"0", "1", "2", "3"}, "9"},
      {"x\ny\rz", {"x", "y", "z", "old3"}, "old9"},
      {"", {"old0"}, "old9"},
      {"\r\n\r\nthird", {"", "", "third"}, "old9"},
      {"caf\xe9 ^p", {"caf\u00e9 ^p"}, "old9"},
  };
  for (const auto &c : cases) {
    const AltMacroTexts got = readAltMacroLines(c.file, kept);
    for (int n = 0; n < c.first.size(); ++n) EXPECT_EQ(got[size_t(n)], c.first[n]) << c.file.constData() << " #" << n;
    EXPECT_EQ(got[9], c.last) << c.file.constData();
  }
}

TEST(AltMacroList, WritesTenLinesAndRefusesWhatItCouldNotReadBack) {
  AltMacroTexts texts;
  texts[3] = QStringLiteral("Dear ^p");
  const std::optional<QByteArray> bytes = altMacroBytes(texts);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, "\r\n\r\n\r\nDear ^p\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
  EXPECT_EQ(readAltMacroLines(*bytes, {})[3], "Dear ^p");
  texts[5] = QStringLiteral("\u4e2d");
  EXPECT_FALSE(altMacroBytes(texts));
  texts[5] = QStringLiteral("two\nlines");
  EXPECT_FALSE(altMacroBytes(texts));
}

TEST(TextArrayList, SkipsCommentsAndEmptyLines) {
  EXPECT_EQ(readTextArrayLines("; phrases\r\n\r\nbeta\r\nalpha\r\n"), QStringList({"beta", "alpha"}));
  EXPECT_EQ(readTextArrayLines(""), QStringList());
  EXPECT_EQ(readTextArrayLines("one\ntwo\rthree"), QStringList({"one", "two", "three"}));
  // A line of blanks is no entry: the list read stays one that can be saved.
  EXPECT_EQ(readTextArrayLines("\t\r\n  \r\nkept\r\n"), QStringList({"kept"}));
  EXPECT_TRUE(textArrayBytes(readTextArrayLines("\t\r\nkept\r\n")).has_value());
}

TEST(TextArrayList, RefusesEntriesThatWouldNotReadBackAsThemselves) {
  const struct {
    QString entry;
    bool refused;
  } cases[] = {{"alpha", false}, {"a;b", false},    {";comment", true}, {"", true},
               {"   ", true},     {"two\nlines", true}, {"\u4e2d", true}};
  for (const auto &c : cases) EXPECT_EQ(!textArrayEntryProblem(c.entry).isEmpty(), c.refused) << qPrintable(c.entry);
  EXPECT_EQ(*textArrayBytes({"alpha", "beta"}), "alpha\r\nbeta\r\n");
  EXPECT_FALSE(textArrayBytes({"alpha", ";beta"}));
}

// Phrases saved by an editor in UTF-8 (with or without its mark) or as
// "Unicode" read as the characters they are, and go back so.
TEST(TextArrayList, ReadsEachEncodingAsItsCharactersAndWritesThemBack) {
  const struct {
    QByteArray bytes;
    QStringList entries;
  } cases[] = {
      {"Gr\xc3\xbc\xc3\x9f""e\r\n", {"Gr\u00fc\u00dfe"}},                          // UTF-8
      {"\xef\xbb\xbf""Gr\xc3\xbc\xc3\x9f""e\nalpha", {"Gr\u00fc\u00dfe", "alpha"}},   // mark, LF, no end
      {"Gr\xfc\xdf""e\r", {"Gr\u00fc\u00dfe"}},                                      // Windows-1252, CR
      {"\xd0\x9f\xd1\x80\xd0\xb8\r\n", {"\u041f\u0440\u0438"}},                     // beyond the code page
      {QByteArray("\xff\xfe" "G\0\xfc\0\r\0\n\0;\0x\0", 12), {"G\u00fc"}},          // UTF-16 LE
  };
  for (const auto &c : cases) {
    EXPECT_EQ(readTextArrayLines(c.bytes), c.entries) << c.bytes.toHex().constData();
    const std::optional<QByteArray> written = textArrayBytes(readTextArrayLines(c.bytes));
    ASSERT_TRUE(written.has_value()) << c.bytes.toHex().constData();
    EXPECT_EQ(readTextArrayLines(*written), c.entries) << c.bytes.toHex().constData();
  }
  EXPECT_EQ(readTextArrayComments(QByteArray("\xff\xfe" ";\0\xfc\0", 6)), QStringList({";\u00fc"}));
  // What the code page holds is written in it, as the file's form asks.
  EXPECT_EQ(*textArrayBytes({"Gr\u00fc\u00dfe"}), "Gr\xfc\xdf""e\r\n");
}

}  // namespace
}  // namespace vh
