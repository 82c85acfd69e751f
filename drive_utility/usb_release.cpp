#include "drive_utility/usb_release.h"

#include "common/platform/system/message_box.h"
#include "common/platform/system/udisks.h"

namespace vh::drive_utility {

QString GetBusType(const QString &mount, const QByteArray &device, const UDisksState &state) {
  return mount.isEmpty() ? QString() : busTypeOfMount(state, mount, device);
}

bool CloseOwnFileHandlesOnDrive(const QString &mount) { return mount.isEmpty() || leaveDrive(mount); }

bool EjectDrive(const QString &mount, const QByteArray &device, bool quiet) {
  if (mount.isEmpty()) return false;
  const UDisksOutcome out = releaseDriveAt(mount, device, kEjectAttempts, kEjectPauseMs);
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
