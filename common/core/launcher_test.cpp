#include "common/core/launcher.h"
#include "common/core/host.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include "common/platform/system/drives.h"
#include "common/platform/system/suite_paths.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

// Five fake drives inside the test folder: C, E and G fixed, D removable, F
// a network share.  The suite lies in C/Varnholt, the calling program in
// C/Varnholt/VH_Scribe.
class LauncherTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    const DriveType types[] = {DriveType::Fixed, DriveType::Removable, DriveType::Fixed, DriveType::Network,
                               DriveType::Fixed};
    QList<Drive> drives = fakeDrives("CDEFG");
    for (int i = 0; i < 5; ++i) drives[i].type = types[i];
    setDriveTableOverride(drives);
    setSuiteRootOverride(path("c/Varnholt"));
    setProgramFolderOverride(path("c/Varnholt/VH_Scribe"));
    QDir().mkpath(path("c/Varnholt/VH_Scribe"));
    setProgramStarter([this](const ProgramStart &s) {
      started.append(s);
      return startSucceeds;
    });
    // A copy of a suite program running on this machine (another test, a
    // user's session) would take the start over through its single-copy
    // server; only the tests that ask for one see a running copy.
    setRunningCopyActivator([](const QString &) { return false; });
  }
  void TearDown() override {
    setProgramStarter({});
    setRunningCopyActivator({});
    clearDriveTableOverride();
    qunsetenv("VARNHOLT_HOME");
    test::ProgramFolderTest::TearDown();
  }
  QString touch(const QString &rel) { return writeFile(rel, QByteArray()); }

  QList<ProgramStart> started;
  bool startSucceeds = true;
};

const QString kVault = QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Vault\\VH_Vault.exe");

