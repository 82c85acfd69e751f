#include "html_editor/frame/pagewright_host.h"

#include <QFileInfo>

#include "common/file_dialogs/file_information_window.h"
#include "html_editor/frame/main_window.h"

namespace vh::pagewright {

PagewrightHost::PagewrightHost(frmMDIParent &frame) : frame_(frame) {
  setSettingsStore(&frame.GLOBAL.settings);
  setMainWindow(&frame);
  bindSetting(QStringLiteral("LoadList.Left"), line::LoadListLeft);
  bindSetting(QStringLiteral("LoadList.Top"), line::LoadListTop);
  bindSetting(QStringLiteral("LoadList.Width"), line::LoadListWidth);
  bindSetting(QStringLiteral("LoadList.Height"), line::LoadListHeight);
  bindSetting(QStringLiteral("LoadList.Long"), line::LoadListLong);
  bindSetting(QStringLiteral("ShowFileErrors"), line::ShowFileErrors);
  bindSetting(QStringLiteral("ConfirmNoSave"), line::ConfirmNoSave);
  bindSetting(QStringLiteral("ControlFont.Use"), line::UseControlFont);
  bindSetting(QStringLiteral("ControlFont.Name"), line::ControlFontName);
  bindSetting(QStringLiteral("ControlFont.Size"), line::ControlFontSize);
  bindSetting(QStringLiteral("ControlFont.Bold"), line::ControlFontBold);
}

QWidget *PagewrightHost::mainWindow() const { return &frame_; }

bool PagewrightHost::openFile(const QString &path) {
  // The hand-over box: a path that names an existing file is opened.
  if (!QFileInfo(path).isFile()) return false;
  frame_.txtCommand_Change(path);
  return true;
}

void PagewrightHost::showFileInformation() { frmTxtInfo::showShortForm(&frame_); }

}  // namespace vh::pagewright
