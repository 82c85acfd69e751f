#include "common/core/single_instance.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

// Titles carry the test process's id so parallel runs never meet.
QString uniqueTitle(const char *what) {
  static int counter = 0;
  return QStringLiteral("VH_SiTest_%1_%2_%3").arg(QCoreApplication::applicationPid()).arg(what).arg(++counter);
}

class RecordingHost : public Host {
 public:
  RecordingHost() {
    setOpenFileHandler([this](const QString &path) {
      opened << path;
      if (onOpen) onOpen(path);
      return true;
    });
  }
  void bringToFront() override { ++broughtToFront; }
  QStringList opened;
  int broughtToFront = 0;
  std::function<void(const QString &)> onOpen;
};

class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Host::install(&host);
    ASSERT_TRUE(files.isValid());
  }
  void TearDown() override {
    delete singleInstanceServer();
    Host::install(nullptr);
  }
  QString makeFile(const QString &name) {
    const QString p = files.filePath(name);
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    return p;
  }
  // The receiver opens after answering; let it run.
  void settle() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }

  RecordingHost host;
  QTemporaryDir files;
};

TEST(StartupArgument, TakesTheCommandLineLessOuterQuotes) {
  const struct {
    QStringList args;
    QString expected;
  } cases[] = {
      {{}, ""},
      {{"/a/b.txt"}, "/a/b.txt"},
      {{"\"/a/b c.txt\""}, "/a/b c.txt"},
      {{"/a/b", "c.txt"}, "/a/b c.txt"},
      {{"\"/a/b\"", "\"c.txt\""}, "/a/b\" \"c.txt"},
      {{"\""}, "\""},
      {{"\"\""}, ""},
      {{"\"/a/b.txt"}, "\"/a/b.txt"},
  };
  for (const auto &c : cases) EXPECT_EQ(startupArgument(c.args), c.expected) << c.args.join('|').toStdString();
  // Where one double quote names no file, only that line changes.
  for (const auto &c : cases) {
    const QString expected = c.args == QStringList{"\""} ? QString() : c.expected;
    EXPECT_EQ(startupArgument(c.args, LoneQuote::NamesNothing), expected) << c.args.join('|').toStdString();
  }
}

TEST(HandOverErrorText, NamesTheProgramAndTheDatabaseEditorHasItsOwn) {
  EXPECT_EQ(handOverErrorText("VH_Workbench"), "Error accessing VH_Workbench");
  EXPECT_EQ(handOverErrorText("VH_Scribe"), "Error accessing VH_Scribe");
  EXPECT_EQ(handOverErrorText("VH_Vault"), "Error accessing loaded version of VH_Vault");
}

TEST_F(SingleInstanceTest, ServerNamesAreByProgramAndOnlyItsUserMayConnect) {
  const QString a = uniqueTitle("names"), b = uniqueTitle("names");
  EXPECT_NE(singleInstanceServerName(a), singleInstanceServerName(b));
  EXPECT_TRUE(singleInstanceServerName(a).endsWith(a));
  EXPECT_TRUE(singleInstanceServerName("VH Odd/Name").endsWith("VH_Odd_Name"));

  SingleInstanceServer server(a);
  ASSERT_TRUE(server.listen());
  const QFileInfo socket(server.serverName());
  ASSERT_TRUE(socket.exists());
  EXPECT_FALSE(socket.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup));
}

TEST_F(SingleInstanceTest, NoSecondServerTakesTheNameFromACopyThatRuns) {
  const QString title = uniqueTitle("twice");
  SingleInstanceServer first(title), second(title);
  ASSERT_TRUE(first.listen());
  EXPECT_FALSE(second.listen());
  EXPECT_TRUE(activateRunningCopy(title));
  EXPECT_EQ(host.broughtToFront, 1);
  EXPECT_TRUE(first.isListening());
}

// A copy whose socket file went while it ran (a cleaner of the temporary
// folder) and whose name a later copy took leaves that copy's socket when
// it ends: the copy that runs on stays reachable.
TEST_F(SingleInstanceTest, ACopyEndingLeavesTheSocketOfTheCopyThatTookItsNameSince) {
  const QString title = uniqueTitle("retaken");
  auto first = std::make_unique<SingleInstanceServer>(title);
  ASSERT_TRUE(first->listen());
  ASSERT_TRUE(QFile::remove(first->serverName()));
  SingleInstanceServer second(title);
  ASSERT_TRUE(second.listen());
  first.reset();
  EXPECT_TRUE(QFileInfo::exists(second.serverName()));
  EXPECT_TRUE(activateRunningCopy(title));
  EXPECT_EQ(host.broughtToFront, 1);
}

