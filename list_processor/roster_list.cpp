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

namespace {

// Whether item a comes before item b by their case-folded texts.  Where the
// first difference lies between two ASCII characters, folding is lowering
// and the bytes decide; anything else compares the folded texts.
bool foldedBefore(const ItemList &items, qsizetype a, qsizetype b) {
  const QByteArrayView x = items.bytes(a), y = items.bytes(b);
  const qsizetype n = std::min(x.size(), y.size());
  const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : int(c); };
  for (qsizetype i = 0; i < n; ++i) {
    const auto cx = static_cast<unsigned char>(x[i]), cy = static_cast<unsigned char>(y[i]);
    if (cx == cy) continue;
    if (cx >= 0x80 || cy >= 0x80) return items.at(a).toCaseFolded() < items.at(b).toCaseFolded();
    const int lx = lower(cx), ly = lower(cy);
    if (lx != ly) return lx < ly;
  }
  // Folding keeps every character one for one, so the shorter text is the
  // start of the longer one.
  return x.size() < y.size();
}

bool sortItems(ItemList &items, SortOrder order, const std::function<bool()> &goOn) {
  // By text without regard to letter case; equal texts keep their order.
  const size_t n = size_t(items.size());
  if (n < 2) return true;
  std::vector<quint32> rows(n);
  std::iota(rows.begin(), rows.end(), quint32(0));
  const bool descending = order == SortOrder::Descending;
  const auto before = [&](quint32 a, quint32 b) {
    return descending ? foldedBefore(items, b, a) : foldedBefore(items, a, b);
  };
  // Sorted a run at a time and then merged, both stable, so that a long list
  // can be stopped between two steps.
  constexpr size_t kRun = size_t(1) << 16;
  for (size_t lo = 0; lo < n; lo += kRun) {
    std::stable_sort(rows.begin() + lo, rows.begin() + std::min(lo + kRun, n), before);
    if (goOn && !goOn()) return false;
  }
  if (n > kRun) {
    std::vector<quint32> merged(n);
    for (size_t width = kRun; width < n; width *= 2) {
      for (size_t lo = 0; lo < n; lo += 2 * width) {
        const size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
        std::merge(rows.begin() + lo, rows.begin() + mid, rows.begin() + mid, rows.begin() + hi, merged.begin() + lo,
                   before);
        if (goOn && !goOn()) return false;
      }
      rows.swap(merged);
    }
  }
  items = items.rows(rows);
  return true;
}

}  // namespace

RosterListModel::RosterListModel(const QString &header, QObject *parent)
    : QAbstractListModel(parent), header_(header) {}

int RosterListModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : int(std::min<qsizetype>(items_.size(), std::numeric_limits<int>::max()));
}

QVariant RosterListModel::data(const QModelIndex &index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= items_.size()) return {};
  // A line of a binary file can be megabytes long; laying it out would stall
  // the list.
  return items_.leftOf(index.row(), kShownItemChars);
}

QVariant RosterListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole) return header_;
  return {};
}

void RosterListModel::setItems(ItemList items) { setItems(std::move(items), sorting_, {}); }

bool RosterListModel::setItems(ItemList items, bool sortingOn, const std::function<bool()> &goOn) {
  if (sortingOn && !sortItems(items, order_, goOn)) return false;
  beginResetModel();
  items_ = std::move(items);
  sorting_ = sortingOn;
  endResetModel();
  return true;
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


void RosterListModel::sortRows() { sortItems(items_, order_, {}); }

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
