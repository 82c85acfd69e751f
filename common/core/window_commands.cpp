#include "common/core/window_commands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace vh {

QAction *addNamedCommand(QWidget *window, QMenuBar *bar, QMenu *menu, const char *name, const QString &caption,
                         const QString &shortcut, std::function<void()> handler, QList<QAction *> &commands) {
  QAction *a = menu ? menu->addAction(caption) : bar->addAction(caption);
  a->setObjectName(QLatin1String(name));
  if (!shortcut.isEmpty()) {
    a->setShortcut(QKeySequence(shortcut));
    a->setShortcutContext(Qt::WindowShortcut);
    if (!menu) window->addAction(a);
  }
  QObject::connect(a, &QAction::triggered, window, [handler = std::move(handler)] { handler(); });
  commands.push_back(a);
  return a;
}

QAction *namedCommand(const QList<QAction *> &commands, const QString &name) {
  for (QAction *a : commands)
    if (a->objectName() == name) return a;
  return nullptr;
}

}  // namespace vh
