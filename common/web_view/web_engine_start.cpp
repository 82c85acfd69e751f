#include "common/web_view/web_engine_start.h"

#include "common/platform/system/program_start.h"

namespace vh {

void prepareWebEngine() { prepareForWebPages(); }

}  // namespace vh