TEST_F(LauncherTest, ProgramFallBacksInTheirOrder) {
  struct Case {
    const char *what;
    QString command;
    QStringList present;  // relative to the test folder
    QString expected;     // relative; "" = nothing starts
  };
  const QString onG = QStringLiteral("G:\\Varnholt\\VH_Vault\\VH_Vault.exe");
  const QList<Case> cases = {
      {"default path", kVault, {"c/Varnholt/VH_Vault/VH_Vault", "home/VH_Vault"}, "c/Varnholt/VH_Vault/VH_Vault"},
      {"flat install folder", kVault, {"home/VH_Vault", "c/Varnholt/VH_Scribe/VH_Vault"}, "home/VH_Vault"},
      {"drive folder on a later fixed drive",
       onG,
       {"e/Drive_G/Varnholt/VH_Vault/VH_Vault", "d/Drive_G/Varnholt/VH_Vault/VH_Vault"},
       "e/Drive_G/Varnholt/VH_Vault/VH_Vault"},
      {"removable and network drives are not searched",
       onG,
       {"d/Drive_G/Varnholt/VH_Vault/VH_Vault", "f/Drive_G/Varnholt/VH_Vault/VH_Vault",
        "c/Varnholt/VH_Scribe/VH_Vault"},
       "c/Varnholt/VH_Scribe/VH_Vault"},
      {"own folder", kVault, {"c/Varnholt/VH_Scribe/VH_Vault"}, "c/Varnholt/VH_Scribe/VH_Vault"},
      {"nowhere", kVault, {}, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir scratch;
    const QStringList all = {"c/Varnholt/VH_Vault/VH_Vault", "home/VH_Vault", "c/Varnholt/VH_Scribe/VH_Vault",
                             "e/Drive_G/Varnholt/VH_Vault/VH_Vault", "d/Drive_G/Varnholt/VH_Vault/VH_Vault",
                             "f/Drive_G/Varnholt/VH_Vault/VH_Vault"};
    for (const QString &f : all) QFile::remove(path(f));
    for (const QString &f : c.present) touch(f);
    qputenv("VARNHOLT_HOME", path("home").toUtf8());
    started.clear();
    prompts().clear();

    const bool done = RunSuiteProgram(c.command);
    if (c.expected.isEmpty()) {
      EXPECT_FALSE(done);
      EXPECT_TRUE(started.isEmpty());
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_EQ(prompts().messages[0].text, cannotLocateText(path("c/Varnholt/VH_Scribe/VH_Vault")));
    } else {
      EXPECT_TRUE(done);
      ASSERT_EQ(started.size(), 1);
      EXPECT_EQ(started[0].program, path(c.expected));
      EXPECT_TRUE(started[0].arguments.isEmpty());
      EXPECT_TRUE(prompts().messages.isEmpty());
    }
  }
}

TEST_F(LauncherTest, ArgumentsArriveAsOneArgumentEach) {
  touch("c/Varnholt/VH_Vault/VH_Vault");
  touch("c/Drive_G/texts/a.txt");
  touch("c/tab\\le.dbf");
  touch("c/trail.txt ");
  QDir().mkpath(path("c/My texts"));
  QDir::setCurrent(path("c"));  // a drive root
  struct Case {
    const char *what;
    QString arg, flag;
    QString expected;
  };
  const QList<Case> cases = {
      {"a folder with a blank", path("c/My texts"), "", path("c/My texts")},
      {"a quoted name loses its quotes", '"' + path("c/My texts") + '"', "", path("c/My texts")},
      {"a quote inside a name stays", "a\"b.txt", "", path("c/a\"b.txt")},
      {"relative to the current drive root", "notes.txt", "", path("c/notes.txt")},
      {"a switch is not a name", "-print", "", "-print"},
      {"an address is not a name", "https://example.org/a b", "", "https://example.org/a b"},
      {"one character is left alone", "x", "", "x"},
      {"drive-folder form of a missing file", "G:\\texts\\a.txt", "", path("c/Drive_G/texts/a.txt")},
      {"Windows form mapped", "E:\\My Notes\\b.txt", "", path("e/My Notes/b.txt")},
      {"a folder flag passes the folder as it is", "sub dir", "IsDir", "sub dir"},
      {"a native folder keeps the backslash of its name", path("c/back\\slash"), "IsDir", path("c/back\\slash")},
      {"a folder in Windows form is mapped", "E:\\My Notes", "IsDir", path("e/My Notes")},
      {"blanks around are trimmed", "  " + path("c/My texts") + " ", "", path("c/My texts")},
      {"a native file keeps the backslash of its name", path("c/tab\\le.dbf"), "", path("c/tab\\le.dbf")},
      {"a file keeps the blank that ends its name", path("c/trail.txt "), "", path("c/trail.txt ")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    started.clear();
    EXPECT_TRUE(RunSuiteProgram(kVault, c.arg, c.flag));
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].program, path("c/Varnholt/VH_Vault/VH_Vault"));
    EXPECT_EQ(started[0].arguments, QStringList{c.expected});
  }
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(LauncherTest, NoArgumentBringsARunningCopyToTheFront) {
  touch("c/Varnholt/VH_Vault/VH_Vault");
  QStringList asked;
  bool running = true;
  setRunningCopyActivator([&](const QString &name) {
    asked.append(name);
    return running;
  });
  EXPECT_TRUE(RunSuiteProgram(kVault));
  EXPECT_EQ(asked, QStringList{"VH_Vault"});
  EXPECT_TRUE(started.isEmpty());

  running = false;
  EXPECT_TRUE(RunSuiteProgram(kVault));
  ASSERT_EQ(started.size(), 1);
  EXPECT_TRUE(started[0].arguments.isEmpty());

  // With a file to hand over, a new start is made without asking.
  asked.clear();
  EXPECT_TRUE(RunSuiteProgram(kVault, path("c/a.dbf")));
  EXPECT_TRUE(asked.isEmpty());
}

// A program's own fall-back folder comes after the drive-folder forms and
// before the program's folder; a start without argument may be a new start
// even while a copy runs.
TEST_F(LauncherTest, FallBackFolderAndAlwaysANewStart) {
  LaunchOptions options;
  options.fallbackFolder = QStringLiteral("C:\\Family");
  options.bringRunningCopyToFront = false;
  int asked = 0;
  setRunningCopyActivator([&](const QString &) {
    ++asked;
    return true;
  });
  struct Case {
    const char *what;
    QStringList present;
    QString expected;
  };
  const QList<Case> cases = {
      {"own path first", {"c/Varnholt/VH_Vault/VH_Vault", "c/Family/VH_Vault"}, "c/Varnholt/VH_Vault/VH_Vault"},
      {"fall-back folder before the program folder",
       {"c/Family/VH_Vault", "c/Varnholt/VH_Scribe/VH_Vault"},
       "c/Family/VH_Vault"},
      {"program folder last", {"c/Varnholt/VH_Scribe/VH_Vault"}, "c/Varnholt/VH_Scribe/VH_Vault"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    for (const char *f : {"c/Varnholt/VH_Vault/VH_Vault", "c/Family/VH_Vault", "c/Varnholt/VH_Scribe/VH_Vault"})
      QFile::remove(path(f));
    for (const QString &f : c.present) touch(f);
    started.clear();
    EXPECT_TRUE(RunSuiteProgram(kVault, QString(), options));
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].program, path(c.expected));
  }
  EXPECT_EQ(asked, 0);
  // Without the options the same program folder copy is the one found, and
  // the fall-back folder is not searched.
  touch("c/Family/VH_Vault");
  EXPECT_EQ(locateSuiteProgram(kVault).path, path("c/Varnholt/VH_Scribe/VH_Vault"));
}

