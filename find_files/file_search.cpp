#include "find_files/file_search.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "common/core/folder_entries.h"
#include "common/core/folder_walk.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/wildcard.h"

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vh::hunter {

namespace {

#if defined(Q_OS_UNIX)
constexpr qsizetype kPathLimit = PATH_MAX;
#else
constexpr qsizetype kPathLimit = 260;
#endif

// A batch goes to the window at the latest after this long, so rows keep
// coming while a slow tree is walked.
constexpr qint64 kBatchMs = 40;

QString folderPrefix(const QString &folder) {
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

enum class Look { Found, Vanished, TooLong };

// The name in the file system's encoding, into a buffer the caller keeps:
// ASCII names, most of them, are their own bytes in every encoding, and
// need no conversion and no new buffer each.  True for such a name (which
// Windows-1252 holds too).
bool encodeNameInto(const QString &name, QByteArray &out) {
  const qsizetype n = name.size();
  out.resize(n);
  char *bytes = out.data();
  const QChar *chars = name.constData();
  for (qsizetype i = 0; i < n; ++i) {
    if (chars[i].unicode() >= 0x80) {
      out = QFile::encodeName(name);
      return false;
    }
    bytes[i] = char(chars[i].unicode());
  }
  return true;
}

// One open folder for the size and date look-ups of its files, so each
// look-up resolves the name alone.
class FolderHandle {
 public:
  explicit FolderHandle(const QString &folder) : folder_(folder) {
#if defined(Q_OS_UNIX)
    fd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
  }
  ~FolderHandle() {
#if defined(Q_OS_UNIX)
    if (fd_ >= 0) ::close(fd_);
#endif
  }
  FolderHandle(const FolderHandle &) = delete;
  FolderHandle &operator=(const FolderHandle &) = delete;

  // `encoded` is the name in the file system's encoding.
  Look look(const QString &name, const QByteArray &encoded, qint64 &size, qint64 &modified) const {
#if defined(Q_OS_UNIX)
    struct stat st {};
    const int rc = fd_ >= 0 ? ::fstatat(fd_, encoded.constData(), &st, 0)
                            : ::stat(QFile::encodeName(folderPrefix(folder_) + name).constData(), &st);
    if (rc != 0) return errno == ENAMETOOLONG ? Look::TooLong : Look::Vanished;
    if (!S_ISREG(st.st_mode)) return Look::Vanished;
    size = qint64(st.st_size);
    modified = qint64(st.st_mtim.tv_sec);
    return Look::Found;
#else
    Q_UNUSED(encoded);
    const QFileInfo info(folderPrefix(folder_) + name);
    if (!info.isFile()) return Look::Vanished;
    size = info.size();
    modified = info.lastModified().toSecsSinceEpoch();
    return Look::Found;
#endif
  }

 private:
  QString folder_;
  int fd_ = -1;
};

// The last-write time of a file whose name is no text, found in its folder
// by the name as it reads (its unreadable bytes standing as characters of
// their own); none when it is gone or is no plain file.
std::optional<qint64> modifiedOfUnreadableName(const QString &path) {
#if defined(Q_OS_UNIX)
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  const QString folder = slash <= 0 ? QStringLiteral("/") : path.left(slash);
  const QString name = path.mid(slash + 1);
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<qint64> modified;
  std::vector<char> buffer;
  forEachFolderEntry(fd, buffer, [&](const char *raw, unsigned char) {
    if (QFile::decodeName(raw) != name) return true;
    struct stat st {};
    if (::fstatat(fd, raw, &st, 0) == 0 && S_ISREG(st.st_mode)) modified = qint64(st.st_mtim.tv_sec);
    return false;
  });
  ::close(fd);
  return modified;
#else
  const QFileInfo info(path);
  if (!info.isFile()) return std::nullopt;
  return info.lastModified().toSecsSinceEpoch();
#endif
}

// Whether nothing, or no folder, stands at the path any more (a path too
// long to look up is no sign of that).
bool goneMeanwhile(const QString &folder) {
#if defined(Q_OS_UNIX)
  struct stat st {};
  if (::stat(QFile::encodeName(folder).constData(), &st) == 0) return !S_ISDIR(st.st_mode);
  return errno == ENOENT || errno == ENOTDIR;
#else
  return !QFileInfo(folder).isDir();
#endif
}

// The fragment as a pattern keeps its blanks: " notes" is a name beginning
// with a blank, as the second pass looks for " notes" with its blank.
QStringList fragmentAsPatterns(const QString &fragment) { return fragment.split(QLatin1Char(';'), Qt::SkipEmptyParts); }

}  // namespace

NameMatcher::NameMatcher(const QString &templates, const QString &fragment, bool caseSensitive)
    : templates_(splitPatterns(templates)),
      fragmentPatterns_(fragmentAsPatterns(fragment)),
      fragment_(fragment),
      everyName_(fragment == QLatin1String("*.*")),
      case_(caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) {}

bool NameMatcher::firstPass(const QString &name) const {
  // An empty fragment lists nothing here: the second pass then takes every
  // name the template lists.
  return !fragmentPatterns_.isEmpty() && matchesPatterns(name, fragmentPatterns_);
}

bool NameMatcher::firstPassTakesAll() const {
  return std::any_of(fragmentPatterns_.cbegin(), fragmentPatterns_.cend(), [](const QString &p) {
    return p == QLatin1String("*") || p == QLatin1String("*.*");
  });
}

bool NameMatcher::secondPass(const QString &name) const {
  if (!matchesPatterns(name, templates_)) return false;
  return everyName_ || name.contains(fragment_, case_);
}

qint64 dateNumber(qint64 secondsSinceEpoch) {
  const QDate d = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).date();
  return qint64(d.year()) * 10000 + d.month() * 100 + d.day();
}

bool passesDateFilter(const FileSearchRequest &request, qint64 modified) {
  if (!request.useDateFilter) return true;
  const qint64 d = dateNumber(modified);
  return request.dateBefore ? d < request.dateLimit : d >= request.dateLimit;
}

bool pathTooLong(const QString &path) { return QFile::encodeName(path).size() >= kPathLimit; }

FileSearch::FileSearch(FileSearchRequest request) : request_(std::move(request)) {}

FileSearchOutcome FileSearch::run(const Deliver &deliver, const std::function<void(const QString &)> &folderEntered) {
  FileSearchOutcome outcome;
  const NameMatcher matcher(request_.templates, request_.fragment, request_.caseSensitive);
  QList<FoundFile> batch;
  batch.reserve(kBatchRows);
  QSet<QString> unicodeSeen;
  auto addUnicode = [&](const QString &path) {
    if (!unicodeSeen.contains(path)) {
      unicodeSeen.insert(path);
      outcome.unicodeNames << path;
    }
  };
  QElapsedTimer sinceDelivery;
  sinceDelivery.start();
  auto flush = [&] {
    if (batch.isEmpty()) return;
    // A receiver that only moves the rows out leaves the list's room to
    // the next batch; one that takes the list leaves it empty.
    deliver(std::move(batch));
    batch.clear();
    if (batch.capacity() < kBatchRows) batch.reserve(kBatchRows);
    sinceDelivery.restart();
  };

  FolderWalkOptions options;
  options.subfolderOrder = SubfolderOrder::NameDescending;
  options.filesOrder = FilesOrder::AfterSubfolders;
  options.stop = &stop_;
  options.stopVisitsAncestors = true;
  // A search from "/" lists the files of the drives, not the kernel's
  // entries for every process and device.
  options.leaveOutKernelFolders = true;
  // When every name is a find, the walk looks up each file's size and date
  // while it has the folder open, and the folder need not be opened again.
  const bool everyFile = matcher.firstPassTakesAll();
  if (everyFile) {
    options.fileDetails = true;
    options.secondsOnly = true;
  }
  const FolderWalkResult walked = walkFolderTree(request_.startFolder, options, [&](const WalkedFolder &folder) {
    if (folderEntered) folderEntered(folder.path);
    // Both passes over the names in memory; the second skips the names the
    // first has taken.
    // (A folder's names are distinct, so a flag a name marks the first
    // pass's.)
    const qsizetype count = folder.files.size();
    std::vector<qsizetype> chosen;
    if (everyFile) {
      // The first pass takes them all, in name order.
      chosen.resize(size_t(count));
      std::iota(chosen.begin(), chosen.end(), qsizetype(0));
    } else {
      std::vector<bool> firstPass(size_t(count), false);
      for (qsizetype i = 0; i < count; ++i)
        if (matcher.firstPass(folder.files[i].name)) {
          chosen.push_back(i);
          firstPass[size_t(i)] = true;
        }
      for (qsizetype i = 0; i < count; ++i)
        if (!firstPass[size_t(i)] && matcher.secondPass(folder.files[i].name)) chosen.push_back(i);
    }
    if (chosen.empty()) return true;

    const QString prefix = folderPrefix(folder.path);
    const qsizetype prefixBytes = QFile::encodeName(prefix).size();
    const bool folderHeld = ansiCanHold(prefix);
    std::optional<FolderHandle> handle;
    if (!everyFile) handle.emplace(folder.path);
    QByteArray encoded;
    for (const qsizetype i : chosen) {
      const QString &name = folder.files[i].name;
      const bool ascii = encodeNameInto(name, encoded);
      // The prefix ends in a separator, so the path's bytes are its
      // parts' bytes.
      if (prefixBytes + encoded.size() >= kPathLimit) {
        outcome.longNames << prefix + name;
        continue;
      }
      FoundFile row;
      if (handle) {
        switch (handle->look(name, encoded, row.size, row.modified)) {
          case Look::Vanished: continue;
          case Look::TooLong: outcome.longNames << prefix + name; continue;
          case Look::Found: break;
        }
      } else {
        // The walk's look-up: a file gone before it has no size.
        if (folder.files[i].size < 0) continue;
        row.size = folder.files[i].size;
        row.modified = folder.files[i].modifiedSeconds;
      }
      if (!passesDateFilter(request_, row.modified)) continue;
      if (!folderHeld || (!ascii && !ansiCanHold(name))) {
        addUnicode(prefix + name);
        continue;
      }
      row.name = name;
      row.folder = prefix;
      batch << std::move(row);
      ++outcome.rowsFound;
    }
    if (batch.size() >= kBatchRows || sinceDelivery.elapsed() >= kBatchMs) flush();
    return true;
  });
  flush();
  outcome.foldersVisited = walked.foldersVisited;
  // A folder removed (or replaced by a file) after its parent was listed
  // is passed over in silence, as a file gone meanwhile is: it is no folder
  // that could not be read.  The start folder is always named.
  for (const QString &folder : walked.unreadableFolders)
    if (folder == request_.startFolder || !goneMeanwhile(folder)) outcome.unreadableFolders << folder;
  // A name that is no valid text in the file system's encoding cannot be
  // shown in the list either: it is named when it fits the search as far as
  // it can be read (its unreadable bytes standing as characters of their
  // own), and a folder of such a name always, as its files went unsearched.
  const QSet<QString> folderNames(walked.unreadableFolderNames.cbegin(), walked.unreadableFolderNames.cend());
  for (const QString &path : walked.unreadableNames) {
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (folderNames.contains(path)) {
      addUnicode(path);
    } else if (matcher.firstPass(name) || matcher.secondPass(name)) {
      const std::optional<qint64> modified = modifiedOfUnreadableName(path);
      if (modified && passesDateFilter(request_, *modified)) addUnicode(path);
    }
  }
  outcome.stopped = walked.stopped || stopRequested();
  return outcome;
}

}  // namespace vh::hunter
