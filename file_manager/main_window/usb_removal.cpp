// The main window's removal of a USB drive over UDisks2 and its notice of
// devices coming and going.

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTreeWidgetItem>
#include <optional>

#include "common/core/folder_tree.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/udisks.h"
#include "file_manager/main_window/drive_tree.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {
namespace {

constexpr int kUsbNoticeMs = 2000;

// The drive whose node this is, when it is a drive node of the table.
std::optional<Drive> driveOfNode(const QTreeWidgetItem *node) {
  if (!node || node->parent()) return std::nullopt;
  const QString key = node->data(0, FolderTree::KeyRole).toString();
  for (const Drive &d : driveTable())
    if (QDir::cleanPath(d.root) == key) return d;
  return std::nullopt;
}

bool driveStillMounted(const QString &mount) {
  for (const Drive &d : driveTable())
    if (QDir::cleanPath(d.root) == QDir::cleanPath(mount)) return true;
  return false;
}

}  // namespace

void frmFileManager::buildUsbNotice(QWidget *central) {
  // Not in a layout: it floats over the middle of the window while shown.
  Frame1 = new QFrame(central);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::Box);
  Frame1->setAutoFillBackground(true);
  auto *row = new QHBoxLayout(Frame1);
  auto *Image1 = new QLabel(Frame1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(32, 32));
  lblUSBMessage = new QLabel(Frame1);
  lblUSBMessage->setObjectName(QStringLiteral("lblUSBMessage"));
  row->addWidget(Image1);
  row->addWidget(lblUSBMessage, 1);
  Frame1->hide();
  usbNoticeTimer = new QTimer(this);
  usbNoticeTimer->setSingleShot(true);
  usbNoticeTimer->setInterval(kUsbNoticeMs);
  connect(usbNoticeTimer, &QTimer::timeout, this, &frmFileManager::finishUsbNotice);
}

void frmFileManager::cmdRemoveUSB_Click() {
  if (refusedWithQuickView()) return;
  QTreeWidgetItem *node = treeAllDrives->currentItem();
  const QString nodeText = node ? node->text(0) : QString();
  const std::optional<Drive> drive = driveOfNode(node);
  if (!drive) {
    msgBox(QStringLiteral("Current node is not a drive name!\r\n\r\n") + nodeText, mb::OkOnly | mb::Exclamation);
    return;
  }
  const QString root = drive->letterRoot();
  const QString mount = QDir::cleanPath(drive->root);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const UDisksState state = readUDisksState();
  if (state.serviceMissing) {
    // Without UDisks2 nothing can be told of the drive, nor released.
    QApplication::restoreOverrideCursor();
    msgBox(QStringLiteral("Unable to release  ") + root + QStringLiteral("\r\n\r\n") + udisksMissingText(),
           mb::OkOnly | mb::Critical);
    return;
  }
  // Matched by its device too: another drive the service sees at the same
  // path (a RAM disk over a stick's mount folder) is not this one.
  if (busTypeOfMount(state, mount, drive->device) != QLatin1String("Usb")) {
    QApplication::restoreOverrideCursor();
    msgBox(nodeText + QStringLiteral(" is not a USB device!"), mb::OkOnly | mb::Critical);
    treeAllDrives->setFocus();
    QApplication::processEvents();
    return;
  }
  cmdRemoveUSB->setEnabled(false);
  QApplication::processEvents();
  QApplication::restoreOverrideCursor();
  // The program lets go of the drive first: a listing there ends, and
  // the process's own folder moves off it.
  if (listing_) StopRequested = 1;
  const QString shownBefore = dirList;
  if (!leaveDrive(mount)) {
    msgBox(QStringLiteral("Error with drive ") + root, mb::OkOnly | mb::Critical);
    cmdRemoveUSB->setEnabled(true);
    return;
  }
  const UDisksOutcome out = releaseDriveAt(mount, drive->device, 4, 300);
  if (!out.ok) {
    QString text = QStringLiteral("Unable to release  ") + root;
    if (!out.reason.isEmpty()) text += QStringLiteral("\r\n\r\n") + out.reason;
    msgBox(text, mb::OkOnly | mb::Critical);
  }
  // A refused release leaves the drive where it was, and with it the
  // folder shown; only a drive that went takes the list to the first drive.
  const std::optional<Drive> shownDrive = driveOfPath(shownBefore);
  const bool onDrive = shownDrive && QDir::cleanPath(shownDrive->root) == mount;
  if (onDrive && (out.ok || !driveStillMounted(mount))) dirList = firstDriveRoot();
  mnuFile_RefreshDriveList_Click();
  cmdRemoveUSB->setEnabled(true);
}

void frmFileManager::ShowUsbNotice(int kind) {
  if (!Frame1->isVisible()) usbNoticeFolder_ = txtFullPath->text();
  lblUSBMessage->setText(QStringLiteral("USB device ") +
                         (kind == 0 ? QStringLiteral("removed from") : QStringLiteral("connected to")) +
                         QStringLiteral(" computer."));
  Frame1->adjustSize();
  QWidget *area = Frame1->parentWidget();
  Frame1->move((area->width() - Frame1->width()) / 2, (area->height() - Frame1->height()) / 2);
  Frame1->raise();
  Frame1->show();
  lblUSBMessage->repaint();
  // The notice stays two seconds without holding the window: the user
  // goes on working meanwhile, and a second device restarts the time.
  usbNoticeTimer->start();
}

void frmFileManager::finishUsbNotice() {
  usbNoticeTimer->stop();
  Frame1->hide();
  if (listing_ || TreeBusy) return;  // the next change or a refresh catches up
  // The folder shown before, when it is still there; else the refresh's
  // own fall-back to the first drive.
  if (!usbNoticeFolder_.isEmpty()) dirList = usbNoticeFolder_;
  mnuFile_RefreshDriveList_Click();
}

}  // namespace vh::shelver
