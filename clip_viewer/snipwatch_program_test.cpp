// The program itself, started twice as two processes: the second start
// ends at once and leaves the first one running, as the only copy.

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/single_instance.h"

namespace vh {
namespace {

class SnipwatchProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("run");
    QDir(dir.path()).mkpath("program");
    // A socket folder of the test's own, so no copy the user runs answers.
    savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", dir.filePath("run").toUtf8());
  }
  void TearDown() override {
    for (QProcess *p : running) {
      p->kill();
      p->waitForFinished(5000);
      delete p;
    }
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
  }

  QString program() const { return QStringLiteral(VH_SUITE_DIR "/VH_Snipwatch/VH_Snipwatch"); }
  QProcessEnvironment env() const {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("QT_QPA_PLATFORM", "offscreen");
    e.insert("XDG_RUNTIME_DIR", dir.filePath("run"));
    e.insert("VARNHOLT_PROGRAM_FOLDER", dir.filePath("program"));
    return e;
  }
  // The running copy's window title, "" until it answers.
  static QString runningTitle(int waitMs) {
    QElapsedTimer clock;
    clock.start();
    do {
      if (const std::optional<QString> title = queryRunningTitle("VH_Snipwatch")) return *title;
      QTest::qWait(50);
    } while (clock.elapsed() < waitMs);
    return QString();
  }

  QTemporaryDir dir;
  QByteArray savedRuntime;
  QList<QProcess *> running;
};

TEST_F(SnipwatchProgram, ASecondStartBringsTheFirstForwardAndEnds) {
  ASSERT_TRUE(QFileInfo(program()).isExecutable()) << program().toStdString();
  auto *first = new QProcess;
  running << first;
  first->setProcessEnvironment(env());
  first->start(program(), {});
  ASSERT_TRUE(first->waitForStarted(5000));
  const QString title = runningTitle(15000);
  EXPECT_EQ(title, "Storage folder: " + dir.filePath("program"));

  QProcess second;
  second.setProcessEnvironment(env());
  second.start(program(), {});
  ASSERT_TRUE(second.waitForFinished(15000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  // The first one still runs and still answers; the second wrote nothing.
  EXPECT_EQ(first->state(), QProcess::Running);
  EXPECT_EQ(runningTitle(5000), title);
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("program/VH_Snipwatch.ini")));
}

}  // namespace
}  // namespace vh
