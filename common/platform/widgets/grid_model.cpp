#include "common/platform/widgets/grid_model.h"

#include <QBrush>
#include <QIcon>
#include <QStringMatcher>
#include <algorithm>
#include <numeric>
#include <thread>

#include <QThread>

#include "common/platform/system/text_find.h"
#include "common/platform/system/units.h"

namespace vh {

namespace {

const GridCellStyle kPlainStyle;

Qt::Alignment alignmentOf(const GridCellStyle &s) {
  Qt::Alignment a;
  switch (s.alignH) {
    case 1: a |= Qt::AlignHCenter; break;
    case 2: a |= Qt::AlignRight; break;
    default: a |= Qt::AlignLeft; break;
  }
  switch (s.alignV) {
    case 0: a |= Qt::AlignTop; break;
    case 2: a |= Qt::AlignBottom; break;
    default: a |= Qt::AlignVCenter; break;
  }
  return a;
}

// An edited text replaces a number with a number when it reads as one, so
// a numeric column keeps sorting by value after the user has typed in it.
QVariant editedValue(const QVariant &old, const QString &text) {
  if (!GridModel::isNumber(old)) return text;
  bool ok = false;
  const QString t = text.trimmed();
  if (const qlonglong whole = t.toLongLong(&ok); ok) return whole;
  if (const double real = t.toDouble(&ok); ok) return real;
  return text;
}

}  // namespace

GridModel::GridModel(QObject *parent) : QAbstractTableModel(parent) {}
GridModel::~GridModel() = default;

int GridModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : publishedRows_;
}

int GridModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : publishedCols_;
}

QString GridModel::textOf(const QVariant &value) {
  if (!value.isValid()) return QString();
  return value.toString();
}

bool GridModel::isNumber(const QVariant &value) {
  switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Double: case QMetaType::Float:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long:
    case QMetaType::ULong:
      return true;
    default:
      return false;
  }
}

QVariant GridModel::data(const QModelIndex &index, int role) const {
  const int r = index.row(), c = index.column();
  if (!validCell(r, c)) return QVariant();
  const GridCellStyle &s = style(r, c);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return text(r, c);
    case Qt::CheckStateRole:
      if (!s.checkVisible) return QVariant();
      return s.checkState == 1 ? Qt::Checked : s.checkState == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
      return int(alignmentOf(s));
    case Qt::BackgroundRole:
      return s.backColor ? QVariant(QBrush(colourFromValue(*s.backColor))) : QVariant();
    case Qt::ForegroundRole:
      return s.foreColor ? QVariant(QBrush(colourFromValue(*s.foreColor))) : QVariant();
    case Qt::FontRole:
      return s.font ? QVariant(*s.font) : QVariant();
    default:
      return QVariant();
  }
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  const int r = index.row(), c = index.column();
  if (!validCell(r, c)) return false;
  if (role == Qt::CheckStateRole) {
    if (!style(r, c).checkVisible) return false;
    const int state = value.toInt() == Qt::Checked ? 1 : value.toInt() == Qt::PartiallyChecked ? 2 : 0;
    changeStyle(r, c, [state](GridCellStyle &s) { s.checkState = state; });
    return true;
  }
  if (role != Qt::EditRole || !editable_) return false;
  putOwnValue(r, c, editedValue(this->value(r, c), value.toString()));
  cellChanged(r, c);
  Q_EMIT committed(r, c);
  return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const {
  if (!validCell(index.row(), index.column())) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (editable_) f |= Qt::ItemIsEditable;
  if (userChecks_ && style(index.row(), index.column()).checkVisible) f |= Qt::ItemIsUserCheckable;
  return f;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
  }
  if (!validCol(section)) return QVariant();
  return role == Qt::DisplayRole ? QVariant(columns_[size_t(section)].header) : QVariant();
}

bool GridModel::validRow(int row) const {
  if (row < 0 || row >= rows_) return false;
  if (!pendingRemovals_.empty() && row >= pendingRemovals_.back()) compact();
  return true;
}

void GridModel::compact() const {
  if (pendingRemovals_.empty()) return;
  // Settling changes where rows are stored, never what any row holds.
  auto *self = const_cast<GridModel *>(this);
  const size_t stored = size_t(rows_) + pendingRemovals_.size();
  std::vector<char> gone(stored, 0);
  for (int r : pendingRemovals_) gone[size_t(r)] = 1;
  auto squeeze = [&gone](auto &v) {
    size_t to = 0;
    for (size_t from = 0; from < v.size(); ++from)
      if (!gone[from]) v[to++] = std::move(v[from]);
    v.resize(to);
  };
  for (Column &c : self->columns_) {
    if (!c.values.empty()) squeeze(c.values);
    squeeze(c.styles);
  }
  squeeze(self->heights_);
  squeeze(self->visible_);
  squeeze(self->loadedRow_);
  self->pendingRemovals_.clear();
}

