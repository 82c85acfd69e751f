#pragma once
// The drive list of the main window (module basDeklare) and the USB
// drive list behind the window caption (modGetDriveType): rows from the
// drive table, the hidden system drive list whose entries tell which drive
// arrived or left, and the start drive of the command line.

#include <QList>
#include <QString>
#include <QStringList>

#include "common/platform/system/drives.h"

namespace vh {
struct UDisksState;
}

namespace vh::drive_utility {

struct DriveRow {
  QString text;       // the root in capitals: "E:\"
  QString label;      // the volume label, "no label" or "not ready"
  QString type;       // "Unknown", "Removable", "Fixed", "Network", "RAM disk"
  QString mountPath;  // where the drive is mounted
  QByteArray device;  // what is mounted there
};

struct DriveTypeAndLabel {
  QString type;   // "CD-ROM" too, which the list leaves out
  QString label;
};
DriveTypeAndLabel ReadDriveTypeAndLabel(const Drive &drive);

// The rows of the list: every drive of the table but CD-ROM drives.
QList<DriveRow> driveRows(const QList<Drive> &drives);

// The drive of the table a row or the panel was filled for: the one
// mounted at `mount` and, when `device` is known, of that device, since
// another file system may be mounted over the path by now; nullopt once it
// has gone.
std::optional<Drive> driveMountedAs(const QString &mount, const QByteArray &device);

// The hidden system drive list (Drive1): "e: [label]" and the mount path,
// so a stick put in under a letter another drive had still counts as new.
QStringList drive1Entries(const QList<Drive> &drives);

enum class ChangeMode { Arrival = 0, Removal = 1 };
// The root ("F:\") of the first entry of the new snapshot missing from the
// old one (arrival) or of the old one missing from the new (removal); ""
// when none differs.
QString changedRoot(const QStringList &oldEntries, const QStringList &newEntries, ChangeMode mode);

// The entries of the hidden USB list: root + label, " (USB)" for a drive
// on the USB bus; anyUsb when one was.
struct UsbDriveList {
  QStringList entries;
  bool anyUsb = false;
};
UsbDriveList FillUsbDriveList(const QList<Drive> &drives, const UDisksState &state);

inline const QString kCaptionStem = QStringLiteral("Disk Probe  ");
QString driveCaption(bool anyUsb);

// The start drive: the command line as it stands ("E:\" selects row E:\,
// "e:\" or "E:" select nothing), or the drive root a mount path names.
QString startDriveOf(const QString &commandLine);
// Whether a start drive that selects no row still names a listed drive
// (another case, a folder on it) or an existing folder.
bool startDriveIsListed(const QString &startDrive, const QStringList &rowTexts);

// The drive of a row's root ("E:\"), when the table has it.
std::optional<Drive> driveOfRoot(const QString &root);

}  // namespace vh::drive_utility
