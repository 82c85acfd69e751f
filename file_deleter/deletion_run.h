#pragma once
// The deletion run of VH_Eraser without a window: which files go, in which
// order, and what the log says.  Files go to the trash only; one the trash
// refuses stays where it is and is logged with the reason.  A copy on a
// checked drive goes only when its bytes equal the listed file's, compared
// before anything of that entry is touched.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/platform/system/drives.h"

namespace vh::eraser {

// What one run works on, taken when the user answers Yes.
struct RunInput {
  QStringList paths;          // the checked entries' paths, in list order
  QList<QChar> driveLetters;  // the checked drives, in drive-list order
  bool mirror = false;        // "Delete identical files on selected drives in bottom window?"
  // The drive table the letters were taken from; read when the run starts
  // when none is given.
  std::optional<QList<Drive>> drives;
};

// One candidate of a mirror run, before anything is deleted.
struct Candidate {
  QString path;
  bool listedFile = false;  // the entry's own file, on its own checked drive
  QString driveRoot;        // the mount of the drive it was made for
};
// For a listed file (native path) and a drive: the same-place candidate
// (<drive root> + the path below its own drive's root) and the mirror
// candidate (<drive root>/Drive_<its drive's letter>/ + that path).  None
// for a path on no drive of the table, or a drive not in it.
QList<Candidate> mirrorCandidates(const QString &nativePath, QChar driveLetter);
QList<Candidate> mirrorCandidates(const QString &nativePath, QChar driveLetter, const QList<Drive> &table);

// Size first, then the bytes; false when either is not a regular file or
// cannot be read.
bool identicalFiles(const QString &a, const QString &b, QString *reason = nullptr);

struct RunHooks {
  // Moves one file to the trash; false with the reason.
  std::function<bool(const QString &path, QString *reason)> trash;
  // Called before each file is looked at: the window repaints and reads
  // Esc here.  True stops the run.
  std::function<bool()> stopRequested;
  // Each log line as it is made.
  std::function<void(const QString &line)> log;
};

struct RunResult {
  int deleted = 0;
  bool stopped = false;
};

RunResult runDeletion(const RunInput &input, const RunHooks &hooks);

// The trash the window's run uses: the desktop's trash, unless a test put
// a refusing one in its place (empty restores the desktop's).
using TrashFunction = std::function<bool(const QString &path, QString *reason)>;
void setTrashFunction(TrashFunction trash);
bool trashFile(const QString &path, QString *reason);

// The closing line of the log.
QString summaryLine(int deleted);
QString keptLine(const QString &path, const QString &why);
QString notDeletedLine(const QString &path, const QString &reason);
QString stoppedLine();

}  // namespace vh::eraser
