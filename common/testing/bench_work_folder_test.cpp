#include "common/testing/bench_work_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// One that ends on its own status while a peer's tool had failed: the same.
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
  EXPECT_EXIT(
      {
        QString gone;
        {
          WorkFolder early;
          gone = early.path();
        }
        // A folder of the same name made meanwhile by someone else stays.
        if (!QDir().mkpath(gone)) ::_exit(9);
        WorkFolder patterned(pattern);
        if (!patterned.isValid() || !fill(patterned)) ::_exit(9);
        std::exit(3);
      },
      ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(entries(base.path()), 2u);  // the other's folder and "elsewhere"
  EXPECT_EQ(entries(elsewhere), 0u);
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
