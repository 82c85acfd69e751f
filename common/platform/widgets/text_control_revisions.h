#pragma once
// What the walk over a text's tracked changes asks beside TextControl's
// own change calls (text_control.h): where a change ends, and whose the
// changes are.  A read-only text takes no change: trackChangeAccept()
// answers false there and leaves the change.

#include <QString>

namespace vh {

class TextControl;

// The position after change `id`, -1 for no such change.
int trackChangeEnd(const TextControl &text, int id);
// The authors of the text's changes, each once, in text order, ", "
// between them ("" when no change has one).
QString trackChangeUsers(const TextControl &text);
// Every change of the text accepted (or rejected) at once, in one undo
// step: the number taken, or -1 when the text takes none (read-only).
// One walk over the text, where change-by-change calls walk it each time.
int trackChangeResolveAll(TextControl &text, bool accept);

}  // namespace vh
