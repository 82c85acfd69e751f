#include "file_manager/main_window/shelver_host.h"

#include "common/viewer_dialogs/open_with.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

ShelverHost::ShelverHost(frmFileManager &window) : window_(window) {
  setSettingsStore(&window.settings.lines());
  bindSetting(openwithrole::ListFile, line::OpenWithPrograms);
  bindSetting(openwithrole::Height, line::OpenWithHeight);
}

QWidget *ShelverHost::mainWindow() const { return &window_; }

void ShelverHost::showOpenWithDialog() { ShowOpenWithWindow(&window_); }

}  // namespace vh::shelver
