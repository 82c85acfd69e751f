#include "common/file_dialogs/file_operations.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <sys/stat.h>

#include "common/platform/system/drives.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class FileOperationsTest : public test::ProgramFolderTest {};

TEST(FileOperationTexts, DeleteQuestions) {
  const QString note = "\r\n\r\nNote: Deleted files can be retrieved from the Windows Recycle Bin as\r\n"
                       "long as they stem from a fixed drive, i.e. the hard disk of your computer.";
  EXPECT_EQ(deleteFilesQuestion({"a.txt"}), "Delete the following file ?\r\n\r\na.txt" + note);
  EXPECT_EQ(deleteFilesQuestion({"a", "b", "c"}), "Delete   >   3   <   files ?" + note);
}

TEST(FileOperationTexts, ImpossibleDaysAreNoDays) {
  EXPECT_FALSE(stampDate(2, 31, 2021).isValid());
  EXPECT_TRUE(stampDate(2, 29, 2024).isValid());
  EXPECT_FALSE(stampDate(2, 29, 2023).isValid());
  EXPECT_TRUE(impossibleDayText(2, 31, 2021).startsWith("There is no 31 February 2021."));
}

TEST_F(FileOperationsTest, StampSetsTheDayAtTheTimeOfDayAndNamesFailures) {
  const QString a = writeFile("a.txt", "alpha");
  const QString empty = writeFile("empty.txt", "");
  const QTime now(14, 5, 6);
  for (const QString &f : {a, empty}) {
    EXPECT_TRUE(stampFileDate(f, QDate(2021, 5, 17), now).isEmpty());
    EXPECT_EQ(QFileInfo(f).lastModified(), QDateTime(QDate(2021, 5, 17), now));
  }
  EXPECT_EQ(readFile("a.txt"), "alpha");
  EXPECT_FALSE(stampFileDate(path("gone.txt"), QDate(2021, 5, 17), now).isEmpty());
  QDir().mkpath(path("folder"));
  EXPECT_FALSE(stampFileDate(path("folder"), QDate(2021, 5, 17), now).isEmpty());
  EXPECT_FALSE(stampFileDate(a, QDate(), now).isEmpty());
  // A pipe put in a file's place is named at once, not opened and waited on.
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.txt")).constData(), 0644), 0);
  EXPECT_EQ(stampFileDate(path("pipe.txt"), QDate(2021, 5, 17), now), "no ordinary file");
  EXPECT_EQ(unstampedFilesText({"gone.txt: no longer there"}), "These files kept their dates:\r\n\r\ngone.txt: no longer there");
}

TEST_F(FileOperationsTest, OnlyAnEmptyFolderBelowADriveRootIsRemoved) {
  QList<Drive> drives = fakeDrives("CD");
  setDriveTableOverride(drives);
  QDir().mkpath(drives[1].root + "/empty");
  QDir().mkpath(drives[1].root + "/hidden");
  QFile hidden(drives[1].root + "/hidden/.secret");
  ASSERT_TRUE(hidden.open(QIODevice::WriteOnly));
  hidden.close();
  QDir().mkpath(drives[1].root + "/nested/inner");
  EXPECT_EQ(folderRemovalProblem(drives[1].root), "Can't delete the root folder!");
  EXPECT_EQ(folderRemovalProblem("/"), "Can't delete the root folder!");
  EXPECT_EQ(folderRemovalProblem(drives[1].root + "/hidden"), "Folder not empty!");
  EXPECT_EQ(folderRemovalProblem(drives[1].root + "/nested"), "Folder not empty!");
  EXPECT_TRUE(folderRemovalProblem(drives[1].root + "/empty").isEmpty());
  EXPECT_TRUE(removeEmptyFolder(drives[1].root + "/empty").isEmpty());
  EXPECT_FALSE(QFileInfo::exists(drives[1].root + "/empty"));
  // Whatever came into a folder since the test stays: nothing is removed.
  EXPECT_FALSE(removeEmptyFolder(drives[1].root + "/hidden").isEmpty());
  EXPECT_TRUE(QFileInfo::exists(drives[1].root + "/hidden/.secret"));
  EXPECT_TRUE(folderRemovalErrorText("/x", "busy").startsWith("Error removing folder:\r\n\r\n/x\r\n\r\nbusy"));
}

TEST_F(FileOperationsTest, NoMountPointIsRemoved) {
  int seen = 0;
  for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
    ++seen;
    EXPECT_EQ(folderRemovalProblem(volume.rootPath()), "Can't delete the root folder!") << volume.rootPath().toStdString();
  }
  EXPECT_GT(seen, 0);
  QDir().mkpath(path("plain"));
  EXPECT_FALSE(isMountPoint(path("plain")));
}

TEST_F(FileOperationsTest, TheParentOfAFolderAndOfARoot) {
  QList<Drive> drives = fakeDrives("CD");
  setDriveTableOverride(drives);
  QDir().mkpath(drives[1].root + "/a/b");
  EXPECT_EQ(parentFolderOf(drives[1].root + "/a/b"), drives[1].root + "/a");
  EXPECT_EQ(parentFolderOf(drives[1].root + "/a"), drives[1].root);
  EXPECT_EQ(parentFolderOf(drives[1].root), drives[1].root);
  EXPECT_EQ(parentFolderOf("/"), "/");
}

}  // namespace
}  // namespace vh