// A program that keeps its files beside itself: an argument without a
// folder is taken there, and a file found nowhere else by its name there;
// switches, addresses and files that exist are handed on as they are.
TEST_F(LauncherTest, ArgumentFolderTakesNamesAndMissingFiles) {
  touch("c/Varnholt/VH_Vault/VH_Vault");
  touch("c/Drive_G/texts/a.txt");
  touch("e/here.txt");
  QDir::setCurrent(path("e"));
  LaunchOptions options;
  options.argumentFolder = path("c/Varnholt/VH_Scribe");
  struct Case {
    const char *what;
    QString arg;
    QString expected;
  };
  const QList<Case> cases = {
      {"a bare name is taken in the folder", "notes.txt", path("c/Varnholt/VH_Scribe/notes.txt")},
      {"one character is left alone", "x", "x"},
      {"an existing file stays", path("e/here.txt"), path("e/here.txt")},
      {"the drive-folder form comes first", "G:\\texts\\a.txt", path("c/Drive_G/texts/a.txt")},
      {"a missing file is taken there by its name", path("e/gone/b.txt"), path("c/Varnholt/VH_Scribe/b.txt")},
      {"a switch stays", "-print", "-print"},
      {"an address stays", "https://example.org/a", "https://example.org/a"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    started.clear();
    EXPECT_TRUE(RunSuiteProgram(kVault, c.arg, options));
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].arguments, QStringList{c.expected}) << started[0].arguments.join(",").toStdString();
  }
  // Without the folder a bare name is the current folder's and a missing
  // file is handed on as it is.
  started.clear();
  EXPECT_TRUE(RunSuiteProgram(kVault, "notes.txt"));
  EXPECT_TRUE(RunSuiteProgram(kVault, path("e/gone/b.txt")));
  ASSERT_EQ(started.size(), 2);
  EXPECT_EQ(started[0].arguments, QStringList{path("e/notes.txt")});
  EXPECT_EQ(started[1].arguments, QStringList{path("e/gone/b.txt")});
}

TEST_F(LauncherTest, EmptyProgramOrFailedStartIsReported) {
  EXPECT_FALSE(RunSuiteProgram(QString(), path("c/a.txt")));
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("( Filename empty! )"));

  touch("c/Varnholt/VH_Vault/VH_Vault");
  startSucceeds = false;
  prompts().clear();
  EXPECT_FALSE(RunSuiteProgram(kVault, path("c/a.txt")));
  ASSERT_EQ(prompts().messages.size(), 1);
  // Found, but refused: named with the reason, not as missing.
  const QString text = prompts().messages[0].text;
  EXPECT_TRUE(text.startsWith("The program could not be started:")) << text.toStdString();
  EXPECT_TRUE(text.contains(path("c/Varnholt/VH_Vault/VH_Vault")));
}

