#include "common/platform/system/event_wait.h"

#include <QEventLoop>
#include <QTimer>

namespace vh {
namespace {
std::function<void(int)> &eventWaitHook() {
  static std::function<void(int)> hook;
  return hook;
}
}  // namespace

void setEventWaitHook(std::function<void(int ms)> hook) { eventWaitHook() = std::move(hook); }

namespace {
bool &pausesShortened() {
  static bool shortened = false;
  return shortened;
}
}  // namespace

void setPausesShortened(bool shortened) { pausesShortened() = shortened; }

void waitProcessingEvents(int ms) {
  if (eventWaitHook()) {
    eventWaitHook()(ms < 0 ? 0 : ms);
    return;
  }
  QEventLoop loop;
  QTimer::singleShot(ms < 0 || pausesShortened() ? 0 : ms, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace vh
