#pragma once
// Columns that share a list's width by fixed parts (the fractions of the
// width a window's layout gives each column) keep their parts as far as the
// room allows, but never show a header cut: a column narrower than its
// header's caption takes the width the caption needs, and what it takes
// beyond its part comes off the other columns, in proportion to what each
// has above its own header's need.  A column of width 0 stays hidden.

#include <vector>

class QHeaderView;

namespace vh {

// The widths given, each raised to at least its need (a width of 0
// excepted), the others lowered to pay for it while they have room above
// their own need.  When the room is too small for every caption the
// columns keep their needs and together reach past the room.
std::vector<int> keepCaptionsWhole(std::vector<int> widths, const std::vector<int> &needs);

// The width each section of a horizontal header needs to show its caption
// whole: the caption in the header's font, the style's margins on both
// sides and the sort indicator where the section shows it.
std::vector<int> headerCaptionNeeds(const QHeaderView *header);

// Sets the sections of the header to the widths (one per section, by
// their shares of the view's width), keeping every caption whole.
void setSharedColumnWidths(QHeaderView *header, const std::vector<int> &widths);

}  // namespace vh
