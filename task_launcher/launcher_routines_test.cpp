#include "task_launcher/launcher_routines.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/core/dispatcher.h"
#include "common/core/launcher.h"
#include "common/platform/system/suite_paths.h"
#include "common/testing/program_folder_fixture.h"
#include "task_launcher/launcher_settings.h"

namespace vh::chore {
namespace {

class LauncherRoutinesTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    settings() = LauncherSettings();
    bindLauncherSettings();
    setProgramStarter([this](const ProgramStart &s) {
      started.append(s);
      return startsSucceed;
    });
    setElevatedStarter([this](const ProgramStart &s) {
      elevated.append(s);
      return elevationCode;
    });
    setOfficeSuiteLookup([this] { return officeSuite; });
    drives = fakeDrives("CDE");
    setDriveTableOverride(drives);
  }
  void TearDown() override {
    setProgramStarter({});
    setElevatedStarter({});
    setOfficeSuiteLookup({});
    settings() = LauncherSettings();
    ProgramFolderTest::TearDown();
  }
  QString root(char letter) const { return path(QString(QChar(letter).toLower())); }
  QString placeFile(const QString &p) const {
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write("x");
    return p;
  }
  QList<ProgramStart> started, elevated;
  QList<Drive> drives;
  bool startsSucceed = true;
  int elevationCode = 0;
  QString officeSuite;
};

TEST_F(LauncherRoutinesTest, FolderOfPathIsTheTextBeforeTheLastSeparator) {
  EXPECT_EQ(FolderOfPath("C:\\x.exe"), "C:");
  EXPECT_EQ(FolderOfPath("C:\\Tools\\x.exe"), "C:\\Tools");
  EXPECT_EQ(FolderOfPath("/opt/tools/x"), "/opt/tools");
  EXPECT_EQ(FolderOfPath("x.exe"), "");
  EXPECT_EQ(FolderOfPath(""), "");
}

TEST_F(LauncherRoutinesTest, DriveFolderSwitchFindsTheOtherFormOfAFile) {
  const QString onE = placeFile(root('E') + "/Docs/a.txt");
  EXPECT_EQ(SwitchDriveFolderPath("C:\\Drive_E\\Docs\\a.txt"), onE);
  const QString inFolder = placeFile(root('D') + "/Drive_E/Docs/b.txt");
  EXPECT_EQ(SwitchDriveFolderPath("E:\\Docs\\b.txt"), inFolder);
  EXPECT_EQ(SwitchDriveFolderPath("E:\\Docs\\none.txt"), "E:\\Docs\\none.txt");
  EXPECT_EQ(SwitchDriveFolderPath("E:\\Docs\\a.txt"), "E:\\Docs\\a.txt");  // exists as it stands
  EXPECT_EQ(SwitchDriveFolderPath("   "), "");
  // Only files count: a folder is never converted.
  QDir().mkpath(root('E') + "/Only");
  EXPECT_EQ(SwitchDriveFolderPath("C:\\Drive_E\\Only"), "C:\\Drive_E\\Only");
}

TEST_F(LauncherRoutinesTest, ExecuteProcessStartsInTheProgramsFolderWithSeparateArguments) {
  const QString program = placeFile(path("tools/viewer"));
  EXPECT_TRUE(ExecuteProcess(program, {"a file.txt", "-x"}, false));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, program);
  EXPECT_EQ(started[0].arguments, QStringList({"a file.txt", "-x"}));
  EXPECT_EQ(started[0].workingFolder, path("tools"));

  // A refused start names the program and the reason.
  startsSucceed = false;
  EXPECT_FALSE(ExecuteProcess(program, {}, false));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("could not be started"));
  EXPECT_TRUE(prompts().messages[0].text.contains(program));

  // A missing program ends in the cannot-locate box, with nothing started.
  prompts().clear();
  EXPECT_FALSE(ExecuteProcess(path("tools/gone"), {}, false));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, cannotLocateMessage(path("tools/gone")));
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  EXPECT_EQ(started.size(), 2);
}

TEST_F(LauncherRoutinesTest, ElevatedStartsGoThroughPkexecAndARefusalIsAFailedStart) {
  EXPECT_FALSE(launchElevated());
  const QString program = placeFile(path("tools/admin tool"));
  EXPECT_TRUE(ExecuteProcess(program, {"--one", "two words"}, true));
  ASSERT_EQ(elevated.size(), 1);
  EXPECT_EQ(elevated[0].program, program);
  EXPECT_EQ(elevated[0].arguments, QStringList({"--one", "two words"}));
  EXPECT_EQ(elevated[0].workingFolder, path("tools"));
  EXPECT_TRUE(started.isEmpty());

  struct Case {
    int code;
    const char *said;
  };
  for (const Case &c : {Case{126, "not started as Administrator"}, Case{127, "not started as Administrator"},
                        Case{-2, "pkexec (Debian package pkexec) is not installed."}}) {
    prompts().clear();
    elevationCode = c.code;
    EXPECT_FALSE(ExecuteProcess(program, {}, true)) << c.code;
    ASSERT_EQ(prompts().messages.size(), 1) << c.code;
    EXPECT_TRUE(prompts().messages[0].text.contains(c.said)) << c.code;
    EXPECT_TRUE(prompts().messages[0].text.contains(program)) << c.code;
  }
}

