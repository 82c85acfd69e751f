#pragma once
// The printer choice before a page prints, its page setup and its preview.

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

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

class PageSetupDialog : public QPageSetupDialog, public ModalDriver<PageSetupDialog> {
 public:
  using QPageSetupDialog::QPageSetupDialog;
  // True when the user took the setup.
  bool run() {
    setResult(QDialog::Rejected);
    runModal(*this);
    return result() == QDialog::Accepted;
  }
};

class PagePreviewDialog : public QPrintPreviewDialog, public ModalDriver<PagePreviewDialog> {
 public:
  using QPrintPreviewDialog::QPrintPreviewDialog;
  void run() { runModal(*this); }
};

}  // namespace vh
