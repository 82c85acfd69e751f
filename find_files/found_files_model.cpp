#include "find_files/found_files_model.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/local_time.h"
#include "common/platform/system/vb_format.h"

namespace vh::hunter {

QString groupedSize(qint64 size) {
  if (size == 0) return QString();
  return digitsInThousands(size);
}

namespace {

// The text of the last minute a row's date fell in.  The files of a folder
// often share their minute (copied or unpacked together), and a minute's
// moments share their text as long as the offset from UTC stays the same
// within it, which the offsets at its first and last second tell; it serves
// while localTimeFields would not read the zone again (the same second of
// the clock, the same TZ).
struct LastMinute {
  qint64 from = 1, to = 0;  // its moments, in seconds since the epoch
  long offset = 0;
  bool offsetChecked = false;
  qint64 clockSecond = 0;
  std::optional<std::string> zone;
  QString text;
};

// SteadyZone scopes open on this thread, and whether the zone was read
// since the first of them began.
thread_local int steadyScopes = 0;
thread_local bool steadyZoneRead = false;

}  // namespace

SteadyZone::SteadyZone() { ++steadyScopes; }

SteadyZone::~SteadyZone() {
  if (--steadyScopes == 0) steadyZoneRead = false;
}

QString rowDateText(qint64 secondsSinceEpoch) {
  thread_local LastMinute last;
  // Within a steady pass the clock second and the zone stay those of its
  // first text.
  const bool steady = steadyScopes > 0 && steadyZoneRead;
  const qint64 clockSecond =
      steady ? last.clockSecond
             : std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
                   .count();
  const char *zone = steady ? nullptr : std::getenv("TZ");
  const bool sameZone = steady || (last.zone.has_value() == (zone != nullptr) && (!zone || *last.zone == zone));
  if (steadyScopes > 0) steadyZoneRead = true;
  if (sameZone && clockSecond == last.clockSecond && secondsSinceEpoch >= last.from && secondsSinceEpoch <= last.to) {
    if (!last.offsetChecked) {
      std::tm first{}, end{};
      last.offsetChecked = localTimeFields(last.from, &first) && localTimeFields(last.to, &end) &&
                           first.tm_gmtoff == last.offset && end.tm_gmtoff == last.offset;
      if (!last.offsetChecked) last.to = last.from - 1;
    }
    if (last.offsetChecked) return last.text;
  }
  // Written by hand from the local fields: Qt's local time reads the zone
  // file again for every row.
  std::tm local{};
  if (!localTimeFields(secondsSinceEpoch, &local))
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toString(QStringLiteral("yyyy.MM.dd  HH:mm"));
  const int year = local.tm_year + 1900;  // 1901..2038 in this range
  const int parts[] = {year / 100, year % 100, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
  QChar text[17];
  int at = 0;
  for (int i = 0; i < 6; ++i) {
    text[at++] = QLatin1Char(char('0' + parts[i] / 10));
    text[at++] = QLatin1Char(char('0' + parts[i] % 10));
    if (i == 1 || i == 2) text[at++] = QLatin1Char('.');
    if (i == 3) {
      text[at++] = QLatin1Char(' ');
      text[at++] = QLatin1Char(' ');
    }
    if (i == 4) text[at++] = QLatin1Char(':');
  }
  last.from = secondsSinceEpoch - std::min(local.tm_sec, 59);
  last.to = last.from + 59;
  last.offset = local.tm_gmtoff;
  last.offsetChecked = false;
  last.clockSecond = clockSecond;
  if (!sameZone) last.zone = zone ? std::optional<std::string>(zone) : std::nullopt;
  last.text = QString(text, at);
  return last.text;
}

QIcon kindIcon(int kind) {
  static QHash<int, QIcon> icons;
  if (const auto found = icons.constFind(kind); found != icons.constEnd()) return *found;
  // A sheet with a coloured band and a letter for the kind; the colour is
  // spread over the kinds so that neighbours differ.
  static const char kLetters[] = "??RLWXPUAIFEMVZHIDIO?T";
  const QString description =
      QString(QLatin1Char(kind > 0 && kind < int(sizeof kLetters) - 1 ? kLetters[kind] : '?'));
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(110, 110, 110));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(2.5, 0.5, 11, 15));
  const QColor band = QColor::fromHsv((kind * 47) % 360, 170, kind == 1 ? 120 : 200);
  p.fillRect(QRectF(3, 1, 10, 5), band);
  QFont f = p.font();
  f.setPixelSize(8);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QRectF(3, 6, 10, 9), Qt::AlignCenter, description);
  p.end();
  return icons.insert(kind, QIcon(pixmap)).value();
}

