#include "common/file_dialogs/copy_move.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "common/core/whole_copy.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"

namespace vh {

namespace {

struct FileFacts {
  bool exists = false;
  bool regular = false;
  qint64 length = 0;
  qint64 minute = 0;  // modification time in whole minutes since the epoch
  // The file itself, whichever path or name led to it.
  dev_t device = 0;
  ino_t inode = 0;
  bool sameFileAs(const FileFacts &o) const { return exists && o.exists && device == o.device && inode == o.inode; }
};

// One stat call: the run asks this for every source and target, so it
// stays as cheap as the system's own copy tools.
FileFacts factsFromStat(const struct stat &st) {
  FileFacts f;
  f.exists = true;
  f.regular = S_ISREG(st.st_mode);
  f.length = qint64(st.st_size);
  f.minute = qint64(st.st_mtim.tv_sec) / 60 - (st.st_mtim.tv_sec < 0 && st.st_mtim.tv_sec % 60 ? 1 : 0);
  f.device = st.st_dev;
  f.inode = st.st_ino;
  return f;
}

// A name in a folder opened once for the run: the system looks up the
// name alone, not the whole path again for every file.
class OpenFolder {
 public:
  explicit OpenFolder(const QString &folder)
      : fd_(::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)), folder_(folder) {}
  ~OpenFolder() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFolder(const OpenFolder &) = delete;
  OpenFolder &operator=(const OpenFolder &) = delete;
  // The folder, to look names up in (-1: it could not be opened).
  int fd() const { return fd_; }
  FileFacts facts(const QString &name) const {
    struct stat st {};
    const int rc = fd_ >= 0 ? ::fstatat(fd_, QFile::encodeName(name).constData(), &st, 0)
                            : ::stat(QFile::encodeName(copyMovePath(folder_, name)).constData(), &st);
    return rc == 0 ? factsFromStat(st) : FileFacts{};
  }
  // The name is held by a link whose target is gone.
  bool brokenLink(const QString &name) const {
    struct stat st {};
    const QByteArray encoded = QFile::encodeName(name);
    const int rc = fd_ >= 0 ? ::fstatat(fd_, encoded.constData(), &st, AT_SYMLINK_NOFOLLOW)
                            : ::lstat(QFile::encodeName(copyMovePath(folder_, name)).constData(), &st);
    return rc == 0 && S_ISLNK(st.st_mode);
  }

 private:
  int fd_;
  QString folder_;
};

FileFacts factsOf(const QString &path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? factsFromStat(st) : FileFacts{};
}

// The copies themselves run on a few threads while the decisions (the
// rules, the questions, the room on the drive) stay in order on the
// caller's thread: many small files are copied in about the time the
// system's own copy takes for the first of them.
class CopyWorkers {
 public:
  struct Task {
    int index = 0;
    QString entry, source, target;
    bool move = false;
    bool stamp = false;
    // Where both folders are held open, the copy looks the names up in
    // them alone; otherwise it goes by the paths above.
    std::shared_ptr<const OpenFolder> from, to;
    QString fromName, toName;
  };
  struct Done {
    int index = 0;
    QString entry, source;
    bool ok = false;
    QString error;        // why the copy failed
    QString deleteError;  // a moved source that stayed
  };

