#pragma once
// The text blocks window for the active text (Shift+Alt+K): the blocks
// chosen replace its selection; the window's settings are lines of the
// text tool's settings file.

namespace vh::workbench {

class Workbench;

void ShowTextBlocks(Workbench &wb);

}  // namespace vh::workbench
