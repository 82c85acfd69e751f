#pragma once
// PixelGlance's side of the host contract: the shared windows' settings
// roles on the lines of "PixelGlance.ini".

#include "common/core/host.h"

namespace vh::pixelglance {

class ViewerHost : public Host {
 public:
  ViewerHost();
};

}  // namespace vh::pixelglance
