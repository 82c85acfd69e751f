#include "common/testing/bench_work_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/testing/bench_rounds.h"
#include "common/testing/environment_override.h"
#include "common/testing/temporary_dir.h"

namespace vh::bench {
namespace {

namespace fs = std::filesystem;

std::size_t entries(const QString &folder) {
  const fs::path path(QFile::encodeName(folder).toStdString());
  return std::size_t(std::distance(fs::directory_iterator(path), fs::directory_iterator()));
}

// Fills `folder` as a benchmark leaves its work: a subfolder, a file, and
// a name that is no text, which Qt cannot name again.
bool fill(const WorkFolder &folder) {
  const std::string path = QFile::encodeName(folder.path()).toStdString();
  if (::mkdir((path + "/sub").c_str(), 0755) != 0 || ::mkdir((path + "/sub/bad\xff").c_str(), 0755) != 0) return false;
  const int fd = ::open((path + "/sub/bad\xff/x\xfe.txt").c_str(), O_CREAT | O_WRONLY, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

class BenchWorkFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(base.isValid());
    environment.set("TMPDIR", QFile::encodeName(base.path()));
  }
  vh::test::TemporaryDir base;
  vh::test::EnvironmentOverride environment;
};

// A benchmark that stops partway (a peer missing: status 2) ends through
// std::exit, which runs no destructor of main's objects: the folders still
// in use go all the same, with the status kept.
TEST_F(BenchWorkFolder, GoesWhenTheBenchmarkEndsThroughExit) {
  EXPECT_EXIT(
      {
        WorkFolder first;
        WorkFolder second;
        if (!first.isValid() || !second.isValid() || !fill(first) || entries(base.path()) != 2) ::_exit(9);
        std::exit(2);
      },
      ::testing::ExitedWithCode(2), "");
  EXPECT_EQ(entries(base.path()), 0u);
}

// One whose peer is missing ends in requirePeer, with the peer named: the same.
TEST_F(BenchWorkFolder, GoesThroughRequirePeersEnd) {
  EXPECT_EXIT(
      {
        WorkFolder work;
        if (!work.isValid()) ::_exit(9);
        qputenv("PATH", QFile::encodeName(base.path()));
        requirePeer("no-such-peer-anywhere", "no-package");
        ::_exit(8);
      },
      ::testing::ExitedWithCode(2), "no-such-peer-anywhere is missing");
  EXPECT_EQ(entries(base.path()), 0u);
}

// A folder the benchmark let go is gone at once and is not named again at
// exit; one made from a pattern elsewhere goes at exit too.
TEST_F(BenchWorkFolder, AFolderLetGoIsNotTouchedAtExitAndAPatternedOneGoes) {
  const QString elsewhere = base.path() + QStringLiteral("/elsewhere");
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  const QString pattern = elsewhere + QStringLiteral("/bench-XXXXXX");
  const std::string where = QFile::encodeName(base.path()).toStdString() + "/gone";
  EXPECT_EXIT(
      {
        std::string name;
        {
          WorkFolder early;
          name = QFile::encodeName(early.path()).toStdString();
        }
        // mkdir fails when the name is still there: the destructor removed
        // it.  The folder of the same name is now someone else's.
        if (::mkdir(name.c_str(), 0755) != 0) ::_exit(9);
        const int fd = ::open((name + "/marker").c_str(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0) ::_exit(9);
        ::close(fd);
        if (::symlink(name.c_str(), where.c_str()) != 0) ::_exit(9);
        WorkFolder patterned(pattern);
        if (!patterned.isValid() || !fill(patterned)) ::_exit(9);
        std::exit(3);
      },
      ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(entries(base.path()), 3u);  // the other's folder, the link to it and "elsewhere"
  EXPECT_TRUE(fs::exists(fs::path(where) / "marker"));
  EXPECT_EQ(entries(elsewhere), 0u);
}

// A return removes what an exit removes: a name that is no text too.
TEST_F(BenchWorkFolder, GoesOnAReturnWithANameThatIsNoText) {
  std::string path;
  {
    WorkFolder work;
    ASSERT_TRUE(work.isValid());
    ASSERT_TRUE(fill(work));
    path = QFile::encodeName(work.path()).toStdString();
  }
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(entries(base.path()), 0u);
}

// A holder made before main, so before the exit list's first use (the test
// main's run folder): exit() destroys it only after the list has run.  Its
// end says whether that order was met, by the status of the process.
struct HeldFromBeforeTheList {
  std::unique_ptr<WorkFolder> folder;
  std::string path;
  ~HeldFromBeforeTheList() {
    if (!folder) return;
    // Still there: the list had not run yet, and the case is not reached.
    if (fs::exists(path)) ::_exit(7);
    folder.reset();  // lets go of its entry in the list, which must still be there
  }
};
HeldFromBeforeTheList heldFromBeforeTheList;

// Held by a static made before the exit list's first use, the folder is let
// go after the list has removed what it holds: the list is still there.
TEST_F(BenchWorkFolder, AFolderHeldByAStaticGoesAtExit) {
  EXPECT_EXIT(
      {
        heldFromBeforeTheList.folder = std::make_unique<WorkFolder>();
        if (!heldFromBeforeTheList.folder->isValid() || !fill(*heldFromBeforeTheList.folder)) ::_exit(9);
        heldFromBeforeTheList.path = QFile::encodeName(heldFromBeforeTheList.folder->path()).toStdString();
        std::exit(5);
      },
      ::testing::ExitedWithCode(5), "");
  EXPECT_EQ(entries(base.path()), 0u);
}

// What would take a folder off without the list knowing is not there to call.
template <class T>
concept RemovableBehindTheList = requires(T &t) { t.remove(); } || requires(T &t) { t.setAutoRemove(false); };
static_assert(RemovableBehindTheList<QTemporaryDir>);
static_assert(!RemovableBehindTheList<WorkFolder>);

// The exit list removes a name only while it holds the folder it was
// given: a folder moved away and another made under the name both stay.
TEST_F(BenchWorkFolder, TheExitListLeavesAnotherFolderUnderTheName) {
  const std::string root = QFile::encodeName(base.path()).toStdString();
  EXPECT_EXIT(
      {
        const std::string name = root + "/listed";
        const std::string moved = root + "/moved";
        if (::mkdir(name.c_str(), 0755) != 0) ::_exit(9);
        static int key;
        test::ExitRemovals::add(&key, test::OwnedFolder::here(name), &test::removeTreeByBytes);
        if (::rename(name.c_str(), moved.c_str()) != 0 || ::mkdir(name.c_str(), 0755) != 0) ::_exit(9);
        std::exit(6);
      },
      ::testing::ExitedWithCode(6), "");
  EXPECT_TRUE(fs::is_directory(root + "/listed"));
  EXPECT_TRUE(fs::is_directory(root + "/moved"));
}

// A folder given to a benchmark keeps what it holds; the benchmark's own
// folder inside it goes.
TEST_F(BenchWorkFolder, AFolderMadeInAGivenOneLeavesTheGivenOne) {
  const QString given = base.path() + QStringLiteral("/given");
  ASSERT_TRUE(QDir().mkpath(given));
  QFile kept(given + QStringLiteral("/kept.txt"));
  ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
  kept.close();
  QString made;
  {
    WorkFolder work(workFolderTemplate(QFile::encodeName(given).constData(), "vh_some_bench"));
    ASSERT_TRUE(work.isValid());
    made = work.path();
    EXPECT_EQ(QFileInfo(made).absolutePath(), QFileInfo(given).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(made).fileName().startsWith(QStringLiteral("vh_some_bench-")));
  }
  EXPECT_FALSE(QFileInfo::exists(made));
  EXPECT_EQ(QDir(given).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("kept.txt")});
}

// A kept data tree: made where nothing is, used when complete, made again
// when a run of its own stopped partway, and a folder with other files in
// it refused and left whole.
TEST_F(BenchWorkFolder, ABenchCacheIsMadeOnlyWhereNothingElseIs) {
  const QString missing = base.path() + QStringLiteral("/missing");
  ASSERT_TRUE(openBenchCache(missing));
  ASSERT_TRUE(QFile(missing + QStringLiteral("/half.txt")).open(QIODevice::WriteOnly));  // a run that stopped
  ASSERT_TRUE(openBenchCache(missing));
  EXPECT_FALSE(QFileInfo::exists(missing + QStringLiteral("/half.txt")));
  ASSERT_TRUE(QFile(missing + QStringLiteral("/complete")).open(QIODevice::WriteOnly));
  ASSERT_TRUE(QFile(missing + QStringLiteral("/tree.txt")).open(QIODevice::WriteOnly));
  ASSERT_TRUE(openBenchCache(missing));
  EXPECT_TRUE(QFileInfo::exists(missing + QStringLiteral("/tree.txt")));

  const QString users = base.path() + QStringLiteral("/users");
  ASSERT_TRUE(QDir().mkpath(users + QStringLiteral("/notes")));
  ASSERT_TRUE(QFile(users + QStringLiteral("/notes/a.txt")).open(QIODevice::WriteOnly));
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(openBenchCache(users));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("left as it is"), std::string::npos);
  EXPECT_TRUE(QFileInfo::exists(users + QStringLiteral("/notes/a.txt")));
}

// A link at the cache's name (another user's, in the shared temporary
// folder) is refused, and neither it nor what it points to is touched; the
// same for a folder of someone else's, which root would otherwise empty.
TEST_F(BenchWorkFolder, ABenchCacheThatIsALinkOrSomeoneElsesIsRefusedAndLeft) {
  const QString target = base.path() + QStringLiteral("/pointed");
  ASSERT_TRUE(QDir().mkpath(target));
  ASSERT_TRUE(QFile(target + QStringLiteral("/vh_bench_tree")).open(QIODevice::WriteOnly));  // looks like a tree
  ASSERT_TRUE(QFile(target + QStringLiteral("/precious.txt")).open(QIODevice::WriteOnly));
  const QString link = base.path() + QStringLiteral("/cache");
  ASSERT_TRUE(QFile::link(target, link));
  for (const QString &root : QStringList{link, link + QStringLiteral("/")}) {
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(openBenchCache(root)) << qPrintable(root);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("is a link"), std::string::npos) << said;
  }
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/precious.txt")));

