// Feeds arbitrary bytes to the text tool's list-line readers: the command
// line, the auto-reload list, the backup-folders list and the recent-files
// list.  Each keeps its bounds whatever the lines hold.

#include <QByteArray>
#include <QSet>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/list_file.h"
#include "text_tool/frame/workbench_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::workbench;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QStringList lines = vh::splitListLines(bytes);

  const QString commandLine = lines.value(0);
  const QSet<QString> existing(lines.begin() + std::min<qsizetype>(1, lines.size()), lines.end());
  const StartCommand command = parseStartCommand(commandLine, [&](const QString &p) { return existing.contains(p); });
  if (command.kind == StartCommand::Empty && !commandLine.isEmpty()) abort();
  if (command.kind == StartCommand::AutoReload && !commandLine.startsWith(QLatin1String("/A-"))) abort();
  if (command.kind == StartCommand::AutoReload && existing.contains(command.file)) abort();

  const QStringList reload = autoReloadLines(lines);
  if (reload.size() > lines.size() || reload.contains(QString())) abort();
  for (const QString &line : lines) {
    const AutoReloadEntry entry = parseAutoReloadLine(line);
    if (entry.caret < 0 || entry.path.size() > line.size()) abort();
  }

  const BackupFolderList folders = parseBackupFolderLines(lines);
  if (folders.entries.size() != 73 || !folders.entries[0].isEmpty()) abort();
  if (folders.linesBeyondLimit != std::max<qsizetype>(0, lines.size() - 72)) abort();
  for (qsizetype i = 1; i <= 72 && i <= lines.size(); ++i) {
    const QString &entry = folders.entries[i];
    const qsizetype bar = entry.indexOf(QLatin1Char('|'));
    if (bar < 0) continue;
    // The first pair of a folder is the one it gets.
    const QString folder = entry.left(bar);
    bool earlier = false;
    for (qsizetype j = 1; j < i; ++j)
      if (folders.entries[j].indexOf(QLatin1Char('|')) >= 0 && folders.entries[j].left(folders.entries[j].indexOf(QLatin1Char('|'))) == folder)
        earlier = true;
    if (!earlier && pairedBackupFolder(folders.entries, folder, QStringLiteral("\x01")) != entry.mid(bar + 1)) abort();
  }

  const QStringList recent = recentEntriesFromLines(lines);
  if (recent.size() != 74) abort();
  const QStringList written = recentLinesToWrite(recent);
  if (written.size() > 72) abort();
  for (const QString &line : written)
    if (line.trimmed().size() <= 1) abort();
  return 0;
}
