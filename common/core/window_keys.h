#pragma once
// A window that stays open beside a program's main window (modeless) gets
// its own keys first.  The main window's menu commands are shortcuts of
// the whole program, so without this a key that the window's own menu
// also has is ambiguous and runs nothing, and a key the window handles in
// a list or text box runs the main window's command instead.

#include <QKeyCombination>
#include <functional>
#include <initializer_list>

class QKeySequence;
class QMdiSubWindow;
class QObject;
class QWidget;

namespace vh {

// Installed once by the first program-wide menu key: any window in front
// whose own menu key another window holds for the whole program runs its
// own command, where Qt would run neither.
void keepOwnKeysBeforeProgramKeys();

// `ownKey` runs a key that the window handles itself in the widget that has
// the focus (true: handled, the key goes no further); the shortcuts of the
// window's own actions (its menu commands) come after it, unless the
// focused widget takes the key itself (a text box's Ctrl+A).  Both are
// given the key before any shortcut of the program; other keys go on as
// before.
using WindowKeyHandler = std::function<bool(QWidget *focus, QKeyCombination key)>;
void keepWindowKeysFirst(QWidget *window, WindowKeyHandler ownKey = {});

// The same for a window whose menu keys come ahead even of the editing
// keys of its boxes (a box's Ctrl+Y or Ctrl+L is the menu's there).
void keepMenuKeysFirst(QWidget *window);
// Runs the window's own menu command of that key; false when it has none
// (none enabled, or only one a widget of it holds).
bool runWindowMenuKey(QWidget *window, QKeyCombination key);

// The same for a window whose widgets act on their keys in their own key
// press (a grid's F5, a text pane's Ctrl+F): `widgetTakes` names the keys
// the widget acts on; they are kept from the program's shortcuts and reach
// the widget as usual.
using WidgetKeyTest = std::function<bool(QObject *watched, QKeyCombination key)>;
void keepWidgetKeysFirst(QWidget *window, WidgetKeyTest widgetTakes);

// Alt and the underlined letter of a button shown in one of `panels`
// presses that button (true).  Run from a window's own key handler, it comes
// ahead of a menu bar title with the same letter, where Qt would find both
// and press neither.
bool pressButtonByAltLetter(std::initializer_list<QWidget *> panels, QKeyCombination key);
// The same only where no other button of `panels` shows the letter: where
// two do, the key stays Qt's, which moves the focus between them.
bool pressSoleButtonByAltLetter(std::initializer_list<QWidget *> panels, QKeyCombination key);
// A window whose buttons' Alt letters come first, ahead of its menu bar's
// titles and the program's keys (`soleOnly`: only a letter one button
// alone shows).
void keepButtonLettersFirst(QWidget *window, bool soleOnly = false);

// The toolkit's menu of a child window closes it with the platform's close
// keys, Ctrl+W among them: where one is also a key of the program's menu,
// both would be found and neither run.  Each key `isMenuKey` names is taken
// out of the child window's menu.
void keepMenuKeysFromChildWindowMenu(QMdiSubWindow *child, const std::function<bool(const QKeySequence &)> &isMenuKey);
// The same for every key of the given menu commands.
void keepMenuKeysFromChildWindowMenu(QMdiSubWindow *child, const QList<QAction *> &menuCommands);

}  // namespace vh
