#include "file_manager/two_drive/manipulate_dirs.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include "common/core/recycle_bin.h"
#include "common/platform/system/drives.h"

namespace vh::shelver {

namespace {

bool isManipulatedRoot(const QString &folder) {
  const QString f = QDir::cleanPath(folder);
  return f == QLatin1String("/") || isDriveRoot(f);
}

QString quotedNative(const QString &path) { return u'"' + QDir::toNativeSeparators(path) + u'"'; }

}  // namespace

QString pathBelowAnyDrive(const QString &folder) {
  const QString f = QDir::cleanPath(folder);
  if (const std::optional<QString> below = pathBelowDrive(f)) return *below;
  return f.startsWith(QLatin1Char('/')) ? f.mid(1) : f;
}

QString samePathOnDrive(const QString &folder, const QString &driveRoot) {
  const QString rest = pathBelowAnyDrive(folder);
  return rest.isEmpty() ? QDir::cleanPath(driveRoot) : joinDrivePath(QDir::cleanPath(driveRoot), rest);
}

QString earlierCopyOf(const QStringList &alreadyCopied, const QString &folder) {
  const QString rest = pathBelowAnyDrive(folder);
  for (const QString &done : alreadyCopied)
    if (pathBelowAnyDrive(done) == rest) return done;
  return {};
}

ManipulateOutcome manipulateFolders(ManipulateOp op, const QStringList &folders, const QString &target,
                                    const ManipulateCallbacks &callbacks) {
  ManipulateOutcome out;
  QStringList alreadyCopied;
  const auto keepGoing = [&callbacks] { return !callbacks.keepGoing || callbacks.keepGoing(); };
  for (const QString &folder : folders) {
    if (!keepGoing()) {
      out.stopped = true;
      break;
    }
    if (op == ManipulateOp::Delete) {
      if (isManipulatedRoot(folder)) {
        out.notDone << QDir::toNativeSeparators(folder) + QStringLiteral(": You cannot delete the root directory!");
        continue;
      }
      if (!QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink()) {
        out.notDone << QDir::toNativeSeparators(folder) + QStringLiteral(": not there");
        continue;
      }
      if (callbacks.progress) callbacks.progress(QStringLiteral("Deleting ") + QDir::toNativeSeparators(folder));
      QString reason;
      if (moveToRecycleBin(folder, &reason)) {
        ++out.foldersDone;
        out.completeSources << folder;
      } else {
        out.notDone << QDir::toNativeSeparators(folder) + QStringLiteral(": ") + reason;
      }
      continue;
    }
    if (const QString earlier = earlierCopyOf(alreadyCopied, folder); !earlier.isEmpty()) {
      out.samePathSkipped << QDir::toNativeSeparators(folder) + QStringLiteral("  (the same path as ") +
                                 QDir::toNativeSeparators(earlier) + u')';
      continue;
    }
    const FolderOpKind kind = op == ManipulateOp::Move ? FolderOpKind::Move : FolderOpKind::Copy;
    if (const QString problem = folderCopyProblem(folder, target, kind); !problem.isEmpty()) {
      if (callbacks.refused) callbacks.refused(problem);
      out.notDone << QDir::toNativeSeparators(folder) + QStringLiteral(": refused");
      continue;
    }
    const QString destination = folderCopyDestination(folder, target);
    if (QFileInfo(destination).isDir() && !(callbacks.mergeInto && callbacks.mergeInto(destination))) {
      out.notDone << QDir::toNativeSeparators(folder) + QStringLiteral(": its target folder exists and was left as it was");
      continue;
    }
    alreadyCopied << folder;
    if (callbacks.progress)
      callbacks.progress((op == ManipulateOp::Move ? QStringLiteral("Moving ") : QStringLiteral("Copying ")) +
                         quotedNative(folder) + QStringLiteral(" to ") + quotedNative(destination));
    FolderCopyCallbacks copyCallbacks;
    copyCallbacks.keepGoing = keepGoing;
    const FolderCopyOutcome copied = copyFolderTree(folder, target, kind, copyCallbacks);
    out.notDone << copied.notCopied;
    if (kind == FolderOpKind::Move && copied.complete() && !copied.sourceGone())
      out.notDone << QDir::toNativeSeparators(folder) + QStringLiteral(": copied whole, but not moved to the Recycle Bin: ") +
                         copied.sourceKeptReason;
    if (copied.complete()) {
      ++out.foldersDone;
      out.completeSources << folder;
    }
    if (copied.stopped) {
      out.stopped = true;
      break;
    }
  }
  return out;
}

ManipulateOutcome manipulateOnDrives(ManipulateOp op, const QStringList &folders, const QStringList &driveRoots,
                                     const QString &target, const ManipulateCallbacks &callbacks,
                                     const std::function<bool(const QString &driveRoot)> &nextDrive) {
  ManipulateOutcome all;
  QHash<QString, int> wholeCopies;
  int runs = 0;
  bool endedEarly = false;
  for (const QString &root : driveRoots) {
    if (runs > 0 && nextDrive && !nextDrive(root)) {
      endedEarly = true;
      break;
    }
    ++runs;
    ManipulateOutcome one;
    if (op == ManipulateOp::Delete) {
      QStringList here;
      for (const QString &f : folders) here << samePathOnDrive(f, root);
      one = manipulateFolders(ManipulateOp::Delete, here, QString(), callbacks);
    } else {
      const QString driveTarget = samePathOnDrive(target, root);
      if (!QDir().mkpath(driveTarget) || !QFileInfo(driveTarget).isDir()) {
        all.notDone << QDir::toNativeSeparators(driveTarget) + QStringLiteral(": the target folder could not be made");
        continue;
      }
      // Every drive gets a copy; the sources go only after the last one.
      one = manipulateFolders(ManipulateOp::Copy, folders, driveTarget, callbacks);
      for (const QString &f : one.completeSources) ++wholeCopies[f];
    }
    all.foldersDone += one.foldersDone;
    all.samePathSkipped << one.samePathSkipped;
    all.notDone << one.notDone;
    if (one.stopped) {
      all.stopped = true;
      break;
    }
  }
  // A move the user ended before its last drive has not gone everywhere it
  // was to go: its sources stay.
  if (op == ManipulateOp::Move && endedEarly)
    all.notDone << QStringLiteral("The move was ended before the last drive; the source folders stay where they are.");
  if (op == ManipulateOp::Move && !all.stopped && !endedEarly) {
    for (const QString &f : folders) {
      if (wholeCopies.value(f) != runs || runs == 0) {
        if (QFileInfo(f).isDir())
          all.notDone << QDir::toNativeSeparators(f) + QStringLiteral(": not copied whole to every drive; the source stays");
        continue;
      }
      QString reason;
      if (moveToRecycleBin(f, &reason))
        all.completeSources << f;
      else
        all.notDone << QDir::toNativeSeparators(f) + QStringLiteral(": copied, but not moved to the Recycle Bin: ") + reason;
    }
  }
  return all;
}

QString manipulateReportText(const ManipulateOutcome &outcome, ManipulateOp op) {
  QStringList lines;
  const auto listed = [&lines](const QStringList &entries) {
    constexpr int shown = 20;
    for (int i = 0; i < entries.size() && i < shown; ++i) lines << entries.at(i);
    if (entries.size() > shown) lines << QStringLiteral("... and %1 more.").arg(entries.size() - shown);
  };
  if (!outcome.samePathSkipped.isEmpty()) {
    lines << QStringLiteral("These folders have the path of a folder done before (on another drive) and were passed over:")
          << QString();
    listed(outcome.samePathSkipped);
  }
  if (!outcome.notDone.isEmpty()) {
    if (!lines.isEmpty()) lines << QString();
    lines << (op == ManipulateOp::Delete ? QStringLiteral("These were not deleted:") : QStringLiteral("These were not copied:"))
          << QString();
    listed(outcome.notDone);
    if (op == ManipulateOp::Move)
      lines << QString() << QStringLiteral("A source folder that did not arrive whole stays where it is; nothing of it was deleted.");
  }
  if (outcome.stopped) {
    if (!lines.isEmpty()) lines << QString();
    lines << QStringLiteral("The operation was stopped before its end.");
  }
  return lines.join(QStringLiteral("\r\n"));
}

QString manipulateQuestionText(ManipulateOp op, int count, const QString &target, const QString &leftFolder) {
  if (op == ManipulateOp::Delete) {
    const std::optional<Drive> drive = driveOfPath(leftFolder);
    const QString on = drive ? drive->letterRoot() : leftFolder.left(3).toUpper();
    return QStringLiteral("Delete ") + QString::number(count) +
           QStringLiteral(" directories (with possible subdirectories) on drive:\r\n\r\n") + on + QStringLiteral(" ?\t");
  }
  return (op == ManipulateOp::Move ? QStringLiteral("Move ") : QStringLiteral("Copy ")) + QString::number(count) +
         QStringLiteral(" directories (with possible \r\nsubdirectories) to:\r\n\r\n") + QDir::toNativeSeparators(target);
}

QString manipulateDrivesText(ManipulateOp op, int folders, int drives) {
  const QString verb = op == ManipulateOp::Delete ? QStringLiteral("Delete ")
                       : op == ManipulateOp::Move ? QStringLiteral("Move ")
                                                  : QStringLiteral("Copy ");
  return verb + QString::number(folders) + QStringLiteral(" directories (with possible subdirectories)") +
         (op == ManipulateOp::Delete ? QStringLiteral(" on ") : QStringLiteral(" to ")) + QString::number(drives) +
         QStringLiteral(" drive(s)");
}

}  // namespace vh::shelver
