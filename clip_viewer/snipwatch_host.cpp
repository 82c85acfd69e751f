#include "clip_viewer/snipwatch_host.h"

#include "common/file_dialogs/shared_file_windows.h"
#include "clip_viewer/snipwatch_window.h"
#include "common/text_windows/clock_window.h"
#include "common/core/control_helpers.h"
#include "common/format_dialogs/window_size_dialog.h"

namespace vh::snipwatch {

SnipwatchHost::SnipwatchHost(frmSnipwatch &window) : window_(window) {
  installSharedFileWindows(*this);
  setSettingsStore(&window.settings.lines());
  bindSetting(QStringLiteral("ControlFont.Use"), line::UseControlFont);
  bindSetting(QStringLiteral("ControlFont.Name"), line::ControlFontName);
  bindSetting(QStringLiteral("ControlFont.Size"), line::ControlFontSize);
  bindSetting(QStringLiteral("ControlFont.Bold"), line::ControlFontBold);
  bindSetting(QStringLiteral("WindowSize.Position"), line::WindowPlacementChoice);
  bindSetting(QStringLiteral("WindowSize.Step"), line::WindowPercentChoice);
}

void SnipwatchHost::showWindowSizeChooser() {
  ScreenSizeChooserForm form;
  form.percents = {30, 40, 50, 60, 70, 80, 90, 95};
  ShowScreenSizeChooser(form, &window_);
}

QWidget *SnipwatchHost::mainWindow() const { return &window_; }

void SnipwatchHost::showClock() { frmShowTimer::showModal(ActiveModalOr(&window_)); }

}  // namespace vh::snipwatch
