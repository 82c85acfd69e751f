// The list files of the reference check and the lines of the reference
// manager: reading, writing, italic tags and the citations of the text box.

#include <gtest/gtest.h>

#include "word_processor/structure/reference_lists.h"

namespace vh::scribe {
namespace {

TEST(ReferenceListFile, WrittenRowsReadBackWithTheirStretches) {
  const QList<ReferenceItem> rows = {{QStringLiteral("Alder 2003"), 12, 10},
                                     {QStringLiteral("Birch | Cedar 2004a"), 40, 21},  // an item holding "|"
                                     {QStringLiteral("Öhman 1999"), 0, 0},
                                     {QStringLiteral("Łukasz 2001"), 7, 3}};  // not in Windows-1252
  const QByteArray file = WriteReferenceListFile(rows);
  EXPECT_TRUE(file.startsWith("Alder 2003|12|10\r\nBirch | Cedar 2004a|40|21\r\n\xd6hman 1999|0|0\r\n"));
  EXPECT_EQ(ReadReferenceListFile(file), rows);
}

TEST(ReferenceListFile, CommentsEmptyLinesAndShortLines) {
  struct Case {
    const char *file;
    QList<ReferenceItem> rows;
  };
  const Case cases[] = {
      {"; made by hand\r\n\r\nAlder 2003|1|2\r\n", {{QStringLiteral("Alder 2003"), 1, 2}}},
      {"no separator\r\n", {{QStringLiteral("no separator"), 0, 0}}},
      {"one|5\n", {{QStringLiteral("one"), 5, 0}}},
      {"letters|x|y", {{QStringLiteral("letters"), 0, 0}}},  // a last line without a line end is a row
      {"lone CR|3|4\rnext|5|6", {{QStringLiteral("lone CR"), 3, 4}, {QStringLiteral("next"), 5, 6}}},
      {"", {}},
  };
  for (const Case &c : cases) EXPECT_EQ(ReadReferenceListFile(QByteArray(c.file)), c.rows) << c.file;
}

TEST(ReferenceListFile, TextsThatLookLikeAByteOrderMarkReadBack) {
  const QList<ReferenceItem> rows = {{QString::fromLatin1("\xef\xbb\xbf\xff"), 1, 2},
                                     {QStringLiteral("\ufeffmark"), 3, 4},
                                     {QString::fromLatin1("\xef\xbb\xbf\xff"), 5, 6}};
  EXPECT_EQ(ReadReferenceListFile(WriteReferenceListFile(rows)), rows);
  EXPECT_EQ(ReadReferenceListFile(WriteReferenceListFile({rows[1]})), QList<ReferenceItem>{rows[1]});
}

TEST(ReferenceManagerLines, EveryNonEmptyLineIsAnItemAlsoTheLast) {
  EXPECT_EQ(SplitReferenceLines(QStringLiteral("A 1\r\n\r\nB 2\nC 3")), (QStringList{"A 1", "B 2", "C 3"}));
  EXPECT_EQ(SplitReferenceLines(ReferenceListText({"x", "y|z"})), (QStringList{"x", "y|z"}));
  EXPECT_EQ(OneLineItem(QStringLiteral("a\r\nb\nc")), QStringLiteral("a  b c"));
}

TEST(ReferenceManagerLines, ItalicRunsAreTaggedLineByLine) {
  struct Case {
    QString text;
    QList<std::pair<int, int>> italic;
    QString tagged;
  };
  const Case cases[] = {
      {QStringLiteral("Alder. Rivers. 2003"), {{7, 7}}, QStringLiteral("Alder. <I>Rivers.</I> 2003")},
      {QStringLiteral("to the end"), {{7, 3}}, QStringLiteral("to the <I>end</I>")},
      {QStringLiteral("ab\r\ncd"), {{1, 4}}, QStringLiteral("a<I>b</I>\r\n<I>c</I>d")},
      {QStringLiteral("none"), {}, QStringLiteral("none")},
  };
  for (const Case &c : cases) EXPECT_EQ(TagItalicRuns(c.text, c.italic), c.tagged) << c.text.toStdString();
}

TEST(CitationLines, NameMarkerDigitsAndHeading) {
  const CitationLine a = ParseCitationLine(QStringLiteral("Alder 2003: 12"));
  EXPECT_EQ(a.name, QStringLiteral("Alder"));
  EXPECT_EQ(a.digits, QStringLiteral("200312"));
  EXPECT_EQ(a.last, 14);
  EXPECT_EQ(a.heading, QStringLiteral("Alder -- 200312"));
  const CitationLine h = ParseCitationLine(QStringLiteral("Hazel, ed. eds 1999"));
  EXPECT_EQ(h.name, QStringLiteral("Hazel"));
  EXPECT_EQ(h.marker, QStringLiteral("eds"));
  EXPECT_EQ(h.heading, QStringLiteral("Hazel (eds) -- 1999"));
  EXPECT_EQ(ParseCitationLine(QStringLiteral("Elm")).heading, QStringLiteral("Elm -- "));
}

TEST(CitationLines, WhichItemsALineCites) {
  struct Case {
    const char *line, *item;
    bool cites;
  };
  const Case cases[] = {
      {"Alder 2003", "Alder, J. 2003. Rivers.", true},
      {"Alder 2003", "Alder, J. 2004. Rivers.", false},
      {"alder 2003", "Alder, J. 2003. Rivers.", false},  // case-sensitive
      {"Hazel 1999", "Hazel, ed. 1999. Trees.", false},   // an edited volume within the first characters
      {"Hazel ed. 1999", "Hazel, ed. 1999. Trees.", true},
      {"Elm", "Elm, K. 1990.", true},                     // no digits: any item of the name
  };
  for (const Case &c : cases)
    EXPECT_EQ(CitesItem(ParseCitationLine(QString::fromUtf8(c.line)), QString::fromUtf8(c.item)), c.cites) << c.line;
}

}  // namespace
}  // namespace vh::scribe
