#include "common/platform/system/system_info.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <optional>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QSysInfo>

#include <blkid/blkid.h>
#include <pwd.h>
#include <sched.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include "common/platform/system/drives.h"
#include "common/platform/system/vb_format.h"

namespace vh::sys_info {

namespace {

std::optional<Drive> driveOf(const QString &root) {
  static const QRegularExpression letterForm(QStringLiteral("^([A-Za-z]):(\\\\.*)?$"));
  if (const QRegularExpressionMatch m = letterForm.match(root); m.hasMatch())
    return driveForLetter(m.captured(1).at(0).toUpper());
  if (root.isEmpty()) return std::nullopt;
  return driveOfPath(root);
}

QString withSlash(QString folder) {
  folder = cutAtNul(folder).trimmed();
  if (folder.isEmpty()) return QString();
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

}  // namespace

QString cutAtNul(const QString &text) {
  const qsizetype nul = text.indexOf(QChar(0));
  return nul < 0 ? text : text.left(nul);
}

void DriveInfo(const QString &root, qint64 &total, qint64 &free) {
  total = free = 0;
  const std::optional<Drive> drive = driveOf(root);
  if (!drive) return;
  // Asked afresh: a drive that went away since the table was read gives 0.
  const QStorageInfo storage(drive->root);
  if (!storage.isValid() || !storage.isReady()) return;
  total = std::max<qint64>(0, storage.bytesTotal());
  free = std::max<qint64>(0, storage.bytesAvailable());
}

void Drives(int &removable, int &fixed, int &cd, int &ram, int &network) {
  for (const Drive &d : driveTable()) {
    switch (d.type) {
      case vh::DriveType::Removable: ++removable; break;
      case vh::DriveType::Fixed: ++fixed; break;
      case vh::DriveType::CdRom: ++cd; break;
      case vh::DriveType::RamDisk: ++ram; break;
      case vh::DriveType::Network: ++network; break;
      default: break;
    }
  }
}

QString DriveType(const QString &root) {
  const std::optional<Drive> drive = driveOf(root);
  if (!drive) return QString();
  switch (drive->type) {
    case vh::DriveType::Removable: return QStringLiteral("Removable drive");
    case vh::DriveType::Fixed: return QStringLiteral("Fixed drive");
    case vh::DriveType::Network: return QStringLiteral("Network drive");
    case vh::DriveType::CdRom: return QStringLiteral("CD-ROM drive");
    case vh::DriveType::RamDisk: return QStringLiteral("RAM-disk");
    default: return QString();
  }
}

QString PutPoints(qint64 number) {
  // The magnitude as unsigned, so that the smallest number keeps its digits.
  const bool negative = number < 0;
  const quint64 magnitude = negative ? quint64(0) - quint64(number) : quint64(number);
  const QString out = groupedInThousands(QString::number(magnitude), u'.');
  return negative ? QLatin1Char('-') + out : out;
}

qint64 FastDiskSpace(const QString &root) {
  // Nothing changes the current folder here: the query names the drive.
  qint64 total = 0, free = 0;
  DriveInfo(root, total, free);
  return free;
}

void FreeMemory(int &percentUsed, qint64 &totalKB, qint64 &freeKB) {
  percentUsed = 0;
  totalKB = freeKB = 0;
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return;
  const long double unit = info.mem_unit ? info.mem_unit : 1;
  const long double total = info.totalram * unit;
  // What a program can still get: free memory and what the kernel gives
  // back from its buffers, as MemAvailable counts it where the kernel has it.
  long double available = (info.freeram + info.bufferram) * unit;
  QFile meminfo(QStringLiteral("/proc/meminfo"));
  if (meminfo.open(QIODevice::ReadOnly)) {
    for (const QByteArray &line : meminfo.readAll().split('\n'))
      if (line.startsWith("MemAvailable:")) {
        bool ok = false;
        const qint64 kb = line.mid(13).trimmed().split(' ').value(0).toLongLong(&ok);
        if (ok) available = kb * 1024.0L;
      }
  }
  totalKB = qint64(std::llround(total / 1024.0L));
  freeKB = qint64(std::llround(available / 1024.0L));
  if (total > 0) percentUsed = int(std::lround(100.0L * (total - available) / total));
  percentUsed = std::clamp(percentUsed, 0, 100);
}

int FunctionKeys() { return 12; }

QString keyboardTypeText(int type) {
  switch (type) {
    case 1: return QStringLiteral("IBM PC/XT or compatible (83 key)");
    case 2: return QStringLiteral("Olivetti \"ico\" (102 key)");
    case 3: return QStringLiteral("IBM PC/AT or compatible (84 key)");
    case 4: return QStringLiteral("IBM enhanced (101 or 102 key)");
    case 5: return QStringLiteral("Nokia 1050 or compatible");
    case 6: return QStringLiteral("Nokia 9140 or compatible");
    case 7: return QStringLiteral("Japanese");
    default: return QString();
  }
}

QString KeyboardType() { return keyboardTypeText(0); }

void SystemInfo(QString &processor, int &processors, qint64 &activeMask) {
  processors = int(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
  activeMask = 0;
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0)
    for (int i = 0; i < 64 && i < CPU_SETSIZE; ++i)
      if (CPU_ISSET(i, &set)) activeMask |= qint64(1) << i;
  QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
  if (!cpuinfo.open(QIODevice::ReadOnly)) return;
  for (const QByteArray &line : cpuinfo.readAll().split('\n')) {
    if (!line.startsWith("model name")) continue;
    const qsizetype colon = line.indexOf(':');
    const QString name = QString::fromUtf8(line.mid(colon + 1)).simplified();
    if (colon > 0 && !name.isEmpty()) processor = name;
    return;
  }
}

QString TempDir() { return withSlash(QDir::tempPath()); }

QString SystemDir() {
  for (const char *folder : {"/usr/lib/x86_64-linux-gnu", "/usr/lib64", "/usr/lib"})
    if (QDir(QString::fromLatin1(folder)).exists()) return withSlash(QString::fromLatin1(folder));
  return QString();
}

QString WinDir() { return QDir(QStringLiteral("/etc")).exists() ? QStringLiteral("/etc/") : QString(); }

QString ComputerName() {
  QString name = cutAtNul(QSysInfo::machineHostName());
  while (name.endsWith(QLatin1Char(' '))) name.chop(1);
  return name;
}

QString UserName() {
  // getpwuid_r with a buffer it asks for: long names come whole.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  if (size < 1024) size = 1024;
  QByteArray buffer(size, '\0');
  struct passwd entry {};
  struct passwd *found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), size_t(buffer.size()), &found) != 0 || !found || !found->pw_name)
    return QString();
  QString name = cutAtNul(QString::fromLocal8Bit(found->pw_name));
  while (name.endsWith(QLatin1Char(' '))) name.chop(1);
  return name;
}

