#pragma once
// "&Your program": the user's own program, named in the suite's
// set-your-program window and kept in settings line 12.

class QWidget;

namespace vh::vault {

class VaultSettings;

// The window first; on "&Ok" the kept program starts.  A kept path that
// names nothing is tried in its other drive-folder form, which replaces it
// only when that form exists, so the user's path is never lost.  Nothing
// found: the cannot-load message; a start the system refuses is told.
// True when the program started.
bool RunYourProgram(VaultSettings &settings, QWidget *parent = nullptr);

}  // namespace vh::vault
