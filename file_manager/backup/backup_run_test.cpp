#include "file_manager/backup/backup_run.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include "common/platform/system/test_write_limit.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstddef>
#include <optional>
#include <cstring>
#include <unistd.h>

#include "file_manager/backup/backup_log.h"
#include "file_manager/backup/test_backup_fixture.h"
#include "file_manager/backup/run_dialogs.h"
#include "common/core/ordered_work.h"
#include "common/core/whole_copy.h"


namespace vh::shelver {
namespace {

class BackupRunTest : public test::BackupFixture {
 protected:
  BackupParams params() const {
    BackupParams p;
    p.sources = {c + "/Data"};
    p.onlyBranch = true;
    p.targetPath = d;
    p.logPath = path("VH_Shelver.log");
    p.exclusions = QStringList(16, QString());
    p.dayFirst = true;
    return p;
  }
  BackupResult run(const BackupParams &p, BackupHooks hooks = {}) {
    if (!hooks.faultyDrive) hooks.faultyDrive = [this](const QString &, const QString &) { ++faultyAsked; return 1; };
    BackupRun engine(p, hooks);
    return engine.run();
  }
  // Files below a folder, relative, sorted.
  QStringList filesBelow(const QString &root) const {
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
  }
  // A run that deletes its sources, onto a target folder that leads back
  // onto them: nothing is copied, nothing goes to the trash, and the target
  // is named as one onto the source drive.
  BackupResult runDeletingSourcesOntoThemselves() {
    const QStringList before = filesBelow(c);
    BackupParams p = params();
    p.deleteSources = true;
    prompts().queueAnswer(mb::Yes);  // delete the sources
    const BackupResult r = run(p);
    EXPECT_EQ(filesBelow(c), before);
    EXPECT_EQ(test::readBackupFile(c + "/Data/report.txt"), "report text");
    EXPECT_EQ(test::readBackupFile(c + "/Data/Sub/report.txt"), "Sub's own report");
    EXPECT_FALSE(QFileInfo::exists(path("home/Trash/files/report.txt")));
    EXPECT_TRUE(r.rows.isEmpty());
    EXPECT_TRUE(r.ontoSourceDrive.contains(d + "/Data")) << qPrintable(r.ontoSourceDrive.join('|'));
    return r;
  }
  QStringList messageTexts() const {
    QStringList out;
    for (const MessageRequest &m : prompts().messages) out << m.text;
    return out;
  }
  int faultyAsked = 0;
};

TEST(BackupFilterDate, PresetsCountBackFromToday) {
  struct Case {
    QDate today;
    int preset;
    int day;
    const char *month;
    int year;
  };
  const Case cases[] = {
      {QDate(2023, 3, 2), 2, 27, "February", 2023},   // three days back over a short February
      {QDate(2024, 3, 2), 2, 28, "February", 2024},   // the same in a leap year
      {QDate(2025, 1, 10), 5, 27, "December", 2024},  // two weeks back into the year before
      {QDate(2025, 1, 1), 1, 31, "December", 2024},
      {QDate(2025, 5, 1), 1, 30, "April", 2025},
      {QDate(2025, 1, 20), 6, 1, "December", 2024},   // a month ago: the first of that month
      {QDate(2025, 8, 20), 9, 1, "February", 2025},
      {QDate(2025, 8, 20), 10, 1, "January", 2025},   // start of year
      {QDate(2025, 8, 20), 11, 1, "August", 2024},    // a year ago: the first of this month
      {QDate(2025, 8, 20), 0, 20, "August", 2025},
      {QDate(2025, 8, 20), 12, 20, "August", 2025},   // no such preset: today
  };
  for (const Case &c : cases) {
    const FilterDate got = backupFilterDate(c.today, c.preset);
    EXPECT_EQ(got.day, c.day) << c.today.toString(Qt::ISODate).toStdString() << " preset " << c.preset;
    EXPECT_EQ(got.monthName, QString::fromLatin1(c.month)) << c.today.toString(Qt::ISODate).toStdString() << " preset " << c.preset;
    EXPECT_EQ(got.year, c.year) << c.today.toString(Qt::ISODate).toStdString() << " preset " << c.preset;
  }
}

TEST(BackupTargets, OnlyVolumesOfTheUsersOwnAreOffered) {
  auto drive = [](const char *root, DriveType type, const char *device, const char *label = "") {
    Drive d;
    d.root = QString::fromLatin1(root);
    d.type = type;
    d.device = device;
    d.name = QString::fromLatin1(label);
    d.label = d.name.isEmpty() ? QStringLiteral("no label") : d.name;
    return d;
  };
  const QList<Drive> table = {
      drive("/", DriveType::Fixed, "/dev/sda2"),
      drive("/boot/efi", DriveType::Fixed, "/dev/sda1"),
      drive("/home", DriveType::Fixed, "/dev/sda3"),                 // a data partition of its own
      drive("/media/ann/STICK", DriveType::Removable, "/dev/sdb1", "STICK"),
      drive("/media/ann/SYSTEM", DriveType::Fixed, "/dev/sdc1", "System Reserved"),
      drive("/mnt/share", DriveType::Network, "//server/share"),
      drive("/mnt/cdrom", DriveType::CdRom, "/dev/sr0"),
      drive("/mnt/ram", DriveType::RamDisk, "tmpfs"),
      drive("/srv/www", DriveType::Fixed, "/dev/sda2"),              // the root's own device again
      drive("/var/lib/docker", DriveType::Fixed, "/dev/sdd1"),       // a mount for the system
      drive("/data", DriveType::Fixed, "/dev/sda2"),                 // a bind mount of the root
      drive("/data2", DriveType::Fixed, "/dev/sde1"),
  };
  QStringList offered;
  for (const Drive &d : table)
    if (isUserDataDrive(d, table)) offered << d.root;
  EXPECT_EQ(offered, QStringList({"/home", "/media/ann/STICK", "/mnt/share", "/data2"}));
}

TEST_F(BackupRunTest, CopiesTheBranchBelowTheTargetWithTimesAndLeavesEmptyFilesOut) {
  const BackupResult r = run(params());
  EXPECT_EQ(filesBelow(d), QStringList({"Data/Sub/deep.rtf", "Data/Templates/letter.doc", "Data/mytemp.doc",
                                        "Data/notabak", "Data/old.txt", "Data/report.txt", "Data/x.bak"}));
  EXPECT_EQ(test::readBackupFile(d + "/Data/report.txt"), "report text");
  EXPECT_EQ(QFileInfo(d + "/Data/report.txt").lastModified(), jan2);
  EXPECT_EQ(r.filesFound, 7);
  EXPECT_EQ(r.rows.size(), 7);
  EXPECT_EQ(r.rows.first().source, c + "/Data/mytemp.doc");
  EXPECT_EQ(r.rows.first().target, d + "/Data/mytemp.doc");
  EXPECT_EQ(r.foldersExamined, 3);
  EXPECT_FALSE(r.stopped);
  EXPECT_FALSE(r.endedWithWindowOpen);
  EXPECT_EQ(faultyAsked, 0);
}

TEST_F(BackupRunTest, NewAndUpdatedFilesAreCountedInFoldersTheTargetHasAndInNewOnes) {
  // The target has Data with an older report, but no Sub or Templates yet.
  ASSERT_TRUE(test::makeBackupFile(d + "/Data/report.txt", "older and longer report", jan2.addDays(-30)));
  BackupProgress last;
  BackupHooks hooks;
  hooks.progress = [&](const BackupProgress &pr) { last = pr; };
  const BackupResult r = run(params(), hooks);
  EXPECT_EQ(r.filesFound, 7);
  EXPECT_EQ(last.updatedFiles, 1);
  EXPECT_EQ(last.newFiles, 6);
  EXPECT_EQ(test::readBackupFile(d + "/Data/report.txt"), "report text");
  EXPECT_EQ(test::readBackupFile(d + "/Data/Sub/deep.rtf"), test::readBackupFile(c + "/Data/Sub/deep.rtf"));
}

TEST_F(BackupRunTest, UpdateRulesCompareWholeMinutes) {
  ASSERT_EQ(run(params()).filesFound, 7);
  BackupParams p = params();
  p.onlyUpdate = true;
  EXPECT_EQ(run(p).filesFound, 0);  // nothing changed
  // Changed within the same minute: not newer.
  ASSERT_TRUE(test::makeBackupFile(c + "/Data/report.txt", "same minute", jan2.addSecs(20)));
  EXPECT_EQ(run(p).filesFound, 0);
  ASSERT_TRUE(test::makeBackupFile(c + "/Data/report.txt", "a minute later", jan2.addSecs(60)));
  ASSERT_TRUE(test::makeBackupFile(c + "/Data/new.txt", "new", jan2));
  struct Case {
    int type;
    QStringList copied;
  };
  for (const Case &k : {Case{1, {c + "/Data/report.txt"}}, Case{2, {c + "/Data/new.txt"}}}) {
    p.updateType = k.type;
    QStringList copied;
    const QString target = d + QStringLiteral("/type%1").arg(k.type);
    for (const BackupRow &row : run(p).rows) copied << row.source;
    EXPECT_EQ(copied, k.copied) << k.type;
  }
  EXPECT_EQ(test::readBackupFile(d + "/Data/report.txt"), "a minute later");
  // Without "Only update files", type 1 takes the files the target has, whatever their dates.
  p.onlyUpdate = false;
  p.updateType = 1;
  EXPECT_EQ(run(p).filesFound, 8);
}

TEST_F(BackupRunTest, ExclusionsAndTempNames) {
  BackupParams p = params();
  p.useExclusions = true;
  p.exclusions[3] = QStringLiteral("BAK");
  p.tempInFiles = true;
  p.tempInFolders = true;
  const BackupResult r = run(p);
  EXPECT_EQ(filesBelow(d), QStringList({"Data/Sub/deep.rtf", "Data/old.txt", "Data/report.txt"}));
  EXPECT_EQ(r.ignoredCount, 2);
  EXPECT_EQ(r.ignoredFiles, QStringList({c + "/Data/notabak", c + "/Data/x.bak", QStringLiteral("+ ").repeated(80)}));
}

TEST_F(BackupRunTest, TheDateFilterKeepsNewerFilesAndTheArchiveOlderOnes) {
  BackupParams p = params();
  p.dateFilter = true;
  p.filterDate = QDate(2024, 1, 1);
  p.day = "1";
  p.monthName = "January";
  p.year = "2024";
  QStringList names;
  for (const BackupRow &row : run(p).rows) names << QFileInfo(row.source).fileName();
  EXPECT_FALSE(names.contains("old.txt"));
  EXPECT_TRUE(names.contains("deep.rtf"));  // changed at 00:00 on the day
  p.archive = true;
  p.targetPath = e;
  names.clear();
  for (const BackupRow &row : run(p).rows) names << QFileInfo(row.source).fileName();
  EXPECT_EQ(names, QStringList({"old.txt"}));
}

TEST_F(BackupRunTest, TheLogHoldsTheRunLineByLine) {
  BackupParams p = params();
  p.createLog = true;
  p.fileTemplate = QStringLiteral("*.rtf;*.txt");
  const BackupResult r = run(p);
  ASSERT_TRUE(r.logWritten);
  const QByteArray log = test::readBackupFile(p.logPath);
  const QList<QByteArray> lines = log.split('\n');
  ASSERT_GT(lines.size(), 3);
  const QByteArray made = lines[1];
  ASSERT_TRUE(made.startsWith("Backup made on ")) << made.toStdString();
  const QString sep(104, QLatin1Char('+'));
  QStringList expected = {QString(), QString::fromLatin1(made.chopped(1)), QString(),
                          "File control:  Both more recent and non-existent", "Exclusion list used:  No",
                          "Ignore \"temp/tmp\" in files:  No", "Ignore \"temp/tmp\" in folders:  No", QString(), QString(),
                          sep, "Source: " + c + "/Data", "Target: " + d + " [DiskD]", QString(),
                          logFileLine(c + "/Data/old.txt", 14, dec31, true),
                          logFileLine(c + "/Data/report.txt", 11, jan2, true), QString(),
                          logFileLine(c + "/Data/Sub/deep.rtf", 12, jan1, true)};
  const QStringList summary = {QString(), "Files found :  3", QString(), "Total size  :  37", QString(),
                               "Source directories examined :  3", QString()};
  expected += summary;
  QStringList actual;
  for (const QByteArray &l : lines) actual << QString::fromLatin1(l.endsWith('\r') ? l.chopped(1) : l);
  for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(actual.value(i), expected[i]) << "line " << i + 1;
  // The drive sizes, then the footer.
  EXPECT_TRUE(actual.value(expected.size()).startsWith("Total size of target :  "));
  const QStringList footer = {sep, sep, QString(), "No. of target drives used for backup :   0", QString(), sep, sep, QString()};
  EXPECT_EQ(actual.mid(actual.size() - footer.size()), footer);
  EXPECT_TRUE(log.endsWith("\r\n"));
  EXPECT_FALSE(log.contains("\n\n"));
}

TEST_F(BackupRunTest, ALogThatCannotBeWrittenWholeKeepsTheOldOneAndIsNeverCopied) {
  BackupParams p = params();
  p.createLog = true;
  p.logOnTarget = true;
  ASSERT_TRUE(test::makeBackupFile(p.logPath, "the log of the run before\r\n", jan1));
  BackupResult r;
  {
    // The copies are a few bytes each; the log is longer than the limit.
    const vh::test::WriteLimit limit(300);
    r = run(p);
  }
  EXPECT_TRUE(r.logFailed);
  EXPECT_FALSE(r.logWritten);
  EXPECT_FALSE(r.logError.isEmpty());
  EXPECT_EQ(test::readBackupFile(p.logPath), "the log of the run before\r\n");
  EXPECT_EQ(QDir(QFileInfo(p.logPath).absolutePath()).entryList({"VH_Shelver.log.*"}, QDir::Files | QDir::Hidden), QStringList());
  EXPECT_FALSE(QFileInfo(d + "/VH_Shelver.log").exists());
  EXPECT_EQ(test::readBackupFile(d + "/Data/report.txt"), "report text");
}

TEST_F(BackupRunTest, ALogKeptInTheSourceIsNeitherCopiedNorHalfWrittenThere) {
  // The log stands in the folder backed up, and the run's own new log
  // beside it until the end: neither goes to the target.
  BackupParams p = params();
  p.createLog = true;
  p.logPath = c + "/Data/VH_Shelver.log";
  ASSERT_TRUE(test::makeBackupFile(p.logPath, "the log of the run before\r\n", jan2));
  const BackupResult r = run(p);
  ASSERT_TRUE(r.logWritten);
  EXPECT_FALSE(r.logFailed);
  EXPECT_EQ(QDir(d + "/Data").entryList(QDir::Files | QDir::Hidden), QStringList({"mytemp.doc", "notabak", "old.txt", "report.txt", "x.bak"}));
  EXPECT_TRUE(test::readBackupFile(p.logPath).contains("Files found :  "));
  EXPECT_EQ(QDir(c + "/Data").entryList({"VH_Shelver.log*"}, QDir::Files | QDir::Hidden), QStringList({"VH_Shelver.log"}));
}

TEST_F(BackupRunTest, ALogRunAndAFileListCopyNothing) {
  BackupParams p = params();
  p.createLog = true;
  p.onlyLog = true;
  BackupResult r = run(p);
  EXPECT_EQ(r.filesFound, 7);
  EXPECT_TRUE(filesBelow(d).isEmpty());
  EXPECT_TRUE(test::readBackupFile(p.logPath).contains("Log file made on "));
  EXPECT_TRUE(r.lastBackupDate.isEmpty());
  p.onlyLog = false;
  p.listOnly = true;
  p.targetPath.clear();
  r = run(p);
  EXPECT_EQ(r.filesFound, 7);
  EXPECT_TRUE(filesBelow(d).isEmpty());
  const QByteArray log = test::readBackupFile(p.logPath);
  EXPECT_TRUE(log.contains("File list made on "));
  EXPECT_FALSE(log.contains("Target: "));
  EXPECT_FALSE(r.lastBackupDate.isEmpty());
}

TEST_F(BackupRunTest, SeveralDrivesGetTheSameFolderAndSourcesGoOnlyAfterTheLast) {
  BackupParams p = params();
  p.targetDrives = {d, e};
  p.createLog = true;
  p.deleteSources = true;
  prompts().queueAnswer(mb::Yes);  // delete the sources
  const BackupResult r = run(p);
  EXPECT_EQ(filesBelow(d), filesBelow(e));
  EXPECT_EQ(filesBelow(e).size(), 7);
  const QByteArray log = test::readBackupFile(p.logPath);
  EXPECT_TRUE(log.contains(("Target: " + d + " [DiskD]").toUtf8()));
  EXPECT_TRUE(log.contains(("Target: " + e + " [DiskE]").toUtf8()));
  EXPECT_TRUE(log.contains("No. of target drives used for backup :   2"));
  // The copied sources are in the trash; the empty file was never copied and stays.
  EXPECT_EQ(filesBelow(c), QStringList({"Data/empty.txt"}));
  EXPECT_TRUE(r.notTrashed.isEmpty());
  EXPECT_TRUE(QFileInfo(path("home/Trash/files/report.txt")).isFile());
}

TEST_F(BackupRunTest, ATargetFolderThatLinksBackOntoTheSourceDriveGetsNothingAndNoSourceGoesToTheTrash) {
  ASSERT_TRUE(test::makeBackupFile(c + "/Data/Sub/report.txt", "Sub's own report", jan2));
  // The target's Data links to the source folder itself, or to a folder
  // below it that holds a file of the same name.
  for (const QString &linked : QStringList{c + "/Data", c + "/Data/Sub"}) {
    SCOPED_TRACE(linked.toStdString());
    QFile::remove(d + "/Data");
    ASSERT_TRUE(QFile::link(linked, d + "/Data"));
    const BackupResult r = runDeletingSourcesOntoThemselves();
    EXPECT_TRUE(r.ontoSourceDrive.contains(d + "/Data/Templates"));
  }
  // A target of its own drive is copied as ever.
  QFile::remove(d + "/Data");
  const BackupResult r = run(params());
  EXPECT_TRUE(r.ontoSourceDrive.isEmpty());
  EXPECT_EQ(test::readBackupFile(d + "/Data/Sub/report.txt"), "Sub's own report");
}

// A second mount (a bind mount) shows a source folder again under the
// target drive's path: neither the paths nor any link tell, yet a copy
// there lands on the source.  The mount is made in a mount namespace of
// the test's own (the test runs itself again inside one).
TEST_F(BackupRunTest, ASourceFolderMountedAgainOnTheTargetGetsNothingAndNoSourceGoesToTheTrash) {
  if (!test::inOwnMountNamespace()) return;
  ASSERT_TRUE(test::makeBackupFile(c + "/Data/Sub/report.txt", "Sub's own report", jan2));
  // The target's Data is the source folder itself, or a folder below it
  // that holds a file of the same name.
  for (const QString &mounted : QStringList{c + "/Data", c + "/Data/Sub"}) {
    SCOPED_TRACE(mounted.toStdString());
    ASSERT_TRUE(QDir().mkpath(d + "/Data"));
    ASSERT_EQ(::mount(QFile::encodeName(mounted).constData(), QFile::encodeName(d + "/Data").constData(), nullptr,
                      MS_BIND, nullptr),
              0)
        << std::strerror(errno);
    auto unmount = qScopeGuard([this] { ::umount2(QFile::encodeName(d + "/Data").constData(), MNT_DETACH); });
    const QStringList before = filesBelow(c);
    runDeletingSourcesOntoThemselves();
    if (mounted == c + "/Data") {
      // The mirror copy writes nothing over the file itself either.
      const MirrorCopyReport m = mirrorCopyFiles({c + "/Data/report.txt", c + "/Data/Sub/deep.rtf"}, d);
      EXPECT_EQ(m.copied, 0);
      EXPECT_EQ(m.offDrive, QStringList({d + "/Data/report.txt", d + "/Data/Sub/deep.rtf"}));
      EXPECT_EQ(filesBelow(c), before);
      EXPECT_EQ(test::readBackupFile(c + "/Data/report.txt"), "report text");
    }
  }
  // Without the mount the same target is copied as ever.
  const BackupResult r = run(params());
  EXPECT_TRUE(r.ontoSourceDrive.isEmpty());
  EXPECT_EQ(test::readBackupFile(d + "/Data/Sub/report.txt"), "Sub's own report");
}

TEST_F(BackupRunTest, AFailedCopyKeepsTheOldTargetAndEverySource) {
  ASSERT_EQ(run(params()).filesFound, 7);
  ASSERT_TRUE(test::makeBackupFile(c + "/Data/report.txt", "newer text", jan2.addDays(1)));
  // What stands where the copy is written first makes the copy fail.
  const QString blocker = QStringLiteral("%1/Data/.report.txt.vhcopy-%2").arg(e).arg(::getpid());
  ASSERT_TRUE(test::makeBackupFile(blocker + "/inside", "x", jan2));
  ASSERT_TRUE(test::makeBackupFile(e + "/Data/report.txt", "the good backup", jan2));
  BackupParams p = params();
  p.targetDrives = {d, e};
  p.onlyUpdate = true;
  p.deleteSources = true;
  prompts().queueAnswer(mb::Yes);
  const BackupResult r = run(p);
  EXPECT_TRUE(r.majorError);
  EXPECT_TRUE(r.endedWithWindowOpen);
  EXPECT_EQ(test::readBackupFile(e + "/Data/report.txt"), "the good backup");
  EXPECT_EQ(test::readBackupFile(d + "/Data/report.txt"), "newer text");
  // Copied to D only: the source stays.
  EXPECT_EQ(test::readBackupFile(c + "/Data/report.txt"), "newer text");
  EXPECT_TRUE(messageTexts().contains(
      "\tA major error has occurred during backup.\r\n\r\nUnfortunately, the operation cannot be continued.\t"));
}

TEST_F(BackupRunTest, WholeCopyReplacesOnlyWithACompleteCopy) {
  ASSERT_TRUE(test::makeBackupFile(d + "/t.txt", "old", jan1));
  WholeCopyResult r = copyWholeFile(c + "/Data/report.txt", d + "/t.txt");
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(test::readBackupFile(d + "/t.txt"), "report text");
  EXPECT_EQ(QDir(d).entryList(QDir::Files | QDir::Hidden), QStringList({"t.txt"}));
  r = copyWholeFile(c + "/Data/gone.txt", d + "/t.txt");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(test::readBackupFile(d + "/t.txt"), "report text");
}

// A new target is written unnamed and named when whole: straight from the
// descriptor where the system allows it, else through /proc.  The second way
// is checked in a child whose system refuses the first (a filter on its
// calls, which root cannot bypass).
TEST_F(BackupRunTest, ANewTargetIsNamedWholeWithOrWithoutTheRightToSearchEveryFolder) {
  const QString first = d + "/new/first.txt", second = d + "/new/second.txt";
  QDir().mkpath(d + "/new");
  WholeCopyResult r = copyWholeFile(c + "/Data/report.txt", first);
  EXPECT_TRUE(r.ok) << r.error.toStdString();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // linkat with AT_EMPTY_PATH fails as it does without the right to search.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_linkat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[4])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, AT_EMPTY_PATH, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOENT),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) ::_exit(2);
    ::_exit(copyWholeFile(c + "/Data/old.txt", second).ok ? 0 : 1);
  }
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(test::readBackupFile(first), "report text");
  EXPECT_EQ(test::readBackupFile(second), "from last year");
  EXPECT_EQ(QFileInfo(first).lastModified(), QFileInfo(c + "/Data/report.txt").lastModified());
  EXPECT_EQ(QFileInfo(second).lastModified(), QFileInfo(c + "/Data/old.txt").lastModified());
  EXPECT_EQ(QDir(d + "/new").entryList(QDir::Files | QDir::Hidden), QStringList({"first.txt", "second.txt"}));
  // Into a folder that is not there, neither way names anything.
  r = copyWholeFile(c + "/Data/report.txt", d + "/gone/third.txt");
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(QFileInfo::exists(d + "/gone"));
}

// The copy between two held-open folders gives what the copy by paths
// gives, over an existing target or none, and without the right to name a
// file from its descriptor.
TEST_F(BackupRunTest, ACopyBetweenHeldFoldersEndsAsTheCopyByPathDoes) {
  int i = 0;
  for (const bool targetThere : {false, true}) {
    const QString folder = d + QStringLiteral("/held%1").arg(++i);
    QDir().mkpath(folder);
    if (targetThere) {
      ASSERT_TRUE(test::makeBackupFile(folder + "/report.txt", "stale and longer", jan1));
    }
    CopyFolders folders;
    folders.setSource(c + "/Data");
    folders.setTarget(folder);
    const WholeCopyResult r = copyWholeFile(folders, "report.txt");
    EXPECT_TRUE(r.ok) << i << ' ' << r.error.toStdString();
    EXPECT_EQ(r.copiedSize, 11) << i;
    EXPECT_EQ(test::readBackupFile(folder + "/report.txt"), "report text") << i;
    EXPECT_EQ(QFileInfo(folder + "/report.txt").lastModified(), jan2) << i;
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList({"report.txt"})) << i;
  }

