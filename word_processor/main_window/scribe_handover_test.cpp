// Real second copies of VH_Scribe hand their files to the running copy,
// which here is the test's own main window listening as VH_Scribe.

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/single_instance.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeHandOver : public test::ScribeTest {
 protected:
  void SetUp() override {
    ScribeTest::SetUp();
    ASSERT_TRUE(runtimeDir.isValid());
    savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toUtf8());
    start();
    server = std::make_unique<SingleInstanceServer>(QString::fromLatin1(kProgramTitle));
    server->setTrimReceivedPath(true);
    ASSERT_TRUE(server->listen());
  }
  void TearDown() override {
    server.reset();
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    ScribeTest::TearDown();
  }
  // Starts the program as a second copy and waits for it to end, serving
  // the hand-over meanwhile; its exit code.
  int runSecondCopy(const QStringList &arguments) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    e.insert(QStringLiteral("VARNHOLT_PROGRAM_FOLDER"), folder());
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    QProcess second;
    second.setProcessEnvironment(e);
    second.setWorkingDirectory(folder());
    second.start(QStringLiteral(VH_SUITE_DIR "/VH_Scribe/VH_Scribe"), arguments);
    if (!second.waitForStarted(10000)) return -1;
    QElapsedTimer clock;
    clock.start();
    while (second.state() != QProcess::NotRunning && clock.elapsed() < 20000) QTest::qWait(20);
    if (second.state() != QProcess::NotRunning) {
      second.kill();
      second.waitForFinished();
      return -2;
    }
    QTest::qWait(100);  // the box's change runs after the answer
    return second.exitCode();
  }
  QStringList openCaptions() const {
    QStringList out;
    for (int i = 0; i < G().DocumentSlots.size(); ++i)
      if (G().DocumentSlots[i].Free != -1 && G().DocumentWindows[i]) out << G().DocumentWindows[i]->caption();
    return out;
  }

  QTemporaryDir runtimeDir;
  QByteArray savedRuntime;
  std::unique_ptr<SingleInstanceServer> server;
};

TEST_F(ScribeHandOver, ASecondCopyHandsItsFileOverAndWritesNoSettings) {
  const QString file = writeFile(QStringLiteral("handed.txt"), "from the second copy");
  QFile::remove(path(kSettingsFileName));
  EXPECT_EQ(runSecondCopy({QStringLiteral("handed.txt")}), 0);
  EXPECT_EQ(openCaptions(), QStringList{file});
  EXPECT_TRUE(G().recent.entries.first().startsWith(file + QStringLiteral(" | 0*")));
  // The copy that only handed over never wrote the settings or the list.
  EXPECT_FALSE(QFileInfo::exists(path(kSettingsFileName)));
  EXPECT_FALSE(QFileInfo::exists(path(kRecentFileName)));
}

TEST_F(ScribeHandOver, EachFileOfAnAutoReloadListGoesToTheRunningCopy) {
  const QString a = writeFile(QStringLiteral("a.txt"), "a"), b = writeFile(QStringLiteral("b.txt"), "b");
  const QString list = writeFile(QStringLiteral("reload.lst"), (a + " | 0 | Y\r\n" + b + " | 1 | Y\r\n").toUtf8());
  EXPECT_EQ(runSecondCopy({QStringLiteral("/A-") + list}), 0);
  EXPECT_EQ(openCaptions(), (QStringList{a, b}));
}

TEST_F(ScribeHandOver, AMissingFileIsDroppedQuietly) {
  EXPECT_EQ(runSecondCopy({path(QStringLiteral("missing.txt"))}), 0);
  EXPECT_TRUE(openCaptions().isEmpty());
}

}  // namespace
}  // namespace vh::scribe
