#pragma once
// A long job run on the window's own thread: while it runs the window is
// painted, the user's keys and clicks are thrown away, and Esc stops the job.

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace vh {

// While it lives the application's input is thrown away, not queued (keys,
// clicks, the wheel, touch, tablets, gestures, text from an input method,
// tooltips): typed on, it would act on the text as the job leaves it, not
// as the user saw it.  Drops are refused.  Esc sets `stopped`.
//
// Closes are held back and done once the job is over: run inside the wait,
// a close could ask a question no key reaches, or delete a widget the job
// still uses.  Only the user's close of a window or a dialog (the window
// system's close box) stops the job and counts as closing(); a close the
// program makes itself (a timer's, a child widget's) only waits.  The
// windows Qt opens and closes by itself (a tooltip, a menu, a splash) are
// left alone.  A quit stops the job too, and comes once it is over.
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
  // The user closed a window or the program quit: it comes once this is
  // gone.
  bool closing() const { return userClosed_ || quit_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    switch (event->type()) {
      case QEvent::Close: {
        if (!watched->isWidgetType()) return false;
        auto *widget = static_cast<QWidget *>(watched);
        const Qt::WindowType kind = widget->windowType();
        if (kind == Qt::ToolTip || kind == Qt::Popup || kind == Qt::SplashScreen) return false;
        event->ignore();
        closes_.emplace_back(widget);
        // A close from code reaches a widget as no spontaneous event, even a
        // window's: Qt marks only the window system's own.
        if (event->spontaneous() && (kind == Qt::Window || kind == Qt::Dialog)) {
          stopped = true;
          userClosed_ = true;
        }
        return true;
      }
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
      case QEvent::ToolTip:
        return true;
      default:
        return false;
    }
  }

 private:
  bool on_;
  std::vector<QPointer<QWidget>> closes_;
  bool userClosed_ = false;
  bool quit_ = false;
};

// A wait for something outside the process (another program): the wait
// cursor while it lives, and keepGoing() for the wait's loop, which lets
// the window paint and answers false once Esc was pressed or the user
// closed a window.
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
  // The user closed a window (or the program is to quit) and the close
  // comes once the wait is over: what the job would still show the user is
  // no longer wanted.
  bool closeAsked() const { return escape_.closing(); }

 private:
  StopOnEscape escape_;
};

}  // namespace vh
