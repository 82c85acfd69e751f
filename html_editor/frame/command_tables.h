#pragma once
// The main window's menus, tool bar and side bar as data.  A row that
// forwards names the member of the active document window it calls (by
// name, no arguments); the others name a command of the main window.

#include <QList>
#include <QString>

namespace vh::pagewright {

enum class RowKind {
  Forward,        // the member of the active document window
  ForwardSource,  // the same in the source view, else the view warning
  Frame,          // a command of the main window
  Separator,
};

struct MenuRow {
  RowKind kind = RowKind::Separator;
  const char *name = "";     // the menu item's control name
  const char *caption = "";
  const char *keys = "";     // the shortcut set on the item ("" none), portable text
  const char *command = "";  // the member or the main window's command
};

struct MenuTable {
  const char *name = "";
  const char *caption = "";
  QList<MenuRow> rows;
};

// File, Edit, View, Insert, Format, Macro, Window, Internet, Misc and Text
// pad, in the order of the menu bar.
const QList<MenuTable> &mainMenus();

struct ToolButtonRow {
  int leftTwips = 0;
  const char *name = "";
  const char *toolTip = "";
  const char *command = "";  // a command of the main window
};
// The 23 buttons from left to right.
const QList<ToolButtonRow> &toolBarButtons();

struct SideBarRow {
  const char *caption = "";
  const char *command = "";  // a menu item's control name, or a main-window command
};
// The side bar's 17 rows, row 1 first.
const QList<SideBarRow> &sideBarRows();

// The side bar's grid width for a width step: 0 the column's own width in
// twips, 1 to 7 from 2000 to 2900 twips.
int dockstripGridWidth(int step, int columnTwips);
// The step after this one: 0 to 7 and back to 0; any other value gives 0.
int nextDockstripStep(int step);

}  // namespace vh::pagewright
