#pragma once
// Copying or moving a whole folder tree, kept apart from the windows so its
// rules are checked without a screen.  The copy stays on the source's file
// system (a mount below the source is not entered), keeps links as links
// and writes each file whole (common/core/whole_copy.h).  A move trashes
// the source only once every file and folder of it arrived whole; any file
// that did not keeps the whole source where it is.  A move to a new folder
// on the source's own file system is one rename, which cannot leave half a
// tree anywhere.  A target inside the
// source is refused before anything is written, and so is a move of a
// drive's root.

#include <QString>
#include <QStringList>
#include <functional>

namespace vh {

enum class FolderOpKind { Copy = 1, Move = 2 };

// The folder a copy of `source` into `target` makes: the target and the
// source's last section, or the target itself for a drive root, whose
// files and folders go into the target folder.
QString folderCopyDestination(const QString &source, const QString &target);

// "" when the copy or move may go; else the message that stops it: the
// source and target are the same, the target (or the folder the copy would
// make) lies inside the source or is the source, the source is no folder,
// or a drive's root is to be moved.
QString folderCopyProblem(const QString &source, const QString &target, FolderOpKind kind);
// "Source and target are the same !  Operation cannot continue." with both.
QString sameSourceAndTargetText(const QString &target, const QString &source);
// The target folder inside the folder it would receive.
QString targetInsideSourceText(const QString &target, const QString &source);

struct FolderCopyOutcome {
  QString destination;     // the folder made or filled
  int filesCopied = 0;     // files and links written whole
  int foldersMade = 0;
  // "path: reason" for each entry that is not in the target as it is in
  // the source: failed copies, unreadable folders and names, devices, pipes
  // and sockets, and folders of other file systems that were not entered.
  QStringList notCopied;
  bool stopped = false;
  // A move: the source was renamed to the destination in one step (same
  // file system, no destination yet), or went to the trash after a
  // complete copy; else why it stayed.
  bool renamed = false;
  bool sourceTrashed = false;
  bool sourceGone() const { return renamed || sourceTrashed; }
  QString sourceKeptReason;
  bool complete() const { return notCopied.isEmpty() && !stopped; }
};

struct FolderCopyCallbacks {
  // Let the message loop run; false once the user asked to stop (the
  // copies already begun, a few files of the folder at most, end whole).
  std::function<bool()> keepGoing;
  // Each file as it is reached (its path in the source).
  std::function<void(const QString &source)> reached;
};

// Runs the copy or move; the caller has asked every question (the problem
// above, the overwrite of an existing destination).  Files of the source
// replace files of the same name in the destination, each whole.
FolderCopyOutcome copyFolderTree(const QString &source, const QString &target, FolderOpKind kind,
                                 const FolderCopyCallbacks &callbacks = {});

// What the notice says besides source and target when not every file
// arrived: the entries that did not and, for a move, that the source stays.
QString folderCopyFailuresText(const FolderCopyOutcome &outcome, FolderOpKind kind);

}  // namespace vh
