#include "file_manager/main_window/shelver_host.h"

#include "file_manager/main_window/shelver_window.h"

#include "common/core/control_helpers.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/wallpaper_window.h"

namespace vh::shelver {

ShelverHost::ShelverHost(frmFileManager &window) : window_(window) {
  setSettingsStore(&window.settings.lines());
  bindSetting(QStringLiteral("WindowSize.Step"), line::WindowPercentChoice);
  bindSetting(wallpaperrole::File, line::WallpaperFile);
  bindSetting(wallpaperrole::Stretch, line::WallpaperStretch);
  bindSetting(wallpaperrole::Password, line::ReturnPassword);
  bindSetting(QStringLiteral("Player.FullWidth"), 131);
  bindSetting(QStringLiteral("SymbolTables.Path"), 556);
  bindSetting(QStringLiteral("SymbolTables.MakeTranscription"), 666);
  bindSetting(QStringLiteral("SymbolTables.Top"), 552);
  bindSetting(QStringLiteral("SymbolTables.Left"), 553);
  bindSetting(QStringLiteral("SymbolTables.Width"), 554);
  bindSetting(QStringLiteral("SymbolTables.Height"), 555);
  bindSetting(QStringLiteral("MenuFont.Name"), line::MenuFontName);
  bindSetting(QStringLiteral("MenuFont.Size"), line::MenuFontSize);
  bindSetting(QStringLiteral("MenuFont.Bold"), line::MenuFontBold);
}

void ShelverHost::showWallpaper() {
  // The screen takes the work area and lays its picture out once.
  WallpaperOptions o;
  o.showOnce = true;
  frmWallpaper::showModal(ActiveModalOr(&window_), o);
}

void ShelverHost::showUnicodeTable() {
  auto *target = qobject_cast<TextControl *>(value(QStringLiteral("SymbolTableTarget")).value<QObject *>());
  frmSymbolTables::showModal(target, 0, ActiveModalOr(&window_));
}

QWidget *ShelverHost::mainWindow() const { return &window_; }

void ShelverHost::showWindowSizeChooser() {
  ScreenSizeChooserForm form;
  form.caption = QStringLiteral("Window size");
  form.standardSize = true;
  ShowScreenSizeChooser(form, &window_);
}

}  // namespace vh::shelver
