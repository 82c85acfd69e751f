#pragma once
// The programs run their modal windows with exec(); a test hands a window
// class a driver instead, which acts on the window and returns, so no test
// waits in a modal loop.  A window class derives from ModalDriver<itself>.

#include <functional>

namespace vh {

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
    if (slot())
      slot()(window);
    else
      window.exec();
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
