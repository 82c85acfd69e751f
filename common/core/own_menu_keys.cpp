#include "common/core/own_menu_keys.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

#include "common/core/control_helpers.h"

namespace vh {

bool takeOwnMenuKey(QWidget *window, QObject *watched, QEvent *event) {
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
  auto *widget = qobject_cast<QWidget *>(watched);
  if (!widget || widget->window() != window) return false;
  QAction *a = actionForKey(window->actions(), static_cast<QKeyEvent *>(event), true);
  if (!a) return false;
  // Taking the override makes Qt send the key press here instead of looking
  // for a shortcut; the press runs the command.
  event->accept();
  if (event->type() == QEvent::KeyPress) a->trigger();
  return true;
}

}  // namespace vh
