#pragma once
// The node table of the loaded corpus and its two views: the dataset tree
// and the file list.  Node i (1-based, in file order) is tree item "X_" + i
// and list entry i - 1, so the three always name the same node.

#include <QList>
#include <QString>

#include "corpus/dataset.h"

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
// Each node's label line, as read, without its line end.
void fillFileList(QListWidget *list, const NodeTable &table);
// The tree item of node i, or nullptr.
QTreeWidgetItem *treeItemOfNode(QTreeWidget *tree, int node);

}  // namespace vh::corpus