void GridModel::beginUpdate() { ++updateDepth_; }

bool GridModel::endUpdate() {
  if (updateDepth_ == 0) return false;
  if (--updateDepth_ > 0) return false;
  return publish();
}

bool GridModel::publish() {
  compact();
  if (structureDirty_) {
    beginResetModel();
    publishedRows_ = rows_;
    publishedCols_ = cols();
    structureDirty_ = dataDirty_ = rowLayoutDirty_ = false;
    endResetModel();
    return true;
  }
  if (rowLayoutDirty_) {
    rowLayoutDirty_ = false;
    Q_EMIT rowLayoutChanged();
  }
  if (dataDirty_) {
    dataDirty_ = false;
    if (rows_ > 0 && cols() > 0) Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, cols() - 1));
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, std::max(0, cols() - 1));
  }
  return false;
}

void GridModel::structureChanging() { structureDirty_ = true; }

void GridModel::resizeColumnStorage(Column &column) const {
  if (!column.values.empty()) column.values.resize(size_t(rows_));
  column.styles.resize(size_t(rows_));
}

const QVariant *GridModel::ownValue(int row, int col) const {
  const Column &c = columns_[size_t(col)];
  if (c.values.empty()) return nullptr;
  const QVariant &v = c.values[size_t(row)];
  return v.isValid() ? &v : nullptr;
}

QVariant &GridModel::ownSlot(int row, int col) {
  Column &c = columns_[size_t(col)];
  if (c.values.empty()) c.values.resize(c.styles.size());  // as many as stored, removals pending too
  return c.values[size_t(row)];
}

const GridModel::Stretch *GridModel::loadedStretch(int row, int col) const {
  const Column &c = columns_[size_t(col)];
  if (c.loaded < 0) return nullptr;
  const int loadedRow = loadedRow_[size_t(row)];
  if (loadedRow < 0) return nullptr;
  return &loadedCells_[size_t(loadedRow) * size_t(loadedColumns_) + size_t(c.loaded)];
}

void GridModel::putOwnValue(int row, int col, const QVariant &value) {
  const Column &c = columns_[size_t(col)];
  // The loaded text stays where it is, with no length: nothing reads it again.
  if (c.loaded >= 0 && loadedRow_[size_t(row)] >= 0)
    loadedCells_[size_t(loadedRow_[size_t(row)]) * size_t(loadedColumns_) + size_t(c.loaded)].size = 0;
  if (value.isValid() || !c.values.empty()) ownSlot(row, col) = value;
}

void GridModel::clear(bool removeColumns) {
  const bool quiet = updating();
  if (!quiet) beginResetModel();
  rows_ = 0;
  pendingRemovals_.clear();
  heights_.clear();
  visible_.clear();
  loadedText_ = QString();
  loadedCells_ = {};
  loadedColumns_ = 0;
  loadedRow_.clear();
  if (removeColumns) {
    columns_.clear();
  } else {
    for (Column &c : columns_) {
      c.values = {};
      c.styles.clear();
      c.loaded = -1;
    }
  }
  if (quiet) {
    structureChanging();
  } else {
    publishedRows_ = rows_;
    publishedCols_ = cols();
    endResetModel();
  }
}

