#include <QTableView>

#include "common/core/host.h"
#include "common/platform/system/suite_paths.h"
#include "common/text_windows/appearance_window.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

void frmFileManager::ShowAppearance() {
  const bool accepted = frmAppearance::showModal(shelverAppearanceOptions(programFolder()), this) == 1;
  // The fonts and a scheme used are settings already, whichever button
  // closed the window.
  // The tool bars follow their line however the window closed: a scheme
  // used there sets it at once.
  const bool bars = settings.number(line::ToolBar) != 0;
  settings.set(line::FileTypeBar, bars ? 1 : 0);
  filToolbar1->setVisible(bars);
  typeToolbar1->setVisible(bars);
  applyMenuFont();
  applyListingFont();
  if (accepted) {
    ArrangeToolButtons(0);
    if ((settings.number(line::DockstripShown) != 0) != dockstrip_->isVisible()) ToggleDockstrip();
  }
  dirListView->setFocus();
}

}  // namespace vh::shelver
