// Copies of files from several folders: one run a folder, a folder that is
// the target itself left and named, the count only of copies made.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The target named by a link to one of the folders, or the folder named
// by a link to the target: either way its files are the target's own.
TEST_F(CopyMovePaths, AFolderReachedThroughALinkIsStillTheTarget) {
  writeFile("t/same.txt", "12345");
  writeFile("a/other.txt", "x");
  ASSERT_TRUE(QFile::link(path("t"), path("link")));
  for (const bool targetByLink : {true, false}) {
    SCOPED_TRACE(targetByLink ? "target by the link" : "folder by the link");
    CopyMoveJob job;
    job.targetFolder = targetByLink ? path("link") : path("t");
    job.totalSpace = job.freeSpace = qint64(1) << 40;
    CopyMoveCallbacks cb;
    cb.ask = [](const QString &, QString &) { return OverwriteChoice::YesToAll; };
    const QString same = targetByLink ? path("t/same.txt") : path("link/same.txt");
    const CopyMoveOutcome o = runCopyMoveOfPaths(job, {same, path("a/other.txt")}, cb);
    EXPECT_EQ(o.written, 1);
    EXPECT_EQ(o.notWritten, QStringList({"same.txt: already in the target folder"}));
    QFile f(path("t/same.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "12345");
    QFile::remove(path("t/other.txt"));
  }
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

// Files of folder after folder, many of each, so that copies of one
// folder are still under way when the run has gone on to the next; old
// targets are replaced whole and keep nothing of what they held.
TEST_F(CopyMovePaths, FilesOfFolderAfterFolderAreCopiedWholeOverOldTargetsWithTheirTimes) {
  const QDateTime old(QDate(2019, 3, 4), QTime(5, 6, 0));
  QStringList paths;
  for (const char *folder : {"a", "b", "c"})
    for (int i = 0; i < 40; ++i) {
      const QString name = QStringLiteral("%1/%2%3.txt").arg(QLatin1String(folder)).arg(QLatin1String(folder)).arg(i);
      paths << writeFile(name, QByteArray(1000 + i * 97, folder[0]));
      QFile f(paths.last());
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      ASSERT_TRUE(f.setFileTime(old.addSecs(i * 60), QFileDevice::FileModificationTime));
    }
  // Old targets, longer and shorter than their new copies.
  writeFile("t/a3.txt", QByteArray(90000, 'o'));
  writeFile("t/b7.txt", "old");
  CopyMoveJob job;
  job.targetFolder = path("t");
  job.totalSpace = job.freeSpace = qint64(1) << 40;
  CopyMoveCallbacks cb;
  cb.ask = [](const QString &, QString &) { return OverwriteChoice::YesToAll; };
  const CopyMoveOutcome o = runCopyMoveOfPaths(job, paths, cb);
  EXPECT_EQ(o.written, 120);
  EXPECT_TRUE(o.notWritten.isEmpty()) << o.notWritten.join(QLatin1Char('\n')).toStdString();
  for (const QString &p : paths) {
    const QString copy = path("t/") + QFileInfo(p).fileName();
    QFile a(p), b(copy);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << copy.toStdString();
    EXPECT_EQ(a.readAll(), b.readAll()) << copy.toStdString();
    EXPECT_EQ(QFileInfo(copy).lastModified(), QFileInfo(p).lastModified()) << copy.toStdString();
  }
  EXPECT_EQ(QDir(path("t")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 120);
}

// A target folder that cannot be opened (it would lie below a file, which
// no one can make) writes nothing and names every file it left.
TEST_F(CopyMovePaths, ATargetFolderBelowAFileWritesNothingAndNamesEachFile) {
  const QString blocker = writeFile("plain", "a file");
  CopyMoveJob job;
  job.targetFolder = blocker + QStringLiteral("/below");
  job.totalSpace = job.freeSpace = qint64(1) << 40;
  const CopyMoveOutcome o = runCopyMoveOfPaths(job, {writeFile("a/x.txt", "x"), writeFile("b/y.txt", "y")}, {});
  EXPECT_EQ(o.written, 0);
  ASSERT_EQ(o.notWritten.size(), 2);
  EXPECT_TRUE(o.notWritten[0].startsWith("x.txt: ")) << o.notWritten[0].toStdString();
  EXPECT_TRUE(o.notWritten[1].startsWith("y.txt: ")) << o.notWritten[1].toStdString();
  QFile f(blocker);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "a file");
}

}  // namespace
}  // namespace vh