  ASSERT_EQ(::symlink("report.txt", qPrintable(c + "/Data/alias.txt")), 0);
  ASSERT_EQ(::mkfifo(qPrintable(c + "/Data/pipe"), 0600), 0);
  const QString held = d + "/held";
  QDir().mkpath(held);
  CopyFolders folders;
  folders.setSource(c + "/Data");
  folders.setTarget(held);
  // A link is copied as the link, never the file it points to.
  EXPECT_TRUE(copyWholeFile(folders, "alias.txt").ok);
  EXPECT_EQ(QFileInfo(held + "/alias.txt").symLinkTarget(), held + "/report.txt");
  // A pipe is refused, not waited on.
  WholeCopyResult r = copyWholeFile(folders, "pipe");
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.vanished);
  EXPECT_EQ(r.error, "This is no regular file (a device, pipe or socket).");
  r = copyWholeFile(folders, "gone.txt");
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.vanished);
  EXPECT_EQ(QDir(held).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList({"alias.txt"}));

  // Named through /proc where the descriptor may not be linked straight.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_linkat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[4])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, AT_EMPTY_PATH, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOENT),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) ::_exit(2);
    ::_exit(copyWholeFile(folders, "old.txt").ok ? 0 : 1);
  }
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(test::readBackupFile(held + "/old.txt"), "from last year");
  EXPECT_EQ(QFileInfo(held + "/old.txt").lastModified(), dec31);

  // A target folder that cannot be opened (it lies below a file) makes
  // nothing anywhere.
  CopyFolders blocked;
  blocked.setSource(c + "/Data");
  blocked.setTarget(c + "/Data/report.txt/below");
  r = copyWholeFile(blocked, "old.txt");
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.isEmpty());
  EXPECT_EQ(test::readBackupFile(c + "/Data/report.txt"), "report text");
}

