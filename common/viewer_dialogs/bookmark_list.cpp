#include "common/viewer_dialogs/bookmark_list.h"

#include <QFileInfo>

#include "common/platform/system/list_file.h"

namespace vh {

namespace {
bool blankField(const QString &line) {
  for (const QChar c : line)
    if (c != QLatin1Char(' ')) return false;
  return true;
}
}  // namespace

QStringList pageListFields(const QStringList &lines) {
  QStringList fields;
  for (const QString &line : lines)
    if (!blankField(line)) fields << line;
  return fields;
}

PageListRead readPageListFields(const QString &path) {
  PageListRead result;
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) return result;
  result.status = PageListRead::Unreadable;
  if (info.isFile() && info.size() >= kPageListFileLimit) {
    result.error = QStringLiteral("The file is too large for a list.");
    withholdListFile(path);
    return result;
  }
  const ListFileContents read = readListFile(path);
  if (!read.ok()) {
    result.error = read.error;
    return result;
  }
  // A zero byte makes it some other kind of file.
  for (const QString &line : read.lines)
    if (line.contains(QChar(0))) {
      result.error = QStringLiteral("It is not a list file.");
      withholdListFile(path);
      return result;
    }
  result.status = PageListRead::Ok;
  result.fields = pageListFields(read.lines);
  return result;
}

QList<BookmarkEntry> bookmarksFromFields(const QStringList &fields) {
  QList<BookmarkEntry> list;
  for (qsizetype i = 0; i + 1 < fields.size() && list.size() < kMaxBookmarkEntries; i += 2)
    list.append({fields[i], fields[i + 1]});
  return list;
}

QStringList bookmarkLines(const QList<BookmarkEntry> &list, int *leftOut) {
  QStringList lines;
  int dropped = 0;
  for (const BookmarkEntry &entry : list) {
    // A blank line is never read back as a field: it would shift every
    // later pair.
    if (blankField(entry.Url)) {
      ++dropped;
      continue;
    }
    lines << (blankField(entry.Name) ? entry.Url : entry.Name) << entry.Url;
  }
  if (leftOut) *leftOut = dropped;
  return lines;
}

}  // namespace vh
