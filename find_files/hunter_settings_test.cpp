#include "find_files/hunter_settings.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>

#include "common/platform/system/drives.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::hunter {
namespace {

class HunterSettingsTest : public vh::test::ProgramFolderTest {
 protected:
  // A file of the given lines (1-based), the others empty, joined by `end`.
  QString writeLines(const QMap<int, QByteArray> &values, int count = kSettingsLines, const QByteArray &end = "\r\n") {
    QByteArray bytes;
    for (int n = 1; n <= count; ++n) bytes += values.value(n) + end;
    return writeFile("VH_Hunter.ini", bytes);
  }
};

TEST_F(HunterSettingsTest, AMissingFileSaysSoAndKeepsTheDefaults) {
  HunterSettings s;
  EXPECT_FALSE(s.read(HunterSettings::defaultPath()));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
  EXPECT_TRUE(prompts().messages[0].text.contains(path("VH_Hunter.ini")));
  EXPECT_EQ(s.text(line::Template), "*.*");
  EXPECT_EQ(s.number(line::ButtonColour), kNoButtonColour);
  EXPECT_EQ(s.text(line::FileNameList), path("ListOfFileNames.lst"));
  EXPECT_EQ(s.text(line::OpenWithList), path("OpenFilePrograms.lst"));
}

TEST_F(HunterSettingsTest, LinesEndAtCrLfCrOrLf) {
  for (const QByteArray &end : {QByteArray("\r\n"), QByteArray("\r"), QByteArray("\n")}) {
    writeLines({{3, "notes"}, {5, " 2"}, {8, "11"}, {34, "*.pdf"}, {45, "255"}, {124, "last"}}, kSettingsLines, end);
    HunterSettings s;
    ASSERT_TRUE(s.read(HunterSettings::defaultPath()));
    EXPECT_EQ(s.text(line::Fragment), "notes");
    EXPECT_EQ(s.number(line::SortColumn), 2) << "a blank before the number";
    EXPECT_EQ(s.number(line::DisplayFontSize), 11) << "none";
    EXPECT_EQ(s.text(line::Template), "*.pdf");
    EXPECT_EQ(s.number(line::ButtonColour), 255);
    EXPECT_EQ(s.text(124), "last");
  }
}

TEST_F(HunterSettingsTest, BadValuesKeepWhatTheLineHadBefore) {
  writeLines({{5, "7"},          // sort column beyond 3
              {6, "-1"},
              {8, "70000"},      // no 16-bit number
              {9, "12abc"},      // the leading number
              {10, "abc"},       // no number: 0
              {89, "60"},        // QuickView width beyond 48
              {93, "9"},         // side-bar step beyond 7
              {34, ""}},         // an empty template becomes "*.*"
             40);                // a short file: the rest keeps its defaults
  HunterSettings s;
  ASSERT_TRUE(s.read(HunterSettings::defaultPath()));
  EXPECT_EQ(s.number(line::SortColumn), 0);
  EXPECT_EQ(s.number(line::DisplayFontSize), 0);
  EXPECT_EQ(s.number(line::MainLeft), 12);
  EXPECT_EQ(s.number(line::MainTop), 0);
  EXPECT_EQ(s.number(line::QuickViewWidth), 8);
  EXPECT_EQ(s.number(line::SideBarStep), 0);
  EXPECT_EQ(s.text(line::Template), "*.*");
  EXPECT_EQ(s.number(line::ButtonColour), kNoButtonColour) << "a file without line 45 paints nothing";
}

TEST_F(HunterSettingsTest, AnEmptyNumberLineKeepsItsDefault) {
  writeLines({{45, ""}, {89, "  "}, {5, "x"}});
  HunterSettings s;
  ASSERT_TRUE(s.read(HunterSettings::defaultPath()));
  EXPECT_EQ(s.number(line::ButtonColour), kNoButtonColour) << "no button colour, not black";
  EXPECT_EQ(s.number(line::QuickViewWidth), 8);
  EXPECT_EQ(s.number(line::SortColumn), 0) << "text that is no number reads as 0";
}

TEST_F(HunterSettingsTest, ZeroBytesAndLinesBeyondTheLastAreIgnored) {
  static const char start[] = "C\r\n/fol\0der\r\n";
  QByteArray bytes(start, sizeof start - 1);
  bytes.append(QByteArray("x\r\n").repeated(200));
  writeFile("VH_Hunter.ini", bytes);
  HunterSettings s;
  ASSERT_TRUE(s.read(HunterSettings::defaultPath()));
  EXPECT_EQ(s.text(line::StartFolder), "/folder");
  EXPECT_EQ(s.text(124), "x");
}

TEST_F(HunterSettingsTest, WrittenWholeWithTheirFormsAndWithoutLineBreaksInTexts) {
  HunterSettings s;
  s.set(line::SortColumn, 1);
  s.set(line::MainLeft, -120);
  s.set(line::MenuFontSize, 9);
  s.set(line::ButtonColour, 255);
  s.set(line::Fragment, QStringLiteral("two\r\nlines"));
  s.set(line::StartFolder, QString::fromUtf8("/data/\xe4\xb8\xad"));
  const QByteArray bytes = s.serialize();
  const QList<QByteArray> lines = bytes.split('\n');
  ASSERT_EQ(bytes.count("\r\n"), kSettingsLines);
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  EXPECT_EQ(lines[line::SortColumn - 1], " 1\r");
  EXPECT_EQ(lines[line::MainLeft - 1], "-120\r");
  EXPECT_EQ(lines[line::MenuFontSize - 1], "9\r");
  EXPECT_EQ(lines[line::ButtonColour - 1], "255\r");
  EXPECT_EQ(lines[line::Fragment - 1], "twolines\r");

  // And read back as written, the folder with characters beyond the code page too.
  ASSERT_TRUE(s.write(HunterSettings::defaultPath()));
  HunterSettings back;
  ASSERT_TRUE(back.read(HunterSettings::defaultPath()));
  EXPECT_EQ(back.text(line::StartFolder), QString::fromUtf8("/data/\xe4\xb8\xad"));
  EXPECT_EQ(back.number(line::MainLeft), -120);
  EXPECT_EQ(back.text(line::Fragment), "twolines");
}

TEST_F(HunterSettingsTest, AFileSavedAsUnicodeIsReadByItsCharactersAndWrittenBackWhole) {
  const QString folder = QString::fromUtf8("/data/\xd0\x9f\xd0\xb0\xd0\xbf\xd0\xba\xd0\xb0 \xc3\xa4");
  QString text;
  for (int n = 1; n <= kSettingsLines; ++n)
    text += (n == 2 ? folder : n == 5 ? QStringLiteral(" 2") : n == 64 ? QStringLiteral("/opt/\u0411") : QString()) +
            QStringLiteral("\r\n");
  const struct {
    const char *form;
    QStringConverter::Encoding encoding;
  } forms[] = {{"UTF-16LE", QStringConverter::Utf16LE}, {"UTF-16BE", QStringConverter::Utf16BE},
               {"UTF-32LE", QStringConverter::Utf32LE}, {"UTF-32BE", QStringConverter::Utf32BE}};
  for (const auto &f : forms) {
    QStringEncoder encoder(f.encoding, QStringEncoder::Flag::WriteBom);
    writeFile("VH_Hunter.ini", encoder.encode(text));
    HunterSettings s;
    ASSERT_TRUE(s.read(HunterSettings::defaultPath())) << f.form;
    EXPECT_EQ(s.text(line::StartFolder), folder) << f.form;
    EXPECT_EQ(s.number(line::SortColumn), 2) << f.form;
    EXPECT_EQ(s.text(line::YourBrowser), QStringLiteral("/opt/\u0411")) << f.form;
    EXPECT_TRUE(s.text(line::StartDrive).isEmpty()) << f.form << ": the mark is no character of line 1";
    ASSERT_TRUE(s.write(HunterSettings::defaultPath())) << f.form;
    HunterSettings back;
    ASSERT_TRUE(back.read(HunterSettings::defaultPath())) << f.form;
    EXPECT_EQ(back.text(line::StartFolder), folder) << f.form;
    EXPECT_EQ(back.text(line::YourBrowser), QStringLiteral("/opt/\u0411")) << f.form;
  }
}

TEST_F(HunterSettingsTest, AUnicodeFileWhoseUnitsMakeNoCharactersIsLeftAsItIs) {
  // UTF-16 with its last unit cut in half, and one with a lone surrogate.
  for (const QByteArray &bytes : {QByteArray("\xff\xfe" "C\0\r\0\n\0/", 9), QByteArray("\xff\xfe" "\x00\xd8\r\0\n\0", 8)}) {
    writeFile("VH_Hunter.ini", bytes);
    HunterSettings s;
    EXPECT_FALSE(s.read(HunterSettings::defaultPath()));
    EXPECT_EQ(s.text(line::Template), "*.*");
    EXPECT_FALSE(s.write(HunterSettings::defaultPath()));
    EXPECT_EQ(readFile("VH_Hunter.ini"), bytes);
  }
}

TEST_F(HunterSettingsTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
  writeLines({{3, "old"}});
  HunterSettings s;
  s.set(line::Fragment, QStringLiteral("new"));
  // A folder where the file should be: nothing can be written there.
  const QString blocked = path("blocked/VH_Hunter.ini");
  QDir().mkpath(blocked);
  EXPECT_FALSE(s.write(blocked));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
  EXPECT_TRUE(readFile("VH_Hunter.ini").startsWith("\r\n\r\nold\r\n"));
}

TEST_F(HunterSettingsTest, TheStoredDriveAndFolderBecomeCurrent) {
  QList<Drive> drives = fakeDrives("CD", "drive");
  setDriveTableOverride(drives);
  QDir().mkpath(path("driveD/texts"));
  HunterSettings s;
  s.set(line::StartDrive, QStringLiteral("D"));
  s.set(line::StartFolder, path("driveD/texts"));
  s.enterStoredFolder();
  EXPECT_EQ(QDir::currentPath(), path("driveD/texts"));
  // A folder that is gone: the drive's root stays current.
  s.set(line::StartFolder, path("driveD/gone"));
  s.enterStoredFolder();
  EXPECT_EQ(QDir::currentPath(), QDir(drives[1].root).absolutePath());
  // A Windows-form folder is taken on its drive.
  s.set(line::StartFolder, QStringLiteral("D:\\texts"));
  s.enterStoredFolder();
  EXPECT_EQ(QDir::currentPath(), path("driveD/texts"));
}

TEST_F(HunterSettingsTest, TheDateLimitComesFromTheListPositions) {
  HunterSettings s;
  EXPECT_EQ(s.dateLimit(), 20000101);
  s.set(line::DateFilterDay, 4);     // 5
  s.set(line::DateFilterMonth, 2);   // March
  s.set(line::DateFilterYear, 24);   // 2024
  EXPECT_EQ(s.dateLimit(), 20240305);
  s.set(line::DateFilterMonth, 12);  // no such entry: the list's first
  s.set(line::DateFilterYear, 99);
  EXPECT_EQ(s.dateLimit(), 20000105);
}

}  // namespace
}  // namespace vh::hunter
