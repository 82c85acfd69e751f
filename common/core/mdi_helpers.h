#pragma once
// The multi-document editors' windows in their main window's area.

#include <QString>
#include <QStringList>
#include <Qt>

class QMdiArea;
class QMimeData;
class QMdiSubWindow;
class QWidget;

namespace vh {

// The area's window that holds the widget, nullptr when none does.
QMdiSubWindow *subWindowHolding(const QMdiArea *area, const QWidget *widget);

// A window about to be brought forward takes the state of the window in
// front, maximised or normal; a minimised one comes back either way.
void takeStateOfFrontWindow(QMdiSubWindow *window, const QMdiSubWindow *front);

// The area's shown windows one above the other (Qt::Vertical, "tile
// horizontal") or side by side (Qt::Horizontal, "tile vertical"), each as
// large as its share.
void tileSubWindows(QMdiArea *area, Qt::Orientation stacking);

// The area's shown windows overlapping, each a title bar's height right of
// and below the one before it, all of one size that leaves the last one
// inside the area (never less than half the area): the windows keep no
// size of their own to be cascaded at.
void cascadeSubWindows(QMdiArea *area);

// The minimised windows in rows along the bottom of the area, from the
// left; the others stay where they are.
void arrangeMinimisedSubWindows(QMdiArea *area);

// A window's title as a tab or menu entry shows it: every "&" doubled, so
// that a file named "R&D.htm" is not shown as "RD.htm" with an access
// letter D.
QString captionShowingAmpersands(QString title);

// The local files of a drop on the main window; none, after telling the
// user, when the drop holds no files.
QStringList droppedFiles(const QMimeData *data);

}  // namespace vh
