#include "xml_viewer/viewer/element_tree_view.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

namespace vh::xml {

// The shown rows as a flat list; what a row shows is the tree model's.
class ElementTreeView::Rows : public QAbstractListModel {
 public:
  explicit Rows(ElementTreeView *view) : QAbstractListModel(view), view_(view) {}

  int rowCount(const QModelIndex &parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : int(view_->rows_.size());
  }
  QVariant data(const QModelIndex &index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount()) return QVariant();
    return view_->tree_->data(view_->nodeIndexAtRow(index.row()), role);
  }

  void reset(std::vector<int> rows) {
    beginResetModel();
    view_->rows_ = std::move(rows);
    endResetModel();
  }
  void insert(int row, const std::vector<int> &nodes) {
    if (nodes.empty()) return;
    beginInsertRows(QModelIndex(), row, row + int(nodes.size()) - 1);
    view_->rows_.insert(view_->rows_.begin() + row, nodes.begin(), nodes.end());
    endInsertRows();
  }
  template <typename Fill>
  void append(int count, Fill fill) {
    if (count <= 0) return;
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + count - 1);
    view_->rows_.reserve(view_->rows_.size() + size_t(count));
    fill(view_->rows_);
    endInsertRows();
  }
  void remove(int first, int last) {
    if (last < first) return;
    beginRemoveRows(QModelIndex(), first, last);
    view_->rows_.erase(view_->rows_.begin() + first, view_->rows_.begin() + last + 1);
    endRemoveRows();
  }
  void changedAll() {
    if (!view_->rows_.empty()) Q_EMIT dataChanged(index(0), index(rowCount() - 1));
  }

 private:
  ElementTreeView *view_;
};

// Indents a row by its level and draws the style's branch mark in front
// of it, as a tree view does.
class ElementTreeView::Delegate : public QStyledItemDelegate {
 public:
  explicit Delegate(ElementTreeView *view) : QStyledItemDelegate(view), view_(view) {}

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    const int row = index.row();
    const int node = view_->nodeAt(row);
    const int indent = view_->indentation();
    const QRect mark(option.rect.left() + (view_->levelOfRow(row) - 1) * indent, option.rect.top(), indent,
                     option.rect.height());
    QStyleOption branch;
    branch.initFrom(view_);
    branch.rect = mark;
    branch.state = QStyle::State_Item;
    if (view_->hasChildren(node)) {
      branch.state |= QStyle::State_Children;
      if (view_->open_[size_t(node)]) branch.state |= QStyle::State_Open;
    }
    if (const NodeTable *t = view_->tree_->table(); t && node > 0) {
      const int parent = t->parent(node);
      if (t->child(parent, t->childCount(parent) - 1) != node) branch.state |= QStyle::State_Sibling;
    }
    view_->style()->drawPrimitive(QStyle::PE_IndicatorBranch, &branch, painter, view_);
    QStyleOptionViewItem item = option;
    item.rect.setLeft(mark.right() + 1);
    QStyledItemDelegate::paint(painter, item, index);
  }

  // All rows are as wide as the widest could be (the list asks one row
  // for the size of all): the deepest indent beside the widest name.
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const NodeTable *t = view_->tree_->table();
    if (!t) return size.grownBy(QMargins(view_->indentation(), 0, 0, 0));
    if (widestFor_ != t || widestFont_ != option.font) {
      const QStringList &names = t->names();
      int widest = 0;
      if (names.size() <= 20000) {
        for (const QString &name : names) widest = std::max(widest, option.fontMetrics.horizontalAdvance(name));
      } else {
        qsizetype longest = 0;
        for (const QString &name : names) longest = std::max(longest, name.size());
        widest = int(std::min<qsizetype>(longest * option.fontMetrics.averageCharWidth() * 3 / 2, 1 << 20));
      }
      widest_ = widest;
      widestFor_ = t;
      widestFont_ = option.font;
    }
    const int own = option.fontMetrics.horizontalAdvance(index.data().toString());
    const qint64 width = qint64(size.width()) - own + widest_ + qint64(t->maxLevel()) * view_->indentation();
    size.setWidth(int(std::min<qint64>(width, 1 << 24)));
    return size;
  }

 private:
  ElementTreeView *view_;
  mutable const NodeTable *widestFor_ = nullptr;
  mutable QFont widestFont_;
  mutable int widest_ = 0;
};