const QStringList &FoundFilesModel::headers() {
  static const QStringList h = {QStringLiteral("Name"), QStringLiteral("Folder"), QStringLiteral("Size"),
                                QStringLiteral("yyyy.mm.dd  hh:mm")};
  return h;
}

FoundFilesModel::FoundFilesModel(QObject *parent) : QAbstractTableModel(parent) {}

int FoundFilesModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(order_.size()); }

int FoundFilesModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString FoundFilesModel::text(int row, int column) const {
  if (!valid(row)) return QString();
  const Row &r = at(row);
  switch (column) {
    case NameColumn: return r.name;
    case FolderColumn: return r.folder;
    case SizeColumn: return r.textual ? sizeText(r) : r.size < 0 ? QString() : groupedSize(r.size);
    case DateColumn: return r.textual ? dateText(r) : r.size < 0 ? QString() : rowDateText(r.modified);
    default: return QString();
  }
}

const QString &FoundFilesModel::sizeText(const Row &r) const {
  static const QString none;
  return r.written < 0 ? none : writtenTexts_[size_t(r.written)].size;
}

const QString &FoundFilesModel::dateText(const Row &r) const {
  static const QString none;
  return r.written < 0 ? none : writtenTexts_[size_t(r.written)].date;
}

QString FoundFilesModel::key(int row) const {
  if (!valid(row)) return QString();
  return QStringLiteral("K_") + QString::number(at(row).key);
}

QString joinFolderAndName(const QString &folder, const QString &name) {
  return folder.isEmpty() ? name : joinFolderName(folder, name);
}

bool namesFolder(const QString &path) {
  const QFileInfo info(path);
  return info.isDir() && !info.isSymLink();
}

QString FoundFilesModel::fullPath(int row) const {
  const QString path = joinFolderAndName(nativeFolder(row), text(row, NameColumn));
  // A list written on Windows may name a file in other letter case than it
  // has here, as it may its folder: the one name of the folder that matches
  // ignoring case is the file.  Only such rows, and only when the exact
  // name is not there; each is looked up once.
  if (path.isEmpty() || !hasWindowsDriveForm(text(row, FolderColumn))) return path;
  const QFileInfo exact(path);
  if (exact.exists() || exact.isSymLink()) return path;
  if (const auto known = resolvedPaths_.constFind(path); known != resolvedPaths_.constEnd()) return *known;
  const QString resolved = resolvePathCase(path);
  resolvedPaths_.insert(path, resolved);
  return resolved;
}

QString FoundFilesModel::nativeFolder(int row) const {
  const QString folder = text(row, FolderColumn);
  if (!hasWindowsDriveForm(folder)) return folder;
  if (const auto known = nativeFolders_.constFind(folder); known != nativeFolders_.constEnd()) return *known;
  QString native = nativeListPath(folder);
  if (!native.startsWith(QLatin1Char('/')))
    native = folder;
  else if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))
    native = EnsureTrailingBackslash(native);
  nativeFolders_.insert(folder, native);
  return native;
}

int FoundFilesModel::kind(int row) const {
  if (!valid(row)) return 1;
  const Row &r = at(row);
  if (r.kind == 0) {
    const qsizetype dot = r.name.lastIndexOf(QLatin1Char('.'));
    r.kind = qint16(dot < 0 ? 1 : FileKindFromExtension(r.name.mid(dot)).code);
  }
  return r.kind;
}

QVariant FoundFilesModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || !valid(index.row())) return {};
  const int row = index.row();
  switch (role) {
    case Qt::DisplayRole: return text(row, index.column());
    case Qt::DecorationRole:
      if (index.column() == NameColumn && icons_ && at(row).size >= 0) return kindIcon(kind(row));
      return {};
    case Qt::CheckStateRole:
      if (index.column() == NameColumn && tickBoxes_) return at(row).ticked ? Qt::Checked : Qt::Unchecked;
      return {};
    case Qt::TextAlignmentRole:
      if (index.column() == SizeColumn) return int(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    default: return {};
  }
}