void GridModel::loadRows(int count, const std::function<const QStringList &(int)> &row) {
  count = std::max(0, count);
  const bool quiet = updating();
  if (!quiet) beginResetModel();
  pendingRemovals_.clear();
  rows_ = count;
  const int n = cols();
  for (int c = 0; c < n; ++c) {
    Column &column = columns_[size_t(c)];
    column.values = {};
    column.styles.clear();
    column.styles.resize(size_t(count));
    column.loaded = c;
  }
  heights_.assign(size_t(count), defaultRowHeight_);
  visible_.assign(size_t(count), 1);
  // The texts one after another in one text, measured first so it is
  // allocated once.
  qsizetype total = 0;
  for (int r = 0; r < count; ++r) {
    const QStringList &texts = row(r);
    const int given = std::min(int(texts.size()), n);
    for (int c = 0; c < given; ++c) total += texts[c].size();
  }
  loadedText_ = QString();
  loadedText_.resize(total);
  loadedCells_.assign(size_t(count) * size_t(n), Stretch{});
  loadedColumns_ = n;
  loadedRow_.resize(size_t(count));
  std::iota(loadedRow_.begin(), loadedRow_.end(), 0);
  QChar *to = loadedText_.data();
  qsizetype at = 0;
  Stretch *cell = loadedCells_.data();
  for (int r = 0; r < count; ++r) {
    const QStringList &texts = row(r);
    const int given = std::min(int(texts.size()), n);
    for (int c = 0; c < n; ++c, ++cell) {
      cell->at = at;
      if (c >= given) continue;
      const QString &t = texts[c];
      std::copy_n(t.constData(), t.size(), to + at);
      cell->size = t.size();
      at += t.size();
    }
  }
  if (quiet) {
    structureChanging();
    return;
  }
  publishedRows_ = rows_;
  publishedCols_ = cols();
  endResetModel();
}

void GridModel::setRowCount(int count) {
  count = std::max(0, count);
  if (count == rows_) return;
  compact();
  const bool quiet = updating();
  const int old = rows_;
  if (!quiet) {
    if (count > old) beginInsertRows(QModelIndex(), old, count - 1);
    else beginRemoveRows(QModelIndex(), count, old - 1);
  }
  rows_ = count;
  for (Column &c : columns_) resizeColumnStorage(c);
  heights_.resize(size_t(count), defaultRowHeight_);
  visible_.resize(size_t(count), 1);
  loadedRow_.resize(size_t(count), -1);
  if (quiet) {
    structureChanging();
    return;
  }
  publishedRows_ = rows_;
  if (count > old) endInsertRows();
  else endRemoveRows();
}

void GridModel::setColCount(int count) {
  count = std::max(0, count);
  while (cols() < count) addColumn(QString(), QString(), defaultColumnWidth_);
  while (cols() > count) removeColumn(cols() - 1);
}

int GridModel::addColumn(const QString &key, const QString &headerText, int width) {
  compact();
  const bool quiet = updating();
  const int col = cols();
  if (!quiet) beginInsertColumns(QModelIndex(), col, col);
  Column c;
  c.key = key;
  c.header = headerText;
  c.width = width >= 0 ? width : defaultColumnWidth_;
  resizeColumnStorage(c);
  columns_.push_back(std::move(c));
  if (quiet) {
    structureChanging();
  } else {
    publishedCols_ = cols();
    endInsertColumns();
  }
  return col;
}

void GridModel::removeColumn(int col) {
  if (!validCol(col)) return;
  const bool quiet = updating();
  if (!quiet) beginRemoveColumns(QModelIndex(), col, col);
  columns_.erase(columns_.begin() + col);
  if (quiet) {
    structureChanging();
  } else {
    publishedCols_ = cols();
    endRemoveColumns();
  }
}

int GridModel::addRow() {
  setRowCount(rows_ + 1);
  return rows_ - 1;
}

void GridModel::removeRow(int row) {
  if (!validRow(row)) return;  // also settles pending removals at or above it
  const bool quiet = updating();
  if (quiet) {
    pendingRemovals_.push_back(row);
    --rows_;
    structureChanging();
    return;
  }
  beginRemoveRows(QModelIndex(), row, row);
  for (Column &c : columns_) {
    if (!c.values.empty()) c.values.erase(c.values.begin() + row);
    c.styles.erase(c.styles.begin() + row);
  }
  heights_.erase(heights_.begin() + row);
  visible_.erase(visible_.begin() + row);
  loadedRow_.erase(loadedRow_.begin() + row);
  --rows_;
  publishedRows_ = rows_;
  endRemoveRows();
}

QString GridModel::columnKey(int col) const { return validCol(col) ? columns_[size_t(col)].key : QString(); }
QString GridModel::headerText(int col) const { return validCol(col) ? columns_[size_t(col)].header : QString(); }

void GridModel::setHeaderText(int col, const QString &text) {
  if (!validCol(col)) return;
  columns_[size_t(col)].header = text;
  if (updating()) dataDirty_ = true;
  else Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
}

int GridModel::columnWidth(int col) const { return validCol(col) ? columns_[size_t(col)].width : 0; }

void GridModel::setColumnWidth(int col, int width) {
  if (validCol(col)) columns_[size_t(col)].width = std::max(0, width);
}

int GridModel::rowHeight(int row) const { return validRow(row) ? heights_[size_t(row)] : 0; }