  // The threads start with the first copy: a run that copies nothing
  // (every file not newer) makes none.
  explicit CopyWorkers(int threads) : threadCount_(threads) {}
  ~CopyWorkers() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      closing_ = true;
    }
    wake_.notify_all();
    for (std::thread &t : threads_) t.join();
  }
  void add(Task task) {
    if (threads_.empty())
      for (int i = 0; i < threadCount_; ++i) threads_.emplace_back([this] { work(); });
    {
      std::lock_guard<std::mutex> lock(mutex_);
      pendingTargets_.insert(task.target);
      queue_.push_back(std::move(task));
      ++unfinished_;
    }
    wake_.notify_one();
  }
  // True while a copy to this target is queued or running.
  bool pending(const QString &target) {
    if (unfinished_ == 0) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    return pendingTargets_.contains(target);
  }
  // Waits until every queued copy is done, asking keepGoing between short
  // waits so that the caller's window answers and a stop is seen.  A stop
  // drops the copies not yet begun and waits only for those under way;
  // false then.
  bool drain(const std::function<bool()> &keepGoing) {
    if (!keepGoing) {
      std::unique_lock<std::mutex> lock(mutex_);
      idle_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
      return true;
    }
    for (;;) {
      if (!keepGoing()) {
        dropQueued();
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
        return false;
      }
      std::unique_lock<std::mutex> lock(mutex_);
      if (idle_.wait_for(lock, kPollInterval, [this] { return queue_.empty() && running_ == 0; })) return true;
    }
  }
  int dropped() const { return dropped_; }
  // The entries of the copies dropped, by their index.
  const QMap<int, QString> &droppedEntries() const { return droppedEntries_; }
  // A stop ends the run after the current file: the copies under way, or
  // when none has begun yet, the first one handed over.  The decisions run
  // ahead of the copies, so the rest is dropped here.
  void dropQueued() {
    std::lock_guard<std::mutex> lock(mutex_);
    const qsizetype keep = running_ == 0 && !queue_.empty() ? 1 : 0;
    while (qsizetype(queue_.size()) > keep) {
      pendingTargets_.remove(queue_.back().target);
      droppedEntries_.insert(queue_.back().index, queue_.back().entry);
      queue_.pop_back();
      ++dropped_;
      --unfinished_;
    }
    if (queue_.empty() && running_ == 0) idle_.notify_all();
  }

  std::vector<Done> takeDone() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(done_, {});
  }

 private:
  void work() {
    for (;;) {
      Task task;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return closing_ || !queue_.empty(); });
        if (queue_.empty()) return;
        task = std::move(queue_.front());
        queue_.pop_front();
        ++running_;
      }
      Done d;
      d.index = task.index;
      d.entry = task.entry;
      d.source = task.source;
      const WholeCopyResult copied =
          task.from && task.to && task.from->fd() >= 0 && task.to->fd() >= 0
              ? copyWholeFileAt(task.from->fd(), task.fromName, task.to->fd(), task.toName)
              : copyWholeFile(task.source, task.target);
      d.ok = copied.ok;
      // "Today's date" is the time of the copy, set as the file's time:
      // not a byte is written, and an empty file gets it too.
      if (d.ok && task.stamp) {
        const struct timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
        ::utimensat(AT_FDCWD, QFile::encodeName(task.target).constData(), times, 0);
      }
      d.error = copied.error.isEmpty() ? QStringLiteral("the copy failed") : copied.error;
      // A moved source goes only after its complete copy.
      if (d.ok && task.move && ::unlink(QFile::encodeName(task.source).constData()) != 0)
        d.deleteError = QString::fromLocal8Bit(std::strerror(errno));
      {
        std::lock_guard<std::mutex> lock(mutex_);
        done_.push_back(std::move(d));
        pendingTargets_.remove(task.target);
        --running_;
        --unfinished_;
        if (queue_.empty() && running_ == 0) idle_.notify_all();
      }
    }
  }

  static constexpr std::chrono::milliseconds kPollInterval{20};
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  int dropped_ = 0;
  QMap<int, QString> droppedEntries_;
  std::deque<Task> queue_;
  std::vector<Done> done_;
  QSet<QString> pendingTargets_;
  std::vector<std::thread> threads_;
  const int threadCount_;
  std::atomic<int> unfinished_{0};
  int running_ = 0;
  bool closing_ = false;
};

QString canonicalOrClean(const QString &path) {
  const QString canonical = QFileInfo(path).canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(QDir(path).absolutePath()) : canonical;
}

QString formatBytes(qint64 n) {
  const QString s = formatNumber(double(n), QStringLiteral("###,###,###"));
  return s.isEmpty() ? QStringLiteral("0") : s;
}

}  // namespace