TEST_F(LauncherRoutinesTest, ProgramsAreResolvedThroughTheFallBackFolders) {
  // Nowhere: the program's own folder + the name, then the cannot-locate box.
  const QString scan = "C:\\Drive_G\\Pellbrook\\PB_Scan\\PB_Scan.exe";
  EXPECT_EQ(resolveLauncherProgram(scan), path("PB_Scan.exe"));
  EXPECT_FALSE(NowLoadThisProgram(scan));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("PB_Scan.exe")));

  // In the Pellbrook folder of drive C, where programs lie without ".exe".
  const QString installed = placeFile(root('C') + "/Pellbrook/PB_Scan");
  EXPECT_EQ(resolveLauncherProgram(scan), installed);
  // Under the drive-folder form of drive G on drive D.
  const QString mirrored = placeFile(root('D') + "/Drive_G/Pellbrook/PB_Scan/PB_Scan");
  EXPECT_EQ(resolveLauncherProgram(scan), mirrored);
  // Beside the launcher first of all.
  const QString beside = placeFile(path("PB_Scan"));
  EXPECT_EQ(resolveLauncherProgram(scan), beside);
  EXPECT_TRUE(NowLoadThisProgram(scan));
  EXPECT_EQ(started.last().program, beside);

  // The drive utility and the magnifier are this suite's own.
  const QString probe = placeFile(suiteProgramPath("Disk_Probe"));
  EXPECT_EQ(resolveLauncherProgram("C:\\Drive_G\\Pellbrook\\Disk_Probe\\Disk_Probe.exe"), probe);
  const QString magnifier = placeFile(suiteProgramPath("Magnifier"));
  EXPECT_EQ(resolveLauncherProgram("C:\\Drive_G\\Pellbrook\\Magnifier\\Magnifier.exe"), magnifier);
}

TEST_F(LauncherRoutinesTest, DeadlinesAndAddressesFilesOpenAsOneArgumentInTheirPrograms) {
  const QString lattice = placeFile(path("PB_LatticeTree"));
  const QString scratch = placeFile(path("PB_Scratchpad"));
  const QString addressesProgram = placeFile(path("PB_Lattice"));
  const QString due = placeFile(path("my notes/Due Dates.LTR"));
  settings().set(line::DeadlinesFile, due);
  EXPECT_TRUE(LoadDeadlinesFile());
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, lattice);
  EXPECT_EQ(started[0].arguments, QStringList{due});

  const QString plain = placeFile(path("my notes/-due.txt"));
  settings().set(line::DeadlinesFile, plain);
  EXPECT_TRUE(LoadDeadlinesFile());
  EXPECT_EQ(started.last().program, scratch);
  EXPECT_EQ(started.last().arguments, QStringList{plain});

  settings().set(line::AddressesFile, due);
  EXPECT_TRUE(LoadAddressesFile());
  EXPECT_EQ(started.last().program, addressesProgram);

  // A file on the other drive-folder form is found there.
  const QString onE = placeFile(root('E') + "/Lists/addresses.txt");
  settings().set(line::AddressesFile, "C:\\Drive_E\\Lists\\addresses.txt");
  EXPECT_TRUE(LoadAddressesFile());
  EXPECT_EQ(started.last().arguments, QStringList{onE});

  const int before = int(started.size());
  settings().set(line::DeadlinesFile, "");
  EXPECT_FALSE(LoadDeadlinesFile());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("( Filename empty! )"));
  EXPECT_EQ(started.size(), before);
}

TEST_F(LauncherRoutinesTest, CustomBrowserTakesOneAddressAndRefusesSwitches) {
  EXPECT_FALSE(RunCustomBrowser("https://example.org"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].title, "Custom Browser");
  EXPECT_TRUE(prompts().messages[0].text.contains("( Filename empty! )"));
  EXPECT_EQ(settings().text(line::CustomBrowserPath), "");
  prompts().clear();
  EXPECT_FALSE(OpenInCustomBrowser(""));
  EXPECT_NE(prompts().messages[0].title, "Custom Browser");

  const QString browser = placeFile(path("browser"));
  settings().set(line::CustomBrowserPath, browser);
  EXPECT_TRUE(RunCustomBrowser("https://example.org/a page?x=1 2"));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, browser);
  EXPECT_EQ(started[0].arguments, QStringList{"https://example.org/a page?x=1 2"});
  EXPECT_TRUE(OpenInCustomBrowser(""));
  EXPECT_TRUE(started.last().arguments.isEmpty());

  prompts().clear();
  EXPECT_FALSE(RunCustomBrowser("--remote-debugging-port=9222"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("must not begin with a hyphen"));
  EXPECT_EQ(started.size(), 2);
}

