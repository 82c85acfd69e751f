#include "common/text_windows/heading_scan.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

const QString kSection = QStringLiteral("\u00A7");
const QString kHash = QStringLiteral("#");

QString texts(const HeadingScan &s) {
  QStringList out;
  for (const Heading &h : s.nodes) out << QString::number(h.level) + QLatin1Char(':') + h.text + QLatin1Char('@') + QString::number(h.parent);
  return out.join(QLatin1Char('|'));
}

TEST(HeadingScan, FourHeadingsNestByLevel) {
  const QString text = QStringLiteral("\u00A71 One\r\n\u00A72 Two\r\n\u00A73 Three\r\n\u00A71 Four");
  const HeadingScan s = scanHeadings(text, kSection, kHash, 1);
  EXPECT_EQ(texts(s), QStringLiteral("1: One@-1|2: Two@0|3: Three@1|1: Four@-1"));
  QStringList positions, levels;
  for (const Heading &h : s.nodes) positions << QString::number(h.position), levels << QString(h.levelChar);
  EXPECT_EQ(positions, QStringList({"1", "9", "17", "27"}));
  EXPECT_EQ(levels, QStringList({"1", "2", "3", "1"}));
  EXPECT_EQ(s.counts[1], 2);
  EXPECT_EQ(s.counts[2], 1);
  EXPECT_EQ(s.counts[3], 1);
  EXPECT_EQ(s.deepest, 3);
}

