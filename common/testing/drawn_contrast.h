#pragma once
// Whether what a view draws can be read: the contrast between the darkest
// and the lightest pixel of a row as it is drawn (its text against its
// background), as the ratio of their relative luminances (1 none, 21 black
// on white).  Text is read easily from about 4.5, hardly below 3.

class QAbstractItemView;
class QModelIndex;

namespace vh::test {

// The row of the index, less the two pixel lines at its foot where a grid
// line may be drawn.
double drawnRowContrast(QAbstractItemView *view, const QModelIndex &index);

}  // namespace vh::test
