// A stand-in for UDisks2 that tests start on a private bus (reached as the
// system bus through DBUS_SYSTEM_BUS_ADDRESS).  It owns the UDisks2 name,
// answers GetManagedObjects, Unmount, SetLabel, PowerOff and Eject as the
// real service does, sends its signals, and takes its drives from a control
// interface of its own (org.varnholt.FakeUDisks at /org/varnholt/FakeUDisks):
//   AddDrive(id, bus, mountPoint, label, canPowerOff)  a drive with one file system
//   AddIncomplete(id, mountPoint)   a block and a drive whose answers lack properties
//   AddPartition(id, driveId, mountPoint, label)  one more file system on that drive
//   RemoveDrive(id)                 the drive is pulled out
//   SetMountPoint(id, mountPoint)   mounted elsewhere ("" unmounts)
//   SetBusy(id, reason)             Unmount is refused with that reason ("" clears)
//   RefuseLabel(id, reason)         SetLabel is refused with that reason
//   Calls() -> as                   "Unmount id", "PowerOff id", "Eject id", "SetLabel id text"
//   Reset()                         every drive removed, the calls forgotten

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QMap>
#include <QRegularExpression>
#include <cstdio>
#include <memory>

#include "common/platform/system/udisks.h"

namespace {

using vh::UDisksInterfaces;
using vh::UDisksObjects;

struct FakeDrive {
  QString id;
  QString bus;
  QString mountPoint;
  QString label;
  bool canPowerOff = true;
  QString busyReason;
  QString labelRefusal;
  bool incomplete = false;
  QString partOf;  // a further partition of that drive: a block alone
};

QString drivePath(const QString &id) { return QStringLiteral("/org/freedesktop/UDisks2/drives/") + id; }
QString blockPath(const QString &id) { return QStringLiteral("/org/freedesktop/UDisks2/block_devices/") + id + '1'; }

class FakeUDisks;

// One exported object (a drive or a block device) that knows its drive.
class FakeObject : public QObject {
 public:
  FakeObject(FakeUDisks *fake, QString id) : fake(fake), id(std::move(id)) {}
  FakeUDisks *fake;
  QString id;
};

class ObjectManagerAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.DBus.ObjectManager")
 public:
  ObjectManagerAdaptor(QObject *parent, FakeUDisks *fake) : QDBusAbstractAdaptor(parent), fake_(fake) {}
 public Q_SLOTS:
  vh::UDisksObjects GetManagedObjects();

 private:
  FakeUDisks *fake_;
};

class ControlAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.varnholt.FakeUDisks")
 public:
  ControlAdaptor(QObject *parent, FakeUDisks *fake) : QDBusAbstractAdaptor(parent), fake_(fake) {}
 public Q_SLOTS:
  void AddDrive(const QString &id, const QString &bus, const QString &mountPoint, const QString &label,
                bool canPowerOff);
  void AddIncomplete(const QString &id, const QString &mountPoint);
  void AddPartition(const QString &id, const QString &driveId, const QString &mountPoint, const QString &label);
  void RemoveDrive(const QString &id);
  void SetMountPoint(const QString &id, const QString &mountPoint);
  void SetBusy(const QString &id, const QString &reason);
  void RefuseLabel(const QString &id, const QString &reason);
  QStringList Calls();
  void Reset();

 private:
  FakeUDisks *fake_;
};

class DriveAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UDisks2.Drive")
 public:
  explicit DriveAdaptor(FakeObject *parent) : QDBusAbstractAdaptor(parent), object_(parent) {}
 public Q_SLOTS:
  void Eject(const QVariantMap &options, const QDBusMessage &message);
  void PowerOff(const QVariantMap &options, const QDBusMessage &message);

 private:
  FakeObject *object_;
};

class FilesystemAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UDisks2.Filesystem")
 public:
  explicit FilesystemAdaptor(FakeObject *parent) : QDBusAbstractAdaptor(parent), object_(parent) {}
 public Q_SLOTS:
  void Unmount(const QVariantMap &options, const QDBusMessage &message);
  void SetLabel(const QString &label, const QVariantMap &options, const QDBusMessage &message);

 private:
  FakeObject *object_;
};