TEST(HeadingScan, TheRulesOfTheLine) {
  struct Case {
    const char *text;
    int selection;
    const char *expected;
  } cases[] = {
      // Letters a to f are levels too.
      {"\u00A7a A\n\u00A71 B", 1, "1: A@-1|1: B@-1"},
      // A second marker ends the title and starts no heading.
      {"\u00A71 Title \u00A72 more\nx", 1, "1: Title @-1"},
      // A next line ending with the section sign joins the heading.
      {"\u00A71 Two\nlines\u00A7\nrest", 1, "1: Two lines@-1"},
      // Tabs are four blanks.
      {"\u00A71\tTab", 1, "1:    Tab@-1"},
      // Selection 3 takes whichever comes first.
      {"#1 Hash\n\u00A71 Sect", 3, "1: Hash@-1|1: Sect@-1"},
      {"#1 Hash\n\u00A71 Sect", 2, "1: Hash@-1"},
      // Two opening subheadings nest the second under the first.
      {"\u00A72 A\n\u00A72 B", 1, "2: A@-1|2: B@0"},
      // A subheading after a new chapter joins that chapter, not the last
      // subheading of the earlier one.
      {"\u00A71 A\n\u00A72 B\n\u00A71 C\n\u00A73 D", 1, "1: A@-1|2: B@0|1: C@-1|3: D@2"},
      // An orphan goes to the nearest shallower node.
      {"\u00A71 A\n\u00A74 D", 1, "1: A@-1|4: D@0"},
      // Markers followed by no level character are no headings.
      {"\u00A77 x\n\u00A7g y\n\u00A7\n\u00A7", 1, ""},
      {"", 1, ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(texts(scanHeadings(QString::fromUtf8(c.text), kSection, kHash, c.selection)), QString::fromUtf8(c.expected)) << c.text;
}

TEST(HeadingScan, AnEmptyMarkerFindsNothing) {
  EXPECT_TRUE(scanHeadings(QStringLiteral("\u00A71 A"), QString(), QString(), 3).nodes.isEmpty());
  EXPECT_EQ(scanHeadings(QStringLiteral("#1 A"), QString(), kHash, 3).nodes.size(), 1);
}

TEST(HeadingScan, TheHeadingAtTheCaret) {
  const QString text = QStringLiteral("\u00A71 First\r\n\u00A71 Second\tx\r\nplain\r\n");
  EXPECT_TRUE(headingAtCaret(text, 3, kSection).isNull());  // first line
  EXPECT_EQ(headingAtCaret(text, 14, kSection), QStringLiteral(" Second    x"));
  EXPECT_TRUE(headingAtCaret(text, 23, kSection).isNull());  // at the end of the line
  EXPECT_TRUE(headingAtCaret(text, 26, kSection).isNull());  // not a heading
  EXPECT_TRUE(headingAtCaret(text, 14, QString()).isNull());
}

TEST(HeadingScan, VHShelversRules) {
  const HeadingRules rules = shelverHeadingRules();
  // One line a title: a next line ending in the marker does not continue it.
  EXPECT_EQ(texts(scanHeadings(QStringLiteral("\u00A71 One\r\ngoes on\u00A7\r\n"), kSection, kHash, 1, rules)),
            QStringLiteral("1: One@-1"));
  EXPECT_EQ(texts(scanHeadings(QStringLiteral("\u00A71 One\r\ngoes on\u00A7\r\n"), kSection, kHash, 1)),
            QStringLiteral("1: One goes on@-1"));
  // The marker exactly: "x" is not "X".
  EXPECT_EQ(texts(scanHeadings(QStringLiteral("x1 low\nX1 High"), QStringLiteral("X"), kHash, 1, rules)),
            QStringLiteral("1: High@-1"));
  const QString text = QStringLiteral("\u00A71First\r\nbody\r\n\u00A72Second");
  struct Case {
    int caret;
    const char *shelver;  // null: no heading
  } cases[] = {
      {1, "First"},    // the first line counts
      {8, "First"},    // the caret before the line's CR
      {11, nullptr},   // a body line
      {20, "Second"},  // the last line, no line end after it
  };
  for (const Case &c : cases) {
    const QString got = headingAtCaret(text, c.caret, kSection, rules);
    if (c.shelver) EXPECT_EQ(got, QString::fromUtf8(c.shelver)) << c.caret;
    else EXPECT_TRUE(got.isNull()) << c.caret;
  }
  // VH_Scribe's rules keep their first line and line end apart.
  EXPECT_TRUE(headingAtCaret(text, 1, kSection).isNull());
  EXPECT_TRUE(headingAtCaret(text, 8, kSection).isNull());
  // A line of marker and digit alone is no heading; three characters are.
  EXPECT_TRUE(headingAtCaret(QStringLiteral("\u00A71"), 1, kSection, rules).isNull());
  EXPECT_EQ(headingAtCaret(QStringLiteral("\u00A71A"), 1, kSection, rules), QStringLiteral("A"));
}

// A marker beyond the basic plane counts whole: another character of its
// block is no marker, it ends a title as a marker of one unit does, and
// the title starts after it and the level character.
TEST(HeadingScan, AMarkerBeyondTheBasicPlaneCountsWhole) {
  const QString book = QStringLiteral("\U0001F4D6");
  const QString text = book + QStringLiteral("1 Book\n\U0001F6001 x\n") + book + QStringLiteral("2 Sub ") + book +
                       QStringLiteral(" rest\n#1 Hash");
  const HeadingScan s = scanHeadings(text, book, kHash, 3, shelverHeadingRules());
  EXPECT_EQ(texts(s), QStringLiteral("1: Book@-1|2: Sub @0|1: Hash@-1"));
  ASSERT_EQ(s.nodes.size(), 3);
  EXPECT_EQ(text.mid(s.nodes[1].start, s.nodes[1].end - s.nodes[1].start), QStringLiteral(" Sub "));
  EXPECT_EQ(s.nodes[2].start, text.indexOf(QStringLiteral(" Hash")));
  EXPECT_EQ(headingAtCaret(text, 3, book, shelverHeadingRules()), QStringLiteral(" Book"));
  EXPECT_EQ(headingAtCaret(text, 12, book, shelverHeadingRules()), QString());
}

}  // namespace
}  // namespace vh
