#pragma once
// The drives' device side through UDisks2 on the system D-Bus: which bus a
// drive of the drive table sits on, releasing a drive for safe removal,
// setting a file system's label, and notices when drives come and go.  A
// drive of the table is matched to UDisks2's block devices by its mount
// path.  DBUS_SYSTEM_BUS_ADDRESS chooses the bus, as for every D-Bus client.

#include <QByteArrayList>
#include <QDBusObjectPath>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QTimer;
class QDBusMessage;

namespace vh {

inline const QString kUDisksService = QStringLiteral("org.freedesktop.UDisks2");
inline const QString kUDisksManagerPath = QStringLiteral("/org/freedesktop/UDisks2");
inline const QString kUDisksDriveInterface = QStringLiteral("org.freedesktop.UDisks2.Drive");
inline const QString kUDisksBlockInterface = QStringLiteral("org.freedesktop.UDisks2.Block");
inline const QString kUDisksFilesystemInterface = QStringLiteral("org.freedesktop.UDisks2.Filesystem");
inline const QString kObjectManagerInterface = QStringLiteral("org.freedesktop.DBus.ObjectManager");

// The wire form of GetManagedObjects: a{oa{sa{sv}}}.
using UDisksInterfaces = QMap<QString, QVariantMap>;
using UDisksObjects = QMap<QDBusObjectPath, UDisksInterfaces>;
// Registers the D-Bus types above (and aay); safe to call more than once.
void registerUDisksTypes();

// What the layer needs of one block device and one drive.  Properties a
// reply lacks keep these defaults.
struct UDisksBlock {
  QString path;
  QString drivePath;        // "" when the block has no drive ("/")
  bool hasFilesystem = false;
  QStringList mountPoints;  // cleaned, without the closing zero byte
  QString label;
  QString fileSystem;
  QByteArrayList devices;   // Device, PreferredDevice and Symlinks, without the closing zero byte

  // Whether the block is the device a mount names ("/dev/sdb1", a link to
  // it): one of its names, or the same node once links are followed.  A
  // mount of no block ("tmpfs", "server:/share") is none; an empty device
  // is not known and leaves the mount path alone to tell.
  bool isDevice(const QByteArray &device) const;
};
struct UDisksDrive {
  QString path;
  QString connectionBus;  // "usb", "sdio", "ieee1394", "" (ATA, SCSI, NVMe)
  bool canPowerOff = false;
  bool ejectable = false;
  bool removable = false;
};

struct UDisksState {
  bool serviceMissing = false;  // no system bus, or nobody owns the UDisks2 name
  QString error;                // why the state could not be read
  QList<UDisksBlock> blocks;
  QMap<QString, UDisksDrive> drives;  // by object path

  bool ok() const { return !serviceMissing && error.isEmpty(); }
  // The block whose file system is mounted at the path; nullptr when none.
  // With the device the drive table gives for the mount, only that block:
  // what UDisks2 saw mounted there may since be covered by another mount,
  // or the program may see the mounts of another namespace.
  const UDisksBlock *blockMountedAt(const QString &mountPath, const QByteArray &device = {}) const;
  // The drive holding what is mounted at the path; nullptr when none.
  const UDisksDrive *driveMountedAt(const QString &mountPath, const QByteArray &device = {}) const;
};

// Builds the state from a GetManagedObjects answer.
UDisksState udisksStateFrom(const UDisksObjects &objects);
// Asks UDisks2 for every object it manages.
UDisksState readUDisksState();

// "Usb" for a drive on the USB bus, "1394" for FireWire, else "" (also
// when the drive is unknown to UDisks2): the bus names the drive dialogs
// test for.
QString busTypeText(const QString &connectionBus);
QString busTypeOfMount(const UDisksState &state, const QString &mountPath, const QByteArray &device = {});

struct UDisksOutcome {
  bool ok = false;
  bool serviceMissing = false;
  QString reason;  // UDisks2's own words when it refused
};

// The line that says why nothing could be asked of the drives.
QString udisksMissingText();

// Unmounts every mounted file system of the drive that holds the mount,
// then powers the drive off (ejects it where power-off is not offered).
// A refusal is tried again, `attempts` times in all, `pauseMs` apart; the
// waits keep the event loop running.
UDisksOutcome releaseDriveAt(const QString &mountPath, int attempts = 4, int pauseMs = 300);
// The same for the drive of that device only (see blockMountedAt).
UDisksOutcome releaseDriveAt(const QString &mountPath, const QByteArray &device, int attempts, int pauseMs);

// Sets the label of the file system mounted at the path (of that device
// only, when it is given).
UDisksOutcome setFilesystemLabel(const QString &mountPath, const QString &label, const QByteArray &device = {});

// A drive cannot be unmounted while this program's current folder lies on
// it: moves the current folder to the home folder (or "/").  True when the
// current folder is off the drive afterwards.
bool leaveDrive(const QString &mountPath);

// Notices of drives coming and going.  UDisks2's drive objects added and
// removed are arrivals and removals; a mount or unmount is told by
// comparing the drive table's mount paths before and after.  Any other
// change UDisks2 tells of, or the table shows (a new label), is an
// otherChange: no drive came or went.  The drive table is also compared
// every few seconds, UDisks2 or not: a bind mount, a RAM disk or a network
// share comes and goes without a word from it.  Bursts are coalesced: at
// most one notice per kCoalesceMs.
class DriveChangeMonitor : public QObject {
  Q_OBJECT
 public:
  enum class Change { Arrival, Removal };
  static constexpr int kCoalesceMs = 250;
  static constexpr int kPollMs = 3000;

  explicit DriveChangeMonitor(QObject *parent = nullptr);
  ~DriveChangeMonitor() override;
  // Subscribes to UDisks2's signals and starts polling; idempotent.
  void start();

 Q_SIGNALS:
  void driveChange(vh::DriveChangeMonitor::Change change);
  void otherChange();

 private Q_SLOTS:
  void interfacesAdded(const QDBusMessage &message);
  void interfacesRemoved(const QDBusMessage &message);
  void propertiesChanged(const QDBusMessage &message);

 private:
  void schedule();
  void poll();
  void deliver();
  // The drive table as mount path -> label.
  static QMap<QString, QString> tableEntries();

  QTimer *coalesce_;
  QTimer *poll_;
  QMap<QString, QString> lastTable_;
  bool arrivalSeen_ = false;
  bool removalSeen_ = false;
  bool started_ = false;
};

}  // namespace vh
