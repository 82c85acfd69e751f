#include "common/core/mdi_helpers.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QUrl>

#include "common/platform/system/message_box.h"

namespace vh {

QMdiSubWindow *subWindowHolding(const QMdiArea *area, const QWidget *widget) {
  if (!area || !widget) return nullptr;
  for (QMdiSubWindow *sub : area->subWindowList())
    if (sub->widget() == widget) return sub;
  return nullptr;
}

void tileSubWindows(QMdiArea *area, Qt::Orientation stacking) {
  if (!area) return;
  QList<QMdiSubWindow *> shown;
  for (QMdiSubWindow *sub : area->subWindowList())
    if (sub->isVisible()) shown.append(sub);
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

QStringList droppedFiles(const QMimeData *data) {
  QStringList files;
  if (data && data->hasUrls())
    for (const QUrl &url : data->urls())
      if (url.isLocalFile()) files << url.toLocalFile();
  if (files.isEmpty()) msgBox(QStringLiteral("Data is an unspecified format."), mb::OkOnly | mb::Exclamation);
  return files;
}

}  // namespace vh