ElementTreeView::ElementTreeView(ElementTreeModel *tree, QWidget *parent)
    : QListView(parent), tree_(tree), rowsModel_(new Rows(this)), delegate_(new Delegate(this)) {
  setUniformItemSizes(true);
  setItemDelegate(delegate_);
  setModel(rowsModel_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(tree_, &QAbstractItemModel::modelReset, this, &ElementTreeView::rebuild);
  connect(tree_, &QAbstractItemModel::dataChanged, rowsModel_, &Rows::changedAll);
  connect(tree_, &QAbstractItemModel::layoutChanged, rowsModel_, &Rows::changedAll);
  connect(this, &QAbstractItemView::clicked, this,
          [this](const QModelIndex &index) { Q_EMIT nodeClicked(nodeIndexAtRow(index.row())); });
  rebuild();
}

ElementTreeView::~ElementTreeView() = default;

int ElementTreeView::indentation() const { return style()->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, this); }

void ElementTreeView::rebuild() {
  const NodeTable *t = tree_->table();
  open_.assign(t ? size_t(t->count()) : 0, false);
  std::vector<int> rows;
  if (t && t->count() > 0) rows.push_back(0);
  else if (tree_->hasPlaceholder()) rows.push_back(kPlaceholderNode);
  rowsModel_->reset(std::move(rows));
}

QModelIndex ElementTreeView::nodeIndexAtRow(int row) const {
  if (row < 0 || row >= int(rows_.size())) return QModelIndex();
  const int node = nodeAt(row);
  return node == kPlaceholderNode ? tree_->index(0, 0) : tree_->indexOf(node);
}

int ElementTreeView::rowOf(int node) const {
  const auto at = std::lower_bound(rows_.begin(), rows_.end(), node);
  return at != rows_.end() && *at == node ? int(at - rows_.begin()) : -1;
}

int ElementTreeView::rowOfNode(const QModelIndex &index) const {
  if (!index.isValid()) return -1;
  const int node = tree_->nodeOf(index);
  return rowOf(node < 0 ? kPlaceholderNode : node);
}

int ElementTreeView::levelOfRow(int row) const {
  const int node = nodeAt(row);
  return node < 0 ? 1 : tree_->table()->level(node);
}

bool ElementTreeView::hasChildren(int node) const {
  const NodeTable *t = tree_->table();
  return t && node >= 0 && t->childCount(node) > 0;
}

int ElementTreeView::lastDescendant(int node) const {
  const NodeTable &t = *tree_->table();
  for (int children = t.childCount(node); children > 0; children = t.childCount(node)) node = t.child(node, children - 1);
  return node;
}

void ElementTreeView::appendShownBelow(int node, std::vector<int> &out) const {
  // The subtree's nodes follow it in one run (document order); a closed
  // node's run is passed over whole.
  const int last = lastDescendant(node);
  for (int n = node + 1; n <= last;) {
    out.push_back(n);
    n = open_[size_t(n)] ? n + 1 : lastDescendant(n) + 1;
  }
}

QModelIndex ElementTreeView::currentNodeIndex() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? nodeIndexAtRow(current.row()) : QModelIndex();
}

void ElementTreeView::scrollToNode(const QModelIndex &index) {
  const int node = tree_->nodeOf(index);
  if (node > 0 && rowOf(node) < 0) {
    // Opened from the top down, the whole run going in at once.
    std::vector<int> closed;
    for (int a = tree_->table()->parent(node); a >= 0; a = tree_->table()->parent(a))
      if (!open_[size_t(a)]) closed.push_back(a);
    for (size_t i = 0; i + 1 < closed.size(); ++i) open_[size_t(closed[i])] = true;
    if (!closed.empty()) openNode(closed.back(), false);
    for (size_t i = 0; i + 1 < closed.size(); ++i) Q_EMIT expanded(tree_->indexOf(closed[i]));
  }
  const int row = rowOfNode(index);
  if (row >= 0) scrollTo(rowsModel_->index(row));
}

void ElementTreeView::setCurrentNodeIndex(const QModelIndex &index) {
  scrollToNode(index);
  const int row = rowOfNode(index);
  if (row >= 0) setCurrentIndex(rowsModel_->index(row));
}

bool ElementTreeView::isExpanded(const QModelIndex &index) const {
  const int node = tree_->nodeOf(index);
  return node >= 0 && size_t(node) < open_.size() && open_[size_t(node)];
}

void ElementTreeView::expand(const QModelIndex &index) {
  const int node = tree_->nodeOf(index);
  if (node >= 0 && size_t(node) < open_.size()) openNode(node, false);
}

void ElementTreeView::collapse(const QModelIndex &index) {
  const int node = tree_->nodeOf(index);
  if (node >= 0 && size_t(node) < open_.size()) closeNode(node);
}

