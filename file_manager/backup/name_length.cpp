#include "file_manager/backup/name_length.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// The branch size of the caption is summed beside the walk: a look at each
// file's size costs about as much as the listing itself, and the list needs
// only the names.  The walk hands each folder's files over as it lists
// them; the total is complete once finish() returns.  A stop ends the sum
// as it ends the walk, so Esc is not kept waiting for sizes still to come.
class BranchSizeSum {
 public:
  explicit BranchSizeSum(const std::atomic<bool> *stop) : stop_(stop), worker_([this] { run(); }) {}
  ~BranchSizeSum() { finish(); }

  void add(const QString &folder, const QList<WalkedFile> &files) {
    if (files.isEmpty()) return;
    const std::lock_guard<std::mutex> g(lock_);
    pending_.emplace_back(folder, files);
    arrived_.notify_one();
  }

  qint64 finish() {
    if (worker_.joinable()) {
      {
        const std::lock_guard<std::mutex> g(lock_);
        closed_ = true;
        arrived_.notify_one();
      }
      worker_.join();
    }
    return bytes_;
  }

 private:
  bool stopped() const { return stop_ && stop_->load(std::memory_order_relaxed); }

  void run() {
    for (;;) {
      std::deque<std::pair<QString, QList<WalkedFile>>> taken;
      {
        std::unique_lock<std::mutex> g(lock_);
        arrived_.wait(g, [this] { return closed_ || !pending_.empty(); });
        if (pending_.empty()) return;
        taken.swap(pending_);
      }
      for (const auto &[folder, files] : taken)
        if (!stopped()) sum(folder, files);
    }
  }

  // A file's size as the walk would have read it: through a link to the
  // file it points to (a link to a folder adds nothing); a file gone
  // meanwhile adds nothing.
  void sum(const QString &folder, const QList<WalkedFile> &files) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    for (const WalkedFile &file : files) {
      if (stopped()) break;
      struct stat st {};
      if (::fstatat(fd, QFile::encodeName(file.name).constData(), &st, 0) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        bytes_ += qint64(st.st_size);
    }
    ::close(fd);
  }

  const std::atomic<bool> *stop_;
  std::mutex lock_;
  std::condition_variable arrived_;
  std::deque<std::pair<QString, QList<WalkedFile>>> pending_;
  bool closed_ = false;
  qint64 bytes_ = 0;  // written by the worker only, read after it ended
  std::thread worker_;
};

}  // namespace

NameLengthScan scanNameLengths(const QString &top, const QString &templates, const std::atomic<bool> *stop,
                               const std::function<void(QList<NameLengthEntry> &&, const NameLengthProgress &)> &batch,
                               int batchSize) {
  NameLengthScan scan;
  FolderWalkOptions options;
  options.templates = templates.trimmed().isEmpty() ? QStringLiteral("*.*") : templates;
  // Names only: the sizes are summed beside the walk.
  options.fileDetails = false;
  // The list is sorted by length afterwards: the walk need not sort.
  options.unordered = true;
  // A link is listed by its own path, as the backup copies it: a link to a
  // folder is not walked, so the files behind it are not named under paths
  // no backup makes (nor left out at their own paths, nor the whole disk
  // walked through a link to "/").
  options.keepLinks = true;
  // A drive mounted inside the branch is a drive of its own, which the
  // backup of the branch does not enter either.
  options.oneFileSystem = true;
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
  BranchSizeSum sizes(stop);
  try {
    result = walkFolderTree(top, options, [&](const WalkedFolder &folder) {
      ++scan.folders;
      sizes.add(folder.path, folder.files);
      QString prefix = folder.path;
      if (!prefix.endsWith(QLatin1Char('/'))) prefix += QLatin1Char('/');
      const int prefixLength = pathCharacters(prefix);
      for (const WalkedFile &file : folder.files) {
        NameLengthEntry e;
        e.path = prefix + file.name;
        e.length = prefixLength + pathCharacters(file.name);
        pending.append(std::move(e));
        ++scan.files;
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
  scan.bytes = sizes.finish();
  scan.unreadableFolders = result.unreadableFolders;
  scan.unreadableFolders.removeDuplicates();
  scan.unreadableNames = result.unreadableNames;
  scan.stopped = result.stopped;
  return scan;
}

namespace {

// How many characters every path of the lists begins with alike, at most
// `limit`, the paths compared with `first`.
qsizetype sharedStart(const QString &first, qsizetype limit, const QList<NameLengthEntry> &entries) {
  for (const NameLengthEntry &e : entries) {
    limit = std::min(limit, e.path.size());
    const QChar *a = first.constData(), *b = e.path.constData();
    if (std::memcmp(a, b, size_t(limit) * sizeof(QChar)) == 0) continue;
    limit = std::mismatch(a, a + limit, b).first - a;
    if (limit == 0) break;
  }
  return limit;
}

}  // namespace

void mergeNameLengths(QList<NameLengthEntry> &sorted, QList<NameLengthEntry> batch) {
  if (batch.isEmpty()) return;
  // The paths of one branch all begin with the branch itself, most of each
  // path: the order is the same when the comparison starts after it.
  const QString first = batch.first().path;
  const qsizetype skip = sharedStart(first, sharedStart(first, first.size(), batch), sorted);
  const auto less = [skip](const NameLengthEntry &a, const NameLengthEntry &b) {
    if (a.length != b.length) return a.length < b.length;
    return QStringView(a.path).mid(skip) < QStringView(b.path).mid(skip);
  };
  std::sort(batch.begin(), batch.end(), less);
  if (sorted.isEmpty()) {
    sorted = std::move(batch);
    return;
  }
  const qsizetype middle = sorted.size();
  sorted.append(std::move(batch));
  std::inplace_merge(sorted.begin(), sorted.begin() + middle, sorted.end(), less);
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
