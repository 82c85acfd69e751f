#pragma once
// A long job run on the window's own thread: while it runs the window is
// painted, the user's keys and clicks wait, and Esc stops the job.

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>

namespace vh {

// While it lives the application's keys and clicks are held back; Esc sets
// `stopped`.  Off: it does nothing (a job that lets the user go on).
class StopOnEscape : public QObject {
 public:
  explicit StopOnEscape(bool on = true) : on_(on) {
    if (on_) qApp->installEventFilter(this);
  }
  ~StopOnEscape() override {
    if (on_) qApp->removeEventFilter(this);
  }
  StopOnEscape(const StopOnEscape &) = delete;
  StopOnEscape &operator=(const StopOnEscape &) = delete;
  bool stopped = false;

 protected:
  bool eventFilter(QObject *, QEvent *event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) stopped = true;
        return true;
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
        return true;
      default:
        return false;
    }
  }

 private:
  bool on_;
};

// A wait for something outside the process (another program): the wait
// cursor while it lives, and keepGoing() for the wait's loop, which lets
// the window paint and answers false once Esc was pressed.
class WindowWait {
 public:
  WindowWait() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WindowWait() { QApplication::restoreOverrideCursor(); }
  WindowWait(const WindowWait &) = delete;
  WindowWait &operator=(const WindowWait &) = delete;
  bool keepGoing() {
    QCoreApplication::processEvents();
    return !escape_.stopped;
  }

 private:
  StopOnEscape escape_;
};

}  // namespace vh
