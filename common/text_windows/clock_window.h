#pragma once
// frmShowTimer, "Time & Date;  press any key to continue...": today's date,
// the time and its seconds, refreshed while the window is open; any key or
// a click closes it.

#include <QDateTime>
#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QTimer;

namespace vh {

inline constexpr int kClockWidthTwips = 7350, kClockHeightTwips = 4200;

class frmShowTimer : public QDialog, public ModalDriver<frmShowTimer> {
 public:
  explicit frmShowTimer(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  // A program whose clock has a caption of its own (none at all, say).
  static void showModal(QWidget *parent, const QString &caption);

  QLabel *lblDate, *lblTime, *lblSeconds;
  // Shows the moment given (the timer gives the present one).
  void showMoment(const QDateTime &when);

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;

 private:
  QTimer *timer_;
};

}  // namespace vh
