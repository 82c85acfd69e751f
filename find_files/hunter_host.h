#pragma once
// VH_Hunter's side of the host contract: its main window and the settings
// lines behind the roles the shared windows and routines use.

#include "common/core/host.h"

namespace vh::hunter {

class frmHunter;

class HunterHost : public vh::Host {
 public:
  // The window must outlive the host.
  explicit HunterHost(frmHunter &window);
  QWidget *mainWindow() const override;
  // The clock the shared windows ask for.
  void showClock() override;
  // The chooser without "  85%", its choices kept on lines 43 and 44.
  void showWindowSizeChooser() override;
  // The open-with window of the finders' edition.
  void showOpenWithDialog() override;
  // The small explorer, an outside program, where it is installed.
  void runSmallExplorer(const QString &folder) override;

 private:
  frmHunter &window_;
};

}  // namespace vh::hunter