void ElementTreeView::openNode(int node, bool withBranch) {
  const bool wasOpen = open_[size_t(node)];
  if (wasOpen && !withBranch) return;
  const int row = rowOf(node);
  if (withBranch) {
    if (wasOpen && row >= 0) {
      const int last = lastDescendant(node);
      rowsModel_->remove(row + 1, int(std::upper_bound(rows_.begin() + row + 1, rows_.end(), last) - rows_.begin()) - 1);
    }
    const int last = lastDescendant(node);
    for (int n = node; n <= last; ++n) open_[size_t(n)] = true;
  }
  open_[size_t(node)] = true;
  if (row >= 0) {
    std::vector<int> below;
    appendShownBelow(node, below);
    rowsModel_->insert(row + 1, below);
  }
  Q_EMIT expanded(tree_->indexOf(node));
}

void ElementTreeView::closeNode(int node) {
  if (!open_[size_t(node)]) return;
  open_[size_t(node)] = false;
  if (const int row = rowOf(node); row >= 0) {
    const int end = int(std::upper_bound(rows_.begin() + row + 1, rows_.end(), lastDescendant(node)) - rows_.begin());
    // A current node going out of sight leaves the current on the node
    // that closed over it.
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.row() > row && current.row() < end) setCurrentIndex(rowsModel_->index(row));
    rowsModel_->remove(row + 1, end - 1);
  }
  Q_EMIT collapsed(tree_->indexOf(node));
}

void ElementTreeView::collapseAll() { expandToDepth(-1); }

void ElementTreeView::expandToDepth(int depth) {
  const NodeTable *t = tree_->table();
  if (!t || rows_.empty()) return;
  int shown = 0;
  for (int n = 1; n < t->count(); ++n) {
    const int level = t->level(n);
    open_[size_t(n)] = level <= depth + 1;
    if (level <= depth + 2) ++shown;
  }
  open_[0] = depth >= 0;
  const QModelIndex current = currentIndex();
  if (current.isValid() && current.row() > 0) setCurrentIndex(rowsModel_->index(0));
  rowsModel_->remove(1, int(rows_.size()) - 1);
  // Written straight into the rows: a second list of a million rows
  // would only be copied over.
  rowsModel_->append(shown, [&](std::vector<int> &rows) {
    for (int n = 1; n < t->count(); ++n)
      if (t->level(n) <= depth + 2) rows.push_back(n);
  });
}

bool ElementTreeView::onBranchMark(const QPoint &point) const {
  const QModelIndex at = indexAt(point);
  if (!at.isValid() || !hasChildren(nodeAt(at.row()))) return false;
  const int left = visualRect(at).left() + (levelOfRow(at.row()) - 1) * indentation();
  return point.x() >= left && point.x() < left + indentation();
}

void ElementTreeView::toggleRow(int row) {
  const int node = nodeAt(row);
  if (!hasChildren(node)) return;
  if (open_[size_t(node)]) closeNode(node);
  else openNode(node, false);
}

void ElementTreeView::mousePressEvent(QMouseEvent *event) {
  // The mark opens and closes without choosing the row, as in a tree view.
  const QPoint point = event->position().toPoint();
  pressOnBranch_ = event->button() == Qt::LeftButton && onBranchMark(point);
  if (pressOnBranch_) {
    toggleRow(indexAt(point).row());
    return;
  }
  QListView::mousePressEvent(event);
}

void ElementTreeView::mouseReleaseEvent(QMouseEvent *event) {
  if (pressOnBranch_) {
    pressOnBranch_ = false;
    return;
  }
  QListView::mouseReleaseEvent(event);
}

void ElementTreeView::mouseDoubleClickEvent(QMouseEvent *event) {
  // Each of the two presses on a mark has toggled it already; the double
  // click itself leaves the node as they left it, as in a tree view.
  const QPoint point = event->position().toPoint();
  if (event->button() == Qt::LeftButton && onBranchMark(point)) return;
  const QModelIndex at = indexAt(point);
  QListView::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton && at.isValid() && at.row() < int(rows_.size())) toggleRow(at.row());
}

void ElementTreeView::keyPressEvent(QKeyEvent *event) {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) {
    QListView::keyPressEvent(event);
    return;
  }
  const int row = current.row(), node = nodeAt(row);
  const bool open = hasChildren(node) && open_[size_t(node)];
  switch (event->key()) {
    case Qt::Key_Right:
      if (hasChildren(node) && !open) openNode(node, false);
      else if (open && row + 1 < int(rows_.size())) setCurrentIndex(rowsModel_->index(row + 1));
      break;
    case Qt::Key_Left:
      if (open) closeNode(node);
      else if (node > 0) setCurrentIndex(rowsModel_->index(rowOf(tree_->table()->parent(node))));
      break;
    case Qt::Key_Plus:
      if (hasChildren(node)) openNode(node, false);
      break;
    case Qt::Key_Minus:
      if (open) closeNode(node);
      break;
    case Qt::Key_Asterisk:
      if (hasChildren(node)) openNode(node, true);
      break;
    default:
      QListView::keyPressEvent(event);
      return;
  }
  event->accept();
}

}  // namespace vh::xml
