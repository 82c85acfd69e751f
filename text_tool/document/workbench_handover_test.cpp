// Two real copies of VH_Workbench: the second hands its file to the first
// and ends; the first opens it, which the list of open texts it writes at
// its end shows.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/single_instance.h"

namespace vh::workbench {
namespace {

class WorkbenchProcesses : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(programDir.isValid() && runtimeDir.isValid());
    savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toUtf8());
    for (const char *name : {"a.txt", "b c.txt"}) {
      QFile f(programDir.filePath(QLatin1String(name)));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("text\r\n");
    }
  }
  void TearDown() override {
    if (first && first->state() != QProcess::NotRunning) {
      first->kill();
      first->waitForFinished(5000);
    }
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
  }
  QProcessEnvironment env() const {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("QT_QPA_PLATFORM", "offscreen");
    e.insert("VARNHOLT_PROGRAM_FOLDER", programDir.path());
    e.insert("XDG_RUNTIME_DIR", runtimeDir.path());
    return e;
  }
  static QString program() { return QStringLiteral(VH_SUITE_DIR "/VH_Workbench/VH_Workbench"); }
  int runSecond(const QStringList &arguments) {
    QProcess second;
    second.setProcessEnvironment(env());
    second.setWorkingDirectory(programDir.path());
    second.start(program(), arguments);
    if (!second.waitForFinished(20000)) {
      second.kill();
      second.waitForFinished();
      ADD_FAILURE() << "the second copy did not end";
      return -1;
    }
    return second.exitCode();
  }
  QByteArray openTextsList() const {
    QFile f(programDir.filePath(QStringLiteral("VH_TOOL.TXZ")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir programDir, runtimeDir;
  QByteArray savedRuntime;
  std::unique_ptr<QProcess> first;
};

TEST_F(WorkbenchProcesses, ASecondCopyHandsItsFileToTheRunningOne) {
  first = std::make_unique<QProcess>();
  first->setProcessEnvironment(env());
  first->start(program(), {programDir.filePath(QStringLiteral("a.txt"))});
  ASSERT_TRUE(first->waitForStarted(10000));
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
