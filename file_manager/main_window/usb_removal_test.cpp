#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/platform/system/drives.h"
#include "common/platform/system/udisks.h"
#include "common/testing/fake_udisks.h"
#include "file_manager/main_window/drive_tree.h"
#include "file_manager/main_window/quick_view.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

// Drive C and the stick E, with the fake UDisks2 on the private bus.
class UsbRemovalTest : public ShelverFixture {
 protected:
  void SetUp() override {
    ShelverFixture::SetUp();
    if (HasFatalFailure()) return;
    QString error;
    ASSERT_TRUE(fake.start(&error)) << error.toStdString();
    drives = fakeDrives("CE", "drive");
    setDriveTableOverride(drives);
    docs = drives[1].root + "/Docs";
    QDir().mkpath(docs);
  }
  void startOnStick() {
    start({docs});
    ASSERT_EQ(window->txtFullPath->text(), docs);
  }
  void selectNode(int drive) {
    window->treeAllDrives->setCurrentItem(window->treeAllDrives->topLevelItem(drive));
  }
  QString stickText() const { return window->treeAllDrives->topLevelItem(1)->text(0); }

  test::FakeUDisks fake;
  QList<Drive> drives;
  QString docs;
};

TEST_F(UsbRemovalTest, TheMenuReleasesTheStickAndTheListGoesToTheFirstDrive) {
  ASSERT_TRUE(fake.addDrive("stick", "usb", drives[1].root, "STICK"));
  startOnStick();
  QDir::setCurrent(docs);
  selectNode(1);
  run("Remove USB drive    ( Ctrl-Shift-R )");
  EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
  EXPECT_EQ(fake.calls(), QStringList({"Unmount stick", "PowerOff stick"}));
  EXPECT_EQ(window->txtFullPath->text(), QDir::cleanPath(drives[0].root));
  EXPECT_FALSE(QDir::currentPath().startsWith(QDir(drives[1].root).canonicalPath()))
      << "the program's own folder left the stick before it was released";
  EXPECT_TRUE(window->cmdRemoveUSB->isEnabled());
}

TEST_F(UsbRemovalTest, ARefusedReleaseSaysSoAndTheFolderStays) {
  ASSERT_TRUE(fake.addDrive("stick", "usb", drives[1].root, "STICK"));
  ASSERT_TRUE(fake.setBusy("stick", "Error unmounting /dev/sdb1: target is busy"));
  startOnStick();
  selectNode(1);
  window->treeAllDrives->setFocus();
  QTest::keyClick(window->treeAllDrives, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0], "Unable to release  E:\\\r\n\r\nError unmounting /dev/sdb1: target is busy");
  EXPECT_EQ(window->txtFullPath->text(), docs) << "the drive is still there, and so is the folder listed";
  EXPECT_EQ(window->dirList, docs);
  EXPECT_EQ(fake.calls(), QStringList(4, "Unmount refused stick"));
  EXPECT_TRUE(window->cmdRemoveUSB->isEnabled());
}

// The service names the stick's mount path, while the program sees another
// file system there (a RAM disk mounted over it): releasing that drive
// must not power the stick off; the stick, known by its device, still goes.
TEST_F(UsbRemovalTest, AFileSystemMountedWhereTheServiceSeesAStickIsNotReleasedInItsPlace) {
  ASSERT_TRUE(fake.addDrive("stick", "usb", drives[1].root, "STICK"));
  QList<Drive> table = drives;
  table[1].type = DriveType::RamDisk;
  table[1].fileSystem = "tmpfs";
  table[1].device = "tmpfs";
  setDriveTableOverride(table);
  startOnStick();
  selectNode(1);
  window->cmdRemoveUSB->click();
  QApplication::processEvents();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0], stickText() + " is not a USB device!");
  EXPECT_TRUE(fake.calls().isEmpty()) << fake.calls().join("|").toStdString();
  prompts().messages.clear();
  table[1].type = DriveType::Removable;
  table[1].fileSystem = "vfat";
  table[1].device = "/dev/sdstick1";
  setDriveTableOverride(table);
  selectNode(1);
  window->cmdRemoveUSB->click();
  QApplication::processEvents();
  EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
  EXPECT_EQ(fake.calls(), QStringList({"Unmount stick", "PowerOff stick"}));
}

