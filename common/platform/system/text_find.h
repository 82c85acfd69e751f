#pragma once
// A text found case for case inside a longer one, faster than
// QString::indexOf where the needle's first character is frequent: the
// searches of VH_Workbench's locate and of the grid's cells.

#include <QStringView>

namespace vh {

// The first place at or after `from` (0 when negative) where `needle`
// stands case for case, as QString::indexOf finds it, or -1; an empty
// needle stands at `from` while that lies within the text.
qsizetype findCaseForCase(QStringView text, qsizetype from, QStringView needle);

}  // namespace vh