class FakeUDisks {
 public:
  FakeUDisks() : bus_(QDBusConnection::systemBus()) {
    new ObjectManagerAdaptor(&managerObject_, this);
    new ControlAdaptor(&controlObject_, this);
  }

  bool publish() {
    if (!bus_.registerObject(vh::kUDisksManagerPath, &managerObject_, QDBusConnection::ExportAdaptors)) return false;
    if (!bus_.registerObject(QStringLiteral("/org/varnholt/FakeUDisks"), &controlObject_,
                             QDBusConnection::ExportAdaptors))
      return false;
    // The name last: whoever sees it finds the objects in place.
    return bus_.registerService(vh::kUDisksService);
  }

  UDisksObjects objects() const {
    UDisksObjects all;
    for (const FakeDrive &d : drives_)
      if (d.partOf.isEmpty()) all.insert(QDBusObjectPath(drivePath(d.id)), driveInterfaces(d));
    for (const FakeDrive &d : drives_) all.insert(QDBusObjectPath(blockPath(d.id)), blockInterfaces(d));
    return all;
  }

  void add(const FakeDrive &d) {
    remove(d.id);
    drives_.insert(d.id, d);
    if (!d.partOf.isEmpty()) {
      auto blockObject = std::make_unique<FakeObject>(this, d.id);
      new FilesystemAdaptor(blockObject.get());
      bus_.registerObject(blockPath(d.id), blockObject.get(), QDBusConnection::ExportAdaptors);
      exported_[d.id] = {nullptr, std::move(blockObject)};
      managerSignal(QStringLiteral("InterfacesAdded"), blockPath(d.id), QVariant::fromValue(blockInterfaces(d)));
      return;
    }
    auto driveObject = std::make_unique<FakeObject>(this, d.id);
    new DriveAdaptor(driveObject.get());
    auto blockObject = std::make_unique<FakeObject>(this, d.id);
    new FilesystemAdaptor(blockObject.get());
    bus_.registerObject(drivePath(d.id), driveObject.get(), QDBusConnection::ExportAdaptors);
    bus_.registerObject(blockPath(d.id), blockObject.get(), QDBusConnection::ExportAdaptors);
    exported_[d.id] = {std::move(driveObject), std::move(blockObject)};
    managerSignal(QStringLiteral("InterfacesAdded"), drivePath(d.id), QVariant::fromValue(driveInterfaces(d)));
    managerSignal(QStringLiteral("InterfacesAdded"), blockPath(d.id), QVariant::fromValue(blockInterfaces(d)));
  }

  void remove(const QString &id) {
    if (!drives_.contains(id)) return;
    // A drive pulled out takes its further partitions along.
    for (const FakeDrive &p : drives_)
      if (p.partOf == id) {
        remove(p.id);
        return remove(id);
      }
    const FakeDrive d = drives_.take(id);
    bus_.unregisterObject(blockPath(id));
    exported_.erase(id);
    managerSignal(QStringLiteral("InterfacesRemoved"), blockPath(id), QVariant(QStringList(blockInterfaces(d).keys())));
    if (!d.partOf.isEmpty()) return;
    bus_.unregisterObject(drivePath(id));
    managerSignal(QStringLiteral("InterfacesRemoved"), drivePath(id), QVariant(QStringList(driveInterfaces(d).keys())));
  }

  // Whether a file system of the drive is still mounted.
  bool anyMounted(const QString &id) const {
    for (const FakeDrive &d : drives_)
      if ((d.id == id || d.partOf == id) && !d.mountPoint.isEmpty()) return true;
    return false;
  }

  FakeDrive *drive(const QString &id) {
    auto it = drives_.find(id);
    return it == drives_.end() ? nullptr : &*it;
  }

  void setMountPoint(const QString &id, const QString &mountPoint) {
    FakeDrive *d = drive(id);
    if (!d) return;
    d->mountPoint = mountPoint;
    changed(blockPath(id), vh::kUDisksFilesystemInterface,
            {{QStringLiteral("MountPoints"), QVariant::fromValue(mountPoints(*d))}});
  }