TEST_F(SingleInstanceTest, FirstCopyRunsAndASecondWithoutArgumentBringsItToTheFront) {
  const QString title = uniqueTitle("first");
  EXPECT_EQ(startSingleInstance(title, {}), StartOutcome::Run);
  ASSERT_NE(singleInstanceServer(), nullptr);
  EXPECT_TRUE(singleInstanceServer()->isListening());
  EXPECT_EQ(host.HandOverFlag, 0);

  EXPECT_EQ(startSingleInstance(title, {}), StartOutcome::ActivatedRunningCopy);
  EXPECT_EQ(host.broughtToFront, 1);
  EXPECT_EQ(host.HandOverFlag, 1);
  EXPECT_TRUE(host.opened.isEmpty());
}

TEST_F(SingleInstanceTest, ASecondCopyMayLeaveTheRunningOneAsItIs) {
  const QString title = uniqueTitle("untouched");
  SingleInstanceServer first(title);
  ASSERT_TRUE(first.listen());
  SingleInstanceOptions options;
  options.activatesRunningCopy = false;
  EXPECT_EQ(startSingleInstance(title, {}, options), StartOutcome::ActivatedRunningCopy);
  settle();
  EXPECT_EQ(host.broughtToFront, 0);
  EXPECT_EQ(host.HandOverFlag, 1);
}

TEST_F(SingleInstanceTest, AnotherProgramsCopyDoesNotCountThoughItsTitleHoldsOurs) {
  const QString mine = uniqueTitle("mine");
  SingleInstanceServer other(mine + "_Old");
  ASSERT_TRUE(other.listen());
  EXPECT_EQ(startSingleInstance(mine, {}), StartOutcome::Run);
  EXPECT_EQ(host.broughtToFront, 0);
  EXPECT_EQ(host.HandOverFlag, 0);
}

TEST_F(SingleInstanceTest, EditorHandsOverAnExistingFileAndEnds) {
  const QString title = uniqueTitle("handover");
  SingleInstanceServer server(title);
  ASSERT_TRUE(server.listen());
  const QString file = makeFile("a file with blanks.txt");
  SingleInstanceOptions editor;
  editor.handsOverFiles = true;

  EXPECT_EQ(startSingleInstance(title, {'"' + file + '"'}, editor), StartOutcome::HandedOver);
  settle();
  EXPECT_EQ(host.opened, QStringList{file});
  EXPECT_EQ(host.broughtToFront, 1);
  EXPECT_EQ(host.HandOverFlag, 1);
  EXPECT_TRUE(server.txtCommand().isEmpty());
  EXPECT_TRUE(test::PromptRecorder::current().messages.isEmpty());
}

TEST_F(SingleInstanceTest, RelativePathIsHandedOverAsTheSenderMeantIt) {
  const QString title = uniqueTitle("relative");
  SingleInstanceServer server(title);
  ASSERT_TRUE(server.listen());
  const QString file = makeFile("rel.txt");
  const QString saved = QDir::currentPath();
  QDir::setCurrent(files.path());
  EXPECT_EQ(startSingleInstance(title, {"rel.txt"}, {.handsOverFiles = true}), StartOutcome::HandedOver);
  QDir::setCurrent(saved);
  settle();
  EXPECT_EQ(host.opened, QStringList{QFileInfo(file).absoluteFilePath()});
}

TEST_F(SingleInstanceTest, MissingFileOnlyActivatesWithoutMessageAndSavesNothing) {
  const QString title = uniqueTitle("missing");
  SingleInstanceServer server(title);
  ASSERT_TRUE(server.listen());
  EXPECT_EQ(startSingleInstance(title, {files.filePath("nope.txt")}, {.handsOverFiles = true}),
            StartOutcome::ActivatedRunningCopy);
  settle();
  EXPECT_TRUE(host.opened.isEmpty());
  EXPECT_EQ(host.broughtToFront, 1);
  EXPECT_EQ(host.HandOverFlag, 1);
  EXPECT_TRUE(test::PromptRecorder::current().messages.isEmpty());
}

