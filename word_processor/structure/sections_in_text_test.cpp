#include <gtest/gtest.h>

#include "word_processor/structure/clean_text_window.h"
#include "word_processor/structure/sections_in_text.h"

namespace vh::scribe {
namespace {

TEST(SectionsInText, RowsPadNumberAndPercentToTwoCharactersAndEndInTheStart) {
  EXPECT_EQ(sectionListEntry(3, 50, 200, QStringLiteral("Text"), 120), QStringLiteral(" 3  | 25% -> Text | 120"));
  EXPECT_EQ(sectionListEntry(12, 10, 200, QStringLiteral("x"), 7), QStringLiteral(" 12 | 5%  -> x | 7"));
  // A single section: 100 per cent, three characters, no padding.
  EXPECT_EQ(sectionListEntry(1, 9, 9, QStringLiteral("all"), 0), QStringLiteral(" 1  | 100% -> all | 0"));
  EXPECT_EQ(sectionListEntry(1, 0, 0, QString(), 0), QStringLiteral(" 1  | 0%  ->  | 0"));
  EXPECT_EQ(sectionEntryStart(QStringLiteral(" 3  | 25% -> a | b | 120")), 120);
  EXPECT_EQ(sectionEntryStart(QStringLiteral("no bar")), -1);
}

TEST(SectionsInText, ThePreviewLeavesOutHeadingMarksAndShowsLineEndsAsBlanks) {
  struct Case {
    const char *source, *shown;
  } cases[] = {
      {"\xc2\xa7" "1Heading words", "Heading words"},
      // Digits of ordinary text stay, with what stands before them.
      {"in 1990 and A4 paper", "in 1990 and A4 paper"},
      {"a\tb\nc\r\nd", "a b c d"},
      {"end \xc2\xa7", "end "},
      {"\xc2\xa7" "bSub", "Sub"},
      // A section sign without a level character after it marks no heading: it stays.
      {"see \xc2\xa7 12 and \xc2\xa7" "9x", "see \xc2\xa7 12 and \xc2\xa7" "9x"},
      {"\xc2\xa7" "gone", "\xc2\xa7" "gone"},
  };
  for (const Case &c : cases) EXPECT_EQ(sectionPreview(QString::fromUtf8(c.source)), QString::fromUtf8(c.shown)) << c.source;
}

TEST(CommentLines, RunFromTheMarkerToTheLineEndAndTheLastToTheTextsEnd) {
  struct Case {
    const char *text;
    int from;
    const char *marker;
    QStringList lines;
  } cases[] = {
      {"a\r\n;one\r\n;two\r\nb", 0, ";", {";one", ";two"}},
      {"x ;tail", 0, ";", {";tail"}},
      {"x;", 0, ";", {}},
      {"x;a\r\n;", 0, ";", {";a"}},
      {"x //", 0, "//", {}},
      {"", 0, ";", {}},
      {";one\r\n;two", 3, ";", {";two"}},
      {"a\nb;c\nd", 0, ";", {";c"}},
      {"a;b", 0, "", {}},
      {"none", 0, ";", {}},
  };
  for (const Case &c : cases) {
    const QString text = QString::fromUtf8(c.text);
    QStringList found;
    for (const auto &[start, length] : findCommentLines(text, c.from, QString::fromUtf8(c.marker)))
      found << text.mid(start, length);
    EXPECT_EQ(found, c.lines) << c.text;
  }
}

TEST(CommentLines, OnlyTickedEntriesGoToTheClipboardEachEndedByCrLf) {
  const QStringList entries{QStringLiteral(";a"), QStringLiteral(";b"), QStringLiteral(";c")};
  EXPECT_EQ(commentsClipboardText(entries, {true, false, true}), QStringLiteral(";a\r\n;c\r\n"));
  EXPECT_EQ(commentsClipboardText(entries, {false, false, false}), QString());
}

}  // namespace
}  // namespace vh::scribe
