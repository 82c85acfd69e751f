#pragma once
// The desktop's convention for commands that need something the window
// does not hold yet (an open document, a selection): such a command is
// greyed while it cannot apply, so neither its menu item, its shortcut nor
// its tool button does nothing without a word.  A command that needs
// nothing (About, settings, a lister) is never registered and always works.
//
// Each registered action or button carries the condition it needs.  They
// are brought up to date as a watched menu opens, just before a key of the
// window is matched against the shortcuts, and whenever the program calls
// refresh() (after a document was opened or closed).

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <initializer_list>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace vh {

class CommandAvailability : public QObject {
 public:
  // window: the top-level window whose keys refresh the commands before
  // its shortcuts are matched.
  explicit CommandAvailability(QWidget *window);

  using Condition = std::function<bool()>;
  void require(const Condition &condition, std::initializer_list<QAction *> actions);
  void require(const Condition &condition, const QList<QAction *> &actions);
  void requireForWidgets(const Condition &condition, std::initializer_list<QWidget *> widgets);

  // Refreshes the commands each time the menu, or a menu of the bar, or
  // one of their sub-menus opens.
  void watch(QMenuBar *bar);
  void watch(QMenu *menu);

  void refresh();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  struct Entry {
    Condition condition;
    QList<QPointer<QAction>> actions;
    QList<QPointer<QWidget>> widgets;
  };
  void add(Entry entry);
  QList<Entry> entries_;
  QPointer<QWidget> window_;
};

}  // namespace vh
