#include "drive_utility/disk_probe_settings.h"

#include <gtest/gtest.h>

#include "common/testing/program_folder_fixture.h"
#include "drive_utility/ini_file.h"

namespace vh::drive_utility {
namespace {

class SettingsFileTest : public vh::test::ProgramFolderTest {
 protected:
  DiskProbeSettings read(const QByteArray &bytes) {
    writeFile("Disk_Probe.ini", bytes);
    IniLists lists;
    return readDiskProbeSettings(lists, settingsFilePath());
  }
};

TEST_F(SettingsFileTest, LivesInTheProgramFolder) { EXPECT_EQ(settingsFilePath(), path("Disk_Probe.ini")); }

TEST_F(SettingsFileTest, WrittenInTheKeyOrderWithCrLf) {
  ASSERT_TRUE(writeDiskProbeSettings(settingsFilePath(), 1, 300, 200));
  EXPECT_EQ(readFile("Disk_Probe.ini"),
            QByteArray("[Disk Probe]\r\nchkAuto=1\r\nchkTray=0\r\nchkAutostart=0\r\ncmbSize=1\r\n"
                       "DT_LEFT=300\r\nDT_TOP=200\r\n"));
}

TEST_F(SettingsFileTest, KeysAreReadByNameWhateverTheirOrder) {
  struct Case {
    const char *name;
    QByteArray text;
    std::optional<int> unit, left, top;
  };
  const QList<Case> cases = {
      {"as written", "[Disk Probe]\nchkAuto=1\ncmbSize=1\nDT_LEFT=300\nDT_TOP=200\n", 1, 300, 200},
      {"top before left", "[Disk Probe]\nDT_TOP=200\nDT_LEFT=300\n", {}, 300, 200},
      {"a stray key is no place", "[Disk Probe]\nfoo=77\nDT_LEFT=300\nbar=88\n", {}, 300, {}},
      {"chk keys set nothing", "[Disk Probe]\nchkAuto=0\nchkAnything=1\n", {}, {}, {}},
      {"unit out of range", "[Disk Probe]\ncmbSize=5\n", {}, {}, {}},
      {"unit negative", "[Disk Probe]\ncmbSize=-1\n", {}, {}, {}},
      {"not numbers", "[Disk Probe]\ncmbSize=GB\nDT_LEFT=left\nDT_TOP=12abc\n", {}, {}, {}},
      {"first of repeated keys", "[Disk Probe]\nDT_LEFT=1\nDT_LEFT=2\n", {}, 1, {}},
      {"names ignore case", "[DISK PROBE]\ndt_left=15\nCMBSIZE=0\n", 0, 15, {}},
      {"huge number", "[Disk Probe]\nDT_LEFT=99999999999999\n", {}, {}, {}},
      {"keys missing", "[Disk Probe]\n", {}, {}, {}},
      {"no section", "cmbSize=1\nDT_LEFT=300\n", {}, {}, {}},
      {"huge", "[Disk Probe]\nDT_LEFT=300\n" + QByteArray(70000, ';'), {}, {}, {}},
      {"a colon is no =", "[Disk Probe]\ncmbSize:1\nDT_LEFT=300\n", {}, {}, {}},
      {"a second = ends the value", "[Disk Probe]\nDT_LEFT=300=7\nDT_TOP=20 = x\n", {}, 300, 20},
      {"binary", QByteArray("\x01\xff[Disk Probe]\n\xfe\x80=\x90\n", 21), {}, {}, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const DiskProbeSettings s = read(c.text);
    EXPECT_EQ(s.unitIndex, c.unit);
    EXPECT_EQ(s.left, c.left);
    EXPECT_EQ(s.top, c.top);
  }
}

TEST_F(SettingsFileTest, MissingFileChangesNothing) {
  IniLists lists;
  const DiskProbeSettings s = readDiskProbeSettings(lists, settingsFilePath());
  EXPECT_FALSE(s.unitIndex || s.left || s.top);
}

}  // namespace
}  // namespace vh::drive_utility
