#pragma once
// The common core's small routines for files, folders and drives: deleting
// with the suite's error box, the large-file question, drive space, type and
// label, the system's folder browser and open/save dialog, favourite
// folders, the e-mail text file and the help tree.  Results that windows
// share live in host values (named below) as well as being returned.

#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace vh {

class PositionalSettings;

// True when the folder holds an entry of that name, its letters' case
// aside: names that differ only in case are one name to the suite's
// users, whose lists and shares come from Windows.
bool NameTakenInFolder(const QString &folder, const QString &name);
// A file made complete at `made` (beside `target`, on its disk) takes the
// name `target` only while nothing has it: a file made there meanwhile is
// never replaced.  False with the reason (EEXIST's when the name was
// taken); `made` is then left for the caller to remove.
bool putNewFileInPlace(const QString &made, const QString &target, QString *error = nullptr, bool *taken = nullptr);
// A name beside `target` that nothing has, with the same ending, for a new
// file to be made complete under before it takes its name.
QString newFileWorkName(const QString &target);
// A folder is no file to save under: the overwrite question would offer it
// as one and the caller's save could only fail on it.  True (after saying
// so) when `path` is a folder.
bool RefusedFolderAsSaveTarget(const QString &path);
// The same test for renaming the entry `own`: the entry itself does not
// count, so that a change of letter case only is allowed.
bool NameTakenByOtherEntry(const QString &folder, const QString &name, const QString &own);
// Two paths that lead to one file: the same path, or one file reached
// through a link, a hard link, a linked folder or a second mount.  Such
// paths are no copies of one another, whatever their names say.
bool pathsReachOneFile(const QString &a, const QString &b);
// pathsReachOneFile of one path against each of many: made once from the
// many, so that a list asks one look-up of each path, not one test of each
// pair.
class FilesReached {
 public:
  FilesReached() = default;
  explicit FilesReached(const QSet<QString> &paths);
  // One more path, for a set that grows as a run goes.
  void add(const QString &path);
  // True when `path` and one of the paths given lead to one file.
  bool reaches(const QString &path) const;

 private:
  QSet<QString> names_;
  QSet<QPair<quint64, quint64>> files_;
};

// Deletes the file when the path names one; a failure is reported (box of
// ReportSaveDeleteFailure) unless mode is 99.  True when no file is left.
bool KillFileIfPresent(const QString &path, int mode = 0);

// Beep and the error box of a failed save (deleting false) or delete.  The
// caller's path is not changed; an empty one is shown as
// "( no name specified or name is empty ! )".  Some programs word the
// reason's line as a sentence, some as the possible reason.
// ProgramWording takes the program's own (setProgramFailureWording), so
// that the shared windows say it as the rest of the program does.
enum class FailureWording { Short, ReasonSentence, PossibleReason, ProgramWording };
void ReportSaveDeleteFailure(const QString &path, bool deleting, const QString &errorDescription,
                             FailureWording wording = FailureWording::ProgramWording);
QString saveDeleteFailureText(const QString &path, bool deleting, const QString &errorDescription,
                              FailureWording wording = FailureWording::ProgramWording);
// The wording ProgramWording stands for; Short unless the program says.
void setProgramFailureWording(FailureWording wording);

// Before a box (1 to 12) of a storage window is written over a file that
// could not be read whole when the boxes were loaded: asks, No preset.
// `loaded` names what was loaded ("the mini texts").  True for Yes.
bool AskWriteOverUnreadBoxFile(const QString &path, int box, const QString &loaded, QWidget *owner);

// A program's positional settings file: a missing one is named in the
// short cannot-locate box and every value keeps its default.
void ReadSettingsOrSayMissing(PositionalSettings &settings, const QString &path);
// Written whole; a failure shows the save-failure box.  False then.
bool WriteSettingsOrReport(const PositionalSettings &settings, const QString &path,
                           FailureWording wording = FailureWording::Short);

// The volume name of the drive that holds the path ("" when it has none).
QString GetVolumeLabel(const QString &path);
// Short names are not needed here: the path comes back unchanged.
QString GetShortPath(const QString &path);
// The file name (without its folder) of an existing file, "" when there
// is no such file; short names are not needed, so it is the name itself.
QString GetShortFileName(const QString &path);

// A beep and the warning "Cannot load the following file:" with the path,
// the second line when one is given, and the current folder.
void ShowCannotLoadFile(const QString &path, const QString &secondLine = QString());
QString cannotLoadFileText(const QString &path, const QString &secondLine = QString());
// Host values "ShortPath1" and "ShortPath2".
void SetShortPathPair(const QString &path1, const QString &path2);

// The path with a trailing "/" unless it is empty or has one.
QString EnsureTrailingBackslash(const QString &path);
// True when the folder holds any file or folder ("." and ".." do not count).
bool FolderHasEntries(const QString &folder);
// The folder itself, or the nearest one above it that is there; empty when
// not even the root is.
QString nearestExistingFolder(QString folder);

// True for files of at most 1,000,000 bytes; for larger ones the question
// (No as default) and true on Yes.
bool ConfirmLargeFileView(const QString &path);
QString largeFileQuestionText(const QString &path, qint64 size);

