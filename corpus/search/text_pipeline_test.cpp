#include "corpus/search/text_pipeline.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <sched.h>

#include "corpus/search/advanced_search.h"
#include "corpus/search/search_helpers.h"

namespace vh::corpus {
namespace {

struct Counted {
  bool done = false;
  int index = -1;
  std::thread::id thread;
  qint64 words = -1;
  qint64 sentences = -1;
};

// Texts read and counted ahead on worker threads come back in order, each
// with the counts the calling thread would have made of it; the items the
// caller keeps are left to it.
TEST(OrderedPipeline, WorkersCountAheadAsTheCallerWouldAndLeaveItsItemsToIt) {
  const QByteArray samples[] = {"",        "one",           "Two words.",   "a. b! c? d",   "...!?",
                                "x\r\ny\rz\n", "end. ", "tail word", "\xe9t\xe9 \x80 m\xeame.", "semi;colon, \"q\" #h"};
  QTemporaryDir dir;
  QStringList paths;
  for (qsizetype i = 0; i < qsizetype(std::size(samples)); ++i) {
    paths << dir.filePath(QStringLiteral("t%1.txt").arg(i));
    QFile f(paths.last());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(samples[i]);
  }
  DelimiterSettings settings;
  settings.sentenceDelimiters = QStringLiteral(".!?;");
  CharacterTables tables;
  tables.build(settings);

  const auto onWorker = [](int i) { return i % 4 != 3; };
  std::atomic<int> made = 0;
  auto pipeline = std::make_unique<OrderedPipeline<Counted>>(int(paths.size()), onWorker, [&]() -> OrderedPipeline<Counted>::Work {
    ++made;
    return [&](int i, Counted &out, const std::atomic<bool> &) {
      const LoadedText text = loadTextBuffer(paths.at(i), 1);
      WordSentenceCounts counts;
      countWordsAndSentences(text.buffer, tables, counts);
      out = {true, i, std::this_thread::get_id(), counts.textWords, counts.textSentences};
    };
  }, 3, 2);
  for (int i = 0; i < paths.size(); ++i) {
    SCOPED_TRACE(i);
    Counted got;
    const auto taken = pipeline->take(i, got, 1, {});
    WordSentenceCounts expected;
    countWordsAndSentences(loadTextBuffer(paths.at(i), 1).buffer, tables, expected);
    if (!onWorker(i)) {
      EXPECT_EQ(taken, OrderedPipeline<Counted>::Taken::ForCaller);
      EXPECT_FALSE(got.done);
      continue;
    }
    ASSERT_EQ(taken, OrderedPipeline<Counted>::Taken::Ready);
    EXPECT_EQ(got.index, i);
    EXPECT_NE(got.thread, std::this_thread::get_id());
    EXPECT_EQ(got.words, expected.textWords);
    EXPECT_EQ(got.sentences, expected.textSentences);
  }
  pipeline.reset();
  EXPECT_EQ(made, 3);  // one work function a worker
}

// A wait that its idle call ends comes back at once; cancelling ends the
// item in progress at its next poll, and the workers with it.
TEST(OrderedPipeline, IdleCanStopTheWaitAndCancelEndsTheWork) {
  std::atomic<bool> started = false;
  std::atomic<bool> sawCancel = false;
  auto pipeline = std::make_unique<OrderedPipeline<int>>(
      4, [](int) { return true; },
      [&]() -> OrderedPipeline<int>::Work {
        return [&](int, int &out, const std::atomic<bool> &cancelled) {
          started = true;
          while (!cancelled)
            std::this_thread::yield();
          sawCancel = true;
          out = 1;
        };
      },
      2);
  int idles = 0;
  int got = 0;
  EXPECT_EQ(pipeline->take(0, got, 1, [&] { return ++idles >= 3 && started; }), OrderedPipeline<int>::Taken::Stopped);
  EXPECT_GE(idles, 3);
  pipeline.reset();  // cancels and joins
  EXPECT_TRUE(sawCancel);
}

// A caller that sleeps through a run of items still gets each in order
// and whole; one slow item late in the run holds back a finished earlier
// one by a slice at most, and Stop is answered while the run is awaited.
TEST(OrderedPipeline, ACallerSleepingThroughARunGetsEachItemInTimeAndCanStop) {
  std::atomic<bool> release = false;
  constexpr int kItems = 40;
  auto pipeline = std::make_unique<OrderedPipeline<int>>(
      kItems, [](int i) { return i != 30; },
      [&]() -> OrderedPipeline<int>::Work {
        return [&](int i, int &out, const std::atomic<bool> &cancelled) {
          // Item 3 waits to be released; the others are quick.
          while (i == 3 && !release && !cancelled)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          out = 1000 + i;
        };
      },
      4, 16);
  // Should the caller wait for the whole run, item 3 is let go after three
  // seconds, so that the test fails on the time rather than hanging.
  std::jthread watchdog([&] {
    for (int k = 0; k < 300 && !release; ++k)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    release = true;
  });
  int got = 0;
  QElapsedTimer held;
  held.start();
  // Items 0-2 are done long before item 3; the run from 0 takes in item 3.
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(pipeline->take(i, got, 20, {}), OrderedPipeline<int>::Taken::Ready) << i;
    EXPECT_EQ(got, 1000 + i);
  }
  EXPECT_LT(held.elapsed(), 2000);
  // Stop while item 3 is awaited.
  int stopIdles = 0;
  EXPECT_EQ(pipeline->take(3, got, 5, [&] { return ++stopIdles >= 2; }), OrderedPipeline<int>::Taken::Stopped);
  EXPECT_EQ(stopIdles, 2);
  EXPECT_FALSE(release);  // stopped by the caller, not let go
  release = true;
  for (int i = 3; i < kItems; ++i) {
    const auto taken = pipeline->take(i, got, 20, {});
    if (i == 30) {
      // Left to the caller: a run never reaches past it.
      EXPECT_EQ(taken, OrderedPipeline<int>::Taken::ForCaller);
      continue;
    }
    ASSERT_EQ(taken, OrderedPipeline<int>::Taken::Ready) << i;
    EXPECT_EQ(got, 1000 + i);
  }
}

// Takes every item of a run whose work takes 2 ms each with a poll of two
// seconds: a caller that is not woken as soon as its run is done shows up
// as an idle call and as seconds.
void takeAllWoken(int count, const std::function<bool(int)> &onWorker, int workers, int window) {
  SCOPED_TRACE(testing::Message() << count << " items, " << workers << " workers, window " << window);
  OrderedPipeline<int> pipeline(
      count, onWorker,
      [&]() -> OrderedPipeline<int>::Work {
        return [](int i, int &out, const std::atomic<bool> &) {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          out = 1000 + i;
        };
      },
      workers, window);
  int idles = 0;
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < count; ++i) {
    int got = -1;
    const auto taken = pipeline.take(i, got, 2000, [&] { return ++idles, false; });
    if (!onWorker(i)) {
      EXPECT_EQ(taken, OrderedPipeline<int>::Taken::ForCaller) << i;
      continue;
    }
    ASSERT_EQ(taken, OrderedPipeline<int>::Taken::Ready) << i;
    EXPECT_EQ(got, 1000 + i);
  }
  EXPECT_EQ(idles, 0);
  EXPECT_LT(timer.elapsed(), 1500);
}