bool FoundFilesModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (role != Qt::CheckStateRole || !tickBoxes_ || !index.isValid() || index.column() != NameColumn ||
      !valid(index.row()))
    return false;
  at(index.row()).ticked = value.toInt() == Qt::Checked;
  Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
  return true;
}

QVariant FoundFilesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
    return headers()[section];
  return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags FoundFilesModel::flags(const QModelIndex &index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (tickBoxes_ && index.column() == NameColumn) f |= Qt::ItemIsUserCheckable;
  return f;
}

void FoundFilesModel::appendStored(Row &&row) {
  row.key = nextKey_++;
  order_.push_back(int(rows_.size()));
  rows_.push_back(std::move(row));
}

void FoundFilesModel::appendRows(const QList<FoundFile> &files) { appendRows(QList<FoundFile>(files)); }

void FoundFilesModel::appendRows(QList<FoundFile> &&files) {
  if (files.isEmpty()) return;
  const int first = int(order_.size());
  beginInsertRows(QModelIndex(), first, first + int(files.size()) - 1);
  // The rows go into blocks that never move; the row order grows by its
  // own doubling (a reserve per batch would make every batch move all
  // numbers before it).
  for (FoundFile &f : files) {
    Row r;
    r.name = std::move(f.name);
    r.folder = std::move(f.folder);
    r.size = std::max<qint64>(f.size, 0);
    r.modified = f.modified;
    appendStored(std::move(r));
  }
  files.clear();
  endInsertRows();
  if (sorting_) placeNewRows(first);
}

void FoundFilesModel::appendTextRow(const QString &text) {
  const int first = int(order_.size());
  beginInsertRows(QModelIndex(), first, first);
  Row r;
  r.name = text;
  r.kind = 1;
  appendStored(std::move(r));
  endInsertRows();
  if (sorting_) placeNewRows(first);
}

void FoundFilesModel::appendListRows(const QList<ListRow> &rows) {
  if (rows.isEmpty()) return;
  const int first = int(order_.size());
  beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
  for (const ListRow &l : rows) {
    Row r;
    r.name = l.name;
    r.folder = l.folder;
    r.size = 0;
    r.textual = true;
    if (!l.size.isEmpty() || !l.date.isEmpty()) {
      r.written = int(writtenTexts_.size());
      writtenTexts_.push_back({l.size, l.date});
    }
    appendStored(std::move(r));
  }
  endInsertRows();
  if (sorting_) placeNewRows(first);
}

ListRow FoundFilesModel::listRow(int row) const {
  return {text(row, NameColumn), text(row, FolderColumn), text(row, SizeColumn), text(row, DateColumn)};
}

QList<ListRow> FoundFilesModel::listRows() const {
  const SteadyZone zone;
  QList<ListRow> out;
  out.reserve(qsizetype(order_.size()));
  for (int r = 0; r < int(order_.size()); ++r) out.push_back(listRow(r));
  return out;
}

void FoundFilesModel::clear() {
  beginResetModel();
  rows_.clear();
  order_.clear();
  writtenTexts_.clear();
  folded_.clear();
  foldedColumn_ = -1;
  dateKeys_.clear();
  // The drives may have changed since.
  nativeFolders_.clear();
  resolvedPaths_.clear();
  endResetModel();
}

// --- Sorting ---

qint64 sizeFromText(const QString &text) {
  qint64 value = 0;
  for (const QChar c : text)
    if (c.isDigit() && c.unicode() < 128) {
      // A number beyond any file stays the largest rather than wrap.
      if (value > (std::numeric_limits<qint64>::max() - 9) / 10) return std::numeric_limits<qint64>::max();
      value = value * 10 + (c.unicode() - '0');
    }
  return value;
}

qint64 dateKeyFromText(const QString &text) {
  if (text.isEmpty()) return -1;
  // "yyyy.mm.dd  hh:mm": digits where digits stand, the marks between them.
  static const char kForm[] = "9999.99.99  99:99";
  if (text.size() != qsizetype(sizeof kForm - 1)) return std::numeric_limits<qint64>::max();
  qint64 key = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (kForm[i] == '9') {
      if (c < '0' || c > '9') return std::numeric_limits<qint64>::max();
      key = key * 10 + (c - '0');
    } else if (c != char16_t(kForm[i])) {
      return std::numeric_limits<qint64>::max();
    }
  }
  return key;
}

