#pragma once
// QDialog::done() -- Esc, accept() and reject() -- hides a dialog without a
// close event, so closing work kept in closeEvent() alone is skipped on those
// ways out.  A dialog with closing work keeps one DialogClosing and routes
// both its closeEvent() and its done() through it:
//
//   void X::closeEvent(QCloseEvent *e) { closing_.closeEvent(e, [&] { QDialog::closeEvent(e); }); }
//   void X::done(int r) { closing_.done([&] { QDialog::done(r); }); }
//
// The step runs once per closing whichever way the window goes (a close
// event reaches done() again through QDialog's own reject()), and a step
// that refuses -- a run still going, an answer to stay -- keeps the window
// open on every way out.  One key press asks at most once: after a refused
// close, done() and close() refuse unasked until the event loop has its turn
// again, so an Esc that closes through a window-wide key (which sees the key
// again as it passes up to the dialog) and then reaches QDialog's reject()
// is not asked twice (a queued close() is asked as usual).
// Showing the window again arms the step anew.

#include <QObject>
#include <functional>

class QCloseEvent;
class QDialog;

namespace vh {

class DialogClosing : public QObject {
 public:
  // step: the closing work; false keeps the window open.
  DialogClosing(QDialog *dialog, std::function<bool()> step);

  void closeEvent(QCloseEvent *event, const std::function<void()> &base);
  void done(const std::function<void()> &base);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  bool mayGo();
  std::function<bool()> step_;
  bool ran_ = false;
  bool inStep_ = false;
  bool refusedNow_ = false;
};

}  // namespace vh
