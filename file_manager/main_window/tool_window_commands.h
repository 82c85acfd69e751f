#pragma once
// The main window's commands whose windows this folder's tool windows
// bring: the clipboard append, the word count, the file-list report and
// name collector, the Windows and program options, the load-programs and
// the user-and-system-folders windows.  The program puts them on the main
// window's menus, keys and buttons when it assembles itself.

namespace vh::shelver {

class frmFileManager;

// Commands other parts of the program run by name.
inline constexpr char kLoadPrograms[] = "Load pro&gram(s)";
inline constexpr char kUserFolders[] = "&User and system folders";

void installToolWindowCommands(frmFileManager &main);

}  // namespace vh::shelver
