#include "common/platform/documents/office_apart.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <optional>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace vh {

namespace {
const QString kProfile = QStringLiteral("profile"), kTemporary = QStringLiteral("tmp");
constexpr int kSetUpTimeoutMs = 120000, kStartTimeoutMs = 30000, kPollMs = 100;

// Whether a process of the group still runs; a zombie only waits for
// whoever adopted it to reap it.
OfficeApart::GroupProbe &groupProbe() {
  static OfficeApart::GroupProbe probe;
  return probe;
}

bool groupRuns(pid_t group) {
  if (groupProbe()) return groupProbe()(group);
  if (::kill(-group, 0) != 0) return false;
  const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString &entry : entries) {
    bool number = false;
    entry.toInt(&number);
    if (!number) continue;
    QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray line = stat.readAll();
    // pid (name) state ppid pgrp: the name may hold spaces and brackets.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 2 && fields[2].toLongLong() == group && fields[0] != "Z") return true;
  }
  return false;
}

OfficeApart::GroupMaker &groupMaker() {
  static OfficeApart::GroupMaker maker;
  return maker;
}

// Constant-initialised, so reading it takes no first-time set-up.
int startBoundMs = kStartTimeoutMs;

OfficeApart::AfterStart &afterStart() {
  static OfficeApart::AfterStart hook;
  return hook;
}

OfficeApart::BeforeLook &beforeLook() {
  static OfficeApart::BeforeLook hook;
  return hook;
}

// The state letter of /proc/<pid>/stat ('T' stopped, 't' stopped by its
// tracer, 'Z' ended), or 0 once it is gone.
char processState(pid_t pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  const QByteArray line = stat.readAll();
  const qsizetype at = line.lastIndexOf(')') + 2;
  return at > 1 && at < line.size() ? line[at] : 0;
}

