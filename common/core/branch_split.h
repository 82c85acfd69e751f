#pragma once
// The branches of a folder walked on two threads where the process may run
// on two processors: the kernel's look-ups of one branch do not wait for
// another's.  Each branch is taken once, by whichever thread is free first;
// a caller that keeps each branch's findings apart and joins them in branch
// order afterwards gets what one thread walking them in turn would have.

#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

namespace vh {

class BranchSplit {
 public:
  // A second thread only pays where there is a second processor for it and
  // at least two branches to share.
  static bool worthIt(qsizetype branches) { return branches >= 2 && QThread::idealThreadCount() >= 2; }

  // Runs take(i, thread) once for every i below `branches`, on this thread
  // (thread 0) and one more (thread 1), so that a caller may keep what each
  // thread reuses (a buffer, a walker) apart.  This thread, once no branch is left to take, runs `meanwhile`
  // (where given) at once and again after each wake(), until the other
  // thread's last branch is done; a caller that must act on this thread
  // for the other's findings (a visitor that is not safe on other threads)
  // does it there.
  void run(qsizetype branches, const std::function<void(qsizetype, int)> &take,
           const std::function<void()> &meanwhile = {}) {
    std::atomic<qsizetype> next{0};
    const auto takeAll = [&](int thread) {
      for (qsizetype i = next++; i < branches; i = next++) take(i, thread);
    };
    std::thread other;
    try {
      other = std::thread([&] {
        takeAll(1);
        std::lock_guard lock(mutex_);
        otherDone_ = true;
        woken_.notify_one();
      });
    } catch (const std::system_error &) {
      // No thread to be had (the process is at its limit): this one takes
      // every branch.
      takeAll(0);
      if (meanwhile) meanwhile();
      return;
    }
    takeAll(0);
    for (;;) {
      std::unique_lock lock(mutex_);
      if (otherDone_) break;
      if (meanwhile) {
        lock.unlock();
        meanwhile();
        lock.lock();
        if (otherDone_) break;
      }
      woken_.wait(lock, [&] { return otherDone_ || std::exchange(pending_, false); });
    }
    other.join();
    if (meanwhile) meanwhile();
  }

  // From the other thread: this thread's `meanwhile` has something to do.
  void wake() {
    std::lock_guard lock(mutex_);
    pending_ = true;
    woken_.notify_one();
  }

 private:
  std::mutex mutex_;
  std::condition_variable woken_;
  bool otherDone_ = false;
  bool pending_ = false;
};

}  // namespace vh
