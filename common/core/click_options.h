#pragma once
// frmClickOptions: the context menus a window pops up at the mouse, held as
// data (captions, the number each item leaves, submenus).  One builder
// makes every program's menus from its tables; the popping window sets
// ClickChoice to 0, pops the menu up and, once it has closed, carries out
// the number it finds there (0: nothing was chosen).  Tests answer in place
// of a shown menu: the runner gets the menu and returns the action chosen
// (nullptr: dismissed).

#include <QList>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace vh {

struct ClickItem {
  QString caption;
  int number = 0;          // 0: the item leaves no number
  QList<ClickItem> items;  // not empty: a submenu of that caption
  QString command;         // what the item runs where it carries no number ("" none)
};

struct ClickMenu {
  QString name;  // the menu's object name ("mnuDirs")
  QString caption;
  QList<ClickItem> items;
};

class frmClickOptions {
 public:
  using Runner = std::function<QAction *(QMenu &)>;
  static void setRunner(Runner runner);
  // The number of the item chosen last, 0 when the menu closed without one.
  static int ClickChoice;
  // The menu with its submenus; each item's action carries its number.
  static std::unique_ptr<QMenu> build(const ClickMenu &menu, QWidget *parent);
  // Pops a built menu up at `at`: ClickChoice is 0 before, the chosen
  // number after, and is returned.
  static int popup(QMenu &menu, const QPoint &at);
  static int popup(const ClickMenu &menu, QWidget *parent, const QPoint &at);
  static int popup(const ClickMenu &menu, QWidget *parent);  // at the mouse
  // The action of the menu, or of one of its submenus, with that caption.
  static QAction *findItem(QMenu &menu, const QString &caption);
};

// The file manager's three menus: "&Dirs" for the folder tree, "&List" for
// the file list and "Text" for the text box of an editor window.
const ClickMenu &dirsClickMenu();
const ClickMenu &listClickMenu();
const ClickMenu &editorClickMenu();

}  // namespace vh
