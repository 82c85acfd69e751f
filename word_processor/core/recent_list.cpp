#include "word_processor/core/recent_list.h"

#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"
#include "word_processor/core/system_separators.h"

namespace vh::scribe {

namespace {
bool recordable(const QString &path) {
  return !path.trimmed().isEmpty() && !path.contains(QLatin1String("Untitled"));
}
}  // namespace

QString RecentList::pathOf(const QString &entry) {
  const qsizetype bar = entry.indexOf(QLatin1String(" | "));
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
  const ListFileContents r = readListFile(file, options);
  if (!r.ok()) return;
  for (const QString &l : r.lines) {
    if (entries.size() >= kRecentLimit) break;
    entries.append(l);
  }
  // A trailing empty line is the file's end, not an entry.
  while (!entries.isEmpty() && entries.last().isEmpty()) entries.removeLast();
}

bool RecentList::write(const QString &file, QString *error) const {
  QByteArray bytes;
  for (int i = 0; i < entries.size() && i < kRecentLimit; ++i) {
    if (entries[i].isEmpty()) continue;
    bytes += encodeFileLine(entries[i]);
    bytes += "\r\n";
  }
  return writeWholeFile(file, bytes, error);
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
