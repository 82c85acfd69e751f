#include "common/core/whole_copy.h"

#include "common/core/ordered_work.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"

namespace vh {

// A name as the calls of the copy take it: looked up in the folder `dir`
// (AT_FDCWD: the name is a path of its own).
struct CopyPlace {
  int dir = AT_FDCWD;
  QByteArray name;
};

namespace {

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

qint64 processId() {
  static const qint64 id = ::getpid();
  return id;
}

// The target's own name with a dot before it: one name for each target,
// which the callers never copy to twice at once.  A name too long for that
// (a long name in a script of several bytes a character) is cut to its
// beginning and told apart from other names alike in it by a hash of the
// whole name.
QString temporaryName(QString stem) {
  const QString suffix = QStringLiteral(".vhcopy-%1").arg(processId());
  if (QFile::encodeName(QLatin1Char('.') + stem + suffix).size() > 250) {
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(stem), QCryptographicHash::Sha1).toHex().left(16));
    while (QFile::encodeName(stem).size() > 120)
      stem.chop(stem.size() > 1 && stem.at(stem.size() - 1).isLowSurrogate() ? 2 : 1);
    stem += QLatin1Char('~') + hash;
  }
  return QLatin1Char('.') + stem + suffix;
}

QString temporaryBeside(const QString &target) {
  const QFileInfo info(target);
  return info.absolutePath() + QLatin1Char('/') + temporaryName(info.fileName());
}

// Files made without a name are given one through /proc/self/fd.
bool unnamedFilesLinkable() {
  static const bool linkable = ::access("/proc/self/fd", X_OK) == 0;
  return linkable;
}


// Gives the unnamed file `fd` the name `to`: straight from the descriptor
// where the process may (it needs the right to search every folder), which
// spares the look-up of /proc/self/fd/N, else through that path.
int linkUnnamed(int fd, const CopyPlace &to) {
  static std::atomic<bool> direct{true};
  if (direct.load(std::memory_order_relaxed)) {
    if (::linkat(fd, "", to.dir, to.name.constData(), AT_EMPTY_PATH) == 0) return 0;
    if (errno != ENOENT && errno != EPERM) return -1;
  }
  const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
  const int rc = ::linkat(AT_FDCWD, self.constData(), to.dir, to.name.constData(), AT_SYMLINK_FOLLOW);
  // The path linked where the descriptor could not: the right is missing.
  if (rc == 0) direct.store(false, std::memory_order_relaxed);
  return rc;
}

// The folder part of an encoded path, as open() takes it.
QByteArray folderOf(const QByteArray &path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QByteArrayLiteral(".");
  return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

bool sameTime(const struct stat &a, const struct stat &b) {
  return a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_size == b.st_size;
}

const QString &noRegularFileText() {
  static const QString text = QStringLiteral("This is no regular file (a device, pipe or socket).");
  return text;
}

}  // namespace

// What a copy made whole but not yet named holds on to.
struct PendingCopy::State {
  WholeCopyResult r;
  CopyPlace to;
  // The named temporary beside the target (a link, an existing target, a
  // system without unnamed files); its name is made only where it is needed.
  CopyPlace temporary;
  std::function<QByteArray()> temporaryOf;
  int out = -1;           // the copy, still open where it has no name yet
  bool unnamed = false;   // `out` is a file without a name
  bool named = false;     // the temporary holds the copy

  const CopyPlace &temporaryPlace() {
    if (temporary.name.isEmpty()) temporary.name = temporaryOf();
    return temporary;
  }
  // The copy is given up: nothing of it stays.
  void discard() {
    if (out >= 0) ::close(out);
    out = -1;
    if (named) ::unlinkat(temporary.dir, temporary.name.constData(), 0);
    named = false;
  }
  WholeCopyResult failWith(const QString &why) {
    discard();
    r.ok = false;
    r.error = why;
    return r;
  }
};

PendingCopy::PendingCopy() : state_(std::make_unique<State>()) {}
PendingCopy::PendingCopy(PendingCopy &&) noexcept = default;
PendingCopy &PendingCopy::operator=(PendingCopy &&other) noexcept {
  if (this != &other) {
    if (state_) state_->discard();
    state_ = std::move(other.state_);
  }
  return *this;
}
PendingCopy::~PendingCopy() {
  if (state_) state_->discard();
}