TEST_F(LauncherTest, CannotLocateBoxText) {
  QDir::setCurrent(path("c"));
  QString caller = QString();
  ShowCannotLocate(caller);
  EXPECT_TRUE(caller.isEmpty());
  ShowCannotLocate(QStringLiteral("/x/y.exe"));
  ASSERT_EQ(prompts().messages.size(), 2);
  const QString rest =
      "\r\n\r\nCheck the path before the name and see whether\r\nthe program/file exists on your hard disk.\r\n"
      "(the error may be due to an unavailable\r\nminor option of the Varnholt suite)";
  EXPECT_EQ(prompts().messages[0].text,
            "Cannot locate the following program/file:\r\n\r\n( Filename empty! )" + rest);
  EXPECT_EQ(prompts().messages[1].text, "Cannot locate the following program/file:\r\n\r\n/x/y.exe" + rest);
  EXPECT_EQ(prompts().messages[1].icon, mb::Critical);
  EXPECT_EQ(prompts().messages[1].buttons, mb::OkOnly);
  EXPECT_EQ(prompts().messages[1].title, QDir::currentPath());

  // The brief form: a warning titled with the program's name, no advice.
  prompts().clear();
  ShowCannotLocate(QString(), CannotLocateForm::Brief);
  ShowCannotLocate(QStringLiteral("/x/help.txt"), CannotLocateForm::Brief);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "Cannot locate the following program/file:\r\n\r\n( Filename empty! )\r\n");
  EXPECT_EQ(prompts().messages[1].text, "Cannot locate the following program/file:\r\n\r\n/x/help.txt\r\n");
  EXPECT_EQ(prompts().messages[1].icon, mb::Exclamation);
  EXPECT_EQ(prompts().messages[1].buttons, mb::OkOnly);
  EXPECT_TRUE(prompts().messages[1].title.isEmpty());  // the message service puts the program's name there
}

TEST_F(LauncherTest, AddressBeginningWithHyphenIsRefused) {
  touch("c/browser");
  EXPECT_FALSE(RunProgramWithAddress(path("c/browser"), " --remote-debugging-port=9222"));
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(RunProgramWithAddress(path("c/browser"), "https://mail.example.org"));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].arguments, QStringList{"https://mail.example.org"});
}

TEST_F(LauncherTest, WebmailAsksForTheAddressKeepsItAndStartsTheBrowser) {
  Host host;
  Host::install(&host);
  touch("c/browser");
  host.setValue("BrowserProgram", path("c/browser"));
  host.setValue("WebmailAddress", "https://old.example.org");
  prompts().queueInput(QString("  "));
  EXPECT_FALSE(OpenWebmail());
  ASSERT_EQ(prompts().inputs.size(), 1);
  EXPECT_EQ(prompts().inputs[0].prompt, "Enter URL for webmail interface.");
  EXPECT_EQ(prompts().inputs[0].defaultText, "https://old.example.org");
  EXPECT_TRUE(started.isEmpty());
  prompts().queueInput(std::nullopt);
  EXPECT_FALSE(OpenWebmail());
  prompts().queueInput(QString("https://mail.example.org"));
  EXPECT_TRUE(OpenWebmail());
  EXPECT_EQ(host.value("WebmailAddress").toString(), "https://mail.example.org");
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, path("c/browser"));
  EXPECT_EQ(started[0].arguments, QStringList{"https://mail.example.org"});
  Host::install(nullptr);
}

TEST_F(LauncherTest, ExploreFolderOpensTheFolderOrTheCurrentOne) {
  QList<QUrl> opened;
  setUrlOpener([&](const QUrl &u) {
    opened.append(u);
    return true;
  });
  QDir().mkpath(path("texts"));
  ExploreFolder(path("texts"));
  ExploreFolder(path("gone"));
  ExploreFolder(QString());
  touch("texts/a.tbx");
  ExploreFolder(path("texts/a.tbx"));
  EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(path("texts")), QUrl::fromLocalFile(QDir::currentPath()),
                                 QUrl::fromLocalFile(QDir::currentPath()), QUrl::fromLocalFile(path("texts"))}));
  setUrlOpener({});
}

