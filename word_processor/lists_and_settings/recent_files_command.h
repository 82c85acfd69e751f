#pragma once
// "&Recent files" (F5) of VH_Scribe: the shared recent-files window on the
// program's 1,024 entries, and what the program does with its answer.

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace vh::scribe {

inline constexpr int kRecentBrowse = 2, kRecentNewText = 11, kRecentFolder = 99;

// Shows the window and acts on its result: the chosen files opened at
// their carets, a new text, or the open dialog in the chosen folder.
// Returns the window's result.
int ShowRecentFiles(QWidget *owner);
// The window alone: its result, the chosen files with their carets (result
// 1) or the chosen folder (result 99, kept as the last folder too).
struct RecentAnswer {
  int result = 0;
  QStringList files;
  QList<qint64> carets;
  QString folder;
};
RecentAnswer RunRecentFilesWindow(QWidget *owner);
// Opens each file that exists (already open ones are brought up) at its
// caret; the missing ones are reported in one box.
void OpenRecentFiles(const QStringList &files, const QList<qint64> &carets);

}  // namespace vh::scribe
