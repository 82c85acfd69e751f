#include "common/testing/run_temporary_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/testing/temporary_dir.h"

namespace vh::test {
namespace {

namespace fs = std::filesystem;

std::string tmpdir() {
  const char *value = std::getenv("TMPDIR");
  return value ? value : "";
}

// Made before main, so that at exit it goes after the exit hook, which is
// set up in main: what TMPDIR is once the hook has removed the folder.
struct TmpdirAfterExitHook {
  std::string expected;  // empty: nothing to check
  ~TmpdirAfterExitHook() {
    if (expected.empty()) return;
    if (fs::exists(expected)) ::_exit(4);
    ::_exit(tmpdir() == expected ? 0 : 3);
  }
} afterExitHook;

// Puts the hook back however the test ends.
struct RemoverGuard {
  explicit RemoverGuard(TreeRemover hook) { setTreeRemoverForTests(std::move(hook)); }
  ~RemoverGuard() { setTreeRemoverForTests(nullptr); }
};

// The folder is TMPDIR for the processes the run starts, and goes with a
// name that is no text in it; TMPDIR is then as it was.
TEST(RunTemporaryFolder, IsTheTemporaryFolderOfChildrenAndGoesWhole) {
  TemporaryDir base;
  ASSERT_TRUE(base.isValid());
  const std::string before = tmpdir();
  std::string path;
  {
    RunTemporaryFolder folder(QFile::encodeName(base.path()).constData());
    path = folder.path();
    ASSERT_EQ(fs::path(path).parent_path(), fs::path(QFile::encodeName(base.path()).toStdString()));
    EXPECT_EQ(tmpdir(), path);
    QProcess child;
    child.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf %s \"$TMPDIR\"")});
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.readAll().toStdString(), path);
    ASSERT_EQ(::mkdir((path + "/bad\xff").c_str(), 0755), 0);
    const int fd = ::open((path + "/bad\xff/x\xfe.txt").c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
  }
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(tmpdir(), before);
}

// A base Qt would make no temporary folder of (a relative name, a folder
// that is not there): the folder goes below /tmp, by an absolute name.
TEST(RunTemporaryFolder, ABaseThatIsNoAbsoluteFolderGivesTmp) {
  for (const char *base : {"relative/folder", "/no/such/folder/here", ""}) {
    SCOPED_TRACE(base);
    RunTemporaryFolder folder(base);
    ASSERT_FALSE(folder.path().empty());
    EXPECT_EQ(fs::path(folder.path()).parent_path(), fs::path("/tmp"));
    EXPECT_EQ(QDir::tempPath().toStdString(), folder.path());
  }
}

// A forked child that ends through exit() (a death test) leaves the run's
// own folder to the run: every later test still has its temporary folder.
TEST(RunTemporaryFolder, AChildThatExitsLeavesTheRunsFolder) {
  const std::string run = tmpdir();
  ASSERT_FALSE(run.empty());
  ASSERT_TRUE(fs::is_directory(run));
  EXPECT_EXIT(std::exit(0), ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(fs::is_directory(run));
}

// The exit hook removes the folder and leaves TMPDIR as it is: a thread
// may still read the environment while the process ends.
TEST(RunTemporaryFolder, TheExitHookLeavesTmpdirAlone) {
  TemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string base = QFile::encodeName(dir.path()).toStdString();
  EXPECT_EXIT(
      {
        auto *folder = new RunTemporaryFolder(base.c_str());
        if (folder->path().empty() || tmpdir() != folder->path()) ::_exit(2);
        folder->removeAtExit();
        afterExitHook.expected = folder->path();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// A removal that is refused opens the tree to its owner and tries again;
// one that is refused again says which folder stays.  Root is never
// refused, so the refusals come from the hook.
TEST(RunTemporaryFolder, ARefusedRemovalOpensTheTreeAndTriesAgainThenSaysSo) {
  TemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string root = QFile::encodeName(dir.path()).toStdString();
  const std::string tree = root + "/tree", closed = tree + "/closed";
  ASSERT_TRUE(fs::create_directories(closed));
  ASSERT_EQ(::chmod(closed.c_str(), 0500), 0);
  int attempts = 0;
  {
    RemoverGuard refuseFirst([&](const fs::path &path, std::error_code &error) {
      if (++attempts == 1) {
        error = std::make_error_code(std::errc::permission_denied);
        return;
      }
      EXPECT_EQ(fs::status(closed).permissions() & fs::perms::owner_all, fs::perms::owner_all);
      fs::remove_all(path, error);
    });
    EXPECT_TRUE(removeTreeWhole(tree));
  }
  EXPECT_EQ(attempts, 2);
  EXPECT_FALSE(fs::exists(tree));

  ASSERT_TRUE(fs::create_directories(closed));
  RemoverGuard refuseAll([](const fs::path &, std::error_code &error) {
    error = std::make_error_code(std::errc::permission_denied);
  });
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(removeTreeWhole(tree));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find(tree), std::string::npos) << said;
}

}  // namespace
}  // namespace vh::test
