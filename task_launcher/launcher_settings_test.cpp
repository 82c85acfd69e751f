#include "task_launcher/launcher_settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include "common/platform/system/test_open_limit.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::chore {
namespace {

class LauncherSettingsTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    settings() = LauncherSettings();
    settings().SettingsPath = path("Chore_Board.ini");
  }
  void TearDown() override {
    settings() = LauncherSettings();
    ProgramFolderTest::TearDown();
  }
  static QByteArray lines(const QStringList &values) {
    QByteArray bytes;
    for (const QString &v : values) bytes += v.toUtf8() + "\r\n";
    return bytes;
  }
  // 39 lines, the given ones set, the others empty.
  static QByteArray file(std::initializer_list<std::pair<int, QString>> set) {
    QStringList values(kSettingsLines);
    for (const auto &[l, v] : set) values[l - 1] = v;
    return lines(values);
  }
};

TEST_F(LauncherSettingsTest, WrittenByteForByteInLineOrder) {
  LauncherSettings &s = settings();
  s.set(line::MainTop, -1);
  s.set(line::MainLeft, 1200);
  s.set(line::DeadlinesFile, " C:\\Notes\\due.ltr ");
  s.set(line::MenuFontName, "Arial");
  s.set(line::MenuFontSize, 10);
  s.set(line::MenuFontBold, -1);
  s.set(line::MainBackColor, 0xF7FFFF);
  s.set(line::LinkImageSize, 480);
  s.set(line::ShowLinkBar, 1);
  s.set(line::LinkBarWidth, 16320);
  ASSERT_TRUE(s.SaveParameterFile());
  QStringList expected(kSettingsLines, "0");
  for (int text : {3, 4, 5, 6, 14, 15, 16, 17, 18, 19, 20, 21, 28, 29, 30, 32, 33, 34, 35, 36}) expected[text - 1] = "";
  expected[0] = "-1";
  expected[1] = "1200";
  expected[2] = " C:\\Notes\\due.ltr ";
  expected[5] = "Arial";
  expected[6] = "10";
  expected[7] = "-1";
  expected[11] = "16252927";
  expected[12] = "480";
  expected[37] = "1";
  expected[38] = "16320";
  EXPECT_EQ(readFile("Chore_Board.ini"), lines(expected));

  // Read back, the file is written again unchanged, blanks included.
  settings() = LauncherSettings();
  settings().SettingsPath = path("Chore_Board.ini");
  EXPECT_EQ(settings().ReadParameterFile(), LauncherSettings::ReadOutcome::Read);
  EXPECT_EQ(settings().text(line::DeadlinesFile), " C:\\Notes\\due.ltr ");
  EXPECT_EQ(settings().serialize(), lines(expected));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(LauncherSettingsTest, NumberLinesFollowTheReadersRules) {
  struct Case {
    QString text;
    qint64 expected;
  };
  const Case cases[] = {{"12.5", 12}, {"13.5", 14}, {"letters", 0}, {"", 0}, {"  -1", -1}, {"7abc", 7},
                        {"99999", 3},  // beyond 16 bits: the value before stays
                        {"-40000", 3}};
  for (const Case &c : cases) {
    settings() = LauncherSettings();
    settings().SettingsPath = path("Chore_Board.ini");
    settings().set(line::MenuFontSize, 3);
    writeFile("Chore_Board.ini", file({{line::MenuFontSize, c.text}}));
    settings().ReadParameterFile();
    EXPECT_EQ(settings().number(line::MenuFontSize), c.expected) << c.text.toStdString();
  }
  // A 32-bit line takes what a 16-bit one refuses.
  writeFile("Chore_Board.ini", file({{line::LinkBarWidth, "99999"}}));
  settings().ReadParameterFile();
  EXPECT_EQ(settings().number(line::LinkBarWidth), 99999);
}

TEST_F(LauncherSettingsTest, ShortAndLongFilesAndTextsOutsideTheCodePage) {
  writeFile("Chore_Board.ini", lines({"10", "20", "a", "b", "c", "Arial", "9", "0", "5", "16000"}));
  settings().ReadParameterFile();
  EXPECT_EQ(settings().number(line::MainWidth), 16000);
  EXPECT_EQ(settings().number(line::MainHeight), 0);
  EXPECT_EQ(settings().serialize().count("\r\n"), kSettingsLines);

  QStringList long45(45, "1");
  long45[28] = QStringLiteral("/home/kü/程序/mine");  // line 29, the user's own program
  writeFile("Chore_Board.ini", lines(long45));
  settings().ReadParameterFile();
  EXPECT_EQ(settings().text(line::YourProgramPath), QStringLiteral("/home/kü/程序/mine"));
  ASSERT_TRUE(settings().SaveParameterFile());
  const QByteArray written = readFile("Chore_Board.ini");
  EXPECT_EQ(written.count("\r\n"), kSettingsLines);
  EXPECT_TRUE(written.contains(QStringLiteral("/home/kü/程序/mine").toUtf8()));
}

TEST_F(LauncherSettingsTest, MissingFileIsNamedOnceAndWrittenWholeAtExit) {
  EXPECT_EQ(settings().ReadParameterFile(), LauncherSettings::ReadOutcome::Missing);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("Cannot locate the following program/file:"));
  EXPECT_TRUE(prompts().messages[0].text.contains(path("Chore_Board.ini")));
  ASSERT_TRUE(settings().SaveParameterFile());
  EXPECT_EQ(readFile("Chore_Board.ini").count("\r\n"), kSettingsLines);
}

