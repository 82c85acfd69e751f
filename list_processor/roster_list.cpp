#include "list_processor/roster_list.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "common/platform/system/keys.h"
#include "common/platform/system/units.h"

namespace vh::roster {

RosterListModel::RosterListModel(const QString &header, QObject *parent)
    : QAbstractListModel(parent), header_(header) {}

int RosterListModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : int(std::min<qsizetype>(items_.size(), std::numeric_limits<int>::max()));
}

QVariant RosterListModel::data(const QModelIndex &index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= items_.size()) return {};
  const QString &item = items_[index.row()];
  // A line of a binary file can be megabytes long; laying it out would stall
  // the list.
  return item.size() > kShownItemChars ? item.left(kShownItemChars) : item;
}

QVariant RosterListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole) return header_;
  return {};
}

void RosterListModel::setItems(QStringList items) {
  beginResetModel();
  items_ = std::move(items);
  if (sorting_) sortRows();
  endResetModel();
}

void RosterListModel::setSortingOn(bool on) {
  if (sorting_ == on) return;
  sorting_ = on;
  if (on && items_.size() > 1) {
    beginResetModel();
    sortRows();
    endResetModel();
  }
}

void RosterListModel::sortByHeaderClick() {
  order_ = order_ == SortOrder::Ascending ? SortOrder::Descending : SortOrder::Ascending;
  sorting_ = true;
  beginResetModel();
  sortRows();
  endResetModel();
}

void RosterListModel::sortRows() {
  // By text without regard to letter case; equal texts keep their order.
  const qsizetype n = items_.size();
  if (n < 2) return;
  std::vector<QString> keys;
  keys.reserve(size_t(n));
  for (const QString &s : std::as_const(items_)) keys.push_back(s.toCaseFolded());
  std::vector<qsizetype> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), qsizetype(0));
  const bool descending = order_ == SortOrder::Descending;
  std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
    return descending ? keys[size_t(b)] < keys[size_t(a)] : keys[size_t(a)] < keys[size_t(b)];
  });
  QStringList sorted;
  sorted.reserve(n);
  for (const qsizetype i : order) sorted.append(std::move(items_[i]));
  items_ = std::move(sorted);
}

RosterListView::RosterListView(const QString &headerText, QWidget *parent)
    : QTreeView(parent), model_(new RosterListModel(headerText, this)) {
  setModel(model_);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTextElideMode(Qt::ElideRight);
  header()->setStretchLastSection(false);
  header()->setSectionsClickable(true);
  header()->setSectionsMovable(false);
}

namespace {

// The selection's rows as sorted, merged [first, last] spans.
std::vector<std::pair<qsizetype, qsizetype>> selectedSpans(const QItemSelectionModel *selection) {
  std::vector<std::pair<qsizetype, qsizetype>> spans;
  if (!selection) return spans;
  for (const QItemSelectionRange &r : selection->selection()) spans.emplace_back(r.top(), r.bottom());
  std::sort(spans.begin(), spans.end());
  std::vector<std::pair<qsizetype, qsizetype>> merged;
  for (const auto &s : spans) {
    if (!merged.empty() && s.first <= merged.back().second + 1)
      merged.back().second = std::max(merged.back().second, s.second);
    else
      merged.push_back(s);
  }
  return merged;
}

}  // namespace

QList<qsizetype> RosterListView::selectedRows() const {
  QList<qsizetype> rows;
  for (const auto &[first, last] : selectedSpans(selectionModel()))
    for (qsizetype r = first; r <= last; ++r) rows.append(r);
  return rows;
}

qsizetype RosterListView::selectedCount() const {
  qsizetype n = 0;
  for (const auto &[first, last] : selectedSpans(selectionModel())) n += last - first + 1;
  return n;
}

void RosterListView::selectAllRows() {
  const int n = model_->rowCount();
  if (n == 0) return;
  // One range for the whole list: no redraw per item, and items already
  // selected stay selected.
  selectionModel()->select(QItemSelection(model_->index(0), model_->index(n - 1)),
                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void RosterListView::keyPressEvent(QKeyEvent *event) {
  const KeyCode key = keyCodeOf(*event);
  if (key.key == 'A' && key.shift == shift::Ctrl) {
    QCoreApplication::processEvents();
    Q_EMIT selectAllKey();
    event->accept();
    return;
  }
  QTreeView::keyPressEvent(event);
}

double shownPointSize(double points) {
  constexpr double kTwipsPerPoint = 20;
  const double pixels = std::max(1.0, std::round(points * kTwipsPerPoint / kTwipsPerPixel));
  return pixels * kTwipsPerPixel / kTwipsPerPoint;
}

void applyListDisplay(QWidget *widget, const ListDisplay &d) {
  QFont font = widget->font();
  if (!d.fontName.isEmpty()) font.setFamily(d.fontName);
  if (d.fontSize > 0) font.setPointSizeF(shownPointSize(d.fontSize));
  font.setBold(d.bold != 0);
  font.setItalic(d.italic != 0);
  widget->setFont(font);
  if (d.backColour >= 0 && d.backColour <= 0xFFFFFF) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colourFromValue(long(d.backColour)));
    widget->setPalette(palette);
  }
}

}  // namespace vh::roster

#include "moc_roster_list.cpp"
