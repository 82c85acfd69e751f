#include "media_viewers/image_viewer/viewer_host.h"

#include "common/text_windows/text_windows_host.h"
#include "media_viewers/image_viewer/viewer_globals.h"

namespace vh::pixelglance {

ViewerHost::ViewerHost() {
  installSharedTextWindows(*this);
  setSettingsStore(&G().settings);
  bindSetting(QStringLiteral("PickerFolder"), line::PickerFolder);
  bindSetting(QStringLiteral("Picker.Left"), line::PickerLeft);
  bindSetting(QStringLiteral("Picker.Top"), line::PickerTop);
  bindSetting(QStringLiteral("Picker.Width"), line::PickerWidth);
  bindSetting(QStringLiteral("Picker.Height"), line::PickerHeight);
  bindSetting(QStringLiteral("Picker.SplitterPos"), line::PickerSplitterPos);
  bindSetting(QStringLiteral("RenameWindow.Width"), line::RenameWindowWidth);
  bindSetting(QStringLiteral("MenuFont.Name"), line::MenuFontName);
  bindSetting(QStringLiteral("MenuFont.Size"), line::MenuFontSize);
  bindSetting(QStringLiteral("MenuFont.Bold"), line::MenuFontBold);
}

}  // namespace vh::pixelglance
