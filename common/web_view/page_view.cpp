#include "common/web_view/page_view.h"

#include <QContextMenuEvent>
#include <QMetaMethod>

namespace vh {

void PageView::contextMenuEvent(QContextMenuEvent *event) {
  // A window that does not ask keeps the engine's own menu.
  if (!isSignalConnected(QMetaMethod::fromSignal(&PageView::contextMenuAsked))) {
    QWebEngineView::contextMenuEvent(event);
    return;
  }
  Q_EMIT contextMenuAsked(event->pos());
}

}  // namespace vh

#include "moc_page_view.cpp"
