// Feeds arbitrary bytes to the readers of VH_Workbench's small list files:
// the backup-folders list (.bkp) as the backup folders window reads and
// writes it, and as start-up reads its lookup table.  Each keeps its
// bounds, a written list reads back as the same rows, and forgetting a
// folder forgets that folder alone.

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "common/file_dialogs/backup_folders_window.h"
#include "common/platform/system/list_file.h"
#include "text_tool/frame/workbench_lists.h"

namespace {

void backupFolderLists(const QByteArray &bytes) {
  const QStringList lines = vh::splitListLines(bytes);
  qsizetype nonEmpty = 0;
  for (const QString &line : lines) nonEmpty += line.isEmpty() ? 0 : 1;

  const vh::BackupFolderList all = vh::parseBackupFolderList(bytes, 0);
  if (all.beyondLimit != 0) abort();
  if (all.entries.size() + all.withoutBar != nonEmpty) abort();
  // The lines without a bar are kept, to be written back after the rows.
  if (all.linesWithoutBar.size() != all.withoutBar) abort();
  for (const QString &line : all.linesWithoutBar)
    if (line.isEmpty() || line.contains(QLatin1Char('|'))) abort();
  QList<vh::BackupFolderRow> rows;
  for (const QString &entry : all.entries) {
    if (entry.isEmpty() || !entry.contains(QLatin1Char('|'))) abort();
    rows.append(vh::backupFolderRow(entry));
  }
  // Written whole and read again: every row, the same folders.
  const vh::BackupFolderList again = vh::parseBackupFolderList(vh::backupFolderListBytes(rows), 0);
  if (again.entries.size() != rows.size() || again.withoutBar != 0) abort();
  for (qsizetype i = 0; i < rows.size(); ++i) {
    const vh::BackupFolderRow row = vh::backupFolderRow(again.entries[i]);
    if (row.source != rows[i].source || row.target != rows[i].target) abort();
  }

  const vh::BackupFolderList limited = vh::parseBackupFolderList(bytes, vh::kBackupFolderRows);
  if (limited.entries.size() > vh::kBackupFolderRows) abort();
  if (limited.entries.size() + limited.beyondLimit != all.entries.size()) abort();

  if (!rows.isEmpty()) {
    QStringList table = all.entries;
    const QString source = rows.front().source;
    vh::forgetBackupSource(table, source);
    if (table.size() != all.entries.size()) abort();
    for (qsizetype i = 0; i < table.size(); ++i) {
      const QString &entry = table[i];
      if (entry.isEmpty()) {
        if (all.entries[i].left(all.entries[i].indexOf(QLatin1Char('|'))).trimmed() != source) abort();
        continue;
      }
      if (entry != all.entries[i] || entry.left(entry.indexOf(QLatin1Char('|'))).trimmed() == source) abort();
    }
  }

  // Start-up's lookup table: 72 entries after the empty entry 0.
  const vh::workbench::BackupFolderList lookup = vh::workbench::parseBackupFolderLines(lines);
  if (lookup.entries.size() != 73 || !lookup.entries[0].isEmpty()) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  backupFolderLists(bytes);
  return 0;
}
