// Feeds arbitrary bytes to the readers of the files pending list, the batch
// execute list and the play lists (lines of any length, CR, LF or both,
// bytes that are not UTF-8, comments, zero bytes), and to the pasted paths
// of the files pending window.  Nothing crashes; no pending entry names a
// target outside its target folder; what was read is written back and reads
// back the same.

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"
#include "file_manager/previews/play_lists.h"
#include "file_manager/two_drive/batch_execute.h"
#include "file_manager/two_drive/files_pending.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  using namespace vh::shelver;

  const PendingListRead pending = parsePendingList(bytes);
  const QString target = QStringLiteral("/target/folder/");
  for (const PendingEntry &e : pending.entries) {
    const QString path = QDir::cleanPath(target + e.targetName);
    if (!path.startsWith(target) || path.size() <= target.size()) abort();
    if (path.mid(target.size()).contains(QLatin1Char('/'))) abort();
    if (!pendingTargetNameProblem(e.targetName).isEmpty()) abort();
  }
  const QStringList pendingLines = pendingListLines(pending.entries);
  if (vh::listEntriesProblem(pendingLines).isEmpty()) {
    const PendingListRead again = parsePendingList(vh::joinListLines(pendingLines));
    if (again.entries.size() != pending.entries.size() || !again.refused.isEmpty()) abort();
  }
  const QString text = vh::decodeFileLine(bytes);
  for (const QString &path : pastedPendingPaths(text)) {
    if (path.isEmpty() || path.endsWith(QLatin1Char('\r')) || path.contains(QLatin1Char('\n'))) abort();
  }

  const QStringList commands = parseBatchExecuteList(bytes);
  for (const QString &c : commands)
    if (c.isEmpty() || c.startsWith(QLatin1Char(';'))) abort();
  if (parseBatchExecuteList(vh::joinListLines(batchListLines(commands, QStringLiteral("/p/BAT_EXEC.LST")))) != commands) abort();

  const QStringList tracks = parsePlayList(bytes);
  for (const QString &t : tracks) {
    if (t.startsWith(QLatin1Char(';'))) abort();
    (void)playListEntryPath(t);
  }
  if (parsePlayList(vh::joinListLines(tracks)) != tracks) abort();
  return 0;
}
