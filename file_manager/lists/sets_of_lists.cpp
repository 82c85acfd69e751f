#include "file_manager/lists/sets_of_lists.h"

#include <QFileInfo>
#include <QLocale>

#include "common/platform/system/list_file.h"
#include "common/platform/system/vb_format.h"
#include "file_manager/lists/file_list.h"

namespace vh::shelver {

QStringList parseGroupFile(const QByteArray &bytes) { return splitListLines(bytes); }

QByteArray groupFileBytes(const QStringList &paths) { return joinListLines(paths); }

GroupListRow groupListRow(const QString &path) {
  const qsizetype cut = lastPathSeparator(path);
  GroupListRow row{path.mid(cut + 1), path.left(cut + 1), QString(), QString()};
  const QFileInfo info(path);
  if (!path.isEmpty() && info.isFile()) {
    row.size = formatCount(double(info.size()), QStringLiteral("###,###,###"));
    row.modified = QLocale().toString(info.lastModified(), QLocale::ShortFormat);
  }
  return row;
}

}  // namespace vh::shelver
