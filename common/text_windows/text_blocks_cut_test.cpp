#include <gtest/gtest.h>

#include "common/text_windows/text_blocks_cut.h"

namespace vh {
namespace {

struct Span {
  int marker, start, length;
};

QList<Span> spans(const QList<TextBlockSpan> &found) {
  QList<Span> out;
  for (const TextBlockSpan &s : found) out.append({s.marker, s.start, s.length});
  return out;
}

bool operator==(const Span &a, const Span &b) { return a.marker == b.marker && a.start == b.start && a.length == b.length; }

TEST(TextBlocks, AreFoundWithOrWithoutTheirMarkersAndCutOneAfterTheOther) {
  struct Case {
    const char *text;
    int from;
    const char *begin, *end;
    bool withMarkers, cut;
    QList<Span> expected;
    const char *afterCut;
  } cases[] = {
      // Only what stands between the markers; the search goes on after the
      // end marker, so a block right after it is found too.
      {"a[[x]][[y]]b", 0, "[[", "]]", false, false, {{1, 3, 1}, {6, 8, 1}}, nullptr},
      {"a[[x]][[y]]b", 0, "[[", "]]", true, false, {{1, 1, 5}, {6, 6, 5}}, nullptr},
      // Cut: the second block's places are those after the first cut.
      {"a[[x]][[y]]b", 0, "[[", "]]", false, true, {{1, 3, 1}, {5, 7, 1}}, "a[[]][[]]b"},
      {"a[[x]][[y]]b", 0, "[[", "]]", true, true, {{1, 1, 5}, {1, 1, 5}}, "ab"},
      // From the caret on; a begin marker without its end ends the search.
      {"[[x]] [[y]] [[z", 3, "[[", "]]", false, false, {{6, 8, 1}}, nullptr},
      // The same text for both markers: blocks between successive pairs.
      {"#a# #b#", 0, "#", "#", false, false, {{0, 1, 1}, {4, 5, 1}}, nullptr},
      // The end marker is looked for after the begin marker's end, never
      // inside it.
      {"aaa", 0, "aa", "aa", false, false, {}, nullptr},
      {"aaaa", 0, "aa", "aa", false, false, {{0, 2, 0}}, nullptr},
      // Empty markers would match everywhere: nothing is a block.
      {"text", 0, "", "]]", false, true, {}, "text"},
      {"text", 0, "[[", "", false, true, {}, "text"},
  };
  for (const Case &c : cases) {
    const QString text = QString::fromUtf8(c.text);
    const QList<TextBlockSpan> found =
        findTextBlocks(text, c.from, QString::fromUtf8(c.begin), QString::fromUtf8(c.end), c.withMarkers, c.cut);
    EXPECT_EQ(spans(found), c.expected) << c.text << " " << c.begin << c.end << c.withMarkers << c.cut;
    if (c.afterCut) {
      EXPECT_EQ(cutTextBlocks(text, found), QString::fromUtf8(c.afterCut)) << c.text;
    }
  }
}

TEST(TextBlocks, EmptyMarkersAreRefusedWithTheReason) {
  EXPECT_TRUE(textBlockMarkersProblem(QStringLiteral("[["), QStringLiteral("]]")).isEmpty());
  EXPECT_TRUE(textBlockMarkersProblem(QStringLiteral("#"), QStringLiteral("#")).isEmpty());
  EXPECT_EQ(textBlockMarkersProblem(QString(), QStringLiteral("]]")), QStringLiteral("Type the marker of the block beginning first."));
  EXPECT_EQ(textBlockMarkersProblem(QStringLiteral("[["), QString()), QStringLiteral("Type the marker of the block end first."));
  EXPECT_FALSE(textBlockMarkersProblem(QString(), QString()).isEmpty());
}

}  // namespace
}  // namespace vh
