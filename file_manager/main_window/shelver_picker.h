#pragma once
// VH_Shelver's form of the suite's tree file picker: the lister's bar and
// listing with the program's own menus, keys and side bar of fourteen
// commands, its patterns, and its four ways of choosing (open, save, a
// folder, browsing only).  The callers talk through the host values
// "PickerPattern", "PickerTitle", "PickerPath", "PickerStartFolder",
// "PickerSaveMode", "PickerFolderMode" (89 for a folder) and
// "DialogCaller" (99 for browsing only), and read DialogResult.

#include <QString>
#include <QStringList>

#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/drafts_window.h"
#include "file_manager/core/picker_form.h"

class QWidget;

namespace vh::shelver {

class frmFileManager;

// The side bar's captions, row 1 first.
QStringList pickerSideBarCaptions();

TreePickerOptions shelverPickerOptions(frmFileManager &main);

// The question before a save over the existing file `path`, from the
// picker and from the suite's file dialog alike: the disk version, whose
// explorers open the main window's folder.  The answer: 6 overwrite, 7
// another name (also after "&Append"), 2 cancel.
int askShelverOverwrite(frmFileManager &main, const QString &path, QWidget *parent);

// One file through the picker (the path, or "" when given up); with
// `save` the overwrite question comes before an existing name.
QString pickShelverFile(frmFileManager &main, const QString &title, const QString &pattern, const QString &start,
                         bool save);
// A folder through the picker, "" when given up.
QString pickShelverFolder(frmFileManager &main, const QString &title, const QString &start);
// The drafts window in the program's form: "&Backup directory" asks for
// the folder in the picker ("Specify backup folder for drafts"), and the
// explorer keys of its list open the main window's folder.
DraftsForm shelverDraftsForm(frmFileManager &main);
// The picker as a browser of files and folders ("Bro&wse files and
// folders"): its Proceed on the bar and menu disabled; show mode 0 shows it
// without waiting, 1 modally.
void BrowseFilesFromTree(frmFileManager &main, int showMode, const QString &startFolder, const QString &title = QString());

}  // namespace vh::shelver
