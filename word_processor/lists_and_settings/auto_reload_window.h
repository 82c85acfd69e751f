#pragma once
// "On starting program: tick box to selected files to autoload": the
// suite's auto-reload window (frmAutoReload of common/file_dialogs) in
// VH_Scribe's form, on the open documents, VH_Scribe's settings lines, its
// tree file picker and its failure boxes.

#include "common/file_dialogs/auto_reload_window.h"

class QWidget;

namespace vh::scribe {

AutoReloadForm scribeAutoReloadForm();

// The window from the main window's "Manage auto reloa&ding": with
// DialogResult 33 the ticked entries whose files exist are opened at their
// carets.
void ShowAutoReloadWindow(QWidget *owner);

}  // namespace vh::scribe
