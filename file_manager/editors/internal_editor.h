#pragma once
// VH_Shelver's internal editor: its form of the shared text window
// (frm_RTF_HTM) with the file manager's menus and tool strip, and the
// stepping through the files of the edited file's folder.  The commands
// of the main window that this library serves come with it.

#include <QString>
#include <QStringList>

class QLabel;

namespace vh {
class frm_RTF_HTM;
}

namespace vh::shelver {

class frmFileManager;

// The files the editor steps through: the regular files of `folder`
// matching the main window's pattern ("*.*" stands for the text files the
// editor edits), by name, each as a full path.
QStringList steppingFiles(const QString &folder, const QString &mainPattern);
// The file before or after `current` among `files` (which: -2 first,
// -1 previous, 1 next, 2 last); "" at either end or when `current` is not
// among them (previous and next only).
QString steppedFile(const QStringList &files, const QString &current, int which);
// "  File n of m": n is the place of `current`, one past the end when it
// is not among `files`.
QString filePositionText(const QStringList &files, const QString &current);

// The name Save as offers for a selection of 1 to 63 characters: blanks
// and tabs as "_", apostrophes as "-", ".rtf" after it; "" for any other.
QString fileNameFromSelection(const QString &selected);
// The backup copy's path: "_(backup)" before the name's extension
// (notes.rtf gives notes_(backup).rtf).
QString backupPathOf(const QString &path);

// Gives every editor the program opens the file manager's form and puts
// the conversion command ("Con&vert file type") into the main window.
void installEditorCommands(frmFileManager &main);

}  // namespace vh::shelver