TEST_F(LauncherSettingsTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
  writeFile("Chore_Board.ini", file({{line::MainTop, "77"}}));
  settings().ReadParameterFile();
  // A settings path inside a folder that does not exist cannot be written.
  settings().SettingsPath = path("gone/Chore_Board.ini");
  EXPECT_FALSE(settings().SaveParameterFile());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
  EXPECT_EQ(readFile("Chore_Board.ini"), file({{line::MainTop, "77"}}));
}

TEST_F(LauncherSettingsTest, AnUnreadableFileIsToldAndNeverOverwritten) {
  const QByteArray original = file({{line::MainTop, "77"}, {line::WordPath, "/opt/word"}});
  writeFile("Chore_Board.ini", original);
  {
    // The system refuses to open the file while the settings are read.
    vh::test::OpenLimit noOpening;
    ASSERT_TRUE(noOpening.active());
    EXPECT_EQ(settings().ReadParameterFile(), LauncherSettings::ReadOutcome::Unreadable);
  }
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("cannot be read"));
  // Writable again, the file is still not written over with the defaults.
  settings().set(line::MainTop, 5);
  EXPECT_FALSE(settings().SaveParameterFile());
  EXPECT_EQ(readFile("Chore_Board.ini"), original);
}

TEST_F(LauncherSettingsTest, AFileLargerThanTheReaderTakesIsNeverOverwritten) {
  QByteArray large = file({{line::MainTop, "77"}});
  large += QByteArray(PositionalSettings::kMaxFileBytes, 'x') + "\r\n";
  writeFile("Chore_Board.ini", large);
  EXPECT_EQ(settings().ReadParameterFile(), LauncherSettings::ReadOutcome::Read);
  EXPECT_EQ(settings().number(line::MainTop), 77);
  prompts().clear();
  EXPECT_FALSE(settings().SaveParameterFile());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
  EXPECT_TRUE(prompts().messages[0].text.contains("could not be read when the program started"));
  EXPECT_EQ(readFile("Chore_Board.ini"), large);
}

