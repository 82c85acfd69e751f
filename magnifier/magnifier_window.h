#pragma once
// frmMagnifier: the screen around the mouse pointer, enlarged by two zoom
// factors in per cent and refreshed every 10 ms; the place and the zoom are
// kept in "Magnifier.ini".

#include <QMainWindow>

#include "common/core/command_availability.h"
#include <QPixmap>

#include "common/platform/system/positional_settings.h"
#include "magnifier/magnifier_logic.h"

class QAction;
class QLineEdit;
class QScrollBar;
class QTimer;

namespace vh::magnifier {

// The view: the last copied screen area, drawn from its top left corner.
class MagnifiedView : public QWidget {
 public:
  using QWidget::QWidget;
  void clear();
  void show(const QPixmap &picture);
  const QPixmap &picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  QPixmap picture_;
};

class frmMagnifier : public QMainWindow {
 public:
  explicit frmMagnifier(QWidget *parent = nullptr);

  // Reads the settings and takes the window's place; the first activation
  // (the first showing where no window manager activates) takes the zoom.
  void startUp();
  // As on the display platform named ("wayland" lets no program read the
  // screen).
  void startUp(const QString &platformName);
  void FirstActivation();

  QLineEdit *Text1, *Text2;
  QScrollBar *HScroll1, *VScroll1;
  MagnifiedView *PictureBox1;
  QTimer *Timer1;
  QAction *mnuExit, *mnuDefaultSize, *mnuFreeze;

  // One tick for the given mouse position (the timer passes the pointer's).
  void Timer1_Timer(QPoint mouse);
  void DefaultSize();
  void Freeze();
  bool frozen() const { return frozen_; }
  SampleRect sample() const { return sample_; }
  PositionalSettings &settings() { return settings_; }

 protected:
  bool event(QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  void arrange();
  void grabSample();
  void saveSettings();

  PositionalSettings settings_{line::Count};
  SampleRect sample_;
  bool frozen_ = false;
  bool firstActivation_ = true;
  bool readable_ = true;
  bool saved_ = false;
  // The zoom shown was typed, not set by a bar: the exit keeps it.
  bool zoomTyped_ = false;
  CommandAvailability *availability_ = nullptr;
};

}  // namespace vh::magnifier
