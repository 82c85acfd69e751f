#include "common/core/custom_program_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/core/test_host_settings.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class CustomProgramListTest : public test::ProgramFolderTest {};

CustomProgramList named(std::initializer_list<int> rows) {
  CustomProgramList list;
  for (int r : rows) list.rows[size_t(r)] = {QStringLiteral("P%1").arg(r), QStringLiteral("/bin/p%1").arg(r),
                                             QStringLiteral("/work/%1").arg(r)};
  return list;
}

QStringList namesOf(const CustomProgramList &list, int count) {
  QStringList out;
  for (int i = 0; i < count; ++i) out << list.rows[size_t(i)].name;
  return out;
}

TEST_F(CustomProgramListTest, FileHas192LinesAndBlankNamedRowsHaveNoProgram) {
  CustomProgramList list;
  list.rows[0] = {"Editor", "/usr/bin/editor", "/home/u"};
  list.rows[1] = {"  ", "/usr/bin/stray", "/tmp"};  // blank name: no program kept
  list.rows[2] = {"Café", "/opt/café", ""};
  QString error;
  ASSERT_TRUE(writeCustomProgramList(path("list.lst"), list, &error)) << error.toStdString();
  QByteArray expected;
  QStringList names(64), paths(64), folders(64);
  names[0] = "Editor";
  names[1] = "  ";
  names[2] = "Café";
  paths[0] = "/usr/bin/editor";
  paths[2] = "/opt/café";
  folders[0] = "/home/u";
  for (const QString &line : names + paths + folders) expected += line.toLatin1() + "\r\n";
  EXPECT_EQ(readFile("list.lst"), expected);
  EXPECT_EQ(readFile("list.lst").count("\r\n"), 192);

  CustomProgramList back;
  ASSERT_EQ(readCustomProgramList(path("list.lst"), back), CustomListRead::Read);
  EXPECT_EQ(back.rows[0].path, "/usr/bin/editor");
  EXPECT_EQ(back.rows[1].path, "");
  EXPECT_EQ(back.rows[2].name, "Café");
}

TEST_F(CustomProgramListTest, ShortLongAndBinaryFilesReadWithoutHarm) {
  struct Case {
    const char *what;
    QByteArray bytes;
    QString name0, path0, name63, folder63;
  };
  QByteArray long_;
  for (int i = 1; i <= 250; ++i) long_ += "L" + QByteArray::number(i) + "\r\n";
  const Case cases[] = {
      {"short", "One\r\nTwo", "One", "", "", ""},
      {"over 192", long_, "L1", "L65", "L64", "L192"},
      {"binary", QByteArray("\x00\xff\xfe\r\x01\n\x80", 7), QString(), QString(), QString(), QString()},
      {"empty", "", "", "", "", ""},
  };
  for (const Case &c : cases) {
    writeFile("l.lst", c.bytes);
    CustomProgramList list;
    if (QString(c.what) == "binary") {
      // A zero byte makes it no list: nothing of it is taken.
      list.rows[0].name = "Kept";
      EXPECT_EQ(readCustomProgramList(path("l.lst"), list), CustomListRead::Damaged);
      EXPECT_EQ(list.rows[0].name, "Kept");
      continue;
    }
    ASSERT_EQ(readCustomProgramList(path("l.lst"), list), CustomListRead::Read) << c.what;
    EXPECT_EQ(list.rows[0].name, c.name0) << c.what;
    EXPECT_EQ(list.rows[0].path, c.path0) << c.what;
    EXPECT_EQ(list.rows[63].name, c.name63) << c.what;
    EXPECT_EQ(list.rows[63].folder, c.folder63) << c.what;
  }
}

// The user's list as any editor left it: every encoding and line end is
// read by its characters and lines.
TEST_F(CustomProgramListTest, EveryEncodingAndLineEndIsReadByItsCharacters) {
  struct Case {
    const char *what;
    QByteArray bytes;
  };
  const QString name = QStringLiteral("Caf\u00e9 \u0416");
  const QByteArray utf8 = name.toUtf8();
  auto utf16 = [&](const QString &text, bool big) {
    QByteArray out = big ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar c : text) {
      const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
      out.append(big ? hi : lo).append(big ? lo : hi);
    }
    return out;
  };
  const Case cases[] = {
      {"UTF-8, CR LF", utf8 + "\r\nTwo\r\n"},
      {"UTF-8 with its mark, LF", "\xEF\xBB\xBF" + utf8 + "\nTwo\n"},
      {"UTF-8, CR alone", utf8 + "\rTwo\r"},
      {"UTF-16 LE", utf16(name + "\r\nTwo\r\n", false)},
      {"UTF-16 BE", utf16(name + "\r\nTwo\r\n", true)},
      {"no end after the last line", utf8 + "\r\nTwo"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    writeFile("enc.lst", c.bytes);
    CustomProgramList list;
    ASSERT_EQ(readCustomProgramList(path("enc.lst"), list), CustomListRead::Read);
    EXPECT_EQ(list.rows[0].name, name);
    EXPECT_EQ(list.rows[1].name, "Two");
    EXPECT_EQ(list.rows[2].name, "");
  }
  // Windows-1252, where the suite's lists come from.
  writeFile("ansi.lst", "Caf\xE9 \x80\r\nTwo\r\n");
  CustomProgramList ansi;
  ASSERT_EQ(readCustomProgramList(path("ansi.lst"), ansi), CustomListRead::Read);
  EXPECT_EQ(ansi.rows[0].name, QStringLiteral("Caf\u00e9 \u20ac"));
}

