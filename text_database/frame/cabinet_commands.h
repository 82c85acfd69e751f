#pragma once
// The one table of VH_Cabinet's commands: the menu bar's items, the tool
// bar's buttons and the grid's pop-up entries, with their captions,
// shortcuts and tool tips.  A command is either the frame's own (run by
// its item name) or forwarded to the active table window, which carries a
// command of the same stem ending in "_Clack".

#include <QList>
#include <QString>

namespace vh::cabinet {

struct MenuItemRow {
  const char *name;      // the item's name; "-" rows are separator lines
  const char *caption;
  const char *shortcut;  // "" for none
  bool forwarded;        // → the active table window's <name>_Clack
};

struct MenuRow {
  const char *name;
  const char *caption;
  QList<MenuItemRow> items;  // empty: a top-level item of its own
};

// The menu bar, top level in order.  "mnuWindow" is followed by the list of
// open tables, "mnuStyles" holds the style entries.
const QList<MenuRow> &cabinetMenus();

struct StyleEntry {
  int index;
  const char *caption;
  int styleNumber;
};
const QList<StyleEntry> &cabinetStyleEntries();

// The pop-up menu over the grid: index, caption, and the menu item it runs
// ("" for separator lines).
struct PopupRow {
  int index;
  const char *caption;
  const char *item;
};
const QList<PopupRow> &cabinetPopupEntries();

// The tool bar, left to right: button name, tool tip, and the menu item it
// runs (or a command of its own: "StyleForward", "StyleBack",
// "ToggleDesktop", "mnuRowUp", "mnuRowDown").
struct ToolRow {
  const char *name;
  const char *tip;
  const char *item;
};
const QList<ToolRow> &cabinetToolButtons();

// The menu item of a name, nullptr for none.
const MenuItemRow *findMenuItem(const QString &name);

}  // namespace vh::cabinet
