#pragma once
// frmRowHeight: the word processor's row-height dialog.  It opens with the
// shared row height (settings line 811) chosen in its list; "&Accept" puts
// the chosen height there and DialogResult 1, "&Cancel" and Escape leave
// DialogResult 0.  For the reference manager (caller code 2) it only hands
// the height back; the manager sizes its own rows.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QComboBox;
class QPushButton;

namespace vh::scribe {

class frmRowHeight : public QDialog, public ModalDriver<frmRowHeight> {
  Q_OBJECT
 public:
  explicit frmRowHeight(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  void cmdAccept_Click();

  QComboBox *cboRowHeight = nullptr;
  QPushButton *cmdAccept = nullptr, *cmdCancel = nullptr;

  static constexpr int kHighest = 128;
};

}  // namespace vh::scribe
