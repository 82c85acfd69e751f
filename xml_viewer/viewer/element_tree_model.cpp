#include "xml_viewer/viewer/element_tree_model.h"

namespace vh::xml {

void ElementTreeModel::setTable(std::shared_ptr<const NodeTable> table) {
  beginResetModel();
  table_ = std::move(table);
  placeholder_ = !table_ || table_->isEmpty();
  if (placeholder_) table_.reset();
  endResetModel();
}

void ElementTreeModel::clear() {
  beginResetModel();
  table_.reset();
  placeholder_ = false;
  endResetModel();
}

void ElementTreeModel::setIcons(const QIcon &closed, const QIcon &open) {
  // The view draws a selected row's icon in its Selected mode.
  QIcon icon;
  for (const QSize &size : closed.availableSizes()) {
    icon.addPixmap(closed.pixmap(size), QIcon::Normal);
    icon.addPixmap(open.pixmap(size), QIcon::Selected);
  }
  icon_ = icon;
  if (rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(0, 0));
  Q_EMIT layoutChanged();
}

int ElementTreeModel::nodeOf(const QModelIndex &index) const {
  if (!index.isValid() || !table_ || index.internalId() == kPlaceholderId) return -1;
  return int(index.internalId());
}

QModelIndex ElementTreeModel::indexOf(int node) const {
  if (!table_ || node < 0 || node >= table_->count()) return QModelIndex();
  return createIndex(node == 0 ? 0 : table_->position(node), 0, quintptr(node));
}

QString ElementTreeModel::keyOf(const QModelIndex &index) const {
  if (!index.isValid()) return QString();
  if (index.internalId() == kPlaceholderId) return QStringLiteral(":0");
  return table_ ? table_->key(int(index.internalId())) : QString();
}

int ElementTreeModel::levelOf(const QModelIndex &index) const {
  if (!index.isValid()) return 0;
  if (index.internalId() == kPlaceholderId) return 1;
  return table_ ? table_->level(int(index.internalId())) : 0;
}

int ElementTreeModel::maxLevel() const {
  if (placeholder_) return 1;
  return table_ ? table_->maxLevel() : 0;
}

QModelIndex ElementTreeModel::index(int row, int column, const QModelIndex &parent) const {
  if (column != 0 || row < 0) return QModelIndex();
  if (!parent.isValid()) {
    if (row != 0) return QModelIndex();
    if (placeholder_) return createIndex(0, 0, kPlaceholderId);
    return table_ ? createIndex(0, 0, quintptr(0)) : QModelIndex();
  }
  const int node = nodeOf(parent);
  if (node < 0) return QModelIndex();
  const int child = table_->child(node, row);
  return child < 0 ? QModelIndex() : createIndex(row, 0, quintptr(child));
}

QModelIndex ElementTreeModel::parent(const QModelIndex &child) const {
  const int node = nodeOf(child);
  if (node <= 0) return QModelIndex();
  return indexOf(table_->parent(node));
}

int ElementTreeModel::rowCount(const QModelIndex &parent) const {
  if (!parent.isValid()) return placeholder_ || table_ ? 1 : 0;
  const int node = nodeOf(parent);
  return node < 0 ? 0 : table_->childCount(node);
}

int ElementTreeModel::columnCount(const QModelIndex &) const { return 1; }

bool ElementTreeModel::hasChildren(const QModelIndex &parent) const { return rowCount(parent) > 0; }

QVariant ElementTreeModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid()) return QVariant();
  if (role == Qt::DisplayRole) {
    if (index.internalId() == kPlaceholderId) return QStringLiteral("First Node");
    return table_->name(int(index.internalId()));
  }
  if (role == Qt::DecorationRole && !icon_.isNull()) return icon_;
  return QVariant();
}

}  // namespace vh::xml
