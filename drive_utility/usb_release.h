#pragma once
// The device side of releasing a USB drive (modules modGetDriveType,
// modLockFileInfo and modRemoveUsbDrive): the bus test, leaving the drive,
// and the request that unmounts and powers it off.  A drive is named by
// its mount path, as UDisks2 knows it: a letter moves to another drive
// once a drive before it has left.

#include <QByteArray>
#include <QString>

namespace vh {
struct UDisksState;
}

namespace vh::drive_utility {

inline constexpr int kEjectAttempts = 4;
inline constexpr int kEjectPauseMs = 300;

// "Usb", "1394" or "" (another bus, or a drive UDisks2 does not know).
// The device is the one the drive table gave for the mount: another file
// system mounted over the path UDisks2 knows is no USB drive.
QString GetBusType(const QString &mount, const QByteArray &device, const UDisksState &state);

// What holds a drive of this program's own: its current folder.  True when
// nothing of the program is left on the drive.
bool CloseOwnFileHandlesOnDrive(const QString &mount);

// With quiet, a refusal's reason is shown as the system would show it.
// True when the drive was released.
bool EjectDrive(const QString &mount, const QByteArray &device, bool quiet);

// The texts of the run.
QString releasingText(const QString &root);
QString releasedText(const QString &root);
QString releasedCountText(int count);
QString unableToReleaseText(const QString &root);

}  // namespace vh::drive_utility
