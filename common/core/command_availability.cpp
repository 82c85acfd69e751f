#include "common/core/command_availability.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace vh {

CommandAvailability::CommandAvailability(QWidget *window) : QObject(window), window_(window) {
  // The shortcut override reaches the focus widget before Qt matches the
  // key against the shortcuts, so a command enabled a moment ago (a
  // document just opened) already answers its key.
  qApp->installEventFilter(this);
}

void CommandAvailability::require(const Condition &condition, std::initializer_list<QAction *> actions) {
  require(condition, QList<QAction *>(actions));
}

void CommandAvailability::require(const Condition &condition, const QList<QAction *> &actions) {
  Entry e{condition, {}, {}};
  for (QAction *a : actions) e.actions.append(a);
  add(std::move(e));
}

void CommandAvailability::requireForWidgets(const Condition &condition, std::initializer_list<QWidget *> widgets) {
  Entry e{condition, {}, {}};
  for (QWidget *w : widgets) e.widgets.append(w);
  add(std::move(e));
}

void CommandAvailability::add(Entry entry) {
  entries_.append(std::move(entry));
  refresh();
}

void CommandAvailability::watch(QMenuBar *bar) {
  if (!bar) return;
  for (QAction *a : bar->actions())
    if (a->menu()) watch(a->menu());
}

void CommandAvailability::watch(QMenu *menu) {
  if (!menu) return;
  connect(menu, &QMenu::aboutToShow, this, &CommandAvailability::refresh, Qt::UniqueConnection);
  for (QAction *a : menu->actions())
    if (a->menu()) watch(a->menu());
}

void CommandAvailability::refresh() {
  for (const Entry &e : std::as_const(entries_)) {
    const bool on = e.condition ? e.condition() : true;
    for (const QPointer<QAction> &a : e.actions)
      if (a) a->setEnabled(on);
    for (const QPointer<QWidget> &w : e.widgets)
      if (w) w->setEnabled(on);
  }
}

bool CommandAvailability::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::ShortcutOverride && window_) {
    auto *w = qobject_cast<QWidget *>(watched);
    if (w && w->window() == window_) refresh();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vh
