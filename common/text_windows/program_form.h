#pragma once
// A program's own settings of a shared window's form, applied to the form
// of every opening, so that the program's windows all open in its form
// whichever of its texts opens them.  One per kind of form.

#include <functional>
#include <utility>

namespace vh {

template <class Form>
class ProgramForm {
 public:
  static void set(std::function<void(Form &)> adjust) { slot() = std::move(adjust); }
  static Form applied(Form form) {
    if (slot()) slot()(form);
    return form;
  }

 private:
  static std::function<void(Form &)> &slot() {
    static std::function<void(Form &)> adjust;
    return adjust;
  }
};

}  // namespace vh