QString volumeSerialText(const QString &uuid, const QString &fileSystem) {
  QString hex;
  for (const QChar c : uuid)
    if (c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f')) hex += c.toUpper();
  if (hex.size() < 8) return QString();
  // NTFS gives its 64-bit serial; Windows shows its low half.
  if (fileSystem == QLatin1String("ntfs") && hex.size() == 16) hex = hex.right(8);
  hex = hex.left(8);
  return hex.left(4) + QLatin1Char('-') + hex.mid(4);
}

QString SerialNumber(const QString &root) {
  const QString none = QStringLiteral("0000-0000");
  const std::optional<Drive> drive = driveOf(root);
  if (!drive || drive->device.isEmpty() || !drive->device.startsWith("/dev/")) return none;
  char *uuid = blkid_get_tag_value(nullptr, "UUID", drive->device.constData());
  if (!uuid) return none;
  const QString text = volumeSerialText(QString::fromLatin1(uuid), drive->fileSystem);
  free(uuid);
  return text.isEmpty() ? none : text;
}

QString VolumeLabel(const QString &root) {
  const std::optional<Drive> drive = driveOf(root);
  if (!drive || !drive->ready) return QString();
  const QString name = cutAtNul(drive->name);
  return name.isEmpty() ? QStringLiteral("NoName") : name;
}

void WinVer(int &major, int &minor, QString &platform) {
  major = minor = 0;
  platform.clear();
  static const QRegularExpression version(QStringLiteral("^(\\d+)\\.(\\d+)"));
  const QRegularExpressionMatch m = version.match(QSysInfo::kernelVersion());
  if (!m.hasMatch()) return;
  major = m.captured(1).toInt();
  minor = m.captured(2).toInt();
  platform = QSysInfo::kernelType() == QLatin1String("linux") ? QStringLiteral("Linux %1.%2").arg(major).arg(minor)
                                                              : QSysInfo::prettyProductName();
}

}  // namespace vh::sys_info
