// Feeds arbitrary bytes to the readers of VH_Workbench's small list files:
// the backup-folders list (.bkp) as the backup folders window reads and
// writes it, and as start-up reads its lookup table; the text-macro list
// (36 lines) and the Alt macro list (10 lines).  Each keeps its bounds, a
// written list reads back as the same rows, forgetting a folder forgets
// that folder alone, and a short list leaves the later macros as they
// were.

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "common/file_dialogs/backup_folders_window.h"
#include "common/format_dialogs/alt_macro_window.h"
#include "common/text_windows/macros_window.h"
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

void textMacroLists(const QByteArray &bytes) {
  constexpr int kCount = 36;
  QStringList current;
  for (int i = 0; i < kCount; ++i) current << QStringLiteral("kept %1").arg(i);
  const QStringList lines = vh::splitListLines(bytes);
  const QStringList macros = vh::macrosFromBytes(bytes, current, kCount);
  if (macros.size() != kCount) abort();
  for (int i = 0; i < kCount; ++i) {
    if (i < lines.size() ? macros[i] != lines[i] : macros[i] != current[i]) abort();
    if (!vh::macroTextProblem(macros[i]).isEmpty()) abort();
  }
  // Written whole (exactly 36 lines) and read again over other texts: the same macros.
  const QByteArray written = vh::macroFileBytes(macros, kCount);
  if (vh::splitListLines(written).size() != kCount) abort();
  if (vh::macrosFromBytes(written, QStringList(), kCount) != macros) abort();
}

void altMacroLists(const QByteArray &bytes) {
  vh::AltMacroTexts current;
  for (int i = 0; i < vh::kAltMacroCount; ++i) current[size_t(i)] = QStringLiteral("kept %1").arg(i);
  const vh::AltMacroTexts texts = vh::readAltMacroLines(bytes, current);
  const vh::AltMacroTexts fromEmpty = vh::readAltMacroLines(bytes, vh::AltMacroTexts{});
  for (int i = 0; i < vh::kAltMacroCount; ++i) {
    const QString &t = texts[size_t(i)];
    if (t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n'))) abort();
    // A line the list holds is the same whatever was there before; a line it lacks keeps the old text.
    if (t != fromEmpty[size_t(i)] && t != current[size_t(i)]) abort();
  }
  // A set the list can hold is written as ten lines that read back the same.
  const std::optional<QByteArray> written = vh::altMacroBytes(texts);
  if (!written) return;
  if (written->count("\r\n") < vh::kAltMacroCount) abort();
  if (vh::readAltMacroLines(*written, vh::AltMacroTexts{}) != texts) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  backupFolderLists(bytes);
  textMacroLists(bytes);
  altMacroLists(bytes);
  return 0;
}
