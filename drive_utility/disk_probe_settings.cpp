#include "drive_utility/disk_probe_settings.h"

#include <QDir>
#include <cmath>
#include <limits>

#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "drive_utility/ini_file.h"

namespace vh::drive_utility {
namespace {

// A whole number as the profile values are read: blanks around it, an
// optional sign, digits and a decimal fraction rounded half to even.
std::optional<int> wholeNumber(const QString &text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  const double r = roundHalfEven(v);
  if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max()) return std::nullopt;
  return int(r);
}

QList<IniEntry> settingsEntries(int unitIndex, int left, int top) {
  return {{QStringLiteral("chkAuto"), QStringLiteral("1")},
          {QStringLiteral("chkTray"), QStringLiteral("0")},
          {QStringLiteral("chkAutostart"), QStringLiteral("0")},
          {QStringLiteral("cmbSize"), QString::number(unitIndex)},
          {QStringLiteral("DT_LEFT"), QString::number(left)},
          {QStringLiteral("DT_TOP"), QString::number(top)}};
}

}  // namespace

QString settingsFilePath() {
  QString folder = programFolder();
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder + QStringLiteral("Disk_Probe.ini");
}

DiskProbeSettings readDiskProbeSettings(IniLists &lists, const QString &path) {
  bool unread = false;
  const QByteArray text = readIniFile(path, nullptr, &unread);
  DiskProbeSettings s = diskProbeSettingsFrom(lists, text);
  s.unread = unread;
  return s;
}

DiskProbeSettings diskProbeSettingsFrom(IniLists &lists, const QByteArray &text) {
  lists.ClearIniLists();
  lists.readIniSectionText(text, kSettingsSection);
  DiskProbeSettings s;
  bool seenUnit = false, seenLeft = false, seenTop = false;
  for (int i = 0; i < lists.IniKeyCount(); ++i) {
    const QString key = lists.IniKeyAt(QString::number(i));
    if (i >= lists.valueCount()) break;  // a key without a value ends the section
    const std::optional<int> value = wholeNumber(lists.IniValueAt(QString::number(i)));
    if (key.compare(QLatin1String("cmbSize"), Qt::CaseInsensitive) == 0 && !seenUnit) {
      seenUnit = true;
      if (value && (*value == 0 || *value == 1)) s.unitIndex = value;
    } else if (key.compare(QLatin1String("DT_LEFT"), Qt::CaseInsensitive) == 0 && !seenLeft) {
      seenLeft = true;
      s.left = value;
    } else if (key.compare(QLatin1String("DT_TOP"), Qt::CaseInsensitive) == 0 && !seenTop) {
      seenTop = true;
      s.top = value;
    }
  }
  return s;
}

QByteArray diskProbeSettingsText(int unitIndex, int left, int top) {
  return iniSectionText(kSettingsSection, settingsEntries(unitIndex, left, top));
}

bool writeDiskProbeSettings(const QString &path, int unitIndex, int left, int top, QString *error) {
  return writeIniSection(path, kSettingsSection, settingsEntries(unitIndex, left, top), error);
}

}  // namespace vh::drive_utility
