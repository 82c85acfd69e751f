#pragma once
// Tests only: waits for a condition while the event loop runs freely.
//
// QTest::qWaitFor sleeps 10 ms between its rounds of events; a page engine
// that hands its work through many small posted tasks then crawls, each
// hop paying the sleep.  This wait runs an ordinary event loop instead and
// looks at the condition whenever the loop has nothing left to do and is
// about to block, and whenever one of the signals named fires; it gives up
// at the bound.

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <functional>

namespace vh::test {

class EventWait {
 public:
  explicit EventWait(std::function<bool()> done) : done_(std::move(done)) {}

  // The condition is looked at again whenever this signal fires.
  template <typename Sender, typename Signal>
  EventWait &on(const Sender *sender, Signal signal) {
    QObject::connect(sender, signal, &loop_, [this] { check(); });
    return *this;
  }

  // True as soon as the condition holds; false when `boundMs` ran out.
  bool wait(int boundMs) {
    if (done_()) return true;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop_, [this] { loop_.quit(); });
    bound.start(boundMs);
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
    const QMetaObject::Connection idle =
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop_, [this] { check(); });
    // A first look once the loop runs, for a condition met by events
    // already queued.
    QTimer::singleShot(0, &loop_, [this] { check(); });
    // A condition that changes outside this process (another program's
    // service coming up on a bus) brings no event here: look now and then.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop_, [this] { check(); });
    look.start(5);
    loop_.exec();
    QObject::disconnect(idle);
    return done_();
  }

 private:
  void check() {
    if (done_()) loop_.quit();
  }
  std::function<bool()> done_;
  QEventLoop loop_;
};

// Runs the event loop until `done` holds; false after `boundMs`.
inline bool waitUntil(std::function<bool()> done, int boundMs = 10000) {
  return EventWait(std::move(done)).wait(boundMs);
}

// Runs the event loop for `ms` milliseconds: for what must be seen not to
// happen.
inline void runEventsFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace vh::test
