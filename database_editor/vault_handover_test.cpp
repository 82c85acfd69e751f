// Two real copies of VH_Vault: the second hands its table to the first and
// ends; the first opens it, which the table's lock shows.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/single_instance.h"
#include "common/testing/two_copies_fixture.h"
#include "common/platform/documents/dbase_table.h"

namespace vh::vault {
namespace {

class VaultProcesses : public vh::test::TwoCopiesTest {
 protected:
  void SetUp() override {
    TwoCopiesTest::SetUp();
    QByteArray settings;
    for (int n = 1; n <= 124; ++n) settings += "\r\n";
    QFile ini(programDir.filePath("VH_Vault.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(settings);
    ini.close();
    QDir().mkpath(programDir.filePath("Sample"));
    for (const char *name : {"Birds.dbf", "Birds.dbt"})
      ASSERT_TRUE(QFile::copy(QStringLiteral(VH_SOURCE_DIR "/sample/") + name, programDir.filePath("Sample/") + name));
    ASSERT_TRUE(QFile::copy(programDir.filePath("Sample/Birds.dbf"), programDir.filePath("Sample/Second.dbf")));
    ASSERT_TRUE(QFile::copy(programDir.filePath("Sample/Birds.dbt"), programDir.filePath("Sample/Second.dbt")));
  }
  static QString program() { return QStringLiteral(VH_SUITE_DIR "/VH_Vault/VH_Vault"); }
  // True once the table is held by another process.
  static bool heldElsewhere(const QString &path, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
      dbase::Problem p;
      auto t = dbase::Table::open(path, dbase::Table::Mode::ReadOnly, &p);
      if (!t && p.error == dbase::Error::InUse) return true;
      t.reset();
      QTest::qWait(50);
    }
    return false;
  }
  int runSecond(const QStringList &arguments, const QString &workingFolder) {
    return TwoCopiesTest::runSecond(program(), arguments, workingFolder);
  }
};

TEST_F(VaultProcesses, ASecondCopyHandsItsTableToTheRunningOne) {
  ASSERT_TRUE(startFirst(program(), {}));
  QElapsedTimer clock;
  clock.start();
  while (!queryRunningTitle("VH_Vault") && clock.elapsed() < 15000) QTest::qWait(50);
  ASSERT_EQ(queryRunningTitle("VH_Vault").value_or("none"), "VH_Vault");

  const QString birds = programDir.filePath("Sample/Birds.dbf");
  EXPECT_EQ(runSecond({birds}, programDir.path()), 0);
  EXPECT_TRUE(heldElsewhere(birds));

  // A name relative to the second copy's folder means that folder's file.
  EXPECT_EQ(runSecond({"Second.dbf"}, programDir.filePath("Sample")), 0);
  EXPECT_TRUE(heldElsewhere(programDir.filePath("Sample/Second.dbf")));
  EXPECT_EQ(first->state(), QProcess::Running);
}

}  // namespace
}  // namespace vh::vault