// Keeps the start's bound while QProcess's start holds the calling thread:
// that start is a vfork, which returns only once the child has run its exec
// or ended, so a child that blocks on its way there (a caller's step that
// waits) or is stopped there (a debugger, a SIGSTOP; a stopped child takes
// no alarm) would hold the caller, its window unpainted and deaf to Esc, for
// good.  At the bound this thread's child is frozen and looked at: still
// holding the start pipe's writing end, which its exec closes, or still
// running this program, it never ran the office and is killed, which lets
// the start return; past its exec it is the office, let go on, and the
// start is a start.
//
// The child tells its pid itself, by its first step, in a page mapped
// shared, so that the store reaches this side whether the start is a vfork
// or a fork (a Qt or a kernel without the vfork start): the children the
// kernel lists for the calling thread may hold others (those of an ending
// thread go to the main thread) and, before the start has made its child,
// none of its own.
class StartWatch {
 public:
  StartWatch(int pipeRead, int pipeWrite, QDeadlineTimer bound, OfficeApart::BeforeLook beforeLook)
      : pipeRead_(pipeRead), pipeWrite_(pipeWrite), bound_(bound), beforeLook_(std::move(beforeLook)) {
    void *page = ::mmap(nullptr, sizeof(std::atomic<pid_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // Without the page the store is seen only through a vfork's shared
    // memory, which is the start Qt makes here.
    if (page != MAP_FAILED) {
      shared_ = page;
      child_ = new (page) std::atomic<pid_t>(0);
    }
    thread_ = std::thread([this] { watch(); });
  }
  StartWatch(const StartWatch &) = delete;
  StartWatch &operator=(const StartWatch &) = delete;
  ~StartWatch() {
    finish();
    if (shared_) ::munmap(shared_, sizeof(std::atomic<pid_t>));
  }

  // Where the child's first step puts its pid (a lock-free atomic store,
  // safe between a fork and an exec).
  std::atomic<pid_t> *childSlot() { return child_; }

  // Called once the start has returned; true when the child was killed
  // short of its exec.
  bool finish() {
    if (thread_.joinable()) {
      {
        const std::lock_guard<std::mutex> held(lock_);
        returned_ = true;
      }
      returnedOrBound_.notify_one();
      thread_.join();
    }
    return killed_;
  }

 private:
  void watch() {
    {
      std::unique_lock<std::mutex> held(lock_);
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(bound_.remainingTime());
      if (returnedOrBound_.wait_until(held, deadline, [this] { return returned_; })) return;
      // A start still short of its child at the bound (held up before
      // its fork) is looked at as soon as the child is there.
      while (child_->load() <= 0)
        if (returnedOrBound_.wait_for(held, std::chrono::milliseconds(10), [this] { return returned_; })) return;
    }
    if (beforeLook_) beforeLook_();
    const pid_t child = child_->load();
    // Not reaped while this runs (the caller is in its start or waits for
    // this thread), so the pid is still the child's.
    const char was = processState(child);
    const bool stoppedBefore = was == 'T' || was == 't';
    if (!stoppedBefore) ::kill(child, SIGSTOP);
    QElapsedTimer clock;
    clock.start();
    for (char now = processState(child); now != 'T' && now != 't' && now != 'Z' && now != 0 && clock.elapsed() < 5000;
         now = processState(child))
      QThread::usleep(500);
    if (holdsPipe(child) || runsThisProgram(child)) {
      ::kill(child, SIGKILL);
      killed_ = true;
    } else if (!stoppedBefore) {
      ::kill(child, SIGCONT);
    }
  }

  // Before its exec the child runs this program still; a step that closed
  // the pipe's end does not make it look like the office.
  static bool runsThisProgram(pid_t child) {
    struct stat runs {}, ours {};
    const QByteArray path = QByteArrayLiteral("/proc/") + QByteArray::number(child) + QByteArrayLiteral("/exe");
    return ::stat(path.constData(), &runs) == 0 && ::stat("/proc/self/exe", &ours) == 0 && runs.st_dev == ours.st_dev &&
           runs.st_ino == ours.st_ino;
  }

  bool holdsPipe(pid_t child) const {
    struct stat held {}, ours {};
    const QByteArray path = QByteArrayLiteral("/proc/") + QByteArray::number(child) + QByteArrayLiteral("/fd/") +
                            QByteArray::number(pipeWrite_);
    return ::stat(path.constData(), &held) == 0 && ::fstat(pipeRead_, &ours) == 0 && held.st_dev == ours.st_dev &&
           held.st_ino == ours.st_ino;
  }

  const int pipeRead_, pipeWrite_;
  const QDeadlineTimer bound_;
  const OfficeApart::BeforeLook beforeLook_;
  std::mutex lock_;
  std::condition_variable returnedOrBound_;
  bool returned_ = false;
  bool killed_ = false;
  std::atomic<pid_t> own_{0};
  std::atomic<pid_t> *child_ = &own_;
  void *shared_ = nullptr;
  std::thread thread_;
};

OfficeApart::FolderMaker &folderMaker() {
  static OfficeApart::FolderMaker maker;
  return maker;
}
}  // namespace

void OfficeApart::setFolderMakerForTests(FolderMaker maker) { folderMaker() = std::move(maker); }

void OfficeApart::setGroupProbeForTests(GroupProbe probe) { groupProbe() = std::move(probe); }

void OfficeApart::setGroupMakerForTests(GroupMaker maker) { groupMaker() = std::move(maker); }

void OfficeApart::setStartBoundForTests(int ms) { startBoundMs = ms > 0 ? ms : kStartTimeoutMs; }

void OfficeApart::setAfterStartForTests(AfterStart hook) { afterStart() = std::move(hook); }

void OfficeApart::setBeforeLookForTests(BeforeLook hook) { beforeLook() = std::move(hook); }

OfficeApart::OfficeApart() {
  if (!folder_.isValid()) {
    error_ = folder_.errorString();
    return;
  }
  const QString temporary = folder_.filePath(kTemporary);
  const bool made = folderMaker() ? folderMaker()(temporary) : QDir().mkdir(temporary);
  // An office given a temporary folder that is not there falls back to the
  // system's, and leaves there what this object should take with it.
  if (!made || !QFileInfo(temporary).isDir()) {
    error_ = QStringLiteral("The office's temporary folder could not be made: ") + temporary;
    return;
  }
  valid_ = true;
}

QStringList OfficeApart::arguments() const {
  return {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(folder_.filePath(kProfile)).toString(),
          QStringLiteral("--headless"), QStringLiteral("--norestore")};
}

void OfficeApart::apply(QProcess &process) const {
  QProcessEnvironment environment = process.processEnvironment();
  if (environment.isEmpty()) environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("TMPDIR"), folder_.filePath(kTemporary));
  process.setProcessEnvironment(environment);
}

