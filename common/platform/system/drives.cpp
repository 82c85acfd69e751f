#include "common/platform/system/drives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <algorithm>

namespace vh {
namespace {

struct TableOverride {
  bool active = false;
  QList<Drive> drives;
};

TableOverride &tableOverride() {
  static TableOverride o;
  return o;
}

bool underFolder(const QString &path, const QString &folder) {
  return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// The block device's own "removable" flag; a partition asks its disk.
bool blockDeviceIsRemovable(const QByteArray &device) {
  if (!device.startsWith("/dev/")) return false;
  const QString canonical = QFileInfo(QString::fromLocal8Bit(device)).canonicalFilePath();
  const QString name = QFileInfo(canonical.isEmpty() ? QString::fromLocal8Bit(device) : canonical).fileName();
  if (name.isEmpty()) return false;
  auto readFlag = [](const QString &file) -> std::optional<bool> {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll().trimmed() == "1";
  };
  if (auto flag = readFlag(QStringLiteral("/sys/block/%1/removable").arg(name))) return *flag;
  const QString sysPath = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
  if (sysPath.isEmpty()) return false;
  if (auto flag = readFlag(QFileInfo(sysPath).path() + QStringLiteral("/removable"))) return *flag;
  return false;
}

}  // namespace

QString driveTypeText(DriveType type) {
  switch (type) {
    case DriveType::Unknown: return QStringLiteral("Unknown");
    case DriveType::Removable: return QStringLiteral("Removable");
    case DriveType::Fixed: return QStringLiteral("Fixed");
    case DriveType::Network: return QStringLiteral("Network");
    case DriveType::CdRom: return QStringLiteral("CD-ROM");
    case DriveType::RamDisk: return QStringLiteral("RAM disk");
  }
  return QStringLiteral("Fixed");
}

bool isPseudoMount(const MountInfo &mount) {
  static const QStringList pseudoFolders = {QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev"),
                                            QStringLiteral("/run"), QStringLiteral("/var/run"),
                                            QStringLiteral("/snap"), QStringLiteral("/var/lib/snapd")};
  static const QList<QByteArray> pseudoTypes = {
      "proc",   "sysfs",   "devtmpfs", "devpts",   "cgroup",     "cgroup2", "securityfs", "pstore",   "bpf",
      "debugfs", "tracefs", "configfs", "fusectl",  "mqueue",     "hugetlbfs", "autofs",   "binfmt_misc",
      "efivarfs", "nsfs",   "rpc_pipefs", "squashfs", "fuse.snapfuse", "fuse.portal", "fuse.gvfsd-fuse"};
  const QString root = QDir::cleanPath(mount.root);
  if (root.isEmpty()) return true;
  for (const QString &f : pseudoFolders)
    if (underFolder(root, f)) return true;
  if (pseudoTypes.contains(mount.fileSystemType)) return true;
  if (mount.device.startsWith("/dev/loop")) return true;
  return false;
}

DriveType classifyMount(const MountInfo &mount) {
  const QByteArray t = mount.fileSystemType;
  if (t == "iso9660" || t == "udf") return DriveType::CdRom;
  if (t == "nfs" || t == "nfs4" || t == "cifs" || t == "smb3" || t == "smbfs" || t == "fuse.sshfs" || t == "sshfs")
    return DriveType::Network;
  if (t == "tmpfs" || t == "ramfs") return DriveType::RamDisk;
  if (mount.removableDevice) return DriveType::Removable;
  return DriveType::Fixed;
}

QList<Drive> buildDriveTable(QList<MountInfo> mounts) {
  mounts.erase(std::remove_if(mounts.begin(), mounts.end(), isPseudoMount), mounts.end());
  for (MountInfo &m : mounts) m.root = QDir::cleanPath(m.root);
  // "/" first, then by mount path; a path mounted twice counts once (the
  // last mount over it is what the user sees).
  std::stable_sort(mounts.begin(), mounts.end(), [](const MountInfo &a, const MountInfo &b) {
    if ((a.root == QLatin1String("/")) != (b.root == QLatin1String("/"))) return a.root == QLatin1String("/");
    return a.root < b.root;
  });
  QList<Drive> drives;
  for (const MountInfo &m : mounts) {
    if (!drives.isEmpty() && drives.back().root == m.root) drives.removeLast();
    if (drives.size() >= 24) break;
    Drive d;
    d.root = m.root;
    d.type = classifyMount(m);
    d.ready = m.ready;
    d.totalBytes = m.totalBytes;
    d.freeBytes = m.freeBytes;
    d.totalFreeBytes = m.totalFreeBytes;
    d.name = m.name;
    d.fileSystem = QString::fromLatin1(m.fileSystemType);
    d.device = m.device;
    d.readOnly = m.readOnly;
    d.label = m.name;
    // A name of blanks alone labels nothing the user could read.
    if (d.label.trimmed().isEmpty())
      d.label = (d.type == DriveType::CdRom && !m.ready) ? QStringLiteral("not ready") : QStringLiteral("no label");
    drives.append(d);
  }
  for (int i = 0; i < drives.size(); ++i) drives[i].letter = QChar(u'C' + i);
  return drives;
}

QList<Drive> driveTable() {
  if (tableOverride().active) return tableOverride().drives;
  QList<MountInfo> mounts;
  const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
  for (const QStorageInfo &v : volumes) {
    MountInfo m;
    m.root = v.rootPath();
    m.fileSystemType = v.fileSystemType();
    m.device = v.device();
    m.name = v.name();
    m.ready = v.isReady();
    m.readOnly = v.isReadOnly();
    m.totalBytes = v.bytesTotal();
    m.freeBytes = v.bytesAvailable();
    m.totalFreeBytes = v.bytesFree();
    if (!isPseudoMount(m)) m.removableDevice = blockDeviceIsRemovable(m.device);
    mounts.append(m);
  }
  return buildDriveTable(mounts);
}

void setDriveTableOverride(const QList<Drive> &drives) {
  tableOverride().active = true;
  tableOverride().drives = drives;
  for (Drive &d : tableOverride().drives) d.root = QDir::cleanPath(d.root);
}

void clearDriveTableOverride() {
  tableOverride().active = false;
  tableOverride().drives.clear();
}

std::optional<Drive> driveForLetter(QChar letter) {
  const QChar up = letter.toUpper();
  for (const Drive &d : driveTable())
    if (d.letter == up) return d;
  return std::nullopt;
}

std::optional<Drive> driveOfPath(const QString &path) { return driveOfPath(path, driveTable()); }

std::optional<Drive> driveOfPath(const QString &path, const QList<Drive> &table) {
  if (!path.startsWith(QLatin1Char('/'))) return std::nullopt;
  const QString p = QDir::cleanPath(path);
  std::optional<Drive> best;
  for (const Drive &d : table) {
    const bool holds = d.root == QLatin1String("/") ? true : underFolder(p, d.root);
    if (holds && (!best || d.root.size() > best->root.size())) best = d;
  }
  return best;
}

bool isDriveRoot(const QString &path) {
  if (path.isEmpty()) return false;
  const QString p = QDir::cleanPath(path);
  for (const Drive &d : driveTable())
    if (d.root == p) return true;
  return false;
}

QString joinDrivePath(const QString &root, const QString &rest) {
  QString r = rest;
  while (r.startsWith(QLatin1Char('/'))) r.remove(0, 1);
  if (r.isEmpty()) return root;
  return root.endsWith(QLatin1Char('/')) ? QString(root + r) : QString(root + QLatin1Char('/') + r);
}

std::optional<QString> pathBelowDrive(const QString &path, Drive *drive) {
  return pathBelowDrive(path, driveTable(), drive);
}

std::optional<QString> pathBelowDrive(const QString &path, const QList<Drive> &table, Drive *drive) {
  const std::optional<Drive> d = driveOfPath(path, table);
  if (!d) return std::nullopt;
  if (drive) *drive = *d;
  const QString p = QDir::cleanPath(path);
  if (p == d->root) return QString();
  return d->root == QLatin1String("/") ? p.mid(1) : p.mid(d->root.size() + 1);
}

std::optional<Drive> driveReachedBy(const QString &path) { return driveReachedBy(path, driveTable()); }

std::optional<Drive> driveReachedBy(const QString &path, const QList<Drive> &table) {
  QString at = QDir::cleanPath(path);
  // What is still to be made is made below the deepest part that is there.
  while (at != QLatin1String("/") && !QFileInfo(at).exists() && !QFileInfo(at).isSymLink()) {
    const QString up = QFileInfo(at).path();
    if (up == at) break;
    at = up;
  }
  // A link that leads nowhere has no place to be judged by.
  const QString real = QFileInfo(at).canonicalFilePath();
  if (real.isEmpty()) return std::nullopt;
  return driveOfPath(real, table);
}

bool staysOnDrive(const QString &path, const QString &driveRoot) { return staysOnDrive(path, driveRoot, driveTable()); }

bool staysOnDrive(const QString &path, const QString &driveRoot, const QList<Drive> &table) {
  const std::optional<Drive> d = driveReachedBy(path, table);
  if (!d) return false;
  const QString root = QDir::cleanPath(driveRoot);
  if (QDir::cleanPath(d->root) == root) return true;
  const QString realRoot = QFileInfo(root).canonicalFilePath();
  return !realRoot.isEmpty() && QFileInfo(d->root).canonicalFilePath() == realRoot;
}

std::optional<DrivePathParts> splitDrivePath(const QString &nativePath) {
  Drive d;
  const std::optional<QString> rest = pathBelowDrive(nativePath, &d);
  if (!rest) return std::nullopt;
  return DrivePathParts{d.letter, *rest};
}

std::optional<DrivePathParts> splitDriveFolderForm(const QString &nativePath) {
  const std::optional<DrivePathParts> p = splitDrivePath(nativePath);
  if (!p) return std::nullopt;
  static const QRegularExpression form(QStringLiteral("^Drive_([A-Za-z])(?:/(.*))?$"));
  const QRegularExpressionMatch m = form.match(p->rest);
  if (!m.hasMatch()) return std::nullopt;
  return DrivePathParts{m.captured(1).at(0).toUpper(), m.captured(2)};
}

QString driveFolderPath(const Drive &on, QChar letter, const QString &rest) {
  return joinDrivePath(on.root,
                       QStringLiteral("Drive_") + letter + (rest.isEmpty() ? QString() : QString(QLatin1Char('/') + rest)));
}

bool hasWindowsDriveForm(const QString &path) {
  return path.size() >= 3 && path[0].isLetter() && path[0].unicode() < 128 && path[1] == QLatin1Char(':') &&
         (path[2] == QLatin1Char('\\') || path[2] == QLatin1Char('/'));
}

bool isAbsoluteListPath(const QString &path) {
  return path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')) || hasWindowsDriveForm(path);
}

QString mapWindowsPath(const QString &path) {
  // The mounts are read only for a path that names a drive.
  return mapWindowsPath(path, hasWindowsDriveForm(path) ? driveTable() : QList<Drive>{});
}

QString mapWindowsPath(const QString &path, const QList<Drive> &table) {
  QString p = path;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (!hasWindowsDriveForm(path)) return p;
  const QChar up = path[0].toUpper();
  for (const Drive &d : table)
    if (d.letter == up) return joinDrivePath(d.root, p.mid(3));
  return p;
}

QString resolvePathCase(const QString &path) {
  if (path.isEmpty() || QFileInfo::exists(path)) return path;
  const bool absolute = path.startsWith(QLatin1Char('/'));
  const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
  QString built = absolute ? QStringLiteral("/") : QString();
  for (const QString &part : parts) {
    const QString exact = joinDrivePath(current, part);
    QString taken;
    if (part == QLatin1String(".") || part == QLatin1String("..") || QFileInfo::exists(exact)) {
      taken = part;
    } else {
      const QStringList entries =
          QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
      QStringList matches;
      for (const QString &e : entries)
        if (e.compare(part, Qt::CaseInsensitive) == 0) matches.append(e);
      if (matches.size() != 1) return path;  // none, or no single name to take
      taken = matches.front();
    }
    current = joinDrivePath(current, taken);
    built = built.isEmpty() ? taken : joinDrivePath(built, taken);
  }
  return built;
}

QString nativeListPath(const QString &path) { return resolvePathCase(mapWindowsPath(path)); }

bool isWindowsFormPath(const QString &path) {
  return path.contains(QLatin1Char('\\')) || (path.size() >= 2 && path[1] == QLatin1Char(':'));
}

QString nativeFormPath(const QString &path) {
  return path.startsWith(QLatin1Char('/')) || !isWindowsFormPath(path) ? path : nativeListPath(path);
}

}  // namespace vh