QString typedNameProblem(const QString &name) {
  if (name.trimmed().isEmpty()) return QStringLiteral("No name was given.");
  if (name == QLatin1String(".") || name == QLatin1String(".."))
    return QStringLiteral("\"") + name + QStringLiteral("\" names a folder, not a file.");
  if (name.contains(QLatin1Char('/')))
    return QStringLiteral("A file name cannot hold \"/\": it would name a file in another folder.");
  if (name.contains(QChar(0))) return QStringLiteral("A file name cannot hold a NUL character.");
  return QString();
}

bool samePlace(const QString &a, const QString &b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  // A folder mounted a second time elsewhere has two real paths: only the
  // drive's own numbers tell it is one folder.
  const FileFacts fa = factsOf(a), fb = factsOf(b);
  if (fa.exists && fb.exists) return fa.sameFileAs(fb);
  return canonicalOrClean(a) == canonicalOrClean(b);
}

QString targetFolderProblem(const QString &sourceFolder, const QString &targetFolder) {
  if (samePlace(sourceFolder, targetFolder)) return QStringLiteral("Source and Target directories must be different!");
  if (!QFileInfo(targetFolder).isDir())
    return joinLines({QStringLiteral("Cannot locate this directory:"), QString(), targetFolder});
  return QString();
}

bool newerByTheMinute(const QDateTime &source, const QDateTime &target) {
  auto minute = [](const QDateTime &t) { return t.toSecsSinceEpoch() / 60; };
  return minute(source) > minute(target);
}

qint64 spaceNeeded(qint64 sourceLength, bool targetExists, qint64 targetLength) {
  if (!targetExists) return sourceLength;
  return sourceLength > targetLength ? sourceLength - targetLength : 0;
}

QString autoRenameCandidate(const QString &targetPath, int n) {
  const QString number = QString::number(n);
  // The last dot of the name, never one of its folder's.
  const qsizetype dot = targetPath.lastIndexOf(QLatin1Char('.'));
  if (dot < 0 || dot < targetPath.lastIndexOf(QLatin1Char('/')))
    return targetPath + QLatin1Char('[') + number + QLatin1Char(']');
  return targetPath.left(dot) + QStringLiteral("_[") + number + QLatin1Char(']') + targetPath.mid(dot);
}

QString copyMovePath(const QString &folder, const QString &name) {
  if (folder.endsWith(QLatin1Char('/'))) return folder + name;
  return folder + QLatin1Char('/') + name;
}

