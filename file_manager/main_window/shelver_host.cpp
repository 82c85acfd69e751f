#include "file_manager/main_window/shelver_host.h"

#include "common/core/custom_program_list.h"
#include "common/file_dialogs/custom_programs_commands.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/viewer_dialogs/open_with.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

ShelverHost::ShelverHost(frmFileManager &window) : window_(window) {
  setSettingsStore(&window.settings.lines());
  bindSetting(openwithrole::ListFile, line::OpenWithPrograms);
  bindSetting(openwithrole::Height, line::OpenWithHeight);
  bindWebListLines(*this, {line::WebListFile, line::WebListBrowser1, line::WebListBrowser2, line::WebListBrowser3,
                           line::WebListChoice, 0, line::WebBrowser, line::WebListLeft, line::WebListTop,
                           line::WebListWidth, line::WebListHeight});
  bindCustomProgramLines(*this, {line::CustomListFile, line::CustomPanelLeft, line::CustomPanelTop, line::CustomPanelWidth,
                                 line::CustomPanelHeight, line::CustomGrid1Row, line::CustomGrid2Row});
}

QWidget *ShelverHost::mainWindow() const { return &window_; }

void ShelverHost::showOpenWithDialog() { ShowOpenWithWindow(&window_); }

void ShelverHost::showWebsiteList() { ShowWebsiteListWindow(&window_); }

void ShelverHost::showCustomPrograms() { ShowCustomProgramsPanel(&window_, CustomProgramsForm::FileManager); }

}  // namespace vh::shelver
