#include "common/platform/system/udisks.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFileInfo>
#include <QEventLoop>
#include <QTimer>

#include "common/platform/system/drives.h"
#include "common/platform/system/event_wait.h"

namespace vh {
namespace {

// Reading the state is quick; unmounting flushes the drive's caches and a
// slow stick can take long.
constexpr int kQueryTimeoutMs = 10000;
constexpr int kOperationTimeoutMs = 120000;

bool isMissingServiceError(const QString &name) {
  static const QStringList missing = {
      QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
      QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
      QStringLiteral("org.freedesktop.DBus.Error.NoServer"),
      QStringLiteral("org.freedesktop.DBus.Error.Disconnected"),
      QStringLiteral("org.qtproject.QtDBus.Error.Disconnected"),
  };
  return missing.contains(name) || name.startsWith(QStringLiteral("org.freedesktop.DBus.Error.Spawn."));
}

// A device name or a mount path as UDisks2 sends it: bytes closed by a
// zero byte.
QByteArray bytesBeforeZero(const QByteArray &raw) {
  const int zero = raw.indexOf('\0');
  return zero < 0 ? raw : raw.left(zero);
}

QString mountPathText(const QByteArray &raw) {
  const QByteArray bytes = bytesBeforeZero(raw);
  return bytes.isEmpty() ? QString() : QDir::cleanPath(QString::fromLocal8Bit(bytes));
}

QByteArrayList byteArrayListOf(const QVariant &v) {
  if (v.canConvert<QDBusArgument>()) {
    const QDBusArgument arg = v.value<QDBusArgument>();
    if (arg.currentSignature() == QLatin1String("aay")) return qdbus_cast<QByteArrayList>(arg);
    return {};
  }
  if (v.canConvert<QByteArrayList>()) return v.value<QByteArrayList>();
  return {};
}

QString objectPathOf(const QVariant &v) {
  if (v.canConvert<QDBusObjectPath>()) return v.value<QDBusObjectPath>().path();
  return QString();
}

UDisksObjects objectsFromArgument(const QDBusArgument &arg) {
  UDisksObjects objects;
  if (arg.currentSignature() != QLatin1String("a{oa{sa{sv}}}")) return objects;
  arg >> objects;
  return objects;
}

// Sends a call to UDisks2 and waits for the answer; with processEvents the
// window stays alive meanwhile.
QDBusMessage callUDisks(const QString &path, const QString &interface, const QString &method,
                        const QVariantList &arguments, int timeoutMs, bool processEvents) {
  QDBusConnection bus = QDBusConnection::systemBus();
  QDBusMessage call = QDBusMessage::createMethodCall(kUDisksService, path, interface, method);
  call.setArguments(arguments);
  if (!bus.isConnected()) return call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NoServer"),
                                                       QStringLiteral("no system bus"));
  if (!processEvents) return bus.call(call, QDBus::Block, timeoutMs);
  QDBusPendingCall pending = bus.asyncCall(call, timeoutMs);
  if (!pending.isFinished()) {
    QEventLoop loop;
    QDBusPendingCallWatcher watcher(pending);
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    if (!pending.isFinished()) loop.exec();
  }
  return pending.reply();
}

QVariantList noOptions() { return {QVariant::fromValue(QVariantMap())}; }

UDisksOutcome failure(const QDBusMessage &reply) {
  UDisksOutcome out;
  out.serviceMissing = isMissingServiceError(reply.errorName());
  out.reason = out.serviceMissing ? udisksMissingText() : reply.errorMessage();
  if (out.reason.isEmpty()) out.reason = reply.errorName();
  return out;
}

}  // namespace

void registerUDisksTypes() {
  static const bool done = [] {
    qDBusRegisterMetaType<QByteArrayList>();
    qDBusRegisterMetaType<QVariantMap>();
    qDBusRegisterMetaType<UDisksInterfaces>();
    qDBusRegisterMetaType<UDisksObjects>();
    return true;
  }();
  Q_UNUSED(done);
}

bool UDisksBlock::isDevice(const QByteArray &device) const {
  if (device.isEmpty()) return true;
  if (!device.startsWith("/dev/")) return false;
  if (devices.contains(device)) return true;
  const auto node = [](const QByteArray &name) { return QFileInfo(QString::fromLocal8Bit(name)).canonicalFilePath(); };
  const QString wanted = node(device);
  if (wanted.isEmpty()) return false;
  for (const QByteArray &name : devices)
    if (node(name) == wanted) return true;
  return false;
}

