// The operations on many folders: the same path on two drives done once
// and named, a failed copy keeping a moved source, the merge question, a
// target inside a source, moves to several drives removing the sources
// after the last one, deletes on several drives, and a stop.

#include "file_manager/two_drive/manipulate_dirs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/platform/system/drives.h"
#include "common/platform/system/test_write_limit.h"
#include "common/testing/environment_override.h"

namespace vh::shelver {
namespace {

class ManipulateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    environment.set("HOME", dir.filePath(QStringLiteral("home")).toUtf8());
    environment.set("XDG_DATA_HOME", dir.filePath(QStringLiteral("home/.local/share")).toUtf8());
    QDir().mkpath(dir.filePath(QStringLiteral("home/.local/share")));
    c = dir.filePath(QStringLiteral("c"));
    d = dir.filePath(QStringLiteral("d"));
    e = dir.filePath(QStringLiteral("e"));
    Drive system;
    system.letter = QLatin1Char('C');
    system.root = QStringLiteral("/");
    QList<Drive> drives{system};
    const char letters[] = {'D', 'E', 'F'};
    int i = 0;
    for (const QString &root : {c, d, e}) {
      QDir().mkpath(root);
      Drive drive;
      drive.letter = QLatin1Char(letters[i++]);
      drive.root = root;
      drives << drive;
    }
    setDriveTableOverride(drives);
    write(c + "/Data/Proj/a.txt", "alpha");
    write(c + "/Data/Proj/sub/b.txt", "beta");
    write(d + "/Data/Proj/other.txt", "other");
  }
  void TearDown() override { clearDriveTableOverride(); }
  static void write(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  static QByteArray read(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  QTemporaryDir dir;
  test::EnvironmentOverride environment;
  QString c, d, e;
};

TEST_F(ManipulateTest, TheSamePathOnAnotherDriveIsDoneOnceAndNamed) {
  EXPECT_EQ(pathBelowAnyDrive(c + "/Data/Proj"), QStringLiteral("Data/Proj"));
  EXPECT_EQ(samePathOnDrive(c + "/Data/Proj", e), e + "/Data/Proj");
  EXPECT_EQ(earlierCopyOf({c + "/Data/Proj"}, d + "/Data/Proj"), c + "/Data/Proj");
  EXPECT_EQ(earlierCopyOf({c + "/Data/Proj"}, d + "/Data"), QString());
  QDir().mkpath(e + "/Save");
  const ManipulateOutcome out =
      manipulateFolders(ManipulateOp::Copy, {c + "/Data/Proj", d + "/Data/Proj"}, e + "/Save", {});
  EXPECT_EQ(out.foldersDone, 1);
  EXPECT_EQ(read(e + "/Save/Proj/sub/b.txt"), "beta");
  EXPECT_FALSE(QFileInfo::exists(e + "/Save/Proj/other.txt"));
  ASSERT_EQ(out.samePathSkipped.size(), 1);
  const QString report = manipulateReportText(out, ManipulateOp::Copy);
  EXPECT_TRUE(report.contains(QDir::toNativeSeparators(d + "/Data/Proj"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("passed over"))) << report.toStdString();
}

TEST_F(ManipulateTest, AMoveKeepsASourceThatDidNotArriveWholeAndNamesTheFailure) {
  QDir().mkpath(e + "/Save/Proj");
  // A file where the copy's subfolder must go: that folder cannot be made.
  write(e + "/Save/Proj/sub", "in the way");
  int asked = 0;
  ManipulateCallbacks callbacks;
  callbacks.mergeInto = [&asked](const QString &) { return ++asked, true; };
  const ManipulateOutcome out = manipulateFolders(ManipulateOp::Move, {c + "/Data/Proj"}, e + "/Save", callbacks);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(out.foldersDone, 0);
  EXPECT_TRUE(QFileInfo(c + "/Data/Proj/sub/b.txt").isFile());
  EXPECT_TRUE(QFileInfo(c + "/Data/Proj/a.txt").isFile());
  const QString report = manipulateReportText(out, ManipulateOp::Move);
  EXPECT_TRUE(report.contains(QStringLiteral("sub"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("stays where it is"))) << report.toStdString();
}

TEST_F(ManipulateTest, AMoveOntoAFullDriveKeepsTheSource) {
  write(c + "/Data/Proj/big.bin", QByteArray(256 * 1024, 'x'));
  // Into an existing folder: a copy, not the rename a new one would take.
  QDir().mkpath(e + "/Save/Proj");
  ManipulateCallbacks callbacks;
  callbacks.mergeInto = [](const QString &) { return true; };
  ManipulateOutcome out;
  {
    test::WriteLimit limit(64 * 1024);
    ASSERT_TRUE(limit.active());
    out = manipulateFolders(ManipulateOp::Move, {c + "/Data/Proj"}, e + "/Save", callbacks);
  }
  EXPECT_EQ(out.foldersDone, 0);
  EXPECT_EQ(QFileInfo(c + "/Data/Proj/big.bin").size(), 256 * 1024);
  EXPECT_FALSE(QFileInfo::exists(e + "/Save/Proj/big.bin"));
}

TEST_F(ManipulateTest, AnExistingTargetIsMergedIntoOnlyWhenTheUserSaysSo) {
  write(e + "/Save/Proj/a.txt", "kept");
  ManipulateCallbacks callbacks;
  QString asked;
  callbacks.mergeInto = [&asked](const QString &destination) {
    asked = destination;
    return false;
  };
  const ManipulateOutcome out = manipulateFolders(ManipulateOp::Copy, {c + "/Data/Proj"}, e + "/Save", callbacks);
  EXPECT_EQ(asked, e + "/Save/Proj");
  EXPECT_EQ(out.foldersDone, 0);
  EXPECT_EQ(read(e + "/Save/Proj/a.txt"), "kept");
  callbacks.mergeInto = [](const QString &) { return true; };
  EXPECT_EQ(manipulateFolders(ManipulateOp::Copy, {c + "/Data/Proj"}, e + "/Save", callbacks).foldersDone, 1);
  EXPECT_EQ(read(e + "/Save/Proj/a.txt"), "alpha");
}

TEST_F(ManipulateTest, ATargetInsideTheSourceIsRefusedBeforeAnythingIsWritten) {
  QString refused;
  ManipulateCallbacks callbacks;
  callbacks.refused = [&refused](const QString &problem) { refused = problem; };
  const ManipulateOutcome out =
      manipulateFolders(ManipulateOp::Copy, {c + "/Data"}, c + "/Data/Proj/sub", callbacks);
  EXPECT_EQ(out.foldersDone, 0);
  EXPECT_TRUE(refused.contains(QStringLiteral("inside"))) << refused.toStdString();
  EXPECT_FALSE(QFileInfo::exists(c + "/Data/Proj/sub/Data"));
}

TEST_F(ManipulateTest, AMoveToSeveralDrivesRemovesTheSourceAfterTheLastDrive) {
  QStringList askedFor;
  const ManipulateOutcome out = manipulateOnDrives(
      ManipulateOp::Move, {c + "/Data/Proj"}, {d, e}, c + "/Save", {}, [&](const QString &root) {
        askedFor << root;
        // The source is still there when the second drive is asked about.
        EXPECT_TRUE(QFileInfo(c + "/Data/Proj/a.txt").isFile());
        return true;
      });
  EXPECT_EQ(askedFor, QStringList{e});
  EXPECT_EQ(read(d + "/Save/Proj/a.txt"), "alpha");
  EXPECT_EQ(read(e + "/Save/Proj/sub/b.txt"), "beta");
  EXPECT_FALSE(QFileInfo::exists(c + "/Data/Proj"));
  EXPECT_EQ(out.completeSources, QStringList{c + "/Data/Proj"});
}

TEST_F(ManipulateTest, AMoveEndedBeforeTheLastDriveKeepsTheSource) {
  const ManipulateOutcome out = manipulateOnDrives(ManipulateOp::Move, {c + "/Data/Proj"}, {d, e}, c + "/Save", {},
                                                   [](const QString &) { return false; });
  EXPECT_EQ(read(d + "/Save/Proj/a.txt"), "alpha");
  EXPECT_FALSE(QFileInfo::exists(e + "/Save/Proj"));
  EXPECT_TRUE(QFileInfo(c + "/Data/Proj/a.txt").isFile());
  EXPECT_TRUE(manipulateReportText(out, ManipulateOp::Move).contains(QStringLiteral("before the last drive")));
}

TEST_F(ManipulateTest, ADeleteOnSeveralDrivesTrashesTheSamePathOnEach) {
  write(e + "/Data/Proj/x.txt", "x");
  const ManipulateOutcome out = manipulateOnDrives(ManipulateOp::Delete, {c + "/Data/Proj"}, {d, e}, QString(), {});
  EXPECT_FALSE(QFileInfo::exists(d + "/Data/Proj"));
  EXPECT_FALSE(QFileInfo::exists(e + "/Data/Proj"));
  EXPECT_TRUE(QFileInfo(c + "/Data/Proj/a.txt").isFile());
  EXPECT_EQ(out.foldersDone, 2);
}

TEST_F(ManipulateTest, AStopEndsTheRunAndKeepsTheMovedSources) {
  QDir().mkpath(e + "/Save/Proj");
  int calls = 0;
  ManipulateCallbacks callbacks;
  callbacks.keepGoing = [&calls] { return ++calls < 3; };
  callbacks.mergeInto = [](const QString &) { return true; };
  const ManipulateOutcome out = manipulateFolders(ManipulateOp::Move, {c + "/Data/Proj", d + "/Data"}, e + "/Save", callbacks);
  EXPECT_TRUE(out.stopped);
  EXPECT_TRUE(QFileInfo(c + "/Data/Proj/sub/b.txt").isFile());
  EXPECT_TRUE(manipulateReportText(out, ManipulateOp::Move).contains(QStringLiteral("stopped")));
}

TEST_F(ManipulateTest, TheQuestionsNameTheCountTargetAndDrives) {
  EXPECT_EQ(manipulateQuestionText(ManipulateOp::Copy, 2, QStringLiteral("/save"), QString()),
            QStringLiteral("Copy 2 directories (with possible \r\nsubdirectories) to:\r\n\r\n/save"));
  EXPECT_EQ(manipulateQuestionText(ManipulateOp::Delete, 1, QString(), c + "/Data"),
            QStringLiteral("Delete 1 directories (with possible subdirectories) on drive:\r\n\r\nD:\\ ?\t"));
  EXPECT_EQ(manipulateDrivesText(ManipulateOp::Move, 3, 2),
            QStringLiteral("Move 3 directories (with possible subdirectories) to 2 drive(s)"));
  EXPECT_EQ(manipulateDrivesText(ManipulateOp::Delete, 1, 1),
            QStringLiteral("Delete 1 directories (with possible subdirectories) on 1 drive(s)"));
}

}  // namespace
}  // namespace vh::shelver
