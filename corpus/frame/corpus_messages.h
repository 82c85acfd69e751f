#pragma once
// The corpus program's shared messages.  Other windows and the searches
// rely on their exact wording, so each lives here once.

#include <QList>
#include <QString>

namespace vh::corpus {

// "Cannot locate the following program/file:" ... titled with the current
// folder.  Returns the path as shown: "( Filename empty! )" for an empty one.
QString showCannotLocate(const QString &path);
// "Cannot change to the following directory:" ...
void showCannotChangeFolder(const QString &folder, const QString &detail = QString());
// "Cannot load the following file:" ...
void showCannotLoadFile(const QString &path, const QString &detail = QString());
// "Can't open file : " ... with the error's code and description.
void showCannotOpenFile(const QString &path, int errorCode, const QString &description);
void showDriveNotAvailable(const QString &drive);
void showNoItemsSelected();
void showQuickDisplayOnly();
void showDirectoryListingOnly();
// The commands on the checks of the file list work in list display only.
void showListOnlyMessage();
void showCursorNotInTable();
void tellHowToPasteStoredText();
void warnFastRetrievalOnly();
void warnNoMarkupCodes();
// Yes 6, No 7, Cancel 2.
int askSaveAlteredText(const QString &fileName);

// Node and file messages.
void warnFileOnCdRom(const QString &path);
// True (after the warning above) when the file lies on a CD-ROM, where
// list and returns files are not read.
bool refusedOnCdRom(const QString &path);
void showPlaceholderMessage();
// Silent while the program starts up.
void showTextPaneOnlyMessage(bool startingUp);
// Its counterpart for the tree's commands asked while the text pane is in use.
void showTreeOnlyMessage(bool startingUp);

// Save or delete failure of a file: "Cannot save this file :" ...
void reportSaveDeleteFailure(const QString &path, bool deleting, const QString &reason);

// Settings file.
void showErrorReadingSettings();
// The settings file was read only in part: a file far larger than any
// settings file keeps its tail's defaults.
void showSettingsPartlyRead(const QString &path);

// Dataset loading.
void showErrorReadingControlFile(const QString &path, const QString &currentFolder);
void showCannotFindFile(const QString &path);
void showMissingLastCorpus(const QString &path);
// A file opened as a dataset that is empty, binary or holds no nodes.
void showNotADataset(const QString &path);
// A window to be docked beside the main window finds no room on that side
// (an information box in this program).
void showNoRoomToDockWindow();

}  // namespace vh::corpus
