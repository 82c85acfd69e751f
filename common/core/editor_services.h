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

// The path of an entry: its text before the last " | ".
QString recentFileEntryPath(const QString &entry);

// A document that has no file yet: its caption is the untitled name alone,
// with no folder in front.  A saved file whose name merely begins with the
// marker is a file like any other.
bool isBareUntitledName(const QString &path, const QString &untitledMarker);

// On closing a text: the entry for the same path (the whole path, case
// ignored) is rewritten with the caret and the moment, else the entry goes
// into the first empty place of `entries` (index 0 unused; the last place
// is the spare one that is never written, and no place is added).  Nothing
// for an empty path or a bare untitled name.
void UpdateRecentFileEntry(QStringList &entries, const QString &path, qint64 caret, const QDateTime &when,
                           const QString &untitledMarker);

// Records one use of a file (opened, saved, named on the command line) in
// `entries` 1 to `limit`, newest first; `next` is one more than the entries
// held.  The entry for the same path (whole path, case ignored) is
// rewritten in its place; otherwise the new entry goes on top and the
// others move down, the oldest dropping out of a full list.  With
// `emptyWhenFull` a list of limit - 1 entries or more is first cut to the
// eight newest.  Nothing for an empty path or a bare untitled name.
inline constexpr int kRecentFilesLimit = 72;
void RecordRecentFile(QStringList &entries, int &next, const QString &path, qint64 caret, const QDateTime &when,
                      const QString &untitledMarker, bool emptyWhenFull, int limit = kRecentFilesLimit);

// The interval backup's count, advanced once a minute by the document
// windows' timers: with an interval above 0 the minutes are counted, and
// when the count has reached the interval and a change waits, the caller
// runs its backup writer (true) and the count starts again.
struct BackupMinuteCount {
  int minutes = 0;
  bool tick(int intervalMinutes, bool changeWaiting);
};

}  // namespace vh
