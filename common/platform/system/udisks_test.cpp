#include "common/platform/system/udisks.h"

#include <QDBusObjectPath>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/platform/system/drives.h"
#include "common/platform/system/event_wait.h"
#include "common/testing/fake_udisks.h"

namespace vh {
namespace {

UDisksObjects objectsWithOneStick() {
  registerUDisksTypes();
  UDisksObjects objects;
  objects.insert(QDBusObjectPath("/org/freedesktop/UDisks2/drives/stick"),
                 {{kUDisksDriveInterface, {{"ConnectionBus", "usb"}, {"CanPowerOff", true}}}});
  objects.insert(QDBusObjectPath("/org/freedesktop/UDisks2/block_devices/sdb1"),
                 {{kUDisksBlockInterface,
                   {{"Drive", QVariant::fromValue(QDBusObjectPath("/org/freedesktop/UDisks2/drives/stick"))},
                    {"IdLabel", "STICK"},
                    {"IdType", "vfat"},
                    {"Device", QByteArray("/dev/sdb1\0", 10)},
                    {"PreferredDevice", QByteArray("/dev/sdb1\0", 10)},
                    {"Symlinks", QVariant::fromValue(QByteArrayList{QByteArray("/dev/disk/by-label/STICK\0", 25)})}}},
                  {kUDisksFilesystemInterface,
                   {{"MountPoints", QVariant::fromValue(QByteArrayList{QByteArray("/media/u/STICK/\0", 15)})}}}});
  // A partition table without a file system, and a loop device with no drive.
  const QVariant stickPath = QVariant::fromValue(QDBusObjectPath("/org/freedesktop/UDisks2/drives/stick"));
  objects.insert(QDBusObjectPath("/org/freedesktop/UDisks2/block_devices/sdb"),
                 {{kUDisksBlockInterface, {{"Drive", stickPath}}}});
  objects.insert(QDBusObjectPath("/org/freedesktop/UDisks2/block_devices/loop0"),
                 {{kUDisksBlockInterface, {{"Drive", QVariant::fromValue(QDBusObjectPath("/"))}}},
                  {kUDisksFilesystemInterface, QVariantMap()}});
  return objects;
}

TEST(UDisksStateTest, MountsMatchTheirDriveAndLackingPropertiesKeepDefaults) {
  const UDisksState state = udisksStateFrom(objectsWithOneStick());
  ASSERT_EQ(state.blocks.size(), 3);
  const UDisksBlock *stick = state.blockMountedAt("/media/u/STICK");
  ASSERT_NE(stick, nullptr);
  EXPECT_EQ(stick->label, "STICK");
  EXPECT_EQ(stick->fileSystem, "vfat");
  EXPECT_EQ(busTypeOfMount(state, "/media/u/STICK/"), "Usb");
  EXPECT_EQ(state.blockMountedAt(""), nullptr);
  EXPECT_EQ(state.driveMountedAt("/media/u"), nullptr);
  EXPECT_EQ(busTypeOfMount(state, "/"), "");
}

// A mount is matched to its block by the device too, where the drive
// table names one: UDisks2's mount path may be covered by another file
// system, or belong to another mount namespace.
TEST(UDisksStateTest, AMountOfAnotherDeviceAtTheSamePathIsNotTheBlock) {
  const UDisksState state = udisksStateFrom(objectsWithOneStick());
  const UDisksBlock *stick = state.blockMountedAt("/media/u/STICK");
  ASSERT_NE(stick, nullptr);
  EXPECT_EQ(stick->devices, QByteArrayList({"/dev/sdb1", "/dev/disk/by-label/STICK"}));
  const struct {
    QByteArray device;
    bool isStick;
  } cases[] = {{"/dev/sdb1", true},  {"/dev/disk/by-label/STICK", true}, {"", true},
               {"tmpfs", false},     {"/dev/sdc1", false},               {"server:/media/u/STICK", false},
               {"/dev/sdb", false},  {"sdb1", false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.device.toStdString());
    EXPECT_EQ(stick->isDevice(c.device), c.isStick);
    EXPECT_EQ(state.blockMountedAt("/media/u/STICK", c.device) != nullptr, c.isStick);
    EXPECT_EQ(busTypeOfMount(state, "/media/u/STICK", c.device), c.isStick ? "Usb" : "");
  }
}

TEST(UDisksStateTest, BusNames) {
  EXPECT_EQ(busTypeText("usb"), "Usb");
  EXPECT_EQ(busTypeText("ieee1394"), "1394");
  EXPECT_EQ(busTypeText("sdio"), "");
  EXPECT_EQ(busTypeText(""), "");
}

TEST(LeaveDriveTest, MovesTheCurrentFolderOffTheDriveOnly) {
  QTemporaryDir stick;
  const QString saved = QDir::currentPath();
  QDir().mkpath(stick.filePath("docs"));
  QDir::setCurrent(stick.filePath("docs"));
  EXPECT_TRUE(leaveDrive(stick.path()));
  EXPECT_FALSE(QDir::currentPath().startsWith(QDir(stick.path()).canonicalPath()));
  QDir::setCurrent(saved);
  EXPECT_TRUE(leaveDrive(stick.path()));
  EXPECT_EQ(QDir::currentPath(), saved);
}

class UDisksServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    ASSERT_TRUE(fake_.start(&error)) << error.toStdString();
  }
  test::FakeUDisks fake_;
};

