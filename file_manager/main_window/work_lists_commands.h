#pragma once
// The main window's commands for the lists of the user's work: the brief
// help with the file manager's ten key commands, and the website list in
// the file manager's form.  installWorkListCommands puts them on the main
// window's menus.

#include <QString>
#include <QStringList>

class QWidget;

namespace vh::shelver {

class frmFileManager;

void installWorkListCommands(frmFileManager &main);

// The brief help's ten entries, in list order.
QStringList shelverBriefHelpEntries();
// Runs entry `entry` of the list for the folder `folder` (the caller's
// path box); any other index does nothing.
void DoBriefHelpAction(frmFileManager &main, int entry, const QString &folder);
// "&Brief help": the window, then the chosen entry run.
void ShowShelverBriefHelp(frmFileManager &main, QWidget *parent = nullptr);
// The same over another window, its entry run for `folder` (the tree file
// picker passes none, so the entries fall back on the main window's folder).
void ShowShelverBriefHelp(frmFileManager &main, QWidget *parent, const QString &folder);
// The same for a window without a folder of its own (the tree file picker,
// the image window), so the entries fall back on the main window's folder;
// Host::DialogResult is 0 before and after.
void ShowShelverBriefHelpWithoutFolder(frmFileManager &main, QWidget *parent);

// The website list with the file manager's "&Misc" menu.
void ShowShelverWebList(frmFileManager &main, QWidget *parent);

}  // namespace vh::shelver
