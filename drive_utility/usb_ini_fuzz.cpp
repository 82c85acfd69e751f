// Feeds arbitrary bytes to the INI reading: as a "USB.ini" from a stick
// (every section the file names, read by that name) and as the settings
// file.  Key i must always belong to value i, and no value may come back
// longer than the text it came from.

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "drive_utility/disk_probe_settings.h"
#include "drive_utility/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::drive_utility;
  if (size > size_t(kMaxIniBytes)) return 0;  // larger files are never read
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  IniLists lists;
  lists.ClearIniLists();
  const QStringList names = iniSectionNames(bytes);
  if (names.isEmpty() || !names.back().isEmpty()) abort();
  for (const QString &name : names)
    if (!name.isEmpty()) lists.readIniSectionText(bytes, name);
  if (lists.valueCount() > lists.IniKeyCount()) abort();
  for (int i = 0; i < lists.IniKeyCount(); ++i) {
    const QString index = QString::number(i);
    if (lists.IniKeyAt(index).size() > qsizetype(size) || lists.IniValueAt(index).size() > qsizetype(size)) abort();
  }

  const DiskProbeSettings s = diskProbeSettingsFrom(lists, bytes);
  if (s.unitIndex && *s.unitIndex != 0 && *s.unitIndex != 1) abort();
  return 0;
}
