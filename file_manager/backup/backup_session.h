#pragma once
// What the backup windows hand one another: the run parameters a caller
// sets before it opens the backup window, the lists and totals of the last
// run that the summary and the results window show.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <functional>

#include "file_manager/backup/backup_run.h"

namespace vh::shelver {

struct BackupSession {
  // Set by the opener.
  int BackupSourceMode = 0;  // 0 the current folder, 1 BackupSources, 2 a batch
  QStringList BackupSources;
  QStringList BackupTargets;       // a batch: the target of each source
  QStringList BackupDriveLetters;  // a batch to many drives: once per letter
  bool BatchBackupRunning = false;
  bool ArchiveMode = false;
  bool ListFilesOnly = false;
  QString SavedFolder;
  // Kept by the run and the windows.
  bool WindowOpen = false;
  int ShowBackupResults = 0;
  int RunFoldersExamined = 0;
  int RunFilesFound = 0;
  qint64 RunTotalSize = 0;
  BackupResult last;  // rows and ignored files of the last run
  int BreakKey = -1;  // the file operations' stop request: 27 stops
  bool lastWasLogRun = false;
};

BackupSession &backupSession();

// A menu command of a backup window: its key acts in the whole window.
inline QAction *addWindowCommand(QObject *owner, QMenu *menu, const QString &caption, const QKeySequence &key,
                                 std::function<void()> handler) {
  QAction *a = menu->addAction(caption);
  if (!key.isEmpty()) a->setShortcut(key);
  a->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(a, &QAction::triggered, owner, std::move(handler));
  return a;
}

}  // namespace vh::shelver
