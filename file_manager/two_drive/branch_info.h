#pragma once
// The report of "Si&ze of directory / branch": how many folders and files
// a folder (or its whole branch) holds, their size, the drive's space and
// an indented tree of the branch; and the drive check's search for names
// that are "corrupt" (characters outside an allowed set, or files of no
// length).  The walk stays on the file system it starts on and follows no
// folder link, so a drive is never counted twice or left through a mount.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace vh::shelver {

// Which test the name check makes: the name after the last "/" alone, or
// the whole path (where "/" and ":" are acceptable too).
enum class NameRule { Name, Path };
// A character is acceptable when it is in `allowed`, a blank, ".", a digit
// or an ASCII letter; the first other character makes the name corrupt.
bool IsCorruptName(const QString &pathOrName, NameRule rule, const QString &allowed);

struct BranchInfoWalkOptions {
  QString templates = QStringLiteral("*.*");
  bool branch = true;  // false: the start folder alone
  // The drive check (mode 99) and its three options and allowed characters.
  bool checkNames = false;
  bool scanFileNames = false, scanFolderNames = false, reportZeroSize = false;
  QString allowed;
  // Asked once a folder, with the folder about to be read; false ends the walk.
  std::function<bool(const QString &folder)> keepGoing;
};

struct BranchTreeFolder {
  QString name;
  int depth = 0;
};

struct BranchInfoCounts {
  qint64 files = 0;
  qint64 folders = 0;
  double totalBytes = 0;
  QList<BranchTreeFolder> tree;  // the start folder first, every folder before its subfolders
  QStringList corruptFiles, corruptDirs;
  int corruptFileCount = 0, corruptDirCount = 0;
  bool abandoned = false;
  QStringList unreadableFolders;
};

BranchInfoCounts walkBranchInfo(const QString &start, const BranchInfoWalkOptions &options);

// The marker of a file of no length in the corrupt list, and the path an
// entry names (the marker taken off).
QString zeroSizeEntry(const QString &path);
QString pathOfCorruptEntry(const QString &entry);

// "Total size": "###,###,###" and, from 1,000,000 bytes, "   ( 1.2 MB )" or
// "   ( 3.4 GB )" cut at the separators (powers of 1,000).
QString branchSizeText(double bytes);
// A drive value's short form: "n  bytes", "n  MB" or "n  GB".
QString driveShortForm(const QString &formatted);

struct BranchReportFacts {
  QString folder;  // the reported folder as the user sees it
  QString templates;
  bool withTree = false;
  qint64 driveTotal = 0, driveFree = 0;
};
// The report of modes 1, 33 and 77, every line ended by CR LF.
QString branchInfoReport(const BranchInfoCounts &counts, const BranchReportFacts &facts);

// The clipboard text of the corrupt lists.
QString corruptListsClipboardText(const QStringList &files, const QStringList &dirs);
QString corruptNamesHelpText();

}  // namespace vh::shelver
