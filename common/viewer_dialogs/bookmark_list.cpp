#include "common/viewer_dialogs/bookmark_list.h"

#include <QFileInfo>
#include <QLocale>

#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"

namespace vh {

bool isBlankPageListLine(const QString &line) {
  for (const QChar c : line)
    if (c != QLatin1Char(' ')) return false;
  return true;
}

namespace {
bool blankField(const QString &line) { return isBlankPageListLine(line); }
}  // namespace

QStringList pageListFields(const QStringList &lines) {
  QStringList fields;
  for (const QString &line : lines)
    if (!blankField(line)) fields << line;
  return fields;
}

namespace {
PageListRead readPageList(const QString &path, bool everyLine) {
  PageListRead result;
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) return result;
  result.status = PageListRead::Unreadable;
  ListReadRules rules{QStringLiteral("It is not a list file."), kPageListFileLimit};
  rules.notText = rules.notAList;
  QByteArray bytes;
  if (readListBytes(path, &bytes, &result.error, rules) != ListFileStatus::Ok) return result;
  const QStringList lines = splitListLines(bytes);
  result.status = PageListRead::Ok;
  result.fields = everyLine ? lines : pageListFields(lines);
  return result;
}
}  // namespace

PageListRead readPageListFields(const QString &path) { return readPageList(path, false); }

PageListRead readPageListLines(const QString &path) { return readPageList(path, true); }

QList<BookmarkEntry> bookmarksInTurn(const QStringList &lines) {
  QList<BookmarkEntry> list;
  list.reserve(lines.size() / 2 + 1);
  for (qsizetype i = 0; i < lines.size(); i += 2) list.append({lines[i], lines.value(i + 1)});
  return list;
}

QStringList bookmarkLinesInTurn(const QList<BookmarkEntry> &list) {
  QStringList lines;
  lines.reserve(list.size() * 2);
  for (const BookmarkEntry &entry : list) lines << entry.Name << entry.Url;
  return lines;
}

QList<BookmarkEntry> bookmarksFromFields(const QStringList &fields) {
  QList<BookmarkEntry> list;
  for (qsizetype i = 0; i + 1 < fields.size() && list.size() < kMaxBookmarkEntries; i += 2)
    list.append({fields[i], fields[i + 1]});
  return list;
}

bool pageListOverfull(const QStringList &fields, int fieldsPerEntry, int maxEntries) {
  return fieldsPerEntry > 0 && fields.size() / fieldsPerEntry > maxEntries;
}

QString overfullPageListReason(int maxEntries, const QString &entries) {
  const QString bound = QLocale(QLocale::English).toString(maxEntries);
  return QStringLiteral("It holds more than ") + bound + QLatin1Char(' ') + entries + QStringLiteral("; the list takes the first ") +
         bound + QLatin1Char('.');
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
