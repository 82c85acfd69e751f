#pragma once
// Lines between the cells of a list or tree view, as the lists of the
// suite show them.  They are drawn by the view's item delegate after each
// cell, never by a style sheet on the items: such a sheet takes over the
// painting of every cell, and the current row then loses its highlight
// while its text keeps the highlight's text colour, white on white.

#include <QColor>

class QAbstractItemView;

namespace vh {

// Which lines each cell draws.
namespace item_lines {
inline constexpr int Below = 1, Right = 2, Both = Below | Right;
}

// Gives the view an item delegate that paints each cell as the style does
// and then its lines, in `colour` or, when none is given, in the view's
// mid-tone of the palette.  A view that needs a delegate of its own draws
// its lines there instead.
void showItemGridLines(QAbstractItemView *view, int lines = item_lines::Both, const QColor &colour = QColor());

}  // namespace vh
