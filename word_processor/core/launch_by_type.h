#pragma once
// How VH_Scribe starts the suite's other programs, office programs and
// the user's browser, and its "view file" action that picks a program by
// a file's extension.  Every start goes through the suite's launcher with
// an argument list; nothing is handed to a shell.

#include <QString>
#include <functional>

namespace vh::scribe {

bool RunDatabaseProgram(const QString &path);
// A PDF file in the program's own PDF window (the main window installs
// it; the not-available text without one); with no file the suite's PDF
// viewer program, or the launcher's message where it cannot start.
void RunPdfViewer(const QString &path);
void setPdfViewer(std::function<void(const QString &path)> viewer);
bool RunTextFinder(const QString &folder);
bool RunFileFinder(const QString &folder);
bool RunFileManager(const QString &folder);
// The small explorer through the program's host; the image viewer is not
// part of this suite.
void RunSmallExplorer(const QString &folder);
void OpenSmallExplorer(const QString &folder);
void RunImageViewer(const QString &path);
void RunUnavailableProgram(const QString &path);

bool IsImageFileName(QString name);

// A file name without a folder in the default folder of settings line 899
// (which keeps a final separator once it is used); a name with a folder,
// or any name while no default folder is set, stays as it is.
QString InDefaultFileFolder(const QString &name);
// A link found in the text, less a leading comment marker (settings line
// 77): an image file name without a folder goes to the default folder;
// web addresses and other names stay as they are.
QString LinkWithDefaultImageFolder(QString link);
// GLOBAL.OpenGraphicsFileAtLine: the file named on the caret's line after
// the graphics-file marker (line 901) in the graphics program (line 900)
// when it is a picture, else in the program for its type; a missing
// program or file is named.  The caret is an index into the text.
void OpenGraphicsFileAtLine(const QString &text, int caret);

// The office questions; the message-box answer (mb::Yes, mb::No,
// mb::Cancel).
int AskOpenWithWord();
int AskOpenWithExcel();
int AskOpenWithPowerPoint();
int AskOpenWithPublisher();
int AskOpenWithAccess();

// The "view file" action of the file lists.
void ViewFileByType(const QString &path);

// The user's browser (settings line 638) with an address; without one
// set, or when its file is missing, the user is asked for it first.
void RunBrowser(const QString &address);
// Brief help's choice (settings line 1096); its windows open over the
// caller (the main window when none is given).
void RunQuickCommand(const QString &folder, class QWidget *caller = nullptr);

}  // namespace vh::scribe