TEST_F(LauncherTest, WithoutAFileManagerTheFolderAndTheTrashAreToldNotSilentlyDropped) {
  // Neither xdg-open nor xdg-mime can be found: the desktop has no program
  // for folders, whoever runs the test.
  const QByteArray savedPath = qgetenv("PATH");
  QDir().mkpath(path("emptybin"));
  qputenv("PATH", path("emptybin").toLocal8Bit());
  QDir().mkpath(path("texts"));
  EXPECT_FALSE(DesktopHasFileManager());
  EXPECT_FALSE(ExploreFolder(path("texts")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("No file manager could be started for this folder:"));
  EXPECT_TRUE(prompts().messages[0].text.contains(path("texts")));
  EXPECT_FALSE(ShowRecycleBin());
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.contains("Trash"));
  qputenv("PATH", savedPath);
}

TEST_F(LauncherTest, AnOpenerThatFailsIsToldAsAMissingFileManager) {
  setUrlOpener([](const QUrl &) { return false; });
  EXPECT_FALSE(ExploreFolder(QString()));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QDir::toNativeSeparators(QDir::currentPath())));
  setUrlOpener({});
}

TEST(QuoteIfHasSpaceTest, Cases) {
  struct Case {
    QString in, out;
  };
  const QList<Case> cases = {
      {"C:\\My texts", "\"C:\\My texts\""}, {"a\"b c", "a\"b c"}, {"plain", "plain"}, {"", ""}, {"   ", "   "}};
  for (const Case &c : cases) EXPECT_EQ(QuoteIfHasSpace(c.in), c.out) << c.in.toStdString();
}

TEST_F(LauncherTest, DriveFolderForms) {
  touch("e/Drive_G/texts/a.txt");  // G:\texts\a.txt kept on E
  touch("g/notes/b.txt");          // C:\Drive_G\notes\b.txt has its original
  struct Case {
    QString in, out;
  };
  const QList<Case> mapCases = {
      {"G:\\texts\\a.txt", path("e/Drive_G/texts/a.txt")},
      {path("g/texts/a.txt"), path("e/Drive_G/texts/a.txt")},
      {"C:\\Drive_G\\notes\\b.txt", path("g/notes/b.txt")},
      {"G:\\texts\\none.txt", "G:\\texts\\none.txt"},
      {"plain.txt", "plain.txt"},
  };
  for (const Case &c : mapCases) EXPECT_EQ(MapDriveFolderPath(c.in), c.out) << c.in.toStdString();

  EXPECT_EQ(FindDriveLetterForPath(":\\Drive_G\\texts\\a.txt"), path("e/Drive_G/texts/a.txt"));
  EXPECT_EQ(FindDriveLetterForPath(":\\Drive_G\\texts\\none.txt"), path("g/Drive_G/texts/none.txt"));
}

TEST_F(LauncherTest, LocateFileOnAnyDrive) {
  touch("c/Varnholt/VH_Scribe/list.lst");
  touch("e/Drive_G/texts/a.txt");
  touch("g/notes/b.txt");
  struct Case {
    QString in, out, callerAfter;
  };
  const QList<Case> cases = {
      {"list.lst", path("c/Varnholt/VH_Scribe/list.lst"), path("c/Varnholt/VH_Scribe/list.lst")},
      {"G:\\texts\\a.txt", path("e/Drive_G/texts/a.txt"), path("g/texts/a.txt")},
      {"C:\\Drive_G\\notes\\b.txt", path("g/notes/b.txt"), "C:\\Drive_G\\notes\\b.txt"},
      {path("g/notes/b.txt"), path("g/notes/b.txt"), path("g/notes/b.txt")},
  };
  for (const Case &c : cases) {
    QString caller = c.in;
    EXPECT_EQ(LocateFileOnAnyDrive(caller), c.out) << c.in.toStdString();
    EXPECT_EQ(caller, c.callerAfter) << c.in.toStdString();
  }
  QString missing = QStringLiteral("G:\\texts\\none.txt");
  EXPECT_FALSE(QFileInfo::exists(LocateFileOnAnyDrive(missing)));
}

