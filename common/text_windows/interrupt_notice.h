#pragma once
// frmInterrupt: the notice that a long operation was stopped by the user
// ("Notification", "Operation cancelled by user !" unless a program words
// it its own way).  Opening it clears the host value "BreakKey", so the
// next operation starts without a pending stop.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;

namespace vh {

inline constexpr int kInterruptWidthTwips = 5880;
inline constexpr int kInterruptHeightTwips = 1785;
inline const QString kInterruptText = QStringLiteral("Operation cancelled by user !");

class frmInterrupt : public QDialog, public ModalDriver<frmInterrupt> {
  Q_OBJECT
 public:
  explicit frmInterrupt(QWidget *parent = nullptr, const QString &text = kInterruptText);
  // Shown modally; a test's driver instead when one is set.
  static void showNotice(QWidget *parent = nullptr, const QString &text = kInterruptText);
  // Runs this notice, once a program has given it its texts: it is made
  // wide enough for them first.
  void run() {
    fitToText();
    runModal(*this);
  }
  void fitToText();

  QLabel *lblMessage = nullptr;
  // The finds of a stopped search, under the message; hidden until a
  // program gives it a text.
  QLabel *lblFinds = nullptr;
  QPushButton *cmdOk = nullptr;
};

}  // namespace vh
