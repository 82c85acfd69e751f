#include "common/platform/documents/office_apart.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/platform/documents/test_office_stand_in.h"
#include "common/platform/documents/text_document_io.h"
#include "common/testing/environment_override.h"
#include "common/testing/event_wait.h"
#include "common/testing/temporary_dir.h"

namespace vh {
namespace {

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
  EXPECT_TRUE(test::processEnded(office_child)) << "the office the launcher started still runs";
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
  EXPECT_TRUE(test::processEnded(launcher));
}

// The descriptors this process has open, so that a start can be shown to
// leave none of its own behind.
QStringList openDescriptors() {
  return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
}

// A child that blocks before its exec (a caller's step that never returns,
// or a child stopped there) would leave the window waiting on the start for
// good: the start fails within its bound, says why, ends the child and the
// group it made, and leaves no descriptor open.
TEST(OfficeApart, AChildThatBlocksBeforeItsExecFailsTheStartAndIsEndedWithItsGroup) {
  test::TemporaryDir dir;
  const QString ran = dir.filePath(QStringLiteral("ran"));
  const QString office = test::writeOfficeStandIn(dir.path(), "true", "touch '" + QFile::encodeName(ran) + "'\n");
  ASSERT_FALSE(office.isEmpty());
  OfficeApart::setStartBoundForTests(300);
  const auto restore = qScopeGuard([] { OfficeApart::setStartBoundForTests(0); });
  OfficeApart apart;
  ASSERT_TRUE(apart.isValid());
  const struct {
    const char *name;
    bool makesItsGroup;  // and leaves a process of its own in it
  } cases[] = {{"blocks after making a group with a second process in it", true},
               {"blocks before any group is made", false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList before = openDescriptors();
    int pids[2];
    ASSERT_EQ(::pipe2(pids, O_CLOEXEC), 0);
    const int tell = pids[1];
    const bool makesItsGroup = c.makesItsGroup;
    QElapsedTimer clock;
    clock.start();
    bool started = true;
    QString error;
    {
      QProcess process;
      process.setChildProcessModifier([tell, makesItsGroup] {
        pid_t seen[2] = {::getpid(), 0};
        if (makesItsGroup) {
          ::setpgid(0, 0);
          seen[1] = ::fork();
          if (seen[1] == 0)
            for (;;) ::pause();
        }
        (void)!::write(tell, seen, sizeof seen);
        for (;;) ::pause();
      });
      started = apart.start(process, office, {QStringLiteral("--version")}, &error);
      EXPECT_EQ(process.state(), QProcess::NotRunning);
    }
    ::close(pids[1]);
    pid_t seen[2] = {0, 0};
    ASSERT_EQ(::read(pids[0], seen, sizeof seen), static_cast<ssize_t>(sizeof seen)) << "the child's step never ran";
    ::close(pids[0]);
    EXPECT_FALSE(started);
    EXPECT_LT(clock.elapsed(), 10000) << "the start waited far past its bound";
    EXPECT_TRUE(error.contains(QStringLiteral("did not get as far as running the program"))) << error.toStdString();
    EXPECT_TRUE(test::processEnded(seen[0])) << "the blocked child still runs";
    if (seen[1] > 0) {
      EXPECT_TRUE(test::processEnded(seen[1])) << "a process of the child's group still runs";
      if (!test::processEnded(seen[1])) ::kill(seen[1], SIGKILL);
    }
    if (!test::processEnded(seen[0])) ::kill(seen[0], SIGKILL);
    EXPECT_FALSE(QFileInfo::exists(ran)) << "the program ran after its start had failed";
    EXPECT_EQ(openDescriptors(), before);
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
    const QStringList before = openDescriptors();
    {
      QProcess process;
      QString error;
      EXPECT_EQ(apart.start(process, office, {QStringLiteral("--version")}, &error), !c.refuseTheGroup)
          << error.toStdString();
      if (!c.refuseTheGroup) {
        EXPECT_EQ(OfficeApart::wait(process, 10000), OfficeWait::Finished);
      }
    }
    EXPECT_EQ(openDescriptors(), before);
  }
}

// The group step as the programs run it: in a process where no test hook
// was ever touched (a fresh run of this test alone), the office is still
// the leader of a group of its own.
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
        OfficeApart apart;
        if (!apart.isValid()) ::_exit(2);
        QProcess process;
        if (!apart.start(process, office, {QStringLiteral("--version")})) ::_exit(3);
        if (OfficeApart::wait(process, 10000) != OfficeWait::Finished) ::_exit(4);
        QFile f(log);
        if (!f.open(QIODevice::ReadOnly)) ::_exit(5);
        const QStringList seen = QString::fromLatin1(f.readAll()).simplified().split(QLatin1Char(' '));
        ::_exit(seen.size() == 2 && seen[0] == seen[1] && seen[1].toLongLong() != ::getpgrp() ? 0 : 6);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vh
