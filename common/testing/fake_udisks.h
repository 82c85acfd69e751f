#pragma once
// The fake UDisks2 (udisks_fake_probe) on a private D-Bus daemon, so tests
// of the drive release, the labels and the drive-change notices run the
// program's own D-Bus code against a service whose drives they choose.
// The private daemon is started once per test binary and becomes the
// system bus through DBUS_SYSTEM_BUS_ADDRESS: a test must start it before
// anything of the program touches the system bus.

#include <QString>
#include <QStringList>
#include <functional>

#include "common/testing/event_wait.h"

namespace vh::test {

class FakeUDisks {
 public:
  // Starts the private bus (once) and the fake service on it (again after
  // stop()), and forgets the drives and calls of earlier tests.  False with
  // the reason when dbus-daemon or the probe cannot be started.
  bool start(QString *error = nullptr);
  // Ends the fake service: UDisks2 is then missing from the bus.
  void stop();
  bool running() const;

  bool addDrive(const QString &id, const QString &bus, const QString &mountPoint, const QString &label,
                bool canPowerOff = true);
  // A block and a drive whose answers lack their properties.
  bool addIncomplete(const QString &id, const QString &mountPoint);
  // One more file system on the drive `driveId`, a block of its own.
  bool addPartition(const QString &id, const QString &driveId, const QString &mountPoint, const QString &label);
  bool removeDrive(const QString &id);
  bool setMountPoint(const QString &id, const QString &mountPoint);
  bool setBusy(const QString &id, const QString &reason);
  bool refuseLabel(const QString &id, const QString &reason);
  // What the fake was asked to do: "Unmount id", "PowerOff id", "Eject id",
  // "SetLabel id text", "Unmount refused id".
  QStringList calls();

 private:
  bool call(const QString &method, const QVariantList &arguments, QVariantList *reply = nullptr);
};

}  // namespace vh::test
