#pragma once
// Opening a file with what its type calls for (the suite's programs, the
// office suite, the user's programs, the program's own windows), the
// user's extension-to-program list, the runners of the suite's programs and
// the hand-over of selected names to the file deleter.  Every program is
// started with an argument list, never through a shell.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QDialog;

namespace vh::shelver {

class ShelverSettings;

// The values the file windows hand to the dispatcher and read back.
struct FileOps {
  QString FileOpName;      // a bare name or a full path; becomes the full path
  QString FileOpFolder;    // the file's folder
  QString FileOpArgument;  // the path as the started program receives it
  QString SuggestedProgram;
  int SelectProgramMode = 0;
  int DispatchMode = 0;    // 99 or 1 while a dispatch runs, 0 after it
  QString SoundFile;
  QString BrowserAddress;
};

// The program-wide values and settings the dispatcher works with; the main
// window installs its own at start-up (tests their own).
struct DispatchContext {
  ShelverSettings *settings = nullptr;
  FileOps *ops = nullptr;
  // Selects the item of that name in the main file list (the final step for
  // the main list's callers).
  std::function<void(const QString &name)> selectInMainList;
  // The backup results window on a log file the user says the program
  // wrote (empty: that window is not part of the program).
  std::function<void(const QString &logPath)> showBackupLog;
  // Notes a file opened in the recent-files record and the log of loaded
  // files (the other file windows call it too).
  std::function<void(const QString &path)> recordOpened;
  // The dispatcher's own two steps: every file it is handed goes into the
  // log of loaded files first, whatever then opens it (a program, a
  // shortcut, a window); the files it opened go into the recent files at
  // its end.  Empty: recordOpened at the end does both.
  std::function<void(const QString &path)> logLoaded;
  std::function<void(const QString &path)> recordRecent;
  // The program's settings dialog (empty: not part of the program).
  std::function<void()> showSettings;
  // The image window on a picture, its caption the path alone when
  // `plainCaption` (empty: the suite's image viewer shows it).
  std::function<void(const QString &path, bool plainCaption)> showImage;
  // The program's own small browser on an address, in place of the
  // user's browser when settings line 617 asks for it (empty: the user's
  // browser always).
  std::function<void(const QString &address)> showLegacyBrowser;
  // The internal PDF window, when settings line 572 asks for it (empty:
  // the suite's not-available text).
  std::function<void(const QString &path)> showPdfViewer;
  // The program's own file-information window on a file (empty: the
  // suite's short form).
  std::function<void(const QString &path)> showFileInformation;
};
void setDispatchContext(const DispatchContext &context);
DispatchContext &dispatchContext();

// --- Runners of the suite's programs ---
// Firefox (firefox, else firefox-esr, on PATH) with the argument or none;
// else the cannot-locate box titled "Mozilla FireFox".
bool RunFirefox(const QString &argument);
bool RunWordProcessor(const QString &file);
bool RunHtmlEditor(const QString &file);
bool RunTextFinder(const QString &folder);
bool RunFileFinder(const QString &folder);
bool RunImageViewer(const QString &file);
bool RunDriveUtility(const QString &folder);
bool RunPdfViewer(const QString &file);
bool RunDatabaseProgram(const QString &file);
// The suite's calculator, without an argument.
bool RunCalculator();
bool RunSmallExplorerOnFolder(const QString &folder);
// The same program with a file or folder as its plain argument.
bool RunSmallExplorerOnFile(const QString &path);
// The user's browser of line 356 with an address (none when empty).
bool RunBrowser(const QString &address);
// The program's own browser when line 617 asks for it, else the user's:
// for viewing a page and for the browser commands, where opening a page to
// work on goes to the user's browser alone.
bool ShowInOwnOrUserBrowser(const QString &address);
bool OpenInternetBrowser();
// The e-mail program of line 306.
bool RunEmailProgram(const QString &argument);
// The Unicode file explorer on a folder for renaming its files, after a box
// that says so and that the list is read again with Insert.
bool RunGlyphAtlas(const QString &folder);

// Runs a program as administrator through pkexec with an argument list; a
// missing pkexec or a refusal is told, and nothing is started then.
bool RunAsAdministrator(const QString &program);
// Tests replace the elevation (the real one waits for pkexec's answer).
using Elevator = std::function<int(const QString &program)>;  // exit code; -2 pkexec missing
void setElevator(Elevator elevator);

// --- The extension-to-program list (EXT_PROG.LST) ---
struct ExtensionProgram {
  QString extension;  // capitals, without "*", "." or blanks
  QString program;
};
// Lines beginning with ";" and empty lines are skipped; the others
// alternate between an extension and its program.
QList<ExtensionProgram> parseExtensionPrograms(const QByteArray &bytes);
QList<ExtensionProgram> readExtensionPrograms(const QString &path);
// The list as the window of programs for file types reads it: missing,
// unreadable (a pipe or device too) or damaged (a zero byte, over 1 MB,
// UTF-16 or UTF-32 whose units make no characters) told apart, `error`
// saying which for the user; a list saved as UTF-16 or UTF-32 is read by
// its characters.  `comments` gets the list's comment lines.
enum class ExtensionListRead { Read, Missing, Unreadable, Damaged };
ExtensionListRead readExtensionProgramList(const QString &path, QList<ExtensionProgram> &entries, QString *error = nullptr,
                                           QStringList *comments = nullptr);
// The list file's bytes: extension, program and an empty line per entry,
// entries marked "---" left out.  A value no list line can hold (a line
// break, a leading ";") is refused: `problem` names it and nothing comes
// back.
QByteArray serializeExtensionPrograms(const QList<ExtensionProgram> &entries, QString *problem = nullptr);
// The list in the settings (line 106) when it names a file, else
// EXT_PROG.LST in the program folder.
QString extensionProgramListPath();
void setExtensionProgramListPath(const QString &path);
// The whole extension compared, ignoring case and a leading ".".
bool extensionMatches(const QString &entry, const QString &fileExtension);
// A program of the extension list that is not where its path says: a
// bare name is taken in the program folder; the path without its drive is
// looked for on the program's drive, then on every fixed drive, then in
// every fixed drive's folder "Drive_" + `letter`.  The first found, else
// the last path tried (empty without fixed drives).
QString LocateOnFixedDrives(const QString &path, QChar letter);
// 1 when the user's list named a program for the file's type and it was
// started (the file is then in the recent files), 0 otherwise.
int OpenWithExtensionProgram(const QString &path);
// After a 1 from it, for a caller outside the dispatcher: the file into the
// log of loaded files too (it is among the recent files already).
void LogExtensionProgramFile(const QString &path);

// The program's plain-text window on a file (the text tool instead, when
// the user says so, while the internal editor holds a text).
void ShowInTextWindow(const QString &path);
// The program's rich-text window on a file, whatever its type (the text
// tool instead, when the user says so, while the internal editor holds a
// text).
void ShowInRichTextWindow(const QString &path);
// An office program found by the locator, started on the file; else the
// cannot-locate box under that title.
bool StartOfficeProgram(const QString &exeName, const QString &title, const QString &path);

// --- The dispatcher ---
// Caller code, mode and flag as the file windows pass them.
void LoadFileByType(int callerCode, int mode, int flag);
// 6 (Yes) or 7 (No).
int AskLoadWithWord();
// The plain-text window on FileOpName, else the text editor program.
void OpenInInternalEditor();
// The internal editor on a new text "Untitled.rtf", beside the main
// window; while an internal editor is open, a warning that it must be
// closed first.  The editor opened, or none.
QDialog *OpenNewInInternalEditor();
// A new empty rich-text document in the internal editor (Ctrl+Alt+K of
// the tree file picker); an editor already open is brought to the front.
void NewRichTextDocument();
// Whether an internal editor window is on show.
bool InternalEditorLoaded();

// One file of a group load ("Load group of selected files"): the user's
// extension list first, then the program for its type.  False when an
// office program cannot be located, which ends the group.
bool OpenFileOfGroup(const QString &path);
// The question before a group load.
QString groupLoadQuestion(const QStringList &names);

// The selected names of a list, one a line with their folder, for the
// file deleter; nullopt (after a message) when a name holds a line break,
// which would make another path of it.
std::optional<QString> deleteListText(const QString &folder, const QStringList &names);
// The same for full paths.
std::optional<QString> deleteListTextOfPaths(const QStringList &paths);
// Hands the names to the file deleter through the clipboard.
bool RunDeleteProgramOnSelection(const QString &folder, const QStringList &names);
// Hands a list made by deleteListText to the file deleter.
bool RunDeleteProgramOnList(const QString &list);
// "Delete file(s) on several drives": the file deleter on its own; where it
// is not installed the cannot-locate box names it.
bool RunFileDeleter();

// The file manager's own not-available box, worded as it stands: the
// commands of its menus that start nothing.
QString optionNotAvailableText();
void TellOptionNotAvailable();

}  // namespace vh::shelver
