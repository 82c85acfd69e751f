#include "common/platform/widgets/dialog_closing.h"

#include <QCloseEvent>
#include <QDialog>
#include <QTimer>

namespace vh {

DialogClosing::DialogClosing(QDialog *dialog, std::function<bool()> step) : QObject(dialog), step_(std::move(step)) {
  dialog->installEventFilter(this);
}

bool DialogClosing::mayGo() {
  if (ran_) return true;
  // A close asked for by the step itself is the step's own business.  A
  // key that a window-wide filter turns into close() passes the filters
  // again on its way up to the dialog: after a refusal it is refused
  // unasked by either way until the event loop has had its turn.
  if (inStep_ || refusedNow_) return false;
  inStep_ = true;
  const bool go = step_();
  inStep_ = false;
  if (go) {
    ran_ = true;
  } else {
    refusedNow_ = true;
    QTimer::singleShot(0, this, [this] { refusedNow_ = false; });
  }
  return go;
}

void DialogClosing::closeEvent(QCloseEvent *event, const std::function<void()> &base) {
  if (mayGo())
    base();
  else
    event->ignore();
}

void DialogClosing::done(const std::function<void()> &base) {
  if (mayGo()) base();
}

bool DialogClosing::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Show) ran_ = false;
  return QObject::eventFilter(watched, event);
}

}  // namespace vh
