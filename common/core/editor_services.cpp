#include "common/core/editor_services.h"

#include <algorithm>

namespace vh {

QString recentFileEntry(const QString &path, qint64 caret, const QDateTime &when) {
  return path + QStringLiteral(" | ") + QString::number(caret) + QLatin1Char('*') +
         when.toString(QStringLiteral("yyyy.MM.dd")) + QStringLiteral("   ") + when.toString(QStringLiteral("hh:mm"));
}

QString recentFileEntryPath(const QString &entry) {
  const qsizetype bar = entry.lastIndexOf(QStringLiteral(" | "));
  return bar < 0 ? entry : entry.left(bar);
}

bool isBareUntitledName(const QString &path, const QString &untitledMarker) {
  if (untitledMarker.isEmpty() || path.contains(QLatin1Char('/')) || path.contains(QLatin1Char('\\'))) return false;
  return path.startsWith(untitledMarker);
}

namespace {

bool samePath(const QString &entry, const QString &path) {
  return !entry.isEmpty() && recentFileEntryPath(entry).compare(path, Qt::CaseInsensitive) == 0;
}

}  // namespace

void UpdateRecentFileEntry(QStringList &entries, const QString &path, qint64 caret, const QDateTime &when,
                           const QString &untitledMarker) {
  if (path.isEmpty() || isBareUntitledName(path, untitledMarker)) return;
  const QString entry = recentFileEntry(path, caret, when);
  for (qsizetype i = 1; i < entries.size(); ++i) {
    if (samePath(entries[i], path)) {
      entries[i] = entry;
      return;
    }
  }
  for (qsizetype i = 1; i + 1 < entries.size(); ++i) {
    if (entries[i].isEmpty()) {
      entries[i] = entry;
      return;
    }
  }
}

void RecordRecentFile(QStringList &entries, int &next, const QString &path, qint64 caret, const QDateTime &when,
                      const QString &untitledMarker, bool emptyWhenFull, int limit) {
  if (path.isEmpty() || isBareUntitledName(path, untitledMarker)) return;
  if (entries.size() < limit + 1) entries.resize(limit + 1);
  if (emptyWhenFull && next >= limit) {
    // The newest eight stay.
    constexpr int kKept = 8;
    for (int i = kKept + 1; i <= limit; ++i) entries[i].clear();
    next = 1;
    while (next <= kKept && !entries[next].isEmpty()) ++next;
  }
  const QString entry = recentFileEntry(path, caret, when);
  for (int i = 1; i <= limit; ++i) {
    if (samePath(entries[i], path)) {
      entries[i] = entry;
      return;
    }
  }
  for (int i = limit; i > 1; --i) entries[i] = entries[i - 1];
  entries[1] = entry;
  next = std::min(next + 1, limit + 1);
}

bool BackupMinuteCount::tick(int intervalMinutes, bool changeWaiting) {
  if (intervalMinutes <= 0) return false;
  if (minutes < intervalMinutes) ++minutes;
  if (minutes < intervalMinutes || !changeWaiting) return false;
  minutes = 0;
  return true;
}

}  // namespace vh
