#pragma once
// frmGotoPage: asks for the page to go to, between 1 and the page total.
// "&Goto page" (Enter) takes a valid number (rounded) and closes;
// "Show page list on right" closes with DialogStatus 99; "&Cancel" (Esc)
// leaves the chosen page at the current one.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::scribe {

class frmGotoPage : public QDialog, public ModalDriver<frmGotoPage> {
 public:
  frmGotoPage(int currentPage, int pages, QWidget *parent = nullptr);
  // The page chosen; the current page unless "&Goto page" took another.
  static int showModal(int currentPage, int pages, QWidget *parent = nullptr);
  int chosenPage() const { return chosen_; }

  QLabel *lblRange = nullptr, *lblCurrent = nullptr;
  QLineEdit *txtNumber = nullptr;
  QPushButton *cmdGoto = nullptr, *cmdCancel = nullptr, *cmdPageList = nullptr;

 private:
  void cmdGoto_Click();
  int pages_ = 1;
  int chosen_ = 1;
};

}  // namespace vh::scribe
