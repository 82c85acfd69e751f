#pragma once
// The formatting keys the clipboard viewer's and the web browser's forms of
// the secondary text window share: Ctrl+0, 4, 7 and 8, Ctrl+Shift+B,
// Ctrl+F3, Alt+F3, Alt+S and Ctrl+A.

namespace vh {

class frm_RTF_HTM;

// True when the key was one of them (and has been acted on).
bool formKey(frm_RTF_HTM &window, int key, int shift);

}  // namespace vh
