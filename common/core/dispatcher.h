#pragma once
// Opens a file that the program does not handle itself with the program
// for its type: the suite's own programs, the office suite (LibreOffice),
// or the programs the user set for PDF, HTML and one own extension.  Also
// the kind of a file for display and the system folders the suite reads
// once at start-up.

#include <QString>
#include <QStringList>
#include <functional>

namespace vh {

// 1 when the file went to a program (or the user answered No), -1 when the
// user cancelled an office question, 0 when the type is not one handled
// here (the caller opens the file itself).  Reads the settings "PdfProgram",
// "OwnExtension" (upper case, no dot), "OwnProgram" and "HtmlProgram".
int OpenByExtension(const QString &path);

// The word processor's edition, which the file dialog uses: a file it can
// show itself goes to the secondary text window (host values
// "TextWindowFile", "TextWindowMode" 0, shown by Host::showTextWindow)
// after the large-file question, rather than to another program; images
// are not available; ".DOC"/".DOCX" ask first whether to use the office
// word processor when "AskForWordProgram" is 1; a relative HTML name is
// taken in the current folder.  With "UseCustomViewer" 1 and a mode other
// than 1, the files the window would show give 0 (the caller shows them
// with the user's viewer).  The file dialog passes mode 1.
int OpenByExtension(const QString &path, int mode);

// The host value that is 1 in a program whose office questions have their
// own form: Yes and No alone (Yes preset) before the presentation,
// publisher, spreadsheet and database programs, each text ending in an
// empty line, and the Word question without its line about the viewer.
inline const QString kOwnOfficeQuestionsRole = QStringLiteral("OfficeQuestionsYesNo");

// A link's local file, which the links of the fields list and the link
// window follow alike: one that is not there is said as such (the program
// for its type would otherwise be started on nothing); with
// `textsInEditor` (the word processor's) a text (".RTF", ".TXT", ".LST",
// ".ASC") goes to the suite's text editor; any other file as
// OpenByExtension(path) opens it, or where that leaves it, with the
// desktop's program for it.
void OpenLinkedFile(const QString &path, bool textsInEditor);

// The word processor with a file, through the launcher.
bool RunWordProcessor(const QString &path);
// The text tool with a file (with an empty path, just the program).
bool EditInTextEditor(const QString &path);

// The office program for "WINWORD.EXE", "EXCEL.EXE", "POWERPNT.EXE",
// "MSPUB.EXE" or "MSACCESS.EXE": the user's own location (settings
// "OfficeWordProcessor", "OfficeSpreadsheet", "OfficePresentation",
// "OfficePublisher", "OfficeDatabase") when it exists, else LibreOffice with
// the switch of that application.
struct OfficeProgram {
  QString program;
  QStringList arguments;
  bool found = false;
};
OfficeProgram LocateOfficeProgram(const QString &exeName);
// After a spreadsheet export: says first how many cells lost their ends to
// a cell's limit and when the sheet's row limit cut the table short, then
// opens the file in the spreadsheet program; without one the file stays
// written and a message says where.  True when the program was started.
bool ShowExportedSpreadsheet(const QString &path, int rowsWritten = 0, bool cutAtRowLimit = false, int cutTexts = 0);
QString spreadsheetRowLimitText(const QString &path, int rowsWritten);
QString spreadsheetCutTextsText(const QString &path, int cutTexts);
QString spreadsheetWithoutProgramText(const QString &path);
// Starts that office program with a file; the cannot-locate box when there
// is none or it does not start.
void StartOfficeProgram(const QString &exeName, const QString &path);
// Where LibreOffice lies ("" when it is not installed); tests replace it.
void setOfficeSuiteLookup(std::function<QString()> lookup);  // empty: PATH

struct FileKind {
  int code = 1;
  QString description;
};
// extension with its dot, any case.
FileKind FileKindFromExtension(const QString &extension);

// Host values "ProgramFilesFolder", "WindowsFolder", "SystemFolder",
// "FontsFolder", "DocumentsFolder", "DownloadsFolder", "DesktopFolder", each ending in "/" (Windows and system
// folders have no counterpart here and stay empty).
void ReadSystemFolders();
QString GetWindowsFolder();
QString GetFontsFolder();

// The text up to its first NUL character.
QString CutAtNull(const QString &text);

// Plays a sound file in the suite's sound player, else with the desktop's
// player.
bool RunMediaPlayer(const QString &file);

}  // namespace vh
