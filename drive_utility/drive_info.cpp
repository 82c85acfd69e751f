#include "drive_utility/drive_info.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/vb_format.h"
#include "drive_utility/drive_list.h"
#include "drive_utility/ini_file.h"
#include "drive_utility/tray_icon.h"

namespace vh::drive_utility {
namespace {

QString entryAt(const std::optional<QStringList> &list, const QString &key) {
  if (!list) return QString();
  bool ok = false;
  const int i = key.toInt(&ok);
  return ok && i >= 0 && i < list->size() ? list->at(i) : QString();
}

// Entries are added under the key equal to the list's count; any other key
// is refused as a keyed list refuses a taken or out-of-order key.
void addAt(std::optional<QStringList> &list, const QString &key, const QString &value) {
  if (!list) list = QStringList();
  if (key == QString::number(list->size())) list->append(value);
}

}  // namespace

QString driveSizeText(double bytes, int power) {
  return formatNumber(bytes / std::pow(1024.0, power), QStringLiteral("##0.#0"));
}

cDrive::cDrive(IniLists &ini) : ini_(ini) {}

void cDrive::mp_GetDiskSpace(const QString &sDrive) { takeDiskSpace(driveOfRoot(sDrive)); }

std::optional<Drive> cDrive::shownDrive() const {
  if (shownMount_.isEmpty()) return driveOfRoot(p_GetDriveLetters(QStringLiteral("0")));
  return driveMountedAs(shownMount_, shownDevice_);
}

void cDrive::takeDiskSpace(const std::optional<Drive> &d) {
  total_ = free_ = 0;
  if (!d || !d->ready) return;
  total_ = double(d->totalBytes);
  // The drive's free space in all, as the used share counts it: what the
  // file system keeps back for the administrator is not used.
  free_ = double(d->totalFreeBytes);
}

UDisksOutcome cDrive::mp_SetDriveName(const QString &Drive, const QString &Name) {
  // The label typed is for the drive the panel shows, which keeps its mount
  // while its letter moves once a drive before it has left.
  const bool shown = Drive == p_GetDriveLetters(QStringLiteral("0")) && !shownMount_.isEmpty();
  const std::optional<vh::Drive> d = shown ? shownDrive() : driveOfRoot(Drive);
  // The label lives in the file system: one mounted read-only is kept as
  // it is.
  if (d && d->readOnly) return {false, false, QStringLiteral("The drive is mounted read-only.")};
  if (shown) return setFilesystemLabel(shownMount_, Name, shownDevice_);
  if (!d) return {false, false, QStringLiteral("The drive %1 is not there.").arg(Drive)};
  return setFilesystemLabel(d->root, Name, d->device);
}

void cDrive::mp_GetDriveTyps() {
  types_ = QStringList();
  letters_ = QStringList();
  for (const Drive &d : driveTable()) {
    QString type;
    if (d.type == DriveType::Removable) type = QStringLiteral("Removable disk");
    else if (d.type == DriveType::Fixed) type = QStringLiteral("Hard disk");
    else continue;
    const QString letter = d.letterRoot().left(2).toUpper();
    if (letter == QLatin1String("A:") || letter == QLatin1String("B:")) continue;
    p_SetDriveTyps(QString::number(p_GetDT_Count()), type);
    p_SetDriveLetters(QString::number(p_GetDL_Count()), letter);
  }
  ReadUsbInfo();
}

std::optional<QString> cDrive::usbIniOf(const QString &root) const {
  const std::optional<Drive> d = driveOfRoot(root);
  if (!d) return std::nullopt;
  const QString path = resolvePathCase(joinDrivePath(d->root, QStringLiteral("USB.ini")));
  if (!QFileInfo(path).isFile()) return std::nullopt;
  return path;
}

void cDrive::ReadUsbInfo() {
  usbInfos_ = QStringList();
  const int count = p_GetDL_Count();
  if (count >= 2) {
    p_SetUSBInfos(QStringLiteral("0"), QStringLiteral("-1"));
    return;
  }
  if (tray) tray->setTrayIcon_Icon(connectIcon());
  if (count == 0) {
    p_SetUSBInfos(QStringLiteral("0"), QStringLiteral("-2"));
    return;
  }
  const std::optional<QString> file = usbIniOf(p_GetDriveLetters(QStringLiteral("0")));
  if (!file) return;
  ini_.ClearIniLists();
  for (const QString &name : ReadIniSectionNames(*file))
    if (!name.isEmpty()) ini_.ReadIniSection(*file, name);
  for (int i = 0; i < ini_.IniKeyCount(); ++i) {
    p_SetUSBInfos(QString::number(p_USBInfosCount()), ini_.IniKeyAt(QString::number(i)));
    p_SetUSBInfos(QString::number(p_USBInfosCount()), ini_.IniValueAt(QString::number(i)));
  }
}

namespace {

// The kernel names a file system mounted through FUSE (NTFS, exFAT) by the
// way it is mounted, "fuseblk"; UDisks2 knows the file system itself.
QString fileSystemOf(const Drive &d) {
  if (d.fileSystem != QLatin1String("fuseblk")) return d.fileSystem;
  const UDisksState state = readUDisksState();
  const UDisksBlock *block = state.blockMountedAt(d.root, d.device);
  return block && !block->fileSystem.isEmpty() ? block->fileSystem : d.fileSystem;
}

}  // namespace

QString cDrive::mp_GetDriveName(const QString &Drive) {
  const std::optional<vh::Drive> d = driveOfRoot(Drive);
  fileSystem_ = d ? fileSystemOf(*d) : QString();
  return d ? d->name.section(QChar(0), 0, 0) : QString();
}

void cDrive::RemoveUSB_Info() {
  standardPath_.clear();
  shownMount_.clear();
  shownDevice_.clear();
  panel_ = DrivePanel();
  ini_.ClearIniLists();
  usbInfos_ = QStringList();
  letters_ = QStringList();
  types_ = QStringList();
  publish();
}

void cDrive::ChooseUSB_Info(const QString &sItem) {
  const bool chooseIt = (!sItem.isEmpty() && p_GetDL_Count() < 2) ||
                        p_GetUSBInfos(QString::number(p_USBInfosCount() - 1)) == QLatin1String("-1");
  if (chooseIt) {
    p_Del_DriveLetters();
    p_SetDriveLetters(QStringLiteral("0"), sItem);
    SetUSB_Info();
    return;
  }
  if (p_GetUSBInfos(QString::number(p_USBInfosCount() - 1)) == QLatin1String("-2")) {
    msgBox(QStringLiteral("No USB device found."), mb::OkOnly | mb::Information, caption ? caption() : QString());
    RemoveUSB_Info();
  }
}

void cDrive::GetDriveCapacity() {
  takeDiskSpace(shownDrive());
  const double t = total_, f = free_, u = t - f;
  const int n = unitPower ? unitPower() : kUnitGB;
  panel_.size = driveSizeText(t, n);
  panel_.free = driveSizeText(f, n);
  panel_.used = driveSizeText(u, n);
  const double d = std::pow(1024.0, n);
  const double p = t > 0 ? (u / d) / (t / d) * 100 : 0;
  panel_.usedPercent = int(roundHalfEven(p));
  publish(PanelPart::Values);
}

void cDrive::SetUSB_Info() {
  const QString root = p_GetDriveLetters(QStringLiteral("0"));
  const std::optional<Drive> shown = driveOfRoot(root);
  shownMount_ = shown ? shown->root : QString();
  shownDevice_ = shown ? shown->device : QByteArray();
  GetDriveCapacity();
  if (usbIniOf(root)) {
    QString first = ini_.IniValueAt(QStringLiteral("0"));
    if (first.startsWith(QLatin1Char('\\'))) first.remove(0, 1);
    standardPath_ = first;
  }
  panel_.label = mp_GetDriveName(root);
  panel_.fileSystem = fileSystem_;
  publish();
  if (tray) {
    tray->setTrayIcon_Icon(connectIcon());
    tray->TrayIcon_Modify(caption ? caption() : QString(), tray->TrayIcon_Icon());
  }
}

void cDrive::publish(PanelPart part) {
  if (!showPanel) return;
  DrivePanel shown = panel_;
  shown.part = part;
  showPanel(shown);
}

int cDrive::p_GetDT_Count() const { return types_ ? int(types_->size()) : 0; }
QString cDrive::p_GetDriveTyps(const QString &Key) const { return entryAt(types_, Key); }
void cDrive::p_SetDriveTyps(const QString &Key, const QString &sNew) { addAt(types_, Key, sNew); }
void cDrive::p_Del_DriveTyps() { types_ = QStringList(); }

int cDrive::p_GetDL_Count() const { return letters_ ? int(letters_->size()) : 0; }
QString cDrive::p_GetDriveLetters(const QString &Key) const { return entryAt(letters_, Key); }
void cDrive::p_SetDriveLetters(const QString &Key, const QString &sNew) {
  addAt(letters_, Key, sNew.endsWith(QLatin1Char('\\')) ? sNew : sNew + QLatin1Char('\\'));
}
void cDrive::p_Del_DriveLetters() { letters_ = QStringList(); }

void cDrive::p_SetUSBInfos(const QString &Key, const QString &sNew) { addAt(usbInfos_, Key, sNew); }
QString cDrive::p_GetUSBInfos(const QString &Key) const { return entryAt(usbInfos_, Key); }
int cDrive::p_USBInfosCount() const { return usbInfos_ ? int(usbInfos_->size()) : 0; }

}  // namespace vh::drive_utility
