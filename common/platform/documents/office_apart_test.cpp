#include "common/platform/documents/office_apart.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/platform/documents/test_office_stand_in.h"
#include "common/platform/documents/text_document_io.h"
#include "common/testing/environment_override.h"
#include "common/testing/event_wait.h"
#include "common/testing/open_descriptors.h"
#include "common/testing/temporary_dir.h"

// Every registration of a destructor at exit made by this program's own
// code (a function's static set up for the first time) passes here; one
// made by a process other than `registrationsOf` (a child a start made)
// is told on `registeredElsewhere`.
namespace {
int registeredElsewhere = -1;
pid_t registrationsOf = 0;
}  // namespace
extern "C" int __real___cxa_atexit(void (*destructor)(void *), void *object, void *library);
extern "C" int __wrap___cxa_atexit(void (*destructor)(void *), void *object, void *library) {
  if (registeredElsewhere >= 0 && ::getpid() != registrationsOf) {
    const char seen = 1;
    (void)!::write(registeredElsewhere, &seen, 1);
  }
  return __real___cxa_atexit(destructor, object, library);
}

namespace vh {
namespace {

// Whether a process that was just sent its end has ended: a killed process
// is still on its way out for a moment after the kill returns, longer on
// a loaded machine.  One left running still fails, after the bound.
bool endsSoon(pid_t pid) {
  return test::waitUntil([pid] { return test::processEnded(pid); }, 10000);
}

// An office stand-in whose launcher starts an office of its own (a sleep
// of `seconds`), writes that office's pid to office.pid in `dir` and waits
// for it: what a stop must end besides the launcher.
struct OfficeWithItsOwn {
  QString program, pidFile;
};
OfficeWithItsOwn officeStartingItsOwn(const QString &dir, int seconds) {
  OfficeWithItsOwn o;
  o.pidFile = dir + QStringLiteral("/office.pid");
  o.program = test::writeOfficeStandIn(dir, "sleep " + QByteArray::number(seconds) + " & echo $! > '" +
                                                QFile::encodeName(o.pidFile) + "'; wait");
  return o;
}

// The pid the stand-in wrote; 0 where it wrote none.
pid_t officeItStarted(const QString &pidFile) {
  QFile f(pidFile);
  return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toInt() : 0;
}

// A conversion's arguments, as the exports give them.
QStringList convertArguments(const test::TemporaryDir &dir) {
  return {QStringLiteral("--convert-to"), QStringLiteral("docx"), QStringLiteral("--outdir"), dir.path(),
          dir.filePath(QStringLiteral("in.rtf"))};
}

// LibreOffice leaves a folder of its own (lu*.tmp) in its temporary folder
// when it ends right after setting a profile up: the set-up and a
// conversion after it leave nothing in the system's temporary folder once
// the office's folder is gone.
TEST(OfficeApart, ASetUpAndAConversionLeaveNothingInTheSystemsTemporaryFolder) {
  const QString program = officeProgram();
  ASSERT_FALSE(program.isEmpty()) << "LibreOffice (soffice) is not installed";
  test::TemporaryDir system;
  test::TemporaryDir work;
  const QString rtf = work.filePath(QStringLiteral("a.rtf"));
  {
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1\\ansi hello\\par}");
  }
  test::EnvironmentOverride environment;
  environment.set("TMPDIR", QFile::encodeName(system.path()));
  auto office = std::make_unique<OfficeApart>();
  ASSERT_TRUE(office->isValid());
  QString error;
  ASSERT_TRUE(office->prepare(program, &error)) << error.toStdString();
  QProcess conversion;
  office->apply(conversion);
  conversion.setProcessChannelMode(QProcess::MergedChannels);
  conversion.start(program, office->arguments() << QStringLiteral("--convert-to") << QStringLiteral("docx")
                                                << QStringLiteral("--outdir") << work.path() << rtf);
  ASSERT_TRUE(conversion.waitForFinished(120000)) << conversion.readAll().toStdString();
  EXPECT_EQ(conversion.exitCode(), 0) << conversion.readAll().toStdString();
  EXPECT_TRUE(QFileInfo(work.filePath(QStringLiteral("a.docx"))).isFile());
  // While it lives, the office's own folder is all there is.
  EXPECT_EQ(QDir(system.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
  office.reset();
  EXPECT_EQ(QDir(system.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// A set-up that fails says why, from what the office wrote.
TEST(OfficeApart, AFailedSetUpSaysWhatTheOfficeSaid) {
  test::TemporaryDir dir;
  const QString office = test::writeOfficeStandIn(dir.path(), "true", "echo profile refused; exit 3\n");
  ASSERT_FALSE(office.isEmpty());
  OfficeApart apart;
  QString error;
  EXPECT_FALSE(apart.prepare(office, &error));
  EXPECT_EQ(error, QStringLiteral("profile refused"));
  EXPECT_FALSE(apart.prepare(dir.filePath(QStringLiteral("missing")), &error));
  EXPECT_FALSE(error.isEmpty());
}

// A caller's own environment on the process stays; only TMPDIR goes into
// the office's folder.
TEST(OfficeApart, ApplyKeepsTheEnvironmentTheProcessWasGiven) {
  OfficeApart apart;
  ASSERT_TRUE(apart.isValid());
  QProcess process;
  QProcessEnvironment given;
  given.insert(QStringLiteral("VH_GIVEN"), QStringLiteral("kept"));
  process.setProcessEnvironment(given);
  apart.apply(process);
  const QProcessEnvironment applied = process.processEnvironment();
  EXPECT_EQ(applied.value(QStringLiteral("VH_GIVEN")), QStringLiteral("kept"));
  EXPECT_TRUE(QFileInfo(applied.value(QStringLiteral("TMPDIR"))).isDir());
  EXPECT_NE(applied.value(QStringLiteral("TMPDIR")), QDir::tempPath());
  // Nothing given: the system's environment, as QProcess itself would.
  QProcess plain;
  apart.apply(plain);
  EXPECT_EQ(plain.processEnvironment().value(QStringLiteral("PATH")), qEnvironmentVariable("PATH"));
}

// An office given a temporary folder that is not there would leave its
// files in the system's: the object is not valid, and says why.
TEST(OfficeApart, NoTemporaryFolderForTheOfficeMakesItInvalid) {
  OfficeApart::setFolderMakerForTests([](const QString &) { return false; });
  OfficeApart apart;
  OfficeApart::setFolderMakerForTests(nullptr);
  EXPECT_FALSE(apart.isValid());
  EXPECT_TRUE(apart.errorString().contains(QStringLiteral("temporary folder"))) << apart.errorString().toStdString();
  OfficeApart fine;
  EXPECT_TRUE(fine.isValid());
}

// The office program is a script whose launcher starts the office: a stop
// ends the office the launcher started too, before its profile goes.
TEST(OfficeApart, AStopEndsEveryProcessTheOfficeStarted) {
  test::TemporaryDir dir;
  const auto [office, pidFile] = officeStartingItsOwn(dir.path(), 60);
  ASSERT_FALSE(office.isEmpty());
  OfficeApart apart;
  ASSERT_TRUE(apart.isValid());
  QProcess process;
  apart.start(process, office, convertArguments(dir));
  int asked = 0;
  const OfficeWait waited = OfficeApart::wait(process, 60000, [&] { return QFileInfo(pidFile).size() == 0 || ++asked < 3; });
  EXPECT_EQ(waited, OfficeWait::Stopped);
  const pid_t office_child = officeItStarted(pidFile);
  ASSERT_GT(office_child, 0) << "the office wrote no pid";
  EXPECT_TRUE(endsSoon(office_child)) << "the office the launcher started still runs";
  if (!test::processEnded(office_child)) ::kill(office_child, SIGKILL);
}


// A caller's own child-process step stays and runs, and the office is
// still the leader of a group of its own.
TEST(OfficeApart, ACallersChildStepRunsAndTheOfficeStillGetsItsOwnGroup) {
  test::TemporaryDir dir;
  const QString log = dir.filePath(QStringLiteral("child.log"));
  const QString office = test::writeOfficeStandIn(
      dir.path(), "true",
      "echo \"$(umask) $$ $(cut -d' ' -f5 /proc/$$/stat)\" > '" + QFile::encodeName(log) + "'\n");
  ASSERT_FALSE(office.isEmpty());
  OfficeApart apart;
  ASSERT_TRUE(apart.isValid());
  QProcess process;
  process.setChildProcessModifier([] { ::umask(0067); });
  QString error;
  ASSERT_TRUE(apart.start(process, office, {QStringLiteral("--version")}, &error)) << error.toStdString();
  EXPECT_EQ(OfficeApart::wait(process, 10000), OfficeWait::Finished);
  EXPECT_TRUE(process.childProcessModifier()) << "the caller's step was dropped";
  QFile f(log);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList seen = QString::fromLatin1(f.readAll()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  ASSERT_EQ(seen.size(), 3) << seen.join(' ').toStdString();
  EXPECT_EQ(seen[0], QStringLiteral("0067"));
  EXPECT_EQ(seen[1].trimmed(), seen[2].trimmed()) << "the office is not the leader of its own group";
}

// A group that cannot be made: the start fails and says so, and the office
// never runs (it could not be ended whole).  The set-up says it too.
TEST(OfficeApart, AGroupThatCannotBeMadeFailsTheStartAndRunsNothing) {
  test::TemporaryDir dir;
  const QString ran = dir.filePath(QStringLiteral("ran"));
  const QString office = test::writeOfficeStandIn(dir.path(), "true", "touch '" + QFile::encodeName(ran) + "'\n");
  ASSERT_FALSE(office.isEmpty());
  OfficeApart::setGroupMakerForTests([] {
    errno = EPERM;
    return -1;
  });
  const auto restore = qScopeGuard([] { OfficeApart::setGroupMakerForTests(nullptr); });
  OfficeApart apart;
  ASSERT_TRUE(apart.isValid());
  QProcess process;
  QString error;
  EXPECT_FALSE(apart.start(process, office, {QStringLiteral("--version")}, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("process group"))) << error.toStdString();
  EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(EPERM)))) << error.toStdString();
  EXPECT_EQ(process.state(), QProcess::NotRunning);
  error.clear();
  EXPECT_FALSE(apart.prepare(office, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("process group"))) << error.toStdString();
  const OfficeRun run = runOfficeApart(office, {QStringLiteral("--convert-to"), QStringLiteral("docx")},
                                       dir.filePath(QStringLiteral("out")), {dir.filePath(QStringLiteral("in.rtf"))});
  EXPECT_FALSE(run.ok);
  EXPECT_TRUE(run.reason.contains(QStringLiteral("process group"))) << run.reason.toStdString();
  EXPECT_FALSE(QFileInfo::exists(ran)) << "the office ran outside a group of its own";
}

// An office whose processes are slow to go after a stop: the window is
// still painted (keepGoing asked) while the end waits for them, and the
// end returns once the group is seen gone, not at its bound.  No clock is
// looked at: what is counted says which way the end went.
TEST(OfficeApart, AnEndWaitingForTheOfficeToGoStillAsksKeepGoing) {
  test::TemporaryDir dir;
  const auto [office, pidFile] = officeStartingItsOwn(dir.path(), 600);
  ASSERT_FALSE(office.isEmpty());
  OfficeApart apart;
  ASSERT_TRUE(apart.isValid());
  // The group "still runs" for its first kRunning looks; each look notes
  // how often keepGoing was asked while the end waited.
  constexpr int kRunning = 5;
  int askedWhileEnding = 0;
  bool ending = false;
  pid_t lookedAt = 0;
  QList<int> askedAtLook;
  OfficeApart::setGroupProbeForTests([&](pid_t group) {
    lookedAt = group;
    askedAtLook << askedWhileEnding;
    return askedAtLook.size() <= kRunning;
  });
  const auto restore = qScopeGuard([] { OfficeApart::setGroupProbeForTests(nullptr); });
  QProcess process;
  apart.start(process, office, convertArguments(dir));
  const pid_t launcher = static_cast<pid_t>(process.processId());
  const OfficeWait waited = OfficeApart::wait(process, 60000, [&] {
    if (QFileInfo(pidFile).size() == 0) return true;  // until the office started its own
    if (ending) ++askedWhileEnding;
    ending = true;  // the first answer after that stops it
    return false;
  });
  EXPECT_EQ(waited, OfficeWait::Stopped);
  EXPECT_EQ(lookedAt, launcher) << "the end looked at another group than the office's";
  // Ended through the group's going: the look that said "gone" was the
  // last.  An end cut short by its bound stops at a look that said "runs".
  ASSERT_EQ(askedAtLook.size(), kRunning + 1) << "the end left before the group was gone";
  for (int i = 1; i < askedAtLook.size(); ++i)
    EXPECT_GT(askedAtLook[i], askedAtLook[i - 1]) << "keepGoing was not asked between looks " << i - 1 << " and " << i;
  // The kill reached the whole group: the launcher and the office it
  // started, which would outlive the bound by far on its own.
  const pid_t officeChild = officeItStarted(pidFile);
  ASSERT_GT(officeChild, 0) << "the office wrote no pid";
  const bool childEnded = test::waitUntil([&] { return test::processEnded(officeChild); }, 60000);
  EXPECT_TRUE(childEnded) << "the office the launcher started still runs";
  if (!childEnded) ::kill(officeChild, SIGKILL);
  EXPECT_EQ(process.state(), QProcess::NotRunning);
  EXPECT_TRUE(endsSoon(launcher));
}

// A second process in the group `group`, as an office's launcher would
// have started one: a sleep, a child of this process, put into that group
// by its own start.  0 when it could not be started.
pid_t startInGroup(pid_t group) {
  posix_spawnattr_t attributes;
  if (::posix_spawnattr_init(&attributes) != 0) return 0;
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  ::posix_spawnattr_setpgroup(&attributes, group);
  char sleep[] = "sleep", seconds[] = "600";
  char *arguments[] = {sleep, seconds, nullptr};
  pid_t pid = 0;
  const int failed = ::posix_spawnp(&pid, "sleep", nullptr, &attributes, arguments, environ);
  ::posix_spawnattr_destroy(&attributes);
  return failed == 0 ? pid : 0;
}

// Whether the process is stopped (by a signal or its tracer).
bool processStoppedNow(pid_t pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = stat.readAll();
  const qsizetype at = line.lastIndexOf(')') + 2;
  return at > 1 && at < line.size() && (line[at] == 'T' || line[at] == 't');
}

// A child that blocks before its exec (a caller's step that never returns)
// or is stopped there (a debugger, a SIGSTOP) would leave the window
// waiting on the start for good: the start fails within its bound, says
// why, ends the child and the group it made, and leaves no descriptor open.
// A companion thread puts the group's second process in (the child only
// makes calls that are safe between a fork and an exec) and, should the
// start hold this thread far past its bound, kills the child so that the
// test fails rather than hangs.  The start looks at its child only once
// the case has it in place (the second process in, the child stopped):
// on a loaded machine the bound passed before that, and a second process
// put in after the group was ended was taken for one the end left running.
TEST(OfficeApart, AChildThatBlocksOrIsStoppedBeforeItsExecFailsTheStartAndIsEndedWithItsGroup) {
  test::TemporaryDir dir;
  const QString ran = dir.filePath(QStringLiteral("ran"));
  const QString office = test::writeOfficeStandIn(dir.path(), "true", "touch '" + QFile::encodeName(ran) + "'\n");
  ASSERT_FALSE(office.isEmpty());
  OfficeApart::setStartBoundForTests(500);
  const auto restore = qScopeGuard([] { OfficeApart::setStartBoundForTests(0); });
  OfficeApart apart;
  ASSERT_TRUE(apart.isValid());
  const struct {
    const char *name;
    bool makesItsGroup;     // and has a second process put into it
    bool stops;             // rather than waiting
    bool closesDescriptors;  // every one it was given, the start's pipe too
  } cases[] = {{"blocks after making a group with a second process in it", true, false, false},
               {"blocks before any group is made", false, false, false},
               {"is stopped after making a group with a second process in it", true, true, false},
               {"is stopped before any group is made", false, true, false},
               {"is stopped after closing every descriptor above the standard ones", false, true, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QSet<int> before = test::openDescriptors();
    int report[2], goOn[2];
    ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(goOn, O_CLOEXEC), 0);
    std::atomic<pid_t> child{0};
    pid_t member = 0;
    std::atomic<bool> returned{false}, inPlace{false}, lookedInPlace{false};
    const bool makesItsGroup = c.makesItsGroup, stops = c.stops, closes = c.closesDescriptors;
    std::thread companion([&] {
      // Polled: a child ended before it told its pid leaves no thread here.
      pollfd told{report[0], POLLIN, 0};
      while (!returned && ::poll(&told, 1, 10) == 0) {
      }
      pid_t toldPid = 0;
      if (returned || ::read(report[0], &toldPid, sizeof toldPid) != static_cast<ssize_t>(sizeof toldPid)) return;
      child = toldPid;
      if (makesItsGroup) member = startInGroup(toldPid);
      const char go = 1;
      (void)!::write(goOn[1], &go, 1);
      inPlace = true;
      for (int i = 0; i < 2000 && !returned; ++i) QThread::msleep(10);
      if (!returned) ::kill(toldPid, SIGKILL);
    });
    OfficeApart::setBeforeLookForTests([&] {
      QElapsedTimer waited;
      waited.start();
      const auto ready = [&] { return inPlace && (!stops || processStoppedNow(child)); };
      while (!ready() && waited.elapsed() < 10000) QThread::usleep(500);
      lookedInPlace = ready();
    });
    const auto noLookHook = qScopeGuard([] { OfficeApart::setBeforeLookForTests(nullptr); });
    QElapsedTimer clock;
    clock.start();
    bool started = true;
    QString error;
    {
      QProcess process;
      process.setChildProcessModifier([tell = report[1], wait = goOn[0], makesItsGroup, stops, closes] {
        if (makesItsGroup) ::setpgid(0, 0);
        const pid_t self = ::getpid();
        (void)!::write(tell, &self, sizeof self);
        char go;
        (void)!::read(wait, &go, 1);
        if (closes)
          for (int fd = 3; fd < 1024; ++fd) ::close(fd);
        // Not raise(): it signals the thread it takes itself for, which
        // is the parent's, whose memory this child shares.
        if (stops) ::kill(self, SIGSTOP);
        for (;;) ::pause();
      });
      started = apart.start(process, office, {QStringLiteral("--version")}, &error);
      returned = true;
      EXPECT_EQ(process.state(), QProcess::NotRunning);
    }
    const qint64 took = clock.elapsed();
    companion.join();
    for (const int fd : {report[0], report[1], goOn[0], goOn[1]}) ::close(fd);
    ASSERT_GT(child.load(), 0) << "the child's step never ran";
    EXPECT_TRUE(lookedInPlace) << "the start looked at its child before the case had it in place";
    EXPECT_FALSE(started);
    EXPECT_LT(took, 10000) << "the start waited far past its bound";
    EXPECT_TRUE(error.contains(QStringLiteral("did not get as far as running the program"))) << error.toStdString();
    EXPECT_TRUE(endsSoon(child.load())) << "the blocked child still runs";
    if (!test::processEnded(child.load())) ::kill(child.load(), SIGKILL);
    if (makesItsGroup) {
      EXPECT_GT(member, 0) << "no second process was put into the child's group";
      if (member > 0) {
        EXPECT_TRUE(endsSoon(member)) << "a process of the child's group still runs";
        ::kill(member, SIGKILL);
        ::waitpid(member, nullptr, 0);
      }
    }
    EXPECT_FALSE(QFileInfo::exists(ran)) << "the program ran after its start had failed";
    EXPECT_EQ(test::openDescriptors(), before);
  }
}

// What a start whose child blocks before its exec came to.
struct BlockedStart {
  pid_t child = 0;
  bool started = true;
  QString error;
  qint64 took = 0;
};

// Starts `office` in `process` with a child that blocks before its exec,
// once it has told its pid to `seen` (run on a thread of its own).  A guard
// kills the child should the start hold this thread far past its bound, so
// that a test fails rather than hangs.
BlockedStart startChildThatBlocks(const OfficeApart &apart, const QString &office, QProcess &process,
                                  const std::function<void(pid_t)> &seen = {}) {
  BlockedStart result;
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return result;
  std::atomic<bool> returned{false};
  std::thread guard([&] {
    if (::read(report[0], &result.child, sizeof result.child) != static_cast<ssize_t>(sizeof result.child)) return;
    if (seen) seen(result.child);
    for (int i = 0; i < 1000 && !returned; ++i) QThread::msleep(10);
    if (!returned) ::kill(result.child, SIGKILL);
  });
  process.setChildProcessModifier([tell = report[1]] {
    const pid_t self = ::getpid();
    (void)!::write(tell, &self, sizeof self);
    for (;;) ::pause();
  });
  QElapsedTimer clock;
  clock.start();
  result.started = apart.start(process, office, {QStringLiteral("--version")}, &result.error);
  result.took = clock.elapsed();
  returned = true;
  ::close(report[1]);
  guard.join();
  ::close(report[0]);
  return result;
}

// A thread that ends hands the processes it started to the program's main
// thread, which may be the one a start holds: one handed over while the
// start waits on a child that blocks before its exec is neither taken for
// that child nor stopped, and the child is still ended at the bound.
TEST(OfficeApart, AProcessHandedToTheStartingThreadMeanwhileIsNotTakenForItsChild) {
  ASSERT_EQ(::gettid(), ::getpid()) << "the processes of an ending thread go to the main thread";
  test::TemporaryDir dir;
  const QString office = test::writeOfficeStandIn(dir.path(), "true", "");
  ASSERT_FALSE(office.isEmpty());
  OfficeApart::setStartBoundForTests(1000);
  const auto restore = qScopeGuard([] { OfficeApart::setStartBoundForTests(0); });
  OfficeApart apart;
  ASSERT_TRUE(apart.isValid());
  pid_t other = 0;
  BlockedStart start;
  {
    QProcess process;
    start = startChildThatBlocks(apart, office, process, [&other](pid_t) {
      // Started from a thread that ends at once.
      std::thread([&other] {
        char sleep[] = "sleep", seconds[] = "600";
        char *arguments[] = {sleep, seconds, nullptr};
        if (::posix_spawnp(&other, "sleep", nullptr, nullptr, arguments, environ) != 0) other = 0;
      }).join();
    });
  }
  ASSERT_GT(start.child, 0) << "the child's step never ran";
  ASSERT_GT(other, 0) << "the other process could not be started";
  EXPECT_FALSE(start.started);
  EXPECT_LT(start.took, 8000) << "the start waited far past its bound";
  EXPECT_TRUE(start.error.contains(QStringLiteral("did not get as far as running the program")))
      << start.error.toStdString();
  EXPECT_TRUE(endsSoon(start.child)) << "the blocked child still runs";
  EXPECT_FALSE(test::processEnded(other)) << "the handed-over process was ended";
  ::kill(start.child, SIGKILL);
  ::kill(other, SIGKILL);
  ::waitpid(other, nullptr, 0);
}

// A start held up before its fork (here by the environment it builds for
// the child, a long one) keeps its bound for the child it makes after it:
// that child, blocking before its exec, is ended as soon as it is there.
TEST(OfficeApart, AStartHeldUpBeforeItsForkStillEndsAChildThatBlocksAfterTheBound) {
  test::TemporaryDir dir;
  const QString office = test::writeOfficeStandIn(dir.path(), "true", "");
  ASSERT_FALSE(office.isEmpty());
  OfficeApart::setStartBoundForTests(1);
  const auto restore = qScopeGuard([] { OfficeApart::setStartBoundForTests(0); });
  OfficeApart apart;
  ASSERT_TRUE(apart.isValid());
  BlockedStart start;
  {
    QProcess process;
    QProcessEnvironment environment;
    for (int i = 0; i < 200000; ++i) environment.insert(QStringLiteral("VH_PADDING_%1").arg(i), QStringLiteral("x"));
    process.setProcessEnvironment(environment);
    start = startChildThatBlocks(apart, office, process);
  }
  ASSERT_GT(start.child, 0) << "the child's step never ran";
  EXPECT_FALSE(start.started);
  EXPECT_LT(start.took, 8000) << "the start waited far past its bound";
  EXPECT_TRUE(start.error.contains(QStringLiteral("did not get as far as running the program")))
      << start.error.toStdString();
  EXPECT_TRUE(endsSoon(start.child)) << "the blocked child still runs";
  ::kill(start.child, SIGKILL);
}

// An office that ran its exec is the office: the start is not taken for a
// failed one, nor the office ended, however late the start gets to look at
// its child (a caller held up past the bound) and whoever else still holds
// the start's pipe open then (a process another thread forked while the
// start ran, which has not run an exec of its own).  The office runs past
// the bound, so it is there to be ended when the start errs.
TEST(OfficeApart, AnOfficeThatRanItsExecIsUsedHoweverLateTheStartLooksAtIt) {
  test::TemporaryDir dir;
  const QString ran = dir.filePath(QStringLiteral("ran"));
  const QString office =
      test::writeOfficeStandIn(dir.path(), "true", "sleep 1; touch '" + QFile::encodeName(ran) + "'\n");
  ASSERT_FALSE(office.isEmpty());
  OfficeApart::setStartBoundForTests(300);
  const auto restore = qScopeGuard([] {
    OfficeApart::setStartBoundForTests(0);
    OfficeApart::setAfterStartForTests(nullptr);
  });
  OfficeApart apart;
  ASSERT_TRUE(apart.isValid());
  const struct {
    const char *name;
    bool pipeHeldOpen, lateLook;
  } cases[] = {{"another process holds the start's pipe open past the bound", true, false},
               {"the start looks at its child only after the bound", false, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(ran);
    OfficeApart::setAfterStartForTests(c.lateLook ? OfficeApart::AfterStart([] { QThread::msleep(900); }) : nullptr);
    const QSet<int> before = test::openDescriptors();
    int inStep[2], goOn[2];
    ASSERT_EQ(::pipe2(inStep, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(goOn, O_CLOEXEC), 0);
    const QSet<int> ours = test::openDescriptors();
    pid_t holder = 0;
    std::thread companion;
    QProcess process;
    if (c.pipeHeldOpen) {
      // The holder keeps only the start's pipe, the first one the start
      // opened (its writing end is the second descriptor), so that
      // QProcess's own pipes still close as they should.
      companion = std::thread([&] {
        char step;
        if (::read(inStep[0], &step, 1) != 1) return;
        QList<int> opened = (test::openDescriptors() - ours).values();
        std::sort(opened.begin(), opened.end());
        const int keep = opened.size() > 1 ? opened[1] : -1;
        opened.removeAll(keep);
        holder = ::fork();
        if (holder == 0) {
          for (const int fd : opened) ::close(fd);
          for (;;) ::pause();
        }
        const char go = 1;
        (void)!::write(goOn[1], &go, 1);
      });
      process.setChildProcessModifier([tell = inStep[1], wait = goOn[0]] {
        const char step = 1;
        (void)!::write(tell, &step, 1);
        char go;
        (void)!::read(wait, &go, 1);
      });
    }
    QString error;
    const bool started = apart.start(process, office, convertArguments(dir), &error);
    if (companion.joinable()) companion.join();
    EXPECT_TRUE(started) << error.toStdString();
    if (started) {
      EXPECT_EQ(OfficeApart::wait(process, 20000), OfficeWait::Finished);
      EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(process.exitCode(), 0);
      EXPECT_TRUE(QFileInfo::exists(ran)) << "the office did not run to its end";
    }
    if (c.pipeHeldOpen) {
      ASSERT_GT(holder, 0) << "the pipe's holder could not be made";
      ::kill(holder, SIGKILL);
      ::waitpid(holder, nullptr, 0);
    }
    for (const int fd : {inStep[0], inStep[1], goOn[0], goOn[1]}) ::close(fd);
    process.close();
    EXPECT_EQ(test::openDescriptors(), before);
  }
}

// A start that reaches the office, and one whose group is refused, leave
// no descriptor of their own open either.
TEST(OfficeApart, AStartLeavesNoDescriptorOpenWhetherItRunsTheOfficeOrNot) {
  test::TemporaryDir dir;
  const QString office = test::writeOfficeStandIn(dir.path(), "true");
  ASSERT_FALSE(office.isEmpty());
  OfficeApart apart;
  ASSERT_TRUE(apart.isValid());
  const struct {
    const char *name;
    bool refuseTheGroup;
  } cases[] = {{"the office runs", false}, {"its group is refused", true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    if (c.refuseTheGroup)
      OfficeApart::setGroupMakerForTests([] {
        errno = EPERM;
        return -1;
      });
    const auto restore = qScopeGuard([] { OfficeApart::setGroupMakerForTests(nullptr); });
    const QSet<int> before = test::openDescriptors();
    {
      QProcess process;
      QString error;
      EXPECT_EQ(apart.start(process, office, {QStringLiteral("--version")}, &error), !c.refuseTheGroup)
          << error.toStdString();
      if (!c.refuseTheGroup) {
        EXPECT_EQ(OfficeApart::wait(process, 10000), OfficeWait::Finished);
      }
    }
    EXPECT_EQ(test::openDescriptors(), before);
  }
}

// The group step as the programs run it: in a process where no test hook
// was ever touched (a fresh run of this test alone), the child sets no
// function's static up (its guard and its registration at exit take locks
// another thread may hold at the fork), and the office is still the leader
// of a group of its own.
TEST(OfficeApart, TheProductionGroupStepGivesTheOfficeItsOwnGroupInAFreshProcess) {
  test::TemporaryDir dir;
  const QString log = dir.filePath(QStringLiteral("group.log"));
  const QString office = test::writeOfficeStandIn(
      dir.path(), "true", "echo \"$$ $(cut -d' ' -f5 /proc/$$/stat)\" > '" + QFile::encodeName(log) + "'\n");
  ASSERT_FALSE(office.isEmpty());
  const std::string style = GTEST_FLAG_GET(death_test_style);
  const auto restore = qScopeGuard([&] { GTEST_FLAG_SET(death_test_style, style); });
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const auto fail = [](int code, const char *why) {
          std::fputs(why, stderr);
          std::fflush(stderr);
          ::_exit(code);
        };
        int registered[2];
        if (::pipe2(registered, O_CLOEXEC | O_NONBLOCK) != 0) fail(2, "no pipe\n");
        registrationsOf = ::getpid();
        registeredElsewhere = registered[1];
        OfficeApart apart;
        if (!apart.isValid()) fail(3, "no office folder\n");
        QProcess process;
        if (!apart.start(process, office, {QStringLiteral("--version")})) fail(4, "not started\n");
        if (OfficeApart::wait(process, 10000) != OfficeWait::Finished) fail(5, "not finished\n");
        registeredElsewhere = -1;
        char seen;
        if (::read(registered[0], &seen, 1) == 1) fail(6, "the child set a static up\n");
        QFile f(log);
        if (!f.open(QIODevice::ReadOnly)) fail(7, "the office wrote nothing\n");
        const QStringList group = QString::fromLatin1(f.readAll()).simplified().split(QLatin1Char(' '));
        if (group.size() != 2 || group[0] != group[1] || group[1].toLongLong() == ::getpgrp())
          fail(8, "the office is not the leader of a group of its own\n");
        ::_exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vh
