#pragma once
// The programs run their modal windows with exec(); a test hands a window
// class a driver instead, which acts on the window and returns, so no test
// waits in a modal loop.  A window class derives from ModalDriver<itself>.

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace vh {

// Held across a modal window's run: when it has closed and no window, or a
// window the modal state blocks, is active, the window that was active
// before takes the keyboard back.  Some window managers, and the offscreen
// platform, leave the keys typed next going nowhere otherwise.
class ActiveWindowKeeper {
 public:
  ActiveWindowKeeper() : previous_(QApplication::activeWindow()) {}
  ~ActiveWindowKeeper() {
    if (!previous_ || !previous_->isVisible()) return;
    QWidget *now = QApplication::activeWindow();
    QWidget *modal = QApplication::activeModalWidget();
    if (!now || (modal && now != modal && modal == previous_)) previous_->activateWindow();
  }
  ActiveWindowKeeper(const ActiveWindowKeeper &) = delete;
  ActiveWindowKeeper &operator=(const ActiveWindowKeeper &) = delete;

 private:
  QPointer<QWidget> previous_;
};

template <class Window>
class ModalDriver {
 public:
  using Runner = std::function<void(Window &)>;
  static void setRunner(Runner runner) { slot() = std::move(runner); }
  // What a program adds to every window of the class before it is shown
  // (the corpus program's shared window keys, say); none by default.
  static void setPreparer(Runner preparer) { preparerSlot() = std::move(preparer); }

 protected:
  // Runs the window modally, or hands it to the driver a test installed.
  static void runModal(Window &window) {
    if (preparerSlot()) preparerSlot()(window);
    if (slot()) {
      slot()(window);
    } else {
      const ActiveWindowKeeper keeper;
      window.exec();
    }
  }

 private:
  static Runner &slot() {
    static Runner runner;
    return runner;
  }
  static Runner &preparerSlot() {
    static Runner preparer;
    return preparer;
  }
};

}  // namespace vh
