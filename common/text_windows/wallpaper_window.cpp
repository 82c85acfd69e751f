#include "common/text_windows/wallpaper_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QPainter>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/host.h"
#include "common/text_windows/clock_window.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/password_hash.h"

namespace vh {

frmWallpaper::frmWallpaper(QWidget *parent, WallpaperOptions options) : QDialog(parent), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmWallpaper"));
  // A title and a close box (which asks for the password) only: the
  // window manager's minimise and restore would uncover the program.
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) &
                 ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
  setStyleSheet(QStringLiteral("QDialog#frmWallpaper { background: rgb(128, 128, 128); }"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto *menu = new QMenuBar(this);
  menuBar = menu;
  if (options_.fileMenu) {
    QMenu *file = menu->addMenu(QStringLiteral("&File"));
    const auto icon = [this](const char *key) {
      return options_.menuIcon ? options_.menuIcon(QString::fromLatin1(key)) : QIcon();
    };
    file->addAction(icon("k1"), QStringLiteral("&Time/date"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), this,
                    &frmWallpaper::ShowClock);
    file->addAction(icon("k2"), QStringLiteral("&Stretch"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y), this,
                    &frmWallpaper::FlipStretch);
    file->addSeparator();
    file->addAction(icon("k3"), QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_L), this,
                    &frmWallpaper::requestClose);
    for (QAction *a : file->actions()) addAction(a);
  } else {
    menu->addAction(QStringLiteral("E&xit"), this, &frmWallpaper::requestClose);
    menu->addAction(QStringLiteral("&Time/date"), this, &frmWallpaper::ShowClock);
    menu->addAction(QStringLiteral("&Stretch"), this, &frmWallpaper::FlipStretch);
    menu->addAction(QStringLiteral("&Image"), this, &frmWallpaper::ChooseImage);
  }
  layout->setMenuBar(menu);
  // The screen sees its keys before its menu bar does: a menu used from the
  // keyboard leaves the focus in the bar, which would swallow Escape.
  menu->installEventFilter(this);
  Image1 = objectNamed(new QLabel(this), "Image1");
  Image1->setAlignment(Qt::AlignCenter);
  Image1->installEventFilter(this);
  layout->addWidget(Image1, 1);
  stretched_ = Host::current().setting(wallpaperrole::Stretch).toInt() == 1;
  if (options_.decorate) options_.decorate(*this);
}

void frmWallpaper::showModal(QWidget *parent, WallpaperOptions options) {
  const bool workArea = options.showOnce;
  frmWallpaper window(parent, std::move(options));
  const std::optional<TwipsRect> area = workArea ? workAreaOf(&window, Host::current().mainWindow()) : std::nullopt;
  if (area) applyPlacement(&window, *area);
  else window.setWindowState(Qt::WindowMaximized);
  runModal(window);
}

QRect wallpaperPictureRect(const QSize &picture, const QSize &room, bool stretchSetting) {
  const int W = picture.width(), H = picture.height(), SW = room.width(), SH = room.height();
  if (W <= 0 || H <= 0 || SW <= 0 || SH <= 0) return QRect();
  const bool large = H >= SH || W >= SW;
  const bool stretched = stretchSetting ? !large : large;
  const auto centred = [](int extent, int size) { return size < extent ? (extent - size) / 2 : 0; };
  const auto percent = [](double part, double whole) { return std::lround(part / whole * 100.0); };
  if (!stretched) return QRect(centred(SW, W), centred(SH, H), W, H);
  int width = 0, height = 0;
  if (large) {
    // Reduced by the side with the larger excess.
    if (H - SH < W - SW) {
      width = SW;
      height = int(std::lround(H * (100 - percent(W - SW, W)) / 100.0));
    } else {
      height = SH;
      width = int(std::lround(W * (100 - percent(H - SH, H)) / 100.0));
    }
  } else if (SW - W < SH - H) {
    // Enlarged to fill the side with less room, cut back at the screen.
    width = SW;
    height = std::min(SH, int(std::lround(H * (100 + percent(SW - W, W)) / 100.0)));
  } else {
    height = SH;
    width = std::min(SW, int(std::lround(W * (100 + percent(SH - H, H)) / 100.0)));
  }
  return QRect(centred(SW, width), centred(SH, height), std::max(width, 1), std::max(height, 1));
}

