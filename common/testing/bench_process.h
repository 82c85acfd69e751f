#pragma once
// One whole process of a benchmark's contestant: started fresh, its
// standard output written to a file (as a user would keep it), its wall
// time from start to reaping and its own peak memory as the kernel counted
// it.  Both sides of a comparison go through here, so neither is measured
// inside a process that has already done the work once.
// Header-only, so any benchmark can use it without linking the test harness.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/testing/exit_removal.h"

namespace vh::bench {

struct ProcessRun {
  double ms = 0;
  long peakKb = 0;
  bool ok = false;      // exited with status 0
  bool waited = false;  // reaped here, so that ms is its time and peakKb its own
};

// Runs `program` (looked up on PATH) with `arguments`; its output goes to
// `outputPath` (truncated first; /dev/null to drop it), its errors to
// /dev/null.  `started` is false when the program could not be run at all
// (not found, not executable, its interpreter gone); `ok` is then false too.
struct ProcessStart {
  ProcessRun run;
  bool started = false;
  int why = 0;  // errno of the failed exec
};
inline ProcessStart tryProcess(const QString &program, const QStringList &arguments,
                               const QString &outputPath = QStringLiteral("/dev/null")) {
  std::vector<QByteArray> args{program.toLocal8Bit()};
  for (const QString &a : arguments) args.push_back(a.toLocal8Bit());
  std::vector<char *> argv;
  for (QByteArray &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const QByteArray out = outputPath.toLocal8Bit();
  // Without the pipe or the fork nothing runs, and a side timed as doing
  // nothing would give a ratio that says nothing: the benchmark ends.
  auto cannot = [&](const char *step, int why) {
    std::fprintf(stderr, "%s could not be started: %s: %s\n", args.front().constData(), step, std::strerror(why));
    std::exit(2);
  };
  // The child says through this pipe why its program did not start; a
  // successful exec closes it unwritten.
  int started[2] = {-1, -1};
  if (::pipe2(started, O_CLOEXEC) != 0) cannot("pipe2", errno);
  QElapsedTimer timer;
  timer.start();
  const pid_t pid = fork();
  if (pid == 0) {
    // Close-on-exec: the program gets them as its 1 and 2 only, no more.
    const int outFd = ::open(out.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int errFd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (outFd < 0 || errFd < 0) _exit(126);
    dup2(outFd, 1);
    dup2(errFd, 2);
    execvp(argv[0], argv.data());
    const int why = errno;
    (void)!::write(started[1], &why, sizeof why);
    _exit(127);
  }
  if (pid < 0) {
    const int why = errno;
    ::close(started[0]);
    ::close(started[1]);
    cannot("fork", why);
  }
  ::close(started[1]);
  ProcessStart r;
  int status = 0;
  rusage usage{};
  // A child not reaped here (ECHILD: a SIGCHLD handler or SIG_IGN took it)
  // has no status or time of its own: a failed run, never "exited 0".
  int waited;
  while ((waited = int(wait4(pid, &status, 0, &usage))) < 0 && errno == EINTR) {
  }
  const int waitError = waited < 0 ? errno : 0;
  r.run.ms = double(timer.nsecsElapsed()) / 1e6;
  r.started = ::read(started[0], &r.why, sizeof r.why) != ssize_t(sizeof r.why);
  ::close(started[0]);
  if (!r.started) return r;
  if (waitError != 0) {
    std::fprintf(stderr, "%s ran but could not be waited for: wait4: %s\n", args.front().constData(),
                 std::strerror(waitError));
    return r;
  }
  r.run.waited = true;
  r.run.peakKb = usage.ru_maxrss;
  r.run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!r.run.ok) std::fprintf(stderr, "%s failed (status %d)\n", args.front().constData(), status);
  return r;
}

// As tryProcess, for a side that is timed: a peer that never started would
// be timed as doing its work in no time, and one that could not be waited
// for has no time of its own, so the benchmark ends (status 2) rather than
// count either as a round.  A run that ended with another status than 0 is
// the caller's to judge (`ok`).
inline ProcessRun runProcess(const QString &program, const QStringList &arguments,
                             const QString &outputPath = QStringLiteral("/dev/null")) {
  const ProcessStart r = tryProcess(program, arguments, outputPath);
  if (!r.started) {
    std::fprintf(stderr, "%s could not be started: %s (./vh bench installs the peers)\n",
                 program.toLocal8Bit().constData(), std::strerror(r.why));
    std::exit(2);
  }
  if (!r.run.waited) {
    std::fprintf(stderr, "%s: a run that could not be waited for is no round; the benchmark ends\n",
                 program.toLocal8Bit().constData());
    std::exit(2);
  }
  return r.run;
}

// As runProcess, for a side whose every run must do its whole work: one that
// failed did not, and its time would be counted as a round all the same.
inline ProcessRun runSide(const QString &program, const QStringList &arguments,
                          const QString &outputPath = QStringLiteral("/dev/null")) {
  const ProcessRun run = runProcess(program, arguments, outputPath);
  if (!run.ok) {
    std::fprintf(stderr, "%s failed: a failed run is no round; the benchmark ends\n", program.toLocal8Bit().constData());
    std::exit(2);
  }
  return run;
}

// The end of a benchmark whose peer is missing, before anything is timed: a
// ratio against a peer that never ran says nothing, and a benchmark that
// went on without it would look as if it had passed.  `package` is the
// Debian package that holds the peer (`./vh bench` installs BENCH_PACKAGES).
[[noreturn]] inline void missingPeer(const char *peer, const char *package) {
  std::fprintf(stderr, "%s is missing: the benchmark compares with it (Debian package %s; ./vh bench installs it)\n",
               peer, package);
  std::exit(2);
}

// The peer `program` as found on PATH; the benchmark ends when it is not.
inline QString requirePeer(const char *program, const char *package) {
  const QString found = QStandardPaths::findExecutable(QString::fromLatin1(program));
  if (found.isEmpty()) missingPeer(program, package);
  return found;
}

// Every peer of a benchmark, (program, Debian package) pairs, looked for
// before anything is made or timed.
inline void requirePeers(std::initializer_list<std::pair<const char *, const char *>> peers) {
  for (const auto &[program, package] : peers) requirePeer(program, package);
}

// True when `python` runs and imports `modules` ("dbf, dbfread"); false
// too when it cannot be run at all (a version manager's link whose
// interpreter is gone), so that a caller can try the next one.
inline bool pythonImports(const QString &python, const char *modules) {
  return tryProcess(python, {QStringLiteral("-c"), QStringLiteral("import ") + QLatin1String(modules)}).run.ok;
}

// Ends the benchmark unless `python` imports `modules`, the peer being a
// script that needs them.
inline void requirePythonModules(const QString &python, const char *modules, const char *packages) {
  if (!pythonImports(python, modules)) missingPeer(qPrintable(python + QStringLiteral("'s ") + QLatin1String(modules)), packages);
}

// Removes a folder and everything below it as `rm -rf` does (a benchmark
// side that empties its target as its peer's shell does).  False, said,
// when something stays.
inline bool removeTree(const QString &path) { return test::removeTreeByBytes(QFile::encodeName(path).constData()); }

// The untimed emptying of a side's target before its round.  A target that
// cannot be emptied would have the next side timed copying onto the last
// one's copy, which is other work than its peer's: the benchmark ends.
inline void requireRemoved(const QString &target) {
  if (removeTree(target)) return;
  std::fprintf(stderr, "%s: a target left full is no round; the benchmark ends\n", QFile::encodeName(target).constData());
  std::exit(2);
}

// The untimed step before a side that copies into `target`: the copy a side
// left there removed and every page written out, so that no side's timing
// holds the removal or the write-back of another side's copy.
inline void removeTreeAndSync(const QString &target) {
  requireRemoved(target);
  ::sync();
}

// A benchmark side that is a whole process, its output written to `output`;
// one that copies into `copyTarget` begins, outside the timing, with the
// copy it left there removed and the disk synced.  (Rounds: bench_rounds.h.)
template <class Rounds>
void addProcessSide(Rounds &rounds, const QString &name, const QString &program, const QStringList &args,
                    const QString &output, const QString &copyTarget = QString()) {
  auto work = [program, args, output] { runSide(program, args, output); };
  if (copyTarget.isEmpty())
    rounds.add(name, work);
  else
    rounds.add(name, work, [copyTarget] { removeTreeAndSync(copyTarget); });
}

}  // namespace vh::bench
