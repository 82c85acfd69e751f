// The window's side of drives coming, going and being released: the
// release run, the drive list refill with its change detection, and the
// caption that tells whether a USB drive is there.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "common/platform/system/drives.h"
#include "common/platform/system/event_wait.h"
#include "common/platform/system/message_box.h"
#include "drive_utility/main_window.h"
#include "drive_utility/tray_icon.h"
#include "drive_utility/usb_release.h"

namespace vh::drive_utility {

void frmMain::cmdRemoveUSB_Click() {
  // The waits of a run process messages: Enter in the list must not start
  // a second run inside the first.
  if (releasing_ || !drive_) return;
  // Letters follow the mounts: once a drive of the run has left, the next
  // one's letter names another drive.  Each root is held to the drive its
  // row showed when the run began.
  struct Chosen {
    QString root, mount;
    QByteArray device;
    QString drivePath;  // UDisks2's drive, when it was known at the start
  };
  QList<Chosen> chosen;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *row = ListView1->topLevelItem(i);
    if (row->isSelected() && !row->text(0).contains(QLatin1String("C:\\")))
      chosen.append({row->text(0).trimmed(), row->data(0, Qt::UserRole).toString(),
                     row->data(0, kDeviceRole).toByteArray(), QString()});
  }
  // Partitions of one stick go together: the drive of each root is known
  // before the first is released.
  if (!chosen.isEmpty()) {
    const UDisksState before = readUDisksState();
    for (Chosen &c : chosen)
      if (const UDisksDrive *d = before.driveMountedAt(c.mount, c.device)) c.drivePath = d->path;
  }
  QStringList releasedDrives;
  const qsizetype selectedCount = chosen.size();
  int releasedCount = 0;
  QCoreApplication::processEvents();
  cmdRemoveUSB->setEnabled(false);
  cmdClose->setEnabled(false);
  releasing_ = true;

  for (const auto &[root, mount, device, drivePath] : chosen) {
    Frame1->hide();
    lblMessage1->setText(releasingText(root));
    QCoreApplication::processEvents();
    lblMessage2->setText(QStringLiteral("This may take some time. Please wait."));
    frameNotify->show();
    QCoreApplication::processEvents();

    if (!drivePath.isEmpty() && releasedDrives.contains(drivePath)) {
      ++releasedCount;
      frameNotify->hide();
      Frame1->show();
      continue;
    }
    // A drive pulled out since the list was filled is not called "no USB
    // device" either.
    if (!driveMountedAs(mount, device)) {
      msgBox(joinLines({unableToReleaseText(root), QStringLiteral("The drive is no longer mounted.")}),
             mb::OkOnly | mb::Critical, QString(), this);
      break;
    }
    // Without an answer nothing can be told of the drive's bus: the drive
    // is not called "no USB device".
    const UDisksState state = readUDisksState();
    if (!state.ok()) {
      msgBox(joinLines({unableToReleaseText(root), state.error}), mb::OkOnly | mb::Critical, QString(), this);
      break;
    }
    if (GetBusType(mount, device, state) != QLatin1String("Usb")) {
      msgBox(QStringLiteral("Not a USB device!"), mb::OkOnly | mb::Critical, QString(), this);
      ListView1->setFocus();
      frameNotify->hide();
      Frame1->show();
      break;
    }
    if (!CloseOwnFileHandlesOnDrive(mount)) {
      msgBox(QStringLiteral("Error with drive ") + root, mb::OkOnly | mb::Critical, QString(), this);
      break;
    }
    if (!EjectDrive(mount, device, true)) {
      msgBox(unableToReleaseText(root), mb::OkOnly | mb::Critical, QString(), this);
      break;
    }
    releasedDrives.append(drivePath);
    if (selectedCount == 1) {
      ShowRelease(releasedText(root));
      break;
    }
    ++releasedCount;
    QCoreApplication::processEvents();
    ListView1->repaint();
    frameNotify->hide();
    Frame1->show();
  }

  QCoreApplication::processEvents();
  frameNotify->hide();
  Frame1->show();
  if (releasedCount > 0) ShowRelease(releasedCountText(releasedCount));
  waitProcessingEvents(500);
  releasing_ = false;
  cmdRemoveUSB->setEnabled(true);
  cmdClose->setEnabled(true);
}

void frmMain::ShowRelease(const QString &WhichString) {
  QCoreApplication::processEvents();
  frameNotify->hide();
  Frame1->show();
  centreInWindow(frmeReleased);
  frmeReleased->show();
  lblUSBMessage->setText(WhichString);
  waitProcessingEvents(1000);
  frmeReleased->hide();
}

void frmMain::ReadDrivesInfo() {
  const UsbDriveList usb = FillUsbDriveList(driveTable(), readUDisksState());
  lstDrives_ = usb.entries;
  setWindowTitle(driveCaption(usb.anyUsb));
}

void frmMain::FillDriveList(bool detect) {
  const QStringList before = drive1_;
  ListView1->clear();
  const QList<Drive> table = driveTable();
  drive1_ = drive1Entries(table);
  for (const DriveRow &r : driveRows(table)) {
    auto *row = new QTreeWidgetItem(ListView1, {r.text, r.label, r.type});
    row->setData(0, Qt::UserRole, r.mountPath);
    row->setData(0, kDeviceRole, r.device);
    for (int c = 0; c < 3; ++c) row->setToolTip(c, r.mountPath);
  }
  if (ListView1->topLevelItemCount() > 0) {
    ListView1->setCurrentItem(ListView1->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    ListView1->topLevelItem(0)->setSelected(true);
  }
  if (!detect) return;
  changedRoot_ = drive_utility::changedRoot(before, drive1_, changeMode_);
  makeTopmost();
  // A drive that left is named by its letter from before: the drive after
  // it carries that letter now, and selecting it would make it the next
  // one a release takes.
  if (changeMode_ == ChangeMode::Removal) return;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    if (ListView1->topLevelItem(i)->text(0) == changedRoot_) ListView1->topLevelItem(i)->setSelected(true);
}

void frmMain::makeTopmost() {
  if (!(windowFlags() & Qt::WindowStaysOnTopHint)) {
    const QPoint at = pos();
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    move(at);
  }
  show();
}

void frmMain::trayUpdate() {
  if (!tray_) return;
  tray_->setTrayIcon_Icon(connectIcon());
  tray_->TrayIcon_Modify(windowTitle(), tray_->TrayIcon_Icon());
}

void frmMain::deviceChange(DriveChangeMonitor::Change change) {
  if (!monitoring_ || !drive_ || unloaded_) return;
  if (change == DriveChangeMonitor::Change::Arrival) {
    trayUpdate();
    drive_->mp_GetDriveTyps();
    drive_->ChooseUSB_Info(drive_->p_GetDriveLetters(QStringLiteral("0")));
    QApplication::beep();
    showNormal();
    changeMode_ = ChangeMode::Arrival;
  } else {
    drive_->RemoveUSB_Info();
    trayUpdate();
    QApplication::beep();
    showNormal();
    changeMode_ = ChangeMode::Removal;
  }
  FillDriveList(true);
  ReadDrivesInfo();
}

void frmMain::HandleShellNotify() {
  if (!drive_ || unloaded_) return;
  ReadDrivesInfo();
}

}  // namespace vh::drive_utility
