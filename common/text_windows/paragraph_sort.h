#pragma once
// Sorting paragraphs in place: the paragraphs a selection touches (every
// paragraph when nothing is selected) put in order by their first 80
// characters, each keeping its own character and paragraph formatting.
// The text is changed directly, in one undo step; the clipboard is not
// used.

class QTextCursor;

namespace vh {

// Sorts through the cursor's document; the cursor then selects the sorted
// paragraphs.  False (and nothing changed) when fewer than two paragraphs
// are concerned.
bool sortParagraphsInPlace(QTextCursor &cursor, bool descending);

}  // namespace vh
