#include "common/text_analysis/clusters.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

QStringList rowsOf(const ClusterCount &count) {
  QStringList out;
  for (const ClusterRow &r : count.byCluster()) out << r.text + QLatin1Char('=') + QString::number(r.count);
  return out;
}

TEST(ClusterCount, KeepsTheFirstOrTheLastSpellingAsAsked) {
  ClusterCount last(2), first(2, ClusterCount::Spelling::First);
  for (ClusterCount *c : {&last, &first}) c->addText(QStringLiteral("The Cat the cat"));
  EXPECT_EQ(rowsOf(last), QStringList({"Cat the=1", "the cat=2"}));
  EXPECT_EQ(rowsOf(first), QStringList({"Cat the=1", "The Cat=2"}));
}

TEST(ClusterCount, TheLastClusterOfATextWithoutATrailingBlankCounts) {
  struct Case {
    const char *text;
    int length;
    qint64 clusters;
  };
  const Case cases[] = {{"a b c", 2, 2}, {"a b c\r\n", 2, 2}, {"a b c", 3, 1}, {"word", 1, 1}, {"  ", 1, 0}};
  for (const Case &c : cases) {
    ClusterCount count(c.length);
    count.addText(QString::fromLatin1(c.text));
    EXPECT_EQ(count.examined(), c.clusters) << c.text;
  }
}

TEST(ClusterCount, OccurrencesGiveEachPlaceInOrder) {
  ClusterCount count(2, ClusterCount::Spelling::First, true);
  count.addText(QStringLiteral("a  b c"));
  count.addText(QStringLiteral("A B"));
  const std::vector<ClusterOccurrence> &occ = count.occurrences();
  ASSERT_EQ(occ.size(), 3u);
  EXPECT_EQ(occ[0].text, 0u);
  EXPECT_EQ(occ[0].start, 0u);
  EXPECT_EQ(occ[0].end, 4u);  // "a  b": blanks inside the span
  EXPECT_EQ(occ[1].start, 3u);
  EXPECT_EQ(occ[1].end, 6u);
  // The same cluster in another text and another letter case.
  EXPECT_EQ(occ[2].cluster, occ[0].cluster);
  EXPECT_EQ(occ[2].text, 1u);
  EXPECT_EQ(count.countAt(occ[0].cluster), 2);
  EXPECT_EQ(ClusterCount::wordsOf(count.text(0), occ[0].start, occ[0].end), QStringLiteral("a b"));
}

}  // namespace
}  // namespace vh
