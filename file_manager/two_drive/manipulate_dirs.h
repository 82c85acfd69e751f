#pragma once
// Copying, moving and deleting many folders in one go, on one target or on
// the same path of several drives, kept apart from the window so its rules
// are checked without a screen.  Each folder goes through the common folder
// copy (whole files, links as links, a move's source trashed only after a
// complete copy).  A folder with the same path as one done before in the
// same operation (on another drive) is passed over and named; a target
// inside a source is refused; an existing destination is merged into only
// when the caller's question says so.  A move to several drives copies to
// every drive first and trashes each source after the last drive, and only
// a source that arrived whole on every one of them; a run ended between
// drives keeps every source.

#include <QString>
#include <QStringList>
#include <functional>

#include "common/core/folder_copy.h"

namespace vh::shelver {

enum class ManipulateOp { Copy = 1, Move = 2, Delete = 3 };

// The folder's path below its drive's root ("" for a root); the path
// without its first "/" when no drive holds it.
QString pathBelowAnyDrive(const QString &folder);
// The folder's path below its drive, on the drive whose root is given.
QString samePathOnDrive(const QString &folder, const QString &driveRoot);
// The first folder done before with the folder's path below its drive, ""
// for none.
QString earlierCopyOf(const QStringList &alreadyCopied, const QString &folder);

struct ManipulateCallbacks {
  // Lets the window answer; false once the user stopped (Escape).
  std::function<bool()> keepGoing;
  // The running step ("Copying "..." to "...").
  std::function<void(const QString &text)> progress;
  // The destination exists already: true to copy into it.
  std::function<bool(const QString &destination)> mergeInto;
  // A folder refused before anything was written (the reason shown).
  std::function<void(const QString &problem)> refused;
};

struct ManipulateOutcome {
  int foldersDone = 0;
  // "folder (same path as ...)" for each folder passed over as the same
  // path as one done before.
  QStringList samePathSkipped;
  // "path: reason" for everything that was not done.
  QStringList notDone;
  // The sources copied whole to every target they went to.
  QStringList completeSources;
  bool stopped = false;
};

// Copies or moves each folder into the target, or trashes it; a folder
// that was done before (same path, any drive) is passed over.  The caller
// has asked whether to run at all.
ManipulateOutcome manipulateFolders(ManipulateOp op, const QStringList &folders, const QString &target,
                                    const ManipulateCallbacks &callbacks);

// The same on the drives whose roots are given, each with the same path:
// the target's path below its drive on each drive for a copy or move, the
// folder's own path for a delete.  `nextDrive` (from the second drive on)
// may end the run before that drive.  A move copies to every drive and
// trashes a source after the last drive when it arrived whole everywhere.
ManipulateOutcome manipulateOnDrives(ManipulateOp op, const QStringList &folders, const QStringList &driveRoots,
                                     const QString &target, const ManipulateCallbacks &callbacks,
                                     const std::function<bool(const QString &driveRoot)> &nextDrive = {});

// What the user is told after a run: the folders passed over, the entries
// not done, a stop; "" when everything was done.
QString manipulateReportText(const ManipulateOutcome &outcome, ManipulateOp op);

// "Copy 3 directories (with possible \r\nsubdirectories) to:\r\n\r\n<target>"
// and the delete form with the drive.
QString manipulateQuestionText(ManipulateOp op, int count, const QString &target, const QString &leftFolder);
// "Copy 2 directories (with possible subdirectories) to 3 drive(s)".
QString manipulateDrivesText(ManipulateOp op, int folders, int drives);

}  // namespace vh::shelver
