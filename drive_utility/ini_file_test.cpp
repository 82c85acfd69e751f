#include "drive_utility/ini_file.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/testing/pipe_feeder.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::drive_utility {
namespace {

struct SectionRead {
  QStringList keys;
  QStringList values;
};

SectionRead readSection(const QByteArray &text, const QString &section) {
  IniLists lists;
  lists.ClearIniLists();
  lists.readIniSectionText(text, section);
  SectionRead r;
  for (int i = 0; i < lists.IniKeyCount(); ++i) r.keys.append(lists.IniKeyAt(QString::number(i)));
  for (int i = 0; i < lists.valueCount(); ++i) r.values.append(lists.IniValueAt(QString::number(i)));
  return r;
}

TEST(IniSectionTest, ReadsOneSectionByNameIgnoringCase) {
  struct Case {
    const char *name;
    QByteArray text;
    QStringList keys;
    QStringList values;
  };
  const QList<Case> cases = {
      {"plain", "[Disk Probe]\r\ncmbSize=1\r\nDT_LEFT = 300 \r\n", {"cmbSize", "DT_LEFT"}, {"1", "300"}},
      {"other sections left out", "[A]\nx=1\n[disk probe]\ny=2\n[B]\nz=3\n", {"y"}, {"2"}},
      {"repeated keys kept in order", "[Disk Probe]\nk=1\nk=2\n", {"k", "k"}, {"1", "2"}},
      {"comment lines skipped", "[Disk Probe]\n;k=1\nk=2\n", {"k"}, {"2"}},
      {"no inline comments", "[Disk Probe]\nk=a;b\n", {"k"}, {"a;b"}},
      {"line without = ends the section", "[Disk Probe]\na=1\njunk\nb=2\n", {"a", "junk"}, {"1"}},
      {"keys before any section belong to none", "k=1\n[Disk Probe]\nj=2\n", {"j"}, {"2"}},
      {"no section", "cmbSize=1\nDT_LEFT=5\n", {}, {}},
      {"empty file", "", {}, {}},
      {"zero byte ends the text", QByteArray("[Disk Probe]\na=1\n\0b=2\n", 23), {"a"}, {"1"}},
      {"a colon is part of the key", "[Disk Probe]\nC:\\x = 1\nk=E:\\docs\n", {"C:\\x", "k"}, {"1", "E:\\docs"}},
      {"a colon is no = either", "[Disk Probe]\nDT_LEFT:300\nb=2\n", {"DT_LEFT:300"}, {}},
      {"text after a second = is lost", "[Disk Probe]\nk=a=b\nj = 1 = 2\n", {"k", "j"}, {"a", "1"}},
      {"control bytes come back as they were", "[Disk Probe]\nk=\x01\x02:\x01\x03\x01\n", {"k"},
       {"\x01\x02:\x01\x03\x01"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const SectionRead r = readSection(c.text, "Disk Probe");
    EXPECT_EQ(r.keys, c.keys);
    EXPECT_EQ(r.values, c.values);
  }
}

TEST(IniSectionTest, LongLinesAreNotCutShort) {
  const QByteArray longValue(20000, 'v');
  const SectionRead r = readSection("[USB]\nkey=" + longValue + "\nnext=1\n", "USB");
  ASSERT_EQ(r.keys, QStringList({"key", "next"}));
  EXPECT_EQ(r.values.front().size(), longValue.size());
}

TEST(IniSectionTest, VeryLongSectionNamesAreFoundByTheNamesTheFileGives) {
  const QByteArray text = "[" + QByteArray(3000, 's') + "]\nkey=1\n[" + QByteArray(3000, 't') + "]\nkey=2\n";
  const QStringList names = iniSectionNames(text);
  ASSERT_EQ(names.size(), 3);
  EXPECT_EQ(readSection(text, names[0]).values, QStringList({"1"}));
  EXPECT_EQ(readSection(text, names[1]).values, QStringList({"2"}));
}

TEST(IniSectionTest, ListsAppendUntilClearedAndAnswerEmptyBeyondTheirEnd) {
  IniLists lists;
  EXPECT_EQ(lists.IniKeyCount(), 0);
  EXPECT_EQ(lists.IniKeyAt("0"), "");
  lists.ClearIniLists();
  lists.readIniSectionText("[a]\nx=1\n", "a");
  lists.readIniSectionText("[b]\ny=2\n", "b");
  EXPECT_EQ(lists.IniKeyCount(), 2);
  EXPECT_EQ(lists.IniValueAt("1"), "2");
  for (const char *bad : {"2", "-1", "x", ""}) EXPECT_EQ(lists.IniValueAt(bad), "") << bad;
  lists.ClearIniLists();
  EXPECT_EQ(lists.IniKeyCount(), 0);
}

TEST(IniSectionTest, SectionNamesInFileOrderThenOneEmpty) {
  EXPECT_EQ(iniSectionNames("[Stick]\na=1\n[Owner]\nb=2\n[stick]\nc=3\n"), QStringList({"Stick", "Owner", ""}));
  EXPECT_EQ(iniSectionNames("no sections\n"), QStringList({""}));
  EXPECT_EQ(iniSectionNames("[E:\\Stick]\na=1\n"), QStringList({"E:\\Stick", ""}));
  EXPECT_EQ(readSection("[E:\\Stick]\na=1\n", "e:\\stick").values, QStringList({"1"}));
}

class IniFileTest : public vh::test::ProgramFolderTest {};

TEST_F(IniFileTest, FilesOverTheLimitAreNotRead) {
  QByteArray big = "[USB]\nPath=\\docs\n";
  big += QByteArray(kMaxIniBytes, ';');
  const QString file = writeFile("USB.ini", big);
  bool tooLarge = false;
  EXPECT_TRUE(readIniFile(file, &tooLarge).isEmpty());
  EXPECT_TRUE(tooLarge);
  EXPECT_TRUE(ReadIniSectionNames(file).isEmpty());
  IniLists lists;
  lists.ReadIniSection(file, "USB");
  EXPECT_EQ(lists.IniKeyCount(), 0);
  EXPECT_TRUE(ReadIniSectionNames(path("missing.ini")).isEmpty());
}

TEST_F(IniFileTest, FilesAreReadByTheirForm) {
  struct Case {
    const char *name;
    QByteArray bytes;
    QByteArray text;  // empty: nothing read
    bool unread;
  };
  const QByteArray plain = "[USB]\r\nPath=\\Gr\xfc\xdf" "e\r\n";
  const QString wide = QStringLiteral("[USB]\r\nPath=\\Grüße Флешка\r\n");
  const QList<Case> cases = {
      {"bytes as they stand", plain, plain, false},
      {"UTF-16 by its characters", QStringEncoder(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom).encode(wide),
       wide.toUtf8(), false},
      {"UTF-32 big-endian by its characters",
       QStringEncoder(QStringConverter::Utf32BE, QStringEncoder::Flag::WriteBom).encode(wide), wide.toUtf8(), false},
      {"UTF-16 cut inside a unit", QByteArray::fromHex("fffe5b00550053"), "", true},
      {"a zero byte cuts the text", QByteArray("[USB]\na=1\n\0b=2\n", 15), QByteArray("[USB]\na=1\n\0b=2\n", 15), true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = writeFile("USB.ini", c.bytes);
    bool unread = false;
    EXPECT_EQ(readIniFile(file, nullptr, &unread), c.text);
    EXPECT_EQ(unread, c.unread);
  }
}

// Not a file: a pipe would hold the reader until something is written into
// it, /dev/zero never ends.
TEST_F(IniFileTest, PipesDevicesAndFoldersAreNotRead) {
  ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe.ini")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", path("zero.ini")));
  QDir().mkpath(path("folder.ini"));
  for (const char *name : {"pipe.ini", "zero.ini", "folder.ini"}) {
    SCOPED_TRACE(name);
    vh::test::PipeFeeder feeder(path(name), "[USB]\na=1\n");
    bool unread = false;
    EXPECT_TRUE(readIniFile(path(name), nullptr, &unread).isEmpty());
    EXPECT_TRUE(unread);
  }
}

TEST_F(IniFileTest, NewFileHoldsTheSectionWithCrLf) {
  const QString file = path("out.ini");
  ASSERT_TRUE(writeIniSection(file, "Disk Probe", {{"a", "1"}, {"empty", ""}}));
  EXPECT_EQ(readFile("out.ini"), QByteArray("[Disk Probe]\r\na=1\r\nempty= \r\n"));
}

// A user's own sections, comments and keys survive the program's write, as
// the profile functions keep them.
TEST_F(IniFileTest, WritingTheSectionKeepsTheRestOfTheFile) {
  struct Case {
    const char *name;
    QByteArray before;
    QByteArray after;
  };
  const Case cases[] = {
      {"other section kept, ours added at the end", "[Old]\nkept=yes\n",
       "[Old]\r\nkept=yes\r\n[Disk Probe]\r\na=1\r\nempty= \r\n"},
      {"keys replaced in place, a foreign key and comment kept",
       "; mine\r\n[disk probe]\r\nEMPTY=x\r\nmine=2\r\na=0\r\n\r\n[After]\r\nz=9",
       "; mine\r\n[disk probe]\r\nempty= \r\nmine=2\r\na=1\r\n\r\n[After]\r\nz=9\r\n"},
      {"missing key follows the section's last key", "[Disk Probe]\na=5\n\n[B]\nb=1\n",
       "[Disk Probe]\r\na=1\r\nempty= \r\n\r\n[B]\r\nb=1\r\n"},
      {"empty section gets the keys", "[Disk Probe]\n[B]\n", "[Disk Probe]\r\na=1\r\nempty= \r\n[B]\r\n"},
      {"only the first section of the name changes", "[Disk Probe]\na=0\n[Disk Probe]\na=7\n",
       "[Disk Probe]\r\na=1\r\nempty= \r\n[Disk Probe]\r\na=7\r\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    writeFile("out.ini", c.before);
    ASSERT_TRUE(writeIniSection(path("out.ini"), "Disk Probe", {{"a", "1"}, {"empty", ""}}));
    EXPECT_EQ(readFile("out.ini"), c.after);
  }
}

}  // namespace
}  // namespace vh::drive_utility