void FoundFilesModel::prepareSortKeys() const {
  if (sortColumn_ == NameColumn || sortColumn_ == FolderColumn) {
    if (foldedColumn_ != sortColumn_) {
      folded_.clear();
      foldedColumn_ = sortColumn_;
    }
    folded_.resize(rows_.size());
  } else if (sortColumn_ == DateColumn) {
    dateKeys_.resize(rows_.size(), kNoKey);
  }
}

void FoundFilesModel::forgetSortKeys(int stored) const {
  if (size_t(stored) < folded_.size()) folded_[size_t(stored)].clear();
  if (size_t(stored) < dateKeys_.size()) dateKeys_[size_t(stored)] = kNoKey;
}

qint64 FoundFilesModel::dateKey(int stored) const {
  qint64 &key = dateKeys_[size_t(stored)];
  if (key != kNoKey) return key;
  const Row &r = rows_[size_t(stored)];
  if (r.textual) {
    key = dateKeyFromText(dateText(r));
  } else if (r.size < 0) {
    key = -1;
  } else {
    std::tm local{};
    if (localTimeFields(r.modified, &local)) {
      key = ((((qint64(local.tm_year) + 1900) * 100 + local.tm_mon + 1) * 100 + local.tm_mday) * 100 +
             local.tm_hour) * 100 + local.tm_min;
    } else {
      key = dateKeyFromText(rowDateText(r.modified));
    }
  }
  return key;
}

const QString &FoundFilesModel::folded(int stored) const {
  QString &text = folded_[size_t(stored)];
  if (text.isEmpty()) {
    const Row &r = rows_[size_t(stored)];
    text = (foldedColumn_ == FolderColumn ? r.folder : r.name).toCaseFolded();
  }
  return text;
}

int FoundFilesModel::compareRows(int a, int b) const {
  switch (sortColumn_) {
    case SizeColumn: {
      const Row &x = rows_[size_t(a)], &y = rows_[size_t(b)];
      const qint64 p = x.textual ? sizeFromText(sizeText(x)) : std::max<qint64>(x.size, 0);
      const qint64 q = y.textual ? sizeFromText(sizeText(y)) : std::max<qint64>(y.size, 0);
      return p < q ? -1 : p > q ? 1 : 0;
    }
    case DateColumn: {
      const qint64 x = dateKey(a), y = dateKey(b);
      return x < y ? -1 : x > y ? 1 : 0;
    }
    default: return QString::compare(folded(a), folded(b));
  }
}

bool FoundFilesModel::before(int a, int b) const {
  const int c = compareRows(a, b);
  return sortOrder_ == 1 ? c > 0 : c < 0;
}

void FoundFilesModel::setSortColumn(int column) { sortColumn_ = column >= 0 && column < ColumnCount ? column : 0; }

void FoundFilesModel::setSortOrder(int order) { sortOrder_ = order == 1 ? 1 : 0; }

bool FoundFilesModel::sortByColumn(int column) {
  if (order_.size() < 2 || column < 0 || column >= ColumnCount) return false;
  sorting_ = true;
  sortColumn_ = column;
  sortOrder_ = sortOrder_ == 0 ? 1 : 0;
  prepareSortKeys();
  std::vector<int> order(order_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  std::stable_sort(order.begin(), order.end(),
                   [this](int x, int y) { return before(storedIndex(x), storedIndex(y)); });
  applyOrder(order);
  return true;
}

void FoundFilesModel::placeNewRows(int first) {
  const int n = int(order_.size());
  if (first >= n) return;
  prepareSortKeys();
  std::vector<int> fresh(size_t(n - first));
  for (int i = first; i < n; ++i) fresh[size_t(i - first)] = i;
  std::stable_sort(fresh.begin(), fresh.end(),
                   [this](int x, int y) { return before(storedIndex(x), storedIndex(y)); });
  // Each new row goes after the rows it does not come before: a search
  // over them, not a comparison with every row, so that a list of many
  // thousand rows takes new rows at little cost.  The new rows are in
  // order, so each search starts where the last one ended and widens its
  // steps from there before it halves them.
  std::vector<int> order;
  order.reserve(size_t(n));
  int from = 0;
  for (const int f : fresh) {
    const int row = storedIndex(f);
    int lo = from, hi = first;
    for (int step = 1;; step *= 2) {
      const int probe = from + step - 1;
      if (probe >= first) break;
      if (before(row, storedIndex(probe))) {
        hi = probe;
        break;
      }
      lo = probe + 1;
      if (step > first) break;
    }
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      if (before(row, storedIndex(mid))) hi = mid;
      else lo = mid + 1;
    }
    for (; from < lo; ++from) order.push_back(from);
    order.push_back(f);
  }
  for (; from < first; ++from) order.push_back(from);
  applyOrder(order);
}