TEST_F(BackupRunTest, LinksStayLinksAndSpecialFilesAreNamed) {
  ASSERT_EQ(::symlink("report.txt", qPrintable(c + "/Data/alias.txt")), 0);
  ASSERT_EQ(::symlink(qPrintable(c), qPrintable(c + "/Data/Sub/loop")), 0);
  ASSERT_EQ(::mkfifo(qPrintable(c + "/Data/pipe"), 0600), 0);
  const BackupResult r = run(params());
  EXPECT_EQ(QFileInfo(d + "/Data/alias.txt").symLinkTarget(), d + "/Data/report.txt");
  EXPECT_TRUE(QFileInfo(d + "/Data/Sub/loop").isSymLink());
  EXPECT_EQ(r.specialEntries, QStringList({c + "/Data/pipe"}));
}

TEST_F(BackupRunTest, AWholeDriveSourceTakesTheDriveAndNoTargetOnItsOwnDrive) {
  ASSERT_TRUE(test::makeBackupFile(c + "/top.txt", "at the root", jan2));
  BackupParams p = params();
  p.onlyBranch = false;
  const BackupResult r = run(p);
  EXPECT_EQ(r.filesFound, 8);
  EXPECT_EQ(test::readBackupFile(d + "/top.txt"), "at the root");
  EXPECT_TRUE(QFileInfo(d + "/Data/Sub/deep.rtf").isFile());
  p.targetPath = c + "/Backup";
  QDir().mkpath(p.targetPath);
  const BackupResult refused = run(p);
  EXPECT_TRUE(refused.endedWithWindowOpen);
  EXPECT_EQ(messageTexts().value(0), "Backup is only possible with a different drive as target!");
  EXPECT_FALSE(QFileInfo(c + "/Backup/Data").exists());
}

