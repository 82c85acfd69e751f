#include "find_text/seeker_settings.h"

#include "common/testing/program_folder_fixture.h"

namespace vh::seeker {
namespace {

class SeekerSettingsTest : public test::ProgramFolderTest {
 protected:
  static QList<QByteArray> fileLines(const QByteArray &bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();  // after the last CR LF
    for (QByteArray &l : lines) l.chop(1);
    return lines;
  }
};

TEST_F(SeekerSettingsTest, FirstRunSaysTheFileIsMissingAndWritesAllLines) {
  SeekerSettings s;
  EXPECT_FALSE(s.read(SeekerSettings::defaultPath()));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
  s.applyDefaultsForEmptyValues();
  EXPECT_EQ(s.number(line::ButtonColour), -1) << "no colour chosen yet: no black buttons";
  EXPECT_EQ(s.text(line::DesktopFontName), "Segoe UI");
  EXPECT_EQ(s.number(line::DesktopFontSize), 8);
  EXPECT_EQ(s.text(line::HistoryFile), path("VH_Seeker_History.lst"));
  EXPECT_EQ(s.text(line::StorageMark), QStringLiteral("\u00A7"));
  EXPECT_EQ(s.text(line::TextArrayFile), "VH_Seeker.TAR");

  ASSERT_TRUE(s.write(SeekerSettings::defaultPath()));
  const QList<QByteArray> lines = fileLines(readFile("VH_Seeker.INI"));
  ASSERT_EQ(lines.size(), kSettingsLines);
  EXPECT_EQ(lines[3 - 1], "*.*");
  EXPECT_EQ(lines[4 - 1], " 0");   // with the sign's blank
  EXPECT_EQ(lines[15 - 1], "0");   // trimmed
  EXPECT_EQ(lines[68 - 1], " 12");
  EXPECT_EQ(lines[99 - 1], " 0");  // a number written for an empty value
  EXPECT_EQ(lines[165 - 1], "-1");
  EXPECT_EQ(lines[104 - 1], ";");
  EXPECT_EQ(lines[65 - 1], "\xA7");
}

TEST_F(SeekerSettingsTest, ReadsLinesByNumberWithTheirOwnRules) {
  QByteArray file;
  for (int n = 1; n <= 110; ++n) {
    QByteArray value;
    switch (n) {
      case 4: value = "99999"; break;        // out of a 16-bit range: keeps its value
      case 6: value = " 7"; break;
      case 13: value = "12.5"; break;        // halves to the even number
      case 15: value = "1"; break;
      case 16: value = " 1"; break;
      case 51: value = QByteArray(3000, 'x'); break;  // no line length limit
      case 52: value = "junk"; break;        // not a number: 0
      case 65: value = ""; break;
      case 75: value = ""; break;
      case 104: value = ""; break;           // present and empty: empty, not ";"
      case 94: value = "-1500"; break;
      case 95: value = "- 15\t00"; break;    // blanks inside a number are passed over
      case 10: value = " *.txt; *.log"; break;  // a text keeps its blanks
      default: value = QByteArray::number(n % 2); break;
    }
    file += value + (n % 3 == 0 ? "\n" : "\r\n");  // line ends of any kind
  }
  file.insert(10, QByteArray("\0", 1));  // zero bytes are dropped
  writeFile("VH_Seeker.INI", file);
  SeekerSettings s;
  s.set(4, 5);
  ASSERT_TRUE(s.read(SeekerSettings::defaultPath()));
  s.applyDefaultsForEmptyValues();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(s.number(4), 5);
  EXPECT_EQ(s.number(6), 7);
  EXPECT_EQ(s.number(13), 12);
  EXPECT_EQ(s.number(15), 1);
  EXPECT_EQ(s.number(16), 1);
  EXPECT_EQ(s.text(51).size(), 3000);
  EXPECT_EQ(s.number(52), 0);
  EXPECT_EQ(s.text(65), QStringLiteral("\u00A7"));
  EXPECT_EQ(s.text(75), "VH_Seeker.TAR");
  EXPECT_EQ(s.text(104), "");
  EXPECT_EQ(s.number(94), -1500);
  EXPECT_EQ(s.number(95), -1500);
  EXPECT_EQ(s.text(10), " *.txt; *.log");
  // Lines the file does not have keep their defaults.
  EXPECT_EQ(s.text(line::DesktopFontName), "Segoe UI");
  EXPECT_EQ(s.number(line::ButtonColour), -1);
}

TEST_F(SeekerSettingsTest, WritingKeepsEveryLineInItsPlace) {
  SeekerSettings s;
  s.set(line::StartFolder, folder());
  s.set(line::SearchString, "tab\there");
  s.set(line::MyProgram, "two\r\nlines");  // a line break would move every later line
  s.set(line::FileTemplates, "*.txt");
  s.set(line::ButtonColour, 255);
  s.set(line::MainWidth, 9000);
  s.set(line::FindsListFile, QStringLiteral("/t/\u0416.lst"));  // beyond Windows-1252: kept as UTF-8
  ASSERT_TRUE(s.write(SeekerSettings::defaultPath()));
  EXPECT_EQ(s.text(line::SearchString), "tabhere") << "cleaned in memory too";
  const QList<QByteArray> lines = fileLines(readFile("VH_Seeker.INI"));
  ASSERT_EQ(lines.size(), kSettingsLines);
  EXPECT_EQ(lines[12 - 1], "twolines");
  EXPECT_EQ(lines[51 - 1], "tabhere");
  EXPECT_EQ(lines[96 - 1], " 9000");
  EXPECT_EQ(lines[165 - 1], "255");
  EXPECT_EQ(lines[1 - 1], "C:");  // the drive of the start folder

  SeekerSettings back;
  ASSERT_TRUE(back.read(SeekerSettings::defaultPath()));
  for (int n = 1; n <= kSettingsLines; ++n) {
    if (n != line::MyProgram && n != line::NumberAsText) {
      EXPECT_EQ(back.lines().lineText(n), s.lines().lineText(n)) << n;
    }
  }
  EXPECT_EQ(back.text(line::MyProgram), "twolines");
  EXPECT_EQ(back.text(line::NumberAsText), "0");
}

TEST_F(SeekerSettingsTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
  SeekerSettings s;
  EXPECT_FALSE(s.write(path("no/such/folder/VH_Seeker.INI")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
}

TEST_F(SeekerSettingsTest, AFileSavedAsUtf16IsReadByItsCharactersAndAnUndecodableOneIsLeftAsItIs) {
  const QString folder = QStringLiteral("/home/\u041A\u0438\u0440\u0430/corpus");
  const QString text = QStringLiteral("C:\r\n") + folder + QStringLiteral("\r\n*.*\r\n 1\r\n");
  auto utf16 = [&](bool bigEndian) {
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
      const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
      bytes += bigEndian ? QByteArray{&hi, 1} + QByteArray{&lo, 1} : QByteArray{&lo, 1} + QByteArray{&hi, 1};
    }
    return bytes;
  };
  const struct {
    const char *form;
    QByteArray bytes;
  } cases[] = {{"UTF-8", text.toUtf8()}, {"UTF-16 LE", utf16(false)}, {"UTF-16 BE", utf16(true)}};
  for (const auto &c : cases) {
    writeFile("VH_Seeker.INI", c.bytes);
    SeekerSettings s;
    EXPECT_TRUE(s.read(SeekerSettings::defaultPath())) << c.form;
    EXPECT_EQ(s.text(line::StartFolder), folder) << c.form;
    EXPECT_EQ(s.number(4), 1) << c.form;
    ASSERT_TRUE(s.write(SeekerSettings::defaultPath())) << c.form;
    EXPECT_EQ(fileLines(readFile("VH_Seeker.INI")).value(1), folder.toUtf8()) << c.form;
  }
  // Marked as UTF-16, but cut in the middle of a character.
  const QByteArray cut = utf16(false).chopped(1);
  writeFile("VH_Seeker.INI", cut);
  SeekerSettings s;
  EXPECT_FALSE(s.read(SeekerSettings::defaultPath()));
  s.write(SeekerSettings::defaultPath());
  EXPECT_EQ(readFile("VH_Seeker.INI"), cut) << "a file not read is never written over";
}

}  // namespace
}  // namespace vh::seeker
