#include "drive_utility/usb_release.h"

#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/udisks.h"
#include "drive_utility/drive_list.h"

namespace vh::drive_utility {
namespace {

QString mountOfDrive(const QString &drive) {
  const std::optional<Drive> d = driveOfRoot(drive);
  return d ? d->root : QString();
}

}  // namespace

QString GetBusType(const QString &drive, const UDisksState &state) {
  const QString mount = mountOfDrive(drive);
  return mount.isEmpty() ? QString() : busTypeOfMount(state, mount);
}

QString GetBusType(const QString &drive) { return GetBusType(drive, readUDisksState()); }

bool CloseOwnFileHandlesOnDrive(const QString &drive) {
  const QString mount = mountOfDrive(drive);
  return mount.isEmpty() || leaveDrive(mount);
}

bool EjectDrive(const QString &devicePath, bool quiet) {
  const QString mount = mountOfDrive(devicePath.right(2));
  if (mount.isEmpty()) return false;
  const UDisksOutcome out = releaseDriveAt(mount, kEjectAttempts, kEjectPauseMs);
  if (!out.ok && quiet && !out.reason.isEmpty()) msgBox(out.reason, mb::OkOnly | mb::Critical);
  return out.ok;
}

QString releasingText(const QString &root) { return QStringLiteral("Releasing USB drive at [ ") + root + QStringLiteral(" ]"); }

QString releasedText(const QString &root) {
  return QStringLiteral("USB device") + QStringLiteral(" at [ ") + root + QStringLiteral(" ] ") +
         QStringLiteral(" has been released.");
}

QString releasedCountText(int count) { return QString::number(count) + QStringLiteral(" USB drives released."); }

QString unableToReleaseText(const QString &root) {
  return QStringLiteral("Unable to release ") + QStringLiteral(" ") + root;
}

}  // namespace vh::drive_utility
