#include "common/platform/system/event_wait.h"

#include <QEventLoop>
#include <QTimer>

namespace vh {

void waitProcessingEvents(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms < 0 ? 0 : ms, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace vh
