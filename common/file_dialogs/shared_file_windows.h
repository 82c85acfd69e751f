#pragma once
// The windows of the file dialogs that the core's shared windows open
// through the host (Host::showSharedWindow): the full file-information
// window for every host that keeps Host::showFileInformation
// ("FileInfoPath" or "FileInfoTexts"), and the tree file picker's copy and
// move ("CopyMovePathBox" and the copy/move values), favourite folders
// (TargetFolder back; "FavouritesPathBox"), the folders of today
// ("TodaysFoldersPathBox", "TodaysFoldersVisited" joining the list;
// "ChosenTodaysFolder" back with DialogResult 1)
// and Unicode file names
// ("UnicodeNamesFolder"), the drafts of "BackupFolder", and the notice
// after a folder operation ("FolderOpCaption", "FolderOpSource",
// "FolderOpTarget" and the folder "FolderOpExplorer" shows).  A program's
// host installs them when it is made.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace vh {

class Host;

// `openFavouriteFile` opens a file of the favourite locations' file list
// the program's way (empty: by its extension, as the shared dispatcher does).
void installSharedFileWindows(Host &host, std::function<void(const QString &path)> openFavouriteFile = {});

// The file of the file-information request: "FileInfoPath", else the
// folder and name of "FileInfoTexts".
QString fileInformationRequestPath();

// The file-information values of a file on disk (name, folder, date and
// time saved, size; "(not yet saved!)" and "0" for none); true when it is
// on disk.
bool setFileFactsValues(const QString &path);

// The full file-information window on a file of no open text: its facts,
// the date now in `todayFormat`, and only the words and lines of `counts`
// (in that order) where the caller counted them.
void ShowFileFactsWindow(const QString &path, const QString &todayFormat, QWidget *parent = nullptr,
                         const QStringList &counts = {});

}  // namespace vh
