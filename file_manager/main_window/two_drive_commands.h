#pragma once
// The main window's way into the two-drive display: its menu and button
// (the saved folders), Shift+Alt+F6 (the top pane on the main window's
// folder) and the command line "/2".

namespace vh::shelver {

class frmFileManager;

// The command of the menu, the button and the command line "/2".
inline constexpr char kTwoDriveDisplay[] = "Two drive display";
// The command Shift+Alt+F6 runs.
inline constexpr char kTwoDrivesHere[] = "Two drive display on this folder";

void installTwoDriveCommands(frmFileManager &main);
// The window, modally, with the main window's four menus off meanwhile.
void OpenTwoDriveDisplay(frmFileManager &main, bool withCurrentFolder);

}  // namespace vh::shelver
