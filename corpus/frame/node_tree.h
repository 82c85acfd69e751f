#pragma once
// The node table of the loaded corpus and its two views: the dataset tree
// and the file list.  Node i (1-based, in file order) is tree item "X_" + i
// and list entry i - 1, so the three always name the same node.

#include <QList>
#include <QString>

#include "common/datasets/dataset.h"

class QTreeWidget;
class QTreeWidgetItem;
class QListWidget;

namespace vh::corpus {

class NodeTable {
 public:
  int count() const { return int(nodes_.size()); }
  bool isEmpty() const { return nodes_.isEmpty(); }
  bool valid(int node) const { return node >= 1 && node <= count(); }
  // Node 1 is the first; an index outside 1..count gives an empty record.
  const NodeRecord &at(int node) const;
  void clear() { nodes_.clear(); }
  void append(const NodeRecord &r) { nodes_ << r; }
  const QList<NodeRecord> &records() const { return nodes_; }
  int maxLevel() const;
  // The last node of `node`'s branch: the one before the next node that is
  // no deeper than it, or the last node.  A walk of "only this branch" that
  // looks past headings for its first text stops there all the same.
  int branchEnd(int node) const;

 private:
  QList<NodeRecord> nodes_;
};

// The parent of each node (1-based; 0 = top level).  Node 1 and level-1
// nodes stand at the top.  Any other node hangs under the nearest node
// before it with a lower level, or under node 1 when there is none, so the
// tree read from top to bottom lists the nodes in table order even when a
// level is skipped.
QList<int> nodeParents(const QList<NodeRecord> &nodes);

QString nodeKey(int node);  // "X_" + node
// The node number a tree item stands for (its tag), 0 for none.
int nodeOfItem(const QTreeWidgetItem *item);

// Fills the tree from the table: one item per node under its parent, with
// its tag, its icon, expanded when its level is below levelsVisible.
void fillTree(QTreeWidget *tree, const NodeTable &table, int levelsVisible);
// An entry of the file list, with its check box, unchecked.
void addFileListEntry(QListWidget *list, const QString &text);
// Each node's label line, as read, without its line end.
void fillFileList(QListWidget *list, const NodeTable &table);
// Nodes whose file is a real text in the branch of the selected node: when
// no deeper node follows it, the node and its following nodes of the same
// level up to the end of the enclosing branch; otherwise the node and the
// nodes below it.  Headings ("DUMMY.RTF") do not count.
int countBranchTexts(const NodeTable &table, int selected);

// The tree as text: per node Level - 1 TABs, its tree text without leading
// blanks, CR LF.
QString treeAsText(const NodeTable &table);

// The first node after `selected` whose tree text holds the text; 0 when
// none (the search does not wrap round).
int findInTree(const NodeTable &table, int selected, const QString &text, bool caseInsensitive);

// The expansion level after a change (levelAlreadySet false cycles it) and
// the node to select: the last node with the remembered text whose level
// is within the expansion level, else the nearest such node before the
// last node with that text (looking back to node 2), else node 1.
struct Expansion {
  int level = 1;
  int select = 1;
};
Expansion expansionFor(const NodeTable &table, int expansionLevel, bool levelAlreadySet, const QString &rememberedText);
// Expands every item whose level is below the expansion level.
void applyExpansion(QTreeWidget *tree, const NodeTable &table, int expansionLevel);

// The tree item of node i, or nullptr.
QTreeWidgetItem *treeItemOfNode(QTreeWidget *tree, int node);

}  // namespace vh::corpus