void GridModel::setRowHeight(int row, int height) {
  if (!validRow(row) || height < 0 || heights_[size_t(row)] == height) return;
  heights_[size_t(row)] = height;
  if (updating()) rowLayoutDirty_ = true;
  else Q_EMIT rowHeightChanged(row);
}

bool GridModel::rowVisible(int row) const { return validRow(row) && visible_[size_t(row)]; }

void GridModel::setRowVisible(int row, bool visible) {
  if (!validRow(row) || bool(visible_[size_t(row)]) == visible) return;
  visible_[size_t(row)] = visible ? 1 : 0;
  if (updating()) rowLayoutDirty_ = true;
  else Q_EMIT rowVisibilityChanged(row);
}

int GridModel::uniformRowHeight() const {
  compact();
  if (heights_.empty()) return defaultRowHeight_;
  const int first = heights_.front();
  return std::all_of(heights_.begin(), heights_.end(), [first](int h) { return h == first; }) ? first : 0;
}

QVariant GridModel::value(int row, int col) const {
  if (!validCell(row, col)) return QVariant();
  if (const QVariant *own = ownValue(row, col)) return *own;
  const Stretch *s = loadedStretch(row, col);
  return s && s->size > 0 ? QVariant(QString(loadedText_.constData() + s->at, s->size)) : QVariant();
}

void GridModel::setValue(int row, int col, const QVariant &value) {
  if (!validCell(row, col)) return;
  putOwnValue(row, col, value);
  cellChanged(row, col);
}

QString GridModel::text(int row, int col) const {
  if (!validCell(row, col)) return QString();
  if (const QVariant *own = ownValue(row, col)) return textOf(*own);
  const Stretch *s = loadedStretch(row, col);
  return s && s->size > 0 ? QString(loadedText_.constData() + s->at, s->size) : QString();
}

void GridModel::appendText(int row, int col, QString &out) const {
  if (!validCell(row, col)) return;
  if (const QVariant *own = ownValue(row, col)) {
    if (own->typeId() == QMetaType::QString) out += *static_cast<const QString *>(own->constData());
    else out += textOf(*own);
    return;
  }
  if (const Stretch *s = loadedStretch(row, col); s && s->size > 0)
    out += QStringView(loadedText_).sliced(s->at, s->size);
}

const GridCellStyle &GridModel::style(int row, int col) const {
  if (!validCell(row, col)) return kPlainStyle;
  const auto &slot = columns_[size_t(col)].styles[size_t(row)];
  return slot ? *slot : kPlainStyle;
}

void GridModel::cellChanged(int row, int col) {
  if (updating() || row >= publishedRows_ || col >= publishedCols_) {
    dataDirty_ = true;
    return;
  }
  const QModelIndex i = index(row, col);
  Q_EMIT dataChanged(i, i);
}

void GridModel::setEditable(bool editable) { editable_ = editable; }

void GridModel::sortByColumn(int col, bool ascending) {
  if (!validCol(col) || rows_ < 2) return;
  compact();

  // Keys are taken out once: comparing variants 256,000 times log n times
  // costs far more than the copies.
  enum Kind : char { Empty, Number, Text };
  const size_t n = size_t(rows_);
  std::vector<Kind> kinds(n);
  std::vector<double> numbers(n);
  std::vector<QString> texts(n), folded(n);
  for (size_t r = 0; r < n; ++r) {
    const QVariant v = value(int(r), col);
    if (isNumber(v)) {
      kinds[r] = Number;
      numbers[r] = v.toDouble();
    } else {
      texts[r] = textOf(v);
      folded[r] = texts[r].toCaseFolded();
      kinds[r] = texts[r].isEmpty() ? Empty : Text;
    }
  }
  // Texts that differ only in case keep a fixed order between them, so a
  // second click gives exactly the reverse.
  auto less = [&](int a, int b) {
    const auto ka = kinds[size_t(a)], kb = kinds[size_t(b)];
    if (ka != kb) return ka < kb;
    if (ka == Number) return numbers[size_t(a)] < numbers[size_t(b)];
    if (ka == Text) {
      const int byFold = QString::compare(folded[size_t(a)], folded[size_t(b)]);
      return byFold != 0 ? byFold < 0 : texts[size_t(a)] < texts[size_t(b)];
    }
    return false;
  };
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  if (ascending) std::stable_sort(order.begin(), order.end(), less);
  else std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(b, a); });

  const bool quiet = updating();
  if (!quiet) Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

  auto permute = [&order](auto &v) {
    std::remove_reference_t<decltype(v)> out;
    out.reserve(v.size());
    for (int from : order) out.push_back(std::move(v[size_t(from)]));
    v = std::move(out);
  };
  for (Column &c : columns_) {
    if (!c.values.empty()) permute(c.values);
    permute(c.styles);
  }
  permute(heights_);
  permute(visible_);
  permute(loadedRow_);

  if (quiet) {
    structureChanging();
    return;
  }
  std::vector<int> newRowOf(n);
  for (int to = 0; to < rows_; ++to) newRowOf[size_t(order[size_t(to)])] = to;
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex &i : before) after.push_back(index(newRowOf[size_t(i.row())], i.column()));
  changePersistentIndexList(before, after);
  Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

