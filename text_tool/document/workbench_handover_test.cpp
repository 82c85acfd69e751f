// Two real copies of VH_Workbench: the second hands its file to the first
// and ends; the first opens it, which the list of open texts it writes at
// its end shows.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/single_instance.h"
#include "common/testing/shipped_settings_layer.h"
#include "common/testing/two_copies_fixture.h"

namespace vh::workbench {
namespace {

class WorkbenchProcesses : public vh::test::TwoCopiesTest {
 protected:
  void SetUp() override {
    TwoCopiesTest::SetUp();
    // As installed: the settings file lies beside the program.
    ASSERT_TRUE(vh::test::layShippedSettings(QStringLiteral("VH_Workbench"), programDir.path()));
    for (const char *name : {"a.txt", "b c.txt"}) {
      QFile f(programDir.filePath(QLatin1String(name)));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("text\r\n");
    }
  }
  static QString program() { return QStringLiteral(VH_SUITE_DIR "/VH_Workbench/VH_Workbench"); }
  int runSecond(const QStringList &arguments) { return TwoCopiesTest::runSecond(program(), arguments); }
  QByteArray openTextsList() const {
    QFile f(programDir.filePath(QStringLiteral("VH_TOOL.TXZ")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(WorkbenchProcesses, ASecondCopyHandsItsFileToTheRunningOne) {
  ASSERT_TRUE(startFirst(program(), {programDir.filePath(QStringLiteral("a.txt"))}));
  QElapsedTimer clock;
  clock.start();
  while (!queryRunningTitle(QStringLiteral("VH_Workbench")) && clock.elapsed() < 15000) QTest::qWait(50);
  ASSERT_TRUE(queryRunningTitle(QStringLiteral("VH_Workbench")).has_value());

  // A quoted path with a blank, and a start without a file: both end at
  // once and leave the running copy to do the work.
  EXPECT_EQ(runSecond({QStringLiteral("\"") + programDir.filePath(QStringLiteral("b c.txt")) + QStringLiteral("\"")}), 0);
  EXPECT_EQ(runSecond({}), 0);
  EXPECT_EQ(first->state(), QProcess::Running);
  // The second copies wrote nothing of their own.
  EXPECT_FALSE(QFile::exists(programDir.filePath(QStringLiteral("VH_TOOL.TXZ"))));

  first->terminate();  // the end of a session closes it properly
  ASSERT_TRUE(first->waitForFinished(15000));
  const QByteArray expected = (programDir.filePath(QStringLiteral("a.txt")) + QStringLiteral("\r\n") +
                               programDir.filePath(QStringLiteral("b c.txt")) + QStringLiteral("\r\n"))
                                  .toUtf8();
  EXPECT_EQ(openTextsList(), expected);
}

}  // namespace
}  // namespace vh::workbench
