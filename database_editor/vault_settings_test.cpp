#include "database_editor/vault_settings.h"

#include <gtest/gtest.h>

#include <QStringEncoder>

#include "common/platform/system/drives.h"
#include "common/platform/system/password_hash.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::vault {
namespace {

class VaultSettingsTest : public vh::test::ProgramFolderTest {};

// A settings file of 124 lines, the given ones set.
QByteArray settingsLines(const QHash<int, QByteArray> &set) {
  QByteArray out;
  for (int n = 1; n <= 124; ++n) out += set.value(n) + "\r\n";
  return out;
}

TEST_F(VaultSettingsTest, MissingFileKeepsTheDefaultsAndSaysSo) {
  VaultSettings s;
  EXPECT_FALSE(s.read(path("VH_Vault.ini")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:\r\n\r\n" +
                                                    path("VH_Vault.ini")));
  EXPECT_EQ(s.number(line::LocateIgnoreCase), 1);
  EXPECT_EQ(s.text(line::MacroFile), path("VH_Vault.mac"));
  EXPECT_EQ(s.text(line::ColumnWidthsFile), path("VH_Vault.clw"));
  EXPECT_EQ(s.text(line::Delimiter), "|");
  EXPECT_EQ(s.text(line::LeftMarker), "» ");
  EXPECT_EQ(s.number(line::ButtonColour), -1);
}

TEST_F(VaultSettingsTest, ReaderKeepsWholeLinesTheLastLineAndDefaultsForBadNumbers) {
  QByteArray bytes;
  for (int n = 1; n <= 59; ++n) {
    if (n == 12) bytes += "/opt/" + QByteArray(400, 'p') + "/prog\r\n";  // longer than an old line buffer
    else if (n == 15) bytes += "99999999999999\r\n";                   // out of range
    else if (n == 33) bytes += "1\r\n";
    else if (n == 51) bytes += "/somewhere/else\r\n";
    else if (n == 53) bytes += QByteArray("12\0" "34\r\n", 7);
    else bytes += "\r\n";
  }
  bytes += "777";  // line 60 without its line end
  VaultSettings s;
  ASSERT_TRUE(s.read(writeFile("VH_Vault.ini", bytes)));
  EXPECT_EQ(s.text(line::YourProgram), "/opt/" + QString(400, 'p') + "/prog");
  EXPECT_EQ(s.number(line::GridBackColour), 0);
  EXPECT_EQ(s.number(line::UseColumnWidthsFile), 1);
  EXPECT_EQ(s.number(line::FrameLeft), 1234);  // zero bytes dropped
  EXPECT_EQ(s.number(line::FileDialogLeft), 777);
  EXPECT_EQ(s.text(line::ProgramFolder), folder());  // never taken from the file
  EXPECT_EQ(s.text(line::ColumnWidthsFile), path("VH_Vault.clw"));  // line 72 missing
  EXPECT_EQ(s.number(line::LocateIgnoreCase), 0);  // line 14 was there, empty
  EXPECT_EQ(s.number(line::ButtonColour), -1);      // line 112 was not

  // Written whole: 124 lines, the current folder in lines 9 to 11.
  QDir::setCurrent(folder());
  ASSERT_TRUE(s.write(path("out.ini")));
  const QList<QByteArray> lines = readFile("out.ini").split('\n');
  ASSERT_EQ(lines.size(), 125);
  EXPECT_EQ(lines.back(), "");
  EXPECT_EQ(lines[9], folder().toUtf8() + "\r");
  EXPECT_EQ(lines[10], "*.*\r");
  EXPECT_EQ(lines[50], folder().toUtf8() + "\r");
  EXPECT_EQ(lines[59], "777\r");
}

TEST_F(VaultSettingsTest, APlainPasswordIsProtectedAtOnce) {
  QByteArray bytes;
  for (int n = 1; n <= 124; ++n) bytes += (n == 124 ? QByteArray("harbour") : QByteArray()) + "\r\n";
  VaultSettings s;
  ASSERT_TRUE(s.read(writeFile("VH_Vault.ini", bytes)));
  EXPECT_TRUE(isPasswordHash(s.text(line::ReturnPassword)));
  EXPECT_TRUE(verifyPassword("harbour", s.text(line::ReturnPassword)));
  ASSERT_TRUE(s.write(path("VH_Vault.ini")));
  EXPECT_FALSE(readFile("VH_Vault.ini").contains("harbour"));
}

TEST_F(VaultSettingsTest, AFailedWriteKeepsTheOldFileAndIsReportedOnlyWhenAsked) {
  writeFile("blocked", "x");
  VaultSettings s;
  EXPECT_FALSE(s.write(path("blocked/VH_Vault.ini")));
  EXPECT_TRUE(prompts().messages.isEmpty());
  s.set(line::ShowFileErrors, 1);
  EXPECT_FALSE(s.write(path("blocked/VH_Vault.ini")));
  ASSERT_EQ(prompts().messages.size(), 1);
  const QStringList shown = prompts().messages[0].text.split("\r\n");
  ASSERT_EQ(shown.size(), 5);
  EXPECT_EQ(shown[0], "Cannot save this file :");
  EXPECT_EQ(shown[2], path("blocked/VH_Vault.ini"));
  EXPECT_TRUE(shown[4].startsWith("Possible reason :  \"")) << shown[4].toStdString();
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  EXPECT_EQ(readFile("blocked"), "x");
}

// What the file's lines give when it is read, as its own characters; and
// whether the exit's write leaves the file as the user had it.
struct WideCase {
  const char *name;
  const char *codec;   // QStringConverter name
  bool lastLineEnded;  // the last line followed by CR LF
};

class VaultSettingsWideTest : public VaultSettingsTest, public ::testing::WithParamInterface<WideCase> {};

TEST_P(VaultSettingsWideTest, AFileSavedAsUnicodeIsReadByItsCharacters) {
  const WideCase c = GetParam();
  QString text;
  for (int n = 1; n <= 60; ++n) {
    if (n == 12) text += QString::fromUtf8("/home/jörg/Программы/prog");
    else if (n == 33) text += QStringLiteral("1");
    else if (n == 60) text += QStringLiteral("777");
    else text += QString();
    if (n < 60 || c.lastLineEnded) text += QStringLiteral("\r\n");
  }
  QStringEncoder encoder(c.codec, QStringEncoder::Flag::WriteBom);
  const QByteArray bytes = encoder(text);
  VaultSettings s;
  ASSERT_TRUE(s.read(writeFile("VH_Vault.ini", bytes)));
  EXPECT_EQ(s.text(line::YourProgram), QString::fromUtf8("/home/jörg/Программы/prog"));
  EXPECT_EQ(s.number(line::UseColumnWidthsFile), 1);
  EXPECT_EQ(s.number(line::FileDialogLeft), 777);
  // Read whole, so the exit writes it in the program's own form.
  ASSERT_TRUE(s.write(path("VH_Vault.ini")));
  EXPECT_EQ(readFile("VH_Vault.ini").count("\r\n"), 124);
}

INSTANTIATE_TEST_SUITE_P(Forms, VaultSettingsWideTest,
                         ::testing::Values(WideCase{"Utf16LE", "UTF-16LE", true}, WideCase{"Utf16LEOpen", "UTF-16LE", false},
                                           WideCase{"Utf16BE", "UTF-16BE", true}, WideCase{"Utf32LE", "UTF-32LE", true},
                                           WideCase{"Utf8Bom", "UTF-8", true}),
                         [](const auto &info) { return std::string(info.param.name); });

// A settings file brought from Windows names its files there ("D:\..."):
// they are the files of the drive table, as every path read from a file.
TEST_F(VaultSettingsTest, PathsInWindowsFormAreTakenThroughTheDriveTable) {
  setDriveTableOverride(fakeDrives("CD"));
  QDir().mkpath(path("d/Tools"));
  writeFile("d/Tools/Cells.mac", "a\r\n");
  VaultSettings s;
  ASSERT_TRUE(s.read(writeFile("VH_Vault.ini", settingsLines({{17, "D:\\Forms\\Names.dbr"},
                                                                {18, "d:\\tools\\cells.mac"},
                                                                {19, "C:\\Cells.sho"},
                                                                {58, "D:\\Tools"},
                                                                {67, "D:\\Tools\\Words.lst"},
                                                                {72, "D:\\Tools\\VH_Vault.clw"},
                                                                {121, "D:\\Pictures\\Wall.jpg"}}))));
  EXPECT_EQ(s.text(line::ReportFormPath), path("d/Forms/Names.dbr"));
  EXPECT_EQ(s.text(line::MacroFile), path("d/Tools/Cells.mac"));  // the case as on the disk
  EXPECT_EQ(s.text(line::ShortcutFile), path("c/Cells.sho"));
  EXPECT_EQ(s.text(line::FileDialogFolder), path("d/Tools"));
  EXPECT_EQ(s.text(67), path("d/Tools/Words.lst"));
  EXPECT_EQ(s.text(line::ColumnWidthsFile), path("d/Tools/VH_Vault.clw"));
  EXPECT_EQ(s.text(line::WallpaperFile), path("d/Pictures/Wall.jpg"));
}

// A file the start could not read whole holds the user's settings, which
// the defaults of this run must not replace at exit.
TEST_F(VaultSettingsTest, AFileNotReadWholeIsNeverReplacedAtExit) {
  QByteArray cutInACharacter = QByteArray("\xff\xfe", 2);
  for (int n = 1; n <= 124; ++n) cutInACharacter += QByteArray("1\0\r\0\n\0", 6);
  cutInACharacter.chop(1);  // half a character at the end
  QByteArray large(PositionalSettings::kMaxFileBytes + 10, 'x');
  for (qsizetype i = 5; i < large.size(); i += 100) large[i] = '\n';
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {{"cut.ini", cutInACharacter}, {"large.ini", large}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = writeFile(c.name, c.bytes);
    VaultSettings s;
    s.read(file);
    s.set(line::ShowFileErrors, 1);
    EXPECT_FALSE(s.write(file));
    EXPECT_EQ(readFile(c.name), c.bytes);
  }
}

}  // namespace
}  // namespace vh::vault
