#include "common/file_dialogs/todays_folders.h"

#include <QFileInfo>

#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"

namespace vh {

FoldersListRead readFoldersList(const QString &path) {
  FoldersListRead r;
  QByteArray bytes;
  r.status = readListBytes(path, &bytes, &r.error,
                           QStringLiteral("The file holds binary data (NUL bytes): it is not a list of folders."));
  if (r.status != ListFileStatus::Ok) return r;
  for (const QString &line : splitListLines(bytes)) {
    if (line.isEmpty() || !QFileInfo::exists(nativeListPath(line))) {
      ++r.dropped;
      if (!line.trimmed().isEmpty()) r.missing.append(line);
      continue;
    }
    r.entries.append(line);
  }
  return r;
}

QStringList mergeVisitedFolders(QStringList entries, const QStringList &visited) {
  for (const QString &folder : visited)
    if (!entries.contains(folder)) entries.append(folder);
  return entries;
}

bool writeFoldersListText(const QString &path, const QStringList &entries, QString *error) {
  return writeListFile(path, entries, error);
}

bool writeFoldersListOnClose(const QString &path, const QStringList &entries, QString *error) {
  QStringList kept;
  for (const QString &e : entries)
    if (!e.isEmpty()) kept.append(e);
  return writeListFile(path, kept, error);
}

QString cannotChangeToText(const QString &folder) {
  return joinLines({QStringLiteral("Cannot change to:"), QString(), folder});
}

}  // namespace vh
