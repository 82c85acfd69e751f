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
// The small explorer and the image viewer are not part of this suite.
void RunSmallExplorer(const QString &folder);
void OpenSmallExplorer(const QString &folder);
void RunImageViewer(const QString &path);
void RunUnavailableProgram(const QString &path);

bool IsImageFileName(QString name);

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
