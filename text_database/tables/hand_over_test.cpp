// Real second copies of VH_Cabinet hand their tables to the running copy,
// which here is the test's own frame, listening as the program does (its
// own socket folder, so no other copy on the machine is reached).

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/single_instance.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet::test {
namespace {

const QString kTitle = QString::fromLatin1(kProgramTitle);

class HandOverTest : public CabinetTest {
 protected:
  void SetUp() override {
    CabinetTest::SetUp();
    ASSERT_TRUE(runtimeDir.isValid());
    savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toUtf8());
    start();
    settingsBefore = readFile("VH_Cabinet.ini");
    // The receiving side exactly as main() makes it.
    ASSERT_EQ(startSingleInstance(kTitle, {}, cabinetSingleInstanceOptions()), StartOutcome::Run);
    ASSERT_TRUE(singleInstanceServer());
  }
  void TearDown() override {
    delete singleInstanceServer();
    Host::current().HandOverFlag = 0;
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    CabinetTest::TearDown();
  }
  // Starts the program as a second copy in `workingFolder` and waits for it
  // to end, serving the hand-over meanwhile; its exit code.
  int runSecondCopy(const QStringList &arguments, const QString &workingFolder = QString()) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    e.insert(QStringLiteral("VARNHOLT_PROGRAM_FOLDER"), folder());
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    QProcess second;
    second.setProcessEnvironment(e);
    second.setWorkingDirectory(workingFolder.isEmpty() ? folder() : workingFolder);
    second.start(QStringLiteral(VH_SUITE_DIR "/VH_Cabinet/VH_Cabinet"), arguments);
    if (!second.waitForStarted(10000)) return -1;
    QElapsedTimer clock;
    clock.start();
    while (second.state() != QProcess::NotRunning && clock.elapsed() < 20000) QTest::qWait(20);
    if (second.state() != QProcess::NotRunning) {
      second.kill();
      second.waitForFinished();
      return -2;
    }
    settle();
    return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -3;
  }
  // The box's change runs just after the answer to the sender.
  void settle() {
    for (int i = 0; i < 50 && !singleInstanceServer()->txtCommand().isEmpty(); ++i) QTest::qWait(20);
    QTest::qWait(50);
  }
  QStringList openFiles() const {
    QStringList out;
    for (QMdiSubWindow *w : frame->mdiArea->subWindowList())
      if (auto *t = qobject_cast<TableWindow *>(w->widget())) out << QFileInfo(t->TxtDbFile).absoluteFilePath();
    return out;
  }

  QTemporaryDir runtimeDir;
  QByteArray savedRuntime;
  QByteArray settingsBefore;
};

TEST_F(HandOverTest, ASecondStartWithATableOpensItInANewTabOfTheRunningCopy) {
  const QString table = copyOfSample(QStringLiteral("Handed.tbx"));
  ASSERT_EQ(openWindows(), 0);
  EXPECT_EQ(runSecondCopy({table}), 0);
  EXPECT_EQ(openFiles(), QStringList{QFileInfo(table).absoluteFilePath()});
  EXPECT_GT(active()->iGrid1->RowCount(), 0);
  // The running copy came to the front.
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(singleInstanceServer()->txtCommand().isEmpty());
  EXPECT_TRUE(prompts().messages.isEmpty());
  // The copy that only handed over wrote neither the settings nor the list.
  EXPECT_EQ(readFile("VH_Cabinet.ini"), settingsBefore);
  EXPECT_FALSE(QFileInfo::exists(path("VH_Cabinet.rec")));
  frame->hide();
}

TEST_F(HandOverTest, ATableNamedInTheSecondCopysOwnFolderIsTheOneThatOpens) {
  ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("elsewhere")));
  const QString table = path(QStringLiteral("elsewhere/Other.tbx"));
  ASSERT_TRUE(QFile::copy(sample(), table));
  EXPECT_EQ(runSecondCopy({QStringLiteral("Other.tbx")}, path(QStringLiteral("elsewhere"))), 0);
  EXPECT_EQ(openFiles(), QStringList{QFileInfo(table).absoluteFilePath()});
  frame->hide();
}

TEST_F(HandOverTest, WithoutATableOrWithAMissingOneTheRunningCopyOnlyComesToTheFront) {
  const struct {
    const char *what;
    QStringList arguments;
  } cases[] = {
      {"no argument", {}},
      {"a missing table", {QStringLiteral("Missing.tbx")}},
      {"a folder", {QStringLiteral("Sample")}},
  };
  for (const auto &c : cases) {
    frame->hide();
    EXPECT_EQ(runSecondCopy(c.arguments), 0) << c.what;
    EXPECT_TRUE(frame->isVisible()) << c.what;
    EXPECT_EQ(openWindows(), 0) << c.what;
    EXPECT_TRUE(prompts().messages.isEmpty()) << c.what;
  }
  EXPECT_EQ(readFile("VH_Cabinet.ini"), settingsBefore);
  frame->hide();
}

TEST_F(HandOverTest, ATableTheRunningCopyShowsAlreadyGetsItsRefusalAndTheSecondCopyEnds) {
  const QString table = copyOfSample(QStringLiteral("Twice.tbx"));
  EXPECT_EQ(runSecondCopy({table}), 0);
  ASSERT_EQ(openWindows(), 1);
  prompts().clear();
  EXPECT_EQ(runSecondCopy({table}), 0);
  EXPECT_EQ(openWindows(), 1);
  const QStringList said = messageTexts();
  ASSERT_EQ(said.size(), 1);
  EXPECT_TRUE(said[0].startsWith(QStringLiteral("The following file has already been loaded:"))) << said[0].toStdString();
  EXPECT_TRUE(singleInstanceServer()->txtCommand().isEmpty());
  frame->hide();
}

// What a sender writes into the box, as the running copy takes it.
TEST_F(HandOverTest, TheBoxOpensATrimmedPathAndDropsWhatNamesNoTable) {
  const QString table = copyOfSample(QStringLiteral("Blanks.tbx"));
  const struct {
    QString handed;
    int windowsAfter;
  } cases[] = {
      {QStringLiteral("   "), 0},
      {path(QStringLiteral("NoSuch.tbx")), 0},
      {folder(), 0},
      {QStringLiteral("  ") + table + QStringLiteral("  "), 1},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(handOverFile(kTitle, c.handed), HandOverResult::Taken) << c.handed.toStdString();
    settle();
    EXPECT_EQ(openWindows(), c.windowsAfter) << c.handed.toStdString();
    EXPECT_TRUE(singleInstanceServer()->txtCommand().isEmpty()) << c.handed.toStdString();
  }
  EXPECT_EQ(openFiles(), QStringList{QFileInfo(table).absoluteFilePath()});
  EXPECT_TRUE(prompts().messages.isEmpty());
}

}  // namespace
}  // namespace vh::cabinet::test
