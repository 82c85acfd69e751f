#pragma once
// "Exit and auto reload": the suite's auto-reload window (frmAutoReload of
// common/file_dialogs) in the text tool's form, on the loaded texts with
// their carets, the text tool's settings lines and its file question.

#include "common/file_dialogs/auto_reload_window.h"

namespace vh::workbench {

class Workbench;

AutoReloadForm workbenchAutoReloadForm(Workbench &wb);

// The frame's "Manage auto reloadin&g": the window, then its chosen texts
// (only the focus back to the active text when `loadChosen` is false).
void ManageAutoReload(Workbench &wb, bool loadChosen = true);

}  // namespace vh::workbench
