#include "file_manager/main_window/shelver_host.h"

#include "file_manager/main_window/shelver_window.h"

#include "common/format_dialogs/window_size_dialog.h"

namespace vh::shelver {

ShelverHost::ShelverHost(frmFileManager &window) : window_(window) {
  setSettingsStore(&window.settings.lines());
  bindSetting(QStringLiteral("WindowSize.Step"), line::WindowPercentChoice);
}

QWidget *ShelverHost::mainWindow() const { return &window_; }

void ShelverHost::showWindowSizeChooser() {
  ScreenSizeChooserForm form;
  form.caption = QStringLiteral("Window size");
  form.standardSize = true;
  ShowScreenSizeChooser(form, &window_);
}

}  // namespace vh::shelver
