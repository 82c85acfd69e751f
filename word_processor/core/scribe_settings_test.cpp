#include "word_processor/core/scribe_settings.h"

#include <gtest/gtest.h>

#include "common/platform/system/password_hash.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::scribe {
namespace {

class ScribeSettingsTest : public test::ProgramFolderTest {};

TEST_F(ScribeSettingsTest, DefaultsBeforeTheFileIsRead) {
  ScribeSettings s(folder());
  EXPECT_EQ(s.text(line::TocMarker), QString(QChar(0xa7)));
  EXPECT_EQ(s.number(line::DefaultTabWidth), 567);
  EXPECT_EQ(s.text(line::PaperName), QStringLiteral("A4"));
  EXPECT_EQ(s.number(line::PaperWidth), 11907);
  EXPECT_EQ(s.number(line::PaperHeight), 16840);
  EXPECT_EQ(s.number(1143), 30);
  EXPECT_EQ(s.number(line::DeleteBackupsAtExit), 1);
  EXPECT_EQ(s.text(line::AutoReloadListFile), path(QStringLiteral("VH_Scribe_AutoReload.lst")));
}

TEST_F(ScribeSettingsTest, AFirstExitWritesAll1245Lines) {
  ScribeSettings s(folder());
  ASSERT_TRUE(s.write(path(kSettingsFileName)));
  const QByteArray bytes = readFile(kSettingsFileName);
  EXPECT_EQ(bytes.count("\r\n"), 1245);
  const QList<QByteArray> lines = bytes.split('\n');
  // Number texts never set are written as 0; lines 44 and 45 with a blank.
  EXPECT_EQ(lines[533 - 1], QByteArray("0\r"));
  EXPECT_EQ(lines[1133 - 1], QByteArray("0\r"));
  EXPECT_EQ(lines[44 - 1], QByteArray(" 0\r"));
  EXPECT_EQ(lines[60 - 1], QByteArray("567\r"));
}

// An editor's "Unicode" (UTF-16 either way round, with its byte-order
// mark) holds the same values: a folder in Cyrillic and a text with
// umlauts come back whole, and the mark is no part of line 1.
TEST_F(ScribeSettingsTest, AFileSavedAsUtf16IsReadAsTheTextItHolds) {
  const QString folderName = QStringLiteral("/home/\u041f\u0430\u043f\u043a\u0430");
  const QString footer = QStringLiteral("Fu\u00dfzeile \u00e4\u00f6\u00fc");
  QString text = folderName + QStringLiteral("\r\n1\r\n");
  for (int i = 3; i < 22; ++i) text += QStringLiteral("\r\n");
  text += footer + QStringLiteral("\r\n");
  for (const bool little : {true, false}) {
    QByteArray bytes = little ? QByteArray("\xff\xfe") : QByteArray("\xfe\xff");
    for (const QChar c : text) {
      const char lo = char(c.unicode() & 0xff), hi = char(c.unicode() >> 8);
      bytes.append(little ? lo : hi).append(little ? hi : lo);
    }
    writeFile(kSettingsFileName, bytes);
    ScribeSettings s(folder());
    const ScribeSettings::ReadOutcome r = s.read(path(kSettingsFileName));
    EXPECT_TRUE(r.found);
    EXPECT_FALSE(r.unreadable);
    EXPECT_EQ(s.text(line::DefaultFolder), folderName) << little;
    EXPECT_EQ(s.number(line::ShowToolBar), 1) << little;
    EXPECT_EQ(s.text(22), footer) << little;
    // Written back, the values read again as they were.
    ASSERT_TRUE(s.write(path(kSettingsFileName)));
    ScribeSettings again(folder());
    again.read(path(kSettingsFileName));
    EXPECT_EQ(again.text(line::DefaultFolder), folderName);
    EXPECT_EQ(again.text(22), footer);
  }
}

TEST_F(ScribeSettingsTest, LinesReadByTheirKinds) {
  struct Case {
    int line;
    const char *text;
    const char *expected;
  } cases[] = {
      {2, "1.5", "2"},       {2, "2.5", "2"},   {2, "abc", "0"},    {2, "40000", "0"},   {151, "40000", "40000"},
      {3, ".75", "0.75"},    {3, "0,75", "0"},  {55, "2.54", "2.54"}, {17, "#x", "#"},
      {563, "letters", "0"}, {563, "3", "3"},   {565, "letters", "0"},
  };
  for (const Case &c : cases) {
    ScribeSettings s(folder());
    QByteArray file;
    for (int i = 1; i < c.line; ++i) file += "\r\n";
    file += QByteArray(c.text) + "\r\n";
    s.parse(file);
    EXPECT_EQ(s.lines().value(c.line).toString(), QLatin1String(c.expected)) << c.line << " " << c.text;
  }
}

TEST_F(ScribeSettingsTest, TwinLinesTakeTheLaterOneAndWriteBoth) {
  ScribeSettings s(folder());
  QByteArray file;
  for (int i = 1; i <= 45; ++i) file += (i == 15 ? "3" : i == 44 ? "5" : "") + QByteArray("\r\n");
  s.parse(file);
  EXPECT_EQ(s.number(15), 5);
  ASSERT_TRUE(s.write(path(kSettingsFileName)));
  const QList<QByteArray> lines = readFile(kSettingsFileName).split('\n');
  EXPECT_EQ(lines[14], QByteArray("5\r"));
  EXPECT_EQ(lines[43], QByteArray(" 5\r"));
}

TEST_F(ScribeSettingsTest, TextsWithLineBreaksNeverShiftLaterLines) {
  ScribeSettings s(folder());
  s.set(line::LastFindString, QStringLiteral("find\r\nthis\tnow"));
  s.set(line::DefaultFolder, QStringLiteral("/a\rb"));
  s.set(line::UserName, QString(QStringLiteral("me") + QChar(0) + QStringLiteral("you")));
  ASSERT_TRUE(s.write(path(kSettingsFileName)));
  ScribeSettings back(folder());
  back.read(path(kSettingsFileName));
  EXPECT_EQ(back.text(line::LastFindString), QStringLiteral("findthisnow"));
  EXPECT_EQ(back.text(line::DefaultFolder), QStringLiteral("/ab"));
  EXPECT_EQ(back.text(line::UserName), QStringLiteral("meyou"));
  EXPECT_EQ(back.number(line::DefaultTabWidth), 567);
  EXPECT_EQ(readFile(kSettingsFileName).count("\r\n"), 1245);
}

TEST_F(ScribeSettingsTest, ShortLongBinaryAndHugeFiles) {
  {
    ScribeSettings s(folder());
    QByteArray file;
    for (int i = 1; i <= 1000; ++i) file += "1\r\n";
    s.parse(file);
    EXPECT_EQ(s.number(1143), 30);  // beyond the file: default
    EXPECT_EQ(s.number(line::DefaultTabWidth), 1);
  }
  {
    ScribeSettings s(folder());
    QByteArray binary(70000, '\0');
    for (int i = 0; i < binary.size(); ++i) binary[i] = char(i * 7919 % 251);
    s.parse(binary);  // no crash; whatever lines it makes are kept to their kinds
    EXPECT_TRUE(s.write(path(kSettingsFileName)));
    EXPECT_EQ(readFile(kSettingsFileName).count("\r\n"), 1245);
  }
  {
    ScribeSettings s(folder());
    s.parse("567");  // a last line without its end is not read
    EXPECT_EQ(s.text(1), QString());
  }
}

TEST_F(ScribeSettingsTest, APlainScreenLockPasswordIsNeverWrittenBack) {
  QByteArray file;
  for (int i = 1; i < line::ScreenLockPassword; ++i) file += "\r\n";
  file += "open sesame\r\n";
  writeFile(kSettingsFileName, file);
  ScribeSettings s(folder());
  s.read(path(kSettingsFileName));
  EXPECT_NE(s.text(line::ScreenLockPassword), QStringLiteral("open sesame"));
  EXPECT_TRUE(verifyPassword(QStringLiteral("open sesame"), s.text(line::ScreenLockPassword)));
  ASSERT_TRUE(s.write(path(kSettingsFileName)));
  const QByteArray written = readFile(kSettingsFileName);
  EXPECT_FALSE(written.contains("open sesame"));
  EXPECT_TRUE(isPasswordHash(QString::fromLatin1(written.split('\n')[line::ScreenLockPassword - 1].trimmed())));
}

TEST_F(ScribeSettingsTest, AProtectedOrEmptyScreenLockLineIsKeptAsItIs) {
  const QString record = hashPassword(QStringLiteral("kept"));
  for (const QString &stored : {record, QString()}) {
    ScribeSettings s(folder());
    s.set(line::ScreenLockPassword, stored);
    ASSERT_TRUE(s.write(path(kSettingsFileName)));
    ScribeSettings back(folder());
    back.read(path(kSettingsFileName));
    EXPECT_EQ(back.text(line::ScreenLockPassword), stored);
  }
}

}  // namespace
}  // namespace vh::scribe
