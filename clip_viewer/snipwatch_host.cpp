#include "clip_viewer/snipwatch_host.h"

#include "clip_viewer/snipwatch_window.h"

namespace vh::snipwatch {

SnipwatchHost::SnipwatchHost(frmSnipwatch &window) : window_(window) {
  setSettingsStore(&window.settings.lines());
  bindSetting(QStringLiteral("ControlFont.Use"), line::UseControlFont);
  bindSetting(QStringLiteral("ControlFont.Name"), line::ControlFontName);
  bindSetting(QStringLiteral("ControlFont.Size"), line::ControlFontSize);
  bindSetting(QStringLiteral("ControlFont.Bold"), line::ControlFontBold);
}

QWidget *SnipwatchHost::mainWindow() const { return &window_; }

}  // namespace vh::snipwatch