TEST_F(UDisksServiceTest, ReadsDrivesAndTheirBuses) {
  ASSERT_TRUE(fake_.addDrive("stick", "usb", "/media/u/STICK", "STICK"));
  ASSERT_TRUE(fake_.addDrive("disk", "", "/data", "DATA"));
  ASSERT_TRUE(fake_.addIncomplete("odd", "/media/odd"));
  const UDisksState state = readUDisksState();
  ASSERT_TRUE(state.ok()) << state.error.toStdString();
  EXPECT_EQ(busTypeOfMount(state, "/media/u/STICK"), "Usb");
  EXPECT_EQ(busTypeOfMount(state, "/data"), "");
  EXPECT_EQ(busTypeOfMount(state, "/media/odd"), "");
  EXPECT_EQ(state.blockMountedAt("/data")->label, "DATA");
}

TEST_F(UDisksServiceTest, ReleaseUnmountsThenPowersOffOrEjects) {
  ASSERT_TRUE(fake_.addDrive("stick", "usb", "/media/u/STICK", "STICK", true));
  ASSERT_TRUE(fake_.addDrive("card", "usb", "/media/u/CARD", "CARD", false));
  UDisksOutcome out = releaseDriveAt("/media/u/STICK");
  EXPECT_TRUE(out.ok) << out.reason.toStdString();
  out = releaseDriveAt("/media/u/CARD");
  EXPECT_TRUE(out.ok) << out.reason.toStdString();
  EXPECT_EQ(fake_.calls(), QStringList({"Unmount stick", "PowerOff stick", "Unmount card", "Eject card"}));
}

TEST_F(UDisksServiceTest, BusyDriveIsTriedFourTimesAndGivesUDisksReason) {
  ASSERT_TRUE(fake_.addDrive("stick", "usb", "/media/u/STICK", "STICK"));
  ASSERT_TRUE(fake_.setBusy("stick", "Error unmounting /dev/sdb1: target is busy"));
  const UDisksOutcome out = releaseDriveAt("/media/u/STICK", 4, 10);
  EXPECT_FALSE(out.ok);
  EXPECT_FALSE(out.serviceMissing);
  EXPECT_EQ(out.reason, "Error unmounting /dev/sdb1: target is busy");
  EXPECT_EQ(fake_.calls(), QStringList(4, "Unmount refused stick"));
}

// Between two attempts the drive tried may have been unmounted by someone
// else and another one mounted at its path: the attempts go on with the
// drive the release began with.
TEST_F(UDisksServiceTest, AnotherDriveMountedAtThePathBetweenAttemptsIsNotReleased) {
  ASSERT_TRUE(fake_.addDrive("stick", "usb", "/media/u/STICK", "STICK"));
  ASSERT_TRUE(fake_.setBusy("stick", "target is busy"));
  bool swapped = false;
  setEventWaitHook([&](int) {
    if (std::exchange(swapped, true)) return;
    fake_.setBusy("stick", "");
    fake_.setMountPoint("stick", "");
    fake_.addDrive("other", "usb", "/media/u/STICK", "OTHER");
  });
  const UDisksOutcome out = releaseDriveAt("/media/u/STICK", 4, 10);
  setEventWaitHook({});
  EXPECT_TRUE(out.ok) << out.reason.toStdString();
  EXPECT_EQ(fake_.calls(), QStringList({"Unmount refused stick", "PowerOff stick"}));
}

TEST_F(UDisksServiceTest, UnknownMountIsRefusedWithoutCalls) {
  const UDisksOutcome out = releaseDriveAt("/nowhere");
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.reason, "No drive is mounted at /nowhere.");
  EXPECT_TRUE(fake_.calls().isEmpty());
}

TEST_F(UDisksServiceTest, LabelIsSetOrRefusedWithReason) {
  ASSERT_TRUE(fake_.addDrive("stick", "usb", "/media/u/STICK", "STICK"));
  EXPECT_TRUE(setFilesystemLabel("/media/u/STICK", "NEWNAME").ok);
  EXPECT_EQ(readUDisksState().blockMountedAt("/media/u/STICK")->label, "NEWNAME");
  ASSERT_TRUE(fake_.refuseLabel("stick", "Not authorized to perform operation"));
  const UDisksOutcome out = setFilesystemLabel("/media/u/STICK", "OTHER");
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.reason, "Not authorized to perform operation");
}

