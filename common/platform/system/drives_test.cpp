#include "common/platform/system/drives.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vh {
namespace {

MountInfo mount(const char *root, const char *type, const char *device = "/dev/sda1", bool removable = false) {
  MountInfo m;
  m.root = QString::fromLatin1(root);
  m.fileSystemType = type;
  m.device = device;
  m.removableDevice = removable;
  return m;
}

TEST(DriveTableTest, RootFirstThenByMountPathWithoutPseudoMounts) {
  const QList<Drive> drives = buildDriveTable({
      mount("/media/stick", "vfat", "/dev/sdb1", true),
      mount("/proc", "proc", "proc"),
      mount("/run/user/1000", "tmpfs", "tmpfs"),
      mount("/snap/core/1", "squashfs", "/dev/loop3"),
      mount("/dev/shm", "tmpfs", "tmpfs"),
      mount("/mnt/iso", "iso9660", "/dev/loop0"),
      mount("/", "ext4"),
      mount("/home", "ext4", "/dev/sda2"),
      mount("/sys/fs/cgroup", "cgroup2", "cgroup2"),
  });
  ASSERT_EQ(drives.size(), 3);
  EXPECT_EQ(drives[0].root, "/");
  EXPECT_EQ(drives[0].letter, QChar('C'));
  EXPECT_EQ(drives[1].root, "/home");
  EXPECT_EQ(drives[1].letter, QChar('D'));
  EXPECT_EQ(drives[2].root, "/media/stick");
  EXPECT_EQ(drives[2].letter, QChar('E'));
  EXPECT_EQ(drives[2].letterRoot(), "E:\\");
}

TEST(DriveTableTest, EachDriveKeepsItsDeviceAndWhetherItIsReadOnly) {
  MountInfo stick = mount("/media/stick", "vfat", "/dev/sdb1", true);
  stick.readOnly = true;
  stick.totalBytes = 8;
  stick.freeBytes = 2;
  stick.totalFreeBytes = 3;
  const QList<Drive> drives = buildDriveTable({mount("/", "ext4"), stick});
  ASSERT_EQ(drives.size(), 2);
  EXPECT_EQ(drives[0].device, "/dev/sda1");
  EXPECT_FALSE(drives[0].readOnly);
  EXPECT_EQ(drives[1].device, "/dev/sdb1");
  EXPECT_TRUE(drives[1].readOnly);
  EXPECT_EQ(drives[1].totalBytes, 8);
  EXPECT_EQ(drives[1].freeBytes, 2);
  EXPECT_EQ(drives[1].totalFreeBytes, 3);
}

TEST(DriveTableTest, TypesAndLabels) {
  struct Case {
    MountInfo m;
    DriveType type;
    const char *text;
  };
  MountInfo named = mount("/", "ext4");
  named.name = QStringLiteral("System");
  MountInfo emptyCd = mount("/media/cd", "udf", "/dev/sr0");
  emptyCd.ready = false;
  const QList<Case> cases = {
      {mount("/media/cd", "iso9660", "/dev/sr0"), DriveType::CdRom, "CD-ROM"},
      {mount("/net", "nfs4", "srv:/x"), DriveType::Network, "Network"},
      {mount("/net", "cifs", "//srv/x"), DriveType::Network, "Network"},
      {mount("/net", "fuse.sshfs", "u@h:"), DriveType::Network, "Network"},
      {mount("/scratch", "tmpfs", "tmpfs"), DriveType::RamDisk, "RAM disk"},
      {mount("/media/stick", "vfat", "/dev/sdb1", true), DriveType::Removable, "Removable"},
      {named, DriveType::Fixed, "Fixed"},
      {emptyCd, DriveType::CdRom, "CD-ROM"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(classifyMount(c.m), c.type) << c.m.fileSystemType.constData();
    EXPECT_EQ(driveTypeText(c.type), QString::fromLatin1(c.text));
  }
  const QList<Drive> drives = buildDriveTable({named, emptyCd, mount("/data", "xfs", "/dev/sdc1")});
  ASSERT_EQ(drives.size(), 3);
  EXPECT_EQ(drives[0].label, "System");
  EXPECT_EQ(drives[1].label, "no label");
  EXPECT_EQ(drives[2].label, "not ready");
}

// A volume named with blanks alone has no label the user could read: such a
// hard disk says "no label", such an empty CD drive "not ready".
TEST(DriveTableTest, ALabelOfBlanksIsNoLabel) {
  MountInfo disk = mount("/", "ext4");
  disk.name = QStringLiteral("   ");
  MountInfo cd = mount("/media/cd", "iso9660", "/dev/sr0");
  cd.name = QStringLiteral(" ");
  cd.ready = false;
  const QList<Drive> drives = buildDriveTable({disk, cd});
  ASSERT_EQ(drives.size(), 2);
  EXPECT_EQ(drives[0].label, "no label");
  EXPECT_EQ(drives[1].label, "not ready");
}

TEST(DriveTableTest, RealTableHasRootFirst) {
  const QList<Drive> drives = driveTable();
  ASSERT_FALSE(drives.isEmpty());
  EXPECT_EQ(drives[0].letter, QChar('C'));
  // What is free in all, beside what this user may still write.
  const QStorageInfo root(QStringLiteral("/"));
  EXPECT_EQ(drives[0].totalBytes, root.bytesTotal());
  EXPECT_NEAR(double(drives[0].totalFreeBytes), double(root.bytesFree()), 64.0 * 1024 * 1024);
  EXPECT_NEAR(double(drives[0].freeBytes), double(root.bytesAvailable()), 64.0 * 1024 * 1024);
  for (const Drive &d : drives) {
    EXPECT_FALSE(d.root.startsWith("/proc")) << d.root.toStdString();
    EXPECT_FALSE(d.root.startsWith("/sys")) << d.root.toStdString();
  }
}

class DrivePathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    for (const char *d : {"c", "d", "e"}) QDir(tmp.path()).mkpath(QString::fromLatin1(d));
    QList<Drive> drives;
    for (int i = 0; i < 3; ++i) {
      Drive d;
      d.letter = QChar(u'C' + i);
      d.root = tmp.filePath(QString(QChar(u'c' + i)));
      drives.append(d);
    }
    setDriveTableOverride(drives);
  }
  void TearDown() override { clearDriveTableOverride(); }
  QString at(const QString &rel) const { return tmp.filePath(rel); }
  void touch(const QString &rel) const {
    QDir().mkpath(QFileInfo(at(rel)).path());
    QFile f(at(rel));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QTemporaryDir tmp;
};

TEST_F(DrivePathTest, WindowsFormsMapThroughTheTable) {
  struct Case {
    QString in, out;
  };
  const QList<Case> cases = {
      {"D:\\texts\\a.txt", at("d/texts/a.txt")},
      {"e:\\Drive_G\\x\\y.rtf", at("e/Drive_G/x/y.rtf")},
      {"C:\\", at("c")},
      {"D:/mixed\\seps", at("d/mixed/seps")},
      {"Q:\\nowhere\\a", "Q:/nowhere/a"},  // no such drive: names nothing
      {"sub\\a.txt", "sub/a.txt"},
      {"/already/native", "/already/native"},
  };
  for (const Case &c : cases) EXPECT_EQ(mapWindowsPath(c.in), c.out) << c.in.toStdString();
}

TEST_F(DrivePathTest, AbsoluteFormsAndDriveRoots) {
  EXPECT_TRUE(isAbsoluteListPath("/a"));
  EXPECT_TRUE(isAbsoluteListPath("C:\\a"));
  EXPECT_TRUE(isAbsoluteListPath("c:/a"));
  EXPECT_FALSE(isAbsoluteListPath("a\\b"));
  EXPECT_FALSE(isAbsoluteListPath("C:a"));
  EXPECT_FALSE(isAbsoluteListPath("-x"));
  EXPECT_TRUE(isDriveRoot(at("d")));
  EXPECT_TRUE(isDriveRoot(at("d") + "/"));
  EXPECT_FALSE(isDriveRoot(at("d/texts")));
  EXPECT_FALSE(isDriveRoot(QString()));
}

TEST_F(DrivePathTest, PathBelowItsDrive) {
  Drive d;
  EXPECT_EQ(pathBelowDrive(at("e/Drive_G/x"), &d).value_or("?"), "Drive_G/x");
  EXPECT_EQ(d.letter, QChar('E'));
  EXPECT_EQ(pathBelowDrive(at("c")).value_or("?"), "");
  // A sibling folder whose name merely begins like a root is not on it.
  EXPECT_FALSE(pathBelowDrive(at("cc/x")).has_value());
}

TEST_F(DrivePathTest, NamesResolveIgnoringCaseFolderByFolder) {
  touch("d/Texts/Old Letters/Mail.TXT");
  EXPECT_EQ(resolvePathCase(at("d/texts/old letters/mail.txt")), at("d/Texts/Old Letters/Mail.TXT"));
  EXPECT_EQ(nativeListPath("D:\\TEXTS\\OLD LETTERS\\mail.txt"), at("d/Texts/Old Letters/Mail.TXT"));
  // Only a path in Windows form is mapped: a native one keeps its case and
  // its backslash, which is part of a name there.
  EXPECT_EQ(nativeFormPath("D:\\TEXTS\\OLD LETTERS\\mail.txt"), at("d/Texts/Old Letters/Mail.TXT"));
  EXPECT_EQ(nativeFormPath(at("d/texts/old letters/mail.txt")), at("d/texts/old letters/mail.txt"));
  EXPECT_EQ(nativeFormPath(at("d/Texts/a\\b.txt")), at("d/Texts/a\\b.txt"));
  EXPECT_EQ(nativeFormPath("notes.txt"), "notes.txt");
  // Exact case is kept when it exists; a missing name leaves the path alone.
  EXPECT_EQ(resolvePathCase(at("d/Texts")), at("d/Texts"));
  EXPECT_EQ(resolvePathCase(at("d/texts/none.txt")), at("d/texts/none.txt"));
  // Two names differing only in case: no single name to take.
  touch("d/Twin/a.txt");
  touch("d/Twin/A.TXT");
  EXPECT_EQ(resolvePathCase(at("d/twin/a.Txt")), at("d/twin/a.Txt"));
}

TEST_F(DrivePathTest, APathStaysOnItsDriveOnlyWhereItsLinksDoNotLeaveIt) {
  touch("c/Data/report.txt");
  touch("e/Own/kept.txt");
  QDir().mkpath(at("e/usb"));
  // A drive mounted below another is a drive of its own.
  QList<Drive> drives = driveTable();
  Drive f;
  f.letter = QChar('F');
  f.root = at("e/usb");
  drives.append(f);
  setDriveTableOverride(drives);
  ASSERT_TRUE(QFile::link(at("c/Data"), at("e/ToC")));
  ASSERT_TRUE(QFile::link(at("e/Own"), at("e/ToOwn")));
  ASSERT_TRUE(QFile::link(at("e/usb"), at("e/ToUsb")));
  ASSERT_TRUE(QFile::link(at("e/nowhere"), at("e/Dangling")));
  struct Case {
    QString path;
    bool stays;
  };
  const QList<Case> cases = {
      {"e/Own/kept.txt", true},
      {"e/New/Deeper/a.txt", true},   // still to be made
      {"e", true},
      {"e/ToOwn/a.txt", true},         // a link that stays on the drive
      {"e/ToC/report.txt", false},     // leads to drive C, the source itself
      {"e/ToC/New/a.txt", false},
      {"e/ToUsb/a.txt", false},        // the drive mounted below
      {"e/usb/a.txt", false},
      {"e/Dangling/a.txt", false},
      {"e/../c/Data/a.txt", false},
  };
  for (const Case &c : cases) EXPECT_EQ(staysOnDrive(at(c.path), at("e")), c.stays) << c.path.toStdString();
  EXPECT_TRUE(staysOnDrive(at("e/usb/a.txt"), at("e/usb")));
  // A table read before gives the same answers.
  for (const Case &c : cases) EXPECT_EQ(staysOnDrive(at(c.path), at("e"), drives), c.stays) << c.path.toStdString();
}

}  // namespace
}  // namespace vh
