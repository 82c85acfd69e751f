#pragma once
// Two real copies of a program: the first runs offscreen in a temporary
// program folder with a runtime folder of its own (where the running copy
// listens), and each second copy is started, waited for and its exit code
// returned.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace vh::test {

class TwoCopiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(programDir.isValid() && runtimeDir.isValid());
    savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toUtf8());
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
  // Starts the first copy; false when it did not start.
  bool startFirst(const QString &program, const QStringList &arguments) {
    first = std::make_unique<QProcess>();
    first->setProcessEnvironment(env());
    first->setWorkingDirectory(programDir.path());
    first->start(program, arguments);
    return first->waitForStarted(10000);
  }
  // The exit code of a second copy, -1 (and a failure) when it did not end.
  int runSecond(const QString &program, const QStringList &arguments, const QString &workingFolder = QString()) {
    QProcess second;
    second.setProcessEnvironment(env());
    second.setWorkingDirectory(workingFolder.isEmpty() ? programDir.path() : workingFolder);
    second.start(program, arguments);
    if (!second.waitForFinished(20000)) {
      second.kill();
      second.waitForFinished();
      ADD_FAILURE() << "the second copy did not end";
      return -1;
    }
    return second.exitCode();
  }

  QTemporaryDir programDir, runtimeDir;
  QByteArray savedRuntime;
  std::unique_ptr<QProcess> first;
};

}  // namespace vh::test
