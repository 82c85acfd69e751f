#include "clip_viewer/snipwatch_host.h"

#include "common/text_windows/text_windows_host.h"
#include "clip_viewer/snipwatch_window.h"
#include "common/text_windows/clock_window.h"
#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/format_dialogs/window_size_dialog.h"

namespace vh::snipwatch {

SnipwatchHost::SnipwatchHost(frmSnipwatch &window) : window_(window) {
  installSharedTextWindows(*this);
  setSettingsStore(&window.settings.lines());
  bindSetting(QStringLiteral("ControlFont.Use"), line::UseControlFont);
  bindSetting(QStringLiteral("ControlFont.Name"), line::ControlFontName);
  bindSetting(QStringLiteral("ControlFont.Size"), line::ControlFontSize);
  bindSetting(QStringLiteral("ControlFont.Bold"), line::ControlFontBold);
  bindSetting(QStringLiteral("WindowSize.Position"), line::WindowPlacementChoice);
  bindSetting(QStringLiteral("WindowSize.Step"), line::WindowPercentChoice);
  bindSetting(QStringLiteral("PasteWindow.Top"), line::PasteWindowTop);
  bindSetting(QStringLiteral("PasteWindow.Left"), line::PasteWindowLeft);
  bindSetting(QStringLiteral("PasteWindow.Width"), line::PasteWindowWidth);
  bindSetting(QStringLiteral("PasteWindow.Height"), line::PasteWindowHeight);
  bindSetting(QStringLiteral("TextWindow.Left"), line::RtfWindowLeft);
  bindSetting(QStringLiteral("TextWindow.Top"), line::RtfWindowTop);
  bindSetting(QStringLiteral("TextWindow.Width"), line::RtfWindowWidth);
  bindSetting(QStringLiteral("TextWindow.Height"), line::RtfWindowHeight);
  bindSetting(QStringLiteral("ConfirmNoSave"), line::ConfirmNoSave);
  bindSetting(QStringLiteral("CloseBoxWidth"), line::MsgBoxWidth);
  bindSetting(QStringLiteral("ClipFormatsWindow.Left"), line::ClipFormatsWindowLeft);
  bindSetting(QStringLiteral("ClipFormatsWindow.Top"), line::ClipFormatsWindowTop);
  bindSetting(QStringLiteral("ClipFormatsWindow.Width"), line::ClipFormatsWindowWidth);
  bindSetting(QStringLiteral("ClipFormatsWindow.Height"), line::ClipFormatsWindowHeight);
}

void SnipwatchHost::showWindowSizeChooser() {
  ScreenSizeChooserForm form;
  form.percents = {30, 40, 50, 60, 70, 80, 90, 95};
  ShowScreenSizeChooser(form, &window_);
}

QWidget *SnipwatchHost::mainWindow() const { return &window_; }

QString snipwatchFileInfoText(const QStringList &t) {
  // The six texts: name, date, size, folder, time and date of the query.
  return QStringLiteral("\r\nCurrent File: ") + t.value(0) + QStringLiteral("\r\nPath: ") + t.value(3) +
         QStringLiteral("\r\nSize: ") + t.value(2) + QStringLiteral("\r\nSaved: ") + t.value(1) +
         QStringLiteral("\r\n\r\nTime: ") + t.value(4) + QStringLiteral("\r\nDate: ") + t.value(5) +
         QStringLiteral("\r\n");
}

void SnipwatchHost::showFileInformation() {
  ShortFormLayout layout;
  layout.nameAndFolderFirst = true;
  layout.clipButton = true;
  layout.clipCaption = QStringLiteral("&Copy info");
  layout.clipText = snipwatchFileInfoText;
  layout.explorerButton = false;
  layout.controlFontOnMoreInfo = true;
  frmTxtInfo::showShortForm(ActiveModalOr(&window_), layout);
}

void SnipwatchHost::runSmallExplorer(const QString &folder) { RunSmallExplorer(folder); }

void SnipwatchHost::showClock() { frmShowTimer::showModal(ActiveModalOr(&window_)); }

}  // namespace vh::snipwatch