TEST_F(SingleInstanceTest, NonEditorWithAnArgumentStartsAsItsOwnCopy) {
  const QString title = uniqueTitle("nonEditor");
  SingleInstanceServer server(title);
  ASSERT_TRUE(server.listen());
  EXPECT_EQ(startSingleInstance(title, {makeFile("x.txt")}), StartOutcome::Run);
  EXPECT_EQ(host.broughtToFront, 0);
  EXPECT_EQ(host.HandOverFlag, 0);
  EXPECT_EQ(singleInstanceServer(), nullptr);  // the name stays the first copy's
}

TEST_F(SingleInstanceTest, ReceiverDropsWhatIsNoFileAndAlwaysEmptiesTheBox) {
  const QString title = uniqueTitle("receiver");
  SingleInstanceServer server(title);
  ASSERT_TRUE(server.listen());
  for (const QString &path : {files.path(), files.filePath("missing.txt"), QString()}) {
    EXPECT_EQ(handOverFile(title, path), HandOverResult::Taken) << path.toStdString();
    settle();
    EXPECT_TRUE(server.txtCommand().isEmpty());
  }
  EXPECT_TRUE(host.opened.isEmpty());
}

TEST_F(SingleInstanceTest, WordProcessorTrimsTheHandedOverPath) {
  const QString title = uniqueTitle("trim");
  const QString file = makeFile("t.txt");
  SingleInstanceServer plain(title);
  ASSERT_TRUE(plain.listen());
  EXPECT_EQ(handOverFile(title, "  " + file + " "), HandOverResult::Taken);
  settle();
  EXPECT_TRUE(host.opened.isEmpty());

  plain.setTrimReceivedPath(true);
  EXPECT_EQ(handOverFile(title, "  " + file + " "), HandOverResult::Taken);
  settle();
  EXPECT_EQ(host.opened, QStringList{file});
}

TEST_F(SingleInstanceTest, SenderGivesUpWhenTheBoxStaysFull) {
  const QString title = uniqueTitle("busy");
  SingleInstanceServer server(title);
  ASSERT_TRUE(server.listen());
  const QString first = makeFile("first.txt"), second = makeFile("second.txt");
  // While the first file is being opened the box holds it; a sender that
  // arrives then must not wait without end.
  HandOverResult nested = HandOverResult::Taken;
  qint64 waited = 0;
  host.onOpen = [&](const QString &path) {
    if (path != first) return;
    QElapsedTimer clock;
    clock.start();
    nested = handOverFile(title, second, 400);
    waited = clock.elapsed();
  };
  EXPECT_EQ(handOverFile(title, first), HandOverResult::Taken);
  settle();
  EXPECT_EQ(nested, HandOverResult::Unreachable);
  EXPECT_GE(waited, 350);
  EXPECT_LT(waited, 3000);
  EXPECT_EQ(host.opened, QStringList{first});

  // The box is free again afterwards.
  EXPECT_EQ(handOverFile(title, second), HandOverResult::Taken);
  settle();
  EXPECT_EQ(host.opened, (QStringList{first, second}));
}

TEST_F(SingleInstanceTest, FilesHandedOverWhileTheProgramAsksSomethingOpenOnceItIsAnswered) {
  const QString title = uniqueTitle("asking");
  SingleInstanceServer server(title);
  ASSERT_TRUE(server.listen());
  const QString first = makeFile("first.txt"), second = makeFile("second.txt");
  auto question = std::make_unique<QWidget>();
  question->setWindowModality(Qt::ApplicationModal);
  question->show();
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000));
  // Both senders are answered at once; neither file opens under the question.
  EXPECT_EQ(handOverFile(title, first), HandOverResult::Taken);
  settle();
  EXPECT_EQ(handOverFile(title, second), HandOverResult::Taken);
  settle();
  EXPECT_TRUE(server.txtCommand().isEmpty());
  EXPECT_TRUE(host.opened.isEmpty());
  question.reset();
  EXPECT_TRUE(QTest::qWaitFor([&] { return host.opened.size() == 2; }, 5000));
  EXPECT_EQ(host.opened, (QStringList{first, second}));
}

