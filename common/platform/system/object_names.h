#pragma once
// Windows give their controls the names the program's code and tests know
// them by (cmdOk, txtFileName, ...), so a test finds a control by name; and
// marks for what a control is on purpose.

#include <QLatin1String>
#include <QWidget>

namespace vh {

// A frame a window raises over its panes on purpose while the user works
// in it (a pending-action frame, a list to choose from), as the window's
// design shows it.  The layout checks of the tests know it by this mark and
// do not count it as covering the panes below it.
inline constexpr char kOverlayProperty[] = "vhOverlay";
inline void markAsOverlay(QWidget *frame) {
  if (frame) frame->setProperty(kOverlayProperty, true);
}

template <class W>
W *objectNamed(W *widget, const char *name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

}  // namespace vh
