#pragma once
// frmViewImage: one picture file in a window of the main window's size,
// fitted when it is larger than the window; F12 switches between its own
// size and stretched to the window, F8 between fitted and scrolled at its
// own size, F4 copies it to the clipboard, and a click or any other key
// without Shift, Ctrl or Alt closes the window.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QAction;
class QMenuBar;

namespace vh {
class ImageView;
}

namespace vh::pagewright {

class frmViewImage : public QDialog, public ModalDriver<frmViewImage> {
 public:
  // The look of the picture outside scroll mode.
  enum class Look { Fitted, Natural, Stretched };

  explicit frmViewImage(const QString &path, QWidget *parent = nullptr);
  // A file that cannot be shown is named with the reader's reason instead.
  static void showModal(const QString &path, QWidget *parent = nullptr);

  ImageView *imgPicture;
  QMenuBar *menuBar;
  QAction *mnuExit, *mnuFitToWindow, *mnuStretch;

  bool loaded() const { return loaded_; }
  QString loadError() const;
  void ToggleStretch();
  void ToggleFitMode();
  void CopyImageToClipboard();
  bool scrollMode() const { return scrollMode_; }
  Look look() const { return look_; }

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void apply();
  // True when the key was the window's.
  bool handleKey(int key, Qt::KeyboardModifiers modifiers);
  QString path_;
  bool loaded_ = false;
  bool scrollMode_ = false;
  Look look_ = Look::Fitted;
};

}  // namespace vh::pagewright