namespace {

// One marked file of a run: its folder and name, and what the callbacks
// call it (its index among the job's names, or among the paths).
struct RunEntry {
  QString folder;
  QString name;
  int index = 0;
  // The folder is the target itself: the file would be copied onto itself.
  bool inTarget = false;
};

// The run over marked files of one folder or of many: one pool of copies
// and one look at the target folder for the whole run, so files of many
// folders cost no more than as many of one.
CopyMoveOutcome runEntries(const CopyMoveJob &job, const QList<RunEntry> &entries, bool oneFile,
                           const CopyMoveCallbacks &cb) {
  CopyMoveOutcome out;
  out.totalSpace = job.totalSpace;
  out.freeSpace = job.freeSpace;
  bool overwriteAll = false, skipAllExisting = false;
  QMap<int, QString> notWritten, sourcesKept, renamed, writtenSources;
  CopyWorkers workers(copyThreadCount());
  // Shared with the copies under way, which may outlast a change of folder.
  const auto targetFolder = std::make_shared<const OpenFolder>(job.targetFolder);
  std::shared_ptr<const OpenFolder> sourceFolder;
  QString sourceFolderPath;
  // The entry the run ended at, where it ended before the last.
  qsizetype endedAt = entries.size();
  for (int i = 0; i < entries.size(); ++i) {
    endedAt = i;
    const RunEntry &e = entries.at(i);
    if (e.inTarget) {
      notWritten.insert(i, e.name + QStringLiteral(": already in the target folder"));
      continue;
    }
    if (cb.keepGoing && !cb.keepGoing()) {
      out.stopped = true;
      break;
    }
    const QString &entry = e.name;
    // Blanks at the end of a name are the name's own on this system; only
    // an entry of nothing but blanks is no name.
    if (entry.trimmed().isEmpty()) continue;
    if (cb.reached) cb.reached(e.index);
    if (!sourceFolder || sourceFolderPath != e.folder) {
      sourceFolder = std::make_shared<const OpenFolder>(e.folder);
      sourceFolderPath = e.folder;
    }
    const QString source = copyMovePath(e.folder, entry);
    const QString name = oneFile && !job.singleTargetName.trimmed().isEmpty() ? job.singleTargetName : entry;
    QString target = copyMovePath(job.targetFolder, name);

    const FileFacts src = sourceFolder->facts(entry);
    if (!src.exists) {
      // A name shown with the replacement character came from bytes the
      // system's encoding cannot hold: the file is there, but no path
      // made from that text leads to it.
      notWritten.insert(i, entry + (entry.contains(QChar::ReplacementCharacter)
                                        ? QStringLiteral(": its name is not valid in the system's encoding, so no command "
                                                         "can reach the file (give it a valid name first)")
                                        : QStringLiteral(": no longer there")));
      continue;
    }
    // A copy to the same target still on its way is waited for, so the
    // target is seen as it will be.
    if (workers.pending(target) && !workers.drain(cb.keepGoing)) {
      out.stopped = true;
      break;
    }
    FileFacts tgt = targetFolder->facts(name);
    if (!tgt.exists && targetFolder->brokenLink(name)) {
      notWritten.insert(i, entry + QStringLiteral(": a link whose target is gone holds the name in the target folder; "
                                                  "nothing was written over it"));
      continue;
    }
    if (tgt.exists && !tgt.regular) {
      notWritten.insert(i, entry + QStringLiteral(": the target is a folder or no ordinary file"));
      continue;
    }
    // The target is the source itself by another path (a link to it, a
    // second name of the file, its folder mounted a second time): the copy
    // would replace the file with itself and a move would then delete it.
    // An automatic rename writes beside it instead.
    if (!job.autoRename && src.sameFileAs(tgt)) {
      notWritten.insert(i, entry + QStringLiteral(": source and target are the same file"));
      continue;
    }
    if (tgt.exists && cb.targetHeld && cb.targetHeld(target)) {
      notWritten.insert(i, entry + QStringLiteral(": ") + QFileInfo(target).fileName() +
                               QStringLiteral(" is open in the program; nothing was written over it"));
      continue;
    }
    bool write = false;
    if (job.updateOnly) {
      write = !tgt.exists || src.minute > tgt.minute;
      if (!write) {
        ++out.notNewer;
        continue;
      }
    } else if (!tgt.exists || overwriteAll) {
      write = true;
    } else if (skipAllExisting) {
      ++out.declined;
      continue;
    } else if (job.autoRename) {
      QString free;
      for (int n = 1; n <= 256 && free.isEmpty(); ++n) {
        const QString candidate = autoRenameCandidate(target, n);
        if (!factsOf(candidate).exists && !QFileInfo(candidate).isSymLink() && !workers.pending(candidate))
          free = candidate;
      }
      if (free.isEmpty()) {
        notWritten.insert(i, entry + QStringLiteral(": no free name up to _[256] in the target folder"));
        continue;
      }
      renamed.insert(i, entry + QStringLiteral(" -> ") + QFileInfo(free).fileName());
      target = free;
      tgt = FileFacts{};
      write = true;
    } else {
      // The question shows the target folder as the run has left it so
      // far: a name the user types there is tested against every copy
      // made before.
      if (!workers.drain(cb.keepGoing)) {
        out.stopped = true;
        break;
      }
      QString asked = target;
      const OverwriteChoice choice = cb.ask ? cb.ask(source, asked) : OverwriteChoice::Cancel;
      switch (choice) {
        case OverwriteChoice::YesToAll: overwriteAll = true; [[fallthrough]];
        case OverwriteChoice::Yes: write = true; break;
        case OverwriteChoice::NoToAll: skipAllExisting = true; break;
        case OverwriteChoice::No: break;
        case OverwriteChoice::Cancel:
          if (job.cancelStops) {
            out.stopped = true;
            out.cancelled = true;
          }
          break;
      }
      if (out.cancelled) break;
      if (!write) {
        ++out.declined;
        continue;
      }
      if (asked != target) {
        target = asked;
        // The new name was free when the user typed it; whatever has
        // taken it since is never written over.
        if (factsOf(target).exists || QFileInfo(target).isSymLink()) {
          notWritten.insert(i, entry + QStringLiteral(": ") + QFileInfo(target).fileName() +
                                   QStringLiteral(" is in the target folder already; nothing was written over it"));
          continue;
        }
        tgt = FileFacts{};
      }
    }
    if (cb.keepGoing && !cb.keepGoing()) {
      out.stopped = true;
      break;
    }
    const qint64 needed = spaceNeeded(src.length, tgt.exists, tgt.length);
    if (out.freeSpace < needed + kCopySpaceMargin) {
      out.driveFull = true;
      out.haltedAt = source;
      out.haltedSize = src.length;
      break;
    }
    out.freeSpace -= needed;
    if (cb.taken) cb.taken(source);
    CopyWorkers::Task task{i, entry, source, target, job.mode == 2, job.stampNow, {}, {}, {}, {}};
    // A target of another name (renamed, or typed at the question) goes by
    // its path.
    if (target == copyMovePath(job.targetFolder, name)) {
      task.from = sourceFolder;
      task.to = targetFolder;
      task.fromName = entry;
      task.toName = name;
    }
    workers.add(std::move(task));
  }
  // Every way out of the loop before its end says why.
  if (!out.stopped && !out.driveFull) endedAt = entries.size();
  if (out.stopped) workers.dropQueued();
  if (!workers.drain(cb.keepGoing)) out.stopped = true;
  out.notBegun = workers.dropped();
  std::vector<CopyWorkers::Done> done = workers.takeDone();
  for (const CopyWorkers::Done &d : done) {
    if (!d.ok) {
      notWritten.insert(d.index, d.entry + QStringLiteral(": ") + d.error);
      continue;
    }
    ++out.written;
    writtenSources.insert(d.index, d.source);
    if (!d.deleteError.isEmpty()) sourcesKept.insert(d.index, d.entry + QStringLiteral(": ") + d.deleteError);
  }
  // What the run never wrote once it ended part-way.
  QMap<int, QString> notReached = workers.droppedEntries();
  for (qsizetype i = endedAt; i < entries.size(); ++i)
    if (!entries.at(i).name.trimmed().isEmpty() && !notWritten.contains(int(i))) notReached.insert(int(i), entries.at(i).name);
  out.notReached = notReached.values();
  // Named in the order of the marked files.
  out.notWritten = notWritten.values();
  out.sourcesKept = sourcesKept.values();
  out.writtenSources = writtenSources.values();
  // Only the renames whose copies were written are told.
  for (auto it = renamed.cbegin(); it != renamed.cend(); ++it)
    if (!notWritten.contains(it.key())) out.renamedTo << it.value();
  return out;
}

}  // namespace

