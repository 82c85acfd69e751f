#pragma once
// Where the suite's programs and their files lie.  The suite is installed
// as one folder: <suite root>/<program folder>/<program>, and each program
// keeps its settings, recent list and shared list files in its own folder.

#include <QString>

namespace vh {

// Declares the running program: its name (the application title) and its
// folder relative to the suite root ("" for the corpus program, which lies
// in the root itself; "VH_Shelver/Disk_Probe" for the drive utility).
void setProgramIdentity(const QString &title, const QString &relativeFolder);
QString programTitle();
QString programRelativeFolder();

// The running program's own folder: the executable's folder, unless a test
// or VARNHOLT_PROGRAM_FOLDER points it elsewhere.
QString programFolder();
void setProgramFolderOverride(const QString &folder);  // "" clears

// A path as a shipped settings file keeps it: empty, absolute (native or
// Windows form) as it stands, any other name taken in the program folder,
// so that a copied suite finds its files where it now lies.
QString pathInProgramFolder(const QString &stored);

// The folder that holds the programs' folders.  VARNHOLT_SUITE_ROOT or an
// override wins; else the program folder less the program's relative
// folder.
QString suiteRoot();
void setSuiteRootOverride(const QString &folder);  // "" clears

// The flat install folder: VARNHOLT_HOME when set, else "".
QString flatInstallFolder();

// "C:\Drive_G\Varnholt\VH_Scribe\VH_Scribe.exe" ->
// <suite root>/VH_Scribe/VH_Scribe.  A path that does not have the form of
// a default program path is returned unchanged.
QString defaultProgramPath(const QString &windowsDefault);

// <suite root>/<relative folder>/<program>, for the suite's own programs
// named by title ("VH_Scribe", "Disk_Probe").
QString suiteProgramPath(const QString &title);
// The folder of a suite program relative to the root, "" for the corpus
// program; empty and ok=false for a title that is not the suite's.
QString suiteProgramFolder(const QString &title, bool *ok = nullptr);

}  // namespace vh
