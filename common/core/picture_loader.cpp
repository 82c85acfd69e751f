#include "common/core/picture_loader.h"

#include <QLabel>
#include <QMdiArea>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include "common/platform/documents/image_file.h"

namespace vh {

namespace {
std::optional<QPixmap> drawnPicture(const QString &path, QSize size) {
  int w = size.width(), h = size.height();
  const std::optional<QImage> image = LoadPictureScaled(path, w, h, Qt::white);
  if (!image || image->isNull()) return std::nullopt;
  return QPixmap::fromImage(*image);
}
}  // namespace

bool LoadPictureIntoBox(const QString &path, QLabel *box, bool fit) {
  if (!box) return false;
  const std::optional<QPixmap> picture = drawnPicture(path, fit ? box->contentsRect().size() : QSize(-1, -1));
  if (!picture) return false;
  box->setPixmap(*picture);
  return true;
}

bool SetFormBackground(const QString &path, QWidget *window, bool fullSize) {
  if (!window) return false;
  const QSize size = fullSize ? window->frameGeometry().size() : window->size();
  const std::optional<QPixmap> picture = drawnPicture(path, size);
  if (!picture) return false;
  // The palette's brush is the one background: setting it again replaces
  // the earlier picture, however soon it follows.
  QPalette p = window->palette();
  p.setBrush(QPalette::Window, *picture);
  window->setPalette(p);
  window->setAutoFillBackground(true);
  return true;
}

bool SetMdiBackground(const QString &path, QMdiArea *area, bool fullSize) {
  if (!area) return false;
  const QSize size = fullSize ? area->frameGeometry().size() : area->viewport()->size();
  const std::optional<QPixmap> picture = drawnPicture(path, size);
  if (!picture) return false;
  area->setBackground(*picture);
  return true;
}

}  // namespace vh