  const QString strangers = base.path() + QStringLiteral("/strangers");
  ASSERT_TRUE(QDir().mkpath(strangers));
  ASSERT_TRUE(QFile(strangers + QStringLiteral("/vh_bench_tree")).open(QIODevice::WriteOnly));
  ASSERT_TRUE(QFile(strangers + QStringLiteral("/theirs.txt")).open(QIODevice::WriteOnly));
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(openBenchCache(strangers, ::geteuid() + 1));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("someone else's"), std::string::npos);
  EXPECT_TRUE(QFileInfo::exists(strangers + QStringLiteral("/theirs.txt")));
  EXPECT_TRUE(openBenchCache(strangers));  // ours, marked: emptied for the making
  EXPECT_FALSE(QFileInfo::exists(strangers + QStringLiteral("/theirs.txt")));
}

// A benchmark whose kept data cannot be had could not run: status 2, said,
// whether the cache was refused or its making failed.
TEST_F(BenchWorkFolder, ABenchCacheThatCannotBeHadEndsTheBenchmarkWithTwo) {
  const QString users = base.path() + QStringLiteral("/users");
  ASSERT_TRUE(QDir().mkpath(users));
  ASSERT_TRUE(QFile(users + QStringLiteral("/a.txt")).open(QIODevice::WriteOnly));
  EXPECT_EXIT(requireBenchCache(users, [](const QString &) { return true; }), ::testing::ExitedWithCode(2),
              "left as it is");
  EXPECT_EXIT(requireBenchCache(base.path() + QStringLiteral("/new"), [](const QString &) { return false; }),
              ::testing::ExitedWithCode(2), "cannot be made");
  bool made = false;
  requireBenchCache(base.path() + QStringLiteral("/fresh"), [&](const QString &) { return made = true; });
  EXPECT_TRUE(made);
}