bool PendingCopy::ready() const { return state_ && state_->r.ok; }

WholeCopyResult PendingCopy::finish() {
  State &s = *state_;
  if (!s.r.ok) return s.r;
  s.r.ok = false;
  if (s.unnamed) {
    if (linkUnnamed(s.out, s.to) == 0) {
      const int out = std::exchange(s.out, -1);
      if (::close(out) != 0) {
        s.r.error = systemError(errno);
        ::unlinkat(s.to.dir, s.to.name.constData(), 0);
        return s.r;
      }
      s.r.ok = true;
      return s.r;
    }
    // An existing target: the copy takes its name beside it and then
    // its place.  (A temporary of an earlier copy that stopped half-way
    // is put aside first.)
    if (errno != EEXIST) return s.failWith(systemError(errno));
    ::unlinkat(s.to.dir, s.temporaryPlace().name.constData(), 0);
    if (linkUnnamed(s.out, s.temporary) != 0) return s.failWith(systemError(errno));
    s.unnamed = false;
    s.named = true;
  }
  if (s.out >= 0 && ::close(std::exchange(s.out, -1)) != 0) return s.failWith(systemError(errno));
  if (::renameat(s.temporary.dir, s.temporary.name.constData(), s.to.dir, s.to.name.constData()) != 0)
    return s.failWith(systemError(errno));
  s.named = false;
  s.r.ok = true;
  return s.r;
}

// The copy itself, all but its naming.  `folder` is the target's folder,
// where an unnamed file is made; `temporaryOf` gives the name of a
// temporary beside the target.
PendingCopy PendingCopy::prepare(const CopyPlace &from, const CopyPlace &to, const CopyPlace &folder,
                                 std::function<QByteArray()> temporaryOf) {
  PendingCopy pending;
  PendingCopy::State &s = *pending.state_;
  WholeCopyResult &r = s.r;
  s.to = to;
  s.temporary.dir = to.dir;
  s.temporaryOf = std::move(temporaryOf);
  auto failWith = [&](int code) {
    r.vanished = code == ENOENT;
    s.failWith(systemError(code));
    return std::move(pending);
  };
  // The source is opened first and asked what it is after: one look-up of
  // its name where a look and then an open would take two.  A link is not
  // followed; a pipe does not hold the open up.
  struct stat before {};
  const int in = ::openat(from.dir, from.name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (in < 0) {
    const int opening = errno;
    if (::fstatat(from.dir, from.name.constData(), &before, AT_SYMLINK_NOFOLLOW) != 0) return failWith(errno);
    if (!S_ISLNK(before.st_mode)) {
      if (!S_ISREG(before.st_mode)) {
        s.failWith(noRegularFileText());
        return pending;
      }
      return failWith(opening);
    }
  } else if (::fstat(in, &before) != 0) {
    const int code = errno;
    ::close(in);
    return failWith(code);
  } else if (!S_ISREG(before.st_mode)) {
    ::close(in);
    s.failWith(noRegularFileText());
    return pending;
  }
  r.sourceSize = qint64(before.st_size);

  if (in < 0) {
    QByteArray link(qsizetype(before.st_size) + 1, '\0');
    const ssize_t n = ::readlinkat(from.dir, from.name.constData(), link.data(), size_t(link.size()));
    if (n < 0) return failWith(errno);
    link.truncate(qsizetype(n));
    const CopyPlace &temporary = s.temporaryPlace();
    ::unlinkat(temporary.dir, temporary.name.constData(), 0);
    if (::symlinkat(link.constData(), temporary.dir, temporary.name.constData()) != 0) {
      s.failWith(systemError(errno));
      return pending;
    }
    s.named = true;
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ::utimensat(temporary.dir, temporary.name.constData(), times, AT_SYMLINK_NOFOLLOW);
    r.copiedSize = r.sourceSize;
    r.ok = true;
    return pending;
  }
  // The copy is made in a file without a name in the target's folder,
  // which gets the target's name only once it is complete: one entry is
  // made in the folder and none renamed, and nothing half-written ever
  // shows.  Whether a target is there already is not asked first (a look-up
  // of its path for every file): the naming tells, and an existing target
  // is then replaced by the whole copy, named beside it first.
  if (unnamedFilesLinkable()) {
    s.out = ::openat(folder.dir, folder.name.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, before.st_mode & 07777);
    s.unnamed = s.out >= 0;
  }
  if (s.out < 0) {
    const CopyPlace &temporary = s.temporaryPlace();
    s.out = ::openat(temporary.dir, temporary.name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                     before.st_mode & 07777);
    s.named = s.out >= 0;
  }
  if (s.out < 0) {
    const int code = errno;
    ::close(in);
    s.failWith(systemError(code));
    return pending;
  }
  auto fail = [&](const QString &why) {
    ::close(in);
    s.failWith(why);
    return std::move(pending);
  };
  const int out = s.out;
  qint64 copied = 0;
  bool kernelCopy = true;
  QByteArray buffer;
  for (;;) {
    ssize_t n = -1;
    if (kernelCopy) {
      n = ::copy_file_range(in, nullptr, out, nullptr, size_t(1) << 30, 0);
      if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
        kernelCopy = false;
        buffer.resize(1 << 20);
        continue;
      }
    } else {
      n = ::read(in, buffer.data(), size_t(buffer.size()));
      if (n > 0) {
        for (ssize_t done = 0; done < n;) {
          const ssize_t w = ::write(out, buffer.constData() + done, size_t(n - done));
          if (w < 0) {
            if (errno == EINTR) continue;
            return fail(systemError(errno));
          }
          done += w;
        }
      }
    }
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(systemError(errno));
    }
    if (n == 0) break;
    copied += n;
    // Once the source's length is in, the call that would only meet its
    // end is spared: a source that grew meanwhile shows in the look at
    // it below, as a changed file.  An empty file is read to its end, as
    // some (those of /proc) hold more than their length says.
    if (r.sourceSize > 0 && copied >= r.sourceSize) break;
  }
  r.copiedSize = copied;
  struct stat after {};
  if (::fstat(in, &after) != 0 || !sameTime(before, after) || after.st_nlink == 0)
    return fail(QStringLiteral("The file changed or vanished while it was copied; the target is left as it was."));
  if (copied < r.sourceSize) {
    r.tooSmall = true;
    return fail(QStringLiteral("File on target is smaller than on source drive."));
  }
  const struct timespec times[2] = {before.st_atim, before.st_mtim};
  if (::futimens(out, times) != 0) return fail(systemError(errno));
  ::close(in);
  r.ok = true;
  return pending;
}

