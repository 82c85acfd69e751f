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
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QLabel;

namespace vh {

namespace wallpaperrole {
inline const QString File = QStringLiteral("Wallpaper.File");
inline const QString Stretch = QStringLiteral("Wallpaper.Stretch");
inline const QString Password = QStringLiteral("Wallpaper.Password");
}  // namespace wallpaperrole

// What a program changes in the screen.
struct WallpaperOptions {
  // The launcher's menu "&File" with "&Time/date" (Ctrl+Shift+M, the
  // clock), "&Stretch" (Ctrl+Shift+Y: flips the stretch setting and the
  // picture) and "E&xit" (Ctrl+L) in place of the menu bar's "E&xit",
  // "&Time/date", "&Stretch" and "&Image"; a click on the bar beside that
  // menu is a click on the screen.
  bool fileMenu = false;
  // The picture is laid out once, when the screen opens, and the screen
  // takes the work area rather than the whole screen.
  bool showOnce = false;
  // Any key leaves the screen (through the password check), not Escape
  // alone; Escape alone leaves it unless set, so that the menus' Alt keys
  // reach their items.
  bool anyKeyLeaves = false;
  // The password prompt masks what is typed.
  bool maskedPrompt = false;
  // Without a password set the window closes at once, unasked.
  bool askOnlyWithPassword = false;
  // The program's own password record: whether one is set, and whether a
  // typed answer (trimmed) matches it.  Empty: the "Wallpaper.Password" role.
  std::function<bool()> hasPassword;
  std::function<bool(const QString &typed)> checkPassword;
  // The program's cannot-locate box (the suite's when empty).
  std::function<void(const QString &path)> cannotLocate;
  // "&Image": the picture the program's own dialog chose, offered the one
  // shown ("" when none was chosen).  Empty: the tree picker.
  std::function<QString(const QString &current)> chooseImage;
  // The program's touch to the screen once it is built (its menu font).
  std::function<void(class frmWallpaper &)> decorate;
  // The pictures of the "&File" menu's items by their keys "k1" (time),
  // "k2" (stretch) and "k3" (exit); none when empty.
  std::function<QIcon(const QString &key)> menuIcon;
};

// Where a picture of `picture` size lies in a screen of `room` size (both
// in pixels): a picture at least as high or as wide as the screen is
// stretched to it (by the side with the larger excess, proportions kept),
// a smaller one keeps its size, centred; `stretchSetting` turns each to
// the other way (a small picture enlarged to fill the side with less room,
// cut back where it overflows; a large one at its own size from the
// screen's edge).  Left and top are never negative.
QRect wallpaperPictureRect(const QSize &picture, const QSize &room, bool stretchSetting);

// A picture needing more memory than this is refused.
inline constexpr int kWallpaperAllocationLimitMB = 256;

class frmWallpaper : public QDialog, public ModalDriver<frmWallpaper> {
 public:
  explicit frmWallpaper(QWidget *parent = nullptr, WallpaperOptions options = {});
  static void showModal(QWidget *parent = nullptr, WallpaperOptions options = {});

  QLabel *Image1;
  class QMenuBar *menuBar = nullptr;

  // "&Stretch": the setting 0 when it was 1, else 1; the picture switches
  // between its two layouts.
  void FlipStretch();
  void ShowClock();
  // "&Image": another picture, chosen through the tree picker.
  void ChooseImage();
  // Where the picture lies in the screen (empty without one).
  QRect pictureRect() const { return pictureRect_; }
  bool stretched() const { return stretched_; }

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
  void changeEvent(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QPixmap picture_;
  QRect pictureRect_;
  WallpaperOptions options_;
  bool leaving_ = false;
  bool shown_ = false;
  bool stretched_ = false;
  bool recovering_ = false;  // the covering state is on its way back
  bool picturing_ = false;   // the picture is being shown (or reported missing)
  void layOut();
};

}  // namespace vh