TEST_F(LauncherSettingsTest, PasswordRecordsWellFormedAreKeptOthersAreConverted) {
  const QString salt(32, 'a'), key(64, '0');
  struct Case {
    QString line;
    bool wellFormed;
  };
  const Case cases[] = {
      {"$pbkdf2-sha256$100000$" + salt + "$" + key, true},
      {"$pbkdf2-sha256$1$" + salt + "$" + key, true},
      {"$pbkdf2-sha256$9999999$" + salt + "$" + key, true},
      {"$pbkdf2-sha256$0$" + salt + "$" + key, false},         // a count of 0
      {"$pbkdf2-sha256$12345678$" + salt + "$" + key, false},  // eight digits
      {"$pbkdf2-sha256$100000$" + salt.left(31) + "$" + key, false},
      {"$pbkdf2-sha256$100000$" + salt + "$" + key + "0", false},
      {"$pbkdf2-sha256$100000$" + salt + "$" + key + " ", false},
      {"$pbkdf2-sha256$+10$" + salt + "$" + key, false},
      {"$pbkdf2-sha256$100000$" + QString(32, 'g') + "$" + key, false},
      {"pbkdf2-sha256$100000$" + salt + "$" + key, false},  // the other programs' shape
      {"$pbkdf2-sha1$100000$" + salt + "$" + key, false},
      {"open sesame", false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(isPasswordHash(c.line, launcherPasswordShape()), c.wellFormed) << c.line.toStdString();
    settings() = LauncherSettings();
    settings().SettingsPath = path("Chore_Board.ini");
    writeFile("Chore_Board.ini", file({{line::ReturnPassword, c.line}}));
    settings().ReadParameterFile();
    const QString stored = settings().text(line::ReturnPassword);
    EXPECT_TRUE(isPasswordHash(stored, launcherPasswordShape())) << c.line.toStdString();
    const QByteArray onDisk = readFile("Chore_Board.ini");
    if (c.wellFormed) {
      EXPECT_EQ(stored, c.line);
    } else {
      // Converted at once: the plain text is neither kept nor on disk.
      EXPECT_TRUE(settings().CheckReturnPassword(c.line)) << c.line.toStdString();
      EXPECT_FALSE(onDisk.contains(c.line.toUtf8())) << c.line.toStdString();
      EXPECT_TRUE(onDisk.contains(stored.toUtf8()));
    }
  }
}

TEST_F(LauncherSettingsTest, ReturnPasswordIsSaltedTrimmedAndRemovedByBlanks) {
  LauncherSettings &s = settings();
  EXPECT_FALSE(s.HasReturnPassword());
  EXPECT_FALSE(s.CheckReturnPassword(""));
  s.SetReturnPassword("  lantern ");
  const QString first = s.text(line::ReturnPassword);
  EXPECT_TRUE(first.startsWith("$pbkdf2-sha256$100000$"));
  EXPECT_TRUE(s.CheckReturnPassword("lantern"));
  // Blanks around the typed text cannot lock the user out.
  EXPECT_TRUE(s.CheckReturnPassword(" lantern  "));
  EXPECT_FALSE(s.CheckReturnPassword("Lantern"));
  EXPECT_FALSE(s.CheckReturnPassword(""));
  s.SetReturnPassword("lantern");
  EXPECT_NE(s.text(line::ReturnPassword), first);
  EXPECT_TRUE(s.CheckReturnPassword("lantern"));
  s.SetReturnPassword("   ");
  EXPECT_FALSE(s.HasReturnPassword());
  EXPECT_FALSE(s.CheckReturnPassword("lantern"));
}

// The build lays the shipped settings beside the program; a rebuild must
// not put them over the settings the user's runs have written there.
TEST_F(LauncherSettingsTest, TheBuildLaysTheShippedSettingsOnlyWhereTheUserHasNone) {
  QFile source(QStringLiteral(VH_SOURCE_DIR "/Chore_Board.ini"));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  const QByteArray shipped = source.readAll();
  EXPECT_EQ(shippedLauncherSettings(), shipped);

  const QByteArray users = file({{line::MenuFontName, "Calibri"}, {line::WebListFile, "/home/me/sites.lst"}});
  struct Case {
    const char *folder;
    QByteArray before;  // empty: no settings file yet
    QByteArray after;
  };
  const Case cases[] = {{"fresh", {}, shipped}, {"used", users, users}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.folder);
    ASSERT_TRUE(QDir().mkpath(path(c.folder)));
    if (!c.before.isEmpty()) writeFile(QString::fromLatin1(c.folder) + "/Chore_Board.ini", c.before);
    QProcess lay;
    lay.start(QStringLiteral(VH_BIN_DIR "/Chore_Board_default_settings"), {path(c.folder)});
    ASSERT_TRUE(lay.waitForFinished(30000));
    EXPECT_EQ(lay.exitCode(), 0);
    EXPECT_EQ(readFile(QString::fromLatin1(c.folder) + "/Chore_Board.ini"), c.after);
  }
}

}  // namespace
}  // namespace vh::chore
