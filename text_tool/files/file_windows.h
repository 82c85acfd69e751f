#pragma once
// The frame's commands whose windows live in this library, set once when
// the program's document windows are installed.

namespace vh::workbench {

class Workbench;

void installFileWindows(Workbench &wb);

}  // namespace vh::workbench
