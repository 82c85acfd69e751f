#pragma once
// The track-changes switch (settings line 704): applied to a text as it
// gets the focus, and switched by the main window's button.

#include <QString>

namespace vh {
class TextControl;
}

namespace vh::scribe {

// The text records changes while the setting is 1, under the user name of
// settings line 769 (the program's name when none is set).
void ApplyTrackChangesState(TextControl *text);
// Flips the setting, applies it to the active text and says which it is.
void ToggleTrackChanges();
bool TrackChangesOn();
// Whose tracked changes and comments they are: the user name of settings
// line 769, or the program's name.
QString RemarkAuthorName();

}  // namespace vh::scribe
