#pragma once
// The drive table: the mounted real file systems, each under a letter, so
// that loops over the drive letters C to Z and paths in Windows form
// (X:\a\b, read from datasets and list files) have a meaning here.  "/" is
// C, the other mounts follow by mount path as D, E, ...

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <optional>

namespace vh {

// The codes keep the numbers the drive dialogs show and store.
enum class DriveType { Unknown = 0, Removable = 1, Fixed = 2, Network = 3, CdRom = 4, RamDisk = 5 };

struct Drive {
  QChar letter;           // 'C', 'D', ...
  QString root;           // mount path: "/", "/media/usb", ...
  DriveType type = DriveType::Fixed;
  QString name;           // the volume's own name, may be empty
  QString label;          // name, else "no label" (or "not ready")
  QString fileSystem;     // the mount's file-system type: "ext4", "vfat", ...
  qint64 totalBytes = 0;
  qint64 freeBytes = 0;   // free for the user
  qint64 totalFreeBytes = 0;  // free in all, the blocks kept for the administrator too
  bool ready = true;
  QByteArray device;      // the mounted device ("/dev/sdb1"), may be empty
  bool readOnly = false;  // mounted read-only

  // "C:\" - how the drive is named in Windows-form paths and drive boxes.
  QString letterRoot() const { return QString(letter) + QStringLiteral(":\\"); }
};

// "Removable", "Fixed", "Network", "CD-ROM", "RAM disk", "Unknown".
QString driveTypeText(DriveType type);

// What one mount looks like before it becomes a drive.
struct MountInfo {
  QString root;
  QByteArray fileSystemType;
  QByteArray device;
  QString name;
  qint64 totalBytes = 0;
  qint64 freeBytes = 0;
  qint64 totalFreeBytes = 0;
  bool ready = true;
  bool readOnly = false;
  bool removableDevice = false;  // the block device says so
};

// True for mounts that are not drives a user keeps files on.
bool isPseudoMount(const MountInfo &mount);
DriveType classifyMount(const MountInfo &mount);
// Orders, filters and letters a set of mounts; at most the letters C to Z.
QList<Drive> buildDriveTable(QList<MountInfo> mounts);

// The current drive table (read afresh unless a test set one).
QList<Drive> driveTable();
void setDriveTableOverride(const QList<Drive> &drives);
void clearDriveTableOverride();

std::optional<Drive> driveForLetter(QChar letter);
// The drive that holds a native path (the longest mount path above it).
std::optional<Drive> driveOfPath(const QString &path);
// The same in a table read before (a walk over many paths reads it once).
std::optional<Drive> driveOfPath(const QString &path, const QList<Drive> &table);
// True when the path is the root of a drive in the table.
bool isDriveRoot(const QString &path);

// <root>/<rest> with exactly one "/" between them.
QString joinDrivePath(const QString &root, const QString &rest);
// The path below its drive's root ("" for the root itself); nullopt when no
// drive holds the path.
std::optional<QString> pathBelowDrive(const QString &path, Drive *drive = nullptr);
// The same in a table read before.
std::optional<QString> pathBelowDrive(const QString &path, const QList<Drive> &table, Drive *drive = nullptr);
// The drive a path (there or still to be made) lies on once its links are
// followed: a folder on the way that links to another drive, or to a drive
// mounted below, takes it there.  Nullopt for a link that leads nowhere.
std::optional<Drive> driveReachedBy(const QString &path);
std::optional<Drive> driveReachedBy(const QString &path, const QList<Drive> &table);
// True when that drive is the one of the root.
bool staysOnDrive(const QString &path, const QString &driveRoot);
bool staysOnDrive(const QString &path, const QString &driveRoot, const QList<Drive> &table);

// The drive-folder convention: a tree of drive X may be kept on drive L in
// the folder Drive_X at L's root.
struct DrivePathParts {
  QChar letter;  // the drive the path belongs to
  QString rest;  // below that drive's root
};
// The drive letter of a native path and the rest below its root.
std::optional<DrivePathParts> splitDrivePath(const QString &nativePath);
// <root of L>/Drive_X/rest -> X and rest.
std::optional<DrivePathParts> splitDriveFolderForm(const QString &nativePath);
// <root of on>/Drive_<letter>/rest.
QString driveFolderPath(const Drive &on, QChar letter, const QString &rest);

// True for a path that begins with a drive letter, a colon and a slash of
// either kind (X:\ or X:/): the only paths that need the drive table.
bool hasWindowsDriveForm(const QString &path);
// True for a path that begins with "/" or has the Windows form X:\ (or X:/).
bool isAbsoluteListPath(const QString &path);
// X:\a\b -> <mount of X>/a/b, L:\Drive_X\rest -> <mount of L>/Drive_X/rest,
// other backslashes -> "/".  A letter that is not in the table keeps its
// Windows form (with "/"), so the path names nothing that exists.
QString mapWindowsPath(const QString &path);
// The same against a drive table the caller holds, for many paths at once.
QString mapWindowsPath(const QString &path, const QList<Drive> &table);
// Windows file names ignore case: when a path does not exist with its exact
// case, the one name in each folder that matches it ignoring case is taken,
// folder by folder.  Returns the path unchanged when that finds nothing.
QString resolvePathCase(const QString &path);
// mapWindowsPath, then resolvePathCase.
QString nativeListPath(const QString &path);
// A path written the Windows way: a backslash anywhere, or a drive colon
// in second place ("C:", "E:\\texts").
bool isWindowsFormPath(const QString &path);
// A path kept in a list or a settings file as this machine finds it: one in
// Windows form through nativeListPath; a native one ("/" first, where a
// backslash belongs to a name) and any other as it stands, its case too.
QString nativeFormPath(const QString &path);

}  // namespace vh
