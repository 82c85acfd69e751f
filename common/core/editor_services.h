#pragma once
// Services the text tool's frame and document window share with the
// editors that carry them: whether any document is open, the caret entry
// of a closed document in the recent-files list, and the minute count of
// the interval backup.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vh {

// True when a slot from 1 up is in use (a closed slot holds -1 in Free).
template <class Slots>
bool AnyTextLoaded(const Slots &slots) {
  for (qsizetype s = 1; s < qsizetype(slots.size()); ++s)
    if (slots[s].Free == 0) return true;
  return false;
}

// One recent-files entry: path + " | " + caret + "*" + "yyyy.mm.dd" +
// three blanks + "hh:mm".
QString recentFileEntry(const QString &path, qint64 caret, const QDateTime &when);

// On closing a text: the entry whose beginning is the path (case ignored)
// is rewritten with the caret and the moment, else the entry goes into the
// first empty place of `entries` (index 0 unused; no place is added).
// Nothing for an empty path or one holding `untitledMarker`.
void UpdateRecentFileEntry(QStringList &entries, const QString &path, qint64 caret, const QDateTime &when,
                           const QString &untitledMarker);

// The interval backup's count, advanced once a minute by the document
// windows' timers: with an interval above 0 the minutes are counted, and
// when the count has reached the interval and a change waits, the caller
// runs its backup writer (true) and the count starts again.
struct BackupMinuteCount {
  int minutes = 0;
  bool tick(int intervalMinutes, bool changeWaiting);
};

}  // namespace vh