// A tree removed holds a link to a folder outside it: the link goes, what it
// points to stays; a name that is no text goes too.
TEST_F(BenchWorkFolder, RemovingATreeRemovesItsLinksNotWhatTheyPointTo) {
  const std::string root = QFile::encodeName(base.path()).toStdString();
  const std::string outside = root + "/outside", tree = root + "/tree";
  ASSERT_TRUE(fs::create_directories(outside));
  ASSERT_TRUE(fs::create_directories(tree + "/deep/bad\xff"));
  ASSERT_EQ(::close(::open((outside + "/kept").c_str(), O_CREAT | O_WRONLY, 0644)), 0);
  fs::create_directory_symlink(outside, tree + "/deep/link");
  EXPECT_TRUE(removeTree(QFile::decodeName(tree.c_str())));
  EXPECT_FALSE(fs::exists(fs::symlink_status(tree)));
  EXPECT_TRUE(fs::exists(outside + "/kept"));
  EXPECT_TRUE(removeTree(QFile::decodeName(tree.c_str())));  // nothing there: nothing to fail
}

// A link to a folder named with a closing slash, or with "." at its end, is
// still the link: it goes (or is refused), and what it points to keeps its
// files and its permissions.
TEST_F(BenchWorkFolder, ALinkNamedWithAClosingSlashGoesAsALink) {
  const std::string root = QFile::encodeName(base.path()).toStdString();
  const std::string outside = root + "/outside";
  ASSERT_TRUE(fs::create_directories(outside + "/inner"));
  ASSERT_EQ(::close(::open((outside + "/kept").c_str(), O_CREAT | O_WRONLY, 0644)), 0);
  ASSERT_EQ(::chmod((outside + "/inner").c_str(), 0700), 0);
  fs::create_directory_symlink(outside, root + "/link");
  EXPECT_TRUE(test::removeTreeByBytes(root + "/link/"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(root + "/link")));
  fs::create_directory_symlink(outside, root + "/link");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(test::removeTreeByBytes(root + "/link/."));
  EXPECT_FALSE(test::removeTreeByBytes(root + "/link/inner/.."));
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fs::exists(outside + "/kept"));
  EXPECT_TRUE(fs::is_directory(outside + "/inner"));
  EXPECT_EQ(fs::status(outside + "/inner").permissions() & fs::perms::all, fs::perms::owner_all);
}

