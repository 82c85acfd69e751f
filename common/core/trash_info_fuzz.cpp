// Feeds arbitrary bytes to the reader of the trash's ".trashinfo" files:
// no crash, and a path it gives is absolute and clean, whatever the file
// holds (relative paths, ".." parts, percent codes of any byte).

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/core/recycle_bin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  for (const QString &top : {QString(), QStringLiteral("/media/stick")}) {
    const std::optional<vh::TrashInfo> info = vh::parseTrashInfo(bytes, top);
    if (!info) continue;
    if (info->path.isEmpty() || !QDir::isAbsolutePath(info->path)) abort();
    if (QDir::cleanPath(info->path) != info->path) abort();
    if (top.isEmpty() && !bytes.contains("Path=")) abort();
  }
  return 0;
}
