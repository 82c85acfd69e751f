#include "find_files/found_files_model.h"

#include <QDateTime>
#include <QHash>
#include <QPainter>
#include <QPixmap>

#include <ctime>

#include "common/core/dispatcher.h"
#include "common/platform/system/local_time.h"
#include "common/platform/system/vb_format.h"

namespace vh::hunter {

QString groupedSize(qint64 size) {
  if (size == 0) return QString();
  return digitsInThousands(size);
}

QString rowDateText(qint64 secondsSinceEpoch) {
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
  return QString(text, at);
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

int FoundFilesModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int FoundFilesModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString FoundFilesModel::text(int row, int column) const {
  if (row < 0 || row >= int(rows_.size())) return QString();
  const Row &r = rows_[size_t(row)];
  switch (column) {
    case NameColumn: return r.name;
    case FolderColumn: return r.folder;
    case SizeColumn: return r.textual ? r.sizeText : r.size < 0 ? QString() : groupedSize(r.size);
    case DateColumn: return r.textual ? r.dateText : r.size < 0 ? QString() : rowDateText(r.modified);
    default: return QString();
  }
}

QString FoundFilesModel::key(int row) const {
  if (row < 0 || row >= int(rows_.size())) return QString();
  return QStringLiteral("K_") + QString::number(rows_[size_t(row)].key);
}

QString FoundFilesModel::fullPath(int row) const { return text(row, FolderColumn) + text(row, NameColumn); }

int FoundFilesModel::kind(int row) const {
  if (row < 0 || row >= int(rows_.size())) return 1;
  const Row &r = rows_[size_t(row)];
  if (r.kind == 0) {
    const qsizetype dot = r.name.lastIndexOf(QLatin1Char('.'));
    r.kind = dot < 0 ? 1 : FileKindFromExtension(r.name.mid(dot)).code;
  }
  return r.kind;
}

QVariant FoundFilesModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= int(rows_.size())) return {};
  const int row = index.row();
  switch (role) {
    case Qt::DisplayRole: return text(row, index.column());
    case Qt::DecorationRole:
      if (index.column() == NameColumn && icons_ && rows_[size_t(row)].size >= 0) return kindIcon(kind(row));
      return {};
    case Qt::CheckStateRole:
      if (index.column() == NameColumn && tickBoxes_) return rows_[size_t(row)].ticked ? Qt::Checked : Qt::Unchecked;
      return {};
    case Qt::TextAlignmentRole:
      if (index.column() == SizeColumn) return int(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    default: return {};
  }
}

bool FoundFilesModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (role != Qt::CheckStateRole || !tickBoxes_ || !index.isValid() || index.column() != NameColumn) return false;
  rows_[size_t(index.row())].ticked = value.toInt() == Qt::Checked;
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

void FoundFilesModel::appendRows(const QList<FoundFile> &files) {
  if (files.isEmpty()) return;
  const int first = int(rows_.size());
  beginInsertRows(QModelIndex(), first, first + int(files.size()) - 1);
  for (const FoundFile &f : files) {
    Row r;
    r.name = f.name;
    r.folder = f.folder;
    r.size = std::max<qint64>(f.size, 0);
    r.modified = f.modified;
    r.key = nextKey_++;
    rows_.push_back(std::move(r));
  }
  endInsertRows();
}

void FoundFilesModel::appendTextRow(const QString &text) {
  const int first = int(rows_.size());
  beginInsertRows(QModelIndex(), first, first);
  Row r;
  r.name = text;
  r.key = nextKey_++;
  r.kind = 1;
  rows_.push_back(std::move(r));
  endInsertRows();
}

void FoundFilesModel::appendListRows(const QList<ListRow> &rows) {
  if (rows.isEmpty()) return;
  const int first = int(rows_.size());
  beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
  for (const ListRow &l : rows) {
    Row r;
    r.name = l.name;
    r.folder = l.folder;
    r.size = 0;
    r.textual = true;
    r.sizeText = l.size;
    r.dateText = l.date;
    r.key = nextKey_++;
    rows_.push_back(std::move(r));
  }
  endInsertRows();
}

ListRow FoundFilesModel::listRow(int row) const {
  return {text(row, NameColumn), text(row, FolderColumn), text(row, SizeColumn), text(row, DateColumn)};
}

QList<ListRow> FoundFilesModel::listRows() const {
  QList<ListRow> out;
  out.reserve(qsizetype(rows_.size()));
  for (int r = 0; r < int(rows_.size()); ++r) out.push_back(listRow(r));
  return out;
}

void FoundFilesModel::clear() {
  beginResetModel();
  rows_.clear();
  endResetModel();
}

void FoundFilesModel::setTickBoxes(bool on) {
  if (tickBoxes_ == on) return;
  beginResetModel();
  tickBoxes_ = on;
  endResetModel();
}

bool FoundFilesModel::isTicked(int row) const {
  return tickBoxes_ && row >= 0 && row < int(rows_.size()) && rows_[size_t(row)].ticked;
}

void FoundFilesModel::setTicked(int row, bool on) {
  if (row < 0 || row >= int(rows_.size()) || rows_[size_t(row)].ticked == on) return;
  rows_[size_t(row)].ticked = on;
  if (tickBoxes_) Q_EMIT dataChanged(index(row, 0), index(row, 0), {Qt::CheckStateRole});
}

void FoundFilesModel::markRemoved(int row) {
  if (row < 0 || row >= int(rows_.size())) return;
  Row &r = rows_[size_t(row)];
  r.name = QStringLiteral("- - -");
  r.folder.clear();
  r.size = -1;
  r.modified = 0;
  r.textual = true;
  r.sizeText.clear();
  r.dateText.clear();
  r.kind = 1;
  Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void FoundFilesModel::untickAll() {
  for (Row &r : rows_) r.ticked = false;
  if (tickBoxes_ && !rows_.empty()) Q_EMIT dataChanged(index(0, 0), index(int(rows_.size()) - 1, 0), {Qt::CheckStateRole});
}

void FoundFilesModel::setIconsShown(bool on) {
  if (icons_ == on) return;
  icons_ = on;
  if (!rows_.empty()) Q_EMIT dataChanged(index(0, 0), index(int(rows_.size()) - 1, 0), {Qt::DecorationRole});
}

bool FoundFilesModel::isRemoved(int row) const {
  return row >= 0 && row < int(rows_.size()) && rows_[size_t(row)].folder.isEmpty();
}

void FoundFilesModel::setName(int row, const QString &name) {
  if (row < 0 || row >= int(rows_.size())) return;
  rows_[size_t(row)].name = name;
  rows_[size_t(row)].kind = 0;
  Q_EMIT dataChanged(index(row, NameColumn), index(row, NameColumn));
}

void FoundFilesModel::setModified(int row, qint64 secondsSinceEpoch) {
  if (row < 0 || row >= int(rows_.size()) || rows_[size_t(row)].size < 0) return;
  rows_[size_t(row)].modified = secondsSinceEpoch;
  Q_EMIT dataChanged(index(row, DateColumn), index(row, DateColumn));
}

}  // namespace vh::hunter

#include "moc_found_files_model.cpp"
