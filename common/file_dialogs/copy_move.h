#pragma once
// The run of the copy and move window, kept apart from the window so that
// its rules are checked without a screen: which files are written (the
// newer-only rule, the overwrite answers), the room on the target drive,
// the copy itself (whole or not at all, the source's time kept), the
// deletion of a moved source after a complete copy, and the summary that
// names every file that was not written and why.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace vh {

// The room kept free on the target drive beyond what a file needs.
inline constexpr qint64 kCopySpaceMargin = 4096;

// Why a typed name cannot be a file's name in the target folder ("" when
// it can): empty or blank, "." or "..", or holding "/" (which would put
// the file elsewhere) or a NUL.
QString typedNameProblem(const QString &name);
// Both paths name the same folder (or file): one folder or file on the
// drive, whatever links, "." and "..", second names or second mounts lead
// there; for paths that do not exist, their cleaned forms are compared.
bool samePlace(const QString &a, const QString &b);
// The folder the user typed or chose, or the reason it cannot take files.
QString targetFolderProblem(const QString &sourceFolder, const QString &targetFolder);

// The newer-only rule: a missing target is written; otherwise the source
// only when it was modified in a later minute than the target (times
// compared to the minute).
bool newerByTheMinute(const QDateTime &source, const QDateTime &target);
// The room a file needs: its length when there is no target, else what
// it is longer than the target (0 when it is not).
qint64 spaceNeeded(qint64 sourceLength, bool targetExists, qint64 targetLength);

enum class OverwriteChoice { Yes, YesToAll, No, NoToAll, Cancel };

struct CopyMoveJob {
  int mode = 1;  // 1 copy, 2 move
  QString sourceFolder;
  QStringList names;  // bare names in the source folder
  QString targetFolder;
  // The name under which a single marked file is written ("" keeps its own).
  QString singleTargetName;
  bool updateOnly = false;
  // The file manager's rules: an existing target that no other rule
  // decided gets a free name "_[n]" (autoRename); each written file gets
  // the time of its copy as its last-write time, its content untouched
  // (stampNow); the question's "&Cancel" ends the whole run (cancelStops).
  bool autoRename = false;
  bool stampNow = false;
  bool cancelStops = false;
  qint64 totalSpace = 0;
  qint64 freeSpace = 0;
};

struct CopyMoveCallbacks {
  // An existing target that no rule decided: the user's answer; the
  // target path may come back renamed.
  std::function<OverwriteChoice(const QString &source, QString &target)> ask;
  // Lets the message loop run; false once a stop was requested.
  std::function<bool()> keepGoing;
  // Each entry as it is reached (its index in the job's names).
  std::function<void(int index)> reached;
  // Each source as it is taken for writing (its decision made, the room
  // found), in the order of the marked files.
  std::function<void(const QString &source)> taken;
  // Whether the program holds an existing target open (a table it edits):
  // such a file is never written over, whatever the answers.
  std::function<bool(const QString &target)> targetHeld;
};

struct CopyMoveOutcome {
  int written = 0;          // copied (or moved) files
  int notNewer = 0;         // left by the newer-only rule
  int declined = 0;         // left by the user's answers
  QStringList notWritten;   // "name: reason" for files that failed or vanished
  QStringList sourcesKept;  // moved files whose source could not be deleted: "name: reason"
  bool stopped = false;
  int notBegun = 0;         // copies a stop dropped before they began
  bool cancelled = false;   // the overwrite question's "&Cancel" ended it (with cancelStops)
  QStringList renamedTo;    // "name -> new name" of automatic renames
  QStringList writtenSources;  // the sources of the files written, in the order of the marked files
  // The files a run that ended part-way (a stop, the question's "&Cancel",
  // a full drive) never wrote: the one it ended at and those after it,
  // with the copies a stop dropped, in the order of the marked files.
  QStringList notReached;
  bool driveFull = false;
  QString haltedAt;         // the source the room ran out at
  qint64 haltedSize = 0;
  qint64 totalSpace = 0;
  qint64 freeSpace = 0;     // as the run left the estimate
};

CopyMoveOutcome runCopyMove(const CopyMoveJob &job, const CopyMoveCallbacks &callbacks);
// The same for files of several folders, given by their full paths (the
// job's sourceFolder and names are not used): one run over them all, the
// files of each folder together, the folders in the order of their first
// files.  A file whose folder is the target itself would be copied onto
// itself: it is left and named.
CopyMoveOutcome runCopyMoveOfPaths(const CopyMoveJob &job, const QStringList &paths, const CopyMoveCallbacks &callbacks);

// The name an existing target takes instead: "report.txt" gives
// "report_[1].txt", then "report_[2].txt"; a name without any "." gives
// "README[1]" (a dot of its folder does not count).  The first candidate
// of 1 to 256 that names nothing is taken (the run's own rule: 256 tries,
// then the file is left).
QString autoRenameCandidate(const QString &targetPath, int n);

// The source and target of an entry: folder + "/" + name, without a
// doubled separator at a root.
QString copyMovePath(const QString &folder, const QString &name);

// The question at the end: "n file(s) copied to this folder:", the
// target, the files not written and why (those a run that ended part-way
// never reached, the first 20 of them by name), and "View folder with
// Windows Explorer?".
QString copyMoveSummaryText(const CopyMoveOutcome &outcome, const QString &targetFolder);
// The drive-full box.
QString driveFullText(const QString &targetFolder, const CopyMoveOutcome &outcome);

}  // namespace vh
