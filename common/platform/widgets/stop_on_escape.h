#pragma once
// A long job run on the window's own thread: while it runs the window is
// painted, the user's keys and clicks are thrown away, and Esc stops the job.

#include <QApplication>
#include <QDragLeaveEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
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
// system's close box) stops the job and counts as closing(), and when the
// job is given its own widget (setOwner) only the close of that widget's
// window or of a window above it: another window's close waits, and the
// job goes on for the window that stays.  A close the program makes itself
// (a timer's, a child widget's) only waits.  The windows Qt opens and
// closes by itself (a tooltip, a menu, a splash) are left alone.  A quit
// stops the job too, and comes once it is over.  The held closes are done
// in one go, and then what afterCloses() was given runs: a close can be
// refused (a "save?" answered Cancel), and only then is it known whether
// the window is still there to be told.
//
// A drag over a window when the wait starts is ended for its target (it
// gets the leave it would get if the drag went out of the window), so it
// is not left with a drop indicator for a drop it will never see; a drag
// that goes on past the wait enters afresh.
// Off: it does nothing (a job that lets the user go on).
class StopOnEscape : public QObject {
 public:
  explicit StopOnEscape(bool on = true) : on_(on) {
    if (!on_) return;
    qApp->installEventFilter(this);
    endDragsInProgress();
  }
  ~StopOnEscape() override {
    if (!on_) return;
    qApp->removeEventFilter(this);
    if (closes_.empty() && !quit_) return;
    // Queued: the job's caller may still use a widget a close deletes.  One
    // functor, so what follows the closes runs after every question they
    // ask has been answered, not inside the first one's loop.
    QMetaObject::invokeMethod(
        qApp,
        [closes = std::move(closes_), quit = quit_,
         then = closing() ? std::move(afterCloses_) : std::function<void()>()] {
          for (const QPointer<QWidget> &window : closes)
            if (window) window->close();
          if (quit) QCoreApplication::quit();
          if (then) then();
        },
        Qt::QueuedConnection);
  }
  StopOnEscape(const StopOnEscape &) = delete;
  StopOnEscape &operator=(const StopOnEscape &) = delete;
  bool stopped = false;
  // The user closed a window or the program quit: it comes once this is
  // gone.
  bool closing() const { return userClosed_ || quit_; }
  // The job's own widget: only its window's close, or a window's above it,
  // stops the job.  None: any window's.
  void setOwner(QWidget *owner) { owner_ = owner; }
  // Runs once the held closes and quit are done, when one of them stopped
  // the job (closing()).
  void afterCloses(std::function<void()> then) { afterCloses_ = std::move(then); }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    switch (event->type()) {
      case QEvent::Close: {
        if (!watched->isWidgetType()) return false;
        auto *widget = static_cast<QWidget *>(watched);
        const Qt::WindowType kind = widget->windowType();
        if (kind == Qt::ToolTip || kind == Qt::Popup || kind == Qt::SplashScreen) return false;
        event->ignore();
        // Asked twice, it is done once: a refused close would ask twice.
        if (std::find(closes_.begin(), closes_.end(), widget) == closes_.end()) closes_.emplace_back(widget);
        // A close from code reaches a widget as no spontaneous event, even a
        // window's: Qt marks only the window system's own.
        if (event->spontaneous() && (kind == Qt::Window || kind == Qt::Dialog) && isOwnersWindow(widget)) {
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
      case QEvent::ShortcutOverride:
        // Asked before the key is pressed: a window's own Esc shortcut (a
        // stop button's) would take the key, and the press never come.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
          stopped = true;
          event->accept();
        }
        return true;
      case QEvent::KeyRelease:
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
  bool isOwnersWindow(const QWidget *window) const {
    if (!owner_) return true;
    for (const QWidget *w = owner_; w; w = w->parentWidget())
      if (w == window) return true;
    return false;
  }
  // A widget's window sends the leave to the widget its drag is over, and
  // forgets it, as when the drag leaves the window; a window no drag is over
  // does nothing with it.  A target's leave may delete a window (a hint it
  // showed for the drag): one gone by its turn is passed over.
  static void endDragsInProgress() {
    const QWidgetList tops = QApplication::topLevelWidgets();
    const std::vector<QPointer<QWidget>> windows(tops.begin(), tops.end());
    for (const QPointer<QWidget> &top : windows) {
      if (!top || !top->isVisible()) continue;
      if (QWindow *window = top->windowHandle()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window, &leave);
      }
    }
  }
  bool on_;
  QPointer<QWidget> owner_;
  std::function<void()> afterCloses_;
  std::vector<QPointer<QWidget>> closes_;
  bool userClosed_ = false;
  bool quit_ = false;
};

// A long loop's look at the user between two steps: the pending events run
// once with Esc watched for `owner`'s job, so a box the loop shows in
// between still takes its keys.  True when Esc was pressed meanwhile.
inline bool escapePressedWhileEventsRun(QWidget *owner) {
  StopOnEscape escape;
  escape.setOwner(owner);
  QCoreApplication::processEvents();
  return escape.stopped;
}

}  // namespace vh
