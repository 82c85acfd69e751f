#include "corpus/search/quick_returns_list.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace vh::corpus {

QuickReturnsModel::QuickReturnsModel(QuickReturns &rows, QObject *parent)
    : QAbstractListModel(parent), rows_(rows), ticks_(rows.size(), false) {}

int QuickReturnsModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : int(ticks_.size());
}

QVariant QuickReturnsModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= ticks_.size() || index.row() >= rows_.size()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return rows_.textAt(index.row());
    case Qt::CheckStateRole: return ticks_[index.row()] ? Qt::Checked : Qt::Unchecked;
    default: return {};
  }
}

bool QuickReturnsModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= ticks_.size()) return false;
  setTicked(index.row(), value.toInt() == Qt::Checked);
  return true;
}

Qt::ItemFlags QuickReturnsModel::flags(const QModelIndex &index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

void QuickReturnsModel::rowsReplaced() {
  beginResetModel();
  ticks_ = QList<bool>(rows_.size(), false);
  endResetModel();
}

void QuickReturnsModel::setTicked(int row, bool on) {
  if (row < 0 || row >= ticks_.size() || ticks_[row] == on) return;
  ticks_[row] = on;
  const QModelIndex at = index(row, 0);
  Q_EMIT dataChanged(at, at, {Qt::CheckStateRole});
}

void QuickReturnsModel::setAllTicked(bool on) {
  if (ticks_.isEmpty()) return;
  ticks_.fill(on);
  Q_EMIT dataChanged(index(0, 0), index(int(ticks_.size()) - 1, 0), {Qt::CheckStateRole});
}

QList<int> QuickReturnsModel::tickedRows() const {
  QList<int> out;
  for (int i = 0; i < ticks_.size(); ++i)
    if (ticks_[i]) out << i;
  return out;
}

void QuickReturnsModel::removeRowsAt(const QList<int> &rows) {
  // From the last run of neighbouring rows to the first, so that the
  // places still ahead stay true and the selection of the rest is kept.
  qsizetype k = rows.size() - 1;
  while (k >= 0) {
    const int last = rows[k];
    int first = last;
    while (k > 0 && rows[k - 1] == first - 1) first = rows[--k];
    --k;
    if (first < 0 || last >= ticks_.size()) continue;
    beginRemoveRows({}, first, last);
    for (int i = last; i >= first; --i) rows_.removeAt(i);
    ticks_.remove(first, last - first + 1);
    endRemoveRows();
  }
}

QVariant QuickReturnsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole) return QStringLiteral("Returns");
  return {};
}

namespace {

// Every row as wide as the list's column, so that a list of rows of one
// size lays them out without asking each row for its size and scrolls
// sideways as far as the column reaches.
class ColumnWidthDelegate : public QStyledItemDelegate {
 public:
  explicit ColumnWidthDelegate(QuickReturnsList *list) : QStyledItemDelegate(list), list_(list) {}
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (list_->columnWidth() > 0)
      size.setWidth(list_->columnWidth());
    return size;
  }

 private:
  QuickReturnsList *list_;
};

}  // namespace

QuickReturnsList::QuickReturnsList(QuickReturns &rows, QWidget *parent) : QListView(parent), model_(rows, this) {
  setModel(&model_);
  setUniformItemSizes(true);
  setHorizontalScrollMode(ScrollPerPixel);
  setItemDelegate(new ColumnWidthDelegate(this));
  header_ = new QHeaderView(Qt::Horizontal, this);
  header_->setModel(&model_);
  header_->setStretchLastSection(false);
  header_->setSectionResizeMode(QHeaderView::Interactive);
  header_->setSectionsClickable(false);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, header_, &QHeaderView::setOffset);
  // A column the user widens or narrows by its heading is the rows' width.
  connect(header_, &QHeaderView::sectionResized, this, [this](int section) {
    if (section == 0)
      doItemsLayout();
  });
  header_->show();
}

void QuickReturnsList::rowsReplaced() {
  model_.rowsReplaced();
  fitColumn();
}

void QuickReturnsList::resizeEvent(QResizeEvent *event) {
  QListView::resizeEvent(event);
  fitColumn();
}

void QuickReturnsList::updateGeometries() {
  if (!header_) {  // while the view is being made
    QListView::updateGeometries();
    return;
  }
  // The heading stands above the rows, over the viewport's top margin.
  const int height = header_->isHidden() ? 0 : header_->sizeHint().height();
  if (viewportMargins().top() != height)
    setViewportMargins(0, height, 0, 0);
  const QRect rows = viewport()->geometry();
  header_->setGeometry(rows.left(), rows.top() - height, rows.width(), height);
  QListView::updateGeometries();
  header_->setOffset(horizontalScrollBar()->value());
}

void QuickReturnsList::fitColumn() {
  if (!header_)
    return;
  // 160 twips short of the list, so no scroll bar shows for rows that fit;
  // longer rows widen the column and scroll.
  constexpr int kColumnMarginPixels = 160 / 15;
  const int fill = std::max(0, viewport()->width() - kColumnMarginPixels);
  setColumnWidth(std::max(fill, model_.rowCount() > 0 ? widestRowNearView() : 0));
}

int QuickReturnsList::columnWidth() const {
  return header_ && header_->count() > 0 ? header_->sectionSize(0) : 0;
}

void QuickReturnsList::setColumnWidth(int width) {
  // Lays the rows out again through sectionResized when the width changes.
  if (header_->count() > 0)
    header_->resizeSection(0, width);
}

int QuickReturnsList::widestRowNearView() const {
  const int rows = model_.rowCount();
  if (rows == 0)
    return 0;
  const QModelIndex top = indexAt(QPoint(0, 0));
  const int rowHeight = std::max(1, sizeHintForRow(0));
  const int page = std::max(1, viewport()->height() / rowHeight + 1);
  const int first = std::max(0, (top.isValid() ? top.row() : 0) - page);
  const int last = std::min(rows - 1, first + 3 * page);
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QStyledItemDelegate natural;
  int widest = 0;
  for (int row = first; row <= last; ++row)
    widest = std::max(widest, natural.sizeHint(option, model_.index(row, 0)).width());
  return widest;
}

int QuickReturnsList::currentRow() const { return currentIndex().row(); }

void QuickReturnsList::setCurrentRow(int row) {
  QItemSelectionModel::SelectionFlags command = QItemSelectionModel::SelectCurrent;
  if (selectionMode() == SingleSelection)
    command = QItemSelectionModel::ClearAndSelect;
  else if (selectionMode() == NoSelection)
    command = QItemSelectionModel::NoUpdate;
  setCurrentRow(row, command);
}

void QuickReturnsList::setCurrentRow(int row, QItemSelectionModel::SelectionFlags command) {
  selectionModel()->setCurrentIndex(indexOfRow(row), command);
}

bool QuickReturnsList::isRowSelected(int row) const { return selectionModel()->isSelected(indexOfRow(row)); }

void QuickReturnsList::setRowSelected(int row, bool on) {
  const QModelIndex at = indexOfRow(row);
  if (at.isValid())
    selectionModel()->select(at, on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

int QuickReturnsList::selectedCount() const { return int(selectionModel()->selectedIndexes().size()); }

}  // namespace vh::corpus