// The caller is woken once its run is done: in a wide window, with items
// left to the caller among the workers' (a run that took one in would wait
// for it), and in a window narrower than a run (one that went past it
// would wait for items no worker may start).
TEST(OrderedPipeline, ACallerIsWokenAsSoonAsItsRunIsDone) {
  takeAllWoken(24, [](int) { return true; }, 3, 64);
  takeAllWoken(12, [](int i) { return i % 4 != 3; }, 3, 64);
  takeAllWoken(12, [](int) { return true; }, 1, 2);
}

// In a narrow window the caller wakes while every worker still has an item:
// with two workers and a window of four, items 3 and 4 are held, and the
// caller waiting for item 0 is woken once items 0-2 are done, without a
// poll, so that taking them moves the window before the workers run dry.
TEST(OrderedPipeline, ACallerInANarrowWindowWakesWhileTheWorkersAreBusy) {
  std::atomic<bool> release = false;
  std::atomic<bool> first = false;
  auto pipeline = std::make_unique<OrderedPipeline<int>>(
      12, [](int) { return true; },
      [&]() -> OrderedPipeline<int>::Work {
        return [&](int i, int &out, const std::atomic<bool> &cancelled) {
          while (i == 0 && !first && !cancelled)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          while ((i == 3 || i == 4) && !release && !cancelled)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          out = 1000 + i;
        };
      },
      2, 4);
  // Item 0 is held a while, so that the caller has to wait for it.
  std::jthread letGo([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    first = true;
  });
  int idles = 0;
  int got = -1;
  QElapsedTimer timer;
  timer.start();
  ASSERT_EQ(pipeline->take(0, got, 2000, [&] { return ++idles, false; }), OrderedPipeline<int>::Taken::Ready);
  EXPECT_EQ(got, 1000);
  EXPECT_EQ(idles, 0);
  EXPECT_LT(timer.elapsed(), 1500);
  release = true;
  for (int i = 1; i < 12; ++i) {
    ASSERT_EQ(pipeline->take(i, got, 2000, {}), OrderedPipeline<int>::Taken::Ready) << i;
    EXPECT_EQ(got, 1000 + i);
  }
}

