#pragma once
// The multi-document editors' windows in their main window's area.

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace vh {

// The area's window that holds the widget, nullptr when none does.
QMdiSubWindow *subWindowHolding(const QMdiArea *area, const QWidget *widget);

}  // namespace vh
