#include "common/platform/system/program_start.h"

#include <QtGlobal>

namespace vh {

void preferX11Platform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace vh
