#pragma once
// Whether a window shows its controls whole: at a size a screen gives it,
// no control sticks out of the area that holds it, none lies over another
// one beside it, and none is too small for its own caption.  A test sizes
// the window as a 1600 x 1000 or a 1280 x 720 screen would and expects no
// faults.

#include <QSize>
#include <QStringList>

class QWidget;

namespace vh::test {

// The two screens every window must fit, less what a desktop keeps for its
// panel and a window for its title bar and frame.
inline constexpr QSize kLargeScreenWindow{1600 - 20, 1000 - 80};
inline constexpr QSize kSmallScreenWindow{1280 - 20, 720 - 80};

// One line for each fault among the controls shown inside root ("cmdOk
// (QPushButton) sticks out of frmParameters", ...); empty when none.  The
// inner parts of views, combo boxes and spin boxes are theirs to draw and
// are not looked at.
QStringList layoutFaults(const QWidget *root);

// Resizes the window to the size (its minimum size permitting), lets it lay
// itself out and returns its faults; a window whose minimum size is larger
// than the size says so too.
QStringList layoutFaultsAt(QWidget *window, QSize size);

}  // namespace vh::test