TEST_F(BackupRunTest, AStopEndsTheRunWithTheFileInHandFinished) {
  BackupParams p = params();
  p.createLog = true;
  BackupHooks hooks;
  int seen = 0;
  BackupRun *engine = nullptr;
  hooks.progress = [&](const BackupProgress &pr) {
    if (!pr.counting && pr.filesDone == 2 && engine) engine->breakKey = 27;
    ++seen;
  };
  int noticed = 0;
  hooks.stopped = [&] { ++noticed; };
  BackupRun run(p, hooks);
  engine = &run;
  const BackupResult r = run.run();
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(noticed, 1);
  EXPECT_EQ(r.rows.size(), 2);
  EXPECT_EQ(filesBelow(d).size(), 2);
  const QByteArray log = test::readBackupFile(p.logPath);
  EXPECT_FALSE(log.contains("Files found :"));
  EXPECT_TRUE(log.contains("No. of target drives used for backup"));
}

// A folder of many files, copied several at once: whatever ends the run
// part-way, the files in the target, the rows and the log's lines name the
// same files, the first ones in order but for a file passed over, and no
// temporary stays behind.
TEST_F(BackupRunTest, FilesCopiedSeveralAtOnceAreInTheTargetExactlyWhenLoggedWhereverTheRunEnds) {
  enum class End { None, StopAfterFile, StopWithFileInHand, GoneNotGoingOn, GoneGoingOn, NameTaken };
  struct Case {
    const char *what;
    End end;
    int at;                // the file where it ends
    QList<int> expected;   // the files copied and logged, in order
  };
  const int count = 80;
  auto upTo = [](int n) {
    QList<int> all;
    for (int i = 0; i < n; ++i) all << i;
    return all;
  };
  QList<int> allButTen = upTo(count);
  allButTen.removeAll(10);
  const Case cases[] = {
      {"no end", End::None, -1, upTo(count)},
      {"stopped after the fifth file", End::StopAfterFile, 5, upTo(5)},
      {"stopped before the eighth file's copy", End::StopWithFileInHand, 7, upTo(8)},
      {"a file gone, not going on", End::GoneNotGoingOn, 10, upTo(10)},
      {"a file gone, going on", End::GoneGoingOn, 10, allButTen},
      {"a folder where a copy is to be named", End::NameTaken, 10, upTo(10)},
      // Among the copies made once the first ones are named and logged.
      {"stopped after the 70th file", End::StopAfterFile, 70, upTo(70)},
      {"a later file gone, not going on", End::GoneNotGoingOn, 70, upTo(70)},
      {"a folder where a later copy is to be named", End::NameTaken, 70, upTo(70)},
  };
  const QString many = c + "/Many", copies = d + "/Many";
  auto name = [](int i) { return QStringLiteral("m%1.txt").arg(i, 2, 10, QLatin1Char('0')); };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    QDir(many).removeRecursively();
    QDir(copies).removeRecursively();
    QFile::remove(path("VH_Shelver.log"));
    prompts().messages.clear();
    for (int i = 0; i < count; ++i)
      ASSERT_TRUE(test::makeBackupFile(many + '/' + name(i), QByteArray(1 + i * 311, char('a' + i % 26)), jan2));
    if (k.end == End::NameTaken) {
      ASSERT_TRUE(test::makeBackupFile(copies + '/' + name(k.at) + "/inside", "x", jan2));
    }
    BackupParams p = params();
    p.sources = {many};
    p.createLog = true;
    BackupHooks hooks;
    BackupRun *engine = nullptr;
    hooks.progress = [&](const BackupProgress &pr) {
      if (pr.counting) return;
      // The file goes once the counting pass has taken it.
      if (pr.filesDone == 0 && (k.end == End::GoneNotGoingOn || k.end == End::GoneGoingOn))
        QFile::remove(many + '/' + name(k.at));
      if (k.end == End::StopAfterFile && pr.filesDone == k.at) engine->breakKey = 27;
    };
    hooks.boxText = [&](const QString &text) {
      if (k.end == End::StopWithFileInHand && text.startsWith(many + '/' + name(k.at))) engine->breakKey = 27;
    };
    if (k.end == End::GoneNotGoingOn) prompts().queueAnswer(mb::No);
    if (k.end == End::GoneGoingOn) prompts().queueAnswer(mb::Yes);
    vh::test::usableProcessors = 4;
    BackupRun run(p, hooks);
    engine = &run;
    const BackupResult r = run.run();
    vh::test::usableProcessors = 0;

    EXPECT_EQ(r.stopped, k.end == End::StopAfterFile || k.end == End::StopWithFileInHand);
    EXPECT_EQ(r.majorError, k.end == End::NameTaken);
    EXPECT_EQ(r.endedWithWindowOpen, k.end == End::GoneNotGoingOn || k.end == End::NameTaken);
    const QByteArray log = test::readBackupFile(p.logPath);
    QList<int> rows, inTarget, logged;
    for (const BackupRow &row : r.rows) rows << int(QFileInfo(row.source).completeBaseName().mid(1).toInt());
    qsizetype lastAt = -1;
    for (int i = 0; i < count; ++i) {
      if (QFileInfo(copies + '/' + name(i)).isFile()) inTarget << i;
      const qsizetype at = log.indexOf((many + '/' + name(i)).toUtf8());
      if (at < 0) continue;
      logged << i;
      EXPECT_GT(at, lastAt) << name(i).toStdString() << " out of order";
      lastAt = at;
    }
    EXPECT_EQ(rows, k.expected);
    EXPECT_EQ(inTarget, k.expected);
    EXPECT_EQ(logged, k.expected);
    for (int i : k.expected)
      EXPECT_EQ(test::readBackupFile(copies + '/' + name(i)), test::readBackupFile(many + '/' + name(i))) << i;
    QStringList expectedNames;
    for (int i : k.expected) expectedNames << name(i);
    if (k.end == End::NameTaken) expectedNames << name(k.at);
    expectedNames.sort();
    EXPECT_EQ(QDir(copies).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), expectedNames);
  }
}