// A named pipe or a device under the list's name is no list: refused at
// once (a read would wait for a writer or never end), nothing written.
TEST_F(CustomProgramListTest, APipeOrDeviceIsNoListAndIsNeverWrittenTo) {
  const QString pipe = path("pipe.lst");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  for (const QString &file : {pipe, QStringLiteral("/dev/zero")}) {
    SCOPED_TRACE(file.toStdString());
    CustomProgramList list = named({3});
    EXPECT_NE(readCustomProgramList(file, list), CustomListRead::Read);
    EXPECT_EQ(list.rows[3].name, "P3");
    QString error;
    EXPECT_FALSE(writeCustomProgramList(file, named({1}), &error));
    EXPECT_FALSE(error.isEmpty());
  }
  EXPECT_FALSE(QFileInfo(pipe).isFile());
}

TEST_F(CustomProgramListTest, AMissingProgramTakesTheOtherProgramFilesFolder) {
  const CustomProgramList list = CustomProgramList::fromLines(
      QStringList{"A", "B", "C"} + QStringList(61) +
      QStringList{"C:\\Program Files\\Tool\\tool.exe", "C:\\Program Files (x86)\\Old\\old.EXE", "/usr/bin/x.exe"});
  EXPECT_EQ(list.rows[0].path, "C:\\Program Files (x86)\\Tool\\tool.exe");
  EXPECT_EQ(list.rows[1].path, "C:\\Program Files\\Old\\old.EXE");
  EXPECT_EQ(list.rows[2].path, "/usr/bin/x.exe");
}

TEST_F(CustomProgramListTest, RowsInsertDeleteAndMoveTogether) {
  CustomProgramList list = named({0, 1, 2});
  ASSERT_TRUE(list.insertRow(1));
  EXPECT_EQ(namesOf(list, 4), QStringList({"P0", "", "P1", "P2"}));
  EXPECT_EQ(list.rows[2].folder, "/work/1");  // name, path and folder move as one
  list.deleteRow(0);
  EXPECT_EQ(namesOf(list, 4), QStringList({"", "P1", "P2", ""}));
  EXPECT_TRUE(list.moveRow(1, 1));
  EXPECT_EQ(namesOf(list, 3), QStringList({"", "P2", "P1"}));
  EXPECT_EQ(list.rows[2].path, "/bin/p1");
  EXPECT_FALSE(list.moveRow(0, -1));
  EXPECT_FALSE(list.moveRow(63, 1));

  // Row 63 holding a program is never pushed out.
  CustomProgramList full = named({5, 63});
  EXPECT_FALSE(full.insertRow(5));
  EXPECT_EQ(full.rows[63].name, "P63");
  EXPECT_EQ(full.rows[5].name, "P5");
  // An unnamed last row may go.
  full.rows[63].name = " ";
  EXPECT_TRUE(full.insertRow(5));
  EXPECT_EQ(full.rows[6].name, "P5");
  // Deleting the last row leaves it empty.
  CustomProgramList last = named({63});
  last.deleteRow(63);
  EXPECT_FALSE(last.rows[63].named());
}

TEST_F(CustomProgramListTest, GridsShowEveryRowUpToTheLastNamedOne) {
  struct Case {
    std::vector<int> namedRows;
    int shown, grid1, grid2;
  } const cases[] = {
      {{}, 0, 0, 0},
      {{0}, 1, 1, 0},
      {{0, 1, 2, 3, 4}, 5, 3, 2},
      {{0, 2, 6}, 7, 4, 3},  // blank rows between count: the last named one is shown
      {{63}, 64, 32, 32},
  };
  for (const Case &c : cases) {
    CustomProgramList list;
    for (int r : c.namedRows) list.rows[size_t(r)].name = QStringLiteral("x");
    EXPECT_EQ(list.shownRowCount(), c.shown);
    const CustomGridSplit split = splitCustomRows(list.shownRowCount());
    EXPECT_EQ(split.grid1Rows, c.grid1);
    EXPECT_EQ(split.grid2Rows, c.grid2);
  }
  CustomProgramList all;
  for (auto &row : all.rows) row.name = QStringLiteral("x");
  EXPECT_EQ(splitCustomRows(all.shownRowCount()).grid1Rows, 32);
  EXPECT_EQ(splitCustomRows(all.shownRowCount()).grid2Rows, 32);
}

