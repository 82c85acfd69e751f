#include "common/viewer_dialogs/history_list.h"

#include <QUrl>

#include "common/viewer_dialogs/bookmark_list.h"

namespace vh {

QString historyDate(const QDate &day) { return day.toString(QStringLiteral("yyyy/MM/dd")); }

QList<HistoryEntry> historyFromFields(const QStringList &fields, bool keepIncompleteLast) {
  QList<HistoryEntry> list;
  qsizetype i = 0;
  for (; i + 2 < fields.size() && list.size() < kMaxHistoryEntries; i += 3)
    list.append({fields[i], fields[i + 1], fields[i + 2]});
  if (keepIncompleteLast && i < fields.size() && list.size() < kMaxHistoryEntries)
    list.append({fields[i], fields.value(i + 1), QString()});
  return list;
}

QList<HistoryEntry> historyInTurn(const QStringList &lines) {
  QList<HistoryEntry> list;
  list.reserve(lines.size() / 3 + 1);
  for (qsizetype i = 0; i < lines.size(); i += 3) list.append({lines[i], lines.value(i + 1), lines.value(i + 2)});
  return list;
}

QStringList historyLinesInTurn(const QList<HistoryEntry> &list) {
  QStringList lines;
  lines.reserve(list.size() * 3);
  for (const HistoryEntry &entry : list) lines << entry.Name << entry.Url << entry.Date;
  return lines;
}

namespace {
// Blank as the reader takes it: a tab or another white space is a field.
bool blank(const QString &field) { return isBlankPageListLine(field); }
}  // namespace

QStringList historyLines(const QList<HistoryEntry> &list, int *leftOut) {
  QStringList lines;
  lines.reserve(list.size() * 3);
  int dropped = 0;
  for (const HistoryEntry &entry : list) {
    if (blank(entry.Url)) {
      ++dropped;
      continue;
    }
    lines << (blank(entry.Name) ? entry.Url : entry.Name) << entry.Url
          << (blank(entry.Date) ? QStringLiteral("- - -") : entry.Date);
  }
  if (leftOut) *leftOut = dropped;
  return lines;
}

bool historyHolds(const QList<HistoryEntry> &list, const QString &address) {
  for (const HistoryEntry &entry : list)
    if (!entry.Url.isEmpty() && entry.Url == address) return true;
  return false;
}

namespace {
// A field the file can hold as one line that is read back.
bool storable(const QString &field) {
  return !field.trimmed().isEmpty() && !field.contains(QLatin1Char('\r')) && !field.contains(QLatin1Char('\n'));
}
}  // namespace

QString addressWithoutPassword(const QString &address) {
  const QUrl url(address, QUrl::StrictMode);
  if (!url.isValid() || url.isLocalFile() || url.password().isEmpty()) return address;
  return url.toString(QUrl::RemovePassword | QUrl::FullyEncoded);
}

bool recordVisit(QList<HistoryEntry> &list, const QString &address, const QString &name, const QDate &day) {
  const QString kept = addressWithoutPassword(address);
  if (!storable(kept) || list.size() >= kMaxHistoryEntries || historyHolds(list, kept)) return false;
  // A page without a title is named by its address, and then by the one
  // kept.
  list.append({storable(name) && name != address ? name : kept, kept, historyDate(day)});
  return true;
}

}  // namespace vh