// Copies made ahead hold a descriptor each; where the process may open
// few files, those that find none left are made at their turn, as every
// copy was made before, and the run copies the folder whole without an
// error.  (The limit on descriptors binds root as well.)
TEST_F(BackupRunTest, CopiesAheadThatFindNoDescriptorLeftAreMadeAtTheirTurn) {
  const QString many = c + "/Many", copies = d + "/Many";
  const int count = 80;
  auto name = [](int i) { return QStringLiteral("m%1.txt").arg(i, 2, 10, QLatin1Char('0')); };
  for (int i = 0; i < count; ++i)
    ASSERT_TRUE(test::makeBackupFile(many + '/' + name(i), QByteArray(1 + i * 97, char('a' + i % 26)), jan2));
  BackupParams p = params();
  p.sources = {many};
  p.createLog = true;
  // Room for the run's own files and a few copies, far fewer than it makes
  // ahead: a new descriptor takes the lowest number free.
  QSet<int> open;
  for (const QString &fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
    open.insert(fd.toInt());
  int limit = 0;
  for (int free = 0; free < 16; ++limit)
    if (!open.contains(limit)) ++free;
  struct rlimit was {};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &was), 0);
  struct rlimit few = was;
  few.rlim_cur = rlim_t(limit);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &few), 0);
  // Put back however the run ends: a low limit left behind would fail the
  // binary's later tests instead of this one.
  auto restore = qScopeGuard([&was] { ::setrlimit(RLIMIT_NOFILE, &was); });
  vh::test::usableProcessors = 4;
  const BackupResult r = run(p);
  vh::test::usableProcessors = 0;
  restore.dismiss();
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &was), 0);

  EXPECT_FALSE(r.majorError);
  EXPECT_EQ(messageTexts(), QStringList());
  EXPECT_EQ(r.rows.size(), count);
  QStringList expected;
  for (int i = 0; i < count; ++i) expected << name(i);
  EXPECT_EQ(QDir(copies).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), expected);
  for (int i = 0; i < count; ++i)
    EXPECT_EQ(test::readBackupFile(copies + '/' + name(i)), test::readBackupFile(many + '/' + name(i))) << i;
  const QByteArray log = test::readBackupFile(p.logPath);
  for (int i = 0; i < count; ++i) EXPECT_TRUE(log.contains((many + '/' + name(i)).toUtf8())) << i;
}

