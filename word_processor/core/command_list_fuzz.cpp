// Feeds arbitrary bytes to the readers of the Main commands list and the
// recent-files list: no record past the limit, a complete list written
// and read back alike, a recent list never past 1,024 entries and an
// entry always found again by its own path.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/ansi.h"
#include "word_processor/core/command_list.h"
#include "word_processor/core/recent_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  using namespace vh::scribe;

  bool cut = false;
  const QList<CommandRecord> records = parseCommandList(bytes, &cut);
  if (records.size() > kMaxCommandRecords) abort();
  bool clean = true;
  for (const CommandRecord &r : records) {
    if (r.icon.isEmpty() && !r.caption.isEmpty() && &r != &records.last()) abort();
    for (const QString &f : {r.caption, r.keyText, r.code})
      clean = clean && !f.contains(QLatin1Char('\n')) && !f.contains(QLatin1Char('\r')) && !f.startsWith(QLatin1Char(';')) &&
              vh::fromAnsi(vh::toAnsi(f)) == f;
    clean = clean && !r.icon.isEmpty();
  }
  if (clean && !cut) {
    const QList<CommandRecord> back = parseCommandList(commandListBytes(records));
    if (back.size() != records.size()) abort();
    for (qsizetype i = 0; i < back.size(); ++i)
      if (back[i].caption != records[i].caption || back[i].code != records[i].code || back[i].icon != records[i].icon) abort();
  }

  const QDateTime when(QDate(2024, 1, 2), QTime(3, 4));
  RecentList recent;
  for (const QByteArray &line : bytes.split('\n')) {
    recent.entries.append(QString::fromLatin1(line));
    if (recent.entries.size() >= kRecentLimit) break;
  }
  const QStringList lines = recent.entries;
  for (const QString &line : lines) {
    const QString path = RecentList::pathOf(line).left(200);
    recent.update(path, 7, when);
    recent.add(path, 3, when);
    if (recent.entries.size() > kRecentLimit) abort();
    const bool recordable = !path.trimmed().isEmpty() && !path.contains(QLatin1String("Untitled"));
    if (recordable) {
      bool found = false;
      for (const QString &e : recent.entries) found = found || e == RecentList::entryText(path, 3, when);
      if (!found) abort();
    }
  }
  return 0;
}
