// Feeds arbitrary bytes to the list readers of VH_Scribe's editing aids and
// backup: the find and replace string lists, the page-settings file and the
// backup-folder list.  What each reads must be written and read back alike.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/text_windows/page_dialog.h"
#include "word_processor/editing_aids/find_replace_strings.h"
#include "common/file_dialogs/backup_folders_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  using namespace vh;
  using namespace vh::scribe;
  FindReplaceLists lists = parseFindReplaceLists(bytes);
  if (lists.find.size() < lists.replace.size() || lists.find.size() > lists.replace.size() + 1) abort();
  bool clean = true;
  for (const QString &s : lists.find + lists.replace)
    clean = clean && findReplaceEntryProblem(s).isEmpty() && !s.contains(QLatin1Char('\r')) && !s.contains(QLatin1Char('\n'));
  if (clean) {
    const FindReplaceLists back = parseFindReplaceLists(findReplaceListBytes(lists, QStringLiteral("/x.lst")));
    while (lists.replace.size() < lists.find.size()) lists.replace.append(QString());
    if (back.find != lists.find || back.replace != lists.replace) abort();
  }

  const vh::PageSettingsFile page = vh::parsePageSettingsFile(bytes);
  if (page.values.size() > 7 || page.unit < 0 || page.unit > 2) abort();
  for (int n : page.refused)
    if (n < 1 || n > page.values.size()) abort();
  if (page.refused.isEmpty()) {
    for (const QString &v : page.values)
      if (vh::pageTextToTwips(v, 2) < 0) abort();
    const vh::PageSettingsFile back = vh::parsePageSettingsFile(vh::pageSettingsFileBytes(page.values, 2));
    if (back.unit != 2) abort();
  }

  const BackupFolderList folders = parseBackupFolderList(bytes);
  if (folders.entries.size() > kBackupFolderRows) abort();
  QList<BackupFolderRow> rows;
  for (const QString &e : folders.entries) {
    if (!e.contains(QLatin1Char('|'))) abort();
    rows.append(backupFolderRow(e));
  }
  const BackupFolderList again = parseBackupFolderList(backupFolderListBytes(rows));
  if (again.entries.size() > rows.size()) abort();
  return 0;
}
