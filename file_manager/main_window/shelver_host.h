#pragma once
// VH_Shelver's side of the host contract: its main window; the shared text
// window shows the files the program views as text.

#include "common/text_windows/text_windows_host.h"

namespace vh::shelver {

class frmFileManager;

class ShelverHost : public vh::TextWindowsHost {
 public:
  explicit ShelverHost(frmFileManager &window);
  QWidget *mainWindow() const override;
  // The open-with window, the whole edition.
  void showOpenWithDialog() override;
  // The website list and the custom programs panel on the program's lines.
  void showWebsiteList() override;
  void showCustomPrograms() override;

 private:
  frmFileManager &window_;
};

}  // namespace vh::shelver
