#include "text_tool/frame/workbench_lists.h"

#include <QDir>
#include <QFileInfo>

#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/viewer_dialogs/recent_files.h"

namespace vh::workbench {

namespace {
constexpr int kListLimit = 72;
}  // namespace

BackupFolderList parseBackupFolderLines(const QStringList &lines) {
  BackupFolderList list;
  list.entries = QStringList(kListLimit + 1);
  int index = 0;
  for (const QString &line : lines) {
    if (index == kListLimit) {
      ++list.linesBeyondLimit;
      continue;
    }
    if (!line.contains(QLatin1Char('|')) && !line.trimmed().isEmpty()) ++list.linesWithoutBar;
    list.entries[++index] = line;
  }
  return list;
}

QString pairedBackupFolder(const QStringList &entries, const QString &folder, const QString &fallback) {
  for (qsizetype i = 1; i <= kListLimit && i < entries.size(); ++i) {
    const QString &entry = entries[i];
    const qsizetype bar = entry.indexOf(QLatin1Char('|'));
    if (bar >= 0 && entry.left(bar) == folder) return entry.mid(bar + 1);
  }
  return fallback;
}

QString backupFolderListProblemText(const QString &path, const BackupFolderList &list) {
  QStringList lines{QStringLiteral("The list of backup folders"), QString(), QDir::toNativeSeparators(path), QString()};
  if (list.linesWithoutBar > 0)
    lines << QStringLiteral("has %1 line(s) without \"|\" between a folder and its backup folder;").arg(list.linesWithoutBar)
          << QStringLiteral("they pair nothing.");
  if (list.linesBeyondLimit > 0)
    lines << QStringLiteral("has %1 line(s) beyond the 72 it can hold; they are not used.").arg(list.linesBeyondLimit);
  return joinLines(lines);
}

AutoReloadEntry parseAutoReloadLine(const QString &line) {
  AutoReloadEntry entry;
  const qsizetype bar = line.indexOf(QLatin1String(" | "));
  QString path = bar >= 0 ? line.left(bar).trimmed() : line.trimmed();
  if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
    path = path.mid(1, path.size() - 2);
  entry.path = path;
  if (bar >= 0) {
    const double caret = leadingNumber(line.mid(bar + 3));
    entry.caret = caret > 0 && caret < 2147483647.0 ? int(caret) : 0;
  }
  return entry;
}

QStringList autoReloadLines(const QStringList &fileLines) {
  QStringList lines;
  for (const QString &line : fileLines) {
    if (line.isEmpty()) break;
    lines << line;
  }
  return lines;
}

QStringList recentEntriesFromLines(const QStringList &lines) {
  QStringList entries(74);
  for (qsizetype i = 0; i < lines.size() && i < kListLimit; ++i) entries[i + 1] = lines[i];
  return entries;
}

QStringList recentLinesToWrite(const QStringList &entries) {
  QStringList lines;
  for (qsizetype i = 1; i <= kListLimit && i < entries.size(); ++i)
    if (entries[i].trimmed().size() > 1) lines << entries[i];
  return lines;
}

bool updateRecentEntryCaret(QStringList &entries, const QString &path, qint64 caret, const QDateTime &when) {
  if (path.isEmpty() || path.contains(QLatin1String("Untitled"))) return false;
  while (entries.size() < 74) entries.append(QString());
  const QString wanted = path.toUpper();
  int slot = 1;
  for (; slot <= kListLimit; ++slot) {
    const QString &entry = entries[slot];
    if (entry.isEmpty()) break;
    const qsizetype bar = entry.indexOf(QLatin1String(" | "));
    const QString stored = bar < 0 ? entry : entry.left(bar);
    if (stored.toUpper() == wanted) {
      entries[slot] = recentEntryText(stored, caret, when);
      return true;
    }
  }
  if (slot > kListLimit - 1) return false;
  entries[slot] = recentEntryText(path, caret, when);
  return true;
}

bool cutFullRecentList(QStringList &entries, int &counter, bool emptyWhenFull) {
  if (!emptyWhenFull || counter < 70) return false;
  for (qsizetype i = 17; i < entries.size(); ++i) entries[i].clear();
  counter = 17;
  return true;
}

}  // namespace vh::workbench

namespace vh::workbench {

StartCommand parseStartCommand(const QString &commandLine, const std::function<bool(const QString &)> &fileExists) {
  StartCommand command;
  if (commandLine.isEmpty()) return command;
  QString file = commandLine;
  if (file.size() >= 2 && file.startsWith(QLatin1Char('"')) && file.endsWith(QLatin1Char('"')))
    file = file.mid(1, file.size() - 2);
  if (!fileExists(file) && commandLine.startsWith(QLatin1String("/A-"))) {
    command.kind = StartCommand::AutoReload;
    QString list = commandLine.mid(3).trimmed();
    if (list.size() >= 2 && list.startsWith(QLatin1Char('"')) && list.endsWith(QLatin1Char('"')))
      list = list.mid(1, list.size() - 2);
    command.listFile = list;
    return command;
  }
  command.kind = StartCommand::File;
  command.file = file;
  return command;
}

StartCommand startCommandOf(const QStringList &arguments) {
  return parseStartCommand(arguments.join(QLatin1Char(' ')), [](const QString &path) { return QFileInfo(path).isFile(); });
}

}  // namespace vh::workbench
