#pragma once
// The key-press routine that the text panes of the word processor's tool
// windows share: Tab never replaces a selection, and while "Use &smart
// quotes when typing" is ticked a straight quote typed becomes the curly
// one that the character before the caret asks for.

namespace vh {
class TextControl;
}

namespace vh::scribe {

namespace line {
inline constexpr int SmartQuotes = 49;
}

// The code becomes 0 when the pane is to do nothing more with the key.
// Tab is dropped only over a selection when tabOnlyWithSelection, else
// always (the comment, field, bookmark and footnote boxes).
void SmartQuotesKeyPress(TextControl *box, int &code, bool tabOnlyWithSelection = false);
// Puts the routine on a pane's key presses.
void AttachSmartQuotes(TextControl *box, bool tabOnlyWithSelection = false);

}  // namespace vh::scribe
