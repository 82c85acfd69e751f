#pragma once
// The item editor: the old and the new text of one list entry.  The caller
// sets host values "EditItemText" and "EditItemOld", shows it modally and
// takes "EditItemText" back when "EditItemAccepted" is 1.  The programs that
// carry it offer it to the lists below this library as the host's shared
// window "ItemEditor".

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vh {

class frmEnterText : public QDialog, public ModalDriver<frmEnterText> {
 public:
  explicit frmEnterText(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QLabel *lblEditOld;
  QLineEdit *txtEditNew;
  QPushButton *cmdAccept, *cmdReject;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void acceptItem();
};

}  // namespace vh
