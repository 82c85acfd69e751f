// Feeds arbitrary bytes to the reading of recent-files records: each line of
// VH_Workbench.rec taken apart into path, caret, date and time as the
// recent-files window does, and the records kept by opening and closing.
// Whatever a line holds, the parts stay inside it, the table keeps its 74
// entries, and what is written back reads back the same.

#include <QByteArray>
#include <QDateTime>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/list_file.h"
#include "common/viewer_dialogs/recent_files.h"
#include "text_tool/frame/workbench_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh;
  using namespace vh::workbench;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QStringList lines = splitListLines(bytes);
  QStringList table = recentEntriesFromLines(lines);
  if (table.size() != 74) abort();
  for (const QString &entry : table) {
    const QString path = recentEntryPath(entry);
    const QString offset = recentEntryOffsetText(entry);
    const QString date = recentEntryDateText(entry);
    if (path.size() > entry.size() || offset.size() > entry.size() || date.size() > entry.size()) abort();
    if (!offset.isEmpty() && !entry.endsWith(offset)) abort();
  }
  const QDateTime when(QDate(2024, 3, 7), QTime(14, 5));
  int counter = int(lines.size()) + 1;
  for (qsizetype i = 0; i < lines.size() && i < 8; ++i) {
    const QString path = recentEntryPath(lines[i]);
    updateRecentEntryCaret(table, path, qint64(i) * 37, when);
    cutFullRecentList(table, counter, (i & 1) == 0);
    addRecentTableEntry(table, lines[i].left(64), qint64(i), when);
    if (table.size() != 74) abort();
  }
  const QStringList written = recentLinesToWrite(table);
  if (written.size() > 72) abort();
  const QStringList again = recentLinesToWrite(recentEntriesFromLines(written));
  if (again != written) abort();
  return 0;
}
