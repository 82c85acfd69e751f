#include "common/web_view/web_engine_start.h"

#include "common/platform/system/program_start.h"

namespace vh {

void prepareWebEngine() { prepareForWebPages(); }

QStringList originalArguments(int argc, char **argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace vh