TEST_F(UDisksServiceTest, MissingServiceIsToldApart) {
  ASSERT_TRUE(fake_.addDrive("stick", "usb", "/media/u/STICK", "STICK"));
  fake_.stop();
  EXPECT_TRUE(readUDisksState().serviceMissing);
  const UDisksOutcome release = releaseDriveAt("/media/u/STICK");
  EXPECT_TRUE(release.serviceMissing);
  EXPECT_EQ(release.reason, udisksMissingText());
  EXPECT_TRUE(setFilesystemLabel("/media/u/STICK", "X").serviceMissing);
}

TEST_F(UDisksServiceTest, ArrivalAndRemovalAreNoticedAndBurstsCoalesced) {
  QTemporaryDir dir;
  const QString root = QDir(dir.path()).filePath("c");
  QDir().mkpath(root);
  Drive c;
  c.letter = 'C';
  c.root = root;
  setDriveTableOverride({c});
  DriveChangeMonitor monitor;
  monitor.start();
  QSignalSpy spy(&monitor, &DriveChangeMonitor::driveChange);

  // Ten signals (a drive and its block, five times): at most one notice
  // for each 250 ms they took, all arrivals.
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(fake_.addDrive(QStringLiteral("s%1").arg(i), "usb", "", ""));
  const qint64 burstMs = clock.elapsed();
  ASSERT_TRUE(test::waitUntil([&] { return spy.size() >= 1; }));
  test::waitUntil([] { return false; }, 2 * DriveChangeMonitor::kCoalesceMs);
  ASSERT_GE(spy.size(), 1);
  EXPECT_LE(spy.size(), burstMs / DriveChangeMonitor::kCoalesceMs + 1);
  while (!spy.isEmpty())
    EXPECT_EQ(spy.takeFirst().at(0).value<DriveChangeMonitor::Change>(), DriveChangeMonitor::Change::Arrival);

  ASSERT_TRUE(fake_.removeDrive("s0"));
  ASSERT_TRUE(test::waitUntil([&] { return spy.size() >= 1; }));
  EXPECT_EQ(spy.takeFirst().at(0).value<DriveChangeMonitor::Change>(), DriveChangeMonitor::Change::Removal);

  // A mount is told by the drive table: a new root is an arrival.
  Drive f = c;
  f.letter = 'F';
  f.root = QDir(dir.path()).filePath("f");
  setDriveTableOverride({c, f});
  ASSERT_TRUE(fake_.setMountPoint("s1", f.root));
  ASSERT_TRUE(test::waitUntil([&] { return spy.size() >= 1; }));
  EXPECT_EQ(spy.takeFirst().at(0).value<DriveChangeMonitor::Change>(), DriveChangeMonitor::Change::Arrival);
  clearDriveTableOverride();
}

TEST_F(UDisksServiceTest, ANewLabelIsAnotherChangeNotAnArrival) {
  QTemporaryDir dir;
  Drive stick;
  stick.letter = 'E';
  stick.root = QDir(dir.path()).filePath("e");
  stick.label = "STICK";
  QDir().mkpath(stick.root);
  setDriveTableOverride({stick});
  ASSERT_TRUE(fake_.addDrive("stick", "usb", stick.root, "STICK"));
  DriveChangeMonitor monitor;
  monitor.start();
  QSignalSpy drives(&monitor, &DriveChangeMonitor::driveChange);
  QSignalSpy others(&monitor, &DriveChangeMonitor::otherChange);

  stick.label = "NEW";
  setDriveTableOverride({stick});
  ASSERT_TRUE(setFilesystemLabel(stick.root, "NEW").ok);
  ASSERT_TRUE(test::waitUntil([&] { return others.size() >= 1; }));
  test::waitUntil([] { return false; }, 2 * DriveChangeMonitor::kCoalesceMs);
  EXPECT_TRUE(drives.isEmpty());

  // An unmount is still a removal.
  others.clear();
  setDriveTableOverride({});
  ASSERT_TRUE(fake_.setMountPoint("stick", ""));
  ASSERT_TRUE(test::waitUntil([&] { return drives.size() >= 1; }));
  EXPECT_EQ(drives.takeFirst().at(0).value<DriveChangeMonitor::Change>(), DriveChangeMonitor::Change::Removal);
  EXPECT_TRUE(others.isEmpty());
  clearDriveTableOverride();
}

}  // namespace
}  // namespace vh
