#pragma once
// Tests only: waiting inside a running event loop.  QTest::qWait and
// QTest::qWaitFor sleep 10 ms between batches of events; Qt WebEngine's
// browser side runs its tasks in the main thread's event loop, so every
// step of a page load (dozens of messages between the processes) waited out
// such a sleep and a page on 127.0.0.1 took seconds.  Here the loop keeps
// running and only a short timer looks at the condition.

#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace vh::test {

// Runs the event loop until `done` holds or `timeoutMs` has passed, and
// returns whether it holds.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000) {
  if (done()) return true;
  QEventLoop loop;
  QTimer look;
  look.setInterval(2);
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
  look.start();
  deadline.start(timeoutMs);
  loop.exec();
  return done();
}

// Runs the event loop for `ms` milliseconds: for what must be seen not to
// happen.
inline void runEventsFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace vh::test
