#include "common/core/mdi_helpers.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QStyle>
#include <algorithm>
#include <QUrl>

#include "common/platform/system/message_box.h"

namespace vh {

QMdiSubWindow *subWindowHolding(const QMdiArea *area, const QWidget *widget) {
  if (!area || !widget) return nullptr;
  for (QMdiSubWindow *sub : area->subWindowList())
    if (sub->widget() == widget) return sub;
  return nullptr;
}

namespace {

QList<QMdiSubWindow *> shownSubWindows(const QMdiArea *area) {
  QList<QMdiSubWindow *> shown;
  if (area)
    for (QMdiSubWindow *sub : area->subWindowList())
      if (sub->isVisible()) shown.append(sub);
  return shown;
}

}  // namespace

void takeStateOfFrontWindow(QMdiSubWindow *window, const QMdiSubWindow *front) {
  if (!window) return;
  const bool maximised = front && front != window ? front->isMaximized() : window->isMaximized();
  if (maximised) {
    if (!window->isMaximized()) window->showMaximized();
  } else if (window->isMinimized() || window->isMaximized()) {
    window->showNormal();
  }
}

void tileSubWindows(QMdiArea *area, Qt::Orientation stacking) {
  const QList<QMdiSubWindow *> shown = shownSubWindows(area);
  if (shown.isEmpty()) return;
  const QSize room = area->viewport()->size();
  const int n = int(shown.size());
  for (int k = 0; k < n; ++k) {
    shown[k]->showNormal();
    if (stacking == Qt::Vertical)
      shown[k]->setGeometry(0, room.height() * k / n, room.width(), room.height() / n);
    else
      shown[k]->setGeometry(room.width() * k / n, 0, room.width() / n, room.height());
  }
}

void cascadeSubWindows(QMdiArea *area) {
  QList<QMdiSubWindow *> shown = shownSubWindows(area);
  if (shown.isEmpty()) return;
  // The active window comes last, in front, with every title bar showing
  // above it.
  if (QMdiSubWindow *active = area->activeSubWindow(); shown.removeOne(active)) shown.append(active);
  const QSize room = area->viewport()->size();
  const int step = std::max(area->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, shown.first()), 1);
  const int n = int(shown.size());
  const int width = std::max(room.width() - (n - 1) * step, room.width() / 2);
  const int height = std::max(room.height() - (n - 1) * step, room.height() / 2);
  // Where the room runs out the steps begin again at the corner.
  const int across = std::max((room.width() - width) / step, 0) + 1;
  const int down = std::max((room.height() - height) / step, 0) + 1;
  const int places = std::min(across, down);
  for (int k = 0; k < n; ++k) {
    shown[k]->showNormal();
    const int offset = (k % places) * step;
    shown[k]->setGeometry(offset, offset, width, height);
    shown[k]->raise();
  }
}

void arrangeMinimisedSubWindows(QMdiArea *area) {
  if (!area) return;
  const QRect room = area->viewport()->rect();
  int x = 0, bottom = room.bottom() + 1;
  for (QMdiSubWindow *w : area->subWindowList()) {
    if (!w->isMinimized()) continue;
    const QSize icon = w->size();
    if (x > 0 && x + icon.width() > room.width()) {
      x = 0;
      bottom -= icon.height();
    }
    w->move(x, bottom - icon.height());
    x += icon.width();
  }
}

QStringList droppedFiles(const QMimeData *data) {
  QStringList files;
  if (data && data->hasUrls())
    for (const QUrl &url : data->urls())
      if (url.isLocalFile()) files << url.toLocalFile();
  if (files.isEmpty()) msgBox(QStringLiteral("Data is an unspecified format."), mb::OkOnly | mb::Exclamation);
  return files;
}

QString captionShowingAmpersands(QString title) { return title.replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace vh
