#include "file_deleter/deletion_run.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include "common/core/file_helpers.h"
#include "common/core/recycle_bin.h"
#include "common/platform/system/drives.h"
#include "file_deleter/deletion_list.h"

namespace vh::eraser {
namespace {

// Verdicts for the copies of one listed file, made before any of them or
// the file itself is touched.
struct EntryPlan {
  QString listed;                 // native path of the listed file
  QHash<QString, QString> keep;   // candidate -> why it stays ("" when it goes)
};

EntryPlan planEntry(const QString &native, const QList<QChar> &drives, const QList<Drive> &table) {
  EntryPlan plan;
  plan.listed = native;
  const bool listedReadable = isListableFile(native) && QFileInfo(native).isReadable();
  for (QChar letter : drives) {
    for (const Candidate &c : mirrorCandidates(native, letter, table)) {
      if (c.listedFile || plan.keep.contains(c.path) || !isListableFile(c.path)) continue;
      if (pathsReachOneFile(c.path, native)) {
        plan.keep.insert(c.path, QStringLiteral("it is the listed file itself"));
        continue;
      }
      // A folder on the way that links to another drive, or another drive
      // mounted there (/home below /), takes the copy off the checked drive.
      if (!staysOnDrive(QFileInfo(c.path).path(), c.driveRoot, table)) {
        const std::optional<Drive> on = driveReachedBy(QFileInfo(c.path).path(), table);
        plan.keep.insert(c.path, QStringLiteral("it lies on drive ") + (on ? QString(on->letter) : QStringLiteral("?")) +
                                     QStringLiteral(":, not on the checked drive it was looked for on"));
        continue;
      }
      if (!listedReadable) {
        plan.keep.insert(c.path, QStringLiteral("the listed file cannot be read to compare"));
        continue;
      }
      QString reason;
      plan.keep.insert(c.path, identicalFiles(native, c.path, &reason) ? QString() : reason);
    }
  }
  return plan;
}

}  // namespace

QList<Candidate> mirrorCandidates(const QString &nativePath, QChar driveLetter) {
  return mirrorCandidates(nativePath, driveLetter, driveTable());
}

QList<Candidate> mirrorCandidates(const QString &nativePath, QChar driveLetter, const QList<Drive> &table) {
  Drive own;
  const std::optional<QString> rest = pathBelowDrive(nativePath, table, &own);
  std::optional<Drive> target;
  for (const Drive &d : table)
    if (d.letter == driveLetter.toUpper()) target = d;
  if (!rest || rest->isEmpty() || !target) return {};
  QList<Candidate> out;
  out.append({joinDrivePath(target->root, *rest), target->letter == own.letter, target->root});
  out.append({driveFolderPath(*target, own.letter, *rest), false, target->root});
  return out;
}

bool identicalFiles(const QString &a, const QString &b, QString *reason) {
  const auto fail = [reason](const QString &why) {
    if (reason) *reason = why;
    return false;
  };
  // Only regular files are read: a link may lead to a named pipe, which
  // would hold the run until something writes to it, or to a device.
  if (!QFileInfo(b).isFile()) return fail(QStringLiteral("it is not a regular file to compare"));
  if (!QFileInfo(a).isFile()) return fail(QStringLiteral("the listed file is not a regular file to compare"));
  QFile fa(a), fb(b);
  if (!fb.open(QIODevice::ReadOnly)) return fail(QStringLiteral("it cannot be read to compare (") + fb.errorString() + QLatin1Char(')'));
  if (!fa.open(QIODevice::ReadOnly)) return fail(QStringLiteral("the listed file cannot be read to compare"));
  if (fa.size() != fb.size()) return fail(QStringLiteral("its size differs from the listed file's"));
  constexpr qint64 kChunk = 1 << 20;
  while (true) {
    const QByteArray x = fa.read(kChunk), y = fb.read(kChunk);
    if (x != y) return fail(QStringLiteral("its contents differ from the listed file's"));
    if (x.isEmpty()) break;
  }
  if (fa.error() != QFile::NoError || fb.error() != QFile::NoError)
    return fail(QStringLiteral("it cannot be read to compare"));
  return true;
}

namespace {
TrashFunction &trashSlot() {
  static TrashFunction slot;
  return slot;
}
}  // namespace

void setTrashFunction(TrashFunction trash) { trashSlot() = std::move(trash); }

bool trashFile(const QString &path, QString *reason) {
  if (trashSlot()) return trashSlot()(path, reason);
  return moveToRecycleBin(path, reason);
}

QString keptLine(const QString &path, const QString &why) { return path + QStringLiteral("   (kept: ") + why + QLatin1Char(')'); }

QString notDeletedLine(const QString &path, const QString &reason) {
  return path + QStringLiteral("   (not deleted: ") + reason + QLatin1Char(')');
}

QString stoppedLine() { return QStringLiteral("[ Stopped by Esc: the files below this line were not looked at ]"); }

QString summaryLine(int deleted) {
  return QStringLiteral("[ ") + QString::number(deleted) +
         QStringLiteral(" ] file(s) deleted from disk (sent to Recycle Bin - may not work for USB sticks/removable "
                        "drives).");
}

RunResult runDeletion(const RunInput &input, const RunHooks &hooks) {
  RunResult result;
  const auto stop = [&] {
    if (hooks.stopRequested && hooks.stopRequested()) {
      result.stopped = true;
      hooks.log(stoppedLine());
      return true;
    }
    return false;
  };
  const auto remove = [&](const QString &path) {
    QString reason;
    if (hooks.trash(path, &reason)) {
      ++result.deleted;
      hooks.log(path);
    } else {
      hooks.log(notDeletedLine(path, reason.isEmpty() ? QStringLiteral("(unknown)") : reason));
    }
  };
  // The drives as they were when the run was asked for, read once: every
  // letter keeps its mount to the end, and the mounts are not read again
  // for each entry.
  const QList<Drive> table = input.drives ? *input.drives : driveTable();
  if (!input.mirror) {
    for (const QString &path : input.paths) {
      if (stop()) return result;
      const QString native = nativePathOf(path, table);
      if (isListableFile(native)) remove(native);
    }
    return result;
  }
  QList<std::optional<EntryPlan>> plans(input.paths.size());
  for (QChar letter : input.driveLetters) {
    for (qsizetype i = 0; i < input.paths.size(); ++i) {
      const QString native = nativePathOf(input.paths[i], table);
      if (native.isEmpty()) continue;
      if (stop()) return result;
      if (!plans[i]) plans[i] = planEntry(native, input.driveLetters, table);
      for (const Candidate &c : mirrorCandidates(native, letter, table)) {
        // The entry's own file is the path as the list gives it: the
        // candidate is built from its tidied form, which a ".." after a
        // link or a missing folder leads to another file.
        const QString candidate = c.listedFile ? native : c.path;
        if (!isListableFile(candidate)) continue;
        if (stop()) return result;
        if (c.listedFile) {
          remove(candidate);
          continue;
        }
        const QString why = plans[i]->keep.value(c.path, QStringLiteral("it was not there when the entry was compared"));
        if (why.isEmpty())
          remove(c.path);
        else
          hooks.log(keptLine(c.path, why));
      }
    }
  }
  return result;
}

}  // namespace vh::eraser
