#include "common/core/folder_walk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/core/folder_entries.h"
#include "common/platform/system/wildcard.h"

#if defined(Q_OS_UNIX)
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#if defined(Q_OS_LINUX)
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

namespace vh {

bool folderListLess(const QString &a, const QString &b) {
  // Most names are ASCII: fold those pairs directly, as the Unicode folding
  // would, and leave the rest to it.
  const qsizetype common = std::min(a.size(), b.size());
  bool ascii = true;
  for (qsizetype i = 0; i < common && ascii; ++i) {
    const char16_t x = a[i].unicode(), y = b[i].unicode();
    if (x >= 128 || y >= 128) {
      ascii = false;
      break;
    }
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    if (lower(x) != lower(y)) return lower(x) < lower(y);
  }
  if (ascii && a.size() != b.size()) return a.size() < b.size();
  const int folded = QString::compare(a, b, Qt::CaseInsensitive);
  if (folded != 0) return folded < 0;
  return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

namespace {

// The first eight characters of a name folded as folderListLess folds
// ASCII, one byte each from the top (a shorter name padded with zeros,
// which no name holds), or nothing when one of them is not ASCII.  Two
// names with keys that differ are ordered by them as folderListLess orders
// them; only names alike in their first eight characters are compared
// whole.  A large folder sorts in a fraction of the time.
std::optional<quint64> foldedPrefixKey(const QString &name) {
  quint64 key = 0;
  const qsizetype n = std::min<qsizetype>(name.size(), 8);
  for (qsizetype i = 0; i < 8; ++i) {
    quint64 c = 0;
    if (i < n) {
      const char16_t u = name[i].unicode();
      if (u >= 128) return std::nullopt;
      c = u >= u'A' && u <= u'Z' ? u + 32 : u;
    }
    key = (key << 8) | c;
  }
  return key;
}

// Sorts `items` in folderListLess order of their names.
template <typename T, typename NameOf>
void sortInFolderListOrder(QList<T> &items, NameOf nameOf) {
  if (items.size() < 2) return;
  struct Keyed {
    quint64 key;
    bool keyed;
    qsizetype at;
  };
  std::vector<Keyed> order;
  order.reserve(size_t(items.size()));
  for (qsizetype i = 0; i < items.size(); ++i) {
    const std::optional<quint64> key = foldedPrefixKey(nameOf(items.at(i)));
    order.push_back({key.value_or(0), key.has_value(), i});
  }
  std::sort(order.begin(), order.end(), [&](const Keyed &a, const Keyed &b) {
    if (a.keyed && b.keyed && a.key != b.key) return a.key < b.key;
    return folderListLess(nameOf(items.at(a.at)), nameOf(items.at(b.at)));
  });
  QList<T> sorted;
  sorted.reserve(items.size());
  for (const Keyed &k : order) sorted.push_back(std::move(items[k.at]));
  items = std::move(sorted);
}

QString childPath(const QString &folder, const QString &name) {
  if (folder.endsWith(QLatin1Char('/'))) return folder + name;
  return folder + QLatin1Char('/') + name;
}

QString normalisedStart(const QString &path) {
  QString p = QDir::cleanPath(QDir::fromNativeSeparators(path));
  if (p.isEmpty()) return p;
  return QDir(p).absolutePath();
}

struct Listing {
  bool readable = false;
  bool seenBefore = false;
  QList<WalkedFile> files;
  QStringList subfolders;
  // Links among the subfolders to folders the walk reaches by their own
  // paths: asked about, never entered.
  QSet<QString> leftToOwnPath;
  // The other subfolders that are links to folders.
  QSet<QString> throughLink;
  // The folder stands on the walk's path of open folders until its walk
  // ends.
  bool onPath = false;
  qint64 countedFiles = 0, countedBytes = 0;
};

class Walker {
 public:
  Walker(const FolderWalkOptions &options, const std::function<bool(WalkedFolder &)> &visit,
         FolderWalkResult &result)
      : options_(options), visit_(visit), result_(&result), patterns_(splitPatterns(options.templates)) {
    // "*" and "*.*" take every name: no need to match each one.
    for (const QString &p : std::as_const(patterns_))
      if (p == QLatin1String("*") || p == QLatin1String("*.*")) {
        patterns_.clear();
        break;
      }
    for (const QString &e : options.excludedEndings)
      if (!e.trimmed().isEmpty()) exclusions_ << e.trimmed();
    namesUnused_ = options.fileNamesUnused && patterns_.isEmpty() && exclusions_.isEmpty();
  }

  // False when the walk is to end.
  bool walk(const QString &folder, int depth, bool throughLink = false) {
    if (stopRequested()) {
      stoppedAtDepth_ = depth;
      return false;
    }
    Listing listing = list(folder, throughLink, depth);
    if (!listing.readable) {
      result_->unreadableFolders << folder;
      return true;
    }
    if (listing.seenBefore) return true;
    struct LeavePath {
      Walker *walker;
      bool on;
      ~LeavePath() {
        if (on) walker->leavePath();
      }
    } leave{this, listing.onPath};
    ++result_->foldersVisited;
    WalkedFolder visited = prepared(listing, folder, depth);

    if (options_.filesOrder == FilesOrder::BeforeSubfolders && !visitFolder(visited)) return false;
    bool cutShort = false;
    if (options_.recurse) {
      for (const QString &sub : std::as_const(listing.subfolders)) {
        const QString child = childPath(folder, sub);
        if (options_.enterFolder && !options_.enterFolder(child)) continue;
        if (listing.leftToOwnPath.contains(sub)) continue;
        if (!walk(child, depth + 1, listing.throughLink.contains(sub))) {
          if (!visitsAncestorsAfterStop() || depth + 1 >= stoppedAtDepth_) return false;
          cutShort = true;
          break;
        }
      }
    }
    if (options_.filesOrder == FilesOrder::AfterSubfolders && !visitFolder(visited, cutShort)) return false;
    return !cutShort;
  }

 private:
  // The folder as the visitor gets it, its lists in the order asked for.
  WalkedFolder prepared(Listing &listing, const QString &folder, int depth) const {
    if (!options_.unordered) {
      sortInFolderListOrder(listing.subfolders, [](const QString &name) -> const QString & { return name; });
      if (options_.subfolderOrder == SubfolderOrder::NameDescending)
        std::reverse(listing.subfolders.begin(), listing.subfolders.end());
      sortInFolderListOrder(listing.files, [](const WalkedFile &f) -> const QString & { return f.name; });
    }
    WalkedFolder visited;
    visited.path = folder;
    visited.depth = depth;
    visited.files = std::move(listing.files);
    visited.countedFiles = listing.countedFiles;
    visited.countedBytes = listing.countedBytes;
    visited.subfolderCount = options_.recurse ? int(listing.subfolders.size()) : 0;
    return visited;
  }

  bool stopRequested() {
    if (options_.stop && options_.stop->load(std::memory_order_relaxed)) {
      result_->stopped = true;
      return true;
    }
    return false;
  }

  bool visitsAncestorsAfterStop() const {
    return options_.stopVisitsAncestors && options_.filesOrder == FilesOrder::AfterSubfolders && stoppedAtDepth_ >= 0;
  }

  bool visitFolder(WalkedFolder &folder, bool afterStop = false) {
    // That walk notices a stop only on entering a folder.
    if (!(options_.stopVisitsAncestors && options_.filesOrder == FilesOrder::AfterSubfolders) && stopRequested())
      return false;
    result_->filesListed += folder.files.size() + folder.countedFiles;
    if (!visit_(folder)) {
      result_->stopped = true;
      stoppedAtDepth_ = -1;  // the visitor ends the walk at once
      return false;
    }
    return !afterStop || visitsAncestorsAfterStop();
  }

  bool hidden(const QString &name) const { return !options_.includeHidden && name.startsWith(QLatin1Char('.')); }

  bool takesFile(const QString &folder, const QString &name) const {
    if (!patterns_.isEmpty() && !matchesPatterns(name, patterns_)) return false;
    if (!exclusions_.isEmpty()) {
      const QString full = childPath(folder, name);
      for (const QString &ending : exclusions_)
        if (full.endsWith(ending, Qt::CaseInsensitive)) return false;
    }
    return true;
  }

#if defined(Q_OS_UNIX)
  // A folder is opened by its whole path, as the visitor opens its files
  // by that path: a folder moved while the walk runs is read where its
  // path leads now (or is unreadable).  Opening it by its name in its
  // parent's open folder would save no look-up, since the path would
  // still have to be checked; the folder is closed once its names are
  // read, so a deep tree holds no folders open.
  // A folder reached through a link is entered once, whatever the path: a
  // link may lead anywhere, and links that lead to one another would make
  // the walk endless or unbounded.  A folder reached by its own path is
  // passed over only when it is one of the folders the walk is inside (a
  // folder mounted into itself); mounted at two places side by side, it is
  // walked at both, as each path holds its files.
  Listing list(const QString &folder, bool throughLink, int depth) {
    Listing out;
    // A folder whose whole path is longer than the system opens stays
    // unreadable: its files could not be opened by their paths either.
    if (folder.size() * 3 >= PATH_MAX && QFile::encodeName(folder).size() >= PATH_MAX) return out;
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return out;
    struct stat self {};
    if (::fstat(fd, &self) != 0) {
      ::close(fd);
      return out;
    }
    out.readable = true;
    if (depth > 0 && options_.leaveOutKernelFolders && onKernelFileSystem(fd)) {
      ::close(fd);
      out.seenBefore = true;
      return out;
    }
    const std::pair<quint64, quint64> id{quint64(self.st_dev), quint64(self.st_ino)};
    const bool firstTime = seen_.insert(id).second;
    if (throughLink ? !firstTime : std::find(path_.cbegin(), path_.cend(), id) != path_.cend()) {
      ::close(fd);
      out.seenBefore = true;
      return out;
    }
    path_.push_back(id);
    out.onPath = true;
    forEachFolderEntry(fd, buffer_, [&](const char *raw, unsigned char type0, quint64 listedInode) {
      if (raw[0] == '.' && (raw[1] == '\0' || (raw[1] == '.' && raw[2] == '\0'))) return;
      if (!options_.includeHidden && raw[0] == '.') return;
      const QByteArrayView bytes(raw);
      // Every encoding of file names keeps ASCII as it is, so only a name
      // with other bytes needs the check that it comes back unchanged.
      const bool ascii = std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; });
      // A plain ASCII file whose name nobody reads is counted without
      // making its name.
      const bool nameless = namesUnused_ && ascii && type0 == DT_REG;
      // ASCII reads the same in every encoding, and is the quick case.
      QString name = nameless ? QString() : ascii ? QString::fromLatin1(bytes) : QFile::decodeName(raw);
      unsigned char type = type0;
      // Filled by the look-ups below and read only after one succeeded: a
      // folder of plain files needs none, so none is cleared for them.
      struct stat st;
      bool haveStat = false;
      bool link = false;
      if (type == DT_LNK && options_.keepLinks) {
        if (::fstatat(fd, raw, &st, AT_SYMLINK_NOFOLLOW) != 0) return;
        haveStat = true;
        link = true;
        type = DT_REG;
      } else if (type == DT_UNKNOWN || type == DT_LNK) {
        // A link counts as what it points to; a broken one is nothing.
        if (::fstatat(fd, raw, &st, options_.keepLinks ? AT_SYMLINK_NOFOLLOW : 0) != 0) return;
        haveStat = true;
        link = S_ISLNK(st.st_mode);
        type = S_ISDIR(st.st_mode) ? DT_DIR : (S_ISREG(st.st_mode) || link) ? DT_REG : DT_UNKNOWN;
      }
      if (type != DT_DIR && type != DT_REG) {  // devices, pipes and sockets are no files to read
        result_->specialEntries << childPath(folder, name);
        return;
      }
      if (!ascii && QByteArrayView(QFile::encodeName(name)) != bytes) {
        result_->unreadableNames << childPath(folder, name);
        if (type == DT_DIR)
          result_->unreadableFolderNames << result_->unreadableNames.constLast();
        else if (takesFile(folder, name))
          result_->unreadableFilesTaken << result_->unreadableNames.constLast();
        return;
      }
      if (type == DT_DIR) {
        // A link to a folder that the walk reaches by its own path leaves
        // the folder to that path: entered here first, the folder's files
        // would stand under the link, and the folder itself, met later,
        // would be passed over as seen.
        // It still counts as a subfolder that is asked about, as a link
        // back to a folder already walked does.
        if (!options_.keepLinks && (type0 == DT_LNK || (type0 == DT_UNKNOWN && isLinkAt(fd, raw))))
          (walkedByOwnPath(QFile::encodeName(childPath(folder, name))) ? out.leftToOwnPath : out.throughLink)
              .insert(name);
        if (options_.oneFileSystem) {
          struct stat sub {};
          if (::fstatat(fd, raw, &sub, AT_SYMLINK_NOFOLLOW) != 0 || sub.st_dev != self.st_dev) return;
        }
        out.subfolders << std::move(name);
        return;
      }
      if (!nameless && !takesFile(folder, name)) return;
      // A plain file as the listing named it is not followed: the same
      // look-up without the check for a link at its end.
      const int statFlags = type0 == DT_REG ? AT_SYMLINK_NOFOLLOW : 0;
      if (options_.countOnly) {
        // As a listed file: counted, its size when it can still be read.
        ++out.countedFiles;
        if (haveStat || ::fstatat(fd, raw, &st, statFlags) == 0) out.countedBytes += qint64(st.st_size);
        return;
      }
      WalkedFile file;
      file.name = std::move(name);
      file.link = link;
      file.listedInode = listedInode;
      if (options_.fileDetails) {
        if (haveStat || ::fstatat(fd, raw, &st, statFlags) == 0) {
          file.size = qint64(st.st_size);
          file.modifiedSeconds = qint64(st.st_mtim.tv_sec);
          file.modifiedMilliseconds = int(st.st_mtim.tv_nsec / 1000000);
        }
      }
      out.files.push_back(std::move(file));
    });
    ::close(fd);
    return out;
  }

  // The kernel's views of itself (processes, devices, control groups):
  // their entries are no files kept on a drive.
  static bool onKernelFileSystem(int fd) {
#if defined(Q_OS_LINUX)
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0) return false;
    switch (quint64(quint32(fs.f_type))) {
      case PROC_SUPER_MAGIC:
      case SYSFS_MAGIC:
      case DEVPTS_SUPER_MAGIC:
      case CGROUP_SUPER_MAGIC:
      case CGROUP2_SUPER_MAGIC:
      case SECURITYFS_MAGIC:
      case PSTOREFS_MAGIC:
      case BPF_FS_MAGIC:
      case DEBUGFS_MAGIC:
      case TRACEFS_MAGIC:
      case 0x62656570:  // configfs
      case 0x65735543:  // fusectl
      case 0x19800202:  // mqueue
      case HUGETLBFS_MAGIC:
      case BINFMTFS_MAGIC:
      case EFIVARFS_MAGIC:
        return true;
      default:
        return false;
    }
#else
    Q_UNUSED(fd);
    return false;
#endif
  }

