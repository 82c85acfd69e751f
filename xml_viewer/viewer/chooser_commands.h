#pragma once
// The commands VH_Tagscope's file chooser offers besides choosing a file:
// viewing the selected file in a program that suits it, finding a name in
// the list, copying the selected names, Explorer and the Unicode file
// explorer on the folder, the find programs, the clock and the user's own
// program with the selected file.

#include <QList>
#include <QString>

class QKeyEvent;
class QWidget;

namespace vh {
class frmMyGetFile;
struct FileDialogProgramCommand;
struct FileDialogToolButton;
}  // namespace vh

namespace vh::xml {

// The chooser's folder and the selected row's name, with one separator.
QString chosenRowPath(const QString &folder, const QString &name);

// "&View file" (F6, Space): a Word file after its question in the office
// word processor, a page in the user's browser, any other file in the text
// tool; the row stays selected.
void ViewChosenFile(frmMyGetFile &dialog);
// "&Find file in listing" (Ctrl+F): the next name after the selected row
// that holds the string, its case aside.
void FindFileInListing(frmMyGetFile &dialog);
// "&Buffer file names": the selected names, with their size and date when
// asked, on the clipboard.
void BufferChosenFileNames(frmMyGetFile &dialog);
// "&Your program" (F9): "Set your program" with the selected file in its
// "Load program with this file:" box.
void ShowYourProgramWindow(frmMyGetFile &dialog);

QList<FileDialogProgramCommand> tagscopeChooserCommands();
QList<FileDialogToolButton> tagscopeChooserToolBar();
// Space, Ctrl+F and Alt+U in the list, Alt+U in the tree: true when taken.
bool tagscopeChooserKey(frmMyGetFile &dialog, QWidget *where, QKeyEvent *key);

}  // namespace vh::xml
