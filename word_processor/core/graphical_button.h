#pragma once
// GraphicalButton: the program's own push button.  It paints its caption
// and an optional picture itself, shows a second picture while the mouse
// is over it (entered and left by the widget's own events), looks flat or
// raised, marks focus and the pressed state, and opens its web or
// mail address after every click.

#include <QAbstractButton>
#include <QPixmap>
#include <QRect>
#include <functional>

class QGridLayout;
class QPushButton;

namespace vh::scribe {

// Where the picture and the caption go on a face of w x h pixels: content
// area (4, 4, w - 4, h - 4), a gap of 4 between picture and caption;
// position 0 picture above, 1 left, 2 right, 3 below.
struct ButtonFaceLayout {
  QRect picture, caption;
};
ButtonFaceLayout layoutButtonFace(int w, int h, QSize picture, QSize caption, int position);

class GraphicalButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit GraphicalButton(const QString &caption = QString(), QWidget *parent = nullptr);

  void setPicture(const QPixmap &picture);
  void setPictureHover(const QPixmap &picture) { pictureHover_ = picture; }
  QPixmap shownPicture() const { return shown_; }
  // 0 small (16 x 16), 1 normal (32 x 32), 2 the picture's own size.
  void setPictureSize(int size);
  QSize pictureSize() const { return pictureSize_; }
  void setRaised(bool raised) { raised_ = raised; }
  void setUrl(const QString &url) { url_ = url; }
  QString url() const { return url_; }
  bool mouseOver() const { return over_; }
  bool pressedDown() const { return pressed_; }
  // Opens the address: "mailto:" (exact case) by the shell, any other one
  // by the browser; nothing for an empty one.  Tests give their own opener.
  void GoToURL();
  using UrlOpener = std::function<void(const QString &url, bool mail)>;
  static void setUrlOpener(UrlOpener opener);

  QSize sizeHint() const override;

 Q_SIGNALS:
  void MouseIn();
  void MouseOut();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void fire();
  QPixmap picture_, pictureHover_, shown_;
  QSize pictureSize_{32, 32};
  int sizeMode_ = 1;
  bool raised_ = false;
  bool over_ = false, pressed_ = false, keyHeld_ = false;
  QString url_;
};

// A plain push button named `name` in the next cell of a grid of buttons
// (`placed` counts the buttons, `perRow` of them a row), running `handler`
// when clicked; it never becomes the window's default button.
QPushButton *AddGridButton(QWidget *owner, QGridLayout *grid, int &placed, int perRow, const char *name, const QString &caption,
                           std::function<void()> handler);

}  // namespace vh::scribe
