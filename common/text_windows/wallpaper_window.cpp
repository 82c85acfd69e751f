#include "common/text_windows/wallpaper_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/password_hash.h"

namespace vh {

frmWallpaper::frmWallpaper(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmWallpaper"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setStyleSheet(QStringLiteral("QDialog#frmWallpaper { background: rgb(128, 128, 128); }"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto *menu = new QMenuBar(this);
  menu->addAction(QStringLiteral("E&xit"), this, &frmWallpaper::requestClose);
  layout->setMenuBar(menu);
  Image1 = objectNamed(new QLabel(this), "Image1");
  Image1->setAlignment(Qt::AlignCenter);
  Image1->installEventFilter(this);
  layout->addWidget(Image1, 1);
}

void frmWallpaper::showModal(QWidget *parent) {
  frmWallpaper window(parent);
  window.setWindowState(Qt::WindowMaximized);
  runModal(window);
}

bool frmWallpaper::mayLeave() {
  const auto typed = inputBox(QStringLiteral("Enter password to return to program."));
  const QString stored = Host::current().setting(wallpaperrole::Password).toString();
  if (stored.isEmpty()) return true;
  // The line may still hold a plain password that was never protected.
  if (typed && verifyPassword(*typed, protectedPassword(stored))) return true;
  msgBox(QStringLiteral("Wrong password!"), mb::OkOnly | mb::Critical);
  return false;
}

void frmWallpaper::requestClose() {
  if (!mayLeave()) return;
  leaving_ = true;
  done(QDialog::Accepted);
}

bool frmWallpaper::showPicture() {
  picture_ = QPixmap();
  Image1->clear();
  const QString file = Host::current().setting(wallpaperrole::File).toString();
  if (file.isEmpty() || !QFileInfo(file).isFile()) {
    ShowCannotLocate(file);
    return false;
  }
  setWindowTitle(file);
  QImageReader reader(file);
  const QImage image = reader.read();
  if (image.isNull()) return false;
  picture_ = QPixmap::fromImage(image);
  layOut();
  return true;
}

void frmWallpaper::layOut() {
  if (picture_.isNull()) return;
  const QSize room = Image1->size();
  const bool stretch = Host::current().setting(wallpaperrole::Stretch).toInt() == 1;
  // A picture larger than the screen is always fitted; a smaller one only
  // when asked to.
  const bool larger = picture_.width() > room.width() || picture_.height() > room.height();
  if ((stretch || larger) && !room.isEmpty())
    Image1->setPixmap(picture_.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  else
    Image1->setPixmap(picture_);
}

void frmWallpaper::keyPressEvent(QKeyEvent *event) {
  event->accept();
  requestClose();
}

void frmWallpaper::mousePressEvent(QMouseEvent *event) {
  QDialog::mousePressEvent(event);
  requestClose();
}

bool frmWallpaper::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
    requestClose();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmWallpaper::closeEvent(QCloseEvent *event) {
  if (leaving_ || mayLeave()) {
    leaving_ = true;
    event->accept();
  } else {
    event->ignore();
  }
}

void frmWallpaper::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  showPicture();
}

void frmWallpaper::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  layOut();
}

}  // namespace vh
