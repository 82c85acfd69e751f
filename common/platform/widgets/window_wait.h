#pragma once
// A long job run on the window's own thread: while it runs the window is
// painted, the user's keys and clicks wait, and Esc stops the job.

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace vh {

// While it lives the application's input is held back (keys, clicks, the
// wheel, drops, touch, tablets, gestures, text from an input method); Esc
// sets `stopped`.  Closing a window or quitting stops the job too, and is done
// once the job is over: run inside the wait, a window's close could ask a
// question no key reaches, or delete the window the job still uses.
// Off: it does nothing (a job that lets the user go on).
class StopOnEscape : public QObject {
 public:
  explicit StopOnEscape(bool on = true) : on_(on) {
    if (on_) qApp->installEventFilter(this);
  }
  ~StopOnEscape() override {
    if (!on_) return;
    qApp->removeEventFilter(this);
    for (const QPointer<QWidget> &window : closes_)
      if (window) QMetaObject::invokeMethod(window.data(), &QWidget::close, Qt::QueuedConnection);
    if (quit_) QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  }
  StopOnEscape(const StopOnEscape &) = delete;
  StopOnEscape &operator=(const StopOnEscape &) = delete;
  bool stopped = false;
  // A close or a quit was held back: it comes once this is gone.
  bool closing() const { return !closes_.empty() || quit_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    switch (event->type()) {
      case QEvent::Close:
        // Not only windows: a document in a multiple-document area (a
        // QMdiSubWindow) is no window, and its close asks and deletes too.
        if (!watched->isWidgetType()) return false;
        event->ignore();
        stopped = true;
        closes_.emplace_back(static_cast<QWidget *>(watched));
        return true;
      case QEvent::Quit:
        if (watched != qApp) return false;
        event->ignore();
        stopped = true;
        quit_ = true;
        return true;
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) stopped = true;
        return true;
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
        // Refused rather than lost in silence: the source sees no target.
        event->ignore();
        return true;
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::InputMethod:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TouchCancel:
      case QEvent::TabletPress:
      case QEvent::TabletMove:
      case QEvent::TabletRelease:
      case QEvent::NativeGesture:
      case QEvent::Gesture:
        return true;
      default:
        return false;
    }
  }

 private:
  bool on_;
  std::vector<QPointer<QWidget>> closes_;
  bool quit_ = false;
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
  // The window is to close (or the program to quit) once the wait is over:
  // what the job would still show the user is no longer wanted.
  bool closeAsked() const { return escape_.closing(); }

 private:
  StopOnEscape escape_;
};

}  // namespace vh
