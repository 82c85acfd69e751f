#pragma once
// VH_Seeker's side of the host contract: its main window and the settings
// lines behind the roles the shared windows and routines use.  The shared
// text windows it carries (the secondary text window, the clock) open
// through the host as in every program that carries them.

#include "common/text_windows/text_windows_host.h"

namespace vh::seeker {

class frmSeeker;

class SeekerHost : public vh::TextWindowsHost {
 public:
  // The window must outlive the host.
  explicit SeekerHost(frmSeeker &window);
  // The program's file picker goes with the host.
  ~SeekerHost() override;
  QWidget *mainWindow() const override;
  void showClock() override;
  void showWindowSizeChooser() override;
  // The open-with window of the finders' edition.
  void showOpenWithDialog() override;
  // The program's own word list window on the list kept for the run.
  void showWordList() override;
  // The program's "Set your program" on line 12, for the shared windows'
  // "&Your program" (the copy window's favourite locations).
  void showYourProgram() override;
  void showFileInformation() override;

 private:
  frmSeeker &window_;
};

}  // namespace vh::seeker