// Large files are copied as the run reaches them, not ahead of the window
// that shows each file in turn: a file removed once the one before a large
// file is shown copied is found missing at its turn, as before the copies
// ahead.
TEST_F(BackupRunTest, FilesAfterALargeOneAreCopiedOnlyWhenTheRunReachesThem) {
  const QString many = c + "/Many", copies = d + "/Many";
  ASSERT_TRUE(test::makeBackupFile(many + "/a.txt", "first", jan2));
  ASSERT_TRUE(test::makeBackupFile(many + "/b.bin", QByteArray(17 << 20, 'b'), jan2));
  ASSERT_TRUE(test::makeBackupFile(many + "/c.txt", "third", jan2));
  BackupParams p = params();
  p.sources = {many};
  BackupHooks hooks;
  hooks.progress = [&](const BackupProgress &pr) {
    if (!pr.counting && pr.filesDone == 1) QFile::remove(many + "/c.txt");
  };
  prompts().queueAnswer(mb::Yes);  // go on without it
  vh::test::usableProcessors = 4;
  const BackupResult r = run(p, hooks);
  vh::test::usableProcessors = 0;

  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages.at(0).text.startsWith("Cannot find this file:")) << qPrintable(prompts().messages.at(0).text);
  EXPECT_EQ(r.rows.size(), 2);
  EXPECT_EQ(QDir(copies).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList({"a.txt", "b.bin"}));
}

