#pragma once
// frmViewImage, "File: <name>  ( F12 = Stretch Image )": one picture over
// the whole main window, at its own size and centred (a larger one cut at
// the window's edges); F12 grows it by the smaller of the two slacks, so
// that it keeps its shape, and back.  Any other key and any click close
// it.  A file that is no picture is said and the window stays empty.

#include <QDialog>
#include <QRect>

#include "common/platform/system/modal_driver.h"

class QLabel;

namespace vh {

// Where the picture box stands in an inner area: the natural size centred
// (top-left when larger), or grown from there by the smaller slack.
QRect naturalImageBox(const QSize &inner, const QSize &natural);
QRect grownImageBox(const QSize &inner, const QRect &box);

class frmViewImage : public QDialog, public ModalDriver<frmViewImage> {
 public:
  frmViewImage(const QString &path, QWidget *mainWindow, QWidget *parent = nullptr);
  static void showModal(const QString &path, QWidget *mainWindow, QWidget *parent = nullptr);

  QLabel *Image1;
  bool stretched() const { return stretched_; }
  // F12.
  void SwitchSize();

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void place();
  QSize natural_;
  bool stretched_ = false;
};

}  // namespace vh