const UDisksBlock *UDisksState::blockMountedAt(const QString &mountPath, const QByteArray &device) const {
  const QString wanted = QDir::cleanPath(mountPath);
  if (mountPath.isEmpty()) return nullptr;
  for (const UDisksBlock &b : blocks)
    if (b.mountPoints.contains(wanted) && b.isDevice(device)) return &b;
  return nullptr;
}

const UDisksDrive *UDisksState::driveMountedAt(const QString &mountPath, const QByteArray &device) const {
  const UDisksBlock *block = blockMountedAt(mountPath, device);
  if (!block || block->drivePath.isEmpty()) return nullptr;
  const auto it = drives.constFind(block->drivePath);
  return it == drives.constEnd() ? nullptr : &*it;
}

UDisksState udisksStateFrom(const UDisksObjects &objects) {
  UDisksState state;
  for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
    const QString path = it.key().path();
    const UDisksInterfaces &interfaces = it.value();
    if (interfaces.contains(kUDisksDriveInterface)) {
      const QVariantMap p = interfaces.value(kUDisksDriveInterface);
      UDisksDrive d;
      d.path = path;
      d.connectionBus = p.value(QStringLiteral("ConnectionBus")).toString();
      d.canPowerOff = p.value(QStringLiteral("CanPowerOff")).toBool();
      d.ejectable = p.value(QStringLiteral("Ejectable")).toBool();
      d.removable = p.value(QStringLiteral("Removable")).toBool();
      state.drives.insert(path, d);
    }
    if (interfaces.contains(kUDisksBlockInterface)) {
      const QVariantMap p = interfaces.value(kUDisksBlockInterface);
      UDisksBlock b;
      b.path = path;
      b.drivePath = objectPathOf(p.value(QStringLiteral("Drive")));
      if (b.drivePath == QLatin1String("/")) b.drivePath.clear();
      b.label = p.value(QStringLiteral("IdLabel")).toString();
      b.fileSystem = p.value(QStringLiteral("IdType")).toString();
      const QByteArrayList names = QByteArrayList{p.value(QStringLiteral("Device")).toByteArray(),
                                                  p.value(QStringLiteral("PreferredDevice")).toByteArray()} +
                                   byteArrayListOf(p.value(QStringLiteral("Symlinks")));
      for (const QByteArray &raw : names) {
        const QByteArray device = bytesBeforeZero(raw);
        if (!device.isEmpty() && !b.devices.contains(device)) b.devices.append(device);
      }
      if (interfaces.contains(kUDisksFilesystemInterface)) {
        b.hasFilesystem = true;
        const QVariantMap fs = interfaces.value(kUDisksFilesystemInterface);
        for (const QByteArray &raw : byteArrayListOf(fs.value(QStringLiteral("MountPoints")))) {
          const QString m = mountPathText(raw);
          if (!m.isEmpty()) b.mountPoints.append(m);
        }
      }
      state.blocks.append(b);
    }
  }
  return state;
}

UDisksState readUDisksState() {
  registerUDisksTypes();
  const QDBusMessage reply = callUDisks(kUDisksManagerPath, kObjectManagerInterface,
                                        QStringLiteral("GetManagedObjects"), {}, kQueryTimeoutMs, false);
  if (reply.type() != QDBusMessage::ReplyMessage) {
    UDisksState state;
    state.serviceMissing = isMissingServiceError(reply.errorName());
    state.error = state.serviceMissing ? udisksMissingText() : reply.errorMessage();
    if (state.error.isEmpty()) state.error = reply.errorName();
    return state;
  }
  if (reply.arguments().isEmpty() || !reply.arguments().front().canConvert<QDBusArgument>()) {
    UDisksState state;
    state.error = QStringLiteral("UDisks2 gave an answer of an unknown form.");
    return state;
  }
  return udisksStateFrom(objectsFromArgument(reply.arguments().front().value<QDBusArgument>()));
}

QString busTypeText(const QString &connectionBus) {
  if (connectionBus.compare(QLatin1String("usb"), Qt::CaseInsensitive) == 0) return QStringLiteral("Usb");
  if (connectionBus.compare(QLatin1String("ieee1394"), Qt::CaseInsensitive) == 0) return QStringLiteral("1394");
  return QString();
}

QString busTypeOfMount(const UDisksState &state, const QString &mountPath, const QByteArray &device) {
  const UDisksDrive *drive = state.driveMountedAt(mountPath, device);
  return drive ? busTypeText(drive->connectionBus) : QString();
}

