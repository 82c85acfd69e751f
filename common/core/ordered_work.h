#pragma once
// Items worked on by several threads and still taken in their order: the
// caller's thread is one of the workers, and whichever is free takes the
// next item, so the items begun are always the first ones and the caller
// can tell and stop them as if it did them all.  Header-only, so that the
// search drivers that use it pull in nothing else.

#include <QThread>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>
#include <vector>

namespace vh {

namespace test {
// Above 0, the processors a run of work takes the process to have, so that
// a test on one processor still runs the work on several threads.
inline std::atomic<int> usableProcessors{0};
}  // namespace test

// The processors this process may run on (its affinity, not the machine's),
// `most` at most.
inline int usableThreads(int most) {
  const int forced = test::usableProcessors.load();
  return std::clamp(forced > 0 ? forced : QThread::idealThreadCount(), 1, most);
}

// How a run of items is shared: a thread of its own pays only for a share
// of at least `itemsPerThread` items, and no more than `mostThreads` run.
struct WorkShare {
  qsizetype itemsPerThread;
  int mostThreads;
};

// The threads `count` items are worked on by.
inline int workThreads(qsizetype count, const WorkShare &share) {
  return int(std::clamp<qsizetype>(count / share.itemsPerThread, 1, usableThreads(share.mostThreads)));
}

// Works on the items 0 .. count - 1 on up to workThreads(count, share)
// threads, the caller included: work(item, worker) with worker 0 on the
// caller and 1 .. on the others, so state kept per worker needs no lock.
// On the caller's thread, reached(item) is told every item in order up to
// the one it takes next, and keepGoing() is asked after each item it worked
// on; the caller takes the first item, so unless there is none or
// stopped() holds from the start, keepGoing() is asked at least once.
// stopped() is asked by every thread before it takes an item, so a stop
// set while the caller is busy (in reached, say) ends the others too.
// Once either says so, no further item begins and those under way end
// whole.  After the others end, settle(item) is asked on the caller's thread
// for every item begun, in order and before an item not yet told is told:
// an item another thread left unfinished is finished there, and false ends
// the run before it.  Returns how many items were begun and settled: the
// first ones, all finished.
template <typename Work, typename Reached, typename KeepGoing, typename Stopped, typename Settle>
qsizetype workInOrder(qsizetype count, const WorkShare &share, Work &&work, Reached &&reached, KeepGoing &&keepGoing,
                      Stopped &&stopped, Settle &&settle) {
  const int threads = workThreads(count, share);
  std::atomic<qsizetype> next{0};
  std::atomic<bool> halted{false};
  auto take = [&]() -> qsizetype {
    if (halted.load(std::memory_order_acquire)) return count;
    if (stopped()) {
      halted.store(true, std::memory_order_release);
      return count;
    }
    return std::min(next.fetch_add(1, std::memory_order_acq_rel), count);
  };
  // The caller takes its first item before the others start: otherwise, on a
  // busy machine, they could take every item while it waits to be scheduled,
  // and a run the user wants stopped would never be asked.
  qsizetype own = take();
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t)
    helpers.emplace_back([&, t] {
      for (qsizetype i = take(); i < count; i = take()) work(i, t);
    });
  qsizetype told = 0;
  auto tellUpTo = [&](qsizetype last) {
    for (; told <= last && told < count; ++told) reached(told);
  };
  for (qsizetype i = own; i < count; i = take()) {
    tellUpTo(i);
    work(i, 0);
    if (!keepGoing()) {
      halted.store(true, std::memory_order_release);
      break;
    }
  }
  for (std::thread &t : helpers) t.join();
  const qsizetype begun = std::min(next.load(), count);
  for (qsizetype i = 0; i < begun; ++i) {
    if (!settle(i)) return i;
    tellUpTo(i);
  }
  return begun;
}

template <typename Work, typename Reached, typename KeepGoing, typename Stopped>
qsizetype workInOrder(qsizetype count, const WorkShare &share, Work &&work, Reached &&reached, KeepGoing &&keepGoing,
                      Stopped &&stopped) {
  return workInOrder(count, share, std::forward<Work>(work), std::forward<Reached>(reached),
                     std::forward<KeepGoing>(keepGoing), std::forward<Stopped>(stopped), [](qsizetype) { return true; });
}

}  // namespace vh
