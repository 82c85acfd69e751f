#include "unicode_explorer/folder_listing.h"

#include <QApplication>
#include <QFile>
#include <QFileIconProvider>
#include <QFileSystemWatcher>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPointer>
#include <QRunnable>
#include <QStyle>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>

#include "common/core/directory_lister.h"
#include "common/file_dialogs/tile_preview.h"
#include "common/platform/system/suite_paths.h"

namespace vh::glyphatlas {

namespace {

const QSet<QString> &pictureSuffixes() {
  static const QSet<QString> suffixes = [] {
    QSet<QString> s;
    for (const QByteArray &f : QImageReader::supportedImageFormats()) s.insert(QString::fromLatin1(f).toLower());
    return s;
  }();
  return suffixes;
}

QString suffixOf(const QString &name) {
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  return dot <= 0 ? QString() : name.mid(dot + 1).toLower();
}

}  // namespace

QString markedName(const FolderEntry &entry) {
  if (entry.validName) return entry.name;
  return entry.name + QStringLiteral("  [name not in UTF-8]");
}

QString markedPath(const QByteArray &pathBytes) {
  const QString shown = QString::fromUtf8(pathBytes);
  return QByteArrayView(pathBytes).isValidUtf8() ? shown : shown + QStringLiteral("  [name not in UTF-8]");
}

QByteArray entryPathBytes(const QString &folder, const FolderEntry &entry) {
  return entryPathBytes(QFile::encodeName(folder), entry);
}

QByteArray entryPathBytes(const QByteArray &folder, const FolderEntry &entry) {
  QByteArray p = folder;
  if (!p.endsWith('/')) p += '/';
  return p + entry.rawName;
}

QUrl fileUrlOfBytes(const QByteArray &pathBytes) {
  return QUrl::fromEncoded("file://" + pathBytes.toPercentEncoding("/"), QUrl::StrictMode);
}

void sortEntries(QList<FolderEntry> &entries) {
  std::sort(entries.begin(), entries.end(), [](const FolderEntry &a, const FolderEntry &b) {
    if (a.isFolder != b.isFolder) return a.isFolder;
    const int c = a.name.compare(b.name, Qt::CaseInsensitive);
    if (c != 0) return c < 0;
    return a.rawName < b.rawName;
  });
}

FolderReading readFolder(const QString &folder, const std::atomic_bool *stop) {
  return readFolderBytes(QFile::encodeName(folder), stop);
}

FolderReading readFolderBytes(const QByteArray &folder, const std::atomic_bool *stop) {
  FolderReading out;
  DIR *dir = opendir(folder.constData());
  if (!dir) {
    out.readable = false;
    return out;
  }
  const int fd = dirfd(dir);
  while (const dirent *d = readdir(dir)) {
    if (stop && stop->load(std::memory_order_relaxed)) break;
    const char *n = d->d_name;
    if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
    FolderEntry e;
    e.rawName = QByteArray(n);
    e.validName = QByteArrayView(e.rawName).isValidUtf8();
    e.name = QString::fromUtf8(e.rawName);
    e.isLink = d->d_type == DT_LNK;
    struct stat st;
    // A link counts as what it leads to; a broken one as a file.
    if (fstatat(fd, n, &st, 0) == 0 || fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) == 0) {
      e.isFolder = S_ISDIR(st.st_mode);
      e.size = st.st_size;
      e.modifiedMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    }
    out.entries.append(std::move(e));
  }
  closedir(dir);
  if (!(stop && stop->load())) sortEntries(out.entries);
  return out;
}

FolderListModel::FolderListModel(QObject *parent)
    : QAbstractTableModel(parent),
      pictures_(new QThreadPool(this)),
      watcher_(new QFileSystemWatcher(this)),
      changeDelay_(new QTimer(this)) {
  pictures_->setMaxThreadCount(2);
  changeDelay_->setSingleShot(true);
  changeDelay_->setInterval(250);
  connect(watcher_, &QFileSystemWatcher::directoryChanged, changeDelay_, qOverload<>(&QTimer::start));
  connect(changeDelay_, &QTimer::timeout, this, &FolderListModel::folderChanged);
}

FolderListModel::~FolderListModel() {
  if (stop_) stop_->store(true);
  if (worker_.joinable()) worker_.join();
  pictures_->clear();
  pictures_->waitForDone();
}

