#include "file_manager/core/shelver_settings.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>

#include "common/platform/system/password_hash.h"
#include "common/testing/program_folder_fixture.h"
#include "file_manager/core/test_settings_lines.h"

namespace vh::shelver {
namespace {

class ShelverSettingsTest : public vh::test::ProgramFolderTest {};

QList<QByteArray> fileLines(const QByteArray &bytes) {
  QList<QByteArray> lines = bytes.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

TEST_F(ShelverSettingsTest, MissingFileIsToldOnceAndAWholeFileIsWrittenAtExit) {
  ShelverSettings s;
  EXPECT_FALSE(s.read(path("VH_Shelver.ini")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].title, "Initialisation file");
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
  EXPECT_EQ(s.text(line::BackupTemplate), "*.*");
  EXPECT_EQ(s.number(line::QuickViewStep), 3);
  EXPECT_EQ(s.text(line::ExtProgList), path("EXT_PROG.LST"));
  ASSERT_TRUE(s.write(path("VH_Shelver.ini")));
  const QList<QByteArray> lines = fileLines(readFile("VH_Shelver.ini"));
  ASSERT_EQ(lines.size(), kSettingsLines);
  for (const QByteArray &l : lines) EXPECT_TRUE(l.endsWith('\r'));
  EXPECT_EQ(lines[line::SortColumn - 1], " 0\r") << "int16+ lines carry a blank before a value that is not negative";
  EXPECT_EQ(lines[line::ShowHidden - 1], "0\r");
}

TEST_F(ShelverSettingsTest, ValuesOutOfRangeKeepTheirStartOrFallBack) {
  QByteArray file;
  for (int n = 1; n <= kSettingsLines; ++n) {
    QByteArray v;
    if (n == line::SortColumn) v = "5";
    if (n == line::SortOrder) v = "-1";
    if (n == line::ShowHidden) v = " 1";  // a flag is "1" exactly
    if (n == line::ShowReadOnly) v = "1";
    if (n == line::QuickViewStep) v = "40000";  // no 16-bit value
    if (n == line::SplitterLeft) v = "2.5";
    if (n == line::ViewStyle) v = "12abc";
    file += v + "\r\n";
  }
  ShelverSettings s;
  s.parse(file);
  EXPECT_EQ(s.number(line::SortColumn), 0);
  EXPECT_EQ(s.number(line::SortOrder), 0);
  EXPECT_FALSE(s.flag(line::ShowHidden));
  EXPECT_TRUE(s.flag(line::ShowReadOnly));
  EXPECT_EQ(s.number(line::QuickViewStep), 3);
  EXPECT_EQ(s.number(line::SplitterLeft), 2);
  EXPECT_EQ(s.number(line::ViewStyle), 12);
}

TEST_F(ShelverSettingsTest, LinesThisProgramDoesNotUseAreWrittenBackAsTheyWereRead) {
  QByteArray file;
  const QByteArray longPath = "C:\\" + QByteArray(600, 'p') + "\\x.lst";
  const QByteArray hashed = hashPassword("harbour").toLatin1();
  for (int n = 1; n <= kSettingsLines + 5; ++n) {
    if (n == 12) file += " 1\r\n";
    else if (n == 245) file += hashed + "\r\n";
    else if (n == 626) file += ".25\r\n";
    else if (n == 665) file += "-7\r\n";
    else if (n == 87) file += longPath + "\r\n";
    else file += "\r\n";
  }
  ShelverSettings s;
  s.parse(file);
  const QList<QByteArray> lines = fileLines(s.serialize());
  ASSERT_EQ(lines.size(), kSettingsLines) << "lines past the last are dropped";
  EXPECT_EQ(lines[11], " 1\r");
  EXPECT_EQ(lines[244], hashed + "\r");
  EXPECT_EQ(lines[625], ".25\r");
  EXPECT_EQ(lines[664], "-7\r");
  EXPECT_EQ(lines[86], longPath + "\r") << "a long line is kept whole";
}

TEST_F(ShelverSettingsTest, ASettingOnTwoLinesTakesTheLaterLineAndWritesBoth) {
  ShelverSettings s;
  s.parse(settingsFileWith({{482, "3"}, {704, "5"}, {112, "C:\\old.lst"}, {190, "C:\\words.lst"}, {607, "a"}, {608, "b"}}));
  EXPECT_EQ(s.number(482), 5);
  EXPECT_EQ(s.text(112), "C:\\words.lst");
  EXPECT_EQ(s.text(607), "b");
  s.set(483, 120);
  const QList<QByteArray> lines = fileLines(s.serialize());
  EXPECT_EQ(lines[482 - 1], "5\r");
  EXPECT_EQ(lines[704 - 1], "5\r");
  EXPECT_EQ(lines[483 - 1], "120\r");
  EXPECT_EQ(lines[703 - 1], "120\r");
  EXPECT_EQ(lines[112 - 1], "C:\\words.lst\r");
  EXPECT_EQ(lines[190 - 1], "C:\\words.lst\r");
}

TEST_F(ShelverSettingsTest, TheJpegQualityIsOneSettingOnLines373And506) {
  ShelverSettings s;
  s.parse(settingsFileWith({{373, "3"}, {506, "70"}}));
  EXPECT_EQ(s.number(373), 70) << "the later line wins";
  s.set(373, 50);
  const QList<QByteArray> lines = fileLines(s.serialize());
  EXPECT_EQ(lines[373 - 1], "50\r");
  EXPECT_EQ(lines[506 - 1], "50\r");
}

TEST_F(ShelverSettingsTest, TheCurrentFilesListIsVarnholtCflUnlessAUsersVarnholtLstIsThere) {
  const auto touch = [this](const QString &name) {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("/a.txt\r\n");
  };
  const QList<QByteArray> shippedLines = fileLines(ShelverSettings::shippedDefaults());
  EXPECT_EQ(shippedLines.value(379 - 1), "Varnholt.cfl\r");
  EXPECT_EQ(shippedLines.value(699 - 1), "1\r") << "a new installation shows its tool bar";
  EXPECT_EQ(shippedLines.value(492 - 1), "1\r");
  EXPECT_EQ(ShelverSettings().text(line::YourPrograms), path("Varnholt.cfl"));
  touch("Varnholt.lst");
  // A list kept under the earlier default stays the one in use.
  EXPECT_EQ(ShelverSettings().text(line::YourPrograms), path("Varnholt.lst"));
  ShelverSettings shipped;
  shipped.parse(settingsFileWith({{379, "Varnholt.cfl"}}));
  EXPECT_EQ(shipped.text(line::YourPrograms), path("Varnholt.lst"));
  ShelverSettings chosen;
  chosen.parse(settingsFileWith({{379, path("mine.cfl").toUtf8()}}));
  EXPECT_EQ(chosen.text(line::YourPrograms).toStdString(), path("mine.cfl").toStdString()) << "a path the user chose is kept";
  touch("Varnholt.cfl");
  EXPECT_EQ(ShelverSettings().text(line::YourPrograms), path("Varnholt.cfl"));
}

TEST_F(ShelverSettingsTest, WholeNumberLinesKeepTheirValueUnlessTheLineIsANumber) {
  ShelverSettings s;
  s.set(170, 9);
  s.set(171, 1);
  s.set(315, 77);
  s.set(64, 4);
  s.parse(settingsFileWith({{170, "12abc"}, {171, ""}, {315, " 40000 "}, {64, "2.5"}, {41, "12abc"}}));
  EXPECT_EQ(s.number(170), 9) << "letters after the digits: not a number";
  EXPECT_EQ(s.number(171), 1) << "an empty line leaves the value";
  EXPECT_EQ(s.number(315), 40000) << "blanks around the number are allowed";
  EXPECT_EQ(s.number(64), 2) << "rounded half to even";
  EXPECT_EQ(s.number(41), 12) << "an ordinary number line reads the leading number";
}

// The four display filters are flags: true only for a line that is
// exactly "1", and written back as "1" or "0" whatever the line held.
TEST_F(ShelverSettingsTest, TheDisplayFiltersAreWrittenAsOneOrZero) {
  ShelverSettings s;
  s.parse(settingsFileWith({{line::ShowArchived, " 1"}, {line::ShowHidden, "-1"}, {line::ShowSystem, "1"},
                            {line::ShowReadOnly, "True"}}));
  EXPECT_FALSE(s.flag(line::ShowArchived));
  EXPECT_FALSE(s.flag(line::ShowHidden));
  EXPECT_TRUE(s.flag(line::ShowSystem));
  EXPECT_FALSE(s.flag(line::ShowReadOnly));
  const QList<QByteArray> lines = fileLines(s.serialize());
  EXPECT_EQ(lines[line::ShowArchived - 1], "0\r");
  EXPECT_EQ(lines[line::ShowHidden - 1], "0\r");
  EXPECT_EQ(lines[line::ShowSystem - 1], "1\r");
  EXPECT_EQ(lines[line::ShowReadOnly - 1], "0\r");
}

TEST_F(ShelverSettingsTest, TheAllowedCharactersLoseTheirLeadingBlanks) {
  ShelverSettings s;
  s.parse(settingsFileWith({{80, "   ~,'_-+ "}, {81, "  7"}}));
  EXPECT_EQ(s.text(80), "~,'_-+ ");
}

TEST_F(ShelverSettingsTest, APasswordKeptInTheClearIsWrittenHashedFromTheNextSave) {
  ShelverSettings s;
  s.parse(settingsFileWith({{245, "lantern"}}));
  const QList<QByteArray> lines = fileLines(s.serialize());
  const QString stored = QString::fromLatin1(lines[245 - 1].chopped(1));
  EXPECT_FALSE(stored.contains("lantern"));
  EXPECT_TRUE(isPasswordHash(stored));
  EXPECT_TRUE(verifyPassword("lantern", stored));
  ShelverSettings none;
  none.parse(settingsFileWith({}));
  EXPECT_TRUE(none.text(245).isEmpty()) << "no password stays none";
}

// Every line of a file the program wrote comes back as it was written,
// whatever each line held before: numbers of every sign and size, halves,
// texts, blanks, characters beyond plain ASCII.
TEST_F(ShelverSettingsTest, AFileTheProgramWroteIsReadAndWrittenBackUnchanged) {
  const QByteArray shapes[] = {"7", "-32768", " 32767", "2147483647", "-2147483648", "3.5", ".25", "-1.5",
                               "12abc", "", " ", "C:\\Drive_G\\list.lst", "caf\xe9 \x80 ~", "1E+10", "40000"};
  QByteArray file;
  for (int n = 1; n <= kSettingsLines; ++n) file += shapes[n % std::size(shapes)] + "\r\n";
  ShelverSettings first;
  first.parse(file);
  const QByteArray written = first.serialize();
  ShelverSettings again;
  again.parse(written);
  const QList<QByteArray> before = fileLines(written), after = fileLines(again.serialize());
  ASSERT_EQ(before.size(), kSettingsLines);
  ASSERT_EQ(after.size(), kSettingsLines);
  for (int n = 1; n <= kSettingsLines; ++n) EXPECT_EQ(after[n - 1], before[n - 1]) << "line " << n;
}

TEST_F(ShelverSettingsTest, ALargeFileIsReadWhole) {
  // Far beyond 32 KB: every line is still read.
  QByteArray file;
  for (int n = 1; n <= kSettingsLines; ++n) file += (n == line::Pattern ? QByteArray("*.rtf") : QByteArray(100, 'x')) + "\r\n";
  ASSERT_GT(file.size(), 32768);
  ShelverSettings s;
  s.parse(file);
  EXPECT_EQ(s.text(line::Pattern), "*.rtf");
  EXPECT_EQ(s.text(line::WordEditor), QString(100, 'x'));
}

TEST_F(ShelverSettingsTest, WriteFailureIsReportedAndKeepsTheOldFile) {
  writeFile("VH_Shelver.ini", "old\r\n");
  ShelverSettings s;
  // A folder in the way of the file's name cannot be replaced.
  QDir(folder()).mkdir("blocked.ini");
  EXPECT_FALSE(s.write(path("blocked.ini")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.contains("Cannot save this file"));
  EXPECT_EQ(readFile("VH_Shelver.ini"), "old\r\n");
}

// A settings file that is there but whose bytes cannot be read (a link to
// a file every read of which fails) leaves the start values for the run
// and is never replaced by them: the save says it is left as it is.
TEST_F(ShelverSettingsTest, AFileThatCannotBeReadKeepsTheStartValuesAndIsNotWrittenOver) {
  const QString file = path("VH_Shelver.ini");
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), file));
  ShelverSettings s;
  EXPECT_FALSE(s.read(file));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(s.text(line::BackupTemplate), "*.*");
  s.set(line::BackupTemplate, QStringLiteral("*.txt"));
  EXPECT_FALSE(s.write(file));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
  EXPECT_TRUE(prompts().messages[0].text.contains("could not be read when the program started"));
  EXPECT_EQ(QFileInfo(file).symLinkTarget(), "/proc/self/mem");
  // Another file takes the settings as usual.
  ASSERT_TRUE(s.write(path("copy.ini")));
  EXPECT_EQ(fileLines(readFile("copy.ini")).size(), kSettingsLines);
}

// A file the reader can take only in part is kept as it is: written back,
// every line it did not take would hold this run's start values.
TEST_F(ShelverSettingsTest, AFileTakenOnlyInPartIsNotWrittenOver) {
  QByteArray lines;
  for (int n = 1; n <= kSettingsLines; ++n)
    lines += (n == line::ConfirmExit ? QByteArray("1") : n == line::StartupWindow ? QByteArray("4") : QByteArray()) +
             "\r\n";
  QByteArray wide("\xff\xfe");
  for (const char c : lines) wide += QByteArray(1, c) + '\0';
  QByteArray huge = lines;
  // A text line far past any settings file's size ahead of the others.
  huge.insert(0, QByteArray(PositionalSettings::kMaxFileBytes, 'x'));
  const struct {
    const char *what;
    QByteArray bytes;
  } cases[] = {
      {"UTF-16 with a lone surrogate at its end", wide + QByteArray("\x00\xd8", 2)},
      {"larger than any settings file", huge},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    prompts().messages.clear();
    writeFile("VH_Shelver.ini", c.bytes);
    ShelverSettings s;
    EXPECT_FALSE(s.read(path("VH_Shelver.ini")));
    s.set(line::BackupTemplate, QStringLiteral("*.txt"));
    EXPECT_FALSE(s.write(path("VH_Shelver.ini")));
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
    EXPECT_TRUE(prompts().messages[0].text.contains("could not be read when the program started"));
    EXPECT_TRUE(readFile("VH_Shelver.ini") == c.bytes) << "the file is left as it was";
  }
  // The same file whole is read and written as usual.
  writeFile("VH_Shelver.ini", wide);
  ShelverSettings s;
  EXPECT_TRUE(s.read(path("VH_Shelver.ini")));
  EXPECT_EQ(s.number(line::StartupWindow), 4);
  EXPECT_EQ(s.number(line::ConfirmExit), 1);
  EXPECT_TRUE(s.write(path("VH_Shelver.ini")));
  EXPECT_EQ(fileLines(readFile("VH_Shelver.ini")).size(), kSettingsLines);
}

// A pipe or a folder under the settings file's name is there, so it is not
// "cannot locate"; it is never read (a pipe would wait for a writer) and
// stays as it is at exit, where the save says why.
TEST_F(ShelverSettingsTest, APipeOrAFolderUnderTheNameIsLeftAsItIs) {
  const QString pipe = path("pipe.ini"), folderName = path("folder.ini");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  ASSERT_TRUE(QDir().mkpath(folderName + "/inside"));
  for (const QString &file : {pipe, folderName}) {
    SCOPED_TRACE(file.toStdString());
    prompts().messages.clear();
    ShelverSettings s;
    EXPECT_FALSE(s.read(file));
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_EQ(s.text(line::BackupTemplate), "*.*");
    EXPECT_FALSE(s.write(file));
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
  }
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_TRUE(QFileInfo(folderName + "/inside").isDir());
}

}  // namespace
}  // namespace vh::shelver
