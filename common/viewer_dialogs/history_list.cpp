#include "common/viewer_dialogs/history_list.h"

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

namespace {
bool blank(const QString &field) { return field.trimmed().isEmpty(); }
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

bool recordVisit(QList<HistoryEntry> &list, const QString &address, const QString &name, const QDate &day) {
  if (!storable(address) || list.size() >= kMaxHistoryEntries || historyHolds(list, address)) return false;
  list.append({storable(name) ? name : address, address, historyDate(day)});
  return true;
}

}  // namespace vh