bool FolderListModel::listFolder(const QString &folder, bool withParent) {
  return listFolderAs(QFile::encodeName(folder), folder, withParent);
}

bool FolderListModel::listFolderBytes(const QByteArray &folder, bool withParent) {
  return listFolderAs(folder, QFile::decodeName(folder), withParent);
}

bool FolderListModel::listFolderAs(const QByteArray &bytes, const QString &folder, bool withParent) {
  {
    DIR *probe = opendir(bytes.constData());
    if (!probe) return false;
    closedir(probe);
  }
  if (stop_) stop_->store(true);
  if (worker_.joinable()) worker_.join();
  const bool valid = QByteArrayView(bytes).isValidUtf8();
  if (bytes != folderBytes_) {
    if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
    changeDelay_->stop();
    // The watcher names folders by their lossy form, which may be another
    // folder: one whose name is not UTF-8 is not watched.
    if (valid) watcher_->addPath(folder);
  }
  beginResetModel();
  folder_ = folder;
  folderBytes_ = bytes;
  folderNameValid_ = valid;
  withParent_ = withParent;
  entries_.clear();
  busy_ = true;
  endResetModel();
  const quint64 generation = ++generation_;
  stop_ = std::make_shared<std::atomic_bool>(false);
  worker_ = std::thread([this, bytes, generation, stop = stop_] {
    FolderReading reading = readFolderBytes(bytes, stop.get());
    if (stop->load()) return;
    QMetaObject::invokeMethod(
        this, [this, generation, r = std::move(reading)]() mutable { takeReading(generation, std::move(r)); },
        Qt::QueuedConnection);
  });
  return true;
}

void FolderListModel::takeReading(quint64 generation, FolderReading reading) {
  if (generation != generation_) return;
  const int first = withParent_ ? 1 : 0;
  if (!reading.entries.isEmpty()) {
    beginInsertRows(QModelIndex(), first, first + int(reading.entries.size()) - 1);
    entries_ = std::move(reading.entries);
    endInsertRows();
  }
  busy_ = false;
  Q_EMIT listingFinished();
}

const FolderEntry *FolderListModel::entry(int row) const {
  const int i = row - (withParent_ ? 1 : 0);
  if (row < 0 || i < 0 || i >= entries_.size()) return nullptr;
  return &entries_[i];
}

QString FolderListModel::pathOf(int row) const {
  const FolderEntry *e = entry(row);
  if (!e || !e->validName || !folderNameValid_) return QString();
  return folder_.endsWith(QLatin1Char('/')) ? QString(folder_ + e->name) : QString(folder_ + QLatin1Char('/') + e->name);
}

QByteArray FolderListModel::pathBytesOf(int row) const {
  const FolderEntry *e = entry(row);
  return e ? entryPathBytes(folderBytes_, *e) : QByteArray();
}

int FolderListModel::rowOfName(const QString &name) const {
  for (int i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == name) return i + (withParent_ ? 1 : 0);
  return -1;
}

void FolderListModel::setThumbnails(bool on, int size) {
  if (thumbnails_ == on && thumbnailSize_ == size) return;
  thumbnails_ = on;
  if (thumbnailSize_ != size) {
    thumbnailCache_.clear();
    thumbnailsAsked_.clear();
  }
  thumbnailSize_ = size;
  if (rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
}

int FolderListModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : int(entries_.size()) + (withParent_ ? 1 : 0);
}

int FolderListModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString FolderListModel::typeOf(const FolderEntry &e) const {
  if (e.isFolder) return QStringLiteral("File folder");
  const QString suffix = suffixOf(e.name);
  auto it = types_.find(suffix);
  if (it == types_.end()) {
    QString type = QStringLiteral("File");
    if (!suffix.isEmpty()) {
      const QMimeType mime = QMimeDatabase().mimeTypeForFile(QStringLiteral("x.") + suffix, QMimeDatabase::MatchExtension);
      if (!mime.isDefault()) type = mime.comment();
    }
    it = types_.insert(suffix, type);
  }
  return *it;
}

