#pragma once
// frmMagnifier ("Magnifier"): the screen round the mouse pointer, enlarged
// two to ten times, refreshed ten times a second.  Closing only hides it
// and gives the focus back to the window it came from.

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include "common/platform/system/modal_driver.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vh {
class PositionalSettings;
}

namespace vh::roamer {

// The screen rectangle a refresh copies: the drawing size divided by the
// zoom, rounded, centred on the pointer.
QRect magnifierSource(QPoint pointer, QSize drawing, int zoom);

// Gives the focus to `focusWindow`, then hides `hideWindow`: a tool window
// that closes itself hands the keys back to the window it came from.
bool ReturnFocusTo(QWidget *hideWindow, QWidget *focusWindow);

class frmMagnifier : public QDialog, public ModalDriver<frmMagnifier> {
 public:
  // Its place in settings lines 54, 55, 68 and 69.
  frmMagnifier(PositionalSettings &settings, QWidget *parent = nullptr);
  ~frmMagnifier() override;
  // Shown modally over `owner`, which takes the focus back at Exit; an
  // open window only comes to the top.
  void showOver(QWidget *owner);

  QLabel *Picture2 = nullptr;
  QWidget *Picture1 = nullptr;
  QPushButton *cmdExit = nullptr;
  QComboBox *comZoom = nullptr;
  int zoom = 2;
  bool refreshRunning() const { return timer_.isActive(); }

  void StartTimer();
  void StopTimer();
  void LayoutAndPrepare();
  void MagnifyAtCursor(QPoint pointer);
  QRect source() const { return source_; }
  void Exit();
  void StorePlace();

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void moveEvent(QMoveEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void reject() override;

 private:
  PositionalSettings &settings_;
  QTimer timer_;
  QRect source_;
  QPointer<QWidget> owner_;
  bool readable_ = true;
  bool placed_ = false;
};

}  // namespace vh::roamer
