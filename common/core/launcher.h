#pragma once
// Starting the suite's programs and finding files kept under the
// drive-folder convention: a tree of drive X may be kept on drive L in the
// folder Drive_X at L's root, so X:\rest and L:\Drive_X\rest name the same
// file.  Paths may come in Windows form (mapped through the drive table) or
// native; the results are native.  Programs are started with an argument
// list, never through a shell.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QWidget;

namespace vh {

// --- Starting outside programs ---
// The program a user's setting names, as this machine finds it: a path in
// Windows form through the drive table, a path from the root as it stands,
// a bare name ("mousepad") on PATH.  Empty when no such program is there; a
// path that begins at no root is never looked for in the current folder.
// Blanks around the setting are dropped unless it names a file with them.
QString userProgramPath(const QString &setting);
// The program of such a setting started on one file, handed as its one
// argument; the cannot-locate box naming the setting when it is not set or
// not there, the system's reason when it will not start.  True when it
// started.
bool startUserProgramWith(const QString &setting, const QString &file);

struct ProgramStart {
  QString program;
  QStringList arguments;
  QString workingFolder;  // empty: the current folder
};
// Starts a program detached in the current folder; false when it could not
// be started.  Tests replace the starter to see what would start.
using ProgramStarter = std::function<bool(const ProgramStart &)>;
void setProgramStarter(ProgramStarter starter);  // empty restores the real one
bool startProgram(const QString &program, const QStringList &arguments = {});
// The same in a working folder of the caller's choice; on failure `reason`
// gets the system's description.
bool startProgramIn(const ProgramStart &start, QString *reason = nullptr);
// startProgramIn, and a start the system refuses told in a box: "The
// program could not be started:", the program and the reason.
bool startProgramOrTell(const ProgramStart &start);
// Starts what the open-with window chose for the file: DialogResult 1
// starts the program of "OpenWithCommand" with the file as its one
// argument; 2 (an entry with an argument line of its own) the entry's
// program with those arguments and then the file; 3 (an Outlook entry)
// the program with "/f" and the file.  No shell reads any of it.  False when nothing was chosen or the start failed (said in a box).
bool StartOpenWithChoice(const QString &file);
// "Open file with ...": the open-with window for the file (the host's, or
// `show` when given), then the start of what was chosen; the current
// folder and DialogResult are as before afterwards.  True when a program
// started.
bool OpenFileWithChosenProgram(const QString &file, const std::function<void()> &show = {});

// Starts a program as administrator: pkexec with the program and each
// argument as arguments of their own, never a command line.  A missing
// pkexec, or a prompt the user refused (pkexec's exit codes 126 and 127), is
// told in a message naming the program; nothing is started then.  False
// when pkexec is missing or could not start; a refusal comes later, with
// its message.  Tests replace the elevation: the exit code it gives (-2 for
// a missing pkexec) decides as pkexec's would.
using ElevatedStarter = std::function<int(const ProgramStart &)>;
void setElevatedStarter(ElevatedStarter starter);  // empty restores pkexec
bool startElevated(const ProgramStart &start);

// Opens a file or address with the desktop's program for it.  Tests
// replace the opener.
using UrlOpener = std::function<bool(const QUrl &)>;
void setUrlOpener(UrlOpener opener);  // empty restores the desktop's
bool openWithDesktop(const QUrl &url);

// Brings a running copy of the named program to the front when its main
// window's title is exactly that name; false when there is none.  By
// default the running copy's own server is asked; tests replace it.
using RunningCopyActivator = std::function<bool(const QString &programName)>;
void setRunningCopyActivator(RunningCopyActivator activator);  // empty restores the default
bool bringRunningCopyToFront(const QString &programName);
// Whether a copy of the named program runs with exactly that name as its
// main window's title, asked of that copy's own server; tests replace the
// question.
using RunningCopyQuery = std::function<bool(const QString &programName)>;
void setRunningCopyQuery(RunningCopyQuery query);  // empty restores the default
bool runningCopyTitled(const QString &programName);

// --- The launcher ---
// The cannot-locate box (critical icon, the current folder as its title).
// The caller's path is never changed; an empty one is shown as
// "( Filename empty! )".
void ShowCannotLocate(const QString &path);
QString cannotLocateText(const QString &path);
// The brief form some programs show: a beep and a warning box titled with
// the program's name, holding the path without the advice.  The short
// form: the box above with only the advice to check the path.  The brief
// form in the folder: the brief box titled with the current folder.
enum class CannotLocateForm { WithAdvice, Brief, Short, BriefInFolder };
void ShowCannotLocate(const QString &path, CannotLocateForm form);
QString cannotLocateText(const QString &path, CannotLocateForm form);
// The form the one-argument calls above show in this program: the advice
// form unless the program has its own.
void setCannotLocateForm(CannotLocateForm form);
// A program's own settings file that is missing: the cannot-locate box of
// the given form, titled with the program's name (the current folder says
// nothing about whose file is missing).
void ShowSettingsFileMissing(const QString &path, CannotLocateForm form = CannotLocateForm::WithAdvice);

// Starts a program by its default path ("C:\Drive_G\Varnholt\X\Y.exe" or
// a native path) with its fall-backs, handing it fileArg; flag "IsDir"
// passes a folder unchanged.  With no argument a running copy is brought to
// the front instead.  True when the program was started or brought to the
// front; false after the cannot-locate box.
bool RunSuiteProgram(const QString &command, const QString &fileArg = QString(), const QString &flag = QString());
// Whether a bare program name (no folder in it, such as "VH_Seeker.exe")
// names first the suite's program of that name in its own folder below the
// suite root; the file manager's launcher takes it so.  Off by default.
void setBareNamesAsSuitePrograms(bool on);
// The user's browser (the kept "BrowserProgram") as RunSuiteProgram starts
// it, with `fileArg`.
bool RunUsersBrowser(const QString &fileArg = QString());

// What a program adds to the launcher's search and start.
struct LaunchOptions {
  // A folder (Windows or native form) tried for the program's file name
  // after the drive-folder forms and before the program's own folder.
  QString fallbackFolder;
  // Whether a start without an argument brings a running copy to the front
  // instead; a program that keeps one copy settles that itself.
  bool bringRunningCopyToFront = true;
  // Where a program looks for the files it hands on: an argument without a
  // folder is taken there (else in the current folder), and a file that is
  // found nowhere else is taken there by its name (else passed as it is).
  QString argumentFolder;
  // An argument of a path in double quotes followed by switches
  // ("\"C:\\Own Files\\a.htm\" -new"): the path is handed as one argument
  // and each switch as one of its own.
  bool switchesAfterQuotedArgument = false;
};
bool RunSuiteProgram(const QString &command, const QString &fileArg, const LaunchOptions &options);
// The switches part of such an argument: the path inside the quotes and
// the switches after them, split at blanks; an argument without that form
// is the path itself, without switches.
struct QuotedArgument {
  QString path;
  QStringList switches;
};
QuotedArgument splitQuotedArgument(const QString &argument);

// Where RunSuiteProgram would find the program: the native path, and
// whether it exists (else the last place tried).
struct ProgramLocation {
  QString path;
  bool found = false;
};
ProgramLocation locateSuiteProgram(const QString &command, const QString &fallbackFolder = QString());

// Starts a browser or mail program with an address.  An address beginning
// with "-" would be read as a switch by the program and is refused with a
// message.
bool RunProgramWithAddress(const QString &program, const QString &address);
// True, after the message, for an address that begins with "-".
bool AddressRefused(const QString &address);
bool RunProgramWithAddress(const QString &program, const QString &address, const LaunchOptions &options);

// The text in double quotes when it holds a blank and no double quote.
QString QuoteIfHasSpace(const QString &text);

// The other form of a path under the drive-folder convention when that
// form exists, else the path unchanged.
QString MapDriveFolderPath(const QString &path);

// Where a file actually lies: a relative name is taken in the program's own
// folder, then the drive form and the drive-folder form on every drive are
// tried.  The caller's path is completed on the way.
QString LocateFileOnAnyDrive(QString &path);

// tail is a path without its drive: ":\Drive_G\texts\a.txt" (Windows form)
// or "/Drive_G/texts/a.txt".  The first drive of the table on which it
// exists; when none, the candidate on the last drive tried.
QString FindDriveLetterForPath(const QString &tail);

// The desktop's file manager on the folder (on a file's own folder), or on
// the current folder when the path is empty or names nothing that exists
// (what the suite calls "Windows Explorer").  Where the desktop has no file manager,
// or none could be started, a box says so and names the folder; false then.
bool ExploreFolder(const QString &folder, QWidget *parent = nullptr);
// The desktop's trash (what the suite calls the "Recycle Bin") in its file manager; the
// same box, naming the trash's folder, where none can show it.
bool ShowRecycleBin(QWidget *parent = nullptr);
// Whether the desktop names a program for folders (xdg-mime's default for
// inode/directory) and xdg-open is there to start it.  Tests replace the
// opener (setUrlOpener), which then alone decides.
bool DesktopHasFileManager();
// Whether the desktop names a program for "mailto" addresses (xdg-mime's
// default for x-scheme-handler/mailto) and xdg-open is there to start it;
// as above, a test's opener alone decides.
bool DesktopHasMailProgram();

// The webmail command: asks for the address ("Enter URL for webmail
// interface.", the kept address "WebmailAddress" proposed); an answer is
// kept and the user's browser ("BrowserProgram") started with it.  False
// when nothing was entered or started.
bool OpenWebmail();

// Opens the user's terminal in the folder (the current one when empty):
// x-terminal-emulator, else $TERMINAL.  Neither found: the cannot-locate
// box naming the terminal looked for.  False when nothing started.
bool OpenCommandPrompt(const QString &folder = QString());

// The Unicode file explorer with a folder; the clipboard viewer.
bool RunUnicodeFileExplorer(const QString &folderPath);
bool RunClipboardViewer();
// The text tool VH_Workbench with a file as its argument (none when empty),
// through the launcher and its fall-backs.
bool RunTextEditor(const QString &file = QString());
// The small file explorer, an outside program kept in a folder of its own
// inside the file manager's, on a folder (flag "IsDir"); named in the
// cannot-locate box where it is not installed.
bool RunSmallExplorer(const QString &folder);

}  // namespace vh
