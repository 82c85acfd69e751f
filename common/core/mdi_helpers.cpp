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

QStringList droppedFiles(const QMimeData *data) {
  QStringList files;
  if (data && data->hasUrls())
    for (const QUrl &url : data->urls())
      if (url.isLocalFile()) files << url.toLocalFile();
  if (files.isEmpty()) msgBox(QStringLiteral("Data is an unspecified format."), mb::OkOnly | mb::Exclamation);
  return files;
}

}  // namespace vh
