#pragma once
// How many buttons a line of the first tool row holds: the buttons keep
// their order and their size, and the row wraps onto more lines only when
// the larger button sizes would make it wider than the screen.

#include <QList>

namespace vh::shelver {

// The width the buttons need laid out `columns` to a line, in order, line
// by line: each column as wide as its widest button, `spacing` pixels
// between columns.
int toolButtonLinesWidth(const QList<int> &widths, int columns, int spacing);

// The columns, at most `mostColumns`, whose lines fit `room` pixels: the
// fewest lines that fit, the buttons shared evenly among them; one column
// when none fits.
int toolButtonColumnsToFit(const QList<int> &widths, int spacing, int room, int mostColumns);

}  // namespace vh::shelver
