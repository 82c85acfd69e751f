#pragma once
// The search windows' menus, each built from a table of named commands so
// that tests and key tables can find an action by its name.

#include <QList>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace vh::corpus {

struct SearchMenuItem {
  const char *name;
  QString caption;
  const char *shortcut;  // portable text; "" for none
  std::function<void()> run;
};

// Adds the menu `title` (object name `menuName`) with one action per item,
// each run in `context`; `added` receives the actions in order.
QMenu *addSearchMenu(QMenuBar *bar, QObject *context, const QString &title, const char *menuName,
                     const QList<SearchMenuItem> &items, QList<QAction *> &added);

}  // namespace vh::corpus