CopyMoveOutcome runCopyMove(const CopyMoveJob &job, const CopyMoveCallbacks &cb) {
  QList<RunEntry> entries;
  entries.reserve(job.names.size());
  for (int i = 0; i < job.names.size(); ++i) entries.push_back({job.sourceFolder, job.names.at(i), i, false});
  return runEntries(job, entries, job.names.size() == 1, cb);
}

namespace {

// A folder as the drive knows it: two paths lead to one folder where they
// reach one inode, through links or a second mount alike.  One stat call,
// where resolving a path to its canonical form reads every step of it.
struct FolderId {
  bool known = false;
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FolderId &o) const { return known && o.known && device == o.device && inode == o.inode; }
};

FolderId folderId(const QString &folder) {
  struct stat st {};
  if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  return {true, st.st_dev, st.st_ino};
}

}  // namespace

CopyMoveOutcome runCopyMoveOfPaths(const CopyMoveJob &job, const QStringList &paths, const CopyMoveCallbacks &cb) {
  // The files of each folder together, the folders in the order of their
  // first files; a folder that is the target is left whole.
  QStringList folders;
  QHash<QString, QList<RunEntry>> byFolder;
  for (int i = 0; i < paths.size(); ++i) {
    const QFileInfo info(paths.at(i));
    const QString folder = info.absolutePath();
    auto it = byFolder.find(folder);
    if (it == byFolder.end()) {
      folders << folder;
      it = byFolder.insert(folder, {});
    }
    it->push_back({folder, info.fileName(), i, false});
  }
  QList<RunEntry> entries;
  entries.reserve(paths.size());
  // Asked once for every folder of the finds: the target is looked at once.
  const FolderId target = folderId(job.targetFolder);
  for (const QString &folder : folders) {
    const FolderId id = target.known ? folderId(folder) : FolderId{};
    const bool inTarget = id.known ? id == target : samePlace(folder, job.targetFolder);
    for (RunEntry e : byFolder.value(folder)) {
      e.inTarget = inTarget;
      entries.push_back(e);
    }
  }
  return runEntries(job, entries, paths.size() == 1, cb);
}

