#pragma once
// The main window's commands for the file-list window and the sets of
// files: "&Quick copy file names    ( Ctrl+Shift-F )" (the selected names
// on the clipboard, then the file-list window), "Show sets of files
// ( Alt-F5 )", and a ".sof" file opened from the list.

#include <QString>

namespace vh::shelver {

class frmFileManager;

inline constexpr char kQuickCopyNamesCommand[] = "&Quick copy file names    ( Ctrl+Shift-F )";
inline constexpr char kSetsOfFilesCommand[] = "Show sets of files    ( Alt-F5 )";
// The sets of lists and the question before loading a file with a program,
// which the current-files window asks for through the host.
inline constexpr char kSetsOfListsCommand[] = "ShowSetsOfLists";
inline constexpr char kAskLoadCommand[] = "AskLoadCurrentFile";

void installFileListCommands(frmFileManager &main);

// Before a window writes a file it did not read (a new list or grid carries
// the default name): whether the file there may be replaced, "this grid" or
// "this list" naming what replaces it.  True when no file is there.
bool MayReplaceUnreadFile(const QString &path, const QString &replacement);

}  // namespace vh::shelver
