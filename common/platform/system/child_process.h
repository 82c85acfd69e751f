#pragma once
// A step for a QProcess's child to take between its fork and its exec,
// added after the one the process's owner may already have set: a
// QProcess holds a single child-process modifier, and setting another
// would drop the owner's without a word.

#include <QProcess>
#include <functional>
#include <utility>

namespace vh {

inline void addChildProcessStep(QProcess &process, std::function<void()> step) {
  std::function<void()> before = process.childProcessModifier();
  if (!before) {
    process.setChildProcessModifier(std::move(step));
    return;
  }
  process.setChildProcessModifier([before = std::move(before), step = std::move(step)] {
    before();
    step();
  });
}

}  // namespace vh
