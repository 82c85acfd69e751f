#include "common/viewer_dialogs/image_view_window.h"

#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

#include "common/platform/documents/image_file.h"
#include "common/platform/system/message_box.h"

namespace vh {

QRect naturalImageBox(const QSize &inner, const QSize &natural) {
  QRect box;
  if (inner.height() > natural.height())
    box.setRect(0, (inner.height() - natural.height()) / 2, 0, natural.height());
  else
    box.setRect(0, 0, 0, inner.height());
  if (inner.width() > natural.width()) {
    box.setLeft((inner.width() - natural.width()) / 2);
    box.setWidth(natural.width());
  } else {
    box.setLeft(0);
    box.setWidth(inner.width());
  }
  return box;
}

QRect grownImageBox(const QSize &inner, const QRect &box) {
  const int dv = inner.height() - box.height(), dh = inner.width() - box.width();
  if (dv < dh) {
    const int width = box.width() + dv;
    return {(inner.width() - width) / 2, 0, width, inner.height()};
  }
  const int height = box.height() + dh;
  return {0, (inner.height() - height) / 2, inner.width(), height};
}

frmViewImage::frmViewImage(const QString &path, QWidget *mainWindow, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmViewImage"));
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFrameShape(QFrame::Box);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->installEventFilter(this);
  if (mainWindow) setGeometry(mainWindow->geometry());
  if (path.isEmpty()) return;
  setWindowTitle(QStringLiteral("File: ") + QFileInfo(path).fileName() + QStringLiteral("  ( F12 = Stretch Image )"));
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QImage picture = reader.read();
  if (picture.isNull()) {
    msgBox(loadPictureErrorText(path, reader.errorString()), mb::OkOnly | mb::Exclamation);
    Image1->hide();
    return;
  }
  Image1->setPixmap(QPixmap::fromImage(picture));
  natural_ = picture.size();
  stretched_ = true;
  SwitchSize();
}

void frmViewImage::showModal(const QString &path, QWidget *mainWindow, QWidget *parent) {
  frmViewImage window(path, mainWindow, parent);
  runModal(window);
}

void frmViewImage::place() {
  if (natural_.isEmpty()) return;
  const QRect natural = naturalImageBox(size(), natural_);
  // At its own size a picture larger than the window is cut at the
  // window's edges from its top-left corner, never squeezed into the box.
  Image1->setScaledContents(stretched_);
  Image1->setGeometry(stretched_ ? grownImageBox(size(), natural) : natural);
}

void frmViewImage::SwitchSize() {
  Image1->hide();
  stretched_ = !stretched_;
  place();
  if (!natural_.isEmpty()) Image1->show();
}

void frmViewImage::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_F12 && event->modifiers() == Qt::NoModifier) {
    SwitchSize();
    return;
  }
  // Modifier keys alone are not keys the user pressed to leave.
  if (event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control || event->key() == Qt::Key_Alt ||
      event->key() == Qt::Key_Meta)
    return;
  accept();
}

void frmViewImage::mousePressEvent(QMouseEvent *) { accept(); }

bool frmViewImage::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
    accept();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmViewImage::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  place();
}

}  // namespace vh
