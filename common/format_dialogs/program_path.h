#pragma once
// Where a program named by a default path of the maker's other suite
// ("C:\Drive_G\Pellbrook\X\X.exe") or by a user's setting actually lies.

#include <QString>
#include <QStringList>

namespace vh {

// An empty path, and one from a root that names an existing file, come
// back unchanged (a Windows-form path mapped to its native form); a path
// that begins at no root is never looked for in the current folder.  Otherwise the path's
// file name is tried, in this order: in the program's own folder; the
// path's other form under the drive-folder convention; in the folder
// Pellbrook at the root of drive C; and finally the program's own folder
// again, whether the file is there or not.  A file name ending in ".exe"
// also counts when the file lies there without it, as programs do here.
// Shows nothing: the caller decides what a missing result means.
QString ResolveProgramPath(const QString &programPath);

// ResolveProgramPath, and where that holds no file and the path names one
// of `ownPrograms` (programs of this suite such as "Disk_Probe"), that
// program from the suite.
QString ResolveSiblingProgram(const QString &programPath, const QStringList &ownPrograms);

// Starts an existing program file in its own folder, each parameter one
// argument (pkexec first with `elevated`).  A start the system refuses: a
// message naming the program and the reason, and false.
bool StartProgramInItsFolder(const QString &program, const QStringList &parameters, bool elevated = false);

// True when the path names a program file (with or without ".exe");
// `found` gets the one that exists.
bool programFileExists(const QString &path, QString *found = nullptr);

}  // namespace vh
