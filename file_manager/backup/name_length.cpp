#include "file_manager/backup/name_length.h"

#include <QDir>
#include <algorithm>
#include <new>

#include "common/core/folder_walk.h"
#include "common/platform/system/vb_format.h"

namespace vh::shelver {

int pathCharacters(const QString &path) {
  int n = 0;
  for (const QChar c : path)
    if (!c.isLowSurrogate()) ++n;
  return n;
}

QString nameLengthText(int length, const QString &path) {
  return QLatin1Char('[') + QString::number(length).rightJustified(3, QLatin1Char(' ')) + QStringLiteral("] ") + path;
}

QString nameLengthText(const NameLengthEntry &entry) {
  if (entry.deleted) return QStringLiteral("[   ] - - - - - -");
  return nameLengthText(entry.length, entry.path);
}

bool nameLengthLess(const NameLengthEntry &a, const NameLengthEntry &b) {
  if (a.length != b.length) return a.length < b.length;
  return a.path < b.path;
}

NameLengthEntry nameLengthEntry(const QString &path) {
  NameLengthEntry e;
  e.path = path;
  e.length = pathCharacters(path);
  return e;
}

NameLengthScan scanNameLengths(const QString &top, const QString &templates, const std::atomic<bool> *stop,
                               const std::function<void(QList<NameLengthEntry> &&, const NameLengthProgress &)> &batch,
                               int batchSize) {
  NameLengthScan scan;
  FolderWalkOptions options;
  options.templates = templates.trimmed().isEmpty() ? QStringLiteral("*.*") : templates;
  options.fileDetails = true;
  options.secondsOnly = true;
  // The list is sorted by length afterwards: the walk need not sort.
  options.unordered = true;
  options.stop = stop;
  QList<NameLengthEntry> pending;
  pending.reserve(batchSize);
  NameLengthProgress progress;
  const auto handOver = [&] {
    progress.files = scan.files;
    batch(std::move(pending), progress);
    pending = {};
    pending.reserve(batchSize);
  };
  FolderWalkResult result;
  try {
    result = walkFolderTree(top, options, [&](const WalkedFolder &folder) {
      ++scan.folders;
      QString prefix = folder.path;
      if (!prefix.endsWith(QLatin1Char('/'))) prefix += QLatin1Char('/');
      const int prefixLength = pathCharacters(prefix);
      for (const WalkedFile &file : folder.files) {
        NameLengthEntry e;
        e.path = prefix + file.name;
        e.length = prefixLength + pathCharacters(file.name);
        pending.append(std::move(e));
        ++scan.files;
        if (file.size > 0) scan.bytes += file.size;
      }
      progress.folder = folder.path;
      progress.folders = scan.folders;
      // The first files come at once; later batches grow with the list,
      // so the sorted merges stay few however long the branch is.
      if (pending.size() >= std::max<qint64>(batchSize, scan.files / 2)) handOver();
      return true;
    });
  } catch (const std::bad_alloc &) {
    scan.outOfMemory = true;
  }
  if (!pending.isEmpty() || scan.files == 0) {
    progress.folders = scan.folders;
    handOver();
  }
  scan.unreadableFolders = result.unreadableFolders;
  scan.unreadableFolders.removeDuplicates();
  scan.unreadableNames = result.unreadableNames;
  scan.stopped = result.stopped;
  return scan;
}

void mergeNameLengths(QList<NameLengthEntry> &sorted, QList<NameLengthEntry> batch) {
  std::sort(batch.begin(), batch.end(), nameLengthLess);
  if (sorted.isEmpty()) {
    sorted = std::move(batch);
    return;
  }
  const qsizetype middle = sorted.size();
  sorted.append(std::move(batch));
  std::inplace_merge(sorted.begin(), sorted.begin() + middle, sorted.end(), nameLengthLess);
}

QString nameLengthCaption(const QString &top, const NameLengthScan &scan, const QString &templates) {
  const auto n = [](qint64 v) { return formatCount(double(v), QStringLiteral("###,###,###")); };
  return QStringLiteral("Branch: ") + QDir::toNativeSeparators(top) + QStringLiteral("   [ ") + n(scan.files) +
         QStringLiteral(" files in ") + n(scan.folders) + QStringLiteral(" folders; file template: ") + templates +
         QStringLiteral("; branch size: ") + n(scan.bytes) + QStringLiteral(" bytes ]");
}

QString nameLengthProblemsText(const NameLengthScan &scan) {
  if (scan.unreadableFolders.isEmpty() && scan.unreadableNames.isEmpty()) return {};
  // However many there are, they come in one box, each named once.
  QStringList lines;
  if (!scan.unreadableFolders.isEmpty()) {
    lines << QStringLiteral("These folders could not be read; their files are not listed:") << QString();
    for (const QString &f : scan.unreadableFolders) lines << QDir::toNativeSeparators(f);
  }
  if (!scan.unreadableNames.isEmpty()) {
    if (!lines.isEmpty()) lines << QString();
    lines << QStringLiteral("These names are not readable text and are not listed:") << QString();
    for (const QString &f : scan.unreadableNames) lines << QDir::toNativeSeparators(f);
  }
  return lines.join(QStringLiteral("\r\n"));
}

int NameLengthModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(entries_.size()); }

QVariant NameLengthModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= entries_.size()) return {};
  const NameLengthEntry &e = entries_[index.row()];
  if (role == Qt::DisplayRole) return nameLengthText(e);
  if (role == Qt::CheckStateRole) return e.checked ? Qt::Checked : Qt::Unchecked;
  return {};
}

bool NameLengthModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (role != Qt::CheckStateRole || !index.isValid()) return false;
  setChecked(index.row(), value.toInt() == Qt::Checked);
  return true;
}

Qt::ItemFlags NameLengthModel::flags(const QModelIndex &index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

void NameLengthModel::clear() {
  beginResetModel();
  entries_.clear();
  endResetModel();
}

void NameLengthModel::addBatch(QList<NameLengthEntry> batch) {
  if (batch.isEmpty()) return;
  beginResetModel();
  mergeNameLengths(entries_, std::move(batch));
  endResetModel();
}

void NameLengthModel::setChecked(int row, bool on) {
  if (row < 0 || row >= entries_.size() || entries_[row].checked == on) return;
  entries_[row].checked = on;
  const QModelIndex i = index(row);
  Q_EMIT dataChanged(i, i, {Qt::CheckStateRole});
}

void NameLengthModel::setAllChecked(bool on) {
  if (entries_.isEmpty()) return;
  for (NameLengthEntry &e : entries_) e.checked = on;
  Q_EMIT dataChanged(index(0), index(int(entries_.size()) - 1), {Qt::CheckStateRole});
}

void NameLengthModel::setPath(int row, const QString &path) {
  if (row < 0 || row >= entries_.size()) return;
  entries_[row].path = path;
  entries_[row].length = pathCharacters(path);
  const QModelIndex i = index(row);
  Q_EMIT dataChanged(i, i);
}

void NameLengthModel::markDeleted(int row) {
  if (row < 0 || row >= entries_.size()) return;
  entries_[row].deleted = true;
  const QModelIndex i = index(row);
  Q_EMIT dataChanged(i, i);
}

}  // namespace vh::shelver
