#pragma once
// Sorting paragraphs in place: the paragraphs of a range put in order by
// their first 80 characters without regard to case, each keeping its own
// character and paragraph formatting.  The range is the one the paragraph
// window collects from, and the paragraphs are the same: the first begins
// at the range start, a paragraph of blanks alone is left out (a tab is
// text), and the last is taken even without a line end.  The text is
// changed directly, in one undo step; the clipboard is not used.

#include <functional>

class QTextCursor;
class QTextDocument;

namespace vh {

struct ParagraphRange {
  int from = 0, to = 0;
};
// The range of a selection [selStart, selEnd): the whole text when nothing
// is selected; a selection that ends at the start of a paragraph leaves
// that paragraph (and the line end before it) alone; with wholeLast the
// paragraph the selection ends in is taken up to its end.
ParagraphRange paragraphSortRange(const QTextDocument &document, int selStart, int selEnd, bool wholeLast);

enum class ParagraphSortOutcome { Sorted, TooFew, Stopped };

// Sorts the paragraphs of the range in place.  keepGoing is asked every
// 512 paragraphs while they are collected, and after collecting and
// ordering when there were that many; false stops before anything
// changed.  Fewer than two paragraphs: nothing changes.  *end (when given)
// receives the end of the sorted text.
ParagraphSortOutcome sortParagraphRange(QTextDocument &document, ParagraphRange range, bool descending,
                                        const std::function<bool()> &keepGoing = {}, int *end = nullptr);

// The cursor's selection as the paragraph window takes it (the paragraph it
// ends in whole); the cursor then selects the sorted paragraphs.  False
// (and nothing changed) when fewer than two paragraphs are concerned.
bool sortParagraphsInPlace(QTextCursor &cursor, bool descending);

}  // namespace vh
