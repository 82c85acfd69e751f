#include "xml_viewer/companion_windows/tagscope_companion_host.h"

#include "xml_viewer/companion_windows/xml_text_window.h"

namespace vh::xml {

void TagscopeCompanionHost::showTextWindow() {
  frmShowText window(mainWindow());
  frmShowText::showModal(window);
}

}  // namespace vh::xml
