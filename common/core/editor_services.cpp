#include "common/core/editor_services.h"

namespace vh {

QString recentFileEntry(const QString &path, qint64 caret, const QDateTime &when) {
  return path + QStringLiteral(" | ") + QString::number(caret) + QLatin1Char('*') +
         when.toString(QStringLiteral("yyyy.MM.dd")) + QStringLiteral("   ") + when.toString(QStringLiteral("hh:mm"));
}

void UpdateRecentFileEntry(QStringList &entries, const QString &path, qint64 caret, const QDateTime &when,
                           const QString &untitledMarker) {
  if (path.isEmpty() || (!untitledMarker.isEmpty() && path.contains(untitledMarker))) return;
  const QString entry = recentFileEntry(path, caret, when);
  for (qsizetype i = 1; i < entries.size(); ++i) {
    if (entries[i].left(path.size()).compare(path, Qt::CaseInsensitive) == 0) {
      entries[i] = entry;
      return;
    }
  }
  for (qsizetype i = 1; i < entries.size(); ++i) {
    if (entries[i].isEmpty()) {
      entries[i] = entry;
      return;
    }
  }
}

bool BackupMinuteCount::tick(int intervalMinutes, bool changeWaiting) {
  if (intervalMinutes <= 0) return false;
  if (minutes < intervalMinutes) ++minutes;
  if (minutes < intervalMinutes || !changeWaiting) return false;
  minutes = 0;
  return true;
}

}  // namespace vh