namespace {

// The places where the find's text stands, in the order of the text:
// case for case its first and last characters tested eight places at a
// time, so a text beginning with a frequent letter costs no stop at
// every such letter; with case ignored, Qt's skip table, which folds as
// the comparison does for texts of the first plane (a text with
// surrogate pairs, or of one character, is looked for by its first
// character and compared where that stands).
class CellMatcher {
 public:
  CellMatcher(const QString &text, Qt::CaseSensitivity cs) : text_(text), cs_(cs) {
    if (cs == Qt::CaseInsensitive && text.size() > 1 &&
        std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); }))
      skip_.emplace(text, cs);
  }
  // The first place at or after `from` where the whole text stands, -1 for none.
  qsizetype next(QStringView hay, qsizetype from) const {
    const qsizetype n = text_.size();
    if (cs_ == Qt::CaseSensitive) return findCaseForCase(hay, from, text_);
    if (skip_) {
      for (qsizetype p = skip_->indexIn(hay, from); p >= 0; p = skip_->indexIn(hay, p + 1))
        if (p + n <= hay.size() && hay.sliced(p, n).compare(text_, cs_) == 0) return p;
      return -1;
    }
    const QChar lead = text_.front();
    for (qsizetype p = hay.indexOf(lead, from, cs_); p >= 0 && p + n <= hay.size(); p = hay.indexOf(lead, p + 1, cs_))
      if (hay.sliced(p, n).compare(text_, cs_) == 0) return p;
    return -1;
  }

 private:
  const QString &text_;
  Qt::CaseSensitivity cs_;
  std::optional<QStringMatcher> skip_;
};

}  // namespace

bool GridModel::rowHasOwnValue(int row, const FindColumns &columns) const {
  for (int c : columns.withValues)
    if (columns_[size_t(c)].values[size_t(row)].isValid()) return true;
  return false;
}

std::optional<GridModel::TextFind> GridModel::findInLoaded(int row, int count, int fromCol, const QString &text,
                                                          Qt::CaseSensitivity cs, const FindColumns &columns) const {
  if (loadedColumns_ == 0) return std::nullopt;
  // The loaded texts of rows loaded one after another are read as one
  // run; a hit counts where it lies wholly inside one cell that still shows
  // its loaded text.
  const CellMatcher matcher(text, cs);
  const qsizetype n = text.size();
  const size_t width = size_t(loadedColumns_), total = size_t(count) * width;
  const Stretch *cells = loadedCells_.data() + size_t(loadedRow_[size_t(row)]) * width;
  const qsizetype end = cells[total - 1].at + cells[total - 1].size;
  const QStringView run = QStringView(loadedText_).first(end);
  size_t k = 0;
  for (qsizetype p = matcher.next(run, cells[0].at); p >= 0; p = matcher.next(run, p + 1)) {
    while (k < total && cells[k].at + cells[k].size <= p) ++k;
    if (k == total) break;
    const Stretch &cell = cells[k];
    if (cell.at > p || p + n > cell.at + cell.size) continue;
    const int c = columns.ofLoaded[k % width];
    const int r = row + int(k / width);
    if (c < 0 || (r == row && c < fromCol)) continue;  // a column removed since, or before the start
    return TextFind{r, c, p - cell.at};
  }
  return std::nullopt;
}

