#pragma once
// The launcher's own routines: its cannot-locate box, the drive-folder
// switch of a file path, the folder of a path, the custom browser, and the
// program start every menu item and link goes through.  Programs start with
// an argument list and a working folder, never through a shell.

#include <QString>
#include <QStringList>

namespace vh::chore {

// The box with the error icon, the caller's caption (the launcher gives
// none but "Custom Browser"), "Cannot locate the following program/file:"
// and the path ("( Filename empty! )" when empty).  The caller's path is
// never changed.
void ShowCannotLocate(const QString &path, const QString &caption);
QString cannotLocateMessage(const QString &path);

// A file path, or its other form under the drive-folder convention when
// only that one exists ("C:\Drive_E\a.txt" <-> "E:\a.txt"); "" for a blank
// path.  Only files count.
QString SwitchDriveFolderPath(const QString &path);
// The text before the last separator ("\" or "/"); "" when there is none.
QString FolderOfPath(const QString &path);

// Whether starts ask for administrator rights.  The launcher asked on every
// start under the newer Windows versions; here every start would then run
// as root, which no program of the user's needs, so starts run as the user.
bool launchElevated();

// Starts a program in its own folder with the given arguments, each one
// argument.  A program that does not exist: the cannot-locate box.  A
// start the system refuses: a message naming the program and the reason.
// With `elevated`, pkexec asks for administrator rights first.
bool ExecuteProcess(const QString &programPath, const QStringList &parameters, bool elevated);

// A program by its default path ("C:\Drive_G\Pellbrook\X\X.exe"): resolved
// through the fall-back folders, then started.  The suite's own drive
// utility and magnifier are taken from the suite when the fall-backs hold
// no file.
bool NowLoadThisProgram(const QString &defaultPath);
// Where NowLoadThisProgram would start it.
QString resolveLauncherProgram(const QString &defaultPath);

// The office program for "WINWORD.EXE", "EXCEL.EXE", "POWERPNT.EXE",
// "MSACCESS.EXE" or "MSPUB.EXE" (the user's path first, else LibreOffice
// with the program's switch), with a file as one argument when given.
bool LoadOfficeProgram(const QString &exeName, const QString &file = QString());

// The custom browser (settings line 21) with an address or file as one
// argument (none when empty).  An address beginning with "-" is refused.
// RunCustomBrowser titles its cannot-locate box "Custom Browser".
bool RunCustomBrowser(const QString &argument);
bool OpenInCustomBrowser(const QString &argument);

// The deadlines file (line 3) in the lattice-tree program when it ends in
// ".ltr", else in the scratchpad program; the addresses file (line 5)
// always in the lattice program.  The file is one argument.
bool LoadDeadlinesFile();
bool LoadAddressesFile();

// Asks for the webmail address (the kept one proposed), keeps a non-empty
// answer and opens it in the custom browser.
bool SetWebmailAddress();

// The desktop's file manager on the current folder.
void ExploreCurrentFolder();

// A program by a path of the user's (browser slot 1 of the website list):
// through the fall-back folders, the last of them (the program's own
// folder) named in the cannot-locate box when none holds it.  Without an
// argument a copy already running under the program's name is brought to
// the front after "Program running already" instead of starting a second
// one.  An argument is one argument (a pair of quotes around it dropped).
// An empty path starts nothing and says nothing; the caller's path is
// never changed.
bool RunSuiteProgram(const QString &programPath, const QString &argument);

}  // namespace vh::chore
