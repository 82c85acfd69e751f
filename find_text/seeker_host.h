#pragma once
// VH_Seeker's side of the host contract: its main window and the settings
// lines behind the roles the shared windows and routines use.

#include "common/core/host.h"

namespace vh::seeker {

class frmSeeker;

class SeekerHost : public vh::Host {
 public:
  // The window must outlive the host.
  explicit SeekerHost(frmSeeker &window);
  QWidget *mainWindow() const override;
  void showClock() override;

 private:
  frmSeeker &window_;
};

}  // namespace vh::seeker
