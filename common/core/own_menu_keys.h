#pragma once
// A window beside a main window whose menu keys hold for the whole program:
// when both have a command on one key, Qt finds both and runs neither.  The
// window takes its own menu keys first while one of its widgets has them.

class QEvent;
class QObject;
class QWidget;

namespace vh {

// For an application-wide event filter of `window`: true when the key event
// was one of the window's enabled menu keys, pressed in one of its widgets;
// the key press then has run that command.
bool takeOwnMenuKey(QWidget *window, QObject *watched, QEvent *event);

}  // namespace vh
