#pragma once
// VH_Tabulist's side of the host contract: its window, and its settings
// lines behind the roles of the table viewer and the menu font.

#include "common/core/host.h"

namespace vh::tabulist {

class frmTabulist;

class TabulistHost : public vh::Host {
 public:
  explicit TabulistHost(frmTabulist &window);
  QWidget *mainWindow() const override;
  void showOptionUnavailable() override;
  void showClock() override;

 private:
  frmTabulist &window_;
};

}  // namespace vh::tabulist
