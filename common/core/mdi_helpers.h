#pragma once
// The multi-document editors' windows in their main window's area.

#include <QStringList>

class QMdiArea;
class QMimeData;
class QMdiSubWindow;
class QWidget;

namespace vh {

// The area's window that holds the widget, nullptr when none does.
QMdiSubWindow *subWindowHolding(const QMdiArea *area, const QWidget *widget);

// The local files of a drop on the main window; none, after telling the
// user, when the drop holds no files.
QStringList droppedFiles(const QMimeData *data);

}  // namespace vh