TEST_F(BackupRunTest, AMissingTargetAndBadSettingsAreTold) {
  BackupParams p = params();
  p.targetPath = d + "/not/there";
  EXPECT_TRUE(run(p).endedWithWindowOpen);
  EXPECT_TRUE(messageTexts().value(0).startsWith("The following backup target drive is not available:"));

  ShelverSettings s;
  s.set(backupline::UpdateType, "7");
  s.set(backupline::UseDateFilter, "1");
  s.set(backupline::Day, "x");
  s.set(backupline::MonthName, "January");
  s.set(backupline::Year, "2024");
  s.set(backupline::FirstExclusion, " bak\r\n");
  QStringList problems;
  const BackupParams fromFile = BackupParams::fromSettings(s, &problems);
  EXPECT_EQ(fromFile.updateType, 0);
  EXPECT_FALSE(fromFile.filterDate.isValid());
  EXPECT_EQ(fromFile.exclusions.value(0), "bak");
  EXPECT_EQ(problems.size(), 2);
}

TEST_F(BackupRunTest, TargetFoldersFollowTheFolderOptions) {
  struct Case {
    QString source;
    bool ignoreFirst;
    QString startParent;
    QString expected;
  };
  for (const Case &k : {Case{c + "/Data/Sub", false, QString(), d + "/Data/Sub"},
                        Case{c + "/Data/Sub", true, QString(), d + "/Sub"},
                        Case{c + "/Data", true, QString(), d},
                        Case{c + "/Data/Sub/X", false, c + "/Data", d + "/Sub/X"}})
    EXPECT_EQ(targetFolderFor(k.source, d, k.ignoreFirst, k.startParent), k.expected) << qPrintable(k.source);
  EXPECT_EQ(targetFolderFor(c + "/Data/Sub", d + "/Backup", false, QString()), d + "/Backup/Data/Sub");
}

TEST_F(BackupRunTest, AWholeDriveNeverEntersATargetFolderMountedInsideIt) {
  // Drive E's mount lies inside drive C's tree.
  QList<Drive> drives = driveTable();
  const QString inner = c + "/Data/Mounted";
  QDir().mkpath(inner);
  for (Drive &drive : drives)
    if (drive.letter == QLatin1Char('E')) drive.root = inner;
  setDriveTableOverride(drives);
  ASSERT_TRUE(test::makeBackupFile(inner + "/Data/old.txt", "an older backup", jan1));
  BackupParams p = params();
  p.onlyBranch = false;
  p.targetPath = inner;
  const BackupResult r = run(p);
  EXPECT_EQ(r.filesFound, 7);
  EXPECT_FALSE(QFileInfo(inner + "/Data/Mounted").exists());
}

