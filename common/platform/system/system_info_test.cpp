#include "common/platform/system/system_info.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/platform/system/drives.h"

namespace vh::sys_info {
namespace {

class SystemInfoTest : public ::testing::Test {
 protected:
  void TearDown() override { clearDriveTableOverride(); }
  // Two drives in folders of a temporary folder: C fixed and labelled, D a
  // removable one without a label.
  void fakeDrives() {
    QDir(dir.path()).mkpath(QStringLiteral("c"));
    QDir(dir.path()).mkpath(QStringLiteral("d"));
    Drive c;
    c.letter = QLatin1Char('C');
    c.root = dir.filePath(QStringLiteral("c"));
    c.name = c.label = QStringLiteral("System");
    Drive d;
    d.letter = QLatin1Char('D');
    d.root = dir.filePath(QStringLiteral("d"));
    d.type = vh::DriveType::Removable;
    d.label = QStringLiteral("no label");
    d.device = "/dev/this-device-does-not-exist";
    setDriveTableOverride({c, d});
  }
  QTemporaryDir dir;
};

TEST_F(SystemInfoTest, PutPointsGroupsDigitsByThreeWithTheSignInFront) {
  const std::pair<qint64, const char *> cases[] = {
      {1234567, "1.234.567"}, {123456, "123.456"}, {123, "123"},       {1000, "1.000"},
      {0, "0"},               {-1234, "-1.234"},   {-12, "-12"},       {5000000000LL, "5.000.000.000"},
      {std::numeric_limits<qint64>::min(), "-9.223.372.036.854.775.808"}};
  for (const auto &[n, text] : cases) EXPECT_EQ(PutPoints(n), QString::fromLatin1(text)) << n;
}

TEST_F(SystemInfoTest, DriveTypesAndCountsFollowTheDriveTable) {
  fakeDrives();
  EXPECT_EQ(DriveType(QStringLiteral("C:\\")), "Fixed drive");
  EXPECT_EQ(DriveType(QStringLiteral("d:\\")), "Removable drive");
  EXPECT_EQ(DriveType(QStringLiteral("Q:\\")), "") << "no such drive";
  int removable = 0, fixed = 0, cd = 0, ram = 0, network = 0;
  Drives(removable, fixed, cd, ram, network);
  EXPECT_EQ(fixed, 1);
  EXPECT_EQ(removable, 1);
  Drives(removable, fixed, cd, ram, network);
  EXPECT_EQ(fixed, 2) << "the counters are added to";
  EXPECT_EQ(cd + ram + network, 0);
}

TEST_F(SystemInfoTest, LabelsSerialsAndSizesOfDrivesThatAreThereOrNot) {
  fakeDrives();
  EXPECT_EQ(VolumeLabel(QStringLiteral("C:\\")), "System");
  EXPECT_EQ(VolumeLabel(QStringLiteral("D:\\")), "NoName");
  EXPECT_EQ(VolumeLabel(QStringLiteral("Z:\\")), "");
  EXPECT_EQ(SerialNumber(QStringLiteral("D:\\")), "0000-0000") << "a device that is not there";
  EXPECT_EQ(SerialNumber(QStringLiteral("Z:\\")), "0000-0000");
  qint64 total = -1, free = -1;
  DriveInfo(QStringLiteral("C:\\"), total, free);
  EXPECT_GT(total, 0);
  EXPECT_GE(free, 0);
  EXPECT_LE(free, total);
  EXPECT_EQ(FastDiskSpace(QStringLiteral("C:\\")) > 0, free > 0);
  // A drive whose folder vanished since the table was read gives 0.
  ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("d"))).removeRecursively());
  DriveInfo(QStringLiteral("D:\\"), total, free);
  EXPECT_EQ(total, 0);
  EXPECT_EQ(free, 0);
  const QString current = QDir::currentPath();
  EXPECT_EQ(FastDiskSpace(QStringLiteral("D:\\")), 0);
  EXPECT_EQ(QDir::currentPath(), current);
}

TEST_F(SystemInfoTest, SerialTextsKeepLeadingZerosAndTakeWindowsHalfOfNtfs) {
  struct Case {
    const char *uuid, *fs, *text;
  };
  const Case cases[] = {{"00AB-12CD", "vfat", "00AB-12CD"},
                        {"0123456789ABCDEF", "ntfs", "89AB-CDEF"},
                        {"0a1b2c3d-4e5f-6789-abcd-ef0123456789", "ext4", "0A1B-2C3D"},
                        {"", "ext4", ""},
                        {"12", "vfat", ""}};
  for (const Case &c : cases)
    EXPECT_EQ(volumeSerialText(QString::fromLatin1(c.uuid), QString::fromLatin1(c.fs)), QString::fromLatin1(c.text))
        << c.uuid;
}

TEST_F(SystemInfoTest, MemoryProcessorsKeyboardNamesAndFolders) {
  int percent = -1;
  qint64 total = 0, free = 0;
  FreeMemory(percent, total, free);
  EXPECT_GT(total, 0);
  EXPECT_LE(free, total);
  EXPECT_GE(percent, 0);
  EXPECT_LE(percent, 100);
  QString processor = QStringLiteral("kept");
  int processors = 0;
  qint64 mask = 0;
  SystemInfo(processor, processors, mask);
  EXPECT_GE(processors, 1);
  EXPECT_NE(mask, 0);
  EXPECT_FALSE(processor.isEmpty());
  EXPECT_EQ(FunctionKeys(), 12);
  EXPECT_EQ(KeyboardType(), "");
  EXPECT_EQ(keyboardTypeText(4), "IBM enhanced (101 or 102 key)");
  EXPECT_EQ(keyboardTypeText(8), "");
  EXPECT_TRUE(TempDir().endsWith('/'));
  EXPECT_TRUE(SystemDir().endsWith('/'));
  EXPECT_EQ(UserName(), "root") << "tests run as root";
  EXPECT_FALSE(ComputerName().isEmpty());
  int major = 0, minor = 0;
  QString platform;
  WinVer(major, minor, platform);
  EXPECT_GT(major, 0);
  EXPECT_TRUE(platform.startsWith("Linux ")) << platform.toStdString();
  EXPECT_EQ(cutAtNul(QString::fromUtf8("ab\0cd", 5)), "ab");
}

TEST_F(SystemInfoTest, ALongTemporaryFolderIsGivenWhole) {
  const QString longFolder = dir.filePath(QString(80, QLatin1Char('t')));
  ASSERT_TRUE(QDir().mkpath(longFolder));
  const QByteArray kept = qgetenv("TMPDIR");
  qputenv("TMPDIR", longFolder.toLocal8Bit());
  EXPECT_EQ(TempDir(), longFolder + '/');
  if (kept.isEmpty())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", kept);
}

}  // namespace
}  // namespace vh::sys_info