namespace {

// The path of `file` in `folder`, given with or without its slash.
QString inFolder(const QString &folder, const QString &file) {
  return folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? QString(folder + file)
                                                                : QString(folder + QLatin1Char('/') + file);
}

PendingCopy preparePaths(const QString &source, const QString &target) {
  const CopyPlace to{AT_FDCWD, QFile::encodeName(target)};
  return PendingCopy::prepare({AT_FDCWD, QFile::encodeName(source)}, to, {AT_FDCWD, folderOf(to.name)},
                              [target] { return QFile::encodeName(temporaryBeside(target)); });
}

}  // namespace

WholeCopyResult copyWholeFile(const QString &source, const QString &target) { return preparePaths(source, target).finish(); }

CopyFolders::~CopyFolders() {
  if (source_.fd >= 0) ::close(source_.fd);
  if (target_.fd >= 0) ::close(target_.fd);
}

void CopyFolders::hold(Held &held, const QString &folder) {
  if (held.fd >= 0 && held.path == folder) return;
  if (held.fd >= 0) ::close(held.fd);
  held.path = folder;
  held.fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

void CopyFolders::setSource(const QString &folder) { hold(source_, folder); }

bool CopyFolders::targetExists(const QString &name) const {
  struct stat st {};
  if (target_.fd >= 0) return ::fstatat(target_.fd, QFile::encodeName(name).constData(), &st, 0) == 0;
  return ::stat(QFile::encodeName(inFolder(target_.path, name)).constData(), &st) == 0;
}
void CopyFolders::setTarget(const QString &folder) { hold(target_, folder); }

qint64 CopyFolders::sourceSize(const QString &name) const {
  struct stat st {};
  const int rc = source_.fd >= 0 ? ::fstatat(source_.fd, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW)
                                 : ::lstat(QFile::encodeName(inFolder(source_.path, name)).constData(), &st);
  if (rc != 0 || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) return -1;
  return qint64(st.st_size);
}

namespace {

PendingCopy prepareAt(int sourceDir, const QString &name, int targetDir, const QString &targetName) {
  return PendingCopy::prepare({sourceDir, QFile::encodeName(name)}, {targetDir, QFile::encodeName(targetName)},
                              {targetDir, QByteArrayLiteral(".")},
                              [targetName] { return QFile::encodeName(temporaryName(targetName)); });
}

PendingCopy prepareBetween(const CopyFolders &folders, const QString &name, const QString &targetName) {
  const CopyFolders::Held &s = folders.source(), &t = folders.target();
  if (s.fd < 0 || t.fd < 0) return preparePaths(inFolder(s.path, name), inFolder(t.path, targetName));
  return prepareAt(s.fd, name, t.fd, targetName);
}

}  // namespace

WholeCopyResult copyWholeFile(const CopyFolders &folders, const QString &name) {
  return copyWholeFile(folders, name, name);
}

WholeCopyResult copyWholeFile(const CopyFolders &folders, const QString &name, const QString &targetName) {
  return prepareBetween(folders, name, targetName).finish();
}

WholeCopyResult copyWholeFileAt(int sourceDir, const QString &name, int targetDir, const QString &targetName) {
  return prepareAt(sourceDir, name, targetDir, targetName).finish();
}

PendingCopy prepareWholeCopy(const CopyFolders &folders, const QString &name) {
  return prepareBetween(folders, name, name);
}

namespace {
// A thread of its own pays only for a share of at least 16 files: starting
// and ending one costs about what a few small copies do.
constexpr WorkShare kCopyShare{16, 4};
}  // namespace

int copyThreadCount() { return usableThreads(kCopyShare.mostThreads); }

std::vector<WholeCopyResult> copyWholeFiles(const CopyFolders &folders, const QStringList &names,
                                            const std::function<void(qsizetype index)> &reached,
                                            const std::function<bool()> &keepGoing) {
  const qsizetype count = names.size();
  std::vector<WholeCopyResult> results(static_cast<size_t>(count));
  const qsizetype begun = workInOrder(
      count, kCopyShare, [&](qsizetype i, int) { results[size_t(i)] = copyWholeFile(folders, names.at(i)); },
      [&](qsizetype i) {
        if (reached) reached(i);
      },
      [&] { return !keepGoing || keepGoing(); }, [] { return false; });
  results.resize(size_t(begun));
  return results;
}

std::vector<PendingCopy> prepareWholeCopies(const CopyFolders &folders, const QStringList &names,
                                            const std::function<bool()> &keepGoing) {
  const qsizetype count = names.size();
  std::vector<PendingCopy> copies(static_cast<size_t>(count));
  const qsizetype begun = workInOrder(
      count, kCopyShare, [&](qsizetype i, int) { copies[size_t(i)] = prepareWholeCopy(folders, names.at(i)); },
      [](qsizetype) {}, [&] { return !keepGoing || keepGoing(); }, [] { return false; });
  copies.resize(size_t(begun));
  return copies;
}

void CopyFolders::holdSameAs(const CopyFolders &other) {
  const auto same = [](Held &held, const Held &from) {
    if (held.path == from.path && (held.fd >= 0) == (from.fd >= 0)) return;
    if (held.fd >= 0) ::close(held.fd);
    held.path = from.path;
    held.fd = from.fd >= 0 ? ::fcntl(from.fd, F_DUPFD_CLOEXEC, 0) : -1;
  };
  same(source_, other.source_);
  same(target_, other.target_);
}

namespace {

// How many copies are made ahead at most: enough for every thread to take
// its share, few enough to hold their files open.
constexpr qsizetype kCopiesAhead = 64;
// And how many bytes: a run shows or counts the file whose turn it is, so
// copies ahead of large files would hold it still (and a stop waited for
// them) for as long as they take; small files, where the copies ahead
// gain, fill the 64 long before.
constexpr qint64 kBytesAhead = qint64(16) << 20;

}  // namespace

// The files planned ahead, oldest first, and the threads that copy them.
// The caller's thread alone plans, names and gives up; the copy threads
// only take the next file no one has taken and make its copy.
struct CopiesAhead::Work {
  struct Slot {
    qsizetype item = 0;
    QString name, targetName, folded;
    qint64 size = 0;
    enum State { Waiting, Taken, Made } state = Waiting;
    PendingCopy copy;
  };

  // The run's folders held again, as the run may hold others (a file
  // copied alone elsewhere) while the copies ahead are made in these.
  CopyFolders folders;

  // Under `lock`: the slots (their order, state and copies) and `taken`.
  std::mutex lock;
  std::condition_variable workFor, made;
  // A deque keeps a slot where it is while others come and go: a copy
  // thread writes into the slot it took without the lock.
  std::deque<Slot> slots;
  size_t taken = 0;  // the slots before this one are taken
  bool quit = false;
  std::vector<std::thread> helpers;

  // The caller's thread's own.
  qsizetype planned = 0;  // the file the plan is asked about next
  bool ended = true;      // it said End there, or nothing is planned
  std::optional<Planned> held;  // planned there, waiting for room
  qint64 bytes = 0;
  QSet<QString> names;  // the target names of the slots, letters' case aside
  // The last copy at its turn failed: the next ones are made alone until
  // one goes through (a full drive fails every copy ahead again).
  bool alone = false;

  ~Work() {
    {
      const std::lock_guard<std::mutex> l(lock);
      quit = true;
    }
    workFor.notify_all();
    for (std::thread &t : helpers) t.join();
  }

  // Makes the copy of the slot `at`, which no thread has taken.
  void make(std::unique_lock<std::mutex> &l, Slot &at) {
    at.state = Slot::Taken;
    ++taken;
    l.unlock();
    PendingCopy copy = prepareBetween(folders, at.name, at.targetName);
    l.lock();
    at.copy = std::move(copy);
    at.state = Slot::Made;
    made.notify_all();
  }

  void helperLoop() {
    std::unique_lock<std::mutex> l(lock);
    for (;;) {
      workFor.wait(l, [this] { return quit || taken < slots.size(); });
      if (quit) return;
      make(l, slots[taken]);
    }
  }

  // The first slot leaves the window, made or never begun.
  PendingCopy popFront(std::unique_lock<std::mutex> &l) {
    Slot &front = slots.front();
    made.wait(l, [&front] { return front.state != Slot::Taken; });
    if (front.state == Slot::Made) --taken;
    PendingCopy copy = std::move(front.copy);
    names.remove(front.folded);
    bytes -= front.size;
    slots.pop_front();
    return copy;
  }

  void clear() {
    std::unique_lock<std::mutex> l(lock);
    // Nothing more begins; the copies under way end whole and go too.
    slots.erase(slots.begin() + qsizetype(taken), slots.end());
    while (!slots.empty()) popFront(l);
    taken = 0;
    held.reset();
    ended = true;
    bytes = 0;
    names.clear();
  }

  // Plans the files after those in the window, as far as the plan and the
  // room ahead allow, and hands them to the copy threads.
  void plan(const Plan &planOf) {
    std::vector<Slot> more;
    while (!ended && qsizetype(slots.size() + more.size()) < kCopiesAhead) {
      const Planned p = held ? *std::exchange(held, std::nullopt) : planOf(planned);
      if (p.kind == Planned::End) {
        ended = true;
        break;
      }
      if (p.kind == Planned::PassOver) {
        ++planned;
        continue;
      }
      Slot s;
      s.item = planned;
      s.name = p.name;
      s.targetName = p.targetName.isEmpty() ? p.name : p.targetName;
      s.folded = s.targetName.toCaseFolded();
      s.size = p.size;
      // Two copies waiting for one name would both take it, the second
      // over the first without the question the run asks at its turn;
      // letters' case aside, as a drive that does not tell them apart
      // holds one file for both.
      if (names.contains(s.folded)) {
        ended = true;
        break;
      }
      if ((!slots.empty() || !more.empty()) && bytes + p.size > kBytesAhead) {
        held = p;
        break;
      }
      names.insert(s.folded);
      bytes += p.size;
      more.push_back(std::move(s));
      ++planned;
    }
    if (more.empty()) return;
    {
      const std::lock_guard<std::mutex> l(lock);
      for (Slot &s : more) slots.push_back(std::move(s));
    }
    workFor.notify_all();
    // A thread of its own pays only for a share of its files.
    const size_t wanted = size_t(workThreads(qsizetype(slots.size()), kCopyShare) - 1);
    while (helpers.size() < wanted) helpers.emplace_back([this] { helperLoop(); });
  }

  // The copy made ahead for `item`, once made (the caller makes the files
  // no thread has taken meanwhile, its own first); none where it is not
  // planned.
  std::optional<PendingCopy> takeCopy(qsizetype item) {
    std::unique_lock<std::mutex> l(lock);
    if (slots.empty() || slots.front().item != item) return std::nullopt;
    Slot &front = slots.front();
    while (front.state != Slot::Made) {
      if (taken < slots.size())
        make(l, slots[taken]);
      else
        made.wait(l);
    }
    return popFront(l);
  }
};

CopiesAhead::CopiesAhead() = default;
CopiesAhead::~CopiesAhead() { giveUp(); }

void CopiesAhead::giveUp() {
  if (work_) work_->clear();
}

qint64 CopiesAhead::bytesAhead() const { return work_ ? work_->bytes : 0; }

WholeCopyResult CopiesAhead::copyAtTurn(const CopyFolders &folders, qsizetype item, const QString &name,
                                        const QString &targetName, const Plan &plan) {
  // On one processor a copy ahead would only take turns with the run.
  if (!work_ && copyThreadCount() > 1) work_ = std::make_unique<Work>();
  if (!work_) return copyWholeFile(folders, name, targetName);
  Work &w = *work_;
  {
    // Copies of files the run passed over are given up.
    std::unique_lock<std::mutex> l(w.lock);
    while (!w.slots.empty() && w.slots.front().item < item) w.popFront(l);
  }
  if (!w.alone) {
    if (w.slots.empty()) {
      if (w.planned != item) w.held.reset();
      w.planned = item;
      w.ended = false;
      w.folders.holdSameAs(folders);
    }
    w.plan(plan);
  }
  std::optional<PendingCopy> waiting = w.takeCopy(item);
  // The copies ahead may have held the descriptors or the space this one
  // lacked: they are given up first, and a fault of the file itself then
  // shows as it did when every copy was made at its turn.
  if (waiting && !waiting->ready()) {
    giveUp();
    waiting.reset();
  }
  const WholeCopyResult r = waiting ? waiting->finish() : copyWholeFile(folders, name, targetName);
  w.alone = !r.ok;
  return r;
}

QString copyTooSmallText(const QString &source, qint64 sourceSize, const QString &target, qint64 targetSize) {
  const QString picture = QStringLiteral("###,###,###");
  // An empty target says "0 bytes": the picture alone would leave no digit.
  const QString targetBytes =
      targetSize <= 0 ? QStringLiteral("0 bytes") : formatNumber(double(targetSize), picture) + QStringLiteral(" bytes");
  return joinLines({QStringLiteral("Copy operation failed ! "), QString(),
                    QStringLiteral("File on target is smaller than on source drive."), QString(),
                    QStringLiteral("Source   ") + source + QStringLiteral("      Size ") +
                        formatNumber(double(sourceSize), picture) + QStringLiteral(" bytes\t"),
                    QString(), QStringLiteral("Target   ") + target + QStringLiteral("      Size ") + targetBytes +
                        QStringLiteral("\t"),
                    QString(), QStringLiteral("Tip: Try using \"CHKDSK /F\" to check the source/target medium.")}) +
         QStringLiteral("\r\n");
}

void ReportCopyTooSmall(const QString &source, qint64 sourceSize, const QString &target, qint64 targetSize) {
  QApplication::beep();
  msgBox(copyTooSmallText(source, sourceSize, target, targetSize), mb::OkOnly | mb::Critical);
}

}  // namespace vh
