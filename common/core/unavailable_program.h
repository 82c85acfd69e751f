#pragma once
// What RunUnavailableProgram (control_helpers.h) shows in this program: the
// text tool has its own wording for it.  Empty restores the suite's notice.

#include <functional>

namespace vh {

void setUnavailableProgramNotice(std::function<void()> notice);

}  // namespace vh
