#include "dataset_maker/grower_globals.h"

namespace vh::grower {

GrowerGlobals &globals() {
  static GrowerGlobals g;
  return g;
}

}  // namespace vh::grower
