#include "common/core/ordered_work.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace vh {
namespace {

// Two threads whatever the processors of the machine the test runs on.
class TwoThreads : public ::testing::Test {
 protected:
  TwoThreads() { test::usableProcessors = 2; }
  ~TwoThreads() override { test::usableProcessors = 0; }
};

TEST_F(TwoThreads, TheCountOfThreadsFollowsTheShareAndTheProcessors) {
  EXPECT_EQ(usableThreads(4), 2);
  EXPECT_EQ(usableThreads(1), 1);
  EXPECT_EQ(workThreads(127, {64, 2}), 1);
  EXPECT_EQ(workThreads(128, {64, 2}), 2);
  EXPECT_EQ(workThreads(100000, {16, 4}), 2);
  EXPECT_EQ(workThreads(0, {16, 4}), 1);
}

// Every item worked once, each told in order to the caller, by both
// threads when the caller dwells on an item.
TEST_F(TwoThreads, EveryItemIsWorkedOnceAndToldInOrder) {
  constexpr qsizetype kCount = 500;
  std::vector<int> worked(kCount, 0), by(kCount, -1);
  std::vector<qsizetype> told;
  const qsizetype begun = workInOrder(
      kCount, {64, 2},
      [&](qsizetype i, int worker) {
        ++worked[size_t(i)];
        by[size_t(i)] = worker;
      },
      [&](qsizetype i) {
        if (i == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        told.push_back(i);
      },
      [] { return true; }, [] { return false; });
  EXPECT_EQ(begun, kCount);
  std::vector<qsizetype> inOrder(kCount);
  for (qsizetype i = 0; i < kCount; ++i) inOrder[size_t(i)] = i;
  EXPECT_EQ(told, inOrder);
  EXPECT_EQ(worked, std::vector<int>(kCount, 1));
  EXPECT_NE(std::find(by.begin(), by.end(), 1), by.end());
}

// The caller is held up before its first item, as a busy machine may hold it
// while the other thread takes every item: it still works the first one, so
// a run the user wants stopped is asked at least once.  (The hold-up is
// short: the other thread would take the 500 small items in far less.)
TEST_F(TwoThreads, TheCallerWorksTheFirstItemHoweverLateItIsScheduled) {
  constexpr qsizetype kCount = 500;
  const std::thread::id caller = std::this_thread::get_id();
  std::atomic<qsizetype> workedByOthers{0};
  std::vector<int> by(kCount, -1);
  bool heldUp = false;
  int asked = 0;
  const qsizetype begun = workInOrder(
      kCount, {64, 2},
      [&](qsizetype i, int worker) {
        by[size_t(i)] = worker;
        if (worker != 0) ++workedByOthers;
      },
      [](qsizetype) {},
      [&] {
        ++asked;
        return true;
      },
      [&] {
        if (std::this_thread::get_id() == caller && !heldUp) {
          heldUp = true;
          for (int waited = 0; waited < 20 && workedByOthers.load() < kCount - 1; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
      });
  EXPECT_EQ(begun, kCount);
  EXPECT_EQ(by[0], 0);
  EXPECT_GE(asked, 1);
}

// A stop set while the caller's thread is held up (by a notice, say) ends
// the other thread too: past the items begun when it was set, each thread
// begins at most the one it was taking.
TEST_F(TwoThreads, AStopSetWhileTheCallerIsBusyEndsEveryThread) {
  constexpr qsizetype kCount = 2000, kStopAt = 10;
  std::atomic<bool> stop{false};
  std::atomic<qsizetype> started{0};
  qsizetype startedAtStop = 0;
  std::mutex m;
  std::vector<qsizetype> worked;
  const qsizetype begun = workInOrder(
      kCount, {64, 2},
      [&](qsizetype i, int) {
        for (qsizetype s = started.load(); s < i + 1 && !started.compare_exchange_weak(s, i + 1);) {
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        std::lock_guard<std::mutex> lock(m);
        worked.push_back(i);
      },
      [&](qsizetype i) {
        if (i == kStopAt) {
          startedAtStop = std::max(started.load(), kStopAt + 1);
          stop = true;
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
      },
      [] { return true; }, [&] { return stop.load(); });
  ASSERT_LT(startedAtStop, kCount / 2);
  EXPECT_GE(begun, kStopAt + 1);
  EXPECT_LE(begun, startedAtStop + 1);
  std::sort(worked.begin(), worked.end());
  std::vector<qsizetype> prefix(static_cast<size_t>(begun));
  for (qsizetype i = 0; i < begun; ++i) prefix[size_t(i)] = i;
  EXPECT_EQ(worked, prefix);
}

// Once the other threads end, every item begun is settled on the caller's
// thread in order, before an item not yet told is told; a settle that says
// no ends the run there, and nothing after it is told.
TEST_F(TwoThreads, SettlingFinishesItemsInOrderAndMayEndTheRun) {
  constexpr qsizetype kCount = 500, kCutAt = 300;
  const std::thread::id caller = std::this_thread::get_id();
  std::vector<qsizetype> told, settled;
  bool settledElsewhere = false;
  const qsizetype begun = workInOrder(
      kCount, {64, 2}, [](qsizetype, int) {},
      [&](qsizetype i) {
        // The caller dwells on its first item, so the other takes the rest.
        if (i == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        told.push_back(i);
      },
      [] { return true; }, [] { return false; },
      [&](qsizetype i) {
        settledElsewhere = settledElsewhere || std::this_thread::get_id() != caller;
        if (i == kCutAt) return false;
        settled.push_back(i);
        return true;
      });
  EXPECT_EQ(begun, kCutAt);
  std::vector<qsizetype> upToCut(kCutAt);
  for (qsizetype i = 0; i < kCutAt; ++i) upToCut[size_t(i)] = i;
  EXPECT_EQ(settled, upToCut);
  EXPECT_EQ(told, upToCut);
  EXPECT_FALSE(settledElsewhere);
}

}  // namespace
}  // namespace vh
