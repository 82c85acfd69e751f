#pragma once
// The main window's ways into the windows on many folders: "Manipulate
// folders" (Ctrl+M, its tool button, the folder operations' button) opens
// frmManipulateDirs on the folder shown; "Find fo&lder/ copy tree" (Ctrl+
// Alt+F11) the folder search on it, whose "&Copy folders" takes its target
// from frmDirDest.  The copy and move window's settings, find-text,
// find-files and directory-search commands come here too.

namespace vh::shelver {

class frmFileManager;

inline constexpr char kManipulateFolders[] = "Manipulate folders";
inline constexpr char kFindFolderCopyTree[] = "Find fo&lder/ copy tree    ( Ctrl-Alt-F11 )";

void installFolderToolCommands(frmFileManager &main);
void OpenFolderManipulation(frmFileManager &main);
// The folder search on a branch (the folder shown when empty), over a
// window of its own or the main window.
void OpenFolderSearch(frmFileManager &main, const QString &branch = QString(), QWidget *parent = nullptr);

}  // namespace vh::shelver