QString copyMoveSummaryText(const CopyMoveOutcome &o, const QString &targetFolder) {
  QStringList lines{QString::number(o.written) + QStringLiteral(" file(s) copied to this folder:"), QString(),
                    targetFolder};
  if (o.notNewer > 0)
    lines << QString() << QString::number(o.notNewer) + QStringLiteral(" file(s) not newer than on target: left as they were.");
  if (o.declined > 0)
    lines << QString() << QString::number(o.declined) + QStringLiteral(" file(s) on target kept as you answered.");
  if (!o.notWritten.isEmpty()) {
    lines << QString() << QStringLiteral("Not copied:");
    lines += o.notWritten;
  }
  if (!o.renamedTo.isEmpty()) {
    lines << QString() << QStringLiteral("Written under a new name:");
    lines += o.renamedTo;
  }
  if (!o.sourcesKept.isEmpty()) {
    lines << QString() << QStringLiteral("Copied, but the source could not be deleted:");
    lines += o.sourcesKept;
  }
  if (!o.notReached.isEmpty()) {
    lines << QString()
          << (o.driveFull ? QStringLiteral("Not copied, the target drive being full:")
                          : QStringLiteral("Not copied, the run having ended before them:"));
    constexpr qsizetype kNamed = 20;
    lines += o.notReached.mid(0, kNamed);
    if (o.notReached.size() > kNamed)
      lines << QStringLiteral("... and ") + QString::number(o.notReached.size() - kNamed) + QStringLiteral(" more");
  }
  if (o.stopped) lines << QString() << QStringLiteral("Stopped before the last file(s).");
  lines << QString() << QStringLiteral("View folder with Windows Explorer?");
  return joinLines(lines);
}

QString driveFullText(const QString &targetFolder, const CopyMoveOutcome &o) {
  const std::optional<Drive> drive = driveOfPath(targetFolder);
  const QString driveName = drive ? drive->letterRoot() + QStringLiteral("  ") + drive->root : targetFolder;
  return joinLines({QStringLiteral("Target drive full !"), QString(),
                    QStringLiteral("Target drive\t") + driveName, QStringLiteral("Total space\t") + formatBytes(o.totalSpace),
                    QStringLiteral("Free space\t") + formatBytes(o.freeSpace), QString(),
                    QStringLiteral("Halted at\t") + o.haltedAt, QStringLiteral("Size\t") + formatBytes(o.haltedSize)});
}

}  // namespace vh
