#pragma once
// The track-changes switch (settings line 704): a text takes it when it
// is first shown, and then records changes or not on its own; the main
// window's button and the tracked-changes window switch the active text's
// own recording and the setting with it.

#include <QString>

namespace vh {
class TextControl;
}

namespace vh::scribe {

// The text records changes while the setting is 1, under the user name of
// settings line 769 (the program's name when none is set).
void ApplyTrackChangesState(TextControl *text);
// Flips the active text's recording (the setting's without a text), keeps
// it as the setting and says which it is.
void ToggleTrackChanges();
// The active text's own recording; the setting's without a text.
bool TrackChangesOn();
// `text` records changes or not, and the setting follows.
void SetTextTracking(TextControl &text, bool on);
// Whose tracked changes and comments they are: the user name of settings
// line 769, or the program's name.
QString RemarkAuthorName();

}  // namespace vh::scribe
