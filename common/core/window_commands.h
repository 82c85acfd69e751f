#pragma once
// Windows that keep their commands as named actions, so a key, a button and
// a menu item run the same one and a command can be found by its name.

#include <QList>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace vh {

// Adds the command to the menu, or to the bar when there is no menu; a bar
// command's key works without a menu to open. The action joins `commands`.
QAction *addNamedCommand(QWidget *window, QMenuBar *bar, QMenu *menu, const char *name, const QString &caption,
                         const QString &shortcut, std::function<void()> handler, QList<QAction *> &commands);
QAction *namedCommand(const QList<QAction *> &commands, const QString &name);

}  // namespace vh
