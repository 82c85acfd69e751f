// The disk scan ("Scan disk d&rive") and the batch window's size of a
// branch, from VH_Shelver's own menus, over the fixture drives; and the
// backup exclusion dialog's image-folder box.

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>

#include "common/file_dialogs/exclusion_window.h"
#include "file_manager/backup/batch_backup_window.h"
#include "file_manager/backup/disk_scan_window.h"
#include "file_manager/backup/test_backup_window.h"
#include "file_manager/two_drive/branch_info_window.h"

namespace vh::shelver {
namespace {

class DiskScanTest : public BackupWindowTest {
 protected:
  void TearDown() override {
    frmDiskScan::setRunner({});
    frmBranchInfo::setRunner({});
    frmBatchBackup::setRunner({});
    frmExclude::setRunner({});
    BackupWindowTest::TearDown();
  }
};

TEST_F(DiskScanTest, ScanDiskDriveWalksEachTickedDriveInTheBranchWindowAndCountsTheNamesFound) {
  // Drive E is a CD: shown in the information, not offered for a scan.
  QList<Drive> drives = driveTable();
  ASSERT_EQ(drives.size(), 3);
  drives[2].type = DriveType::CdRom;
  drives[1].type = DriveType::Removable;
  setDriveTableOverride(drives);
  ASSERT_TRUE(test::makeBackupFile(c + "/Odd/na\u00efve.txt", "x", jan2));
  ASSERT_TRUE(test::makeBackupFile(c + "/Odd/semi;colon.txt", "x", jan2));
  ASSERT_TRUE(test::makeBackupFile(d + "/fine_(1).txt", "x", jan2));
  window->settings.set(diskscanline::Allowed, QString());
  window->settings.set(diskscanline::FileNames, 1);
  QAction *scan = menuCommand(QStringLiteral("Scan disk d&rive"));
  ASSERT_NE(scan, nullptr);
  QStringList walked;
  QList<QStringList> listed;
  frmBranchInfo::setRunner([&](frmBranchInfo &b) {
    walked << b.folder() + QStringLiteral(" mode ") + QString::number(b.mode());
    listed << b.counts().corruptFiles;
    b.close();
  });
  QStringList entries;
  QString info, found, allowed;
  bool ran = false;
  int notices = 0;
  frmDiskScan::setRunner([&](frmDiskScan &w) {
    ran = true;
    for (int i = 0; i < w.lstAllDrives->count(); ++i) entries << w.lstAllDrives->item(i)->text();
    info = w.Text1->toPlainText();
    allowed = w.txtAllowedChars->text();
    // Nothing ticked: said so, nothing scanned.
    w.cmdProceed->click();
    w.lstAllDrives->item(0)->setCheckState(Qt::Checked);
    w.lstAllDrives->item(1)->setCheckState(Qt::Checked);
    // The drive check shows its progress in its own window: no second
    // notice stands over it while it walks.
    QTimer::singleShot(0, [&] {
      for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("frmNotify") && top->isVisible()) ++notices;
    });
    w.cmdProceed->click();
    found = w.lblFilesFound->text();
    // An option is kept the moment it changes.
    w.chkZeroSize->click();
    w.cmdCancel->click();
  });
  const QString folderBefore = QDir::currentPath();
  scan->trigger();
  ASSERT_TRUE(ran);
  EXPECT_EQ(entries, (QStringList{"c: [DiskC]", "d: [DiskD]"}));
  EXPECT_TRUE(info.contains("Disk E: ")) << qPrintable(info);
  EXPECT_TRUE(info.contains("Drive type        CD-ROM"));
  EXPECT_TRUE(info.contains("Volume label      [DiskC]"));
  EXPECT_EQ(allowed, "~,'_-+()[]{}&%#$!") << "an empty line gives the default set";
  EXPECT_EQ(messageTexts(), QStringList{"No drives selected yet !"});
  EXPECT_EQ(walked, (QStringList{c + " mode 99", d + " mode 99"}));
  ASSERT_EQ(listed.size(), 2);
  EXPECT_EQ(listed[0].size(), 2) << qPrintable(listed[0].join(", "));
  EXPECT_TRUE(listed[1].isEmpty()) << "brackets and underscores are allowed";
  EXPECT_EQ(found, "2");
  EXPECT_EQ(notices, 0);
  EXPECT_EQ(window->settings.number(diskscanline::ZeroSize), 1);
  EXPECT_EQ(window->settings.text(diskscanline::Allowed), "~,'_-+()[]{}&%#$!");
  EXPECT_EQ(QDir::currentPath(), folderBefore) << "the folder of before is current again";
}

TEST_F(DiskScanTest, TheBatchWindowsSizeOfDriveBranchMeasuresTheCurrentSourceItem) {
  writeFile("Size.bks", ("0\r\n0\r\n" + c + "/Data/Sub\r\n1\r\n" + d + "\r\n").toUtf8());
  window->settings.set(batchline::ListPath, path("Size.bks"));
  QStringList walked;
  frmBranchInfo::setRunner([&](frmBranchInfo &b) {
    walked << b.folder();
    b.close();
  });
  prompts().queueAnswer(mb::Yes);
  frmBatchBackup::setRunner([&](frmBatchBackup &w) {
    w.lstBatchBackup->setCurrentRow(0);
    QCoreApplication::processEvents();
    w.cmdSize->click();
    w.cmdCancel->click();
  });
  const QString before = window->txtFullPath->text();
  menuCommand(QStringLiteral("Batc&h copy"))->trigger();
  EXPECT_EQ(walked, QStringList{c + "/Data/Sub"});
  EXPECT_EQ(QDir::cleanPath(window->txtFullPath->text()), QDir::cleanPath(before)) << "the main window goes back";
}

TEST_F(DiskScanTest, TheBackupExclusionDialogsBoxKeepsTheImageFolderOptionAtOnceEvenWhenCancelled) {
  window->settings.set(backupline::ExcludeImageFolders, 0);
  QString caption, name;
  frmExclude::setRunner([&](frmExclude &x) {
    caption = x.chkExclude->text();
    name = x.chkExclude->objectName();
    x.chkExclude->click();
    x.cmdCancel->click();
  });
  frmBackup::setRunner([&](frmBackup &w) {
    const bool listsInUse = w.chkExclude->isChecked();
    w.cmdExclude->click();
    EXPECT_EQ(w.chkExclude->isChecked(), listsInUse) << "the window's own switch is not the dialog's box";
    w.cmdCancel->click();
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  EXPECT_EQ(caption, "Exclude image folders created for files");
  EXPECT_EQ(name, "chkExcludeImageDirectories");
  EXPECT_EQ(window->settings.number(backupline::ExcludeImageFolders), 1);
  // The find-text program's form keeps its own switch.
  frmExclude::setRunner([&](frmExclude &x) {
    caption = x.chkExclude->text();
    x.cmdCancel->click();
  });
  frmExclude::edit({}, 32, true, window.get());
  EXPECT_EQ(caption, "Use exclusion lists in searches");
}

}  // namespace
}  // namespace vh::shelver
