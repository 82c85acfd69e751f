#pragma once
// Where a main window goes after the window-size window's answer: result 1
// a placement (0 the whole work area, 1 the left half, 2 the top half, 3
// the right half, 4 the bottom half, 5 centred at its size, 6 centred at
// the work area's full height), result 2 a percentage of the work area,
// centred.  All in twips.

#include <QList>

#include "common/core/window_placement.h"

namespace vh {

TwipsRect windowSizePlace(int result, int index, const QList<int> &percents, const TwipsRect &workArea,
                          const TwipsRect &current);

}  // namespace vh