bool OfficeApart::start(QProcess &process, const QString &program, const QStringList &more, QString *error) const {
  apply(process);
  const auto notStarted = [error](const QString &why) {
    if (error) *error = QStringLiteral("LibreOffice was not started: ") + why;
    return false;
  };
  // The child cannot fail QProcess's start itself: it tells its errno on a
  // pipe that its exec closes, and ends before running the program.
  int told[2];
  if (::pipe2(told, O_CLOEXEC | O_NONBLOCK) != 0) return notStarted(QString::fromLocal8Bit(std::strerror(errno)));
  const int tell = told[1];
  const auto closed = qScopeGuard([&told] { ::close(told[0]); });
  const std::function<void()> callers = process.childProcessModifier();
  // Copied here, not looked up in the child: a first use of the hook's
  // static there would run its guarded set-up and register its destructor,
  // whose locks another thread of this program may have held at the fork,
  // and the child would never reach its exec.  The child itself calls only
  // getpid (its pid stored for the watch), setpgid, getpgrp, write and
  // _exit, besides the caller's step.
  const GroupMaker maker = groupMaker();
  const unsigned seconds = static_cast<unsigned>((startBoundMs + 999) / 1000);
  bool killed = false;
  {
    // One bound from before the start, whatever the start itself spends.
    std::optional<StartWatch> watch;
    try {
      watch.emplace(told[0], tell, QDeadlineTimer(startBoundMs), beforeLook());
    } catch (const std::system_error &failure) {
      ::close(tell);
      return notStarted(QStringLiteral("its start could not be watched (") + QString::fromLocal8Bit(failure.what()) +
                        QLatin1Char(')'));
    }
    // The child tells the watch its pid before anything that may block;
    // then the caller's step: one that made the child a session leader
    // leaves it the leader of a group of its own, which is all this needs.
    process.setChildProcessModifier([slot = watch->childSlot(), callers, tell, maker] {
      slot->store(::getpid());
      if (callers) callers();
      const int made = maker ? maker() : ::setpgid(0, 0);
      const int code = errno;
      if (made == 0 || ::getpgrp() == ::getpid()) return;
      while (::write(tell, &code, sizeof code) < 0 && errno == EINTR) {
      }
      ::_exit(127);
    });
    process.start(program, arguments() + more);
    process.setChildProcessModifier(callers);
    ::close(tell);
    if (afterStart()) afterStart()();
    killed = watch->finish();
  }
  if (killed) {
    end(process);
    return notStarted(
        QStringLiteral("its process did not get as far as running the program in %1 seconds, and was ended").arg(seconds));
  }
  // The start returned once the child had run its exec or ended, so what
  // it had to tell is in the pipe already: nothing is waited for, and
  // whoever else still holds the pipe open changes nothing.
  int code = 0;
  ssize_t got;
  while ((got = ::read(told[0], &code, sizeof code)) < 0 && errno == EINTR) {
  }
  if (got != static_cast<ssize_t>(sizeof code)) return true;
  process.waitForFinished(kStartTimeoutMs);
  return notStarted(QStringLiteral("it could not be given a process group of its own, without which it could not be "
                                   "ended whole (") +
                    QString::fromLocal8Bit(std::strerror(code)) + QLatin1Char(')'));
}

void OfficeApart::end(QProcess &process, const OfficeKeepGoing &keepGoing) {
  const qint64 group = process.processId();
  if (group > 0) ::kill(-static_cast<pid_t>(group), SIGKILL);
  process.kill();
  // keepGoing is asked only so that a window paints while the ending is
  // waited for; what it answers changes nothing, the office is ended.
  QElapsedTimer clock;
  clock.start();
  while (!process.waitForFinished(kPollMs) && process.state() != QProcess::NotRunning && clock.elapsed() < 5000)
    if (keepGoing) keepGoing();
  // The office the launcher started is no child of ours: it is reaped by
  // whoever adopts it, soon after the signal.  Its folder is removed only
  // once the group has gone.
  if (group <= 0) return;
  clock.start();
  while (groupRuns(static_cast<pid_t>(group)) && clock.elapsed() < 5000) {
    if (keepGoing) keepGoing();
    QThread::msleep(10);
  }
}

OfficeWait OfficeApart::wait(QProcess &process, int timeoutMs, const OfficeKeepGoing &keepGoing) {
  if (!process.waitForStarted(kStartTimeoutMs)) {
    end(process, keepGoing);
    return OfficeWait::NotStarted;
  }
  QElapsedTimer clock;
  clock.start();
  while (!process.waitForFinished(kPollMs)) {
    if (process.state() == QProcess::NotRunning) break;
    if (keepGoing && !keepGoing()) {
      end(process, keepGoing);
      return OfficeWait::Stopped;
    }
    if (clock.elapsed() > timeoutMs) {
      end(process, keepGoing);
      return OfficeWait::TimedOut;
    }
  }
  return OfficeWait::Finished;
}

bool OfficeApart::prepare(const QString &program, QString *error, const OfficeKeepGoing &keepGoing) {
  QProcess setUp;
  setUp.setProcessChannelMode(QProcess::MergedChannels);
  if (!start(setUp, program, {QStringLiteral("--terminate_after_init")}, error)) return false;
  const OfficeWait waited = wait(setUp, kSetUpTimeoutMs, keepGoing);
  if (waited == OfficeWait::Finished && setUp.exitStatus() == QProcess::NormalExit && setUp.exitCode() == 0)
    return true;
  if (error) {
    *error = waited == OfficeWait::Stopped    ? QStringLiteral("stopped")
             : waited == OfficeWait::TimedOut ? QStringLiteral("no answer in %1 seconds").arg(kSetUpTimeoutMs / 1000)
                                              : QString::fromLocal8Bit(setUp.readAll()).trimmed();
    if (error->isEmpty()) *error = setUp.errorString();
  }
  return false;
}

}  // namespace vh
