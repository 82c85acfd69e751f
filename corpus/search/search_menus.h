#pragma once
// The search windows' menus, each built from a table of named commands so
// that tests and key tables can find an action by its name.

#include <QList>
#include <QString>
#include <functional>

class QAction;
class QDialog;
class QKeyEvent;
class QWidget;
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

// The items that start the suite's programs and tools, the same in every
// search window's miscellaneous menu: text tool, word processor, clipboard
// viewer, file manager, Explorer, your program, the calculation options
// (under `calculationCaption`) and the calculator.
QList<SearchMenuItem> suiteProgramItems(const QString &calculationCaption);

// A command of the program (CorpusCommands) as a menu item's action.
std::function<void()> programCommand(const char *id);

// "Centre screen": a maximised window made normal, then 95 % of `on`'s
// size and centred on it; nothing without `on`.
void centreWindowOn(QWidget *window, QWidget *on);
void centreWindowOn(QWidget *window, const QRect &on);

// The window keys of a small search window: Esc closes it (reject), the
// program's shared keys run their commands.  True when the key was taken.
bool searchWindowKey(QDialog *window, const QKeyEvent &event, bool withInternalEditor = true);

}  // namespace vh::corpus
