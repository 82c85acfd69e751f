#include "word_processor/core/recent_list.h"

#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"
#include "word_processor/core/system_separators.h"

namespace vh::scribe {

namespace {
bool recordable(const QString &path) {
  // A name with a line break in it (Linux allows one) would split its
  // entry into two lines of the file.
  return !path.trimmed().isEmpty() && !path.contains(QLatin1String("Untitled")) && !path.contains(QLatin1Char('\n')) &&
         !path.contains(QLatin1Char('\r'));
}
}  // namespace

QString RecentList::pathOf(const QString &entry) {
  // The caret and the date after the separator never hold one, but a name
  // may (Linux allows "|"): the last separator ends the path, as the
  // recent files window reads it.
  const qsizetype bar = entry.lastIndexOf(QLatin1String(" | "));
  return bar < 0 ? entry : entry.left(bar);
}

QString RecentList::entryText(const QString &path, qint64 caret, const QDateTime &when) {
  return path + QStringLiteral(" | ") + QString::number(caret) + QLatin1Char('*') +
         when.toString(QStringLiteral("yyyy.MM.dd")) + QStringLiteral("   ") + when.toString(QStringLiteral("hh")) +
         systemTimeSeparator() + when.toString(QStringLiteral("mm"));
}

void RecentList::read(const QString &file) {
  entries.clear();
  ListFileOptions options;
  options.maxLines = kRecentLimit;
  // A list an editor saved as UTF-16 or UTF-32 is read by its characters;
  // one that cannot be read (no list at all, characters that are none) is
  // withheld from the write at exit, so it stays as it is.
  QByteArray bytes;
  QString error;
  if (readListBytes(file, &bytes, &error, QStringLiteral("The file is no list of recent files.")) != ListFileStatus::Ok)
    return;
  const QStringList lines = splitListLines(bytes, options);
  for (const QString &l : lines) {
    if (entries.size() >= kRecentLimit) break;
    entries.append(l);
  }
  // A trailing empty line is the file's end, not an entry.
  while (!entries.isEmpty() && entries.last().isEmpty()) entries.removeLast();
}

bool RecentList::write(const QString &file, QString *error) const {
  QStringList lines;
  for (int i = 0; i < entries.size() && i < kRecentLimit; ++i)
    if (!entries[i].isEmpty()) lines.append(entries[i]);
  return writeListFile(file, lines, error);
}

int RecentList::count() const {
  int n = 0;
  while (n < entries.size() && !entries[n].isEmpty()) ++n;
  return n;
}

void RecentList::makeRoomWhenFull() {
  if (entries.size() < kRecentLimit) return;
  if (emptyWhenFull) {
    // The eight oldest entries stay, newest of them first.
    QStringList kept;
    for (int i = entries.size() - 1; i >= 0 && kept.size() < 8; --i)
      if (!entries[i].isEmpty()) kept.append(entries[i]);
    entries = kept;
    return;
  }
  entries.removeLast();
}

void RecentList::add(const QString &path, qint64 caret, const QDateTime &when) {
  if (!recordable(path)) return;
  const QString entry = entryText(path, caret, when);
  // The entry of this very file: a path that merely holds this one (a
  // backup copy "b.rtf.bak" beside "b.rtf") is another file.
  for (QString &e : entries)
    if (!e.isEmpty() && pathOf(e) == path) {
      e = entry;
      return;
    }
  makeRoomWhenFull();
  entries.prepend(entry);
}

void RecentList::update(const QString &path, qint64 caret, const QDateTime &when) {
  if (!recordable(path)) return;
  for (QString &e : entries) {
    if (e.isEmpty()) break;
    // A line without " | " is a path alone, not any file's entry.
    const QString stored = pathOf(e);
    if (stored.compare(path, Qt::CaseInsensitive) == 0) {
      e = entryText(stored, caret, when);
      return;
    }
  }
  const int n = count();
  if (n >= kRecentLimit) return;
  if (n < entries.size())
    entries[n] = entryText(path, caret, when);
  else
    entries.append(entryText(path, caret, when));
}

}  // namespace vh::scribe
