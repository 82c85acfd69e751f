#pragma once
// The element tree as the list of its open rows.  A QTreeView keeps an
// item of its own for every shown row and a persistent index for every
// open node: for a corpus opened entirely (1.5 million elements) that is
// about 100 MB beside a node table of 40 MB.  This view shows the same
// rows, indented and with the style's branch marks, from a list of node
// numbers (four bytes a shown row) and one bit a node for "open"; the
// shown rows stand in document order, so a node's row is found by a
// binary search.
//
// Its own rows are those of an inner list model; everything the window
// and the find ask of it speaks in the indexes of the ElementTreeModel.
// It opens and closes nodes as QTreeView does: by the branch mark, a
// double-click, Right / Left (open or to the first child / close or to
// the parent), + and - and * (the whole branch).

#include <QListView>
#include <vector>

#include "xml_viewer/viewer/element_tree_model.h"

namespace vh::xml {

class ElementTreeView : public QListView {
  Q_OBJECT
 public:
  explicit ElementTreeView(ElementTreeModel *tree, QWidget *parent = nullptr);
  ~ElementTreeView() override;

  ElementTreeModel *treeModel() const { return tree_; }
  int indentation() const;

  // The current node, as an index of the tree model.
  QModelIndex currentNodeIndex() const;
  // Makes the node current, opening what holds it, and shows it.
  void setCurrentNodeIndex(const QModelIndex &index);
  void scrollToNode(const QModelIndex &index);

  bool isExpanded(const QModelIndex &index) const;
  void expand(const QModelIndex &index);
  void collapse(const QModelIndex &index);
  void collapseAll();
  // As QTreeView::expandToDepth: exactly the nodes down to `depth` open
  // (0: the top node's children show); -1 closes every node.  One pass
  // over the nodes, whatever their nesting.
  void expandToDepth(int depth);

  // The shown rows, top to bottom, as indexes of the tree model.
  int shownRowCount() const { return int(rows_.size()); }
  QModelIndex nodeIndexAtRow(int row) const;
  // The row a shown node stands in, -1 when hidden or none.
  int rowOfNode(const QModelIndex &index) const;

 Q_SIGNALS:
  void nodeClicked(const QModelIndex &index);
  void expanded(const QModelIndex &index);
  void collapsed(const QModelIndex &index);

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  class Rows;
  class Delegate;
  friend class Rows;
  friend class Delegate;
  static constexpr int kPlaceholderNode = -2;

  void rebuild();  // after the tree model's reset: only the top node shows
  int nodeAt(int row) const { return rows_[size_t(row)]; }
  int rowOf(int node) const;
  int levelOfRow(int row) const;
  bool hasChildren(int node) const;
  int lastDescendant(int node) const;
  // The rows of a node's subtree that its open nodes show, in order.
  void appendShownBelow(int node, std::vector<int> &out) const;
  void openNode(int node, bool withBranch);
  void closeNode(int node);
  bool onBranchMark(const QPoint &point) const;
  void toggleRow(int row);

  ElementTreeModel *tree_;
  Rows *rowsModel_;
  Delegate *delegate_;
  std::vector<int> rows_;     // the node shown in each row
  std::vector<bool> open_;    // per node
  bool pressOnBranch_ = false;
};

}  // namespace vh::xml
