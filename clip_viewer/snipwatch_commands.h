#pragma once
// The main window's menus and tool bar, each item bound to a command by
// name.  The window runs a command through its own handler, or shows the
// not-available box for one whose window this installation lacks, so no
// item is ever silently dead.

#include <QList>
#include <QString>

namespace vh::snipwatch {

struct MenuItemSpec {
  QString caption;   // "" for a separator
  QString shortcut;  // portable key text ("Ctrl+Shift+F2"), "" for none
  QString name;      // the item's name, which is also its command
  bool visible = true;
};

struct MenuSpec {
  QString caption;
  QString name;
  QList<MenuItemSpec> items;
};

// The menu bar, in order.
const QList<MenuSpec> &mainMenus();

struct ToolButtonSpec {
  int left = 0;  // twips
  QString name;
  QString toolTip;
  QString command;  // the menu command it runs, or its own name
};

// The tool bar, from left to right.
const QList<ToolButtonSpec> &toolButtons();

}  // namespace vh::snipwatch