TEST_F(BackupRunTest, NamesThatAreNoTextAreNamedAndTheRunGoesOn) {
  const QByteArray odd = QFile::encodeName(c + "/Data/") + QByteArray("bad\xff.txt");
  const int fd = ::open(odd.constData(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "x", 1), 1);
  ::close(fd);
  const BackupResult r = run(params());
  // The temporary folder cannot name the file to remove it.
  ::unlink(odd.constData());
  EXPECT_EQ(r.filesFound, 7);
  ASSERT_EQ(r.skippedFolders.size(), 1);
  EXPECT_TRUE(r.skippedFolders[0].startsWith(c + "/Data/bad"));
}

TEST_F(BackupRunTest, MirrorCopyPassesOverFilesThatAreGone) {
  const MirrorCopyReport r = mirrorCopyFiles({c + "/Data/report.txt", c + "/Data/gone.txt", c + "/Data/Sub/deep.rtf"}, e);
  EXPECT_EQ(r.copied, 2);
  EXPECT_EQ(r.missing, QStringList({c + "/Data/gone.txt"}));
  EXPECT_EQ(test::readBackupFile(e + "/Data/Sub/deep.rtf"), "{\\rtf1 deep}");
  const MirrorCopyReport same = mirrorCopyFiles({c + "/Data/report.txt"}, c);
  EXPECT_TRUE(same.sameDrive);
  EXPECT_EQ(same.copied, 0);
}

TEST_F(BackupRunTest, AMirrorCopyThatFailsPartWayNamesTheFilesItDidNotCopy) {
  ASSERT_TRUE(test::makeBackupFile(c + "/Data/large.bin", QByteArray(5000, 'x'), jan2));
  MirrorCopyReport r;
  {
    // A file-size limit, as on a full disk.
    const vh::test::WriteLimit limit(1000);
    r = mirrorCopyFiles({c + "/Data/report.txt", c + "/Data/large.bin", c + "/Data/Sub/deep.rtf"}, e);
  }
  EXPECT_TRUE(r.failed);
  EXPECT_EQ(r.copied, 1);
  EXPECT_EQ(r.notCopied, QStringList({c + "/Data/large.bin", c + "/Data/Sub/deep.rtf"}));
  EXPECT_EQ(test::readBackupFile(e + "/Data/report.txt"), "report text");
  EXPECT_FALSE(QFileInfo::exists(e + "/Data/large.bin"));
  EXPECT_FALSE(QFileInfo::exists(e + "/Data/Sub/deep.rtf"));
  const QString told = messageTexts().join("|");
  EXPECT_TRUE(told.startsWith("File: " + c + "/Data/large.bin\n\r\n")) << told.toStdString();
  EXPECT_TRUE(told.contains("These files were not copied either:\r\n" + c + "/Data/Sub/deep.rtf")) << told.toStdString();
}

TEST_F(BackupRunTest, AMirrorCopyThatFailsAtAFileListedTwiceNamesOnlyWhatItDidNotCopy) {
  ASSERT_TRUE(test::makeBackupFile(c + "/Data/large.bin", QByteArray(5000, 'x'), jan2));
  // The disk fills only as the file listed twice comes round again: its
  // first copy and the one between were made.
  std::optional<vh::test::WriteLimit> limit;
  int shown = 0;
  const MirrorCopyReport r =
      mirrorCopyFiles({c + "/Data/large.bin", c + "/Data/report.txt", c + "/Data/large.bin"}, e, [&](const QString &) {
        if (++shown == 3) limit.emplace(1000);
      });
  limit.reset();
  EXPECT_TRUE(r.failed);
  EXPECT_EQ(r.copied, 2);
  EXPECT_EQ(r.notCopied, QStringList({c + "/Data/large.bin"}));
  EXPECT_EQ(test::readBackupFile(e + "/Data/report.txt"), "report text");
  const QString told = messageTexts().join("|");
  EXPECT_FALSE(told.contains("These files were not copied either:")) << told.toStdString();
}

TEST_F(BackupRunTest, MirrorCopyNeverWritesThroughATargetFolderThatLeadsOffTheDrive) {
  // E's Data links back to the source folder, its Sub to a folder of D.
  ASSERT_TRUE(QFile::link(c + "/Data", e + "/Data"));
  ASSERT_TRUE(test::makeBackupFile(d + "/Keep/deep.rtf", "D's own", jan1));
  ASSERT_TRUE(test::makeBackupFile(c + "/Other/Sub/deep.rtf", "new deep", jan2));
  ASSERT_TRUE(QDir().mkpath(e + "/Other"));
  ASSERT_TRUE(QFile::link(d + "/Keep", e + "/Other/Sub"));
  ASSERT_TRUE(test::makeBackupFile(c + "/Top.txt", "top", jan2));
  const QStringList sourceNames = QDir(c + "/Data").entryList(QDir::Files | QDir::Hidden);
  const MirrorCopyReport r = mirrorCopyFiles({c + "/Data/report.txt", c + "/Other/Sub/deep.rtf", c + "/Top.txt"}, e);
  EXPECT_EQ(r.copied, 1);
  EXPECT_FALSE(r.failed);
  EXPECT_EQ(r.offDrive, QStringList({e + "/Data/report.txt", e + "/Other/Sub/deep.rtf"}));
  EXPECT_EQ(test::readBackupFile(d + "/Keep/deep.rtf"), "D's own");
  EXPECT_EQ(test::readBackupFile(c + "/Data/report.txt"), "report text");
  EXPECT_EQ(test::readBackupFile(e + "/Top.txt"), "top");
  // Nothing was left beside the source either (no temporary copy).
  EXPECT_EQ(QDir(c + "/Data").entryList(QDir::Files | QDir::Hidden), sourceNames);
}

}  // namespace
}  // namespace vh::shelver