struct DriveSpace {
  qint64 totalBytes = 0;
  qint64 freeBytes = 0;
};
// Also into the host values "DriveTotalSize" and "DriveFreeSpace".
DriveSpace GetDriveSpace(const QString &path);

struct DriveTypeAndLabel {
  QString typeText;
  QString label;
};
// drive: "C:\" or a mount path.  Also into "DriveTypeText" and "DriveLabel".
DriveTypeAndLabel GetDriveTypeAndLabel(const QString &drive);

// --- System dialogs, through one hook so tests never block ---
struct FileDialogRequest {
  // OpenMany answers like the Windows dialog with several files allowed:
  // one full path, or the folder and then each name, NUL-separated.
  enum Kind { Open, Save, Folder, OpenMany };
  Kind kind = Open;
  QString title;
  QString fileName;
  QString initialFolder;
  QStringList filters;  // Qt form: "Template: *.txt (*.txt)"
  // Save: added to a name typed without an extension ("lst", no dot),
  // before the dialog asks whether to replace an existing file.
  QString defaultSuffix;
  // Opens centred on the screen rather than on the main window.
  bool centredOnScreen = false;
  // Lists only the files that can be run, as a filter of programs does.
  bool executablesOnly = false;
};
// A filter as the programs give it, "Name (*.x)|*.x|All files (*.*)|*.*",
// in the form of the requests: {"Name (*.x)", "All files (*)"}; a caption
// that does not name its patterns as Qt reads them is followed by them:
// "Pictures (*.jpg;*.png)|*.jpg;*.png" gives
// "Pictures (*.jpg;*.png) (*.jpg *.png)".
QStringList dialogFilters(const QString &filter);
// The chosen path, or nullopt on cancel.
using FileDialogHook = std::function<std::optional<QString>(const FileDialogRequest &)>;
void setFileDialogHook(FileDialogHook hook);  // empty restores the real dialogs
// The hook when one is set, else the real dialog.
std::optional<QString> RunFileDialog(const FileDialogRequest &request);

// A file dialog asks about replacing the name as chosen; the name a
// program then writes under instead (its ending put on) is another file,
// asked about here ("This file already exists. Overwrite it?", No by
// default).  True when `written` may be written.
bool mayReplaceRenamed(const QString &chosen, const QString &written, QWidget *parent = nullptr);
// The system's save dialog asks about an existing file of the chosen name
// only: a link whose target is gone is none to it, yet a save would make a
// file wherever it points.  Such a name is asked about as
// mayReplaceRenamed asks; true when `chosen` may be written.
bool mayWriteThroughDanglingLink(const QString &chosen, QWidget *parent = nullptr);

// A picture named without an ending is written as a JPEG: `name` takes
// ".jpg" once the file of that name may be replaced (mayReplaceRenamed).
// False, `name` unchanged, when it may not.
bool takeJpegEnding(QString &name, QWidget *parent = nullptr);

// A path for a settings line, chosen in the system's dialog: nullopt on
// cancel, and for a path that holds a line break, which would move every
// later line of the settings file (refused with a message).
std::optional<QString> ChooseSettingsPath(const FileDialogRequest &request);
QString lineBreakInPathText(const QString &path);

// The web browser of a settings window: the open dialog for programs
// (files that can be run), "Get viewer for internet files (.HTM(L), etc.)",
// opening on the browser kept so far (none: an empty name); nullopt when
// cancelled or refused.
std::optional<QString> ChooseBrowserProgram(const QString &current = QString());

// The folder chosen in the system's folder browser, "" on cancel.
QString BrowseForFolderPath(const QString &title);

struct CommonDialogResult {
  QString file;
  QString folder;  // ends in "/"
  int success = 0;
};
// The system's open (saveMode 0) or save dialog.  An empty initDir is taken
// from fileName's folder, also for the caller.  The result also goes into
// the host values "CommonDialogFile", "CommonDialogFolder" and
// "CommonDialogSuccess"; cancel empties the file and clears the flag.
CommonDialogResult ShowWindowsFileDialog(const QString &pattern, const QString &title, const QString &fileName,
                                         QString &initDir, int saveMode);

// Checks a favourite folder and, when it or its other drive-folder form
// exists, makes it the host value "ChosenFavouriteFolder".  Separator lines
// (beginning with "-", empty or blank) are ignored.  True when taken.
bool TakeFavouriteFolder(const QString &folder);

// The user's documents, downloads and desktop folders: the host values
// "DocumentsFolder", "DownloadsFolder" and "DesktopFolder" when set, else
// the desktop's own (XDG) folders; each ends in "/", "" when there is none.
enum class UserFolder { Documents, Downloads, Desktop };
QString userFolder(UserFolder which);

// Reads the file of the setting "EmailTextFile" into the host value
// "EmailText" (lines ending in CR LF); nothing changes when it cannot.
void ReadEmailTextFile();

void ShowCannotChangeDirectory(const QString &folder);
QString cannotChangeDirectoryText(const QString &folder);

// Opens the help tree of the setting "HelpTreeFile" (or, where no settings
// line is bound to it, the host value of that name) through the program's
// handler; a missing file gives the cannot-locate box.
void setHelpTreeHandler(std::function<void(const QString &path)> handler);
void ShowHelpTree();

}  // namespace vh
