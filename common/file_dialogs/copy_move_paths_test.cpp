// Copies of files from several folders: one run a folder, a folder that is
// the target itself left and named, the count only of copies made.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/file_dialogs/copy_move.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class CopyMovePaths : public test::ProgramFolderTest {};

TEST_F(CopyMovePaths, CopiesFilesOfManyFoldersAndLeavesThoseAlreadyInTheTarget) {
  writeFile("a/one.txt", "1");
  writeFile("b/two.txt", "22");
  writeFile("t/three.txt", "333");
  writeFile("a/four.txt", "4444");
  CopyMoveJob job;
  job.targetFolder = path("t");
  job.totalSpace = job.freeSpace = qint64(1) << 40;
  const CopyMoveOutcome o = runCopyMoveOfPaths(
      job, {path("a/one.txt"), path("b/two.txt"), path("t/three.txt"), path("a/four.txt"), path("b/gone.txt")}, {});
  EXPECT_EQ(o.written, 3);
  EXPECT_TRUE(QFile::exists(path("t/one.txt")));
  EXPECT_TRUE(QFile::exists(path("t/two.txt")));
  EXPECT_TRUE(QFile::exists(path("t/four.txt")));
  EXPECT_EQ(QFile(path("t/three.txt")).size(), 3) << "never copied onto itself";
  EXPECT_EQ(o.notWritten, QStringList({"gone.txt: no longer there", "three.txt: already in the target folder"}));
}

TEST_F(CopyMovePaths, AnOverwriteAnswerForAllHoldsInEveryFolder) {
  writeFile("a/x.txt", "new a");
  writeFile("b/y.txt", "new b");
  writeFile("t/x.txt", "old");
  writeFile("t/y.txt", "old");
  CopyMoveJob job;
  job.targetFolder = path("t");
  job.totalSpace = job.freeSpace = qint64(1) << 40;
  int asked = 0;
  CopyMoveCallbacks cb;
  std::optional<OverwriteChoice> toAll;
  cb.ask = [&](const QString &, QString &) {
    if (toAll) return *toAll;
    ++asked;
    toAll = OverwriteChoice::NoToAll;
    return *toAll;
  };
  const CopyMoveOutcome o = runCopyMoveOfPaths(job, {path("a/x.txt"), path("b/y.txt")}, cb);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(o.written, 0);
  EXPECT_EQ(o.declined, 2);
}

TEST_F(CopyMovePaths, TwoFilesOfOneNameFromTwoFoldersNeverOverwriteEachOther) {
  writeFile("a/x.txt", "from a");
  writeFile("b/x.txt", "from b!");
  CopyMoveJob job;
  job.targetFolder = path("t");
  QDir().mkpath(path("t"));
  job.autoRename = true;
  job.totalSpace = job.freeSpace = qint64(1) << 40;
  QList<int> reached;
  CopyMoveCallbacks cb;
  cb.reached = [&](int index) { reached << index; };
  const CopyMoveOutcome o = runCopyMoveOfPaths(job, {path("b/x.txt"), path("t/x.txt"), path("a/x.txt")}, cb);
  EXPECT_EQ(o.written, 2);
  EXPECT_EQ(QFile(path("t/x.txt")).size(), 7);
  EXPECT_EQ(QFile(path("t/x_[1].txt")).size(), 6);
  // Each file by its place among the paths; the target's own is not reached.
  EXPECT_EQ(reached, QList<int>({0, 2}));
}

}  // namespace
}  // namespace vh
