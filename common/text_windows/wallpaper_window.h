#pragma once
// frmWallpaper: covers the program's screen with the user's picture and
// locks the program until it is left.  Every way of leaving it (a key, a
// click, "E&xit", the close box) goes through the return-password check:
// with no password set it closes whatever is typed; otherwise only the
// typed text, trimmed, whose protected form matches the stored one opens
// it, and anything else gives "Wrong password!".
//
// Settings by role: "Wallpaper.File" (the picture), "Wallpaper.Stretch"
// (1: fill the screen, keeping the picture's proportions) and
// "Wallpaper.Password" (the protected form, empty when none is set).

#include <QDialog>
#include <QPixmap>

#include "common/platform/system/modal_driver.h"

class QLabel;

namespace vh {

namespace wallpaperrole {
inline const QString File = QStringLiteral("Wallpaper.File");
inline const QString Stretch = QStringLiteral("Wallpaper.Stretch");
inline const QString Password = QStringLiteral("Wallpaper.Password");
}  // namespace wallpaperrole

class frmWallpaper : public QDialog, public ModalDriver<frmWallpaper> {
 public:
  explicit frmWallpaper(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QLabel *Image1;

  // The password check; true when the window may close.
  bool mayLeave();
  // Asks to leave, as a key, a click or "E&xit" does.
  void requestClose();
  // The picture as laid out for the window's present size; false when the
  // file is missing (the cannot-locate message has been shown) or cannot
  // be read.
  bool showPicture();

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QPixmap picture_;
  bool leaving_ = false;
  void layOut();
};

}  // namespace vh
