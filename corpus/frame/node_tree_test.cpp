#include "corpus/frame/node_tree.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace vh::corpus {
namespace {

// The tree of a small dataset: a skipped level, a deeper node under it and
// a second top-level node.
const QByteArray kTreeFixture =
    "h\r\nh\r\nh\r\nh\r\nh\r\nh\r\nh\r\nh\r\nh\r\nh\r\nh\r\n"
    "Corpus\r\nDUMMY.RTF\r\n***\r\n"
    "    Part A\r\nsub\\dummy.rtf\r\n***\r\n"
    "        Text one\r\na\\one.txt\r\n***\r\n"
    "            Deep\r\n***\r\n***\r\n"
    "Second top\r\nC:\\texts\\two.txt\r\nextra\r\n";

TEST(DatasetTree, BuildsTheExactTreeOfTheFixture) {
  NodeTable t;
  for (const NodeRecord &r : parseDataset(kTreeFixture, ";", "/prog/DUMMY.RTF").nodes) t.append(r);
  EXPECT_EQ(nodeParents(t.records()), QList<int>({0, 1, 2, 3, 0}));
  QTreeWidget tree;
  fillTree(&tree, t, 2);
  ASSERT_EQ(tree.topLevelItemCount(), 2);
  QTreeWidgetItem *root = tree.topLevelItem(0);
  EXPECT_EQ(root->text(0), "Corpus");
  EXPECT_TRUE(root->isExpanded());
  ASSERT_EQ(root->childCount(), 1);
  QTreeWidgetItem *partA = root->child(0);
  EXPECT_EQ(partA->text(0), "Part A");
  EXPECT_FALSE(partA->isExpanded());
  EXPECT_EQ(nodeOfItem(partA->child(0)->child(0)), 4);
  EXPECT_EQ(nodeOfItem(tree.topLevelItem(1)), 5);
  EXPECT_EQ(nodeOfItem(tree.currentItem()), 1);
  EXPECT_EQ(treeItemOfNode(&tree, 3), partA->child(0));
  EXPECT_EQ(nodeKey(3), "X_3");
}

TEST(DatasetTree, SkippedLevelsHangUnderTheNearestShallowerNodeInTableOrder) {
  const auto nodes = [](std::initializer_list<int> levels) {
    QList<NodeRecord> out;
    for (int l : levels) {
      NodeRecord r;
      r.Level = l;
      out << r;
    }
    return out;
  };
  struct Case {
    QList<NodeRecord> nodes;
    QList<int> parents;
  };
  const Case cases[] = {
      {nodes({1, 3}), {0, 1}},                // level 3 right after level 1
      {nodes({1, 2, 3, 2, 4}), {0, 1, 2, 1, 4}},  // not under the earlier branch's level 3
      {nodes({2, 2, 3}), {0, 1, 2}},          // no level 1 at all: under node 1
      {nodes({1, 1, 2}), {0, 0, 2}},
      {nodes({}), {}},
  };
  for (const Case &c : cases) EXPECT_EQ(nodeParents(c.nodes), c.parents);
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

NodeTable tableOf(std::initializer_list<std::pair<int, const char *>> nodes) {
  NodeTable t;
  for (const auto &[level, file] : nodes) {
    NodeRecord r;
    r.Level = level;
    r.FileName = file;
    r.TreeText = QString("n%1").arg(t.count() + 1);
    t.append(r);
  }
  return t;
}

TEST(TreeCommands, BranchSize) {
  const NodeTable t = tableOf({{1, "/p/DUMMY.RTF"}, {2, "/p/DUMMY.RTF"}, {3, "a"}, {3, "b"}, {2, "c"}, {2, "d"},
                               {3, "e"}, {1, "f"}});
  struct Case {
    int node, count;
  };
  const Case cases[] = {
      {1, 5},  // everything below the root, headings left out
      {2, 2},  // the heading's two texts
      {3, 2},  // a leaf: itself and its following siblings
      {5, 1},  // a leaf followed by a sibling with children: deeper node passed, so only itself
      {6, 2},
      {8, 1},
      {0, 0},
  };
  for (const Case &c : cases) EXPECT_EQ(countBranchTexts(t, c.node), c.count) << c.node;
}

TEST(TreeCommands, BranchEndIsTheLastNodeDeeperThanTheChosenOne) {
  const NodeTable t = tableOf({{1, "/p/DUMMY.RTF"}, {2, "/p/DUMMY.RTF"}, {3, "a"}, {3, "b"}, {2, "c"}, {2, "d"},
                               {3, "e"}, {1, "f"}});
  struct Case {
    int node, end;
  };
  const Case cases[] = {
      {1, 7},  // the root's branch stops before the next level-1 node
      {2, 4},  // a heading's texts, not its following sibling
      {3, 3},  // a leaf is a branch of its own
      {6, 7},
      {7, 7},
      {8, 8},  // the last node ends the table
  };
  for (const Case &c : cases) EXPECT_EQ(t.branchEnd(c.node), c.end) << c.node;
}

TEST(TreeCommands, FindCopyAndExpansion) {
  NodeTable t = tableOf({{1, "x"}, {2, "x"}, {3, "x"}, {2, "x"}});
  EXPECT_EQ(findInTree(t, 1, "N3", true), 3);
  EXPECT_EQ(findInTree(t, 1, "N3", false), 0);
  EXPECT_EQ(findInTree(t, 4, "n", true), 0);  // no wrap-round from the last node
  EXPECT_EQ(treeAsText(t), "n1\r\n\tn2\r\n\t\tn3\r\n\tn4\r\n");

  EXPECT_EQ(expansionFor(t, 5, true, "n3").level, 3);  // beyond the deepest level
  EXPECT_EQ(expansionFor(t, 3, false, "n3").level, 1);  // cycles back
  EXPECT_EQ(expansionFor(t, 1, false, "n3").level, 2);
  EXPECT_EQ(expansionFor(t, 2, true, "n3").select, 2);  // n3 hidden: nearest shallower before it
  EXPECT_EQ(expansionFor(t, 3, true, "n3").select, 3);
  EXPECT_EQ(expansionFor(t, 1, true, "zz").select, 1);
  EXPECT_EQ(expansionFor(NodeTable(), 1, false, "").level, 1);
}

}  // namespace
}  // namespace vh::corpus