TEST_F(SingleInstanceTest, UnansweringCopyGivesTheErrorTextAndTheCopyEnds) {
  const QString title = uniqueTitle("mute");
  QLocalServer mute;  // takes connections, never answers
  ASSERT_TRUE(mute.listen(singleInstanceServerName(title)));
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(startSingleInstance(title, {makeFile("m.txt")}, {.handsOverFiles = true, .handOverWaitMs = 400}),
            StartOutcome::HandOverFailed);
  EXPECT_LT(clock.elapsed(), 5000);
  EXPECT_EQ(host.HandOverFlag, 1);
  const auto &shown = test::PromptRecorder::current().messages;
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].text, "Error accessing " + title);
  EXPECT_EQ(shown[0].icon, mb::Critical);
  EXPECT_EQ(shown[0].buttons, mb::OkOnly);
}

TEST_F(SingleInstanceTest, RunningTitleAndActivationForTheLauncher) {
  const QString title = uniqueTitle("query");
  EXPECT_EQ(queryRunningTitle(title), std::nullopt);
  EXPECT_FALSE(activateRunningCopy(title));
  EXPECT_EQ(handOverFile(title, makeFile("q.txt")), HandOverResult::NoRunningCopy);

  SingleInstanceServer server(title);
  ASSERT_TRUE(server.listen());
  EXPECT_EQ(queryRunningTitle(title), QString());  // no main window yet
  QWidget main;
  main.setWindowTitle(title + " - [d:/notes/é.txt]");
  host.setMainWindow(&main);
  EXPECT_EQ(queryRunningTitle(title), main.windowTitle());
  EXPECT_TRUE(activateRunningCopy(title));
  EXPECT_EQ(host.broughtToFront, 1);
}

