#include "drive_utility/drive_info.h"

#include <gtest/gtest.h>

#include <limits>

#include "drive_utility/ini_file.h"
#include "drive_utility/test_disk_probe.h"
#include "drive_utility/tray_icon.h"

namespace vh::drive_utility {
namespace {

class DriveObjectTest : public test::DiskProbeTest {
 protected:
  void SetUp() override {
    test::DiskProbeTest::SetUp();
    object.unitPower = [this] { return unit; };
    object.caption = [] { return QStringLiteral("Disk Probe  [ test ]"); };
    object.showPanel = [this](const DrivePanel &p) {
      shown = p;
      ++panels;
    };
  }
  IniLists ini;
  cDrive object{ini};
  int unit = kUnitGB;
  DrivePanel shown;
  int panels = 0;
};

TEST_F(DriveObjectTest, ScanListsEveryFixedAndRemovableDrive) {
  // Twenty drives: more than the old 64-character buffer held.
  QList<Drive> many;
  for (int i = 0; i < 20; ++i) {
    Drive d = drives[i % 4];
    d.letter = QChar(u'C' + i);
    d.type = i == 5 ? DriveType::CdRom : (i == 6 ? DriveType::Network : DriveType::Fixed);
    many.append(d);
  }
  setTable(many);
  object.mp_GetDriveTyps();
  EXPECT_EQ(object.p_GetDL_Count(), 18);
  EXPECT_EQ(object.p_GetDriveLetters("0"), "C:\\");
  EXPECT_EQ(object.p_GetDriveLetters("17"), "V:\\");
  EXPECT_EQ(object.p_GetDriveTyps("0"), "Hard disk");
  EXPECT_EQ(object.p_GetUSBInfos(QString::number(object.p_USBInfosCount() - 1)), "-1");
}

TEST_F(DriveObjectTest, ChoosingFillsThePanelAndUnitsScaleTheValues) {
  object.mp_GetDriveTyps();
  object.ChooseUSB_Info("E:\\");
  EXPECT_EQ(object.p_GetDL_Count(), 1);
  EXPECT_EQ(object.p_GetDriveLetters("0"), "E:\\");
  EXPECT_EQ(shown.label, "STICK");
  EXPECT_EQ(shown.fileSystem, "vfat");
  EXPECT_EQ(shown.size, "100.00");
  EXPECT_EQ(shown.free, "63.00");
  EXPECT_EQ(shown.used, "37.00");
  EXPECT_EQ(shown.usedPercent, 37);
  unit = kUnitMB;
  object.GetDriveCapacity();
  EXPECT_EQ(shown.size, "102400.00");
  EXPECT_EQ(shown.used, "37888.00");
  EXPECT_EQ(shown.usedPercent, 37);
  // Choosing again replaces the one entry.
  object.ChooseUSB_Info("F:\\");
  EXPECT_EQ(object.p_GetDL_Count(), 1);
  EXPECT_EQ(object.p_GetDriveLetters("0"), "F:\\");
  EXPECT_EQ(shown.label, "");
}

// The used share counts what is free in all: the blocks a file system
// keeps for the administrator (5 % of an ext4 disk by default, or all of
// its free space for another user) are free, not used.
TEST_F(DriveObjectTest, UsedSpaceIsTotalLessAllThatIsFree) {
  const struct {
    qint64 total, freeForUser, freeInAll;
    const char *size, *used, *free;
    int percent;
  } cases[] = {
      {100 * test::kGiB, 10 * test::kGiB, 63 * test::kGiB, "100.00", "37.00", "63.00", 37},
      {100 * test::kGiB, 0, 100 * test::kGiB, "100.00", "0.00", "100.00", 0},
      {100 * test::kGiB, 0, 0, "100.00", "100.00", "0.00", 100},
      // The largest size a drive can report, in the largest unit.
      {std::numeric_limits<qint64>::max(), 0, std::numeric_limits<qint64>::max() / 2, "8589934592.00",
       "4294967296.00", "4294967296.00", 50},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.size);
    drives[2].totalBytes = c.total;
    drives[2].freeBytes = c.freeForUser;
    drives[2].totalFreeBytes = c.freeInAll;
    setTable(drives);
    object.ChooseUSB_Info("E:\\");
    EXPECT_EQ(shown.size, c.size);
    EXPECT_EQ(shown.used, c.used);
    EXPECT_EQ(shown.free, c.free);
    EXPECT_EQ(shown.usedPercent, c.percent);
  }
}

TEST_F(DriveObjectTest, DriveNotReadyShowsZeros) {
  drives[2].ready = false;
  setTable(drives);
  object.ChooseUSB_Info("E:\\");
  EXPECT_EQ(shown.size, "0.00");
  EXPECT_EQ(shown.used, "0.00");
  EXPECT_EQ(shown.usedPercent, 0);
}

TEST_F(DriveObjectTest, NoDriveAtAllSaysSoAndEmptiesThePanel) {
  setTable({});
  object.mp_GetDriveTyps();
  EXPECT_EQ(object.p_GetUSBInfos("0"), "-2");
  object.ChooseUSB_Info(object.p_GetDriveLetters("0"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No USB device found.");
  EXPECT_EQ(prompts().messages[0].icon, mb::Information);
  EXPECT_EQ(prompts().messages[0].title, "Disk Probe  [ test ]");
  EXPECT_EQ(shown.size, "");
  EXPECT_EQ(object.p_GetDL_Count(), 0);
}

TEST_F(DriveObjectTest, SoleDriveReadsItsUsbIniAsTextOnly) {
  setTable({drives[2]});
  writeFile("driveE/usb.ini", "[Stick]\nPath=\\..\\..\\etc\nOwner=me\n[Other]\nrun=rm -rf /\nnoequals\n");
  object.mp_GetDriveTyps();
  EXPECT_EQ(object.p_USBInfosCount(), 8);  // the key without "=" ends its section, valueless
  EXPECT_EQ(object.p_GetUSBInfos("0"), "Path");
  EXPECT_EQ(object.p_GetUSBInfos("3"), "me");
  EXPECT_EQ(object.p_GetUSBInfos("5"), "rm -rf /");
  EXPECT_EQ(object.p_GetUSBInfos("6"), "noequals");
  object.ChooseUSB_Info(object.p_GetDriveLetters("0"));
  EXPECT_EQ(object.mp_StandardPfad(), "..\\..\\etc");
  EXPECT_TRUE(started.isEmpty());
  EXPECT_TRUE(opened.isEmpty());
}

TEST_F(DriveObjectTest, UsbIniWithoutSectionsOrTooLargeLeavesTheListEmpty) {
  setTable({drives[2]});
  writeFile("driveE/USB.ini", "Path=\\docs\n");
  object.mp_GetDriveTyps();
  EXPECT_EQ(object.p_USBInfosCount(), 0);
  writeFile("driveE/USB.ini", "[S]\nPath=x\n" + QByteArray(kMaxIniBytes, '#'));
  object.mp_GetDriveTyps();
  EXPECT_EQ(object.p_USBInfosCount(), 0);
}

TEST_F(DriveObjectTest, ResetEmptiesEverything) {
  object.ChooseUSB_Info("E:\\");
  object.RemoveUSB_Info();
  EXPECT_EQ(shown.label, "");
  EXPECT_EQ(shown.usedPercent, 0);
  EXPECT_EQ(object.p_GetDL_Count(), 0);
  EXPECT_EQ(object.p_GetDT_Count(), 0);
  EXPECT_EQ(object.p_USBInfosCount(), 0);
}

TEST_F(DriveObjectTest, LabelGoesThroughUDisks) {
  EXPECT_TRUE(object.mp_SetDriveName("E:\\", "NEW").ok);
  EXPECT_EQ(fake.calls(), QStringList({"SetLabel stick NEW"}));
  EXPECT_FALSE(object.mp_SetDriveName("Q:\\", "NEW").ok);
}

TEST_F(DriveObjectTest, LabelGoesToTheShownDriveAfterItsLetterMoved) {
  object.ChooseUSB_Info("F:\\");
  // E: leaves; the card the panel shows as F: is lettered E: now.
  QList<Drive> after = {drives[0], drives[1], drives[3]};
  after[2].letter = 'E';
  setTable(after);
  EXPECT_TRUE(object.mp_SetDriveName(object.p_GetDriveLetters("0"), "NEW").ok);
  EXPECT_EQ(fake.calls(), QStringList({"SetLabel card NEW"}));
}

TEST_F(DriveObjectTest, KeyedListsTakeOnlyTheNextKey) {
  object.p_SetDriveLetters("0", "C:");
  object.p_SetDriveLetters("5", "D:");
  object.p_SetDriveLetters("1", "E:\\");
  EXPECT_EQ(object.p_GetDL_Count(), 2);
  EXPECT_EQ(object.p_GetDriveLetters("0"), "C:\\");
  EXPECT_EQ(object.p_GetDriveLetters("1"), "E:\\");
  EXPECT_EQ(object.p_GetDriveLetters("9"), "");
}

}  // namespace
}  // namespace vh::drive_utility
