#pragma once
// The printer choice before a page prints.

#include <QPrintDialog>

#include "common/platform/system/modal_driver.h"

namespace vh {

class PagePrintDialog : public QPrintDialog, public ModalDriver<PagePrintDialog> {
 public:
  using QPrintDialog::QPrintDialog;
  // True when the user chose to print.
  bool run() {
    setResult(QDialog::Rejected);
    runModal(*this);
    return result() == QDialog::Accepted;
  }
};

}  // namespace vh
