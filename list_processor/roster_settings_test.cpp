#include "list_processor/roster_settings.h"

#include <gtest/gtest.h>

#include <QDir>

#include "common/platform/system/test_write_limit.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::roster {
namespace {

class RosterSettingsTest : public test::ProgramFolderTest {};

// 29 lines of a file the program wrote.
QByteArray writtenFile() {
  return "2\r\n1\r\n0\r\n"
         " Courier New \r\n12\r\n-1\r\n0\r\n16777215\r\n"
         "Calibri\r\n11\r\n0\r\n-1\r\n255\r\n"
         "Arial\r\n9\r\n0\r\n0\r\n65280\r\n"
         "7\r\n1\r\n300\r\n450\r\n12000\r\n8000\r\n1\r\n"
         "-5\r\n2147483647\r\n0\r\n42\r\n";
}

TEST_F(RosterSettingsTest, AFileReadIsWrittenBackByteForByte) {
  RosterSettings s;
  ASSERT_TRUE(s.read(writeFile("VH_Roster.ini", writtenFile())));
  EXPECT_EQ(s.number(line::SelectedAction), 2);
  EXPECT_EQ(s.display(ListId::Input1).fontName, " Courier New ");  // blanks kept
  EXPECT_EQ(s.display(ListId::Input1).bold, -1);
  EXPECT_EQ(s.display(ListId::Input2).italic, -1);
  EXPECT_EQ(s.display(ListId::Output).backColour, 65280);
  EXPECT_EQ(s.number(line::CaseSensitive), 7);
  EXPECT_EQ(s.number(line::WindowWidth), 12000);  // width before height
  EXPECT_EQ(s.number(line::WindowHeight), 8000);
  EXPECT_EQ(s.number(line::SpareValue1), -5);
  EXPECT_EQ(s.number(line::SpareValue4), 42);
  EXPECT_EQ(s.serialize(), writtenFile());
  ASSERT_TRUE(s.write(path("again.ini")));
  EXPECT_EQ(readFile("again.ini"), writtenFile());
}

TEST_F(RosterSettingsTest, AFirstStartHasWhiteCalibriLists) {
  RosterSettings s;
  EXPECT_FALSE(s.read(path("VH_Roster.ini")));
  EXPECT_FALSE(s.read(QString()));
  for (const ListId list : {ListId::Input1, ListId::Input2, ListId::Output}) {
    const ListDisplay d = s.display(list);
    EXPECT_EQ(d.fontName, "Calibri");
    EXPECT_EQ(d.fontSize, 11);
    EXPECT_EQ(d.bold, 0);
    EXPECT_EQ(d.backColour, 0xFFFFFF);
  }
  EXPECT_EQ(s.serialize(), QByteArray("0\r\n0\r\n0\r\n"
                                      "Calibri\r\n11\r\n0\r\n0\r\n16777215\r\n"
                                      "Calibri\r\n11\r\n0\r\n0\r\n16777215\r\n"
                                      "Calibri\r\n11\r\n0\r\n0\r\n16777215\r\n"
                                      "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"));
}

TEST_F(RosterSettingsTest, LinesFollowTheReadersRules) {
  struct Case {
    const char *name;
    QByteArray bytes;
    int line;
    QVariant value;
  };
  const QList<Case> cases = {
      {"short file: the rest keeps its value", "1\r\n1\r\n", line::WindowLeft, 0},
      {"short file sets what it has", "1\r\n1\r\n", line::NumberOutput, 1},
      {"a number and a word", "12abc\r\n", line::SelectedAction, 12},
      {"no number", "abc\r\n", line::SelectedAction, 0},
      {"halves to even: down", "0\r\n0\r\n0\r\nX\r\n10.5\r\n", line::Input1FontName + 1, 10},
      {"halves to even: up", "0\r\n0\r\n0\r\nX\r\n11.5\r\n", line::Input1FontName + 1, 12},
      {"leading blanks and tabs", " \t 2\r\n", line::SelectedAction, 2},
      {"blanks and tabs inside the number", "1 2\t34 abc\r\n", line::SelectedAction, 1234},
      {"a blank between sign and digits", "- 7\r\n", line::SelectedAction, -7},
      {"a line feed ends even an empty line", "\n12\r\n", line::NumberOutput, 12},
      {"a blank inside the fraction", "0\r\n0\r\n0\r\nX\r\n10. 5\r\n", line::Input1FontName + 1, 10},
      {"a blank does not join a word to the number", "3 x4\r\n", line::SelectedAction, 3},
      {"40000 in a 16-bit line keeps the value", "0\r\n0\r\n0\r\nX\r\n40000\r\n", line::Input1FontName + 1, 11},
      {"-32769 in a 16-bit line", "-32769\r\n", line::SelectedAction, 0},
      {"40000 fits a 32-bit line", QByteArray(20 * 3, 'x').replace("xxx", "0\r\n") + "40000\r\n", line::WindowLeft,
       40000},
      {"beyond 32 bits", QByteArray(20 * 3, 'x').replace("xxx", "0\r\n") + "2147483648\r\n", line::WindowLeft, 0},
      {"lone CR keeps the next byte", "1\r2\r\n", line::NumberOutput, 2},
      {"LF alone ends a line too (a file edited on Linux)", "1\n2\r\n", line::NumberOutput, 2},
      {"LF alone ends a line too: two numbers", "1\n2\r\n", line::SelectedAction, 1},
      {"last line without an end", "1\r\n1", line::NumberOutput, 1},
      {"NUL bytes dropped", QByteArray("1\0" "2\r\n", 5), line::SelectedAction, 12},
      {"text line whole", "0\r\n0\r\n0\r\n  Times New Roman\t\r\n", line::Input1FontName, "  Times New Roman\t"},
      {"lines after 29 ignored", QByteArray(29 * 3, 'x').replace("xxx", "1\r\n") + "9\r\n", line::SpareValue4, 1},
  };
  for (const Case &c : cases) {
    RosterSettings s;
    ASSERT_TRUE(s.read(writeFile("VH_Roster.ini", c.bytes))) << c.name;
    if (c.value.typeId() == QMetaType::QString)
      EXPECT_EQ(s.text(c.line), c.value.toString()) << c.name;
    else
      EXPECT_EQ(s.number(c.line), c.value.toLongLong()) << c.name;
  }
}

TEST_F(RosterSettingsTest, DamagedFilesLoadWithoutHarm) {
  // Binary bytes, one endless line, a file of many megabytes.
  QByteArray binary;
  for (int i = 0; i < 100000; ++i) binary.append(char((i * 7919) & 0xFF));
  QByteArray huge(8 << 20, 'x');
  huge.prepend("2\r\n");
  for (const QByteArray &bytes : {binary, huge, QByteArray(100000, '\r'), QByteArray(3, '\0')}) {
    RosterSettings s;
    EXPECT_TRUE(s.read(writeFile("VH_Roster.ini", bytes)));
    const QByteArray out = s.serialize();
    EXPECT_EQ(out.count("\r\n"), kSettingsLines);
  }
  RosterSettings s;
  s.read(writeFile("VH_Roster.ini", huge));
  EXPECT_EQ(s.number(line::SelectedAction), 2);
  EXPECT_EQ(s.display(ListId::Input2).fontName, "Calibri");
}

TEST_F(RosterSettingsTest, AFailedWriteKeepsTheOldFile) {
  const QString p = writeFile("VH_Roster.ini", writtenFile());
  RosterSettings s;
  s.set(line::SelectedAction, 1);
  QString error;
  EXPECT_FALSE(s.write(path("no such folder/VH_Roster.ini"), &error));
  EXPECT_FALSE(error.isEmpty());
#if defined(Q_OS_UNIX)
  {
    test::WriteLimit limit(16);
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(s.write(p, &error));
  }
  EXPECT_EQ(readFile("VH_Roster.ini"), writtenFile());
#endif
}

}  // namespace
}  // namespace vh::roster
