#include "file_manager/main_window/shelver_host.h"

#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

ShelverHost::ShelverHost(frmFileManager &window) : window_(window) {}

QWidget *ShelverHost::mainWindow() const { return &window_; }

}  // namespace vh::shelver
