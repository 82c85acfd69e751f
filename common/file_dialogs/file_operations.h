#pragma once
// The rules of the file dialog's file and folder commands, kept apart from
// the window: the delete question, the date stamp of files (their times
// set directly, the system clock untouched), and the tests before a folder
// is removed (never a drive root, only an empty folder, hidden files
// counted, never its contents).

#include <QDate>
#include <QString>
#include <QStringList>

namespace vh {

// "Delete the following file ?" with the name, or "Delete   >   3   <
// files ?", each followed by the note on the trash.
// The file manager's main window words the one-file question "Delete this
// file ?".
QString deleteFilesQuestion(const QStringList &names,
                            const QString &oneFileLead = QStringLiteral("Delete the following file ?"));
// "These files were not deleted:", each "name: reason", and that they stay
// where they are.
QString filesNotDeletedText(const QStringList &failures);
// "These files were not deleted:", the names, and that the folder has no
// file by that name (gone meanwhile, or a name whose bytes are no text).
QString filesNotFoundForDeleteText(const QStringList &names);
QString quickViewActiveText();  // "Files cannot be moved, renamed or deleted with QuickView active."

// --- Date stamp ---
// The months of the date window, "January" to "December".
QStringList monthNames();
// The day the window's three lists name, or an invalid date when the
// month has no such day (31 February).
QDate stampDate(int month, int day, int year);
// "There is no 31 February 2021." for a day the month does not have.
QString impossibleDayText(int month, int day, int year);
// Gives the file the day as its last-write date, at the time of day
// `now`.  "" when done, else the reason (no such file, no right, a
// folder).
QString stampFileDate(const QString &path, const QDate &day, const QTime &now);
// "These files kept their dates:" and each "name: reason".
QString unstampedFilesText(const QStringList &failures);

// --- Folders ---
// "" when the folder may be removed; else the message: the root of a
// drive ("Can't delete the root folder!"), a folder that holds anything,
// hidden files and subfolders included ("Folder not empty!").
QString folderRemovalProblem(const QString &folder);
// The root of any volume, "/" or a mount point (or no folder at all): a
// folder that is never removed.
bool isRootFolder(const QString &folder);
// Whether a volume is mounted on the folder.
bool isMountPoint(const QString &folder);
// Removes the folder itself, which must be empty; "" when done, else the
// system's reason.
QString removeEmptyFolder(const QString &folder);
// "Error removing folder:", the folder and the reason.
QString folderRemovalErrorText(const QString &folder, const QString &reason);

// The folder above; the folder itself at the root of a drive.
QString parentFolderOf(const QString &folder);

}  // namespace vh
