#include "common/platform/documents/office_apart.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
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

// What the child told on the start pipe before its exec closed it: true,
// with `said` when it gave its errno (not: the exec went ahead or the child
// ended), or false when it said nothing within the bound or the pipe could
// not be waited on (`failure` is then that errno).
bool readStartPipe(int pipe, const QDeadlineTimer &bound, bool *said, int *code, int *failure) {
  *said = false;
  *failure = 0;
  for (;;) {
    pollfd wanted{pipe, POLLIN, 0};
    const int ready = ::poll(&wanted, 1, static_cast<int>(bound.remainingTime()));
    if (ready > 0) break;
    if (ready == 0) return false;
    if (errno != EINTR) {
      *failure = errno;
      return false;
    }
  }
  ssize_t got;
  while ((got = ::read(pipe, code, sizeof *code)) < 0 && errno == EINTR) {
  }
  *said = got == static_cast<ssize_t>(sizeof *code);
  return true;
}

OfficeApart::FolderMaker &folderMaker() {
  static OfficeApart::FolderMaker maker;
  return maker;
}
}  // namespace

void OfficeApart::setFolderMakerForTests(FolderMaker maker) { folderMaker() = std::move(maker); }

void OfficeApart::setGroupProbeForTests(GroupProbe probe) { groupProbe() = std::move(probe); }

void OfficeApart::setGroupMakerForTests(GroupMaker maker) { groupMaker() = std::move(maker); }

void OfficeApart::setStartBoundForTests(int ms) { startBoundMs = ms > 0 ? ms : kStartTimeoutMs; }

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
  // The child cannot fail QProcess's start itself: it tells its errno on a
  // pipe that its exec closes, and ends before running the program.
  int told[2];
  if (::pipe2(told, O_CLOEXEC) != 0) {
    if (error) *error = QStringLiteral("LibreOffice was not started: ") + QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  const int tell = told[1];
  const std::function<void()> callers = process.childProcessModifier();
  // Copied here, not looked up in the child: a first use of the hook's
  // static there would run its guarded set-up and register its destructor,
  // whose locks another thread of this program may have held at the fork,
  // and the child would never reach its exec.  The child itself calls only
  // sigaction, sigprocmask, alarm, setpgid, getpgrp, getpid, write and
  // _exit, besides the caller's step.
  const GroupMaker maker = groupMaker();
  // QProcess's start holds this thread until the child has run its exec
  // (a vfork), so a step that blocks there cannot be bounded from here:
  // the child arms its own alarm, which ends it unless the exec is near.
  const unsigned seconds = static_cast<unsigned>((startBoundMs + 999) / 1000);
  process.setChildProcessModifier([tell, maker, callers, seconds] {
    struct sigaction ending {}, kept {};
    ending.sa_handler = SIG_DFL;
    ::sigaction(SIGALRM, &ending, &kept);
    sigset_t alarmOnly, mask;
    sigemptyset(&alarmOnly);
    sigaddset(&alarmOnly, SIGALRM);
    ::sigprocmask(SIG_UNBLOCK, &alarmOnly, &mask);
    ::alarm(seconds);
    // The caller's step first: one that made the child a session leader
    // leaves it the leader of a group of its own, which is all this needs.
    if (callers) callers();
    const int made = maker ? maker() : ::setpgid(0, 0);
    const int code = errno;
    ::alarm(0);
    ::sigprocmask(SIG_SETMASK, &mask, nullptr);
    ::sigaction(SIGALRM, &kept, nullptr);
    if (made == 0 || ::getpgrp() == ::getpid()) return;
    while (::write(tell, &code, sizeof code) < 0 && errno == EINTR) {
    }
    ::_exit(127);
  });
  // One bound from before the start: the start itself may spend the
  // child's alarm, and the pipe's wait must not add a second bound to it.
  const QDeadlineTimer bound(startBoundMs);
  process.start(program, arguments() + more);
  process.setChildProcessModifier(callers);
  ::close(tell);
  bool said = false;
  int code = 0, failure = 0;
  // Bounded: this runs before wait() asks keepGoing, so a caller's step
  // that blocks, or a child stopped before its exec, would otherwise leave
  // the window unpainted and deaf to Esc for good.
  bool answered = readStartPipe(told[0], bound, &said, &code, &failure);
  ::close(told[0]);
  // A child its alarm ended never reached the program; looked at without
  // reaping it, which stays QProcess's.
  siginfo_t seen{};
  const pid_t child = static_cast<pid_t>(process.processId());
  if (answered && !said && child > 0 && ::waitid(P_PID, child, &seen, WEXITED | WNOHANG | WNOWAIT) == 0 &&
      seen.si_pid == child && seen.si_code == CLD_KILLED && seen.si_status == SIGALRM)
    answered = false;
  if (!answered) {
    end(process);
    if (error)
      *error = failure != 0 ? QStringLiteral("LibreOffice was not started: its start could not be waited for (") +
                                  QString::fromLocal8Bit(std::strerror(failure)) + QLatin1Char(')')
                            : QStringLiteral("LibreOffice was not started: its process did not get as far as running "
                                             "the program in %1 seconds, and was ended")
                                  .arg(seconds);
    return false;
  }
  if (!said) return true;
  process.waitForFinished(kStartTimeoutMs);
  if (error)
    *error = QStringLiteral("LibreOffice was not started: it could not be given a process group of its own, "
                            "without which it could not be ended whole (") +
             QString::fromLocal8Bit(std::strerror(code)) + QLatin1Char(')');
  return false;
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
