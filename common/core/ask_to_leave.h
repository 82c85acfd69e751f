#pragma once
// frmAskToLeave: the leave question of the finders.  A white box without a
// caption, the question across its top, a line and "&Yes" / "&No".  Yes
// answers 1, No and closing the box any other way 0; the answer is also
// left in the host's DialogResult for callers that read it there.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;

namespace vh {

inline constexpr int kAskToLeaveWidthTwips = 3750;
inline constexpr int kAskToLeaveHeightTwips = 2190;

class frmAskToLeave : public QDialog, public ModalDriver<frmAskToLeave> {
  Q_OBJECT
 public:
  explicit frmAskToLeave(QWidget *parent = nullptr);

  // Shows the question modally (a test's driver instead, when one is set);
  // 1 for Yes, 0 otherwise.
  static int ask(QWidget *parent = nullptr);

  int answer() const { return answer_; }

  QLabel *lblQuestion = nullptr;
  QPushButton *cmdYes = nullptr;
  QPushButton *cmdNo = nullptr;

 private:
  int answer_ = 0;
};

}  // namespace vh
