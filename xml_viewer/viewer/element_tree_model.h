#pragma once
// The element tree as a model over the node table: a million elements
// need no item of their own, and a node's key (":0:1:0") is made when it
// is asked for.  Without a table the tree holds the lone "First Node" of a
// text that gave no root element, or nothing after New.

#include <QAbstractItemModel>
#include <QIcon>
#include <memory>

#include "xml_viewer/viewer/node_table.h"

namespace vh::xml {

class ElementTreeModel : public QAbstractItemModel {
 public:
  using QAbstractItemModel::QAbstractItemModel;

  // A table with elements shows them; one without shows "First Node".
  void setTable(std::shared_ptr<const NodeTable> table);
  void clear();  // no node at all
  const NodeTable *table() const { return table_.get(); }
  bool hasPlaceholder() const { return placeholder_; }

  // The closed icon for every node, the open one for the selected node.
  void setIcons(const QIcon &closed, const QIcon &open);

  // Node number of an index (-1 for the placeholder or none) and back.
  int nodeOf(const QModelIndex &index) const;
  QModelIndex indexOf(int node) const;
  QString keyOf(const QModelIndex &index) const;
  int levelOf(const QModelIndex &index) const;
  int maxLevel() const;  // 0 for an empty tree

  QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex &child) const override;
  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;

 private:
  static constexpr quintptr kPlaceholderId = ~quintptr(0);
  std::shared_ptr<const NodeTable> table_;
  bool placeholder_ = false;
  QIcon icon_;
};

}  // namespace vh::xml
