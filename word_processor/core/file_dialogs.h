#pragma once
// How the word processor asks for files (the suite's dialog or the
// system's), its directory lister, the file information of a text, and its
// messages for missing files and failed saves and deletes.  Requests and
// answers pass through the host's file-dialog values: FileDialogMode (the
// dialog kind), FileDialogSaveMode, FileDialogPattern, "FileDialogSaveName",
// TargetFolder (the start folder), ChosenFile, ChosenFiles, MarkedFileCount
// and DialogResult.

#include <QDateTime>
#include <QString>

namespace vh {
class TextControl;
}

namespace vh::scribe {

void ReportMissingFile(const QString &path, int flag = 0);
// Shown only while "Show system error messages" is on (unless `always`).
void ReportFileError(const QString &path, bool deleting = false, const QString &reason = QString(),
                     bool always = false);
// The control's text saved to path; a failure is said (always), with the
// control's reason in place of its own message, and false.
bool SaveControlOrReport(TextControl &text, const QString &path, int format);
// A failure is reported unless flag is 99.  True when no file is left.
bool DeleteFileIfPresent(const QString &path, int flag);

// The filter of the system's dialog for a dialog kind.
QString commonDialogFilter(int kind);
// A multiple selection as the system's dialog gives it: the folder, then
// the names, NUL-separated; names at a root follow it directly.
QStringList joinMultipleSelection(const QString &answer);
void ShowCommonFileDialog();
// The suite's dialog or the system's, by the standard-dialog setting.
void RunChosenFileDialog();
// One file through RunChosenFileDialog: `kind` the dialog kind, `save`
// save mode with `proposed` as the name; the path chosen, "" when none.
QString ChooseFileInDialog(int kind, bool save, const QString &proposed, const QString &pattern = QStringLiteral("*.*"));
void AskFileInterface();
// 1 modal, 0 not; the folder becomes the start folder for this opening.
void ShowDirectoryLister(int modality, const QString &folder);

// "1 years 1 months 4 days", or hours and minutes on the same day.
QString timeSinceText(const QDateTime &previous, const QDateTime &now);
// Counts paragraphs of at least `minimum` characters: every LF ends a run.
int countParagraphs(const QByteArray &ansi, int minimum);
void ShowFileInfo(const QString &path, TextControl *control);
// The same window for a file that is no text of the program (a PDF on
// view): its name, folder, date, size and the time and date now, nothing
// of a text; today's date in `todayFormat`.
void ShowFileOnlyInfo(const QString &path, const QString &todayFormat);

}  // namespace vh::scribe