TEST_F(SingleInstanceTest, GarbageOnTheSocketIsRefusedAndTheServerGoesOn) {
  const QString title = uniqueTitle("garbage");
  SingleInstanceServer server(title);
  ASSERT_TRUE(server.listen());
  QLocalSocket raw;
  raw.connectToServer(server.serverName());
  ASSERT_TRUE(raw.waitForConnected(2000));
  raw.write(QByteArray("\xff\xff\xff\xff", 4) + "junk");
  raw.flush();
  for (int i = 0; i < 200 && raw.state() != QLocalSocket::UnconnectedState; ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(raw.state(), QLocalSocket::UnconnectedState);
  EXPECT_TRUE(activateRunningCopy(title));
}

TEST(DefaultHost, BringsAMinimisedMainWindowBackKeepingMaximised) {
  Host host;
  QWidget main;
  host.setMainWindow(&main);
  main.showMaximized();
  main.setWindowState(main.windowState() | Qt::WindowMinimized);
  host.bringToFront();
  EXPECT_FALSE(main.isMinimized());
  EXPECT_TRUE(main.windowState() & Qt::WindowMaximized);
  EXPECT_TRUE(main.isVisible());
}

// --- Two real processes ---

// A request that arrives in pieces is answered once whole; one whose
// sender goes before it is whole is dropped, and the copy goes on.
TEST_F(SingleInstanceTest, ARequestInPiecesIsAnsweredAndOneCutShortIsDropped) {
  const QString title = uniqueTitle("pieces");
  SingleInstanceServer server(title);
  ASSERT_TRUE(server.listen());
  const auto waitFor = [](const std::function<bool()> &done) {
    for (int i = 0; i < 200 && !done(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  };
  {
    QLocalSocket cut;
    cut.connectToServer(server.serverName());
    ASSERT_TRUE(cut.waitForConnected(2000));
    cut.write(QByteArray("\0\0\0\x08" "ACTI", 8));
    cut.flush();
    waitFor([] { return false; });
  }
  QLocalSocket raw;
  raw.connectToServer(server.serverName());
  ASSERT_TRUE(raw.waitForConnected(2000));
  raw.write(QByteArray("\0\0", 2));
  raw.flush();
  waitFor([] { return false; });
  EXPECT_EQ(host.broughtToFront, 0);
  raw.write(QByteArray("\0\x08" "ACTIVATE", 10));
  raw.flush();
  QByteArray answer;
  waitFor([&] {
    answer += raw.readAll();
    return answer.size() >= 6;
  });
  EXPECT_EQ(answer, QByteArray("\0\0\0\x02" "OK", 6));
  EXPECT_EQ(host.broughtToFront, 1);
  EXPECT_TRUE(activateRunningCopy(title));
  EXPECT_EQ(host.broughtToFront, 2);
}

class ProbeProcesses : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    title = QStringLiteral("VH_ProbeTest_%1_%2").arg(QCoreApplication::applicationPid()).arg(++runs);
  }
  void TearDown() override {
    for (QProcess *p : running) {
      p->kill();
      p->waitForFinished(5000);
      delete p;
    }
    QLocalServer::removeServer(singleInstanceServerName(title));
  }

  QString probe() const { return QStringLiteral(VH_BIN_DIR "/single_instance_probe"); }
  QString logPath(const QString &name) const { return dir.filePath(name + ".log"); }
  QStringList logLines(const QString &name) const {
    QFile f(logPath(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
  }
  bool waitForLine(const QString &name, const QString &line, int ms = 10000) const {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
      if (logLines(name).contains(line)) return true;
      QTest::qWait(20);
    }
    return false;
  }
  QProcessEnvironment env() const {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("QT_QPA_PLATFORM", "offscreen");
    return e;
  }
  // Starts the copy that keeps running.
  void startFirst(const QString &name) {
    auto *p = new QProcess;
    p->setProcessEnvironment(env());
    p->start(probe(), {title, logPath(name)});
    running << p;
    ASSERT_TRUE(waitForLine(name, "READY")) << logLines(name).join('|').toStdString();
  }
  // Runs a copy that is expected to end by itself; its exit code.
  int runSecond(const QString &name, const QStringList &commandLine) {
    QProcess p;
    p.setProcessEnvironment(env());
    p.start(probe(), QStringList{title, logPath(name)} + commandLine);
    if (!p.waitForFinished(15000)) {
      p.kill();
      p.waitForFinished();
      ADD_FAILURE() << "second copy did not end";
      return -1;
    }
    return p.exitCode();
  }

  static inline int runs = 0;
  QTemporaryDir dir;
  QString title;
  QList<QProcess *> running;
};

TEST_F(ProbeProcesses, SecondCopyWithoutArgumentEndsAtOnceAndTheFirstComesToTheFront) {
  startFirst("first");
  EXPECT_EQ(runSecond("second", {}), 0);
  EXPECT_EQ(logLines("second"), QStringList{QString("END %1").arg(int(StartOutcome::ActivatedRunningCopy))});
  EXPECT_TRUE(waitForLine("first", "ACTIVATED"));
}

TEST_F(ProbeProcesses, FilesAreHandedOverOneByOneAndMissingOnesDropped) {
  startFirst("first");
  const QString plain = dir.filePath("plain.txt");
  const QString blank = dir.filePath("with blank.txt");
  for (const QString &p : {plain, blank}) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(runSecond("s1", {plain}), 0);
  EXPECT_EQ(runSecond("s2", {'"' + blank + '"'}), 0);
  EXPECT_EQ(runSecond("s3", {dir.filePath("missing.txt")}), 0);
  EXPECT_TRUE(waitForLine("first", "OPEN " + blank));
  for (const char *s : {"s1", "s2", "s3"}) EXPECT_FALSE(logLines(s).contains("READY")) << s;

  QStringList opened;
  for (const QString &l : logLines("first"))
    if (l.startsWith("OPEN ")) opened << l.mid(5);
  EXPECT_EQ(opened, (QStringList{plain, blank}));
  EXPECT_EQ(logLines("first").count("ACTIVATED"), 3);
}

TEST_F(ProbeProcesses, CopyThatCrashedLeavesNoObstacle) {
  startFirst("crashed");
  running.first()->kill();  // no chance to remove its socket
  running.first()->waitForFinished(5000);
  ASSERT_TRUE(QFileInfo::exists(singleInstanceServerName(title)));

  startFirst("restarted");
  EXPECT_EQ(runSecond("second", {}), 0);
  EXPECT_TRUE(waitForLine("restarted", "ACTIVATED"));
}

}  // namespace
}  // namespace vh