// A program named without a folder is one on PATH; a file of that name in
// the current folder is never started (it is whatever lies where the
// launcher was started from), nor a relative path below it.
TEST_F(LauncherRoutinesTest, ProgramsNamedWithoutAFolderComeFromPathNeverFromTheCurrentFolder) {
  setRunningCopyQuery([](const QString &) { return false; });
  placeFile(path("cwd/c12-here-only"));
  placeFile(path("cwd/sub/c12-tool"));
  const QString onPath = placeFile(path("bin/c12-on-path"));
  QFile::setPermissions(onPath, QFile::permissions(onPath) | QFileDevice::ExeOwner);
  const QByteArray oldPath = qgetenv("PATH");
  qputenv("PATH", path("bin").toUtf8());
  const QString oldCurrent = QDir::currentPath();
  QDir::setCurrent(path("cwd"));
  struct Case {
    const char *routine;
    QString program;
    QString started;  // "" when nothing may start
  } const cases[] = {
      {"RunCustomBrowser", "c12-here-only", ""},
      {"RunCustomBrowser", "sub/c12-tool", ""},
      {"RunCustomBrowser", "c12-on-path", onPath},
      {"OpenInCustomBrowser", "c12-here-only", ""},
      {"OpenInCustomBrowser", "c12-on-path", onPath},
      {"RunSuiteProgram", "c12-here-only", ""},
      {"RunSuiteProgram", "sub/c12-tool", ""},
      {"RunSuiteProgram", "c12-on-path", onPath},
      {"ExecuteProcess", "c12-here-only", ""},
      {"ExecuteProcess", "c12-on-path", onPath},
  };
  for (const Case &c : cases) {
    started.clear();
    prompts().clear();
    const QString routine = QString::fromLatin1(c.routine);
    settings().set(line::CustomBrowserPath, c.program);
    bool ok = false;
    if (routine == "RunCustomBrowser") ok = RunCustomBrowser("https://example.org");
    else if (routine == "OpenInCustomBrowser") ok = OpenInCustomBrowser("https://example.org");
    else if (routine == "RunSuiteProgram") ok = RunSuiteProgram(c.program, QString());
    else ok = ExecuteProcess(c.program, {}, false);
    const std::string what = routine.toStdString() + " " + c.program.toStdString();
    EXPECT_EQ(ok, !c.started.isEmpty()) << what;
    if (c.started.isEmpty()) {
      EXPECT_TRUE(started.isEmpty()) << what << " -> " << started.value(0).program.toStdString();
      ASSERT_EQ(prompts().messages.size(), 1) << what;
      EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:")) << what;
    } else {
      ASSERT_EQ(started.size(), 1) << what;
      EXPECT_EQ(started[0].program, c.started) << what;
    }
  }
  // The setting is the caller's and stays as it was.
  EXPECT_EQ(settings().text(line::CustomBrowserPath), "c12-on-path");
  QDir::setCurrent(oldCurrent);
  qputenv("PATH", oldPath);
  setRunningCopyQuery({});
}

TEST_F(LauncherRoutinesTest, WebmailAddressIsKeptEvenWhenTheBrowserIsMissing) {
  settings().set(line::WebmailAddress, "https://old.example.org");
  prompts().queueInput(std::nullopt);
  EXPECT_FALSE(SetWebmailAddress());
  ASSERT_EQ(prompts().inputs.size(), 1);
  EXPECT_EQ(prompts().inputs[0].prompt, "Enter URL for webmail interface");
  EXPECT_EQ(prompts().inputs[0].defaultText, "https://old.example.org");
  EXPECT_FALSE(prompts().inputs[0].masked);
  EXPECT_EQ(settings().text(line::WebmailAddress), "https://old.example.org");

  prompts().queueInput(QString("https://mail.example.org"));
  EXPECT_FALSE(SetWebmailAddress());
  EXPECT_EQ(settings().text(line::WebmailAddress), "https://mail.example.org");
  // The browser path is tested before anything starts.
  EXPECT_TRUE(prompts().messages.last().text.contains("( Filename empty! )"));
  EXPECT_TRUE(started.isEmpty());
}

TEST_F(LauncherRoutinesTest, OfficeProgramsTakeTheUsersPathThenLibreOffice) {
  const QString word = placeFile(path("office/my-writer"));
  settings().set(line::WordPath, word);
  EXPECT_TRUE(LoadOfficeProgram("WINWORD.EXE"));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, word);
  EXPECT_TRUE(started[0].arguments.isEmpty());

  officeSuite = placeFile(path("lo/soffice"));
  EXPECT_TRUE(LoadOfficeProgram("EXCEL.EXE"));
  EXPECT_EQ(started.last().program, officeSuite);
  EXPECT_EQ(started.last().arguments, QStringList{"--calc"});
  EXPECT_TRUE(LoadOfficeProgram("MSPUB.EXE", path("a b.odg")));
  EXPECT_EQ(started.last().arguments, QStringList({"--draw", path("a b.odg")}));

  officeSuite.clear();
  EXPECT_FALSE(LoadOfficeProgram("POWERPNT.EXE"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("soffice"));
}

}  // namespace
}  // namespace vh::chore