TEST_F(LauncherTest, UnicodeFileExplorerAndClipboardViewer) {
  touch("c/Varnholt/VH_Scribe/GlyphAtlas");
  EXPECT_TRUE(RunUnicodeFileExplorer(path("c/My texts")));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, path("c/Varnholt/VH_Scribe/GlyphAtlas"));
  EXPECT_EQ(started[0].arguments, QStringList{path("c/My texts")});

  touch("c/Varnholt/GlyphAtlas/GlyphAtlas");
  EXPECT_TRUE(RunUnicodeFileExplorer(path("c")));
  EXPECT_EQ(started.back().program, path("c/Varnholt/GlyphAtlas/GlyphAtlas"));

  QFile::remove(path("c/Varnholt/GlyphAtlas/GlyphAtlas"));
  QFile::remove(path("c/Varnholt/VH_Scribe/GlyphAtlas"));
  EXPECT_FALSE(RunUnicodeFileExplorer(path("c")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, cannotLocateText(path("c/Varnholt/VH_Scribe/GlyphAtlas")));

  touch("c/Varnholt/VH_Snipwatch/VH_Snipwatch");
  EXPECT_TRUE(RunClipboardViewer());
  EXPECT_EQ(started.back().program, path("c/Varnholt/VH_Snipwatch/VH_Snipwatch"));
}

// The real start: a program started through the launcher gets a name with
// a blank as one argument.
TEST(LauncherStartTest, RealProgramReceivesItsArgument) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString out = tmp.filePath("args.txt");
  qputenv("LAUNCH_PROBE_OUT", out.toUtf8());
  const QString arg = tmp.filePath("my notes; $(x) 'a'.txt");
  EXPECT_TRUE(RunSuiteProgram(QStringLiteral(VH_BIN_DIR "/launch_target_probe"), arg));
  QDeadlineTimer deadline(20000);
  while (!QFile::exists(out) && !deadline.hasExpired()) QThread::msleep(20);
  qunsetenv("LAUNCH_PROBE_OUT");
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()), arg);
}

// A program that a user's setting names by a path from no root is never
// the current folder's file of that name; a bare name is found on PATH.
TEST_F(LauncherTest, AProgramIsNeverLookedForInTheCurrentFolder) {
  touch("e/bin/browser");
  touch("e/browser");
  QDir::setCurrent(path("e"));
  EXPECT_FALSE(RunSuiteProgram(QStringLiteral("bin/browser"), path("c/a.htm")));
  EXPECT_FALSE(RunSuiteProgram(QStringLiteral("browser"), path("c/a.htm")));
  EXPECT_TRUE(started.isEmpty()) << started.value(0).program.toStdString();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, cannotLocateText(QStringLiteral("bin/browser")));

  const QString tool = touch("g/tools/browser");
  QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeOwner);
  const QByteArray oldPath = qgetenv("PATH");
  qputenv("PATH", path("g/tools").toUtf8());
  const bool ran = RunSuiteProgram(QStringLiteral("browser"), path("c/a.htm"));
  qputenv("PATH", oldPath);
  EXPECT_TRUE(ran);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, tool);
}

// A program of a setting on one file: started by the path found, with the
// file as its one argument; one not set, or named by a bare name that only
// the current folder holds, is said and nothing starts.
TEST_F(LauncherTest, AUsersProgramStartsOnTheFileOrIsSaidMissing) {
  const QString viewer = touch("e/tools/viewer");
  EXPECT_TRUE(startUserProgramWith(viewer, QStringLiteral("-a.pdf")));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, viewer);
  EXPECT_EQ(started[0].arguments, QStringList{QStringLiteral("-a.pdf")});
  EXPECT_TRUE(prompts().messages.isEmpty());

  QDir::setCurrent(path("e/tools"));
  for (const QString &setting : {QString(), QStringLiteral("viewer"), QStringLiteral("./viewer")}) {
    SCOPED_TRACE(setting.toStdString());
    prompts().clear();
    EXPECT_FALSE(startUserProgramWith(setting, QStringLiteral("a.pdf")));
    EXPECT_EQ(started.size(), 1);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, cannotLocateText(setting));
  }

  // One that the system will not start is named with its reason.
  prompts().clear();
  startSucceeds = false;
  EXPECT_FALSE(startUserProgramWith(viewer, QStringLiteral("a.pdf")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The program could not be started:")));
}

}  // namespace
}  // namespace vh
