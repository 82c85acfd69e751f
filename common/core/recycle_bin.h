#pragma once
// Moving a file or folder into the desktop's trash (the Recycle Bin of the
// original programs), from where the user can get it back.  A move that
// fails is reported and nothing is deleted for good instead.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace vh {

// confirm -1 asks the user first; silent is accepted for the callers'
// sake (no progress is shown either way).  True when the file or folder
// is in the trash now; false when the user declined or the move failed
// (the failure box then names the path and the reason).
bool DeleteToRecycleBin(const QString &path, int confirm = 0, int silent = 0);

// The move alone, without a word to the user: false with the reason.
bool moveToRecycleBin(const QString &path, QString *reason = nullptr);

// A run that moves many files to the trash: `step` moves item i (0 to
// count - 1).  From `showFrom` items on a window says how far the run has
// got (kTrashProgressText, the parent's title) and Esc or its "&Stop" ends
// the run between two items; the window is modal, so nothing else runs
// meanwhile.  Returns the number of items run, less than `count` when
// stopped.
inline const QString kTrashProgressText = QStringLiteral("Moving the files to the Recycle Bin (Esc stops) ...");
// Where a file window shows its trash run: about a second's moving.
inline constexpr int kTrashProgressFrom = 50;
int runTrashSteps(int count, int showFrom, QWidget *parent, const std::function<void(int item)> &step);

QString recycleBinQuestionText(const QString &path);

// "You cannot delete the root directory!" (critical icon).
void WarnCannotDeleteRoot();
QString recycleBinFailureText(const QString &path, const QString &reason);

}  // namespace vh

// --- The trash's contents (the freedesktop trash: the home trash and the
// ".Trash-<uid>" folder of each mount, each with "info/*.trashinfo" and
// "files/") ---
namespace vh {

struct TrashInfo {
  QString path;        // where the item was before (decoded; absolute)
  QDateTime deleted;   // invalid when the file gives no readable date
};
// The "[Trash Info]" group's Path and DeletionDate; nullopt when the text
// has no Path.  A relative Path is taken below `topFolder` (the mount's
// trash names its items relative to the mount).
std::optional<TrashInfo> parseTrashInfo(const QByteArray &bytes, const QString &topFolder = QString());

struct TrashItem {
  QString name;          // the item's name in the trash's "files"
  QString originalPath;  // empty for an item without its info file
  qint64 size = 0;       // bytes; a folder counts its files
  QDateTime deleted;
  QString filesPath;     // the item itself in the trash
  QString infoPath;      // its ".trashinfo" file, empty when it has none
  bool isFolder = false;
  // The item itself on its disk (not what a link leads to): a later item
  // of the same name is another file.
  quint64 device = 0, inode = 0;
};

// The trash folders of the user that exist: the home trash first.
QStringList trashFolders();
// The trash folders of the user below one mount's top folder: its
// ".Trash-<uid>", then "<uid>" in a shared ".Trash" that has the sticky
// bit.  A folder that is a link, another user's, or whose "files" or
// "info" is a link is passed over: emptying it would delete what lies
// where the link leads.
QStringList trashFoldersBelow(const QString &topFolder);
// Where a program (or a test's home) keeps its own trash folders instead;
// an empty list goes back to the user's.
void setTrashFolders(const QStringList &folders);
// Every item of those folders; an info file whose item is gone is passed
// over and counted in `orphans`.
QList<TrashItem> listTrash(int *orphans = nullptr);
// The items of `listed` that still lie in the trash as they were listed:
// one removed or put back since, or replaced by another item of its name,
// is left out, so that emptying deletes only what the user was shown.
QList<TrashItem> itemsStillInTrash(const QList<TrashItem> &listed);
// Deletes the items for good (their info files with them); false with the
// first failure's path and reason when one could not be removed (the
// others still go).
bool emptyTrash(const QList<TrashItem> &items, QString *failure = nullptr);

}  // namespace vh
