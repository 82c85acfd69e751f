#pragma once
// SYS_INFO: the system queries the programs report from (drive sizes,
// types and counts, volume label and serial number, memory, processors,
// keyboard, the system's version and folders, computer and user name) and
// the digit grouping of the numbers they show.  No member keeps state or
// raises an error; a failing query gives the empty or zero result each
// member names.  Sizes are 64-bit: drives and memory beyond 2 GiB are
// reported whole.  A root is a drive's letter form ("D:\") or a path on it.

#include <QString>

namespace vh::sys_info {

// Total and free bytes of the drive; both 0 when the drive cannot be asked.
void DriveInfo(const QString &root, qint64 &total, qint64 &free);
// Adds the drives of each kind to the counters the caller passes.
void Drives(int &removable, int &fixed, int &cd, int &ram, int &network);
// "Removable drive", "Fixed drive", "Network drive", "CD-ROM drive",
// "RAM-disk", "" for any other.
QString DriveType(const QString &root);
// Thousands split off by ".": 1234567 gives "1.234.567", -1234 "-1.234".
QString PutPoints(qint64 number);
// The free bytes of the root's drive, 0 on any error; the current folder
// is the same afterwards.
qint64 FastDiskSpace(const QString &root);
// Memory in use (per cent), total and available physical memory in KB.
void FreeMemory(int &percentUsed, qint64 &totalKB, qint64 &freeKB);
// No keyboard-type query exists here: 12 function keys, type "".
int FunctionKeys();
QString KeyboardType();
// The text of a keyboard type code (1 to 7), "" for any other.
QString keyboardTypeText(int type);
// The processor's name (the caller's text stays when none is known), the
// number of processors and the mask of those this process may run on.
void SystemInfo(QString &processor, int &processors, qint64 &activeMask);
// Folders, each with a closing "/": the temporary folder, the system's
// library folder and the system's folder ("" when there is none).
QString TempDir();
QString SystemDir();
QString WinDir();
QString ComputerName();
QString UserName();
// "XXXX-XXXX" of the volume's identifier, "0000-0000" when it has none.
QString SerialNumber(const QString &root);
// The serial number as the volume's identifier gives it (blkid's UUID):
// eight hex digits with a "-" after the fourth; "" when it has none.
QString volumeSerialText(const QString &uuid, const QString &fileSystem);
// The volume's name, "NoName" when it has none, "" when it is not ready.
QString VolumeLabel(const QString &root);
// The kernel's version and "Linux " + major.minor; 0, 0 and "" on failure.
void WinVer(int &major, int &minor, QString &platform);
// A text up to its first NUL character.
QString cutAtNul(const QString &text);

}  // namespace vh::sys_info
