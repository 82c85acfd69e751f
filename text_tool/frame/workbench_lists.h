#pragma once
// The line formats of VH_Workbench's small list files, kept apart from the
// windows: the backup-folders list, the auto-reload list and the
// recent-files list.

#include <QString>
#include <QDateTime>
#include <QStringList>
#include <functional>

namespace vh::workbench {

// The backup-folders list: up to 72 lines "folder|backup folder".  The
// entries keep indices 1 to 72 (entry 0 is empty).  Lines without "|"
// cannot pair anything and are counted; lines past the 72nd are counted.
struct BackupFolderList {
  QStringList entries;  // 73 entries
  int linesWithoutBar = 0;
  int linesBeyondLimit = 0;
};
BackupFolderList parseBackupFolderLines(const QStringList &lines);
// The backup folder paired with a folder (exact comparison of the text
// before the first "|"), or fallback.
QString pairedBackupFolder(const QStringList &entries, const QString &folder, const QString &fallback);
QString backupFolderListProblemText(const QString &path, const BackupFolderList &list);

// One line of an auto-reload list: "path | caret" or a bare path.  The
// path loses its blanks at both ends and its surrounding double quotes;
// the caret is the number at the start of the text after " | " (0 when
// there is none or it is negative).
struct AutoReloadEntry {
  QString path;
  int caret = 0;
};
AutoReloadEntry parseAutoReloadLine(const QString &line);
// The list's lines up to its first empty one.
QStringList autoReloadLines(const QStringList &fileLines);

// The recent-files list as read: lines 1 to 72 into entries 1 to 72 of 74.
QStringList recentEntriesFromLines(const QStringList &lines);
// The lines written back: entries 1 to 72 whose text, blanks trimmed, is
// longer than one character.
QStringList recentLinesToWrite(const QStringList &entries);

// The caret of a text being closed: the first entry 1 to 72 (up to the
// first empty one) whose path before its first " | " equals the path,
// letters of either case, is rewritten with the caret and the time; with
// none, the record goes into that first empty entry when it is one of 1 to
// 71.  Empty and untitled paths are not recorded.  True when an entry was
// written.
bool updateRecentEntryCaret(QStringList &entries, const QString &path, qint64 caret, const QDateTime &when);
// With the empty-when-full option on and the counter at 70 or more, entries
// 17 onwards are emptied (the 16 newest stay at the top) and the counter
// starts again at 17.  True when it emptied them.
bool cutFullRecentList(QStringList &entries, int &counter, bool emptyWhenFull);

// What the command line asks for.  The whole command line is one argument;
// a name of an existing file is a file even when it begins with "/A-"
// (a folder named "A-level" under the root), and the switch counts only at
// the start.
struct StartCommand {
  enum Kind { Empty, File, AutoReload };
  Kind kind = Empty;
  QString file;      // Kind File: the path without surrounding double quotes
  QString listFile;  // Kind AutoReload: the list after "/A-"
};
StartCommand parseStartCommand(const QString &commandLine,
                               const std::function<bool(const QString &)> &fileExists);
// The command line of the program's arguments (after its name), files
// tested on disk.
StartCommand startCommandOf(const QStringList &arguments);

}  // namespace vh::workbench
