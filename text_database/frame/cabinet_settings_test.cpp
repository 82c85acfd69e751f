#include "text_database/frame/cabinet_settings.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/platform/system/password_hash.h"
#include "common/platform/system/test_write_limit.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::cabinet {
namespace {

class CabinetSettingsTest : public vh::test::ProgramFolderTest {
 protected:
  // A file of `count` lines, the given ones set, the others empty.
  QString fileOf(int count, const QHash<int, QByteArray> &set, const QByteArray &end = "\r\n") {
    QByteArray bytes;
    for (int n = 1; n <= count; ++n) bytes += set.value(n) + end;
    return writeFile("VH_Cabinet.ini", bytes);
  }
};

TEST_F(CabinetSettingsTest, AMissingFileSaysSoAndKeepsTheDefaults) {
  QDir::setCurrent(folder());
  CabinetSettings s;
  EXPECT_FALSE(s.read(path("VH_Cabinet.ini")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "Cannot load the following file:\r\n\r\n" + path("VH_Cabinet.ini") + "\r\n\r\nCurrent dir.: " + folder());
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
  EXPECT_EQ(s.number(line::FrameWidth), 0);
  EXPECT_EQ(s.number(line::TabWidth), 720);
  EXPECT_EQ(s.text(line::WordDelimiters), defaultWordDelimiters());
  EXPECT_EQ(defaultWordDelimiters().size(), 19);

  // The end of that run creates a file of exactly 215 lines.
  ASSERT_TRUE(s.write(path("VH_Cabinet.ini")));
  const QByteArray written = readFile("VH_Cabinet.ini");
  EXPECT_EQ(written.count("\r\n"), 215);
  EXPECT_TRUE(written.endsWith("\r\n"));
  // The word delimiters keep their LF and lose their CR, on their line.
  EXPECT_TRUE(written.contains("\r\n'\",.;:#/()[]{} \t\f\n\r\n"));
}

TEST_F(CabinetSettingsTest, WritingAndReadingGivesTheSameValues) {
  CabinetSettings a;
  a.set(line::FrameLeft, 1200);
  a.set(line::FrameHeight, 9000);
  a.set(line::MenuFontName, QStringLiteral("  Carlito  "));
  a.set(line::MenuFontBold, -1);
  a.set(line::PickerPattern, QStringLiteral("*.tbx"));
  a.set(120, QStringLiteral("A5_Landscape"));
  a.set(214, QStringLiteral(" "));
  a.set(line::PickerBackColour, -1);
  a.set(line::RecentHeight, 5000);
  a.set(line::RecentWidth, 7000);
  a.set(line::PickerFolder, QString::fromUtf8("/data/Korpus Ωmega"));  // outside Windows-1252
  QDir::setCurrent(folder());
  ASSERT_TRUE(a.write(path("VH_Cabinet.ini")));
  CabinetSettings b;
  ASSERT_TRUE(b.read(path("VH_Cabinet.ini")));
  for (int n = 1; n <= kSettingsLines; ++n) {
    if (n == line::WordDelimiters) continue;
    EXPECT_EQ(b.text(n), a.text(n)) << "line " << n;
  }
  // The only change of the first round trip: the delimiters' final CR.
  EXPECT_EQ(b.text(line::WordDelimiters), QString(defaultWordDelimiters()).remove('\r'));
  EXPECT_EQ(b.text(line::CurrentFolder), folder());
  EXPECT_EQ(b.number(line::RecentHeight2), 5000);  // written with the values of 69 and 70
  EXPECT_EQ(b.number(line::RecentWidth2), 7000);
}

TEST_F(CabinetSettingsTest, NumberLines) {
  struct Case {
    const char *text;
    int line;
    qint64 expected;
  };
  const Case cases[] = {
      {"  12abc", line::FrameLeft, 12},
      {"abc", line::FrameLeft, 0},
      {"", line::FrameLeft, 0},
      {"-1", line::PickerBackColour, -1},
      {"2.5", line::TabStyle, 2},
      {"3.5", line::TabStyle, 4},
      {"40000", line::TabStyle, 7},  // out of 16-bit range: the value before reading
      {"1 2 0 0", line::FrameLeft, 1200},
      {"&HFF", line::FrameLeft, 255},
      {"&O17", line::FrameLeft, 15},
      {"1.2D3", line::FrameLeft, 1200},
      {"99999999999", line::FrameLeft, 7},
  };
  for (const Case &c : cases) {
    CabinetSettings s;
    s.set(c.line, 7);
    ASSERT_TRUE(s.read(fileOf(c.line, {{c.line, c.text}})));
    EXPECT_EQ(s.number(c.line), c.expected) << c.text;
  }
}

TEST_F(CabinetSettingsTest, ShortLongAndOddFiles) {
  // 100 lines: the rest keep their defaults.
  CabinetSettings s;
  ASSERT_TRUE(s.read(fileOf(100, {{line::FrameLeft, "300"}})));
  EXPECT_EQ(s.number(line::FrameLeft), 300);
  EXPECT_EQ(s.number(line::TabWidth), 0);  // line 53 was there, empty
  EXPECT_EQ(s.text(line::PickerFolder), "");
  // 300 lines: lines past 215 are ignored, and the next end writes 215.
  CabinetSettings l;
  ASSERT_TRUE(l.read(fileOf(300, {{215, "1"}, {216, "junk"}, {300, "x"}})));
  EXPECT_EQ(l.number(215), 1);
  ASSERT_TRUE(l.write(path("out.ini")));
  EXPECT_EQ(readFile("out.ini").count("\r\n"), 215);
  // A lone CR ends a line and keeps the next byte; an LF elsewhere belongs
  // to the value; zero bytes are dropped; the last line needs no end.
  CabinetSettings o;
  QByteArray bytes = "a\rb\r\n";
  bytes += QByteArray("1\0" "2\r\n", 5);                    // line 3
  bytes += "\r\n\r\n\r\n";                                  // lines 4 to 6
  bytes += "c\nd\r\n";                                      // line 7, a text
  bytes += "9";                                             // line 8
  ASSERT_TRUE(o.read(writeFile("VH_Cabinet.ini", bytes)));
  EXPECT_EQ(o.text(1), "a");
  EXPECT_EQ(o.text(2), "b");
  EXPECT_EQ(o.number(3), 12);
  EXPECT_EQ(o.text(line::MenuFontName), "c\nd");
  EXPECT_EQ(o.number(line::MenuFontSize), 9);
}

TEST_F(CabinetSettingsTest, APlainPasswordIsKeptOnlyInItsProtectedForm) {
  CabinetSettings s;
  ASSERT_TRUE(s.read(fileOf(215, {{line::ScreenLockPassword, "secret"}})));
  const QString stored = s.text(line::ScreenLockPassword);
  EXPECT_TRUE(isPasswordHash(stored));
  EXPECT_TRUE(verifyPassword("secret", stored));
  ASSERT_TRUE(s.write(path("VH_Cabinet.ini")));
  EXPECT_FALSE(readFile("VH_Cabinet.ini").contains("secret"));
  CabinetSettings again;
  ASSERT_TRUE(again.read(path("VH_Cabinet.ini")));
  EXPECT_EQ(again.text(line::ScreenLockPassword), stored);
  EXPECT_TRUE(verifyPassword("  secret ", again.text(line::ScreenLockPassword)));
}

TEST_F(CabinetSettingsTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
  const QString file = fileOf(215, {{line::FrameLeft, "4321"}});
  const QByteArray before = readFile("VH_Cabinet.ini");
  CabinetSettings s;
  s.set(line::MenuFontName, QString(4000, 'x'));
  {
    vh::test::WriteLimit limit(64);
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(s.write(file));
  }
  EXPECT_EQ(readFile("VH_Cabinet.ini"), before);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :\r\n\r\n" + file +
                                                    "\r\n\r\nThe error was probably triggered for the following reason : "));
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
}

}  // namespace
}  // namespace vh::cabinet