// The untimed emptying of a copy's target that fails leaves the last
// side's copy there, and the next side would be timed copying onto it: the
// benchmark ends, status 2.
TEST_F(BenchWorkFolder, ATargetThatCannotBeEmptiedEndsTheBenchmark) {
  const QString plain = base.path() + QStringLiteral("/plain");
  ASSERT_TRUE(QFile(plain).open(QIODevice::WriteOnly));
  EXPECT_EXIT(
      {
        removeTreeAndSync(plain + QStringLiteral("/target"));
        std::exit(0);
      },
      ::testing::ExitedWithCode(2), "could not be removed");
  removeTreeAndSync(base.path() + QStringLiteral("/never-made"));  // nothing there: nothing to fail
}

// A timed side's run that could not be waited for, or that failed, is never
// counted as a round: the benchmark ends, status 2.
TEST_F(BenchWorkFolder, ARunNotWaitedForOrFailedEndsTheBenchmark) {
  EXPECT_EXIT(
      {
        std::signal(SIGCHLD, SIG_IGN);
        runProcess(QStringLiteral("/bin/true"), {});
        std::exit(0);
      },
      ::testing::ExitedWithCode(2), "no round");
  EXPECT_EXIT(
      {
        runSide(QStringLiteral("/bin/false"), {});
        std::exit(0);
      },
      ::testing::ExitedWithCode(2), "failed run is no round");
  EXPECT_TRUE(runSide(QStringLiteral("/bin/true"), {}).ok);
  EXPECT_FALSE(runProcess(QStringLiteral("/bin/false"), {}).ok);  // the caller's to judge
}

