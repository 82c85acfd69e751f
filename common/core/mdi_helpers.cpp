#include "common/core/mdi_helpers.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace vh {

QMdiSubWindow *subWindowHolding(const QMdiArea *area, const QWidget *widget) {
  if (!area || !widget) return nullptr;
  for (QMdiSubWindow *sub : area->subWindowList())
    if (sub->widget() == widget) return sub;
  return nullptr;
}

}  // namespace vh
