#pragma once
// Walking every folder below a start folder: the text search, the file
// search, the file manager's drive tree and its backup all take the files
// of a tree this way.  The walk is plain code without widgets or events, so
// a caller may run it on a worker thread and end it from any other thread
// through the stop flag.
//
// A folder reached again through a folder link (or a link back to an
// ancestor) is not entered twice, and a link to a folder that the walk
// reaches by its own path (inside the start folder, not hidden) is not
// followed, so the folder's files stand under that path.  A folder mounted
// a second time beside itself is walked at both places (each path holds its
// files), mounted into itself it is not entered again.  A folder that
// cannot be read is named in the result and the walk goes on.

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace vh {

struct WalkedFile {
  QString name;  // without its folder
  // Only with FolderWalkOptions::fileDetails; -1 and 0 otherwise.
  qint64 size = -1;
  qint64 modifiedSeconds = 0;  // since the epoch
  int modifiedMilliseconds = 0;  // within that second
  // The time as a local date and time (a time-zone look-up: a walk over
  // many files that compares times reads modifiedSeconds); invalid
  // without fileDetails.
  QDateTime modified() const {
    return size < 0 && modifiedSeconds == 0 ? QDateTime()
                                            : QDateTime::fromMSecsSinceEpoch(modifiedSeconds * 1000 + modifiedMilliseconds);
  }
  // Only with FolderWalkOptions::keepLinks: the entry is a symbolic link,
  // handed over as itself (to a file, a folder or nothing).
  bool link = false;
  // The inode number the folder's listing gives the entry (0 where the
  // system gives none): with the same folder listed again later it tells
  // whether the name still leads to the file walked, at no cost to the walk.
  quint64 listedInode = 0;
};

struct WalkedFolder {
  QString path;  // native, without a closing "/" (but "/" itself)
  int depth = 0;  // 0 for the start folder
  QList<WalkedFile> files;  // the files that pass, in name order (unless unordered)
  int subfolderCount = 0;   // subfolders the walk will enter, or entered
  // With FolderWalkOptions::countOnly: how many files pass and their bytes
  // (`files` stays empty).
  qint64 countedFiles = 0, countedBytes = 0;
};

enum class SubfolderOrder {
  NameAscending,   // as a folder list shows them
  NameDescending,  // from the last to the first
};

enum class FilesOrder {
  BeforeSubfolders,  // a folder is visited before its subfolders
  AfterSubfolders,   // all subfolders are walked before the folder's own files
};

struct FolderWalkOptions {
  // File-name templates (";"-separated, case ignored, "*.*" every name);
  // empty takes every file.
  QString templates;
  // A file whose full path ends in one of these (case ignored) is left out;
  // blank entries are ignored.
  QStringList excludedEndings;
  // Asked before each subfolder is entered; false leaves it out.
  std::function<bool(const QString &folder)> enterFolder;
  bool recurse = true;
  // Names beginning with "." are hidden, as the desktop shows them.
  bool includeHidden = false;
  // Size and date of each file (one look-up a file more).
  bool fileDetails = false;
  // Kept for the callers that ask for times only to compare them: the
  // walk makes no date of its own any more (WalkedFile::modified() makes
  // it when asked), so this changes nothing.
  bool secondsOnly = false;
  // Links are handed to the visitor as files of their own (link set) and
  // never followed, so a copy of the tree can hold the link itself.
  bool keepLinks = false;
  // Folders on another file system than the start folder (a mount below
  // it: /proc, /dev, another drive) are not entered.
  bool oneFileSystem = false;
  // Folders below the start folder on the kernel's own file systems
  // (/proc, /sys, control groups and the like) are not entered: they hold
  // no files of a drive.  Other drives mounted below are walked.
  bool leaveOutKernelFolders = false;
  // Folders and files in the order the file system lists them, unsorted
  // (subfolderOrder is then of no account): a walk that only counts or sums
  // spares the sorting of every folder.
  bool unordered = false;
  // The visitor reads no file names (a count, a sum of sizes): they are
  // left empty.  Templates other than "*" and "*.*" and excluded endings
  // still see them.
  bool fileNamesUnused = false;
  // The visitor only counts the files and sums their sizes: no record is
  // kept per file, the folder's countedFiles and countedBytes say it.
  bool countOnly = false;
  SubfolderOrder subfolderOrder = SubfolderOrder::NameAscending;
  FilesOrder filesOrder = FilesOrder::BeforeSubfolders;
  // Set from any thread to end the walk before its next folder.
  const std::atomic<bool> *stop = nullptr;
  // With AfterSubfolders, the find-files program's stop: the stop is
  // noticed only when a folder is entered; that folder and its parent give
  // nothing more, and every folder further up leaves its remaining
  // subfolders and is still visited on the way back.
  bool stopVisitsAncestors = false;
};

struct FolderWalkResult {
  qint64 foldersVisited = 0;  // every folder entered, the start folder included
  qint64 filesListed = 0;     // files handed to the visitor
  QStringList unreadableFolders;
  // Entries whose names cannot be read back as text (not valid in the
  // file system's encoding), with their folder.
  QStringList unreadableNames;
  // Those of them that are folders (not entered, so their files were not
  // walked either).
  QStringList unreadableFolderNames;
  // Those of them that are files the templates and excluded endings take,
  // as far as their names can be read: files the walk would have handed on.
  QStringList unreadableFilesTaken;
  // Devices, pipes and sockets met on the way: no files to read.
  QStringList specialEntries;
  bool stopped = false;  // by the stop flag or the visitor
};

// Visits the start folder and, with recurse, every folder below it; the
// visitor gets each folder with its files and answers false to end the
// walk.  The folder is the visitor's to take from: a visitor that keeps the
// names moves them out instead of copying each one.  A start folder that is no readable folder is named in
// unreadableFolders and nothing is visited.
FolderWalkResult walkFolderTree(const QString &startFolder, const FolderWalkOptions &options,
                                const std::function<bool(WalkedFolder &)> &visit);

// Name order of folder and file lists: case ignored, then by case.
bool folderListLess(const QString &a, const QString &b);

// The inode numbers a folder's listing gives its names now, each folder
// read once: with WalkedFile::listedInode it tells whether a name still
// leads to the file walked or to another that has taken it since (0: no
// such name, or no folder to read).
class FolderListingInodes {
 public:
  quint64 inodeOf(const QString &folder, const QString &name);

 private:
  QHash<QString, QHash<QByteArray, quint64>> folders_;
};

}  // namespace vh

// A folder's files move as plain bytes when its list grows.
Q_DECLARE_TYPEINFO(vh::WalkedFile, Q_RELOCATABLE_TYPE);
