#pragma once
// Work on the texts of a run spread over worker threads and handed back in
// the run's order.  The searches and the word lists go through their texts
// in a fixed order and must show every message, statistic and return in
// that order; the work on each text (reading it, matching, counting) needs
// nothing of the texts before it.  So workers take the items in order, at
// most a window ahead of the one the calling thread waits for, and the
// calling thread takes each result in turn, yielding to its message loop
// while it waits so that the window stays live and Stop ends the run at
// once.  Items that only the calling thread may do (a text loaded through a
// widget) are left to it.

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vh::corpus {

// The processors this process may run on: its affinity, not the
// machine's count (a run held to two cores that started a thread for each
// of fifteen paid for fourteen tables, buffers and hand-overs on two).
inline int pipelineProcessorCount() { return std::max(1, QThread::idealThreadCount()); }

// The worker threads a run may use beside the calling thread: one fewer
// than those processors, so the calling thread keeps its core, but never
// fewer than `fewest`.  A search keeps at least four: with one worker a
// core, a core stood idle at each hand-over to the calling thread (on two
// cores four workers searched 100 MB for a rare word in 27-30 ms, two in
// 38-39 ms, and with less processor time).  Those figures date from when
// the calling thread still woke for every text; it now sleeps through runs
// of texts, fewer hand-overs, and the floor has not been measured since.
inline constexpr int kFewestPipelineWorkers = 4;
inline int pipelineWorkerCount(int fewest = kFewestPipelineWorkers) {
  return std::clamp(pipelineProcessorCount() - 1, fewest, 15);
}

template <typename Result>
class OrderedPipeline {
 public:
  // Does item index into result; polls cancelled and returns early once it
  // is set.  Each worker thread makes its own work function once, so the
  // function may own state that is not to be shared (a matcher, a table).
  using Work = std::function<void(int index, Result &result, const std::atomic<bool> &cancelled)>;

  // Items for which onWorker is false are left to the caller, as are all
  // items when there are fewer than two or no worker is wanted.
  OrderedPipeline(int count, std::function<bool(int)> onWorker, std::function<Work()> makeWork,
                  int workers = pipelineWorkerCount(), int window = 64)
      : count_(count), window_(std::max(window, 1)), onWorker_(std::move(onWorker)), results_(size_t(count)),
        done_(size_t(count), 0) {
    if (count < 2)
      workers = 0;
    workers = std::min(workers, count);
    for (int t = 0; t < workers; ++t)
      threads_.emplace_back([this, makeWork] { workLoop(makeWork()); });
  }

  ~OrderedPipeline() { cancel(); }
  OrderedPipeline(const OrderedPipeline &) = delete;
  OrderedPipeline &operator=(const OrderedPipeline &) = delete;

  enum class Taken { Ready, ForCaller, Stopped };

  // The result of item index, each index at most once and in rising order.
  // While it waits it calls idle at least every pollMs; when idle answers
  // true the wait ends with Stopped, unless the item was done by then.  ForCaller: the caller does the item.
  Taken take(int index, Result &out, int pollMs, const std::function<bool()> &idle) {
    if (index < 0 || index >= count_)
      return Taken::ForCaller;
    std::unique_lock lock(mutex_);
    taken_ = index + 1;
    if (idleWorkers_ > 0)
      room_.notify_all();
    if (threads_.empty() || !onWorker_(index))
      return Taken::ForCaller;
    const auto slice = std::chrono::milliseconds(std::max(pollMs, 1));
    if (!done_[size_t(index)]) {
      // Woken for every item, the caller paid a sleep and a wake-up for each
      // text of a search that finds next to nothing; it sleeps instead until
      // a run of items from this one on is done.  The run ends before the
      // first item left to the caller, so its items are all on their way.
      // It also ends a worker's worth of items short of the window's end:
      // a run up to the end would be done only once every worker but the
      // last had run out of room, and in a narrow window (the word list's
      // rows: 4 on two cores) the workers would stand idle at every wake.
      // A slow item in the run holds back those before it by one slice at
      // most.
      int last = index;
      const int workers = int(threads_.size());
      const int furthest = std::min({count_ - 1, index + kWakeRun - 1, index + std::max(window_ - workers, 0)});
      while (last < furthest && onWorker_(last + 1))
        ++last;
      wakeFrom_ = index;
      wakeTo_ = last;
      bool stop = false;
      while (!finished_.wait_for(lock, slice, [&] { return runDone(index, last); })) {
        lock.unlock();
        stop = idle && idle();
        lock.lock();
        // A result already made is handed over even when Stop came with it:
        // the caller checks for Stop before its next item anyway, and a
        // stopped run keeps every text that was done in time.
        if (done_[size_t(index)]) {
          stop = false;
          break;
        }
        if (stop)
          break;
      }
      wakeTo_ = -1;
      if (stop)
        return Taken::Stopped;
    }
    out = std::move(results_[size_t(index)]);
    results_[size_t(index)] = Result();
    return Taken::Ready;
  }

  // Workers end their item at its next poll and take no further one.
  void cancel() {
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
      cancelled_ = true;
    }
    room_.notify_all();
    for (std::thread &t : threads_)
      if (t.joinable())
        t.join();
  }

 private:
  void workLoop(Work work) {
    for (;;) {
      int i;
      {
        std::unique_lock lock(mutex_);
        for (;;) {
          if (quit_ || next_ >= count_)
            return;
          if (next_ < taken_ + window_)
            break;
          ++idleWorkers_;
          room_.wait(lock);
          --idleWorkers_;
        }
        i = next_++;
      }
      if (!onWorker_(i))
        continue;
      work(i, results_[size_t(i)], cancelled_);
      std::lock_guard lock(mutex_);
      done_[size_t(i)] = 1;
      if (i >= wakeFrom_ && i <= wakeTo_ && runDone(wakeFrom_, wakeTo_))
        finished_.notify_one();
    }
  }

  // The items a waiting caller sleeps through at most.
  static constexpr int kWakeRun = 8;

  // Under mutex_.
  bool runDone(int from, int to) const {
    for (int i = from; i <= to; ++i)
      if (!done_[size_t(i)])
        return false;
    return true;
  }

  const int count_;
  const int window_;
  std::function<bool(int)> onWorker_;
  std::vector<Result> results_;
  std::vector<char> done_;  // guarded by mutex_; results_[i] belongs to its worker until done_[i]
  std::mutex mutex_;
  std::condition_variable room_;      // workers wait for the window to move
  std::condition_variable finished_;  // the caller waits for its item
  int next_ = 0;
  int taken_ = 0;
  int wakeFrom_ = 0;  // the run the caller sleeps through, while wakeTo_ >= 0
  int wakeTo_ = -1;
  int idleWorkers_ = 0;
  bool quit_ = false;
  std::atomic<bool> cancelled_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace vh::corpus
