#pragma once
// The command set of the corpus main window: the ten menus, the 27 toolbar
// buttons, the side bar's sixteen items and the context menus, each bound to
// a named command.  A command runs through CorpusCommands: what the
// program's windows registered for it, else the main window's own handler,
// else the not-available box, so that no item is ever silently dead.

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

#include "common/core/command_table.h"

class QMenu;
class QWidget;

namespace vh::corpus {

// The Edit menu's enabling reads these; -1 means the pane can undo (or
// redo) but cannot say what kind of step it is.
QString undoCaption(int undoKind);
QString redoCaption(int redoKind);

class CorpusCommands : public CommandTable {
 public:
  // The one table of the program.
  static CorpusCommands &shared();
};

struct MenuItemSpec {
  QString caption;
  QString shortcut;  // portable key text ("Ctrl+Shift+F2"), "" for none
  QString command;   // "" for an item that carries no command
  QString name;      // object name, for the items the enabling touches
};

struct MenuSpec {
  QString caption;
  QString name;
  QList<MenuItemSpec> items;  // empty for the top-level item "Dockst&rip"
  QString command;            // the command of a top-level item
};

// The menu bar, in order.
const QList<MenuSpec> &mainMenus();

struct ToolButtonSpec {
  int left = 0;  // twips, as designed
  QString name;
  QString toolTip;
  QString command;
};
const QList<ToolButtonSpec> &toolbarButtons();

struct SideBarItem {
  QString caption;
  QString command;
};
const QList<SideBarItem> &sideBarItems();

// The keys the main window answers itself (portable key text -> command).
struct KeyCommand {
  QString key;
  QString command;
};
const QList<KeyCommand> &mainWindowKeys();
// Keys of the tree, the file list, the text pane and the side bar.
const QList<KeyCommand> &paneKeys();
// Keys of the text pane alone, served before the pane keys.
const QList<KeyCommand> &textPaneKeys();

// --- Context menus (frmClickOptions) ---

struct PopupItem {
  QString caption;
  int code = 0;  // 0: the item carries no code
};
struct PopupMenuSpec {
  QString name;
  QString caption;
  QList<PopupItem> items;
};
const QList<PopupMenuSpec> &popupMenus();
const PopupMenuSpec *popupMenu(const QString &name);

// The commands of the main window's own popup menus by code.
QString treePopupCommand(int code);
QString textPopupCommand(int code);

// frmClickOptions: builds the named menu; the caller sets PopupChoice to 0,
// pops the menu up and acts on the code afterwards.  Tests answer instead
// of showing a menu: the runner gets the menu and returns the action chosen
// (nullptr: dismissed).
class ClickOptions {
 public:
  using Runner = std::function<class QAction *(QMenu &)>;
  static void setRunner(Runner runner);
  // The chosen code, 0 when dismissed or when the item has none.
  static int popup(const QString &menuName, QWidget *parent);
  static int PopupChoice;
};

}  // namespace vh::corpus