std::optional<GridModel::TextFind> GridModel::findInRow(int row, int fromCol, const QString &text,
                                                       Qt::CaseSensitivity cs, const FindColumns &columns) const {
  if (fromCol >= cols()) return std::nullopt;
  std::optional<TextFind> found;
  if (loadedRow_[size_t(row)] >= 0) found = findInLoaded(row, 1, fromCol, text, cs, columns);
  // Cells given values of their own, before the hit in the loaded texts.
  const CellMatcher matcher(text, cs);
  const auto inText = [&matcher](QStringView hay) { return matcher.next(hay, 0); };
  for (int c : columns.withValues) {
    if (c < fromCol) continue;
    if (found && c >= found->col) break;
    const QVariant &v = columns_[size_t(c)].values[size_t(row)];
    if (!v.isValid()) continue;
    const qsizetype p = v.typeId() == QMetaType::QString ? inText(*static_cast<const QString *>(v.constData()))
                                                         : inText(v.toString());
    if (p >= 0) return TextFind{row, c, p};
  }
  return found;
}

std::optional<GridModel::TextFind> GridModel::findInRows(int from, int to, const QString &text,
                                                        Qt::CaseSensitivity cs, const FindColumns &columns) const {
  for (int r = from; r < to;) {
    if (loadedRow_[size_t(r)] < 0 || rowHasOwnValue(r, columns)) {
      if (auto f = findInRow(r, 0, text, cs, columns)) return f;
      ++r;
      continue;
    }
    // Rows still as they were loaded, in their order: one run of text.
    int e = r + 1;
    while (e < to && loadedRow_[size_t(e)] == loadedRow_[size_t(e - 1)] + 1 && !rowHasOwnValue(e, columns)) ++e;
    if (auto f = findInLoaded(r, e - r, 0, text, cs, columns)) return f;
    r = e;
  }
  return std::nullopt;
}

std::optional<GridModel::TextFind> GridModel::findText(int row, int col, const QString &text,
                                                       Qt::CaseSensitivity cs) const {
  if (text.isEmpty() || cols() == 0) return std::nullopt;
  compact();
  FindColumns columns;
  columns.ofLoaded.assign(size_t(loadedColumns_), -1);
  for (int c = 0; c < cols(); ++c) {
    const Column &column = columns_[size_t(c)];
    if (column.loaded >= 0) columns.ofLoaded[size_t(column.loaded)] = c;
    if (!column.values.empty()) columns.withValues.push_back(c);
  }
  // The rest of the starting row.
  if (row >= 0 && row < rows_)
    if (auto f = findInRow(row, std::max(col + 1, 0), text, cs, columns)) return f;
  const int first = std::max(row + 1, 0);
  if (first >= rows_) return std::nullopt;
  const auto searchRows = [&](int from, int to) { return findInRows(from, to, text, cs, columns); };
  const qint64 cells = qint64(rows_ - first) * cols();
  const int parts = cells < 200000 ? 1 : std::clamp(QThread::idealThreadCount(), 1, 4);
  if (parts == 1) return searchRows(first, rows_);
  // Each part finds its own first hit; the earliest part's hit is the one.
  std::vector<std::optional<TextFind>> found(static_cast<size_t>(parts));
  std::vector<std::thread> workers;
  const int span = (rows_ - first + parts - 1) / parts;
  for (int k = 0; k < parts; ++k) {
    const int from = first + k * span, to = std::min(rows_, from + span);
    if (from >= to) break;
    workers.emplace_back([&, k, from, to] { found[size_t(k)] = searchRows(from, to); });
  }
  for (std::thread &w : workers) w.join();
  for (const std::optional<TextFind> &f : found)
    if (f) return f;
  return std::nullopt;
}

void GridModel::swapRows(int a, int b) {
  if (a == b || !validRow(a) || !validRow(b)) return;
  compact();
  for (Column &c : columns_) {
    if (!c.values.empty()) std::swap(c.values[size_t(a)], c.values[size_t(b)]);
    std::swap(c.styles[size_t(a)], c.styles[size_t(b)]);
  }
  std::swap(loadedRow_[size_t(a)], loadedRow_[size_t(b)]);
  const bool layout = heights_[size_t(a)] != heights_[size_t(b)] || visible_[size_t(a)] != visible_[size_t(b)];
  std::swap(heights_[size_t(a)], heights_[size_t(b)]);
  std::swap(visible_[size_t(a)], visible_[size_t(b)]);
  const int low = std::min(a, b), high = std::max(a, b);
  if (updating() || high >= publishedRows_) {
    dataDirty_ = true;
    if (layout) rowLayoutDirty_ = true;
    return;
  }
  if (cols() > 0 && publishedCols_ > 0) Q_EMIT dataChanged(index(low, 0), index(high, std::min(cols(), publishedCols_) - 1));
  if (layout) Q_EMIT rowLayoutChanged();
}

}  // namespace vh

#include "moc_grid_model.cpp"
