#pragma once
// The auto-replace list and the auto-correction list of the active text:
// the shared windows with the word processor's settings lines, its list
// patterns, its 64-character entries and its correction tables.

class QWidget;

namespace vh {
class TextControl;
}

namespace vh::scribe {

inline constexpr int kScribeAutoCorrectEntryLimit = 64;

// The auto-replace window over `target` (the active text); true when the
// runs replaced something, so that the caller marks the text altered.
bool ShowAutoReplace(TextControl &target, QWidget *parent);
// The auto-correction window; on closing its rows become the tables the
// document windows correct with.
void ShowAutoCorrection(QWidget *parent);

}  // namespace vh::scribe
