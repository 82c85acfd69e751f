#include "file_deleter/deletion_run.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/core/recycle_bin.h"
#include "common/testing/program_folder_fixture.h"
#include "file_deleter/test_eraser_fixture.h"

namespace vh::eraser {
namespace {

class DeletionRunTest : public eraser::test::EraserFolderTest {
 protected:
  RunResult run(const RunInput &input) {
    RunHooks hooks;
    hooks.trash = [this](const QString &p, QString *why) {
      if (refuse.contains(p)) {
        *why = QStringLiteral("Permission denied");
        return false;
      }
      trashed << p;
      return moveToRecycleBin(p, why);
    };
    hooks.stopRequested = [this] { return stopAfter >= 0 && trashed.size() >= stopAfter; };
    hooks.log = [this](const QString &line) { log << line; };
    return runDeletion(input, hooks);
  }
  QStringList trashed, log, refuse;
  int stopAfter = -1;
};

TEST_F(DeletionRunTest, PlainRunTrashesExactlyTheFoundCheckedFiles) {
  const QString a = file(QStringLiteral("driveC/Work/a.txt"));
  const QString b = file(QStringLiteral("driveC/Work/b.txt"));
  const QString keep = file(QStringLiteral("driveC/Work/keep.txt"));
  const QString hidden = file(QStringLiteral("driveC/Work/.secret"));
  const RunResult r = run({{a, path(QStringLiteral("driveC/Work/gone.txt")), hidden, b}, {}, false, std::nullopt});
  EXPECT_EQ(r.deleted, 2);
  EXPECT_EQ(log, QStringList({a, b}));
  EXPECT_FALSE(QFileInfo::exists(a));
  EXPECT_FALSE(QFileInfo::exists(b));
  EXPECT_TRUE(QFileInfo::exists(keep));
  EXPECT_TRUE(QFileInfo::exists(hidden));
  EXPECT_TRUE(inTrash(QStringLiteral("a.txt")));
}

TEST_F(DeletionRunTest, AFileTheTrashRefusesStaysAndIsLoggedWithTheReason) {
  const QString a = file(QStringLiteral("driveC/Work/a.txt"));
  const QString b = file(QStringLiteral("driveC/Work/b.txt"));
  refuse << a;
  const RunResult r = run({{a, b}, {}, false, std::nullopt});
  EXPECT_EQ(r.deleted, 1) << "the summary counts real deletions";
  EXPECT_TRUE(QFileInfo::exists(a)) << "never removed for good";
  EXPECT_EQ(log, QStringList({notDeletedLine(a, QStringLiteral("Permission denied")), b}));
}

TEST_F(DeletionRunTest, MirrorCandidatesComeInTheOrderOfTheDrives) {
  const QString f = path(QStringLiteral("driveC/Work/a.txt"));
  const QList<Candidate> onC = mirrorCandidates(f, QLatin1Char('C'));
  const QList<Candidate> onG = mirrorCandidates(f, QLatin1Char('G'));
  ASSERT_EQ(onC.size(), 2);
  ASSERT_EQ(onG.size(), 2);
  EXPECT_EQ(onC[0].path, f);
  EXPECT_TRUE(onC[0].listedFile);
  EXPECT_EQ(onC[1].path, path(QStringLiteral("driveC/Drive_C/Work/a.txt")));
  EXPECT_EQ(onG[0].path, path(QStringLiteral("driveG/Work/a.txt")));
  EXPECT_FALSE(onG[0].listedFile);
  EXPECT_EQ(onG[1].path, path(QStringLiteral("driveG/Drive_C/Work/a.txt")));
  EXPECT_TRUE(mirrorCandidates(QStringLiteral("/nowhere/a.txt"), QLatin1Char('C')).isEmpty());
  EXPECT_TRUE(mirrorCandidates(f, QLatin1Char('Q')).isEmpty());
}

TEST_F(DeletionRunTest, MirrorRunDeletesIdenticalCopiesAndKeepsADifferentFile) {
  const QString f = file(QStringLiteral("driveC/Work/a.txt"), "same bytes");
  const QString mirrorOnC = file(QStringLiteral("driveC/Drive_C/Work/a.txt"), "same bytes");
  const QString samePlaceG = file(QStringLiteral("driveG/Work/a.txt"), "other bytes");
  const QString shortG = file(QStringLiteral("driveG/Drive_C/Work/a.txt"), "same byte!");  // same size, other bytes
  const RunResult r = run({{f}, {QLatin1Char('C'), QLatin1Char('G')}, true, std::nullopt});
  EXPECT_EQ(r.deleted, 2);
  EXPECT_FALSE(QFileInfo::exists(f));
  EXPECT_FALSE(QFileInfo::exists(mirrorOnC));
  EXPECT_TRUE(QFileInfo::exists(samePlaceG));
  EXPECT_TRUE(QFileInfo::exists(shortG));
  ASSERT_EQ(log.size(), 4);
  EXPECT_EQ(log[0], f);
  EXPECT_EQ(log[1], mirrorOnC);
  EXPECT_TRUE(log[2].startsWith(samePlaceG + QStringLiteral("   (kept: "))) << log[2].toStdString();
  EXPECT_TRUE(log[3].startsWith(shortG + QStringLiteral("   (kept: "))) << log[3].toStdString();
}

TEST_F(DeletionRunTest, MirrorRunWithTheOwnDriveUncheckedKeepsTheListedFile) {
  const QString f = file(QStringLiteral("driveC/Work/a.txt"), "x");
  const QString copy = file(QStringLiteral("driveG/Drive_C/Work/a.txt"), "x");
  const RunResult r = run({{f}, {QLatin1Char('G')}, true, std::nullopt});
  EXPECT_EQ(r.deleted, 1);
  EXPECT_TRUE(QFileInfo::exists(f));
  EXPECT_FALSE(QFileInfo::exists(copy));
  // With no drive checked nothing goes.
  const QString copy2 = file(QStringLiteral("driveG/Drive_C/Work/a.txt"), "x");
  EXPECT_EQ(run({{f}, {}, true, std::nullopt}).deleted, 0);
  EXPECT_TRUE(QFileInfo::exists(copy2));
}

TEST_F(DeletionRunTest, CopiesOfAMissingListedFileAreNeverTouched) {
  const QString copy = file(QStringLiteral("driveG/Drive_C/Work/a.txt"), "x");
  const RunResult r =
      run({{path(QStringLiteral("driveC/Work/a.txt"))}, {QLatin1Char('C'), QLatin1Char('G')}, true, std::nullopt});
  EXPECT_EQ(r.deleted, 0);
  EXPECT_TRUE(QFileInfo::exists(copy));
  ASSERT_EQ(log.size(), 1);
  EXPECT_TRUE(log[0].contains(QStringLiteral("kept"))) << log[0].toStdString();
}

TEST_F(DeletionRunTest, ALinkToTheListedFileIsNotTakenForACopy) {
  const QString f = file(QStringLiteral("driveC/Work/a.txt"), "x");
  QDir().mkpath(path(QStringLiteral("driveG/Work")));
  ASSERT_TRUE(QFile::link(f, path(QStringLiteral("driveG/Work/a.txt"))));
  const RunResult r = run({{f}, {QLatin1Char('G')}, true, std::nullopt});
  EXPECT_EQ(r.deleted, 0);
  EXPECT_TRUE(QFileInfo::exists(f));
}

TEST_F(DeletionRunTest, StopEndsTheRunBetweenFilesAndSaysSo) {
  const QString a = file(QStringLiteral("driveC/a.txt"));
  const QString b = file(QStringLiteral("driveC/b.txt"));
  stopAfter = 1;
  const RunResult r = run({{a, b}, {}, false, std::nullopt});
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.deleted, 1);
  EXPECT_TRUE(QFileInfo::exists(b));
  EXPECT_EQ(log.last(), stoppedLine());
}

TEST_F(DeletionRunTest, IdenticalMeansSameSizeAndSameBytes) {
  const QString a = file(QStringLiteral("x/a"), QByteArray(3 << 20, 'q'));
  QByteArray other(3 << 20, 'q');
  other[(3 << 20) - 1] = 'r';
  EXPECT_TRUE(identicalFiles(a, file(QStringLiteral("x/b"), QByteArray(3 << 20, 'q'))));
  EXPECT_FALSE(identicalFiles(a, file(QStringLiteral("x/c"), other)));
  EXPECT_FALSE(identicalFiles(a, file(QStringLiteral("x/d"), "q")));
  EXPECT_FALSE(identicalFiles(a, path(QStringLiteral("x/none"))));
}

}  // namespace
}  // namespace vh::eraser