TEST_F(UsbRemovalTest, DrivesThatAreNotUsbSticksAreRefusedByEveryEntry) {
  ASSERT_TRUE(fake.addDrive("disk", "", drives[1].root, "DATA"));
  startOnStick();
  // The tool-bar button.
  selectNode(1);
  window->cmdRemoveUSB->click();
  QApplication::processEvents();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0], stickText() + " is not a USB device!");
  EXPECT_TRUE(window->cmdRemoveUSB->isEnabled());
  // The tree's pop-up menu, on a folder that is not a drive.
  prompts().messages.clear();
  QTreeWidgetItem *folder = window->treeAllDrives->currentItem();
  window->ExpandTreeToPath(docs);
  folder = window->treeAllDrives->currentItem();
  ASSERT_NE(folder, nullptr);
  ASSERT_NE(folder->parent(), nullptr);
  const std::unique_ptr<QMenu> popup = window->folderPopup();
  QAction *remove = nullptr;
  for (QAction *a : popup->actions())
    if (a->text() == "Remove USB drive") remove = a;
  ASSERT_NE(remove, nullptr);
  remove->trigger();
  QApplication::processEvents();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0], "Current node is not a drive name!\r\n\r\n" + folder->text(0));
  EXPECT_TRUE(fake.calls().isEmpty());
}

TEST_F(UsbRemovalTest, WithoutUDisksOrWithQuickViewShownNothingIsReleased) {
  ASSERT_TRUE(fake.addDrive("stick", "usb", drives[1].root, "STICK"));
  startOnStick();
  selectNode(1);
  window->QuickViewShown = 1;
  run("Remove USB drive    ( Ctrl-Shift-R )");
  EXPECT_EQ(messages(), QStringList{"Files cannot be moved, renamed or deleted with QuickView active."});
  window->QuickViewShown = 0;
  prompts().messages.clear();
  fake.stop();
  const QString shown = window->txtFullPath->text();
  run("Remove USB drive    ( Ctrl-Shift-R )");
  EXPECT_EQ(messages(), QStringList{"Unable to release  E:\\\r\n\r\n" + udisksMissingText()});
  EXPECT_EQ(window->txtFullPath->text(), shown);
  EXPECT_TRUE(window->cmdRemoveUSB->isEnabled());
}

TEST_F(UsbRemovalTest, TheNoticeHoldsNoInputAndReadsTheDrivesAfterwards) {
  setDriveTableOverride({drives[0]});
  start({drives[0].root});
  const QString work = drives[0].root + "/Work";
  QDir().mkpath(work);
  QString chosen = work;
  window->GoToFolder(chosen);
  setDriveTableOverride(drives);
  window->ShowUsbNotice(1);
  EXPECT_TRUE(window->Frame1->isVisible());
  EXPECT_EQ(window->lblUSBMessage->text(), "USB device connected to computer.");
  EXPECT_TRUE(window->usbNoticeTimer->isActive());
  // The window goes on taking commands while the notice stands.
  EXPECT_TRUE(window->isEnabled());
  run("Refresh drive list");
  EXPECT_EQ(window->treeAllDrives->topLevelItemCount(), 2);
  setDriveTableOverride({drives[0]});
  window->ShowUsbNotice(0);
  EXPECT_EQ(window->lblUSBMessage->text(), "USB device removed from computer.");
  window->finishUsbNotice();  // what the timer runs after two seconds
  EXPECT_FALSE(window->Frame1->isVisible());
  EXPECT_EQ(window->treeAllDrives->topLevelItemCount(), 1);
  EXPECT_EQ(window->txtFullPath->text(), work) << "the folder shown before the notice is shown again";
}

TEST_F(UsbRemovalTest, ADriveArrivingOverUDisksShowsTheNotice) {
  window = std::make_unique<frmFileManager>();
  host = std::make_unique<ShelverHost>(*window);
  Host::install(host.get());
  window->resize(1000, 600);
  window->startUp({drives[0].root}, {path("VH_Shelver.ini"), true});
  window->show();
  QApplication::processEvents();
  ASSERT_TRUE(fake.addDrive("stick", "usb", drives[1].root, "STICK"));
  EXPECT_TRUE(test::waitUntil([this] { return window->Frame1->isVisible(); }, 10000));
  EXPECT_EQ(window->lblUSBMessage->text(), "USB device connected to computer.");
}

}  // namespace
}  // namespace vh::shelver
