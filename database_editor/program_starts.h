#pragma once
// "&Your program": the user's own program, named in the suite's
// set-your-program window and kept in settings line 12.

#include <QString>

class QWidget;

namespace vh::vault {

class VaultSettings;

// The window first; on "&Ok" the kept program starts.  A kept path that
// names nothing is tried in its other drive-folder form, which replaces it
// only when that form exists, so the user's path is never lost.  Nothing
// found: the cannot-load message; a start the system refuses is told.
// True when the program started.
bool RunYourProgram(VaultSettings &settings, QWidget *parent = nullptr);

// The file last chosen in the file dialog or saved by the scratchpad: what
// "Find files" hands to the find-files program.
QString currentFile();
void setCurrentFile(const QString &path);
// VH_Hunter with the current file (alone when there is none or it is gone);
// a missing program is named.
bool RunFindFiles();
// A companion program by its built-in path ("C:\Drive_G\Varnholt\...")
// through the suite's launcher, with a file when one is given.
bool RunCompanion(const QString &builtInPath, const QString &file = QString());
// The Small Explorer sibling program in its folder inside the file
// manager's, with no argument; a missing one is named.
bool RunSmallExplorer();
// The user's web browser of settings line 123; a missing one is named.
bool RunWebBrowser(const VaultSettings &settings);
// "VH_Vault_Help.rtf" of the program's folder in the help window, or the
// cannot-load message with its path.
void ShowHelpText(QWidget *parent = nullptr);

}  // namespace vh::vault
