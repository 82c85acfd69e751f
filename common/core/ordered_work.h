#pragma once
// Items worked on by several threads and still taken in their order: the
// caller's thread is one of the workers, and whichever is free takes the
// next item, so the items begun are always the first ones and the caller
// can tell and stop them as if it did them all.  Header-only, so that the
// search drivers that use it pull in nothing else.

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace vh {

// Works on the items 0 .. count - 1 on up to `threads` threads, the caller
// included: work(item, worker) with worker 0 on the caller and 1 ..
// threads - 1 on the others, so state kept per worker needs no lock.  On
// the caller's thread, reached(item) is told every item in order up to the
// one it takes next, and keepGoing() is asked after each item it worked
// on; once that says no, no further item begins and those under way end
// whole.  Returns how many items were begun: the first ones, all finished.
template <typename Work, typename Reached, typename KeepGoing>
qsizetype workInOrder(qsizetype count, int threads, Work &&work, Reached &&reached, KeepGoing &&keepGoing) {
  std::atomic<qsizetype> next{0};
  std::atomic<bool> halted{false};
  auto take = [&]() -> qsizetype {
    if (halted.load(std::memory_order_acquire)) return count;
    return std::min(next.fetch_add(1, std::memory_order_acq_rel), count);
  };
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t)
    helpers.emplace_back([&, t] {
      for (qsizetype i = take(); i < count; i = take()) work(i, t);
    });
  qsizetype told = 0;
  auto tellUpTo = [&](qsizetype last) {
    for (; told <= last && told < count; ++told) reached(told);
  };
  for (qsizetype i = take(); i < count; i = take()) {
    tellUpTo(i);
    work(i, 0);
    if (!keepGoing()) {
      halted.store(true, std::memory_order_release);
      break;
    }
  }
  for (std::thread &t : helpers) t.join();
  const qsizetype begun = std::min(next.load(), count);
  tellUpTo(begun - 1);
  return begun;
}

}  // namespace vh