void FoundFilesModel::applyOrder(const std::vector<int> &order) {
  Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList from = persistentIndexList();
  std::vector<int> next(order.size());
  for (size_t i = 0; i < order.size(); ++i) next[i] = order_[size_t(order[i])];
  if (!from.isEmpty()) {
    std::vector<int> newRowOf(order.size());
    for (size_t i = 0; i < order.size(); ++i) newRowOf[size_t(order[i])] = int(i);
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &i : from)
      to << (i.row() < int(newRowOf.size()) ? index(newRowOf[size_t(i.row())], i.column()) : QModelIndex());
    order_.swap(next);
    changePersistentIndexList(from, to);
  } else {
    order_.swap(next);
  }
  Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FoundFilesModel::removeListRow(int row) {
  if (!valid(row)) return;
  beginRemoveRows(QModelIndex(), row, row);
  const int stored = order_[size_t(row)];
  order_.erase(order_.begin() + row);
  rows_.erase(size_t(stored));
  if (size_t(stored) < folded_.size()) folded_.erase(folded_.begin() + stored);
  if (size_t(stored) < dateKeys_.size()) dateKeys_.erase(dateKeys_.begin() + stored);
  for (int &o : order_)
    if (o > stored) --o;
  endRemoveRows();
}

// --- Ticks and changes in place ---

void FoundFilesModel::setTickBoxes(bool on) {
  if (tickBoxes_ == on) return;
  beginResetModel();
  tickBoxes_ = on;
  endResetModel();
}

bool FoundFilesModel::isTicked(int row) const { return tickBoxes_ && valid(row) && at(row).ticked; }

void FoundFilesModel::setTicked(int row, bool on) {
  if (!valid(row) || at(row).ticked == on) return;
  at(row).ticked = on;
  if (tickBoxes_) Q_EMIT dataChanged(index(row, 0), index(row, 0), {Qt::CheckStateRole});
}

void FoundFilesModel::markRemoved(int row) {
  if (!valid(row)) return;
  Row &r = at(row);
  r.name = QStringLiteral("- - -");
  r.folder.clear();
  r.size = -1;
  r.modified = 0;
  r.textual = true;
  r.written = -1;
  r.kind = 1;
  forgetSortKeys(storedIndex(row));
  Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void FoundFilesModel::untickAll() {
  rows_.forEach([](Row &r) { r.ticked = false; });
  if (tickBoxes_ && !order_.empty())
    Q_EMIT dataChanged(index(0, 0), index(int(order_.size()) - 1, 0), {Qt::CheckStateRole});
}

void FoundFilesModel::setIconsShown(bool on) {
  if (icons_ == on) return;
  icons_ = on;
  if (!order_.empty()) Q_EMIT dataChanged(index(0, 0), index(int(order_.size()) - 1, 0), {Qt::DecorationRole});
}

bool FoundFilesModel::isRemoved(int row) const { return valid(row) && at(row).folder.isEmpty(); }

void FoundFilesModel::setName(int row, const QString &name) {
  if (!valid(row)) return;
  at(row).name = name;
  at(row).kind = 0;
  forgetSortKeys(storedIndex(row));
  Q_EMIT dataChanged(index(row, NameColumn), index(row, NameColumn));
}

void FoundFilesModel::setModified(int row, qint64 secondsSinceEpoch) {
  if (!valid(row) || at(row).size < 0) return;
  at(row).modified = secondsSinceEpoch;
  forgetSortKeys(storedIndex(row));
  Q_EMIT dataChanged(index(row, DateColumn), index(row, DateColumn));
}

}  // namespace vh::hunter

#include "moc_found_files_model.cpp"