TEST_F(CustomProgramListTest, TheSettingFindsTheListInItsOtherDriveFolderForm) {
  test::ScopedSettingsHost host({customlistrole::File});
  setDriveTableOverride(fakeDrives("CE"));
  // E:\lists\mine.lst is kept on C in the folder Drive_E.
  QDir().mkpath(path("c/Drive_E/lists"));
  writeFile("c/Drive_E/lists/mine.lst", "Tool\r\n");
  host.host().setSetting(customlistrole::File, "E:\\lists\\mine.lst");
  CustomProgramList list;
  EXPECT_TRUE(ReadCustomProgramList(list));
  EXPECT_EQ(list.rows[0].name, "Tool");
  EXPECT_EQ(host.host().setting(customlistrole::File).toString(), path("c/Drive_E/lists/mine.lst"));

  // Nowhere at all: said once, nothing read.
  host.host().setSetting(customlistrole::File, "E:\\gone.lst");
  QStringList told;
  CustomProgramList untouched = named({3});
  EXPECT_FALSE(ReadCustomProgramList(untouched, [&](const QString &p) { told << p; }));
  EXPECT_EQ(told, QStringList({"E:\\gone.lst"}));
  EXPECT_EQ(untouched.rows[3].name, "P3");
}

TEST_F(CustomProgramListTest, ADamagedOrUnreadableListIsNamedAndNothingIsReadOrWritten) {
  test::ScopedSettingsHost host({customlistrole::File});
  CustomProgramList untouched = named({3});

  // Damaged: said in a box that names the file, nothing read, nothing
  // written.
  const QByteArray damaged("P1\r\n\0\0\0\r\n", 9);
  writeFile("damaged.lst", damaged);
  host.host().setSetting(customlistrole::File, path("damaged.lst"));
  prompts().clear();
  EXPECT_FALSE(ReadCustomProgramList(untouched));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This file is not a list of programs and cannot be read:"));
  EXPECT_TRUE(prompts().messages[0].text.contains(QDir::toNativeSeparators(path("damaged.lst"))));
  EXPECT_EQ(untouched.rows[3].name, "P3");
  EXPECT_EQ(readFile("damaged.lst"), damaged);

  // Saved as UTF-16: read by its characters; cut inside one, said as such.
  const QByteArray wide("\xFF\xFEP\0001\0\r\0\n\0", 10);
  writeFile("wide.lst", wide);
  host.host().setSetting(customlistrole::File, path("wide.lst"));
  prompts().clear();
  CustomProgramList fromWide;
  EXPECT_TRUE(ReadCustomProgramList(fromWide));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(fromWide.rows[0].name, "P1");
  writeFile("wide.lst", wide.chopped(1));
  prompts().clear();
  EXPECT_FALSE(ReadCustomProgramList(untouched));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This list of programs cannot be read:"));
  EXPECT_TRUE(prompts().messages[0].text.contains("saved as UTF-16 or UTF-32"));
  EXPECT_EQ(readFile("wide.lst"), wide.chopped(1));

  // There but unreadable (a file whose reading fails, also for root): said.
  host.host().setSetting(customlistrole::File, "/proc/self/mem");
  prompts().clear();
  EXPECT_FALSE(ReadCustomProgramList(untouched));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The list of programs could not be read:"));
  EXPECT_EQ(untouched.rows[3].name, "P3");
}

// A list file past the size of any list of programs is neither read whole
// nor written over: its head may hold a list, its tail something the user
// keeps.
TEST_F(CustomProgramListTest, AFileTooLargeForAListIsUnreadableAndNeverWrittenOver) {
  // Text all through, so that nothing but its size refuses it.
  writeFile("big.lst", "Editor\r\n" + QByteArray(kCustomListMaxBytes - 7, 'x'));
  CustomProgramList list = named({3});
  EXPECT_EQ(readCustomProgramList(path("big.lst"), list), CustomListRead::Unreadable);
  EXPECT_EQ(list.rows[3].name, "P3");
  QString error;
  EXPECT_FALSE(writeCustomProgramList(path("big.lst"), named({1}), &error));
  EXPECT_TRUE(error.contains("could not be read")) << error.toStdString();
  EXPECT_EQ(QFileInfo(path("big.lst")).size(), kCustomListMaxBytes + 1);
  // At the limit it is read as a list.
  writeFile("limit.lst", "Editor\r\n" + QByteArray(kCustomListMaxBytes - 8, ' '));
  EXPECT_EQ(readCustomProgramList(path("limit.lst"), list), CustomListRead::Read);
  EXPECT_EQ(list.rows[0].name, "Editor");
}

}  // namespace
}  // namespace vh