// Stop that comes while the caller waits on a run does not drop an item
// already done: it is handed over, and Stop ends the next wait.
TEST(OrderedPipeline, AStopDuringTheWaitStillHandsOverTheItemThatIsDone) {
  std::atomic<bool> go = false;
  std::atomic<bool> secondStarted = false;
  auto pipeline = std::make_unique<OrderedPipeline<int>>(
      6, [](int) { return true; },
      [&]() -> OrderedPipeline<int>::Work {
        return [&](int i, int &out, const std::atomic<bool> &cancelled) {
          if (i == 1)
            secondStarted = true;
          // Item 0 waits for the caller's first idle call, item 1 for Stop.
          while (i <= 1 && !cancelled && (i == 1 || !go))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          out = 1000 + i;
        };
      },
      1, 8);
  int idles = 0;
  const auto stopOnceZeroIsDone = [&] {
    ++idles;
    go = true;
    // With one worker, item 1 starts only once item 0 is marked done.
    while (!secondStarted)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
  };
  int got = -1;
  EXPECT_EQ(pipeline->take(0, got, 10, stopOnceZeroIsDone), OrderedPipeline<int>::Taken::Ready);
  EXPECT_EQ(got, 1000);
  EXPECT_EQ(idles, 1);
  EXPECT_EQ(pipeline->take(1, got, 10, stopOnceZeroIsDone), OrderedPipeline<int>::Taken::Stopped);
  EXPECT_EQ(idles, 2);
}

// One item, or no worker wanted: everything is the caller's.
// The workers follow the processors the process may run on, not the
// machine's count: a run held to a few cores starts one thread fewer than
// it may use, and never fewer than it asks for (four unless told).
TEST(OrderedPipeline, WorkersFollowTheProcessorsThisProcessMayUse) {
  cpu_set_t original;
  ASSERT_EQ(sched_getaffinity(0, sizeof original, &original), 0);
  std::vector<int> processors;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &original))
      processors.push_back(c);
  ASSERT_FALSE(processors.empty());
  for (const size_t allowed : {size_t(1), size_t(2), size_t(3), size_t(4), processors.size()}) {
    const size_t taken = std::min(allowed, processors.size());
    cpu_set_t held;
    CPU_ZERO(&held);
    for (size_t k = 0; k < taken; ++k)
      CPU_SET(processors[k], &held);
    ASSERT_EQ(sched_setaffinity(0, sizeof held, &held), 0);
    const int workers = pipelineWorkerCount();
    const int fewer = pipelineWorkerCount(2);
    ASSERT_EQ(sched_setaffinity(0, sizeof original, &original), 0);
    EXPECT_EQ(workers, std::clamp(int(taken) - 1, kFewestPipelineWorkers, 15)) << taken << " processors";
    EXPECT_EQ(fewer, std::clamp(int(taken) - 1, 2, 15)) << taken << " processors";
  }
}

TEST(OrderedPipeline, SingleItemsStayWithTheCaller) {
  int calls = 0;
  const auto make = [&]() -> OrderedPipeline<int>::Work { return [&](int, int &, const std::atomic<bool> &) { ++calls; }; };
  OrderedPipeline<int> one(1, [](int) { return true; }, make);
  int got = 0;
  EXPECT_EQ(one.take(0, got, 1, {}), OrderedPipeline<int>::Taken::ForCaller);
  OrderedPipeline<int> none(5, [](int) { return true; }, make, 0);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(none.take(i, got, 1, {}), OrderedPipeline<int>::Taken::ForCaller);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace vh::corpus