// The same for a peer run through QProcess: a failed or a killed run, or
// one that cannot start, ends the benchmark; a whole one leaves its output.
TEST_F(BenchWorkFolder, APeersRunToAFileIsWholeOrTheBenchmarkEnds) {
  const QString out = base.path() + QStringLiteral("/out.txt");
  EXPECT_EXIT(runToFile(QStringLiteral("/bin/false"), {}, out), ::testing::ExitedWithCode(2), "failed run is no round");
  EXPECT_EXIT(runToFile(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("kill -9 $$")}, out),
              ::testing::ExitedWithCode(2), "did not run to its end");
  EXPECT_EXIT(runToFile(base.path() + QStringLiteral("/no-such-peer"), {}, out), ::testing::ExitedWithCode(2),
              "could not be started");
  runToFile(QStringLiteral("/bin/echo"), {QStringLiteral("whole")}, out);
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("whole\n"));
}

// A program whose interpreter is gone (a version manager's python3 link)
// did not start: said so, not a failed run, so that a caller tries the next.
TEST_F(BenchWorkFolder, AProgramThatCannotStartIsNotARun) {
  const QString script = base.path() + QStringLiteral("/python3");
  {
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/no/such/interpreter\n");
  }
  ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  const ProcessStart gone = tryProcess(script, {});
  EXPECT_FALSE(gone.started);
  EXPECT_FALSE(gone.run.ok);
  EXPECT_EQ(gone.why, ENOENT);
  EXPECT_FALSE(pythonImports(script, "os"));
  const ProcessStart ran = tryProcess(QStringLiteral("/bin/true"), {});
  EXPECT_TRUE(ran.started);
  EXPECT_TRUE(ran.run.ok);
}

// A child reaped elsewhere (SIGCHLD ignored: the kernel reaps it) has no
// status of its own: a failed run, said, never "exited 0".
TEST_F(BenchWorkFolder, AChildNotReapedHereIsAFailedRun) {
  EXPECT_EXIT(
      {
        std::signal(SIGCHLD, SIG_IGN);
        const ProcessStart r = tryProcess(QStringLiteral("/bin/true"), {});
        std::exit(r.started && !r.run.ok ? 6 : 1);
      },
      ::testing::ExitedWithCode(6), "could not be waited for: wait4");
}

// The program gets its output file as its standard output only, not as a
// second descriptor it never asked for.
TEST_F(BenchWorkFolder, TheProgramHoldsItsOutputOnce) {
  const QString out = base.path() + QStringLiteral("/fds.txt");
  const ProcessStart r = tryProcess(QStringLiteral("/bin/sh"),
                                    {QStringLiteral("-c"), QStringLiteral("for f in /proc/$$/fd/*; do readlink \"$f\" || true; done")},
                                    out);
  ASSERT_TRUE(r.run.ok);
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray target = QFile::encodeName(QFileInfo(out).canonicalFilePath());
  EXPECT_EQ(f.readAll().split('\n').count(target), 1);
}

// A forked child that exits (a benchmark's side run by fork) leaves its
// maker's folder, which the maker still works in; the maker's own end
// removes it.
TEST_F(BenchWorkFolder, AForkedChildThatExitsLeavesItsMakersFolder) {
  EXPECT_EXIT(
      {
        WorkFolder work;
        if (!work.isValid()) ::_exit(9);
        const pid_t child = ::fork();
        if (child == 0) std::exit(0);
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child) ::_exit(9);
        if (!QDir(work.path()).exists()) ::_exit(5);
        std::exit(4);
      },
      ::testing::ExitedWithCode(4), "");
  EXPECT_EQ(entries(base.path()), 0u);
}

}  // namespace
}  // namespace vh::bench
