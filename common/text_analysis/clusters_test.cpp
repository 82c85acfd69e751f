#include "common/text_analysis/clusters.h"

#include <gtest/gtest.h>

#include <QMap>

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
  ASSERT_EQ(count.occurrenceCount(), 3);
  const ClusterOccurrence occ[] = {count.occurrence(0), count.occurrence(1), count.occurrence(2)};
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

TEST(ClusterCount, SettledOccurrencesStandInClusterOrder) {
  ClusterCount count(1, ClusterCount::Spelling::First, true, false);
  const QByteArray text("b A c a B a");
  count.addText(QString::fromLatin1(text));
  count.settleInClusterOrder();
  ASSERT_TRUE(count.settled());
  ASSERT_EQ(count.clusterCount(), 3);
  // Clusters a, b, c numbered in that order; each one's occurrences in the
  // order met.
  const qint64 counts[] = {3, 2, 1};
  const quint32 starts[] = {2, 6, 10, 0, 8, 4};
  for (quint32 c = 0; c < 3; ++c) EXPECT_EQ(count.countAt(c), counts[c]);
  for (qsizetype k = 0; k < count.occurrenceCount(); ++k) {
    const quint32 i = count.occurrenceAtPlace(k);
    EXPECT_EQ(count.spanOfOccurrence(i, text).first, starts[k]) << k;
    EXPECT_EQ(count.clusterAtPlace(k), k < 3 ? 0u : k < 5 ? 1u : 2u);
  }
  EXPECT_EQ(count.firstPlaceOf(2), 5);
}

TEST(ClusterCount, ManyWordsAndClustersCountAsAPlainTableDoes) {
  // Enough distinct words and clusters for the tables to grow many times;
  // spans are found from the word starts kept every so many words.
  for (const int length : {1, 2, 4}) {
    QString text;
    for (int w = 0; w < 20000; ++w) text += QStringLiteral("%1%2 ").arg(w % 3 ? u'x' : u'X').arg((w * 31) % 2503);
    ClusterCount count(length, ClusterCount::Spelling::First, true);
    count.addText(text);
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    QMap<QString, qint64> plain;
    for (qsizetype w = 0; w + length <= words.size(); ++w) ++plain[words.mid(w, length).join(u' ').toCaseFolded()];
    ASSERT_EQ(count.clusterCount(), plain.size());
    for (const ClusterRow &r : count.byCluster()) EXPECT_EQ(plain.value(r.text.toCaseFolded()), r.count) << r.text.toStdString();
    for (qsizetype i = 0; i < count.occurrenceCount(); i += 997) {
      const ClusterOccurrence o = count.occurrence(i);
      EXPECT_EQ(ClusterCount::wordsOf(text, o.start, o.end), words.mid(i, length).join(u' '));
    }
  }
}

TEST(PackedNumbers, NumbersAboveThreeBytesWidenTheRest) {
  PackedNumbers n;
  for (quint32 v : {0u, 5u, 0xFFFFFFu}) n.push_back(v);
  n.push_back(0x1000000u);
  n.push_back(7);
  const quint32 want[] = {0, 5, 0xFFFFFF, 0x1000000, 7};
  ASSERT_EQ(n.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(n.at(i), want[i]);
}

}  // namespace
}  // namespace vh
