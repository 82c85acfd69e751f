#include "drive_utility/drive_list.h"

#include <gtest/gtest.h>

#include "common/platform/system/udisks.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::drive_utility {
namespace {

Drive drive(char letter, DriveType type, const char *name, const char *root, bool ready = true) {
  Drive d;
  d.letter = QChar(letter);
  d.type = type;
  d.name = QString::fromLatin1(name);
  d.root = QString::fromLatin1(root);
  d.ready = ready;
  return d;
}

TEST(DriveRowsTest, TypesAndLabelsWithoutCdRoms) {
  const QList<DriveRow> rows = driveRows({
      drive('C', DriveType::Fixed, "", "/"),
      drive('D', DriveType::CdRom, "", "/media/cd", false),
      drive('E', DriveType::Removable, "STICK", "/media/u/STICK"),
      drive('F', DriveType::Network, "share", "/net"),
      drive('G', DriveType::RamDisk, "  ", "/scratch"),
      drive('H', DriveType::Unknown, "", "/odd"),
  });
  ASSERT_EQ(rows.size(), 5);
  const QStringList expected[] = {{"C:\\", "no label", "Fixed"},     {"E:\\", "STICK", "Removable"},
                                  {"F:\\", "share", "Network"},      {"G:\\", "no label", "RAM disk"},
                                  {"H:\\", "no label", "Unknown"}};
  for (int i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(QStringList({rows[i].text, rows[i].label, rows[i].type}), expected[i]) << i;
  }
  EXPECT_EQ(rows[1].mountPath, "/media/u/STICK");
  EXPECT_EQ(ReadDriveTypeAndLabel(drive('D', DriveType::CdRom, "", "/media/cd", false)).label, "not ready");
}

TEST(DriveChangeDetectionTest, FirstNewOrLostEntryGivesTheRoot) {
  const QList<Drive> before = {drive('C', DriveType::Fixed, "", "/"), drive('D', DriveType::Fixed, "DATA", "/data")};
  QList<Drive> after = before;
  after.append(drive('E', DriveType::Removable, "STICK", "/media/STICK"));
  const QStringList oldEntries = drive1Entries(before), newEntries = drive1Entries(after);
  EXPECT_EQ(newEntries.back(), "e: [STICK] /media/STICK");
  EXPECT_EQ(changedRoot(oldEntries, newEntries, ChangeMode::Arrival), "E:\\");
  EXPECT_EQ(changedRoot(newEntries, oldEntries, ChangeMode::Removal), "E:\\");
  EXPECT_EQ(changedRoot(oldEntries, newEntries, ChangeMode::Removal), "");
  EXPECT_EQ(changedRoot(oldEntries, oldEntries, ChangeMode::Arrival), "");
  // A new label makes the drive a changed one.
  QList<Drive> renamed = before;
  renamed[1].name = "ARCHIVE";
  EXPECT_EQ(changedRoot(oldEntries, drive1Entries(renamed), ChangeMode::Arrival), "D:\\");
}

TEST(UsbListTest, MarksDrivesOnTheUsbBusAndSaysSoInTheCaption) {
  registerUDisksTypes();
  UDisksState state;
  state.drives.insert("/d/stick", {"/d/stick", "usb"});
  state.drives.insert("/d/disk", {"/d/disk", ""});
  UDisksBlock stick;
  stick.drivePath = "/d/stick";
  stick.mountPoints = {"/media/STICK"};
  UDisksBlock disk;
  disk.drivePath = "/d/disk";
  disk.mountPoints = {"/"};
  state.blocks = {stick, disk};
  const UsbDriveList list = FillUsbDriveList(
      {drive('C', DriveType::Fixed, "", "/"), drive('E', DriveType::Removable, "STICK", "/media/STICK"),
       drive('F', DriveType::Removable, "GONE", "/media/GONE", false)},
      state);
  EXPECT_EQ(list.entries, QStringList({"C:\\", "E:\\STICK (USB)", "F:\\"}));
  EXPECT_TRUE(list.anyUsb);
  EXPECT_EQ(driveCaption(true), "Disk Probe  [ USB device(s) found on this computer ]");
  EXPECT_EQ(driveCaption(false), "Disk Probe  [ no USB device found on this computer ]");
  EXPECT_FALSE(FillUsbDriveList({drive('C', DriveType::Fixed, "", "/")}, UDisksState()).anyUsb);
}

class StartDriveTest : public vh::test::ProgramFolderTest {};

TEST_F(StartDriveTest, CommandLineStaysAsGivenUnlessItIsAMountPath) {
  QList<Drive> table = fakeDrives("CE", "drive");
  setDriveTableOverride(table);
  EXPECT_EQ(startDriveOf("E:\\"), "E:\\");
  EXPECT_EQ(startDriveOf("e:\\"), "e:\\");
  EXPECT_EQ(startDriveOf("E:"), "E:");
  EXPECT_EQ(startDriveOf("junk"), "junk");
  EXPECT_EQ(startDriveOf(table[1].root), "E:\\");
  EXPECT_EQ(startDriveOf(table[1].root + "/"), "E:\\");
  EXPECT_EQ(startDriveOf(table[1].root + "/docs"), table[1].root + "/docs");
  EXPECT_EQ(driveOfRoot("e:\\")->letter, QChar('E'));
  EXPECT_FALSE(driveOfRoot("Q:\\"));
  EXPECT_FALSE(driveOfRoot("E"));
}

// A row is its drive only while the same device is mounted at its path.
TEST_F(StartDriveTest, ARowsDriveIsItsMountAndDevice) {
  QList<Drive> table = fakeDrives("CE", "drive");
  table[1].device = "/dev/sdb1";
  setDriveTableOverride(table);
  ASSERT_TRUE(driveMountedAs(table[1].root, "/dev/sdb1"));
  EXPECT_EQ(driveMountedAs(table[1].root, "/dev/sdb1")->letter, QChar('E'));
  EXPECT_EQ(driveMountedAs(table[1].root, QByteArray())->letter, QChar('E'));
  EXPECT_FALSE(driveMountedAs(table[1].root, "/dev/sdc1"));
  EXPECT_FALSE(driveMountedAs(table[1].root + "/docs", "/dev/sdb1"));
}

}  // namespace
}  // namespace vh::drive_utility
