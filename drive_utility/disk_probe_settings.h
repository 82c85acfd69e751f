#pragma once
// "Disk_Probe.ini" in the program folder: one section "Disk Probe" with
// the keys chkAuto, chkTray, chkAutostart, cmbSize, DT_LEFT and DT_TOP in
// that order.  Only cmbSize (the unit's list index) and the window's left
// and top (twips) are read back, each by its name.

#include <QString>
#include <optional>

namespace vh::drive_utility {

class IniLists;

inline const QString kSettingsSection = QStringLiteral("Disk Probe");

QString settingsFilePath();

struct DiskProbeSettings {
  std::optional<int> unitIndex;  // 0 "GB", 1 "MB"; a file's other values are left out
  std::optional<int> left;       // twips
  std::optional<int> top;
  // The file is there but was not read whole: it keeps what it holds.
  bool unread = false;
};

// Reads through the INI lists (emptied first).  The first occurrence of a
// key counts; a value that is not a whole number is left out.
DiskProbeSettings readDiskProbeSettings(IniLists &lists, const QString &path);
DiskProbeSettings diskProbeSettingsFrom(IniLists &lists, const QByteArray &text);

QByteArray diskProbeSettingsText(int unitIndex, int left, int top);
bool writeDiskProbeSettings(const QString &path, int unitIndex, int left, int top, QString *error = nullptr);

}  // namespace vh::drive_utility