QString udisksMissingText() {
  return QStringLiteral("The drive service UDisks2 is not running on this computer.");
}

UDisksOutcome releaseDriveAt(const QString &mountPath, int attempts, int pauseMs) {
  return releaseDriveAt(mountPath, QByteArray(), attempts, pauseMs);
}

UDisksOutcome releaseDriveAt(const QString &mountPath, const QByteArray &device, int attempts, int pauseMs) {
  UDisksOutcome last;
  // The drive is known by what was mounted at the path when the run
  // began, and from then on by its object path alone: what is mounted at
  // the path by a later attempt may be another drive.
  QString drivePath;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    if (attempt > 0) waitProcessingEvents(pauseMs);
    const UDisksState state = readUDisksState();
    if (state.serviceMissing) {
      last = {false, true, state.error};
      return last;  // asking again changes nothing
    }
    if (!state.ok()) {
      last = {false, false, state.error};
      continue;
    }
    if (drivePath.isEmpty())
      if (const UDisksDrive *d = state.driveMountedAt(mountPath, device)) drivePath = d->path;
    if (drivePath.isEmpty() || !state.drives.contains(drivePath)) {
      last = {false, false, QStringLiteral("No drive is mounted at %1.").arg(QDir::cleanPath(mountPath))};
      if (drivePath.isEmpty()) return last;
      continue;
    }
    bool unmounted = true;
    for (const UDisksBlock &b : state.blocks) {
      if (b.drivePath != drivePath || !b.hasFilesystem || b.mountPoints.isEmpty()) continue;
      const QDBusMessage reply = callUDisks(b.path, kUDisksFilesystemInterface, QStringLiteral("Unmount"),
                                            noOptions(), kOperationTimeoutMs, true);
      if (reply.type() != QDBusMessage::ReplyMessage) {
        last = failure(reply);
        unmounted = false;
        break;
      }
    }
    if (last.serviceMissing) return last;
    if (!unmounted) continue;
    const UDisksDrive &drive = state.drives[drivePath];
    const QString method = drive.canPowerOff ? QStringLiteral("PowerOff") : QStringLiteral("Eject");
    const QDBusMessage reply =
        callUDisks(drivePath, kUDisksDriveInterface, method, noOptions(), kOperationTimeoutMs, true);
    if (reply.type() == QDBusMessage::ReplyMessage) return {true, false, QString()};
    last = failure(reply);
    if (last.serviceMissing) return last;
  }
  return last;
}

UDisksOutcome setFilesystemLabel(const QString &mountPath, const QString &label, const QByteArray &device) {
  const UDisksState state = readUDisksState();
  if (!state.ok()) return {false, state.serviceMissing, state.error};
  const UDisksBlock *block = state.blockMountedAt(mountPath, device);
  if (!block) return {false, false, QStringLiteral("No file system is mounted at %1.").arg(QDir::cleanPath(mountPath))};
  const QDBusMessage reply =
      callUDisks(block->path, kUDisksFilesystemInterface, QStringLiteral("SetLabel"),
                 {label, QVariant::fromValue(QVariantMap())}, kOperationTimeoutMs, true);
  if (reply.type() == QDBusMessage::ReplyMessage) return {true, false, QString()};
  return failure(reply);
}

bool leaveDrive(const QString &mountPath) {
  const QString root = QDir::cleanPath(mountPath);
  auto onDrive = [&](const QString &path) {
    const QString p = QDir::cleanPath(path);
    if (root == QLatin1String("/")) return true;
    return p == root || p.startsWith(root + QLatin1Char('/'));
  };
  if (!onDrive(QDir::currentPath())) return true;
  const QString home = QDir::homePath();
  if (!onDrive(home) && QDir::setCurrent(home)) return true;
  return QDir::setCurrent(QStringLiteral("/")) && !onDrive(QDir::currentPath());
}

// --- Drive change notices ---

DriveChangeMonitor::DriveChangeMonitor(QObject *parent)
    : QObject(parent), coalesce_(new QTimer(this)), poll_(new QTimer(this)) {
  coalesce_->setSingleShot(true);
  coalesce_->setInterval(kCoalesceMs);
  connect(coalesce_, &QTimer::timeout, this, &DriveChangeMonitor::deliver);
  poll_->setInterval(kPollMs);
  connect(poll_, &QTimer::timeout, this, &DriveChangeMonitor::poll);
}

