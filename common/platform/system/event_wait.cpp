#include "common/platform/system/event_wait.h"

#include <QEventLoop>
#include <QTimer>

namespace vh {

namespace {
bool &pausesShortened() {
  static bool shortened = false;
  return shortened;
}
}  // namespace

void setPausesShortened(bool shortened) { pausesShortened() = shortened; }

void waitProcessingEvents(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms < 0 || pausesShortened() ? 0 : ms, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace vh