  void setLabel(const QString &id, const QString &label) {
    FakeDrive *d = drive(id);
    if (!d) return;
    d->label = label;
    changed(blockPath(id), vh::kUDisksBlockInterface, {{QStringLiteral("IdLabel"), label}});
  }

  void reset() {
    const QStringList ids = drives_.keys();
    for (const QString &id : ids) remove(id);
    calls.clear();
  }

  QDBusConnection &bus() { return bus_; }
  QStringList calls;

 private:
  static QByteArrayList mountPoints(const FakeDrive &d) {
    if (d.mountPoint.isEmpty()) return {};
    return {d.mountPoint.toLocal8Bit() + '\0'};
  }

  static UDisksInterfaces driveInterfaces(const FakeDrive &d) {
    if (d.incomplete) return {{vh::kUDisksDriveInterface, QVariantMap()}};
    return {{vh::kUDisksDriveInterface,
             {{QStringLiteral("ConnectionBus"), d.bus},
              {QStringLiteral("CanPowerOff"), d.canPowerOff},
              {QStringLiteral("Ejectable"), true},
              {QStringLiteral("Removable"), d.bus == QLatin1String("usb")}}}};
  }

  static UDisksInterfaces blockInterfaces(const FakeDrive &d) {
    const QVariantMap filesystem = {{QStringLiteral("MountPoints"), QVariant::fromValue(mountPoints(d))}};
    if (d.incomplete) return {{vh::kUDisksBlockInterface, QVariantMap()}, {vh::kUDisksFilesystemInterface, filesystem}};
    QByteArray device = "/dev/sd" + d.id.toLatin1() + '1';
    device.append('\0');
    return {{vh::kUDisksBlockInterface,
             {{QStringLiteral("Drive"), QVariant::fromValue(QDBusObjectPath(drivePath(d.partOf.isEmpty() ? d.id : d.partOf)))},
              {QStringLiteral("IdLabel"), d.label},
              {QStringLiteral("IdType"), QStringLiteral("vfat")},
              {QStringLiteral("Device"), QVariant(device)}}},
            {vh::kUDisksFilesystemInterface, filesystem}};
  }

  // The object manager's signals, sent as the real service sends them.
  void managerSignal(const QString &name, const QString &path, const QVariant &second) {
    QDBusMessage signal = QDBusMessage::createSignal(vh::kUDisksManagerPath, vh::kObjectManagerInterface, name);
    signal << QVariant::fromValue(QDBusObjectPath(path)) << second;
    bus_.send(signal);
  }

  void changed(const QString &path, const QString &interface, const QVariantMap &properties) {
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    signal << interface << QVariant::fromValue(properties) << QStringList();
    bus_.send(signal);
  }

  QDBusConnection bus_;
  QObject managerObject_;
  QObject controlObject_;
  QMap<QString, FakeDrive> drives_;
  std::map<QString, std::pair<std::unique_ptr<FakeObject>, std::unique_ptr<FakeObject>>> exported_;
};

void refuse(const QDBusMessage &message, FakeUDisks *fake, const QString &name, const QString &text) {
  message.setDelayedReply(true);
  fake->bus().send(message.createErrorReply(name, text));
}

QString cleanId(const QString &id) {
  QString out = id;
  out.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
  return out;
}

UDisksObjects ObjectManagerAdaptor::GetManagedObjects() { return fake_->objects(); }

void ControlAdaptor::AddDrive(const QString &id, const QString &bus, const QString &mountPoint,
                              const QString &label, bool canPowerOff) {
  FakeDrive d;
  d.id = cleanId(id);
  d.bus = bus;
  d.mountPoint = mountPoint;
  d.label = label;
  d.canPowerOff = canPowerOff;
  fake_->add(d);
}

void ControlAdaptor::AddIncomplete(const QString &id, const QString &mountPoint) {
  FakeDrive d;
  d.id = cleanId(id);
  d.mountPoint = mountPoint;
  d.incomplete = true;
  fake_->add(d);
}

