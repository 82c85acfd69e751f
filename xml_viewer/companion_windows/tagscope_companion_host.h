#pragma once
// The host VH_Tagscope installs: the viewer's host with the text window of
// the companion windows behind "showTextWindow".

#include "xml_viewer/viewer/tagscope_host.h"

namespace vh::xml {

class TagscopeCompanionHost : public TagscopeHost {
 public:
  void showTextWindow() override;
};

}  // namespace vh::xml