QIcon FolderListModel::iconOf(const FolderEntry &e, int row) const {
  const QString suffix = e.isFolder ? QStringLiteral("/") : suffixOf(e.name);
  if (thumbnails_ && !e.isFolder && e.validName && folderNameValid_ && pictureSuffixes().contains(suffix)) {
    // A picture drawn anew on disk gets a new thumbnail.
    const QString path = pathOf(row);
    const QString key =
        path + QLatin1Char('\n') + QString::number(e.modifiedMs) + QLatin1Char('\n') + QString::number(e.size);
    const auto cached = thumbnailCache_.constFind(key);
    if (cached != thumbnailCache_.cend()) return *cached;
    requestThumbnail(path, key, row);
  }
  auto it = icons_.find(suffix);
  if (it == icons_.end()) {
    QIcon icon;
    if (e.isFolder) {
      icon = QFileIconProvider().icon(QFileIconProvider::Folder);
    } else {
      const QMimeType mime = QMimeDatabase().mimeTypeForFile(QStringLiteral("x.") + suffix, QMimeDatabase::MatchExtension);
      icon = QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName()));
      if (icon.isNull()) icon = QFileIconProvider().icon(QFileIconProvider::File);
    }
    it = icons_.insert(suffix, icon);
  }
  return *it;
}

void FolderListModel::requestThumbnail(const QString &path, const QString &key, int row) const {
  if (thumbnailsAsked_.contains(key)) return;
  thumbnailsAsked_.insert(key);
  auto *self = const_cast<FolderListModel *>(this);
  const int size = thumbnailSize_;
  const quint64 generation = generation_;
  pictures_->start([self, path, key, row, size, generation] {
    // Fitted and turned upright as the tile preview fits its pictures; a
    // pipe named like a picture is left unread there.
    const QImage image = fittedPicture(path, QSize(size, size));
    if (image.isNull()) return;
    QMetaObject::invokeMethod(
        self,
        [self, key, row, generation, image] {
          self->thumbnailCache_.insert(key, QIcon(QPixmap::fromImage(image)));
          const int rows = self->rowCount();
          if (generation == self->generation_ && row < rows)
            Q_EMIT self->dataChanged(self->index(row, 0), self->index(row, 0), {Qt::DecorationRole});
          else if (rows > 0)
            // The folder was read again meanwhile and the picture's row may
            // have moved: the views look at what they show.
            Q_EMIT self->dataChanged(self->index(0, 0), self->index(rows - 1, 0), {Qt::DecorationRole});
        },
        Qt::QueuedConnection);
  });
}

QVariant FolderListModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row();
  if (isParentRow(row)) {
    if (index.column() != ColName) return {};
    if (role == Qt::DisplayRole) return QStringLiteral("..");
    if (role == Qt::ToolTipRole) return QStringLiteral("Go to parent folder");
    if (role == Qt::DecorationRole) {
      const QString up = programFolder() + QStringLiteral("/Up.ico");
      return QFile::exists(up) ? QIcon(up) : QApplication::style()->standardIcon(QStyle::SP_FileDialogToParent);
    }
    return {};
  }
  const FolderEntry *e = entry(row);
  if (!e) return {};
  if (role == Qt::DisplayRole) {
    switch (index.column()) {
      case ColName: return markedName(*e);
      case ColSize: return e->isFolder ? QString() : listSizeText(e->size);
      case ColType: return typeOf(*e);
      case ColModified:
        return QDateTime::fromMSecsSinceEpoch(e->modifiedMs, Qt::UTC).toLocalTime().toString(QStringLiteral("yyyy-MM-dd  hh:mm"));
    }
  }
  if (role == Qt::DecorationRole && index.column() == ColName) return iconOf(*e, row);
  if (role == Qt::ToolTipRole && !e->validName)
    return QStringLiteral("This name is not valid UTF-8; it is shown as well as it can be and cannot be handled here.");
  if (role == Qt::ForegroundRole && !e->validName) return QColor(Qt::darkRed);
  if (role == Qt::TextAlignmentRole && index.column() == ColSize) return int(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant FolderListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char *const names[ColumnCount] = {"Name", "Size", "Type", "Date modified"};
  return section >= 0 && section < ColumnCount ? QString::fromLatin1(names[section]) : QVariant();
}

Qt::ItemFlags FolderListModel::flags(const QModelIndex &index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace vh::glyphatlas

#include "moc_folder_listing.cpp"