void ControlAdaptor::AddPartition(const QString &id, const QString &driveId, const QString &mountPoint,
                                  const QString &label) {
  FakeDrive d;
  d.id = cleanId(id);
  d.partOf = cleanId(driveId);
  d.mountPoint = mountPoint;
  d.label = label;
  fake_->add(d);
}

void ControlAdaptor::RemoveDrive(const QString &id) { fake_->remove(cleanId(id)); }
void ControlAdaptor::SetMountPoint(const QString &id, const QString &mountPoint) {
  fake_->setMountPoint(cleanId(id), mountPoint);
}
void ControlAdaptor::SetBusy(const QString &id, const QString &reason) {
  if (FakeDrive *d = fake_->drive(cleanId(id))) d->busyReason = reason;
}
void ControlAdaptor::RefuseLabel(const QString &id, const QString &reason) {
  if (FakeDrive *d = fake_->drive(cleanId(id))) d->labelRefusal = reason;
}
QStringList ControlAdaptor::Calls() { return fake_->calls; }
void ControlAdaptor::Reset() { fake_->reset(); }

void DriveAdaptor::Eject(const QVariantMap &, const QDBusMessage &) {
  FakeUDisks *fake = object_->fake;
  const QString id = object_->id;
  fake->calls.append(QStringLiteral("Eject ") + id);
  // Answered before the objects go, as the real service does.
  QMetaObject::invokeMethod(QCoreApplication::instance(), [fake, id] { fake->remove(id); }, Qt::QueuedConnection);
}

void DriveAdaptor::PowerOff(const QVariantMap &, const QDBusMessage &message) {
  FakeUDisks *fake = object_->fake;
  const QString id = object_->id;
  if (fake->anyMounted(id)) {
    refuse(message, fake, QStringLiteral("org.freedesktop.UDisks2.Error.Failed"),
           QStringLiteral("Error powering off drive: the drive has a mounted file system"));
    return;
  }
  fake->calls.append(QStringLiteral("PowerOff ") + id);
  QMetaObject::invokeMethod(QCoreApplication::instance(), [fake, id] { fake->remove(id); }, Qt::QueuedConnection);
}

void FilesystemAdaptor::Unmount(const QVariantMap &, const QDBusMessage &message) {
  FakeUDisks *fake = object_->fake;
  FakeDrive *d = fake->drive(object_->id);
  if (!d) return;
  if (!d->busyReason.isEmpty()) {
    fake->calls.append(QStringLiteral("Unmount refused ") + d->id);
    refuse(message, fake, QStringLiteral("org.freedesktop.UDisks2.Error.DeviceBusy"), d->busyReason);
    return;
  }
  if (d->mountPoint.isEmpty()) {
    refuse(message, fake, QStringLiteral("org.freedesktop.UDisks2.Error.NotMounted"),
           QStringLiteral("Error unmounting: not mounted"));
    return;
  }
  fake->calls.append(QStringLiteral("Unmount ") + d->id);
  fake->setMountPoint(d->id, QString());
}

void FilesystemAdaptor::SetLabel(const QString &label, const QVariantMap &, const QDBusMessage &message) {
  FakeUDisks *fake = object_->fake;
  FakeDrive *d = fake->drive(object_->id);
  if (!d) return;
  if (!d->labelRefusal.isEmpty()) {
    refuse(message, fake, QStringLiteral("org.freedesktop.UDisks2.Error.Failed"), d->labelRefusal);
    return;
  }
  fake->calls.append(QStringLiteral("SetLabel ") + d->id + QLatin1Char(' ') + label);
  fake->setLabel(d->id, label);
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  vh::registerUDisksTypes();
  if (!QDBusConnection::systemBus().isConnected()) {
    std::fprintf(stderr, "udisks_fake_probe: no bus at DBUS_SYSTEM_BUS_ADDRESS\n");
    return 2;
  }
  FakeUDisks fake;
  if (!fake.publish()) {
    std::fprintf(stderr, "udisks_fake_probe: cannot take the UDisks2 name\n");
    return 3;
  }
  return app.exec();
}

#include "udisks_fake_probe.moc"
