#pragma once
// frmInterrupt: the notice that a running search or check was stopped by
// the user ("Notification", "User pressed Escape! Process cancelled.").

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;

namespace vh {

inline constexpr int kInterruptWidthTwips = 5880;
inline constexpr int kInterruptHeightTwips = 1785;

class frmInterrupt : public QDialog, public ModalDriver<frmInterrupt> {
  Q_OBJECT
 public:
  explicit frmInterrupt(QWidget *parent = nullptr);
  // Shown modally; a test's driver instead when one is set.
  static void showNotice(QWidget *parent = nullptr);
  // Runs this notice, once a program has given it its texts.
  void run() { runModal(*this); }

  QLabel *lblMessage = nullptr;
  // The finds of a stopped search, under the message; hidden until a
  // program gives it a text.
  QLabel *lblFinds = nullptr;
  QPushButton *cmdOk = nullptr;
};

}  // namespace vh
