#include "file_deleter/eraser_settings.h"

#include <QDir>
#include <QFileInfo>

#include "common/platform/system/drives.h"
#include "common/platform/system/suite_paths.h"
#include "file_deleter/deletion_list.h"

namespace vh::eraser {

void declareEraserSettings(PositionalSettings &s) {
  using T = SettingType;
  const T types[line::Count + 1] = {T::Text, T::Text,  T::Int32, T::Int32, T::Int32, T::Int32, T::Int16, T::Int16,
                                    T::Text, T::Int32, T::Int32, T::Int32, T::Int32, T::Text,  T::Int32, T::Int32};
  for (int i = 1; i <= line::Count; ++i) s.declare(i, types[i], types[i] == T::Text ? QVariant(QString()) : QVariant(0));
}

QString settingsPath() { return QDir(programFolder()).filePath(QStringLiteral("VH_Eraser.ini")); }

QString defaultListPath() { return QDir(programFolder()).filePath(kDefaultListName); }

QString resolveListPath(const QString &saved) {
  const auto exists = [](const QString &p) { return !p.isEmpty() && QFileInfo(nativePathOf(p)).isFile(); };
  if (saved.isEmpty()) return defaultListPath();
  if (exists(saved)) return saved;
  // The list may lie in the drive folder of its drive on another drive; a
  // path in Windows form names its drive by its letter, also when that
  // drive (a stick, say) is not there now.
  std::optional<DrivePathParts> own;
  if (saved[0].isLetter() && isAbsoluteListPath(saved)) {
    own = DrivePathParts{saved[0].toUpper(), QString(saved.mid(3)).replace(QLatin1Char('\\'), QLatin1Char('/'))};
  } else {
    own = splitDrivePath(nativePathOf(saved));
  }
  if (own && !own->rest.isEmpty()) {
    for (const Drive &d : driveTable()) {
      const QString candidate = resolvePathCase(driveFolderPath(d, own->letter, own->rest));
      if (QFileInfo(candidate).isFile()) return candidate;
    }
  }
  return defaultListPath();
}

}  // namespace vh::eraser
