#pragma once
// The main window's branch commands: "Files in tree branch" (Ctrl+T) and
// "Si&ze of directory / branch" (Shift+F9), whose "Files in &branch" goes
// on to the branch files window.

#include <QString>

namespace vh::shelver {

class frmFileManager;

void ShowBranchFiles(frmFileManager &main);
// mode 77: asks whether to report the branch or the folder alone.
void ShowBranchInfo(frmFileManager &main, int mode = 77);
// The same for another folder: the main window shows that folder while its
// branch is reported, and goes back to the folder it showed after.
void ShowBranchInfoAt(frmFileManager &main, const QString &folder);

}  // namespace vh::shelver