bool frmWallpaper::mayLeave() {
  if (options_.askOnlyWithPassword && options_.hasPassword && !options_.hasPassword()) return true;
  InputRequest request;
  request.prompt = QStringLiteral("Enter password to return to program.");
  request.masked = options_.maskedPrompt;
  const auto typed = inputBox(request, this);
  if (options_.hasPassword) {
    if (!options_.hasPassword()) return true;
    if (typed && !typed->trimmed().isEmpty() && options_.checkPassword && options_.checkPassword(typed->trimmed()))
      return true;
    msgBox(QStringLiteral("Wrong password!"), mb::OkOnly | mb::Critical);
    return false;
  }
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
  setWindowTitle(file);
  // A picture kept in Windows form ("C:\Pictures\a.jpg") lies where the
  // drive table puts it.
  const QString native = nativeFormPath(file);
  if (file.isEmpty() || !QFileInfo(native).isFile()) {
    options_.cannotLocate ? options_.cannotLocate(file) : ShowCannotLocate(file);
    return false;
  }
  QImageReader reader(native);
  reader.setAllocationLimit(kWallpaperAllocationLimitMB);
  const QSize size = reader.size();
  if (size.isValid() && qint64(size.width()) * size.height() * 4 > qint64(kWallpaperAllocationLimitMB) * 1024 * 1024) {
    msgBox(joinLines({QStringLiteral("This picture is too large to be shown:"), QString(), file}),
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  const QImage image = reader.read();
  if (image.isNull()) return false;
  stretched_ = Host::current().setting(wallpaperrole::Stretch).toInt() == 1;
  picture_ = QPixmap::fromImage(image);
  layOut();
  return true;
}

void frmWallpaper::layOut() {
  pictureRect_ = QRect();
  if (picture_.isNull()) return;
  const QSize room = Image1->size();
  if (room.isEmpty()) return;
  pictureRect_ = wallpaperPictureRect(picture_.size(), room, stretched_);
  // The screen as a whole: grey, the picture in its place, cut at the
  // edges.
  QPixmap screen(room);
  screen.fill(QColor(128, 128, 128));
  QPainter painter(&screen);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(pictureRect_, picture_);
  painter.end();
  Image1->setPixmap(screen);
}

void frmWallpaper::ChooseImage() {
  Host &host = Host::current();
  const QString kept = QDir::currentPath();
  const QString current = host.setting(wallpaperrole::File).toString();
  const QString chosen = options_.chooseImage
                             ? options_.chooseImage(current)
                             : chooseListFile(this, QStringLiteral("Select wallpaper image"),
                                              QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico"), current,
                                              false);
  QDir::setCurrent(kept);
  if (chosen.isEmpty() || !QFileInfo(nativeFormPath(chosen)).isFile()) return;
  host.setSetting(wallpaperrole::File, chosen);
  showPicture();
}

void frmWallpaper::keyPressEvent(QKeyEvent *event) {
  event->accept();
  if (!options_.anyKeyLeaves && event->key() != Qt::Key_Escape) return;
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
  // The launcher's menu is a small control on the screen, though its bar is
  // as wide as the screen: beside the menu lies the screen, where a click
  // leaves.
  if (options_.fileMenu && watched == menuBar && event->type() == QEvent::MouseButtonPress &&
      !menuBar->actionAt(static_cast<QMouseEvent *>(event)->position().toPoint())) {
    requestClose();
    return true;
  }
  // Only while the bar highlights none of its menus; in its own keyboard
  // mode Escape first takes the highlight away.
  if (watched == menuBar && event->type() == QEvent::KeyPress && !menuBar->activeAction()) {
    keyPressEvent(static_cast<QKeyEvent *>(event));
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
  if (options_.showOnce && shown_) return;
  // A window manager that shows the screen again while its missing picture
  // is being reported gets no second report on top of the first.
  if (picturing_) return;
  shown_ = true;
  picturing_ = true;
  showPicture();
  picturing_ = false;
}

void frmWallpaper::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || leaving_) return;
  // The screen stays covered until the password lets the user back: a
  // minimised or restored lock (by a key or a title-bar click of the window
  // manager) takes its place again at once.
  const Qt::WindowStates state = windowState();
  const bool uncovered = (state & Qt::WindowMinimized) || (!options_.showOnce && !(state & Qt::WindowMaximized));
  if (!uncovered || recovering_) return;
  recovering_ = true;
  const Qt::WindowStates wanted = options_.showOnce ? Qt::WindowNoState : Qt::WindowMaximized;
  QTimer::singleShot(0, this, [this, wanted] {
    if (!leaving_) setWindowState(wanted);
    recovering_ = false;
  });
}

void frmWallpaper::FlipStretch() {
  Host &host = Host::current();
  host.setSetting(wallpaperrole::Stretch, host.setting(wallpaperrole::Stretch).toInt() == 1 ? 0 : 1);
  stretched_ = host.setting(wallpaperrole::Stretch).toInt() == 1;
  layOut();
}

void frmWallpaper::ShowClock() { frmShowTimer::showModal(this); }

void frmWallpaper::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  layOut();
}

}  // namespace vh
