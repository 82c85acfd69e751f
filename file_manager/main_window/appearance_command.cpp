#include "common/core/host.h"
#include "common/platform/system/suite_paths.h"
#include "common/text_windows/appearance_window.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

void frmFileManager::ShowAppearance() {
  const bool accepted = frmAppearance::showModal(shelverAppearanceOptions(programFolder()), this) == 1;
  // The fonts and a scheme used are settings already, whichever button
  // closed the window.
  applyMenuFont();
  applyListingFont();
  if (!accepted) return;
  ArrangeToolButtons(0);
  if ((settings.number(line::ToolBar) != 0) != filToolbar1->isVisible()) ToggleToolBars();
  if ((settings.number(line::DockstripShown) != 0) != dockstrip_->isVisible()) ToggleDockstrip();
}

}  // namespace vh::shelver
