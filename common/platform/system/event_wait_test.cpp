#include "common/platform/system/event_wait.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(EventWait, RunsTheEventsForTheWholeWait) {
  bool fired = false;
  QTimer::singleShot(10, [&] { fired = true; });
  QElapsedTimer clock;
  clock.start();
  waitProcessingEvents(60);
  EXPECT_TRUE(fired);
  EXPECT_GE(clock.elapsed(), 55);
}

TEST(EventWait, AHookTakesTheWaitAndAnEmptyOneGivesItBack) {
  QList<int> taken;
  setEventWaitHook([&](int ms) { taken << ms; });
  QElapsedTimer clock;
  clock.start();
  waitProcessingEvents(5000);
  waitProcessingEvents(-3);
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_EQ(taken, QList<int>({5000, 0}));
  setEventWaitHook({});
  clock.restart();
  waitProcessingEvents(30);
  EXPECT_GE(clock.elapsed(), 25);
  EXPECT_EQ(taken.size(), 2);
}

}  // namespace
}  // namespace vh
