#include "corpus/search/search_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace vh::corpus {

QMenu *addSearchMenu(QMenuBar *bar, QObject *context, const QString &title, const char *menuName,
                     const QList<SearchMenuItem> &items, QList<QAction *> &added) {
  QMenu *menu = bar->addMenu(title);
  menu->setObjectName(QLatin1String(menuName));
  for (const SearchMenuItem &item : items) {
    QAction *a = menu->addAction(item.caption);
    a->setObjectName(QLatin1String(item.name));
    if (*item.shortcut)
      a->setShortcut(QKeySequence::fromString(QLatin1String(item.shortcut), QKeySequence::PortableText));
    QObject::connect(a, &QAction::triggered, context, item.run);
    added << a;
  }
  return menu;
}

}  // namespace vh::corpus
