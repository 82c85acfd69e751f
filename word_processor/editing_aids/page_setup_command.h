#pragma once
// The page setup of the active text (the shared page dialog with what the
// word processor adds: its unit, its altered flag, its file picker).

#include <functional>

namespace vh::scribe {

// `shiftText` moves the active text's left edge in its window (0 left, 1
// right); the dialog's steps stop at 0.  Returns the dialog's result: 1
// when page values were applied.
int ShowPageSetup(std::function<void(int direction)> shiftText);

}  // namespace vh::scribe
