#pragma once
// A window that stays open beside a program's main window (modeless) gets
// its own keys first.  The main window's menu commands are shortcuts of
// the whole program, so without this a key that the window's own menu
// also has is ambiguous and runs nothing, and a key the window handles in
// a list or text box runs the main window's command instead.

#include <QKeyCombination>
#include <functional>

class QWidget;

namespace vh {

// `ownKey` runs a key that the window handles itself in the widget that has
// the focus (true: handled, the key goes no further); the shortcuts of the
// window's own actions (its menu commands) come after it.  Both are given
// the key before any shortcut of the program; other keys go on as before.
using WindowKeyHandler = std::function<bool(QWidget *focus, QKeyCombination key)>;
void keepWindowKeysFirst(QWidget *window, WindowKeyHandler ownKey = {});

}  // namespace vh