  static bool isLinkAt(int fd, const char *raw) {
    struct stat own {};
    return ::fstatat(fd, raw, &own, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(own.st_mode);
  }

  // Whether the folder a link leads to lies in the start folder (or is
  // it) on a path of folders the walk enters: no hidden one on the way
  // unless hidden ones are walked.
  bool walkedByOwnPath(const QByteArray &linkPath) {
    if (!options_.recurse) return false;
    if (!startResolved_) {
      startResolved_ = true;
      if (char *real = ::realpath(QFile::encodeName(start_).constData(), nullptr)) {
        realStart_ = real;
        ::free(real);
      }
    }
    if (realStart_.isEmpty()) return false;
    char *resolved = ::realpath(linkPath.constData(), nullptr);
    if (!resolved) return false;
    const QByteArray target(resolved);
    ::free(resolved);
    if (target == realStart_) return true;
    const QByteArray prefix = realStart_.endsWith('/') ? realStart_ : realStart_ + '/';
    if (!target.startsWith(prefix)) return false;
    if (options_.includeHidden) return true;
    for (const QByteArray &part : target.mid(prefix.size()).split('/'))
      if (part.startsWith('.')) return false;
    return true;
  }

 public:
  void setStart(const QString &start) { start_ = start; }

 private:
  QString start_;
  QByteArray realStart_;
  bool startResolved_ = false;

  std::vector<char> buffer_ = std::vector<char>(size_t(128) * 1024);
  // The folders entered, by device and inode: looked up once a folder.
  struct FolderIdHash {
    size_t operator()(const std::pair<quint64, quint64> &id) const noexcept {
      return size_t(id.second * 0x9E3779B97F4A7C15ull ^ id.first);
    }
  };
  std::unordered_set<std::pair<quint64, quint64>, FolderIdHash> seen_;
  // The folders the walk is inside, the start folder first.
  std::vector<std::pair<quint64, quint64>> path_;

 public:
  void leavePath() { path_.pop_back(); }

 private:
#else
  void leavePath() {}
  Listing list(const QString &folder, bool, int) {
    Listing out;
    const QFileInfo info(folder);
    QDir dir(folder);
    if (!info.isDir() || !info.isReadable() || !dir.isReadable()) return out;
    out.readable = true;
    if (!seen_.insert(info.canonicalFilePath()).second) {
      out.seenBefore = true;
      return out;
    }
    QDir::Filters filters = QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot;
    if (options_.includeHidden) filters |= QDir::Hidden;
    for (const QFileInfo &fi : dir.entryInfoList(filters, QDir::NoSort)) {
      const QString name = fi.fileName();
      if (hidden(name)) continue;
      if (fi.isDir()) {
        out.subfolders << name;
      } else if (fi.isFile() && takesFile(folder, name)) {
        if (options_.countOnly) {
          ++out.countedFiles;
          out.countedBytes += fi.size();
          continue;
        }
        WalkedFile file;
        file.name = name;
        if (options_.fileDetails) {
          file.size = fi.size();
          const qint64 ms = fi.lastModified().toMSecsSinceEpoch();
          file.modifiedSeconds = ms / 1000;
          file.modifiedMilliseconds = int(ms % 1000);
        }
        out.files << file;
      }
    }
    return out;
  }

  std::set<QString> seen_;
#endif

  const FolderWalkOptions &options_;
  const std::function<bool(WalkedFolder &)> &visit_;
  FolderWalkResult *result_;
  QStringList patterns_;
  QStringList exclusions_;
  bool namesUnused_ = false;
  // Depth of the folder whose entry noticed the stop; -1 while none did.
  int stoppedAtDepth_ = -1;
};

}  // namespace

FolderWalkResult walkFolderTree(const QString &startFolder, const FolderWalkOptions &options,
                                const std::function<bool(WalkedFolder &)> &visit) {
  FolderWalkResult result;
  const QString start = normalisedStart(startFolder);
  if (start.isEmpty() || !QFileInfo(start).isDir()) {
    result.unreadableFolders << startFolder;
    return result;
  }
  Walker walker(options, visit, result);
#if defined(Q_OS_UNIX)
  walker.setStart(start);
#endif
  walker.walk(start, 0);
  return result;
}

quint64 FolderListingInodes::inodeOf(const QString &folder, const QString &name) {
  auto it = folders_.find(folder);
  if (it == folders_.end()) {
    QHash<QByteArray, quint64> entries;
#if defined(Q_OS_UNIX)
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
      std::vector<char> buffer;
      forEachFolderEntry(fd, buffer, [&](const char *entry, unsigned char, quint64 inode) {
        entries.insert(QByteArray(entry), inode);
      });
      ::close(fd);
    }
#endif
    it = folders_.insert(folder, entries);
  }
  return it->value(QFile::encodeName(name), 0);
}

}  // namespace vh
