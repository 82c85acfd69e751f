#pragma once
// The launcher's menus: six drop-down menus, the divider "||" and eight
// one-click items on the bar, built once from one table.  A chosen item
// is looked up by its caption, exactly, and runs the command of the first
// row with that caption.  Two items given the same shortcut both show it;
// the key goes to the first of them in menu order.

#include <QHash>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>

class QAction;
class QMenuBar;

namespace vh::chore {

enum class MenuItemKind { Item = 0, Separator = 3, Title = 10, BarItem = 11 };

struct MenuRow {
  const char *parent;   // the drop-down's key; nullptr on the bar
  const char *key;
  MenuItemKind kind;
  const char *caption;
  const char *icon;     // icon key, "" for none
  int modifiers;        // 1 Shift, 2 Ctrl, 4 Alt, summed
  int virtualKey;       // Windows key code, 0 for none
  const char *command;  // the routine it runs, "" for none
};

const QList<MenuRow> &launcherMenuRows();

// Shift/Ctrl/Alt sum and a Windows key code as a key sequence.
QKeySequence shortcutOf(int modifiers, int virtualKey);

// The icon stored under a key ("k1" ... "k65", letter case ignored); none
// for a key without a picture.
QIcon GetMenuIcon(const QString &key);

class LauncherMenus {
 public:
  using Handler = std::function<void()>;
  // What each routine name runs.
  void setHandler(const QString &command, Handler handler) { handlers_[command] = std::move(handler); }
  bool hasHandler(const QString &command) const { return handlers_.contains(command); }

  // Adds every row to the bar.
  void BuildLauncherMenus(QMenuBar *bar);
  // The command of the first row with exactly this caption; "" for a
  // title, a separator, the divider or an unknown caption.
  static QString commandOfCaption(const QString &caption);
  // Runs the caption's command; false when it names none.
  bool dispatch(const QString &caption);
  // Runs a routine by name; false when none is set for it.
  bool run(const QString &command) const;

  // The bar's action for a caption (the first with it), nullptr for none.
  QAction *action(const QString &caption) const;

 private:
  QHash<QString, Handler> handlers_;
  QList<QAction *> actions_;
};

// The menus' font: name, whole points, bold.  An empty name or a size of 0
// keeps the designed "Tahoma" 8.25.
void setMenuFont(QMenuBar *bar, const QString &name, int size, bool bold);

}  // namespace vh::chore
