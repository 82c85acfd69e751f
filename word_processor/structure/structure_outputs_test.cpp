// The tree's output texts, its page sum, branch sizes and section spans.

#include <gtest/gtest.h>

#include "word_processor/structure/structure_outputs.h"

namespace vh::scribe {
namespace {

TEST(StructureOutputsTest, TextsIndentByLevelAndMarkTheTopLevel) {
  const QList<TreeRow> rows{{"A", 1, false}, {"B", 2, false}, {"C", 3, true}};
  EXPECT_EQ(treeMarkupText(rows), QStringLiteral("\n<B><H2>A</H2></B>\r\n\r\n\tB\r\n\t\tC\r\n"));
  EXPECT_EQ(treeFileText(rows), QStringLiteral("A\r\n        B\r\n                C\r\n"));
  EXPECT_EQ(treePdfText(rows), QStringLiteral("A\r\n\u2013>B\r\n\t\u2013>C\r\n"));
  EXPECT_EQ(treeFileText({}), QString());
}

TEST(StructureOutputsTest, PageEntriesAddUpRoundedOnTheWay) {
  struct Case {
    QStringList texts;
    double total;
  } cases[] = {
      {{"x page: 12", "y page:12"}, 24},
      {{"z Page: 3.6"}, 4},
      {{"a PAGE:  2.4", "b page:2.4"}, 4},  // 2 after the first, then 4.4 rounds to 4
      {{"no pages here", "page:x"}, 0},
  };
  for (const Case &c : cases) {
    QList<TreeRow> rows;
    for (const QString &t : c.texts) rows.append({t, 1, true});
    EXPECT_EQ(sumPageReferences(rows), c.total) << c.texts.join(u'|').toStdString();
  }
}

TEST(StructureOutputsTest, BranchOfTheLastNodeIsEmptyAndABranchStopsAtItsLevelOrAbove) {
  const QList<TreeRow> rows{{"1", 1, false}, {"2", 2, false}, {"3", 3, true}, {"4", 1, true}};
  EXPECT_TRUE(branchSizeText(rows, 2).startsWith(
      QStringLiteral("Size of current branch:  \r\n\t1 nodes\r\n\t1 terminal\r\n\t0 non-terminal\r\n")));
  const QString last = branchSizeText(rows, 4);
  EXPECT_TRUE(last.startsWith(QStringLiteral("Size of current branch:  \r\n\t0 nodes")));
  EXPECT_TRUE(last.contains(QStringLiteral("Tree from here to end:  \r\n\t0 nodes\r\n\t0 terminal")));
  EXPECT_TRUE(last.contains(QStringLiteral("Size of whole tree:  \r\n\t4 nodes\r\n\t2 terminal\r\n\t2 non-terminal")));
}

TEST(StructureOutputsTest, SectionsRunToTheNextMarkerAndTheLastToTheEnd) {
  const QList<int> positions{1, 10, 25};
  EXPECT_EQ(treeSection(positions, 0, 40).start, 0);
  EXPECT_EQ(treeSection(positions, 0, 40).length, 9);
  EXPECT_EQ(treeSection(positions, 2, 40).start, 24);
  EXPECT_EQ(treeSection(positions, 2, 40).length, 16);
  EXPECT_EQ(treeSection(positions, 3, 40).length, 0);
  EXPECT_EQ(treeSection(positions, 2, 20).length, 0);  // a shorter text than the positions
}

}  // namespace
}  // namespace vh::scribe