DriveChangeMonitor::~DriveChangeMonitor() {
  if (!started_) return;
  QDBusConnection bus = QDBusConnection::systemBus();
  bus.disconnect(kUDisksService, kUDisksManagerPath, kObjectManagerInterface, QStringLiteral("InterfacesAdded"),
                 this, SLOT(interfacesAdded(QDBusMessage)));
  bus.disconnect(kUDisksService, kUDisksManagerPath, kObjectManagerInterface,
                 QStringLiteral("InterfacesRemoved"), this, SLOT(interfacesRemoved(QDBusMessage)));
  bus.disconnect(kUDisksService, QString(), QStringLiteral("org.freedesktop.DBus.Properties"),
                 QStringLiteral("PropertiesChanged"), this, SLOT(propertiesChanged(QDBusMessage)));
}

void DriveChangeMonitor::start() {
  if (started_) return;
  started_ = true;
  registerUDisksTypes();
  lastTable_ = tableEntries();
  QDBusConnection bus = QDBusConnection::systemBus();
  if (bus.isConnected()) {
    bus.connect(kUDisksService, kUDisksManagerPath, kObjectManagerInterface, QStringLiteral("InterfacesAdded"),
                this, SLOT(interfacesAdded(QDBusMessage)));
    bus.connect(kUDisksService, kUDisksManagerPath, kObjectManagerInterface, QStringLiteral("InterfacesRemoved"),
                this, SLOT(interfacesRemoved(QDBusMessage)));
    bus.connect(kUDisksService, QString(), QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("PropertiesChanged"), this, SLOT(propertiesChanged(QDBusMessage)));
  }
  poll_->start();
}

void DriveChangeMonitor::interfacesAdded(const QDBusMessage &message) {
  const QVariantList args = message.arguments();
  if (args.size() < 2) return;
  UDisksInterfaces interfaces;
  if (args[1].canConvert<QDBusArgument>()) args[1].value<QDBusArgument>() >> interfaces;
  // Jobs come and go while a drive is unmounted; only drives count.
  if (interfaces.contains(kUDisksDriveInterface)) arrivalSeen_ = true;
  else if (!interfaces.contains(kUDisksBlockInterface) && !interfaces.contains(kUDisksFilesystemInterface))
    return;
  schedule();
}

void DriveChangeMonitor::interfacesRemoved(const QDBusMessage &message) {
  const QVariantList args = message.arguments();
  if (args.size() < 2) return;
  const QStringList interfaces = args[1].toStringList();
  if (interfaces.contains(kUDisksDriveInterface)) removalSeen_ = true;
  else if (!interfaces.contains(kUDisksBlockInterface) && !interfaces.contains(kUDisksFilesystemInterface))
    return;
  schedule();
}

void DriveChangeMonitor::propertiesChanged(const QDBusMessage &message) {
  const QVariantList args = message.arguments();
  if (args.isEmpty()) return;
  const QString interface = args[0].toString();
  if (interface != kUDisksFilesystemInterface && interface != kUDisksBlockInterface) return;
  schedule();
}

void DriveChangeMonitor::schedule() {
  if (!coalesce_->isActive()) coalesce_->start();
}

void DriveChangeMonitor::poll() {
  if (tableEntries() != lastTable_) schedule();
}

void DriveChangeMonitor::deliver() {
  const QMap<QString, QString> now = tableEntries();
  auto anyMissing = [](const QMap<QString, QString> &from, const QMap<QString, QString> &in) {
    for (auto it = from.constBegin(); it != from.constEnd(); ++it)
      if (!in.contains(it.key())) return true;
    return false;
  };
  const bool grew = anyMissing(now, lastTable_);
  const bool shrank = anyMissing(lastTable_, now);
  const bool arrival = arrivalSeen_, removal = removalSeen_;
  arrivalSeen_ = removalSeen_ = false;
  lastTable_ = now;
  // A label set, a file system checked: the drives stay as they were.
  if (!grew && !shrank && !arrival && !removal) {
    Q_EMIT otherChange();
    return;
  }
  const Change change = (grew || (!shrank && arrival)) ? Change::Arrival : Change::Removal;
  Q_EMIT driveChange(change);
}

QMap<QString, QString> DriveChangeMonitor::tableEntries() {
  QMap<QString, QString> entries;
  for (const Drive &d : driveTable()) entries.insert(d.root, d.label);
  return entries;
}

}  // namespace vh

#include "moc_udisks.cpp"
