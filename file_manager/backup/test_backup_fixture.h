#pragma once
// A source drive C with a small tree and two target drives D and E, for the
// tests of the backup run and its windows.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/platform/system/drives.h"
#include "common/testing/mount_namespace.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/qt_print.h"


namespace vh::shelver::test {

inline bool makeBackupFile(const QString &path, const QByteArray &bytes, const QDateTime &when) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(bytes);
  f.close();
  if (!f.open(QIODevice::ReadWrite)) return false;
  return f.setFileTime(when, QFileDevice::FileModificationTime);
}

inline QByteArray readBackupFile(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

using vh::test::inOwnMountNamespace;

class BackupFixture : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    savedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", path(QStringLiteral("home")).toUtf8());
    QDir().mkpath(path(QStringLiteral("home")));
    QList<Drive> drives = fakeDrives(QStringLiteral("CDE"), QStringLiteral("drive"));
    for (Drive &d : drives) {
      d.name = QStringLiteral("Disk") + d.letter;
      d.label = d.name;
      d.totalBytes = 1LL << 40;
      d.freeBytes = 1LL << 39;
    }
    setDriveTableOverride(drives);
    c = path(QStringLiteral("driveC"));
    d = path(QStringLiteral("driveD"));
    e = path(QStringLiteral("driveE"));
    ASSERT_TRUE(makeBackupFile(c + "/Data/report.txt", "report text", jan2));
    ASSERT_TRUE(makeBackupFile(c + "/Data/old.txt", "from last year", dec31));
    ASSERT_TRUE(makeBackupFile(c + "/Data/empty.txt", "", jan2));
    ASSERT_TRUE(makeBackupFile(c + "/Data/notabak", "ends in bak", jan2));
    ASSERT_TRUE(makeBackupFile(c + "/Data/x.bak", "a backup", jan2));
    ASSERT_TRUE(makeBackupFile(c + "/Data/mytemp.doc", "temp name", jan2));
    ASSERT_TRUE(makeBackupFile(c + "/Data/Templates/letter.doc", "in a temp folder", jan2));
    ASSERT_TRUE(makeBackupFile(c + "/Data/Sub/deep.rtf", "{\\rtf1 deep}", jan1));
  }
  void TearDown() override {
    clearDriveTableOverride();
    qputenv("XDG_DATA_HOME", savedDataHome);
    ProgramFolderTest::TearDown();
  }
  QString c, d, e;
  QByteArray savedDataHome;
  const QDateTime dec31{QDate(2023, 12, 31), QTime(23, 59)};
  const QDateTime jan1{QDate(2024, 1, 1), QTime(0, 0)};
  const QDateTime jan2{QDate(2024, 1, 2), QTime(10, 30)};
};

}  // namespace vh::shelver::test
